#include "grapple/front_lifts.h"

#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "grapple/move_execution.h"
#include "grapple/move_rows.h"
#include "grapple/move_steps.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace {

constexpr int kGutwrench = 363, kDominator = 365;
constexpr int kShoulderNeckbreaker = 372, kCrucifixSittingPowerbomb = 374;
// The held-up phase ends here; every finish starts from it.
constexpr int kFinish = 21;

// The members held up behind the grappler's head before their finish.
bool HeldUp(int code) { return code != kGutwrench; }

constexpr Phase kFrontLiftPhases[] = {
    {kAnyCode, kFirstTick, 5, 889, 890, 3, 3, kFacingG, kVAt, 30},
    {kAnyCode, 6, 9, 891, 892, 3, 3, kFacingG, kVAt, 5, kVByG, 0.55},
    // The gutwrench turns its back and swings the victim over its shoulder.
    {kGutwrench, 10, 13, 893, 894, 3, 3, kAway, kVAt, 35, kVByG, 0.5, 2},
    {kGutwrench, 14, 18, 895, 896, 3, 3, kAway, kVAt, 65},
    // Up behind the head.
    {kGroup, 10, 20, 897, 898, 3, 3, kFacingG, kVAt, -10, kVByG, 0.55},
    // The reverse shoulder breaker drops the victim's shoulder onto its own.
    {kAnimReverseShoulderBreaker, 21, 28, 899, 900, 3, 3, kFacingG, kVAt, 25, kVByG, 0.15},
    {kAnimReverseShoulderBreaker, 29, 33, 901, 902, 3, 3, kFacingG, kVAt, 65},
    // The dominator slams it face down in front.
    {kDominator, 21, 24, 903, 904, 3, 3, kFacingG, kVAt, 30, kVByG, 0.35},
    {kDominator, 25, 29, 905, 224, 3, 3, kFacingG, kVAt, 70},
    // The crucifix powerbombs raise it high with the arms pinned, then drive it down.
    {kAnimCrucifixPowerbomb, 21, 26, 906, 907, 3, 3, kFacingG, kVAt, -30, kVByG, 0.35},
    {kAnimCrucifixPowerbomb, 27, 35, 908, 909, 3, 3, kFacingG, kVAt, 0, kVByG, 0.75},
    {kAnimCrucifixPowerbomb, 36, 39, 910, 911, 3, 3, kFacingG, kVAt, 55, kVByG, 0.35},
    {kAnimCrucifixPowerbomb, 40, 44, 912, 913, 3, 3, kFacingG, kVAt, 60},
    {kCrucifixSittingPowerbomb, 21, 26, 906, 907, 3, 3, kFacingG, kVAt, -30, kVByG, 0.35},
    {kCrucifixSittingPowerbomb, 27, 35, 908, 909, 3, 3, kFacingG, kVAt, 0, kVByG, 0.75},
};
constexpr Layer kFrontLiftLayers[] = {
    {kAnyCode, kFirstTick, 5, 1, kV, kRightLegMask, 2000},
    {kAnyCode, kFirstTick, kLastTick, 1, kBoth, kRightArmMask, 2000},
    {kAnyCode, kFirstTick, kLastTick, 1, kV, kLeftArmMask, -2000},
};
constexpr Motion kFrontLiftMotions[] = {
    {kGutwrench, 18, 18, kG, kRaise, -10},
    {kGutwrench, 18, 18, kV, kRaise, -20},
    {kAnimReverseShoulderBreaker, 24, 24, kG, kRaise, -10},
    {kAnimReverseShoulderBreaker, 24, 24, kV, kRaise, -20},
    {kAnimCrucifixPowerbomb, 40, 44, kBoth, kAlongG, 5, true},
    {kAnimCrucifixPowerbomb, 44, 44, kV, kRaise, -20},
};
constexpr Event kFrontLiftEvents[] = {
    {kAnyCode, 5, 5, kStep, 0.5},
    {kAnyCode, 5, 5, kBuriedHead},
    {kAnyCode, 9, 9, kBreak, 0, 1},
    {kAnyCode, 9, 9, kReversal, 1},
    {kAnyCode, 9, 9, kCounter, 0, 281, 8},
    {kGutwrench, 13, 13, kCounter, 0, 231, 6},
    {kGutwrench, 14, 14, kThrowOut, 1, 80},
    {kGutwrench, 14, 18, kSmash, kHips, 1},
    {kGutwrench, 16, 16, kImpact, 1, 6, 2},
    {kGutwrench, 18, 18, kBounce, 5, 10},
    {kGroup, 10, 10, kSteer, 1},
    {kGroup, 15, 15, kStep, 0.5},
    {kGroup, 15, 15, kBreak, 0, 1},
    {kGroup, 15, 15, kReversal, 1},
    {kGroup, 15, 15, kCounter, 1, 281, 14},
    // Held up, the victim may answer with a backslide, a neckbreaker or a clothesline of its own.
    {kGroup, kFinish, kFinish, kCounter, 0, kAnimBackslide, 4},
    {kGroup, kFinish, kFinish, kCounterDraw, 0, kAnimSittingNeckbreaker, kAnimFallingNeckbreaker, 0},
    {kGroup, kFinish, kFinish, kCounter, 1, kAnimFallingClothesline, 4},
    {kShoulderNeckbreaker, kFinish, kFinish, kBranch, kAnimFallingNeckbreaker, 6},
    {kAnimReverseShoulderBreaker, 21, 21, kSwing, 25},
    {kAnimReverseShoulderBreaker, 23, 23, kImpact, 3, 7, 2},
    {kAnimReverseShoulderBreaker, 23, 33, kSmash, kHead, 0},
    {kAnimReverseShoulderBreaker, 24, 24, kBounce, 5, 10},
    {kDominator, 21, 21, kSwing, 25},
    {kDominator, 25, 25, kThrowOut, 1, 82},
    {kDominator, 25, 29, kSmash, kHips, -1},
    {kDominator, 27, 27, kImpact, 1, 7, 2},
    {kDominator, 28, 28, kBounce, 0, 10},
    {kAnimCrucifixPowerbomb, 26, 26, kCounter, 1, kAnimBackslide, 4},
    {kAnimCrucifixPowerbomb, 26, 26, kCounterDraw, 1, kAnimSittingNeckbreaker, kAnimFallingNeckbreaker, 0},
    {kAnimCrucifixPowerbomb, 27, 27, kSteer, 1},
    {kAnimCrucifixPowerbomb, 28, 28, kBreak, 1, 2},
    {kAnimCrucifixPowerbomb, 35, 35, kCounter, 1, 281, 14},
    {kAnimCrucifixPowerbomb, 38, 38, kThrowOut, 1, 80},
    {kAnimCrucifixPowerbomb, 38, 44, kSmash, kHead, 1},
    {kAnimCrucifixPowerbomb, 42, 42, kImpact, 1, 8, 2},
    {kAnimCrucifixPowerbomb, 44, 44, kBounce, 0, 12},
    {kCrucifixSittingPowerbomb, 26, 26, kCounter, 1, kAnimBackslide, 4},
    {kCrucifixSittingPowerbomb, 26, 26, kCounterDraw, 1, kAnimSittingNeckbreaker, kAnimFallingNeckbreaker, 0},
    {kCrucifixSittingPowerbomb, 27, 27, kSteer, 1},
    {kCrucifixSittingPowerbomb, 28, 28, kBreak, 1, 2},
    {kCrucifixSittingPowerbomb, 32, 32, kBranch, kAnimSittingPowerbomb, 24},
};
constexpr MoveRows kFrontLiftRows{kFrontLiftPhases, kFrontLiftLayers, {}, kFrontLiftMotions, kFrontLiftEvents,
                                  HeldUp};

}  // namespace

void FrontLifts(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kFrontLiftCodes, code)) return;
  HoldFeet(g, G, V, true);
  EnterAt(g, G, V, 2);
  int tick = g.pAnimTim[G];
  if (code == kGutwrench && tick == 10) {
    g.pDir[G] = -g.pDir[G];
    DirectMove(g, G, V, 1);
  }
  // Held up behind the head, the victim is brought straight to the finish (the reverse shoulder
  // breaker holds it there): that frame keeps this phase's pose and place but not its lift.
  if (HeldUp(code) && code != kAnimReverseShoulderBreaker && tick >= 16 && tick <= 20 && !Reversing(g, V)) {
    PosePair(g, G, V, 897, 898, 3);
    if (V > 0) {
      FaceGrappler(g, G, V);
      PlaceVictim(g, G, V, -10);
    }
    tick = g.pAnimTim[G] = kFinish;
  }
  if (!PlayRows(g, G, V, code, kFrontLiftRows)) return;
  if (code == kGutwrench && tick == 10) {
    SharpTransition(g, G, kRightHand, 893);
    SharpTransition(g, G, kLeftBicep, 893);
  }
  const int held = HeldVictim(g, G, V);
  if (code == kAnimReverseShoulderBreaker && tick == 30 && held > 0) {
    ProduceSound(g, g.sFall, g.pX[held], g.pY[held], 0.25);
  }
  if (code == kGutwrench && tick >= 19) {
    ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, 30, kBackFall});
    GrapplerDown(g, G, kAnimAllFours, 0, 0);
  } else if (code == kAnimReverseShoulderBreaker && tick >= 33) {
    ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, 0, kAnimAllFours, 3});
    GrapplerDown(g, G, kAnimGroggy, 0, 0);
  } else if (code == kDominator && tick >= 29) {
    ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, 30, kFrontFall});
    ChangeAnim(g, G, kAnimIdle);
    g.pAnimTim[G] = -3;
  } else if (code == kAnimCrucifixPowerbomb && tick >= 44) {
    const bool rolling = Rnd(g, 0, 1) == 0;
    ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, 50, rolling ? kAnimBackFallBehind : kAnimBackFall, rolling ? 2 : 0});
    ChangeAnim(g, G, kAnimAllFours);
    g.pAnimTim[G] = -3;
  }
}
