// Every hand-held object of the scene, once a frame: the wobble, the kicked football, resting on
// furniture and the Main Hall's hooks, gravity and bounces, the yard's hoop, flying hits and
// catches, walls, the holder's hand, ringing phones and fire.
#include "objects/weapon_cycle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animation/animation_step.h"
#include "animation/animation_tables.h"
#include "animation/facing.h"
#include "animation/player_calls.h"
#include "animation/posture.h"
#include "animation/sells.h"
#include "characters/dressing.h"
#include "characters/pose_tables.h"
#include "characters/scene_calls.h"
#include "characters/uniforms.h"
#include "objects/item_use.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "animation/facing.h"
#include "animation/player_calls.h"
#include "characters/scene_calls.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/trace.h"
#include "strikes/ground_impacts.h"
#include "strikes/impacts.h"
#include "world/cells.h"

namespace {

// The same numbers index pStat and name the stat in ChangeStat.
constexpr int kStatReputation = 1, kStatStrength = 2, kStatIntelligence = 3, kStatAgility = 4;
constexpr int kPromoFireWarning = 307;
constexpr int kStyleFire = 1;

double Weight(const Game& g, int w) { return g.weapWeight[WeaponTypeOf(g, w)]; }

// Whether the object's type bursts, and the pool can show it.
bool CanBurst(const Game& g, int w) { return g.no_explosions > 0 && g.weapExplode[WeaponTypeOf(g, w)] > 0; }

// The burst of object w at (x, y) on floor line z, credited to whoever last had it.
void Burst(Game& g, int w, double x, double y, double z) {
  // CreateExplosion leaves exRotor on an effect slot, so the cause is written after it, and the
  // range check keeps the write inside the effect arrays. The holder and type are read before
  // RemoveWeapon takes the object out of play.
  CreateExplosion(g, g.weapExplode[WeaponTypeOf(g, w)], 1, 1, x, y, z);
  if (g.exRotor >= 1 && g.exRotor <= kMaxEffects) g.exCause[g.exRotor] = g.weapOldHolder[w];
  RemoveWeapon(g, w);
}

// A burst chance that fire props other than the Explosive resist: c times 5 or 10.
bool FireProp(const Game& g, int w) {
  // Callers multiply the upper end of a draw that must come out 0, so a true result here makes the
  // burst rarer.
  const int t = WeaponTypeOf(g, w);
  return g.weapExplode[t] == kStyleFire && t != kWeapExplosive;
}

// Display positions carry the camera offset, so camY is taken off to compare a limb with world
// heights such as weapY. A limb without a sprite falls back on the player's own pY.
double LimbY(Game& g, int p, int limb) {
  const int s = g.pLimb[SafePlayer(p)][limb];
  return ValidHandle(g.display, s) ? g.display.y[s] - g.camY : g.pY[SafePlayer(p)];
}

// The twelve steps cancel out: the height offset runs -1, -2, -1, 0, 1, 2, 1, 0, -1, 0, 1, 0, so
// the object ends where it began. A change to one step must be balanced by another or the object
// creeps. Whoever sets weapAnim to 1 must also zero weapAnimTim, as IgniteWeapon does, or the
// wobble starts partway through. WeaponCycle applies no gravity while it runs.
void Wobble(Game& g, int w) {
  const int t = ++g.weapAnimTim[w];
  if (g.weapAnim[w] != 1) return;
  if (t == 1 || t == 6) g.weapTargetAngle[w] = Rnd(g, -25, 24);
  if (t <= 2 || (t >= 7 && t <= 9) || t == 12) g.weapY[w] -= 1;
  if ((t >= 3 && t <= 6) || t == 10 || t == 11) g.weapY[w] += 1;
  if (t >= 12) g.weapAnim[w] = 0;
}

// A loose football is kicked by a walking player who faces it, is within 30 across and stands up
// to 15 nearer than its floor line. It must be on the ground or have almost no sideways speed.
// Heights grow downwards, so the negative gravity sends it up.
void KickFootball(Game& g, int w) {
  if (WeaponTypeOf(g, w) != kWeapFootball || g.weapHolder[w] != 0) return;
  for (int p = 1; p <= std::min(g.no_plays, kMaxPlayers); ++p) {
    if (g.pAnim[p] != kAnimWalking) continue;
    if (!(g.weapY[w] >= g.weapGround[w] || (g.weapFlight[w] > -1 && g.weapFlight[w] < 1))) continue;
    if (std::fabs(g.pX[p] - g.weapX[w]) >= 30) continue;
    if (!(g.pGround[p] > g.weapGround[w] && g.pGround[p] < g.weapGround[w] + 15)) continue;
    if (!Facing(g, p, g.weapX[w])) continue;
    const int dir = g.pDir[p] < 0 ? -1 : 1;
    g.weapGravity[w] = -Rnd(g, 5, 15);
    g.weapFlight[w] = Rnd(g, 5, 15) * dir;
    if (g.pRun[p] > 0) {
      g.weapGravity[w] -= Rnd(g, 5, 15);
      g.weapFlight[w] += Rnd(g, 5, 15) * dir;
    }
    // A walking kick has a speed of 5 to 15 and a running one 10 to 30, so the volume tops out at
    // 1.
    ProduceSound(g, g.weapSound[kWeapFootball], g.weapX[w], g.weapY[w], std::fabs(g.weapFlight[w]) / 30);
    // Gravity is negative here, so subtracting it adds the lift: flight 10 with gravity -10 gives
    // (10 + 10) * 2 = 40.
    g.pMind[p] += (std::fabs(g.weapFlight[w]) - g.weapGravity[w]) * 2;
    if (Rnd(g, 0, 25) == 0) {
      ChangeStat(g, CharOf(g, p), kStatAgility, 1);
      ChangeWeight(g, CharOf(g, p), -Rnd(g, 0, 1), 0);
    }
    // FlyingHits tests players whose sting flag is 1. A kick slower than 10 hurts nobody, and the
    // kicker is left out so that the ball cannot hit them as it leaves.
    const int armed = std::fabs(g.weapFlight[w]) < 10 ? 0 : 1;
    for (int v = 0; v <= kMaxPlayers; ++v) g.pWeapSting[v][w] = v == p ? 0 : armed;
    g.weapOldHolder[w] = p;
  }
}

// Links a loose object to an item beneath it, then lets the item carry it. The coordinates are
// those from the start of the frame. weapStacked is positive for an item, 0 for none and negative
// for a hook, so hooked objects pass through untouched.
void RestOnItems(Game& g, int w, int x0, int y0, int g0) {
  g.weapZ[w] = g.weapGround[w];
  if (g.weapHolder[w] == 0 && g.weapAnim[w] != 1 && g.weapStacked[w] == 0 && g.weapY[w] < g.weapGround[w]) {
    for (int i = 1; i <= std::min(g.no_items, kMaxItems); ++i) {
      const int t = ItemTypeOf(g, i);
      if (g.iBroken[i] > 0 || std::fabs(x0 - g.iX[i]) > g.iWidth[t]) continue;
      if (g0 < g.iGround[i] - (g.iDepth[t] + 10) || g0 > g.iGround[i] + 20) continue;
      // The search goes on after a match, so where items overlap the highest numbered one wins.
      if (y0 < g.iY[i] - g.iHeight[t]) g.weapStacked[w] = i;
    }
  }
  const int i = g.weapStacked[w] > 0 ? SceneItem(g, g.weapStacked[w]) : 0;
  if (g.weapHolder[w] != 0 || i == 0) return;
  const int t = ItemTypeOf(g, i);
  g.weapX[w] += g.iTravelX[i];
  // While linked, weapGround is the resting height on the item, not a floor line: an item at 300
  // with height 60 gives 230. Code that needs the floor must read iGround of the item instead.
  g.weapGround[w] = g.iY[i] - g.iHeight[t] - 10;
  g.weapZ[w] = g.iFilterZ[i] + 0.001 + i / 1000.0;
  const bool lifting = g.iTravelY[i] != 0 && g.iAnim[i] != 1;
  // The link breaks when the item is broken, carried or lifted, or when the object slides past its
  // width. Giving back the item's floor line lets gravity take the object down from the next
  // height test.
  if (g.iBroken[i] > 0 || g.iCarrier[i] > 0 || lifting || std::fabs(g.weapX[w] - g.iX[i]) > g.iWidth[t]) {
    g.weapStacked[w] = 0;
    g.weapAnim[w] = 0;
    g.weapGround[w] = g.iGround[i];
  }
}

// A negative weapStacked is a hook number, so -1 hangs at x 1178 and -4 at 1412; the clamp puts
// larger numbers on hook 4. The position is written again each frame, and WeaponCycle and Travel
// skip gravity and flight for such objects. A released object that still has its negative number
// therefore returns to its hook.
void HangOnHook(Game& g, int w) {
  if (g.gamLocation != kMainHall || g.weapHolder[w] != 0 || g.weapStacked[w] >= 0) return;
  const int k = std::clamp(-g.weapStacked[w], 1, 4);
  // A height other than 105 means it has just come back, so the sound plays once. At gotim 0
  // objects are placed silently.
  if (g.gotim > 0 && g.weapY[w] != 105) {
    ProduceSound(g, g.weapSound[kWeapPayPhone], g.weapX[w], g.weapGround[w], 0.25);
    g.weapAngle[w] = g.weapTargetAngle[w] = 0;
  }
  g.weapX[w] = 1100 + 78 * k;
  g.weapY[w] = 105;
  g.weapGround[w] = g.arenaHorizon;
  g.weapZ[w] = g.arenaHorizon - 5;
  g.weapDir[w] = 1;
}

// The yard's hoop: the rim throws an object back up, the net takes a basket.
void Hoop(Game& g, int w) {
  const double x = g.weapX[w];
  const int r = TruncInt(g.weapWidth[WeaponTypeOf(g, w)] / 2.0);
  // weapOldY is the height DrawWeapon stored last frame, so this catches the frame in which the
  // object falls through the rim line and not an object resting below it.
  if (g.weapY[w] >= 60 && g.weapOldY[w] < 60) {
    bool rim = std::fabs(x - 590) <= r || std::fabs(x - 655) <= r;
    // Between the rims there is still a one in four chance of a rim hit.
    if (!rim && std::fabs(x - 625) <= 25) rim = Rnd(g, 0, 3) == 0;
    if (rim) {
      // The bounce sets weapY to 60, so the net test below, which needs 65, fails in this frame.
      // It also draws a new floor line, and the next line moves that beyond 240 when the object is
      // near the middle, apart from the 235 to 239 that a basket gets.
      WeaponGroundBounce(g, w, 60);
      if (std::fabs(x - 625) <= 25 && g.weapGround[w] <= 240) g.weapGround[w] = Rnd(g, 241, 260);
    }
  }
  if (std::fabs(x - 625) <= 20 && g.weapY[w] >= 65 && g.weapOldY[w] < 65) {
    ProduceSound(g, g.sNet, x, g.weapY[w], 1);
    SetFrame(g, g.gBasket, 1);
    g.weapGravity[w] /= 2;
    g.weapGround[w] = Rnd(g, 235, 239);
    // The sideways speed is redrawn to point at the middle of the net from either side.
    g.weapFlight[w] = x < 625 ? Rnd(g, 1, 5) : -Rnd(g, 1, 5);
    // weapOldHolder is the last player to hold or kick the object. With nobody to credit, the net
    // still moves but no rewards follow.
    const int p = ScenePlayer(g, g.weapOldHolder[w]);
    if (p == 0) return;
    // The list ends at its first 0, so the count stops there and the draw stays among real
    // entries. An empty list leaves the reaction alone.
    int n = 0;
    while (n < static_cast<int>(g.libCelebrate.size()) && g.libCelebrate[n] != 0) ++n;
    if (n > 0) g.pReaction[p] = g.libCelebrate[Rnd(g, 0, n - 1)];
    // The reward grows with the square of the distance: 100 away gives 200, 300 away gives 1800.
    const double d = std::fabs(624 - g.pX[p]);
    g.pMind[p] += Round(d * d / 50);
    const int draw = Rnd(g, 0, 10);
    if (draw <= 1) {
      ChangeStat(g, CharOf(g, p), kStatAgility, 1);
      ChangeWeight(g, CharOf(g, p), -Rnd(g, 0, 1), 0);
    }
    if (draw == 10) ChangeStat(g, CharOf(g, p), kStatReputation, 1);
  }
}

// A flying object meets the players in its path; false once it was caught or taken out of play.
bool FlyingHits(Game& g, int w, int x0, int y0, int g0) {
  // Contact is tested at the position the object had when the frame began. A player's sting flag
  // is cleared on contact, so one throw strikes the same player once. The loop goes on after a
  // hit, so the rebounding object can still meet another player in the same frame.
  const int t = WeaponTypeOf(g, w);
  for (int p = 1; p <= std::min(g.no_plays, kMaxPlayers); ++p) {
    if (g.pWeapSting[p][w] != 1 || std::fabs(x0 - g.pX[p]) > 30 || std::fabs(g0 - g.pGround[p]) > 10) continue;
    const int posture = AttackViable(g, p);
    const double head = LimbY(g, p, kHead) - 20, body = LimbY(g, p, kBody);
    int contact = 0;
    // Contact 1 is a hit above the body on a player in posture 1 or 2, and it risks head damage.
    // Contact 2 covers lower hits and the higher postures.
    if (posture > 0 && head < y0 && y0 < g.pY[p] - 5) contact = posture <= 2 && y0 < body ? 1 : 2;
    if (contact == 0) continue;
    // The draw runs from 0 to the player's intelligence and must beat 50, so 50 or less never
    // catches, while 80 succeeds on 51 to 80. Full hands or a turned back also rule a catch out.
    const bool catches = posture <= 2 && y0 < g.pY[p] - 10 && g.pHolding[p] == 0 && Facing(g, p, g.weapX[w]) &&
                         Rnd(g, 0, TruncInt(g.pStat[p][kStatIntelligence])) > 50;
    if (catches) {
      ProduceSound(g, g.weapSound[t], g.weapX[w], g.weapY[w], std::fabs(g.weapFlight[w]) / 10);
      if (g.weapFire[w] > 0) ProduceSound(g, g.sIgnite, g.pX[p], g.pY[p], 0.5);
      // Both sides of the link are set together. Placement then finds a holder in the same frame
      // and zeroes the flight and gravity.
      g.pHolding[p] = w;
      g.weapHolder[w] = p;
      PainSound(g, p, 0.5);
      const int last = ScenePlayer(g, g.weapOldHolder[w]);
      // Half the time, or whenever the two are on good terms, the thrower is dropped before
      // ImpactChecks, which then gets 0 as the attacker.
      if (last > 0 && (Rnd(g, 0, 1) == 0 || g.charRelationship[CharOf(g, last)][CharOf(g, p)] > 0)) {
        g.weapOldHolder[w] = 0;
      }
      ImpactChecks(g, g.weapOldHolder[w], p);
      ChangeAnim(g, p, Rnd(g, 0, TruncInt(g.pStat[p][kStatStrength])) <= 10 ? kAnimSmallFall : kAnimShow);
      g.pWeapSting[p][w] = 0;
      return false;
    }
    PainSound(g, p, 1);
    if (contact == 1) RiskHeadDamage(g, p, 1);
    double pain = g.weapDamage[t];
    if (g.weapFire[w] > 0) {
      ProduceSound(g, g.sIgnite, g.pX[p], g.pY[p], 0.75);
      pain *= 2;
      PainSound(g, p, 1);
      RiskHeadDamage(g, p, 1);
    }
    // One pain value feeds several meters: a burning object of damage 10 has pain 20, which takes
    // 20 times optPain from health, 10 from mind and 40 from HP.
    g.pHealth[p] -= pain * g.optPain;
    g.pMind[p] -= pain / 2;
    g.pHP[p] -= pain * 2;
    g.pDT[p] = GetDT(g, p, pain);
    const int r = Rnd(g, 0, 19);
    // HP is emptied in 2 draws of 20, in 6 of 20 on a platform, and in every case during a run-up.
    if (r <= 1 || (r <= 5 && g.pPlatform[p] > 0) || g.pRunUp[p] > 0) g.pHP[p] = 0;
    ImpactChecks(g, ScenePlayer(g, g.weapOldHolder[w]), p);
    // The push uses the incoming flight, so it must come before WeaponWallBounce, which reverses
    // and halves it. A flight of 12 sends the player 12 along and the object back at 6.
    g.pStagger[p] = g.pX[p] + g.weapFlight[w];
    g.pHurtTim[p] = 3;
    if (posture >= 3) {
      ChangeAnim(g, p, GroundReaction(g, p));
    } else {
      ChangeAnim(g, p, kAnimHurt);
      g.pSell[p] = GetSellAnim(g, p, contact);
      g.pSellTim[p] = 0;
    }
    WeaponWallBounce(g, w);
    g.pWeapSting[p][w] = 0;
    // A bounce that burst the object ends its flight at once.
    if (g.weapY[w] <= -1000) return false;
  }
  return true;
}

// The wall blocks of the place turn a travelling object back.
void WallBlocks(Game& g, int w, double f0) {
  // Corners 1 and 2 form a block's east side and 3 and 4 its west side. An object is turned back
  // by the side it travels into, if last frame it was not already past that side. f0 is the flight
  // before this frame's bounces.
  const bool yard = g.gamLocation == kYard;
  for (int b = 1; b <= std::min(g.no_blocks, kMaxBlocks); ++b) {
    const auto& bx = g.blockX[b];
    const auto& by = g.blockY[b];
    const double X = g.weapX[w], G = g.weapGround[w];
    if (X < std::min(bx[3], bx[4]) || X > std::max(bx[1], bx[2])) continue;
    if (G < std::min(by[1], by[4]) || G > std::max(by[2], by[3])) continue;
    // On a block this slanted the two sides overlap in x, so an object put back on one could at
    // once count as having crossed the other. It is excused if it has already been turned this
    // frame or its rebound timer is still running.
    const bool skewed = bx[4] > bx[2] || bx[1] < bx[3];
    // Yard blocks 1 and 2 can be cleared from above: with a floor line of 250 the object must be
    // higher than 70.
    const bool over = yard && (b == 1 || b == 2) && g.weapY[w] < g.weapGround[w] - 180;
    if (g.weapFlight[w] < 0 && by[1] < G && G < by[2]) {
      // An upright side has one x; a slanted one is worked out at the object's own floor line.
      const int east = bx[1] == bx[2] ? bx[1] : TruncInt(AngleEdgeX(bx[2], by[2], bx[1], by[1], G));
      const bool excused = skewed && (f0 > 0 || g.weapReboundTim[w] > 0);
      if (X < east && g.weapOldX[w] >= std::min(bx[1], bx[2]) && !excused && !over) {
        g.weapX[w] = east;
        WeaponWallBounce(g, w);
      }
    }
    if (g.weapFlight[w] > 0 && by[4] < G && G < by[3]) {
      const int west = bx[4] == bx[3] ? bx[3] : TruncInt(AngleEdgeX(bx[3], by[3], bx[4], by[4], G));
      const bool excused = skewed && (f0 < 0 || g.weapReboundTim[w] > 0);
      // The position and flight are read afresh because the east side may have just changed both.
      if (g.weapX[w] > west && g.weapOldX[w] <= std::max(bx[3], bx[4]) && !excused && !over) {
        g.weapX[w] = west;
        WeaponWallBounce(g, w);
      }
    }
  }
}

// Moves a loose object sideways and settles what it meets: players first, then blocks, the hoop's
// sides and the ends of the arena. It runs after gravity, so comparing weapY with weapOldY shows
// whether the object is still falling or rising.
void Travel(Game& g, int w, int x0, int y0, int g0) {
  const double f0 = g.weapFlight[w];
  if (g.weapReboundTim[w] > 0) --g.weapReboundTim[w];
  if (g.weapHolder[w] != 0 || g.weapStacked[w] < 0 || g.weapFlight[w] == 0) return;
  // No change in height means it is sliding, and the speed halves each frame: 8, 4, 2, 1.
  if (g.weapY[w] == g.weapOldY[w]) g.weapFlight[w] /= 2;
  g.weapX[w] += g.weapFlight[w];
  const int t = WeaponTypeOf(g, w);
  if (g.weapBall[t] == 1) g.weapTargetAngle[w] += g.weapFlight[w];
  // Objects at speed 4 or less, or within 5 of their floor, roll past players harmlessly. A false
  // result means the object was caught or burst, so the walls must not turn it again.
  if (std::fabs(g.weapFlight[w]) > 4 && g.weapY[w] < g.weapGround[w] - 5 && !FlyingHits(g, w, x0, y0, g0)) return;
  if (g.no_blocks > 0 && g.weapX[w] != g.weapOldX[w]) WallBlocks(g, w, f0);
  // A bounce can burst the object, which parks it at -1000 or beyond. Carrying on would bounce an
  // object that is out of play.
  if (g.weapY[w] <= -1000) return;
  if (g.gamLocation == kYard && std::fabs(g.weapY[w] - 65) <= g.weapWidth[t]) {
    const bool right = g.weapX[w] >= 585 && g.weapOldX[w] < 585;
    const bool left = g.weapX[w] <= 660 && g.weapOldX[w] > 660;
    if (right || left) WeaponWallBounce(g, w);
  }
  // The direction is tested along with the position, so an object already on its way back is not
  // reversed again while it is still outside.
  if ((g.weapX[w] < 0 && g.weapFlight[w] < 0) || (g.weapX[w] > g.arenaWidth && g.weapFlight[w] > 0)) {
    WeaponWallBounce(g, w);
  }
}

double EntryKey(const Game& g, int p, int limb) {
  const int id = g.pLimbID[p][limb];
  return id > 0 && id < static_cast<int>(g.unsortedEntities.size()) ? g.unsortedEntities[id].displayZ : 0;
}

// A held object on its holder's body, a loose one at its own depth.
void Placement(Game& g, int w) {
  const int t = WeaponTypeOf(g, w);
  const int id = g.weapLogID[w];
  const bool logged = id > 0 && id < static_cast<int>(g.unsortedEntities.size());
  const int p = ScenePlayer(g, g.weapHolder[w]);
  if (p == 0) {
    // Depth counts in thousands and the object number separates equals: depth 240 for object 7
    // gives 240007.
    if (logged) g.unsortedEntities[id].displayZ = g.weapFilterZ[w] * 1000 + w;
    g.weapFrame[w] = 1;
    const bool still = g.weapGravity[w] == 0 && g.weapFlight[w] == 0;
    if ((t == kWeapBagOfCoins && still) || (t == kWeapPayPhone && g.weapStacked[w] < 0)) g.weapFrame[w] = 3;
    return;
  }
  // weapWear 0 means in the hand, while 1 and 2 are worn on the hips or body. The anchor's sprite
  // gives the position and angle, so the limbs must already be in place.
  int anchor = kRightHand;
  if (g.weapWear[w] == 1) anchor = t == kWeapGuitar ? kBody : kHips;
  if (g.weapWear[w] == 2) anchor = kBody;
  const int s = g.pLimb[p][anchor];
  if (ValidHandle(g.display, s)) {
    g.weapX[w] = g.display.x[s] - g.camX;
    g.weapY[w] = g.display.y[s] - g.camY;
    g.weapAngle[w] = g.weapTargetAngle[w] = g.display.rotation[s];
  }
  g.weapGround[w] = g.pGround[p];
  // Clearing both speeds each frame keeps an old fall or flight from resuming when the object is
  // released.
  g.weapGravity[w] = g.weapFlight[w] = 0;
  const int h = g.pLimbOldFrame[p][kRightHand], c = g.pLimbOldFrame[p][kBody];
  const bool over = (h == 2 || h == 5 || h == 7 || h == 10 || h == 12) && c != 3;
  // This is the default depth, one step to either side of the right hand. The worn, gun and chair
  // rules below replace it in turn, so the last one that applies wins and their order matters.
  double key = EntryKey(g, p, kRightHand) + (over ? 1 : -1);
  const bool baggy = FindBagginess(g, p) == 2;
  const bool armDown = g.pLimbOldFrame[p][kRightBicep] == 1;
  if (c != 3 && (g.weapWear[w] > 0 || (g.weapGun[t] == kGunMachine && armDown))) {
    key = (baggy ? EntryKey(g, p, kBody) : EntryKey(g, p, kHips)) + 0.1;
  }
  if (c != 3 && g.weapGun[t] == 7 && armDown) key = (baggy ? EntryKey(g, p, kHead) : EntryKey(g, p, kHips)) + 0.1;
  g.weapDir[w] = g.pDir[p] < 0 ? -1 : 1;
  g.weapFrame[w] = g.weapWear[w] > 0 ? 2 + g.weapWear[w] : 2;
  if (g.weapHold[t] == kGripSteelChair && g.pAnimFrame[p] >= kPoseChairSwingFirst && g.pAnimFrame[p] <= kPoseChairSwingLast) {
    g.weapFrame[w] = 3;
    key = EntryKey(g, p, kLeftHand) + 1;
  }
  if (t == kWeapBook && (g.pAnimFrame[p] == kPoseReading || g.pOldUpperFrame[p] == kPoseReading)) g.weapFrame[w] = 3;
  if (g.weapWear[w] == 0 && (h == 2 || h == 7 || h == 12)) g.weapDir[w] = -g.weapDir[w];
  if (logged) g.unsortedEntities[id].displayZ = key;
  // Only an item link is cut. A hook number stays, which is how a phone finds its hook again after
  // it is let go.
  if (g.weapStacked[w] > 0) g.weapStacked[w] = 0;
  // Refreshed each frame in the hand, so later hits, baskets and bursts are credited to the last
  // holder.
  g.weapOldHolder[w] = p;
}

void DrawWeapon(Game& g, int w) {
  DisplayList& d = g.display;
  const int s = g.weapSprite[w];
  // Whole units here are why WeaponGroundBounce stops speeds below 1. The sprite is written only
  // when something changed, the camera moved or the scene is at its first frame.
  g.weapX[w] = Round(g.weapX[w]);
  g.weapY[w] = Round(g.weapY[w]);
  const bool camMoved = g.camX != g.camOldX || g.camY != g.camOldY || g.gotim == 0;
  const int t = WeaponTypeOf(g, w);
  // A loose ball is drawn three quarters of its width higher, 15 for a width of 20, while weapY
  // itself stays on the floor.
  const double raise = g.weapBall[t] == 1 && g.weapFrame[w] == 1 ? -0.75 * g.weapWidth[t] : 0;
  if (ValidHandle(d, s)) {
    if (g.weapX[w] != g.weapOldX[w] || camMoved) d.x[s] = g.camX + g.weapX[w];
    if (g.weapY[w] != g.weapOldY[w] || camMoved) d.y[s] = g.camY + g.weapY[w] + raise;
    // Held in a hand of a figure drawn at its own size, the object takes that size.
    const int p = ScenePlayer(g, g.weapHolder[w]);
    const double size = p > 0 ? g.pScale[p] / 100 : 1;
    if (g.weapDir[w] != g.weapOldDir[w] || d.scaleY[s] != size) SetScale(g, s, g.weapDir[w] * size, size);
  }
  // These must follow the comparisons above. Next frame they also serve Hoop, Travel and
  // WallBlocks as the previous position.
  g.weapOldX[w] = g.weapX[w];
  g.weapOldY[w] = g.weapY[w];
  g.weapOldDir[w] = g.weapDir[w];
  if (g.weapAngle[w] != g.weapTargetAngle[w]) {
    const double diff = g.weapTargetAngle[w] - g.weapAngle[w];
    // The angle closes a fifth of the gap each frame, by at least 1 and without overshooting: from
    // 0 to 25 it goes to 5, then 9.
    double step = diff / 5;
    if (std::fabs(step) < 1) step = diff > 0 ? 1 : -1;
    if (std::fabs(step) > std::fabs(diff)) step = diff;
    g.weapAngle[w] += step;
  }
  g.weapAngle[w] = Round(g.weapAngle[w]);
  if (ValidHandle(d, s) && (g.weapAngle[w] != g.weapOldAngle[w] || g.gotim == 0)) d.rotation[s] = g.weapAngle[w];
  g.weapOldAngle[w] = g.weapAngle[w];
  if (g.weapFrame[w] != g.weapOldFrame[w]) {
    SetFrame(g, s, g.weapFrame[w]);
    g.weapOldFrame[w] = g.weapFrame[w];
  }
}

void Ringing(Game& g, int w) {
  const int t = WeaponTypeOf(g, w);
  const bool hooked = t == kWeapPayPhone && g.weapStacked[w] < 0 && g.weapHolder[w] == 0;
  if (hooked || t == kWeapMobilePhone) {
    // The draw happens each frame while the phone is silent, so the smaller bound makes calls
    // about four times as frequent.
    const int c = g.gamPhonePromo > 0 ? 750 : 3000;
    if (g.weapRinging[w] <= 0 && Rnd(g, 0, c) == 0) {
      g.weapRinging[w] = Rnd(g, 50, 300);
      AlertToLocation(g, g.weapHolder[w], g.weapX[w], g.weapGround[w], 0);
    }
    if (g.weapRinging[w] > 0) {
      const int cam = ScenePlayer(g, g.camFoc);
      // Loudness falls with distance from the player in camera focus: 200 away in an arena 1000
      // wide gives 0.8. phoneVol keeps the loudest phone.
      const double loud = 1 - std::fabs(g.weapX[w] - (cam > 0 ? g.pX[cam] : 0)) / std::max(1, g.arenaWidth);
      g.phoneVol = std::max(g.phoneVol, loud);
      --g.weapRinging[w];
    }
  }
  const int s = g.weapSprite[w];
  if (g.weapRinging[w] <= 0 || !ValidHandle(g.display, s)) return;
  DisplayList& d = g.display;
  if (g.weapHolder[w] > 0) {
    d.x[s] += RandomDecimal(g, -1, 1);
    d.y[s] += RandomDecimal(g, -1, 1);
    d.rotation[s] += Rnd(g, -5, 5);
  } else {
    // The shake is built afresh from the world position, because DrawWeapon does not rewrite a
    // sprite that has not moved and added shakes would pile up. weapX and weapY stay as they were.
    d.x[s] = g.camX + g.weapX[w] + RandomDecimal(g, -1, 1);
    d.y[s] = g.camY + g.weapY[w] + RandomDecimal(g, -1, 1);
    d.rotation[s] = Rnd(g, -5, 5);
  }
}

// Runs down the burning time, then lets the fire burst its object, spread or be noticed. The time
// stands still during the fire warning promo.
void Fire(Game& g, int w) {
  if (g.weapFire[w] <= 0) return;
  if (g.matchPromo != kPromoFireWarning) --g.weapFire[w];
  // In this corner of the bathroom a fire has at most 10 frames left.
  if (g.gamLocation == kBathroom && g.weapX[w] < 250 && g.weapGround[w] < g.arenaHorizon + 25) {
    g.weapFire[w] = std::min(g.weapFire[w], 10);
  }
  if (g.weapFire[w] <= 0) {
    ExtinguishWeapon(g, w);
    return;
  }
  g.arenaFire += 0.2;
  const double x = g.weapX[w], y = g.weapY[w], gr = g.weapGround[w];
  if (CanBurst(g, w) && Rnd(g, 0, 100) == 0) {
    Burst(g, w, x, y, gr);
    return;
  }
  const int t = WeaponTypeOf(g, w);
  // One random number is tried per frame and numbers beyond the count hit nothing, so fire spreads
  // gradually and without a full search. Items below are drawn in the same way.
  const int v = Rnd(g, 0, 200);
  if (v >= 1 && v <= g.no_weaps && v != w && std::fabs(g.weapX[v] - x) <= g.weapWidth[t] &&
      std::fabs(g.weapY[v] - y) <= 20 && std::fabs(g.weapGround[v] - gr) <= 20) {
    IgniteWeapon(g, v);
  }
  const int i = Rnd(g, 0, 200);
  if (i >= 1 && i <= g.no_items) {
    const int it = ItemTypeOf(g, i);
    // A broken item counts as half as high. An object resting on the item reaches it whatever the
    // distances say.
    const double h = g.iBroken[i] > 0 ? g.iHeight[it] / 2.0 : g.iHeight[it];
    const bool near = std::fabs(x - g.iX[i]) <= g.iWidth[it] && y < g.iY[i] + 20 && y > g.iY[i] - h - 20 &&
                      gr < g.iGround[i] + 20 && gr > g.iGround[i] - g.iDepth[it] - 20;
    if (near || g.weapStacked[w] == i) IgniteItem(g, i);
  }
  if (g.weapHolder[w] > 0 && g.matchPromo == 0 && Rnd(g, 0, 100) <= 1) AlertToItem(g, g.weapHolder[w], 0, 100 + w);
}

void FlamePuffs(Game& g, int w) {
  if (g.weapFire[w] <= 0) return;
  const int flame = ChildPart(g, g.weapSprite[w], "Flame");
  if (flame == 0) return;
  const int offset = g.weapHolder[w] > 0 ? 1 : Rnd(g, -1, 1);
  if (Rnd(g, 0, 2) != 0) return;
  double x = 0, y = 0;
  FlamePoint(g, w, x, y);
  // A changed rotor shows that a puff was really made. Without the comparison, the parent number,
  // 207 for object 7, could be put on an older spurt.
  const int before = g.spurtRotor;
  const double z = g.weapGround[w] + offset;
  if (g.weapWidth[WeaponTypeOf(g, w)] <= 10) {
    CreateSpurt(g, 10, RandomDecimal(g, 0, 1) / 2, 0, 0, x, y, z);
  } else {
    CreateSpurt(g, Rnd(g, 10, 11), RandomDecimal(g, 0, 1), 0, 0, x, y, z);
  }
  if (g.spurtRotor != before && g.spurtRotor >= 1) g.spurtParentID[g.spurtRotor] = 200 + w;
}

void MuzzleFlash(Game& g, int w) {
  if (g.weapGun[WeaponTypeOf(g, w)] <= 0) return;
  // The count drops before it is tested, so a value of 3 shows the flash for two passes and a
  // value of 1 for none.
  if (g.weapShoot[w] > 0) --g.weapShoot[w];
  const int part = ChildPart(g, g.weapSprite[w], "GunFire");
  if (part > 0) SetVisible(g, part, g.weapShoot[w] > 0);
}

}  // namespace

void FlamePoint(Game& g, int w, double& x, double& y) {
  w = SceneWeapon(g, w);
  const int flame = ChildPart(g, g.weapSprite[w], "Flame");
  const double fx = ValidHandle(g.display, flame) ? g.display.x[flame] : 0;
  const double fy = ValidHandle(g.display, flame) ? g.display.y[flame] : 0;
  const int p = ScenePlayer(g, g.weapHolder[w]);
  const int hand = p > 0 ? g.pLimb[p][kRightHand] : 0;
  if (p > 0 && ValidHandle(g.display, hand)) {
    // In a hand, the flame's x offset is laid along the hand's rotation plus 100 and mirrored with
    // the object; its y offset is not used. Without a flame part both offsets are 0 and the result
    // is the hand or the object itself.
    const double heading = TruncInt(g.display.rotation[hand] + 100);
    x = g.display.x[hand] - g.camX + AdvanceX(heading, fx * g.weapDir[w]);
    y = g.display.y[hand] - g.camY + AdvanceY(heading, fx * g.weapDir[w]);
    return;
  }
  x = g.weapX[w] + fx * g.weapDir[w];
  y = g.weapY[w] + fy;
}

// The order within a pass matters: links to items and hooks set the floor line, gravity and Travel
// use it, Placement overrides the result for held objects, and DrawWeapon shows it. Ringing shakes
// the drawn sprite, so it has to come after DrawWeapon.
void WeaponCycle(Game& g) {
  for (int w = 1; w <= std::min(g.no_weaps, kMaxWeapons); ++w) {
    // An object out of play stays parked where it was put.
    if (g.weapY[w] <= -1000 && g.weapHolder[w] == 0) {
      SetVisible(g, g.weapSprite[w], false);
      continue;
    }
    Wobble(g, w);
    KickFootball(g, w);
    // Taken before items and gravity change them, so item and player tests use where the object
    // began the frame.
    const int x0 = TruncInt(g.weapX[w]), y0 = TruncInt(g.weapY[w]), g0 = TruncInt(g.weapGround[w]);
    RestOnItems(g, w, x0, y0, g0);
    HangOnHook(g, w);
    g.weapGround[w] = Round(g.weapGround[w]);
    if (g.weapHolder[w] == 0 && g.weapStacked[w] >= 0 && g.weapAnim[w] != 1) {
      const double weight = Weight(g, w);
      // Within half its weight of the floor it gains no more speed. With weight 2, floor 240 and a
      // start at 230, it goes to 232, 236 and then 242, which is past the floor and bounces.
      if (g.weapY[w] < g.weapGround[w] - weight / 2) g.weapGravity[w] += weight;
      g.weapY[w] += g.weapGravity[w];
      if (g.weapY[w] > g.weapGround[w]) WeaponGroundBounce(g, w, g.weapGround[w]);
      if (g.gamLocation == kYard && g.gotim > 10) Hoop(g, w);
    }
    Travel(g, w, x0, y0, g0);
    // Depths beyond the walls are squeezed: 240 becomes 124.
    g.weapFilterZ[w] = BeyondWalls(g, g.weapX[w], g.weapGround[w]) != 0 ? 100 + g.weapZ[w] / 10 : g.weapZ[w];
    Placement(g, w);
    DrawWeapon(g, w);
    Ringing(g, w);
    Fire(g, w);
    FlamePuffs(g, w);
    MuzzleFlash(g, w);
  }
}

void WeaponWallBounce(Game& g, int w) {
  w = SceneWeapon(g, w);
  if (w == 0) return;
  const int t = WeaponTypeOf(g, w);
  // The volume comes from the incoming speed, so it is worked out before the flight is halved and
  // reversed: 8 sounds at 0.8 and returns at 4.
  ProduceSound(g, g.weapSound[t], g.weapX[w], g.weapY[w], std::fabs(g.weapFlight[w]) / 10);
  g.weapFlight[w] = -g.weapFlight[w] / 2;
  g.weapGravity[w] = Rnd(g, 0, 20);
  g.weapReboundTim[w] = 10;
  // A higher c means a rarer burst. A slow fire prop gets 2 * 5 * 10 = 100, or 50 when burning.
  // The burst comes last, and callers check weapY afterwards to see whether the object is gone.
  int c = 2;
  if (FireProp(g, w)) c *= 5;
  if (std::fabs(g.weapFlight[w]) < 2) c *= 10;
  if (g.weapFire[w] > 0) c /= 2;
  if (CanBurst(g, w) && Rnd(g, 0, c) == 0) Burst(g, w, g.weapX[w], g.weapY[w], g.weapGround[w]);
}

void WeaponGroundBounce(Game& g, int w, double surfaceY) {
  w = SceneWeapon(g, w);
  if (w == 0) return;
  const int t = WeaponTypeOf(g, w);
  g.weapY[w] = surfaceY;
  // A normal landing passes weapGround itself, so this applies to a surface above the floor, such
  // as the rim, and picks where the object will come down.
  if (g.gamLocation == kYard && surfaceY < g.weapGround[w]) g.weapGround[w] = Rnd(g, 235, 255);
  // An object at rest or rising is just put on the surface, with no sound or burst.
  if (g.weapGravity[w] <= 0) return;
  g.weapGravity[w] /= 2;
  g.weapFlight[w] /= 2;
  // It comes to rest when slower than half its weight, or than a unit a frame: positions are
  // rounded to whole units, so a lighter hop would bounce in place for ever.
  if (g.weapGravity[w] < std::max(g.weapWeight[t] / 2.0, 1.0)) g.weapGravity[w] = g.weapFlight[w] = 0;
  if (g.weapGravity[w] > 0 && Tracing(g)) {
    Trace(g, g.weapName[t] + " hitting Ground=" + std::to_string(TruncInt(g.weapGround[w])) + " with gravity of " +
                 std::to_string(g.weapGravity[w]));
  }
  if (g.weapGravity[w] > 0 && g.gotim > 20) {
    const double vol = g.weapGravity[w] / (std::max(1, g.weapWeight[t]) * 4.0);
    ProduceSound(g, g.weapSound[t], g.weapX[w], g.weapY[w], vol);
    if (g.weapFire[w] > 0) ProduceSound(g, g.sIgnite, g.weapX[w], g.weapY[w], vol / 2);
    // This is whole-number arithmetic: a burning object that is fast and no fire prop gets 1 / 2 =
    // 0, so it is certain to burst. The halved gravity must exceed 5, meaning a fall faster than
    // 10.
    int c = 1;
    if (FireProp(g, w)) c *= 10;
    if (std::fabs(g.weapFlight[w]) < 2) c *= 10;
    if (g.weapFire[w] > 0) c /= 2;
    if (CanBurst(g, w) && g.weapGravity[w] > 5 && Rnd(g, 0, c) == 0) {
      // On an item, weapGround is the resting height, so the burst takes the item's floor line.
      const int under = g.weapStacked[w] > 0 ? SceneItem(g, g.weapStacked[w]) : 0;
      if (under > 0) {
        Burst(g, w, g.weapX[w], g.weapY[w], g.iGround[under]);
      } else {
        Burst(g, w, g.weapX[w], surfaceY, 0);
      }
      return;
    }
  }
  // It bounces up at half the speed it fell, or lies still; either way it comes down at a tilt.
  g.weapGravity[w] = -g.weapGravity[w];
  // Balls are left out because Travel turns them as they roll.
  if (g.weapBall[t] == 0) g.weapTargetAngle[w] = Rnd(g, -25, 25);
}

void IgniteWeapon(Game& g, int w) {
  w = SceneWeapon(g, w);
  const int t = WeaponTypeOf(g, w);
  const int flame = ChildPart(g, g.weapSprite[w], "Flame");
  // An object already burning keeps its remaining time, and one without a flame part cannot be
  // lit.
  if (w == 0 || g.weapFire[w] > 0 || g.weapFlammable[t] <= 0 || flame == 0) return;
  ProduceSound(g, g.sIgnite, g.weapX[w], g.weapY[w], 0.5);
  g.weapFire[w] = Rnd(g, 50, 500);
  SetVisible(g, flame, true);
  if (t == kWeapSteelChair) ChangeColour(g, g.weapSprite[w], 1, 1, 1);
  // Starts the wobble from its first step, but leaves one that is already running alone.
  if (g.weapAnim[w] != 1) {
    g.weapAnim[w] = 1;
    g.weapAnimTim[w] = 0;
  }
  AlertToLocation(g, 0, g.weapX[w], g.weapGround[w], 1);
}

void ExtinguishWeapon(Game& g, int w) {
  w = SceneWeapon(g, w);
  if (w == 0) return;
  ProduceSound(g, g.sExpire, g.weapX[w], g.weapY[w], 0.5);
  SetVisible(g, ChildPart(g, g.weapSprite[w], "Flame"), false);
  g.weapFire[w] = 0;
}
