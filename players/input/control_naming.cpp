/*
 * Turns the raw control ids of a pad, such as BUTTON_96, into display names. For a newly arrived
 * device, initialize asks NameFor about each control and writes back the names that differ.
 * NameFor takes the first table row that fits both system and device name, and searches that row's
 * runs of consecutive ids. That row also settles what an unlisted control is called, so later rows
 * are not tried.
 */
#include "players/input/control_naming.h"

#include <charconv>

#include "platform/platform.h"
#include "shell/game.h"

namespace ControlNaming {
namespace {

// Is needs the whole device name; Contains accepts it inside a longer one, as browsers add text
// around it.
enum class Match { Is, Contains };
enum class Host { Android, Windows, WindowsOrBrowser, Mac, Browser };

// Consecutive controls of one kind and their names: control `prefix` + first, + first + 1, ...
// are named in order until the list ends (at a null).
struct NameRun {
  const char* prefix;
  int first;
  // Unused entries are null and end the run early. A run with all 16 names has no null, so a
  // reader must also stop at 16.
  const char* names[16];
};

// The runs that the desktop XInput pad and the browser's RumblePad share; a run list ends at a
// run without a prefix.
constexpr NameRun kStandardRuns[] = {
    {"AXIS_", 0, {stickLeftX, stickLeftY, stickRightX, stickRightY}},
    {"BUTTON_", 4,
     {buttonA, buttonB, buttonX, buttonY, leftShoulder, rightShoulder, leftTrigger, rightTrigger,
      buttonBack, buttonStart, stickLeftButton, stickRightButton, dpadUp, dpadDown, dpadLeft,
      dpadRight}},
    {}};
// Ids such as BUTTON_98 and BUTTON_101 have no name here. The runs are split around them because a
// null inside a run would end it.
constexpr NameRun kOuyaRuns[] = {
    {"AXIS_", 0, {joystickLeftX, joystickLeftY}},
    {"AXIS_", 17, {joystickLeftTrigger}},
    {"AXIS_", 11, {joystickRightX}},
    {"AXIS_", 14, {joystickRightY}},
    {"AXIS_", 18, {joystickRightTrigger}},
    {"AXIS_", 32, {joystickGeneric}},
    {"BUTTON_", 19, {dpadUp, dpadDown, dpadLeft, dpadRight}},
    {"BUTTON_", 96, {buttonO, buttonA}},
    {"BUTTON_", 99, {buttonU, buttonY}},
    {"BUTTON_", 102,
     {triggerTopLeft, triggerTopRight, triggerBottomLeft, triggerBottomRight, joystickLeft,
      joystickRight}},
    {}};
// The third run covers AXIS_14 to AXIS_18, so AXIS_16 is place 2, dpadUpDown.
constexpr NameRun kAndroidXboxRuns[] = {
    {"AXIS_", 0, {joystickLeftX, joystickLeftY}},
    {"AXIS_", 11, {joystickRightX}},
    {"AXIS_", 14, {joystickRightY, dpadLeftRight, dpadUpDown, joystickLeftTrigger, joystickRightTrigger}},
    {"BUTTON_", 96, {buttonA, buttonB}},
    {"BUTTON_", 99, {buttonX, buttonY}},
    {"BUTTON_", 102, {triggerTopLeft, triggerTopRight}},
    {"BUTTON_", 106, {joystickLeft, joystickRight, buttonStart}},
    {}};
constexpr NameRun kWindowsRumblePadRuns[] = {
    {"AXIS_", 0, {stickLeftX, stickLeftY, stickRightX, stickRightY}},
    {"BUTTON_", 4,
     {dpadUp, dpadDown, dpadLeft, dpadRight, buttonX, buttonA, buttonB, buttonY, leftShoulder,
      rightShoulder, leftTrigger, rightTrigger, buttonBack, buttonStart, stickLeftButton,
      stickRightButton}},
    {}};
constexpr NameRun kMacXboxRuns[] = {
    {"AXIS_", 0, {stickLeftX, stickLeftY, leftTrigger, stickRightX, stickRightY, rightTrigger}},
    {"BUTTON_", 6,
     {dpadUp, dpadDown, dpadLeft, dpadRight, buttonStart, buttonBack, stickLeftButton,
      stickRightButton, leftShoulder, rightShoulder, buttonHome, buttonA, buttonB, buttonX, buttonY}},
    {}};
constexpr NameRun kBrowserXboxRuns[] = {
    {"AXIS_", 0, {stickLeftX, stickLeftY, leftTrigger, stickRightX, stickRightY, rightTrigger}},
    {"BUTTON_", 6,
     {buttonA, buttonB, buttonX, buttonY, leftShoulder, rightShoulder, stickLeftButton,
      stickRightButton, buttonStart, buttonBack, buttonHome, dpadUp, dpadDown, dpadLeft, dpadRight}},
    {}};
// AXIS_0 is listed as unknown to hold its place, so that the sticks start at AXIS_1.
constexpr NameRun kMacRumblePadRuns[] = {
    {"AXIS_", 0, {unknown, stickLeftX, stickLeftY, stickRightX, stickRightY}},
    {"BUTTON_", 5,
     {dpadUp, dpadDown, dpadLeft, dpadRight, buttonX, buttonA, buttonB, buttonY, leftShoulder,
      rightShoulder, leftTrigger, rightTrigger, buttonBack, buttonStart, stickLeftButton,
      stickRightButton}},
    {}};

// One row of the table: the devices it is for, on which system, its runs of names, and what a
// control outside the runs is called (null: it keeps its name).
struct NamingRow {
  Match match;
  const char* devices[3];
  Host host;
  const NameRun* runs;
  const char* others;
};

// The bracket in "Controller (STANDARD GAMEPAD" stays open because the browser's name goes on
// after it, for example with a vendor number.
constexpr NamingRow kRows[] = {
    {Match::Is, {"OUYA Game Controller"}, Host::Android, kOuyaRuns, nullptr},
    {Match::Is, {"Microsoft X-Box 360 pad"}, Host::Android, kAndroidXboxRuns, nullptr},
    {Match::Is, {"Xbox 360 Controller (XInput STANDARD GAMEPAD)"}, Host::WindowsOrBrowser, kStandardRuns, unknown},
    {Match::Is, {"Logitech Cordless RumblePad 2 USB"}, Host::Windows, kWindowsRumblePadRuns, unknown},
    {Match::Is, {"Gamepad for Xbox 360", "Wireless 360 Controller", "Controller"}, Host::Mac, kMacXboxRuns, unknown},
    {Match::Contains, {"Gamepad for Xbox 360", "Wireless 360 Controller", "Controller (STANDARD GAMEPAD"},
     Host::Browser, kBrowserXboxRuns, unknown},
    {Match::Is, {"Logitech Cordless RumblePad 2"}, Host::Mac, kMacRumblePadRuns, unknown},
    {Match::Contains, {"Logitech Cordless RumblePad 2"}, Host::Browser, kStandardRuns, unknown},
};

bool OnHost(Host host, std::string_view os) {
  switch (host) {
    // A report with a version, such as "Android 4.1", must match too.
    case Host::Android: return os.find(kAndroid) != std::string_view::npos;
    case Host::Windows: return os == kWindows;
    case Host::WindowsOrBrowser: return os == kWindows || os == kBrowser;
    case Host::Mac: return os == kMac;
    case Host::Browser: return os == kBrowser;
  }
  return false;
}

bool NamesDevice(const NamingRow& row, std::string_view device) {
  for (const char* name : row.devices) {
    // Rows with fewer than three devices leave nulls, and a string view must not be built from
    // one.
    if (name == nullptr) continue;
    if (row.match == Match::Is ? device == name : device.find(name) != std::string_view::npos) return true;
  }
  return false;
}

// The run's name for control `id`, null when the run does not hold it.
const char* RunName(const NameRun& run, std::string_view id) {
  const std::string_view prefix = run.prefix;
  // An id shorter than the prefix simply compares unequal, and once the prefix matches, the next
  // substr cannot start past the end.
  if (id.substr(0, prefix.size()) != prefix) return nullptr;
  const std::string_view digits = id.substr(prefix.size());
  int n = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The parse must use up every digit, so "BUTTON_4x" is refused, as are an empty or overflowing
  // number and one below the run's start.
  if (error != std::errc() || end != digits.data() + digits.size() || n < run.first) return nullptr;
  const int k = n - run.first;
  // Every place up to k must be named, so a number past the first null is outside the run even if
  // k is below 16.
  for (int i = 0; i <= k && i < 16; ++i) {
    if (run.names[i] == nullptr) return nullptr;
  }
  return k < 16 ? run.names[k] : nullptr;
}

}  // namespace

std::string NameFor(std::string_view device, std::string_view os, std::string_view id,
                    std::string_view current) {
  for (const NamingRow& row : kRows) {
    if (!OnHost(row.host, os) || !NamesDevice(row, device)) continue;
    // The empty run at the end of each list stops this loop; a list without it would be read past
    // its end.
    for (const NameRun* run = row.runs; run->prefix != nullptr; ++run) {
      if (const char* name = RunName(*run, id)) return name;
    }
    // The null test comes first, since a null here means that the control keeps its current name.
    return std::string(row.others ? std::string_view(row.others) : current);
  }
  if (os.find(kIos) != std::string_view::npos) return std::string(id);
  return unknown;
}

void initialize(Game& g, const PadDevice& device) {
  const std::string os = g.platform.Stage().os;
  for (const PadControl& control : device.controls) {
    // The name is matched exactly as the device reports it, and the control's present name goes in
    // as the one to keep.
    const std::string name = NameFor(device.name, os, control.id, control.name);
    if (name != control.name) g.platform.NameControl(device.id, control.id, name);
  }
}

}  // namespace ControlNaming
