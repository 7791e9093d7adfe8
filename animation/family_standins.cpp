/*
 * Runs simple rules for letting go of a grapple, held-object gestures, bodily urges and contact
 * hits. AutomaticTaunts and BodilyFunctions both ask for a pose through pTaunt and pTauntFrame, so
 * whichever writes last decides it. Hits hinge on pSting: ResetStings arms it, FindImpacts spends
 * it on one player, and no further hit lands until it is armed again. A rider's hit or crash may
 * also put it back into the seated animation.
 */
#include "animation/family_standins.h"

#include <cmath>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screens.h"

namespace {

constexpr int kWeapBagOfCoins = 30;
constexpr int kWeapCash = 37;
constexpr int kWeapShovel = 49;
constexpr int kAnimWearGuitar = 130;
constexpr int kAnimCountMoney = 133;
constexpr int kAnimDig = 110;
constexpr int kAnimPutDown = 45;
constexpr int kAnimThrow = 46;
constexpr int kAgendaFetch = 4;
constexpr int kPoseUrinate = 1074;
constexpr int kPoseDefecate = 1075;
constexpr int kPoseVomit = 1076;
constexpr double kImpactDepth = 20;  // ground lines this close count as one depth line

// Whether v names a live slot of the scene's players.
bool ValidPlayer(const Game& g, int v) { return v > 0 && v <= std::min(g.no_plays, kMaxPlayers); }

}  // namespace

// The victim is released only if its own pGrappler names p, so an outdated pGrappling cannot free
// someone held by another player. A victim in an animation other than kAnimHeld loses the link but
// keeps its animation.
void UnbuiltFamily(Game& g, int p) {
  const int victim = g.pGrappling[p];
  if (ValidPlayer(g, victim) && g.pGrappler[victim] == p) {
    // The held player has no engine to let it go either.
    g.pGrappler[victim] = 0;
    if (g.pAnim[victim] == kAnimHeld) ChangeAnim(g, victim, kAnimIdle);
  }
  g.pGrappling[p] = 0;
  ChangeAnim(g, p, kAnimIdle);
}

// Later tests override earlier ones, so their order matters: dizziness, blindness or death forces
// 0 whatever the animation allowed.
int TauntViable(Game& g, int p) {
  int viable = 0;
  const int a = g.pAnim[p];
  if (a == kAnimIdle || a == kAnimPerched) viable = 1;
  if (a == kAnimSeated) viable = 2;
  if (a == kAnimWalking) {
    const bool gun = g.weapGun[HeldKind(g, p)] > 0 && HeldWeapon(g, p) > 0;
    // A walker with pRun below 1 passes on the first test; a runner needs one of the other
    // conditions.
    if (g.pRun[p] < 1 || g.pInjured[p] > 0 || g.pToiletTim[p] != 0 || g.pPukeTim[p] > 0 || gun ||
        g.pTauntFrame[p] == 1040) {
      viable = 2;
    }
  }
  if ((a == 96 || a == 97) && g.pDT[p] <= 0) viable = 2;
  if (g.pDizzy[p] > 0 || g.pBlind[p] > 0 || g.pDead[p] != 0) viable = 0;
  return viable;
}

// A triggerTim of 20 first passes at tick 21, and a pTaunt of 2 or more blocks a restart. The
// guitar comes before the pControl test, so an idle player puts it on under any control; the other
// gestures need pControl 2 and no matchPromo.
void AutomaticTaunts(Game& g, int p, int triggerTim) {
  const int w = HeldWeapon(g, p);
  if (g.screen != kScreenGame || g.pAnimTim[p] <= triggerTim || g.pTaunt[p] >= 2 || w == 0) return;
  const int kind = WeaponKind(g, w);
  if (kind == kWeapGuitar && g.weapWear[w] == 0 && g.pAnim[p] == kAnimIdle) {
    g.weapWear[w] = 1;
    ChangeAnim(g, p, kAnimWearGuitar);
    return;
  }
  if (g.pControl[p] != 2 || g.matchPromo != 0) return;
  if (kind == kWeapBagOfCoins || kind == kWeapCash) {
    ChangeAnim(g, p, kAnimCountMoney);
  } else if (kind == kWeapShovel) {
    // Outside idle a shovel does nothing: this branch has already claimed it, so its weapTaunt
    // entry is not consulted.
    if (g.pAnim[p] == kAnimIdle) ChangeAnim(g, p, kAnimDig);
  } else if (g.weapTaunt[kind] != 0 && (kind != kWeapGuitar || g.weapWear[w] > 0)) {
    g.pTaunt[p] = 30;
    g.pTauntFrame[p] = g.weapTaunt[kind];
  }
}

void BodilyFunctions(Game& g, int p) {
  if (g.pToiletTim[p] != 0) {
    // Steps toward zero from either side, so 3 and -3 both run out after three calls.
    g.pToiletTim[p] += g.pToiletTim[p] > 0 ? -1 : 1;
    if (g.pTaunt[p] < 5) {
      g.pTaunt[p] = 5;
      g.pTauntFrame[p] = g.pToiletTim[p] >= 0 ? kPoseUrinate : kPoseDefecate;
    }
  }
  // Comes after the toilet gesture, so vomiting wins when both timers run.
  if (g.pPukeTim[p] > 0) {
    --g.pPukeTim[p];
    g.pTaunt[p] = 30;
    g.pTauntFrame[p] = kPoseVomit;
    DropWeapon(g, p, 100);
  }
}

void PropEffects(Game& g, int p, int pose, int w) { (void)g; (void)p; (void)pose; (void)w; }

void DropWeapon(Game& g, int p, int risk) {
  const int w = HeldWeapon(g, p);
  if (w == 0) return;
  if (HeldGrip(g, p) == kGripSteelChair) risk *= 2;
  // A risk of 100 lets go on draws 0 to 100; a steel chair's 200 does so on 0 to 200.
  if (static_cast<int>(g.rng.Next() * 1000) > risk) return;
  g.pHolding[p] = 0;
  g.weapWear[w] = 0;
  // Putting down and throwing are deliberate, so they do not send the player back to fetch the
  // object.
  if (g.pControl[p] == 0 && g.pAnim[p] != kAnimPutDown && g.pAnim[p] != kAnimThrow) {
    g.pAgenda[p] = kAgendaFetch;
    g.pPickUp[p] = 100 + w;
  }
}

void ResetStings(Game& g, int p) {
  g.pSting[p] = 1;
  g.pMultiSting[p].fill(1);
  g.pItemSting[p].fill(1);
  g.pWeapSting[p].fill(1);
}

// Hits the first matching slot, not the nearest player. Reach follows body scale: range 60 at
// pScale 110 gives 66. The distance is signed by facing and attackDir, so a player behind the blow
// comes out negative and is skipped.
void FindImpacts(Game& g, int attacker, int attackDir, double range, double impactY, double pain, int weapon) {
  (void)impactY;
  (void)weapon;
  if (g.pSting[attacker] <= 0) return;
  const double reach = range * g.pScale[attacker] / 100;
  for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
    if (v == attacker || g.pDead[v] != 0) continue;
    const double ahead = (g.pX[v] - g.pX[attacker]) * g.pDir[attacker] * attackDir;
    if (ahead < 0 || ahead > reach) continue;
    if (std::fabs(g.pGround[v] - g.pGround[attacker]) > kImpactDepth) continue;
    g.pHealth[v] -= pain;
    g.pSting[attacker] = 0;
    if (g.pAnim[attacker] == kAnimRiding) {
      const int vehicle = SeatItem(g, attacker);
      if (vehicle > 0) WobbleItem(g, vehicle);
      if (Rnd(g, 0, 1) == 0) ChangeAnim(g, attacker, kAnimSeated);
      g.pHP[v] = 0;
    }
    return;
  }
}

void FindSmashes(Game& g, int p, int limb, int landing) {
  (void)limb;
  (void)landing;
  const int seat = SeatItem(g, p);
  if (g.pAnim[p] != kAnimRiding || seat == 0) return;
  for (int v = 1; v <= std::min(g.no_items, kMaxItems); ++v) {
    // The rider's own seat lies under it and would match at once, so it is passed over.
    if (v == seat || g.iBroken[v] > 0 || g.iCarrier[v] > 0 || g.iStacked[v] > 0) continue;
    const int kind = ItemKind(g, v);
    if (std::fabs(g.pX[p] - g.iX[v]) > g.iWidth[kind]) continue;
    if (g.pY[p] < g.iGround[v] - g.iDepth[kind] || g.pY[p] > g.iGround[v]) continue;
    WobbleItem(g, seat);
    WobbleItem(g, v);
    if (Rnd(g, 0, 1) == 0) ChangeAnim(g, p, kAnimSeated);
    return;
  }
}
