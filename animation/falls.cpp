#include "animation/falls.h"

#include <algorithm>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/conversation_calls.h"
#include "animation/object_calls.h"
#include "animation/strike_calls.h"
#include "characters/character_tables.h"
#include "characters/scene_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/world_tables.h"

namespace {

constexpr int kLockOut = -5;
constexpr int kStatReputation = 1;

// round(random x n): 0..n, both ends half as likely.
int RoundedDraw(Game& g, double n) { return TruncInt(Round(RandomDecimal(g, 0, n))); }

// +1 when the stagger point lies on the side the player faces, -1 on the other, 0 on its x.
int StaggerSide(const Game& g, int p) {
  const double d = (g.pStagger[p] - g.pX[p]) * g.pDir[p];
  return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

// Stands player v idle, locked out for 5 frames.
void StandFreed(Game& g, int v) {
  ChangeAnim(g, v, kAnimIdle);
  g.pAnimTim[v] = kLockOut;
}

// The fall through the air off a platform, a cage face or an item.
void AirborneFall(Game& g, int p) {
  g.pLandX[p] = g.pStagger[p];
  g.pLandY[p] = 0;
  int code = kAnimAirborneBack + RoundedDraw(g, 3);
  const int r = RoundedDraw(g, 3);
  if (r == 0) code = kAnimAirborneBack;
  if (r == 1) code = kAnimAirborneHeadlong;
  ChangeAnim(g, p, code);
  if (RoundedDraw(g, 2) <= 1) {
    const int toward = g.pLandX[p] > g.pX[p] ? 1 : -1;
    g.pDir[p] = (code == kAnimAirborneBack || code == kAnimAirborneFront) ? -toward : toward;
  }
}

// The short fall where the player stands.
void FallOnTheSpot(Game& g, int p) {
  int code = Rnd(g, kAnimStumble, kAnimToAllFoursFall);
  const int was = g.pAnim[p], before = g.pOldAnim[p];
  const auto groggy = [](int a) { return a == kAnimGroggy || a == kAnimStraightening; };
  if (code == kAnimStumble && (groggy(was) || groggy(before) || before == kAnimDyingBack)) {
    code = Rnd(g, kAnimSmallFall, kAnimToAllFoursFall);
  }
  if (StaggerSide(g, p) > 0) {
    if (code == kAnimSmallFall) code = kAnimHeavyFaceDown;
  } else if (code == kAnimHeavyFaceDown) {
    code = kAnimSmallFall;
  }
  ChangeAnim(g, p, code);
  if (RoundedDraw(g, 1) == 0 && code == kAnimStumble) g.pDir[p] = g.pStagger[p] > g.pX[p] ? 1 : -1;
  g.pSellA[p] = StaggerSide(g, p) > 0 ? Rnd(g, 10, 50) : Rnd(g, -50, -10);
}

// The plain fall, or one time in four the fall toward the side the stagger point pushes.
int SideFall(Game& g, int p, int behind, int plain, int ahead) {
  if (RoundedDraw(g, 2) != 0) return plain;
  const int side = StaggerSide(g, p);
  return side < 0 ? behind : (side > 0 ? ahead : plain);
}

}  // namespace

void FreeGrapple(Game& g, int grappler, int victim) {
  grappler = ScenePlayer(g, grappler);
  victim = ScenePlayer(g, victim);
  const int assistant = grappler > 0 ? ScenePlayer(g, g.pGrappleAssist[grappler]) : 0;
  const int second = victim > 0 ? ScenePlayer(g, g.pGrappleAssist[victim]) : 0;
  for (int v : {grappler, victim, assistant, second}) {
    if (v == 0) continue;
    g.pGrappling[v] = g.pGrappler[v] = g.pGrappleAssist[v] = 0;
  }
  for (int v : {assistant, second}) {
    if (v > 0) StandFreed(g, v);
  }
}

void TriggerFall(Game& g, int p) {
  p = ScenePlayer(g, p);
  if (p == 0) return;
  const int plat = g.pPlatform[p];
  const int under = plat > kItemPlatform ? SceneItem(g, plat - kItemPlatform) : 0;
  const bool brokenItem = under > 0 && g.iBroken[under] > 0;
  const bool airborne = (plat > 0 && Rnd(g, 0, 1) == 0) || (plat >= 11 && plat <= 24) || brokenItem;
  if (airborne) {
    AirborneFall(g, p);
  } else {
    FallOnTheSpot(g, p);
  }
  const int victim = ScenePlayer(g, g.pGrappling[p]);
  if (victim > 0) {
    FreeGrapple(g, p, victim);
    StandFreed(g, victim);
  }
  const int holder = ScenePlayer(g, g.pGrappler[p]);
  if (holder > 0) {
    FreeGrapple(g, holder, p);
    StandFreed(g, holder);
  }
  const int seat = SeatItem(g, p);
  if (seat > 0) g.iRider[seat] = 0;
  g.pSeat[p] = 0;
  if (g.pDT[p] <= 0) g.pDT[p] = GetDT(g, p, 100);
  g.pHP[p] = g.pHealth[p] / 10 < 100 ? 100 : TruncInt(g.pHealth[p] / 10);
  g.pBreatheSpeed[p] = 10 + TruncInt(RandomDecimal(g, 0, 10));
  ResetStings(g, p);
}

void SellBackFall(Game& g, int p) {
  p = SafePlayer(p);
  ChangeAnim(g, p, SideFall(g, p, kAnimBackFallBehind, kAnimBackFall, kAnimBackFallAhead));
}

void SellFrontFall(Game& g, int p) {
  p = SafePlayer(p);
  int code = SideFall(g, p, 53, 54, 55);
  if (code == 55 && RoundedDraw(g, 2) == 0) {
    code = 53;
    g.pStagger[p] = g.pX[p] + (g.pX[p] - g.pStagger[p]);
  }
  ChangeAnim(g, p, code);
}

void TriggerDeath(Game& g, int p, int code) {
  p = ScenePlayer(g, p);
  if (p == 0) return;
  const int chr = CharOf(g, p);
  const Sound& cry = g.charGender[chr] > 0 ? g.sFemDeath[1] : g.sDeath[1];
  ProduceSound(g, cry, g.pX[p], g.pY[p], 1);
  ChangeAnim(g, p, code);
  ChangeStat(g, chr, kStatReputation, -1);
  const int user = ScenePlayer(g, g.matchPlayer);
  if (user > 0 && g.pAttacker[p] == user) {
    g.pMind[user] *= 0.75;
    ChangeStat(g, g.gamChar, kStatReputation, 1);
    // The beaten may later come to concede the fight, unless a warden beaten by a wanted user.
    if (g.pRole[p] != kRoleWarden || g.gamWarrant == 0) RiskPromo(g, chr, kPromoConcede, 0, 2);
  }
}

void HeldState(Game& g, int p) {
  const int holder = ScenePlayer(g, g.pGrappler[p]);
  if (holder > 0 && g.pGrappling[holder] == p) return;
  // An assistant or a second victim is held by its link to the one it copies.
  for (int x = 1; x <= std::min(g.no_plays, kMaxPlayers); ++x) {
    if (g.pGrappleAssist[x] == p && (g.pGrappling[x] > 0 || g.pGrappler[x] > 0)) return;
  }
  g.pGrappler[p] = 0;
  StandFreed(g, p);
}
