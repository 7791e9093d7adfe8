/*
 * Stocks items and a roster by hand, opens the scene, and checks both the scene arrays and what
 * loading wrote back to the stock and the roster. The stocking helpers return stock ids while the
 * loaded arrays go by scene slot from 1, so the tests cross from one to the other with FindItem.
 * Stock and roster fields have to be set before the load, because the load reads them.
 */
#include <gtest/gtest.h>

#include "objects/object_scene_fixture.h"
#include "shell/display_objects.h"

namespace {

using SceneItemsTest = ObjectSceneTest;

// The scene takes the place's items in stock order; an item resting on another goes wherever
// its base is, and a rest on something absent is forgotten in the stock too.
TEST_F(SceneItemsTest, ItemsEnterInStockOrderWithTheirRestingLinks) {
  // Two items are stocked with a place that contradicts their base: the box says main hall but
  // rests on a bathroom table, the crate says bathroom but rests on a table here. The base has to
  // win, so the box leaves and the crate comes in.
  const int elsewhere = StockItem(kItemTable, 100, 300, kBathroom);
  const int crate = StockItem(kItemCrate, 300, 320);
  const int onElsewhere = StockItem(kItemCardboardBox, 100, 250, kMainHall);
  const int table = StockItem(kItemTable, 500, 330);
  const int onTable = StockItem(kItemCrate, 500, 280, kBathroom);
  const int onAbsent = StockItem(kItemBarrel, 700, 250);
  g.stock_iStacked[onElsewhere] = elsewhere;
  g.stock_iStacked[onTable] = table;
  g.stock_iStacked[onAbsent] = 399;  // no such item in the scene
  LoadItems(g);

  ASSERT_EQ(g.no_items, 4);
  const int order[] = {crate, table, onTable, onAbsent};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.iStockID[i], order[i - 1]);
  EXPECT_EQ(g.stock_iLocation[onElsewhere], kBathroom) << "it went with its base";
  EXPECT_EQ(g.stock_iLocation[onTable], kMainHall);
  // The link changes meaning on loading: the stock holds the base's stock id, the scene its slot.
  // The crate in slot 3 rests on the table in slot 2.
  EXPECT_EQ(g.iStacked[3], 2);
  EXPECT_EQ(g.iStacked[4], 0);
  EXPECT_EQ(g.stock_iStacked[onAbsent], 0);
  EXPECT_EQ(FindItem(g, table), 2);
  EXPECT_EQ(FindItem(g, elsewhere), 0);
  EXPECT_EQ(FindItem(g, 0), 0);
  EXPECT_EQ(g.iFrame[1], 1);
  EXPECT_EQ(g.iOldDir[1], -g.iDir[1]) << "the first cycle sets the facing";
}

TEST_F(SceneItemsTest, TintsGlassAndFlamesComeFromTheArt) {
  struct Case {
    int type, colour, fire;
    double red, green, alpha;
    int burning;
  } const cases[] = {
      {kItemFoldChair, 2, 0, 0.7, 0.85, 1, 0},
      {kItemFoldChair, 0, 0, 1, 1, 1, 0},
      {kItemTable, 3, 0, 1, 1, 1, 0},  // only the folding chair takes a tint
      {kItemGlassPane, 0, 0, 1, 1, 0.4, 0},
      {kItemCrate, 0, 90, 1, 1, 1, 90},
  };
  for (const Case& c : cases) {
    const int id = StockItem(c.type, 300, 320);
    g.stock_iColour[id] = c.colour;
    g.stock_iFire[id] = c.fire;
  }
  LoadItems(g);
  // Every case stocks one item in this place, so scene slot i belongs to cases[i - 1].
  for (int i = 1; i <= g.no_items; ++i) {
    const Case& c = cases[i - 1];
    SCOPED_TRACE(i);
    const int s = g.iSprite[i];
    EXPECT_DOUBLE_EQ(g.display.red[s], c.red);
    EXPECT_DOUBLE_EQ(g.display.green[s], c.green);
    EXPECT_DOUBLE_EQ(g.display.alpha[s], c.alpha);
    EXPECT_EQ(g.iFire[i], c.burning);
    const int flame = ChildPart(g, s, "Flame");
    if (flame > 0) {
      EXPECT_EQ(g.display.visible[flame] != 0, c.burning > 0);
    }
  }
}

TEST_F(SceneItemsTest, AStoredFireOnAPictureWithoutFlameGoesOutAndTheTypeNeverBurns) {
  // A name with no picture behind it gives a sprite without a "Flame" part, so the stored fire of
  // 200 cannot be shown and is dropped. Flammability is kept by type, so the change holds for
  // barrels in general.
  g.iFile[kItemBarrel] = "NoSuchPicture";
  const int id = StockItem(kItemBarrel, 300, 320);
  g.stock_iFire[id] = 200;
  LoadItems(g);
  EXPECT_EQ(g.iFire[1], 0);
  EXPECT_EQ(g.iFlammable[kItemBarrel], 0);
}

// Each roster link finds its scene object, or is let go of on both sides; a character stands or
// lies on an item again only where it is under him.
TEST_F(SceneItemsTest, PlayersAreLinkedToWhatIsHereAndLetGoOfTheRest) {
  const int box = StockItem(kItemCardboardBox, 300, 320);
  const int chair = StockItem(kItemOfficeChair, 400, 320);
  const int table = StockItem(kItemTable, 500, 330);
  const int away = StockItem(kItemCrate, 100, 300, kBathroom);
  const int bat = StockWeapon(kWeapBaseballBat, 0, 0);
  Player(1, 500, 330);  // on the table
  Player(2, 600, 330);
  Player(3, 200, 330);  // saved on the table, which has been carried off since
  g.charCarrying[1] = box;
  g.charSeat[1] = chair;
  // A platform number is kItemPlatform plus an item: the stock id before loading, the scene slot
  // afterwards.
  g.charPlatform[1] = g.pPlatform[1] = kItemPlatform + table;
  g.charHolding[1] = bat;
  g.stock_weapHolder[bat] = 1;
  g.stock_weapWear[bat] = 1;
  // Character 2 is tied to a crate in the bathroom in three ways and holds an id that was not
  // stocked, so each link has to end up 0.
  g.charCarrying[2] = away;
  g.charSeat[2] = away;
  g.charPlatform[2] = g.pPlatform[2] = kItemPlatform + away;
  g.charHolding[2] = 999;
  g.charPlatform[3] = g.pPlatform[3] = kItemPlatform + table;
  Load();

  EXPECT_EQ(g.pCarrying[1], FindItem(g, box));
  EXPECT_EQ(g.iCarrier[FindItem(g, box)], 1);
  EXPECT_EQ(g.pSeat[1], FindItem(g, chair));
  EXPECT_EQ(g.iRider[FindItem(g, chair)], 1);
  EXPECT_EQ(g.pPlatform[1], kItemPlatform + FindItem(g, table));
  const int w = g.pHolding[1];
  ASSERT_GT(w, 0);
  EXPECT_EQ(g.weapHolder[w], 1);
  EXPECT_EQ(g.weapWear[w], 1);
  EXPECT_EQ(g.pCarrying[2], 0);
  EXPECT_EQ(g.charCarrying[2], 0);
  EXPECT_EQ(g.charSeat[2], 0);
  EXPECT_EQ(g.pPlatform[2], 0);
  EXPECT_EQ(g.charPlatform[2], 0);
  EXPECT_EQ(g.charHolding[2], 0);
  EXPECT_EQ(g.pPlatform[3], 0) << "linked only to an item under him";
  EXPECT_EQ(g.charPlatform[3], 0);
}

TEST_F(SceneItemsTest, ACarriedItemIsKeptAtItsFloorLineAndARestingOneOnItsBase) {
  const int table = StockItem(kItemTable, 500, 330);
  const int crate = StockItem(kItemCrate, 500, 280);
  const int box = StockItem(kItemCardboardBox, 300, 320);
  g.stock_iStacked[crate] = table;
  Player(1, 300, 340);
  g.charCarrying[1] = box;
  Load();
  g.pScale[1] = 100;
  Cycle(20);
  const int carried = FindItem(g, box);
  // Without this gap between height and floor line, the next checks could not tell which of the
  // two was saved.
  ASSERT_LT(g.iY[carried], g.iGround[carried] - 20) << "held up by its carrier";
  for (int i = 1; i <= g.no_items; ++i) PreserveItem(g, i);
  EXPECT_EQ(g.stock_iY[box], g.iGround[carried]);
  // The floor line comes from the carrier's 340, not from the 320 at which the box was stocked.
  EXPECT_EQ(g.stock_iY[box], 340 + g.iDepth[kItemCardboardBox] + 1);
  EXPECT_EQ(g.stock_iStacked[crate], table);
  // A resting item is saved at its own height, since its place is on the base and not on the
  // floor.
  EXPECT_EQ(g.stock_iY[crate], g.iY[FindItem(g, crate)]);
}

}  // namespace
