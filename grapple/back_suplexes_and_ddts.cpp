/*
 * Plays the grappler's back suplex family, DDT, tornado DDT and bulldog, driving grappler G and
 * victim V from tables of rows picked by animation code and tick. Each function returns at once
 * unless G is in one of its own animations, moves the pair by hand where rows can't express it,
 * and lets PlayRows do the rest. A false result from PlayRows ends the function before its finish.
 * The finish releases the victim and puts the grappler down, except in the tornado DDT, which
 * turns into the plain DDT instead. V may be no one, so arrays are indexed by V only behind a
 * check.
 */
#include "grapple/back_suplexes_and_ddts.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "grapple/move_rolls.h"
#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"

namespace {

// These five share one set of tables: kAnyCode rows serve them all, and the rest name the code
// they belong to. Only the back suplex and the atomic drop have phases of their own from tick 14.
// The German suplex has a kBranch row at tick 11, the powerbomb and the facebuster theirs at tick
// 13.
constexpr int kBackSuplex = 262, kGermanBackSuplex = 263, kAtomicDrop = 266, kBackSuplexPowerbomb = 271,
              kBackSuplexFacebuster = 272;
constexpr int kDdt = 264, kTornadoDdt = 265;


// The shared offsets 35, 0 and -10 bring the victim over the grappler. From there the back suplex
// goes on to -25 and -35, while the atomic drop comes back to 25 and then 65. The atomic drop's
// row for tick 14 has no pose, ease or placement: it carries the shared lift of 0.35 for one more
// tick before the drop starts at 15.
constexpr Phase kBackSuplexPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 281, .vPose = 282, .gEase = 2, .vEase = 2,
     .facing = kAway, .place = kVAt, .at = 35},
    {.code = kAnyCode, .first = 4, .last = 8, .gPose = 433, .vPose = 434, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 0},
    {.code = kAnyCode, .first = 9, .last = 13, .gPose = 435, .vPose = 436, .gEase = 2, .vEase = 2,
     .facing = kAway, .place = kVAt, .at = -10, .lift = kVSized, .k = 0.35},
    {.code = kAtomicDrop, .first = 14, .last = 14, .gPose = 0, .vPose = 0, .gEase = 0, .vEase = 0,
     .facing = kFacingKept, .place = kUnplaced, .at = 0, .lift = kVSized, .k = 0.35},
    // The back suplex bridges over backwards and lands the victim behind.
    {.code = kBackSuplex, .first = 14, .last = 17, .gPose = 437, .vPose = 438, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -25, .lift = kVByG, .k = 0.1},
    {.code = kBackSuplex, .first = 18, .last = kLastTick, .gPose = 439, .vPose = 440, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -35},
    // The atomic drop brings the victim down tailbone first on the grappler's knee.
    {.code = kAtomicDrop, .first = 15, .last = 18, .gPose = 458, .vPose = 459, .gEase = 2, .vEase = 2,
     .facing = kAway, .place = kVAt, .at = 25},
    {.code = kAtomicDrop, .first = 19, .last = kLastTick, .gPose = 10, .vPose = 460, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 65},
};
// The shared rows stop at tick 14 because the two moves part there. The back suplex repeats the
// same three rows from 15 on, so a change to the shared ones must be made in both places or its
// limbs change depth in mid-throw. The atomic drop has layers only up to tick 18.
constexpr Layer kBackSuplexLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 14, .victim = 1, .who = kG, .mask = Limb(9) | Limb(10),
     .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 14, .victim = 1, .who = kV, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 14, .victim = 1, .who = kV, .mask = kLeftArmMask,
     .z = -2000},
    {.code = kBackSuplex, .first = 15, .last = kLastTick, .victim = 1, .who = kG, .mask = Limb(9) | Limb(10),
     .z = 2000},
    {.code = kBackSuplex, .first = 15, .last = kLastTick, .victim = 1, .who = kV, .mask = kRightArmMask,
     .z = 2000},
    {.code = kBackSuplex, .first = 15, .last = kLastTick, .victim = 1, .who = kV, .mask = kLeftArmMask,
     .z = -2000},
    {.code = kAtomicDrop, .first = 15, .last = 18, .victim = 1, .who = kBoth, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAtomicDrop, .first = 15, .last = 18, .victim = 1, .who = kV, .mask = kLeftLegMask, .z = -2000},
};
// The back suplex's first two rows overlap: ticks 15 and 16 match both raises of 30, ticks 14 and
// 17 only one. The atomic drop's kAlongG shifts fall on ticks where a phase also places the
// victim, so beforePlacing settles which comes first.
constexpr Motion kBackSuplexMotions[] = {
    {.code = kBackSuplex, .first = 14, .last = 17, .who = kBoth, .shift = kRaise, .n = 30},
    {.code = kBackSuplex, .first = 15, .last = 16, .who = kBoth, .shift = kRaise, .n = 30},
    {.code = kBackSuplex, .first = 22, .last = 22, .who = kV, .shift = kRaise, .n = -20},
    {.code = kAtomicDrop, .first = 15, .last = 15, .who = kV, .shift = kRaise, .n = 40},
    {.code = kAtomicDrop, .first = 16, .last = 16, .who = kV, .shift = kRaise, .n = 20},
    {.code = kAtomicDrop, .first = 15, .last = 15, .who = kV, .shift = kAlongG, .n = 10,
     .beforePlacing = true},
    {.code = kAtomicDrop, .first = 16, .last = 16, .who = kV, .shift = kAlongG, .n = 5,
     .beforePlacing = true},
};
// The chances to stop the move, reversal, break and counters, all lie at ticks 11 and 13, before
// the throw begins at 14. The kSteer sign follows the side the victim lands on: 1 for the atomic
// drop, -1 for the three that go over backwards. The back suplex's bounce at 22 shares its tick
// with the -20 raise, one tick before the move finishes.
constexpr Event kBackSuplexEvents[] = {
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kRear},
    {.code = kGermanBackSuplex, .first = 11, .last = 11, .kind = kBranch, .a = 223, .b = 13, .c = 1},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAtomicDrop, .first = 13, .last = 13, .kind = kSteer, .a = 1},
    {.code = kBackSuplex, .first = 13, .last = 13, .kind = kSteer, .a = -1},
    {.code = kBackSuplexPowerbomb, .first = 13, .last = 13, .kind = kSteer, .a = -1},
    {.code = kBackSuplexFacebuster, .first = 13, .last = 13, .kind = kSteer, .a = -1},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kCounter, .a = 1, .b = 268, .c = 4},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kCounter, .a = 0, .b = 231, .c = 6},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kCounter, .a = 0, .b = kAnimHurricanranna, .c = 14},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kCounter, .a = 0, .b = 356, .c = 8},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kCounter, .a = 0, .b = 357, .c = 8},
    {.code = kBackSuplexPowerbomb, .first = 13, .last = 13, .kind = kTurn},
    {.code = kBackSuplexPowerbomb, .first = 13, .last = 13, .kind = kBranch, .a = 226, .b = 21},
    {.code = kBackSuplexFacebuster, .first = 13, .last = 13, .kind = kBranch, .a = 231, .b = 6},
    {.code = kBackSuplex, .first = 16, .last = 16, .kind = kThrowOut, .a = -1, .b = 80, .c = 1},
    {.code = kBackSuplex, .first = 15, .last = 21, .kind = kSmash, .a = 1, .b = 1},
    {.code = kBackSuplex, .first = 19, .last = 19, .kind = kImpact, .a = 1, .b = 6, .c = 2},
    {.code = kBackSuplex, .first = 22, .last = 22, .kind = kBounce, .a = 10, .b = 10},
    {.code = kAtomicDrop, .first = 16, .last = 16, .kind = kImpact, .a = 0, .b = 6, .c = 2},
    {.code = kAtomicDrop, .first = 18, .last = 18, .kind = kBounce, .a = 5, .b = 5},
};
// The members go by position: phases, layers, bends, motions, events. An empty {} holds the place
// of a kind the move doesn't use and can't be dropped from the middle.
constexpr MoveRows kBackSuplexRows{kBackSuplexPhases, kBackSuplexLayers, {}, kBackSuplexMotions, kBackSuplexEvents};

// The victim passes from 45 through 15 to -20. The first phase ends at tick 5, which is where
// TornadoDdt enters this move: its own opening has already shown poses 446 and 447.
constexpr Phase kDdtPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .gPose = 446, .vPose = 447, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 45},
    {.code = kAnyCode, .first = 6, .last = 9, .gPose = 448, .vPose = 449, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 15, .lift = kVByG, .k = 0.35},
    {.code = kAnyCode, .first = 10, .last = kLastTick, .gPose = 450, .vPose = 451, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -20},
};
constexpr Layer kDdtLayers[] = {{.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1,
                                 .who = kG, .mask = Limb(8) | Limb(9), .z = 2000}};
constexpr Motion kDdtMotions[] = {
    {.code = kAnyCode, .first = 7, .last = 8, .who = kBoth, .shift = kRaise, .n = 30},
    {.code = kAnyCode, .first = 13, .last = 13, .who = kV, .shift = kRaise, .n = -20},
};
// The kHold row stands at tick 14, one tick ahead of the finish in Ddt. If PlayRows returns false
// there, the release is not reached.
constexpr Event kDdtEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kBuriedHead},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kReversal, .a = 2},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 7, .last = 13, .kind = kSmash, .a = kHead, .b = 0},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kImpact, .a = 2, .b = 7, .c = 2},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kBounce, .a = 10, .b = 10},
    {.code = kAnyCode, .first = 14, .last = 14, .kind = kHold, .a = 428, .b = 4, .c = 1},
};
constexpr MoveRows kDdtRows{kDdtPhases, kDdtLayers, {}, kDdtMotions, kDdtEvents};

// There are no phases past 13, since TornadoDdt changes to the DDT at tick 14 before it plays any
// rows. Ticks 8 to 10 are kUnplaced because the function itself eases one fighter towards the
// other on those ticks.
constexpr Phase kTornadoPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 446, .vPose = 447, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 45},
    {.code = kAnyCode, .first = 4, .last = 7, .gPose = 454, .vPose = 455, .gEase = 3, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 45},
    {.code = kAnyCode, .first = 8, .last = 10, .gPose = 452, .vPose = 453, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kUnplaced, .at = 0, .lift = kGByV, .k = 0.55},
    {.code = kAnyCode, .first = 11, .last = 13, .gPose = 456, .vPose = 457, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 10, .lift = kGByV, .k = 0.3},
};
constexpr Layer kTornadoLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 10, .victim = 1, .who = kG, .mask = Limb(8) | Limb(9),
     .z = 2000},
    {.code = kAnyCode, .first = 11, .last = kLastTick, .victim = 1, .who = kG, .mask = Limb(8), .z = 2000},
};
// Reversal and break are absent here because they apply only to an entry from the tie-up. Rows are
// chosen by code and tick alone, so TornadoDdt makes those two calls itself.
constexpr Event kTornadoEvents[] = {
    {.code = kAnyCode, .first = 3, .last = 3, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kLeap, .a = 1},
};
constexpr MoveRows kTornadoRows{kTornadoPhases, kTornadoLayers, {}, {}, kTornadoEvents};

// The anchor changes during the move. Up to tick 3 the victim is placed from the grappler, ticks 4
// to 8 are left to the easing in Bulldog, and from 9 the grappler is placed 60 from the victim.
// The second row overlaps the first on the opening ticks and has a pose for the grappler only.
constexpr Phase kBulldogPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 461, .vPose = 462, .gEase = 2, .vEase = 2,
     .facing = kTakesV, .place = kVAt, .at = -45},
    {.code = kAnyCode, .first = kFirstTick, .last = 1, .gPose = 29, .vPose = 0, .gEase = 2, .vEase = 2},
    {.code = kAnyCode, .first = 4, .last = 8, .gPose = 466, .vPose = 467, .gEase = 3, .vEase = 3,
     .facing = kTakesV, .place = kUnplaced, .at = 0, .lift = kGByV, .k = 0.35},
    {.code = kAnyCode, .first = 9, .last = kLastTick, .gPose = 468, .vPose = 469, .gEase = 3, .vEase = 3,
     .facing = kTakesV, .place = kGFromV, .at = 60},
};
constexpr Layer kBulldogLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kV,
     .mask = Limb(kHead) | Limb(9) | Limb(10), .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kG,
     .mask = Limb(9) | Limb(10), .z = 2000},
};
constexpr Bend kBulldogBends[] = {{.code = kAnyCode, .first = kFirstTick, .last = 1, .who = kG,
                                   .limb = kRightBicep, .angle = 20}};
// As in the DDT, the kHold row comes one tick before the finish, here 13 against 14.
constexpr Event kBulldogEvents[] = {
    {.code = kAnyCode, .first = 3, .last = 3, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 3, .last = 3, .kind = kBack},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 7, .last = 12, .kind = kSmash, .a = kHead, .b = -1},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kImpact, .a = 2, .b = 7, .c = 2},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kBounce, .a = 10, .b = 10},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kHold, .a = 417, .b = 4, .c = 1},
};
constexpr MoveRows kBulldogRows{kBulldogPhases, kBulldogLayers, kBulldogBends, {}, kBulldogEvents};

}  // namespace

void BackSuplexes(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kBackSuplexCodes, code)) return;
  HoldFeet(g, G, V, true);
  SkipWhenRunning(g, G, V, 4);
  // Read after SkipWhenRunning, so that any change it makes to the timer counts, and before
  // PlayRows, so that the tests below use the tick the rows were played for.
  const int tick = g.pAnimTim[G];
  // The tick 13 test answers the kCounter row for kAnimHurricanranna. By then the roles are
  // swapped, and pGrappling[V] == G confirms that V now has hold of this grappler and not of
  // someone else.
  if (!PlayRows(g, G, V, code, kBackSuplexRows)) {
    // Whoever is flipped over by a hurricanranna spins round to meet it.
    if (tick == 13 && V > 0 && g.pAnim[V] == kAnimHurricanranna && g.pGrappling[V] == G) g.pDir[G] = -g.pDir[G];
    return;
  }
  if (tick < 23) return;
  // Every code but the back suplex takes the else branch, so another move that reached tick 23
  // would finish as an atomic drop.
  if (code == kBackSuplex) {
    if (V > 0) g.pLimbOffsetA[V][kHead] -= 15;
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing, .d = -30, .vCode = kBackFall});
    GrapplerDown(g, G, 68, 0, 0, 4);
  } else {
    // The atomic drop leaves the victim on its feet with nothing left to stand on.
    const int held = HeldVictim(g, G, V);
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing, .d = 50, .vCode = kAnimIdle});
    // Only a victim that was really held loses its health. The hold is looked up before the
    // release, which ends it.
    if (held > 0) g.pHP[V] = 0;
    GrapplerDown(g, G, 96, 0, 0);
  }
}

void Ddt(Game& g, int G, int V) {
  if (g.pAnim[G] != kDdt) return;
  HoldFeet(g, G, V, true);
  SkipWhenRunning(g, G, V, 5);
  const int tick = g.pAnimTim[G];
  const bool charging = (V > 0 && g.pRunUp[V] > 0) || g.pOldAnim[G] == kTornadoDdt;
  // Backs the grappler away from its facing by 5 on each call: from x 300 facing 1 it goes to 295,
  // facing -1 to 305. Doing so before PlayRows brings the victim along, as the phases place it
  // relative to the grappler.
  if (charging) g.pX[G] -= g.pDir[G] * 5;
  if (!PlayRows(g, G, V, kDdt, kDdtRows)) return;
  if (tick < 15) return;
  const int held = HeldVictim(g, G, V);
  // With no victim held the result is 3 and no random number is drawn. Draws of 0 and 1 share the
  // first ending, while 2 and 3 have one each.
  const int d = held > 0 ? Rnd(g, 0, 3) : 3;
  if (d <= 1) {
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing, .d = charging ? 75.0 : 50.0,
                            .vCode = 55, .vTick = 5});
  } else if (d == 2) {
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing, .d = -30, .vCode = 54});
    // Needs no check of V, because d can be 2 only when a victim was held.
    g.pOffsetY[V] += 20;
  } else {
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing, .d = -75, .vCode = 53});
  }
  GrapplerDown(g, G, 68, 0, 0);
}

void TornadoDdt(Game& g, int G, int V) {
  if (g.pAnim[G] != kTornadoDdt) return;
  HoldFeet(g, G, V, true);
  SkipWhenRunning(g, G, V, 6);
  const int tick = g.pAnimTim[G];
  const bool fromTieUp = g.pOldAnim[G] == kAnimTieUp;
  const bool preview = g.screen == kScreenEditor;
  // Only a swing from the tie-up goes all the way round; any other entry drops into the DDT.
  if (tick >= 14 || (tick >= 11 && !fromTieUp && !preview)) {
    // The start tick is set after the change of animation so that it stands. Ddt then recognises
    // this entry by pOldAnim and keeps the pair moving as if charging.
    ChangeAnim(g, G, kDdt);
    g.pAnimTim[G] = 5;
    return;
  }
  const bool running = V > 0 && g.pRunUp[V] > 0;
  // The step is forward up to tick 12 and backward only at 13. A running victim makes it start
  // before tick 8.
  if (fromTieUp && (tick >= 8 || running)) g.pX[G] += g.pDir[G] * (tick <= 12 ? 5 : -5);
  // The turn at tick 13 undoes the step just taken: facing 1 at x 300, the grappler goes to 295,
  // turns to -1 and is put back at 300. The victim moves 5 in the new facing.
  if (tick == 13 && fromTieUp) {
    g.pDir[G] = -g.pDir[G];
    g.pX[G] -= g.pDir[G] * 5;
    if (V > 0) g.pX[V] += g.pDir[G] * 5;
  }
  if (!PlayRows(g, G, V, kTornadoDdt, kTornadoRows)) return;
  // Whoever isn't running is drawn in: a running victim is eased to 10 in front of the grappler,
  // otherwise the grappler swings to 10 in front of the victim.
  if (tick >= 8 && tick <= 10 && V > 0) {
    if (running) {
      g.pX[V] = SmoothTransition(g.pX[V], g.pX[G] + g.pDir[G] * 10, g.pTransition[V]);
    } else {
      g.pX[G] = SmoothTransition(g.pX[G], g.pX[V] + g.pDir[V] * 10, g.pTransition[G]);
    }
  }
  if (tick == 6 && fromTieUp) RiskReversal(g, G, V, 2);
  if (tick == 9 && fromTieUp) BreakMove(g, G, V, 2, 2);
}

void Bulldog(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimBulldog) return;
  const int tick = g.pAnimTim[G];
  const int before = g.pOldAnim[G];
  if (V > 0 && (tick >= 4 || g.pRunUp[V] > 0)) {
    // The fighter moved here is the one the other is positioned from: the victim from tick 9, when
    // the phase places the grappler by it, and throughout after a leapfrog. Moving the other one
    // would be undone by the placing or easing that follows.
    if (tick >= 9 || before == kAnimLeapfrogBulldog) {
      g.pX[V] += g.pDir[V] * 5;
    } else {
      g.pX[G] += g.pDir[G] * 5;
    }
  }
  if (!PlayRows(g, G, V, kAnimBulldog, kBulldogRows)) return;
  if (tick <= 1) {
    SharpTransition(g, G, kBody, 29);
    SharpTransition(g, G, kRightBicep, 29);
  }
  if (tick >= 4 && tick <= 8 && V > 0) {
    // Replaces the phase's ease of 3, and has to come before the two SmoothTransition calls below,
    // which read it.
    if (before == kAnimLeapingBulldog) g.pTransition[G] = g.pTransition[V] = 2;
    if (before == kAnimLeapfrogBulldog) {
      g.pX[G] = SmoothTransition(g.pX[G], g.pX[V] + g.pDir[V] * 35, g.pTransition[G]);
    } else {
      // With the grappler at x 400 facing 1, the victim is eased towards 365, just behind it.
      // After a leapfrog it is the grappler that is eased, to 35 in front of the victim.
      g.pX[V] = SmoothTransition(g.pX[V], g.pX[G] + g.pDir[G] * -35, g.pTransition[V]);
    }
  }
  // Driven in from another move, the grappler's arm hooks the head already.
  if (tick >= 4 && tick <= 6 && before > 0 && before != kAnimTieUp && before != kAnimLeapfrogBulldog) {
    for (int limb = kRightBicep; limb <= kRightHand; ++limb) g.pLimbFrame[G][limb] = kPoseWhatNow;
  }
  if (tick < 14) return;
  const int held = HeldVictim(g, G, V);
  ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kNudge, .d = 0, .vCode = kFrontFall});
  // The victim's animation is tested after the release because the release may have changed it.
  // pStagger holds a stage position, not a distance: at x 300 facing 1 it becomes 320.
  if (held > 0 && g.pAnim[V] == kAnimFaceDown) {
    ChangeAnim(g, V, kAnimLyingFront);
    g.pStagger[V] = g.pX[V] + g.pDir[V] * 20;
  }
  // The grappler falls back only a little way past the planted head, so its head comes to rest
  // past the victim's, by its shoulder: from further on, the two heads would lie in each other.
  GrapplerDown(g, G, 52, 6, 12);
}
