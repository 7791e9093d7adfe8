/*
 * Plays three roll-up moves frame by frame, driving the grappler and the victim together from the
 * grappler's code and animation timer. Each handler returns at once unless the grappler's code is
 * its own, then calls HoldFeet and lets PlayRows apply the table rows whose tick range covers the
 * timer. The tables hold poses and placing, limb depth, bends, motion and timed events, so most
 * changes to a move are made there. The sunset flip and its piledriver form share one set of
 * tables and end by branching into another move. The other two release the victim and put the
 * grappler down themselves on their last tick.
 */
#include "grapple/sunset_flips.h"

#include "grapple/move_rows.h"
#include "grapple/move_steps.h"
#include "shell/game.h"

namespace {

// These must agree with the codes listed for the two handlers in the table StandingMoves walks.
// The handlers test the code again, so a row moved to another number there would call a handler
// that returns without playing anything.
constexpr int kSchoolboy = 347, kSmallPackage = 348;

// The spring over the victim's back, the roll down behind it and the sit-down over it.
constexpr Phase kSunsetPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 513, .vPose = 514, .gEase = 2, .vEase = 2,
     .facing = kGFacesV, .place = kGFromV, .at = 50},
    {.code = kAnyCode, .first = 4, .last = 7, .gPose = 515, .vPose = 516, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kGFromV, .at = 35, .lift = kGByV, .k = 0.55},
    {.code = kAnyCode, .first = 8, .last = 10, .gPose = 452, .vPose = 453, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kGFromV, .at = 10, .lift = kGByV, .k = 0.65},
    {.code = kAnyCode, .first = 11, .last = 14, .gPose = 794, .vPose = 790, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kGFromV, .at = -40, .lift = kGByV, .k = 0.45},
    {.code = kAnyCode, .first = 15, .last = 18, .gPose = 795, .vPose = 787, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kVAt, .at = -15},
    // Where the victim lands is placed by the handler: a victim against a wall stays put.
    {.code = kAnyCode, .first = 19, .last = 23, .gPose = 393, .vPose = 394, .gEase = 3, .vEase = 3,
     .facing = kFacingG},
};
// The tick ranges follow the phases, because a depth suits one pair of poses: if a phase boundary
// moves, its layer rows must move too. At 19 to 23 the grappler's right arm gets 4000 against 2000
// for its right leg, which keeps the arm in front of the leg.
constexpr Layer kSunsetLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 7, .victim = -1, .who = kG,
     .mask = kLeftLegMask | kLeftArmMask, .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 7, .victim = -1, .who = kV, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = 8, .last = 10, .victim = 1, .who = kG, .mask = Limb(8) | Limb(9), .z = 2000},
    {.code = kAnyCode, .first = 11, .last = 14, .victim = -1, .who = kG, .mask = kLeftLegMask | kLeftArmMask,
     .z = -2000},
    {.code = kAnyCode, .first = 15, .last = 18, .victim = 1, .who = kV, .mask = kLeftLegMask | kLeftArmMask,
     .z = -2000},
    {.code = kAnyCode, .first = 15, .last = 18, .victim = 1, .who = kG,
     .mask = kRightLegMask | Limb(9) | Limb(10), .z = 2000},
    {.code = kAnyCode, .first = 15, .last = 18, .victim = 1, .who = kV, .mask = kRightArmMask, .z = 2000},
    {.code = kAnyCode, .first = 19, .last = 23, .victim = 1, .who = kG, .mask = kRightLegMask, .z = 2000},
    {.code = kAnyCode, .first = 19, .last = 23, .victim = 1, .who = kV, .mask = kRightArmMask, .z = 2000},
    {.code = kAnyCode, .first = 19, .last = 23, .victim = 1, .who = kG, .mask = kRightArmMask, .z = 4000},
};
// The arms swing up for the spring.
constexpr Bend kSunsetBends[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = 8, .angle = 45},
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = 9, .angle = -45},
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = 11, .angle = 45},
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = 12, .angle = -45},
};
// Rows marked kAnyCode serve both sunset codes; the two kBranch rows are what tell them apart, at
// tick 18 for the piledriver and at tick 23 for the flip. Order matters where rows share a tick:
// at 18 the counter rows stand ahead of the piledriver's branch, so they get their turn while the
// move is still the sunset one. Tick 18 also falls in both kSmash ranges, 15 to 18 and 18 to 23.
constexpr Event kSunsetEvents[] = {
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kReversal, .a = 2},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kLeap, .a = 1},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kBreak, .a = 2, .b = 1},
    {.code = kAnyCode, .first = 14, .last = 14, .kind = kBreak, .a = 2, .b = 1},
    {.code = kAnyCode, .first = 15, .last = 18, .kind = kSmash, .a = 1, .b = 0, .c = 2},
    {.code = kAnyCode, .first = 18, .last = 18, .kind = kCounterDraw, .a = 1, .b = 424, .c = 425, .d = 3},
    {.code = kAnyCode, .first = 18, .last = 18, .kind = kCounter, .a = 1, .b = 281, .c = 22},
    {.code = kAnyCode, .first = 18, .last = 18, .kind = kCounter, .a = 1, .b = 343, .c = 17},
    // The piledriver takes the victim straight up out of the roll; the smash below still runs.
    {.code = kAnimSunsetPiledriver, .first = 18, .last = 18, .kind = kBranch, .a = kAnimPiledriver, .b = 19,
     .c = 1},
    {.code = kAnyCode, .first = 18, .last = 23, .kind = kSmash, .a = 1, .b = 0},
    {.code = kAnyCode, .first = 20, .last = 20, .kind = kImpact, .a = -1, .b = 5, .c = 1},
    {.code = kAnyCode, .first = 22, .last = 22, .kind = kBounce, .a = 5, .b = 5},
    {.code = kAnimSunsetFlip, .first = 23, .last = 23, .kind = kBranch, .a = kAnimSittingPowerbomb, .b = 32},
};
// The fields are filled by position: phases, layers, bends, motions, events. The empty braces keep
// the motions slot, without which the events would land in it.
constexpr MoveRows kSunsetRows{kSunsetPhases, kSunsetLayers, kSunsetBends, {}, kSunsetEvents};

// Tucked in behind, the grappler hooks the legs and rolls back with the victim on top of it.
constexpr Phase kSchoolboyPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 796, .vPose = 235, .gEase = 2, .vEase = 2,
     .facing = kAway, .place = kVAt, .at = 40},
    {.code = kAnyCode, .first = 4, .last = 6, .gPose = 810, .vPose = 790, .gEase = 2, .vEase = 2,
     .facing = kGFacesV, .place = kVAt, .at = -15},
    {.code = kAnyCode, .first = 7, .last = 9, .gPose = 798, .vPose = 787, .gEase = 2, .vEase = 2,
     .facing = kGFacesV, .place = kVAt, .at = 30},
    {.code = kAnyCode, .first = 10, .last = 13, .gPose = 797, .vPose = 443, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kGFromV, .at = 20},
};
// The depths change with the roll. Up to tick 9 the victim's right arm and leg are brought
// forward; from 10, when the pair has turned over, its left leg is pushed back instead.
constexpr Layer kSchoolboyLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 9, .victim = -1, .who = kV,
     .mask = kRightLegMask | kRightArmMask, .z = 2000},
    {.code = kAnyCode, .first = 7, .last = 9, .victim = -1, .who = kG, .mask = Limb(9) | Limb(10), .z = 2000},
    {.code = kAnyCode, .first = 10, .last = 13, .victim = 1, .who = kV, .mask = kLeftLegMask, .z = -2000},
    {.code = kAnyCode, .first = 10, .last = 13, .victim = 1, .who = kG,
     .mask = kRightArmMask | Limb(12) | Limb(13), .z = 2000},
};
// The victim's leg is drawn up as it is hooked.
constexpr Bend kSchoolboyBends[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .who = kV, .limb = 4, .angle = -20},
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .who = kV, .limb = 5, .angle = 40},
    {.code = kAnyCode, .first = 4, .last = 6, .who = kV, .limb = 4, .angle = -40},
    {.code = kAnyCode, .first = 4, .last = 6, .who = kV, .limb = 5, .angle = 50},
};
// Rolled over, the victim slides back along the floor.
constexpr Motion kSchoolboyMotions[] = {{.code = kAnyCode, .first = 10, .last = 13, .who = kV,
                                         .shift = kAlongOwn, .n = -5, .beforePlacing = true}};
// The reversal at tick 6 comes before the break at 8 and the smash that starts at 9. The bounce
// sits on 13, the tick on which the handler ends the move, and still plays because the handler
// runs the rows before its ending.
constexpr Event kSchoolboyEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStepAt, .a = 0.5},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 9, .last = 13, .kind = kSmash, .a = 1, .b = 0},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kImpact, .a = -1, .b = 4, .c = 1},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kBounce, .a = 5, .b = 5},
};
// This set has a motion: -5 along the victim's own facing on ticks 10 to 13, so four ticks slide
// it 20 backwards. The slide is made before placing, and the phase for those ticks places the
// grappler from the victim, so the grappler follows the slide in the same frame.
constexpr MoveRows kSchoolboyRows{kSchoolboyPhases, kSchoolboyLayers, kSchoolboyBends, kSchoolboyMotions,
                                  kSchoolboyEvents};

// Face to face, the grappler ducks under, cradles the victim and rolls it over its own back.
constexpr Phase kSmallPackagePhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 800, .vPose = 801, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 4, .last = 6, .gPose = 808, .vPose = 809, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 30},
    {.code = kAnyCode, .first = 7, .last = 9, .gPose = 802, .vPose = 803, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = -15},
    {.code = kAnyCode, .first = 10, .last = 11, .gPose = 804, .vPose = 805, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = -40},
    {.code = kAnyCode, .first = 12, .last = 15, .gPose = 806, .vPose = 807, .gEase = 4, .vEase = 4,
     .facing = kFacingG, .place = kVAt, .at = -40},
};
// The last two rows span two phases, 10 to 11 and 12 to 15, since the cradle keeps its depths
// while the poses change. The grappler's limb 12 is pushed back up to tick 6, left alone at 7 to 9
// and pushed back again from 10.
constexpr Layer kSmallPackageLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 6, .victim = -1, .who = kG, .mask = Limb(12) | Limb(13),
     .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 6, .victim = -1, .who = kV, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = 7, .last = 9, .victim = -1, .who = kG, .mask = Limb(13), .z = -2000},
    {.code = kAnyCode, .first = 7, .last = 9, .victim = -1, .who = kV, .mask = kRightLegMask | kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = 10, .last = 15, .victim = -1, .who = kG,
     .mask = kLeftLegMask | Limb(12) | Limb(13), .z = -2000},
    {.code = kAnyCode, .first = 10, .last = 15, .victim = -1, .who = kV, .mask = Limb(9) | Limb(10),
     .z = 2000},
};
// The reversal and the break share tick 6, with the reversal first. Unlike the other two event
// tables this one has no kSmash row; the landing is the impact at 8 and the bounce at 12.
constexpr Event kSmallPackageEvents[] = {
    {.code = kAnyCode, .first = 3, .last = 3, .kind = kLowHead},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStepAt, .a = 0.5},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kImpact, .a = -1, .b = 4, .c = 1},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kBounce, .a = 5, .b = 5},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kStepAt, .a = 0.5},
};
// Both bends and motions are empty here, so two pairs of braces are needed to bring the events to
// their own slot.
constexpr MoveRows kSmallPackageRows{kSmallPackagePhases, kSmallPackageLayers, {}, {}, kSmallPackageEvents};

}  // namespace

// Plays both sunset codes from one set of rows. There is no release at the end, because the branch
// rows carry the move on into a piledriver or a sitting powerbomb with the pair still together.
void SunsetFlips(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kAnimSunsetFlip && code != kAnimSunsetPiledriver) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 2);
  // Read after SkipWhenRunning, so that a timer moved there is the one tested below. V is 0 when
  // the grappler holds nobody, hence the check before the victim's arrays are used.
  const int tick = g.pAnimTim[G];
  // The victim is pulled down onto the grappler, unless a wall behind it holds it there; the
  // pair faces each other from the phase before, so this comes ahead of the hand-over at 23.
  if (tick >= 19 && tick <= 23 && V > 0) {
    // Comes before the placing because the wall case below measures from the victim's facing.
    FaceGrappler(g, G, V);
    if (g.pFrictionX[V] > 0) {
      g.pX[G] = SmoothTransition(g.pX[G], g.pX[V] - g.pDir[V] * 25, g.pTransition[G]);
    } else {
      // The phase for ticks 19 to 23 has no placing of its own, so this position is not overridden
      // by the rows. At tick 21, for instance, the victim is placed here and PlayRows then gives
      // the pair poses 393 and 394.
      PlaceVictim(g, G, V, 25);
    }
  }
  // The code passed is the one read on entry, so the rows are chosen for the move this frame began
  // with.
  PlayRows(g, G, V, code, kSunsetRows);
}

// Plays the roll-up to tick 13 and then ends it in that same frame: pin release, victim, grappler.
void SchoolboyRollUp(Game& g, int G, int V) {
  if (g.pAnim[G] != kSchoolboy) return;
  HoldFeet(g, G, V, false);
  // The move opens at tick 1, not 0. A reversing victim is left out because RewindReversal is then
  // counting the timer down and swaps the roles once it falls below 0.
  if (g.pAnimTim[G] < 1 && !Reversing(g, V)) g.pAnimTim[G] = 1;
  // The timer is read again after the rows have played, and a false result from PlayRows skips the
  // ending. The 13 must stay equal to the last tick of the final phase: lower would cut the roll
  // short.
  if (!PlayRows(g, G, V, kSchoolboy, kSchoolboyRows) || g.pAnimTim[G] < 13) return;
  // The fall codes given here are the same ones used by the two calls below, so change them
  // together.
  PinReleases(g, G, V, kAnimGroggy, kAnimBackFallBehind);
  // The distance runs along the victim's facing, so -30 sends it backwards: 30 to the left when it
  // faces right, 30 to the right when it faces left.
  ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing, .d = -30,
                          .vCode = kAnimBackFallBehind});
  GrapplerDown(g, G, kAnimGroggy, 0, 0);
}

// Works like SchoolboyRollUp, but without lifting the opening tick, and ends at 15, the last tick
// of its final phase. The pair finishes in different lying codes, again shared between the pin
// release and the calls that follow it.
void SmallPackage(Game& g, int G, int V) {
  if (g.pAnim[G] != kSmallPackage) return;
  HoldFeet(g, G, V, false);
  if (!PlayRows(g, G, V, kSmallPackage, kSmallPackageRows) || g.pAnimTim[G] < 15) return;
  PinReleases(g, G, V, kAnimHurtOnBack, kAnimBackFall);
  // The grappler lies back where it sat on the pin, its head toward the victim: the victim slides
  // 75 clear of it, so the two come to lie head to head rather than across each other.
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongVFacing, .d = 75, .vCode = kAnimBackFall});
  GrapplerDown(g, G, kAnimHurtOnBack, 0, 20, 3);
}
