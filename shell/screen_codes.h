// The screen codes: the values of `screen`, `newScreen` and `oldScreen`, which rules on every
// floor test to know whether a game scene, the editor or the court is running.
#pragma once

// ScreenCode: the value of `screen`, `newScreen` and `oldScreen`.
enum ScreenCode : int {
  kScreenLoading = 0,
  kScreenFramer = -1,
  kScreenTitles = 1,
  kScreenOptions = 2,
  kScreenDisplay = 3,
  kScreenControls = 8,
  kScreenCalibration = 9,
  kScreenGame = 50,
  kScreenEditor = 60,
  kScreenEditSelect = 61,
  kScreenCourt = 71,
  kScreenSave = 90,
  kScreenMap = 91,
};
