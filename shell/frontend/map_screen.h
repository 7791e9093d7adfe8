// The transit-map screen (screen 91): a map of the prison between two scenes, with the place
// just left and the place entered lit, while the population off screen moves on and the career
// and the world are stored.
#pragma once

struct Game;

// The tints of a lit area and of an area at rest.
constexpr double kAreaLitRed = 1, kAreaLitGreen = 0.95, kAreaLitBlue = 0.75;

// Builds the transit-map screen and attaches its handler.
void OpenMapScreen(Game& g);
// The transit map's per-frame handler: lights the place entered and finishes on its eleventh frame.
void MapScreen(Game& g);
// Registers the save and transit-map screens with the dispatcher.
void RegisterShellScreens(Game& g);
