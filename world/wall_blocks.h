// The wall blocks of the current place: four-cornered pieces of floor nothing may enter.
#pragma once

struct Game;

// Sets no_blocks and the corners of every block of gamLocation from the arena, the cell centres
// and the cage's rest positions.
void MeasureBlocks(Game& g);
