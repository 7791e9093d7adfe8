// Keeping players inside the place: walls, the horizon, items, platforms, and the exits.
#pragma once

struct Game;

// 1 while the player's animation keeps it off the floor.
int OffGround(Game& g, int p);
// One collision pass for player p after its animation step: bounds, walls, cell doors, cage
// faces, items, wall runs and, for the user's player, the exits.
void EnforceBlocks(Game& g, int p);
