// Building and removing the place of a game scene: its background, cell rows, scenery
// sprites, wall blocks and the camera's starting offset.
#pragma once

struct Game;

// Builds the location gamLocation: sizes, background, cells, scenery, walls, exits; places the
// camera from gamCamX, gamCamY.
void LoadWorld(Game& g);
// Removes every display object LoadWorld made.
void RemoveWorld(Game& g);
