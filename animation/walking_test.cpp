/*
 * Calls WalkingState on players of the shared fixture and checks what a frame, or a run of frames,
 * leaves behind: position, pose, easing, footsteps and health. WalkTo places the target relative
 * to where the player stands, so tests that reuse a player put its position back before calling
 * it. Expected numbers follow from the speed rules, mostly at agility 100, where a walk tops out
 * at 10 and a run at 20.
 */
#include "animation/walking.h"

#include <gtest/gtest.h>

#include <vector>

#include "animation/animation_test_fixture.h"

namespace {

struct Walking : AnimTest {
  // Starts player p walking toward a point dx ahead and dy further up the screen.
  void WalkTo(int p, double dx, double dy = 0) {
    g.pTX[p] = g.pX[p] + dx;
    // WalkingState compares the target with pY - optOffsetY, so the same offset is taken off here;
    // a positive dy then means a smaller pY.
    g.pTY[p] = g.pY[p] - g.optOffsetY - dy;
    ChangeAnim(g, p, kAnimWalking);
  }
  int Footsteps() const {
    int n = 0;
    // rfind from position 0 matches names that begin with "Step". The count is cumulative, so
    // later checks include earlier steps.
    for (const auto& s : platform.sounds) n += s.first.rfind("Step", 0) == 0;
    return n;
  }
};

TEST_F(Walking, AWalkerAlreadyInsideItsWindowsStopsWithoutMoving) {
  g.pFollowX[1] = g.pFollowY[1] = 10;
  WalkTo(1, 6, -4);
  WalkingState(g, 1);
  EXPECT_EQ(g.pX[1], 400);
  EXPECT_EQ(g.pY[1], 300);
  EXPECT_EQ(g.pAnim[1], 0);
  EXPECT_EQ(g.pSatisfied[1], 10);
}

TEST_F(Walking, SpeedFollowsDistanceAgilityAndHandicaps) {
  struct Case {
    const char* what;
    double dx;
    int run, agility;
    bool injured;
    // Distance moved in one frame. Holding run (1) does not lift the injury, so 10 is halved to 5;
    // a timed run (30) does, so 10 is doubled to 20.
    double moved;
  } cases[] = {
      {"far, full agility", 500, 0, 100, false, 10},
      {"far, slow legs", 500, 0, 60, false, 6},
      {"near: never below 2", 5, 0, 100, false, 2},
      {"near, slow legs", 5, 0, 50, false, 1},
      {"running", 500, 1, 100, false, 20},
      {"injured holding run", 500, 1, 100, true, 5},
      {"injured on a timed run", 500, 30, 100, true, 20},
      {"injured walking", 500, 0, 100, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.pX[1] = 400;
    g.pRun[1] = c.run;
    g.pStat[1][4] = c.agility;
    g.pInjured[1] = c.injured ? 2 : 0;
    WalkTo(1, c.dx);
    WalkingState(g, 1);
    EXPECT_NEAR(g.pX[1] - 400, c.moved, 1e-9);
  }
}

TEST_F(Walking, DepthSpeedIsDoubledExceptForButtonPlayers) {
  WalkTo(1, 0, 40);
  WalkingState(g, 1);
  EXPECT_NEAR(g.pY[1], 300 - 4, 1e-9);  // 40/10 doubled, moved by half
  g.pY[1] = 300;
  // A button player's depth speed is not doubled: 40/10 is 4, moved by half.
  g.pControl[1] = 1;
  WalkTo(1, 0, -40);
  WalkingState(g, 1);
  EXPECT_NEAR(g.pY[1], 300 + 2, 1e-9);
}

TEST_F(Walking, OnlyARunnerFarFromItsTargetShowsTheRunGait) {
  // The run gait needs a speed above 10. A depth gap of 30 gives 3, doubled to 6 and again by
  // running to 12; a button player misses the first doubling and stays at 6, but reaches 11 from
  // 55.
  struct Case { double dx, dy; int run, control; bool runGait; } cases[] = {
      {5000, 0, 0, 0, false}, {60, 0, 1, 0, true},  {45, 0, 1, 0, false},
      {0, 30, 1, 0, true},    {0, 30, 1, 1, false}, {0, 55, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << " run " << c.run << " control " << c.control);
    g.pX[1] = 400;
    g.pY[1] = 300;
    g.pRun[1] = c.run;
    g.pControl[1] = c.control;
    g.pWalkTim[1] = 0;
    WalkTo(1, c.dx, c.dy);
    WalkingState(g, 1);
    EXPECT_EQ(g.pAnimFrame[1] >= 18 && g.pAnimFrame[1] <= 23, c.runGait) << g.pAnimFrame[1];
  }
}

TEST_F(Walking, TheWalkAndRunCyclesStepTwicePerCycle) {
  g.pControl[1] = 1;  // a human's steps are always heard
  WalkTo(1, 100000);
  // Starting at 1 skips the extra frame a count of 0 would add to the first pose. Speed 10 holds a
  // pose for 2 frames, so a cycle takes 8, with steps at counts 4 and 8.
  g.pWalkTim[1] = 1;
  std::vector<int> walk;
  for (int i = 0; i < 16; ++i) {
    WalkingState(g, 1);
    walk.push_back(g.pAnimFrame[1]);
    EXPECT_EQ(g.pTransition[1], 2);  // cadence 1 eases one step behind
  }
  EXPECT_EQ(walk, (std::vector<int>{14, 14, 15, 15, 16, 16, 17, 17, 14, 14, 15, 15, 16, 16, 17, 17}));
  EXPECT_EQ(Footsteps(), 4);

  g.pRun[1] = 1;
  g.pWalkTim[1] = 1;
  std::vector<int> run;
  for (int i = 0; i < 12; ++i) {
    WalkingState(g, 1);
    run.push_back(g.pAnimFrame[1]);
  }
  // Speed 20 gives one frame a pose: two cycles of 6 frames, with steps at 3 and 6, add four
  // footsteps.
  EXPECT_EQ(run, (std::vector<int>{18, 19, 20, 21, 22, 23, 18, 19, 20, 21, 22, 23}));
  EXPECT_EQ(g.pTransition[1], 1);
  EXPECT_EQ(Footsteps(), 8);
  EXPECT_EQ(g.pRunUp[1], 4);
}

TEST_F(Walking, ABystandersFootstepsAreThinnedAndNoneSoundWithSoundOff) {
  g.no_plays = 10;
  g.pControl[1] = 1;
  WalkTo(1, 100000);
  WalkTo(2, 100000);
  g.pWalkTim[1] = g.pWalkTim[2] = 1;
  for (int i = 0; i < 400; ++i) WalkingState(g, 1);
  const int human = Footsteps();
  // 400 frames are 50 walk cycles of 8, two steps in each.
  EXPECT_EQ(human, 100);
  for (int i = 0; i < 400; ++i) WalkingState(g, 2);
  const int bystander = Footsteps() - human;
  EXPECT_GT(bystander, 0);
  EXPECT_LT(bystander, 35);  // one draw in nine names it: about 11

  g.optSound = 0;
  for (int i = 0; i < 100; ++i) WalkingState(g, 1);
  EXPECT_EQ(Footsteps(), human + bystander);
}

TEST_F(Walking, EachGaitHasItsPosesAndCadence) {
  struct Case {
    const char* what;
    int injured, toilet;
    double health;
    bool crutch, blind;
    // Injury, blindness and the crutch halve the speed to 5, which eases at 4. The weak walker's
    // cadence goes from 1 to 2, which eases at 3.
    int first, easing;
  } cases[] = {
      {"plain", 0, 0, 5000, false, false, 14, 2},
      {"weak: one step slower", 0, 0, 500, false, false, 230, 3},
      {"toilet urge", 0, 300, 5000, false, false, 230, 2},
      {"injured: half speed", 3, 0, 5000, false, false, 230, 4},
      {"crutch", 0, 0, 5000, true, false, 1063, 4},
      {"crutch, weak: the crutch cadence", 0, 0, 500, true, false, 1063, 4},
      {"blind", 0, 0, 5000, false, true, 14, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.pX[1] = 400;
    g.pInjured[1] = c.injured;
    g.pToiletTim[1] = c.toilet;
    g.pHealth[1] = c.health;
    g.pBlind[1] = c.blind ? 10 : 0;
    // Takes the crutch away again, or the blind case would show its pose.
    g.pHolding[1] = 0;
    if (c.crutch) Hold(1, 29);
    g.pWalkTim[1] = 0;
    g.pImitateZ[1] = 0;
    WalkTo(1, 5000);
    WalkingState(g, 1);
    EXPECT_EQ(g.pAnimFrame[1], c.first);
    EXPECT_EQ(g.pTransition[1], c.easing);
    EXPECT_EQ(g.pImitateZ[1], c.blind ? 236 : 0);
  }
}

TEST_F(Walking, ABlindHumanWalksAwayUnlessThrownIntoARun) {
  g.pControl[1] = 1;
  g.pBlind[1] = 50;
  WalkTo(1, 100, 40);
  WalkingState(g, 1);
  EXPECT_LT(g.pX[1], 400);
  EXPECT_GT(g.pY[1], 300);
  EXPECT_EQ(g.pDir[1], -1);

  g.pX[1] = 400;
  g.pY[1] = 300;
  // A run above 1 lifts both the reversal and the halved speed, so the same target now draws the
  // player right and up.
  g.pRun[1] = 40;
  WalkTo(1, 100, 40);
  WalkingState(g, 1);
  EXPECT_GT(g.pX[1], 400);
  EXPECT_LT(g.pY[1], 300);
  EXPECT_EQ(g.pDir[1], 1);
}

TEST_F(Walking, ADizzyWalkerStopsAtOnce) {
  // Dizziness ends the walk 500 short of the target; that frame's movement still comes first.
  g.pDizzy[1] = 20;
  WalkTo(1, 500);
  WalkingState(g, 1);
  EXPECT_EQ(g.pAnim[1], 0);
  EXPECT_EQ(g.pSatisfied[1], 10);
}

TEST_F(Walking, TheUsersRunCostsHealth) {
  g.gamChar = 1;
  g.pRun[1] = 1;
  WalkTo(1, 100000);
  for (int i = 0; i < 200; ++i) WalkingState(g, 1);
  // Each run frame costs a rounded random draw, about 100 over 200 frames, so the bounds are wide.
  EXPECT_LT(g.pHealth[1], 5000 - 60);
  EXPECT_GT(g.pHealth[1], 5000 - 140);
  // The player no longer matches the user's character, so the same run is free.
  g.gamChar = 2;
  const double before = g.pHealth[1];
  for (int i = 0; i < 50; ++i) WalkingState(g, 1);
  EXPECT_EQ(g.pHealth[1], before);
}

}  // namespace
