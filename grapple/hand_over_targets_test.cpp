// Every move a branch, a counter window, a counter list or a hold roll of the grapple and
// ground code hands a pair over to, entered at the tick it names: the target's own block plays
// that tick in the first frame and keeps the pair. A few start their set-up a tick or two on, or
// go straight to a loop; those say where they first play.
#include <gtest/gtest.h>

#include "grapple/grapple_test_fixture.h"

namespace {

struct HandOverTargetsTest : GrappleTest {
  // Both standing apart and free, player 1 facing player 2, which can never win a roll.
  void Reset() {
    for (int p = 1; p <= 2; ++p) {
      ChangeAnim(g, p, 0);
      g.pGrappling[p] = g.pGrappler[p] = 0;
      g.pY[p] = 300;
      g.pHP[p] = 1000;
    }
    g.pX[1] = 400;
    g.pX[2] = 460;
    g.pDir[1] = 1;
    g.pControl[1] = 1;
    g.charScale[1][2] = 1000000;
    g.charScale[2][2] = 1;
  }
};

TEST_F(HandOverTargetsTest, EveryTargetHasItsBlockAndIsEnteredAtItsTick) {
  struct Case {
    int code, tick;
    int plays = -1000;  // the first tick its block plays, when not `tick`
  };
  const Case cases[] = {
      {210, 0}, {211, 0, 1}, {211, 13}, {213, 20}, {213, 23}, {214, 19}, {215, 1}, {215, 14}, {215, 19},
      {215, 20}, {218, 5}, {218, 100}, {223, 6}, {223, 13}, {224, 0}, {225, 9}, {225, 13}, {225, 14},
      {225, 19}, {226, 9}, {226, 17}, {226, 18}, {226, 20}, {226, 21}, {227, 23}, {227, 24}, {228, 9},
      {228, 17}, {228, 19}, {228, 21}, {228, 27}, {229, 5}, {229, 6}, {230, 0, 1}, {230, 2}, {230, 3},
      {231, 2}, {231, 3}, {231, 6}, {232, 13}, {232, 14}, {232, 17}, {262, 4}, {262, 9}, {262, 10}, {264, 5},
      {264, 6}, {265, 7}, {265, 8}, {266, 4}, {266, 9}, {266, 10}, {267, -1}, {267, 3}, {268, -1}, {268, 4},
      {269, 0}, {281, 8}, {281, 13}, {281, 14}, {281, 18}, {285, 0}, {285, 1}, {285, 5}, {285, 6}, {286, 4},
      {286, 7}, {286, 10}, {294, 6}, {294, 12}, {294, 15}, {295, 8}, {306, 0}, {307, 0}, {308, 0}, {309, 0},
      {310, 3}, {311, 3}, {317, 0}, {318, 0}, {319, 2}, {319, 3}, {319, 6}, {324, 19}, {324, 28}, {329, 5},
      {332, 9}, {332, 96}, {332, 100}, {337, 8}, {338, 0}, {339, 3}, {340, 4}, {341, -1}, {341, 4}, {342, 1},
      {342, 6}, {343, 14}, {344, 1}, {344, 5}, {362, 0}, {363, 0, 2}, {364, 0, 2}, {364, 10}, {365, 0, 2},
      {365, 10}, {366, 10}, {366, 21}, {366, 27}, {367, 4}, {368, 0, 1}, {368, 3}, {369, 0, 2}, {369, 3},
      {369, 6}, {370, 0, 1}, {370, 1}, {370, 2}, {370, 4}, {375, 0, 1}, {375, 7}, {377, 0, 1}, {377, 5},
      {378, 0, 1}, {379, 0, 1}, {380, 5}, {381, 1, 2}, {402, 0}, {403, 0}, {403, 3}, {415, 0}, {416, 0, 1},
      {417, 4}, {418, 4}, {424, 6, 100}, {425, 6}, {426, 4}, {427, 0}, {428, 0}, {428, 4}, {429, 4}, {433, 0},
      {433, 5}, {436, 4}, {438, 0, 5}
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " from " << c.tick);
    Reset();
    Pair(c.code, c.tick);
    Frame();
    ASSERT_EQ(g.pAnim[1], c.code) << "the block took the pair";
    EXPECT_EQ(g.pGrappling[1], 2);
    EXPECT_EQ(g.pAnimTim[1] - 1, c.plays == -1000 ? c.tick : c.plays);
  }
}

// The sunset flips and roll-ups, the leapfrog moves and the test of strength are still to come:
// until then the engine lets a pair handed to one of them go at once. Their blocks belong in the
// table above.
TEST_F(HandOverTargetsTest, TargetsStillWithoutABlockLetThePairGo) {
  struct Case {
    int code, tick;
  };
  const Case cases[] = {
      {345, 8}, {345, 11}, {345, 15}, {347, 0}, {348, 0}, {348, 10}, {350, 0}, {351, 0}, {352, 0}, {354, 0},
      {356, 8}, {357, 8}, {357, 14}, {359, 0}, {359, 6}, {360, 0}, {360, 6}
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " from " << c.tick);
    Reset();
    Pair(c.code, c.tick);
    Frame();
    EXPECT_EQ(g.pAnim[1], 0);
    EXPECT_EQ(g.pGrappling[1], 0);
    EXPECT_EQ(g.pGrappler[2], 0);
  }
}

}  // namespace
