// Stand-ins for the routines of subsystems not built yet that the animation step calls. Each is
// replaced by its owner's routine when that subsystem lands.
#pragma once

struct Game;

// Stand-in for the state families and move engines not built yet (grapples, strikes, falls,
// down and crawl, dying and sleep, platforms, object handling, wearing): the player goes back to
// idle and lets go of anyone it holds. Replaced family by family as they land.
void UnbuiltFamily(Game& g, int p);

// Where a taunt pose may show: 0 nowhere, 1 the whole body, 2 the upper body only.
// Stand-in until the grapple subsystem's move rules land.
int TauntViable(Game& g, int p);
// Object gestures a player starts by itself after triggerTim frames with something in its hand.
// Stand-in until the grapple subsystem's taunt triggers land.
void AutomaticTaunts(Game& g, int p, int triggerTim);
// A running toilet urge or vomiting keeps its gesture up and counts down.
// Stand-in until the status subsystem's bodily functions land (no new urges, no accidents).
void BodilyFunctions(Game& g, int p);
// The effects of using the held object while its taunt pose shows.
// Stand-in until the items subsystem lands: props have no effect yet.
void PropEffects(Game& g, int p, int pose, int w);
// The held object slips from the hand with a chance of (risk + 1) in 1000, doubled for a steel chair.
// Stand-in until the items subsystem lands (the object is let go where it is).
void DropWeapon(Game& g, int p, int risk);
// Re-arms all of the player's hit flags.
// Stand-in until the items subsystem lands.
void ResetStings(Game& g, int p);
// Hits one player in reach while the attacker's hit window is open.
// Stand-in until the strikes subsystem lands: a plain reach test and the pain taken from health.
void FindImpacts(Game& g, int attacker, int attackDir, double range, double impactY, double pain, int weapon);
// The player's body running into items.
// Stand-in until the items subsystem lands: only a rider's crash into an item.
void FindSmashes(Game& g, int p, int limb, int landing);
