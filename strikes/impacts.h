// What a blow does: the one victim a standing attack finds, what every impact does to its
// victim, two strikes meeting, the depth-line test, down time, and a leap that comes down.
#pragma once

struct Game;

// Contact classes of a hit: the head, the body, and a body kneeling or lying raised on a platform.
constexpr int kContactHead = 1, kContactBody = 2, kContactRaised = 4;

// The hit search of a standing attack by p: at most one victim in front (attackDir +1) or
// behind (-1) within `range` percent of p's size, on p's depth line and touched at world height
// impactY, is hit with `pain` (100 a plain punch); `weapon` 1 adds the held object's effect.
// The grab attempt links the pair instead. p's hit flag clears exactly when somebody was hit.
void FindImpacts(Game& g, int attacker, int attackDir, double range, double impactY, double pain, int weapon);
// What any blow does to the victim (attacker 0 for a blow from no one): its grapples end, its
// taunt ends, it leaves its seat, it turns on its attacker and the witnesses are alerted.
void ImpactChecks(Game& g, int attacker, int victim);
// Two strikes meeting: a victim whose own strike at p is still live may hit p back.
void DoubleImpact(Game& g, int attacker, int victim);
// Whether players a and b stand on one depth line for a hit, their ground lines within rangeY.
bool InLine(Game& g, int a, int b, int rangeY);
// A down time in whole frames for a blow of `pain`: longer the less health is left.
int GetDT(Game& g, int p, double pain);
// Extra down time in whole frames for a knock of `pain`.
int AddDT(Game& g, double pain);
// A leaping attack comes down; one that hit nobody hurts the leaper, who falls by `landing`
// (0 hurt and falling, 1 onto the back, -1 onto the front).
void AttackFall(Game& g, int p, int landing);
// The hook a kick calls at its end with the striker's focus; it does nothing.
void KickInFinisher(Game& g, int p, int target);
// 1 while a player getting up from the floor with no down time left is not to be hit.
int RisingImmunity(Game& g, int p);
