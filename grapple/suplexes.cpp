/*
 * Plays, one frame per call, the lifts that carry a victim upside down over the grappler, and a
 * separate throw from behind. The lift family shares its first stage; at a tick set by the move's
 * code, pAnimTim[G] jumps to 100, where five codes play a finish of their own and the rest branch
 * into another move. Poses, placing and timed events sit in tables that PlayRows reads by code and
 * tick. The two functions at the end add what a row can't decide: the jump, the team-mate and the
 * release.
 */
#include "grapple/suplexes.h"

#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "grapple/move_execution.h"
#include "grapple/move_rows.h"
#include "shell/game.h"

namespace {

constexpr int kSuplex = 218, kStallingSuplex = 219, kSnapSuplex = 220, kBrainbuster = 221,
              kStallingBrainbuster = 222, kGermanSuplex = 223;
// Ticks below 100 belong to the lift and ticks from 100 to the finish, so one counter serves both
// stages, and finish rows keep the same numbers whether the lift was left at 14, 18 or 30.
constexpr int kJump = 100;

// Goes into kSuplexRows as the test behind its kGroup rows, and also gates the impact and release
// in Suplexes. A code added here takes on both, so its own rows must fit that timing.
bool SharedFinish(int code) { return code == kSuplex || code == kStallingSuplex || code == kSnapSuplex; }
// The two brainbusters are outside the group, so their finish rows are written out twice, once for
// 221 and once for 222, and a change to one must be made to the other. What sets them apart is the
// length of the lift, 18 ticks against 30.
bool Brainbuster(int code) { return code == kBrainbuster || code == kStallingBrainbuster; }

// The tick from which a member leaves the hold aloft for its finish or its branch.
int JumpFrom(int code) {
  // At 14 the snap suplex leaves just as the others begin to hold the victim aloft, so the phase
  // that starts at 14 is not played for it.
  if (code == kSnapSuplex) return 14;
  if (code == kSuplex || code == kBrainbuster) return 18;
  // This covers the two stalling moves and the codes that branch away. They alone reach the rows
  // from tick 21 to 29, where the legs fold and the victim's pose eases more slowly.
  return 30;
}

// What comes before the jump: its sounds and the rolls of the lift.
constexpr Event kLiftEarlyEvents[] = {
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 15, .last = 15, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kBuriedHead},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 14, .last = 14, .kind = kCounter, .a = 1, .b = 281, .c = 8},
};
// These events have a table of their own because they are played before the jump. The snap suplex
// turns tick 14 into 100 before the main table is read, so its counter at 14 would be lost if that
// row stood in kSuplexEvents.
constexpr MoveRows kLiftEarlyRows{{}, {}, {}, {}, kLiftEarlyEvents};

constexpr Phase kSuplexPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .gPose = 259, .vPose = 260, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 60},
    {.code = kAnyCode, .first = 5, .last = 10, .gPose = 261, .vPose = 262, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 60},
    {.code = kAnyCode, .first = 11, .last = 13, .gPose = 268, .vPose = 269, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 14, .last = 99, .gPose = 263, .vPose = 264, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = -5, .lift = kVByG, .k = 1},
    {.code = kAnyCode, .first = 21, .last = 99, .gPose = 0, .vPose = 264, .gEase = 2, .vEase = 4},
    // Over and down: the three suplexes fall back with the victim flat across the top.
    {.code = kGroup, .first = 100, .last = 103, .gPose = 265, .vPose = 264, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kUnplaced, .at = 0, .lift = kVByG, .k = 0.8},
    {.code = kSuplex, .first = 100, .last = 103, .gPose = 0, .vPose = 0, .gEase = 3, .vEase = 3,
     .facing = kFacingKept, .place = kVAtScale, .at = -0.6},
    {.code = kStallingSuplex, .first = 100, .last = 103, .gPose = 0, .vPose = 0, .gEase = 3, .vEase = 3,
     .facing = kFacingKept, .place = kVAtScale, .at = -0.6},
    // The snap suplex never holds the victim at the top: its own frame turns it over the way
    // the throw goes, not back the short way round to upright.
    {.code = kSnapSuplex, .first = 100, .last = 103, .gPose = 0, .vPose = kPoseSnappedOver, .gEase = 3,
     .vEase = 3, .facing = kFacingKept, .place = kVAtScale, .at = -0.6, .lift = kNoLift, .k = 0, .ease = 2},
    {.code = kGroup, .first = 104, .last = kLastTick, .gPose = 266, .vPose = 267, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAtScale, .at = -1},
    // The brainbusters drop the victim straight down on its head.
    {.code = kBrainbuster, .first = 100, .last = 103, .gPose = 265, .vPose = 264, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAtScale, .at = -0.4, .lift = kVByG, .k = 1},
    {.code = kStallingBrainbuster, .first = 100, .last = 103, .gPose = 265, .vPose = 264, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAtScale, .at = -0.4, .lift = kVByG, .k = 1},
    {.code = kBrainbuster, .first = 104, .last = 108, .gPose = 270, .vPose = 271, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAtScale, .at = -0.65},
    {.code = kStallingBrainbuster, .first = 104, .last = 108, .gPose = 270, .vPose = 271, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAtScale, .at = -0.65},
    // Both then lie flat in the brainbuster's own landing poses, the victim a head clear beyond the
    // grappler's head, so the victim sitting up after the release never rises through it.
    {.code = kBrainbuster, .first = 109, .last = kLastTick, .gPose = 1362, .vPose = 1361, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAtScale, .at = -0.85},
    {.code = kStallingBrainbuster, .first = 109, .last = kLastTick, .gPose = 1362, .vPose = 1361, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAtScale, .at = -0.85},
};
constexpr int kLiftedLayer = Limb(kHead) | Limb(9) | Limb(10);
// The limb depths set at tick 14 run on through the jump to 103, so nothing changes layer while
// the victim goes over. From 104 the group repeats the same values up to its release at 108, while
// the brainbusters switch to their own, which last to their release at 112.
constexpr Layer kSuplexLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 13, .victim = -1, .who = kG,
     .mask = kLeftLegMask | kLeftArmMask, .z = -2000},
    {.code = kAnyCode, .first = 14, .last = 103, .victim = -1, .who = kG,
     .mask = Limb(8) | Limb(9) | Limb(12) | Limb(13), .z = 4000},
    {.code = kAnyCode, .first = 14, .last = 103, .victim = -1, .who = kG, .mask = Limb(10) | Limb(11),
     .z = -2000},
    {.code = kAnyCode, .first = 14, .last = 103, .victim = -1, .who = kV, .mask = kLiftedLayer, .z = 2000},
    {.code = kGroup, .first = 104, .last = 108, .victim = -1, .who = kG,
     .mask = Limb(8) | Limb(9) | Limb(12) | Limb(13), .z = 4000},
    {.code = kGroup, .first = 104, .last = 108, .victim = -1, .who = kG, .mask = Limb(10) | Limb(11),
     .z = -2000},
    {.code = kGroup, .first = 104, .last = 108, .victim = -1, .who = kV, .mask = kLiftedLayer, .z = 2000},
    {.code = kBrainbuster, .first = 104, .last = 112, .victim = -1, .who = kG, .mask = Limb(11), .z = -2000},
    {.code = kBrainbuster, .first = 104, .last = 112, .victim = -1, .who = kG, .mask = Limb(12) | Limb(13),
     .z = 2000},
    {.code = kStallingBrainbuster, .first = 104, .last = 112, .victim = -1, .who = kG, .mask = Limb(11),
     .z = -2000},
    {.code = kStallingBrainbuster, .first = 104, .last = 112, .victim = -1, .who = kG,
     .mask = Limb(12) | Limb(13), .z = 2000},
};
// The legs fold over the top of the lift.
constexpr Bend kSuplexBends[] = {
    {.code = kAnyCode, .first = 21, .last = 99, .who = kV, .limb = kRightThigh, .angle = 35},
    {.code = kAnyCode, .first = 21, .last = 99, .who = kV, .limb = kRightFoot, .angle = 70},
    {.code = kAnyCode, .first = 21, .last = 99, .who = kV, .limb = kLeftThigh, .angle = 35},
    {.code = kAnyCode, .first = 21, .last = 99, .who = kV, .limb = kLeftFoot, .angle = 70},
    {.code = kGroup, .first = 100, .last = 103, .who = kV, .limb = kHips, .angle = 30},
    {.code = kSuplex, .first = 100, .last = 101, .who = kV, .limb = kBody, .angle = 10},
    {.code = kStallingSuplex, .first = 100, .last = 101, .who = kV, .limb = kBody, .angle = 10},
    {.code = kSnapSuplex, .first = 100, .last = 101, .who = kV, .limb = kBody, .angle = 40},
    // The stalling suplex lets the legs hang; the others keep them tucked over.
    {.code = kSuplex, .first = 100, .last = 103, .who = kV, .limb = kRightThigh, .angle = 35},
    {.code = kSuplex, .first = 100, .last = 103, .who = kV, .limb = kRightFoot, .angle = 70},
    {.code = kSuplex, .first = 100, .last = 103, .who = kV, .limb = kLeftThigh, .angle = 35},
    {.code = kSuplex, .first = 100, .last = 103, .who = kV, .limb = kLeftFoot, .angle = 70},
    {.code = kSnapSuplex, .first = 100, .last = 103, .who = kV, .limb = kRightThigh, .angle = 35},
    {.code = kSnapSuplex, .first = 100, .last = 103, .who = kV, .limb = kRightFoot, .angle = 70},
    {.code = kSnapSuplex, .first = 100, .last = 103, .who = kV, .limb = kLeftThigh, .angle = 35},
    {.code = kSnapSuplex, .first = 100, .last = 103, .who = kV, .limb = kLeftFoot, .angle = 70},
    {.code = kBrainbuster, .first = 100, .last = 103, .who = kG, .limb = kRightBicep, .angle = 15},
    {.code = kStallingBrainbuster, .first = 100, .last = 103, .who = kG, .limb = kRightBicep, .angle = 15},
};
// The step back is made before the victim is placed, so the victim is set from the grappler's new
// position and both travel together. Nine ticks, 100 to 108, at -20/3 come to 60 units backward.
// Moving it after the placing would leave the victim one step behind.
constexpr Motion kSuplexMotions[] = {
    {.code = kAnyCode, .first = 11, .last = 13, .who = kV, .shift = kRaise, .n = 55},
    // Falling back, the grappler eases a third of twenty a frame away from the victim.
    {.code = kGroup, .first = 100, .last = 108, .who = kG, .shift = kAlongG, .n = -20.0 / 3,
     .beforePlacing = true},
    {.code = kBrainbuster, .first = 100, .last = 108, .who = kG, .shift = kAlongG, .n = -20.0 / 3,
     .beforePlacing = true},
    {.code = kStallingBrainbuster, .first = 100, .last = 108, .who = kG, .shift = kAlongG, .n = -20.0 / 3,
     .beforePlacing = true},
};
// Steering comes at 16, 21 and 26, as far as the lift lasts: the stalling moves reach all three,
// the plain suplex just the one at 16, and the snap suplex none, which is why it has a row at 100
// instead. The counters at 100 stand ahead of the branches, and a turn or steer stands ahead of
// the branch it prepares. A code added to the family without a finish needs a kBranch row here,
// since no phase covers it from 100 on.
constexpr Event kSuplexEvents[] = {
    {.code = kAnyCode, .first = 16, .last = 16, .kind = kSteer, .a = -1},
    {.code = kAnyCode, .first = 21, .last = 21, .kind = kSteer, .a = -1},
    {.code = kAnyCode, .first = 26, .last = 26, .kind = kSteer, .a = -1},
    {.code = kSnapSuplex, .first = 100, .last = 100, .kind = kSteer, .a = -1},
    {.code = kAnyCode, .first = 100, .last = 100, .kind = kCounter, .a = 1, .b = 265, .c = 8},
    {.code = kAnyCode, .first = 100, .last = 100, .kind = kCounter, .a = 0, .b = kAnimFallingFacebuster,
     .c = 6},
    {.code = kAnyCode, .first = 100, .last = 100, .kind = kCounter, .a = 1, .b = 345, .c = 11},
    {.code = 233, .first = 100, .last = kLastTick, .kind = kTurn},
    {.code = 233, .first = 100, .last = kLastTick, .kind = kBranch, .a = 211, .b = 13},
    {.code = 234, .first = 100, .last = kLastTick, .kind = kBranch, .a = 225, .b = 14},
    {.code = 235, .first = 100, .last = kLastTick, .kind = kBranch, .a = 226, .b = 21},
    {.code = 236, .first = 100, .last = kLastTick, .kind = kBranch, .a = 227, .b = 24},
    {.code = 237, .first = 100, .last = kLastTick, .kind = kBranch, .a = 215, .b = 19},
    {.code = 240, .first = 100, .last = kLastTick, .kind = kTurn},
    {.code = 240, .first = 100, .last = kLastTick, .kind = kBranch, .a = 231, .b = 6},
    {.code = 243, .first = 100, .last = kLastTick, .kind = kSteer, .a = 1},
    {.code = 243, .first = 100, .last = kLastTick, .kind = kBranch, .a = 229, .b = 6},
    {.code = 257, .first = 100, .last = kLastTick, .kind = kBranch, .a = 214, .b = 19},
    {.code = 258, .first = 100, .last = kLastTick, .kind = kSteer, .a = 1},
    {.code = 258, .first = 100, .last = kLastTick, .kind = kBranch, .a = 213, .b = 23},
    {.code = 259, .first = 100, .last = kLastTick, .kind = kTurn},
    {.code = 259, .first = 100, .last = kLastTick, .kind = kBranch, .a = 228, .b = 27},
    {.code = 277, .first = 100, .last = kLastTick, .kind = kBranch, .a = 264, .b = 6},
    {.code = 322, .first = 100, .last = kLastTick, .kind = kTakeFacing},
    {.code = 322, .first = 100, .last = kLastTick, .kind = kBranch, .a = 319, .b = 6},
    {.code = 327, .first = 100, .last = kLastTick, .kind = kTakeFacing},
    {.code = 327, .first = 100, .last = kLastTick, .kind = kBranch, .a = 324, .b = 19},
    {.code = 349, .first = 100, .last = kLastTick, .kind = kBranch, .a = 341, .b = 4},
    {.code = kSuplex, .first = 101, .last = 101, .kind = kThrowOut, .a = -1, .b = 80},
    {.code = kStallingSuplex, .first = 101, .last = 101, .kind = kThrowOut, .a = -1, .b = 80},
    {.code = kGroup, .first = 105, .last = 105, .kind = kThrowOut, .a = -1, .b = 80},
    {.code = kGroup, .first = 102, .last = 107, .kind = kSmash, .a = 1, .b = 1},
    {.code = kGroup, .first = 107, .last = 107, .kind = kHold, .a = 429, .b = 4, .c = 1},
    {.code = kBrainbuster, .first = 101, .last = 101, .kind = kThrowOut, .a = -1, .b = 80},
    {.code = kStallingBrainbuster, .first = 101, .last = 101, .kind = kThrowOut, .a = -1, .b = 80},
    {.code = kBrainbuster, .first = 105, .last = 105, .kind = kThrowOut, .a = -1, .b = 80},
    {.code = kStallingBrainbuster, .first = 105, .last = 105, .kind = kThrowOut, .a = -1, .b = 80},
    {.code = kBrainbuster, .first = 104, .last = 109, .kind = kSmash, .a = kHead, .b = 1},
    {.code = kStallingBrainbuster, .first = 104, .last = 109, .kind = kSmash, .a = kHead, .b = 1},
    {.code = kBrainbuster, .first = 106, .last = 106, .kind = kImpact, .a = 2, .b = 8, .c = 2},
    {.code = kStallingBrainbuster, .first = 106, .last = 106, .kind = kImpact, .a = 2, .b = 8, .c = 2},
    {.code = kBrainbuster, .first = 108, .last = 108, .kind = kBounce, .a = 5, .b = 10},
    {.code = kStallingBrainbuster, .first = 108, .last = 108, .kind = kBounce, .a = 5, .b = 10},
};
// The last member ties the kGroup rows of all these tables to SharedFinish.
constexpr MoveRows kSuplexRows{kSuplexPhases, kSuplexLayers, kSuplexBends, kSuplexMotions, kSuplexEvents, SharedFinish};

// The team-mate's poses through the lift and the fall, by tick.
struct AssistStep {
  // The last tick, inclusive, on which this step applies; its start is implied by the step before
  // it.
  int last, pose;
  // Distance ahead of the grappler, along the grappler's facing.
  double at;
};
// The rows must stay in rising order of tick, because the first one that fits is taken. Tick 12
// gives pose 346, and tick 100 gives 348. A snap suplex goes from 13 straight to 100, so its
// helper passes from 346 to 348 without 347. The kLastTick row catches whatever is left.
constexpr AssistStep kAssistSteps[] = {{4, 344, 40}, {10, 345, 40}, {13, 346, 40}, {99, 347, 40},
                                       {103, 348, 30}, {kLastTick, 349, 10}};

// Poses and places the helper from the first step that has not yet ended. It takes over the
// grappler's facing and transition, so the two ease at the same rate and stay in step.
void PlaceAssistant(Game& g, int G, int A, int tick) {
  for (const AssistStep& s : kAssistSteps) {
    if (tick > s.last) continue;
    g.pAnimFrame[A] = s.pose;
    g.pTransition[A] = g.pTransition[G];
    g.pDir[A] = g.pDir[G];
    // The target is measured from the grappler: with pX[G] at 200 and pDir[G] at 1 the helper
    // eases toward 240 during the lift, 230 from tick 100 and 210 from 104. With pDir[G] at -1 the
    // same distances count the other way.
    g.pX[A] = SmoothTransition(g.pX[A], g.pX[G] + g.pDir[G] * s.at, g.pTransition[A]);
    g.pOverrideZ[A] = g.pZ[G] - 1;
    return;
  }
}

// The lift runs from 13 to 16 and the victim goes over at 17, where .at swings from 5 to -60. The
// last row overlaps the one before it for ticks 17 and 18: it has no poses and leaves the place
// alone, adding just a remnant of lift, 0.3 after 0.35, so the victim doesn't drop in a single
// tick.
constexpr Phase kGermanPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .gPose = 281, .vPose = 282, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 35},
    {.code = kAnyCode, .first = 6, .last = 8, .gPose = 283, .vPose = 284, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 25},
    {.code = kAnyCode, .first = 9, .last = 12, .gPose = 285, .vPose = 286, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 25},
    {.code = kAnyCode, .first = 13, .last = 16, .gPose = 287, .vPose = 288, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 5, .lift = kVByG, .k = 0.35},
    {.code = kAnyCode, .first = 17, .last = kLastTick, .gPose = 289, .vPose = 290, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -60},
    {.code = kAnyCode, .first = 17, .last = 18, .gPose = 0, .vPose = 0, .gEase = 0, .vEase = 0,
     .facing = kFacingKept, .place = kUnplaced, .at = 0, .lift = kVByG, .k = 0.3},
};
constexpr Layer kGermanLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kBoth,
     .mask = kRightArmMask, .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kV, .mask = kLeftArmMask,
     .z = -2000},
};
constexpr Bend kGermanBends[] = {
    {.code = kAnyCode, .first = 17, .last = 19, .who = kV, .limb = kRightThigh, .angle = -80},
    {.code = kAnyCode, .first = 17, .last = 19, .who = kV, .limb = kRightFoot, .angle = 80},
    {.code = kAnyCode, .first = 17, .last = 19, .who = kV, .limb = kLeftThigh, .angle = -80},
    {.code = kAnyCode, .first = 17, .last = 19, .who = kV, .limb = kLeftFoot, .angle = 80},
};
// The grappler gives ground by 3 for four ticks and then by 5 for four, 32 in all, before the
// victim is placed from it. During the lift the victim matches two raise rows, the 20 it shares
// with the grappler and 20 of its own.
constexpr Motion kGermanMotions[] = {
    {.code = kAnyCode, .first = 13, .last = 16, .who = kG, .shift = kAlongG, .n = -3, .beforePlacing = true},
    {.code = kAnyCode, .first = 17, .last = 20, .who = kG, .shift = kAlongG, .n = -5, .beforePlacing = true},
    {.code = kAnyCode, .first = 13, .last = 16, .who = kBoth, .shift = kRaise, .n = 20},
    {.code = kAnyCode, .first = 13, .last = 16, .who = kV, .shift = kRaise, .n = 20},
};
// The victim's ways out, the counters, the reversal and the break, come at ticks 12 and 15, before
// it is thrown over at 17. From there on the rows deal with the landing.
constexpr Event kGermanEvents[] = {
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kRear},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kCounter, .a = 1, .b = 268, .c = 4},
    {.code = kAnyCode, .first = 15, .last = 15, .kind = kReversal, .a = 2},
    {.code = kAnyCode, .first = 15, .last = 15, .kind = kBreak, .a = 0, .b = 2},
    {.code = kAnyCode, .first = 15, .last = 15, .kind = kCounter, .a = 0, .b = kAnimFallingFacebuster,
     .c = 6},
    {.code = kAnyCode, .first = 17, .last = 17, .kind = kThrowOut, .a = -1, .b = 80, .c = 1},
    {.code = kAnyCode, .first = 17, .last = 20, .kind = kSmash, .a = kHead, .b = 1},
    {.code = kAnyCode, .first = 18, .last = 18, .kind = kImpact, .a = 1, .b = 8, .c = 2},
    {.code = kAnyCode, .first = 20, .last = 20, .kind = kBounce, .a = 5, .b = 10},
};
constexpr MoveRows kGermanRows{kGermanPhases, kGermanLayers, kGermanBends, kGermanMotions, kGermanEvents};

}  // namespace

// The order of steps matters: early events, then the jump, then the helper, then the main rows,
// and last the release. V may be 0 when no victim is held, so lines that index the victim test it
// first.
void Suplexes(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kSuplexCodes, code)) return;
  const int A = ScenePlayer(g, g.pGrappleAssist[G]);
  HoldFeet(g, G, V, true);
  // The helper is kept one unit off the grappler's line in depth and excused again on each frame
  // of the hold, before either table is played.
  if (A > 0) {
    g.pY[A] = g.pY[G] - 1;
    g.pExcusedItems[A] = 1;
  }
  SkipWhenRunning(g, G, V, 7);
  // A false answer ends the frame here, so the jump and the finish don't act on a hold that the
  // early events have ended.
  if (!PlayRows(g, G, V, code, kLiftEarlyRows)) return;
  // The upper bound is what lets the finish run: without it tick 101 would also pass the first
  // test and be set back to 100 on every frame. Code 218 at tick 18 goes to 100, skipping 18 to
  // 99.
  if (g.pAnimTim[G] >= JumpFrom(code) && g.pAnimTim[G] < kJump) g.pAnimTim[G] = kJump;
  // Read after the jump and kept, so the checks below use the tick that was played even if
  // PlayRows changes pAnimTim[G].
  const int tick = g.pAnimTim[G];
  if (A > 0) PlaceAssistant(g, G, A, tick);
  // The result is stored rather than tested at once, because the victim's turn below has to happen
  // even when a counter makes PlayRows answer false.
  const bool played = PlayRows(g, G, V, code, kSuplexRows);
  // Countered into the falling facebuster, the victim turns to face the way it will fall.
  if (tick == kJump && V > 0 && g.pAnim[V] == kAnimFallingFacebuster && g.pGrappling[V] == G) g.pDir[V] = -g.pDir[V];
  if (!played) return;
  // The impact is made here and not in the table because its strength depends on the helper: 8
  // with one, 6 without. The brainbusters have a fixed value, so theirs is a row at the same tick.
  if (tick == 106 && SharedFinish(code)) MoveImpact(g, G, V, 1, A > 0 ? 8 : 6, 2);
  // This comes one tick after the kHold row at 107, so that row has its turn before the pair is
  // let go.
  if (SharedFinish(code) && tick >= 108) {
    // Asked before ReleaseVictim ends the hold; afterwards it could no longer tell whether this
    // victim was the one being thrown.
    if (HeldVictim(g, G, V) > 0) {
      g.pBounceTarget[V] = 10;
      g.pBounceState[V] = 1;
      g.pOffsetY[V] += 20;
    }
    // The grappler bounces even if no victim is left in the hold, since it has fallen back itself.
    g.pBounceTarget[G] = 5;
    g.pBounceState[G] = 1;
    ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongGFacing, .d = -20, .vCode = kBackFall});
    GrapplerDown(g, G, 68, 0, 0, 3);
    if (A > 0) {
      ChangeAnim(g, A, kAnimHurtOnBack);
      g.pHurtTim[A] = 3;
      g.pY[A] -= 1;
      g.pBounceTarget[A] = 5;
      g.pBounceState[A] = 1;
    }
    // Cleared on the release with or without a helper, so the next hold doesn't begin with this
    // one's team-mate.
    g.pGrappleAssist[G] = 0;
  }
  // By tick 112 the landing poses that begin at 109 have been on screen for a few frames. This
  // release staggers the pair along the victim's facing, where the group's uses the grappler's.
  if (Brainbuster(code) && tick >= 112) {
    ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongVFacing, .d = 25, .vCode = 52});
    GrapplerDown(g, G, 90, 0, 0);
  }
}

// Unlike the lift family this throw runs on one unbroken count, from its first tick to the release
// at 22, with no jump and no helper.
void GermanSuplex(Game& g, int G, int V) {
  if (g.pAnim[G] != kGermanSuplex) return;
  HoldFeet(g, G, V, true);
  // The opening ticks are skipped unless the move is being reversed: a count of 0 starts at 3,
  // still inside the first phase, which lasts to 5. It must precede the reading of tick below.
  if (!Reversing(g, V) && g.pAnimTim[G] < 3) g.pAnimTim[G] = 3;
  SkipWhenRunning(g, G, V, 9);
  const int tick = g.pAnimTim[G];
  // PlayRows stands first so that it runs on every frame; with the operands swapped, the rows
  // would not be played until tick 22.
  if (!PlayRows(g, G, V, kGermanSuplex, kGermanRows) || tick < 22) return;
  // These are the same codes that the two calls below pass, 68 for the grappler and 50 for the
  // victim, so a change to one should be made to both.
  g.pReleaseAnim[G] = 68;
  if (V > 0) g.pReleaseAnim[V] = 50;
  ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = -100, .vCode = 50, .vTick = 4});
  GrapplerDown(g, G, 68, 0, 0, 3);
}
