// Whom a player attends to and what it can see: the focus test, the nearest opponent, whether an
// attack makes sense, and the proximity and sight tests.
#pragma once

#include "animation/input_calls.h"

struct Game;

// The other active player nearest to (x, y) by a weighted distance; enemy 1 makes friends count
// as farther. 0 when nobody qualifies.
int NearestOpponent(Game& g, int p, double x, double y, int enemy);
// 1 when v is within the ranges of p, and seen by it when facing > 0.
int InProximity(Game& g, int p, int v, int rangeX, int rangeY, int facing);
// The body zone of player v that the world point (x, y) touches within `range` percent of its
// size: 3 a body on the ground, 1 a standing body, 2 its lowest part; 0 nothing.
int TouchingBody(Game& g, int v, double x, double y, double range);
