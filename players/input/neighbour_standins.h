// Small stand-ins for the routines of the animation, strike, object and conversation
// subsystems that the input commands and target tests call before those subsystems exist.
// They live in their own namespace so that the real routines can arrive beside them; each
// comment names the subsystem that replaces it.
#pragma once

struct Game;

namespace standin {

// Posture class of the player's state: 0 not hittable, 1 standing, 2 bent low, 3 kneeling,
// 4 lying (animation subsystem).
int AttackViable(Game& g, int p);
// 1 when the player's state lets a fall begin once its balance runs out (animation subsystem).
int CollapseViable(Game& g, int p);
// The prayer position 1..3 where the player stands, 0 where it cannot pray (animation subsystem).
int PrayerViable(Game& g, int p);
// The gesture command: buying, pocketing, digging, praying or a taunt pose (animation subsystem).
void TriggerTaunt(Game& g, int p);
// Knocks the player down from its current state (animation subsystem).
void TriggerFall(Game& g, int p);
// Pairs a grappler with its victim and starts the move (animation subsystem).
void ExecuteMove(Game& g, int p, int v, int code, int startTim);
// 1 while a player getting up from the floor with no down time left is not to be hit (strikes).
int RisingImmunity(Game& g, int p);
// Whether two players stand on one depth line (strikes subsystem).
bool InLine(Game& g, int a, int b, int rangeY);
// A down time in whole frames for a blow of `pain` (strikes subsystem).
int GetDT(Game& g, int p, double pain);
// The free scene item within reach of (x, y), nearest first; 0 none (objects subsystem).
int NearestItem(Game& g, int p, double x, double y, int offset);
// The scene weapon within reach of (x, y), nearest first; 0 none (objects subsystem).
int NearestWeapon(Game& g, int p, double x, double y, int offset);
// 1 when scene weapon w is within reach of (x, y) (objects subsystem).
int WeaponRange(Game& g, int p, int w, double x, double y, int offset);
// 1 when the player can hand its object to player v (objects subsystem).
int GiveViable(Game& g, int p, int v, int rangeX);
// Rests the item on an unbroken item at (x, y); the supporting item, 0 none (objects subsystem).
int StackItem(Game& g, int item, double x, double y);
// The last unbroken vending machine the player stands at, 0 none (objects subsystem).
int VendingVicinity(Game& g, int p);
// 1 or 2 when the player is that actor of the running conversation, else 0 (conversations).
int FindActor(Game& g, int p);

}  // namespace standin
