// The input floor's rules that the floors below it call back up during a frame: what the player's
// controls give, a swipe from the chest, and whom a player may attend to, see and touch. The
// players/input folder defines them (commands.cpp, targets.cpp, touch_input.cpp).
#pragma once

struct Game;

// 1 while the player gives a direction; 1 while it presses an action button.
int DirPressed(Game& g, int p);
int ActionPressed(Game& g, int p);
// A fresh swipe by finger 1 that started within 100 of the point 75 above player p's feet: the
// number of the nearest of n points around that point to its end (as NearestPoint), the stroke
// then used up; 0 when there is none.
int SwipeFromChest(Game& g, int p, int n);

// 1 when the player may change its focus now.
int FocViable(Game& g, int p);
// 1 when it makes sense for player p to attack player v.
int AttackSensible(Game& g, int p, int v);
// 1 when player p can see player v.
int LineOfSight(Game& g, int p, int v);
// The other active player nearest to (x, y) by a weighted distance; enemy 1 makes friends count
// as farther. 0 when nobody qualifies.
int NearestOpponent(Game& g, int p, double x, double y, int enemy);
// The body zone of player v that the world point (x, y) touches within `range` percent of its
// size: 3 a body on the ground, 1 a standing body, 2 its lowest part; 0 nothing.
int TouchingBody(Game& g, int v, double x, double y, double range);
