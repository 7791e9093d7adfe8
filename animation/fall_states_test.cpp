#include "animation/fall_states.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "animation/animation_test_fixture.h"
#include "shell/location_tables.h"

namespace {

using FallStates = AnimTest;

// Runs player 1 until it leaves the falls (codes 50-89) or `limit` frames pass; returns the codes
// it passed through, in order, without repeats.
std::vector<int> RunFall(AnimTest& t, int limit = 2000) {
  std::vector<int> codes{t.g.pAnim[1]};
  for (int i = 0; i < limit && t.g.pAnim[1] >= 50 && t.g.pAnim[1] <= 89; ++i) {
    t.ClearLayer(1);
    t.Step(1);
    if (codes.back() != t.g.pAnim[1]) codes.push_back(t.g.pAnim[1]);
  }
  return codes;
}

// Player 1 starts `code` on open floor, with down time enough to stay lying once it lands and
// health enough that the crash of an airborne fall never kills it.
void StartFall(Game& g, int code) {
  g.pHealth[1] = 5000;
  g.pX[1] = 400;
  g.pStagger[1] = 400;
  g.pDT[1] = 1000;
  g.pFrictionX[1] = 0;
  g.pLandY[1] = 0;
  g.pLandX[1] = 500;
  g.pPlatform[1] = 0;
  ChangeAnim(g, 1, code);
}

TEST_F(FallStates, EveryFallEndsLyingKneelingOrGroggy) {
  struct Case {
    int code;
    std::set<int> ends;
  } cases[] = {
      {50, {90, 91}}, {51, {90}}, {52, {90}}, {53, {90, 91}}, {54, {91}}, {55, {90}},
      {68, {90}},     {69, {91}}, {70, {96}}, {71, {90, 91}}, {72, {90, 91}}, {73, {93}},
      {77, {90}},     {79, {93}}, {80, {90, 91}}, {81, {90, 91}}, {82, {90, 91}}, {83, {90, 91}},
  };
  for (const Case& c : cases) {
    for (int run = 0; run < 20; ++run) {
      SCOPED_TRACE(testing::Message() << "code " << c.code << " run " << run);
      StartFall(g, c.code);
      g.pHurtTim[1] = 3;
      const auto codes = RunFall(*this);
      EXPECT_TRUE(c.ends.count(g.pAnim[1])) << "ended in " << g.pAnim[1];
      // Nothing in the way: a figure never stays in the air or sinks below its ground line.
      EXPECT_NEAR(g.pY[1], g.pGround[1], 1e-9);
    }
  }
}

TEST_F(FallStates, TheCollapseOntoTheBackTurnsRoundAndLiesInItsOwnPain) {
  StartFall(g, 77);
  g.pX[1] = 410;
  for (int i = 0; i < 5; ++i) Step(1);
  EXPECT_EQ(g.pAnim[1], 77);
  Step(1);
  // The lying block ran in the same frame: tick 1 counted, a pain pose drawn.
  EXPECT_EQ(g.pAnim[1], 90);
  EXPECT_EQ(g.pAnimTim[1], 2);
  EXPECT_EQ(g.pDir[1], -1);
  EXPECT_EQ(g.pStagger[1], 410);
  EXPECT_NE(g.pSell[1], 0);
  EXPECT_EQ(g.pAnimFrame[1], g.pSell[1]);
}

TEST_F(FallStates, HurtRecoversByItsMinimumOrNotWhileHeld) {
  g.pStat[1][1] = 60;
  for (int hurtTim : {2, 5}) {
    std::set<int> recovered;
    for (int run = 0; run < 200; ++run) {
      ChangeAnim(g, 1, kAnimHurt);
      g.pSell[1] = 29;
      g.pHurtTim[1] = hurtTim;
      int tick = -1;
      for (int i = 0; i < 20 && g.pAnim[1] == 60; ++i) {
        const int before = g.pAnimTim[1];
        Step(1);
        if (g.pAnimTim[1] == 101 && tick < 0) {
          tick = before;
          EXPECT_EQ(g.pAnimFrame[1], 1);  // the standing pose shows at once
        }
      }
      EXPECT_EQ(g.pAnim[1], 0);
      recovered.insert(tick);
    }
    if (hurtTim == 5) { EXPECT_EQ(recovered, std::set<int>{6}); }
    if (hurtTim == 2) { EXPECT_EQ(*recovered.begin(), 3); }
    if (hurtTim == 2) { EXPECT_EQ(*recovered.rbegin(), 6); }
  }
  // Held by a grappler: still hurt, drawn in front of it.
  ChangeAnim(g, 1, kAnimHurt);
  g.pSell[1] = 29;
  g.pGrappler[1] = 2;
  g.pX[2] = 300;
  for (int i = 0; i < 40; ++i) Step(1);
  EXPECT_EQ(g.pAnim[1], 60);
  EXPECT_EQ(g.pAnimFrame[1], 37);
}

TEST_F(FallStates, TumblesGoOnOneTimeInFourAwayFromWalls) {
  struct Case {
    int code, tick, next;
    double friction;
    double share;
  } cases[] = {{50, 12, 53, 0, 0.25}, {53, 13, 50, 0, 0.25}, {55, 13, 52, 0, 0.25},
               {71, 6, 50, 0, 0.25},  {53, 13, 50, 2, 0},    {50, 12, 53, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " pushed by a wall " << c.friction);
    int tumbles = 0;
    for (int run = 0; run < 400; ++run) {
      StartFall(g, c.code);
      g.pFrictionX[1] = c.friction;
      g.pAnimTim[1] = c.tick;
      Step(1);
      if (g.pAnim[1] != c.next) continue;
      ++tumbles;
      // 50 going on into 53 shows 53's first pose in that very frame; the backward fall
      // tumbles from 50 behind.
      if (c.code == 50) { EXPECT_EQ(g.pAnimFrame[1], 182); }
      if (c.code == 71) { EXPECT_NEAR(g.pStagger[1], g.pX[1] - 50, 1e-9); }
    }
    EXPECT_NEAR(tumbles / 400.0, c.share, 0.06);
  }
}

TEST_F(FallStates, TheSlingshotLandingHurtsAndNeverEndsFaceDownEarly) {
  for (int run = 0; run < 100; ++run) {
    StartFall(g, 72);
    g.pOldAnim[1] = 433;
    g.pHealth[1] = 5000;
    g.pAnimTim[1] = 9;
    Step(1);
    EXPECT_EQ(g.pHealth[1], 4600);
    EXPECT_EQ(g.pHP[1], 0);
    EXPECT_TRUE(g.pAnim[1] == 55 || g.pAnim[1] == 72) << g.pAnim[1];
  }
}

TEST_F(FallStates, AFlightPicksALineNearItsGroundInsideTheLocation) {
  g.arenaHeight = 400;
  g.arenaHorizon = 225;
  for (int run = 0; run < 500; ++run) {
    StartFall(g, 80 + run % 4);
    g.pY[1] = g.pGround[1] = run % 2 ? 240 : 395;
    const double ground = g.pGround[1];
    Step(1);
    EXPECT_GE(g.pLandY[1], 225);
    EXPECT_LE(g.pLandY[1], 400);
    EXPECT_LE(std::abs(g.pLandY[1] - ground), 50);
  }
  // The fall from the front of a raised line never lands more than 25 beyond the depth.
  StartFall(g, 80);
  g.pLandY[1] = 900;
  Step(1);
  EXPECT_EQ(g.pLandY[1], 425);
}

TEST_F(FallStates, SomeFlightsShowTheirPosesEvenOffAShortDrop) {
  for (int code : {81, 83}) {
    StartFall(g, code);
    g.pY[1] = g.pGround[1];
    int landedAt = 0;
    for (int i = 0; i < 30 && landedAt == 0; ++i) {
      const int tick = std::max(g.pAnimTim[1], 1);
      Step(1);
      if (g.pAnimTim[1] > 1000) landedAt = tick;
    }
    EXPECT_GE(landedAt, 11) << code;
  }
}

TEST_F(FallStates, AFallFromTheCageKeepsToItsSideOfTheFence) {
  g.gamLocation = kYard;
  g.arenaHeight = 700;
  g.no_blocks = 0;
  g.blockX[1][1] = 303;
  g.blockX[2][4] = 1383;
  const double fence = g.cageY[3];
  for (int run = 0; run < 300; ++run) {
    // An inner face: at least 100 to the right, and inside the cage.
    g.pX[1] = 800;
    g.pGround[1] = 400;
    g.pLandX[1] = 700;
    g.pLandY[1] = 0;
    ChooseLanding(g, 1, 11);
    EXPECT_GE(g.pLandX[1], 900);
    EXPECT_LE(g.pLandX[1], 1383);
    // The front face from behind the fence lands behind it; the outer front face in front.
    g.pLandY[1] = 0;
    g.pGround[1] = fence + 30;
    ChooseLanding(g, 1, 13);
    EXPECT_LE(g.pLandY[1], fence - 5);
    g.pLandY[1] = 0;
    g.pGround[1] = fence - 30;
    ChooseLanding(g, 1, 23);
    EXPECT_GE(g.pLandY[1], fence + 15);
  }
  // A landing across a side wall moves to 100 on the other side of the faller.
  g.pX[1] = 320;
  g.pGround[1] = 400;
  g.pLandX[1] = 200;
  g.pLandY[1] = 400;
  ChooseLanding(g, 1, 0);
  EXPECT_EQ(g.pLandX[1], 420);
}

}  // namespace
