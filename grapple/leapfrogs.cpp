/*
 * Plays one frame of two move families from tables. Leapfrogs runs the moves that spring up from
 * behind, and Spinebusters runs the two that lift the victim face to face. Both follow the same
 * path: fix the feet, let a running victim shorten the move, play the rows for the current code
 * and tick, then release the victim and put the grappler into its own closing code. The tick in
 * g.pAnimTim[G] drives it all and is changed in place, so jumps must come before PlayRows, and the
 * tests for the ending use a copy taken before the rows play.
 */
#include "grapple/leapfrogs.h"

#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/sound.h"

namespace {

constexpr int kReverseHurricanranna = 356, kVictoryRoll = 357;
constexpr int kSpinebuster = 359, kInvertedAtomicDrop = 360;

// The spring from behind up onto the victim's shoulders, then the three finishes.
constexpr Phase kLeapfrogPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 513, .vPose = 514, .gEase = 2, .vEase = 2,
     .facing = kAway, .place = kGFromV, .at = -35},
    {.code = kAnyCode, .first = 4, .last = 7, .gPose = 515, .vPose = 516, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kGFromV, .at = -30, .lift = kGByV, .k = 0.55},
    {.code = kAnyCode, .first = 8, .last = 13, .gPose = 846, .vPose = 847, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kGFromV, .at = -10, .lift = kGByV, .k = 0.75},
    {.code = kReverseHurricanranna, .first = 14, .last = 17, .gPose = 517, .vPose = 848, .gEase = 3,
     .vEase = 3, .facing = kAway, .place = kGFromV, .at = -40, .lift = kGByV, .k = 0.45},
    {.code = kReverseHurricanranna, .first = 18, .last = 19, .gPose = 519, .vPose = 849, .gEase = 3,
     .vEase = 3, .facing = kAway, .place = kVAt, .at = -20, .lift = kVByG, .k = 0.5},
    {.code = kReverseHurricanranna, .first = 20, .last = 21, .gPose = 519, .vPose = 849, .gEase = 3,
     .vEase = 3, .facing = kAway, .place = kVAt, .at = -20, .lift = kVByG, .k = 0.25},
    {.code = kReverseHurricanranna, .first = 22, .last = 26, .gPose = 521, .vPose = 850, .gEase = 3,
     .vEase = 3, .facing = kAway, .place = kVAt, .at = -50},
    {.code = kVictoryRoll, .first = 14, .last = 17, .gPose = 851, .vPose = 852, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kGFromV, .at = 45, .lift = kGByV, .k = 0.45},
    {.code = kVictoryRoll, .first = 18, .last = 21, .gPose = 853, .vPose = 853, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -15, .lift = kVByG, .k = 0.8},
    // Rolled through, the victim lands ahead with the grappler sitting in behind it.
    {.code = kVictoryRoll, .first = 22, .last = 27, .gPose = 854, .vPose = 855, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 60},
    {.code = kVictoryRoll, .first = 22, .last = 27, .gPose = 0, .vPose = 0, .gEase = 0, .vEase = 0,
     .facing = kFacingKept, .place = kGFromV, .at = -60},
    {.code = kVictoryRoll, .first = 22, .last = 23, .gPose = 0, .vPose = 0, .gEase = 0, .vEase = 0,
     .facing = kFacingKept, .place = kUnplaced, .at = 0, .lift = kVByG, .k = 0.25},
};
// The victory roll keeps the victim's right arm at 2000 for the whole move. The reverse
// hurricanranna has it there from 8 to 17, through the shared row and then its own, and the
// bulldog from 8 until it branches at 13.
constexpr Layer kLeapfrogLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kG,
     .mask = kLeftLegMask | kLeftArmMask, .z = -2000},
    {.code = kAnyCode, .first = 8, .last = 13, .victim = -1, .who = kV, .mask = kRightArmMask, .z = 2000},
    {.code = kReverseHurricanranna, .first = 14, .last = 17, .victim = -1, .who = kV, .mask = kRightArmMask,
     .z = 2000},
    {.code = kVictoryRoll, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kV,
     .mask = kRightArmMask, .z = 2000},
};
// The four rows of tick 4 form two opposite pairs, 45 on one limb and -45 on the next, for limbs 8
// and 9 and limbs 11 and 12. A change to one angle needs the same change to its partner to keep
// them balanced.
constexpr Bend kLeapfrogBends[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = 8, .angle = 45},
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = 9, .angle = -45},
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = 11, .angle = 45},
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = 12, .angle = -45},
    {.code = kVictoryRoll, .first = 18, .last = 21, .who = kV, .limb = 1, .angle = -90, .set = true},
};
// Over its 13 ticks the hurricanranna's row adds up to 13 x -5 = -65 for both. The roll's row
// moves the grappler alone, 8 x 5 = 40.
constexpr Motion kLeapfrogMotions[] = {
    {.code = kReverseHurricanranna, .first = 14, .last = 26, .who = kBoth, .shift = kAlongG, .n = -5,
     .beforePlacing = true},
    {.code = kVictoryRoll, .first = 18, .last = 25, .who = kG, .shift = kAlongG, .n = 5},
};
// The roll and the inverted lifts lead into each other. An inverted lift can be countered at its
// tick 14 into the roll at 14, and the roll at 15 can go back into 324, 329 or 331 at their tick
// 15. That is past the lift's own counter of tick 14, so the exchange can't go round again. The
// bulldog has a single row of its own, the branch at 13, and it stands after the shared counter of
// that tick. The hurricanranna's hold at 26 comes one tick before its release.
constexpr Event kLeapfrogEvents[] = {
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kBreak, .a = 2, .b = 1},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kStepAt, .a = 1},
    {.code = kReverseHurricanranna, .first = 12, .last = 12, .kind = kSteer, .a = -1},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kLeap, .a = -1},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kCounter, .a = 0, .b = kAnimBurningHammer, .c = 5},
    {.code = kAnimLeapfrogBulldog, .first = 13, .last = 13, .kind = kBranch, .a = kAnimBulldog, .b = 4},
    {.code = kReverseHurricanranna, .first = 17, .last = 17, .kind = kBreak, .a = 2, .b = 1},
    {.code = kReverseHurricanranna, .first = 20, .last = 20, .kind = kThrowOut, .a = -1, .b = 81},
    {.code = kReverseHurricanranna, .first = 20, .last = 26, .kind = kSmash, .a = 3, .b = -1},
    {.code = kReverseHurricanranna, .first = 22, .last = 22, .kind = kImpact, .a = 2, .b = 8, .c = 2},
    {.code = kReverseHurricanranna, .first = 26, .last = 26, .kind = kBounce, .a = 5, .b = 10},
    {.code = kReverseHurricanranna, .first = 26, .last = 26, .kind = kHold, .a = kAnimCamelClutch, .b = 4,
     .c = 0},
    {.code = kVictoryRoll, .first = 15, .last = 15, .kind = kCounter, .a = 1, .b = 211, .c = 8},
    {.code = kVictoryRoll, .first = 15, .last = 15, .kind = kCounter, .a = 1, .b = 229, .c = 5},
    {.code = kVictoryRoll, .first = 15, .last = 15, .kind = kCounter, .a = 0, .b = 324, .c = 15},
    {.code = kVictoryRoll, .first = 15, .last = 15, .kind = kCounter, .a = 0, .b = 329, .c = 15},
    {.code = kVictoryRoll, .first = 15, .last = 15, .kind = kCounter, .a = 0, .b = 331, .c = 15},
    {.code = kVictoryRoll, .first = 17, .last = 17, .kind = kBreak, .a = 2, .b = 1},
    {.code = kVictoryRoll, .first = 19, .last = 19, .kind = kCounter, .a = 1, .b = 402, .c = 0},
    {.code = kVictoryRoll, .first = 20, .last = 26, .kind = kSmash, .a = 3, .b = 0},
    {.code = kVictoryRoll, .first = 22, .last = 22, .kind = kImpact, .a = -1, .b = 5, .c = 1},
    {.code = kVictoryRoll, .first = 26, .last = 26, .kind = kBounce, .a = 10, .b = 10},
};
// More than one phase row can match a tick. The roll meets three on ticks 22 and 23: the first has
// the poses, and the other two, with pose 0 and ease 0, add a placing of the grappler and a lift.
constexpr MoveRows kLeapfrogRows{kLeapfrogPhases, kLeapfrogLayers, kLeapfrogBends, kLeapfrogMotions,
                                 kLeapfrogEvents};

// Face to face the grappler ducks in under the victim's arms and takes it up, then the two part:
// the spinebuster drives it down, the atomic drop lets it fall onto a knee and stagger free.
constexpr Phase kSpinePhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .gPose = 869, .vPose = 525, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 6, .last = 10, .gPose = 867, .vPose = 868, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 10, .lift = kVByG, .k = 0.15},
    {.code = kSpinebuster, .first = 11, .last = 14, .gPose = 872, .vPose = 873, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 30},
    {.code = kSpinebuster, .first = 15, .last = 18, .gPose = 870, .vPose = 871, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kGFromV, .at = 15},
    {.code = kSpinebuster, .first = 19, .last = 22, .gPose = 78, .vPose = 874, .gEase = 3, .vEase = 3},
    {.code = kInvertedAtomicDrop, .first = 11, .last = 15, .gPose = 876, .vPose = 877, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 25},
    {.code = kInvertedAtomicDrop, .first = 16, .last = 19, .gPose = 10, .vPose = 878, .gEase = 3, .vEase = 3},
    {.code = kInvertedAtomicDrop, .first = 20, .last = 23, .gPose = 10, .vPose = 879, .gEase = 3, .vEase = 3},
    {.code = kInvertedAtomicDrop, .first = 24, .last = 27, .gPose = 10, .vPose = 864, .gEase = 3, .vEase = 3},
};
constexpr int kArmsUp = kRightArmMask | Limb(12) | Limb(13);
// The victim's left limbs sit at -2000 throughout and its right limbs at 2000, the same value as
// the grappler's rows. A limb given the other sign would end up on the wrong side of the pair.
constexpr Layer kSpineLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .victim = 1, .who = kV, .mask = kLeftArmMask,
     .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .victim = 1, .who = kBoth, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = 6, .last = 10, .victim = 1, .who = kV, .mask = kLeftLegMask | kLeftArmMask,
     .z = -2000},
    {.code = kAnyCode, .first = 6, .last = 10, .victim = 1, .who = kG, .mask = kArmsUp, .z = 2000},
    {.code = kAnyCode, .first = 6, .last = 10, .victim = 1, .who = kV, .mask = kRightArmMask, .z = 2000},
    {.code = kSpinebuster, .first = 11, .last = 14, .victim = 1, .who = kV,
     .mask = kLeftLegMask | kLeftArmMask, .z = -2000},
    {.code = kSpinebuster, .first = 11, .last = 14, .victim = 1, .who = kG, .mask = kArmsUp, .z = 2000},
    {.code = kSpinebuster, .first = 11, .last = 14, .victim = 1, .who = kV, .mask = kRightArmMask, .z = 2000},
    {.code = kSpinebuster, .first = 15, .last = 18, .victim = 1, .who = kV, .mask = kLeftArmMask, .z = -2000},
    {.code = kSpinebuster, .first = 15, .last = 18, .victim = 1, .who = kBoth, .mask = kRightArmMask,
     .z = 2000},
    {.code = kSpinebuster, .first = 15, .last = 18, .victim = 1, .who = kV, .mask = kRightLegMask, .z = 2000},
    {.code = kSpinebuster, .first = kFirstTick, .last = kLastTick, .victim = 0, .who = kV,
     .mask = kLeftLegMask, .z = -2000},
    {.code = kSpinebuster, .first = 19, .last = 22, .victim = 1, .who = kG, .mask = kRightArmMask, .z = 2000},
    {.code = kInvertedAtomicDrop, .first = 11, .last = 15, .victim = 1, .who = kV,
     .mask = kLeftLegMask | kLeftArmMask, .z = -2000},
    {.code = kInvertedAtomicDrop, .first = 11, .last = 15, .victim = 1, .who = kG, .mask = kArmsUp,
     .z = 2000},
    {.code = kInvertedAtomicDrop, .first = 11, .last = 15, .victim = 1, .who = kV, .mask = kRightArmMask,
     .z = 2000},
    {.code = kInvertedAtomicDrop, .first = 16, .last = kLastTick, .victim = 1, .who = kV,
     .mask = kLeftLegMask, .z = -2000},
};
// The victim's arms come up over the grappler's back as it ducks in.
constexpr Bend kSpineBends[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .who = kV, .limb = 8, .angle = -25},
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .who = kV, .limb = 11, .angle = -20},
};
// The spinebuster raises both by 2 x 40 = 80 and carries them 4 x 2 + 4 x 5 = 28 forward. The
// atomic drop raises them by 2 x 50 = 100 and carries them 5 x 3 = 15, after which the victim goes
// 9 x 2 = 18 back along its own facing.
constexpr Motion kSpineMotions[] = {
    {.code = kSpinebuster, .first = 11, .last = 14, .who = kBoth, .shift = kAlongG, .n = 2,
     .beforePlacing = true},
    {.code = kSpinebuster, .first = 15, .last = 18, .who = kBoth, .shift = kAlongG, .n = 5,
     .beforePlacing = true},
    {.code = kSpinebuster, .first = 11, .last = 12, .who = kBoth, .shift = kRaise, .n = 40},
    {.code = kSpinebuster, .first = 18, .last = 18, .who = kV, .shift = kRaise, .n = -20},
    {.code = kInvertedAtomicDrop, .first = 11, .last = 15, .who = kBoth, .shift = kAlongG, .n = 3,
     .beforePlacing = true},
    {.code = kInvertedAtomicDrop, .first = 11, .last = 12, .who = kBoth, .shift = kRaise, .n = 50},
    {.code = kInvertedAtomicDrop, .first = 15, .last = 15, .who = kV, .shift = kRaise, .n = -20},
    // Dropped, the victim reels back on its own.
    {.code = kInvertedAtomicDrop, .first = 16, .last = 24, .who = kV, .shift = kAlongOwn, .n = -2},
};
// The reversal at 9 and the four counters at 10 fall before the moves part at 11, so both codes
// share them. The break differs: tick 8 for the atomic drop, tick 12 for the spinebuster, which is
// already in its own rows by then.
constexpr Event kSpineEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kLowHead},
    {.code = kInvertedAtomicDrop, .first = 8, .last = 8, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kReversal, .a = 2},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kCounter, .a = 2, .b = 265, .c = 8},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kCounter, .a = 0, .b = 337, .c = 4},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kCounter, .a = 1, .b = 344, .c = 1},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kCounter, .a = 0, .b = 345, .c = 8},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kSteer, .a = 1},
    {.code = kSpinebuster, .first = 12, .last = 12, .kind = kBreak, .a = 1, .b = 1},
    {.code = kSpinebuster, .first = 14, .last = 18, .kind = kSmash, .a = 3, .b = 1},
    {.code = kSpinebuster, .first = 16, .last = 16, .kind = kImpact, .a = 1, .b = 6, .c = 2},
    {.code = kSpinebuster, .first = 18, .last = 18, .kind = kBounce, .a = 5, .b = 10},
    {.code = kSpinebuster, .first = 18, .last = 18, .kind = kCounter, .a = 1, .b = 428, .c = 0},
    {.code = kSpinebuster, .first = 22, .last = 22, .kind = kHold, .a = kAnimAtLegs, .b = 0, .c = 1},
    {.code = kInvertedAtomicDrop, .first = 13, .last = 25, .kind = kSmash, .a = 1, .b = 0},
    {.code = kInvertedAtomicDrop, .first = 13, .last = 13, .kind = kImpact, .a = 1, .b = 6, .c = 2},
    {.code = kInvertedAtomicDrop, .first = 15, .last = 15, .kind = kBounce, .a = 5, .b = 10},
};
constexpr MoveRows kSpineRows{kSpinePhases, kSpineLayers, kSpineBends, kSpineMotions, kSpineEvents};
// A victim running in is taken up at once: the frame's poses are those of its tick, the rest
// that of the lift's last tick.
constexpr MoveRows kSpineRunInPoses{kSpinePhases, {}, {}, kSpineMotions, {}};
// Together the two run-in sets hold each of the five tables once. The motions belong to the first
// set and are left out here, since listing them in both would let them apply twice in one frame.
constexpr MoveRows kSpineRunInRest{{}, kSpineLayers, kSpineBends, {}, kSpineEvents};

}  // namespace

void Leapfrogs(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kReverseHurricanranna && code != kVictoryRoll && code != kAnimLeapfrogBulldog) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 2);
  // A reference, so the jumps below move the animation itself and PlayRows finds the new tick.
  int& tick = g.pAnimTim[G];
  // Up on the shoulders the roll goes on at once, and the bulldog further still.
  if (tick >= 8 && tick <= 13 && !Reversing(g, V)) {
    if (code == kVictoryRoll && tick < 9) tick = 9;
    // From 8 or 9 the bulldog lands on 11 and misses the step of tick 10, then plays 11 and 12 and
    // branches at 13. A tick of 10 is left alone. A victim who is reversing stops both jumps.
    if (code == kAnimLeapfrogBulldog && tick < 10) tick = 11;
  }
  // The tick these rows are played for. Events may change the live one, so the endings below test
  // this copy.
  const int now = tick;
  if (!PlayRows(g, G, V, code, kLeapfrogRows)) return;
  // The last hurricanranna rows end at 26, so by 27 the hold of that tick has had its chance and
  // what remains is to let go.
  if (code == kReverseHurricanranna && now >= 27) {
    ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongVFacing, .d = -50, .vCode = kFrontFall});
    GrapplerDown(g, G, kAnimAllFours, 0, 0);
  } else if (code == kVictoryRoll && now >= 27) {
    // The roll's phase rows reach 27, so its last pose and its release share a frame, with
    // PlayRows first. The stagger here is 40 along the victim's facing into a back fall, against
    // -50 and a front fall for the hurricanranna.
    ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongVFacing, .d = 40, .vCode = kBackFall});
    GrapplerDown(g, G, kAnimHurtOnBack, 0, 20, 4);
  }
}

void Spinebusters(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kSpinebuster && code != kInvertedAtomicDrop) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 3);
  int& tick = g.pAnimTim[G];
  // Caught at 8 or 9, the victim is posed and moved for that tick, and then the layers, bends and
  // events of tick 10 play in the same frame. The reversal of tick 9 is passed over, as is the
  // atomic drop's break if the tick was 8, while the counters and the steer of tick 10 still come.
  if ((tick == 8 || tick == 9) && RunningIn(g, V)) {
    PlayRows(g, G, V, code, kSpineRunInPoses);
    // Has to stand between the two calls: PlayRows is given no tick and goes by the one stored for
    // the grappler. Set earlier, it would make the poses those of tick 10 as well.
    tick = 10;
    PlayRows(g, G, V, code, kSpineRunInRest);
    return;
  }
  const int now = tick;
  if (!PlayRows(g, G, V, code, kSpineRows)) return;
  // Asked before the release below, because the atomic drop still needs the victim's number once
  // it has been let go.
  const int held = HeldVictim(g, G, V);
  if (code == kInvertedAtomicDrop && now == 22 && held > 0) ProduceSound(g, g.sFall, g.pX[held], g.pY[held], 0.5);
  // One tick after the last rows and the hold at 22, so a victim not taken into the hold is
  // released here.
  if (code == kSpinebuster && now >= 23) {
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing, .d = 0, .vCode = kAnimLyingBack});
    GrapplerDown(g, G, kAnimGroggy, -5, 0);
  } else if (code == kInvertedAtomicDrop && now >= 27) {
    // The victim enters its lying code at tick 2 instead of the start. The release shares tick 27
    // with the last phase row, which has just been played.
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing, .d = 0, .vCode = kAnimLyingBack,
                            .vTick = 2});
    // 864 is also the victim's pose in that last phase, from 24 to 27, so the two numbers should
    // change together. With no victim held there is no entry to write.
    if (held > 0) g.pSell[held] = 864;
    GrapplerDown(g, G, kAnimGroggy, 0, 0);
  }
}
