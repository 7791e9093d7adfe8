// The wall blocks of the current place: four-cornered pieces of floor nothing may enter.
#pragma once

struct Game;

// Sets no_blocks and the corners of every block of gamLocation from the arena, the cell centres
// and the cage's rest positions.
void MeasureBlocks(Game& g);
// Whether the floor point lies strictly inside wall block v of the current place (on an edge is
// outside, as collision stops walkers on it).
bool InsideBlock(const Game& g, int v, double x, double y);
// Whether the floor point lies strictly inside any wall block of the current place.
bool InsideAnyBlock(const Game& g, double x, double y);
