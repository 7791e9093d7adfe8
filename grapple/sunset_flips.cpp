#include "grapple/sunset_flips.h"

#include "grapple/move_rows.h"
#include "grapple/move_steps.h"
#include "shell/game.h"

namespace {

constexpr int kSchoolboy = 347, kSmallPackage = 348;

// The spring over the victim's back, the roll down behind it and the sit-down over it.
constexpr Phase kSunsetPhases[] = {
    {kAnyCode, kFirstTick, 3, 513, 514, 2, 2, kGFacesV, kGFromV, 50},
    {kAnyCode, 4, 7, 515, 516, 3, 3, kGFacesV, kGFromV, 35, kGByV, 0.55},
    {kAnyCode, 8, 10, 452, 453, 2, 2, kFacingG, kGFromV, 10, kGByV, 0.65},
    {kAnyCode, 11, 14, 794, 790, 3, 3, kGFacesV, kGFromV, -40, kGByV, 0.45},
    {kAnyCode, 15, 18, 795, 787, 3, 3, kGFacesV, kVAt, -15},
    // Where the victim lands is placed by the handler: a victim against a wall stays put.
    {kAnyCode, 19, 23, 393, 394, 3, 3, kFacingG},
};
constexpr Layer kSunsetLayers[] = {
    {kAnyCode, kFirstTick, 7, -1, kG, kLeftLegMask | kLeftArmMask, -2000},
    {kAnyCode, kFirstTick, 7, -1, kV, kRightArmMask, 2000},
    {kAnyCode, 8, 10, 1, kG, Limb(8) | Limb(9), 2000},
    {kAnyCode, 11, 14, -1, kG, kLeftLegMask | kLeftArmMask, -2000},
    {kAnyCode, 15, 18, 1, kV, kLeftLegMask | kLeftArmMask, -2000},
    {kAnyCode, 15, 18, 1, kG, kRightLegMask | Limb(9) | Limb(10), 2000},
    {kAnyCode, 15, 18, 1, kV, kRightArmMask, 2000},
    {kAnyCode, 19, 23, 1, kG, kRightLegMask, 2000},
    {kAnyCode, 19, 23, 1, kV, kRightArmMask, 2000},
    {kAnyCode, 19, 23, 1, kG, kRightArmMask, 4000},
};
// The arms swing up for the spring.
constexpr Bend kSunsetBends[] = {
    {kAnyCode, 4, 4, kG, 8, 45},
    {kAnyCode, 4, 4, kG, 9, -45},
    {kAnyCode, 4, 4, kG, 11, 45},
    {kAnyCode, 4, 4, kG, 12, -45},
};
constexpr Event kSunsetEvents[] = {
    {kAnyCode, 5, 5, kReversal, 2},
    {kAnyCode, 10, 10, kLeap, 1},
    {kAnyCode, 10, 10, kBreak, 2, 1},
    {kAnyCode, 14, 14, kBreak, 2, 1},
    {kAnyCode, 15, 18, kSmash, 1, 0, 2},
    {kAnyCode, 18, 18, kCounterDraw, 1, 424, 425, 3},
    {kAnyCode, 18, 18, kCounter, 1, 281, 22},
    {kAnyCode, 18, 18, kCounter, 1, 343, 17},
    // The piledriver takes the victim straight up out of the roll; the smash below still runs.
    {kAnimSunsetPiledriver, 18, 18, kBranch, kAnimPiledriver, 19, 1},
    {kAnyCode, 18, 23, kSmash, 1, 0},
    {kAnyCode, 20, 20, kImpact, -1, 5, 1},
    {kAnyCode, 22, 22, kBounce, 5, 5},
    {kAnimSunsetFlip, 23, 23, kBranch, kAnimSittingPowerbomb, 32},
};
constexpr MoveRows kSunsetRows{kSunsetPhases, kSunsetLayers, kSunsetBends, {}, kSunsetEvents};

// Tucked in behind, the grappler hooks the legs and rolls back with the victim on top of it.
constexpr Phase kSchoolboyPhases[] = {
    {kAnyCode, kFirstTick, 3, 796, 235, 2, 2, kAway, kVAt, 40},
    {kAnyCode, 4, 6, 810, 790, 2, 2, kGFacesV, kVAt, -15},
    {kAnyCode, 7, 9, 798, 787, 2, 2, kGFacesV, kVAt, 30},
    {kAnyCode, 10, 13, 797, 443, 3, 3, kGFacesV, kGFromV, 20},
};
constexpr Layer kSchoolboyLayers[] = {
    {kAnyCode, kFirstTick, 9, -1, kV, kRightLegMask | kRightArmMask, 2000},
    {kAnyCode, 7, 9, -1, kG, Limb(9) | Limb(10), 2000},
    {kAnyCode, 10, 13, 1, kV, kLeftLegMask, -2000},
    {kAnyCode, 10, 13, 1, kG, kRightArmMask | Limb(12) | Limb(13), 2000},
};
// The victim's leg is drawn up as it is hooked.
constexpr Bend kSchoolboyBends[] = {
    {kAnyCode, kFirstTick, 3, kV, 4, -20},
    {kAnyCode, kFirstTick, 3, kV, 5, 40},
    {kAnyCode, 4, 6, kV, 4, -40},
    {kAnyCode, 4, 6, kV, 5, 50},
};
// Rolled over, the victim slides back along the floor.
constexpr Motion kSchoolboyMotions[] = {{kAnyCode, 10, 13, kV, kAlongOwn, -5, true}};
constexpr Event kSchoolboyEvents[] = {
    {kAnyCode, 4, 4, kStepAt, 0.5},
    {kAnyCode, 6, 6, kReversal, 1},
    {kAnyCode, 8, 8, kBreak, 0, 1},
    {kAnyCode, 9, 13, kSmash, 1, 0},
    {kAnyCode, 11, 11, kImpact, -1, 4, 1},
    {kAnyCode, 13, 13, kBounce, 5, 5},
};
constexpr MoveRows kSchoolboyRows{kSchoolboyPhases, kSchoolboyLayers, kSchoolboyBends, kSchoolboyMotions,
                                  kSchoolboyEvents};

// Face to face, the grappler ducks under, cradles the victim and rolls it over its own back.
constexpr Phase kSmallPackagePhases[] = {
    {kAnyCode, kFirstTick, 3, 800, 801, 2, 2, kFacingG, kVAt, 50},
    {kAnyCode, 4, 6, 808, 809, 2, 2, kFacingG, kVAt, 30},
    {kAnyCode, 7, 9, 802, 803, 2, 2, kFacingG, kVAt, -15},
    {kAnyCode, 10, 11, 804, 805, 2, 2, kFacingG, kVAt, -40},
    {kAnyCode, 12, 15, 806, 807, 4, 4, kFacingG, kVAt, -40},
};
constexpr Layer kSmallPackageLayers[] = {
    {kAnyCode, kFirstTick, 6, -1, kG, Limb(12) | Limb(13), -2000},
    {kAnyCode, kFirstTick, 6, -1, kV, kRightArmMask, 2000},
    {kAnyCode, 7, 9, -1, kG, Limb(13), -2000},
    {kAnyCode, 7, 9, -1, kV, kRightLegMask | kRightArmMask, 2000},
    {kAnyCode, 10, 15, -1, kG, kLeftLegMask | Limb(12) | Limb(13), -2000},
    {kAnyCode, 10, 15, -1, kV, Limb(9) | Limb(10), 2000},
};
constexpr Event kSmallPackageEvents[] = {
    {kAnyCode, 3, 3, kLowHead},
    {kAnyCode, 4, 4, kStepAt, 0.5},
    {kAnyCode, 6, 6, kReversal, 1},
    {kAnyCode, 6, 6, kBreak, 0, 1},
    {kAnyCode, 8, 8, kImpact, -1, 4, 1},
    {kAnyCode, 12, 12, kBounce, 5, 5},
    {kAnyCode, 13, 13, kStepAt, 0.5},
};
constexpr MoveRows kSmallPackageRows{kSmallPackagePhases, kSmallPackageLayers, {}, {}, kSmallPackageEvents};

}  // namespace

void SunsetFlips(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kAnimSunsetFlip && code != kAnimSunsetPiledriver) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 2);
  const int tick = g.pAnimTim[G];
  // The victim is pulled down onto the grappler, unless a wall behind it holds it there; the
  // pair faces each other from the phase before, so this comes ahead of the hand-over at 23.
  if (tick >= 19 && tick <= 23 && V > 0) {
    FaceGrappler(g, G, V);
    if (g.pFrictionX[V] > 0) {
      g.pX[G] = SmoothTransition(g.pX[G], g.pX[V] - g.pDir[V] * 25, g.pTransition[G]);
    } else {
      PlaceVictim(g, G, V, 25);
    }
  }
  PlayRows(g, G, V, code, kSunsetRows);
}

void SchoolboyRollUp(Game& g, int G, int V) {
  if (g.pAnim[G] != kSchoolboy) return;
  HoldFeet(g, G, V, false);
  if (g.pAnimTim[G] < 1 && !Reversing(g, V)) g.pAnimTim[G] = 1;
  if (!PlayRows(g, G, V, kSchoolboy, kSchoolboyRows) || g.pAnimTim[G] < 13) return;
  PinReleases(g, G, V, kAnimGroggy, kAnimBackFallBehind);
  ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, -30, kAnimBackFallBehind});
  GrapplerDown(g, G, kAnimGroggy, 0, 0);
}

void SmallPackage(Game& g, int G, int V) {
  if (g.pAnim[G] != kSmallPackage) return;
  HoldFeet(g, G, V, false);
  if (!PlayRows(g, G, V, kSmallPackage, kSmallPackageRows) || g.pAnimTim[G] < 15) return;
  PinReleases(g, G, V, kAnimHurtOnBack, kAnimBackFall);
  ReleaseVictim(g, G, V, {1, -1, kAlongVFacing, 20, kAnimBackFall});
  GrapplerDown(g, G, kAnimHurtOnBack, 0, 20, 3);
}
