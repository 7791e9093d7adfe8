// The controls screen (screen 8): the input method, local multiplayer, and the key prompts or
// the on-screen button size; and the calibration screen (screen 9), where a diagram asks for one
// pad control at a time until the pad's whole map has been taught.
#pragma once

struct AssetCatalogue;
struct Game;

// Builds the controls screen and attaches its handler.
void OpenControlsScreen(Game& g);
// The controls screen's per-frame handler.
void ControlsScreen(Game& g);
// Builds the calibration screen and starts the calibration of port 1's pad.
void OpenCalibrationScreen(Game& g);
// The calibration screen's per-frame handler: shows the step asked and finishes.
void CalibrationScreen(Game& g);
// Registers the controls and calibration screens with the dispatcher.
void RegisterControlsScreens(Game& g);
// Registers the calibration diagram.
void RegisterControlsAssets(AssetCatalogue& cat);
