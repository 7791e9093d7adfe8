// Keeping players inside the place: walls, the horizon, items, platforms, and the exits.
#pragma once

struct Game;

// 1 while the player's animation keeps it off the floor.
int OffGround(Game& g, int p);
void EnforceBlocks(Game& g, int p);
