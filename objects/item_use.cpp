/*
 * Lets the people of a scene use its items: sit on them, find the nearest one, stack, push, burn
 * and watch them. Slots count from 1 and 0 means none, so most calls first pass their numbers
 * through SceneItem, ScenePlayer or SafePlayer. Deeds that others may see go through AlertToItem,
 * which picks the witnesses and hands each to WitnessItem or WitnessWeapon. There one number names
 * both kinds of object: items by their slot, weapons by 100 plus theirs.
 */
#include "objects/item_use.h"

#include <cmath>
#include <cstdlib>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/career_calls.h"
#include "objects/scene_objects.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "animation/conversation_calls.h"
#include "objects/scene_objects.h"
#include "animation/input_calls.h"
#include "animation/facing.h"
#include "animation/player_calls.h"
#include "characters/scene_calls.h"
#include "shell/display_objects.h"
#include "shell/sound.h"

namespace {

constexpr int kTelevisionOff = 30;
constexpr int kPromoBurningItem = 306, kPromoBurningWeapon = 307, kPromoSmashedItem = 308;
constexpr int kPromoThrownWeapon = 326, kPromoTelevision = 118;
constexpr int kCrimeVandalism = 4, kCrimeArson = 8, kCrimeArmedAssault = 10;

// The x of a wall edge from (x0, y0) to (x1, y1) at height y, cut to whole units.
double EdgeX(double x0, double y0, double x1, double y1, double y) {
  // An upright edge has the same x at any height, so only a slanted one needs working out. Cutting
  // goes toward zero: 120.8 gives 120.
  return std::trunc(x0 == x1 ? x0 : AngleEdgeX(x0, y0, x1, y1, y));
}
// The y of a wall edge at x, cut to whole units.
double EdgeY(double x0, double y0, double x1, double y1, double x) {
  return std::trunc(y0 == y1 ? y0 : AngleEdgeY(x0, y0, x1, y1, x));
}

// What a warden does about an item deed it saw: fetch it, and before the user, speak of it.
void WitnessItem(Game& g, int p, int w, int i) {
  // Only slots below 100 can be named as something to fetch.
  if (g.pControl[w] == 0 && g.pCarrying[w] == 0 && i < kItemRefLimit) {
    g.pAgenda[w] = 3;
    g.pPickUp[w] = i;
  }
  if (p != g.matchPlayer) return;
  const int c = g.pChar[w], id = g.iStockID[i];
  // Damage and fire are judged apart, so an item both broken and burning raises both pairs of
  // risks. The promo names stock item 12 as 1012.
  if (g.iBroken[i] > 0) {
    RiskPromo(g, c, kPromoSmashedItem, 1000 + id, 1);
    RiskArrest(g, kCrimeVandalism, id, 5);
  }
  if (g.iFire[i] > 0) {
    RiskPromo(g, c, kPromoBurningItem, 1000 + id, 1);
    RiskArrest(g, kCrimeArson, 0, 2);
  }
}

// The same for a hand-held object: a fire, or a throw that counts as an armed assault.
void WitnessWeapon(Game& g, int p, int w, int object) {
  const int n = SceneWeapon(g, object - 100);
  if (g.pControl[w] == 0 && HeldWeapon(g, w) == 0) {
    g.pAgenda[w] = 4;
    // Keeps the whole number, such as 107 for weapon slot 7, so that a pick-up target tells
    // weapons from items.
    g.pPickUp[w] = object;
  }
  if (p != g.matchPlayer || n == 0) return;
  const int c = g.pChar[w], id = g.weapStockID[n];
  if (g.weapFire[n] > 0) {
    RiskPromo(g, c, kPromoBurningWeapon, 1000 + id, 1);
    RiskArrest(g, kCrimeArson, 0, 2);
  }
  const int type = WeaponTypeOf(g, n);
  const bool ball = type == kWeapFootball || type == kWeapBasketball || type == kWeapAmericanFootball;
  // The yard lies inside the prison's range of locations but counts as outdoors, so a ball may be
  // thrown there; any other thrown weapon counts as an assault wherever it happens.
  const bool indoors = g.gamLocation >= kNorthBlock && g.gamLocation <= kLastPrisonPlace && g.gamLocation != kYard;
  if (g.pAnim[p] == kAnimThrow && (indoors || !ball)) {
    RiskPromo(g, c, kPromoThrownWeapon, 1000 + id, 1);
    RiskArrest(g, kCrimeArmedAssault, id, 10);
  }
}

}  // namespace

void FindSeat(Game& g, int p, int item) {
  if (!ScenePlayer(g, p) || g.pSeat[p] > 0 || (g.pAnim[p] != kAnimIdle && g.pAnim[p] != kAnimWalking)) return;
  if (item == 0) {
    // Distances are cut to whole units, so starting at 21 finds items less than 21 away: 20.9
    // becomes 20 and passes. A tie keeps the lower slot. The nearest item is chosen first and its
    // state checked afterwards.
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
  // pSeat and iRider point at each other and must be set together; the rider check above relies on
  // iRider to keep a second person off the seat.
  ChangeAnim(g, p, kAnimSeated);
  g.pSeat[p] = item;
  g.iRider[item] = p;
  g.pTaunt[p] = 0;
}

int NearestItem(Game& g, int p, double x, double y, int offset) {
  p = SafePlayer(p);
  if (g.no_items <= 0 || g.pPlatform[p] != 0 || g.pCarrying[p] != 0) return 0;
  x = std::trunc(x);
  y = std::trunc(y);
  int best = 0;
  double bestD = 0;
  // Slots from 100 up would read as weapons in a pick-up target.
  for (int i = 1; i <= g.no_items && i < kItemRefLimit; ++i) {
    const int t = ItemTypeOf(g, i);
    if (t == 0 || g.iCarrier[i] > 0 || g.iStacked[i] > 0) continue;
    // A broken ladder reaches twice as wide: width 30 and offset 10 give 70 instead of 40.
    const double rangeX = g.iWidth[t] * (t == kItemLadder && g.iBroken[i] > 0 ? 2 : 1) + offset;
    // A touch on an unbroken item's body counts, anywhere up its height.
    const double rangeY =
        (g.pControl[p] == 2 && g.iBroken[i] == 0 ? g.iHeight[t] : g.iDepth[t]) + offset / 2.0;
    if (!(x > g.iX[i] - rangeX && x < g.iX[i] + rangeX)) continue;
    if (!(y > g.iGround[i] - rangeY && y < g.iGround[i] + offset)) continue;
    const double d = std::fabs(g.iX[i] - x) + std::fabs(g.iY[i] - y);
    if (best == 0 || d < bestD) {
      best = i;
      bestD = d;
    }
  }
  return best;
}

// Rests the item on the first one in slot order that lies under the point and returns that slot;
// with none, the old link stays as it was. Only an item that itself rests on nothing can carry, so
// the new link cannot close a circle.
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
    // The search runs on after a match, so of several machines in reach the highest slot wins.
    found = i;
  }
  return found;
}

void ItemPushLimits(Game& g, int i) {
  i = SceneItem(g, i);
  if (i == 0) return;
  double& px = g.iPushX[i];
  double& py = g.iPushY[i];
  py = std::clamp(py, static_cast<double>(g.arenaHorizon), static_cast<double>(g.arenaHeight));
  for (int b = 1; b <= std::min(g.no_blocks, kMaxBlocks); ++b) {
    const auto& bx = g.blockX[b];
    const auto& by = g.blockY[b];
    // Corners run 1 north-east, 2 south-east, 3 south-west, 4 north-west. The box around them is a
    // quick refusal; the edges, which may slant, are tested one by one after it.
    const double west = std::min(bx[3], bx[4]), east = std::max(bx[1], bx[2]);
    const double north = std::min(by[1], by[4]), south = std::max(by[2], by[3]);
    if (px < west || px > east || py < north || py > south) continue;
    // Each edge holds the target on the side the item stands on.
    if (py > by[1] && py < by[2]) {
      // With an upright east edge at x 400 and the item at 450, a target of 390 is put back to
      // 400. py lies strictly between the corners' heights here, so the edge cannot be flat.
      const double ex = EdgeX(bx[1], by[1], bx[2], by[2], py);
      if (px < ex && g.iX[i] >= std::min(bx[1], bx[2])) px = ex;
    }
    if (py > by[4] && py < by[3]) {
      const double ex = EdgeX(bx[4], by[4], bx[3], by[3], py);
      if (px > ex && g.iX[i] <= std::max(bx[3], bx[4])) px = ex;
    }
    if (px > bx[4] && px < bx[1]) {
      const double ey = EdgeY(bx[4], by[4], bx[1], by[1], px);
      if (py > ey && g.iY[i] <= std::max(by[1], by[4])) py = ey;
    }
    if (px > bx[3] && px < bx[2]) {
      const double ey = EdgeY(bx[3], by[3], bx[2], by[2], px);
      if (py < ey && g.iY[i] >= std::min(by[2], by[3])) py = ey;
    }
  }
}

void IgniteItem(Game& g, int i) {
  i = SceneItem(g, i);
  const int t = ItemTypeOf(g, i);
  if (t == 0 || g.iFire[i] > 0 || g.iFlammable[t] <= 0) return;
  const int flame = ChildPart(g, g.iSprite[i], "Flame");
  // Leaving here, before the sound and the timer, means an item without a "Flame" part is not set
  // burning unseen.
  if (flame == 0) return;
  ProduceSound(g, g.sIgnite, g.iX[i], g.iY[i], 1);
  g.iFire[i] = Rnd(g, 50, 500);
  SetVisible(g, flame, true);
  if (g.iAnim[i] == 0) WobbleItem(g, i);
  AlertToLocation(g, 0, g.iX[i], g.iGround[i], 1);
}

void ExtinguishItem(Game& g, int i) {
  i = SceneItem(g, i);
  if (i == 0) return;
  ProduceSound(g, g.sExpire, g.iX[i], g.iY[i], 1);
  SetVisible(g, ChildPart(g, g.iSprite[i], "Flame"), false);
  g.iFire[i] = 0;
}

void BindSeat(Game& g, int p, int item) {
  if (!ScenePlayer(g, p) || !SceneItem(g, item)) return;
  // Moving the push target along with the position leaves no old push to pull the seat away from
  // its rider.
  g.iX[item] = g.iPushX[item] = g.pX[p];
  g.iY[item] = g.iGround[item] = g.iPushY[item] = g.pY[p];
  g.iDir[item] = g.pDir[p] < 0 ? -1 : 1;
  g.iTargetAngle[item] = 0;
}

void AlertToItem(Game& g, int p, int v, int object) {
  if (!ScenePlayer(g, p)) return;
  const bool item = object >= 1 && object <= kItemRefLimit;
  if (item && SceneItem(g, object) == 0) return;
  if (!item && SceneWeapon(g, object - 100) == 0) return;
  for (int w = 1; w <= std::min(g.no_plays, kMaxPlayers); ++w) {
    if (w == p || w == v || FocViable(g, w) == 0 || LineOfSight(g, w, p) == 0) continue;
    // Only a warden acts on the deed, and a warden's own deed is let pass.
    if (g.pRole[w] != kRoleWarden || g.pRole[p] == kRoleWarden) continue;
    const int cw = CharOf(g, w), cp = CharOf(g, p);
    if (g.charRelationship[cw][cp] > 0) continue;
    // A throw is rolled against longer odds than other deeds, so it is noticed less often.
    const bool reacts = g.pAnim[p] != kAnimThrow ? Rnd(g, 0, 1) == 0 : Rnd(g, 0, 5) == 0;
    if (!reacts) continue;
    AlertPlayer(g, w, p);
    if (item) WitnessItem(g, p, w, object);
    else WitnessWeapon(g, p, w, object);
  }
}

int WatchingTV(Game& g, int p, int i) {
  p = SafePlayer(p);
  i = SceneItem(g, i);
  if (ItemTypeOf(g, i) != kItemTelevision || g.iBroken[i] > 0 || g.matchPromo != 0) return 0;
  if (std::fabs(g.pX[p] - g.iX[i]) >= 200 || std::fabs(g.pGround[p] - g.iGround[i]) >= 100) return 0;
  // The viewer must be in front of the set: a ground value above the set's, but by less than 100.
  if (!Facing(g, p, g.iX[i]) || g.pGround[p] <= g.iGround[i]) return 0;
  if (g.pAnim[p] == kAnimIdle) return 1;
  if (g.pAnim[p] == kAnimSeated) return 2;
  return 0;
}

void DisturbTV(Game& g, int p, int i) {
  i = SceneItem(g, i);
  // Testing p against 0 as well keeps the call quiet when both p and matchPlayer are 0.
  if (p != g.matchPlayer || p <= 0 || ItemTypeOf(g, i) != kItemTelevision || g.iBroken[i] > 0) return;
  for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
    if (WatchingTV(g, v, i) != 0) RiskPromo(g, CharOf(g, v), kPromoTelevision, 0, 0);
  }
}
