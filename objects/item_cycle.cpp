/*
 * Moves the scene's items on by one tick. For each slot ItemCycle steps the running animation,
 * pulls the item after its carrier, base or push, drops it to its floor line, then writes the
 * sprite and runs television, wheels and fire. The state is in Game's arrays by slot, where iAnim
 * names the animation and iAnimTim counts its ticks. The order matters: Follow settles the links
 * that Fall tests, and Draw comes after both so that the sprite shows where the item ended up.
 */
#include <algorithm>
#include <cmath>

#include "animation/player_calls.h"
#include "characters/scene_calls.h"
#include "objects/art/object_art.h"
#include "objects/item_use.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "animation/player_calls.h"
#include "characters/scene_calls.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/cells.h"

namespace {

// The values iAnim takes here, 0 being an item at rest. A wobble and a smash last twelve ticks, a
// crunch eleven, a repair five, and each clears iAnim at its end.
constexpr int kWobble = 1, kSmash = 10, kCrunch = 11, kRepair = 20;
constexpr int kScreenOff = 30;
// While matchPromo holds this value Burn does not count a fire down, though the item may still
// break in the flames and spread them.
constexpr int kBurningItemPromo = 306;

// The rise and fall of a wobble by tick: -1 lifts the base a unit, +1 lowers it.
constexpr int kWobbleStep[13] = {0, -1, -1, 1, 1, 1, 1, -1, -1, -1, 1, 1, -1};

// Rounds halves upward, as the floor lines are kept.
double RoundHalfUp(double v) { return std::floor(v + 0.5); }

// The count goes back to 0 because ItemCycle adds one before reading it: an animation's first tick
// is 1, and steps such as the tossed food wait for exactly that number.
void StartAnim(Game& g, int i, int anim) {
  g.iAnim[i] = anim;
  g.iAnimTim[i] = 0;
}

// A new food or drink tossed out of vending machine i from `height` above its base.
void VendFood(Game& g, int i, double height) {
  CreateWeapon(g, Rnd(g, kWeapSandwich, kWeapSoda), 0, g.iX[i], g.iY[i] - height,
               g.iGround[i] + Rnd(g, -30, 30), static_cast<int>(RndOr(g, -1, 1)));
}

// Both motorcycle wheels bounce to one height above the sprite's origin.
void BounceWheels(Game& g, int i) {
  // The parts lie in the sprite's own units, drawn scaled by kItemArtScale, so a height of 27 to
  // 29 scene units is divided by it.
  const double y = -(28 + Rnd(g, -1, 1)) / kItemArtScale;
  for (const char* part : {"FrontWheel", "RearWheel"}) {
    const int h = ChildPart(g, g.iSprite[i], part);
    if (h > 0) g.display.y[h] = y;
  }
}

// The wobble's rise and fall, shared by the crunch.
void WobbleStep(Game& g, int i, int tick, int type) {
  // The twelve steps add up to nothing: from 330 the base goes 329, 328, 329, 330, 331, 332, 331,
  // 330, 329, 330, 331 and back to 330. A step changed without another to balance it would shift
  // the item at each wobble.
  g.iY[i] += kWobbleStep[std::min(tick, 12)];
  if (tick == 1 || tick == 6) g.iTargetAngle[i] = Rnd(g, -5, 4);
  const bool bike = type == kItemMotorcycle && g.iFrame[i] == 1;
  if (bike) {
    BounceWheels(g, i);
    if (tick == 1 && g.iWheelSpin[i] == 0) g.iWheelSpin[i] = Rnd(g, -20, 20);
  }
  if (tick >= 12 && g.iAnim[i] == kWobble) g.iAnim[i] = 0;
}

// Marks the item broken from the first tick, not the last, so that Follow frees what is stacked on
// it without waiting for the frames to run out.
void Smash(Game& g, int i, int tick, int type) {
  if (type == kItemLadder) {
    g.iFrame[i] = tick <= 2 ? 5 : tick <= 4 ? 2 : tick <= 7 ? 3 : tick <= 10 ? 4 : 3;
  } else {
    g.iFrame[i] = tick <= 2 ? 2 : tick <= 5 ? 3 : tick <= 8 ? 4 : 3;
  }
  if (type == kItemVendingMachine && tick == 1) VendFood(g, i, 75);
  if (type == kItemVendingMachine && tick == 3) VendFood(g, i, 50);
  if (tick == 3 && g.iFlammable[type] == 2) {
    switch (Rnd(g, 0, 3)) {
      case 0: IgniteItem(g, i); break;
      case 1: CreateExplosion(g, 1, 1, 1, g.iX[i], g.iY[i], g.iGround[i]); break;
      case 2:
        for (int n = 0; n < 2; ++n) {
          CreateSpurt(g, Rnd(g, 10, 11), 1, 0, Rnd(g, -45, 45), g.iX[i], g.iY[i], g.iGround[i] + Rnd(g, -1, 1));
        }
        break;
      default: break;
    }
  }
  g.iBroken[i] = 1;
  if (tick >= 12) g.iAnim[i] = 0;
}

void Crunch(Game& g, int i, int tick, int type) {
  if (type == kItemVendingMachine && tick == 1) VendFood(g, i, 25);
  if (type == kItemTree) g.iFrame[i] = tick <= 4 ? 4 : 3;
  else g.iFrame[i] = tick <= 3 ? 4 : tick <= 7 ? 3 : 4;
  if (tick >= 11) {
    g.iAnim[i] = 0;
    // The crunch ends a step short of the wobble's last rise: a loose item settles back on its
    // floor line rather than sinking a unit each time it is struck.
    if (g.iStacked[i] == 0 && g.iCarrier[i] == 0 && g.iRider[i] == 0 && g.iY[i] > g.iGround[i]) {
      g.iY[i] = g.iGround[i];
    }
  }
}

void Repair(Game& g, int i, int tick, int type) {
  if (tick == 1) {
    ProduceSound(g, g.iSound[type], g.iX[i], g.iY[i], 0.25);
    g.iFrame[i] = 3;
  } else if (tick <= 4) {
    g.iFrame[i] = 2;
  } else {
    // The item counts as broken until the fifth tick, so while it is being mended a carrier still
    // holds it at the broken height.
    g.iBroken[i] = 0;
    g.iFrame[i] = 1;
    g.iAnim[i] = 0;
  }
}

// Carried, stacked and pushed items close in on where they are taken.
void Follow(Game& g, int i, int type) {
  const int p = g.iCarrier[i];
  if (ScenePlayer(g, p)) {
    const double h = g.iBroken[i] > 0 ? g.iCarryBroken[type] : g.iCarryHeight[type];
    // The lift scales with the carrier's size in percent: a whole table's 18 is 18 units at pScale
    // 100 and 9 at 50. Each tick covers a third of the gap, so 30 units off becomes 20.
    const double tx = g.pX[p], ty = g.pY[p] - h * g.pScale[p] / 100;
    g.iX[i] += (tx - g.iX[i]) / 3;
    g.iY[i] += (ty - g.iY[i]) / 3;
    g.iGround[i] = g.iBroken[i] > 0 ? g.pGround[p] + 1 : g.pGround[p] + g.iDepth[type] + 1;
    g.iZ[i] = g.pZ[p] + 1;
  }
  const int b = SceneItem(g, g.iStacked[i]);
  if (b > 0) {
    const double tx = g.iX[b], ty = g.iY[b] - g.iHeight[ItemTypeOf(g, b)];
    g.iX[i] += (tx - g.iX[i]) / 3;
    g.iY[i] += (ty - g.iY[i]) / 3;
    g.iGround[i] = g.iGround[b];
    g.iZ[i] = g.iZ[b] + 1;
    // ItemCycle has already read iAnim for this tick, so the upper item's first wobble step comes
    // a tick later. An animation of its own is not cut short.
    if (g.iAnim[b] == kWobble && g.iAnim[i] == 0) StartAnim(g, i, kWobble);
    if (g.iBroken[b] > 0) {
      // Fall passes over stacked and wobbling items, so both are cleared for it to take the item
      // down later in this same tick.
      g.iStacked[i] = 0;
      g.iAnim[i] = 0;
    }
  }
  if (g.iPushTim[i] > 0) {
    g.iX[i] += (g.iPushX[i] - g.iX[i]) / 3;
    g.iY[i] += (g.iPushY[i] - g.iY[i]) / 3;
    if (g.iStacked[i] == 0) g.iGround[i] = g.iY[i];
    --g.iPushTim[i];
  }
}

// A loose item above its floor line drops to it and lands with a knock and a wobble.
void Fall(Game& g, int i) {
  if (!(g.iY[i] < g.iGround[i]) || g.iStacked[i] > 0 || g.iCarrier[i] > 0 || g.iRider[i] > 0 ||
      g.iAnim[i] == kWobble) {
    return;
  }
  // A fifth of the gap but at least 10, or the item would creep up to its line without landing:
  // from 100 units up it drops 20, then 16, and from 50 in tens. An overshoot is set back to the
  // line below.
  g.iY[i] += std::max(10, TruncInt((g.iGround[i] - g.iY[i]) / 5));
  if (g.iY[i] >= g.iGround[i]) {
    ProduceSound(g, g.sItem, g.iX[i], g.iY[i], RandomDecimal(g, 0, 0.5));
    g.iY[i] = g.iGround[i];
    if (g.iAnim[i] == 0) StartAnim(g, i, kWobble);
  }
}

// Writes what changed of the item's sprite: place, facing, tilt, frame and depth key.
void Draw(Game& g, int i, bool camMovedX, bool camMovedY) {
  DisplayList& d = g.display;
  const int s = g.iSprite[i];
  const bool live = ValidHandle(d, s);
  // Places are kept whole. With Follow's thirds a last gap of one unit moves 0.33 and is rounded
  // back, so a follower may rest a unit from its mark.
  g.iX[i] = std::round(g.iX[i]);
  g.iY[i] = std::round(g.iY[i]);
  if (live && (g.iX[i] != g.iOldX[i] || camMovedX || g.gotim == 0)) d.x[s] = g.camX + g.iX[i];
  if (live && (g.iY[i] != g.iOldY[i] || camMovedY || g.gotim == 0)) d.y[s] = g.camY + g.iY[i];
  // The tick's travel has to be taken before the old place is overwritten.
  g.iTravelX[i] = g.iX[i] - g.iOldX[i];
  g.iTravelY[i] = g.iY[i] - g.iOldY[i];
  g.iOldX[i] = g.iX[i];
  g.iOldY[i] = g.iY[i];
  if (g.iDir[i] != g.iOldDir[i]) {
    if (live) d.scaleX[s] = (g.iDir[i] < 0 ? -1 : 1) * kItemArtScale;
    g.iOldDir[i] = g.iDir[i];
  }
  if (g.iAngle[i] < g.iTargetAngle[i]) g.iAngle[i] += 1;
  else if (g.iAngle[i] > g.iTargetAngle[i]) g.iAngle[i] -= 1;
  g.iAngle[i] = std::round(g.iAngle[i]);
  if (g.iAngle[i] != g.iOldAngle[i]) {
    if (live) d.rotation[s] = g.iAngle[i];
    g.iOldAngle[i] = g.iAngle[i];
  }
  if (g.iFrame[i] != g.iOldFrame[i]) {
    SetFrame(g, s, g.iFrame[i]);
    g.iOldFrame[i] = g.iFrame[i];
    // A broken set shows no picture at all.
    const int screen = ChildPart(g, s, "VideoScreen");
    SetVisible(g, screen, g.iFrame[i] == 1);
    if (g.iFrame[i] == 1) SetFrame(g, screen, Rnd(g, 1, 20));
  }
  const int id = g.iLogID[i];
  if (id > 0 && id < static_cast<int>(g.unsortedEntities.size())) {
    // The slot breaks ties between items at one depth: depth 330 in slot 7 gives 330007.
    g.unsortedEntities[id].displayZ = std::trunc(g.iFilterZ[i] * 1000) + i;
  }
}

// A television shows pictures while someone watches it, and the user's watching tells on it.
void Television(Game& g, int i) {
  const int screen = ChildPart(g, g.iSprite[i], "VideoScreen");
  if (screen == 0 || g.iFrame[i] != 1) return;
  if (g.iWatchTim[i] > 0) {
    if (Rnd(g, 0, 20) == 0 || g.iWatchTim[i] == 50) SetFrame(g, screen, Rnd(g, 1, 16));
    --g.iWatchTim[i];
  } else {
    SetFrame(g, screen, kScreenOff);
  }
  // This also runs in the tick the count reaches 0, so a set still watched goes from 1 straight
  // back to 50 and does not blink off. Once nobody watches, it stays lit for what is left of the
  // count.
  if (g.iWatchTim[i] <= 0) {
    for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
      if (WatchingTV(g, v, i) > 0) {
        g.iWatchTim[i] = 50;
        break;
      }
    }
  }
  const int u = g.matchPlayer;
  if (!ScenePlayer(g, u)) return;
  const int w = WatchingTV(g, u, i);
  if (w >= 1) g.pMind[u] += 2;
  if (w == 2) g.pMind[u] += 2;
  if (w > 0 && Rnd(g, 1, 400) <= w) ChangeStat(g, g.gamChar, 3, -1);
}

// The motorcycle's wheels spin while W is held and run down by themselves.
void Wheels(Game& g, int i) {
  if (g.keyW > 0) g.iWheelSpin[i] = Rnd(g, 10, 100);
  double& spin = g.iWheelSpin[i];
  if (spin > 0) spin -= 1;
  else if (spin < 0) spin += 1;
  if (spin == 0) return;
  g.iWheelAngle[i] += spin * g.iDir[i];
  if (g.iWheelAngle[i] < 0 || g.iWheelAngle[i] > 360) g.iWheelAngle[i] = CleanAngle(g.iWheelAngle[i]);
  for (const char* part : {"FrontWheel", "RearWheel"}) {
    const int h = ChildPart(g, g.iSprite[i], part);
    if (h > 0) g.display.rotation[h] = g.iWheelAngle[i];
  }
}

// A burning item burns down, may break in the flames, and spreads the fire.
void Burn(Game& g, int i, int type) {
  if (g.matchPromo != kBurningItemPromo) --g.iFire[i];
  // The shower corner of the bathroom puts a fire out quickly.
  if (g.gamLocation == kBathroom && g.iX[i] < 250 && g.iGround[i] < g.arenaHorizon + 25 && g.iFire[i] > 10) {
    g.iFire[i] = 10;
  }
  if (g.iFire[i] <= 0) {
    ExtinguishItem(g, i);
  } else {
    g.arenaFire += 0.4;
  }
  if (g.iBroken[i] == 0 && g.iAnim[i] == 0 && Rnd(g, 0, 250) == 0) {
    ProduceSound(g, g.sIgnite, g.iX[i], g.iY[i], 0.5);
    ProduceSound(g, g.iSound[type], g.iX[i], g.iY[i], 0.5);
    StartAnim(g, i, kSmash);
    g.iBroken[i] = 1;
    if (g.iFlammable[type] == 2 && Rnd(g, 0, 1) == 0) CreateExplosion(g, 1, 1, 1, g.iX[i], g.iY[i], g.iGround[i]);
  }
  const int width = g.iWidth[type];
  // One random slot is tried each tick rather than the whole list, and a roll of 0 or past the
  // count tries none. What is stacked on the item needs no roll and catches below.
  const int s = Rnd(g, 0, 200);
  if (s >= 1 && s <= g.no_items && s <= kMaxItems && Reached(g.iX[s], g.iX[i], width) &&
      Reached(g.iY[s], g.iY[i], 20) && Reached(g.iGround[s], g.iGround[i], 20)) {
    IgniteItem(g, s);
  }
  for (int j = 1; j <= std::min(g.no_items, kMaxItems); ++j) {
    if (g.iStacked[j] == i) IgniteItem(g, j);
  }
  const int n = Rnd(g, 0, 200);
  if (n >= 1 && n <= std::min(g.no_weaps, kMaxWeapons) && Reached(g.weapX[n], g.iX[i], width)) {
    // A broken item reaches half as high: a table at 330 with height 50 lights weapons above 260
    // when whole, but only those below 285 on the floor line's side when broken.
    const double r = g.iBroken[i] > 0 ? g.iHeight[type] / 2.0 : g.iHeight[type];
    const bool high = g.iY[i] - r - 20 < g.weapY[n] && g.weapY[n] < g.iY[i] + 20;
    const bool deep = g.iGround[i] - g.iDepth[type] - 20 < g.weapGround[n] && g.weapGround[n] < g.iGround[i] + 20;
    if (high && deep) IgniteWeapon(g, n);
  }
  for (int w = 1; w <= std::min(g.no_weaps, kMaxWeapons); ++w) {
    if (g.weapStacked[w] == i) IgniteWeapon(g, w);
  }
  const int flame = ChildPart(g, g.iSprite[i], "Flame");
  if (flame > 0 && Rnd(g, 0, 1) == 0) {
    const double x = g.iX[i] + Rnd(g, -width, width) + g.display.x[flame] * kItemArtScale * g.iDir[i];
    const double y = g.iY[i] + g.display.y[flame] * kItemArtScale;
    const double z = g.iCarrier[i] > 0 ? g.iGround[i] + 1 : g.iGround[i] + Rnd(g, -1, 1);
    CreateSpurt(g, Rnd(g, 10, 11), RandomDecimal(g, 0, 1), 0, 0, x, y, z);
  }
  if (g.iCarrier[i] > 0 && g.matchPromo == 0 && Rnd(g, 0, 50) <= 1) AlertToItem(g, g.iCarrier[i], 0, i);
}

}  // namespace

void ItemCycle(Game& g) {
  const bool camMovedX = g.camX != g.camOldX, camMovedY = g.camY != g.camOldY;
  for (int i = 1; i <= std::min(g.no_items, kMaxItems); ++i) {
    const int type = ItemTypeOf(g, i);
    const int tick = ++g.iAnimTim[i];
    const int anim = g.iAnim[i];
    if (anim == kWobble || anim == kCrunch) WobbleStep(g, i, tick, type);
    if (anim == kSmash) Smash(g, i, tick, type);
    if (anim == kCrunch) Crunch(g, i, tick, type);
    if (anim == kRepair) Repair(g, i, tick, type);
    // Reset each tick before Follow, which overrides it for carried and stacked items, so a
    // released item gets its own depth back.
    g.iZ[i] = g.iGround[i];
    Follow(g, i, type);
    g.iGround[i] = RoundHalfUp(g.iGround[i]);
    Fall(g, i);
    g.iFilterZ[i] = g.iZ[i];
    // Beyond the walls depth is squeezed to a tenth: 330 becomes 133.
    if (BeyondWalls(g, g.iX[i], g.iGround[i]) != 0) g.iFilterZ[i] = 100 + g.iZ[i] / 10;
    Draw(g, i, camMovedX, camMovedY);
    Television(g, i);
    if (type == kItemMotorcycle && g.iFrame[i] == 1) Wheels(g, i);
    if (g.iFire[i] > 0) Burn(g, i, type);
  }
}
