/*
 * Plays six lifts that share an opening up to tick 9 and then part. The gutwrench turns round and
 * throws at once, while the others go up behind the head until kFinish and either play their own
 * finish or branch to another move. FrontLifts makes its own changes of direction and tick first,
 * has PlayRows act on the result, and only then adds the touches and the release that the tables
 * do not hold. The finish tests depend on the tick windows in the tables, so both have to be
 * changed together.
 */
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

// These codes also stand as plain numbers in kFrontLiftCodes, which decides whether a code is
// played here at all, so a new member has to be added in both places.
constexpr int kGutwrench = 363, kDominator = 365;
constexpr int kShoulderNeckbreaker = 372, kCrucifixSittingPowerbomb = 374;
// The held-up phase ends here; every finish starts from it.
constexpr int kFinish = 21;

// The members held up behind the grappler's head before their finish.
bool HeldUp(int code) { return code != kGutwrench; }

// Ticks up to 9 are common to all members. The gutwrench has rows for 10 to 18 only, the others
// share 10 to 20, and from 21 each has its own. The shoulder neckbreaker has none from 21 because
// it branches there. The two crucifix bombs repeat the same poses, places and lifts for 21 to 35,
// so a change to one raise has to be made in the other to keep them alike.
constexpr Phase kFrontLiftPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .gPose = 889, .vPose = 890, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 30},
    {.code = kAnyCode, .first = 6, .last = 9, .gPose = 891, .vPose = 892, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 5, .lift = kVByG, .k = 0.55},
    // The gutwrench turns its back and swings the victim over its shoulder.
    {.code = kGutwrench, .first = 10, .last = 13, .gPose = 893, .vPose = 894, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 35, .lift = kVByG, .k = 0.5, .ease = 2},
    {.code = kGutwrench, .first = 14, .last = 18, .gPose = 895, .vPose = 896, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 65},
    // Up behind the head.
    {.code = kGroup, .first = 10, .last = 20, .gPose = 897, .vPose = 898, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -10, .lift = kVByG, .k = 0.55},
    // The reverse shoulder breaker drops the victim's shoulder onto its own.
    {.code = kAnimReverseShoulderBreaker, .first = 21, .last = 28, .gPose = 899, .vPose = 900, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAt, .at = 25, .lift = kVByG, .k = 0.15},
    {.code = kAnimReverseShoulderBreaker, .first = 29, .last = 33, .gPose = 901, .vPose = 902, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAt, .at = 65},
    // The dominator slams it face down in front.
    {.code = kDominator, .first = 21, .last = 24, .gPose = 903, .vPose = 904, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 30, .lift = kVByG, .k = 0.35},
    {.code = kDominator, .first = 25, .last = 29, .gPose = 905, .vPose = 224, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 70},
    // The crucifix powerbombs raise it high with the arms pinned, then drive it down.
    {.code = kAnimCrucifixPowerbomb, .first = 21, .last = 26, .gPose = 906, .vPose = 907, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAt, .at = -30, .lift = kVByG, .k = 0.35},
    {.code = kAnimCrucifixPowerbomb, .first = 27, .last = 35, .gPose = 908, .vPose = 909, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAt, .at = 0, .lift = kVByG, .k = 0.75},
    {.code = kAnimCrucifixPowerbomb, .first = 36, .last = 39, .gPose = 910, .vPose = 911, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAt, .at = 55, .lift = kVByG, .k = 0.35},
    {.code = kAnimCrucifixPowerbomb, .first = 40, .last = 44, .gPose = 912, .vPose = 913, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAt, .at = 60},
    {.code = kCrucifixSittingPowerbomb, .first = 21, .last = 26, .gPose = 906, .vPose = 907, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAt, .at = -30, .lift = kVByG, .k = 0.35},
    {.code = kCrucifixSittingPowerbomb, .first = 27, .last = 35, .gPose = 908, .vPose = 909, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAt, .at = 0, .lift = kVByG, .k = 0.75},
};
// The raised leg needs to be in front only while the victim is being bent forward and hooked, so
// that row ends with the first phase at tick 5. The arm rows hold for the whole move.
constexpr Layer kFrontLiftLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .victim = 1, .who = kV, .mask = kRightLegMask,
     .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kBoth,
     .mask = kRightArmMask, .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kV, .mask = kLeftArmMask,
     .z = -2000},
};
// The single-tick drops fall on the same ticks as the kBounce rows: 18 for the gutwrench, 24 for
// the shoulder breaker and 44 for the crucifix powerbomb. Where both bodies drop, the victim goes
// down 20 and the grappler 10. The crucifix powerbomb also carries the pair forward over ticks 40
// to 44, five ticks of 5 or 25 in all.
constexpr Motion kFrontLiftMotions[] = {
    {.code = kGutwrench, .first = 18, .last = 18, .who = kG, .shift = kRaise, .n = -10},
    {.code = kGutwrench, .first = 18, .last = 18, .who = kV, .shift = kRaise, .n = -20},
    {.code = kAnimReverseShoulderBreaker, .first = 24, .last = 24, .who = kG, .shift = kRaise, .n = -10},
    {.code = kAnimReverseShoulderBreaker, .first = 24, .last = 24, .who = kV, .shift = kRaise, .n = -20},
    {.code = kAnimCrucifixPowerbomb, .first = 40, .last = 44, .who = kBoth, .shift = kAlongG, .n = 5,
     .beforePlacing = true},
    {.code = kAnimCrucifixPowerbomb, .first = 44, .last = 44, .who = kV, .shift = kRaise, .n = -20},
};
// The shared chances to break, reverse or counter come at tick 9, and again at 15 for the members
// held up. The jump in FrontLifts starts at 16, so it never cuts off the rows at 15. The shoulder
// neckbreaker leaves by its branch at kFinish and the crucifix sitting powerbomb by its branch at
// 32, and neither has a release in FrontLifts. The remaining four end there, so their last rows
// must not lie beyond the release tick.
constexpr Event kFrontLiftEvents[] = {
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kBuriedHead},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kCounter, .a = 0, .b = 281, .c = 8},
    {.code = kGutwrench, .first = 13, .last = 13, .kind = kCounter, .a = 0, .b = 231, .c = 6},
    {.code = kGutwrench, .first = 14, .last = 14, .kind = kThrowOut, .a = 1, .b = 80},
    {.code = kGutwrench, .first = 14, .last = 18, .kind = kSmash, .a = kHips, .b = 1},
    {.code = kGutwrench, .first = 16, .last = 16, .kind = kImpact, .a = 1, .b = 6, .c = 2},
    {.code = kGutwrench, .first = 18, .last = 18, .kind = kBounce, .a = 5, .b = 10},
    {.code = kGroup, .first = 10, .last = 10, .kind = kSteer, .a = 1},
    {.code = kGroup, .first = 15, .last = 15, .kind = kStep, .a = 0.5},
    {.code = kGroup, .first = 15, .last = 15, .kind = kBreak, .a = 0, .b = 1},
    {.code = kGroup, .first = 15, .last = 15, .kind = kReversal, .a = 1},
    {.code = kGroup, .first = 15, .last = 15, .kind = kCounter, .a = 1, .b = 281, .c = 14},
    // Held up, the victim may answer with a backslide, a neckbreaker or a clothesline of its own.
    {.code = kGroup, .first = kFinish, .last = kFinish, .kind = kCounter, .a = 0, .b = kAnimBackslide,
     .c = 4},
    {.code = kGroup, .first = kFinish, .last = kFinish, .kind = kCounterDraw, .a = 0,
     .b = kAnimSittingNeckbreaker, .c = kAnimFallingNeckbreaker, .d = 0},
    {.code = kGroup, .first = kFinish, .last = kFinish, .kind = kCounter, .a = 1,
     .b = kAnimFallingClothesline, .c = 4},
    {.code = kShoulderNeckbreaker, .first = kFinish, .last = kFinish, .kind = kBranch,
     .a = kAnimFallingNeckbreaker, .b = 6},
    {.code = kAnimReverseShoulderBreaker, .first = 21, .last = 21, .kind = kSwing, .a = 25},
    {.code = kAnimReverseShoulderBreaker, .first = 23, .last = 23, .kind = kImpact, .a = 3, .b = 7, .c = 2},
    {.code = kAnimReverseShoulderBreaker, .first = 23, .last = 33, .kind = kSmash, .a = kHead, .b = 0},
    {.code = kAnimReverseShoulderBreaker, .first = 24, .last = 24, .kind = kBounce, .a = 5, .b = 10},
    {.code = kDominator, .first = 21, .last = 21, .kind = kSwing, .a = 25},
    {.code = kDominator, .first = 25, .last = 25, .kind = kThrowOut, .a = 1, .b = 82},
    {.code = kDominator, .first = 25, .last = 29, .kind = kSmash, .a = kHips, .b = -1},
    {.code = kDominator, .first = 27, .last = 27, .kind = kImpact, .a = 1, .b = 7, .c = 2},
    {.code = kDominator, .first = 28, .last = 28, .kind = kBounce, .a = 0, .b = 10},
    {.code = kAnimCrucifixPowerbomb, .first = 26, .last = 26, .kind = kCounter, .a = 1, .b = kAnimBackslide,
     .c = 4},
    {.code = kAnimCrucifixPowerbomb, .first = 26, .last = 26, .kind = kCounterDraw, .a = 1,
     .b = kAnimSittingNeckbreaker, .c = kAnimFallingNeckbreaker, .d = 0},
    {.code = kAnimCrucifixPowerbomb, .first = 27, .last = 27, .kind = kSteer, .a = 1},
    {.code = kAnimCrucifixPowerbomb, .first = 28, .last = 28, .kind = kBreak, .a = 1, .b = 2},
    {.code = kAnimCrucifixPowerbomb, .first = 35, .last = 35, .kind = kCounter, .a = 1, .b = 281, .c = 14},
    {.code = kAnimCrucifixPowerbomb, .first = 38, .last = 38, .kind = kThrowOut, .a = 1, .b = 80},
    {.code = kAnimCrucifixPowerbomb, .first = 38, .last = 44, .kind = kSmash, .a = kHead, .b = 1},
    {.code = kAnimCrucifixPowerbomb, .first = 42, .last = 42, .kind = kImpact, .a = 1, .b = 8, .c = 2},
    {.code = kAnimCrucifixPowerbomb, .first = 44, .last = 44, .kind = kBounce, .a = 0, .b = 12},
    {.code = kCrucifixSittingPowerbomb, .first = 26, .last = 26, .kind = kCounter, .a = 1,
     .b = kAnimBackslide, .c = 4},
    {.code = kCrucifixSittingPowerbomb, .first = 26, .last = 26, .kind = kCounterDraw, .a = 1,
     .b = kAnimSittingNeckbreaker, .c = kAnimFallingNeckbreaker, .d = 0},
    {.code = kCrucifixSittingPowerbomb, .first = 27, .last = 27, .kind = kSteer, .a = 1},
    {.code = kCrucifixSittingPowerbomb, .first = 28, .last = 28, .kind = kBreak, .a = 1, .b = 2},
    {.code = kCrucifixSittingPowerbomb, .first = 32, .last = 32, .kind = kBranch, .a = kAnimSittingPowerbomb,
     .b = 24},
};
// HeldUp goes in with the tables to say which codes the kGroup rows speak for. A new member counts
// as held up unless HeldUp is changed, and would then take the shared phase and events from tick
// 10.
constexpr MoveRows kFrontLiftRows{kFrontLiftPhases, kFrontLiftLayers, {}, kFrontLiftMotions, kFrontLiftEvents,
                                  HeldUp};

}  // namespace

void FrontLifts(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kFrontLiftCodes, code)) return;
  HoldFeet(g, G, V, true);
  EnterAt(g, G, V, 2);
  // Kept in a variable because the tests after PlayRows need the tick that was played. It is not
  // const, since the jump to the finish rewrites it.
  int tick = g.pAnimTim[G];
  if (code == kGutwrench && tick == 10) {
    // Done before PlayRows so that the rows from tick 10, which have the victim facing away,
    // already work from the new direction. The test is for tick 10 exactly, as a second flip would
    // turn the grappler back again.
    g.pDir[G] = -g.pDir[G];
    DirectMove(g, G, V, 1);
  }
  // Held up behind the head, the victim is brought straight to the finish (the reverse shoulder
  // breaker holds it there): that frame keeps this phase's pose and place but not its lift.
  if (HeldUp(code) && code != kAnimReverseShoulderBreaker && tick >= 16 && tick <= 20 && !Reversing(g, V)) {
    // The poses 897 and 898, the easing of 3 and the place of -10 repeat the kGroup phase for
    // ticks 10 to 20, so an edit to that row belongs here too.
    PosePair(g, G, V, 897, 898, 3);
    // The pose call above runs with or without a victim, but facing and placing need a real one.
    if (V > 0) {
      FaceGrappler(g, G, V);
      PlaceVictim(g, G, V, -10);
    }
    // Both copies are set: PlayRows works from the stored counter, and the tests below from the
    // local one. A dominator at tick 16 plays 21 in this same frame, so the counters offered at
    // kFinish come up at once and 17 to 20 are passed over. While the victim is reversing, the
    // counter is left to run on as usual.
    tick = g.pAnimTim[G] = kFinish;
  }
  // A false result means the move does not carry on in this frame, so none of the finishes below
  // may run on the code read at the top.
  if (!PlayRows(g, G, V, code, kFrontLiftRows)) return;
  if (code == kGutwrench && tick == 10) {
    // 893 is the grappler's pose in the gutwrench phase that starts at this tick, so the number
    // has to follow that row. These two limbs are handled apart from the row's easing, on the
    // first frame of the turn only.
    SharpTransition(g, G, kRightHand, 893);
    SharpTransition(g, G, kLeftBicep, 893);
  }
  const int held = HeldVictim(g, G, V);
  // The victim's fall is heard at tick 30, just after the phase at 29 lays it down, and at the
  // victim's own position. The check on held keeps the position from being read for nobody.
  if (code == kAnimReverseShoulderBreaker && tick == 30 && held > 0) {
    ProduceSound(g, g.sFall, g.pX[held], g.pY[held], 0.25);
  }
  // The gutwrench has no phase at 19, so it lets go on the first tick past its rows. The other
  // three finishes let go on a tick that still has a row, after PlayRows has posed and moved the
  // pair for the last time.
  if (code == kGutwrench && tick >= 19) {
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = 30, .vCode = kBackFall});
    GrapplerDown(g, G, kAnimAllFours, 0, 0);
  } else if (code == kAnimReverseShoulderBreaker && tick >= 33) {
    // The victim is let go with no distance added and starts on all fours at tick 3, while the
    // other finishes send it 30 or 50 away into a fall.
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = 0, .vCode = kAnimAllFours,
                            .vTick = 3});
    GrapplerDown(g, G, kAnimGroggy, 0, 0);
  } else if (code == kDominator && tick >= 29) {
    // The dominator lands its victim face down, so this is the one release here that uses the
    // front fall.
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = 30, .vCode = kFrontFall});
    ChangeAnim(g, G, kAnimIdle);
    // Written after ChangeAnim so that the new code starts from this value. Starting below zero
    // gives the grappler a few ticks before its idle reaches 0.
    g.pAnimTim[G] = -3;
  } else if (code == kAnimCrucifixPowerbomb && tick >= 44) {
    // Drawn once and kept, because the code and its starting tick have to agree: 0 gives the fall
    // that rolls behind, from tick 2, and 1 gives the plain back fall from tick 0. Two separate
    // draws could mix them.
    const bool rolling = Rnd(g, 0, 1) == 0;
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = 50,
                            .vCode = rolling ? kAnimBackFallBehind : kAnimBackFall,
                            .vTick = rolling ? 2 : 0});
    ChangeAnim(g, G, kAnimAllFours);
    g.pAnimTim[G] = -3;
  }
}
