#include "grapple/leaps_and_rolling_suplexes.h"

#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "grapple/move_rows.h"
#include "shell/game.h"

namespace {

constexpr int kLeapingPancake = 282, kLeapingDdt = 283, kPlancha = 343;
constexpr int kNorthernLights = 285, kBellyToBelly = 286, kFishermans = 293, kCradleDdt = 316;


// The plancha's own frames of the leap: flying flat, and the partner braced for it.
constexpr int kPlanchaDive = 1344, kPlanchaBraced = 1345;

constexpr Phase kLeapPhases[] = {
    {kAnyCode, kFirstTick, 3, 513, 514, 2, 2, kGFacesV, kGFromV, 50},
    {kAnyCode, 4, 7, 515, 516, 3, 3, kGFacesV, kGFromV, 35, kGByV, 0.55},
    {kAnyCode, 8, 13, 385, 384, 3, 3, kGFacesV, kGFromV, 0, kGByV, 0.75},
    // The plancha does not sit on the shoulders: it dives flat through the air at the partner.
    {kPlancha, 8, 13, kPlanchaDive, kPlanchaBraced, 3, 3},
    // The hurricanranna's finish: scissored on the shoulders, the grappler rolls the victim over.
    {kAnimHurricanranna, 14, 17, 517, 518, 3, 3, kGFacesV, kGFromV, 40, kGByV, 0.4},
    {kAnimHurricanranna, 18, 21, 519, 520, 3, 3, kFacingG, kVAt, -20, kNoLift, 0, 4},
    {kAnimHurricanranna, 18, 20, 0, 0, 0, 0, kFacingKept, kUnplaced, 0, kVByG, 0.2},
    {kAnimHurricanranna, 22, kLastTick, 521, 522, 3, 3, kFacingG, kVAt, -45},
    {kAnimHurricanranna, 22, 23, 0, 0, 0, 0, kFacingKept, kUnplaced, 0, kVByG, 0.3},
    {kAnimHurricanranna, 26, 26, 0, 176, 3, 3},
};
constexpr Layer kLeapLayers[] = {
    {kAnyCode, kFirstTick, 13, -1, kG, kLeftArmMask | kLeftLegMask, -2000},
    {kAnyCode, kFirstTick, 13, -1, kV, kRightArmMask, 2000},
    {kAnimHurricanranna, 14, kLastTick, -1, kG, kLeftArmMask | kLeftLegMask, -2000},
    {kAnimHurricanranna, 14, 21, -1, kV, kRightArmMask, 2000},
};
constexpr Bend kLeapBends[] = {
    {kAnyCode, 4, 4, kG, kRightBicep, 45},
    {kAnyCode, 4, 4, kG, kRightForearm, -45},
    {kAnyCode, 4, 4, kG, kLeftBicep, 45},
    {kAnyCode, 4, 4, kG, kLeftForearm, -45},
    {kAnyCode, 8, 13, kG, kLeftBicep, -15},
};
constexpr Motion kLeapMotions[] = {{kAnimHurricanranna, 14, 26, kBoth, kAlongG, -5, true}};
constexpr Event kLeapEvents[] = {
    {kAnyCode, 6, 6, kReversal, 1},
    {kAnyCode, 7, 7, kBreak, 2, 1},
    {kAnyCode, 10, 10, kStepAt, 1},
    {kAnimHurricanranna, 12, 12, kSteer, -1},
    {kAnyCode, 13, 13, kLeap, 1},
    {kLeapingPancake, 13, 13, kBranch, 232, 13},
    {kLeapingDdt, 13, 13, kBranch, 265, 7},
    {kAnimLeapingBulldog, 13, 13, kBranch, 268, 4},
    {kAnimHurricanranna, 17, 17, kCounter, 1, 415, 0},
    {kAnimHurricanranna, 17, 17, kCounter, 1, 433, 0},
    {kAnimHurricanranna, 17, 17, kBreak, 2, 1},
    {kAnimHurricanranna, 20, 20, kThrowOut, -1, 83},
    {kAnimHurricanranna, 20, 25, kSmash, 1, 1},
    {kAnimHurricanranna, 22, 22, kImpact, 2, 8, 2},
    {kAnimHurricanranna, 26, 26, kBounce, 5, 10},
};
constexpr MoveRows kLeapRows{kLeapPhases, kLeapLayers, kLeapBends, kLeapMotions, kLeapEvents};

constexpr Phase kNorthernLightsPhases[] = {
    {kAnyCode, kFirstTick, 5, 524, 525, 3, 3, kFacingG, kVAt, 50},
    {kAnyCode, 6, 9, 526, 527, 3, 3, kFacingG, kVAt, -10, kVByG, 0.85},
    {kAnyCode, 10, kLastTick, 528, 529, 4, 4, kFacingG, kVAt, -65, kNoLift, 0, 3},
};
constexpr Layer kNorthernLightsLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, -1, kBoth, kRightArmMask, 2000},
    {kAnyCode, kFirstTick, kLastTick, -1, kG, kLeftLegMask, -2000},
};
constexpr Motion kNorthernLightsMotions[] = {{kAnyCode, 10, 10, kV, kRaise, 20}};
constexpr Event kNorthernLightsEvents[] = {
    {kAnyCode, 4, 4, kStep, 0.5},
    {kAnyCode, 5, 5, kLowHead},
    {kAnyCode, 9, 9, kReversal, 2},
    {kAnyCode, 9, 9, kBreak, 0, 2},
    {kAnyCode, 9, 9, kSteer, -1},
    {kAnyCode, 10, 10, kThrowOut, -1, 83},
    {kAnyCode, 10, 15, kSmash, 1, 1},
    {kAnyCode, 11, 11, kImpact, 1, 6, 2},
    {kAnyCode, 15, 15, kBounce, 5, 10},
};
constexpr MoveRows kNorthernLightsRows{kNorthernLightsPhases, kNorthernLightsLayers, {}, kNorthernLightsMotions,
                                       kNorthernLightsEvents};

constexpr Phase kBellyToBellyPhases[] = {
    {kAnyCode, kFirstTick, 6, 530, 531, 3, 3, kFacingG, kVAt, 30, kNoLift, 0, 2},
    {kAnyCode, 7, 9, 474, 475, 3, 3, kFacingG, kVAt, 20},
    {kAnyCode, 10, 13, 532, 533, 3, 3, kFacingG, kUnplaced, 0, kVByG, 0.8},
    {kAnyCode, 14, 17, 535, 534, 3, 3, kFacingKept, kUnplaced, 0, kVByG, 0.5},
    {kAnyCode, 18, kLastTick, 84, 84, 3, 3},
};
constexpr Layer kBellyToBellyLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, -1, kBoth, kRightArmMask, 2000},
    {kAnyCode, kFirstTick, kLastTick, -1, kG, kLeftLegMask, -2000},
};
constexpr Motion kBellyToBellyMotions[] = {
    {kAnyCode, 10, 21, kG, kAlongG, -1},
    {kAnyCode, 10, 17, kV, kAlongOwn, 15},
    {kAnyCode, 18, 21, kV, kAlongOwn, 10},
};
constexpr Event kBellyToBellyEvents[] = {
    {kAnyCode, 5, 5, kCounter, 0, 294, 6},
    {kAnyCode, 5, 5, kStep, 0.5},
    {kAnyCode, 9, 9, kCounter, 1, 344, 5},
    {kAnyCode, 9, 9, kCounter, 1, 370, 2},
    {kAnyCode, 9, 9, kReversal, 2},
    {kAnyCode, 9, 9, kBreak, 1, 2},
    {kAnyCode, 13, 13, kThrowOut, -1, 83},
    {kAnyCode, 15, 15, kThrowOut, -1, 80},
    {kAnyCode, 14, 21, kSmash, 1, 1},
    {kAnyCode, 19, 19, kImpact, 1, 7, 0},
    {kAnyCode, 21, 21, kBounce, 5, 10},
};
constexpr MoveRows kBellyToBellyRows{kBellyToBellyPhases, kBellyToBellyLayers, {}, kBellyToBellyMotions,
                                     kBellyToBellyEvents};

constexpr Phase kFishermansPhases[] = {
    {kAnyCode, kFirstTick, 5, 537, 538, 3, 3, kFacingG, kVAt, 55},
    {kAnyCode, 6, 9, 539, 540, 3, 3, kFacingG, kVAt, 25, kVByG, 0.8},
    {kAnyCode, 10, 13, 541, 542, 3, 3, kFacingG, kVAt, -70, kVByG, 0.5},
    {kAnyCode, 14, kLastTick, 543, 544, 3, 3, kFacingG, kVAt, -90},
};
constexpr Layer kFishermansLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, -1, kG, kLeftArmMask | kLeftLegMask, -2000},
};
constexpr Event kFishermansEvents[] = {
    {kAnyCode, 5, 5, kStep, 0.5},
    {kAnyCode, 5, 5, kCounter, 1, kNorthernLights, 1},
    {kAnyCode, 9, 9, kReversal, 2},
    {kAnyCode, 9, 9, kBreak, 0, 2},
    {kCradleDdt, 9, 9, kBranch, 264, 6},
    {kAnyCode, 13, 13, kThrowOut, -1, 80},
    {kAnyCode, 14, 17, kSmash, 1, 1},
    {kAnyCode, 16, 16, kImpact, 1, 6, 2},
    {kAnyCode, 17, 17, kBounce, 5, 10},
};
constexpr MoveRows kFishermansRows{kFishermansPhases, kFishermansLayers, {}, {}, kFishermansEvents};

}  // namespace

void LeapingMoves(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kLeapingCodes, code)) return;
  HoldFeet(g, G, V, false);
  // The plancha carries on in its own block once it is up.
  if (code == kPlancha && g.pAnimTim[G] >= 14) return;
  SkipWhenRunning(g, G, V, 2);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, code, kLeapRows) || code != kAnimHurricanranna || tick < 27) return;
  ReleaseVictim(g, G, V, {1, -1, kAlongVFacing, 60, kBackFall});
  GrapplerDown(g, G, 93, 0, 0);
}

void NorthernLightsSuplex(Game& g, int G, int V) {
  if (g.pAnim[G] != kNorthernLights) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 3);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kNorthernLights, kNorthernLightsRows) || tick < 16) return;
  if (HeldVictim(g, G, V) > 0) g.pAnimFrame[V] = kPoseLyingBackRolled;
  ReleaseVictim(g, G, V, {1, -1, kAlongVFacing, 30, kBackFall});
  GrapplerDown(g, G, 68, 0, -10);
}

void BellyToBellySuplex(Game& g, int G, int V) {
  if (g.pAnim[G] != kBellyToBelly) return;
  HoldFeet(g, G, V, false);
  if (!Reversing(g, V) && g.pAnimTim[G] < 2) g.pAnimTim[G] = 2;
  SkipWhenRunning(g, G, V, 4);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kBellyToBelly, kBellyToBellyRows) || tick < 22) return;
  ReleaseVictim(g, G, V, {0, 0, kAlongVFacing, 40, kBackFall});
  GrapplerDown(g, G, 90, 0, 0);
}

void FishermansSuplex(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kFishermans && code != kCradleDdt) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 3);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, code, kFishermansRows) || tick < 19) return;
  ReleaseVictim(g, G, V, {1, -1, kAlongVFacing, 30, kBackFall});
  GrapplerDown(g, G, 68, 0, 0);
}
