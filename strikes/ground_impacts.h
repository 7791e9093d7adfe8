// Blows at the floor: the one body a blow aimed low touches, the short reaction a struck body on
// the ground takes, and the shield of a player getting up.
#pragma once

struct Game;

// The blow of `attacker` at the floor at world x impactX: the one kneeling, lying or bent-low
// body it touches is hurt by `pain` (weapon level 1 full, 2 half adds the held object's effect)
// and reacts; the ground grab pairs the two instead, reviving a dying body. `range` is kept for
// the callers' sake and changes nothing: the touch margin is half the body's size.
void FindGroundImpacts(Game& g, int attacker, double impactX, double range, double pain, int weapon);
// The reaction code of a struck body on the ground by the side it lies on: 68 on the back,
// 69 face down, 79 onto all fours. The body stops sliding.
int GroundReaction(Game& g, int p);
