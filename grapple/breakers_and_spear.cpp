#include "grapple/breakers_and_spear.h"

#include "animation/object_calls.h"
#include "characters/figure_renderer.h"
#include "grapple/holds.h"
#include "grapple/move_rolls.h"
#include "grapple/move_rows.h"
#include "animation/object_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

constexpr int kCodeBreaker = 337, kSpear = 338;

constexpr Phase kCodeBreakerPhases[] = {
    {kAnyCode, kFirstTick, 3, 513, 514, 2, 2, kGFacesV, kGFromV, 50},
    {kAnyCode, 4, 7, 515, 516, 3, 3, kGFacesV, kGFromV, 35, kGByV, 0.55},
    {kAnyCode, 8, 12, 718, 719, 3, 3, kGFacesV, kGFromV, 50, kGByV, 0.15},
    {kAnyCode, 13, kLastTick, 720, 721, 3, 3, kFacingG, kVAt, 40},
};
constexpr Layer kCodeBreakerLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, -1, kG, kLeftArmMask | kLeftLegMask, -2000},
    {kAnyCode, kFirstTick, kLastTick, -1, kV, kRightArmMask, 2000},
};
// The arms swing up into the jump.
constexpr Bend kCodeBreakerBends[] = {
    {kAnyCode, 4, 4, kG, 8, 45},
    {kAnyCode, 4, 4, kG, 9, -45},
    {kAnyCode, 4, 4, kG, 11, 45},
    {kAnyCode, 4, 4, kG, 12, -45},
};
constexpr Motion kCodeBreakerMotions[] = {
    {kAnyCode, 16, 16, kG, kRaise, -10},
    {kAnyCode, 16, 16, kV, kRaise, -20},
};
constexpr Event kCodeBreakerEvents[] = {
    {kAnyCode, 5, 5, kReversal, 2},
    {kAnyCode, 11, 11, kCounter, 1, 286, 7},
    {kAnyCode, 11, 11, kCounter, 2, 226, 20},
    {kAnyCode, 11, 11, kCounter, 1, 338, 0},
    {kAnyCode, 11, 11, kCounter, 1, 344, 5},
    {kAnyCode, 13, 17, kSmash, 3, 0},
    {kAnyCode, 14, 14, kImpact, 2, 8, 2},
    {kAnyCode, 16, 16, kBounce, 5, 10},
};
constexpr MoveRows kCodeBreakerRows{kCodeBreakerPhases, kCodeBreakerLayers, kCodeBreakerBends, kCodeBreakerMotions,
                                    kCodeBreakerEvents};

constexpr Phase kSpearPhases[] = {
    {kAnyCode, kFirstTick, 4, 761, 762, 3, 3, kFacingG, kVAtScale, 0.5},
    {kAnyCode, 5, 8, 763, 764, 3, 3, kFacingG, kVAtScale, 0.5},
    {kAnyCode, 9, kLastTick, 79, 58, 3, 3, kFacingG, kVAtScale, 0.3},
};
constexpr Layer kSpearLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, -1, kG, kLeftArmMask | kLeftLegMask, -2000},
    {kAnyCode, kFirstTick, kLastTick, -1, kV, kRightArmMask, 2000},
    {kAnyCode, kFirstTick, 13, -1, kV, kRightLegMask, 2000},
};
// Both charge into each other before the placement draws them together.
constexpr Motion kSpearMotions[] = {
    {kAnyCode, kFirstTick, 10, kG, kAlongG, 5, true},
    {kAnyCode, kFirstTick, 10, kV, kAlongOwn, 5, true},
    {kAnyCode, 8, 8, kG, kRaise, -10},
    {kAnyCode, 8, 8, kV, kRaise, -20},
};
constexpr Event kSpearEvents[] = {
    {kAnyCode, 2, 2, kStepAt, 1},
    {kAnyCode, 4, 4, kReversal, 1},
    {kAnyCode, 4, 4, kLowHead},
    {kAnyCode, 4, 4, kCounter, 1, 264, 5},
    {kAnyCode, 4, 4, kBreak, 1, 1},
    {kAnyCode, 5, 8, kSmash, 1, 1},
    {kAnyCode, 6, 6, kImpact, 1, 4, 2},
    // The landing bounces whatever the victim answers with.
    {kAnyCode, 8, 8, kBounce, 5, 10},
    {kAnyCode, 8, 8, kCounter, 2, kAnimFrontFaceLock, 4},
    {kAnyCode, 13, 13, kHold, 424, 6, 0},
};
constexpr MoveRows kSpearRows{kSpearPhases, kSpearLayers, {}, kSpearMotions, kSpearEvents};

constexpr Phase kGrabLegsPhases[] = {
    {kAnyCode, kFirstTick, 2, 765, 766, 2, 2, kFacingG, kVAt, 50},
    {kAnyCode, 3, 6, 772, 773, 3, 3, kFacingG, kVAt, 50},
    {kAnyCode, 7, kLastTick, 106, 107, 3, 3, kFacingG, kVAt, 50},
};
constexpr Layer kGrabLegsLayers[] = {
    {kAnyCode, kFirstTick, 6, 1, kG, kRightArmMask, 2000},
    {kAnyCode, kFirstTick, 6, 1, kG, kLeftArmMask, -2000},
    {kAnyCode, kFirstTick, 6, 1, kV, kLeftArmMask, -4000},
    {kAnyCode, kFirstTick, 6, 1, kV, kLeftLegMask, -2000},
    {kAnyCode, 7, kLastTick, 1, kG, Limb(11) | Limb(12), -5000},
    {kAnyCode, 7, kLastTick, 1, kV, kLeftLegMask, -5000},
    {kAnyCode, 7, kLastTick, 1, kG, kRightArmMask, 5000},
};
constexpr Motion kGrabLegsMotions[] = {{kAnyCode, 6, 6, kV, kRaise, -20}};
constexpr Event kGrabLegsEvents[] = {
    {kAnyCode, 4, 4, kImpact, 1, 2, 1},
    {kAnyCode, 6, 6, kBounce, 0, 10},
    {kAnyCode, 7, 7, kCounter, 1, kAnimFrontFaceLock, 4},
    // The pair goes down into the ground grapple at the victim's legs, still held.
    {kAnyCode, 10, kLastTick, kBranch, kAnimAtLegs, 3},
};
constexpr MoveRows kGrabLegsRows{kGrabLegsPhases, kGrabLegsLayers, {}, kGrabLegsMotions, kGrabLegsEvents};

}  // namespace

void CodeBreaker(Game& g, int G, int V) {
  if (g.pAnim[G] != kCodeBreaker) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 2);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kCodeBreaker, kCodeBreakerRows)) return;
  if (tick == 11) {
    RiskCounter(g, G, V, 0, Rnd(g, 359, 360), 6);
    if (g.pAnim[G] != kCodeBreaker) return;
  }
  if (tick == 12) {
    BreakMove(g, G, V, 0, 3);
    if (g.pAnim[G] != kCodeBreaker) return;
    RiskCounter(g, G, V, 1, 433, 5);
    if (g.pAnim[G] != kCodeBreaker) return;
  }
  if (tick >= 13 && tick <= 17) FindSmashes(g, G, 1, 0);
  // A victim caught out of a dive is not rolled into the face lock.
  if (tick == 17 && V > 0 && g.pOldAnim[V] < kAnimLeapAim) {
    SeamlessHold(g, G, V, kAnimFrontFaceLock, 4, 1);
    if (g.pAnim[G] != kCodeBreaker) return;
  }
  if (tick < 18) return;
  const int held = HeldVictim(g, G, V);
  if (held > 0) g.pStagger[held] = g.pX[held] - g.pDir[held] * static_cast<int>(RandomDecimal(g, 0, 1) * 50);
  ReleaseVictim(g, G, V, {1, -1, kStaggerKept, 0, Rnd(g, 0, 1) == 0 ? 73 : 71});
  if (held > 0) g.pSellA[held] = -30;
  GrapplerDown(g, G, kAnimHurtOnBack, 0, 0, 4);
}

void Spear(Game& g, int G, int V) {
  if (g.pAnim[G] != kSpear) return;
  HoldFeet(g, G, V, true);
  if (!PlayRows(g, G, V, kSpear, kSpearRows) || g.pAnimTim[G] < 14) return;
  ReleaseVictim(g, G, V, {1, -1, kAlongVFacing, 0, kAnimLyingBack, 0});
  GrapplerDown(g, G, kAnimAllFours, 0, 0);
}

void GrabLegs(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimGrabLegs) return;
  if (V > 0) g.pY[V] = g.pY[G];
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kAnimGrabLegs, kGrabLegsRows)) return;
  if (tick == 7) SharpTransition(g, G, kLeftBicep, 106);
}
