/*
 * Loads the stance, walk and ground move tables before each test and compares them with literal
 * numbers. Stances and walks are compared whole; ground moves are checked at chosen slots, then
 * slot by slot for both sides, and their names are looked up by code.
 */
#include "animation/stance_tables.h"

#include <gtest/gtest.h>

#include "grapple/ground_move_tables.h"
#include "platform/headless/game_fixture.h"

namespace {

struct AnimationTablesTest : GameTest {
  void SetUp() override {
    LoadStances(g);
    LoadGroundMoves(g);
  }
};

TEST_F(AnimationTablesTest, StancesAndWalksNameTheirFirstPoses) {
  const std::array<int, 7> stances = {0, 1, 2, 133, 134, 135, 141};
  const std::array<int, 4> walks = {0, 14, 951, 955};
  EXPECT_EQ(g.libStance, stances);
  EXPECT_EQ(g.libWalk, walks);
}

TEST_F(AnimationTablesTest, EachSideListsItsGroundMovesFromItsDragUp) {
  EXPECT_EQ(g.libGroundMove[1][0], 410);
  EXPECT_EQ(g.libGroundMove[2][0], 411);
  // The last move in use sits at count - 1, since the rows are longer than their lists.
  EXPECT_EQ(g.libGroundMove[1][kGroundMoveCount[1] - 1], 436);
  EXPECT_EQ(g.libGroundMove[2][kGroundMoveCount[2] - 1], 435);
  EXPECT_EQ(g.libGroundMove[2][5], 420);
  for (int side = 1; side <= 2; ++side) {
    for (int i = 0; i < kGroundSideLength; ++i) {
      const int code = g.libGroundMove[side][i];
      SCOPED_TRACE(testing::Message() << "side " << side << " index " << i);
      // Slots past a side's count must stay 0, and they are skipped here because 0 is no code to
      // look a name up by.
      if (i >= kGroundMoveCount[side]) {
        EXPECT_EQ(code, 0);
        continue;
      }
      // 428 is reached only from counters; 437 does not exist and 438 has no name.
      EXPECT_TRUE(code >= 410 && code <= 436 && code != 428);
      // Names are stored from the first ground move on, so a code becomes an index by subtracting
      // kFirstGroundMove.
      EXPECT_FALSE(g.textGroundMove[code - kFirstGroundMove].empty());
    }
  }
}

TEST_F(AnimationTablesTest, GroundMoveNamesStandAtTheirCodes) {
  // Code 428 has a name here although neither side may list it.
  struct Case { int code; const char* name; } cases[] = {
      {410, "Drag Up By Head"}, {411, "Drag Up By Feet"}, {419, "Leg Stretch"}, {428, "Front Face Lock"},
      {432, "Bow & Arrow"},     {436, "Head Snap"},       {437, ""},            {438, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(g.textGroundMove[c.code - kFirstGroundMove], c.name) << c.code;
}

}  // namespace
