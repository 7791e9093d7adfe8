#include "grapple/move_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/game_fixture.h"

namespace {

struct MoveCatalogueTest : GameTest {
  void SetUp() override { LoadMoves(g); }
};

TEST_F(MoveCatalogueTest, SelectableMovesAreEveryNamedCodeInOrder) {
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

}  // namespace
