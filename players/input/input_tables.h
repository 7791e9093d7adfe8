// The input state that the input handlers record between frames and the next frame reads.
#pragma once

#include <array>
#include <string>
#include <vector>

struct InputTables {
  int keyMessageTim = 0;  // the key prompts' timer
  int buttonIndent = 0;   // how far the on-screen buttons raise the clock and day texts
  // The on-screen controls: arrows 1..4 (up, right, down, left), buttons 1..5, and their scale.
  std::array<int, 5> gDirection{};
  std::array<int, 6> gButton{};
  double buttonResX = 1, buttonResY = 1;
  int meterFoc = 0;       // the player the status meter shows
  int meterClip = 0;      // the status meter's sprite, 0 while there is none
  int meterOldFoc = 0;    // the player the meter showed last, 0 after it was made
  // The meter's flash timers: 0 the cash, 1..4 the stats; above 0 green, below 0 red.
  std::array<int, 5> meterStatTim{};
  int meterUrgeShown = 0;  // 1 while the toilet icon and bar are up
  // The key prompts 1..no_keys (gKey[1] 0: the scene has none) and the caption they show.
  int no_keys = 0;
  std::array<int, 12> gKey{};
  std::string keyMessage;
  // Touch slots 1..3: the finger's touch-point id + 1 (0 free), frames held (falling while
  // free), where it is now and where its stroke began, in stage pixels.
  std::array<int, 4> cTouch{}, cTouchTim{};
  std::array<double, 4> cTouchX{}, cTouchY{}, cTouchSX{}, cTouchSY{};
  int cTouchCount = 0;  // the slot the latest touch claimed
  // Swipes of the main finger: -1 left, 1 right, -11 up, 11 down; -2, 2, -12, 12 reversed.
  int cZigZag = 0;
  // Pointer: 1 while the button is held, -1 released and not yet consumed, 0 idle.
  int cClick = 0;
  int cMouseX = 0, cMouseY = 0;    // where the latest press was
  int cMouseSX = 0, cMouseSY = 0;  // where the current hold began
  int cPointerX = 0, cPointerY = 0;  // where the pointer is now (menus use it for hover focus)
  // Abstract screen commands, held levels.
  int cExit = 0, cAccess = 0, cPause = 0;
  // Two-finger gesture: 1 pinching, -1 spreading, 2..10 a completed pinch, -2..-10 a spread.
  int cPinch = 0;
  double cUp = 0, cDown = 0, cLeft = 0, cRight = 0;
  // Key flags, 1 while held.
  int keyA = 0, keyS = 0, keyZ = 0, keyX = 0, keySpace = 0, keyP = 0, keyD = 0, keyF = 0;
  int keyG = 0, keyW = 0, keyMinus = 0, keyPlus = 0, keyDelete = 0;
  std::array<int, 10> keyNum{};
  // Gamepad ports 0..4 (0 is the keyboard): the device's name and its layout type.
  std::array<std::string, 5> padDeviceName{"Device 0", "Device 1", "Device 2", "Device 3", "Device 4"};
  std::array<int, 5> padType{};
  std::array<int, 5> padConnected{};
  std::array<double, 5> padUp{}, padDown{}, padLeft{}, padRight{};
  std::array<double, 5> padButtonA{}, padButtonS{}, padButtonZ{}, padButtonX{};
  std::array<double, 5> padRightStickX{}, padRightStickY{};
  std::array<double, 5> padLeftStickX{}, padLeftStickY{};
  std::array<double, 5> padLeftShoulder{}, padRightShoulder{}, padLeftTrigger{}, padRightTrigger{};
  std::array<double, 5> padSelect{}, padStart{}, padHome{};
  std::array<int, 5> padTaunt{};  // derived each frame from the pad's values
  // The platform's device id bound to each port, -1 while none is.
  std::array<int, 5> padDeviceId{-1, -1, -1, -1, -1};
  // Devices beyond the fourth: they drive port 1 through port 1's map.
  std::vector<int> padExtraDevices;
  // Control maps by pad type (0..10), then by pad function 1..21 (slot 0 unused).
  std::array<std::array<std::string, 22>, 11> padMap{};
  // Stick inversion by pad type: 1 = the axis value is negated.
  std::array<int, 11> padInvertLeftX{}, padInvertLeftY{}, padInvertRightX{}, padInvertRightY{};
  std::string padCalibrated;  // the device name the calibrated map belongs to
  // What the calibrated map and its flags were when the calibration screen opened.
  std::array<std::string, 22> calibrationOldMap{};
  std::array<int, 4> calibrationOldInvert{};
  // The calibration screen's diagram and the pad name shown on it.
  int gControlDiagram = 0, gControllerName = 0;
  // Diagnostics: the latest device listed at an arrival, and the latest non-zero control.
  std::string testDevice, testInput;
};
