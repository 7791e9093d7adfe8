/*
 * Checks the input handlers both by direct calls and through platform events delivered by
 * RunFrames or HandleEvent. Keys, mouse and touches are followed into the flags, the click state
 * and the touch slots, and focus changes into the sounds and the frame gate. The device kind,
 * screen and control scheme are set before the input, since the handlers read them when the event
 * comes in.
 */
#include "players/input/input_events.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/headless/game_fixture.h"
#include "platform/keys.h"
#include "shell/screens.h"

namespace {

struct InputTest : GameTest {};

TEST_F(InputTest, WTogglesFullScreenOnEachPressOnTheDesktop) {
  g.optDevice = 0;
  g.screen = kScreenTitles;
  // The key waits in the platform until RunFrames delivers it.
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
  // Kind 1 still records its keys, but the display switch is for kind 0 alone.
  g.optDevice = 1;
  g.screen = kScreenTitles;
  KeyPress(g, kKeyW);
  EXPECT_FALSE(platform.fullscreen);
}

// Kind 2 skips the whole key table, letters, arrows and digits alike, while Escape still sets and
// clears cExit. On the calibration screen Escape asks for the way back through go instead.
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
  // The screen, the page and the focus must all match before the name box takes the keys.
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
  // The release left cClick at -1, so this press begins a new hold with its own start.
  MousePress(g, 50, 60);
  EXPECT_EQ(g.cMouseSX, 50);
}

// Where each touch of a sequence lands: +id begins, -id lifts; the slots held afterwards.
struct TouchStep {
  int id;
  double x;
};

struct TouchCase {
  const char* what;
  // The value for optControl: 1 for the buttons scheme, 2 for gestures.
  int control;
  std::vector<TouchStep> steps;
  // Element 0 is unused and stays 0, which lets the whole array be compared at once.
  std::array<int, 4> held;  // cTouch of slots 1..3 after the steps
};

// In the first row 900 is past the middle, 600, so finger 0 takes slot 2 as the value 1; 950 finds
// that slot held and takes slot 3 as 2. In the last row the latest claimed slot is 2, so the third
// finger goes to slot 1 and replaces the first.
TEST_F(InputTest, TouchesClaimTheirSlotsByScheme) {
  g.screenWidth = 1200;
  // Ids are given as id + 1 so that the first finger, id 0, can be lifted as -1.
  const std::vector<TouchCase> cases = {
      {"buttons: right thumb, second right thumb", 1, {{1, 900}, {2, 950}}, {0, 0, 1, 2}},
      {"buttons: a second left thumb takes over", 1, {{1, 100}, {2, 200}, {-1, 0}}, {0, 2, 0, 0}},
      {"buttons: the middle counts as right", 1, {{1, 600}}, {0, 0, 1, 0}},
      {"gestures: first and second finger", 2, {{1, 100}, {2, 900}}, {0, 1, 2, 0}},
      {"gestures: lift the first, touch again", 2, {{1, 100}, {2, 900}, {-1, 0}, {3, 500}}, {0, 3, 2, 0}},
      {"gestures: a third finger takes slot 1", 2, {{1, 100}, {2, 900}, {3, 500}}, {0, 3, 2, 0}},
  };
  for (const TouchCase& c : cases) {
    g.cTouch = {};
    // The count is cleared with the slots because the gestures scheme reads the latest slot to
    // choose the next.
    g.cTouchCount = 0;
    g.optControl = c.control;
    for (const TouchStep& s : c.steps) {
      if (s.id > 0) TouchBegin(g, s.id - 1, s.x, 300);
      else TouchRelease(g, -s.id - 1, 0, 0);
    }
    EXPECT_EQ(g.cTouch, c.held) << c.what;
  }
}

TEST_F(InputTest, TouchMovesItsOwnSlotAndReleaseKeepsThePoint) {
  g.optControl = 2;
  TouchBegin(g, 4, 100, 200);
  g.cPinch = 3;
  g.cZigZag = 11;
  TouchBegin(g, 7, 300, 200);
  EXPECT_EQ(g.cPinch, 0);
  EXPECT_EQ(g.cZigZag, 0);
  TouchMove(g, 7, 320, 210);
  TouchMove(g, 9, 1, 1);  // no finger of that id
  EXPECT_EQ(g.cTouchX[2], 320);
  EXPECT_EQ(g.cTouchSX[2], 300);
  EXPECT_EQ(g.cTouchX[1], 100);
  // The point 999 is ignored, so a finished swipe still ends at 320.
  TouchRelease(g, 7, 999, 999);
  EXPECT_EQ(g.cTouch[2], 0);
  EXPECT_EQ(g.cTouchX[2], 320);
  EXPECT_EQ(g.cTouchCount, 2);
}

// With resY at 2 the strip begins below 335 * 2 = 670, so 671 is ignored and 669 is taken.
TEST_F(InputTest, SpeechBubbleTouchesAreIgnored) {
  g.optControl = 2;
  g.screen = kScreenGame;
  g.resY = 2;
  g.matchPromo = 5;
  g.promoTim = 3;
  // Still -1 after the ignored touch, which shows that the handler returns before it resets the
  // gesture.
  g.cZigZag = -1;
  TouchBegin(g, 0, 100, 671);
  EXPECT_EQ(g.cTouch[1], 0);
  EXPECT_EQ(g.cZigZag, -1);
  TouchBegin(g, 0, 100, 669);  // above the strip
  EXPECT_EQ(g.cTouch[1], 1);
  g.promoTim = 0;  // no line showing
  // The same strip takes touches again once promoTim is 0; slot 1 is held, so this one gets slot
  // 2.
  TouchBegin(g, 1, 100, 700);
  EXPECT_EQ(g.cTouch[2], 2);
}

// The first finger also acts as the mouse, in whole pixels: 120.7 stays exact in its slot and
// becomes 120 in cMouseX.
TEST_F(InputTest, PlatformTouchesBecomeSlotsAndTheFirstFingerClicks) {
  g.optControl = 2;
  PlatformEvent e;
  e.kind = EventKind::TouchBegin;
  e.id = 0;
  e.x = 120.7;
  e.y = 80;
  HandleEvent(g, e);
  e.id = 1;
  e.x = 500;
  HandleEvent(g, e);
  EXPECT_EQ(g.cTouch[1], 1);
  EXPECT_EQ(g.cTouch[2], 2);
  EXPECT_DOUBLE_EQ(g.cTouchX[1], 120.7);
  EXPECT_EQ(g.cClick, 1);
  EXPECT_EQ(g.cMouseX, 120);
  EXPECT_EQ(g.padConnected[1], 0);  // a touch is no gamepad
  // The event still carries id 1, so this lifts the second finger and the click stays held.
  e.kind = EventKind::TouchEnd;
  HandleEvent(g, e);
  EXPECT_EQ(g.cClick, 1);  // the second finger is no click
  e.id = 0;
  HandleEvent(g, e);
  EXPECT_EQ(g.cTouch[1], 0);
  EXPECT_EQ(g.cClick, -1);
}

TEST_F(InputTest, FocusLossStopsTheSoundsAndFreezesFrames) {
  g.optDevice = 2;
  const int ch = g.platform.PlayChannel("ThemeSong", 0, 999, 1);
  DeactivateDevice(g);
  EXPECT_EQ(g.screenPaused, 1);
  // Channel numbers start at 1, the platform's list at 0.
  EXPECT_FALSE(platform.channels[ch - 1].playing);
  const int frames = g.gotim;
  // While paused no frame begins and the frame counter stands still.
  EXPECT_FALSE(ScreenFrameBegins(g));
  EXPECT_EQ(g.gotim, frames);
  // Set by hand so that a second stop of the sounds would show.
  platform.channels[ch - 1].playing = true;
  DeactivateDevice(g);  // already in the background: nothing more
  EXPECT_TRUE(platform.channels[ch - 1].playing);
  ReactivateDevice(g);
  EXPECT_EQ(g.screenPaused, 0);
  EXPECT_TRUE(ScreenFrameBegins(g));
  // iOS keeps its own sounds across the background.
  g.optDevice = 3;
  DeactivateDevice(g);
  EXPECT_EQ(g.screenPaused, 1);
  EXPECT_TRUE(platform.channels[ch - 1].playing);
}

// DeactivateDevice pauses on any kind, so the desktop's exception has to be made where the event
// is routed. That is why this test injects events instead of calling the handler.
TEST_F(InputTest, FocusLossPausesPhonesButNotTheDesktop) {
  StartGame(g, 1);
  PlatformEvent lost;
  lost.kind = EventKind::Deactivate;
  platform.Inject(lost);
  RunFrames(g, 1);
  EXPECT_EQ(g.screenPaused, 0);
  g.optDevice = 2;
  // Marks the theme as playing, so there is music to bring back on return.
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
