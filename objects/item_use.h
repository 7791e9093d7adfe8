// What players and the other subsystems do with the scene items: sitting down, finding one in
// reach, keeping a pushed one off the walls, fire, the witnesses' view of a deed done with an
// object, television and the vending machines.
#pragma once

struct Game;

// Seats an idle or walking player on a free seat item (item 0: the nearest within 20 of its feet).
void FindSeat(Game& g, int p, int item);
// The free scene item within reach of (x, y), nearest first; 0 none. Only slots a pick-up
// target can name are offered.
int NearestItem(Game& g, int p, double x, double y, int offset);
// Rests the item on an unbroken item at (x, y); the supporting item, 0 none.
int StackItem(Game& g, int item, double x, double y);
// The last unbroken vending machine the player stands at, 0 none.
int VendingVicinity(Game& g, int p);
// Keeps item i's push target on the floor band and on its own side of every wall block.
void ItemPushLimits(Game& g, int i);
// Sets item i on fire when it can burn and is not burning yet.
void IgniteItem(Game& g, int i);
// Puts item i's fire out; slot 0 does nothing.
void ExtinguishItem(Game& g, int i);
// The witnesses of player p's deed with an object (an item slot up to 100, 100 + n scene weapon
// n); victim v and the doer are no witnesses.
void AlertToItem(Game& g, int p, int v, int object);
// How player p watches television item i: 0 not, 1 standing, 2 seated.
int WatchingTV(Game& g, int p, int i);
// The user's player getting in the way of television item i: every watcher complains.
void DisturbTV(Game& g, int p, int i);
