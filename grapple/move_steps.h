// The small steps every standing move block writes each frame: a player's pose and easing (`Pose`,
// from the animation step), limb depths, where the victim stands from the grappler and which way
// it faces.
#pragma once

#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "shell/game.h"


// Both partners' poses with one easing.
inline void PosePair(Game& g, int G, int V, int gPose, int vPose, int easing) {
  Pose(g, G, gPose, easing);
  Pose(g, V, vPose, easing);
}

// Draws limbs first..last of p this much nearer (above 0) or further (below 0) this frame.
inline void LimbDepth(Game& g, int p, int first, int last, double z) {
  for (int limb = first; limb <= last; ++limb) g.pLimbZ[p][limb] += z;
}

// Eases V toward `d` ahead of G along G's facing (behind for d below 0), over V's own easing.
inline void PlaceVictim(Game& g, int G, int V, double d) {
  g.pX[V] = SmoothTransition(g.pX[V], g.pX[G] + g.pDir[G] * d, g.pTransition[V]);
}

// Eases G toward `d` ahead of V along G's facing, over G's own easing.
inline void FollowVictim(Game& g, int G, int V, double d) {
  g.pX[G] = SmoothTransition(g.pX[G], g.pX[V] + g.pDir[G] * d, g.pTransition[G]);
}

inline void FaceGrappler(Game& g, int G, int V) { g.pDir[V] = -g.pDir[G]; }
inline void FaceAway(Game& g, int G, int V) { g.pDir[V] = g.pDir[G]; }

// V drawn this many depth units in front of G (behind for a negative count) this frame.
inline void VictimDepth(Game& g, int G, int V, int units) { g.pOverrideZ[V] = g.pZ[G] + units; }
