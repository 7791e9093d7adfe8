// The input state that the input handlers record between frames and the next frame reads.
#pragma once

#include <array>
#include <string>

struct InputTables {
  // Pointer: 1 while the button is held, -1 released and not yet consumed, 0 idle.
  int cClick = 0;
  int cMouseX = 0, cMouseY = 0;    // where the latest press was
  int cMouseSX = 0, cMouseSY = 0;  // where the current hold began
  int cPointerX = 0, cPointerY = 0;  // where the pointer is now (menus use it for hover focus)
  // Abstract screen commands, held levels.
  int cExit = 0, cAccess = 0, cPause = 0;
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
};
