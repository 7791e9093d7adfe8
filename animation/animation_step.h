// One step of a player's animation state machine, and starting a new action.
#pragma once

#include "shell/game.h"
#include "world/scene_calls.h"

struct Game;

void ManageAnimations(Game& g, int p);
// ChangeAnim, which starts a new action, is declared in world/scene_calls.h.

// Sets the pose player p's figure eases toward, with easing divisor `easing` (1 snaps).
inline void Pose(Game& g, int p, int pose, int easing) {
  g.pAnimFrame[p] = pose;
  g.pTransition[p] = easing;
}
// As Pose, with an easing below 1 kept at 1: for the falls and the rise, whose easing counts down
// with the tick.
inline void PoseClamped(Game& g, int p, int pose, int easing) { Pose(g, p, pose, easing < 1 ? 1 : easing); }
