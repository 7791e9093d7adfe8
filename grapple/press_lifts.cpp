/*
 * Plays the lift family one frame at a time from constant tables keyed by animation code and tick.
 * PressLifts first adjusts the grappler's tick, then PlayRows applies the rows that match it, and
 * what follows runs just when PlayRows returns true. The rows up to tick 26 are shared; on 26
 * branch rows pass codes to other moves, while 228 plays on and lets the victim go from tick 38.
 * Both figures are indexes into the arrays of Game, and V may be 0, so it is tested before it is
 * used as an index.
 */
#include "grapple/press_lifts.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "grapple/move_rows.h"
#include "shell/game.h"

namespace {

// How far the press slam's falling and landed frames draw the body back from where it is placed.
constexpr double kPressLandedBack = 50;
// 228 alone has poses of its own after tick 26. 301 is not in the family's list and is just
// compared with the grappler's old animation.
constexpr int kPressSlam = 228, kChokePress = 301;
// The backbreaker leaves the lift here for its own finish.
constexpr int kBackbreakerFinish = 96;


// The ranges meet without gaps, so a tick picks one pose pair. The height factor runs 0.35, 0.1,
// 0.45, 0.9: a dip on 13 to 16, then the press. Shared rows stop at 26, so a code other than 228
// finds no phase here from 27 on.
constexpr Phase kPressPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 8, .gPose = 49, .vPose = 29, .gEase = 3, .vEase = 4,
     .facing = kFacingG, .place = kVAt, .at = 40},
    {.code = kAnyCode, .first = 9, .last = 12, .gPose = 395, .vPose = 396, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -15, .lift = kVSized, .k = 0.35},
    {.code = kAnyCode, .first = 13, .last = 16, .gPose = 397, .vPose = 398, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -10, .lift = kVSized, .k = 0.1},
    {.code = kAnyCode, .first = 17, .last = 20, .gPose = 399, .vPose = 400, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -25, .lift = kVSized, .k = 0.45},
    {.code = kAnyCode, .first = 21, .last = 26, .gPose = 401, .vPose = 402, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -20, .lift = kVSized, .k = 0.9},
    // The press slam throws the victim forward off the top onto its back.
    {.code = kPressSlam, .first = 27, .last = 30, .gPose = 403, .vPose = 404, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 45, .lift = kVByG, .k = 0.8},
    {.code = kPressSlam, .first = 31, .last = 34, .gPose = 405, .vPose = 406, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 105},
    {.code = kPressSlam, .first = 35, .last = 89, .gPose = 133, .vPose = 407, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 130},
};
// The change at tick 9 goes with the second phase: the victim's order turns from -1 to 1 and the
// grappler's limbs 9 and 10 from -2000 to 2000.
constexpr Layer kPressLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 8, .victim = -1, .who = kG, .mask = Limb(9) | Limb(10),
     .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 8, .victim = -1, .who = kV, .mask = kRightLegMask,
     .z = 2000},
    {.code = kAnyCode, .first = 9, .last = 89, .victim = 1, .who = kV, .mask = kLeftArmMask | kLeftLegMask,
     .z = -2000},
    {.code = kAnyCode, .first = 9, .last = 16, .victim = 1, .who = kG,
     .mask = Limb(9) | Limb(10) | Limb(12) | Limb(13), .z = 2000},
};
constexpr Bend kPressBends[] = {{.code = kAnyCode, .first = kFirstTick, .last = 8, .who = kV,
                                 .limb = kRightThigh, .angle = 10}};
// Tick 38 is also the tick on which PressLifts lets the victim go, so the last of these shifts
// comes just before the release.
constexpr Motion kPressMotions[] = {{.code = kPressSlam, .first = 35, .last = 38, .who = kV, .shift = kRaise,
                                     .n = -10}};
// A branch row names the move to enter in .a and its tick in .b, as the row for the backbreaker
// shows. Thus 253 turns and enters 214 at tick 19, and 255 enters 213 at 20, where the shoulder
// carries have their own rows. 332 has no branch row because PressLifts sends it on from tick 16
// itself.
constexpr Event kPressEvents[] = {
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kLowHead},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 15, .last = 15, .kind = kCounter, .a = 1, .b = 378, .c = 0},
    {.code = kAnyCode, .first = 16, .last = 16, .kind = kReversal, .a = 2},
    {.code = kAnyCode, .first = 18, .last = 18, .kind = kBreak, .a = 1, .b = 2},
    {.code = kAnyCode, .first = 26, .last = 26, .kind = kCounter, .a = 0, .b = 265, .c = 8},
    {.code = kAnyCode, .first = 26, .last = 26, .kind = kCounter, .a = 0, .b = 268, .c = 4},
    {.code = kAnyCode, .first = 26, .last = 26, .kind = kCounter, .a = 0, .b = kAnimHurricanranna, .c = 8},
    {.code = kAnyCode, .first = 26, .last = 26, .kind = kCounter, .a = 0, .b = 356, .c = 8},
    {.code = kAnyCode, .first = 26, .last = 26, .kind = kCounter, .a = 0, .b = 357, .c = 8},
    {.code = 251, .first = 26, .last = 26, .kind = kSteer, .a = 1},
    {.code = 251, .first = 26, .last = 26, .kind = kRestLift},
    {.code = 251, .first = 26, .last = 26, .kind = kBranch, .a = 229, .b = 6},
    {.code = 252, .first = 26, .last = 26, .kind = kBranch, .a = 231, .b = 3},
    {.code = 253, .first = 26, .last = 26, .kind = kTurn},
    {.code = 253, .first = 26, .last = 26, .kind = kBranch, .a = 214, .b = 19},
    {.code = 254, .first = 26, .last = 26, .kind = kTurn},
    {.code = 254, .first = 26, .last = 26, .kind = kBranch, .a = 215, .b = 20},
    {.code = 255, .first = 26, .last = 26, .kind = kBranch, .a = 213, .b = 20},
    {.code = 256, .first = 26, .last = 26, .kind = kTurn},
    {.code = 256, .first = 26, .last = 26, .kind = kBranch, .a = 218, .b = 100},
    {.code = 261, .first = 26, .last = 26, .kind = kBranch, .a = 223, .b = 13},
    {.code = 276, .first = 26, .last = 26, .kind = kTurn},
    {.code = 276, .first = 26, .last = 26, .kind = kBranch, .a = 264, .b = 6},
    {.code = 280, .first = 26, .last = 26, .kind = kBranch, .a = 225, .b = 14},
    {.code = 323, .first = 26, .last = 26, .kind = kBranch, .a = 319, .b = 6},
    {.code = 326, .first = 26, .last = 26, .kind = kBranch, .a = 324, .b = 19},
    {.code = 336, .first = 26, .last = 26, .kind = kBranch, .a = kAnimBackbreaker, .b = kBackbreakerFinish},
    {.code = kPressSlam, .first = 27, .last = 27, .kind = kSteer, .a = 1},
    {.code = kPressSlam, .first = 33, .last = 33, .kind = kThrowOut, .a = 1, .b = 82},
    {.code = kPressSlam, .first = 34, .last = 34, .kind = kThrowOut, .a = 1, .b = 83},
    {.code = kPressSlam, .first = 35, .last = 35, .kind = kThrowOut, .a = 1, .b = 80},
    {.code = kPressSlam, .first = 34, .last = 38, .kind = kSmash, .a = 1, .b = 1},
    {.code = kPressSlam, .first = 36, .last = 36, .kind = kImpact, .a = 1, .b = 8, .c = 0},
};
constexpr MoveRows kPressRows{kPressPhases, kPressLayers, kPressBends, kPressMotions, kPressEvents};

}  // namespace

void PressLifts(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kPressLiftCodes, code)) return;
  // The backbreaker's own finish runs in its own block.
  if (code == kAnimBackbreaker && g.pAnimTim[G] >= kBackbreakerFinish) return;
  HoldFeet(g, G, V, false);
  const bool rewinding = Reversing(g, V);
  // Ticks below 4 are skipped on the way in. While the move rewinds the floor is off, or the tick
  // could not stand below 4.
  if (!rewinding && g.pAnimTim[G] < 4) g.pAnimTim[G] = 4;
  // A running victim is carried straight up into the press.
  if (RunningIn(g, V) && g.pAnimTim[G] >= 9 && g.pAnimTim[G] <= 16) g.pAnimTim[G] = 17;
  // Read after the skips, so a running victim caught at tick 9 is handled as 17 below. It also
  // keeps the tick that was played if PlayRows changes the move.
  const int tick = g.pAnimTim[G];
  // The step forward comes before PlayRows, so the victim is placed from the grappler's new
  // position.
  if (tick <= 8 && !rewinding) g.pX[G] += g.pDir[G];
  const bool played = PlayRows(g, G, V, code, kPressRows);
  if (!played) {
    // On tick 26 a counter row can make the victim the one who grips. This test finds that swap by
    // the victim's new animation and its hold on G, and turns the old grappler round.
    if (tick == 26 && V > 0 && g.pAnim[V] == kAnimHurricanranna && g.pGrappling[V] == G) g.pDir[G] = -g.pDir[G];
    return;
  }
  // 399 is the grappler's pose for these ticks. Coming from 301, the right arm is put there
  // sharply instead of by the phase's easing.
  if (tick >= 17 && tick <= 20 && g.pOldAnim[G] == kChokePress) {
    SharpTransition(g, G, kRightBicep, 399);
    SharpTransition(g, G, kRightForearm, 399);
  }
  // Reversing is asked again because the reversal row is on tick 16 too, so the answer taken
  // before PlayRows may be out of date. The tick is set after ChangeAnim so that 96 is what
  // stands.
  if (tick == 16 && code == kAnimBackbreaker && !Reversing(g, V)) {
    ChangeAnim(g, G, kAnimBackbreaker);
    g.pAnimTim[G] = kBackbreakerFinish;
    return;
  }
  if (code != kPressSlam || tick < 38 || tick > 89) return;
  if (HeldVictim(g, G, V) > 0) {
    g.pBounceTarget[V] = 10;
    g.pBounceState[V] = 1;
  }
  // The landed body is drawn back toward the grappler from its place; it takes that place as
  // its own before it is let go, so the fall that follows keeps it at the grappler's feet.
  if (HeldVictim(g, G, V) > 0) {
    // The two changes balance: facing 1 at 130, pX becomes 80 while the hips' offset grows by 50,
    // so the drawn body does not jump.
    g.pX[V] -= g.pDir[V] * kPressLandedBack;
    g.pLimbX[V][kHips] += kPressLandedBack;
  }
  ReleaseVictim(g, G, V, {.gDy = 0, .vDy = 1, .stagger = kAlongGFacing, .d = 30, .vCode = kBackFall});
  ChangeAnim(g, G, kAnimIdle);
}
