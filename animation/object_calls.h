// The objects floor's rules that the floors below it call back up during a frame: a player's body
// against the scene's objects and the hit flags that let each object strike a body once per move;
// the blow of a held object; reaching for, handing over, dropping and making objects; items in
// reach, fire and the witnesses of a deed done with one; spurts; and the effects of using what is
// in the hand. The objects folder defines them (body_collisions.cpp, weapon_handling.cpp,
// item_use.cpp, scene_weapons.cpp, the effects and prop_use.cpp); its own headers include this one,
// so their users see one list.
#pragma once

struct Game;

// ---- A body against the objects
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

// ---- Held objects
// 1 when scene weapon w is within reach of (x, y) for player p.
int WeaponRange(Game& g, int p, int w, double x, double y, int offset);
// 1 when the player can hand its object to player v.
int GiveViable(Game& g, int p, int v, int rangeX);
// The held object slips from the hand with a chance of (risk + 1) in 1000, doubled for a steel
// chair; a computer player then sets out to fetch it again.
void DropWeapon(Game& g, int p, int risk);
// The held object, if any, is set down where the player stands, and nobody goes to fetch it.
void PutWeaponDown(Game& g, int p);
// Player p takes object w, out of player v's hands when v > 0 (a theft), answering a ringing phone.
void SnatchWeapon(Game& g, int p, int v, int w);
// 1 when the player stands placed to shoot at the yard's hoop.
int BasketViable(Game& g, int p);
// Adds a new object of `specificType` (0 draws one) to the scene and the stock, tossed up from
// height `spawnY` at x `spawnX` onto floor line `spawnZ`, facing `dir`. Its scene slot, or 0 when
// none is made (the stock or the scene is full; the trace says which).
int CreateWeapon(Game& g, int specificType, int replace, double spawnX, double spawnY, double spawnZ, int dir);
// Takes scene weapon w out of play: it is let go and parked out of view, and its stock slot
// becomes free when the scene ends.
void RemoveWeapon(Game& g, int w);
// Sets scene weapon w on fire.
void IgniteWeapon(Game& g, int w);
// The effects of using held object w (0 none) while taunt pose `pose` shows, once a frame from
// the taunt's fourth frame: health, balance and morale, stats, sounds and spurts, consumables
// running out, and the taunt cut short when the hand is empty or the player dizzy.
void PropEffects(Game& g, int p, int pose, int w);

// ---- Items
// The free scene item within reach of (x, y), nearest first; 0 none. Only slots a pick-up
// target can name are offered.
int NearestItem(Game& g, int p, double x, double y, int offset);
// The last unbroken vending machine the player stands at, 0 none.
int VendingVicinity(Game& g, int p);
// Sets item i on fire when it can burn and is not burning yet.
void IgniteItem(Game& g, int i);
// The witnesses of player p's deed with an object (an item slot up to 100, 100 + n scene weapon
// n); victim v and the doer are no witnesses.
void AlertToItem(Game& g, int p, int v, int object);
// The user's player getting in the way of television item i: every watcher complains.
void DisturbTV(Game& g, int p, int i);

// ---- Spurts
// A puff or spray of `style` at (x, y) on floor line z (0 or less: y), facing dir (0 a random
// side), from the next spurt of the pool; the slot made is left in spurtRotor.
void CreateSpurt(Game& g, int style, double size, int dir, double angle, double x, double y, double z);
// A spurt of particles of `style` from a limb of the player (direction 0 a random side, +1 the
// limb's front, -1 its back; size 0..1), from the next spurt of the pool.
void SpurtFromLimb(Game& g, int p, int limb, int direction, int style, double size);
