#include "grapple/inverted_lifts.h"

#include "animation/animation_step.h"
#include "grapple/move_execution.h"
#include "grapple/move_rolls.h"
#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace {

constexpr int kShoulderPowerslam = 244, kShoulderBreaker = 329, kShoulderSnapmare = 330;
constexpr int kTriangleHold = 426;
// The arm pose the grappler's arms take as they reach round the victim.
constexpr int kArmsReaching = 137, kKneeUp = 715;

constexpr Phase kInvertedPhases[] = {
    {kAnyCode, kFirstTick, 4, 49, 29, 3, 4, kFacingG, kVAt, 40},
    {kAnyCode, 5, 8, 397, 398, 3, 3, kAway, kVAt, -10, kVByG, 0.1},
    {kAnyCode, 9, 14, 700, 701, 3, 3, kAway, kVAt, -5, kVGapped, 0.55},
    {kAnyCode, 15, 18, 707, 701, 3, 3, kAway, kVAt, 0, kVGapped, 0.25},
    {kAnyCode, 19, 22, 705, 706, 3, 3, kAway, kVAt, -5, kVGapped, 0.6},
    // The tombstone kneels and plants the victim's head between its knees.
    {kAnimTombstone, 23, 28, 702, 703, 3, 3, kAway, kVAt, 15},
    {kAnimTombstone, 29, kLastTick, 78, 704, 3, 3, kAway, kVAt, 60},
    // The shoulder breaker drops the victim's shoulder onto its knee.
    {kShoulderBreaker, 23, 28, 709, 710, 3, 3, kAway, kVAt, 10, kVByG, 0.2},
    // The inverted piledriver sits down with the victim's head between its thighs.
    {kAnimInvertedPiledriver, 23, 28, 711, 703, 3, 3, kAway, kVAt, 15},
    {kAnimInvertedPiledriver, 29, kLastTick, 714, 704, 3, 3, kAway, kVAt, 60},
};
constexpr Layer kInvertedLayers[] = {
    {kAnyCode, kFirstTick, 4, -1, kG, Limb(9) | Limb(10), -2000},
    {kAnyCode, kFirstTick, 4, -1, kV, kRightLegMask, 2000},
    {kAnyCode, 5, 8, 0, kV, kLeftArmMask | kLeftLegMask, -2000},
    {kAnyCode, 5, 28, 1, kG, Limb(9) | Limb(10) | Limb(12) | Limb(13), 2000},
    {kAnimTombstone, 23, 28, 0, kG, kRightLegMask, 2000},
    {kAnimTombstone, 29, kLastTick, 1, kG, kRightArmMask | kRightLegMask, 2000},
    {kAnimInvertedPiledriver, 23, 28, 0, kG, kRightLegMask, 2000},
    {kAnimInvertedPiledriver, 29, kLastTick, 1, kG, kRightLegMask, 2000},
};
constexpr Bend kInvertedBends[] = {{kAnyCode, kFirstTick, 4, kV, kRightThigh, 10, true}};
constexpr Motion kInvertedMotions[] = {
    {kAnyCode, 19, 22, kBoth, kAlongG, 3},
    {kAnyCode, 23, 25, kBoth, kAlongG, 3, true},
    {kAnyCode, 19, 23, kBoth, kRaise, 20},
    {kAnyCode, 20, 21, kBoth, kRaise, 20},
    {kAnimTombstone, 27, 27, kV, kRaise, -20},
    {kShoulderBreaker, 26, 26, kV, kRaise, -20},
    {kAnimInvertedPiledriver, 23, 28, kV, kRaise, -5},
    {kAnimInvertedPiledriver, 27, 27, kV, kRaise, -20},
    {kAnimInvertedPiledriver, 29, 33, kG, kAlongG, -2, true},
};
constexpr Event kInvertedEvents[] = {
    {kAnyCode, 5, 5, kStep, 0.5},
    {kAnyCode, 14, 14, kReversal, 1},
    {kAnyCode, 14, 14, kCounter, 1, 357, 14},
    {kShoulderSnapmare, 14, 14, kBranch, kAnimSnapmare, 6},
    {kAnyCode, 20, 20, kBreak, 1, 2},
    {kShoulderPowerslam, 20, 20, kBranch, 229, 5},
    {kAnimTombstone, 23, 33, kSmash, 3, 0},
    {kAnimTombstone, 25, 25, kImpact, 2, 8, 2},
    {kAnimTombstone, 27, 27, kBounce, 10, 10},
    {kShoulderBreaker, 23, 28, kSmash, 3, 0},
    {kShoulderBreaker, 25, 25, kImpact, 2, 6, 2},
    {kShoulderBreaker, 26, 26, kBounce, 10, 10},
    {kShoulderBreaker, 29, 29, kBranch, kAnimTombstone, 28},
    {kAnimInvertedPiledriver, 23, 33, kSmash, 3, 0},
    {kAnimInvertedPiledriver, 25, 25, kImpact, 2, 8, 2},
    {kAnimInvertedPiledriver, 27, 27, kBounce, 10, 10},
    {kAnimInvertedPiledriver, 33, 33, kHold, kTriangleHold, 4, 0},
};
constexpr MoveRows kInvertedRows{kInvertedPhases, kInvertedLayers, kInvertedBends, kInvertedMotions,
                                 kInvertedEvents};

void LimbPose(Game& g, int p, int first, int last, int pose) {
  for (int limb = first; limb <= last; ++limb) g.pLimbFrame[p][limb] = pose;
}

}  // namespace

void InvertedLifts(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kInvertedLiftCodes, code)) return;
  HoldFeet(g, G, V, false);
  if (RunningIn(g, V) && g.pAnimTim[G] >= 5 && g.pAnimTim[G] <= 14) {
    // The jump would pass the snapmare's only way out of the lift: it hands over at once instead.
    if (code == kShoulderSnapmare) {
      ChangeAnim(g, G, kAnimSnapmare);
      g.pAnimTim[G] = 6;
      return;
    }
    g.pAnimTim[G] = 15;
  }
  const int tick = g.pAnimTim[G];
  if (tick <= 4 && !Reversing(g, V)) g.pX[G] += g.pDir[G];
  if ((tick == 10 || tick == 19) && V > 0) DirectMove(g, G, V, 1);
  if (!PlayRows(g, G, V, code, kInvertedRows)) return;
  if (tick == 5 || tick == 6) LimbPose(g, G, kLeftBicep, kLeftHand, kArmsReaching);
  if (tick == 7 || tick == 8) LimbPose(g, G, kRightBicep, kRightHand, kArmsReaching);
  if (code == kShoulderBreaker && tick >= 19 && tick <= 21) LimbPose(g, G, kLeftThigh, kLeftFoot, kKneeUp);
  if (tick == 21) {
    RiskCounter(g, G, V, 0, kAnimSittingFacebuster + Rnd(g, 0, 1), 6);
    if (g.pAnim[G] != code) return;
  }
  const int held = HeldVictim(g, G, V);
  if (tick == 30 && held > 0 && (code == kAnimTombstone || code == kAnimInvertedPiledriver)) {
    ProduceSound(g, g.sFall, g.pX[held], g.pY[held], 0.25);
  }
  if (tick < 34 || (code != kAnimTombstone && code != kAnimInvertedPiledriver)) return;
  ReleaseVictim(g, G, V, {1, -1, kAlongGFacing, 10, kAnimLyingBack, -5});
  GrapplerDown(g, G, code == kAnimTombstone ? kAnimAllFours : kAnimLyingBack, -5, 0);
}
