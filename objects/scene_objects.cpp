#include "objects/scene_objects.h"

#include <algorithm>

#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/trace.h"

namespace {


bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The scene slot of item stock entry `id`, 0 when it is not in the scene.
int ItemSlotOf(const Game& g, int id) {
  if (id <= 0) return 0;
  for (int i = 1; i <= g.no_items; ++i) {
    if (g.iStockID[i] == id) return i;
  }
  return 0;
}

// The scene slot of weapon stock entry `id`, 0 when it is not in the scene.
int WeaponSlotOf(const Game& g, int id) {
  if (id <= 0) return 0;
  for (int w = 1; w <= g.no_weaps; ++w) {
    if (g.weapStockID[w] == id) return w;
  }
  return 0;
}


// Whether roster character `c` is one of the scene's players.
bool HeldInScene(const Game& g, int c) {
  for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
    if (g.pChar[v] == c) return true;
  }
  return false;
}

}  // namespace

// Stands in until the items are built: enters the stock's furniture of this place as scene records.
void LoadItems(Game& g) {
  Trace(g, "Loading items");
  g.no_items = 0;
  const int stock = std::min(g.iStock, kMaxStockItems);
  for (int id = 1; id <= stock && g.no_items < kMaxItems; ++id) {
    if (g.stock_iLocation[id] != g.gamLocation) continue;
    const int i = ++g.no_items;
    g.iStockID[i] = id;
    g.iSprite[i] = 0;
    g.iType[i] = std::clamp(g.stock_iType[id], 1, kItemTypes);
    g.iX[i] = g.stock_iX[id];
    g.iY[i] = g.iGround[i] = g.stock_iY[id];
    g.iDir[i] = g.stock_iDir[id] < 0 ? -1 : 1;
    g.iAngle[i] = 0;
    g.iBroken[i] = g.stock_iBroken[id];
    g.iFire[i] = g.stock_iFire[id];
    g.iCarrier[i] = g.iRider[i] = 0;
    g.iAnim[i] = g.iAnimTim[i] = 0;
  }
  // Stacking names stock entries; in the scene it names slots, and a support elsewhere is none.
  for (int i = 1; i <= g.no_items; ++i) g.iStacked[i] = ItemSlotOf(g, g.stock_iStacked[g.iStockID[i]]);
}

// Stands in until the weapons are built: enters the stock's hand-held objects of this place as
// scene records, a held one wherever its holder is.
void LoadWeapons(Game& g) {
  Trace(g, "Loading weapons");
  g.no_weaps = 0;
  const int stock = std::min(g.weapStock, kMaxStockWeapons);
  for (int id = 1; id <= stock && g.no_weaps < kMaxWeapons; ++id) {
    // A held object is wherever its holder is: in the scene only with a holder who plays in it.
    const int holder = g.stock_weapHolder[id];
    const bool here = holder != 0 ? HeldInScene(g, holder) : g.stock_weapLocation[id] == g.gamLocation;
    if (!here || g.stock_weapY[id] < 0) continue;
    const int w = ++g.no_weaps;
    g.weapStockID[w] = id;
    g.weapSprite[w] = 0;
    g.weapType[w] = std::clamp(g.stock_weapType[id], 0, kWeaponTypes);
    g.weapX[w] = g.stock_weapX[id];
    g.weapY[w] = g.weapGround[w] = g.stock_weapY[id];
    g.weapWear[w] = g.stock_weapWear[id];
    g.weapFire[w] = g.stock_weapFire[id];
    const int stacked = g.stock_weapStacked[id];
    g.weapStacked[w] = stacked > 0 ? ItemSlotOf(g, stacked) : stacked;
    g.weapHolder[w] = 0;
  }
}

// Stands in until the items are built: gives each player what its character holds, carries, sits
// on and stands on, and lets go of what is not in the scene.
void RestoreItemInteraction(Game& g) {
  Trace(g, "Restoring item interaction");
  for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
    const int c = g.pChar[v];
    if (!Within(c, 0, kMaxChars)) continue;
    const int held = g.charHolding[c];
    const int w = WeaponSlotOf(g, held);
    g.pHolding[v] = w;
    if (w > 0) {
      g.weapHolder[w] = v;
    } else if (held != 0) {
      if (Within(held, 1, kMaxStockWeapons) && g.stock_weapHolder[held] == c) g.stock_weapHolder[held] = 0;
      g.charHolding[c] = 0;
    }
    const int carried = ItemSlotOf(g, g.charCarrying[c]);
    g.pCarrying[v] = carried;
    if (carried > 0) g.iCarrier[carried] = v;
    else g.charCarrying[c] = 0;
    const int seat = ItemSlotOf(g, g.charSeat[c]);
    g.pSeat[v] = seat;
    if (seat > 0) g.iRider[seat] = v;
    else g.charSeat[c] = 0;
    if (g.pPlatform[v] > kItemPlatform) {
      const int under = ItemSlotOf(g, g.pPlatform[v] - kItemPlatform);
      g.pPlatform[v] = under > 0 ? kItemPlatform + under : 0;
      if (under == 0) g.charPlatform[c] = 0;
      g.pOldPlatform[v] = g.pPlatform[v];
    }
  }
}

// Stands in until the items are built: a carried item goes with its carrier, a seat with its rider.
void ItemCycle(Game& g) {
  for (int i = 1; i <= std::min(g.no_items, kMaxItems); ++i) {
    const int v = g.iCarrier[i] > 0 ? g.iCarrier[i] : g.iRider[i];
    if (!ScenePlayer(g, v)) continue;
    g.iX[i] = g.pX[v];
    g.iGround[i] = g.pGround[v];
  }
}

// Stands in until the weapons are built: a held object goes with its holder.
void WeaponCycle(Game& g) {
  for (int w = 1; w <= std::min(g.no_weaps, kMaxWeapons); ++w) {
    const int v = g.weapHolder[w];
    if (!ScenePlayer(g, v)) continue;
    g.weapX[w] = g.pX[v];
    g.weapY[w] = g.weapGround[w] = g.pGround[v];
  }
}

// Stands in until the items are built: writes scene item `slot` back to its stock entry.
void PreserveItem(Game& g, int slot) {
  if (!SceneItem(g, slot)) return;
  const int id = g.iStockID[slot];
  if (!Within(id, 1, std::min(g.iStock, kMaxStockItems))) return;
  g.stock_iType[id] = g.iType[slot];
  g.stock_iLocation[id] = g.gamLocation;
  g.stock_iX[id] = g.iX[slot];
  g.stock_iY[id] = g.iGround[slot];
  g.stock_iDir[id] = g.iDir[slot];
  g.stock_iBroken[id] = g.iBroken[slot];
  g.stock_iFire[id] = g.iFire[slot];
  const int under = g.iStacked[slot];
  g.stock_iStacked[id] = SceneItem(g, under) ? g.iStockID[under] : 0;
}

// Stands in until the weapons are built: writes scene weapon `slot` back to its stock entry.
void PreserveWeapon(Game& g, int slot) {
  if (!SceneWeapon(g, slot)) return;
  const int id = g.weapStockID[slot];
  if (!Within(id, 1, std::min(g.weapStock, kMaxStockWeapons))) return;
  g.stock_weapType[id] = g.weapType[slot];
  g.stock_weapLocation[id] = g.gamLocation;
  g.stock_weapX[id] = g.weapX[slot];
  g.stock_weapY[id] = g.weapY[slot];
  g.stock_weapWear[id] = g.weapWear[slot];
  g.stock_weapFire[id] = g.weapFire[slot];
  const int stacked = g.weapStacked[slot];
  g.stock_weapStacked[id] = stacked > 0 ? (SceneItem(g, stacked) ? g.iStockID[stacked] : 0) : stacked;
  const int v = g.weapHolder[slot];
  g.stock_weapHolder[id] = ScenePlayer(g, v) ? g.pChar[v] : 0;
}

// Stands in until the items are built: a seat keeps to its rider's place and facing.
void BindSeat(Game& g, int p, int item) {
  if (!ScenePlayer(g, p) || !SceneItem(g, item)) return;
  g.iX[item] = g.pX[p];
  g.iY[item] = g.iGround[item] = g.pY[p];
  g.iDir[item] = g.pDir[p];
  g.iAngle[item] = 0;
}

// Stands in until the effects are built: the pools keep their sizes, within their room.
void LoadExplosions(Game& g) { g.no_explosions = std::clamp(g.no_explosions, 0, kMaxEffects); }
// Stands in until the effects are built: the pools keep their sizes, within their room.
void LoadSpurts(Game& g) { g.no_spurts = std::clamp(g.no_spurts, 0, kMaxEffects); }
// Stands in until the effects are built: the pools keep their sizes, within their room.
void LoadPools(Game& g) { g.no_pools = std::clamp(g.no_pools, 0, kMaxEffects); }
// Stands in until the effects are built: no explosion is ever live.
void ExplosionCycle(Game& g) { (void)g; }
// Stands in until the effects are built: no spurt is ever live.
void SpurtCycle(Game& g) { (void)g; }
// Stands in until the effects are built: no pool is ever live.
void PoolCycle(Game& g) { (void)g; }

int WeaponLegal(Game& g, int type) {
  constexpr int kCigarette = 3, kBeerBottle = 16, kSyringe = 53, kYard = 7;
  static constexpr int kForbidden[] = {18, 26, 28, 33, 38, 39, 51, 52};
  for (int t : kForbidden) {
    if (type == t) return -1;
  }
  if (type == kBeerBottle || type == kSyringe) return 0;
  if (type == kCigarette && g.gamLocation != kYard) return 0;
  return 1;
}

// Stands in until the effects are built: the next spurt of the pool is taken and given a speed,
// but no particles fly.
void SpurtFromLimb(Game& g, int p, int limb, int direction, int style, double size) {
  (void)p, (void)limb, (void)direction, (void)style;
  const int spurts = std::min(g.no_spurts, kMaxEffects);
  if (spurts <= 0) return;
  g.spurtRotor = g.spurtRotor >= spurts || g.spurtRotor < 1 ? 1 : g.spurtRotor + 1;
  g.spurtSpeed[g.spurtRotor] = 1 + size * 4;
}

void ImpactSpurt(Game& g, int p, int limb) {
  constexpr int kBloodStyle = 5;
  if (p < 1 || p > kMaxPlayers) return;
  if (Rnd(g, 0, 1) == 0) SpurtFromLimb(g, p, limb, 0, Rnd(g, 2, 6), RandomDecimal(g, 0, 1));
  if (g.pBlood[p] > 0 && g.optGore > 0 && RandomDecimal(g, 0, 1) < g.pBlood[p] / 4.0) {
    SpurtFromLimb(g, p, limb, 0, kBloodStyle, RandomDecimal(g, 0, 0.5));
  }
}
