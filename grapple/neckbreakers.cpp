/*
 * Plays the backslide, the sitting and falling neckbreakers and the falling clothesline, one frame
 * per call, for a grappler G and a victim V; a call does nothing unless G's animation code is the
 * move's own. Each function sets the feet, adjusts the tick or facing on entry where the move
 * needs it, then hands the frame to PlayRows with its tables. A false return means G's code has
 * changed, so the function stops at once. What the rows don't cover, such as the wall case or a
 * random fall, is coded around that call. At the end ReleaseVictim parts the pair, then
 * GrapplerDown moves G on to another code.
 */
#include "grapple/neckbreakers.h"

#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace {

// Shares the clothesline's opening ticks, then leaves for the falling neckbreaker through the
// kBranch row at tick 5, so no phase of its own follows tick 6.
constexpr int kStepThrough = 371;

// Whether the pair came straight out of a tie-up or a parry, face to face, with G free to turn.
bool TurnsIn(const Game& g, int G, int V) {
  // G's previous code tells a face-to-face entry from a counter, after which the bodies keep the
  // facing they have. A move being rewound answers false, or running back over its entry tick
  // would turn G again.
  const int before = g.pOldAnim[G];
  return !Reversing(g, V) && (before == kAnimTieUp || before == kAnimParryCatch);
}

// Back to back, both heads snap back toward each other: the victim stands off far enough that
// they stay apart until both stand upright back to back and the grappler bends forward to haul
// it up over its back.
constexpr Phase kBackslidePhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 0, .gPose = 29, .vPose = 29, .gEase = 3, .vEase = 3},
    {.code = kAnyCode, .first = 1, .last = 3, .gPose = 29, .vPose = 29, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -60},
    {.code = kAnyCode, .first = 4, .last = 7, .gPose = 914, .vPose = 914, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -25},
    {.code = kAnyCode, .first = 8, .last = 11, .gPose = 915, .vPose = 916, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -10},
    {.code = kAnyCode, .first = 12, .last = 15, .gPose = 917, .vPose = 918, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 15},
    {.code = kAnyCode, .first = 16, .last = kLastTick, .gPose = 919, .vPose = 920, .gEase = 3, .vEase = 3,
     .facing = kFacingG},
};
// The two forearm and hand rows meet at ticks 3 and 4 without overlapping, so just one of them
// applies at a time. Shifting one boundary means shifting the other as well.
constexpr Layer kBackslideLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kG,
     .mask = Limb(kRightBicep), .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .victim = 1, .who = kG,
     .mask = Limb(kRightForearm) | Limb(kRightHand), .z = 2000},
    {.code = kAnyCode, .first = 4, .last = kLastTick, .victim = 1, .who = kG,
     .mask = Limb(kRightForearm) | Limb(kRightHand), .z = 4000},
    {.code = kAnyCode, .first = 16, .last = kLastTick, .victim = 1, .who = kG, .mask = Limb(kRightBicep),
     .z = 4000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kV, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kV, .mask = kLeftArmMask,
     .z = -2000},
};
// A negative raise lowers V, on the same tick as the impact and the bounce.
constexpr Motion kBackslideMotions[] = {{.code = kAnyCode, .first = 18, .last = 18, .who = kV,
                                         .shift = kRaise, .n = -10}};
// Tick 7 rolls its counter draw before the crucifix counter, and tick 11 its reversal, break and
// counter in that order. A row that changes G's code ends this move's frame, so reordering rows
// changes which answer gets the first chance. From tick 12 on the rows only land the victim.
constexpr Event kBackslideEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStepAt, .a = 0.5},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kStepAt, .a = 0.5},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kCounterDraw, .a = 1, .b = kAnimSittingNeckbreaker,
     .c = kAnimFallingNeckbreaker, .d = 0},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kCounter, .a = 0, .b = kAnimCrucifixPowerbomb, .c = 21},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kCounter, .a = 5, .b = kAnimBackslide, .c = 4},
    {.code = kAnyCode, .first = 12, .last = 19, .kind = kSmash, .a = kHead, .b = 0},
    {.code = kAnyCode, .first = 18, .last = 18, .kind = kImpact, .a = -1, .b = 4, .c = 1},
    {.code = kAnyCode, .first = 18, .last = 18, .kind = kBounce, .a = 0, .b = 5},
};
// The empty braces stand for no bends. MoveRows holds spans, not copies, so the tables must
// outlive it, as these namespace constants do. The rows all use kAnyCode, so the group test can
// stay null.
constexpr MoveRows kBackslideRows{kBackslidePhases, kBackslideLayers, {}, kBackslideMotions, kBackslideEvents};

// The sitting neckbreaker eases in faster out of the tie-up than out of a counter.
constexpr Phase kSittingPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 8, .gPose = 416, .vPose = 234, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kGFromV, .at = -50},
    {.code = kAnyCode, .first = 9, .last = 13, .gPose = 418, .vPose = 922, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -35},
    {.code = kAnyCode, .first = 14, .last = kLastTick, .gPose = 421, .vPose = 923, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -35},
};
// Only the first phase differs, with an easing of 3 in place of 2. The others are taken from
// kSittingPhases by index, so adding or reordering phases there changes this table too.
constexpr Phase kSittingCounteredPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 8, .gPose = 416, .vPose = 234, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kGFromV, .at = -50},
    kSittingPhases[1],
    kSittingPhases[2],
};
// The first row has an empty mask and serves only to set V's depth for the whole move. The other
// two leave that depth alone, as their victim value is 0.
constexpr Layer kSittingLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kG, .mask = 0, .z = 0},
    {.code = kAnyCode, .first = kFirstTick, .last = 13, .victim = 0, .who = kV, .mask = Limb(kHead),
     .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 13, .victim = 0, .who = kG, .mask = kLeftArmMask,
     .z = -2000},
};
constexpr Bend kSittingBends[] = {{.code = kAnyCode, .first = kFirstTick, .last = 5, .who = kG,
                                   .limb = kRightFoot, .angle = -60}};
// The jump is an arc written by hand: both bodies are raised 15 at tick 6, 30 at 7 and 8, and 15
// at 9. The forward drift overlaps it at tick 9 and runs on to 13.
constexpr Motion kSittingMotions[] = {
    {.code = kAnyCode, .first = 6, .last = 6, .who = kBoth, .shift = kRaise, .n = 15},
    {.code = kAnyCode, .first = 7, .last = 8, .who = kBoth, .shift = kRaise, .n = 30},
    {.code = kAnyCode, .first = 9, .last = 9, .who = kBoth, .shift = kRaise, .n = 15},
    {.code = kAnyCode, .first = 9, .last = 13, .who = kBoth, .shift = kAlongG, .n = 1},
};
// Counters, reversal and break are all rolled at tick 8, the last tick before kSmash starts
// landing the bodies at 9. Its c of 1 brings the grappler into the landing, which the backslide's
// row doesn't do.
constexpr Event kSittingEvents[] = {
    {.code = kAnyCode, .first = 2, .last = 2, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kCounter, .a = 2, .b = kAnimBackslide, .c = 4},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kCounter, .a = 0, .b = kAnimCrucifixPowerbomb, .c = 21},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kCounterDraw, .a = 1, .b = kAnimSittingNeckbreaker,
     .c = kAnimFallingNeckbreaker, .d = 0},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 9, .last = 13, .kind = kSmash, .a = kHips, .b = 0, .c = 1},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kImpact, .a = 3, .b = 7, .c = 2},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kBounce, .a = 10, .b = 10},
};
constexpr MoveRows kSittingRows{kSittingPhases, kSittingLayers, kSittingBends, kSittingMotions, kSittingEvents};
constexpr MoveRows kSittingCounteredRows{kSittingCounteredPhases, kSittingLayers, kSittingBends, kSittingMotions,
                                         kSittingEvents};

// kCentre measures from the midpoint along each body's own facing, and the two face opposite ways,
// so they end up back to back at twice the distance: 50 apart, then 80, then 104. From tick 13 a
// vPose of 0 leaves V's pose alone, as V is let go on that tick.
constexpr Phase kFallingPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .gPose = 416, .vPose = 234, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kCentre, .at = 25},
    {.code = kAnyCode, .first = 6, .last = 8, .gPose = 424, .vPose = 922, .gEase = 2, .vEase = 3,
     .facing = kFacingG, .place = kCentre, .at = 40},
    {.code = kAnyCode, .first = 9, .last = 12, .gPose = 422, .vPose = 924, .gEase = 2, .vEase = 3,
     .facing = kFacingG, .place = kCentre, .at = 52},
    {.code = kAnyCode, .first = 13, .last = kLastTick, .gPose = kPoseRolledOntoSeat, .vPose = 0, .gEase = 3, .vEase = 3},
};
// Differs from kFallingPhases only up to tick 5, so a move that enters at tick 6 plays the same
// whichever table is chosen.
constexpr Phase kFallingCounteredPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .gPose = 416, .vPose = 234, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kCentre, .at = 25},
    kFallingPhases[1],
    kFallingPhases[2],
    kFallingPhases[3],
};
constexpr Layer kFallingLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 12, .victim = -1, .who = kV, .mask = Limb(kHead),
     .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 12, .victim = -1, .who = kG, .mask = kLeftArmMask,
     .z = -2000},
};
constexpr Bend kFallingBends[] = {{.code = kAnyCode, .first = 6, .last = 8, .who = kV, .limb = kHips,
                                   .angle = -10}};
// The same arc as the sitting version, one tick earlier. The last row moves G alone, since by then
// V has been released.
constexpr Motion kFallingMotions[] = {
    {.code = kAnyCode, .first = 5, .last = 5, .who = kBoth, .shift = kRaise, .n = 15},
    {.code = kAnyCode, .first = 6, .last = 7, .who = kBoth, .shift = kRaise, .n = 30},
    {.code = kAnyCode, .first = 8, .last = 8, .who = kBoth, .shift = kRaise, .n = 15},
    {.code = kAnyCode, .first = kFirstTick, .last = 12, .who = kBoth, .shift = kAlongG, .n = 1},
    {.code = kAnyCode, .first = 13, .last = 17, .who = kG, .shift = kAlongOwn, .n = 1},
};
// All the ways out are rolled at tick 5, in listed order. The bounce at 13 fires inside PlayRows,
// ahead of the release made on that same tick, so it can still reach V.
constexpr Event kFallingEvents[] = {
    {.code = kAnyCode, .first = 2, .last = 2, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kCounter, .a = 1, .b = kAnimBackslide, .c = 4},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kCounter, .a = 0, .b = kAnimCrucifixPowerbomb, .c = 21},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kCounterDraw, .a = 1, .b = kAnimSittingNeckbreaker,
     .c = kAnimFallingNeckbreaker, .d = 0},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 6, .last = 12, .kind = kSmash, .a = kHips, .b = 0, .c = 1},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kImpact, .a = 3, .b = 6, .c = 2},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kBounce, .a = 10, .b = 10},
};
constexpr MoveRows kFallingRows{kFallingPhases, kFallingLayers, kFallingBends, kFallingMotions, kFallingEvents};
constexpr MoveRows kFallingCounteredRows{kFallingCounteredPhases, kFallingLayers, kFallingBends, kFallingMotions,
                                         kFallingEvents};

// The grappler passes the victim from front to back while V keeps its facing. With V at 100 facing
// 1, G heads for 125, then 90, then 70. The last phase names the clothesline's code, since the
// step-through has branched away by then.
constexpr Phase kClotheslinePhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 925, .vPose = 926, .gEase = 2, .vEase = 2,
     .facing = kGFacesV, .place = kGFromV, .at = 25, .lift = kGByV, .k = 0.1},
    {.code = kAnyCode, .first = 4, .last = 6, .gPose = 927, .vPose = 928, .gEase = 2, .vEase = 2,
     .facing = kGFacesV, .place = kGFromV, .at = -10, .lift = kGByV, .k = 0.15},
    {.code = kAnimFallingClothesline, .first = 7, .last = 11, .gPose = 929, .vPose = 930, .gEase = 3,
     .vEase = 3, .facing = kGFacesV, .place = kGFromV, .at = -30},
};
constexpr Layer kClotheslineLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 6, .victim = 1, .who = kV, .mask = kLeftArmMask,
     .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 6, .victim = 1, .who = kG, .mask = kRightArmMask,
     .z = 2000},
};
// Both bodies move by the same amount before placing, so the drift carries the pair along without
// changing the gap that the phases then ease.
constexpr Motion kClotheslineMotions[] = {{.code = kAnyCode, .first = 4, .last = 12, .who = kBoth,
                                           .shift = kAlongG, .n = 2, .beforePlacing = true}};
// The branch at tick 5 enters the falling neckbreaker at 6, past that move's own entry turn and
// its rolls at tick 5. The rows naming kAnimFallingClothesline are the landing, which the
// step-through must not play as well.
constexpr Event kClotheslineEvents[] = {
    {.code = kAnyCode, .first = 3, .last = 3, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 3, .last = 3, .kind = kCounter, .a = 2, .b = 286, .c = 7},
    {.code = kStepThrough, .first = 5, .last = 5, .kind = kBranch, .a = kAnimFallingNeckbreaker, .b = 6},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kBreak, .a = 2, .b = 1},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kCounterDraw, .a = 0, .b = kAnimReverseShoulderBreaker,
     .c = kAnimCrucifixPowerbomb, .d = 10},
    {.code = kAnimFallingClothesline, .first = 7, .last = 11, .kind = kSmash, .a = kHips, .b = 0, .c = 1},
    {.code = kAnimFallingClothesline, .first = 9, .last = 9, .kind = kImpact, .a = 2, .b = 5, .c = 2},
    // Laid down by the arm across its neck, the victim may be held there in a headlock.
    {.code = kAnimFallingClothesline, .first = 11, .last = 11, .kind = kHold, .a = kAnimLyingHeadlock, .b = 4,
     .c = 0},
    {.code = kAnimFallingClothesline, .first = 12, .last = 12, .kind = kBounce, .a = 10, .b = 10},
};
constexpr MoveRows kClotheslineRows{kClotheslinePhases, kClotheslineLayers, {}, kClotheslineMotions,
                                    kClotheslineEvents};


}  // namespace

// After the turn, V's phase facing puts the two back to back. With G at 100 facing 1 and V in
// front of it, G turns to -1, V to 1, and V's target is 100 + (-1)(-60) = 160, still on the side
// where it stood.
void Backslide(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimBackslide) return;
  HoldFeet(g, G, V, false);
  // Read before PlayRows, so the tests below go by the tick this frame began with.
  const int tick = g.pAnimTim[G];
  // Out of a tie-up or a parry the grappler turns its back first: the two end back to back.
  if (tick == 1 && V > 0 && TurnsIn(g, G, V)) g.pDir[G] = g.pDir[V];
  if (!PlayRows(g, G, V, kAnimBackslide, kBackslideRows)) return;
  // Asked only after PlayRows, because an event in it may have parted the pair; 0 then skips the
  // placing below.
  const int held = HeldVictim(g, G, V);
  // A victim pushed against a wall stays where it is and the grappler rolls onto it.
  if (tick >= 16 && held > 0) {
    // Both branches aim for the same spacing and differ only in who moves. With G at 100 facing 1,
    // V heads for 140; with V held at 140 facing -1, G heads for 100.
    if (g.pFrictionX[held] > 0) {
      g.pX[G] = SmoothTransition(g.pX[G], g.pX[held] + g.pDir[held] * 40, g.pTransition[G]);
    } else {
      g.pX[held] = SmoothTransition(g.pX[held], g.pX[G] + g.pDir[G] * 40, g.pTransition[held]);
    }
  }
  if (tick < 20) return;
  // Must come before ReleaseVictim: V is told how it leaves the pin only while it is still held.
  // The release then sets V's stagger point 30 behind it, as d is negative along V's own facing.
  PinReleases(g, G, V, kAnimAllFours, kAnimBackFallBehind);
  ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing, .d = -30,
                          .vCode = kAnimBackFallBehind});
  GrapplerDown(g, G, kAnimAllFours, 0, 0);
}

void SittingNeckbreaker(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimSittingNeckbreaker) return;
  HoldFeet(g, G, V, true);
  EnterAt(g, G, V, 1);
  // Read after EnterAt, which may have raised the tick to 1. A value taken earlier could miss the
  // turn and the body snap below, which test for exactly 1.
  const int tick = g.pAnimTim[G];
  if (tick == 1 && TurnsIn(g, G, V)) g.pDir[G] = -g.pDir[G];
  // Only the tie-up gets the quick rows. A parry catch turns G as well, yet plays the slower ones.
  const MoveRows& rows = g.pOldAnim[G] == kAnimTieUp ? kSittingRows : kSittingCounteredRows;
  if (!PlayRows(g, G, V, kAnimSittingNeckbreaker, rows)) return;
  if (tick == 1) SharpTransition(g, G, kBody, 416);
  if (tick < 18) return;
  // Asked before the release, since afterwards the victim no longer counts as held and its fall
  // would make no sound.
  const int held = HeldVictim(g, G, V);
  if (held > 0) ProduceSound(g, g.sFall, g.pX[held], g.pY[held], 0.25);
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongGFacing, .d = 0, .vCode = kAnimBackFallAhead,
                          .vTick = 9});
  GrapplerDown(g, G, kAnimHurtOnBack, 0, 0, 4);
}

// Other moves may enter this one late, as the step-through does at tick 6. EnterAt lifts only
// ticks below 2, so such an entry passes over the turn and the body snap at 2.
void FallingNeckbreaker(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimFallingNeckbreaker) return;
  HoldFeet(g, G, V, true);
  EnterAt(g, G, V, 2);
  const int tick = g.pAnimTim[G];
  if (tick == 2 && TurnsIn(g, G, V)) g.pDir[G] = -g.pDir[G];
  const MoveRows& rows = g.pOldAnim[G] == kAnimTieUp ? kFallingRows : kFallingCounteredRows;
  if (!PlayRows(g, G, V, kAnimFallingNeckbreaker, rows)) return;
  if (tick == 2) SharpTransition(g, G, kBody, 416);
  // The victim is let go on landing; the grappler lies on a while alone.
  if (tick == 13) {
    // A draw of 0 picks the fall ahead, anything else the plain back fall.
    const bool forward = Rnd(g, 0, 1) == 0;
    ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongGFacing, .d = 0,
                            .vCode = forward ? kAnimBackFallAhead : kAnimBackFall});
  }
  // Between the release at 13 and this tick G's code stays the same, so the function keeps playing
  // G's last pose with no victim held.
  if (tick >= 17) GrapplerDown(g, G, kAnimHurtOnBack, 0, 0, 4);
}

void FallingClothesline(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kAnimFallingClothesline && code != kStepThrough) return;
  HoldFeet(g, G, V, true);
  EnterAt(g, G, V, 1);
  const int tick = g.pAnimTim[G];
  // Played before PlayRows, so it is heard even if a counter at tick 3 takes the move over, but
  // not while the move is rewound.
  if (tick == 3 && !Reversing(g, V)) ProduceSound(g, g.sSwing, g.pX[G], g.pY[G], 0.5);
  if (!PlayRows(g, G, V, code, kClotheslineRows) || tick < 12) return;
  // Knocked flat or sent rolling forward, the victim's stagger point lies the way it goes.
  const int fall = Rnd(g, kAnimBackFallBehind, kAnimBackFallAhead);
  // Distances run along V's own facing: the fall ahead puts the stagger point 20 in front of V,
  // any other draw 20 behind. The feet lines move one unit in opposite directions.
  ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing,
                          .d = fall == kAnimBackFallAhead ? 20.0 : -20.0, .vCode = fall});
  GrapplerDown(g, G, kAnimBackFallAhead, 9, 30);
}
