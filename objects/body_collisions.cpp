#include "objects/body_collisions.h"

#include <algorithm>
#include <cmath>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "shell/game.h"
#include "shell/helpers.h"

void FindSmashes(Game& g, int p, int limb, int landing) {
  (void)limb;
  (void)landing;
  const int seat = SeatItem(g, p);
  if (g.pAnim[p] != kAnimRiding || seat == 0) return;
  for (int v = 1; v <= std::min(g.no_items, kMaxItems); ++v) {
    if (v == seat || g.iBroken[v] > 0 || g.iCarrier[v] > 0 || g.iStacked[v] > 0) continue;
    const int kind = ItemTypeOf(g, v);
    if (std::fabs(g.pX[p] - g.iX[v]) > g.iWidth[kind]) continue;
    if (g.pY[p] < g.iGround[v] - g.iDepth[kind] || g.pY[p] > g.iGround[v]) continue;
    WobbleItem(g, seat);
    WobbleItem(g, v);
    if (Rnd(g, 0, 1) == 0) ChangeAnim(g, p, kAnimSeated);
    return;
  }
}

void ResetStings(Game& g, int p) {
  if (p < 0 || p > kMaxPlayers) return;
  ResetItemStings(g, p);
  g.pMultiSting[p].fill(1);
}

void ResetItemStings(Game& g, int p) {
  if (p < 0 || p > kMaxPlayers) return;
  g.pSting[p] = 1;
  g.pItemSting[p].fill(1);
  g.pWeapSting[p].fill(1);
}

void ShakePlatform(Game& g, int p, int risk) {
  (void)risk;
  p = SafePlayer(p);
  const int plat = g.pPlatform[p];
  const int item = plat > 100 ? SceneItem(g, plat - 100) : 0;
  if (item == 0) return;
  WobbleItem(g, item);
  g.pHealth[p] -= g.iDamage[ItemTypeOf(g, item)] * g.optPain;
}
