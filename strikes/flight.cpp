#include "strikes/flight.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/facing.h"
#include "animation/grapple_calls.h"
#include "animation/object_calls.h"
#include "animation/player_calls.h"
#include "animation/posture.h"
#include "animation/strike_calls.h"
#include "characters/scene_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "shell/trace.h"
#include "strikes/ground_impacts.h"
#include "strikes/impacts.h"
#include "strikes/parries.h"
#include "strikes/stat_effects.h"

namespace {

constexpr int kLanded = 1000;
constexpr double kFallPull = 4;    // gravity added each frame above the ground
constexpr double kLineEase = 5;    // the ground line closes a fifth of the way to the landing line
constexpr double kLineSnap = 5;    // a landing line closer than this (or behind) is taken at once
constexpr int kStatStrength = 2, kStatIntelligence = 3, kStatAgility = 4;

// Coming down with nobody hit: the body takes the crash in full, whatever the pain option.
void Crash(Game& g, int p) {
  const int code = g.pAnim[p];
  PainSound(g, p, 1);
  const double pain = BetweenInclusive(code, 80, 83) ? 500 : 250;
  g.pHealth[p] -= pain;
  g.pHP[p] = 0;
  g.pDT[p] += GetDT(g, p, pain);
  g.pMind[p] -= pain;
  ChangeStat(g, CharOf(g, p), kStatAgility, -1);
  RiskInjury(g, p, 0, 0);
  if (code == 81 || code == 82) RiskHeadDamage(g, p, 1);
}

void Touchdown(Game& g, int p) {
  ProduceSound(g, g.sHardFall, g.pX[p], g.pY[p], 1);
  if (std::fabs(g.pFlight[p]) > 2) g.pFlight[p] /= 2;
  g.pBounceTarget[p] = 16;
  g.pBounceState[p] = 1;
  g.pAnimTim[p] = kLanded;
  g.pBreatheSpeed[p] = 10 + TruncInt(RandomDecimal(g, 0, 10));
  g.pA[p] = 0;
  g.pLeftSell[p] = g.pRightSell[p] = 0;
  RiskInjury(g, p, 0, -1);
  DropWeapon(g, p, 100);
  if (g.pSting[p] > 0) Crash(g, p);
}

// How the diver meets one body.
enum Contact { kNoContact, kStandingHit, kLyingHit, kUprightCatch, kFlatCatch };

// The dives a catcher takes flat across its arms; the leg drop and the axe-handle one time in three.
bool CaughtFlat(Game& g, int code) {
  switch (code) {
    case 1305: case 1307: case 1308: case 1315: case 1316: case 1318: case 1319: return true;
    case 1301: case 1303: return Rnd(g, 0, 2) == 0;
    default: return false;
  }
}

// Whether standing victim v snatches diver p out of the air.
bool Catches(Game& g, int p, int v) {
  const int plat = g.pPlatform[v];
  if (g.pTeam[v] == g.pTeam[p] || g.pRole[v] == kRoleWarden || (plat != 0 && plat <= 100)) return false;
  int chance = TruncInt((150 - g.pStat[v][kStatIntelligence]) / 2);
  if (g.pAnim[v] == kAnimGrab) chance = TruncInt(chance / 2.0);
  return Rnd(g, 0, chance) <= 5;
}

Contact ContactWith(Game& g, int p, int v, double x, double line, double reach, int style) {
  const double gap = std::fabs(g.pX[v] - x);
  const double base = g.pPlatform[v] > 0 ? g.pGround[v] : g.pY[v];
  const double feet = g.pY[p], vFeet = g.pY[v];
  const bool facing = Facing(g, p, g.pX[v]);
  const int posture = AttackViable(g, v);
  if (posture == 1 || posture == 2) {
    const double head = LimbHeight(g, v, kLimbHead);
    if (gap < reach && line >= vFeet - 15 && line <= base + 15 && feet >= head + 20 && feet <= vFeet &&
        (facing || gap < reach / 2)) {
      if (!Catches(g, p, v)) return kStandingHit;
      return CaughtFlat(g, g.pAnim[p]) ? kFlatCatch : kUprightCatch;
    }
  }
  if ((posture == 3 || posture == 4) && style == 2 && gap < 1.5 * reach && std::fabs(line - base) <= 20 &&
      feet >= vFeet - 40 && feet <= vFeet + 20 && (facing || gap < reach))
    return kLyingHit;
  return kNoContact;
}

// A body about to land on another sinks into it and lifts it a little.
void Press(Game& g, int p, int v) {
  if (g.pY[p] >= g.pY[v]) return;
  g.pY[p] += 5;
  g.pY[v] -= 5;
}

void StandingHit(Game& g, int p, int v, double pain, int weapon) {
  PainSound(g, v, 1);
  ProduceSound(g, g.sHighImpact[static_cast<size_t>(RndOr(g, 3, 4))], g.pX[v], g.pY[v], 1);
  g.pHealth[v] -= pain * g.optPain;
  g.pHP[v] = 0;
  g.pDT[v] = GetDT(g, v, pain);
  g.pMind[v] -= pain * g.optPain;
  g.pMind[p] += pain / 2;
  AttackStatEffects(g, p, v);
  if (Rnd(g, 0, 1) == 0) ChangeStat(g, CharOf(g, p), kStatAgility, 1);
  if (weapon > 0) WeaponImpact(g, p, v, kContactHead, weapon);
  RiskHeadDamage(g, v, 1);
  ImpactChecks(g, p, v);
  ChangeAnim(g, v, kAnimHurt);
  g.pHurtTim[v] = 5;
  g.pStagger[v] = g.pX[v] + (g.pX[p] < g.pX[v] ? 100 : -100);
  if (std::fabs(g.pFlight[p]) > 4) g.pFlight[p] /= 4;
  if (Tracing(g)) Trace(g, "pY[cyc]=" + std::to_string(TruncInt(g.pY[p])) + " pY[v]=" + std::to_string(TruncInt(g.pY[v])));
  if (g.pY[p] < g.pY[v] - 30 || g.pAnim[p] == 1313 || g.pAnim[p] == 1317) AttackMoves(g, p, v);
  Press(g, p, v);
}

void LyingHit(Game& g, int p, int v, double pain, int weapon) {
  PainSound(g, v, 1);
  ProduceSound(g, g.sLowImpact[static_cast<size_t>(RndOr(g, 3, 4))], g.pX[v], g.pY[v], 1);
  ProduceSound(g, g.sHardFall, g.pX[p], g.pY[p], 1);
  g.pHealth[v] -= pain * g.optPain;
  g.pDT[v] = GetDT(g, v, pain);
  g.pMind[v] -= pain;
  g.pMind[p] += pain / 2;
  AttackStatEffects(g, p, v);
  if (Rnd(g, 0, 1) == 0) ChangeStat(g, CharOf(g, p), kStatAgility, 1);
  RiskInjury(g, v, 0, 1);
  // Whatever the victim lies on takes the blow too.
  ShakePlatform(g, v, 1);
  FindSmashes(g, v, 0, -2);
  if (weapon > 0) WeaponImpact(g, p, v, 0, weapon);
  ImpactChecks(g, p, v);
  ChangeAnim(g, v, GroundReaction(g, v));
  g.pHurtTim[v] = 6;
  if (std::fabs(g.pFlight[p]) > 2) g.pFlight[p] /= 2;
  Press(g, p, v);
}

// How the catcher stands once it has the diver.
enum class Turn { AsFlyer, Reverse, Unchanged };
struct CatchRow {
  int first, last, tick;  // the move is drawn from first..last
  Turn turn;
};
constexpr CatchRow kUprightCatches[] = {
    {231, 231, 6, Turn::AsFlyer},   {337, 337, 13, Turn::Unchanged}, {212, 215, 14, Turn::Reverse},
    {229, 229, 5, Turn::AsFlyer},   {281, 281, 14, Turn::Unchanged}, {286, 286, 10, Turn::Reverse},
    {225, 225, 14, Turn::Reverse},  {228, 228, 13, Turn::AsFlyer},   {341, 341, 4, Turn::Unchanged},
    {219, 219, 11, Turn::Reverse},  {295, 295, 4, Turn::Reverse},    {285, 285, 6, Turn::Reverse},
    {319, 319, 6, Turn::AsFlyer},   {324, 324, 9, Turn::AsFlyer},    {359, 360, 6, Turn::Reverse},
    {375, 375, 6, Turn::Reverse},
};
constexpr CatchRow kFlatCatches[] = {
    {369, 369, 6, Turn::Reverse}, {364, 366, 10, Turn::Reverse}, {362, 362, 14, Turn::AsFlyer}};

void Catch(Game& g, int p, int v, bool flat) {
  PainSound(g, v, 1);
  ProduceSound(g, g.sLowImpact[static_cast<size_t>(RndOr(g, 1, 2))], g.pX[v], g.pY[v], 1);
  CounterStatEffects(g, p, v);
  ImpactChecks(g, p, v);
  g.pY[p] = g.pY[v];
  g.pGround[p] = g.pGround[v];
  g.pPlatform[p] = g.pPlatform[v];
  const CatchRow& row = flat ? kFlatCatches[Rnd(g, 0, 2)] : kUprightCatches[Rnd(g, 0, 15)];
  const int move = row.first == row.last ? row.first : Rnd(g, row.first, row.last);
  ExecuteMove(g, v, p, move, row.tick);
  if (row.turn == Turn::AsFlyer) g.pDir[v] = g.pDir[p];
  if (row.turn == Turn::Reverse) g.pDir[v] = -g.pDir[p];
}

}  // namespace

void FlightPhysics(Game& g, int p) {
  p = SafePlayer(p);
  g.pX[p] += g.pFlight[p];
  if (g.pAnimTim[p] >= kLanded) return;
  if (g.screen == kScreenEditor) {
    // The editor holds the figure in place: the dive goes straight on to its landing.
    if (g.pAnimTim[p] > 10) g.pAnimTim[p] = kLanded;
    return;
  }
  g.pExcusedItems[p] = 1;
  if (g.pGround[p] > g.pLandY[p] - kLineSnap) {
    g.pGround[p] = g.pLandY[p];
  } else {
    g.pGround[p] += (g.pLandY[p] - g.pGround[p]) / kLineEase;
  }
  if (g.pY[p] < g.pGround[p]) g.pGravity[p] += kFallPull;
  g.pY[p] += g.pGravity[p];
  if (g.pGravity[p] > 0 && g.pY[p] >= g.pGround[p]) {
    g.pY[p] = g.pGround[p];
    const int a = g.pAnim[p];
    // These throws show their flight poses even off a short drop: an early touchdown only rests.
    const bool early = (a == 81 || a == 83) && g.pAnimTim[p] <= 10;
    if (!early) Touchdown(g, p);
  }
  g.pOverrideZ[p] = g.pGround[p];
}

void FindFlyingImpacts(Game& g, int p, double range, double pain, int style, int weapon) {
  p = ScenePlayer(g, p);
  if (p == 0) return;
  const int code = g.pAnim[p];
  const double reach = TruncInt(range / 100 * g.pScale[p]);
  const double x = g.pX[p], line = g.pGround[p];
  const double base = TruncInt(pain / 100 * g.pStat[p][kStatStrength]);
  for (int v = 1; v <= g.no_plays && v <= kMaxPlayers; ++v) {
    // A caught diver, or one gone on into a move, meets nobody else.
    if (g.pAnim[p] != code) return;
    if (v == p || g.pActive[v] <= 0 || g.pMultiSting[p][v] <= 0) continue;
    const Contact contact = ContactWith(g, p, v, x, line, reach, style);
    if (contact == kNoContact) continue;
    switch (contact) {
      case kStandingHit: StandingHit(g, p, v, style == 2 ? TruncInt(base / 2) : base, weapon); break;
      case kLyingHit: LyingHit(g, p, v, base, weapon); break;
      case kUprightCatch: Catch(g, p, v, false); break;
      case kFlatCatch: Catch(g, p, v, true); break;
      case kNoContact: break;
    }
    g.pSting[p] = 0;
    g.pMultiSting[p][v] = 0;
  }
}
