/*
 * Checks the start-up derivations on a headless platform, then a whole start-up through StartGame.
 * Derive repeats the first three steps of StartUp in their order, so the device rules can be tried
 * on any stage and monitor without reading stores or tables. The later tests cover the career
 * defaults, the spread of the character draw and the order of the trace lines.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"
#include "shell/frontend/loader_screen.h"
#include "shell/screens.h"

namespace {

struct StartUpTest : GameTest {
  // Runs the device-dependent derivation for a kind on a given stage and monitor.
  void Derive(int kind, int stageW, int stageH, int devW, int devH, double dpi) {
    // Has to be in place before SetScreenState, which takes its measurements from here.
    platform.stage = StageInfo{stageW, stageH, devW, devH, dpi, "Linux"};
    SetBuildConstants(g, kind);
    SetScreenState(g);
    SetOptionDefaults(g);
  }
};

// The stage is exactly 1.5 wide to high, so the button size stays 1 although the screen is 20
// inches long (1920 / 96). The quality is checked on the platform too, because SetOptionDefaults
// applies it at once.
TEST_F(StartUpTest, DesktopKind) {
  Derive(0, 1200, 800, 1920, 1080, 96);
  EXPECT_EQ(g.optDevice, 0);
  EXPECT_EQ(g.optRestore, 1);
  EXPECT_EQ(g.optGamepad, -1);
  EXPECT_EQ(g.optTextInput, 1);
  EXPECT_EQ(g.optKeyPrompts, 1);
  EXPECT_EQ(g.optQuality, -1);
  EXPECT_EQ(platform.renderQuality, -1);
  EXPECT_TRUE(platform.contextMenuHidden);
  EXPECT_DOUBLE_EQ(g.resX, 2);
  EXPECT_DOUBLE_EQ(g.resY, 2);
  EXPECT_EQ(g.screenLowRes.width, 1200);
  EXPECT_EQ(g.screenLowRes.height, 800);
  EXPECT_EQ(g.screenDeviceWidth, 1920);
  EXPECT_DOUBLE_EQ(g.screenSize, 20);
  EXPECT_DOUBLE_EQ(g.optButtonSize, 1);
}

TEST_F(StartUpTest, IosKindGetsMediumQualityOnAWideStage) {
  Derive(3, 1200, 800, 1170, 2532, 460);  // a portrait phone reports its height as the longer side
  EXPECT_EQ(g.screenDeviceWidth, 2532);
  EXPECT_EQ(g.screenDeviceHeight, 1170);
  EXPECT_NEAR(g.screenSize, 2532 / 460.0, 1e-12);
  EXPECT_EQ(g.optQuality, 0);
  EXPECT_EQ(g.optKeyPrompts, 0);
  EXPECT_FALSE(platform.contextMenuHidden);
  // The same device on a 1.25 stage falls below the 1.5 limit, so the quality must return to -1
  // and not keep the 0 of the first run.
  Derive(3, 1000, 800, 1170, 2532, 460);
  EXPECT_EQ(g.optQuality, -1);
}

TEST_F(StartUpTest, TvKindUsesThePadAndTheNativeTextInput) {
  Derive(5, 1920, 1080, 1920, 1080, 40);
  EXPECT_EQ(g.optTV, 1);
  EXPECT_EQ(g.optGamepad, 1);
  EXPECT_EQ(g.optMultiplayer, 0);
  EXPECT_EQ(g.optTextInput, 2);
  EXPECT_EQ(g.optKeyPrompts, 0);
}

TEST_F(StartUpTest, ButtonSizeShrinksOnNarrowLargeScreens) {
  // The second and fifth rows fail on the stage's shape, the fourth on the screen's size; a row
  // needs to pass both to get 0.9.
  struct Case { int w, h, devW, devH; double dpi, size; } cases[] = {
      {1000, 800, 2048, 1536, 264, 0.9},   // 4:3 tablet of 7.8 inches
      {1200, 800, 2048, 1536, 264, 1},     // exactly 1.5 keeps 1
      {1000, 800, 1000, 1000, 200, 0.9},   // equal resolutions: 5 inches exactly
      {1000, 800, 900, 900, 200, 1},       // 4.5 inches
      {1600, 800, 2048, 1536, 264, 1},     // wide stage
  };
  for (const Case& c : cases) {
    Derive(2, c.w, c.h, c.devW, c.devH, c.dpi);
    EXPECT_DOUBLE_EQ(g.optButtonSize, c.size) << c.w << "x" << c.h << " on " << c.devW << "x" << c.devH;
  }
}

TEST_F(StartUpTest, StartUpOpensTheLoadingScreenWithTheCareerDefaults) {
  StartGame(g, 3);
  EXPECT_EQ(g.screen, kScreenLoading);
  EXPECT_EQ(g.screenHandler, &LoaderScreen);
  EXPECT_EQ(g.keytim, 10);
  EXPECT_EQ(g.gotim, 0);
  EXPECT_EQ(platform.frameRate, 15);
  EXPECT_EQ(g.gamBank, 10000);
  EXPECT_EQ(g.gamDay, 1);
  EXPECT_EQ(g.gamLocation, 12);
  EXPECT_DOUBLE_EQ(g.gamVersion, 1.45);
  // The character is drawn at random, so only its range can be checked.
  EXPECT_GE(g.gamChar, 1);
  EXPECT_LE(g.gamChar, 100);
  EXPECT_EQ(g.loadedFrames, 0);
}

TEST_F(StartUpTest, FirstCareerCharacterDrawIsHalfWeightedAtTheEnds) {
  int first = 0, last = 0, inner = 0;
  // A fixed seed makes the counts repeat from run to run, so the tolerances below cannot fail by
  // chance.
  g.rng.Seed(99);
  for (int i = 0; i < 80000; ++i) {
    SetGameStateDefaults(g);
    ASSERT_GE(g.gamChar, 1);
    ASSERT_LE(g.gamChar, 100);
    first += g.gamChar == 1;
    last += g.gamChar == 100;
    inner += g.gamChar == 50;
  }
  // With half-weighted ends the 100 numbers share 99 full weights: about 808 of 80000 draws for 50
  // and about 404 for each end. The tolerance is then about 121 draws.
  EXPECT_NEAR(first, inner / 2.0, inner * 0.15);
  EXPECT_NEAR(last, inner / 2.0, inner * 0.15);
}

}  // namespace

namespace {

TEST_F(StartUpTest, StepsRunInTheirOrder) {
  StartGame(g, 5);
  const char* order[] = {"Loading system", "Loading options", "Loading progress",
                         "Gamepads supported: true", "Loading characters."};
  int at = -1;
  for (const char* line : order) {
    // Each search starts just past the last line found, so a line that was traced too early does
    // not count.
    const int next = platform.TraceIndex(line, at + 1);
    EXPECT_GT(next, at) << line;
    // The position moves only on a hit, so one missing line does not spoil the search for those
    // after it.
    if (next > at) at = next;
  }
}

}  // namespace
