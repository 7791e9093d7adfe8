// Reaching for, handing over and losing hold of scene weapons. What the floors below call of
// them, and a held object's blow, is declared in animation/object_calls.h.
#pragma once

#include "animation/object_calls.h"

struct Game;

// The scene weapon within reach of (x, y), nearest first; 0 none.
int NearestWeapon(Game& g, int p, double x, double y, int offset);
