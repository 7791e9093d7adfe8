#include "world/world_tests.h"

#include <algorithm>

#include "characters/scene_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace {

constexpr int kWalkingCode = 10;
constexpr int kIntelligence = 3, kAgility = 4;

}  // namespace

// 1 when the world point lies within the visible screen widened by `offset` on every side.
int OnScreen(Game& g, double x, double y, double offset) {
  const double left = -g.camX - offset, right = -g.camX + g.screenWidth + offset;
  const double top = -g.camY - offset, bottom = -g.camY + g.screenHeight + offset;
  return (x >= left && x <= right && y >= top && y <= bottom) ? 1 : 0;
}

// 1 when the floor point stands under the bathroom's showers.
int ShowerViable(Game& g, double x, double y) {
  return (g.gamLocation == kBathroom && x < 250 && y <= 215) ? 1 : 0;
}

// A chance that the player loses its footing: brighter players slip less, runners far less.
void RiskSlip(Game& g, int p) {
  if (p <= 0 || p > kMaxPlayers) return;
  int chance = TruncInt(2 * g.pStat[p][kIntelligence]);
  if (g.pAnim[p] == kWalkingCode) chance *= 5;
  // A stat worn down to nothing still leaves a draw to make.
  chance = std::max(chance, 2);
  const int d = g.rng.Below(chance);
  if (d > 1) return;

  PainSound(g, p, 0.5);
  g.pHP[p] = 0;
  g.pMind[p] = std::max(0.0, g.pMind[p] - 25);
  ChangeStat(g, g.pChar[p], kAgility, -1);
  if (g.pAnim[p] == kWalkingCode) {
    g.pStagger[p] = g.pX[p] + 50 * g.pDir[p];
  } else {
    g.pStagger[p] = g.pX[p] + Rnd(g, -50, 50);
    if (d == 0) g.pDir[p] = -g.pDir[p];
  }
}

// Whether a landing point is free; nothing in the world blocks one.
int OpenSpace(Game& g, double x, double y) {
  (void)g;
  (void)x;
  (void)y;
  return 1;
}
