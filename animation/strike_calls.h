// The strike floor's entry points that the animation step and its families call back up: the
// step hands the strike, crush and leap codes to their handlers, a family's blow looks for its
// victim or tells the victim it was hit, a fallen body takes its down time, and a thrown or
// falling body flies. The strikes folder defines them.
#pragma once

struct Game;

// One frame of a strike 1001-1199: the standing strikes, the big and running attacks, the gun
// shots and the swings. Wind-up, strike poses, the hit window, the slide, landings and the
// hand-over; a code with no script returns the player to standing.
void AttackAnims(Game& g, int p);
// One frame of an attack on a downed opponent 1201-1299: wind-up, flight, the blow at the floor,
// the landing, and the crash of a jumping drop that finds nobody.
void CrushAnims(Game& g, int p);
// One frame of a leap 1300-1399: the crouched take-off on a platform, which aims and launches,
// and the dives with their flight, hit test and landing.
void FlyingAnims(Game& g, int p);

// The hit search of a standing attack by p: at most one victim in front (attackDir +1) or
// behind (-1) within `range` percent of p's size, on p's depth line and touched at world height
// impactY, is hit with `pain` (100 a plain punch); `weapon` 1 adds the held object's effect.
// The grab attempt links the pair instead. p's hit flag clears exactly when somebody was hit.
void FindImpacts(Game& g, int attacker, int attackDir, double range, double impactY, double pain, int weapon);
// What any blow does to the victim (attacker 0 for a blow from no one): its grapples end, its
// taunt ends, it leaves its seat, it turns on its attacker and the witnesses are alerted.
void ImpactChecks(Game& g, int attacker, int victim);
// A down time in whole frames for a blow of `pain`: longer the less health is left.
int GetDT(Game& g, int p, double pain);

// Moves an airborne player one frame toward its landing line and lands it on the floor: the
// state timer becomes 1000 on landing, so the calling state sees it in the same frame. A body
// that comes down without having hit anybody is hurt by the crash.
void FlightPhysics(Game& g, int p);
