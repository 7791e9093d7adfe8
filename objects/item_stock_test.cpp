/*
 * Checks that the item stock is laid out to fixed counts, comes back unchanged from its store, and
 * stays usable when that store is damaged. Most tests follow one path: LayoutItems fills the
 * slots, Stored plants a store text, LoadItemStock lays it over them, and the slots are compared
 * with a copy or with fixed values. The location and item type tables are loaded before each test,
 * ahead of any layout.
 */
#include "objects/item_stock.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"
#include "shell/location_table.h"
#include "shell/stores.h"

namespace {

struct ItemStockTest : GameTest {
  void SetUp() override {
    g.rng.Seed(11);
    LoadLocations(g);
    LoadItemTypes(g);
  }
  void Stored(const StoreData& s) { platform.storeFiles["Items"] = SerialiseStore(s); }
  // Every resting link names another item of the stock and no chain comes back to where it began.
  void ExpectSoundLinks() {
    for (int id = 1; id <= g.iStock; ++id) {
      SCOPED_TRACE(id);
      EXPECT_GE(g.stock_iType[id], 1);
      EXPECT_LE(g.stock_iType[id], kItemTypes);
      int at = g.stock_iStacked[id];
      ASSERT_GE(at, 0);
      ASSERT_LE(at, g.iStock);
      // ASSERT_NE catches a circle through `id` itself; the step limit also ends a walk that runs
      // into a circle further on. A sound chain passes at most iStock - 1 other items, so it stays
      // below the limit.
      for (int steps = 0; at > 0; ++steps) {
        ASSERT_NE(at, id);
        ASSERT_LT(steps, g.iStock);
        at = g.stock_iStacked[at];
      }
    }
  }
};

TEST_F(ItemStockTest, FreshLayoutFurnishesEveryCellAndTheFixedPlaces) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    g.rng.Seed(seed);
    LayoutItems(g);
    SCOPED_TRACE(seed);
    int beds = 0, toilets = 0;
    for (int id = 1; id <= g.iStock; ++id) {
      if (g.stock_iLocation[id] > 4) continue;
      if (g.stock_iType[id] == kItemBed) ++beds;
      if (g.stock_iType[id] == kItemToilet) {
        ++toilets;
        // A cell's toilet follows its bed and faces the other way.
        EXPECT_EQ(g.stock_iType[id - 1], kItemBed);
        EXPECT_EQ(g.stock_iDir[id], -g.stock_iDir[id - 1]);
      }
    }
    EXPECT_EQ(beds, 48);
    // The number of toilets depends on the seed, so the total is built from their count: 20
    // toilets would give 48 + 20 + 88 = 156.
    EXPECT_EQ(g.iStock, 48 + toilets + 88);
    // The cell furniture comes first, the two town motorcycles last.
    for (int id = 1; id <= 48 + toilets; ++id) EXPECT_LE(g.stock_iLocation[id], 4);
    for (int id = g.iStock - 1; id <= g.iStock; ++id) {
      EXPECT_EQ(g.stock_iType[id], kItemMotorcycle);
      EXPECT_GE(g.stock_iLocation[id], 16);
      EXPECT_LE(g.stock_iLocation[id], 18);
    }
    int cafeteriaTables = 0;
    for (int id = 1; id <= g.iStock; ++id) {
      EXPECT_EQ(g.stock_iBroken[id], g.stock_iLocation[id] == 10 ? 1 : 0);
      EXPECT_EQ(g.stock_iOrigin[id], g.stock_iLocation[id]);
      EXPECT_EQ(g.stock_iOriginX[id], g.stock_iX[id]);
      EXPECT_EQ(g.stock_iOriginY[id], g.stock_iY[id]);
      EXPECT_EQ(g.stock_iStacked[id], 0);
      if (g.stock_iLocation[id] == 8 && g.stock_iType[id] == kItemTable) {
        ++cafeteriaTables;
        EXPECT_EQ(g.stock_iType[id + 1], kItemFoldChair);
      }
    }
    EXPECT_EQ(cafeteriaTables, 10);
    EXPECT_TRUE(platform.HasTrace("...laid out " + std::to_string(g.iStock) + " items."));
  }
}

TEST_F(ItemStockTest, SavedStockComesBackWhateverTheFreshLayout) {
  LayoutItems(g);
  // A fresh layout leaves iStacked at 0, so the 9 in slot 5 can only come back through the store.
  g.stock_iStacked[5] = 9;
  g.stock_iX[7] = 123.25;
  g.stock_iFire[3] = 40;
  // Copies just the object tables out of the game, so the layouts below cannot change what is
  // compared.
  const ObjectTables saved = g;
  SaveItemStock(g);
  EXPECT_TRUE(platform.HasTrace("Saving item stock"));

  // A later run lays out a different prison before reading the store.
  g.stores.clear();
  // Goes on until a seed gives another item count; with equal counts, a load that ignored the
  // stored count would still pass.
  for (uint64_t seed = 50; g.iStock == saved.iStock; ++seed) {
    g.rng.Seed(seed);
    LayoutItems(g);
  }
  LoadItemStock(g);
  ASSERT_EQ(g.iStock, saved.iStock);
  for (int id = 1; id <= g.iStock; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(g.stock_iType[id], saved.stock_iType[id]);
    EXPECT_EQ(g.stock_iColour[id], saved.stock_iColour[id]);
    EXPECT_EQ(g.stock_iLocation[id], saved.stock_iLocation[id]);
    EXPECT_EQ(g.stock_iX[id], saved.stock_iX[id]);
    EXPECT_EQ(g.stock_iY[id], saved.stock_iY[id]);
    EXPECT_EQ(g.stock_iDir[id], saved.stock_iDir[id]);
    EXPECT_EQ(g.stock_iBroken[id], saved.stock_iBroken[id]);
    EXPECT_EQ(g.stock_iStacked[id], saved.stock_iStacked[id]);
    EXPECT_EQ(g.stock_iFire[id], saved.stock_iFire[id]);
    EXPECT_EQ(g.stock_iOrigin[id], saved.stock_iOrigin[id]);
    EXPECT_EQ(g.stock_iOriginX[id], saved.stock_iOriginX[id]);
    EXPECT_EQ(g.stock_iOriginY[id], saved.stock_iOriginY[id]);
  }
}

TEST_F(ItemStockTest, StoreWithoutCountKeepsTheFreshLayoutsCount) {
  LayoutItems(g);
  const int laid = g.iStock;
  Stored({{"iType", "1,1"}, {"iX", "10,20"}});
  LoadItemStock(g);
  EXPECT_EQ(g.iStock, laid);
  EXPECT_EQ(g.stock_iType[2], kItemTable);
  EXPECT_EQ(g.stock_iX[2], 20);
}

TEST_F(ItemStockTest, DamagedStoreReadsWithoutBrokenLinks) {
  struct Case {
    const char* what;
    StoreData store;
    int count;  // -1: the fresh layout's
  } cases[] = {
      {"garbled count", {{"iStock", "lots"}, {"iType", "2,3"}}, -1},
      {"count past the capacity", {{"iStock", "99999"}}, kMaxStockItems},
      {"negative count", {{"iStock", "-4"}}, 0},
      {"types out of range", {{"iStock", "3"}, {"iType", "0,21,-7"}}, 3},
      {"stacked on itself and past the end", {{"iStock", "4"}, {"iStacked", "1,9,2,400"}}, 4},
      {"stacked in a circle", {{"iStock", "5"}, {"iStacked", "2,3,1,5,4"}}, 5},
      {"garbled entries", {{"iStock", "3"}, {"iX", "x,,1e999"}, {"iDir", "0,5,-1"}, {"iColour", "9,2,-1"}}, 3},
      {"fields cut short", {{"iStock", "6"}, {"iType", "1"}, {"iStacked", "6,1"}}, 6},
  };
  // The link cases, traced: with a count of 4, "1,9,2,400" rests item 1 on itself and items 2 and
  // 4 on slots past the count, while 3 on 2 is sound. "2,3,1,5,4" holds two separate circles,
  // 1-2-3 and 4-5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the store the case before left loaded, so the file planted below is what gets read.
    g.stores.clear();
    g.rng.Seed(4);
    LayoutItems(g);
    const ObjectTables laid = g;
    Stored(c.store);
    LoadItemStock(g);
    EXPECT_EQ(g.iStock, c.count < 0 ? laid.iStock : c.count);
    ExpectSoundLinks();
    for (int id = 1; id <= g.iStock; ++id) {
      EXPECT_TRUE(g.stock_iDir[id] == 1 || g.stock_iDir[id] == -1);
      EXPECT_GE(g.stock_iColour[id], 0);
      EXPECT_LE(g.stock_iColour[id], 4);
    }
  }
}

TEST_F(ItemStockTest, EntriesThatDoNotReadOrLieOutOfRangeKeepTheLaidOutValue) {
  LayoutItems(g);
  const ObjectTables laid = g;
  // Types 0 and 21 lie outside 1..20, while 4 is taken. In iX, "x" and the empty entry are no
  // numbers and 1e999 is too large for a double, yet the 7.5 after them still lands in slot 4: a
  // bad entry is skipped without shifting the rest.
  Stored({{"iType", "0,21,4"}, {"iX", "x,,1e999,7.5"}, {"iColour", "9,2,-1"}, {"iLocation", "3,21,-1"}});
  LoadItemStock(g);
  EXPECT_EQ(g.stock_iType[1], laid.stock_iType[1]);
  EXPECT_EQ(g.stock_iType[2], laid.stock_iType[2]);
  EXPECT_EQ(g.stock_iType[3], kItemSteps);
  for (int id = 1; id <= 3; ++id) EXPECT_EQ(g.stock_iX[id], laid.stock_iX[id]);
  EXPECT_EQ(g.stock_iX[4], 7.5);
  EXPECT_EQ(g.stock_iColour[1], laid.stock_iColour[1]);
  EXPECT_EQ(g.stock_iColour[2], 2);
  EXPECT_EQ(g.stock_iColour[3], laid.stock_iColour[3]);
  EXPECT_EQ(g.stock_iLocation[1], 3);
  EXPECT_EQ(g.stock_iLocation[2], laid.stock_iLocation[2]);
  EXPECT_EQ(g.stock_iLocation[3], laid.stock_iLocation[3]);
}

TEST_F(ItemStockTest, CircleOfRestingItemsIsBrokenOnceAndChainsSurvive) {
  LayoutItems(g);
  // Item 1 rests on 2, 2 on 3 and 3 on 1, which closes the circle; item 4 rests on 3 from outside
  // it.
  Stored({{"iStacked", "2,3,1,3"}});
  LoadItemStock(g);
  ExpectSoundLinks();
  // Cutting the circle at one link leaves the other two resting, and the item resting on the
  // circle from outside keeps its link.
  const int kept = (g.stock_iStacked[1] > 0) + (g.stock_iStacked[2] > 0) + (g.stock_iStacked[3] > 0);
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(g.stock_iStacked[4], 3);
}

TEST_F(ItemStockTest, SlotsPastTheLayoutThatTheStoreLeavesEmptyLieOutOfTheWorld) {
  LayoutItems(g);
  const int laid = g.iStock;
  Stored({{"iStock", std::to_string(laid + 2)}, {"iType", ""}});
  LoadItemStock(g);
  ASSERT_EQ(g.iStock, laid + 2);
  // Neither the layout nor the store filled these two slots, yet their type must be at least 1,
  // because the item type table counts from 1.
  for (int id = laid + 1; id <= laid + 2; ++id) {
    EXPECT_EQ(g.stock_iLocation[id], 0);
    EXPECT_GE(g.stock_iType[id], 1);
    EXPECT_EQ(g.stock_iStacked[id], 0);
  }
}

}  // namespace
