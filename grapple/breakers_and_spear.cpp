/*
 * Plays the code breaker, the spear and the leg grab, one frame per call, each acting only while
 * the grappler's animation is its own. PlayRows works the tables, and a false from it ends the
 * frame. The code breaker then makes further calls that can put the grappler into another
 * animation, so it checks pAnim again after those before it goes on. The first two moves end by
 * releasing the victim and putting the grappler down. The leg grab has no release and leaves
 * through a branch row with the victim still held.
 */
#include "grapple/breakers_and_spear.h"

#include "animation/object_calls.h"
#include "characters/figure_renderer.h"
#include "grapple/holds.h"
#include "grapple/move_rolls.h"
#include "grapple/move_rows.h"
#include "animation/object_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

constexpr int kCodeBreaker = 337, kSpear = 338;

// Up to tick 12 the grappler is placed from the victim, who stands as the anchor for the jump.
// From 13 the roles swap and the victim is placed 40 from the grappler, so a motion meant to last
// has to move whichever of the two is the anchor on that tick.
constexpr Phase kCodeBreakerPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 513, .vPose = 514, .gEase = 2, .vEase = 2,
     .facing = kGFacesV, .place = kGFromV, .at = 50},
    {.code = kAnyCode, .first = 4, .last = 7, .gPose = 515, .vPose = 516, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kGFromV, .at = 35, .lift = kGByV, .k = 0.55},
    {.code = kAnyCode, .first = 8, .last = 12, .gPose = 718, .vPose = 719, .gEase = 3, .vEase = 3,
     .facing = kGFacesV, .place = kGFromV, .at = 50, .lift = kGByV, .k = 0.15},
    {.code = kAnyCode, .first = 13, .last = kLastTick, .gPose = 720, .vPose = 721, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 40},
};
constexpr Layer kCodeBreakerLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kG,
     .mask = kLeftArmMask | kLeftLegMask, .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kV, .mask = kRightArmMask,
     .z = 2000},
};
// The arms swing up into the jump.
constexpr Bend kCodeBreakerBends[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = 8, .angle = 45},
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = 9, .angle = -45},
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = 11, .angle = 45},
    {.code = kAnyCode, .first = 4, .last = 4, .who = kG, .limb = 12, .angle = -45},
};
constexpr Motion kCodeBreakerMotions[] = {
    {.code = kAnyCode, .first = 16, .last = 16, .who = kG, .shift = kRaise, .n = -10},
    {.code = kAnyCode, .first = 16, .last = 16, .who = kV, .shift = kRaise, .n = -20},
};
// No break row stands here, because CodeBreaker calls BreakMove itself on 12. The counters on 11
// come before the landing rows that start on 13. One of them leads to 338, which is the spear
// below, and another enters 344 at 5, where that press begins its second phase.
constexpr Event kCodeBreakerEvents[] = {
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kReversal, .a = 2},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kCounter, .a = 1, .b = 286, .c = 7},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kCounter, .a = 2, .b = 226, .c = 20},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kCounter, .a = 1, .b = 338, .c = 0},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kCounter, .a = 1, .b = 344, .c = 5},
    {.code = kAnyCode, .first = 13, .last = 17, .kind = kSmash, .a = 3, .b = 0},
    {.code = kAnyCode, .first = 14, .last = 14, .kind = kImpact, .a = 2, .b = 8, .c = 2},
    {.code = kAnyCode, .first = 16, .last = 16, .kind = kBounce, .a = 5, .b = 10},
};
constexpr MoveRows kCodeBreakerRows{kCodeBreakerPhases, kCodeBreakerLayers, kCodeBreakerBends, kCodeBreakerMotions,
                                    kCodeBreakerEvents};

// The distances here are scales, 0.5 and then 0.3, not fixed lengths as in the other two moves.
// The last phase is open ended, but Spear releases on 14.
constexpr Phase kSpearPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .gPose = 761, .vPose = 762, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAtScale, .at = 0.5},
    {.code = kAnyCode, .first = 5, .last = 8, .gPose = 763, .vPose = 764, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAtScale, .at = 0.5},
    {.code = kAnyCode, .first = 9, .last = kLastTick, .gPose = 1358, .vPose = 58, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAtScale, .at = 0.3},
};
constexpr Layer kSpearLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kG,
     .mask = kLeftArmMask | kLeftLegMask, .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = -1, .who = kV, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 13, .victim = -1, .who = kV, .mask = kRightLegMask,
     .z = 2000},
};
// Both charge into each other before the placement draws them together.
constexpr Motion kSpearMotions[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 10, .who = kG, .shift = kAlongG, .n = 5,
     .beforePlacing = true},
    {.code = kAnyCode, .first = kFirstTick, .last = 10, .who = kV, .shift = kAlongOwn, .n = 5,
     .beforePlacing = true},
    {.code = kAnyCode, .first = 8, .last = 8, .who = kG, .shift = kRaise, .n = -10},
    {.code = kAnyCode, .first = 8, .last = 8, .who = kV, .shift = kRaise, .n = -20},
};
// Everything that can stop the spear before it hits shares tick 4: the reversal, the counter to
// 264 and the break. The smash rows begin on the next tick. The hold on 13 is the last chance
// before the release on 14.
constexpr Event kSpearEvents[] = {
    {.code = kAnyCode, .first = 2, .last = 2, .kind = kStepAt, .a = 1},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kLowHead},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kCounter, .a = 1, .b = 264, .c = 5},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kBreak, .a = 1, .b = 1},
    {.code = kAnyCode, .first = 5, .last = 8, .kind = kSmash, .a = 1, .b = 1},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kImpact, .a = 1, .b = 4, .c = 2},
    // The landing bounces whatever the victim answers with.
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kBounce, .a = 5, .b = 10},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kCounter, .a = 2, .b = kAnimFrontFaceLock, .c = 4},
    {.code = kAnyCode, .first = 13, .last = 13, .kind = kHold, .a = 424, .b = 6, .c = 0},
};
constexpr MoveRows kSpearRows{kSpearPhases, kSpearLayers, {}, kSpearMotions, kSpearEvents};

constexpr Phase kGrabLegsPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 2, .gPose = 765, .vPose = 766, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 3, .last = 6, .gPose = 772, .vPose = 773, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 7, .last = kLastTick, .gPose = 106, .vPose = 107, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
};
// Until tick 6 the victim's left arm is shifted by -4000 and its left leg by -2000, which keeps
// the two apart in depth as well as from the rest of the body. From 7 the set changes together
// with the pose.
constexpr Layer kGrabLegsLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 6, .victim = 1, .who = kG, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 6, .victim = 1, .who = kG, .mask = kLeftArmMask,
     .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 6, .victim = 1, .who = kV, .mask = kLeftArmMask,
     .z = -4000},
    {.code = kAnyCode, .first = kFirstTick, .last = 6, .victim = 1, .who = kV, .mask = kLeftLegMask,
     .z = -2000},
    {.code = kAnyCode, .first = 7, .last = kLastTick, .victim = 1, .who = kG, .mask = Limb(11) | Limb(12),
     .z = -5000},
    {.code = kAnyCode, .first = 7, .last = kLastTick, .victim = 1, .who = kV, .mask = kLeftLegMask,
     .z = -5000},
    {.code = kAnyCode, .first = 7, .last = kLastTick, .victim = 1, .who = kG, .mask = kRightArmMask,
     .z = 5000},
};
constexpr Motion kGrabLegsMotions[] = {{.code = kAnyCode, .first = 6, .last = 6, .who = kV, .shift = kRaise,
                                        .n = -20}};
// The branch is open from 10 to the last tick, so it does not hang on one exact frame. It is the
// only way out in this table apart from the counter on 7, and GrabLegs itself ends nothing.
constexpr Event kGrabLegsEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kImpact, .a = 1, .b = 2, .c = 1},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kBounce, .a = 0, .b = 10},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kCounter, .a = 1, .b = kAnimFrontFaceLock, .c = 4},
    // The pair goes down into the ground grapple at the victim's legs, still held.
    {.code = kAnyCode, .first = 10, .last = kLastTick, .kind = kBranch, .a = kAnimAtLegs, .b = 3},
};
constexpr MoveRows kGrabLegsRows{kGrabLegsPhases, kGrabLegsLayers, {}, kGrabLegsMotions, kGrabLegsEvents};

}  // namespace

void CodeBreaker(Game& g, int G, int V) {
  if (g.pAnim[G] != kCodeBreaker) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 2);
  // Read after SkipWhenRunning, so that if the timer is moved on there, the tests below use the
  // same tick as the rows.
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kCodeBreaker, kCodeBreakerRows)) return;
  if (tick == 11) {
    // This counter is made here because its code is drawn at random, 359 or 360, and a row can
    // hold only one fixed code. It comes after the four counter rows of the same tick.
    RiskCounter(g, G, V, 0, Rnd(g, 359, 360), 6);
    if (g.pAnim[G] != kCodeBreaker) return;
  }
  if (tick == 12) {
    // The break is tried before the counter to 433. If it has changed the animation, the check
    // below stops the counter from being tried on a move that is already over.
    BreakMove(g, G, V, 0, 3);
    if (g.pAnim[G] != kCodeBreaker) return;
    RiskCounter(g, G, V, 1, 433, 5);
    if (g.pAnim[G] != kCodeBreaker) return;
  }
  if (tick >= 13 && tick <= 17) FindSmashes(g, G, 1, 0);
  // A victim caught out of a dive is not rolled into the face lock.
  if (tick == 17 && V > 0 && g.pOldAnim[V] < kAnimLeapAim) {
    // The hold is tried on 17, one tick before the release. If it takes, pAnim has changed and the
    // return keeps the release code from pulling the new hold apart.
    SeamlessHold(g, G, V, kAnimFrontFaceLock, 4, 1);
    if (g.pAnim[G] != kCodeBreaker) return;
  }
  if (tick < 18) return;
  const int held = HeldVictim(g, G, V);
  // The victim staggers to a random point up to 50 behind its own facing: at 300, facing 1, a draw
  // of 0.5 gives 300 - 25 = 275. The point has to be set before ReleaseVictim, which is told to
  // keep it by kStaggerKept.
  if (held > 0) g.pStagger[held] = g.pX[held] - g.pDir[held] * static_cast<int>(RandomDecimal(g, 0, 1) * 50);
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kStaggerKept, .d = 0,
                          .vCode = Rnd(g, 0, 1) == 0 ? 73 : 71});
  if (held > 0) g.pSellA[held] = -30;
  GrapplerDown(g, G, kAnimHurtOnBack, 0, 0, 4);
}

void Spear(Game& g, int G, int V) {
  if (g.pAnim[G] != kSpear) return;
  HoldFeet(g, G, V, true);
  // The timer is read only after the rows have played, and the release waits for 14, so the hold
  // row of 13 has had its turn by then.
  if (!PlayRows(g, G, V, kSpear, kSpearRows) || g.pAnimTim[G] < 14) return;
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongVFacing, .d = 0, .vCode = kAnimLyingBack,
                          .vTick = 0});
  GrapplerDown(g, G, kAnimAllFours, 0, 0);
}

void GrabLegs(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimGrabLegs) return;
  // Feet are not held in this move. The victim's pY is copied from the grappler's on every frame
  // instead, before the rows run, so whatever an earlier frame left there is overwritten.
  if (V > 0) g.pY[V] = g.pY[G];
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kAnimGrabLegs, kGrabLegsRows)) return;
  // The left bicep changes sharply on the tick its phase brings in pose 106, while the other limbs
  // keep the phase's ease of 3.
  if (tick == 7) SharpTransition(g, G, kLeftBicep, 106);
}
