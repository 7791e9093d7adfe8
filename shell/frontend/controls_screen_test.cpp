/*
 * Runs the calibration and controls screens by calling their handlers directly, after opening them
 * through Redirect as the game does. The calibration fixture connects a pad and feeds it one
 * control per step; the controls fixture sets options, opens the screen and lets it settle before
 * acting. The checks cover labels, the screen each exit leads to, and what is stored or put back.
 */
#include "shell/frontend/controls_screen.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/headless/game_fixture.h"
#include "platform/keys.h"
#include "players/input/gamepads.h"
#include "players/input/input_events.h"
#include "shell/frontend/menu.h"
#include "shell/screens.h"
#include "shell/sound.h"

namespace {

struct CalibrationScreenTest : GameTest {
  void SetUp() override {
    RegisterControlsAssets(g.assets);
    LoadSounds(g);
    InitGamepads(g);
    platform.pads.push_back(PadDevice{3, "Generic Stick"});
    // The pad must be on port 1 before the screen opens, because opening reads its name for the
    // title and starts calibrating it.
    ControllerActivated(g, 3, "Generic Stick");
    RegisterControlsScreens(g);
    // Set before Redirect, so the calibration finds an older map that it must put back if
    // abandoned.
    g.padMap[10][7] = "BUTTON_77";  // a calibrated map from before
    g.padInvertLeftY[10] = 1;
    g.screen = kScreenCalibration;
    Redirect(g);
  }
  // Runs frames until the input pause is over, then moves one control.
  void Answer(const std::string& id) {
    // keytim starts at 10 and drops by one each frame, so 12 frames are enough, and the bound ends
    // the loop if it never reaches zero.
    for (int i = 0; i < 12 && g.keytim > 0; ++i) CalibrationScreen(g);
    GamepadControl(g, 3, id, 1);
    CalibrationScreen(g);
  }
};

TEST_F(CalibrationScreenTest, OpensOnStepOneWithThePadsName) {
  EXPECT_EQ(g.foc, 1);
  EXPECT_EQ(g.keytim, 10);
  EXPECT_NE(g.gControlDiagram, 0);
  EXPECT_EQ(g.display.text[g.gControllerName], "'Generic Stick'");
  EXPECT_EQ(g.padMap[10][7], "BUTTON_99");  // port 1's default map, copied
  EXPECT_EQ(g.padInvertLeftY[10], 0);
}

TEST_F(CalibrationScreenTest, TheConfirmingInputStoresAndReturnsToControls) {
  // Eighteen answers carry foc from 1 to 22, which is 21 moves: the three steps with an empty
  // prompt, 15, 18 and 21, ask for no answer of their own.
  for (int step = 0; step < 18; ++step) Answer("BUTTON_" + std::to_string(step));
  EXPECT_EQ(g.foc, 22);
  EXPECT_EQ(g.screen, kScreenCalibration);
  // This answer takes foc past the last diagram frame to 23, where the handler completes the
  // calibration and leaves.
  Answer("BUTTON_50");
  EXPECT_EQ(g.screen, kScreenControls);
  // Box 4 is the calibration link, focused only after a completed calibration.
  EXPECT_EQ(g.foc, 4);
  EXPECT_EQ(g.padType[1], 10);
  EXPECT_EQ(g.padCalibrated, "Generic Stick");
  EXPECT_TRUE(platform.storeFiles.count("Calibration"));
  EXPECT_EQ(g.gControlDiagram, 0);
}

TEST_F(CalibrationScreenTest, EscapeRestoresTheMapTheScreenOpenedWith) {
  Answer("BUTTON_1");
  Answer("BUTTON_2");
  KeyPress(g, kKeyEscape);
  CalibrationScreen(g);
  EXPECT_EQ(g.screen, kScreenControls);
  // The fixture filled only entry 7, so the answer given for step 1 has to disappear again.
  EXPECT_EQ(g.padMap[10][1], "");
  EXPECT_EQ(g.padMap[10][7], "BUTTON_77");
  EXPECT_EQ(g.padInvertLeftY[10], 1);
  EXPECT_EQ(g.padType[1], 0);
  EXPECT_FALSE(platform.storeFiles.count("Calibration"));
}

struct ControlsScreenTest : GameTest {
  void SetUp() override {
    LoadSounds(g);
    // The input and multiplayer boxes take their wording from these tables, "Virtual Buttons"
    // among them.
    LoadMenuLabels(g);
    RegisterControlsScreens(g);
  }
  void Open() {
    g.screen = kScreenControls;
    Redirect(g);
  }
  // Runs frames until the screen takes input.
  void Settle() {
    // Proceeding needs gotim above 10 and the handler adds one per frame, so 12 frames get past
    // it.
    for (int i = 0; i < 12; ++i) ControlsScreen(g);
  }
};

TEST_F(ControlsScreenTest, LabelsFollowTheDeviceAndPadSupport) {
  struct Case {
    const char* what;
    int device, gamepad, control;
    const char* input;
    int multiplayerActive;
    const char* third;
  } cases[] = {
      {"desktop before pads are known", 0, -1, 1, "Keyboard", 0, "Prompts"},
      {"desktop with a pad", 0, 1, 2, "Gamepad", 1, "Prompts"},
      {"phone on touch", 2, 0, 2, "Gamepad", 0, "Prompts"},
      {"phone on virtual buttons", 2, -1, 1, "Virtual Buttons", 0, "Button Size"},
      {"TV box", 5, 1, 2, "Gamepad", 0, "Prompts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.optDevice = c.device;
    g.optGamepad = c.gamepad;
    g.optControl = c.control;
    // Starts at a non-zero choice, so a closed Multiplayer box has to reset it to 0 to pass.
    g.optMultiplayer = 2;
    Open();
    ControlsScreen(g);
    EXPECT_EQ(g.menuVariable[1], c.input);
    EXPECT_EQ(g.menuActive[2], c.multiplayerActive);
    if (!c.multiplayerActive) {
      EXPECT_EQ(g.optMultiplayer, 0);
    }
    EXPECT_EQ(g.menuTitle[3], c.third);
    DetachHandler(g);
  }
}

TEST_F(ControlsScreenTest, ButtonSizeShowsAPercentage) {
  g.optDevice = 2;
  g.optGamepad = -1;
  g.optControl = 1;
  g.optButtonSize = 0.85;
  Open();
  ControlsScreen(g);
  // 0.85 * 100 is rounded to the nearest whole number, giving 85.
  EXPECT_EQ(g.menuVariable[3], "85%");
}

TEST_F(ControlsScreenTest, LeavingPaths) {
  struct Case {
    const char* what;
    int padOnPort1;
    std::function<void(Game&)> act;
    int next;
  } cases[] = {
      {"back", 0, [](Game& g) { g.cExit = 1; }, kScreenOptions},
      {"proceed", 0, [](Game& g) { g.cAccess = 1; }, kScreenDisplay},
      {"calibration with a pad", 1, [](Game& g) { g.menuClicked[4] = 1; }, kScreenCalibration},
      {"calibration without a pad", 0, [](Game& g) { g.menuClicked[4] = 1; }, kScreenControls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.padConnected[1] = c.padOnPort1;
    g.cExit = g.cAccess = 0;
    g.optGamepad = 1;
    g.optControl = 2;
    Open();
    Settle();
    // Sounds add up over the cases, so the check compares with the count just before the action.
    const int blocked = platform.soundsPlayed(g.sBlock);
    c.act(g);
    // The widget clears clicks at the end of its step, so a click is set just before a frame.
    ControlsScreen(g);
    EXPECT_EQ(g.screen, c.next);
    if (c.next == kScreenControls) {
      // Without a pad the click is refused: one block sound, and the screen stays.
      EXPECT_EQ(platform.soundsPlayed(g.sBlock), blocked + 1);
    }
    if (c.next != kScreenControls) {
      EXPECT_TRUE(platform.storeFiles.count("Options"));
    }
    // Redirect may have attached the calibration screen's handler, so it is removed before the
    // next case opens.
    DetachHandler(g);
  }
}

}  // namespace
