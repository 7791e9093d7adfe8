// The tie-up every standing move of a fight starts from, for the tests that play the moves as a
// fight plays them.
#pragma once

#include "animation/animation_tables.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "shell/game.h"
#include "world/scene_calls.h"

// G and V locked in the tie-up: V half their mean size ahead facing G, G leaning in and V bent
// under its grip, at the first step of the pair's walk. The caller plays the frames that settle it.
inline void LockInTieUp(Game& g, int G, int V) {
  g.pX[V] = g.pTX[V] = g.pX[G] + g.pDir[G] * (g.pScale[G] + g.pScale[V]) / 4;
  g.pDir[V] = -g.pDir[G];
  ChangeAnim(g, G, kAnimTieUp);
  ChangeAnim(g, V, kAnimHeld);
  g.pGrappling[G] = V;
  g.pGrappler[V] = G;
  g.pWalkTim[G] = 0;
  SnapToPose(g, G, kPoseTieUpLeaning);
  SnapToPose(g, V, kPoseTieUpHeld);
}
