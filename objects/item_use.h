// What a player does with the scene items around it: sitting down, finding one in reach, resting
// one on another, and finding a vending machine to buy from.
#pragma once

struct Game;

// Seats an idle or walking player on a free seat item (item 0: the nearest within 20 of its feet).
void FindSeat(Game& g, int p, int item);
// The free scene item within reach of (x, y), nearest first; 0 none.
int NearestItem(Game& g, int p, double x, double y, int offset);
// Rests the item on an unbroken item at (x, y); the supporting item, 0 none.
int StackItem(Game& g, int item, double x, double y);
// The last unbroken vending machine the player stands at, 0 none.
int VendingVicinity(Game& g, int p);
