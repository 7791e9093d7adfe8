// The objects floor's rules that the floors below it call back up during a frame: a player's body
// against the scene's objects, the hit flags that let each object strike a body once per move,
// and the blow of a held object. The objects folder defines them (body_collisions.cpp,
// weapon_handling.cpp).
#pragma once

struct Game;

// The body of player p against the items, loose objects and players it touches this frame, at
// the height of `limb` (0 the feet): bumped, broken, landed on or knocked over, each once a move.
// landing 1 a fall on the back, -1 on the front, 0 any other contact, -2 slammed into the floor.
void FindSmashes(Game& g, int p, int limb, int landing);
// Re-arms all of the player's hit flags.
void ResetStings(Game& g, int p);
// Re-arms the player's strike and its flags against every item and loose object, for a new
// swing within one move.
void ResetItemStings(Game& g, int p);
// A blow on a body standing or lying on an item: the item shakes, or with risk 1 may break.
void ShakePlatform(Game& g, int p, int risk);
// The held object's own blow on the victim, its effect divided by `level` (1 a full blow, 0 or
// less nothing); bodyPart 1 strikes the head. A worn object counts only in crushes and dives.
void WeaponImpact(Game& g, int attacker, int victim, int bodyPart, int level);
