#include "characters/depth_sort.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/game_fixture.h"

namespace {

struct DepthSortTest : GameTest {
  void SetUp() override {
    InitDisplayList(g.display, 64);
    ClearDepthList(g);
  }
  int Add() { return DisplayAddText(g.display); }
  // Enters a new sprite and returns its handle; its identifier is in no_entities.
  int Listed(double key) {
    const int s = Add();
    LogEntity(g, s, key);
    return s;
  }
};

TEST_F(DepthSortTest, ListedSpritesTakeTheRearmostPlacesInKeyOrderBelowTheRest) {
  const int menu = Add();  // an interface object made before the scene
  // Two figures standing at ground y 300 and one at 301: limb keys are depth x 1000 + Z.
  const int frontFigure = Listed(301 * 1000 + 1);
  const int aZ13 = Listed(300 * 1000 + 13);
  const int bZ12 = Listed(300 * 1000 + 12);
  const int background = Listed(1);
  const int shadow = Listed(100 + 2);
  const int cageSide = Listed(200 * 1000);
  const int meter = Add();

  DepthSorting(g);
  EXPECT_EQ(g.display.order,
            (std::vector<int>{background, shadow, cageSide, bZ12, aZ13, frontFigure, menu, meter}));
  EXPECT_EQ(g.no_entities, 6);

  // Sorting again without a key change moves nothing.
  DepthSorting(g);
  EXPECT_EQ(g.display.order,
            (std::vector<int>{background, shadow, cageSide, bZ12, aZ13, frontFigure, menu, meter}));
}

TEST_F(DepthSortTest, KeysWrittenBetweenSortsReorderTheDisplayAndANewListStartsAfresh) {
  const int a = Listed(10), b = Listed(20), c = Listed(30);
  const int ida = 1, idc = 3;
  DepthSorting(g);
  ASSERT_EQ(g.display.order, (std::vector<int>{a, b, c}));

  // The front one walks to the back, the back one to the front, and a newcomer stands between.
  g.unsortedEntities[ida].displayZ = 35;
  g.unsortedEntities[idc].displayZ = 5;
  const int d = Listed(15);
  DepthSorting(g);
  EXPECT_EQ(g.display.order, (std::vector<int>{c, d, b, a}));
  EXPECT_EQ(g.sortedEntities.size(), 4u);

  // The next screen's list is shorter than this one and knows nothing of its order.
  ClearDepthList(g);
  const int e = Listed(2), f = Listed(1);
  DepthSorting(g);
  EXPECT_EQ(g.display.order, (std::vector<int>{f, e, c, d, b, a}));
}

TEST_F(DepthSortTest, KeysAreCutWhenEnteredButKeptWhenWrittenByTheOwner) {
  const int a = Listed(10.7);
  const int idA = g.no_entities;
  const int b = Listed(10.2);
  const int idB = g.no_entities;
  EXPECT_EQ(idA, 1);
  EXPECT_EQ(idB, 2);
  EXPECT_EQ(g.unsortedEntities[idA].displayZ, 10);
  EXPECT_EQ(g.unsortedEntities[idB].sprite, b);

  // An owner's direct write keeps its fraction: a held weapon 0.1 in front of the hips.
  g.unsortedEntities[idA].displayZ = 10.7;
  g.unsortedEntities[idB].displayZ = 10.6;
  DepthSorting(g);
  EXPECT_EQ(g.display.order, (std::vector<int>{b, a}));
  EXPECT_EQ(g.sortedEntities.size(), 2u);
  EXPECT_EQ(g.sortedEntities[1].displayZ, 10.7);
}

TEST_F(DepthSortTest, LaterSpritesLieAboveUntilEnteredAndGoneSpritesAreSkipped) {
  const int near = Listed(5000);
  const int far = Listed(4000);
  DepthSorting(g);
  const int late = Add();
  const int gone = Listed(4500);
  DisplayRemove(g.display, gone);
  DisplaySetStackIndex(g.display, late, 0);  // whatever the late sprite's place, the sort lifts it
  DepthSorting(g);
  EXPECT_EQ(g.display.order, (std::vector<int>{far, near, late}));

  LogEntity(g, late, 1);
  DepthSorting(g);
  EXPECT_EQ(g.display.order, (std::vector<int>{late, far, near}));

  // A new screen starts a new, empty list: nothing is listed, so nothing moves.
  ClearDepthList(g);
  EXPECT_EQ(g.no_entities, 0);
  DisplaySetStackIndex(g.display, late, 2);
  DepthSorting(g);
  EXPECT_EQ(g.display.order, (std::vector<int>{far, near, late}));
}

}  // namespace
