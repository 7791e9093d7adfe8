/*
 * Plays one frame of the whole powerbomb family from tables of rows keyed by code and tick. Each
 * frame settles the feet and any running skip, reads the tick once, applies the piledriver's own
 * lift, plays the rows, and then adds what the rows can't express before checking for the end of
 * the move. When the rows report that the move was left, nothing after them runs. Four codes are
 * carried to a release here; the others share the lift up to tick 23 and then branch into another
 * move.
 */
#include "grapple/powerbombs.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

// Both are members of kPowerbombCodes that stay in this file until the release, so they have rows
// of their own and a case in Finish.
constexpr int kPowerbomb = 226, kUnderhookFacebuster = 232;
// Its branch row sends it into 232 at tick 14, after which it is seen only as the grappler's
// previous move.
constexpr int kPowerbombPancake = 246;

// The members hoisted up high by the powerbomb lift.
bool HighLift(int code) { return code != kAnimPiledriver && code != kUnderhookFacebuster; }

// The phases run in three stretches: the shared walk-up and tuck to tick 13, the lift from 14, and
// the drop from 24. On ticks 9 to 13 the underhook facebuster matches two rows. The general one
// also gives facing and distance, while its own carries just poses 426 and 427, so it has to stay
// after the general one. The kGroup rows stop at 23, and a code without phases beyond that must
// have branched by then.
constexpr Phase kPowerbombPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 372, .vPose = 373, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kGWalksUp, .at = 70},
    {.code = kAnyCode, .first = 4, .last = 8, .gPose = 370, .vPose = 371, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 9, .last = 13, .gPose = 374, .vPose = 375, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kUnderhookFacebuster, .first = 9, .last = 13, .gPose = 426, .vPose = 427, .gEase = 3,
     .vEase = 3},
    // The piledriver turns the victim upside down and sits it on its head.
    {.code = kAnimPiledriver, .first = 14, .last = 19, .gPose = 376, .vPose = 377, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 25},
    {.code = kAnimPiledriver, .first = 20, .last = 25, .gPose = 378, .vPose = 379, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 15},
    {.code = kAnimPiledriver, .first = 26, .last = kLastTick, .gPose = 380, .vPose = 381, .gEase = 4,
     .vEase = 4, .facing = kFacingG},
    // The underhook facebuster springs up and falls forward onto the victim's face.
    {.code = kUnderhookFacebuster, .first = 14, .last = 17, .gPose = 428, .vPose = 429, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kUnderhookFacebuster, .first = 18, .last = kLastTick, .gPose = 430, .vPose = 431, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAt, .at = 50},
    // Up onto the shoulders, then high overhead.
    {.code = kGroup, .first = 14, .last = 17, .gPose = 382, .vPose = 383, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 15, .lift = kVByG, .k = 0.5},
    {.code = kGroup, .first = 18, .last = 23, .gPose = 384, .vPose = 385, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 0, .lift = kVByG, .k = 0.75},
    // The powerbomb drives the victim down onto its back.
    {.code = kPowerbomb, .first = 24, .last = 26, .gPose = 386, .vPose = 387, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kPowerbomb, .first = 27, .last = 29, .gPose = 388, .vPose = 389, .gEase = 3, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 70},
    {.code = kPowerbomb, .first = 30, .last = kLastTick, .gPose = 388, .vPose = 390, .gEase = 3, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 70},
    // The sitting powerbomb sits down with it.
    {.code = kAnimSittingPowerbomb, .first = 24, .last = 27, .gPose = 391, .vPose = 392, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAt, .at = 45, .lift = kVByG, .k = 0.6},
    {.code = kAnimSittingPowerbomb, .first = 28, .last = kLastTick, .gPose = 393, .vPose = 394, .gEase = 3,
     .vEase = 3, .facing = kFacingG},
};
// Shared by the lead-in rows and the piledriver's row from tick 14, so these victim limbs keep the
// same depth when the piledriver leaves the lead-in.
constexpr int kHeadTucked = Limb(kRightThigh) | Limb(kRightForearm) | Limb(kRightHand);
// Several rows can match on one tick, and they may disagree. From tick 24 the sitting powerbomb
// still matches the kGroup rows, which give .victim as -1, while its own rows give 1; the
// grappler's right arm likewise has 2000 from the group and 3000, then 4000, from its own rows.
// Keep the specific rows after the general ones.
constexpr Layer kPowerbombLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .victim = 1, .who = kG, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = 4, .last = 13, .victim = -1, .who = kG, .mask = kLeftLegMask | kLeftArmMask,
     .z = -2000},
    {.code = kAnyCode, .first = 4, .last = 13, .victim = -1, .who = kV, .mask = kHeadTucked, .z = 2000},
    {.code = kAnimPiledriver, .first = 14, .last = kLastTick, .victim = -1, .who = kV, .mask = kHeadTucked,
     .z = 2000},
    {.code = kUnderhookFacebuster, .first = kFirstTick, .last = 23, .victim = -1, .who = kG,
     .mask = kLeftLegMask | kLeftArmMask, .z = -2000},
    {.code = kUnderhookFacebuster, .first = kFirstTick, .last = 23, .victim = -1, .who = kG,
     .mask = Limb(8) | Limb(9), .z = 2000},
    {.code = kUnderhookFacebuster, .first = kFirstTick, .last = 23, .victim = -1, .who = kV, .mask = Limb(8),
     .z = 2000},
    {.code = kUnderhookFacebuster, .first = kFirstTick, .last = 23, .victim = -1, .who = kV,
     .mask = Limb(9) | Limb(10), .z = 4000},
    {.code = kGroup, .first = 14, .last = kLastTick, .victim = -1, .who = kV,
     .mask = kRightLegMask | kRightArmMask, .z = 2000},
    {.code = kGroup, .first = 14, .last = kLastTick, .victim = -1, .who = kG, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnimSittingPowerbomb, .first = 24, .last = kLastTick, .victim = 1, .who = kV,
     .mask = kLeftLegMask | kLeftArmMask, .z = -2000},
    {.code = kAnimSittingPowerbomb, .first = 24, .last = 27, .victim = 1, .who = kG, .mask = kRightArmMask,
     .z = 3000},
    {.code = kAnimSittingPowerbomb, .first = 28, .last = kLastTick, .victim = 1, .who = kG,
     .mask = kRightArmMask, .z = 4000},
    {.code = kAnimSittingPowerbomb, .first = 28, .last = kLastTick, .victim = 1, .who = kG,
     .mask = kRightLegMask, .z = 2000},
    {.code = kAnimSittingPowerbomb, .first = 28, .last = kLastTick, .victim = 1, .who = kV,
     .mask = kRightArmMask, .z = 2000},
};
// The thighs and feet turn by equal and opposite angles for three ticks, starting with the bounce
// at 24. The span crosses the change of pose at 26, so the kick carries over from one phase into
// the next.
constexpr Bend kPowerbombBends[] = {
    {.code = kAnimPiledriver, .first = 24, .last = 26, .who = kV, .limb = kRightThigh, .angle = -45},
    {.code = kAnimPiledriver, .first = 24, .last = 26, .who = kV, .limb = kRightFoot, .angle = 45},
    {.code = kAnimPiledriver, .first = 24, .last = 26, .who = kV, .limb = kLeftThigh, .angle = -45},
    {.code = kAnimPiledriver, .first = 24, .last = 26, .who = kV, .limb = kLeftFoot, .angle = 45},
};
// The raises climb and come down again within a jump: the sitting powerbomb has 15, 30, 45, 30, 15
// on ticks 24 to 28. The piledriver's step back of 2 is marked beforePlacing so that the victim is
// placed from where the grappler ends up. Its victim's slide of 5 a tick starts at 26 because the
// phase from there on gives no placing, which would otherwise work against the slide.
constexpr Motion kPowerbombMotions[] = {
    {.code = kAnimPiledriver, .first = 14, .last = 19, .who = kG, .shift = kAlongG, .n = -2,
     .beforePlacing = true},
    {.code = kAnimPiledriver, .first = 15, .last = 15, .who = kBoth, .shift = kRaise, .n = 15},
    {.code = kAnimPiledriver, .first = 16, .last = 16, .who = kBoth, .shift = kRaise, .n = 30},
    {.code = kAnimPiledriver, .first = 17, .last = 18, .who = kBoth, .shift = kRaise, .n = 45},
    {.code = kAnimPiledriver, .first = 19, .last = 19, .who = kBoth, .shift = kRaise, .n = 30},
    {.code = kAnimPiledriver, .first = 26, .last = 30, .who = kV, .shift = kAlongG, .n = 5},
    {.code = kUnderhookFacebuster, .first = 14, .last = 14, .who = kBoth, .shift = kRaise, .n = 20},
    {.code = kUnderhookFacebuster, .first = 15, .last = 15, .who = kBoth, .shift = kRaise, .n = 40},
    {.code = kUnderhookFacebuster, .first = 16, .last = 17, .who = kBoth, .shift = kRaise, .n = 60},
    {.code = kUnderhookFacebuster, .first = 18, .last = 18, .who = kBoth, .shift = kRaise, .n = 40},
    {.code = kUnderhookFacebuster, .first = 14, .last = 23, .who = kBoth, .shift = kAlongG, .n = -3},
    {.code = kUnderhookFacebuster, .first = 22, .last = 22, .who = kV, .shift = kRaise, .n = -20},
    {.code = kAnimSittingPowerbomb, .first = 24, .last = 24, .who = kBoth, .shift = kRaise, .n = 15},
    {.code = kAnimSittingPowerbomb, .first = 25, .last = 25, .who = kBoth, .shift = kRaise, .n = 30},
    {.code = kAnimSittingPowerbomb, .first = 26, .last = 26, .who = kBoth, .shift = kRaise, .n = 45},
    {.code = kAnimSittingPowerbomb, .first = 27, .last = 27, .who = kBoth, .shift = kRaise, .n = 30},
    {.code = kAnimSittingPowerbomb, .first = 28, .last = 28, .who = kBoth, .shift = kRaise, .n = 15},
};
// For one code and tick the order of the rows matters: turns, steering, resting the lift and
// taking the facing stand before the kBranch row, since they belong to the move being left. The
// counters at 23 also stand ahead of the branches. A branch names the new code and the tick to
// enter it at, so 246 becomes 232 at tick 14 and skips the second walk-up and tuck. Branch rows
// stay open to the last tick, so a move that gets past 23 can still leave.
constexpr Event kPowerbombEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kBuriedHead},
    {.code = kAnimPiledriver, .first = 15, .last = 15, .kind = kReversal, .a = 2},
    {.code = kAnimPiledriver, .first = 15, .last = 15, .kind = kBreak, .a = 0, .b = 2},
    {.code = kAnimPiledriver, .first = 17, .last = 17, .kind = kCounter, .a = 0, .b = 281, .c = 14},
    {.code = kAnimPiledriver, .first = 20, .last = 27, .kind = kSmash, .a = kHead, .b = 0},
    {.code = kAnimPiledriver, .first = 21, .last = 21, .kind = kImpact, .a = 2, .b = 8, .c = 2},
    {.code = kAnimPiledriver, .first = 24, .last = 24, .kind = kBounce, .a = 10, .b = 10},
    {.code = kAnimPiledriver, .first = 26, .last = 26, .kind = kFallSound, .a = 30},
    {.code = kUnderhookFacebuster, .first = 15, .last = 15, .kind = kReversal, .a = 3},
    {.code = kUnderhookFacebuster, .first = 15, .last = 15, .kind = kBreak, .a = 0, .b = 3},
    {.code = kUnderhookFacebuster, .first = 15, .last = 21, .kind = kSmash, .a = kHead, .b = 0},
    {.code = kUnderhookFacebuster, .first = 19, .last = 19, .kind = kImpact, .a = 2, .b = 10, .c = 2},
    {.code = kUnderhookFacebuster, .first = 22, .last = 22, .kind = kBounce, .a = 10, .b = 10},
    {.code = kGroup, .first = 15, .last = 15, .kind = kReversal, .a = 2},
    {.code = kGroup, .first = 15, .last = 15, .kind = kBreak, .a = 0, .b = 2},
    {.code = kGroup, .first = 21, .last = 21, .kind = kSteer, .a = 1},
    {.code = kGroup, .first = 23, .last = 23, .kind = kCounter, .a = 0, .b = 265, .c = 8},
    {.code = kGroup, .first = 23, .last = 23, .kind = kCounter, .a = 0, .b = 268, .c = 4},
    {.code = kGroup, .first = 23, .last = 23, .kind = kCounter, .a = 0, .b = 232, .c = 14},
    {.code = kGroup, .first = 23, .last = 23, .kind = kCounter, .a = 1, .b = 281, .c = 14},
    {.code = kGroup, .first = 23, .last = 23, .kind = kCounter, .a = 0, .b = 337, .c = 8},
    {.code = kGroup, .first = 23, .last = 23, .kind = kCounter, .a = 1, .b = 343, .c = 14},
    {.code = kGroup, .first = 23, .last = 23, .kind = kCounter, .a = 1, .b = 344, .c = 1},
    {.code = kGroup, .first = 23, .last = 23, .kind = kCounter, .a = 0, .b = 345, .c = 8},
    {.code = kGroup, .first = 23, .last = 23, .kind = kCounter, .a = 0, .b = 356, .c = 8},
    {.code = kGroup, .first = 23, .last = 23, .kind = kCounter, .a = 0, .b = 357, .c = 8},
    {.code = kGroup, .first = 23, .last = 23, .kind = kCounter, .a = 1, .b = 370, .c = 4},
    {.code = 241, .first = 23, .last = kLastTick, .kind = kTurn},
    {.code = 241, .first = 23, .last = kLastTick, .kind = kBranch, .a = 231, .b = 3},
    {.code = 242, .first = 23, .last = kLastTick, .kind = kBranch, .a = 225, .b = 19},
    {.code = 245, .first = 23, .last = kLastTick, .kind = kSteer, .a = 1},
    {.code = 245, .first = 23, .last = kLastTick, .kind = kBranch, .a = 229, .b = 6},
    {.code = 246, .first = 23, .last = kLastTick, .kind = kBranch, .a = 232, .b = 14},
    {.code = 247, .first = 23, .last = kLastTick, .kind = kBranch, .a = 214, .b = 19},
    {.code = 248, .first = 23, .last = kLastTick, .kind = kTurn},
    {.code = 248, .first = 23, .last = kLastTick, .kind = kBranch, .a = 228, .b = 21},
    {.code = 249, .first = 23, .last = kLastTick, .kind = kSteer, .a = 1},
    {.code = 249, .first = 23, .last = kLastTick, .kind = kBranch, .a = 213, .b = 20},
    {.code = 250, .first = 23, .last = kLastTick, .kind = kBranch, .a = 218, .b = 100},
    {.code = 273, .first = 23, .last = kLastTick, .kind = kTurn},
    {.code = 273, .first = 23, .last = kLastTick, .kind = kRestLift},
    {.code = 273, .first = 23, .last = kLastTick, .kind = kBranch, .a = 262, .b = 10},
    {.code = 274, .first = 23, .last = kLastTick, .kind = kTurn},
    {.code = 274, .first = 23, .last = kLastTick, .kind = kRestLift},
    {.code = 274, .first = 23, .last = kLastTick, .kind = kBranch, .a = 266, .b = 10},
    {.code = 275, .first = 23, .last = kLastTick, .kind = kBranch, .a = 264, .b = 6},
    {.code = 289, .first = 23, .last = kLastTick, .kind = kBranch, .a = 285, .b = 6},
    {.code = 290, .first = 23, .last = kLastTick, .kind = kBranch, .a = 286, .b = 10},
    {.code = 291, .first = 23, .last = kLastTick, .kind = kBranch, .a = 295, .b = 8},
    {.code = 292, .first = 23, .last = kLastTick, .kind = kBranch, .a = 294, .b = 12},
    {.code = 321, .first = 23, .last = kLastTick, .kind = kTakeFacing},
    {.code = 321, .first = 23, .last = kLastTick, .kind = kBranch, .a = 319, .b = 6},
    {.code = 335, .first = 23, .last = kLastTick, .kind = kBranch, .a = 332, .b = 100},
    {.code = 373, .first = 23, .last = kLastTick, .kind = kRestLift},
    {.code = 373, .first = 23, .last = kLastTick, .kind = kBranch, .a = 366, .b = 27},
    {.code = 376, .first = 23, .last = kLastTick, .kind = kRestLift},
    {.code = 376, .first = 23, .last = kLastTick, .kind = kBranch, .a = 375, .b = 7},
    {.code = kPowerbomb, .first = 25, .last = 25, .kind = kThrowOut, .a = 1, .b = 80},
    {.code = kPowerbomb, .first = 26, .last = 26, .kind = kThrowOut, .a = 1, .b = 81},
    {.code = kPowerbomb, .first = 25, .last = 31, .kind = kSmash, .a = kHead, .b = 1},
    {.code = kPowerbomb, .first = 28, .last = 28, .kind = kImpact, .a = 1, .b = 8, .c = 2},
    {.code = kPowerbomb, .first = 31, .last = 31, .kind = kBounce, .a = 0, .b = 10},
    {.code = kAnimSittingPowerbomb, .first = 26, .last = 32, .kind = kSmash, .a = kHead, .b = 0},
    {.code = kAnimSittingPowerbomb, .first = 30, .last = 30, .kind = kImpact, .a = 1, .b = 8, .c = 2},
    {.code = kAnimSittingPowerbomb, .first = 32, .last = 32, .kind = kBounce, .a = 12, .b = 12},
};
// HighLift goes in last, as the test that decides which codes the kGroup rows apply to. A new code
// in the family counts as a high lift unless HighLift excludes it.
constexpr MoveRows kPowerbombRows{kPowerbombPhases, kPowerbombLayers, kPowerbombBends, kPowerbombMotions,
                                  kPowerbombEvents, HighLift};

// The piledriver's lift, which grows with the victim's own size as well as the grappler's.
void PiledriverLift(Game& g, int G, int V, int tick) {
  // The product is divided by 100 because both scales are percentages in effect: two figures at
  // 100 give 55 a tick, and a victim at 120 gives 66. A victim index of 0 means there is nobody to
  // lift.
  if (tick >= 14 && tick <= 19 && V > 0) g.pOffsetY[V] -= 0.55 * g.pScale[G] * g.pScale[V] / 100;
  // Out of a sunset flip the grappler is already where it sits down.
  if (tick >= 20 && tick <= 30 && g.pOldAnim[G] != kAnimSunsetPiledriver) g.pX[G] -= g.pDir[G];
}

// The sitting powerbomb sits down stepping forward; against a wall it is the grappler that
// closes in, the victim pinned where it is.
void SitDown(Game& g, int G, int V, int tick) {
  // Nine ticks of 3 carry the grappler up to 27 units forward, stopping before the release at 33.
  if (tick >= 24 && tick <= 32) g.pX[G] += g.pDir[G] * 3;
  // Up to tick 27 the phase row sets the victim's distance. The row from 28 has no placing, so the
  // spacing is kept here from then on.
  if (tick < 28 || V == 0) return;
  if (g.pFrictionX[V] > 0) {
    // The target lies 25 units in front of the victim. With the victim at 400 and facing -1, the
    // grappler eases towards 375, at the rate of its own transition.
    g.pX[G] = SmoothTransition(g.pX[G], g.pX[V] + g.pDir[V] * 25, g.pTransition[G]);
  } else {
    // The same gap of 25, now measured from the grappler, which has already taken this tick's step
    // forward.
    g.pX[V] = SmoothTransition(g.pX[V], g.pX[G] + g.pDir[G] * 25, g.pTransition[V]);
  }
  // Finish releases the pair on this same tick, so the closing frames have to be set before it
  // runs. A move that came out of the sunset flip keeps the frames it has.
  if (tick == 33 && g.pOldAnim[G] != kAnimSunsetFlip) {
    g.pAnimFrame[G] = kPosePiledriverSitBack;
    g.pAnimFrame[V] = kPoseLyingBackKneesUp;
  }
}

// Ends the four moves that are played out here, each at its own last tick. The tests use >= so
// that a move whose tick has jumped past the mark still ends. Codes that leave through a kBranch
// row have no case. In each case the victim is released first and the grappler put into its next
// move after that.
void Finish(Game& g, int G, int V, int code, int tick) {
  if (code == kAnimPiledriver && tick >= 31) {
    // The victim's next code is drawn at random, 53 when the draw rounds to 0 and 91 otherwise, so
    // the same piledriver doesn't always end alike.
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = 30,
                            .vCode = Round(RandomDecimal(g, 0, 1)) == 0 ? 53 : 91});
    GrapplerDown(g, G, 90, 0, -15);
  } else if (code == kUnderhookFacebuster && tick >= 23) {
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kNudge, .d = 0, .vCode = kFrontFall});
    GrapplerDown(g, G, 93, -5, 0);
  } else if (code == kPowerbomb && tick >= 31) {
    // Both release codes are stored before the release itself, and the victim's only if there is
    // one, since index 0 stands for nobody.
    g.pReleaseAnim[G] = 0;
    if (V > 0) g.pReleaseAnim[V] = 50;
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = 30, .vCode = kBackFall});
    GrapplerDown(g, G, kAnimIdle, -5, 0);
  } else if (code == kAnimSittingPowerbomb && tick >= 33) {
    g.pReleaseAnim[G] = 68;
    // Asked before the release, while the hold still exists. The result guards both the writes to
    // the victim and the random draw below.
    const int held = HeldVictim(g, G, V);
    if (held > 0) {
      g.pReleaseAnim[V] = 50;
      g.pLimbOffsetA[V][kHead] -= 20;
    }
    // A held victim gets 50 or 51 at random; with nobody held it is 50 and no random number is
    // used up. The choice also sets the starting tick below: 50 goes with 4, 51 with 0.
    const int fall = held > 0 ? Rnd(g, 50, 51) : 50;
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = 50, .vCode = fall,
                            .vTick = fall == 50 ? 4 : 0});
    GrapplerDown(g, G, 68, 0, -15, 4);
  }
}

}  // namespace

// Does nothing unless the grappler's current code belongs to the family, so it can be called
// whatever move is being played.
void Powerbombs(Game& g, int G, int V) {
  // Kept in a local because the rows can change the grappler's code through a branch or counter,
  // while the steps below must go by the move this frame began with.
  const int code = g.pAnim[G];
  if (!OneOf(kPowerbombCodes, code)) return;
  HoldFeet(g, G, V, true);
  SkipWhenRunning(g, G, V, 9);
  // Read after the running skip so that a skipped lead-in counts at once. The same value then
  // serves the rest of the frame.
  const int tick = g.pAnimTim[G];
  // Runs ahead of the rows because it moves the grappler, and the rows for ticks 20 to 25 place
  // the victim by the grappler's position.
  if (code == kAnimPiledriver) PiledriverLift(g, G, V, tick);
  if (!PlayRows(g, G, V, code, kPowerbombRows)) {
    // Rolled up from the lift, the former grappler ends up facing as its roller does.
    const bool rolled = V > 0 && (g.pAnim[V] == 356 || g.pAnim[V] == 357) && g.pGrappling[V] == G;
    // Tick 23 is where the counter rows for 356 and 357 stand. The hold is checked the other way
    // round, with the former victim now grappling G, so an unrelated 356 or 357 doesn't turn
    // anyone.
    if (tick == 23 && rolled) g.pDir[G] = g.pDir[V];
    return;
  }
  // Coming from 246 the victim is already overhead, not bent over in front, so for the first four
  // ticks its hips are turned a further 90 and it is held 30 higher. This adds to what the rows
  // have just set and so must follow them.
  if (code == kUnderhookFacebuster && tick >= 14 && tick <= 17 && V > 0 && g.pOldAnim[G] == kPowerbombPancake) {
    g.pLimbOffsetA[V][kHips] += 90;
    g.pOffsetY[V] -= 30;
  }
  if (code == kAnimSittingPowerbomb) SitDown(g, G, V, tick);
  // Comes last because it may end the move, after which the pose and position work above would no
  // longer belong to it.
  Finish(g, G, V, code, tick);
}
