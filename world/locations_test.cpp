/*
 * Runs LoadWorld and RemoveWorld on real places and checks the game state and display objects they
 * leave. Each case sets stored state such as the camera offset or the hour, enters a place through
 * the fixture's Enter, reads camera, sprites, cells or exits back from g, then calls RemoveWorld
 * before the next place is entered. That pairing matters because all cases in a test share one g:
 * handles or depth entries left by one place would be read as belonging to the next.
 */
#include "world/locations.h"

#include <algorithm>

#include "shell/display_objects.h"
#include "world/art/location_art.h"
#include "world/place_test_fixture.h"

namespace {

struct LocationsTest : PlaceTest {
  // The depth key the list holds for a sprite, -1 when it is not listed.
  double KeyOf(int sprite) const {
    // The first match wins, so an old entry for a reused handle would hide the newer one. Handle 0
    // stands for no sprite and never matches.
    for (const DepthEntry& e : g.unsortedEntities) {
      if (e.sprite == sprite && sprite != 0) return e.displayZ;
    }
    return -1;
  }
};

// The lower bound of the camera is screen size minus arena size, and it is applied after the cap
// at 0. The Bedroom is 730 wide: on a 600 screen -900 is raised to 600 - 730 = -130, while on an
// 800 screen the bound is +70, which overrides both -500 and the 0 that 40 was capped to.
TEST_F(LocationsTest, CameraStartIsPulledInsideThePlace) {
  struct Case {
    const char* what;
    int location, screenW, screenH, storedX, storedY;
    double camX, camY;
    int arenaHeight;
  } cases[] = {
      {"Bedroom from far east", 19, 600, 400, -900, 0, -130, 0, 400},
      {"narrow place meets the east edge", 19, 800, 400, -500, 0, 70, 0, 400},
      {"narrow place from a positive offset", 19, 800, 400, 40, 0, 70, 0, 400},
      {"short place on a tall screen", 12, 600, 480, -300, -200, -300, 0, 480},
      {"positive offsets become 0", 1, 600, 400, 50, 60, 0, 0, 600},
      {"yard south clamp", 7, 600, 400, -100, -300, -100, -100, 500},
      {"block east clamp", 3, 600, 400, -5000, -150, -1800, -150, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.screenWidth = c.screenW;
    g.screenHeight = c.screenH;
    g.gamCamX = c.storedX;
    g.gamCamY = c.storedY;
    Enter(c.location);
    EXPECT_EQ(g.camX, c.camX);
    EXPECT_EQ(g.camY, c.camY);
    EXPECT_EQ(g.arenaHeight, c.arenaHeight);
    // The camTX, camOldX, camTY and camOldY fields take the clamped offset cut to an int. Every
    // expected offset here is whole, so they compare equal to it.
    EXPECT_EQ(g.camTX, c.camX);
    EXPECT_EQ(g.camOldX, c.camX);
    EXPECT_EQ(g.camTY, c.camY);
    EXPECT_EQ(g.camOldY, c.camY);
    EXPECT_EQ(g.display.x[g.gBGClip], c.camX);
    EXPECT_EQ(g.display.y[g.gBGClip], c.camY);
    RemoveWorld(g);
  }
}

TEST_F(LocationsTest, EveryPlaceBuildsItsSceneryAndRemovesIt) {
  // Baseline for the leak check: each place must bring the live count back to this number, child
  // parts of the cell rows included.
  const int before = g.display.live;
  for (int location = 1; location <= 19; ++location) {
    SCOPED_TRACE(location);
    // Drops entries of the previous place, so KeyOf can only find what this load listed.
    g.unsortedEntities.clear();
    g.gamCamX = -200;
    g.gamCamY = -50;
    Enter(location);
    EXPECT_EQ(g.arenaWidth, g.mapWidth[location]);
    EXPECT_EQ(g.arenaHorizon, g.mapHorizon[location]);
    EXPECT_EQ(g.display.frame[g.gBGClip], location);
    EXPECT_EQ(KeyOf(g.gBGClip), 1);
    const bool block = location <= 4;
    EXPECT_EQ(g.no_cells, block ? 12 : 0);
    EXPECT_EQ(g.gUpperCells != 0, block);
    EXPECT_EQ(g.gShower != 0, location == 5);
    EXPECT_EQ(g.gBasket != 0, location == 7);
    EXPECT_EQ(g.no_cages, location == 7 ? 3 : 0);
    EXPECT_GT(g.no_doors, 0);
    if (block) {
      // Depth keys are a floor line times 1000, so the upper row at 260 sorts behind the lower row
      // at 510.
      EXPECT_EQ(KeyOf(g.gUpperCells), 260000);
      EXPECT_EQ(KeyOf(g.gLowerCells), 510000);
      EXPECT_EQ(g.display.x[g.gLowerCells], g.camX);
      EXPECT_EQ(g.display.y[g.gLowerCells], g.camY + 302);
    }
    if (location == 5) {
      EXPECT_EQ(KeyOf(g.gShower), 215000);
      EXPECT_EQ(g.display.x[g.gShower], g.camX + 148);
      EXPECT_EQ(g.display.y[g.gShower], g.camY + 190);
    }
    if (location == 7) {
      EXPECT_EQ(KeyOf(g.gBasket), 240000);
      EXPECT_EQ(g.display.x[g.gBasket], g.camX + 624);
      EXPECT_EQ(g.display.y[g.gBasket], g.camY + 60);
      EXPECT_EQ(g.display.frame[g.gBasket], 1);
      EXPECT_EQ(KeyOf(g.cage[1]), 200000);
      EXPECT_EQ(KeyOf(g.cage[2]), 200000);
      EXPECT_EQ(KeyOf(g.cage[3]), 502000);
      EXPECT_EQ(g.display.scaleX[g.cage[2]], -1);
      EXPECT_EQ(g.display.x[g.cage[2]], g.camX + 1383);
      EXPECT_EQ(g.display.y[g.cage[3]], g.camY + 502);
    }
    EXPECT_TRUE(platform.HasTrace("Loading scene " + std::to_string(location)));
    RemoveWorld(g);
    EXPECT_TRUE(platform.HasTrace("Removing background " + std::to_string(location)));
    EXPECT_EQ(g.display.live, before);
    // Handles must return to 0, since the checks above take a nonzero one as proof that this place
    // built the sprite.
    EXPECT_EQ(g.gBGClip + g.gUpperCells + g.gLowerCells + g.gShower + g.gBasket, 0);
  }
}

TEST_F(LocationsTest, BlocksShowTheirWordOnEveryLabelAndOnlyTheirEndWall) {
  const char* words[] = {"", "North", "East", "South", "West"};
  for (int location = 1; location <= 4; ++location) {
    SCOPED_TRACE(location);
    Enter(location);
    for (int n = 1; n <= 12; ++n) {
      const int row = n <= 6 ? g.gUpperCells : g.gLowerCells;
      char num[12];
      // Part names carry two digits, so cell 3 is looked up as Label03.
      std::snprintf(num, sizeof num, "%02d", n);
      const int label = ChildPart(g, row, std::string("Label") + num);
      ASSERT_NE(label, 0);
      EXPECT_EQ(g.display.kind[label], DisplayKind::Text);
      EXPECT_EQ(g.display.text[label], std::string(words[location]) + " " + num);
    }
    EXPECT_EQ(g.display.visible[ChildPart(g, g.gUpperCells, "LeftWall")], location == 4);
    EXPECT_EQ(g.display.visible[ChildPart(g, g.gUpperCells, "RightWall")], location == 2);
    RemoveWorld(g);
  }
}

// Loading sets every door to 100 with speed -100 by day or 0 at night, then runs ManageCells once,
// which already brings day doors to 0. Hours 7 and 21 are the edges of the open span, with 6 and
// 22 just outside it.
TEST_F(LocationsTest, DoorsStandOpenByDayFromTheFirstFrameAndShutAtNight) {
  struct Case { int hours; bool open; } cases[] = {{7, true}, {12, true}, {21, true}, {22, false},
                                                   {3, false}, {6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours);
    Enter(2, c.hours);
    EXPECT_EQ(g.cellLocked[0], 0);
    for (int n = 1; n <= 12; ++n) {
      const int door = g.cellSprite[n];
      ASSERT_NE(door, 0);
      EXPECT_EQ(g.display.parent[door], n <= 6 ? g.gUpperCells : g.gLowerCells);
      EXPECT_EQ(g.cellLocked[n], c.open ? 0 : 100);
      EXPECT_EQ(g.cellLockSpeed[n], 0);
      // Upper doors open by sliding up from 49 to -143; lower ones move only to 0 and are squashed
      // to 0.37 of their height.
      const double shutY = 49, openY = n <= 6 ? -143 : 0;
      EXPECT_EQ(g.display.y[door], c.open ? openY : shutY);
      if (n > 6) {
        EXPECT_DOUBLE_EQ(g.display.scaleY[door], c.open ? 0.37 : 1);
      }
    }
    RemoveWorld(g);
  }
  // Doors that open as part of loading must do so silently.
  EXPECT_EQ(platform.soundsPlayed(g.sCellDoor), 0);
}

TEST_F(LocationsTest, TheShippedArtHasEveryPartTheBuildLooksUp) {
  // Starting from an empty catalogue means a part missing from RegisterLocationArt cannot be
  // supplied by an earlier registration.
  g.assets = AssetCatalogue{};
  RegisterLocationArt(g.assets);
  for (int location : {2, 4}) {
    SCOPED_TRACE(location);
    Enter(location, 23);
    for (int n = 1; n <= 12; ++n) {
      const int row = n <= 6 ? g.gUpperCells : g.gLowerCells;
      char num[12];
      std::snprintf(num, sizeof num, "%02d", n);
      ASSERT_NE(g.cellSprite[n], 0);
      EXPECT_EQ(g.display.y[g.cellSprite[n]], 49);  // shut at night: the art's own rest position
      EXPECT_EQ(g.display.text[ChildPart(g, row, std::string("Label") + num)].substr(0, 4), location == 2 ? "East" : "West");
    }
    EXPECT_NE(ChildPart(g, g.gUpperCells, "LeftWall"), 0);
    EXPECT_NE(ChildPart(g, g.gUpperCells, "RightWall"), 0);
    RemoveWorld(g);
  }
  Enter(7);
  for (int n = 1; n <= 3; ++n) EXPECT_GE(g.display.asset[g.cage[n]], 0);
  EXPECT_GE(g.display.asset[g.gBasket], 0);
  EXPECT_GE(g.display.asset[g.gBGClip], 0);
}

TEST_F(LocationsTest, ReturningToTheYardBuildsTheCageAtRest) {
  Enter(7);
  // RemoveWorld zeroes the cage handles but leaves the shake values alone, so building the yard
  // again has to reset them.
  g.cageShakeX[2] = 2;
  g.cageShakeTX[2] = -1.5;
  RemoveWorld(g);
  EXPECT_EQ(g.cage[1] + g.cage[2] + g.cage[3], 0);
  Enter(12);
  RemoveWorld(g);
  Enter(7);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_NE(g.cage[n], 0);
    EXPECT_EQ(g.cageShakeX[n], 0);
    EXPECT_EQ(g.cageShakeTX[n], 0);
  }
  EXPECT_EQ(g.no_blocks, 3);
}

TEST_F(LocationsTest, ALocationOutsideTheTableOpensTheHall) {
  // Values on both sides of the table. LoadWorld writes the hall back into gamLocation, which
  // RemoveWorld later reads to decide what to remove.
  for (int bad : {0, -3, 21, 9999}) {
    Enter(bad);
    EXPECT_EQ(g.gamLocation, 12);
    EXPECT_EQ(g.arenaWidth, 1800);
    EXPECT_EQ(g.no_doors, 7);
    RemoveWorld(g);
  }
}

}  // namespace
