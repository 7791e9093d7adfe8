#include "players/input/input_events.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"
#include "platform/keys.h"
#include "shell/screens.h"

namespace {

struct InputTest : GameTest {};

TEST_F(InputTest, WTogglesFullScreenOnEachPressOnTheDesktop) {
  g.optDevice = 0;
  g.screen = kScreenTitles;
  platform.PressKey(kKeyW);
  RunFrames(g, 1);
  EXPECT_TRUE(platform.fullscreen);
  EXPECT_EQ(g.optFullscreen, 0);  // the key never changes the option
  platform.ReleaseKey(kKeyW);
  platform.PressKey(kKeyW);
  RunFrames(g, 1);
  EXPECT_FALSE(platform.fullscreen);
  platform.PressKey(kKeyW);  // the platform's key repeat toggles again
  RunFrames(g, 1);
  EXPECT_TRUE(platform.fullscreen);
  EXPECT_EQ(g.keyW, 1);
}

TEST_F(InputTest, WDoesNothingInTheEditorOrOnOtherKinds) {
  g.optDevice = 0;
  g.screen = kScreenEditor;
  KeyPress(g, kKeyW);
  EXPECT_FALSE(platform.fullscreen);
  g.optDevice = 1;
  g.screen = kScreenTitles;
  KeyPress(g, kKeyW);
  EXPECT_FALSE(platform.fullscreen);
}

TEST_F(InputTest, KeyFlagsOnlyOnDesktopAndEscapeEverywhere) {
  g.optDevice = 2;
  KeyPress(g, kKeyA);
  KeyPress(g, kKeyLeft);
  KeyPress(g, kKey0 + 7);
  EXPECT_EQ(g.keyA, 0);
  EXPECT_EQ(g.cLeft, 0);
  EXPECT_EQ(g.keyNum[7], 0);
  KeyPress(g, kKeyEscape);
  EXPECT_EQ(g.cExit, 1);
  KeyRelease(g, kKeyEscape);
  EXPECT_EQ(g.cExit, 0);
  g.optDevice = 0;
  KeyPress(g, kKey0 + 7);
  KeyPress(g, kKeyDelete);
  EXPECT_EQ(g.keyNum[7], 1);
  EXPECT_EQ(g.keyDelete, 1);
  g.screen = kScreenCalibration;
  KeyPress(g, kKeyEscape);
  EXPECT_EQ(g.go, -1);
}

TEST_F(InputTest, NameBoxTakesTheKeysFromTheTable) {
  g.optDevice = 0;
  g.screen = kScreenEditor;
  g.screenPage = 21;
  g.foc = 1;
  KeyPress(g, kKeyA);
  EXPECT_EQ(g.keyA, 0);
}

TEST_F(InputTest, MouseHoldKeepsItsStartPoint) {
  MousePress(g, 10, 20);
  MousePress(g, 30, 40);  // a second press while held keeps the hold's start
  EXPECT_EQ(g.cClick, 1);
  EXPECT_EQ(g.cMouseSX, 10);
  EXPECT_EQ(g.cMouseX, 30);
  MouseRelease(g, 31, 41);
  EXPECT_EQ(g.cClick, -1);
  MousePress(g, 50, 60);
  EXPECT_EQ(g.cMouseSX, 50);
}

TEST_F(InputTest, FocusLossPausesPhonesButNotTheDesktop) {
  StartGame(g, 1);
  PlatformEvent lost;
  lost.kind = EventKind::Deactivate;
  platform.Inject(lost);
  RunFrames(g, 1);
  EXPECT_EQ(g.screenPaused, 0);
  g.optDevice = 2;
  g.chThemePlaying = 1;
  platform.Inject(lost);
  RunFrames(g, 1);
  EXPECT_EQ(g.screenPaused, 1);
  PlatformEvent back;
  back.kind = EventKind::Activate;
  platform.Inject(back);
  RunFrames(g, 1);
  EXPECT_EQ(g.screenPaused, 0);
  EXPECT_EQ(platform.soundsPlayed("ThemeSong"), 1);  // the music came back
}

}  // namespace
