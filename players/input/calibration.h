// Gamepad calibration: teaching the game a pad's controls one at a time, and keeping the taught
// map in the store "Calibration" under the pad's name.
#pragma once

#include <string_view>

struct Game;

// Starts a calibration of port 1's pad: the calibrated map starts as a copy of the map the pad
// uses now, with its inversion flags cleared; the map and flags it replaces are remembered.
void BeginCalibration(Game& g);
// Offers a control change to the step being asked (`foc`).
void CalibrationCapture(Game& g, std::string_view id, double value);
// Gives the calibrated map to port 1's pad (and to every pad of the same name) and stores it.
void CompleteCalibration(Game& g);
// Abandons a calibration: the calibrated map and flags return to what they were at the start.
void CancelCalibration(Game& g);
// Writes the calibrated map to the store.
void SaveCalibration(Game& g);
// Brings a stored map back when port 1 holds the pad it was made for.
void LoadCalibration(Game& g);
