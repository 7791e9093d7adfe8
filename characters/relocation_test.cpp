/*
 * Checks where GetSpawnCords may put characters, items and weapons, what RelocateChar takes along,
 * and how CountPopulation filters. The fixture loads the location, item and weapon tables and
 * prepares one record of each kind; Draw spawns that record and reads the point back from it.
 * Placement tests draw hundreds of random points and hold them against the permitted shape, while
 * the relocation tests mostly pass a fixed point and compare exact values. The generator is seeded
 * once per test, so results depend on the order of draws.
 */
#include "characters/relocation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "characters/roster.h"
#include "objects/item_stock.h"
#include "objects/weapon_stock.h"
#include "platform/headless/game_fixture.h"
#include "shell/location_table.h"
#include "shell/screens.h"

namespace {

constexpr int kChar = 7, kItem = 3, kWeapon = 5;

struct RelocationTest : GameTest {
  void SetUp() override {
    g.rng.Seed(11);
    LoadLocations(g);
    LoadItemTypes(g);
    LoadWeaponTypes(g);
    // The spawn limits depend on an object's width, so both stock records get a type whose width
    // the tests can read, as iWidth[2] and weapWidth[4].
    g.stock_iType[kItem] = 2;
    g.stock_weapType[kWeapon] = 4;
    g.charRole[kChar] = kRoleInmate;
  }
  // The point drawn for the entity's record.
  std::pair<double, double> Draw(int entity, int area) {
    GetSpawnCords(g, entity == 0 ? kChar : entity == 1 ? kItem : kWeapon, entity, area);
    if (entity == 1) return {g.stock_iX[kItem], g.stock_iY[kItem]};
    if (entity == 2) return {g.stock_weapX[kWeapon], g.stock_weapY[kWeapon]};
    return {g.charX[kChar], g.charY[kChar]};
  }
};

struct AreaCase {
  const char* what;
  int area;
  int entity;
  int role;
  std::function<bool(const Game&, double, double)> inside;
};

TEST_F(RelocationTest, EveryPointLandsInItsPlacesSpawnArea) {
  // A point passes if it lies in the open strip, the middle or one of the twelve cells. An
  // object's reach is 85 less its width, which turns negative for a wide one, so only its size
  // counts: a width of 100 gives -15 and a tolerance of 15.
  const auto inCellBlock = [](int reach) {
    return [reach](const Game& g, double x, double y) {
      if (y >= 265 && y <= 500) return true;                       // between the rows
      if (std::abs(x - 1200) <= 150 && y >= 165 && y <= 800) return true;  // the middle
      for (int c = 1; c <= 12; ++c) {
        if (std::abs(x - g.cellX[c]) <= std::abs(reach) && std::abs(y - g.cellY[c]) <= 35) return true;
      }
      return false;
    };
  };
  // Nothing may land strictly inside x 295..955 with y below 425. The edges are allowed, so (295,
  // 300) passes and (296, 300) fails.
  const auto arenaClear = [](const Game&, double x, double y) { return !(x > 295 && x < 955 && y < 425); };
  const std::vector<AreaCase> cases = {
      {"cell block, character", 1, 0, kRoleInmate, inCellBlock(85)},
      {"cell block, item", 3, 1, 0, inCellBlock(85 - g.iWidth[2])},
      {"cell block, weapon", 4, 2, 0, inCellBlock(85 - g.weapWidth[4])},
      {"yard, inmate inside the fence", 7, 0, kRoleInmate,
       [](const Game&, double x, double y) { return x >= 380 && x <= 1300 && y >= 235 && y <= 485; }},
      {"yard, civilian outside it", 7, 0, kRoleCivilian,
       [](const Game&, double x, double y) {
         // Strips of 250 lie open at both ends of the 1688-wide yard, so x 1438 passes at any y up
         // to 700, while x 800 needs a y of at least 515.
         return (x <= 250 || x >= 1688 - 250 || y >= 515) && x >= -100 && x <= 1788 && y <= 700;
       }},
      {"yard, item", 7, 1, 0,
       [](const Game&, double x, double y) { return x >= 0 && x <= 1688 && y >= 235 && y <= 515; }},
      {"library's back", 6, 1, 0, [](const Game&, double x, double y) { return y >= 305 || (x >= 250 && x <= 776); }},
      {"chapel's back", 9, 0, kRoleInmate,
       [](const Game&, double x, double y) { return y >= 315 || (x >= 100 && x <= 795); }},
      {"arena, character", 13, 0, kRoleInmate, arenaClear},
      {"arena, item", 13, 1, 0,
       [&](const Game& g, double x, double y) { return arenaClear(g, x, y) && x >= 0 && x <= 1200; }},
      {"arena, weapon", 13, 2, 0, arenaClear},
      {"park, character", 14, 0, kRoleCivilian,
       [](const Game&, double x, double y) { return x >= -100 && x <= 1300 && y >= 200 && y <= 600; }},
      {"beach, item", 15, 1, 0,
       [](const Game&, double x, double y) { return x >= 0 && x <= 1200 && y >= 205 && y <= 400; }},
  };
  for (const AreaCase& c : cases) {
    g.charRole[kChar] = c.role;
    for (int n = 0; n < 400; ++n) {
      const auto [x, y] = Draw(c.entity, c.area);
      ASSERT_TRUE(c.inside(g, x, y)) << c.what << " at " << x << "x" << y;
    }
  }
}

TEST_F(RelocationTest, AWideItemStillLandsInItsCell) {
  g.iWidth[2] = 100;  // wider than a cell's reach
  for (int n = 0; n < 300; ++n) {
    const auto [x, y] = Draw(1, 2);
    // Only points off the shared floor reach the cell check, where a reach of 85 - 100 leaves 15
    // either side of the cell's x.
    if (y >= 265 && y <= 500) continue;
    if (std::abs(x - 1200) <= 150) continue;
    bool inCell = false;
    for (int c = 1; c <= 12; ++c) inCell |= std::abs(x - g.cellX[c]) <= 15 && std::abs(y - g.cellY[c]) <= 35;
    ASSERT_TRUE(inCell) << x << "x" << y;
  }
}

TEST_F(RelocationTest, WardensHuntingTheUserStartOutsideTheYardFence) {
  g.charRole[kChar] = kRoleWarden;
  // The user is character 1, away in location 15, so the drawn warden is someone else and the
  // warrant alone decides between the two halves of the test.
  g.gamChar = 1;
  g.charLocation[1] = 15;
  g.gamWarrant = 3;
  int outside = 0;
  for (int n = 0; n < 200; ++n) {
    const auto [x, y] = Draw(0, 7);
    outside += x <= 250 || x >= 1438 || y >= 515;
  }
  EXPECT_EQ(outside, 200);
  g.gamWarrant = 0;
  for (int n = 0; n < 200; ++n) {
    const auto [x, y] = Draw(0, 7);
    ASSERT_TRUE(x >= 380 && x <= 1300) << x;
  }
}

TEST_F(RelocationTest, TheBedroomDrawsPointsTowardItsMiddleNearTheBackWall) {
  for (int entity = 0; entity <= 2; ++entity) {
    for (int n = 0; n < 100; ++n) {
      platform.traces.clear();
      const auto [x, y] = Draw(entity, 19);
      ASSERT_EQ(platform.traces.size(), 2u);
      int bx = 0, by = 0;
      ASSERT_EQ(std::sscanf(platform.traces[0].c_str(), "Spawn cords before adjustment is %dx%d", &bx, &by), 2);
      EXPECT_EQ(by, y);
      // The pull is full at y 220 or less, half at 270 and gone from 320 on. An item drawn at x
      // 200 and y 270 moves by 250 * 0.5 to 325; a character there moves by 75 to 275.
      const double factor = std::min(1.0, std::max(0.0, 1 - (y - 220) / 100.0));
      const double reach = entity == 1 ? 250 : 150;
      const double moved = bx < 365 ? bx + reach * factor : bx - reach * factor;
      EXPECT_EQ(x, std::trunc(moved)) << bx << "x" << by;
      EXPECT_EQ(platform.traces[1].rfind(std::to_string(static_cast<int>(x)) + "x" + std::to_string(by) +
                                             " after applying factor of ",
                                         0),
                0u);
    }
  }
}

TEST_F(RelocationTest, PeopleAreDrawnApartButAFixedPointStands) {
  // The Chapel's crowd drawn one by one: nobody is drawn inside anybody already there.
  constexpr int kCrowd = 30;
  g.no_chars = kCrowd;
  // A y of 0 asks for a drawn point, and those already placed are obstacles for each later
  // arrival.
  for (int c = 1; c <= kCrowd; ++c) RelocateChar(g, c, kChapel, 0, 0);
  for (int a = 1; a <= kCrowd; ++a) {
    for (int b = a + 1; b <= kCrowd; ++b) {
      EXPECT_FALSE(std::abs(g.charX[a] - g.charX[b]) < 45 && std::abs(g.charY[a] - g.charY[b]) < 25)
          << a << " at " << g.charX[a] << "," << g.charY[a] << " and " << b << " at " << g.charX[b] << ","
          << g.charY[b];
    }
  }
  // An arrival point is kept even where someone stands on it.
  RelocateChar(g, kCrowd + 1, kChapel, g.charX[1], g.charY[1]);
  EXPECT_EQ(g.charX[kCrowd + 1], g.charX[1]);
  EXPECT_EQ(g.charY[kCrowd + 1], g.charY[1]);
}

TEST_F(RelocationTest, RelocationTakesTheBelongingsAlongAndStandsTheCharacterUp) {
  g.weapStock = 10;
  g.iStock = 10;
  g.charHolding[kChar] = kWeapon;
  g.charCarrying[kChar] = kItem;
  g.charSeat[kChar] = 4;
  // Platform 104 is 100 plus stock item 4, the same item as the seat, so both fields point at one
  // object.
  g.charPlatform[kChar] = 104;
  g.charAnim[kChar] = 6;  // riding
  RelocateChar(g, kChar, 8, 300, 320);
  EXPECT_EQ(g.charLocation[kChar], 8);
  EXPECT_EQ(g.charX[kChar], 300);
  EXPECT_EQ(g.charY[kChar], 320);
  for (int item : {kItem, 4}) {
    EXPECT_EQ(g.stock_iLocation[item], 8);
    EXPECT_EQ(g.stock_iX[item], 300);
    EXPECT_EQ(g.stock_iY[item], 320);
  }
  EXPECT_EQ(g.stock_weapLocation[kWeapon], 8);
  EXPECT_EQ(g.stock_weapY[kWeapon], 320);
  EXPECT_EQ(g.charHolding[kChar], kWeapon);  // the links stay
  EXPECT_EQ(g.charSeat[kChar], 4);
  EXPECT_EQ(g.charPlatform[kChar], 0);
  EXPECT_EQ(g.charAnim[kChar], 0);
  EXPECT_EQ(g.charAnimFrame[kChar], 1);
  EXPECT_TRUE(platform.HasTrace("Relocating char7 to 8"));

  // Out of the world: the belongings go with it; a spawn y of 0 draws a point.
  RelocateChar(g, kChar, 0, 300, 0);
  EXPECT_EQ(g.stock_iLocation[4], 0);
  EXPECT_EQ(g.stock_weapLocation[kWeapon], 0);
  EXPECT_EQ(g.stock_weapY[kWeapon], g.charY[kChar]);

  // Stock ids beyond the stock are left alone.
  g.charHolding[kChar] = 500;
  g.charSeat[kChar] = -3;
  RelocateChar(g, kChar, 9, 10, 300);
  // Id 500 lies past the stock of 10; a write through it would leave 9 here.
  EXPECT_EQ(g.stock_weapLocation[500], 0);
}

TEST_F(RelocationTest, TheUsersMoveSetsTheNextSceneAndItsCamera) {
  g.gamChar = kChar;
  g.screenWidth = 1200;
  g.screenHeight = 800;
  g.charAnim[kChar] = 113;
  g.screen = kScreenLoading;
  g.gamLocation = 12;
  // While the loading screen is up, moving the user leaves the scene and camera alone; the same
  // call repeated on the game screen sets both.
  RelocateChar(g, kChar, 5, 400, 300);
  EXPECT_EQ(g.gamLocation, 12);  // still loading
  EXPECT_EQ(g.gamCamX, 0);
  g.screen = kScreenGame;
  RelocateChar(g, kChar, 5, 400, 300);
  EXPECT_EQ(g.gamLocation, 5);
  EXPECT_EQ(g.gamCamX, 600 - 400);
  // The camera offset is half the screen less the point looked at, which is 85 above the
  // character's y: 400 - 215 = 185.
  EXPECT_EQ(g.gamCamY, 400 - (300 - 85));
  EXPECT_EQ(g.charAnim[kChar], 113);  // the user keeps its lasting animation
  EXPECT_TRUE(platform.HasTrace("Setting gamCamX=200 gamCamY=185 because char7 moved"));
}

TEST_F(RelocationTest, CountsByRoleAndPlace) {
  for (int c = 1; c <= kMaxChars; ++c) {
    // Slots 1..30 stand in location 8, 31..40 are out of the world and 41..150 are in location 2,
    // so the world holds 30 + 110 = 140.
    g.charRole[c] = c % 3 + 1;
    g.charLocation[c] = c <= 30 ? 8 : c <= 40 ? 0 : 2;
  }
  EXPECT_EQ(CountPopulation(g, 0, 8), 30);
  EXPECT_EQ(CountPopulation(g, 0, 0), 10);
  EXPECT_EQ(CountPopulation(g, 0, -1), 140);
  EXPECT_EQ(CountPopulation(g, 1, -1), 47);  // c % 3 == 0 among 41..150 and 1..30
  // Slots past no_chars stop counting, though their records still name location 2.
  g.no_chars = 30;
  EXPECT_EQ(CountPopulation(g, 0, -1), 30);
}

}  // namespace
