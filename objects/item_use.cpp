#include "objects/item_use.h"

#include <cmath>
#include <cstdlib>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "objects/held_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {


}  // namespace

void FindSeat(Game& g, int p, int item) {
  if (!ScenePlayer(g, p) || g.pSeat[p] > 0 || (g.pAnim[p] != 0 && g.pAnim[p] != 10)) return;
  if (item == 0) {
    int best = 21;
    for (int n = 1; n <= std::min(g.no_items, kMaxItems); ++n) {
      const int d = TruncInt(GetDistance(g.pX[p], g.pY[p], g.iX[n], g.iGround[n]));
      if (d < best) {
        best = d;
        item = n;
      }
    }
  }
  item = SceneItem(g, item);
  if (item == 0 || g.iBroken[item] > 0 || g.iCarrier[item] > 0 || g.iSeat[ItemTypeOf(g, item)] <= 0) return;
  if (g.iRider[item] > 0 && g.iRider[item] != p) return;
  // A seat is taken from in front or from the side, a motorcycle from anywhere.
  const bool approach = g.pY[p] > g.iY[item] || std::abs(g.pX[p] - g.iX[item]) > 20 ||
                        ItemTypeOf(g, item) == kItemMotorcycle;
  if (!approach) return;
  ChangeAnim(g, p, kAnimSeated);
  g.pSeat[p] = item;
  g.iRider[item] = p;
  g.pTaunt[p] = 0;
}

int NearestItem(Game& g, int p, double x, double y, int offset) {
  p = SafePlayer(p);
  if (g.no_items <= 0 || g.pPlatform[p] > 0 || g.pCarrying[p] > 0) return 0;
  int best = 0;
  int bestD = 999999;
  for (int i = 1; i <= g.no_items && i <= kMaxItems; ++i) {
    const int t = ItemTypeOf(g, i);
    if (t == 0 || g.iCarrier[i] > 0 || g.iStacked[i] > 0) continue;
    const double reach = g.iWidth[t] * (t == 3 && g.iBroken[i] > 0 ? 2 : 1) + offset;
    if (std::fabs(x - g.iX[i]) > reach) continue;
    const int depth = (g.pControl[p] == 2 && g.iBroken[i] == 0) ? g.iHeight[t] : g.iDepth[t];
    if (y < g.iGround[i] - depth - offset / 2.0 || y > g.iGround[i] + offset) continue;
    const double d = std::fabs(x - g.iX[i]) + std::fabs(y - g.iGround[i]);
    if (d < bestD) {
      best = i;
      bestD = TruncInt(d);
    }
  }
  return best;
}

int StackItem(Game& g, int item, double x, double y) {
  item = SceneItem(g, item);
  if (item == 0) return 0;
  for (int j = 1; j <= g.no_items && j <= kMaxItems; ++j) {
    const int t = ItemTypeOf(g, j);
    if (j == item || t == 0 || g.iBroken[j] > 0 || g.iCarrier[j] > 0 || g.iStacked[j] > 0) continue;
    if (std::fabs(x - g.iX[j]) > g.iWidth[t]) continue;
    if (y < g.iGround[j] - g.iDepth[t] || y > g.iGround[j]) continue;
    g.iStacked[item] = j;
    return j;
  }
  return 0;
}

int VendingVicinity(Game& g, int p) {
  p = SafePlayer(p);
  int found = 0;
  for (int i = 1; i <= g.no_items && i <= kMaxItems; ++i) {
    if (ItemTypeOf(g, i) != kItemVendingMachine || g.iBroken[i] > 0) continue;
    if (std::fabs(g.pX[p] - g.iX[i]) > 50 || std::fabs(g.pY[p] - g.iY[i]) > 25) continue;
    if (g.pGround[p] < g.iGround[i] || g.pGround[p] > g.iGround[i] + 20) continue;
    found = i;
  }
  return found;
}
