#include "players/input/control_naming.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"
#include "players/input/gamepads.h"

namespace {

TEST(ControlNamingTable, RowsByDeviceNameAndSystem) {
  struct Case {
    const char *device, *os, *id, *current, *name;
  } cases[] = {
      // The phone rows name what they list and leave the rest as it was.
      {"OUYA Game Controller", "Android 4.1", "BUTTON_21", "", "dpadLeft"},
      {"OUYA Game Controller", "Android", "BUTTON_107", "", "joystickRight"},
      {"OUYA Game Controller", "Android", "AXIS_32", "", "joystickGeneric"},
      {"OUYA Game Controller", "Android", "BUTTON_108", "kept", "kept"},
      {"Microsoft X-Box 360 pad", "Android", "AXIS_16", "", "dpadUpDown"},
      {"Microsoft X-Box 360 pad", "Android", "BUTTON_108", "", "buttonStart"},
      {"Microsoft X-Box 360 pad", "Android", "BUTTON_101", "kept", "kept"},
      // The desktop and browser rows call what they do not list "unknown".
      {"Xbox 360 Controller (XInput STANDARD GAMEPAD)", "Windows", "BUTTON_13", "", "buttonStart"},
      {"Xbox 360 Controller (XInput STANDARD GAMEPAD)", "Emscripten", "AXIS_3", "", "stickRightY"},
      {"Xbox 360 Controller (XInput STANDARD GAMEPAD)", "Windows", "BUTTON_20", "kept", "unknown"},
      {"Logitech Cordless RumblePad 2 USB", "Windows", "BUTTON_9", "", "buttonA"},
      {"Controller", "Mac OS X", "BUTTON_16", "", "buttonHome"},
      {"Wireless 360 Controller", "Mac OS X", "AXIS_5", "", "rightTrigger"},
      {"My Controller (STANDARD GAMEPAD Vendor: 045e)", "Emscripten", "BUTTON_17", "", "dpadUp"},
      {"Logitech Cordless RumblePad 2", "Mac OS X", "AXIS_0", "", "unknown"},
      {"Logitech Cordless RumblePad 2", "Mac OS X", "BUTTON_20", "", "stickRightButton"},
      {"Logitech Cordless RumblePad 2 (STANDARD GAMEPAD)", "Emscripten", "BUTTON_4", "", "buttonA"},
      // An exact name on another system, a near name, and an id past a run fall through.
      {"OUYA Game Controller", "Windows", "BUTTON_21", "kept", "unknown"},
      {"Controller 2", "Mac OS X", "BUTTON_16", "", "unknown"},
      {"Xbox 360 Controller (XInput STANDARD GAMEPAD)", "Windows", "BUTTON_4x", "", "unknown"},
      {"Xbox 360 Controller (XInput STANDARD GAMEPAD)", "Windows", "AXIS_4", "", "unknown"},
      // iOS names a control by its id; every other system calls it "unknown".
      {"Any Pad", "iOS 7", "BUTTON_3", "", "BUTTON_3"},
      {"OUYA Game Controller", "Linux", "BUTTON_21", "BUTTON_21", "unknown"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ControlNaming::NameFor(c.device, c.os, c.id, c.current), c.name)
        << c.device << " on " << c.os << ": " << c.id;
  }
}

struct ControlNamingTest : GameTest {
  void SetUp() override { InitGamepads(g); }
  static PadDevice Pad(int id, const char* name) {
    return PadDevice{id, name, {{"BUTTON_96", "BUTTON_96"}, {"BUTTON_108", "BUTTON_108"}, {"AXIS_0", "AXIS_0"}}};
  }
  std::string NameOf(int pad, const char* control) const {
    for (const PadControl& c : platform.pads[pad].controls) {
      if (c.id == control) return c.name;
    }
    return "(none)";
  }
};

TEST_F(ControlNamingTest, AnArrivalNamesTheControlsOfTheDeviceJustAdded) {
  platform.stage.os = "Android";
  platform.pads.push_back(Pad(1, "OUYA Game Controller"));
  ControllerActivated(g, 1, "OUYA Game Controller");
  EXPECT_EQ(NameOf(0, "BUTTON_96"), "buttonO");
  EXPECT_EQ(NameOf(0, "AXIS_0"), "joystickLeftX");
  EXPECT_EQ(NameOf(0, "BUTTON_108"), "BUTTON_108") << "a control the row leaves alone keeps its name";

  // Only the new device is named: the first keeps its names when the system reads otherwise.
  platform.stage.os = "iOS";
  platform.pads.push_back(Pad(2, "Another Pad"));
  platform.pads[1].controls[0].name = "before";
  ControllerActivated(g, 2, "Another Pad");
  EXPECT_EQ(NameOf(1, "BUTTON_96"), "BUTTON_96");
  EXPECT_EQ(NameOf(0, "BUTTON_96"), "buttonO");

  // On this desktop every control is "unknown", and the names change nothing the pad does.
  platform.stage.os = "Linux";
  platform.pads.push_back(Pad(3, "Xbox Wireless"));
  ControllerActivated(g, 3, "Xbox Wireless");
  EXPECT_EQ(NameOf(2, "BUTTON_96"), "unknown");
  GamepadControl(g, 3, "BUTTON_4", 1);
  EXPECT_EQ(g.padButtonZ[3], 1);
}

}  // namespace
