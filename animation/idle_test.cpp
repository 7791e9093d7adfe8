/*
 * Pins down idling, sitting, getting up and riding by setting the fields of player 1 and a few
 * placed items by hand, running one step and reading the fields back. Tests that call a state
 * function directly isolate its rule, while those that go through ManageAnimations also cover the
 * timer and the hand-over between states. A seat is a two-way link, pSeat on the player and iRider
 * on the item, and several tests check that both ends change together. Random pose choices are
 * checked as sets or ranges, not as one value.
 */
#include "animation/idle.h"

#include <gtest/gtest.h>

#include <vector>

#include "animation/animation_test_fixture.h"

namespace {

using IdleSeats = AnimTest;

constexpr int kTable = 20;

// Each row rewrites every condition it depends on, because all rows share one Game and a leftover
// would leak into the next. The dizzy rows mark the edge of the sway: tick 12 still shows 235,
// tick 13 shows 234.
TEST_F(IdleSeats, IdleVariesItsPoseByCondition) {
  struct Case {
    const char* what;
    int screen, stance, tim;
    bool dizzy, blind, weak, crutch, speaker;
    int pose;
  } cases[] = {
      {"stance", kScreenGame, 3, 0, false, false, false, false, false, 133},
      {"court shows stance 2 upright", kScreenCourt, 2, 0, false, false, false, false, false, 1},
      {"court shows stance 135 upright", kScreenCourt, 5, 0, false, false, false, false, false, 1},
      {"the editor keeps the stance", kScreenEditor, 2, 0, false, false, false, false, false, 2},
      {"the speaker stands upright", kScreenGame, 5, 0, false, false, false, false, true, 1},
      {"a listener keeps its stance", kScreenGame, 5, 0, false, false, false, false, false, 135},
      {"dizzy, late in the sway", kScreenGame, 1, 13, true, false, false, false, false, 234},
      {"dizzy, early in the sway", kScreenGame, 1, 12, true, false, false, false, false, 235},
      {"blind", kScreenGame, 1, 13, false, true, false, false, false, 236},
      {"blind, early", kScreenGame, 1, 3, false, true, false, false, false, 237},
      {"weak", kScreenGame, 1, 20, false, false, true, false, false, 234},
      {"crutch beats blindness", kScreenGame, 1, 13, false, true, false, true, false, 1068},
      {"crutch, early", kScreenGame, 1, 2, false, false, false, true, false, 1067},
      {"no sway in the editor", kScreenEditSelect, 1, 13, true, false, false, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.screen = c.screen;
    g.charStance[1] = c.stance;
    g.pDizzy[1] = c.dizzy ? 100 : 0;
    g.pBlind[1] = c.blind ? 100 : 0;
    g.pHealth[1] = c.weak ? 500 : 5000;
    // Empties the hand first, or the crutch of an earlier row would override the sway of the later
    // ones.
    g.pHolding[1] = 0;
    if (c.crutch) Hold(1, 29);
    g.matchPromo = c.speaker ? 50 : 0;
    g.promoFoc = c.speaker ? 1 : 2;
    ChangeAnim(g, 1, kAnimIdle);
    // Set after ChangeAnim, so the pose is judged at the row's tick whatever that call leaves in
    // the timer.
    g.pAnimTim[1] = c.tim;
    IdleState(g, 1);
    EXPECT_EQ(g.pAnimFrame[1], c.pose);
  }
}

TEST_F(IdleSeats, AnInjuredLegStandsOnOneOfItsTwoPosesUntilACrutchHelps) {
  g.pInjured[1] = 4;
  g.pTransition[1] = 7;
  IdleState(g, 1);
  const int pose = g.pAnimFrame[1];
  EXPECT_TRUE(pose == 98 || pose == 99);
  // Repeated calls must keep the pose chosen first; choosing anew in each frame would make the
  // player flicker between 98 and 99.
  for (int i = 0; i < 20; ++i) IdleState(g, 1);
  EXPECT_EQ(g.pAnimFrame[1], pose);
  // The stand leaves a transition already under way as it was.
  EXPECT_EQ(g.pTransition[1], 7);
  Hold(1, 29);
  IdleState(g, 1);
  EXPECT_EQ(g.pAnimFrame[1], 1067);
}

TEST_F(IdleSeats, TheSwayForgetsThePreviousActionAndLoopsEveryTwentyFiveFrames) {
  g.pDizzy[1] = 1000;
  // Written directly so that ChangeAnim records 10 as the previous action, which the sway later
  // clears.
  g.pAnim[1] = 10;
  ChangeAnim(g, 1, kAnimIdle);
  std::vector<int> easing, oldAnim, tim;
  for (int i = 0; i < 27; ++i) {
    // Read before the step, while easing and oldAnim are read after it: entry i of tim is the tick
    // that step i worked on, and the other two are its result.
    tim.push_back(g.pAnimTim[1]);
    ManageAnimations(g, 1);
    easing.push_back(g.pTransition[1]);
    oldAnim.push_back(g.pOldAnim[1]);
  }
  EXPECT_EQ(oldAnim[5], 10);
  EXPECT_EQ(oldAnim[6], 0);
  EXPECT_EQ(easing[6], 5);
  EXPECT_EQ(easing[7], 10);
  EXPECT_EQ(tim[25], 25);  // the frame of tick 25 restarts the cycle
  EXPECT_EQ(tim[26], 1);
}

TEST_F(IdleSeats, IdleOnACageFaceHandsOverToThePerch) {
  g.pPlatform[1] = 15;
  IdleState(g, 1);
  EXPECT_EQ(g.pAnim[1], 31);
}

TEST_F(IdleSeats, ASeatDrawsItsSitterOntoItAndBindsItsDepth) {
  PlaceItem(1, kItemFoldChair, 420, 310, 1);
  g.iDir[1] = -1;
  g.iAngle[1] = 12;
  Seat(1, 1);
  g.pOffsetY[1] = -85;
  SeatedState(g, 1);
  // The seat is 20 to the right of the sitter at 400, and one step closes a third of that gap,
  // giving about 406.67. The ground line below does not ease: it takes the seat's 310 at once.
  EXPECT_NEAR(g.pX[1], 400 + 20.0 / 3, 1e-9);
  EXPECT_NEAR(g.pY[1], 305, 1e-9);
  EXPECT_EQ(g.pGround[1], 310);
  EXPECT_EQ(g.pOverrideZ[1], 311);
  EXPECT_EQ(g.pOffsetY[1], -80);
  EXPECT_EQ(g.pLimbOffsetA[1][1], 12);
  EXPECT_EQ(g.pDir[1], -1);
  EXPECT_EQ(g.pExcusedItems[1], 1);
  EXPECT_GE(g.pAnimFrame[1], 677);
  EXPECT_LE(g.pAnimFrame[1], 680);
  EXPECT_NE(g.pAnimFrame[1], 679);  // that one belongs to the other chair

  // After riding the vehicle follows its rider instead.
  g.pX[1] = 400;
  g.pOldAnim[1] = 6;
  SeatedState(g, 1);
  EXPECT_EQ(g.pX[1], 400);
}

TEST_F(IdleSeats, SeatedPosesFollowTheSeatAndTheHands) {
  PlaceItem(1, kItemOfficeChair, 400, 300, 1);
  PlaceItem(2, kItemFoldChair, 800, 300, 1);
  PlaceItem(3, kItemMotorcycle, 1200, 300, 2);
  for (int v = 1; v <= 3; ++v) {
    SCOPED_TRACE(v);
    Seat(1, v);
    g.pAnimTim[1] = 2;
    // 679 is valid only on the office chair, so it must survive there and be replaced on the other
    // two seats.
    g.pAnimFrame[1] = 679;
    g.pOffsetY[1] = -85;
    g.pScale[1] = 130;
    SeatedState(g, 1);
    const int pose = g.pAnimFrame[1];
    const bool expected = v == 1 ? pose == 679 : v == 2 ? (pose == 677 || pose == 678) : pose == 1002;
    EXPECT_TRUE(expected) << pose;
    // The big rider sits 30 lower on the motorcycle, on top of every seat's 5.
    EXPECT_EQ(g.pOffsetY[1], v == 3 ? -50 : -80);
  }
  // Empty-handed pose 680 is never kept with something in the hand.
  Hold(1, 3);
  g.pAnimFrame[1] = 680;
  g.screen = kScreenCourt;
  SeatedState(g, 1);
  EXPECT_NE(g.pAnimFrame[1], 680);
}

TEST_F(IdleSeats, ASeatlessSitterStandsUpInTheSceneButTheJudgeSitsOn) {
  ChangeAnim(g, 1, kAnimSeated);
  SeatedState(g, 1);
  EXPECT_EQ(g.pAnim[1], 0);

  g.screen = kScreenCourt;
  ChangeAnim(g, 1, kAnimSeated);
  // Full steps, so the seat rules that follow the state must also leave a judge without a seat
  // alone.
  for (int i = 0; i < 30; ++i) ManageAnimations(g, 1);
  EXPECT_EQ(g.pAnim[1], 4);
  EXPECT_GE(g.pAnimFrame[1], 677);
  EXPECT_LE(g.pAnimFrame[1], 680);

  // A seat number the scene does not hold counts as no seat.
  g.screen = kScreenGame;
  g.pSeat[1] = 77;
  ChangeAnim(g, 1, kAnimRiding);
  RidingState(g, 1);
  EXPECT_EQ(g.pAnim[1], 0);
  EXPECT_EQ(g.pSeat[1], 0);
}

TEST_F(IdleSeats, AComputerSitterWithItsTargetOnItsSeatStaysSeated) {
  PlaceItem(1, kItemFoldChair, 400, 300, 1);
  Seat(1, 1);
  // Many steps, because a rare random rise would slip through a short run. The health total of
  // 9000, 2 gained per step, shows that resting went on throughout.
  for (int i = 0; i < 2000; ++i) ManageAnimations(g, 1);
  EXPECT_EQ(g.pAnim[1], 4);
  EXPECT_EQ(g.pHealth[1], 5000 + 2 * 2000);
}

TEST_F(IdleSeats, GettingUpPushesTheTableForwardAndTheChairBack) {
  PlaceItem(1, kItemFoldChair, 400, 300, 1);
  PlaceItem(2, kTable, 400, 310, 0, 40, 30);
  Seat(1, 1);
  ChangeAnim(g, 1, kAnimGettingUp);
  GettingUpState(g, 1);
  // The table moves 2 forward from 310 and the chair 2 back from 300, so the two part around the
  // player.
  EXPECT_EQ(g.iY[2], 312);
  EXPECT_EQ(g.iGround[2], 312);
  EXPECT_EQ(g.iY[1], 298);
  EXPECT_EQ(g.pY[1], 301);  // 3 forward, 2 back
  EXPECT_EQ(g.pX[1], 402);

  // The seat is freed when the getting up ends.
  for (int i = 0; i < 4; ++i) ManageAnimations(g, 1);
  // Idle is not a state that keeps a seat, so its arrival clears the link at both ends.
  EXPECT_EQ(g.pAnim[1], 0);
  EXPECT_EQ(g.pSeat[1], 0);
  EXPECT_EQ(g.iRider[1], 0);
}

TEST_F(IdleSeats, OnlySeatedStatesKeepTheSeat) {
  struct Case { int code; bool keeps; } cases[] = {
      {4, true}, {5, true}, {6, true}, {1181, true}, {1182, true}, {142, true},
      {0, false}, {10, false}, {1183, false}, {50, false},
  };
  PlaceItem(1, kItemFoldChair, 400, 300, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The link is rebuilt for each row, since a row that releases the seat clears both ends.
    g.pSeat[1] = 1;
    g.iRider[1] = 1;
    // Assigned directly, without ChangeAnim, so that only SeatRelease can have touched the seat.
    g.pAnim[1] = c.code;
    SeatRelease(g, 1);
    EXPECT_EQ(g.pSeat[1], c.keeps ? 1 : 0);
    EXPECT_EQ(g.iRider[1], c.keeps ? 1 : 0);
  }
}

TEST_F(IdleSeats, ABrokenSeatThrowsItsSitterOffAndABurningOneHurts) {
  PlaceItem(1, kItemFoldChair, 400, 300, 1);
  Seat(1, 1);
  g.pHP[1] = 500;
  g.iBroken[1] = 1;
  SeatChecks(g, 1);
  EXPECT_EQ(g.pAnim[1], 5);
  EXPECT_EQ(g.pHP[1], 0);
  // State 5 normally keeps its seat, so SeatRelease would not clear this one; SeatChecks has to
  // cut the link to a broken seat itself.
  EXPECT_EQ(g.pSeat[1], 0);
  EXPECT_EQ(g.iRider[1], 0);

  g.iBroken[1] = 0;
  g.iFire[1] = 40;
  // Seats the player again, because the broken seat has just cut the link.
  Seat(1, 1);
  SeatChecks(g, 1);
  EXPECT_EQ(g.pAnim[1], 5);
  EXPECT_EQ(g.pHealth[1], 4750);
  EXPECT_EQ(g.pSeat[1], 1);  // kept until the getting up ends
  EXPECT_EQ(g.iAnim[1], 1);
  EXPECT_EQ(platform.soundsPlayed(g.sIgnite), 1);
}

TEST_F(IdleSeats, ARiderDrivesToItsTargetAndStopsSatisfied) {
  PlaceItem(1, kItemMotorcycle, 400, 300, 2);
  Seat(1, 1);
  g.pControl[1] = 1;
  g.pTX[1] = 520;
  g.pFollowX[1] = 5;
  ManageAnimations(g, 1);
  ASSERT_EQ(g.pAnim[1], 4);  // too early to ride off
  g.pAnimTim[1] = 5;
  // Seated hands over to riding within this one step, so the vehicle already moves and shows its
  // riding pose.
  ManageAnimations(g, 1);
  EXPECT_EQ(g.pAnim[1], 6);
  EXPECT_EQ(g.pAnimFrame[1], 1002);
  EXPECT_GT(g.pX[1], 400);
  EXPECT_GT(g.iWheelSpin[1], 0);
  // The bound of 40 steps ends the test even if the ride never stops.
  for (int i = 0; i < 40 && g.pAnim[1] == 6; ++i) ManageAnimations(g, 1);
  EXPECT_EQ(g.pAnim[1], 4);
  // The tolerance matches pFollowX, the distance of 5 set above.
  EXPECT_NEAR(g.pX[1], 520, 5);
  EXPECT_EQ(g.pAnimTim[1], 11);
  // A nonzero value here is what keeps a computer rider from setting off again, as the next test
  // shows.
  EXPECT_EQ(g.pSatisfied[1], 10);
  EXPECT_GE(platform.soundsPlayed(g.sEngine), 1);
}

TEST_F(IdleSeats, ASatisfiedComputerRiderDoesNotRideOffAgain) {
  PlaceItem(1, kItemWheelchair, 400, 300, 2);
  Seat(1, 1);
  g.pSatisfied[1] = 10;
  g.pTX[1] = 800;
  g.pAnimTim[1] = 5;
  for (int i = 0; i < 5; ++i) ManageAnimations(g, 1);
  EXPECT_EQ(g.pAnim[1], 4);
  g.pSatisfied[1] = 0;
  // The timer has run on during the five steps, so it is put back to 5; pSatisfied is then the
  // only difference from the first attempt.
  g.pAnimTim[1] = 5;
  ManageAnimations(g, 1);
  EXPECT_EQ(g.pAnim[1], 6);
  EXPECT_EQ(g.pAnimFrame[1], 1003);
  EXPECT_NEAR(g.pX[1], 410, 1e-9);  // the wheelchair goes at half the top speed of 20
}

}  // namespace
