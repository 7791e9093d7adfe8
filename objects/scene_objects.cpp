#include "objects/scene_objects.h"

#include <algorithm>

#include "shell/game.h"
#include "shell/display_objects.h"
#include "shell/helpers.h"
#include "shell/trace.h"

namespace {

// Where a held object sits on its holder: the right hand, or worn at the hips or on the body.
int CarryingLimb(const Game& g, int w) {
  if (g.weapWear[w] == 2 || (g.weapWear[w] == 1 && g.weapType[w] == kWeapGuitar)) return kBody;
  if (g.weapWear[w] == 1) return kHips;
  return kRightHand;
}

// Draws scene weapon w where it is: on its holder, or loose at its place.
void PlaceWeapon(Game& g, int w) {
  DisplayList& d = g.display;
  const int s = g.weapSprite[w];
  if (!ValidHandle(d, s)) return;
  const int p = g.weapHolder[w];
  const int id = g.weapLogID[w];
  double key = std::trunc(g.weapFilterZ[w] * 1000) + w;
  int frame = 1;
  if (ScenePlayer(g, p)) {
    const int limb = CarryingLimb(g, w);
    const int carrier = g.pLimb[p][limb];
    if (ValidHandle(d, carrier)) {
      d.x[s] = d.x[carrier];
      d.y[s] = d.y[carrier];
      d.rotation[s] = d.rotation[carrier];
      const double size = g.pScale[p] / 100;
      d.scaleX[s] = (d.scaleX[carrier] < 0 ? -1 : 1) * size;
      d.scaleY[s] = size;
      g.weapY[w] = d.y[s] - g.camY;
    }
    // Across the floor a held object is where its holder is.
    g.weapX[w] = g.pX[p];
    g.weapGround[w] = g.pGround[p];
    g.weapDir[w] = g.pDir[p] < 0 ? -1 : 1;
    const int limbID = g.pLimbID[p][limb];
    // In the hand it lies just over the hand; worn, just behind the body.
    if (limbID > 0 && limbID < static_cast<int>(g.unsortedEntities.size())) {
      key = g.unsortedEntities[limbID].displayZ + (limb == kRightHand ? 1 : -1);
    }
    frame = limb == kRightHand ? 2 : 1;
  } else {
    d.x[s] = g.camX + g.weapX[w];
    d.y[s] = g.camY + g.weapY[w];
    d.rotation[s] = g.weapAngle[w];
    d.scaleX[s] = g.weapDir[w] < 0 ? -1 : 1;
    d.scaleY[s] = 1;
  }
  if (frame != g.weapOldFrame[w]) {
    SetFrame(g, s, frame);
    g.weapOldFrame[w] = frame;
  }
  g.weapFrame[w] = frame;
  if (id > 0 && id < static_cast<int>(g.unsortedEntities.size())) g.unsortedEntities[id].displayZ = key;
}

// Takes the next spurt of the pool round robin and gives it a speed by its size.
void NextSpurt(Game& g, double size) {
  const int spurts = std::min(g.no_spurts, kMaxEffects);
  if (spurts <= 0) return;
  g.spurtRotor = g.spurtRotor >= spurts || g.spurtRotor < 1 ? 1 : g.spurtRotor + 1;
  g.spurtSpeed[g.spurtRotor] = 1 + size * 4;
}

}  // namespace

// Stands in until the weapon cycle is built: a held object rides in its holder's hand, a loose
// one rests where it lies or on the item under it, and a tossed one flies and drops to its floor
// line.
void WeaponCycle(Game& g) {
  for (int w = 1; w <= std::min(g.no_weaps, kMaxWeapons); ++w) {
    if (g.weapY[w] <= -1000 && g.weapHolder[w] == 0) {
      SetVisible(g, g.weapSprite[w], false);
      continue;
    }
    const int type = WeaponTypeOf(g, w);
    int item = g.weapStacked[w] > 0 ? SceneItem(g, g.weapStacked[w]) : 0;
    // What lay on an item that broke falls to the floor.
    if (item > 0 && g.iBroken[item] > 0) {
      g.weapGround[w] = g.iGround[item];
      g.weapStacked[w] = item = 0;
    }
    if (g.weapHolder[w] == 0) {
      if (item > 0) {
        g.weapX[w] += g.iTravelX[item];
        g.weapY[w] = g.weapGround[w] = g.iY[item] - g.iHeight[ItemTypeOf(g, item)] - 10;
        g.weapZ[w] = g.iZ[item] + 1;
      } else {
        g.weapZ[w] = g.weapGround[w];
      }
      if (g.weapY[w] < g.weapGround[w] || g.weapGravity[w] < 0) {
        g.weapGravity[w] += std::max(1, g.weapWeight[type]) / 3.0;
        g.weapY[w] += g.weapGravity[w];
        g.weapX[w] += g.weapFlight[w];
        if (g.weapY[w] >= g.weapGround[w]) {
          g.weapY[w] = g.weapGround[w];
          g.weapGravity[w] = g.weapFlight[w] = 0;
        }
      }
    }
    g.weapFilterZ[w] = g.weapZ[w];
    PlaceWeapon(g, w);
  }
}

// Stands in until the weapon cycle is built: a flammable object whose picture has a flame
// catches fire for a while.
void IgniteWeapon(Game& g, int w) {
  w = SceneWeapon(g, w);
  const int type = WeaponTypeOf(g, w);
  const int flame = ChildPart(g, g.weapSprite[w], "Flame");
  if (w == 0 || g.weapFire[w] > 0 || g.weapFlammable[type] <= 0 || flame == 0) return;
  g.weapFire[w] = Rnd(g, 50, 500);
  SetVisible(g, flame, true);
}

// Stands in until the weapon cycle is built: the flame goes out.
void ExtinguishWeapon(Game& g, int w) {
  w = SceneWeapon(g, w);
  if (w == 0) return;
  g.weapFire[w] = 0;
  SetVisible(g, ChildPart(g, g.weapSprite[w], "Flame"), false);
}

// Stands in until the effects are built: the next explosion of the pool is taken, but nothing
// bursts.
void CreateExplosion(Game& g, int style, double size, int damage, double x, double y, double z) {
  (void)style, (void)size, (void)damage, (void)x, (void)y, (void)z;
  (void)g;
}

// Stands in until the effects are built: the next spurt of the pool is taken and given a speed,
// but no particles fly.
void CreateSpurt(Game& g, int style, double size, double speed, double angle, double x, double y, double z) {
  (void)style, (void)angle, (void)x, (void)y, (void)z, (void)speed;
  NextSpurt(g, size);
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
  NextSpurt(g, size);
}


void ImpactSpurt(Game& g, int p, int limb) {
  constexpr int kBloodStyle = 5;
  if (p < 1 || p > kMaxPlayers) return;
  if (Rnd(g, 0, 1) == 0) SpurtFromLimb(g, p, limb, 0, Rnd(g, 2, 6), RandomDecimal(g, 0, 1));
  if (g.pBlood[p] > 0 && g.optGore > 0 && RandomDecimal(g, 0, 1) < g.pBlood[p] / 4.0) {
    SpurtFromLimb(g, p, limb, 0, kBloodStyle, RandomDecimal(g, 0, 0.5));
  }
}
