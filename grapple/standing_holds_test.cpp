#include "grapple/standing_holds.h"

#include <gtest/gtest.h>

#include "grapple/grapple_test_fixture.h"
#include "players/player_cycle.h"

namespace {

struct StandingHoldsTest : GrappleTest {
  void SetUp() override {
    GrappleTest::SetUp();
    g.screen = kScreenEditor;  // the holds play out without counters or passing on
  }
  // Plays frames until player 1's tick is `tick` at the start of a frame, then one more.
  void PlayTo(int tick) {
    for (int i = 0; i < 200 && g.pAnimTim[1] != tick; ++i) Frame();
    ASSERT_EQ(g.pAnimTim[1], tick);
    Frame();
  }
};

TEST_F(StandingHoldsTest, EachHoldSetsUpStretchesTheVictimAndEntersItsLoopInItsOwnPose) {
  struct Case {
    int code, firstLoopTick, stretched, gPose, vPose;
    double gap;  // the victim's distance ahead of the grappler along its facing
    bool sameFacing;
  };
  // The abdominal stretch holds from 15 behind rather than 10: two figures let go into standing
  // idle 10 apart stand with their heads inside each other.
  const Case cases[] = {
      {224, 101, -1, 293, 294, 25, true},   {267, 111, 1, 463, 464, -45, true},
      {269, 101, -1, 472, 473, 15, true},   {270, 101, -1, 474, 475, 20, false},
      {306, 101, -1, 611, 612, 20, true},   {308, 101, -1, 623, 624, 20, true},
      {317, 101, -1, 647, 646, 35, true},   {318, 101, -1, 651, 650, 25, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Pair(c.code, 0);
    g.pDead[2] = 1;  // no submission to change the stretch
    PlayTo(c.firstLoopTick);
    EXPECT_EQ(g.pAnim[1], c.code);
    EXPECT_EQ(g.pStretched[2], c.stretched);
    EXPECT_EQ(g.pAnimFrame[1], c.gPose);
    EXPECT_EQ(g.pAnimFrame[2], c.vPose);
    EXPECT_EQ(g.pDir[2] == g.pDir[1], c.sameFacing);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_NEAR((g.pX[2] - g.pX[1]) * g.pDir[1], c.gap, 6);
    EXPECT_EQ(g.pY[1], g.pY[2]) << "the grappler keeps to the victim's line";
    g.pDead[2] = 0;
  }
}

TEST_F(StandingHoldsTest, TheHoldIsStretchedFromItsFirstSetUpTickSoAnArrestCanBegin) {
  struct Case {
    int code, firstStretchedTick;
  };
  const Case cases[] = {{224, 3}, {267, 0}, {269, 3}, {270, 0}, {306, 3}, {317, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Pair(c.code, 0);
    for (int tick = 0; tick <= c.firstStretchedTick; ++tick) {
      EXPECT_EQ(g.pStretched[2], 0) << "tick " << tick;
      Frame();
    }
    EXPECT_NE(g.pStretched[2], 0);
  }
}

TEST_F(StandingHoldsTest, EnteredFromItsGroundHoldTheSleeperEasesInSlower) {
  for (const auto& [from, easing] : {std::pair{414, 4}, std::pair{201, 3}}) {
    Pair(from, 0);
    ChangeAnim(g, 1, 224);
    g.pAnimTim[1] = 3;
    Frame();
    EXPECT_EQ(g.pTransition[1], easing) << from;
    EXPECT_EQ(g.pAnimFrame[1], 291);
  }
}

TEST_F(StandingHoldsTest, ABigHuggerLiftsASmallVictimFurtherOutInTheSetUpOnly) {
  g.pScale[1] = 120;
  g.pScale[2] = 90;
  Pair(270, 0);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_NEAR((g.pX[2] - g.pX[1]) * g.pDir[1], 50, 5);
  Pair(270, 105);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR((g.pX[2] - g.pX[1]) * g.pDir[1], 20, 5);
}

struct HoldChainsTest : GrappleTest {};

TEST_F(HoldChainsTest, TheArmBarAndHammerLockTradeOneAnotherAndResetTheHold) {
  // The arm holds pass from one to the other now and then; each pass restarts the hold.
  g.pDead[2] = 1;
  int toHammer = 0, toArmBar = 0;
  for (int i = 0; i < 6000 && (toHammer == 0 || toArmBar == 0); ++i) {
    const int before = g.pAnim[1];
    if (before != 317 && before != 318) Pair(317, 105);
    g.pStretched[2] = g.pStretched[2] == 0 ? 1 : g.pStretched[2];
    g.pStretchTim[2] = 15;
    Frame();
    if (before == 317 && g.pAnim[1] == 318) {
      ++toHammer;
      EXPECT_EQ(g.pAnimFrame[1], 648) << "318's set-up pose in the same frame";
      EXPECT_EQ(g.pStretchTim[2], 0);
    }
    if (before == 318 && g.pAnim[1] == 317) ++toArmBar;
  }
  EXPECT_GT(toHammer, 0);
  EXPECT_GT(toArmBar, 0);
}

TEST_F(HoldChainsTest, AWardenArrestingTheWantedUserStretchesItAndHoldsOnThroughTheArrestTalk) {
  g.pRole[1] = 3;
  g.pStat[1][2] = 200;  // so strong a warden that the user never strikes its way out of the tie-up
  g.matchPlayer = 2;
  g.gamWarrant = 4;
  g.gamBank = 0;  // nothing to bribe with, so the arrest does not hang on a draw
  Pair(201, 0);
  for (int i = 0; i < 30 && g.pStretched[2] == 0; ++i) Frame();
  const int hold = g.pAnim[1];
  EXPECT_TRUE(hold == 224 || hold == 267 || hold == 269 || hold == 306 || hold == 308 || hold == 317 ||
              hold == 318)
      << "an arrest hold, not " << hold;
  ASSERT_NE(g.pStretched[2], 0);
  ASSERT_EQ(WardenArrest(g, 1), 310) << "the stretched user is arrested";
  // While the talk runs neither the warden's let-go nor an escape on every roll ends it.
  g.pControl[1] = 1;
  g.pGrapple[1] = 1;
  g.pStat[1][3] = -20;
  for (int frame = 1; frame <= 200; ++frame) {
    Frame();
    ASSERT_EQ(g.pGrappler[2], 1) << "frame " << frame << ", warden in " << g.pAnim[1];
    ASSERT_EQ(g.pAnim[2], -1);
  }
  g.matchPromo = 0;
  Frame();
  EXPECT_EQ(g.pGrappler[2], 0) << "let go once the talk is over";
}

}  // namespace
