// A body flying through the air after a fall, throw or leap.
#pragma once

struct Game;

// Moves an airborne player one frame toward its landing line and lands it on the floor: the
// state timer becomes 1000 on landing, so the calling state sees it in the same frame.
void FlightPhysics(Game& g, int p);
