// The on-screen direction pad and five buttons of touch builds, read into the same direction and
// key flags the desktop keyboard sets, and those flags copied into a pad port.
#pragma once

struct AssetCatalogue;
struct Game;

// Builds the pad and the buttons, hidden until the first reading, scaled by the Button Size.
void LoadVirtualControls(Game& g);
// Removes the pad and the buttons from the display.
void RemoveVirtualControls(Game& g);
// Reads the touch slots into the direction and key flags for button-driven player p.
void VirtualInput(Game& g, int p);
// Copies the direction and key flags into pad port `port`.
void MapKeysToGamepad(Game& g, int port);
// The pad's arrow ("DPad") and the five lettered buttons ("Buttons").
void RegisterOnscreenControlsArt(AssetCatalogue& cat);

// Where the on-screen controls sit on the stage, in whole pixels.
struct ControlSpot {
  int x = 0, y = 0;
};
ControlSpot PadCentre(const Game& g);
// Button 1..5: attack, grapple, run, pick up, gesture.
ControlSpot ButtonSpot(const Game& g, int button);
