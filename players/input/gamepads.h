// Gamepads: the ports they are given, their control maps, and how a control change becomes a
// port's state. The fixed layouts themselves are the platform's (platform/pad_layouts.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/pad_layouts.h"

struct Game;

constexpr int kCalibratedPadType = 10;
constexpr int kGameScreen = 50;
constexpr int kCalibrationScreen = 9;
constexpr int kMaxDeviceName = 64;  // characters of a device's name that the game keeps

// Fills the fixed control maps and their inversion flags and traces whether pads are supported.
void InitGamepads(Game& g);
// A device arrived: a device new to the game takes the first empty port of 1..4, in the
// platform's order, and a player whose pad was pulled from that port is given it back.
void ControllerActivated(Game& g, int deviceId, const std::string& name);
// A device went away: its port is emptied and its player is driven from the keyboard at once;
// with port 1 empty the menus and the user go back to the keyboard too.
void ControllerRemoved(Game& g, int deviceId);
// A control of device `deviceId` changed: the port bound to the device maps it.
void GamepadControl(Game& g, int deviceId, std::string_view id, double value);
// Writes a control change into port `port` (1..4) through the map of the port's type.
void MapGamepad(Game& g, int port, std::string_view id, double value);
// 1 while port `port` holds a button that advances a conversation or confirms a choice.
int ButtonPressed(Game& g, int port);
