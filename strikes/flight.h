// A body flying through the air after a fall, throw or leap, and what a diving body hits.
#pragma once

#include "animation/strike_calls.h"

struct Game;

// `FlightPhysics`, the flight of an airborne body, is declared in animation/strike_calls.h.
// The hit test of diver p: every other player it can still hit is struck standing or lying, or
// catches the diver into a grapple move of its own. `range` is the reach in percent of the
// diver's size and `pain` the base pain; style 1 hits standing and bent bodies only, style 2
// also kneeling and lying ones (standing ones at half pain); weapon 1 or 2 adds the held
// object's blow at full or half strength. Once the diver is caught or has gone on into a move,
// nobody else meets it in this pass.
void FindFlyingImpacts(Game& g, int p, double range, double pain, int style, int weapon);
