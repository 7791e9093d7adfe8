// What a blow does: the one victim a strike finds, what every impact does to its victim, the
// depth-line test, down time, and the shield of a player getting up.
#pragma once

struct Game;

// Hits one player in reach while the attacker's hit window is open: a plain reach test on the
// attacker's side and depth line, the pain taken from health; a rider's hit also unbalances.
void FindImpacts(Game& g, int attacker, int attackDir, double range, double impactY, double pain, int weapon);
// What any blow does to the victim (attacker 0 for a blow from no one): its grapples end, its
// taunt ends, it leaves its seat, a seated or climbing victim loses its balance.
void ImpactChecks(Game& g, int attacker, int victim);
// Whether players a and b stand on one depth line for a hit.
bool InLine(Game& g, int a, int b, int rangeY);
// A down time in whole frames for a blow of `pain`.
int GetDT(Game& g, int p, double pain);
// Down time added to what is left: pain x a random 0.5 to 1.0, in whole frames.
int AddDT(Game& g, double pain);
// 1 while a player getting up from the floor with no down time left is not to be hit.
int RisingImmunity(Game& g, int p);
