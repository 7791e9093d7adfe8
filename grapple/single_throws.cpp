/*
 * Plays one frame of each single throw, with the move's timing held in constant tables rather than
 * in code. Each function returns unless g.pAnim[G] is still its own code, then lines up the pair,
 * and PlayRows applies the rows that cover the tick in g.pAnimTim[G]. A false from PlayRows ends
 * the function at once, so neither the release nor the grappler's fall is run. At the move's
 * closing ticks ReleaseVictim lets the victim go first, and the grappler is then sent into its own
 * next animation. The tick tests in the functions and the ranges in the tables must therefore be
 * changed together.
 */
#include "grapple/single_throws.h"

#include "animation/animation_step.h"
#include "animation/object_calls.h"
#include "characters/figure_renderer.h"
#include "grapple/move_rows.h"
#include "animation/object_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace {

// These values must agree with kSingleThrowCodes in the header. Only five of its seven codes are
// named here; the Burning Hammer and the monkey flip go by kAnimBurningHammer and kAnimMonkeyFlip
// instead.
constexpr int kJumpingFacebuster = 375, kArmDrag = 377, kCrossbody = 378;
constexpr int kRollUp = 379, kLegsweep = 381;

// A running victim cuts the hammer's held phase short and is hurled at once.
constexpr int kHurled = 20;

// The ranges meet without gap or overlap, so moving one .last means moving the next .first. Ticks
// 5 to 19 are a there-and-back: the grappler goes 164, 167, 164 while the ratio goes 0.6, 0.35,
// 0.6, which brings the hold back to where it was before the hurl at 20. The last row gives no
// facing or place, because BurningHammer releases the victim at 29 and the pair is no longer set
// against each other.
constexpr Phase kHammerPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .gPose = 163, .vPose = 234, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 55},
    {.code = kAnyCode, .first = 5, .last = 13, .gPose = 164, .vPose = 884, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 5, .lift = kVByRatio, .k = 0.6},
    {.code = kAnyCode, .first = 14, .last = 17, .gPose = 167, .vPose = 884, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 10, .lift = kVByRatio, .k = 0.35},
    {.code = kAnyCode, .first = 18, .last = 19, .gPose = 164, .vPose = 884, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 5, .lift = kVByRatio, .k = 0.6},
    {.code = kAnyCode, .first = 20, .last = 23, .gPose = 886, .vPose = 885, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -50, .lift = kVByRatio, .k = 0.5},
    {.code = kAnyCode, .first = 24, .last = 28, .gPose = 887, .vPose = 888, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -50},
    {.code = kAnyCode, .first = 29, .last = kLastTick, .gPose = 84, .vPose = 0, .gEase = 3, .vEase = 3},
};
// Tick 5, when the hoist pose begins, is where the depths change over. The grappler's right
// forearm and hand stand at 2000 up to tick 4, and its whole right arm at -2000 from tick 5. The
// two ranges must not overlap, or the same limbs would be given both depths.
constexpr Layer kHammerLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kV, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .victim = -1, .who = kG,
     .mask = Limb(kRightForearm) | Limb(kRightHand), .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .victim = -1, .who = kBoth, .mask = kLeftArmMask,
     .z = -2000},
    {.code = kAnyCode, .first = 5, .last = kLastTick, .victim = -1, .who = kG, .mask = kRightArmMask,
     .z = -2000},
    {.code = kAnyCode, .first = 5, .last = kLastTick, .victim = -1, .who = kV, .mask = kRightLegMask,
     .z = 2000},
};
// A bend row names a single limb, not a mask, so folding the victim takes a row for each limb. The
// grappler's two arm rows span all three held phases, 5 to 19, while the fold lasts just for the
// higher heft, 14 to 17. No row reaches tick 20, so the hurl starts from unbent pictures.
constexpr Bend kHammerBends[] = {
    {.code = kAnyCode, .first = 5, .last = 19, .who = kG, .limb = kRightForearm, .angle = -15},
    {.code = kAnyCode, .first = 5, .last = 19, .who = kG, .limb = kLeftBicep, .angle = -20},
    // Hefted higher, the victim's limbs fold over the shoulders.
    {.code = kAnyCode, .first = 14, .last = 17, .who = kG, .limb = kBody, .angle = -10},
    {.code = kAnyCode, .first = 14, .last = 17, .who = kV, .limb = kHead, .angle = -20},
    {.code = kAnyCode, .first = 14, .last = 17, .who = kV, .limb = kRightBicep, .angle = 20},
    {.code = kAnyCode, .first = 14, .last = 17, .who = kV, .limb = kLeftBicep, .angle = 20},
    {.code = kAnyCode, .first = 14, .last = 17, .who = kV, .limb = kRightThigh, .angle = 20},
    {.code = kAnyCode, .first = 14, .last = 17, .who = kV, .limb = kLeftThigh, .angle = 20},
};
// The raise at 20 and 21 belongs to the first two ticks of the hurl. The row at 30 concerns the
// grappler alone, since the victim has been released the tick before.
constexpr Motion kHammerMotions[] = {
    {.code = kAnyCode, .first = 20, .last = 21, .who = kBoth, .shift = kRaise, .n = 30},
    {.code = kAnyCode, .first = 30, .last = 30, .who = kG, .shift = kRaise, .n = -10},
};
// The ways out come before the hurl: counters at 4, then the reversal, break and counter draw at
// 17, the last tick of the higher heft. The smash range opens at 23 together with the throw-out
// and closes at 29, the release tick. PlayRows runs before ReleaseVictim in that frame, so the
// last smash row is still played ahead of the release.
constexpr Event kHammerEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kCounter, .a = 1, .b = 267, .c = 3},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kCounter, .a = 1, .b = 268, .c = 4},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kCounter, .a = 1, .b = 341, .c = 4},
    {.code = kAnyCode, .first = 14, .last = 14, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 17, .last = 17, .kind = kReversal, .a = 3},
    {.code = kAnyCode, .first = 17, .last = 17, .kind = kBreak, .a = 1, .b = 3},
    {.code = kAnyCode, .first = 17, .last = 17, .kind = kCounterDraw, .a = 1, .b = 356, .c = 357, .d = 8},
    {.code = kAnyCode, .first = 18, .last = 18, .kind = kSteer, .a = -1},
    {.code = kAnyCode, .first = 19, .last = 19, .kind = kSwing, .a = 25},
    {.code = kAnyCode, .first = 23, .last = 23, .kind = kThrowOut, .a = -1, .b = 81},
    {.code = kAnyCode, .first = 23, .last = 29, .kind = kSmash, .a = kHead, .b = 0},
    {.code = kAnyCode, .first = 25, .last = 25, .kind = kImpact, .a = 2, .b = 10, .c = 2},
    {.code = kAnyCode, .first = 29, .last = 29, .kind = kBounce, .a = 0, .b = 10},
    {.code = kAnyCode, .first = 30, .last = 30, .kind = kBounce, .a = 5, .b = 0},
};
// The tables go in by position: phases, layers, bends, motions, events. A move that lacks one kind
// passes {} in its place, which keeps the later ones in their slots. The rows can all say kAnyCode
// because each list is played for one move code only.
constexpr MoveRows kHammerRows{kHammerPhases, kHammerLayers, kHammerBends, kHammerMotions, kHammerEvents};
// A victim running in is hurled at once: the frame's pose, placement and lift are those of its
// tick, the rest that of the hurl.
constexpr MoveRows kHammerRunInPoses{kHammerPhases, {}, {}, kHammerMotions, {}};
// Between them the two run-in lists name each hammer table exactly once, so a frame that plays
// both passes applies no table twice. Adding a table to one list means keeping it out of the
// other.
constexpr MoveRows kHammerRunInRest{{}, kHammerLayers, kHammerBends, {}, kHammerEvents};

// The jump: both spring up together and come down with the victim's face on the grappler's.
constexpr Phase kFacebusterPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .gPose = 285, .vPose = 943, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kCentre, .at = -45},
    {.code = kAnyCode, .first = 6, .last = 8, .gPose = 944, .vPose = 945, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kCentre, .at = -25},
    {.code = kAnyCode, .first = 9, .last = 11, .gPose = 946, .vPose = 947, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kCentre, .at = -43},
    {.code = kAnyCode, .first = 12, .last = kLastTick, .gPose = 948, .vPose = 949, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kCentre, .at = -45},
};
// The one layer row holds for the whole move, as the grappler's left limbs keep the same depth
// from the clasp to the landing.
constexpr Layer kFacebusterLayers[] = {{.code = kAnyCode, .first = kFirstTick, .last = kLastTick,
                                        .victim = -1, .who = kG, .mask = kLeftArmMask | kLeftLegMask,
                                        .z = -2000}};
// The raises run 15, 30, 45, 45, 30, 15 over ticks 6 to 11, an even rise and fall. They fill
// exactly the two middle phases, 6 to 8 and 9 to 11, so the landing pose at 12 comes with no
// raise. If the jump is made longer, these rows and both phases have to stretch alike.
constexpr Motion kFacebusterMotions[] = {
    {.code = kAnyCode, .first = 6, .last = 6, .who = kBoth, .shift = kRaise, .n = 15},  {.code = kAnyCode,
                                                                                         .first = 7,
                                                                                         .last = 7,
                                                                                         .who = kBoth,
                                                                                         .shift = kRaise,
                                                                                         .n = 30},  {.code = kAnyCode, .first = 8, .last = 9, .who = kBoth, .shift = kRaise, .n = 45},
    {.code = kAnyCode, .first = 10, .last = 10, .who = kBoth, .shift = kRaise, .n = 30},
    {.code = kAnyCode, .first = 11, .last = 11, .who = kBoth, .shift = kRaise, .n = 15},
};
// The reversal and the break are at 6, the first tick of the jump, so later ticks offer neither.
// The smash range starts at 9, on the way down, and runs to 15, the tick at which
// JumpingFacebuster lets go.
constexpr Event kFacebusterEvents[] = {
    {.code = kAnyCode, .first = 3, .last = 3, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kBuriedHead},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kSwing, .a = 25},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kReversal, .a = 2},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kBreak, .a = 2, .b = 2},
    {.code = kAnyCode, .first = 9, .last = 15, .kind = kSmash, .a = kHead, .b = -1},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kImpact, .a = 2, .b = 8, .c = 2},
    {.code = kAnyCode, .first = 15, .last = 15, .kind = kBounce, .a = 10, .b = 10},
};
constexpr MoveRows kFacebusterRows{kFacebusterPhases, kFacebusterLayers, {}, kFacebusterMotions, kFacebusterEvents};

// The victim's offset runs 45, -20, 75, 120: it is drawn in from arm's length to the other side of
// the grappler and then sent out past where it began. It is lifted only in the two middle phases,
// by 0.4 and then 0.2, and the last phase has no lift because the victim is down.
constexpr Phase kArmDragPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .gPose = 963, .vPose = 235, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kVAt, .at = 45},
    {.code = kAnyCode, .first = 5, .last = 8, .gPose = 964, .vPose = 965, .gEase = 3, .vEase = 3,
     .facing = kTakesV, .place = kVAt, .at = -20, .lift = kVByG, .k = 0.4},
    {.code = kAnyCode, .first = 9, .last = 12, .gPose = 966, .vPose = 967, .gEase = 3, .vEase = 3,
     .facing = kTakesV, .place = kVAt, .at = 75, .lift = kVByG, .k = 0.2},
    {.code = kAnyCode, .first = 13, .last = kLastTick, .gPose = 1359, .vPose = 968, .gEase = 3, .vEase = 3,
     .facing = kTakesV, .place = kVAt, .at = 120},
};
// The grappler's forearm and hand take their own depth only for ticks 5 to 8, the phase in which
// the victim is closest, at -20.
constexpr Layer kArmDragLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kV, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = 5, .last = 8, .victim = -1, .who = kG,
     .mask = Limb(kRightForearm) | Limb(kRightHand), .z = 2000},
};
constexpr Motion kArmDragMotions[] = {{.code = kAnyCode, .first = 16, .last = 16, .who = kV, .shift = kRaise,
                                       .n = -10}};
// The hold is at 16, one tick before ArmDrag releases the victim at 17. Placed at 17 or later it
// would share or miss the release frame, so the two numbers have to move together.
constexpr Event kArmDragEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kBack},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 11, .last = 17, .kind = kSmash, .a = kHead, .b = 1},
    {.code = kAnyCode, .first = 14, .last = 14, .kind = kImpact, .a = 1, .b = 5, .c = 2},
    {.code = kAnyCode, .first = 16, .last = 16, .kind = kBounce, .a = 0, .b = 5},
    // Dragged down by the arm, the victim may be held there in an arm bar.
    {.code = kAnyCode, .first = 16, .last = 16, .kind = kHold, .a = kAnimGroundArmBar, .b = 0, .c = 0},
};
constexpr MoveRows kArmDragRows{kArmDragPhases, kArmDragLayers, {}, kArmDragMotions, kArmDragEvents};

// All phases place the grappler from the victim, the reverse of the arm drag, because the flyer is
// the one arriving. Only the first phase lifts the grappler, by 0.3 of the victim; from 5 on the
// pair is coming down at a fixed offset of -10.
constexpr Phase kCrossbodyPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .gPose = 975, .vPose = 976, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kGFromV, .at = 25, .lift = kGByV, .k = 0.3},
    {.code = kAnyCode, .first = 5, .last = 8, .gPose = 178, .vPose = 412, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kGFromV, .at = -10},
    {.code = kAnyCode, .first = 9, .last = kLastTick, .gPose = 177, .vPose = 176, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kGFromV, .at = -10},
};
constexpr Layer kCrossbodyLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kG,
     .mask = kRightArmMask | kLeftArmMask, .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kV, .mask = kLeftArmMask,
     .z = -2000},
};
constexpr Motion kCrossbodyMotions[] = {{.code = kAnyCode, .first = 5, .last = 8, .who = kV, .shift = kRaise,
                                         .n = -5}};
// The counters fall at 4, the last tick on which the flyer is lifted. Of their codes, 228 and 332
// belong to the press lift family and 229 is the Powerslam, so the flight can end in a lift
// instead of a fall. The impact follows at 6, two ticks after that choice.
constexpr Event kCrossbodyEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kCounter, .a = 1, .b = 228, .c = 9},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kCounter, .a = 1, .b = 332, .c = 9},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kCounter, .a = 1, .b = 229, .c = 5},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kCounter, .a = 1, .b = 329, .c = 5},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kBreak, .a = 1, .b = 1},
    {.code = kAnyCode, .first = 4, .last = 8, .kind = kSmash, .a = kHead, .b = 0},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kImpact, .a = 1, .b = 5, .c = 1},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kBounce, .a = 10, .b = 10},
};
constexpr MoveRows kCrossbodyRows{kCrossbodyPhases, kCrossbodyLayers, {}, kCrossbodyMotions, kCrossbodyEvents};

// From tick 13 the placing turns round: up to 12 the victim is set from the grappler, afterwards
// the grappler from the victim. The last two phases differ only in their ease, 3 up to tick 19 and
// 4 from 20, which is also the tick from which SeatedRollUp goes on to the pin and the release.
constexpr Phase kRollUpPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .gPose = 285, .vPose = 286, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 25},
    {.code = kAnyCode, .first = 5, .last = 8, .gPose = 984, .vPose = 985, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 0, .lift = kVByG, .k = 0.25},
    {.code = kAnyCode, .first = 9, .last = 12, .gPose = 986, .vPose = 987, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -20},
    {.code = kAnyCode, .first = 13, .last = 16, .gPose = 988, .vPose = 989, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kGFromV, .at = -15},
    {.code = kAnyCode, .first = 17, .last = 19, .gPose = 990, .vPose = 991, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kGFromV, .at = -15},
    {.code = kAnyCode, .first = 20, .last = kLastTick, .gPose = 990, .vPose = 991, .gEase = 4, .vEase = 4,
     .facing = kAway, .place = kGFromV, .at = -15},
};
constexpr Layer kRollUpLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kG,
     .mask = kLeftLegMask | kLeftArmMask, .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kV, .mask = kRightArmMask,
     .z = 2000},
};
// The smash range follows the hips, not the head, as the victim is rolled onto its seat and back.
// It covers 9 to 13, around the impact at 12, and ends well before the release at 20.
constexpr Event kRollUpEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kRear},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kFallSound, .a = 50},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 9, .last = 13, .kind = kSmash, .a = kHips, .b = 0},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kImpact, .a = -1, .b = 4, .c = 1},
    {.code = kAnyCode, .first = 16, .last = 16, .kind = kBounce, .a = 5, .b = 5},
};
// Two empty slots stand for bends and motions. The roll-up needs neither, since its poses, places
// and one lift carry the pair through.
constexpr MoveRows kRollUpRows{kRollUpPhases, kRollUpLayers, {}, {}, kRollUpEvents};

// The grappler sits back with a foot in the victim's middle and flips it over its head. It takes
// hold a little further off than the code breaker's clasp of the same two pictures: that one
// lifts the grappler, and unlifted at 50 the victim's pulled-down head would lie in its face.
constexpr Phase kMonkeyFlipPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .gPose = 718, .vPose = 719, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kGFromV, .at = 56},
    {.code = kAnyCode, .first = 5, .last = 8, .gPose = 992, .vPose = 993, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 15},
    {.code = kAnyCode, .first = 9, .last = 12, .gPose = 994, .vPose = 995, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -35, .lift = kVByG, .k = 0.7},
    {.code = kAnyCode, .first = 13, .last = 13, .gPose = 994, .vPose = 534, .gEase = 3, .vEase = 3,
     .facing = kFacingKept, .place = kUnplaced, .at = 0, .lift = kVByG, .k = 0.5},
    {.code = kAnyCode, .first = 14, .last = 16, .gPose = 1357, .vPose = 534, .gEase = 3, .vEase = 3,
     .facing = kFacingKept, .place = kUnplaced, .at = 0, .lift = kVByG, .k = 0.5},
    {.code = kAnyCode, .first = 17, .last = kLastTick, .gPose = 1347, .vPose = 84, .gEase = 3, .vEase = 3},
};
constexpr Layer kMonkeyFlipLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kG,
     .mask = kLeftArmMask | kLeftLegMask, .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kV,
     .mask = kRightArmMask | kRightLegMask, .z = 2000},
};
// The bend covers 13 to 16, exactly the ticks that show the victim in pose 534. Should that pose's
// range change, this one has to follow it.
constexpr Bend kMonkeyFlipBends[] = {{.code = kAnyCode, .first = 13, .last = 16, .who = kV, .limb = kHips,
                                      .angle = -30}};
// From 13 the phases no longer place the victim, so these rows alone carry it. With each tick
// played once it travels 4 x 16 and then 4 x 10, or 104 in all, forward along its own facing. As
// it faces the grappler, forward means over and past it.
constexpr Motion kMonkeyFlipMotions[] = {
    {.code = kAnyCode, .first = 13, .last = 16, .who = kV, .shift = kAlongOwn, .n = 16},
    {.code = kAnyCode, .first = 17, .last = 20, .who = kV, .shift = kAlongOwn, .n = 10},
};
// The choices end at 8, before the victim is swung up at 9. The throw-out at 12 comes on the last
// tick of the placed phases, just ahead of the free flight that starts at 13.
constexpr Event kMonkeyFlipEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kBreak, .a = 0, .b = 3},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStepAt, .a = 0.5},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kFallSound, .a = 25},
    // The victim may turn the flip into a ground move of its own.
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kCounterDraw, .a = 1, .b = 424, .c = 425, .d = 6},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kCounter, .a = 0, .b = 433, .c = 0},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kCounter, .a = 0, .b = 338, .c = 0},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kSwing, .a = 50},
    // The victim faces the grappler, so its own facing is against the grappler's.
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kThrowOut, .a = -1, .b = 83},
    {.code = kAnyCode, .first = 15, .last = 15, .kind = kThrowOut, .a = -1, .b = 80},
    {.code = kAnyCode, .first = 13, .last = 20, .kind = kSmash, .a = kHips, .b = 1},
    {.code = kAnyCode, .first = 18, .last = 18, .kind = kImpact, .a = 1, .b = 6, .c = 0},
    {.code = kAnyCode, .first = 20, .last = 20, .kind = kBounce, .a = 0, .b = 10},
};
constexpr MoveRows kMonkeyFlipRows{kMonkeyFlipPhases, kMonkeyFlipLayers, kMonkeyFlipBends, kMonkeyFlipMotions,
                                   kMonkeyFlipEvents};

// Side by side, the grappler hooks a leg behind the victim's and sweeps both down backward.
constexpr Phase kLegsweepPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .gPose = 1008, .vPose = 1009, .gEase = 2, .vEase = 2,
     .facing = kTakesV, .place = kGFromV, .at = 30},
    {.code = kAnyCode, .first = 6, .last = 10, .gPose = 1010, .vPose = 1011, .gEase = 3, .vEase = 3,
     .facing = kTakesV, .place = kGFromV, .at = 30},
    {.code = kAnyCode, .first = 11, .last = 13, .gPose = 1008, .vPose = 1009, .gEase = 3, .vEase = 3,
     .facing = kTakesV, .place = kGFromV, .at = 30},
    {.code = kAnyCode, .first = 14, .last = 16, .gPose = 1012, .vPose = 1013, .gEase = 2, .vEase = 2,
     .facing = kTakesV, .place = kGFromV, .at = 10},
    {.code = kAnyCode, .first = 17, .last = kLastTick, .gPose = 1014, .vPose = 1015, .gEase = 3, .vEase = 3,
     .facing = kTakesV, .place = kGFromV, .at = -10},
};
// The grappler's right forearm and hand join only at 4, while the other limbs keep their depth for
// the whole move.
constexpr Layer kLegsweepLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kG,
     .mask = Limb(kLeftForearm) | Limb(kLeftHand), .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kG, .mask = kLeftLegMask,
     .z = -2000},
    {.code = kAnyCode, .first = 4, .last = kLastTick, .victim = 1, .who = kG,
     .mask = Limb(kRightForearm) | Limb(kRightHand), .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kV, .mask = Limb(kHead),
     .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kV, .mask = kLeftLegMask,
     .z = -2000},
};
// Both face the same way here, so -5 along each one's own facing moves the pair backward together:
// five ticks, 17 to 21, make 25. With beforePlacing the shift comes ahead of the placing, which
// then sets the -10 offset from the shifted spot.
constexpr Motion kLegsweepMotions[] = {
    {.code = kAnyCode, .first = 17, .last = 21, .who = kBoth, .shift = kAlongOwn, .n = -5,
     .beforePlacing = true},
    {.code = kAnyCode, .first = 20, .last = 20, .who = kBoth, .shift = kRaise, .n = -10},
};
// The reversal is at 10, before the swing at 11, and the break at 16, the tick on which the smash
// range opens. That range ends at 21, when RussianLegsweep lets go.
constexpr Event kLegsweepEvents[] = {
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kStepAt, .a = 0.5},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kBack},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kSwing, .a = 50},
    {.code = kAnyCode, .first = 16, .last = 16, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 16, .last = 21, .kind = kSmash, .a = kHips, .b = 0},
    {.code = kAnyCode, .first = 18, .last = 18, .kind = kImpact, .a = 3, .b = 6, .c = 1},
    {.code = kAnyCode, .first = 20, .last = 20, .kind = kBounce, .a = 5, .b = 5},
};
constexpr MoveRows kLegsweepRows{kLegsweepPhases, kLegsweepLayers, {}, kLegsweepMotions, kLegsweepEvents};



}  // namespace

// Unlike the other throws, the grappler stays in this move for some ticks after the release at 29
// and goes down from 33. The release is tested with == so that it is not repeated on the ticks
// between.
void BurningHammer(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimBurningHammer) return;
  HoldFeet(g, G, V, true);
  const int tick = g.pAnimTim[G];
  // The cut works from 7 to 19 only. Before 7 the hoist has barely begun, and from 20 the hurl is
  // already under way.
  if (tick >= 7 && tick < kHurled && RunningIn(g, V)) {
    if (!PlayRows(g, G, V, kAnimBurningHammer, kHammerRunInPoses)) return;
    // The count is moved between the two passes on purpose. Caught at tick 9, the pair is still
    // posed and placed by the row for 5 to 13, then the count becomes 20 and the layers, bends and
    // events are looked up there. The rows for 14 to 19, with the break and counter draw at 17,
    // are passed over. The local tick keeps its old value, so the tests for 29 and 33 below cannot
    // fire in this frame.
    g.pAnimTim[G] = kHurled;
    if (!PlayRows(g, G, V, kAnimBurningHammer, kHammerRunInRest)) return;
  } else if (!PlayRows(g, G, V, kAnimBurningHammer, kHammerRows)) {
    return;
  }
  // Hurled back over the grappler's head, the victim falls on behind it.
  if (tick == 29) ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongGFacing, .d = -50,
                                          .vCode = kAnimBackFallBehind, .vTick = 5});
  if (tick >= 33) GrapplerDown(g, G, kAnimLyingBack, 0, 0);
}

// The tick is read after EnterAt, so any change that call makes to the count is taken into account
// here. The other throws that call EnterAt keep the same order.
void JumpingFacebuster(Game& g, int G, int V) {
  if (g.pAnim[G] != kJumpingFacebuster) return;
  HoldFeet(g, G, V, true);
  EnterAt(g, G, V, 1, 2);
  const int tick = g.pAnimTim[G];
  // Out of the tie-up the pair is carried backward by the jump.
  if (tick >= 6 && g.pOldAnim[G] == kAnimTieUp) {
    // Both are moved by the grappler's direction, so the gap between them stays as it was. Over
    // ticks 6 to 15, each played once, that comes to 40. The shift is made before PlayRows so that
    // the pair is placed from the new spot.
    g.pX[G] -= g.pDir[G] * 4;
    if (V > 0) g.pX[V] -= g.pDir[G] * 4;
  }
  if (!PlayRows(g, G, V, kJumpingFacebuster, kFacebusterRows)) return;
  // The smash row in the table watches a head; the grappler lands as well, so its hips are tested
  // from the same tick, 9.
  if (tick >= 9) FindSmashes(g, G, kHips, 0);
  if (tick < 15) return;
  // The victim is asked for again after PlayRows rather than taken from V, and nothing is written
  // unless there is one. The stagger has to be set before the release, which is told to keep it: a
  // victim at 300 gets a target between 280 and 320.
  const int held = HeldVictim(g, G, V);
  if (held > 0) g.pStagger[held] = g.pX[held] + Rnd(g, -20, 20);
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kStaggerKept, .d = 0, .vCode = kFrontFall});
  GrapplerDown(g, G, kAnimHurtOnBack, 0, -10, 5);
}

// The release comes first, while the grappler is still in the arm drag, and only then does it
// change to all fours.
void ArmDrag(Game& g, int G, int V) {
  if (g.pAnim[G] != kArmDrag) return;
  HoldFeet(g, G, V, false);
  EnterAt(g, G, V, 1, 2);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kArmDrag, kArmDragRows) || tick < 17) return;
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongGFacing, .d = 20, .vCode = kBackFall});
  ChangeAnim(g, G, kAnimAllFours);
  // Set after ChangeAnim, so the count starts at -5 whatever that call leaves in it.
  g.pAnimTim[G] = -5;
}

void FlyingCrossbody(Game& g, int G, int V) {
  if (g.pAnim[G] != kCrossbody) return;
  // The flyer comes down on the victim's line, not the other way round.
  g.pExcusedItems[G] = 1;
  if (V > 0) {
    // This takes the place of the HoldFeet call the other throws make. It is skipped when there is
    // no victim, as V would then be no valid source for the line.
    g.pY[G] = g.pY[V];
    g.pExcusedItems[V] = 1;
  }
  EnterAt(g, G, V, 1);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kCrossbody, kCrossbodyRows) || tick < 11) return;
  // The pin is dealt with before the release, while the pair is still joined; SeatedRollUp keeps
  // the same order.
  PinReleases(g, G, V, kAnimGroggy, kAnimHurtOnBack);
  ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = 0, .vCode = kAnimBackFall});
  GrapplerDown(g, G, kAnimGroggy, -5, 0);
}

void SeatedRollUp(Game& g, int G, int V) {
  if (g.pAnim[G] != kRollUp) return;
  HoldFeet(g, G, V, true);
  EnterAt(g, G, V, 1);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kRollUp, kRollUpRows) || tick < 20) return;
  PinReleases(g, G, V, kAnimGroggy, kAnimBackFallBehind);
  // The stagger of -50 sends the victim on behind the grappler, and the fall is entered at tick 4
  // because the roll has already put it on its back.
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongGFacing, .d = -50,
                          .vCode = kAnimBackFallBehind, .vTick = 4});
  GrapplerDown(g, G, kAnimGroggy, 0, 0, 3);
}

void MonkeyFlip(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimMonkeyFlip) return;
  HoldFeet(g, G, V, false);
  EnterAt(g, G, V, 2);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kAnimMonkeyFlip, kMonkeyFlipRows) || tick < 20) return;
  // The stagger runs along the victim's own facing, the same direction as its flight in the motion
  // rows, so it carries on away from the grappler.
  ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing, .d = 40, .vCode = kBackFall});
  GrapplerDown(g, G, kAnimLyingBack, 0, 0);
}

void RussianLegsweep(Game& g, int G, int V) {
  if (g.pAnim[G] != kLegsweep) return;
  HoldFeet(g, G, V, true);
  EnterAt(g, G, V, 2, 3);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kLegsweep, kLegsweepRows) || tick < 21) return;
  // The negative distance keeps the victim going backward, in line with the -5 shifts of the last
  // ticks.
  ReleaseVictim(g, G, V, {.gDy = -3, .vDy = 2, .stagger = kAlongVFacing, .d = -20, .vCode = kBackFall});
  GrapplerDown(g, G, kAnimBackFallBehind, 0, -40);
}
