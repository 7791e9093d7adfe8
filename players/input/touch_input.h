// Steering a player by touches on the game world: walking to a finger, striking a touched body,
// grabbing or picking up with a pinch, taunting and letting go with a spread, running or diving
// with a swipe, and throwing at the yard's hoop.
#pragma once

#include "animation/input_calls.h"

struct Game;

// One frame of touch steering for player `slot`.
void TouchInput(Game& g, int slot);
// The body zone of player v at world point (x, y): 1 upper body, 2 lower body, 3 a downed body,
// 0 no contact; range is a percentage of v's size.
int TouchingBody(Game& g, int v, double x, double y, int range);
// The number of the point nearest to (x, y) among those 100 away from (cx, cy): 1 up, 3 right,
// 5 down, 7 left, and with n above 4 also 2 up-right, 4 down-right, 6 down-left, 8 up-left.
int NearestPoint(double cx, double cy, double x, double y, int n);
