/*
 * Checks the stock of loose objects from first layout through saving, loading, arming characters
 * and mealtimes. Each test starts from a seeded game with items laid out but no weapons, so it
 * calls LayoutWeapons or fills slots by hand before anything else. Slots count from 1, a y of
 * -1000 marks a used-up one, and a holding is stored twice: in stock_weapHolder by object and in
 * charHolding by character. Many tests break one side of that pair and then call ExpectAgreement
 * to see that both sides match again.
 */
#include "objects/weapon_stock.h"

#include <gtest/gtest.h>

#include <set>

#include "characters/roster.h"
#include "objects/item_stock.h"
#include "platform/headless/game_fixture.h"
#include "shell/location_table.h"
#include "shell/stores.h"

namespace {

struct WeaponStockTest : GameTest {
  void SetUp() override {
    g.rng.Seed(23);
    LoadLocations(g);
    LoadItemTypes(g);
    LoadWeaponTypes(g);
    LayoutItems(g);
  }
  // Writes the platform's file, not g.stores, so a test must clear g.stores if the load is to read
  // this text.
  void Stored(const StoreData& s) { platform.storeFiles["Weapons"] = SerialiseStore(s); }
  // Puts roster character c into the world.
  void Place(int c, int role, int location = 12) {
    g.charRole[c] = role;
    g.charLocation[c] = location;
    g.charDead[c] = 0;
  }
  // Holders and holdings name each other, and every link names something that exists.
  void ExpectAgreement() {
    // The range is asserted before c serves as an index. A failed ASSERT leaves only this helper,
    // and the calling test runs on.
    for (int w = 1; w <= g.weapStock; ++w) {
      SCOPED_TRACE(w);
      const int c = g.stock_weapHolder[w];
      ASSERT_GE(c, 0);
      ASSERT_LE(c, g.no_chars);
      if (c > 0) {
        EXPECT_EQ(g.charHolding[c], w);
      }
      EXPECT_GE(g.stock_weapType[w], 1);
      EXPECT_LE(g.stock_weapType[w], kWeaponTypes);
      // The stacked value has three meanings: 0 is loose, a positive number is the item
      // underneath, and -1 to -4 are the four wall hooks.
      EXPECT_GE(g.stock_weapStacked[w], -4);
      EXPECT_LE(g.stock_weapStacked[w], g.iStock);
    }
    // Runs to kMaxChars rather than no_chars, so a stale holding on an unused character slot is
    // caught too.
    for (int c = 1; c <= kMaxChars; ++c) {
      SCOPED_TRACE(c);
      const int h = g.charHolding[c];
      ASSERT_GE(h, 0);
      ASSERT_LE(h, g.weapStock);
      if (h > 0) {
        EXPECT_EQ(g.stock_weapHolder[h], c);
      }
    }
  }
};

TEST_F(WeaponStockTest, FreshLayoutSizeFollowsThePopulation) {
  // The sizes go down and then up again on one game, so a layout that added to the previous stock
  // would fail at the second case.
  struct Case { int population, slots; } cases[] = {{100, 234}, {25, 202}, {50, 213}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.population);
    g.optPopulation = c.population;
    LayoutWeapons(g);
    EXPECT_EQ(g.weapStock, c.slots);
    int hooks = 0;
    for (int w = 1; w <= g.weapStock; ++w) {
      EXPECT_EQ(g.stock_weapHolder[w], 0);
      EXPECT_GE(g.stock_weapY[w], 0);
      if (g.stock_weapStacked[w] < 0) {
        EXPECT_EQ(g.stock_weapType[w], kWeapPayPhone);
        EXPECT_EQ(g.stock_weapLocation[w], 12);
        // Hooks are numbered in slot order: the first phone found has -1, the next -2, and the
        // fourth -4.
        EXPECT_EQ(g.stock_weapStacked[w], -1 - hooks);
        ++hooks;
      }
    }
    EXPECT_EQ(hooks, 4);
  }
}

TEST_F(WeaponStockTest, DrawnTypesAndPlacesAvoidWallPhonesAndUnlistedPlaces) {
  int chapel = 0, hall = 0;
  for (int n = 0; n < 2000; ++n) {
    // Zero for type and place asks for a drawn one. Slot 1 is overwritten each time, so the stock
    // does not grow over the 2000 draws.
    GenerateWeapon(g, 1, 0, 0);
    const int type = g.stock_weapType[1], place = g.stock_weapLocation[1];
    ASSERT_NE(type, kWeapPayPhone);
    ASSERT_GE(type, 1);
    ASSERT_TRUE(place >= 1 && place <= 19 && (place < 13 || place > 15)) << place;
    chapel += place == 9;
    hall += place == 12;
  }
  // A drawn Chapel becomes the Main Hall half the time.
  EXPECT_GT(hall, chapel);
  // A type and place given outright are kept, even the phone type that a draw never yields.
  GenerateWeapon(g, 1, kWeapPayPhone, 12);
  EXPECT_EQ(g.stock_weapType[1], kWeapPayPhone);
  EXPECT_EQ(g.stock_weapLocation[1], 12);
}

TEST_F(WeaponStockTest, NewSlotReusesTheHighestFreeSlotOrGrows) {
  LayoutWeapons(g);
  const int count = g.weapStock;
  EXPECT_EQ(NewWeaponSlot(g), count + 1);
  EXPECT_EQ(g.weapStock, count + 1);
  // With 5 and 17 both free, 17 is taken and the count stays put. The slot added above must not
  // read as free, or its higher number would win.
  g.stock_weapY[5] = g.stock_weapY[17] = -1000;
  EXPECT_EQ(NewWeaponSlot(g), 17);
  EXPECT_EQ(g.weapStock, count + 1);
}

TEST_F(WeaponStockTest, SavedStockComesBackWhateverTheFreshLayout) {
  LayoutWeapons(g);
  Place(3, kRoleInmate);
  g.charHolding[3] = 40;
  g.stock_weapHolder[40] = 3;
  g.stock_weapWear[40] = 2;
  // 17.125 is exact in binary, so the comparison after a trip through text can be for equality.
  g.stock_weapX[8] = 17.125;
  g.stock_weapY[9] = -1000;
  g.stock_weapFire[10] = 77;
  // The copy is taken before the layout below overwrites the tables, and is what the loaded stock
  // is compared with.
  const ObjectTables saved = g;
  SaveWeaponStock(g);
  EXPECT_TRUE(platform.HasTrace("Saving weapon stock"));

  // Emptying g.stores forces the load to go back to the platform's file. The smaller population
  // then lays out 202 slots in place of 234, so leftovers of the fresh layout cannot pass for
  // loaded values.
  g.stores.clear();
  g.optPopulation = 25;
  LayoutWeapons(g);
  ASSERT_NE(g.weapStock, saved.weapStock);
  LoadWeaponStock(g);
  ASSERT_EQ(g.weapStock, saved.weapStock);
  for (int w = 1; w <= g.weapStock; ++w) {
    SCOPED_TRACE(w);
    EXPECT_EQ(g.stock_weapType[w], saved.stock_weapType[w]);
    EXPECT_EQ(g.stock_weapColour[w], saved.stock_weapColour[w]);
    EXPECT_EQ(g.stock_weapLocation[w], saved.stock_weapLocation[w]);
    EXPECT_EQ(g.stock_weapX[w], saved.stock_weapX[w]);
    EXPECT_EQ(g.stock_weapY[w], saved.stock_weapY[w]);
    EXPECT_EQ(g.stock_weapDir[w], saved.stock_weapDir[w]);
    EXPECT_EQ(g.stock_weapStacked[w], saved.stock_weapStacked[w]);
    EXPECT_EQ(g.stock_weapHolder[w], saved.stock_weapHolder[w]);
    EXPECT_EQ(g.stock_weapWear[w], saved.stock_weapWear[w]);
    EXPECT_EQ(g.stock_weapFire[w], saved.stock_weapFire[w]);
  }
}

TEST_F(WeaponStockTest, MissingColumnsAreCreatedEmptyAndKeepTheLayout) {
  LayoutWeapons(g);
  const int laid = g.weapStock;
  const int type7 = g.stock_weapType[7];
  LoadWeaponStock(g);
  EXPECT_TRUE(platform.HasTrace("Loading weapon stock"));
  EXPECT_EQ(g.weapStock, laid);
  EXPECT_EQ(g.stock_weapType[7], type7);
  const StoreData& s = g.stores["Weapons"];
  for (const char* key : {"weapType", "weapColour", "weapLocation", "weapX", "weapY", "weapDir", "weapStacked",
                          "weapHolder", "weapWear", "weapFire"}) {
    // Asserted first because at() throws on a missing key.
    ASSERT_TRUE(s.contains(key)) << key;
    EXPECT_EQ(s.at(key), "");
  }
}

// Each case damages a few columns and leaves the rest out. After the load every slot must hold
// usable values, and after ReconcileHoldings the links must agree as well.
TEST_F(WeaponStockTest, DamagedStoreReadsWithoutBrokenLinks) {
  struct Case {
    const char* what;
    StoreData store;
    int count;  // -1: the fresh layout's
  } cases[] = {
      {"garbled count", {{"weapStock", "many"}, {"weapType", "99,0"}}, -1},
      {"count past the capacity", {{"weapStock", "5000000"}}, kMaxStockWeapons},
      {"types out of range", {{"weapStock", "4"}, {"weapType", "0,55,-3,12"}}, 4},
      {"links to missing items and characters",
       {{"weapStock", "4"}, {"weapStacked", "9999,-5,300,-2"}, {"weapHolder", "151,-1,2,2"}}, 4},
      {"a used-up object with a holder", {{"weapStock", "2"}, {"weapY", "-1000,5"}, {"weapHolder", "7,0"}}, 2},
      {"garbled entries", {{"weapStock", "3"}, {"weapDir", "0,,7"}, {"weapWear", "3,x,1"}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.stores.clear();
    // Clears what the previous case's reconciling gave out, so that each case starts with empty
    // hands.
    g.charHolding.fill(0);
    LayoutWeapons(g);
    Stored(c.store);
    LoadWeaponStock(g);
    EXPECT_EQ(g.weapStock, c.count < 0 ? 234 : c.count);
    for (int w = 1; w <= g.weapStock; ++w) {
      SCOPED_TRACE(w);
      EXPECT_TRUE(g.stock_weapDir[w] == 1 || g.stock_weapDir[w] == -1);
      EXPECT_LE(g.stock_weapWear[w], 2);
      if (g.stock_weapY[w] < 0) {
        EXPECT_EQ(g.stock_weapHolder[w], 0);
      }
    }
    ReconcileHoldings(g);
    ExpectAgreement();
  }
}

// Where the two sides conflict, the character's own holding wins: 1 keeps weapon 11 and weapon 10
// loses its holder. The stock's holder decides only between several characters claiming the same
// object.
TEST_F(WeaponStockTest, ReconcileMakesHoldersAndHoldingsAgreeBothWays) {
  LayoutWeapons(g);
  for (int c = 1; c <= 6; ++c) Place(c, kRoleInmate);
  // The stock says 1 holds weapon 10, the roster says 1 holds weapon 11.
  g.stock_weapHolder[10] = 1;
  g.charHolding[1] = 11;
  // The roster says 2 holds weapon 12 and the stock names nobody.
  g.charHolding[2] = 12;
  // Two characters claim weapon 13; the stock names the first.
  g.charHolding[3] = g.charHolding[4] = 13;
  // The stock names 4, so 4 keeps weapon 13 and 3 ends up empty-handed, although 3 has the lower
  // number.
  g.stock_weapHolder[13] = 4;
  // A holding of a used-up object and one past the stock.
  g.stock_weapY[14] = -1000;
  g.charHolding[5] = 14;
  g.charHolding[6] = g.weapStock + 3;
  // Item links past the item stock.
  g.charCarrying[1] = g.iStock + 1;
  g.charSeat[2] = -3;
  // Platform values above 100 stand for item number plus 100, so this one points one past the last
  // item and is cleared. The 7 below is no item link and must survive.
  g.charPlatform[3] = 100 + g.iStock + 1;
  g.charPlatform[4] = 7;
  ReconcileHoldings(g);
  ExpectAgreement();
  EXPECT_EQ(g.stock_weapHolder[10], 0);
  EXPECT_EQ(g.charHolding[1], 11);
  EXPECT_EQ(g.stock_weapHolder[11], 1);
  EXPECT_EQ(g.stock_weapHolder[12], 2);
  EXPECT_EQ(g.stock_weapHolder[13], 4);
  EXPECT_EQ(g.charHolding[3], 0);
  EXPECT_EQ(g.charHolding[5], 0);
  EXPECT_EQ(g.charHolding[6], 0);
  EXPECT_EQ(g.charCarrying[1], 0);
  EXPECT_EQ(g.charSeat[2], 0);
  EXPECT_EQ(g.charPlatform[3], 0);
  EXPECT_EQ(g.charPlatform[4], 7);
}

TEST_F(WeaponStockTest, NewLayoutLeavesNoHoldingOfTheOldStock) {
  LayoutWeapons(g);
  for (int c = 1; c <= kMaxChars; ++c) Place(c, c > 96 && c <= 122 ? kRoleWarden : kRoleInmate);
  AssignWeapons(g);
  int held = 0;
  for (int c = 1; c <= kMaxChars; ++c) held += g.charHolding[c] > 0;
  // Without this the zero checks below would pass even if nobody had ever been armed.
  ASSERT_GT(held, 0);
  g.optPopulation = 40;
  LayoutWeapons(g);
  for (int c = 0; c <= kMaxChars; ++c) EXPECT_EQ(g.charHolding[c], 0) << c;
  AssignWeapons(g);
  ExpectAgreement();
}

// Slots are filled by hand so the outcome is known: 1 hangs on a hook, 3 is already held, and the
// gun in 2 must go to warden 1, the only warden both alive and present.
TEST_F(WeaponStockTest, AssignmentArmsWardensAndSkipsHooksTheHeldAndTheAbsent) {
  const int kinds[] = {kWeapPayPhone, kWeapGun, kWeapKnife, kWeapCash};
  g.weapStock = 4;
  for (int w = 1; w <= 4; ++w) GenerateWeapon(g, w, kinds[w - 1], 12);
  g.stock_weapStacked[1] = -1;
  Place(1, kRoleWarden);
  Place(2, kRoleInmate);
  g.charHolding[2] = 3;
  g.stock_weapHolder[3] = 2;
  Place(3, kRoleWarden);
  // Set after Place, which marks the character alive.
  g.charDead[3] = 1;
  Place(4, kRoleWarden, 0);
  for (int c = 5; c <= kMaxChars; ++c) Place(c, kRoleInmate);
  AssignWeapons(g);
  ExpectAgreement();
  EXPECT_EQ(g.charHolding[1], 2);
  EXPECT_TRUE(platform.HasTrace("Weapon #2 assigned to Char #1 (Cop)"));
  EXPECT_EQ(g.stock_weapHolder[1], 0);
  EXPECT_EQ(g.charHolding[2], 3);
  EXPECT_EQ(g.charHolding[3], 0);
  EXPECT_EQ(g.charHolding[4], 0);
}

TEST_F(WeaponStockTest, MealBringsUsedUpObjectsBackAsTheirOwnType) {
  LayoutWeapons(g);
  int sandwich = 0;
  // Stops at the first sandwich lying in location 8, since a nonzero result ends the loop.
  for (int w = 1; w <= g.weapStock && !sandwich; ++w)
    if (g.stock_weapType[w] == kWeapSandwich && g.stock_weapLocation[w] == 8) sandwich = w;
  ASSERT_GT(sandwich, 0);
  const int gun = g.weapStock;
  g.stock_weapType[gun] = kWeapGun;
  g.stock_weapLocation[gun] = 5;
  // Puts both objects in the used-up state. The sandwich must return to location 8, while the gun
  // may turn up anywhere outside 13 to 15.
  for (int w : {sandwich, gun}) {
    g.stock_weapX[w] = g.stock_weapY[w] = -1000;
    g.stock_weapStacked[w] = 0;
  }
  const double untouchedX = g.stock_weapX[1];
  ReplenishConsumables(g);
  EXPECT_EQ(g.stock_weapType[sandwich], kWeapSandwich);
  EXPECT_EQ(g.stock_weapLocation[sandwich], 8);
  EXPECT_GE(g.stock_weapY[sandwich], 0);
  EXPECT_EQ(g.stock_weapType[gun], kWeapGun);
  EXPECT_GE(g.stock_weapY[gun], 0);
  EXPECT_FALSE(g.stock_weapLocation[gun] >= 13 && g.stock_weapLocation[gun] <= 15);
  EXPECT_EQ(g.stock_weapX[1], untouchedX);
}

TEST_F(WeaponStockTest, DinnerSetsTenTablesWithTheirChairsAndFoodOnThem) {
  LayoutWeapons(g);
  // An eleventh table in the Cafeteria, past the ten of the layout.
  const int extra = ++g.iStock;
  GenerateItem(g, extra, kItemTable, 8);
  // An odd position and a broken flag serve as markers: if LayoutDinner touched the eleventh
  // table, one of them would change.
  g.stock_iX[extra] = 1111;
  g.stock_iBroken[extra] = 1;
  // An ordered set, so the loop below meets the tables in rising slot order, the order in which
  // the grid places are given out.
  std::set<int> tables;
  for (int i = 1; i < extra; ++i) {
    if (g.stock_iLocation[i] != 8 || g.stock_iType[i] != kItemTable) continue;
    tables.insert(i);
    g.stock_iBroken[i] = 1;
  }
  // Also keeps k inside the ten rows of the grid.
  ASSERT_EQ(tables.size(), 10u);
  LayoutDinner(g);
  const double grid[10][2] = {{200, 255}, {400, 255}, {600, 255}, {200, 310}, {400, 310},
                              {600, 310}, {200, 365}, {400, 365}, {600, 365}, {850, 300}};
  int k = 0;
  for (int t : tables) {
    SCOPED_TRACE(t);
    EXPECT_EQ(g.stock_iX[t], grid[k][0]);
    EXPECT_EQ(g.stock_iY[t], grid[k][1]);
    EXPECT_EQ(g.stock_iOriginX[t], grid[k][0]);
    EXPECT_EQ(g.stock_iBroken[t], 0);
    ++k;
    // A table's chair sits in the next item slot. It stands 15 to 25 higher on screen and faces
    // the table: with the table at x 200, a chair at 230 has direction -1.
    const int chair = t + 1;
    EXPECT_LE(std::abs(g.stock_iX[chair] - g.stock_iX[t]), 50);
    EXPECT_GE(g.stock_iY[t] - g.stock_iY[chair], 15);
    EXPECT_LE(g.stock_iY[t] - g.stock_iY[chair], 25);
    EXPECT_EQ(g.stock_iDir[chair], g.stock_iX[chair] > g.stock_iX[t] ? -1 : 1);
    EXPECT_EQ(g.stock_iOriginX[chair], g.stock_iX[chair]);
  }
  EXPECT_EQ(g.stock_iX[extra], 1111);
  EXPECT_EQ(g.stock_iBroken[extra], 1);
  int onTables = 0;
  for (int w = 1; w <= g.weapStock; ++w) {
    if (g.stock_weapLocation[w] != 8 || g.stock_weapStacked[w] == 0) continue;
    EXPECT_TRUE(tables.contains(g.stock_weapStacked[w])) << w;
    ++onTables;
  }
  EXPECT_GT(onTables, 10);
  EXPECT_TRUE(platform.HasTrace("Placing food on tables"));
}

TEST_F(WeaponStockTest, DinnerWithoutTablesMovesNoFood) {
  LayoutWeapons(g);
  for (int i = 1; i <= g.iStock; ++i)
    if (g.stock_iType[i] == kItemTable && g.stock_iLocation[i] == 8) g.stock_iLocation[i] = 12;
  // Clears the stacking left by LayoutWeapons, so any nonzero value afterwards can only come from
  // LayoutDinner.
  for (int w = 1; w <= g.weapStock; ++w)
    if (g.stock_weapLocation[w] == 8) g.stock_weapStacked[w] = 0;
  LayoutDinner(g);
  for (int w = 1; w <= g.weapStock; ++w)
    if (g.stock_weapLocation[w] == 8) {
      EXPECT_EQ(g.stock_weapStacked[w], 0) << w;
    }
}

}  // namespace
