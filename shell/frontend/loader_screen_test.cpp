/*
 * Drives the loading screen frame by frame on a headless platform and checks the bar, the handover
 * to the title and the theme song. The fixture's game has no pose library, so loadedFrames stays 0
 * until a test sets it by hand. Two tests instead build a second game on a platform of their own,
 * where the loading chain itself must bring the library in or report it missing.
 */
#include "shell/frontend/loader_screen.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"
#include "characters/pose_library.h"
#include "platform/file_io.h"
#include "shell/frontend/title_screen.h"
#include "shell/screens.h"

namespace {

struct LoaderTest : GameTest {
  // The stage size must be set before StartGame, which already places the loading objects; 1200 by
  // 800 gives a scale of 2 on both axes.
  void SetUp() override {
    platform.stage.stageWidth = 1200;
    platform.stage.stageHeight = 800;
    StartGame(g, 1);
  }
  // Valid only until the handover, which sets gLoadMeter to 0.
  double MeterScale() const { return g.display.scaleX[g.gLoadMeter]; }
};

TEST_F(LoaderTest, BarGrowsThreePercentAFrameAndWaitsAtNinety) {
  const int meter = g.gLoadMeter;
  ASSERT_NE(meter, 0);
  EXPECT_EQ(MeterScale(), 0);
  for (int frame = 1; frame <= 200; ++frame) {
    RunFrames(g, 1);
    // Frame 29 gives 87; from frame 30 the 0.9 factor holds a full load at 90.
    const double expected = std::min(frame * 3.0, 90.0);
    ASSERT_DOUBLE_EQ(g.loaderPercent, expected) << "frame " << frame;
    ASSERT_DOUBLE_EQ(MeterScale(), expected / 100 * g.resX) << "frame " << frame;
  }
  EXPECT_EQ(g.screen, kScreenLoading);
  EXPECT_EQ(g.screenHandler, &LoaderScreen);
  EXPECT_EQ(g.gLoadMeter, meter);
}

TEST_F(LoaderTest, PoseLibraryInEarlyHandsOverOnTheThirtyFourthFrame) {
  g.loadedFrames = 1;
  // Frame 33 reaches 99; frame 34 would give 102, is capped at 100 and also passes the 33.3 frame
  // minimum.
  RunFrames(g, 33);
  EXPECT_DOUBLE_EQ(g.loaderPercent, 99);
  EXPECT_EQ(g.screen, kScreenLoading);
  const int live = g.display.live;
  RunFrames(g, 1);
  EXPECT_EQ(g.screen, kScreenTitles);
  EXPECT_EQ(g.screenHandler, &TitleScreen);
  (void)live;  // the three go; the title's own objects take their place
  EXPECT_TRUE(ValidHandle(g.display, g.gBackground));
  EXPECT_EQ(g.gIntroBG, 0);
  EXPECT_EQ(g.chThemePlaying, 1);
  EXPECT_EQ(platform.soundsPlayed("ThemeSong"), 1);
  EXPECT_DOUBLE_EQ(platform.channels.back().volume, 0.8);
}

TEST_F(LoaderTest, LateLibraryShowsFullBarInTheNextFrame) {
  // After 60 frames the three-percent ramp no longer limits the bar, so one frame with the library
  // in is enough.
  RunFrames(g, 60);
  EXPECT_DOUBLE_EQ(g.loaderPercent, 90);
  g.loadedFrames = 1;
  RunFrames(g, 1);
  EXPECT_EQ(g.screen, kScreenTitles);
  EXPECT_DOUBLE_EQ(g.loaderPercent, 100);
}

TEST_F(LoaderTest, ThemeAlreadyPlayingIsNotRestarted) {
  g.chThemePlaying = 1;
  g.loadedFrames = 1;
  RunFrames(g, 34);
  EXPECT_EQ(g.screen, kScreenTitles);
  EXPECT_EQ(platform.soundsPlayed("ThemeSong"), 0);
}

TEST_F(LoaderTest, RunsWhileTheApplicationIsInTheBackground) {
  g.screenPaused = 1;
  RunFrames(g, 5);
  EXPECT_DOUBLE_EQ(g.loaderPercent, 15);
}

// The shipped default cast, so that the chain gets as far as the pose library.
std::string ShippedCast() {
  std::string text;
  ReadWholeFile(std::string(CELLBLOCK_SOURCE_DIR) + "/data/Characters.txt", text);
  return text;
}

TEST_F(LoaderTest, MissingPoseLibraryIsNamedOnTheLoadingScreen) {
  HeadlessPlatform fresh;
  fresh.files["Characters.txt"] = ShippedCast();
  auto other = std::make_unique<Game>(fresh);
  // Hides the fixture's game, so the checks below read the game without Frames.txt.
  Game& g = *other;
  StartGame(g, 2);
  RunFrames(g, 40);
  EXPECT_EQ(g.screen, kScreenLoading);
  EXPECT_DOUBLE_EQ(g.loaderPercent, 90);
  const int slot = g.textMessage[1];
  ASSERT_TRUE(ValidHandle(g.display, slot));
  EXPECT_TRUE(g.display.visible[slot]);
  EXPECT_NE(g.display.text[slot].find("Frames.txt"), std::string::npos);
}

TEST_F(LoaderTest, ShippedPoseLibraryLetsTheTitleOpen) {
  HeadlessPlatform fresh;
  fresh.files["Frames.txt"] = FramesText(g);  // the neutral library as the game writes it
  fresh.files["Characters.txt"] = ShippedCast();
  auto other = std::make_unique<Game>(fresh);
  StartGame(*other, 2);
  // Frame 34 is the earliest the title can open, so both files must be handled by then.
  RunFrames(*other, 34);
  EXPECT_EQ(other->loadedFrames, 1);
  EXPECT_EQ(other->screen, kScreenTitles);
  EXPECT_TRUE(other->loaderMessage.empty());
}

TEST_F(LoaderTest, ObjectsArePlacedInTheDesignSpace) {
  EXPECT_DOUBLE_EQ(g.display.x[g.gLoadFrame], 296 * 2);
  EXPECT_DOUBLE_EQ(g.display.y[g.gLoadFrame], 335 * 2);
  EXPECT_DOUBLE_EQ(g.display.x[g.gLoadMeter], 200 * 2);
  EXPECT_DOUBLE_EQ(g.display.scaleX[g.gIntroBG], 2);
  EXPECT_LT(DisplayStackIndex(g.display, g.gIntroBG), DisplayStackIndex(g.display, g.gLoadMeter));
}

}  // namespace
