// A player's body against the scene's objects, and the hit flags that let each object strike a
// body once per move.
#pragma once

struct Game;

// The player's body running into items: a rider's crash into an item wobbles both and may end
// the ride.
void FindSmashes(Game& g, int p, int limb, int landing);
// Re-arms all of the player's hit flags.
void ResetStings(Game& g, int p);
// Re-arms the player's strike and its flags against every item and loose object, for a new
// swing within one move.
void ResetItemStings(Game& g, int p);
// A body thrown down on the item it stands on: the item rattles and hurts the body by its damage.
void ShakePlatform(Game& g, int p, int risk);
