#include "grapple/powerbombs.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

constexpr int kPowerbomb = 226, kUnderhookFacebuster = 232;
constexpr int kPowerbombPancake = 246;

// The members hoisted up high by the powerbomb lift.
bool HighLift(int code) { return code != kAnimPiledriver && code != kUnderhookFacebuster; }

constexpr Phase kPowerbombPhases[] = {
    {kAnyCode, kFirstTick, 3, 372, 373, 3, 3, kFacingG, kGWalksUp, 70},
    {kAnyCode, 4, 8, 370, 371, 3, 3, kFacingG, kVAt, 50},
    {kAnyCode, 9, 13, 374, 375, 3, 3, kFacingG, kVAt, 50},
    {kUnderhookFacebuster, 9, 13, 426, 427, 3, 3},
    // The piledriver turns the victim upside down and sits it on its head.
    {kAnimPiledriver, 14, 19, 376, 377, 3, 3, kFacingG, kVAt, 25},
    {kAnimPiledriver, 20, 25, 378, 379, 3, 3, kFacingG, kVAt, 15},
    {kAnimPiledriver, 26, kLastTick, 380, 381, 4, 4, kFacingG},
    // The underhook facebuster springs up and falls forward onto the victim's face.
    {kUnderhookFacebuster, 14, 17, 428, 429, 3, 3, kFacingG, kVAt, 50},
    {kUnderhookFacebuster, 18, kLastTick, 430, 431, 3, 3, kFacingG, kVAt, 50},
    // Up onto the shoulders, then high overhead.
    {kGroup, 14, 17, 382, 383, 3, 3, kFacingG, kVAt, 15, kVByG, 0.5},
    {kGroup, 18, 23, 384, 385, 3, 3, kFacingG, kVAt, 0, kVByG, 0.75},
    // The powerbomb drives the victim down onto its back.
    {kPowerbomb, 24, 26, 386, 387, 3, 3, kFacingG, kVAt, 50},
    {kPowerbomb, 27, 29, 388, 389, 3, 2, kFacingG, kVAt, 70},
    {kPowerbomb, 30, kLastTick, 388, 390, 3, 2, kFacingG, kVAt, 70},
    // The sitting powerbomb sits down with it.
    {kAnimSittingPowerbomb, 24, 27, 391, 392, 3, 3, kFacingG, kVAt, 45, kVByG, 0.6},
    {kAnimSittingPowerbomb, 28, kLastTick, 393, 394, 3, 3, kFacingG},
};
constexpr int kHeadTucked = Limb(kRightThigh) | Limb(kRightForearm) | Limb(kRightHand);
constexpr Layer kPowerbombLayers[] = {
    {kAnyCode, kFirstTick, 3, 1, kG, kRightArmMask, 2000},
    {kAnyCode, 4, 13, -1, kG, kLeftLegMask | kLeftArmMask, -2000},
    {kAnyCode, 4, 13, -1, kV, kHeadTucked, 2000},
    {kAnimPiledriver, 14, kLastTick, -1, kV, kHeadTucked, 2000},
    {kUnderhookFacebuster, kFirstTick, 23, -1, kG, kLeftLegMask | kLeftArmMask, -2000},
    {kUnderhookFacebuster, kFirstTick, 23, -1, kG, Limb(8) | Limb(9), 2000},
    {kUnderhookFacebuster, kFirstTick, 23, -1, kV, Limb(8), 2000},
    {kUnderhookFacebuster, kFirstTick, 23, -1, kV, Limb(9) | Limb(10), 4000},
    {kGroup, 14, kLastTick, -1, kV, kRightLegMask | kRightArmMask, 2000},
    {kGroup, 14, kLastTick, -1, kG, kRightArmMask, 2000},
    {kAnimSittingPowerbomb, 24, kLastTick, 1, kV, kLeftLegMask | kLeftArmMask, -2000},
    {kAnimSittingPowerbomb, 24, 27, 1, kG, kRightArmMask, 3000},
    {kAnimSittingPowerbomb, 28, kLastTick, 1, kG, kRightArmMask, 4000},
    {kAnimSittingPowerbomb, 28, kLastTick, 1, kG, kRightLegMask, 2000},
    {kAnimSittingPowerbomb, 28, kLastTick, 1, kV, kRightArmMask, 2000},
};
constexpr Bend kPowerbombBends[] = {
    {kAnimPiledriver, 24, 26, kV, kRightThigh, -45},
    {kAnimPiledriver, 24, 26, kV, kRightFoot, 45},
    {kAnimPiledriver, 24, 26, kV, kLeftThigh, -45},
    {kAnimPiledriver, 24, 26, kV, kLeftFoot, 45},
};
constexpr Motion kPowerbombMotions[] = {
    {kAnimPiledriver, 14, 19, kG, kAlongG, -2, true},
    {kAnimPiledriver, 15, 15, kBoth, kRaise, 15},
    {kAnimPiledriver, 16, 16, kBoth, kRaise, 30},
    {kAnimPiledriver, 17, 18, kBoth, kRaise, 45},
    {kAnimPiledriver, 19, 19, kBoth, kRaise, 30},
    {kAnimPiledriver, 26, 30, kV, kAlongG, 5},
    {kUnderhookFacebuster, 14, 14, kBoth, kRaise, 20},
    {kUnderhookFacebuster, 15, 15, kBoth, kRaise, 40},
    {kUnderhookFacebuster, 16, 17, kBoth, kRaise, 60},
    {kUnderhookFacebuster, 18, 18, kBoth, kRaise, 40},
    {kUnderhookFacebuster, 14, 23, kBoth, kAlongG, -3},
    {kUnderhookFacebuster, 22, 22, kV, kRaise, -20},
    {kAnimSittingPowerbomb, 24, 24, kBoth, kRaise, 15},
    {kAnimSittingPowerbomb, 25, 25, kBoth, kRaise, 30},
    {kAnimSittingPowerbomb, 26, 26, kBoth, kRaise, 45},
    {kAnimSittingPowerbomb, 27, 27, kBoth, kRaise, 30},
    {kAnimSittingPowerbomb, 28, 28, kBoth, kRaise, 15},
};
constexpr Event kPowerbombEvents[] = {
    {kAnyCode, 4, 4, kStep, 0.5},
    {kAnyCode, 13, 13, kBuriedHead},
    {kAnimPiledriver, 15, 15, kReversal, 2},
    {kAnimPiledriver, 15, 15, kBreak, 0, 2},
    {kAnimPiledriver, 17, 17, kCounter, 0, 281, 14},
    {kAnimPiledriver, 20, 27, kSmash, kHead, 0},
    {kAnimPiledriver, 21, 21, kImpact, 2, 8, 2},
    {kAnimPiledriver, 24, 24, kBounce, 10, 10},
    {kAnimPiledriver, 26, 26, kFallSound, 30},
    {kUnderhookFacebuster, 15, 15, kReversal, 3},
    {kUnderhookFacebuster, 15, 15, kBreak, 0, 3},
    {kUnderhookFacebuster, 15, 21, kSmash, kHead, 0},
    {kUnderhookFacebuster, 19, 19, kImpact, 2, 10, 2},
    {kUnderhookFacebuster, 22, 22, kBounce, 10, 10},
    {kGroup, 15, 15, kReversal, 2},
    {kGroup, 15, 15, kBreak, 0, 2},
    {kGroup, 21, 21, kSteer, 1},
    {kGroup, 23, 23, kCounter, 0, 265, 8},
    {kGroup, 23, 23, kCounter, 0, 268, 4},
    {kGroup, 23, 23, kCounter, 0, 232, 14},
    {kGroup, 23, 23, kCounter, 1, 281, 14},
    {kGroup, 23, 23, kCounter, 0, 337, 8},
    {kGroup, 23, 23, kCounter, 1, 343, 14},
    {kGroup, 23, 23, kCounter, 1, 344, 1},
    {kGroup, 23, 23, kCounter, 0, 345, 8},
    {kGroup, 23, 23, kCounter, 0, 356, 8},
    {kGroup, 23, 23, kCounter, 0, 357, 8},
    {kGroup, 23, 23, kCounter, 1, 370, 4},
    {241, 23, kLastTick, kTurn},
    {241, 23, kLastTick, kBranch, 231, 3},
    {242, 23, kLastTick, kBranch, 225, 19},
    {245, 23, kLastTick, kSteer, 1},
    {245, 23, kLastTick, kBranch, 229, 6},
    {246, 23, kLastTick, kBranch, 232, 14},
    {247, 23, kLastTick, kBranch, 214, 19},
    {248, 23, kLastTick, kTurn},
    {248, 23, kLastTick, kBranch, 228, 21},
    {249, 23, kLastTick, kSteer, 1},
    {249, 23, kLastTick, kBranch, 213, 20},
    {250, 23, kLastTick, kBranch, 218, 100},
    {273, 23, kLastTick, kTurn},
    {273, 23, kLastTick, kRestLift},
    {273, 23, kLastTick, kBranch, 262, 10},
    {274, 23, kLastTick, kTurn},
    {274, 23, kLastTick, kRestLift},
    {274, 23, kLastTick, kBranch, 266, 10},
    {275, 23, kLastTick, kBranch, 264, 6},
    {289, 23, kLastTick, kBranch, 285, 6},
    {290, 23, kLastTick, kBranch, 286, 10},
    {291, 23, kLastTick, kBranch, 295, 8},
    {292, 23, kLastTick, kBranch, 294, 12},
    {321, 23, kLastTick, kTakeFacing},
    {321, 23, kLastTick, kBranch, 319, 6},
    {335, 23, kLastTick, kBranch, 332, 100},
    {373, 23, kLastTick, kRestLift},
    {373, 23, kLastTick, kBranch, 366, 27},
    {376, 23, kLastTick, kRestLift},
    {376, 23, kLastTick, kBranch, 375, 7},
    {kPowerbomb, 25, 25, kThrowOut, 1, 80},
    {kPowerbomb, 26, 26, kThrowOut, 1, 81},
    {kPowerbomb, 25, 31, kSmash, kHead, 1},
    {kPowerbomb, 28, 28, kImpact, 1, 8, 2},
    {kPowerbomb, 31, 31, kBounce, 0, 10},
    {kAnimSittingPowerbomb, 26, 32, kSmash, kHead, 0},
    {kAnimSittingPowerbomb, 30, 30, kImpact, 1, 8, 2},
    {kAnimSittingPowerbomb, 32, 32, kBounce, 12, 12},
};
constexpr MoveRows kPowerbombRows{kPowerbombPhases, kPowerbombLayers, kPowerbombBends, kPowerbombMotions,
                                  kPowerbombEvents, HighLift};

// The piledriver's lift, which grows with the victim's own size as well as the grappler's.
void PiledriverLift(Game& g, int G, int V, int tick) {
  if (tick >= 14 && tick <= 19 && V > 0) g.pOffsetY[V] -= 0.55 * g.pScale[G] * g.pScale[V] / 100;
  // Out of a sunset flip the grappler is already where it sits down.
  if (tick >= 20 && tick <= 30 && g.pOldAnim[G] != kAnimSunsetPiledriver) g.pX[G] -= g.pDir[G];
}

// The sitting powerbomb sits down stepping forward; against a wall it is the grappler that
// closes in, the victim pinned where it is.
void SitDown(Game& g, int G, int V, int tick) {
  if (tick >= 24 && tick <= 32) g.pX[G] += g.pDir[G] * 3;
  if (tick < 28 || V == 0) return;
  if (g.pFrictionX[V] > 0) {
    g.pX[G] = SmoothTransition(g.pX[G], g.pX[V] + g.pDir[V] * 25, g.pTransition[G]);
  } else {
    g.pX[V] = SmoothTransition(g.pX[V], g.pX[G] + g.pDir[G] * 25, g.pTransition[V]);
  }
  if (tick == 33 && g.pOldAnim[G] != kAnimSunsetFlip) {
    g.pAnimFrame[G] = kPosePiledriverSitBack;
    g.pAnimFrame[V] = kPoseLyingBackKneesUp;
  }
}

void Finish(Game& g, int G, int V, int code, int tick) {
  if (code == kAnimPiledriver && tick >= 31) {
    ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, 30, Round(RandomDecimal(g, 0, 1)) == 0 ? 53 : 91});
    GrapplerDown(g, G, 90, 0, -15);
  } else if (code == kUnderhookFacebuster && tick >= 23) {
    ReleaseVictim(g, G, V, {-1, 1, kNudge, 0, kFrontFall});
    GrapplerDown(g, G, 93, -5, 0);
  } else if (code == kPowerbomb && tick >= 31) {
    g.pReleaseAnim[G] = 0;
    if (V > 0) g.pReleaseAnim[V] = 50;
    ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, 30, kBackFall});
    GrapplerDown(g, G, kAnimIdle, -5, 0);
  } else if (code == kAnimSittingPowerbomb && tick >= 33) {
    g.pReleaseAnim[G] = 68;
    const int held = HeldVictim(g, G, V);
    if (held > 0) {
      g.pReleaseAnim[V] = 50;
      g.pLimbOffsetA[V][kHead] -= 20;
    }
    const int fall = held > 0 ? Rnd(g, 50, 51) : 50;
    ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, 50, fall, fall == 50 ? 4 : 0});
    GrapplerDown(g, G, 68, 0, -15, 4);
  }
}

}  // namespace

void Powerbombs(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kPowerbombCodes, code)) return;
  HoldFeet(g, G, V, true);
  SkipWhenRunning(g, G, V, 9);
  const int tick = g.pAnimTim[G];
  if (code == kAnimPiledriver) PiledriverLift(g, G, V, tick);
  if (!PlayRows(g, G, V, code, kPowerbombRows)) {
    // Rolled up from the lift, the former grappler ends up facing as its roller does.
    const bool rolled = V > 0 && (g.pAnim[V] == 356 || g.pAnim[V] == 357) && g.pGrappling[V] == G;
    if (tick == 23 && rolled) g.pDir[G] = g.pDir[V];
    return;
  }
  if (code == kUnderhookFacebuster && tick >= 14 && tick <= 17 && V > 0 && g.pOldAnim[G] == kPowerbombPancake) {
    g.pLimbOffsetA[V][kHips] += 90;
    g.pOffsetY[V] -= 30;
  }
  if (code == kAnimSittingPowerbomb) SitDown(g, G, V, tick);
  Finish(g, G, V, code, tick);
}
