/*
 * Drives the gesture reader and the per-frame command reset through the shared game state and
 * checks the counters they leave. The gesture tests feed finger events through TouchBegin,
 * TouchMove and TouchRelease and call FindGestures once for each simulated frame, so an expected
 * count is also a number of calls. The player tests write one player's state directly and call
 * GetInput.
 */
#include "players/input/input_state.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"
#include "players/input/input_events.h"

namespace {

struct GestureTest : GameTest {
  void SetUp() override { g.optControl = 2; }
  // Two fingers that land at x 100 and x 300, then close to `gap` and are seen by one frame.
  void Pinch(double gap) {
    TouchBegin(g, 0, 100, 200);
    TouchBegin(g, 1, 300, 200);
    TouchMove(g, 1, 100 + gap, 200);
    FindGestures(g);
  }
};

TEST_F(GestureTest, PinchNeedsTheFingersBelowSixTenthsOfTheirStart) {
  // The fingers land 200 apart, so 120 is exactly six tenths and must not count, while 119 is the
  // first whole pixel that does.
  Pinch(120);
  EXPECT_EQ(g.cPinch, 0);
  TouchRelease(g, 0, 0, 0);
  TouchRelease(g, 1, 0, 0);
  Pinch(119);
  EXPECT_EQ(g.cPinch, 1);
  // Each further frame compares with the frame before.
  EXPECT_EQ(g.cTouchSX[2], 219);
  TouchRelease(g, 0, 0, 0);
  FindGestures(g);
  EXPECT_EQ(g.cPinch, 2);
  // The frame after the lift gave 2, eight more reach 10, and the one after that drops the
  // finished pinch back to 0.
  for (int f = 1; f <= 8; ++f) FindGestures(g);
  EXPECT_EQ(g.cPinch, 10);
  FindGestures(g);
  EXPECT_EQ(g.cPinch, 0);
}

TEST_F(GestureTest, SpreadCountsDownwardAndANewTouchResetsIt) {
  TouchBegin(g, 0, 100, 200);
  TouchBegin(g, 1, 150, 200);
  TouchMove(g, 1, 201, 200);  // 101 apart, more than twice 50
  FindGestures(g);
  EXPECT_EQ(g.cPinch, -1);
  TouchRelease(g, 1, 0, 0);
  FindGestures(g);
  FindGestures(g);
  EXPECT_EQ(g.cPinch, -3);
  // No frame runs between this touch and the check, so TouchBegin itself has to clear the count.
  TouchBegin(g, 2, 10, 10);
  EXPECT_EQ(g.cPinch, 0);
}

struct SwipeCase {
  const char* what;
  std::vector<std::pair<double, double>> moves;  // offsets from the start, one frame each
  int reading;
};

TEST_F(GestureTest, SwipeReadings) {
  // Sideways travel has to exceed 100 pixels and vertical travel 50; at (150, 60) both do and the
  // vertical reading wins.
  const std::vector<SwipeCase> cases = {
      {"left then right", {{-101, 0}, {101, 0}}, 2},
      {"only left", {{-101, 0}}, -1},
      {"exactly 100", {{100, 0}, {-100, 50}}, 0},
      {"diagonal reads vertical", {{150, 60}}, 11},
      {"down then up", {{0, 51}, {0, -51}}, -12},
      {"left, right, left again", {{-101, 0}, {101, 0}, {-101, 0}}, -1},
  };
  for (const SwipeCase& c : cases) {
    // A reading must not leak into the next case: the one that expects 0 follows one that ends at
    // -1.
    TouchRelease(g, 0, 0, 0);
    TouchBegin(g, 0, 500, 300);
    for (auto [dx, dy] : c.moves) {
      TouchMove(g, 0, 500 + dx, 300 + dy);
      FindGestures(g);
    }
    EXPECT_EQ(g.cZigZag, c.reading) << c.what;
  }
}

TEST_F(GestureTest, TheSecondFingerSwipesWhenItIsTheOnlyOne) {
  TouchBegin(g, 0, 100, 100);
  TouchBegin(g, 1, 500, 300);
  TouchRelease(g, 0, 0, 0);
  TouchMove(g, 1, 700, 300);
  FindGestures(g);
  EXPECT_EQ(g.cZigZag, 1);
}

TEST_F(GestureTest, SlotTimersRiseWhileHeldAndFallWhileFree) {
  TouchBegin(g, 0, 100, 100);
  for (int f = 0; f < 5; ++f) FindGestures(g);
  TouchRelease(g, 0, 0, 0);
  for (int f = 0; f < 30; ++f) FindGestures(g);
  // The release does not reset the timer, so it falls from 5 to -25, while the unused second slot
  // falls through all 35 frames.
  EXPECT_EQ(g.cTouchTim[1], 5 - 30);
  EXPECT_EQ(g.cTouchTim[2], -35);
  TouchBegin(g, 0, 100, 100);
  EXPECT_EQ(g.cTouchTim[1], 0);
}

struct PlayerInputTest : GameTest {
  static constexpr int p = 3;
};

TEST_F(PlayerInputTest, ClearsTheOneFrameCommandsByControl) {
  struct Case {
    const char* what;
    int control, mental, anim, agenda, fingerDown, pickUp, grapple;
    int wantPickUp, wantGrapple;
  };
  const Case cases[] = {
      {"touch, no finger: requests wait", 2, 0, 0, 0, 0, 5, 1, 5, 1},
      {"touch, finger down: both go", 2, 0, 0, 0, 1, 5, 1, 0, 0},
      {"touch, finger down while picking up", 2, 0, 40, 0, 1, 5, 1, 5, 0},
      {"touch in a break", 2, 1, 0, 0, 0, 5, 1, 0, 0},
      {"buttons", 1, 0, 0, 0, 0, 5, 1, 0, 0},
      {"buttons while taking a weapon", 1, 0, 44, 0, 0, 105, 0, 105, 0},
      {"computer fetching", 0, 0, 0, 4, 0, 105, 1, 105, 0},
      {"computer wandering", 0, 0, 0, 0, 0, 105, 1, 0, 0},
      {"a drop request of last frame", 2, 0, 0, 0, 0, -1, 0, 0, 0},
  };
  // One player serves all rows, so each row sets the control, state and request fields again
  // before its single call.
  for (const Case& c : cases) {
    g.pControl[p] = c.control;
    g.pMental[p] = c.mental;
    g.pAnim[p] = c.anim;
    g.pAgenda[p] = c.agenda;
    g.cTouch[1] = c.fingerDown;
    g.pPickUp[p] = c.pickUp;
    g.pGrapple[p] = c.grapple;
    g.pAttack[p] = 1;
    GetInput(g, p);
    EXPECT_EQ(g.pPickUp[p], c.wantPickUp) << c.what;
    EXPECT_EQ(g.pGrapple[p], c.wantGrapple) << c.what;
    EXPECT_EQ(g.pAttack[p], 0) << c.what;
  }
}

TEST_F(PlayerInputTest, TimedCommandsCountDownAndMomentumHoldsInAStrikeOrGrapple) {
  g.pControl[p] = 2;
  g.pRun[p] = 1;
  g.pSetFire[p] = 2;
  g.pRunUp[p] = 3;
  // Three calls outlast all three timers: the 1 in pRun must stop at 0 instead of going negative,
  // and the 3 in pRunUp is just used up.
  GetInput(g, p);
  GetInput(g, p);
  GetInput(g, p);
  EXPECT_EQ(g.pRun[p], 0);
  EXPECT_EQ(g.pSetFire[p], 0);
  EXPECT_EQ(g.pRunUp[p], 0);
  g.pRunUp[p] = 1;
  g.pAnim[p] = 1001;
  g.pAnimTim[p] = 20;  // winding up
  GetInput(g, p);
  EXPECT_EQ(g.pRunUp[p], 1);
  g.pAnim[p] = 0;
  g.pGrappler[p] = 4;
  GetInput(g, p);
  EXPECT_EQ(g.pRunUp[p], 1);
  g.pGrappler[p] = 0;
  GetInput(g, p);
  GetInput(g, p);
  EXPECT_EQ(g.pRunUp[p], -1);  // no lower bound
}

}  // namespace
