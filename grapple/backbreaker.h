// The backbreaker's own finish: the victim dropped back first across the grappler's knee, then
// turned over and let fall on its face. The press lift family plays its lift.
#pragma once

struct Game;

// One frame of the Backbreaker 332 from its finish on (tick 96).
void Backbreaker(Game& g, int G, int V);
