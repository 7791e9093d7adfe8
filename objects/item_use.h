// What players and the other subsystems do with the scene items: sitting down, finding one in
// reach, keeping a pushed one off the walls, fire, the witnesses' view of a deed done with an
// object, television and the vending machines.
// What the floors below call of them is declared in animation/object_calls.h.
#pragma once

#include "animation/object_calls.h"

struct Game;

// Seats an idle or walking player on a free seat item (item 0: the nearest within 20 of its feet).
void FindSeat(Game& g, int p, int item);
// Rests the item on an unbroken item at (x, y); the supporting item, 0 none.
int StackItem(Game& g, int item, double x, double y);
// Keeps item i's push target on the floor band and on its own side of every wall block.
void ItemPushLimits(Game& g, int i);
// Puts item i's fire out; slot 0 does nothing.
void ExtinguishItem(Game& g, int i);
// How player p watches television item i: 0 not, 1 standing, 2 seated.
int WatchingTV(Game& g, int p, int i);
