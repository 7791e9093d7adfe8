/*
 * Plays, one frame per call, the moves that leap onto a victim or roll it over the grappler, with
 * G and V as the two players' indexes. The moves are mostly data: rows keyed by code and tick
 * range give poses, placing, limb depth, shifts and events, and PlayRows plays those that fit the
 * grappler's code and timer. Each function returns unless G's code is its own, holds the feet, may
 * move the timer on for a running victim, then reads the tick and plays the rows. After the last
 * event's tick it releases the victim and then sends the grappler down. The state that lasts
 * between frames is in Game.
 */
#include "grapple/leaps_and_rolling_suplexes.h"

#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "grapple/move_rows.h"
#include "shell/game.h"

namespace {

constexpr int kLeapingPancake = 282, kLeapingDdt = 283, kPlancha = 343;
constexpr int kNorthernLights = 285, kBellyToBelly = 286, kFishermans = 293, kCradleDdt = 316;


// The plancha's own frames of the leap: flying flat, and the partner braced for it.
constexpr int kPlanchaDive = 1344, kPlanchaBraced = 1345;

// Through tick 13 the grappler is placed from the victim, closing from 50 to 35 to 0 while its
// lift factor grows from 0.55 to 0.75. From tick 18 the victim is placed from the grappler
// instead, at -20 and then -45, which is behind it. Rows may share ticks: on tick 22 one
// hurricanranna row gives the poses and the -45, and another, with pose 0 and kUnplaced, adds only
// the victim's 0.3 lift. Lengthening one of these rows therefore does not lengthen its partner.
constexpr Phase kLeapPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 513, .vPose = 514, .gEase = 2, .vEase = 2,
     .facing = kGFacesV, .place = kGFromV, .at = 50},
    {.code = kAnyCode, .first = 4, .last = 7, .gPose = 515, .vPose = 516, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kGFromV, .at = 35, .lift = kGByV, .k = 0.55},
    {.code = kAnyCode, .first = 8, .last = 13, .gPose = 385, .vPose = 384, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kGFromV, .at = 0, .lift = kGByV, .k = 0.75},
    // The plancha does not sit on the shoulders: it dives flat through the air at the partner.
    {.code = kPlancha, .first = 8, .last = 13, .gPose = kPlanchaDive, .vPose = kPlanchaBraced, .gEase = 3,
     .vEase = 3},
    // The hurricanranna's finish: scissored on the shoulders, the grappler rolls the victim over.
    {.code = kAnimHurricanranna, .first = 14, .last = 17, .gPose = 517, .vPose = 518, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kGFromV, .at = 40, .lift = kGByV, .k = 0.4},
    {.code = kAnimHurricanranna, .first = 18, .last = 21, .gPose = 519, .vPose = 520, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -20, .lift = kNoLift, .k = 0, .ease = 4},
    {.code = kAnimHurricanranna, .first = 18, .last = 20, .gPose = 0, .vPose = 0, .gEase = 0, .vEase = 0,
     .facing = kFacingKept, .place = kUnplaced, .at = 0, .lift = kVByG, .k = 0.2},
    {.code = kAnimHurricanranna, .first = 22, .last = kLastTick, .gPose = 521, .vPose = 522, .gEase = 3,
     .vEase = 3, .facing = kFacingG, .place = kVAt, .at = -45},
    {.code = kAnimHurricanranna, .first = 22, .last = 23, .gPose = 0, .vPose = 0, .gEase = 0, .vEase = 0,
     .facing = kFacingKept, .place = kUnplaced, .at = 0, .lift = kVByG, .k = 0.3},
    {.code = kAnimHurricanranna, .first = 26, .last = 26, .gPose = 0, .vPose = 176, .gEase = 3, .vEase = 3},
};
// The shared rows stop at 13 because the other codes leave this table by then, through a branch or
// the plancha's early return. The hurricanranna repeats them from 14, but the victim's arm keeps
// its depth only through 21, the tick before the landing pose.
constexpr Layer kLeapLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 13, .victim = -1, .who = kG,
     .mask = kLeftArmMask | kLeftLegMask, .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 13, .victim = -1, .who = kV, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnimHurricanranna, .first = 14, .last = kLastTick, .victim = -1, .who = kG,
     .mask = kLeftArmMask | kLeftLegMask, .z = -2000},
    {.code = kAnimHurricanranna, .first = 14, .last = 21, .victim = -1, .who = kV, .mask = kRightArmMask,
     .z = 2000},
};
// The four bends at tick 4 last that one tick, upper arms by 45 and forearms by -45. The -15 on
// the left upper arm lasts as long as the grappler is at its full height, ticks 8 to 13.
constexpr Bend kLeapBends[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = kRightBicep, .angle = 45},
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = kRightForearm, .angle = -45},
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = kLeftBicep, .angle = 45},
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = kLeftForearm, .angle = -45},
    {.code = kAnyCode, .first = 8, .last = 13, .who = kG, .limb = kLeftBicep, .angle = -15},
};
// Both partners shift together, so their spacing is left alone: 13 ticks of -5 add up to 65
// against the grappler's facing. The shift comes before the phases place anyone, so the placing is
// measured from the moved position.
constexpr Motion kLeapMotions[] = {{.code = kAnimHurricanranna, .first = 14, .last = 26, .who = kBoth,
                                    .shift = kAlongG, .n = -5, .beforePlacing = true}};
// In a kBranch row, a is the code handed over to and b the tick it is entered at: the leaping DDT
// leaves at tick 13 for move 265 at tick 7. In a kCounter row the code is b and its entry tick c.
// In a kImpact row b is the level of the blow, here 8. The victim's first chance to fight back is
// the reversal at tick 6.
constexpr Event kLeapEvents[] = {
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kBreak, .a = 2, .b = 1},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kStepAt, .a = 1},
    {.code = kAnimHurricanranna, .first = 12, .last = 12, .kind = kSteer, .a = -1},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kLeap, .a = 1},
    {.code = kLeapingPancake, .first = 13, .last = 13, .kind = kBranch, .a = 232, .b = 13},
    {.code = kLeapingDdt, .first = 13, .last = 13, .kind = kBranch, .a = 265, .b = 7},
    {.code = kAnimLeapingBulldog, .first = 13, .last = 13, .kind = kBranch, .a = 268, .b = 4},
    {.code = kAnimHurricanranna, .first = 17, .last = 17, .kind = kCounter, .a = 1, .b = 415, .c = 0},
    {.code = kAnimHurricanranna, .first = 17, .last = 17, .kind = kCounter, .a = 1, .b = 433, .c = 0},
    {.code = kAnimHurricanranna, .first = 17, .last = 17, .kind = kBreak, .a = 2, .b = 1},
    {.code = kAnimHurricanranna, .first = 20, .last = 20, .kind = kThrowOut, .a = -1, .b = 83},
    {.code = kAnimHurricanranna, .first = 20, .last = 25, .kind = kSmash, .a = 1, .b = 1},
    {.code = kAnimHurricanranna, .first = 22, .last = 22, .kind = kImpact, .a = 2, .b = 8, .c = 2},
    {.code = kAnimHurricanranna, .first = 26, .last = 26, .kind = kBounce, .a = 5, .b = 10},
};
constexpr MoveRows kLeapRows{kLeapPhases, kLeapLayers, kLeapBends, kLeapMotions, kLeapEvents};

// The sign of the distance carries the victim over: 50 in front, -10 while lifted by 0.85, then
// -80 on the far side with the lift gone.
constexpr Phase kNorthernLightsPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .gPose = 524, .vPose = 525, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 6, .last = 9, .gPose = 526, .vPose = 527, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -10, .lift = kVByG, .k = 0.85},
    // The partner comes down 80 behind: any nearer, and once the release's slide is done the two
    // lie on their backs with their heads on each other, whatever lying pose each draws.
    {.code = kAnyCode, .first = 10, .last = kLastTick, .gPose = 528, .vPose = 529, .gEase = 4, .vEase = 4,
     .facing = kFacingG, .place = kVAt, .at = -80, .lift = kNoLift, .k = 0, .ease = 3},
};
constexpr Layer kNorthernLightsLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kBoth,
     .mask = kRightArmMask, .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kG, .mask = kLeftLegMask,
     .z = -2000},
};
// This raise of 20 falls on tick 10 alone, the same tick on which the phases drop the victim's
// 0.85 lift to none.
constexpr Motion kNorthernLightsMotions[] = {{.code = kAnyCode, .first = 10, .last = 10, .who = kV,
                                              .shift = kRaise, .n = 20}};
// kLowHead at tick 5 is the victim's first chance to counter; the reversal and the break follow at
// 9, the last tick before the throw. The impact at 11 has level 6.
constexpr Event kNorthernLightsEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kLowHead},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kReversal, .a = 2},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kBreak, .a = 0, .b = 2},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kSteer, .a = -1},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kThrowOut, .a = -1, .b = 83},
    {.code = kAnyCode, .first = 10, .last = 15, .kind = kSmash, .a = 1, .b = 1},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kImpact, .a = 1, .b = 6, .c = 2},
    {.code = kAnyCode, .first = 15, .last = 15, .kind = kBounce, .a = 5, .b = 10},
};
// The lists are matched by position, so the empty braces must stay to keep the place of the bends.
constexpr MoveRows kNorthernLightsRows{kNorthernLightsPhases, kNorthernLightsLayers, {}, kNorthernLightsMotions,
                                       kNorthernLightsEvents};

// Placing from the grappler ends after tick 9. From tick 10 the rows are unplaced and
// kBellyToBellyMotions carries the partners apart, and from 14 the facing is kept as it was, so
// the victim is not turned round as it flies past.
constexpr Phase kBellyToBellyPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 6, .gPose = 530, .vPose = 531, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 30, .lift = kNoLift, .k = 0, .ease = 2},
    {.code = kAnyCode, .first = 7, .last = 9, .gPose = 474, .vPose = 475, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 20},
    {.code = kAnyCode, .first = 10, .last = 13, .gPose = 532, .vPose = 533, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kUnplaced, .at = 0, .lift = kVByG, .k = 0.8},
    {.code = kAnyCode, .first = 14, .last = 17, .gPose = 535, .vPose = 534, .gEase = 3, .vEase = 3,
     .facing = kFacingKept, .place = kUnplaced, .at = 0, .lift = kVByG, .k = 0.5},
    {.code = kAnyCode, .first = 18, .last = kLastTick, .gPose = 84, .vPose = 84, .gEase = 3, .vEase = 3},
};
constexpr Layer kBellyToBellyLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kBoth,
     .mask = kRightArmMask, .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kG, .mask = kLeftLegMask,
     .z = -2000},
};
// The victim's rows join without a gap or an overlap: 8 ticks of 15 and 4 of 10 make 160 along its
// own facing, while the grappler drifts back 12 over the same ticks. A change to either range must
// keep them joined, or a tick is missed or counted twice.
constexpr Motion kBellyToBellyMotions[] = {
    {.code = kAnyCode, .first = 10, .last = 21, .who = kG, .shift = kAlongG, .n = -1},
    {.code = kAnyCode, .first = 10, .last = 17, .who = kV, .shift = kAlongOwn, .n = 15},
    {.code = kAnyCode, .first = 18, .last = 21, .who = kV, .shift = kAlongOwn, .n = 10},
};
// A counter at tick 5 leads to move 294 at its tick 6, and those at tick 9 to 344 at 5 or 370 at
// 2. Nothing is offered to the victim after tick 9, since it is in the air from 10.
constexpr Event kBellyToBellyEvents[] = {
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kCounter, .a = 0, .b = 294, .c = 6},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kCounter, .a = 1, .b = 344, .c = 5},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kCounter, .a = 1, .b = 370, .c = 2},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kReversal, .a = 2},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kBreak, .a = 1, .b = 2},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kThrowOut, .a = -1, .b = 83},
    {.code = kAnyCode, .first = 15, .last = 15, .kind = kThrowOut, .a = -1, .b = 80},
    {.code = kAnyCode, .first = 14, .last = 21, .kind = kSmash, .a = 1, .b = 1},
    {.code = kAnyCode, .first = 19, .last = 19, .kind = kImpact, .a = 1, .b = 7, .c = 0},
    {.code = kAnyCode, .first = 21, .last = 21, .kind = kBounce, .a = 5, .b = 10},
};
constexpr MoveRows kBellyToBellyRows{kBellyToBellyPhases, kBellyToBellyLayers, {}, kBellyToBellyMotions,
                                     kBellyToBellyEvents};

// The cradle DDT branches away at tick 9, so the rows from tick 10 on serve the fisherman's suplex
// alone. There the distance goes from 25 to -70 and then -90, taking the victim over to the far
// side.
constexpr Phase kFishermansPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .gPose = 537, .vPose = 538, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 55},
    {.code = kAnyCode, .first = 6, .last = 9, .gPose = 539, .vPose = 540, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 25, .lift = kVByG, .k = 0.8},
    {.code = kAnyCode, .first = 10, .last = 13, .gPose = 541, .vPose = 542, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -70, .lift = kVByG, .k = 0.5},
    {.code = kAnyCode, .first = 14, .last = kLastTick, .gPose = 543, .vPose = 544, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -90},
};
constexpr Layer kFishermansLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kG,
     .mask = kLeftArmMask | kLeftLegMask, .z = -2000},
};
// The cradle DDT's branch to move 264 at tick 6 comes on the same tick as the reversal and the
// break, so its victim has the same chances to get out as the suplex's. The counter at tick 5
// enters the northern lights at its tick 1.
constexpr Event kFishermansEvents[] = {
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kCounter, .a = 1, .b = kNorthernLights, .c = 1},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kReversal, .a = 2},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kBreak, .a = 0, .b = 2},
    {.code = kCradleDdt, .first = 9, .last = 9, .kind = kBranch, .a = 264, .b = 6},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kThrowOut, .a = -1, .b = 80},
    {.code = kAnyCode, .first = 14, .last = 17, .kind = kSmash, .a = 1, .b = 1},
    {.code = kAnyCode, .first = 16, .last = 16, .kind = kImpact, .a = 1, .b = 6, .c = 2},
    {.code = kAnyCode, .first = 17, .last = 17, .kind = kBounce, .a = 5, .b = 10},
};
// Both the bends and the motions are empty here; the phases alone move the pair.
constexpr MoveRows kFishermansRows{kFishermansPhases, kFishermansLayers, {}, {}, kFishermansEvents};

}  // namespace

void LeapingMoves(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kLeapingCodes, code)) return;
  // This comes before the plancha's early return, so a plancha frame from tick 14 on still has its
  // feet held here and gets nothing else from this function.
  HoldFeet(g, G, V, false);
  // The plancha carries on in its own block once it is up.
  if (code == kPlancha && g.pAnimTim[G] >= 14) return;
  SkipWhenRunning(g, G, V, 2);
  // Read after the skip, so that the release test sees the moved timer, and before PlayRows, so
  // that it goes by the tick this frame plays.
  const int tick = g.pAnimTim[G];
  // A false result from PlayRows ends the frame with no release. The other leaping codes stop here
  // too, as their endings belong to the moves they hand over to. The release waits for 27, one
  // tick after the bounce.
  if (!PlayRows(g, G, V, code, kLeapRows) || code != kAnimHurricanranna || tick < 27) return;
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongVFacing, .d = 60, .vCode = kBackFall});
  GrapplerDown(g, G, 93, 0, 0);
}

void NorthernLightsSuplex(Game& g, int G, int V) {
  if (g.pAnim[G] != kNorthernLights) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 3);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kNorthernLights, kNorthernLightsRows) || tick < 16) return;
  // The lying pose has to be set while the victim is still held, because ReleaseVictim parts the
  // pair. The test also keeps the pose off a player who is no longer this grappler's victim.
  if (HeldVictim(g, G, V) > 0) g.pAnimFrame[V] = kPoseLyingBackRolled;
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongVFacing, .d = 30, .vCode = kBackFall});
  GrapplerDown(g, G, 68, 0, -10);
}

void BellyToBellySuplex(Game& g, int G, int V) {
  if (g.pAnim[G] != kBellyToBelly) return;
  HoldFeet(g, G, V, false);
  // An entry at tick 0 or 1 plays from tick 2, unless the victim is reversing, when the opening
  // ticks are kept. A running victim is then taken on to tick 4 by the skip below.
  if (!Reversing(g, V) && g.pAnimTim[G] < 2) g.pAnimTim[G] = 2;
  SkipWhenRunning(g, G, V, 4);
  const int tick = g.pAnimTim[G];
  // The last event is the bounce at 21, so the pair parts on the next tick.
  if (!PlayRows(g, G, V, kBellyToBelly, kBellyToBellyRows) || tick < 22) return;
  ReleaseVictim(g, G, V, {.gDy = 0, .vDy = 0, .stagger = kAlongVFacing, .d = 40, .vCode = kBackFall});
  GrapplerDown(g, G, 90, 0, 0);
}

void FishermansSuplex(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kFishermans && code != kCradleDdt) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 3);
  const int tick = g.pAnimTim[G];
  // The bounce is at 17, so tick 18 only holds the landing poses before the release at 19. The
  // cradle DDT has branched off at tick 9 and normally never gets this far.
  if (!PlayRows(g, G, V, code, kFishermansRows) || tick < 19) return;
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongVFacing, .d = 30, .vCode = kBackFall});
  GrapplerDown(g, G, 68, 0, 0);
}
