#include "animation/animation_step.h"

#include <gtest/gtest.h>

#include <vector>

#include "animation/animation_test_fixture.h"

namespace {

using AnimationStep = AnimTest;

TEST_F(AnimationStep, UnbuiltFamiliesReturnToIdleAndOtherCodesAreLeftAlone) {
  struct Case { int code; int after; } cases[] = {
      {35, 0},
      {438, 0},  {1183, 0}, {1250, 0}, {1399, 0}, {1000, 1000}, {1200, 1200},
      {500, 500}, {999, 999}, {34, 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ChangeAnim(g, 1, c.code);
    g.pAnimTim[1] = 7;
    Step(1);
    EXPECT_EQ(g.pAnim[1], c.after);
    // The idle block has already passed: idle first runs on the next frame, at tick 1.
    EXPECT_EQ(g.pAnimTim[1], c.after == c.code ? 8 : 1);
  }
}

TEST_F(AnimationStep, ALaterBlockRunsInTheSameFrameAnEarlierOneOnTheNext) {
  g.charStance[1] = 3;  // stance pose 133, told apart from the getting-up pose 1
  g.iSeat[12] = 1;
  PlaceItem(1, 12, 400, 300, 1);
  Seat(1, 1);
  g.pControl[1] = 1;  // a human always wishes to leave
  g.pTX[1] = 600;     // and its target is away from the seat
  g.pAnimTim[1] = 11;
  const double y = g.pY[1];
  Step(1);
  // Seated hands over to getting up, whose block follows: it runs now at tick 0.
  EXPECT_EQ(g.pAnim[1], 5);
  EXPECT_EQ(g.pAnimFrame[1], 1);
  EXPECT_NEAR(g.pY[1], y + 3, 1e-9);
  EXPECT_EQ(g.pAnimTim[1], 1);

  // Getting up ends in idle, whose block has passed: idle shows only on the next frame.
  g.pAnimTim[1] = 3;
  g.pAnimFrame[1] = 1;
  Step(1);
  EXPECT_EQ(g.pAnim[1], 0);
  EXPECT_EQ(g.pAnimFrame[1], 1);
  EXPECT_EQ(g.pAnimTim[1], 1);
  Step(1);
  EXPECT_EQ(g.pAnimFrame[1], 133);
}

TEST_F(AnimationStep, AnAnimatedTauntHoldsEachPoseForItsSpeedPlusTwo) {
  g.pTaunt[1] = 30;
  g.pTauntFrame[1] = -2;  // 146 then 145, speed 5
  std::vector<int> shown;
  for (int i = 0; i < 32; ++i) {
    Step(1);
    if (g.pTaunt[1] > 0) {
      shown.push_back(g.pAnimFrame[1]);
      EXPECT_EQ(g.pTransition[1], 5);
      EXPECT_EQ(g.pSpeaking[1], 1);
    }
  }
  std::vector<int> expected;
  for (int run : {146, 145, 146, 145}) expected.insert(expected.end(), 7, run);
  expected.push_back(146);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(g.pAnimFrame[1], 1);  // back to the stance
  EXPECT_EQ(g.pTauntTim[1], 0);
  EXPECT_EQ(g.pTauntCycle[1], 0);
}

TEST_F(AnimationStep, ATauntEndsAtOnceWhereNoneCanShow) {
  g.pTaunt[1] = 30;
  g.pTauntFrame[1] = 137;
  g.pDizzy[1] = 10;
  Step(1);
  EXPECT_EQ(g.pTaunt[1], 0);
  EXPECT_EQ(g.pTauntTim[1], 0);
  // A taunt number beyond the table shows nothing rather than reading past it.
  g.pDizzy[1] = 0;
  g.pTaunt[1] = 30;
  g.pTauntFrame[1] = -900;
  Step(1);
  EXPECT_EQ(g.pTaunt[1], 0);
}

TEST_F(AnimationStep, AWalkersTauntGoesOntoOneArmOrNowhere) {
  struct Case { int pose; int upper, right, left, body; double bodyTurn; } cases[] = {
      {154, 0, 0, 154, 0, 0},     // a left-arm gesture
      {201, 0, 201, 0, 0, 0},     // a right-arm gesture
      {979, 0, 979, 0, 979, 0},   // body, head and right arm
      {740, 0, 0, 0, 0, 0},       // suppressed
      {137, 137, 0, 0, 0, -5},    // the whole upper body, leaning into the walk
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pose);
    ClearLayer(1);
    g.pTX[1] = 5000;
    ChangeAnim(g, 1, kAnimWalking);
    g.pTaunt[1] = 10;
    g.pTauntFrame[1] = c.pose;
    Step(1);
    EXPECT_EQ(g.pUpperFrame[1], c.upper);
    EXPECT_EQ(g.pLimbFrame[1][9], c.right);
    EXPECT_EQ(g.pLimbFrame[1][12], c.left);
    EXPECT_EQ(g.pLimbFrame[1][2], c.body);
    EXPECT_EQ(g.pLimbOffsetA[1][2], c.bodyTurn);
  }
}

TEST_F(AnimationStep, StrikersDriftAlongTheDepthTowardTheirFocusOrByThePad) {
  struct Case { int control, tim, focusGround, padUp, lower; double drift; } cases[] = {
      {0, 150, 320, 0, 0, 1},    // toward a focus further down
      {0, 150, 280, 0, 0, -1},   // and further up
      {0, 150, 304, 0, 0, 0},    // within 5 it holds its line
      {0, 100, 320, 0, 0, 0},    // not yet in the active phase
      {1, 150, 320, 1, 0, -1},   // a button player steers with its pad
      {1, 150, 320, 1, 10, 0},   // but not while crouched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.control << " " << c.tim << " " << c.focusGround);
    g.pY[1] = 300;
    g.pControl[1] = c.control;
    g.pFoc[1] = 2;
    g.pGround[2] = c.focusGround;
    g.padUp[0] = c.padUp;
    ChangeAnim(g, 1, 1200);  // a code no engine takes, inside the drifting band
    g.pAnimTim[1] = c.tim;
    g.pLowerFrame[1] = c.lower;
    Step(1);
    EXPECT_EQ(g.pY[1], 300 + c.drift);
  }
}

TEST_F(AnimationStep, IdlePlayersHoldTheMourningPoseWhileADeathIsAnnounced) {
  g.matchPromo = 2;
  g.promoTim = 3;
  g.pTX[2] = 5000;
  ChangeAnim(g, 2, kAnimWalking);
  for (int i = 0; i < 20; ++i) {
    Step(1);
    Step(2);
    EXPECT_EQ(g.pAnimFrame[1], 1069);
    EXPECT_NE(g.pAnimFrame[2], 1069);
  }
  g.matchPromo = 0;
  Step(1);
  Step(1);
  EXPECT_EQ(g.pAnimFrame[1], 1);
}

TEST_F(AnimationStep, InjuriesForceTheirSellPoses) {
  g.pInjured[1] = 1;
  Step(1);
  EXPECT_EQ(g.pLimbFrame[1][11], 154);
  EXPECT_EQ(g.pLimbFrame[1][8], 0);
  EXPECT_EQ(g.pUpperFrame[1], 0);
  EXPECT_EQ(g.pImitateZ[1], 154);

  ClearLayer(1);
  g.pInjured[1] = 3;
  Hold(1, 29);  // a crutch: the pain shows on the free arm only
  Step(1);
  EXPECT_EQ(g.pUpperFrame[1], 0);
  EXPECT_EQ(g.pLimbFrame[1][11], 93);
  EXPECT_EQ(g.pLimbFrame[1][8], 0);
  EXPECT_EQ(g.pImitateZ[1], 0);
}

TEST_F(AnimationStep, TalkersSpeakIntoAHeldMicrophoneOrPhone) {
  struct Case { int kind; int pose; } cases[] = {{4, 4}, {35, 1001}, {40, 1001}, {2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ClearLayer(1);
    Hold(1, c.kind);
    g.pTaunt[1] = 10;
    g.pTauntFrame[1] = 137;
    Step(1);
    EXPECT_EQ(g.pLimbFrame[1][10], c.pose);
  }
}

// Frames out of `frames` on which player 1 lost what it held.
int CountDrops(Game& g, int frames) {
  int drops = 0;
  for (int i = 0; i < frames; ++i) {
    g.pHolding[1] = 1;
    ManageAnimations(g, 1);
    if (g.pHolding[1] == 0) ++drops;
  }
  return drops;
}

TEST_F(AnimationStep, DizzinessLoosensTheGripAndAChairSlipsTwiceAsOften) {
  g.weapHold[7] = 2;
  g.pDizzy[1] = 1000000;
  Hold(1, 3);
  const int light = CountDrops(g, 20000);  // 26 in 1000 expected: 520
  EXPECT_GT(light, 420);
  EXPECT_LT(light, 620);
  Hold(1, 7);
  const int chair = CountDrops(g, 20000);  // 51 in 1000 expected: 1020
  EXPECT_GT(chair, 880);
  EXPECT_LT(chair, 1160);
}

TEST_F(AnimationStep, AHeldPlayerDropsItsObjectOnlyOutsideSocialContacts) {
  g.pGrappler[1] = 2;
  g.pGrappling[2] = 1;
  Hold(1, 3);
  ChangeAnim(g, 2, 203);
  g.pAnim[1] = -1;
  EXPECT_EQ(CountDrops(g, 4000), 0);
  EXPECT_EQ(g.pAnim[1], -1);  // held while its grappler holds it
  ChangeAnim(g, 2, 215);
  const int rough = CountDrops(g, 4000);  // 26 in 1000 expected: 104
  EXPECT_GT(rough, 50);
  EXPECT_LT(rough, 170);
}

TEST_F(AnimationStep, HeldObjectPosesShowWithoutATaunt) {
  struct Case { int kind, wear, gun, grip, pose; } cases[] = {
      {6, 1, 0, 0, 493}, {9, 0, 2, 0, 1039}, {10, 0, 7, 8, 1229}, {6, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ClearLayer(1);
    Hold(1, c.kind);
    g.weapWear[1] = c.wear;
    g.weapGun[c.kind] = c.gun;
    g.weapHold[c.kind] = c.grip;
    g.screen = kScreenCourt;  // no object gestures of its own here
    Step(1);
    EXPECT_EQ(g.pUpperFrame[1], c.pose);
  }
}

}  // namespace
