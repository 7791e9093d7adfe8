/*
 * Checks that tunnel pairs survive a save and load, and that loading repairs or drops damaged
 * ones. Pairs are either built straight into the stock and saved, or written as store text that
 * LoadTunnelStock then reads. Clearing g.stores between the two steps makes the load start from
 * the stored file, not from the open store. Because the loader renumbers what it keeps, the damage
 * cases compare the number of survivors, their order and the links between them.
 */
#include "world/tunnel_stock.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"
#include "shell/stores.h"

namespace {

struct TunnelStockTest : GameTest {
  void Stored(const StoreData& s) { platform.storeFiles["Tunnels"] = SerialiseStore(s); }
  // Adds a pair of ends at the given locations and stage.
  void Pair(int nearLocation, int farLocation, int stage) {
    // The two ends take consecutive numbers, so id - a is 0 for the near end and 1 for the far
    // one. That picks the location and also serves as the type.
    const int a = ++g.tunnelStock, b = ++g.tunnelStock;
    const int locations[] = {nearLocation, farLocation};
    for (int id : {a, b}) {
      g.stock_tunnelLocation[id] = locations[id - a];
      g.stock_tunnelType[id] = id - a;
      // Coordinates derive from the end's number, so ends swapped or shifted on the way show up.
      g.stock_tunnelX[id] = 100 * id;
      g.stock_tunnelY[id] = 300 + id;
      g.stock_tunnelStage[id] = stage;
    }
    g.stock_tunnelDestination[a] = b;
    g.stock_tunnelDestination[b] = a;
  }
  // Every end lies somewhere, holds a stage, and its far end points back with the same stage.
  void ExpectWholePairs() {
    for (int id = 1; id <= g.tunnelStock; ++id) {
      SCOPED_TRACE(id);
      EXPECT_GE(g.stock_tunnelLocation[id], 1);
      EXPECT_LE(g.stock_tunnelLocation[id], 19);
      EXPECT_GE(g.stock_tunnelStage[id], 1);
      EXPECT_LE(g.stock_tunnelStage[id], 7);
      const int far = g.stock_tunnelDestination[id];
      // These asserts keep far within the stock before it is used as an index below.
      ASSERT_GE(far, 1);
      ASSERT_LE(far, g.tunnelStock);
      EXPECT_NE(far, id);
      EXPECT_EQ(g.stock_tunnelDestination[far], id);
      EXPECT_EQ(g.stock_tunnelStage[far], g.stock_tunnelStage[id]);
    }
  }
};

TEST_F(TunnelStockTest, SavedPairsComeBackAsTheyWere) {
  Pair(3, 14, 7);
  Pair(8, 1, 2);
  // Copies only the tunnel part of the game, to compare with after the reset.
  const TunnelTables saved = g;
  SaveTunnelStock(g);
  EXPECT_TRUE(platform.HasTrace("Saving tunnel stock"));
  g.stores.clear();
  static_cast<TunnelTables&>(g) = TunnelTables{};
  LoadTunnelStock(g);
  EXPECT_TRUE(platform.HasTrace("Loading tunnel stock"));
  ASSERT_EQ(g.tunnelStock, 4);
  for (int id = 1; id <= 4; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(g.stock_tunnelLocation[id], saved.stock_tunnelLocation[id]);
    EXPECT_EQ(g.stock_tunnelType[id], saved.stock_tunnelType[id]);
    EXPECT_EQ(g.stock_tunnelX[id], saved.stock_tunnelX[id]);
    EXPECT_EQ(g.stock_tunnelY[id], saved.stock_tunnelY[id]);
    EXPECT_EQ(g.stock_tunnelStage[id], saved.stock_tunnelStage[id]);
    EXPECT_EQ(g.stock_tunnelDestination[id], saved.stock_tunnelDestination[id]);
  }
}

TEST_F(TunnelStockTest, ForgottenStockSavesEmptyAndEntriesPastTheCountAreNotRead) {
  Pair(3, 14, 7);
  SaveTunnelStock(g);
  // Saving at count 0 leaves the four columns' old entries in the store, so the count alone must
  // keep the next load from reading them.
  g.tunnelStock = 0;  // an arrest on the escape warrant forgets every pair
  SaveTunnelStock(g);
  g.stores.clear();
  g.tunnelStock = 0;
  LoadTunnelStock(g);
  EXPECT_EQ(g.tunnelStock, 0);
}

TEST_F(TunnelStockTest, StoreWithoutArraysGetsThemEmpty) {
  LoadTunnelStock(g);
  EXPECT_EQ(g.tunnelStock, 0);
  for (const char* key : {"tunnelLocation", "tunnelType", "tunnelX", "tunnelY", "tunnelStage", "tunnelDestination"}) {
    ASSERT_TRUE(g.stores["Tunnels"].contains(key)) << key;
    EXPECT_EQ(g.stores["Tunnels"].at(key), "");
  }
}

TEST_F(TunnelStockTest, DamagedEndsAreDroppedAndTheRestStayWholePairs) {
  // Two good pairs around the damage: ends 1-2 and 7-8, stage 4 and 6.
  const StoreData base = {
      {"tunnelStock", "8"},
      {"tunnelLocation", "3,14,5,6,7,9,12,1"},
      {"tunnelType", "0,1,0,0,0,0,1,0"},
      {"tunnelX", "10,20,30,40,50,60,70,80"},
      {"tunnelY", "300,210,300,300,300,300,220,400"},
      {"tunnelStage", "4,4,3,3,5,5,6,6"},
      {"tunnelDestination", "2,1,4,3,6,5,8,7"},
  };
  // Each case replaces one column of the base store. Losing one end also costs its partner: with a
  // count of 7, end 7 points to 8, past the stock, so 6 ends remain and the last X is 60.
  struct Case {
    const char* what;
    const char* key;
    const char* value;
    // Ends left after loading, and the X of the last one; 80 means the pair 7-8 survived and moved
    // down.
    int survivors, lastX;
  } cases[] = {
      {"undamaged", "tunnelType", "0,1,0,0,0,0,1,0", 8, 80},
      {"garbled count", "tunnelStock", "eight", 0, 0},
      {"count past the entries", "tunnelStock", "400", 8, 80},
      {"count cut to an odd number", "tunnelStock", "7", 6, 60},
      {"a column cut short", "tunnelX", "10,20,30", 2, 20},
      {"locations out of range", "tunnelLocation", "3,14,0,6,7,20,12,1", 4, 80},
      {"stages out of range", "tunnelStage", "4,4,0,3,5,8,6,6", 4, 80},
      {"destination to itself", "tunnelDestination", "2,1,3,3,6,5,8,7", 6, 80},
      {"destination past the stock", "tunnelDestination", "2,1,4,3,60,5,8,7", 6, 80},
      {"destination not pointing back", "tunnelDestination", "2,1,4,1,6,5,8,7", 6, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.stores.clear();
    // An unreadable count leaves g.tunnelStock as it was, so without this reset the previous
    // case's count would carry over.
    static_cast<TunnelTables&>(g) = TunnelTables{};
    StoreData s = base;
    s[c.key] = c.value;
    Stored(s);
    LoadTunnelStock(g);
    EXPECT_EQ(g.tunnelStock, c.survivors);
    ExpectWholePairs();
    // The survivors keep their order: the first pair stays in front, the rest close up behind.
    if (c.survivors > 0) {
      EXPECT_EQ(g.stock_tunnelX[1], 10);
      EXPECT_EQ(g.stock_tunnelX[g.tunnelStock], c.lastX);
    }
  }
}

TEST_F(TunnelStockTest, PairWithUnequalStagesOpensNoSoonerThanItsShallowerEnd) {
  Stored({{"tunnelStock", "2"},
          {"tunnelLocation", "4,16"},
          {"tunnelType", "0,9"},
          {"tunnelX", "5,6"},
          {"tunnelY", "300,250"},
          {"tunnelStage", "7,3"},
          {"tunnelDestination", "2,1"}});
  LoadTunnelStock(g);
  ASSERT_EQ(g.tunnelStock, 2);
  // Both ends take the smaller stage, min(7, 3) = 3.
  EXPECT_EQ(g.stock_tunnelStage[1], 3);
  EXPECT_EQ(g.stock_tunnelStage[2], 3);
  // Any stored type other than 1 loads as 0, here the 9.
  EXPECT_EQ(g.stock_tunnelType[2], 0);
}

}  // namespace
