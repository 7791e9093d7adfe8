// A body flying through the air after a fall, throw or leap, and what a diving body hits.
#pragma once

struct Game;

// Moves an airborne player one frame toward its landing line and lands it on the floor: the
// state timer becomes 1000 on landing, so the calling state sees it in the same frame. A body
// that comes down without having hit anybody is hurt by the crash.
void FlightPhysics(Game& g, int p);
// The hit test of diver p: every other player it can still hit is struck standing or lying, or
// catches the diver into a grapple move of its own. `range` is the reach in percent of the
// diver's size and `pain` the base pain; style 1 hits standing and bent bodies only, style 2
// also kneeling and lying ones (standing ones at half pain); weapon 1 or 2 adds the held
// object's blow at full or half strength. Once the diver is caught or has gone on into a move,
// nobody else meets it in this pass.
void FindFlyingImpacts(Game& g, int p, double range, double pain, int style, int weapon);
