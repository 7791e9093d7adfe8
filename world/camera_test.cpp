#include "world/camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/game_fixture.h"
#include "shell/display_objects.h"
#include "world/art/lighting_art.h"

namespace {

struct CameraTest : GameTest {
  void SetUp() override {
    InitDisplayList(g.display, 32);
    g.screenWidth = 600;
    g.screenHeight = 400;
    g.arenaWidth = 2000;
    g.arenaHeight = 800;
    g.no_plays = 3;
    g.matchPlayer = 1;
    for (int p = 1; p <= 3; ++p) {
      g.pActive[p] = 100;
      g.pX[p] = 1000;
      g.pY[p] = g.pGround[p] = 600;
    }
  }
  // The horizontal offsets of the next n frames.
  std::vector<int> StepsX(int n) {
    std::vector<int> xs;
    for (int i = 0; i < n; ++i) {
      ManageCamera(g);
      xs.push_back(static_cast<int>(g.camX));
    }
    return xs;
  }
};

TEST_F(CameraTest, ClosesOnAStillPlayerAndSettlesExactlyOnTheTarget) {
  // Target 300 - 1000 = -700; a twentieth of the gap per frame, cut to whole units.
  EXPECT_EQ(StepsX(3), (std::vector<int>{-35, -68, -99}));
  EXPECT_EQ(g.camTX, -700);
  EXPECT_EQ(g.camOldX, -68);
  // Target 200 - (600 - 85) = -315; a step of the gap over 400/45.
  EXPECT_EQ(g.camTY, -315);
  for (int i = 0; i < 400; ++i) {
    ManageCamera(g);
    ASSERT_GE(g.camX, -700);
    ASSERT_GE(g.camY, -315);
  }
  EXPECT_EQ(g.camX, -700);
  EXPECT_EQ(g.camY, -315);
  ManageCamera(g);
  EXPECT_EQ(g.camX, g.camOldX);
  EXPECT_EQ(g.camY, g.camOldY);
}

TEST_F(CameraTest, StopsAtBothEndsOfAWidePlace) {
  g.pX[1] = 100;  // target +200 lies past the west edge
  g.camX = -50;
  for (int i = 0; i < 100; ++i) ManageCamera(g);
  EXPECT_EQ(g.camTX, 200);
  EXPECT_EQ(g.camX, 0);
  g.pX[1] = 1990;
  for (int i = 0; i < 300; ++i) ManageCamera(g);
  EXPECT_EQ(g.camX, 600 - 2000);
}

TEST_F(CameraTest, ANarrowAndShortPlaceHoldsTheSingleOffsetItAllows) {
  g.arenaWidth = 500;   // narrower than the screen: only 600 - 500 = 100 is allowed
  g.arenaHeight = 400;  // as high as the screen: only 0
  for (double x : {0.0, 250.0, 500.0}) {
    g.pX[1] = x;
    g.pY[1] = g.pGround[1] = x;
    ManageCamera(g);
    EXPECT_EQ(g.camX, 100) << x;
    EXPECT_EQ(g.camY, 0) << x;
  }
}

TEST_F(CameraTest, RidersRunnersAndMotorcyclistsAreFollowedFaster) {
  struct Case {
    int anim, frame, itemType, firstStep;
  };
  // The first step toward a gap of 700: 700/20, 700/10, 700/5.
  const Case cases[] = {
      {0, 1, 0, 35},  {10, 17, 0, 35}, {10, 18, 0, 70},  {10, 23, 0, 70},
      {10, 24, 0, 35}, {6, 1, 1, 70},  {6, 1, 14, 140},
  };
  for (const Case& c : cases) {
    g.camX = 0;
    g.pAnim[1] = c.anim;
    g.pAnimFrame[1] = c.frame;
    g.no_items = 1;  // the seat is one of the scene's items
    g.pSeat[1] = 1;
    g.iType[1] = c.itemType;
    ManageCamera(g);
    EXPECT_EQ(g.camX, -c.firstStep) << c.anim << "/" << c.frame << "/" << c.itemType;
  }
}

TEST_F(CameraTest, FocusFollowsTheSpeakerAtTheUsersPace) {
  g.pX[2] = 400;  // target -100
  g.pX[3] = 1300;  // target -1000
  g.matchPromo = 101;
  g.promoFoc = 3;
  g.pAnim[1] = 6;  // the user rides: the speaker is followed twice as fast
  ManageCamera(g);
  EXPECT_EQ(g.camFoc, 3);
  EXPECT_EQ(g.camX, -100);
  // A line without a speaker keeps the focus where it was.
  g.promoFoc = 0;
  ManageCamera(g);
  EXPECT_EQ(g.camFoc, 3);
  // A temporary focus wins while it lasts, then the user's player is followed again.
  g.matchPromo = 0;
  g.camTempFoc = 2;
  g.camTempTim = 2;
  ManageCamera(g);
  EXPECT_EQ(g.camFoc, 2);
  ManageCamera(g);
  EXPECT_EQ(g.camFoc, 2);
  ManageCamera(g);
  EXPECT_EQ(g.camFoc, 1);
  EXPECT_EQ(g.camTempTim, 0);
}

TEST_F(CameraTest, AFocusThatIsNoLivePlayerAimsAtOneHundred) {
  for (int focus : {0, 5, kMaxPlayers + 1}) {
    g.matchPlayer = focus;
    g.camX = g.camY = 200;
    ManageCamera(g);
    EXPECT_EQ(g.camTX, 100) << focus;
    EXPECT_EQ(g.camTY, 100) << focus;
  }
  g.matchPlayer = 1;
  g.pActive[1] = 0;
  ManageCamera(g);
  EXPECT_EQ(g.camTX, 100);
}

TEST_F(CameraTest, TheViewKeepsToTheFloorUnderAPlayerOnATable) {
  g.pY[1] = 520;  // feet on the table top, floor line 600
  g.pPlatform[1] = 101;
  ManageCamera(g);
  EXPECT_EQ(g.camTY, -315);
  g.pPlatform[1] = 0;
  g.pAnim[1] = 32;  // climbing down keeps to the floor too
  ManageCamera(g);
  EXPECT_EQ(g.camTY, -315);
  g.pAnim[1] = 35;  // a climber on a cage face raises the view with its feet
  g.pPlatform[1] = 11;
  ManageCamera(g);
  EXPECT_EQ(g.camTY, -235);
}

TEST_F(CameraTest, SceneryMovesWithTheCameraOnlyWhenItMoves) {
  g.gBGClip = AddSprite(g, "BGClip");
  g.gUpperCells = AddSprite(g, "UpperCells");
  g.gLowerCells = AddSprite(g, "LowerCells");
  g.gBasket = AddSprite(g, "BasketballNet");
  g.gShower = AddSprite(g, "ShowerWater");
  ManageCamera(g);
  const double x = g.camX, y = g.camY;
  EXPECT_EQ(g.display.x[g.gBGClip], x);
  EXPECT_EQ(g.display.y[g.gBGClip], y);
  EXPECT_EQ(g.display.x[g.gUpperCells], x);
  EXPECT_EQ(g.display.y[g.gUpperCells], y);
  EXPECT_EQ(g.display.x[g.gLowerCells], x);
  EXPECT_EQ(g.display.y[g.gLowerCells], y + 302);
  EXPECT_EQ(g.display.x[g.gBasket], x + 624);
  EXPECT_EQ(g.display.y[g.gBasket], y + 60);
  EXPECT_EQ(g.display.x[g.gShower], x + 148);
  EXPECT_EQ(g.display.y[g.gShower], y + 190);

  // A camera at rest leaves the sprites alone.
  g.pX[1] = 300 - x;
  g.pY[1] = g.pGround[1] = 200 - y + 85;
  g.display.x[g.gBGClip] = g.display.y[g.gBGClip] = 7;
  ManageCamera(g);
  EXPECT_EQ(g.display.x[g.gBGClip], 7);
  EXPECT_EQ(g.display.y[g.gBGClip], 7);
}

struct LightingTest : CameraTest {
  void SetUp() override {
    CameraTest::SetUp();
    RegisterLightingArt(g.assets);
    g.resX = 2;
    g.resY = 1.5;
  }
};

TEST_F(LightingTest, InstantLightingSetsTheDarknessOfTheHour) {
  const double byHour[24] = {0.75, 0.75, 0.75, 0.75, 0.75, 0.5, 0.5,  0.25, 0.25, 0,    0,   0,
                             0,    0,    0,    0,    0,    0,   0.25, 0.25, 0.5,  0.5, 0.75, 0.75};
  for (int hour = 0; hour < 24; ++hour) {
    g.gamHours = hour;
    InstantLighting(g);
    EXPECT_EQ(g.lightAlpha, byHour[hour]) << hour;
  }
}

TEST_F(LightingTest, TheOverlayIsAScaledTintedMultiplyingSheetAtTheCarriedOpacity) {
  const int entry = FindAsset(g.assets, "LightOverlay");
  ASSERT_GE(entry, 0);
  EXPECT_EQ(g.assets.entries[entry].width, 600);
  EXPECT_EQ(g.assets.entries[entry].height, 400);
  g.lightAlpha = 0.5;
  LoadLighting(g);
  const int h = g.gLighting;
  ASSERT_TRUE(ValidHandle(g.display, h));
  EXPECT_EQ(g.display.asset[h], entry);
  EXPECT_EQ(g.display.blend[h], BlendMode::Multiply);
  EXPECT_EQ(g.display.scaleX[h], 2);
  EXPECT_EQ(g.display.scaleY[h], 1.5);
  EXPECT_EQ(g.display.red[h], 0.2);
  EXPECT_EQ(g.display.green[h], 0.25);
  EXPECT_EQ(g.display.blue[h], 0.3);
  EXPECT_EQ(g.display.alpha[h], 0.5);
  EXPECT_TRUE(g.display.visible[h]);
}

TEST_F(LightingTest, ManageLightingFadesAStepAFrameAndHidesInDaylight) {
  g.gamHours = 23;
  LoadLighting(g);
  const int h = g.gLighting;
  EXPECT_FALSE(g.display.visible[h]);  // nothing to darken yet
  ManageLighting(g);
  EXPECT_DOUBLE_EQ(g.lightAlpha, 0.0025);
  EXPECT_TRUE(g.display.visible[h]);
  EXPECT_DOUBLE_EQ(g.display.alpha[h], 0.0025);
  for (int i = 1; i < 300; ++i) ManageLighting(g);
  EXPECT_DOUBLE_EQ(g.lightAlpha, 0.75);
  ManageLighting(g);
  EXPECT_DOUBLE_EQ(g.lightAlpha, 0.75);  // at rest on the target

  // Morning: 100 frames for each quarter, then the sheet is hidden, not merely clear.
  g.gamHours = 12;
  for (int i = 0; i < 299; ++i) ManageLighting(g);
  EXPECT_DOUBLE_EQ(g.lightAlpha, 0.0025);
  EXPECT_TRUE(g.display.visible[h]);
  ManageLighting(g);
  EXPECT_DOUBLE_EQ(g.lightAlpha, 0);
  EXPECT_FALSE(g.display.visible[h]);
  ManageLighting(g);
  EXPECT_DOUBLE_EQ(g.lightAlpha, 0);
}

TEST_F(LightingTest, WithoutAnOverlayTheFadeStillRunsSafely) {
  g.gamHours = 20;
  ManageLighting(g);
  EXPECT_DOUBLE_EQ(g.lightAlpha, 0.0025);
  EXPECT_DOUBLE_EQ(g.lightTarget, 0.5);
}

}  // namespace
