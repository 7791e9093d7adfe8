/*
 * Checks the catalogue that LoadMoves fills: the order and gaps of the move codes, sampled names,
 * the arrest holds and the two lookups over them. The fixture loads the catalogue before a test
 * body runs, so the tests read filled tables.
 */
#include "grapple/move_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/game_fixture.h"

namespace {

struct MoveCatalogueTest : GameTest {
  void SetUp() override { LoadMoves(g); }
};

TEST_F(MoveCatalogueTest, SelectableMovesAreEveryNamedCodeInOrder) {
  // Code minus index is 210 up to index 6, 211 from 7 to 141 and 212 from 142 on, because 217 and
  // 353 are left out.
  struct Case { int index, code; } cases[] = {{0, 210}, {6, 216}, {7, 218}, {141, 352}, {142, 354}, {169, 381}};
  for (const Case& c : cases) EXPECT_EQ(g.libMove[c.index], c.code) << c.index;
  EXPECT_TRUE(std::is_sorted(g.libMove.begin(), g.libMove.end()));
  EXPECT_EQ(std::adjacent_find(g.libMove.begin(), g.libMove.end()), g.libMove.end());
  for (int code : {217, 353}) EXPECT_EQ(std::count(g.libMove.begin(), g.libMove.end(), code), 0) << code;
  for (int code : g.libMove) EXPECT_FALSE(g.textMove[code - kFirstMoveName].empty()) << code;
}

TEST_F(MoveCatalogueTest, NamesAndArrestHolds) {
  EXPECT_EQ(g.textMove[210 - 200], "Irish Whip");
  EXPECT_EQ(g.textMove[381 - 200], "Russian Legsweep");
  EXPECT_EQ(g.textMove[344 - 200], "Leaping Body Press");
  EXPECT_EQ(g.textMove[320 - 200], "Shoulder Snapmare");
  EXPECT_EQ(g.textMove[330 - 200], "Shoulder Snapmare");
  for (int code : {200, 209, 217, 353}) EXPECT_TRUE(g.textMove[code - 200].empty()) << code;
  const std::array<int, 9> holds = {224, 267, 269, 306, 308, 317, 318, 267, 318};
  EXPECT_EQ(g.libArrestHold, holds);
}

TEST_F(MoveCatalogueTest, AMoveSlotOutsideTheCatalogueIsNoMove) {
  struct Case { int slot, index, code; } cases[] = {
      {1, 0, 210}, {16, 169, 381}, {3, 170, 0}, {3, -1, 0}, {3, 99999, 0}, {0, 5, 0}, {17, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot << " " << c.index);
    // Index 5 is valid, so slots 0 and 17 must give 0 because of the slot number alone.
    g.charMove[4].fill(5);
    if (c.slot >= 1 && c.slot <= 16) g.charMove[4][c.slot] = c.index;
    EXPECT_EQ(SlotMove(g, 4, c.slot), c.code);
  }
  EXPECT_EQ(SlotMove(g, -3, 1), 0);
}

TEST_F(MoveCatalogueTest, AnArrestHoldIsTheHeadlockAQuarterOfTheTimeAndTheSleeperOneInSixteen) {
  int headlocks = 0, sleepers = 0;
  constexpr int kDraws = 32000;
  for (int i = 0; i < kDraws; ++i) {
    const int hold = ArrestHold(g);
    headlocks += hold == 267;
    sleepers += hold == 224;
  }
  // These shares fit a draw giving the first and last of nine entries 1/16 and the inner ones 1/8:
  // 267 has two inner places, 224 the first.
  EXPECT_NEAR(headlocks / static_cast<double>(kDraws), 0.25, 0.01);
  EXPECT_NEAR(sleepers / static_cast<double>(kDraws), 1.0 / 16, 0.006);
}

}  // namespace
