#include "grapple/ground/ground_moves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "grapple/grapple_test_fixture.h"
#include "grapple/ground_move_tables.h"

namespace {

// Player 1 over player 2, who lies on its back a step ahead, both with the ground move lists.
struct GroundTest : GrappleTest {
  void SetUp() override {
    GrappleTest::SetUp();
    LoadGroundMoves(g);
    g.pX[2] = g.pX[1] + 40;
    ChangeAnim(g, 2, kAnimLyingBack);
    StandStill(1);
    StandStill(2);
  }
  // Player 1 holds player 2 in ground code `code` from `tick`.
  void Pair(int code, int tick) {
    GrappleTest::Pair(code, tick);
    StandStill(1);
    StandStill(2);
  }
  // Runs frames until player 1 is in `code` at `tick` at the start of a frame.
  void PlayTo(int code, int tick) {
    for (int i = 0; i < 300 && !(g.pAnim[1] == code && g.pAnimTim[1] == tick); ++i) Frame();
    ASSERT_EQ(g.pAnim[1], code);
    ASSERT_EQ(g.pAnimTim[1], tick);
  }
  void Buttons() {
    g.pControl[1] = 1;
    g.pGamepad[1] = 1;
  }
};

TEST_F(GroundTest, AGroundSlotOutsideItsSidesListIsNoMove) {
  struct Case {
    int side, index, code;
  };
  const Case cases[] = {{1, 0, 410}, {1, 13, 436}, {2, 11, 435}, {2, 12, 0}, {2, 13, 0}, {1, 14, 0}, {1, -1, 0}};
  for (const Case& c : cases) {
    g.charGroundMove[1][c.side][2] = c.index;
    EXPECT_EQ(GroundSlotMove(g, 1, c.side, 2), c.code) << c.side << " " << c.index;
  }
  // The editor preview stands in the side it was given; a stored index past the list starts nothing.
  g.screen = kScreenEditor;
  Buttons();
  g.charGroundMove[1][2][4] = 40;
  Pair(403, 4);
  g.pAttack[1] = 1;
  Frame();
  EXPECT_EQ(g.pAnim[1], 403);
}

TEST_F(GroundTest, TheGrabStepsBesideTheBodyAndKneelsAtItsHeadOrLegs) {
  struct Case {
    int victimFacing, code;
  };
  // G stands left of V: behind a V facing right lies its head.
  for (const Case& c : {Case{1, 402}, Case{-1, 403}}) {
    SCOPED_TRACE(c.code);
    g.pX[1] = 400;
    g.pX[2] = 480;
    g.pDir[2] = c.victimFacing;
    ChangeAnim(g, 2, kAnimHurtOnBack);
    g.pHurtTim[2] = 100;
    g.pGrappling[1] = 2;
    g.pGrappler[2] = 1;
    ChangeAnim(g, 1, kAnimBesideBody);
    for (int i = 0; i < 21 && g.pAnim[1] == 401; ++i) Frame();
    EXPECT_EQ(g.pAnim[1], c.code);
    EXPECT_EQ(g.pAnim[2], -1);
    EXPECT_EQ(g.pDir[1], 1) << "G faces the body";
  }
  // A body face down is never knelt at: G gives up after 21 frames and the body lies on its back.
  g.pGrappling[1] = 2;
  g.pGrappler[2] = 1;
  ChangeAnim(g, 1, kAnimBesideBody);
  ChangeAnim(g, 2, kAnimHurtLying);
  g.pHurtTim[2] = 100;
  for (int i = 0; i < 22; ++i) Frame();
  EXPECT_EQ(g.pAnim[1], 96);
  EXPECT_EQ(g.pAnim[2], 90);
  EXPECT_EQ(g.pGrappling[1], 0);
}

TEST_F(GroundTest, AButtonPlayersCommandsPickItsSlotsOrLetGo) {
  g.screen = kScreenEditor;  // no escape or counter rolls
  Buttons();
  for (int side = 1; side <= 2; ++side) {
    g.charGroundMove[1][side][1] = 0;
    g.charGroundMove[1][side][2] = 1;
    g.charGroundMove[1][side][3] = 2;
    g.charGroundMove[1][side][4] = 3;
  }
  struct Case {
    const char* what;
    int side, grapple, dir, attack, run, pickUp, code;
  };
  const Case cases[] = {
      {"grapple with a direction: the drag-up", 1, 1, 1, 0, 0, 0, 410},
      {"grapple alone: let go", 2, 1, 0, 0, 0, 0, 404},
      {"attack: slot 4", 1, 0, 0, 1, 0, 0, 417},
      {"run: slot 3", 2, 0, 0, 0, 1, 0, 415},
      {"pick-up: slot 2", 1, 0, 0, 0, 0, 1, 413},
      {"pick-up wins over attack", 2, 0, 0, 1, 0, 1, 412},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pair(c.side == 1 ? 402 : 403, 4);
    g.pGrapple[1] = c.grapple;
    g.padRight[1] = c.dir;
    g.pAttack[1] = c.attack;
    g.pRun[1] = c.run;
    g.pPickUp[1] = c.pickUp;
    TriggerGroundMoves(g, 1, 2, c.side);
    EXPECT_EQ(g.pAnim[1], c.code);
    if (c.code == 404) {
      EXPECT_EQ(g.pAnim[2], 68);
      EXPECT_EQ(g.pGrappling[1], 0);
    }
  }
}

TEST_F(GroundTest, VictimBreaksFreeMoreOftenInTheFrameAMoveIsPicked) {
  // Both Strengths 75: k is 150, or 25 in a frame a move is picked; a draw of 0 or 1 breaks free.
  Buttons();
  for (const auto& [attack, odds] : {std::pair{0, 1.5 / 150}, std::pair{1, 1.5 / 25}}) {
    int broke = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
      Pair(402, 5);
      g.pAttack[1] = attack;
      g.pStat[2][3] = 0;  // counters need a clever victim: this one never counters
      g.pStat[2][4] = 0;
      TriggerGroundMoves(g, 1, 2, 1);
      if (g.pAnim[1] == 60) ++broke;
    }
    EXPECT_NEAR(broke / double(n), odds, odds * 0.25) << attack;
  }
}

TEST_F(GroundTest, AHoldStartedFromAPositionRunsInTheSameFrameAndALowerCodeTheNext) {
  g.screen = kScreenEditor;
  Buttons();
  g.charGroundMove[1][1][4] = 1;  // 413
  g.charGroundMove[1][2][4] = 1;  // 412
  Pair(402, 4);
  g.pAttack[1] = 1;
  Frame();
  EXPECT_EQ(g.pAnim[1], 413);
  EXPECT_EQ(g.pAnimTim[1], 1) << "its tick 0 ran in the frame of the choice";
  EXPECT_EQ(g.pStretched[2], -1);
  EXPECT_EQ(g.pAnimFrame[1], 116);
  // The Sharpshooter raises its start to tick 3 and runs that in the same frame.
  Pair(403, 4);
  Frame();
  EXPECT_EQ(g.pAnim[1], 412);
  EXPECT_EQ(g.pAnimTim[1], 4);
  EXPECT_EQ(g.pAnimFrame[1], 109);
  // The mount reversal hands over to the lower punches (or the choke, by a coin) at a set tick:
  // the new block runs from the next frame, one tick on.
  g.pAttack[1] = 0;
  for (int i = 0; i < 20; ++i) {
    Pair(438, 14);
    Frame();
    if (g.pAnim[1] == 424) break;
  }
  ASSERT_EQ(g.pAnim[1], 424);
  EXPECT_EQ(g.pAnimTim[1], 4) << "set at 3, run from the next frame";
  EXPECT_NE(g.pStretched[2], 99) << "the punches' own block has not run yet";
}

TEST_F(GroundTest, AChainUpRunsItsHoldInTheSameFrameAChainDownTheNext) {
  // The anaconda vice and the lying headlock pass to each other with the tick kept: up from 413
  // to 429 the new hold's frame runs at once (two frames of the hold at once), down a frame later.
  g.pDead[2] = 1;
  int up = 0, down = 0;
  for (int i = 0; i < 40000 && (up == 0 || down == 0); ++i) {
    const int before = g.pAnim[1];
    if (before != 413 && before != 429) Pair(413, 105);
    g.pStretched[2] = g.pStretched[2] == 0 ? -1 : g.pStretched[2];
    g.pStretchTim[2] = 5;
    const int from = g.pAnim[1];
    Frame();
    if (from == 413 && g.pAnim[1] == 429) {
      ++up;
      EXPECT_EQ(g.pStretchTim[2], 7) << "both holds' frames ran";
    }
    if (from == 429 && g.pAnim[1] == 413) {
      ++down;
      EXPECT_EQ(g.pStretchTim[2], 6) << "only the headlock's frame ran";
    }
  }
  EXPECT_GT(up, 0);
  EXPECT_GT(down, 0);
}

TEST_F(GroundTest, EachHoldRowRocksBetweenItsPairsHurtsByItsPowerAndReleasesToItsCodes) {
  g.screen = kScreenEditor;  // no counters, chains or crawling
  struct Case {
    int code;
    int power, tapper, releaseG, releaseV, aG, aV, bG, bV;
  };
  const Case cases[] = {
      {412, 3, 1, 405, 91, 112, 113, 111, 110},  {413, 3, -1, 68, 68, 117, 115, 116, 114},
      {414, 1, -1, 405, 68, 297, 296, 295, 298}, {415, 3, 1, 405, 93, 330, 331, 328, 329},
      {416, 3, 1, 68, 90, 334, 335, 332, 333},   {417, 3, -1, 68, 91, 336, 339, 338, 337},
      {418, 2, -1, 405, 69, 342, 343, 340, 341}, {419, 1, 1, 0, 68, 367, 368, 365, 366},
      {420, 3, 1, 405, 69, 566, 567, 564, 565},  {421, 3, 1, 405, 69, 568, 569, 570, 571},
      {422, 2, 1, 405, 91, 577, 578, 575, 576},  {423, 2, 1, 405, 91, 577, 578, 575, 576},
      {425, 1, 1, 405, 68, 586, 587, 584, 585},  {426, 2, 1, 68, 90, 589, 591, 588, 590},
      {427, 3, 1, 68, 90, 593, 592, 594, 595},   {428, 2, 1, 68, 93, 724, 725, 722, 723},
      {429, 1, -1, 68, 68, 780, 781, 1369, 779},  {430, 2, -1, 405, 68, 817, 818, 815, 816},
      {431, 1, -1, 405, 68, 821, 822, 819, 820}, {432, 2, -1, 0, 68, 825, 826, 823, 824},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Pair(c.code, 0);
    g.pDead[2] = 1;  // no submission to change the stretch
    for (int i = 0; i < 40 && g.pAnimTim[1] != 101; ++i) Frame();
    ASSERT_EQ(g.pAnimTim[1], 101);
    EXPECT_EQ(g.pReleaseAnim[1], c.releaseG);
    EXPECT_EQ(g.pReleaseAnim[2], c.releaseV);
    // The tighter half takes one more point: the choke's is its positive half.
    double least[2] = {1e9, 1e9}, most[2] = {0, 0};
    for (int i = 0; i < 84; ++i) {
      g.pStretchTim[2] = 0;
      const double before = g.pHealth[2];
      const int tick = g.pAnimTim[1];
      Frame();
      const int half = tick <= 110 ? 0 : 1;
      least[half] = std::min(least[half], before - g.pHealth[2]);
      most[half] = std::max(most[half], before - g.pHealth[2]);
      if (tick == 105) {
        EXPECT_EQ(g.pAnimFrame[1], c.aG);
        EXPECT_EQ(g.pAnimFrame[2], c.aV);
      }
      if (tick == 115) {
        EXPECT_EQ(g.pAnimFrame[1], c.bG);
        EXPECT_EQ(g.pAnimFrame[2], c.bV);
      }
    }
    const int tight = c.code == 425 ? 1 : 0;
    EXPECT_EQ(least[tight], c.power + 1);
    EXPECT_EQ(most[tight], 2 * (c.power + 1));
    EXPECT_EQ(least[1 - tight], c.power);
    EXPECT_EQ(most[1 - tight], 2 * c.power);
    // A submitted victim taps out on its tapper's side.
    g.pDead[2] = 0;
    g.pStretched[2] = -2;
    g.pAnimTim[2] = 1;
    g.pStretchTim[2] = 0;
    Frame();
    const double rest = g.frameA[g.pAnimFrame[2]][10];
    EXPECT_NEAR(g.pLimbA[2][10] - rest, 60 * c.tapper, 0.01);
    ClearLayer(1);
    ClearLayer(2);
  }
}

TEST_F(GroundTest, EachHoldCrawlsAtItsTravel) {
  struct Case {
    int code;
    double travel;
  };
  const Case cases[] = {{412, 0.3}, {413, 0.25}, {415, 0.25}, {419, 0.2}, {421, 0.1}, {425, 0.25}, {428, 0.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Pair(c.code, 105);
    g.pStretched[2] = -1;
    g.pDead[2] = 1;
    g.pTX[2] = g.pX[2] + 500;
    g.pTX[1] = g.pX[1] + 500;
    const double x = g.pX[2];
    Frame();
    EXPECT_NEAR(g.pX[2] - x, c.travel, 1e-9);
  }
}

TEST_F(GroundTest, EachHoldsCounterDrawOpensItsOwnCountersAtItsOwnOdds) {
  // A victim so clever that the first counter of risk 1 on its list always wins.
  struct Case {
    int code;
    double odds;  // a counter a hold frame
    std::set<int> counters;
  };
  const Case cases[] = {
      {412, 3 / 20.0, {281}},      {413, 1 / 20.0, {348}},      {415, 3 / 20.0, {281}},
      {416, 3 / 20.0, {416}},      {417, 3 / 20.0, {262}},      {418, 3 / 20.0, {262}},
      {419, 0, {}},                {420, 3 / 20.0, {341}},      {421, 0, {}},
      {422, 3 / 20.0, {281}},      {426, 0, {}},                {427, 0, {}},
      {428, 3 / 20.0, {424, 425}}, {429, 1 / 20.0, {348}},      {430, 3 / 20.0, {230, 319}},
      {431, 3 / 20.0, {230, 319}}, {432, 3 / 20.0, {319}},      {414, 3 / 20.0, {230, 319}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    int countered = 0;
    std::set<int> seen;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
      if (g.pAnim[1] != c.code || g.pGrappling[1] != 2) {
        g.pGrappling[2] = g.pGrappler[1] = 0;
        Pair(c.code, 105);
      }
      for (int s = 1; s <= 4; ++s) g.pStat[2][s] = 149;
      g.pStretched[2] = -1;
      g.pStretchTim[2] = 0;
      g.pAnimTim[1] = 105;
      ManageAnimations(g, 1);
      if (g.pAnim[2] != -1 && g.pGrappling[2] == 1) {
        ++countered;
        seen.insert(g.pAnim[2]);
        ChangeAnim(g, 2, kAnimLyingBack);
      }
      g.pAnimTim[2] = 0;
    }
    EXPECT_NEAR(countered / double(n), c.odds, c.odds * 0.2 + 0.002);
    for (int code : seen) EXPECT_TRUE(c.counters.count(code)) << "countered into " << code;
  }
}

TEST_F(GroundTest, AMountedPunchHurtsByHalfTheStrengthThenTheChokeFollowsWithoutAnother) {
  Buttons();
  g.pStat[1][2] = 81;
  g.pStat[2][1] = 100000;  // no head damage to blur the mind
  g.pStat[1][3] = 100000;  // and no escape
  Pair(424, 0);
  g.pAttack[1] = 1;
  PlayTo(424, 202);
  const double health = g.pHealth[2], mind = g.pMind[2], gMind = g.pMind[1];
  Frame();
  EXPECT_EQ(health - g.pHealth[2], 40);
  EXPECT_EQ(mind - g.pMind[2], 20);
  EXPECT_EQ(g.pMind[1] - gMind, 10);
  // The punch ends at tick 205: back on top at 11, and with no attack given a choke at 15.
  PlayTo(424, 11);
  g.pAttack[1] = 0;
  PlayTo(425, 101);
  EXPECT_EQ(g.pStretched[2], -1);
  StandStill(1);  // no rocking steered by the pad
  Frame();
  EXPECT_EQ(g.pAnimFrame[1], 586) << "the choke's tighter pair";
  // From the choke a punch wound up again on the attack command: the throw comes on letting go.
  // The victim is kept from countering meanwhile, which it may try on any frame of the mount.
  g.pReverse[2] = 1;
  g.pAttack[1] = 1;
  Frame();
  EXPECT_EQ(g.pAnim[1], 424);
  Frame();
  EXPECT_EQ(g.pAnimFrame[1], 579) << "winding up";
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_LT(g.pAnimTim[1], 200) << "held while the command is given";
  g.pAttack[1] = 0;
  Frame();
  EXPECT_GE(g.pAnimTim[1], 200);
}

TEST_F(GroundTest, InTheEditorTheMountPunchesOnByChanceAndNeverChokes) {
  g.screen = kScreenEditor;
  Pair(424, 0);
  int punches = 0;
  for (int i = 0; i < 2000; ++i) {
    const int t = g.pAnimTim[1];
    Frame();
    if (t == 202) ++punches;
    ASSERT_EQ(g.pAnim[1], 424);
  }
  EXPECT_GT(punches, 40);
}

TEST_F(GroundTest, TheGroinStrikesLoopUntilTheirOneInSixEndLeavesTheVictimLying) {
  g.screen = kScreenEditor;
  for (int code : {434, 435}) {
    SCOPED_TRACE(code);
    Pair(code, 0);
    g.pStat[1][2] = 60;
    int blows = 0;
    for (int i = 0; i < 3000 && g.pAnim[1] == code; ++i) {
      const double health = g.pHealth[2];
      Frame();
      if (g.pHealth[2] < health) {
        ++blows;
        EXPECT_EQ(health - g.pHealth[2], 30);
      }
    }
    EXPECT_EQ(g.pAnim[1], 0);
    EXPECT_EQ(g.pAnim[2], 90);
    EXPECT_EQ(g.pSell[2], 864);
    EXPECT_GE(blows, 1);
  }
}

TEST_F(GroundTest, TheSlingshotThrowsTheVictimIntoItsLandingAndLeavesTheGrapplerLying) {
  g.screen = kScreenEditor;  // neither broken nor countered
  Pair(433, 0);
  for (int i = 0; i < 17; ++i) Frame();
  EXPECT_EQ(g.pAnim[2], 72);
  EXPECT_EQ(g.pOldAnim[2], 433);
  EXPECT_EQ(g.pAnim[1], 90);
  EXPECT_EQ(g.pGrappling[1], 0);
}

}  // namespace
