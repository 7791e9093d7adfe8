// What keeps the busiest scene at its busiest once it is open, for the benchmarks and the test of
// its steady frames.
#pragma once

#include "animation/animation_step.h"
#include "characters/roster.h"
#include "grapple/move_catalogue.h"
#include "grapple/move_execution.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "shell/game.h"

// What keeps the busiest scene at its busiest once it is open: objects strewn among the crowd,
// two of the crowd held in a grapple beside the user (in the camera's view) that starts again
// whenever it ends, and spurts from the held one's head. Nothing is set alight: a burning object
// may blow up, blast a tunnel and send the crowd running, and the scene would be another one.
struct SceneStir {
  int grappler = 0, victim = 0;
  long long frames = 0, grappling = 0;  // frames stirred, and of those the frames in a grapple
};

constexpr int kStrewnObjects = 12;
constexpr int kSpurtEvery = 6;  // frames between spurts
constexpr int kHeadLimb = 3;

// Strews the objects and picks the pair: the first two of the crowd the computer drives, brought
// beside the user.
inline void StartStir(Game& g, SceneStir& s) {
  for (int i = 0; i < kStrewnObjects && i < g.no_plays; ++i) {
    const int v = 1 + i;
    CreateWeapon(g, 0, 0, g.pX[v] + 40, g.pY[v] - 150, g.pY[v], i % 2 == 0 ? 1 : -1);
  }
  for (int v = 1; v <= g.no_plays && s.victim == 0; ++v) {
    if (g.pControl[v] != 0 || g.pChar[v] == g.gamChar) continue;
    (s.grappler == 0 ? s.grappler : s.victim) = v;
  }
  for (int v = 1; v <= g.no_plays && s.victim > 0; ++v) {
    if (g.pChar[v] != g.gamChar) continue;
    g.pX[s.grappler] = g.pX[v] + 150;
    g.pY[s.grappler] = g.pY[v] + 20;
  }
}

// One frame's stir, before the frame runs: a pair that has parted stood up and grappling again at
// once, and every few frames a spurt.
inline void Stir(Game& g, SceneStir& s) {
  ++s.frames;
  const int G = s.grappler, V = s.victim;
  if (V == 0) return;
  if (g.pGrappling[G] == V) {
    ++s.grappling;
  } else {
    // Both are fit again each time, so the crowd's blows and the slams never end the pair.
    g.pHealth[V] = g.pHealth[G] = kHealthMax;
    ChangeAnim(g, G, kAnimIdle);
    ChangeAnim(g, V, kAnimIdle);
    g.pX[V] = g.pX[G] + 60 * (g.pDir[G] < 0 ? -1 : 1);
    g.pY[V] = g.pY[G];
    const int code = SlotMove(g, g.pChar[G], 1 + static_cast<int>(s.frames % 16));
    if (code > 0) ExecuteMove(g, G, V, code, 0);
  }
  if (s.frames % kSpurtEvery == 0) SpurtFromLimb(g, V, kHeadLimb, 0, 1 + static_cast<int>(s.frames % 5), 0.5);
}
