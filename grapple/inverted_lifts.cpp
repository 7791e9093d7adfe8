/*
 * Plays one frame of a five-code move family from tables: PlayRows takes the rows for the
 * grappler's code and tick, and InvertedLifts adds the steps the tables don't carry. The codes
 * share their ticks up to 22 at most. Code 330 branches off at 14 and 244 at 20, 329 drops the
 * victim and then borrows the tombstone's ending, and the tombstone and the inverted piledriver
 * run on to a release at tick 34. Progress lives in g.pAnim[G] and g.pAnimTim[G], so a changed
 * code takes the move out of this family's rows.
 */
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

// The ranges include both ends and follow on without a gap, so moving a row's last tick means
// moving the next row's first. The shoulder breaker's rows stop at 28 because it branches at 29.
constexpr Phase kInvertedPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .gPose = 49, .vPose = 29, .gEase = 3, .vEase = 4,
     .facing = kFacingG, .place = kVAt, .at = 40},
    {.code = kAnyCode, .first = 5, .last = 8, .gPose = 397, .vPose = 398, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -10, .lift = kVByG, .k = 0.1},
    {.code = kAnyCode, .first = 9, .last = 14, .gPose = 700, .vPose = 701, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -5, .lift = kVGapped, .k = 0.55},
    {.code = kAnyCode, .first = 15, .last = 18, .gPose = 707, .vPose = 701, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 0, .lift = kVGapped, .k = 0.25},
    {.code = kAnyCode, .first = 19, .last = 22, .gPose = 705, .vPose = 706, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -5, .lift = kVGapped, .k = 0.6},
    // The tombstone kneels and plants the victim's head between its knees.
    {.code = kAnimTombstone, .first = 23, .last = 28, .gPose = 702, .vPose = 703, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 15},
    {.code = kAnimTombstone, .first = 29, .last = kLastTick, .gPose = 78, .vPose = 704, .gEase = 3,
     .vEase = 3, .facing = kAway, .place = kVAt, .at = 60},
    // The shoulder breaker drops the victim's shoulder onto its knee.
    {.code = kShoulderBreaker, .first = 23, .last = 28, .gPose = 709, .vPose = 710, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 10, .lift = kVByG, .k = 0.2},
    // The inverted piledriver sits down with the victim's head between its thighs.
    {.code = kAnimInvertedPiledriver, .first = 23, .last = 28, .gPose = 711, .vPose = 703, .gEase = 3,
     .vEase = 3, .facing = kAway, .place = kVAt, .at = 15},
    {.code = kAnimInvertedPiledriver, .first = 29, .last = kLastTick, .gPose = 714, .vPose = 704, .gEase = 3,
     .vEase = 3, .facing = kAway, .place = kVAt, .at = 60},
};
constexpr Layer kInvertedLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .victim = -1, .who = kG, .mask = Limb(9) | Limb(10),
     .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .victim = -1, .who = kV, .mask = kRightLegMask,
     .z = 2000},
    {.code = kAnyCode, .first = 5, .last = 8, .victim = 0, .who = kV, .mask = kLeftArmMask | kLeftLegMask,
     .z = -2000},
    {.code = kAnyCode, .first = 5, .last = 28, .victim = 1, .who = kG,
     .mask = Limb(9) | Limb(10) | Limb(12) | Limb(13), .z = 2000},
    {.code = kAnimTombstone, .first = 23, .last = 28, .victim = 0, .who = kG, .mask = kRightLegMask,
     .z = 2000},
    {.code = kAnimTombstone, .first = 29, .last = kLastTick, .victim = 1, .who = kG,
     .mask = kRightArmMask | kRightLegMask, .z = 2000},
    {.code = kAnimInvertedPiledriver, .first = 23, .last = 28, .victim = 0, .who = kG, .mask = kRightLegMask,
     .z = 2000},
    {.code = kAnimInvertedPiledriver, .first = 29, .last = kLastTick, .victim = 1, .who = kG,
     .mask = kRightLegMask, .z = 2000},
};
constexpr Bend kInvertedBends[] = {{.code = kAnyCode, .first = kFirstTick, .last = 4, .who = kV,
                                    .limb = kRightThigh, .angle = 10, .set = true}};
// The two shared raise rows overlap: 20 a tick from 19 to 23 and 20 more on ticks 20 and 21, so 5
// x 20 + 2 x 20 = 140 for a move that plays them all.
constexpr Motion kInvertedMotions[] = {
    {.code = kAnyCode, .first = 19, .last = 22, .who = kBoth, .shift = kAlongG, .n = 3},
    {.code = kAnyCode, .first = 23, .last = 25, .who = kBoth, .shift = kAlongG, .n = 3,
     .beforePlacing = true},
    {.code = kAnyCode, .first = 19, .last = 23, .who = kBoth, .shift = kRaise, .n = 20},
    {.code = kAnyCode, .first = 20, .last = 21, .who = kBoth, .shift = kRaise, .n = 20},
    {.code = kAnimTombstone, .first = 27, .last = 27, .who = kV, .shift = kRaise, .n = -20},
    {.code = kShoulderBreaker, .first = 26, .last = 26, .who = kV, .shift = kRaise, .n = -20},
    {.code = kAnimInvertedPiledriver, .first = 23, .last = 28, .who = kV, .shift = kRaise, .n = -5},
    {.code = kAnimInvertedPiledriver, .first = 27, .last = 27, .who = kV, .shift = kRaise, .n = -20},
    {.code = kAnimInvertedPiledriver, .first = 29, .last = 33, .who = kG, .shift = kAlongG, .n = -2,
     .beforePlacing = true},
};
// Tick 14 lists the reversal and the counter ahead of the snapmare's branch. The shoulder breaker
// enters the tombstone at tick 28, past that move's impact at 25 and bounce at 27, so neither
// comes a second time.
constexpr Event kInvertedEvents[] = {
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 14, .last = 14, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 14, .last = 14, .kind = kCounter, .a = 1, .b = 357, .c = 14},
    {.code = kShoulderSnapmare, .first = 14, .last = 14, .kind = kBranch, .a = kAnimSnapmare, .b = 6},
    {.code = kAnyCode, .first = 20, .last = 20, .kind = kBreak, .a = 1, .b = 2},
    {.code = kShoulderPowerslam, .first = 20, .last = 20, .kind = kBranch, .a = 229, .b = 5},
    {.code = kAnimTombstone, .first = 23, .last = 33, .kind = kSmash, .a = 3, .b = 0},
    {.code = kAnimTombstone, .first = 25, .last = 25, .kind = kImpact, .a = 2, .b = 8, .c = 2},
    {.code = kAnimTombstone, .first = 27, .last = 27, .kind = kBounce, .a = 10, .b = 10},
    {.code = kShoulderBreaker, .first = 23, .last = 28, .kind = kSmash, .a = 3, .b = 0},
    {.code = kShoulderBreaker, .first = 25, .last = 25, .kind = kImpact, .a = 2, .b = 6, .c = 2},
    {.code = kShoulderBreaker, .first = 26, .last = 26, .kind = kBounce, .a = 10, .b = 10},
    {.code = kShoulderBreaker, .first = 29, .last = 29, .kind = kBranch, .a = kAnimTombstone, .b = 28},
    {.code = kAnimInvertedPiledriver, .first = 23, .last = 33, .kind = kSmash, .a = 3, .b = 0},
    {.code = kAnimInvertedPiledriver, .first = 25, .last = 25, .kind = kImpact, .a = 2, .b = 8, .c = 2},
    {.code = kAnimInvertedPiledriver, .first = 27, .last = 27, .kind = kBounce, .a = 10, .b = 10},
    {.code = kAnimInvertedPiledriver, .first = 33, .last = 33, .kind = kHold, .a = kTriangleHold, .b = 4,
     .c = 0},
};
constexpr MoveRows kInvertedRows{kInvertedPhases, kInvertedLayers, kInvertedBends, kInvertedMotions,
                                 kInvertedEvents};

// Both ends are included. The calls come after PlayRows, so this pose replaces what the rows gave
// these limbs in the frame.
void LimbPose(Game& g, int p, int first, int last, int pose) {
  for (int limb = first; limb <= last; ++limb) g.pLimbFrame[p][limb] = pose;
}

}  // namespace

void InvertedLifts(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kInvertedLiftCodes, code)) return;
  HoldFeet(g, G, V, false);
  // A victim running in cuts the lift short: from any tick of 5 to 14 the move goes to 15 before
  // the rows play, so the reversal and the counter of tick 14 are passed over, and so is the
  // DirectMove of tick 10. The one at 19 still comes.
  if (RunningIn(g, V) && g.pAnimTim[G] >= 5 && g.pAnimTim[G] <= 14) {
    // The jump would pass the snapmare's only way out of the lift: it hands over at once instead.
    if (code == kShoulderSnapmare) {
      // The same code and tick as the snapmare's branch row at 14. No rows play in this frame,
      // since they would be looked up for a move that is already over.
      ChangeAnim(g, G, kAnimSnapmare);
      g.pAnimTim[G] = 6;
      return;
    }
    g.pAnimTim[G] = 15;
  }
  const int tick = g.pAnimTim[G];
  // Stepping in comes before PlayRows, so the rows of this frame work from the grappler's new X.
  if (tick <= 4 && !Reversing(g, V)) g.pX[G] += g.pDir[G];
  if ((tick == 10 || tick == 19) && V > 0) DirectMove(g, G, V, 1);
  if (!PlayRows(g, G, V, code, kInvertedRows)) return;
  if (tick == 5 || tick == 6) LimbPose(g, G, kLeftBicep, kLeftHand, kArmsReaching);
  if (tick == 7 || tick == 8) LimbPose(g, G, kRightBicep, kRightHand, kArmsReaching);
  if (code == kShoulderBreaker && tick >= 19 && tick <= 21) LimbPose(g, G, kLeftThigh, kLeftFoot, kKneeUp);
  if (tick == 21) {
    // Picks one of two neighbouring codes, so the code after kAnimSittingFacebuster must stay a
    // fitting counter. When pAnim[G] has changed, the counter took hold and the rest of the frame
    // no longer applies.
    RiskCounter(g, G, V, 0, kAnimSittingFacebuster + Rnd(g, 0, 1), 6);
    if (g.pAnim[G] != code) return;
  }
  const int held = HeldVictim(g, G, V);
  // A shoulder breaker gets this sound too, as by tick 30 its code is the tombstone's.
  if (tick == 30 && held > 0 && (code == kAnimTombstone || code == kAnimInvertedPiledriver)) {
    ProduceSound(g, g.sFall, g.pX[held], g.pY[held], 0.25);
  }
  // The release waits one tick past the last rows at 33, which gives the piledriver's hold on that
  // tick its chance first. Testing for 34 or later, not just 34, still lets go if the tick has run
  // past it.
  if (tick < 34 || (code != kAnimTombstone && code != kAnimInvertedPiledriver)) return;
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongGFacing, .d = 10, .vCode = kAnimLyingBack,
                          .vTick = -5});
  // The tombstone ends kneeling and so goes to all fours, while the piledriver ends sitting and
  // falls on its back.
  GrapplerDown(g, G, code == kAnimTombstone ? kAnimAllFours : kAnimLyingBack, -5, 0);
}
