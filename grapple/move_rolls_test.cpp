#include "grapple/move_rolls.h"

#include <gtest/gtest.h>

#include "grapple/grapple_test_fixture.h"

namespace {

struct MoveRollsTest : GrappleTest {
  void SetUp() override {
    GrappleTest::SetUp();
    Pair(250, 12);
  }
  // Makes the grappler a warden holding the wanted user while the arrest is talked through.
  void ArrestLock() {
    g.pRole[1] = 3;
    g.matchPlayer = 2;
    g.gamWarrant = 4;
    g.matchPromo = 310;
  }
  // The share of `tries` rolls that succeed, the pair made afresh before each.
  template <typename Roll>
  double Rate(int tries, Roll roll) {
    int won = 0;
    for (int i = 0; i < tries; ++i) {
      Pair(250, 12);
      g.pReverse[1] = g.pReverse[2] = 0;
      roll();
      won += g.pGrappling[1] != 2 || g.pReverse[2] > 0;
      g.pGrappling[2] = g.pGrappler[1] = 0;
    }
    return static_cast<double>(won) / tries;
  }
};

TEST_F(MoveRollsTest, ATinyGrapplerAlwaysLosesExceptUnderTheArrestLock) {
  // Against a grappler a hundredth of the victim's size every chance truncates to 0, which
  // always succeeds; the arrest lock makes every roll fail all the same.
  g.charScale[1][2] = 1;
  const auto counter = [&] { RiskCounter(g, 1, 2, 0, 262, 4); };
  const auto reversal = [&] { RiskReversal(g, 1, 2, 0); };
  const auto breaking = [&] { BreakMove(g, 1, 2, 1, 0); };
  EXPECT_EQ(Rate(50, counter), 1);
  EXPECT_EQ(Rate(50, reversal), 1);
  EXPECT_EQ(Rate(50, breaking), 1);
  ArrestLock();
  EXPECT_EQ(Rate(200, counter), 0);
  EXPECT_EQ(Rate(200, reversal), 0);
  EXPECT_EQ(Rate(200, breaking), 0);
}

TEST_F(MoveRollsTest, TheHiddenSlotFifteenMoveIgnoresStatsAndSize) {
  g.charMove[1][15] = 39;  // code 250, the move the pair is in
  g.charScale[2][2] = 1000;  // a huge victim would otherwise win every time
  EXPECT_NEAR(Rate(6000, [&] { RiskReversal(g, 1, 2, 1); }), 6.0 / 10, 0.03);
  EXPECT_NEAR(Rate(6000, [&] { BreakMove(g, 1, 2, 0, 1); }), 4.0 / 9, 0.03);
  // A risk of nothing against it gives a chance of 0, which wins nothing.
  EXPECT_EQ(Rate(500, [&] { RiskReversal(g, 1, 2, 0); }), 0);
  EXPECT_EQ(Rate(500, [&] { BreakMove(g, 1, 2, 2, 0); }), 0);
}

TEST_F(MoveRollsTest, ACounterSwapsTheRolesAndStartsTheVictimsMove) {
  g.charScale[1][2] = 1;
  g.pReverse[1] = 1;
  g.pStretched[2] = 1;
  RiskCounter(g, 1, 2, 0, 268, -1);
  EXPECT_EQ(g.pAnim[1], -1);
  EXPECT_EQ(g.pAnim[2], 268);
  EXPECT_EQ(g.pAnimTim[2], -1);
  EXPECT_EQ(g.pGrappling[2], 1);
  EXPECT_EQ(g.pGrappler[1], 2);
  EXPECT_EQ(g.pGrappling[1], 0);
  EXPECT_EQ(g.pReverse[1], 0);
  EXPECT_EQ(g.pStretched[2], 0);
  EXPECT_EQ(g.pMind[1], 4900);
  EXPECT_EQ(g.pMind[2], 5050);
  EXPECT_TRUE(platform.HasTrace("Countered anim 250 with anim 268"));
}

TEST_F(MoveRollsTest, TheFirstWinnerOfACounterListKeepsItsMove) {
  g.charScale[1][2] = 1;  // every entry would win
  RiskRearCounters(g, 1, 2);
  EXPECT_TRUE(g.pAnim[2] == 230 || g.pAnim[2] == 231) << g.pAnim[2];
  EXPECT_EQ(g.pAnimTim[2], 2);
  EXPECT_EQ(g.pGrappling[2], 1);
}

TEST_F(MoveRollsTest, ALeapCounterTurnsTheVictimTheWayItsCounterThrows) {
  g.charScale[1][2] = 1;
  g.pDir[1] = 1;
  g.pDir[2] = -1;
  RiskLeapCounters(g, 1, 2, 1);
  EXPECT_EQ(g.pAnim[2], 215);
  EXPECT_EQ(g.pAnimTim[2], 14);
  EXPECT_EQ(g.pDir[2], -1) << "only the forward-leap list's own codes turn";
  g.pGrappling[2] = g.pGrappler[1] = 0;
  Pair(250, 12);
  g.pDir[2] = 1;
  RiskLeapCounters(g, 1, 2, -1);
  EXPECT_EQ(g.pAnim[2], 215);
  EXPECT_EQ(g.pDir[2], -1) << "a backward leap countered by the drop turns the victim against the grappler";
}

TEST_F(MoveRollsTest, HelpersBlockCountersAndReversalsButABreakFreesThem) {
  g.no_plays = 3;
  g.pChar[3] = 3;
  g.charScale[1][2] = 1;
  g.pGrappleAssist[1] = 3;
  ChangeAnim(g, 3, kAnimHeld);
  RiskCounter(g, 1, 2, 0, 262, 4);
  RiskReversal(g, 1, 2, 0);
  EXPECT_EQ(g.pGrappling[1], 2);
  EXPECT_EQ(g.pReverse[2], 0);
  BreakMove(g, 1, 2, 0, 0);
  EXPECT_EQ(g.pGrappling[1], 0);
  EXPECT_EQ(g.pGrappler[2], 0);
  EXPECT_EQ(g.pGrappleAssist[1], 0);
  for (int p : {1, 2, 3}) {
    EXPECT_EQ(g.pAnim[p], 0) << p;
    EXPECT_EQ(g.pHP[p], 0) << p;
  }
  EXPECT_TRUE(platform.HasTrace("Broke anim 250"));
}

TEST_F(MoveRollsTest, AReversalMarksTheVictimAndTakesTwoTicksOff) {
  g.charScale[1][2] = 1;
  RiskReversal(g, 1, 2, 0);
  EXPECT_EQ(g.pReverse[2], 1);
  EXPECT_EQ(g.pAnimTim[1], 10);
  EXPECT_EQ(g.pGrappling[1], 2) << "the roles swap only once the move has rewound";
  // Off the game screen no roll acts at all.
  Pair(250, 12);
  g.pReverse[2] = 0;
  g.screen = kScreenEditor;
  RiskReversal(g, 1, 2, 0);
  RiskCounter(g, 1, 2, 0, 262, 4);
  BreakMove(g, 1, 2, 0, 0);
  EXPECT_EQ(g.pReverse[2], 0);
  EXPECT_EQ(g.pGrappling[1], 2);
}

TEST_F(MoveRollsTest, TheSizeRatioWeighsScaleAndBodyWidth) {
  g.pScale[1] = 120;
  g.charScale[1][2] = 110;
  EXPECT_NEAR(SizeDifference(g, 1, 2), 1.32, 1e-9);
  g.pScale[2] = 0;
  EXPECT_EQ(SizeDifference(g, 1, 2), 1) << "a body of no size counts as an equal";
}

}  // namespace
