// The control-naming table: display names for the controls of a pad, written onto the pad's
// record as it arrives. Nothing in the game reads them back: input is keyed on control ids.
#pragma once

#include <string>
#include <string_view>

struct Game;
struct PadDevice;

namespace ControlNaming {

constexpr const char dpadUp[] = "dpadUp";
constexpr const char dpadDown[] = "dpadDown";
constexpr const char dpadLeft[] = "dpadLeft";
constexpr const char dpadRight[] = "dpadRight";
constexpr const char dpadUpDown[] = "dpadUpDown";
constexpr const char dpadLeftRight[] = "dpadLeftRight";
constexpr const char buttonA[] = "buttonA";
constexpr const char buttonB[] = "buttonB";
constexpr const char buttonX[] = "buttonX";
constexpr const char buttonY[] = "buttonY";
constexpr const char buttonO[] = "buttonO";
constexpr const char buttonU[] = "buttonU";
constexpr const char buttonStart[] = "buttonStart";
constexpr const char buttonBack[] = "buttonBack";
constexpr const char buttonHome[] = "buttonHome";
constexpr const char triggerTopLeft[] = "triggerTopLeft";
constexpr const char triggerTopRight[] = "triggerTopRight";
constexpr const char triggerBottomLeft[] = "triggerBottomLeft";
constexpr const char triggerBottomRight[] = "triggerBottomRight";
constexpr const char leftShoulder[] = "leftShoulder";
constexpr const char rightShoulder[] = "rightShoulder";
constexpr const char leftTrigger[] = "leftTrigger";
constexpr const char rightTrigger[] = "rightTrigger";
constexpr const char stickLeftX[] = "stickLeftX";
constexpr const char stickLeftY[] = "stickLeftY";
constexpr const char stickRightX[] = "stickRightX";
constexpr const char stickRightY[] = "stickRightY";
constexpr const char stickLeftButton[] = "stickLeftButton";
constexpr const char stickRightButton[] = "stickRightButton";
constexpr const char joystickLeft[] = "joystickLeft";
constexpr const char joystickRight[] = "joystickRight";
constexpr const char joystickLeftX[] = "joystickLeftX";
constexpr const char joystickLeftY[] = "joystickLeftY";
constexpr const char joystickLeftTrigger[] = "joystickLeftTrigger";
constexpr const char joystickRightX[] = "joystickRightX";
constexpr const char joystickRightY[] = "joystickRightY";
constexpr const char joystickRightTrigger[] = "joystickRightTrigger";
constexpr const char joystickGeneric[] = "joystickGeneric";
constexpr const char unknown[] = "unknown";

// The systems the platform reports it runs on, as the table tells them apart: phones by a
// report that contains their word, the desktops and the browser host by the exact report.
constexpr const char kAndroid[] = "Android";
constexpr const char kIos[] = "iOS";
constexpr const char kWindows[] = "Windows";
constexpr const char kMac[] = "Mac OS X";
constexpr const char kBrowser[] = "Emscripten";

// The name the table gives control `id` of a device called `device` on system `os`; a
// control the matching row leaves unchanged keeps `current`.
std::string NameFor(std::string_view device, std::string_view os, std::string_view id,
                    std::string_view current);
// Names every control of `device`, the device just added, on the platform's record of it.
void initialize(Game& g, const PadDevice& device);

}  // namespace ControlNaming
