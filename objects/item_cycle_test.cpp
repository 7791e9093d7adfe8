/*
 * Drives single items, and one stacked pair, through whole cycles and checks frames, heights,
 * links, fire and the television screen. One stocks and settles an item, and Play then runs an
 * animation and records what each tick shows. The numbers passed to Play are the values of iAnim:
 * 1 wobble, 10 smash, 11 crunch, 20 repair.
 */
#include <gtest/gtest.h>

#include <vector>

#include "objects/item_use.h"
#include "objects/object_scene_fixture.h"
#include "shell/display_objects.h"

namespace {

struct ItemCycleTest : ObjectSceneTest {
  // One item of `type` on its floor line, loaded and settled; its slot.
  int One(int type, int broken = 0) {
    const int id = StockItem(type, 400, 330);
    g.stock_iBroken[id] = broken;
    Load();
    g.gotim = 0;
    Cycle(1);
    return FindItem(g, id);
  }
  // Starts animation `anim` and gathers the frame shown and the base height at each tick.
  void Play(int i, int anim, int ticks, std::vector<int>& frames, std::vector<double>& heights) {
    g.iAnim[i] = anim;
    // As when the game starts an animation, the count must be 0, or the first recorded tick would
    // not be tick 1.
    g.iAnimTim[i] = 0;
    for (int t = 1; t <= ticks; ++t) {
      Cycle(1);
      frames.push_back(g.display.frame[g.iSprite[i]]);
      heights.push_back(g.iY[i]);
    }
  }
};

TEST_F(ItemCycleTest, AWobbleRocksTheItemAndSetsItBackOnItsFloorLine) {
  const int i = One(kItemTable);
  std::vector<int> frames;
  std::vector<double> heights;
  Play(i, 1, 14, frames, heights);
  // The twelve steps end at 330 again, and the last two entries show that the item then stays put.
  const std::vector<double> rise = {329, 328, 329, 330, 331, 332, 331, 330, 329, 330, 331, 330, 330, 330};
  EXPECT_EQ(heights, rise);
  EXPECT_EQ(g.iAnim[i], 0);
  // The tilt is random, so only its range can be checked.
  EXPECT_GE(g.iAngle[i], -5);
  EXPECT_LE(g.iAngle[i], 4);
}

// The crunch of a broken item ends a step short of the wobble's last rise; it must not leave
// the item a unit lower each time.
TEST_F(ItemCycleTest, ACrunchEndsOnFrameFourBackOnTheFloorLine) {
  for (int type : {kItemCrate, kItemTree}) {
    SCOPED_TRACE(type);
    // Both types run within one test, so the fixture is set up again for each.
    SetUp();
    const int i = One(type, 1);
    for (int blow = 0; blow < 3; ++blow) {
      std::vector<int> frames;
      std::vector<double> heights;
      Play(i, 11, 12, frames, heights);
      const std::vector<int> shown = type == kItemTree ? std::vector<int>{4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3}
                                                       : std::vector<int>{4, 4, 4, 3, 3, 3, 3, 4, 4, 4, 4, 4};
      EXPECT_EQ(frames, shown);
      EXPECT_EQ(g.iAnim[i], 0);
      EXPECT_EQ(g.iY[i], 330) << "blow " << blow;
    }
  }
}

TEST_F(ItemCycleTest, ASmashShowsTheBreakingFramesAndLeavesTheItemBroken) {
  struct Case {
    int type;
    std::vector<int> frames;
  } const cases[] = {
      {kItemTable, {2, 2, 3, 3, 3, 4, 4, 4, 3, 3, 3, 3, 3}},
      {kItemLadder, {5, 5, 2, 2, 3, 3, 3, 4, 4, 4, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SetUp();
    const int i = One(c.type);
    std::vector<int> frames;
    std::vector<double> heights;
    Play(i, 10, 13, frames, heights);
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(g.iBroken[i], 1);
    EXPECT_EQ(g.iAnim[i], 0);
  }
}

TEST_F(ItemCycleTest, ARepairMendsTheItemAfterFiveTicks) {
  const int i = One(kItemTable, 1);
  std::vector<int> frames;
  std::vector<double> heights;
  Play(i, 20, 5, frames, heights);
  EXPECT_EQ(frames, (std::vector<int>{3, 2, 2, 2, 1}));
  EXPECT_EQ(g.iBroken[i], 0);
}

TEST_F(ItemCycleTest, AVendingMachineDropsTwoFoodsWhenSmashedAndOneMoreWhenCrunched) {
  const int i = One(kItemVendingMachine);
  const int before = g.no_weaps;
  std::vector<int> frames;
  std::vector<double> heights;
  Play(i, 10, 12, frames, heights);
  // The smash tosses food on its ticks 1 and 3, the crunch on its tick 1 only.
  ASSERT_EQ(g.no_weaps, before + 2);
  Play(i, 11, 11, frames, heights);
  ASSERT_EQ(g.no_weaps, before + 3);
  for (int w = before + 1; w <= g.no_weaps; ++w) {
    EXPECT_GE(g.weapType[w], kWeapSandwich);
    EXPECT_LE(g.weapType[w], kWeapSoda);
    EXPECT_NEAR(g.weapGround[w], 330, 30);
    EXPECT_EQ(g.weapStockID[w] > 0, true);
  }
}

TEST_F(ItemCycleTest, ABrokenBaseDropsWhatRestsOnIt) {
  g.sItem = "ItemSound";
  const int table = StockItem(kItemTable, 400, 330);
  const int crate = StockItem(kItemCrate, 400, 280);
  g.stock_iStacked[crate] = table;
  Load();
  Cycle(3);
  const int upper = FindItem(g, crate), base = FindItem(g, table);
  // A height of 50 puts the table's top at 280, just where the crate was stocked.
  EXPECT_EQ(g.iY[upper], 330 - g.iHeight[kItemTable]);
  g.iAnim[base] = 1;
  g.iAnimTim[base] = 0;
  Cycle(1);
  EXPECT_EQ(g.iAnim[upper], 1) << "it shakes with its base";
  Cycle(15);
  // The flag is set by hand, with no smash, to show that it alone frees the crate: Follow drops
  // the link and Fall moves it at least 10 in the one cycle.
  g.iBroken[base] = 1;
  const double top = g.iY[upper];
  Cycle(1);
  EXPECT_EQ(g.iStacked[upper], 0);
  EXPECT_GE(g.iY[upper] - top, 10) << "it starts falling at once";
  // From some 50 units up, in steps of 10, a few cycles are enough; the bound only keeps a failure
  // from looping on.
  for (int n = 0; n < 10 && g.iY[upper] < g.iGround[upper]; ++n) Cycle(1);
  EXPECT_EQ(g.iY[upper], g.iGround[upper]);
  EXPECT_EQ(g.iAnim[upper], 1) << "it lands with a wobble";
  EXPECT_GE(platform.soundsPlayed("ItemSound"), 1);
}

TEST_F(ItemCycleTest, FireBurnsDownBreaksTheItemAndHoldsDuringTheWardensQuestion) {
  const int i = One(kItemCrate);
  IgniteItem(g, i);
  ASSERT_GT(g.iFire[i], 0);
  g.matchPromo = 306;
  g.iFire[i] = 400;
  Cycle(60);
  EXPECT_EQ(g.iFire[i], 400) << "no item burns down while the warden asks";
  g.matchPromo = 0;
  // Kept burning, a whole item breaks in the flames sooner or later.
  for (int n = 0; n < 3000 && g.iBroken[i] == 0; ++n) {
    // The fire is refilled each tick so that it cannot go out first. At one chance in 251 a tick,
    // 3000 ticks all miss in fewer than one run in a hundred thousand.
    g.iFire[i] = 400;
    Cycle(1);
  }
  EXPECT_EQ(g.iBroken[i], 1);
  g.iFire[i] = 3;
  // The count goes 2, 1, 0, and the tick that reaches 0 puts the fire out and hides the flame.
  Cycle(3);
  EXPECT_EQ(g.iFire[i], 0);
  EXPECT_FALSE(g.display.visible[ChildPart(g, g.iSprite[i], "Flame")]);
}

TEST_F(ItemCycleTest, TheShowerCornerPutsAFireOutQuickly) {
  g.gamLocation = kBathroom;
  const int id = StockItem(kItemCrate, 200, 210, kBathroom);
  Load();
  IgniteItem(g, FindItem(g, id));
  Cycle(1);
  // One cycle is enough, as the cap applies in the first tick of burning; at x 200 the crate is
  // inside the corner's limit of 250.
  EXPECT_LE(g.iFire[1], 10);
}

TEST_F(ItemCycleTest, ATelevisionShowsPicturesOnlyWhileWatched) {
  const int i = One(kItemTelevision);
  const int screen = ChildPart(g, g.iSprite[i], "VideoScreen");
  ASSERT_GT(screen, 0);
  Cycle(2);
  EXPECT_EQ(g.display.frame[screen], 30);
  Player(1, 400, 380, -1);
  g.pX[1] = 500;
  g.matchPlayer = 1;
  // Two cycles are needed: the first still shows the off frame but finds the watcher and starts
  // the count, the second shows a picture.
  Cycle(2);
  EXPECT_GE(g.display.frame[screen], 1);
  EXPECT_LE(g.display.frame[screen], 20);
  EXPECT_GT(g.iWatchTim[i], 0);
}

}  // namespace
