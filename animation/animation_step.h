// One step of a player's animation state machine, and starting a new action.
#pragma once

#include "world/scene_calls.h"

struct Game;

void ManageAnimations(Game& g, int p);
// ChangeAnim, which starts a new action, is declared in world/scene_calls.h.
