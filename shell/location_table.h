// The rows of the location table: names, sizes, horizons and ambiences of the world's places.
#pragma once

struct Game;

// Fills rows 0..20 of the location table and sets the current-scene size to its start-up values.
void LoadLocations(Game& g);
