// Starting a grapple move on a pair of players, and the events every move fires: the landing
// of a throw, being thrown off an item, and turning the pair.
#pragma once

#include "animation/grapple_calls.h"  // ExecuteMove, which the floors below call

struct Game;

// The landing of a throw or slam on the grappler's victim: sounds, pain by the grappler's
// Strength and the level (8 at most), down time, mind, head and weapon blows, a second victim
// hit too, the grappler's own balance, the item underfoot, and the witnesses. Style 0 a blow
// without a fall, 1 a fall, 2 onto the head, 3 a bending landing, other values only the thud.
void MoveImpact(Game& g, int grappler, int victim, int style, int level, int weapon);
// One time in four, a victim thrown from an item the grappler stands on flies off it in `dir`
// and takes airborne code `code`; the pairing ends.
void MoveThrowOuts(Game& g, int grappler, int victim, int dir, int code);
// Lets the grappler turn the pair toward its walk target (dir above 0) or away from it; a
// computer grappler takes the chance one time in six.
void DirectMove(Game& g, int grappler, int victim, int dir);
