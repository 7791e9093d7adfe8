// A recognised controller's controls arrive in the id scheme of the layout its name gives.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>

#include "platform/sdl/virtual_pad.h"
#include "platform/sdl/sdl_platform.h"
#include "players/input/gamepads.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "tools/testing/test_files.h"

namespace {

// Runs the SDL platform against virtual controllers and checks the control ids and values that
// come out of event polling. Each test attaches a controller, polls so the platform opens it, then
// compares the events or the pad's record with the layout tables. SetUp builds a fresh platform
// over a scratch folder, and TearDown destroys the platform before deleting that folder.
struct SdlGamepadLayoutTest : ::testing::Test {
  void SetUp() override {
    // The last argument 0 keeps a driver already set in the environment. These must be set before
    // the platform is constructed, since SDL picks its drivers when it starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    root_ = MakeScratchFolder("pad");
    ASSERT_FALSE(root_.empty());
    settings_.stageWidth = 64;
    settings_.stageHeight = 64;
    settings_.prefPath = root_ + "/pref";
    settings_.assetDirs = {root_ + "/assets"};
    settings_.dataDirs = {root_ + "/data"};
    platform_ = std::make_unique<SdlPlatform>(settings_);
    ASSERT_TRUE(platform_->Ok());
    // Without this hint SDL drops joystick input while no window of the program has focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Poll();
  }
  void TearDown() override {
    platform_.reset();
    std::filesystem::remove_all(root_);
  }
  std::vector<PlatformEvent> Poll() {
    std::vector<PlatformEvent> out;
    platform_->PollEvents(out);
    return out;
  }
  // Attaches a virtual game controller called `name`; its device index, -1 on failure.
  int AttachController(const char* name) {
    return AttachVirtualController(name);
  }

  std::string root_;
  SdlSettings settings_;
  std::unique_ptr<SdlPlatform> platform_;
};

TEST_F(SdlGamepadLayoutTest, ControlsArriveAsTheIdsOfTheLayoutMap) {
  struct Case {
    const char* name;
    int layout;
  } cases[] = {{"Virtual Pad", 0}, {"xenon virtual pad", 1}, {"pulsar virtual pad", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int index = AttachController(c.name);
    ASSERT_GE(index, 0);
    ASSERT_TRUE(SDL_IsGameController(index));
    std::string reported;
    // This poll also makes the platform open the pad; changes to a pad it has not opened give no
    // events.
    for (const PlatformEvent& e : Poll()) {
      if (e.kind == EventKind::PadAdded) reported = e.text;
    }
    ASSERT_EQ(PadTypeForName(reported, 0, 0), c.layout) << reported;

    // SDL counts opens of a joystick, so this handle is the test's own and needs its own close
    // below.
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
    // -32768 / 32767 is just below -1 and is clamped to exactly -1, so the exact comparison below
    // holds.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    std::map<std::string, double> got;
    for (const PlatformEvent& e : Poll()) {
      if (e.kind == EventKind::PadControl) got[e.text] = e.value;
    }
    // Attack, up, start, left stick Y and right stick X of this layout's map.
    const double up = FixedPadInvertsY(c.layout) ? 1 : -1;
    const std::map<std::string, double> want = {
        {FixedPadControlId(c.layout, 7), 1},  {FixedPadControlId(c.layout, 1), 1},
        {FixedPadControlId(c.layout, 20), 1}, {FixedPadControlId(c.layout, 14), up},
        {FixedPadControlId(c.layout, 16), 1},
    };
    // Comparing whole maps also fails on an extra control, not just a missing or wrong one.
    EXPECT_EQ(got, want);
    // The pad's record lists the ids its changes arrive under.
    const std::vector<PadDevice> pads = platform_->Gamepads();
    ASSERT_EQ(pads.size(), 1u);
    for (const auto& [id, value] : want) {
      bool listed = false;
      for (const PadControl& control : pads[0].controls) listed = listed || control.id == id;
      EXPECT_TRUE(listed) << id;
    }
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    // Lets the platform drop the pad, so the next case again finds exactly one.
    Poll();
  }
}

TEST_F(SdlGamepadLayoutTest, TheGameNamesTheControlsOfAnArrivingPadOnItsRecord) {
  auto game = std::make_unique<Game>(*platform_);
  InitGamepads(*game);
  const int index = AttachController("Virtual Pad");
  ASSERT_GE(index, 0);
  for (const PlatformEvent& e : Poll()) HandleEvent(*game, e);
  ASSERT_EQ(game->padConnected[1], 1);
  // Gamepads returns copies, so it is read after the game has handled the events. Controls start
  // out named by their own id, so "unknown" shows that naming took place.
  const std::vector<PadDevice> pads = platform_->Gamepads();
  ASSERT_EQ(pads.size(), 1u);
  ASSERT_FALSE(pads[0].controls.empty());
  // This desktop system is in no row of the naming table: every control is "unknown".
  for (const PadControl& control : pads[0].controls) EXPECT_EQ(control.name, "unknown") << control.id;
  SDL_JoystickDetachVirtual(index);
  Poll();
}

}  // namespace
