/*
 * Plays five moves, one frame per call, each doing nothing unless the grappler's animation is its
 * own code. All but the plancha hold the feet first. Where the grappler turns about in mid-move,
 * the turn is made before PlayRows, so that the tables place the victim by the new facing. A false
 * from PlayRows ends the frame; otherwise the function adds its sharp limb changes and, on its
 * last tick, releases the victim before giving the grappler its next animation. The counter rows
 * of the back body drop name both presses, so a pair can pass from one function here to another.
 */
#include "grapple/body_drops.h"

#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "characters/pose_library.h"
#include "characters/pose_tables.h"
#include "grapple/move_rows.h"
#include "shell/game.h"

namespace {

constexpr int kDragonScrew = 340, kTakedown = 341, kBackBodyDrop = 342, kPlancha = 343, kBodyPress = 344;
constexpr int kPainStretch = 417;
// LeapingBodyPress compares the grappler's old code with these: 345 itself, and every code from
// 1000 up, take away its extra travel.
constexpr int kBouncingOff = 345, kFirstStrike = 1000;

// The offset changes sign with the grappler's two turns, at 7 and 10, so the victim stays on one
// side. Counted along the facing from a grappler at 100 facing 1, it stands at 150 up to tick 6;
// at 7 the facing is -1 and -60 gives 160; at 10 the facing is 1 again and 60 gives 160. Ticks 10
// to 13 have a row each because the two change at different times: the grappler goes to pose 8 at
// 11, the victim to 62 at 12, and at 13 only the grappler's ease drops from 3 to 2.
constexpr Phase kDragonScrewPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 653, .vPose = 119, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 4, .last = 6, .gPose = 768, .vPose = 119, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 7, .last = 9, .gPose = 767, .vPose = 770, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = -60},
    {.code = kAnyCode, .first = 10, .last = 10, .gPose = 771, .vPose = 769, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 60},
    {.code = kAnyCode, .first = 11, .last = 11, .gPose = 8, .vPose = 769, .gEase = 3, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 60},
    {.code = kAnyCode, .first = 12, .last = 12, .gPose = 8, .vPose = 62, .gEase = 3, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 60},
    {.code = kAnyCode, .first = 13, .last = 13, .gPose = 8, .vPose = 62, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 60},
    {.code = kAnyCode, .first = 14, .last = 15, .gPose = 8, .vPose = 61, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 60},
};
constexpr Layer kDragonScrewLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .victim = 1, .who = kG, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = 4, .last = 6, .victim = -1, .who = kG, .mask = kLeftArmMask, .z = -2000},
    {.code = kAnyCode, .first = 7, .last = 9, .victim = 1, .who = kG, .mask = kRightArmMask, .z = 2000},
    {.code = kAnyCode, .first = 7, .last = 9, .victim = 1, .who = kBoth, .mask = kLeftArmMask, .z = -2000},
    {.code = kAnyCode, .first = 10, .last = kLastTick, .victim = 1, .who = kG, .mask = kRightArmMask,
     .z = 2000},
};
constexpr Motion kDragonScrewMotions[] = {{.code = kAnyCode, .first = 15, .last = 15, .who = kV,
                                           .shift = kRaise, .n = -20}};
// The reversal is offered on 6, before the first turn at 7. The hold row sits on 15, the last tick
// of the tables, since DragonScrew releases the victim on 16.
constexpr Event kDragonScrewEvents[] = {
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kSwing, .a = 50},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kPain, .a = 50},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 10, .last = 15, .kind = kSmash, .a = 1, .b = 0},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kImpact, .a = 1, .b = 5, .c = 2},
    {.code = kAnyCode, .first = 15, .last = 15, .kind = kBounce, .a = 0, .b = 10},
    // Twisted down onto its back, the victim may be held there by the leg.
    {.code = kAnyCode, .first = 15, .last = 15, .kind = kHold, .a = 403, .b = 0, .c = 0},
};
constexpr MoveRows kDragonScrewRows{kDragonScrewPhases, kDragonScrewLayers, {}, kDragonScrewMotions,
                                    kDragonScrewEvents};

// The grip and the lift; a pair that comes out of the stretch on the ground eases slower.
constexpr Phase kTakedownPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 1, .gPose = 29, .vPose = 464, .gEase = 3, .vEase = 3,
     .facing = kTakesV, .place = kVAt, .at = -45},
    {.code = kAnyCode, .first = 2, .last = 3, .gPose = 463, .vPose = 464, .gEase = 3, .vEase = 3,
     .facing = kTakesV, .place = kVAt, .at = -45},
    {.code = kAnyCode, .first = 4, .last = 6, .gPose = 774, .vPose = 775, .gEase = 2, .vEase = 2,
     .facing = kTakesV, .place = kVAt, .at = 0},
    {.code = kAnyCode, .first = 7, .last = 9, .gPose = 776, .vPose = 777, .gEase = 2, .vEase = 2,
     .facing = kAway, .place = kVAt, .at = 30},
    {.code = kAnyCode, .first = 10, .last = 13, .gPose = 778, .vPose = 779, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -70},
};
// Only the first two rows differ from the plain table, with an ease of 5 in place of 3. The other
// three are taken by index, so a row put in or removed near the top of kTakedownPhases would shift
// them onto the wrong ticks.
constexpr Phase kTakedownFromStretchPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 1, .gPose = 29, .vPose = 464, .gEase = 5, .vEase = 5,
     .facing = kTakesV, .place = kVAt, .at = -45},
    {.code = kAnyCode, .first = 2, .last = 3, .gPose = 463, .vPose = 464, .gEase = 5, .vEase = 5,
     .facing = kTakesV, .place = kVAt, .at = -45},
    kTakedownPhases[2],
    kTakedownPhases[3],
    kTakedownPhases[4],
};
constexpr Layer kTakedownLayers[] = {
    {.code = kAnyCode, .first = 4, .last = 13, .victim = 1, .who = kG, .mask = kRightArmMask, .z = 2000},
    {.code = kAnyCode, .first = 4, .last = 13, .victim = 1, .who = kV, .mask = kLeftArmMask, .z = -2000},
};
// The grappler's arm reaches up round the head for the grip.
constexpr Bend kTakedownBends[] = {{.code = kAnyCode, .first = kFirstTick, .last = 1, .who = kG, .limb = 8,
                                    .angle = 20}};
constexpr Motion kTakedownMotions[] = {
    {.code = kAnyCode, .first = 13, .last = 13, .who = kG, .shift = kRaise, .n = -10},
    {.code = kAnyCode, .first = 13, .last = 13, .who = kV, .shift = kRaise, .n = -20},
};
// HeadlockTakedown releases on 13, the same tick as the bounce and the hold here. They still come
// first, because PlayRows runs ahead of the release, and a false from it leaves the pair together.
constexpr Event kTakedownEvents[] = {
    {.code = kAnyCode, .first = 3, .last = 3, .kind = kStepAt, .a = 0.5},
    {.code = kAnyCode, .first = 3, .last = 3, .kind = kBack},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 9, .last = 13, .kind = kSmash, .a = 3, .b = 1},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kImpact, .a = 1, .b = 5, .c = 2},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kBounce, .a = 5, .b = 10},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kHold, .a = kAnimLyingHeadlock, .b = 4, .c = 0},
};
constexpr MoveRows kTakedownRows{kTakedownPhases, kTakedownLayers, kTakedownBends, kTakedownMotions,
                                 kTakedownEvents};
constexpr MoveRows kTakedownFromStretchRows{kTakedownFromStretchPhases, kTakedownLayers, kTakedownBends,
                                            kTakedownMotions, kTakedownEvents};

// Placement stops after tick 9. From 10 the victim is unplaced and moves only by its motion rows,
// four ticks of 15 and four of 10, which carry it 100 further. Those rows go along the victim's
// own facing, so the grappler's turn at 14 does not bend its path.
constexpr Phase kBackBodyDropPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .gPose = 524, .vPose = 525, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 6, .last = 9, .gPose = 782, .vPose = 783, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -25, .lift = kVByG, .k = 1.3},
    {.code = kAnyCode, .first = 10, .last = 13, .gPose = 784, .vPose = 785, .gEase = 3, .vEase = 3,
     .facing = kFacingKept, .place = kUnplaced, .at = 0, .lift = kVByG, .k = 0.8},
    {.code = kAnyCode, .first = 14, .last = 17, .gPose = 1, .vPose = 534, .gEase = 3, .vEase = 3},
};
constexpr Layer kBackBodyDropLayers[] = {{.code = kAnyCode, .first = kFirstTick, .last = kLastTick,
                                          .victim = -1, .who = kBoth, .mask = kRightArmMask, .z = 2000}};
// The victim carries on over the grappler's back and away.
constexpr Motion kBackBodyDropMotions[] = {
    {.code = kAnyCode, .first = 10, .last = 13, .who = kV, .shift = kAlongOwn, .n = 15},
    {.code = kAnyCode, .first = 14, .last = 17, .who = kV, .shift = kAlongOwn, .n = 10},
};
// The counters and the break all share tick 7, after the reversal on 6 and before the throw out on
// 9. The row for kPlancha carries 14, the first tick on which Plancha acts, so that number and the
// guard in Plancha belong together.
constexpr Event kBackBodyDropEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kLowHead},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kSwing, .a = 50},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kPain, .a = 50},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kCounter, .a = 1, .b = 265, .c = 8},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kCounter, .a = 0, .b = 281, .c = 8},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kCounter, .a = 0, .b = kPlancha, .c = 14},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kCounter, .a = 1, .b = kBodyPress, .c = 1},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kCounter, .a = 1, .b = 345, .c = 11},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kBreak, .a = 0, .b = 1},
    // The victim still faces the grappler here, so its own facing is against the grappler's.
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kThrowOut, .a = -1, .b = 83},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kThrowOut, .a = -1, .b = 80},
    {.code = kAnyCode, .first = 14, .last = 18, .kind = kSmash, .a = 1, .b = 1},
    {.code = kAnyCode, .first = 15, .last = 15, .kind = kImpact, .a = 1, .b = 6, .c = 0},
    {.code = kAnyCode, .first = 17, .last = 17, .kind = kBounce, .a = 0, .b = 10},
};
constexpr MoveRows kBackBodyDropRows{kBackBodyDropPhases, kBackBodyDropLayers, {}, kBackBodyDropMotions,
                                     kBackBodyDropEvents};

// The grappler comes down across the victim; both slide on together.
constexpr Phase kPlanchaPhases[] = {
    {.code = kAnyCode, .first = 14, .last = 17, .gPose = 786, .vPose = 787, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kGFromV, .at = -10, .lift = kGByV, .k = 0.45},
    {.code = kAnyCode, .first = 18, .last = 21, .gPose = 788, .vPose = 789, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kGFromV, .at = -20},
    {.code = kAnyCode, .first = 22, .last = 22, .gPose = 0, .vPose = 176, .gEase = 3, .vEase = 3},
};
constexpr Layer kPlanchaLayers[] = {
    {.code = kAnyCode, .first = 14, .last = kLastTick, .victim = -1, .who = kG,
     .mask = kLeftLegMask | kLeftArmMask, .z = -2000},
    {.code = kAnyCode, .first = 18, .last = kLastTick, .victim = 0, .who = kV, .mask = kRightArmMask,
     .z = 2000},
};
// The placement sets the grappler from the victim, so both have to be shifted: a shift of the
// grappler alone would be lost at the next placement. Eight ticks of 5 make a slide of 40.
constexpr Motion kPlanchaMotions[] = {
    {.code = kAnyCode, .first = 14, .last = 17, .who = kBoth, .shift = kAlongG, .n = 5},
    {.code = kAnyCode, .first = 18, .last = 21, .who = kBoth, .shift = kAlongG, .n = 5,
     .beforePlacing = true},
};
constexpr Event kPlanchaEvents[] = {
    {.code = kAnyCode, .first = 17, .last = 17, .kind = kBreak, .a = 2, .b = 1},
    {.code = kAnyCode, .first = 17, .last = 21, .kind = kSmash, .a = 1, .b = 1},
    {.code = kAnyCode, .first = 19, .last = 19, .kind = kImpact, .a = 1, .b = 5, .c = 2},
    {.code = kAnyCode, .first = 21, .last = 21, .kind = kBounce, .a = 10, .b = 10},
};
constexpr MoveRows kPlanchaRows{kPlanchaPhases, kPlanchaLayers, {}, kPlanchaMotions, kPlanchaEvents};

constexpr Phase kBodyPressPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .gPose = 791, .vPose = 790, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kGFromV, .at = 15, .lift = kGByV, .k = 0.35},
    {.code = kAnyCode, .first = 5, .last = 8, .gPose = 792, .vPose = 787, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kGFromV, .at = 10, .lift = kGByV, .k = 0.1},
    {.code = kAnyCode, .first = 9, .last = 12, .gPose = 793, .vPose = 789, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kGFromV, .at = -10},
};
constexpr Layer kBodyPressLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kG,
     .mask = kLeftLegMask | kLeftArmMask, .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 0, .who = kBoth,
     .mask = kRightArmMask, .z = 2000},
};
// The last chances, the counter to 428 and the hold for the mounted punches, stand on 12, one tick
// ahead of the release in LeapingBodyPress.
constexpr Event kBodyPressEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kCounter, .a = 1, .b = 286, .c = 7},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kBreak, .a = 2, .b = 1},
    {.code = kAnyCode, .first = 8, .last = 12, .kind = kSmash, .a = 1, .b = 1},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kImpact, .a = 1, .b = 5, .c = 2},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kBounce, .a = 5, .b = 5},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kCounter, .a = 1, .b = 428, .c = 0},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kHold, .a = kAnimMountedPunches, .b = 6, .c = 0},
};
// The motion table is left empty because the slide depends on the animation the press came from.
// LeapingBodyPress tests that and moves the pair itself.
constexpr MoveRows kBodyPressRows{kBodyPressPhases, kBodyPressLayers, {}, {}, kBodyPressEvents};

void TurnAbout(Game& g, int p) { g.pDir[p] = -g.pDir[p]; }

}  // namespace

void DragonScrew(Game& g, int G, int V) {
  if (g.pAnim[G] != kDragonScrew) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  // The leg is twisted round twice, so the victim comes down where it started.
  if (tick == 7 || tick == 10) TurnAbout(g, G);
  // Both turns have to be done by now: the rows of 7 and 10 give offsets meant for the facing
  // after the turn, and with the old one the victim would land on the wrong side of the grappler.
  if (!PlayRows(g, G, V, kDragonScrew, kDragonScrewRows)) return;
  const int held = HeldVictim(g, G, V);
  // The legs go sharply to 770, the pose the victim's phase begins on this tick. The numbers are
  // repeated from the table, here and at tick 10, so a pose changed there must be changed here
  // too.
  if (tick == 7 && held > 0) {
    SharpTransition(g, held, 6, 770);
    SharpTransition(g, held, 7, 770);
  }
  if (tick == 10) {
    SharpTransition(g, G, 1, 771);
    if (held > 0) {
      for (const int limb : {1, 6, 7}) SharpTransition(g, held, limb, 769);
    }
    for (int limb = 4; limb <= 7; ++limb) SharpTransition(g, G, limb, 771);
  }
  if (tick < 16) return;
  ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing, .d = 0, .vCode = kAnimLyingBack,
                          .vTick = 2});
  // Written after the release, with held read beforehand, so the victim just let go is the one
  // that sells.
  if (held > 0) g.pSell[held] = 61;
  ChangeAnim(g, G, kAnimGroggy);
}

void HeadlockTakedown(Game& g, int G, int V) {
  if (g.pAnim[G] != kTakedown) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  // The turn comes before the rows of tick 10, whose offset of -70 is meant for the new facing.
  // With the grappler at 100 facing 1, the victim is at 130 on tick 9; after the turn, -1 times
  // -70 puts it at 170, still on the same side.
  if (tick == 10) {
    TurnAbout(g, G);
    SharpTransition(g, G, 1, 778);
  }
  // The old animation is looked up on every frame, so the choice of table holds for the move as
  // long as pOldAnim keeps its value. Only the ease of ticks up to 3 depends on it.
  const MoveRows& rows = g.pOldAnim[G] == kPainStretch ? kTakedownFromStretchRows : kTakedownRows;
  if (!PlayRows(g, G, V, kTakedown, rows)) return;
  // These two limbs go to the grip pose sharply, whichever ease the chosen table gives. Limb 8 is
  // also the one kTakedownBends turns by 20 on the same ticks.
  if (tick <= 1) {
    SharpTransition(g, G, 2, 29);
    SharpTransition(g, G, 8, 29);
  }
  if (tick < 13) return;
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongVFacing, .d = 30, .vCode = kBackFall});
  // The grappler rolls off onto its front.
  ChangeAnim(g, G, kAnimAllFours);
  // The frame and the limbs are set after ChangeAnim, so they belong to the new animation. The
  // turn that follows cancels the one made at tick 10.
  g.pAnimFrame[G] = kPoseFaceDown;
  TurnAbout(g, G);
  // Limb 1 is written outright, pose angle plus the grappler's own offset, so it does not swing
  // round from the old facing. Limb 2 gets its change to the same pose through SharpTransition.
  g.pLimbA[G][1] = g.frameA[PoseFrame(g, 56)][1] + g.pLimbOffsetA[G][1];
  SharpTransition(g, G, 2, 56);
}

void BackBodyDrop(Game& g, int G, int V) {
  if (g.pAnim[G] != kBackBodyDrop) return;
  HoldFeet(g, G, V, false);
  // Tick 0 is played only when Reversing holds for the victim; otherwise the timer is lifted to 1
  // at once. The tick is read after this line, so the rows of this very frame already see 1.
  if (g.pAnimTim[G] < 1 && !Reversing(g, V)) g.pAnimTim[G] = 1;
  const int tick = g.pAnimTim[G];
  // The grappler straightens up facing the way the victim went over.
  if (tick == 14) TurnAbout(g, G);
  if (!PlayRows(g, G, V, kBackBodyDrop, kBackBodyDropRows) || tick < 18) return;
  ReleaseVictim(g, G, V, {.gDy = 0, .vDy = 0, .stagger = kAlongVFacing, .d = 40, .vCode = kBackFall});
  ChangeAnim(g, G, kAnimIdle);
}

void Plancha(Game& g, int G, int V) {
  // The leaping lead-in plays ticks 0-13 and keeps the feet on every tick.
  if (g.pAnim[G] != kPlancha || g.pAnimTim[G] < 14) return;
  if (!PlayRows(g, G, V, kPlancha, kPlanchaRows) || g.pAnimTim[G] < 22) return;
  // PinReleases gets the same two codes that the release and GrapplerDown use below. A new ending
  // for either wrestler has to be entered in both places.
  PinReleases(g, G, V, kAnimGroggy, kAnimBackFall);
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongVFacing, .d = -20, .vCode = kAnimBackFall});
  GrapplerDown(g, G, kAnimGroggy, 0, 0);
}

void LeapingBodyPress(Game& g, int G, int V) {
  if (g.pAnim[G] != kBodyPress) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  // Out of a bounce off the ropes or a strike the press lands where it is.
  const int before = g.pOldAnim[G];
  // Ticks 5 to 13 are nine steps of 5, so a press with an old code of 342 travels 45, while one
  // with 345 or 1000 travels nothing. Both wrestlers move by the grappler's facing, and before
  // PlayRows, so the placement works from the shifted victim.
  if (tick >= 5 && tick <= 13 && before != kBouncingOff && before < kFirstStrike) {
    g.pX[G] += g.pDir[G] * 5;
    if (V > 0) g.pX[V] += g.pDir[G] * 5;
  }
  // Tick 13 has no phase of its own: the last rows end on 12, and this extra frame goes to the
  // final step of the slide and the release.
  if (!PlayRows(g, G, V, kBodyPress, kBodyPressRows) || tick < 13) return;
  PinReleases(g, G, V, kAnimAllFours, kAnimBackFall);
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongVFacing, .d = 0, .vCode = kAnimBackFall});
  GrapplerDown(g, G, kAnimAllFours, 0, 0);
}
