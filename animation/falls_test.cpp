#include "animation/falls.h"

#include <gtest/gtest.h>

#include <map>

#include "animation/animation_test_fixture.h"
#include "animation/posture.h"

namespace {

using Falls = AnimTest;

constexpr int kDraws = 12000;

// Player 1 standing where it is, pushed toward `stagger`, its balance gone.
struct Faller {
  int code = 0, old = 0, platform = 0;
  double stagger = 400;
};

void Prepare(Game& g, const Faller& f) {
  g.pX[1] = 400;
  g.pDir[1] = 1;
  g.pAnim[1] = f.code;
  g.pOldAnim[1] = f.old;
  g.pPlatform[1] = f.platform;
  g.pStagger[1] = f.stagger;
  g.pGrappling[1] = g.pGrappler[1] = 0;
}

// The shares of the codes a fall starts over many seeded draws.
std::map<int, double> FallShares(Game& g, const Faller& f) {
  std::map<int, double> shares;
  for (int i = 0; i < kDraws; ++i) {
    Prepare(g, f);
    TriggerFall(g, 1);
    shares[g.pAnim[1]] += 1.0 / kDraws;
  }
  return shares;
}

void ExpectShares(const std::map<int, double>& got, const std::map<int, double>& want) {
  for (const auto& [code, share] : got) EXPECT_TRUE(want.count(code)) << "unexpected code " << code;
  for (const auto& [code, share] : want) {
    EXPECT_NEAR(got.count(code) ? got.at(code) : 0, share, 0.015) << "code " << code;
  }
}

TEST_F(Falls, WhereAndHowABalanceRunsOut) {
  // On the floor: always on the spot; pushed forward the backward fall turns face first.
  ExpectShares(FallShares(g, {0, 0, 0, 450}), {{70, 1 / 6.0}, {72, 2 / 3.0}, {73, 1 / 6.0}});
  ExpectShares(FallShares(g, {0, 0, 0, 350}), {{70, 1 / 6.0}, {71, 2 / 3.0}, {73, 1 / 6.0}});
  // Groggy, or just out of dying on the back: never a stumble.
  ExpectShares(FallShares(g, {96, 0, 0, 450}), {{72, 19 / 24.0}, {73, 5 / 24.0}});
  ExpectShares(FallShares(g, {0, 100, 0, 350}), {{71, 19 / 24.0}, {73, 5 / 24.0}});
  // On a cage face: always through the air, with the flights' odds.
  ExpectShares(FallShares(g, {35, 0, 11, 450}), {{80, 1 / 4.0}, {81, 1 / 6.0}, {82, 1 / 2.0}, {83, 1 / 12.0}});
  // On an item: through the air one time in two, always when it is broken.
  g.no_items = 1;
  const auto onItem = FallShares(g, {0, 0, 101, 450});
  EXPECT_NEAR(onItem.at(80) + onItem.at(81) + onItem.at(82) + onItem.at(83), 0.5, 0.02);
  g.iBroken[1] = 1;
  const auto onBroken = FallShares(g, {0, 0, 101, 450});
  EXPECT_NEAR(onBroken.at(80) + onBroken.at(81) + onBroken.at(82) + onBroken.at(83), 1.0, 1e-9);
}

TEST_F(Falls, AnAirborneFallLandsAtTheStaggerPointAndFacesByItsCode) {
  int awayOnBack = 0, backs = 0;
  for (int i = 0; i < 4000; ++i) {
    Prepare(g, {35, 0, 12, 600});
    g.pLandY[1] = 123;
    TriggerFall(g, 1);
    EXPECT_EQ(g.pLandX[1], 600);
    EXPECT_EQ(g.pLandY[1], 0);  // the flight picks its own line
    if (g.pAnim[1] == 80 || g.pAnim[1] == 81) {
      ++backs;
      if (g.pDir[1] == -1) ++awayOnBack;
    }
  }
  EXPECT_NEAR(static_cast<double>(awayOnBack) / backs, 0.75, 0.03);
}

TEST_F(Falls, AStumbleLeansByWhereItIsPushed) {
  int turned = 0, stumbles = 0;
  for (int i = 0; i < 6000; ++i) {
    Prepare(g, {0, 0, 0, 350});  // pushed from in front
    TriggerFall(g, 1);
    const bool ahead = (g.pStagger[1] - g.pX[1]) * g.pDir[1] > 0;
    if (ahead) {
      EXPECT_GE(g.pSellA[1], 10);
    } else {
      EXPECT_LE(g.pSellA[1], -10);
    }
    if (g.pAnim[1] == 70) {
      ++stumbles;
      if (g.pDir[1] == -1) ++turned;
    }
  }
  EXPECT_NEAR(static_cast<double>(turned) / stumbles, 0.5, 0.05);
  // Pushed from nowhere: the sell falls' plain codes, and a backward lean.
  Prepare(g, {0, 0, 0, 400});
  TriggerFall(g, 1);
  EXPECT_LE(g.pSellA[1], -10);
}

TEST_F(Falls, SellFallsFollowTheStaggerPoint) {
  struct Case {
    bool front;
    double stagger;
    std::map<int, double> shares;
  } cases[] = {
      {true, 450, {{54, 3 / 4.0}, {55, 3 / 16.0}, {53, 1 / 16.0}}},
      {true, 350, {{54, 3 / 4.0}, {53, 1 / 4.0}}},
      {true, 400, {{54, 1.0}}},
      {false, 450, {{51, 3 / 4.0}, {52, 1 / 4.0}}},
      {false, 350, {{51, 3 / 4.0}, {50, 1 / 4.0}}},
      {false, 400, {{51, 1.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.front ? "front " : "back ") << c.stagger);
    std::map<int, double> got;
    for (int i = 0; i < kDraws; ++i) {
      Prepare(g, {0, 0, 0, c.stagger});
      c.front ? SellFrontFall(g, 1) : SellBackFall(g, 1);
      got[g.pAnim[1]] += 1.0 / kDraws;
      // The tumble turned back mirrors its push to the other side.
      if (c.front && c.stagger == 450 && g.pAnim[1] == 53) { EXPECT_EQ(g.pStagger[1], 350); }
    }
    ExpectShares(got, c.shares);
  }
}

TEST_F(Falls, AFallLetsEveryoneInItsGrappleGo) {
  g.no_plays = 4;
  for (int v = 3; v <= 4; ++v) g.pChar[v] = v;
  // Player 1 holds 2 with 3 assisting; 2 brings its second victim 4 along.
  ChangeAnim(g, 1, 250);
  ChangeAnim(g, 2, kAnimHeld);
  ChangeAnim(g, 3, kAnimHeld);
  ChangeAnim(g, 4, kAnimHeld);
  g.pGrappling[1] = 2;
  g.pGrappler[2] = 1;
  g.pGrappleAssist[1] = 3;
  g.pGrappleAssist[2] = 4;
  g.pGrappler[4] = 1;
  g.pDT[1] = 77;
  g.pHealth[1] = 600;
  TriggerFall(g, 1);
  for (int v = 2; v <= 4; ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(g.pAnim[v], 0);
    EXPECT_EQ(g.pAnimTim[v], -5);
    EXPECT_EQ(g.pGrappler[v] + g.pGrappling[v] + g.pGrappleAssist[v], 0);
  }
  EXPECT_EQ(g.pGrappling[1] + g.pGrappleAssist[1], 0);
  EXPECT_EQ(g.pDT[1], 77);   // down time still running is kept
  EXPECT_EQ(g.pHP[1], 100);  // balance restored to a tenth of health, at least 100
  EXPECT_GE(g.pBreatheSpeed[1], 10);
  EXPECT_LE(g.pBreatheSpeed[1], 19);

  // A held player who falls frees its grappler the same way, and leaves its seat.
  ChangeAnim(g, 1, 250);
  ChangeAnim(g, 2, kAnimHurt);
  g.pGrappling[1] = 2;
  g.pGrappler[2] = 1;
  PlaceItem(1, 12, 400, 300, 1);
  g.pSeat[2] = 1;
  g.iRider[1] = 2;
  g.pDT[2] = 0;
  g.pHealth[2] = 5000;
  TriggerFall(g, 2);
  EXPECT_EQ(g.pAnim[1], 0);
  EXPECT_EQ(g.pAnimTim[1], -5);
  EXPECT_EQ(g.pGrappling[1] + g.pGrappler[2], 0);
  EXPECT_EQ(g.pSeat[2] + g.iRider[1], 0);
  EXPECT_GT(g.pDT[2], 0);  // fresh down time
  EXPECT_EQ(g.pHP[2], 500);
}

TEST_F(Falls, AHeldPlayerWithNobodyHoldingItIsLetGo) {
  ChangeAnim(g, 1, kAnimHeld);
  g.pGrappler[1] = 2;
  g.pGrappling[2] = 1;
  ChangeAnim(g, 2, 250);
  g.pAnimTim[1] = 5;
  Step(1);
  EXPECT_EQ(g.pAnim[1], -1);  // held while its grappler holds it
  EXPECT_EQ(g.pAnimTim[1], 6);
  g.pGrappling[2] = 0;  // the grappler went elsewhere
  Step(1);
  EXPECT_EQ(g.pAnim[1], 0);
  EXPECT_EQ(g.pGrappler[1], 0);
  EXPECT_EQ(g.pAnimTim[1], -4);  // locked out from -5, one step already counted
  // Held by nobody at all.
  ChangeAnim(g, 1, kAnimHeld);
  g.pGrappler[1] = 0;
  Step(1);
  EXPECT_EQ(g.pAnim[1], 0);
}

TEST_F(Falls, DeathCriesAndCreditsTheUsersBlow) {
  g.matchPlayer = 2;
  g.gamChar = g.pChar[2];
  g.charStat[g.gamChar][1] = 70;
  g.pMind[2] = 4000;
  g.pAttacker[1] = 2;
  g.charGender[g.pChar[1]] = 1;
  ChangeAnim(g, 1, kAnimLyingBack);
  TriggerDeath(g, 1, 100);
  EXPECT_EQ(g.pAnim[1], 100);
  EXPECT_EQ(g.pOldAnim[1], 90);
  EXPECT_EQ(platform.soundsPlayed(g.sFemDeath[1]), 1);
  EXPECT_EQ(g.pMind[2], 3000);
  EXPECT_EQ(g.charStat[g.gamChar][1], 71);

  // The user's own death costs it Reputation; nobody's blow credits nobody.
  g.pAttacker[2] = 1;
  g.charGender[g.pChar[2]] = 0;
  TriggerDeath(g, 2, 101);
  EXPECT_EQ(g.pAnim[2], 101);
  EXPECT_EQ(platform.soundsPlayed(g.sDeath[1]), 1);
  EXPECT_EQ(g.charStat[g.gamChar][1], 70);
  EXPECT_EQ(g.pMind[2], 3000);
}

// A death at the user's hands may leave the beaten one to concede the fight, one time in four
// over many draws; a warden beaten while the user is wanted never does.
TEST_F(Falls, DeathAtTheUsersHandsRisksTheConcession) {
  g.matchPlayer = 2;
  g.gamChar = g.pChar[2];
  const int beaten = g.pChar[1];
  struct Case { const char* name; int role; int warrant; bool can; };
  for (const Case& c : {Case{"inmate", kRoleInmate, 0, true}, Case{"wanted, inmate", kRoleInmate, 3, true},
                        Case{"warden", kRoleWarden, 0, true}, Case{"wanted, warden", kRoleWarden, 3, false}}) {
    g.pRole[1] = c.role;
    g.gamWarrant = c.warrant;
    int conceded = 0;
    for (int i = 0; i < 400; ++i) {
      g.charPromo[beaten] = 0;
      g.pAttacker[1] = 2;
      TriggerDeath(g, 1, 100);
      if (g.charPromo[beaten] == kPromoConcede) ++conceded;
    }
    if (c.can) {
      EXPECT_GT(conceded, 60) << c.name;
      EXPECT_LT(conceded, 140) << c.name;
    } else {
      EXPECT_EQ(conceded, 0) << c.name;
    }
  }
}

}  // namespace
