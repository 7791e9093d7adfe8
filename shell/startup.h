// The start-up step: the defaults of the game object in their order, then the loading screen.
#pragma once

struct Game;

// Runs once when the program starts; ends with the loading screen's handler attached.
void StartUp(Game& g);

// The build constants for a device kind.
void SetBuildConstants(Game& g, int kind);
// The stage size, the design-space factors and the device's resolution and size.
void SetScreenState(Game& g);
// The tuning constants, the options' defaults, the button size, the key prompts and the render
// quality (applied to the stage at once).
void SetOptionDefaults(Game& g);
// The career's start-up values.
void SetGameStateDefaults(Game& g);
