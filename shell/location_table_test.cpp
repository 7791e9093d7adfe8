/*
 * Checks the location table after LoadLocations has filled it: the empty row 0, the start-up scene
 * size, rules that hold across rows, and sampled rows in full. The fixture loads the table before
 * each test, so the tests only read.
 */
#include "shell/location_table.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"

namespace {

struct LocationTableTest : GameTest {
  void SetUp() override {
    // The struct's defaults equal the values LoadLocations writes, so -1 is put in first to prove
    // that the load sets them.
    g.arenaWidth = g.arenaHeight = g.arenaHorizon = -1;
    g.mapSegment[5] = 42;  // a transit-map area bound earlier
    LoadLocations(g);
  }
};

TEST_F(LocationTableTest, NoPlaceRowAndStartingScene) {
  EXPECT_EQ(g.mapName[0], "None");
  EXPECT_EQ(g.mapWidth[0] + g.mapHeight[0] + g.mapHorizon[0] + g.mapAtmos[0], 0);
  EXPECT_EQ(g.arenaWidth, 1200);
  EXPECT_EQ(g.arenaHeight, 400);
  EXPECT_EQ(g.arenaHorizon, 225);
  // Loading again must not wipe the map areas, which are bound separately.
  EXPECT_EQ(g.mapSegment[5], 42);
}

TEST_F(LocationTableTest, BlocksShareOneShapeAndDistinctInitials) {
  const char initials[] = {'N', 'E', 'S', 'W'};
  for (int block = 1; block <= 4; ++block) {
    SCOPED_TRACE(block);
    // Block codes start at 1 and the array at 0, hence the shift: code 3 is compared with 'S'.
    EXPECT_EQ(g.mapName[block][0], initials[block - 1]);
    EXPECT_TRUE(g.mapName[block].ends_with(" Block"));
    EXPECT_EQ(g.mapWidth[block], 2400);
    EXPECT_EQ(g.mapHeight[block], 600);
    EXPECT_EQ(g.mapHorizon[block], 165);
    EXPECT_EQ(g.mapAtmos[block], 1);
  }
}

TEST_F(LocationTableTest, EveryPlaceHasAFloorAndAnAmbience) {
  for (int code = 1; code <= kMaxLocations; ++code) {
    SCOPED_TRACE(g.mapName[code]);
    EXPECT_FALSE(g.mapName[code].empty());
    EXPECT_GT(g.mapWidth[code], 0);
    // The horizon must lie above the bottom edge, or the place would have no floor to walk on.
    EXPECT_LT(g.mapHorizon[code], g.mapHeight[code]);
    EXPECT_GE(g.mapAtmos[code], 1);
    EXPECT_LE(g.mapAtmos[code], 6);
    // Only the blocks are 600 deep; outside, only the arena and the suburbs exceed 400.
    EXPECT_EQ(g.mapHeight[code] == 600, code <= 4);
    // Codes below 13 are left out because the Exercise Yard, code 7, is 500 deep too.
    if (code >= 13 && code <= 19) {
      EXPECT_EQ(g.mapHeight[code] > 400, code == 13 || code == 17);
    }
  }
}

TEST_F(LocationTableTest, SampledRowsInTableOrder) {
  // Samples from the start, middle and end of the table catch a row inserted, dropped or swapped,
  // which would shift the codes after it.
  struct Case {
    int code;
    const char* name;
    int width, height, horizon, atmos;
  } cases[] = {
      {5, "Bathroom", 925, 400, 200, 6},  {7, "Exercise Yard", 1688, 500, 235, 2},
      {8, "Cafeteria", 1425, 400, 210, 5}, {12, "Main Hall", 1800, 400, 220, 4},
      {15, "Beach", 1200, 400, 205, 3},    {17, "Suburbs", 1500, 500, 270, 2},
      {20, "Outside", 1000, 400, 200, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(g.mapName[c.code], c.name);
    EXPECT_EQ(g.mapWidth[c.code], c.width);
    EXPECT_EQ(g.mapHeight[c.code], c.height);
    EXPECT_EQ(g.mapHorizon[c.code], c.horizon);
    EXPECT_EQ(g.mapAtmos[c.code], c.atmos);
  }
}

}  // namespace
