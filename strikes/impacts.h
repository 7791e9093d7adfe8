// What a blow does: the one victim a standing attack finds, what every impact does to its
// victim, two strikes meeting, the depth-line test, down time, and a leap that comes down.
#pragma once

#include "animation/strike_calls.h"

struct Game;

// Contact classes of a hit: the head, the body, and a body kneeling or lying raised on a platform.
constexpr int kContactHead = 1, kContactBody = 2, kContactRaised = 4;

// The hit search of a standing attack (`FindImpacts`) and what any blow does to its victim
// (`ImpactChecks`) are declared in animation/strike_calls.h, with the down time (`GetDT`).
// Two strikes meeting: a victim whose own strike at p is still live may hit p back.
void DoubleImpact(Game& g, int attacker, int victim);
// Whether players a and b stand on one depth line for a hit, their ground lines within rangeY.
bool InLine(Game& g, int a, int b, int rangeY);
// Extra down time in whole frames for a knock of `pain`.
int AddDT(Game& g, double pain);
// A leaping attack comes down; one that hit nobody hurts the leaper, who falls by `landing`
// (0 hurt and falling, 1 onto the back, -1 onto the front).
void AttackFall(Game& g, int p, int landing);
// The hook a kick calls at its end with the striker's focus; it does nothing.
void KickInFinisher(Game& g, int p, int target);
// 1 while a player getting up from the floor with no down time left is not to be hit.
int RisingImmunity(Game& g, int p);
