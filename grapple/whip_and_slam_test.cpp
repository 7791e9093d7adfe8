/*
 * Plays the whip and the slam block frame by frame on the grapple fixture, with the grappler in
 * slot 1 and the victim in slot 2. Character scales are set to extremes so that the rolls go one
 * known way, and the checks then read clocks, codes, health and facing straight from the game
 * state.
 */
#include "grapple/whip_and_slam.h"

#include <gtest/gtest.h>

#include <vector>

#include "grapple/grapple_test_fixture.h"

namespace {

struct WhipAndSlamTest : GrappleTest {
  void SetUp() override {
    GrappleTest::SetUp();
    // So wide a victim loses every roll, so every move plays out as it was started.
    g.charScale[2][2] = 1;
  }
};

// The victim's health is compared before and after each frame, and the first loss gives the tick
// and the pain. An impactTick of 0 means no loss at all.
TEST_F(WhipAndSlamTest, EachMoveLandsItsImpactOnItsTickAndLevel) {
  struct Case {
    int code, impactTick, level;
  };
  // The lifts that finish elsewhere leave the block before the slam comes down.
  const Case cases[] = {{211, 19, 5}, {328, 0, 0}, {333, 0, 0}, {210, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Pair(c.code, 0);
    g.pHealth[2] = 9000;
    int landed = 0;
    double pain = 0;
    for (int frame = 0; frame < 30 && g.pAnim[1] == c.code; ++frame) {
      // Read before Frame, which moves the clock on; afterwards it would be one tick late.
      const int tick = g.pAnimTim[1];
      const double before = g.pHealth[2];
      Frame();
      if (g.pHealth[2] < before && landed == 0) {
        landed = tick;
        pain = before - g.pHealth[2];
      }
    }
    // For the slam this is 87.5 x 5 = 437.5 times the option, give or take 200. At level 0 the
    // tolerance is 0 too, so any pain fails.
    EXPECT_EQ(landed, c.impactTick);
    // Pain is (50 + Strength / 2) x level, times the pain option.
    EXPECT_NEAR(pain, (50 + 75 / 2.0) * c.level * g.optPain, c.level * 40);
  }
}

TEST_F(WhipAndSlamTest, TheBodySlamStartsAtTickOneAndDropsTheVictimOnItsBack) {
  Pair(211, 0);
  Frame();
  EXPECT_EQ(g.pAnimTim[1], 2) << "tick 1 played in the first frame";
  EXPECT_EQ(g.pAnimFrame[1], 49);
  while (g.pAnim[1] == 211 && g.pAnimTim[1] <= 23) Frame();
  EXPECT_EQ(g.pGrappling[1], 0);
  EXPECT_GE(g.pAnim[2], 50);
  EXPECT_LE(g.pAnim[2], 52) << "a back fall";
  while (g.pAnim[1] == 211) Frame();
  EXPECT_EQ(g.pAnim[1], 0);
}

TEST_F(WhipAndSlamTest, TheWhipSendsTheVictimRunningAndADizzyOneOffItsFeet) {
  for (const bool dizzy : {false, true}) {
    SCOPED_TRACE(dizzy);
    Pair(210, 0);
    g.pDizzy[2] = dizzy ? 100 : 0;
    g.pHP[2] = 1000;
    const int dir = g.pDir[1];
    // Nine frames play ticks 0 to 8, and the victim is let go on the last.
    for (int i = 0; i < 9; ++i) Frame();
    EXPECT_EQ(g.pDir[1], -dir) << "the grappler swung about";
    EXPECT_EQ(g.pAnim[1], 0);
    EXPECT_EQ(g.pGrappler[2], 0);
    EXPECT_GE(g.pRun[2], 20);
    EXPECT_LE(g.pRun[2], 120);
    EXPECT_NEAR(g.pRunX[2], g.pX[2] - dir * 500, 40) << "sent off the way the grappler now faces";
    EXPECT_EQ(g.pHP[2] <= 0, dizzy);
  }
}

TEST_F(WhipAndSlamTest, AReversedWhipNeverTurnsTheGrapplerAbout) {
  g.charScale[2][2] = 100;
  g.charScale[1][2] = 1;  // so small a grappler loses every roll
  for (int k = 1; k <= 16; ++k) g.charMove[2][k] = -1;
  Pair(210, 0);
  const int dir = g.pDir[1];
  // Four frames reach tick 3, the one on which an unreversed whip turns the grappler.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(g.pDir[1], dir);
  EXPECT_TRUE(g.pAnim[2] == 201 || g.pAnim[2] == 210) << "the victim ties the grappler up";
  EXPECT_EQ(g.pGrappling[2], 1);
}

}  // namespace
