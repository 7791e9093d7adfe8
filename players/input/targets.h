// Whom a player attends to and what it can see: the focus test, the nearest opponent, whether an
// attack makes sense, and the proximity and sight tests.
#pragma once

#include "animation/input_calls.h"

struct Game;

// 1 when v is within the ranges of p, and seen by it when facing > 0.
int InProximity(Game& g, int p, int v, int rangeX, int rangeY, int facing);
// The nearest opponent and the body zone a point touches (`NearestOpponent`, `TouchingBody`), with
// the focus, attack and sight tests, are in animation/input_calls.h.
