/*
 * Plays the powerslam and the sitting and falling facebusters, one frame per call, each only while
 * G's animation code is its own. The functions settle the entry tick and G's facing first, because
 * PlayRows then places V by that facing. Easing changes come after PlayRows, whose phases set an
 * easing of their own, and a false return from it ends the frame. The facebusters share one set of
 * tables, split by code, and let V go several ticks before G gets its next code; the powerslam
 * does both on one tick.
 */
#include "grapple/powerslam_and_facebusters.h"

#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace {

constexpr int kPowerslam = 229;
constexpr int kChokeFacebuster = 303;

// From tick 5 V faces the same way as G and is drawn onto G's own spot while lifted, then 40 ahead
// and lower, then 20 ahead with no lift.
constexpr Phase kPowerslamPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .gPose = 49, .vPose = 29, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 40},
    {.code = kAnyCode, .first = 5, .last = 8, .gPose = 409, .vPose = 410, .gEase = 2, .vEase = 2,
     .facing = kAway, .place = kVAt, .at = 0, .lift = kVByG, .k = 0.45},
    {.code = kAnyCode, .first = 9, .last = 11, .gPose = 413, .vPose = 414, .gEase = 2, .vEase = 2,
     .facing = kAway, .place = kVAt, .at = 40, .lift = kVByG, .k = 0.1},
    {.code = kAnyCode, .first = 12, .last = kLastTick, .gPose = 411, .vPose = 412, .gEase = 2, .vEase = 2,
     .facing = kAway, .place = kVAt, .at = 20},
};
// V is drawn behind G up to tick 8 and in front from 9, when it comes down, so the limb rows
// change sides at the same tick.
constexpr Layer kPowerslamLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .victim = -1, .who = kG, .mask = Limb(9) | Limb(10),
     .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .victim = -1, .who = kV, .mask = kRightLegMask,
     .z = 2000},
    {.code = kAnyCode, .first = 5, .last = 8, .victim = -1, .who = kG,
     .mask = Limb(9) | Limb(10) | Limb(12) | Limb(13), .z = -2000},
    {.code = kAnyCode, .first = 5, .last = 8, .victim = -1, .who = kV, .mask = kRightArmMask | kRightLegMask,
     .z = 2000},
    {.code = kAnyCode, .first = 9, .last = 16, .victim = 1, .who = kV, .mask = kLeftArmMask | kLeftLegMask,
     .z = -2000},
};
constexpr Bend kPowerslamBends[] = {{.code = kAnyCode, .first = kFirstTick, .last = 4, .who = kV,
                                     .limb = kRightThigh, .angle = 10}};
// Starts at tick 5, when Powerslam has already turned G, so the pair travels along the new facing.
constexpr Motion kPowerslamMotions[] = {{.code = kAnyCode, .first = 5, .last = kLastTick, .who = kBoth,
                                         .shift = kAlongG, .n = 5, .beforePlacing = true}};
// The two counters at tick 8 are tried in listed order. The bounce at 16 runs inside PlayRows,
// before the release on that tick, so V can still be given its share.
constexpr Event kPowerslamEvents[] = {
    {.code = kAnyCode, .first = 2, .last = 2, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kLowHead},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kSwing, .a = 25},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kBreak, .a = 1, .b = 1},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kCounter, .a = 0, .b = 281, .c = 14},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kCounter, .a = 0, .b = 357, .c = 14},
    {.code = kAnyCode, .first = 11, .last = 16, .kind = kSmash, .a = 1, .b = 1},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kImpact, .a = 1, .b = 6, .c = 2},
    {.code = kAnyCode, .first = 16, .last = 16, .kind = kBounce, .a = 10, .b = 10},
};
constexpr MoveRows kPowerslamRows{kPowerslamPhases, kPowerslamLayers, kPowerslamBends, kPowerslamMotions,
                                  kPowerslamEvents};

// The two facebusters share their jump; each has its own landing.
constexpr Phase kFacebusterPhases[] = {
    {.code = kAnimSittingFacebuster, .first = kFirstTick, .last = 5, .gPose = 416, .vPose = 417, .gEase = 3,
     .vEase = 3, .facing = kAway, .place = kVAt, .at = -40},
    {.code = kAnimSittingFacebuster, .first = 6, .last = 10, .gPose = 418, .vPose = 419, .gEase = 3,
     .vEase = 3, .facing = kAway, .place = kVAt, .at = -40},
    {.code = kAnimSittingFacebuster, .first = 11, .last = kLastTick, .gPose = 421, .vPose = 0, .gEase = 3,
     .vEase = 3},
    {.code = kAnimFallingFacebuster, .first = kFirstTick, .last = 5, .gPose = 416, .vPose = 417, .gEase = 3,
     .vEase = 3, .facing = kAway},
    {.code = kAnimFallingFacebuster, .first = 6, .last = 8, .gPose = 424, .vPose = 425, .gEase = 2,
     .vEase = 3, .facing = kAway},
    {.code = kAnimFallingFacebuster, .first = 9, .last = 12, .gPose = 422, .vPose = 423, .gEase = 2,
     .vEase = 3, .facing = kAway},
    {.code = kAnimFallingFacebuster, .first = 13, .last = kLastTick, .gPose = kPoseFacebusterSitUp, .vPose = 0, .gEase = 3,
     .vEase = 3},
};
constexpr Layer kFacebusterLayers[] = {
    {.code = kAnimSittingFacebuster, .first = kFirstTick, .last = 10, .victim = -1, .who = kV,
     .mask = Limb(kHead), .z = 2000},
    {.code = kAnimSittingFacebuster, .first = kFirstTick, .last = 10, .victim = 0, .who = kG,
     .mask = kLeftArmMask, .z = -2000},
    {.code = kAnimFallingFacebuster, .first = kFirstTick, .last = 12, .victim = -1, .who = kV,
     .mask = Limb(kHead), .z = 2000},
    {.code = kAnimFallingFacebuster, .first = kFirstTick, .last = 12, .victim = 0, .who = kG,
     .mask = kLeftArmMask, .z = -2000},
};
// Overlapping raises add up to a jump arc: in the sitting version 15 at tick 3, 30 at 4 and 5, 15
// at 6. The falling one does the same over ticks 5 to 8.
constexpr Motion kFacebusterMotions[] = {
    {.code = kAnimSittingFacebuster, .first = 3, .last = 6, .who = kBoth, .shift = kRaise, .n = 15},
    {.code = kAnimSittingFacebuster, .first = 4, .last = 5, .who = kBoth, .shift = kRaise, .n = 15},
    {.code = kAnimSittingFacebuster, .first = 6, .last = 10, .who = kBoth, .shift = kAlongG, .n = 5,
     .beforePlacing = true},
    {.code = kAnimSittingFacebuster, .first = 11, .last = 15, .who = kG, .shift = kAlongG, .n = 1},
    {.code = kAnimFallingFacebuster, .first = 5, .last = 8, .who = kBoth, .shift = kRaise, .n = 15},
    {.code = kAnimFallingFacebuster, .first = 6, .last = 7, .who = kBoth, .shift = kRaise, .n = 15},
    {.code = kAnimFallingFacebuster, .first = kFirstTick, .last = 12, .who = kBoth, .shift = kAlongG, .n = 5,
     .beforePlacing = true},
    {.code = kAnimFallingFacebuster, .first = 13, .last = 17, .who = kG, .shift = kAlongG, .n = 1},
};
// The sitting bounce at 11 gives V nothing, as V was let go at 10. The falling one at 13 includes
// V, whose release follows later in that same frame.
constexpr Event kFacebusterEvents[] = {
    {.code = kAnyCode, .first = 2, .last = 2, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kBack},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kReversal, .a = 3},
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kBreak, .a = 0, .b = 3},
    {.code = kAnimSittingFacebuster, .first = 6, .last = 10, .kind = kSmash, .a = 1, .b = 0, .c = 1},
    {.code = kAnimSittingFacebuster, .first = 7, .last = 7, .kind = kImpact, .a = 2, .b = 10, .c = 2},
    {.code = kAnimSittingFacebuster, .first = 11, .last = 11, .kind = kBounce, .a = 10},
    {.code = kAnimFallingFacebuster, .first = 6, .last = 12, .kind = kSmash, .a = 1, .b = 0, .c = 1},
    {.code = kAnimFallingFacebuster, .first = 9, .last = 9, .kind = kImpact, .a = 2, .b = 10, .c = 2},
    {.code = kAnimFallingFacebuster, .first = 13, .last = 13, .kind = kBounce, .a = 10, .b = 10},
};
constexpr MoveRows kFacebusterRows{kFacebusterPhases, kFacebusterLayers, {}, kFacebusterMotions,
                                   kFacebusterEvents};

// Ticks below `lowest` are skipped (not while rewinding); at `lowest` a grappler facing the
// victim turns about, to stand in front of it, both facing the same way.
void Square(Game& g, int G, int V, int lowest) {
  if (Reversing(g, V)) return;
  if (g.pAnimTim[G] < lowest) g.pAnimTim[G] = lowest;
  // Tested after the tick has been raised, so a move that starts too low still turns in its first
  // frame. With G facing 1 and V facing -1, G turns to -1 and V, seen along that facing, is now
  // behind it.
  if (g.pAnimTim[G] == lowest && V > 0 && g.pDir[G] != g.pDir[V]) g.pDir[G] = -g.pDir[G];
}

// The jump from the tie-up springs at once; from anywhere else it gathers itself first.
void JumpEasing(Game& g, int G, int V) {
  // Callers run this after PlayRows, whose phases would otherwise put back their easing of 3. Past
  // tick 5 the rows' own easings stand.
  if (g.pAnimTim[G] > 5 || g.pOldAnim[G] != kAnimTieUp) return;
  g.pTransition[G] = 2;
  if (V > 0) g.pTransition[V] = 2;
}

}  // namespace

void Powerslam(Game& g, int G, int V) {
  if (g.pAnim[G] != kPowerslam) return;
  HoldFeet(g, G, V, true);
  // Kept for the easing change further down, after PlayRows.
  const bool running = RunningIn(g, V);
  SkipWhenRunning(g, G, V, 2);
  const int tick = g.pAnimTim[G];
  if (tick <= 4 && !Reversing(g, V)) g.pX[G] += g.pDir[G];
  // A diving victim is caught already turned; any other is swung round.
  if (tick == 5 && !(V > 0 && g.pOldAnim[V] >= kAnimLeapAim)) {
    // The step goes toward where G was facing: at 100 facing 1, it turns to -1 and moves to 110. A
    // rewind passing this tick undoes it, turning G back to 1 and moving it to 100.
    g.pDir[G] = -g.pDir[G];
    g.pX[G] -= g.pDir[G] * 10;
    ProduceSound(g, g.sSwing, g.pX[G], g.pY[G], 0.5);
  }
  if (!PlayRows(g, G, V, kPowerslam, kPowerslamRows)) return;
  // A running victim's catch uses an easing of 2 in place of the first phase's 3, so this has to
  // follow PlayRows.
  if (tick <= 4 && running) {
    g.pTransition[G] = 2;
    if (V > 0) g.pTransition[V] = 2;
  }
  if (tick < 16) return;
  ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = 30, .vCode = kBackFall});
  GrapplerDown(g, G, 96, -5, 0);
}

void SittingFacebuster(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimSittingFacebuster) return;
  HoldFeet(g, G, V, true);
  Square(g, G, V, 1);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kAnimSittingFacebuster, kFacebusterRows)) return;
  JumpEasing(g, G, V);
  if (tick == 1) SharpTransition(g, G, kBody, 416);
  // Coming from kChokeFacebuster, both upper arms are also brought to pose 416, the first phase's
  // own pose, through tick 5 rather than on one tick.
  if (tick <= 5 && g.pOldAnim[G] == kChokeFacebuster) {
    SharpTransition(g, G, kRightBicep, 416);
    SharpTransition(g, G, kLeftBicep, 416);
  }
  if (tick == 10) {
    // Noted before the release, as the pSellA line below needs to know whether V was held until
    // now. With nobody held no random number is drawn, and the code 71 goes unused because
    // ReleaseVictim leaves a parted victim alone.
    const int held = HeldVictim(g, G, V);
    const int code = held > 0 && Rnd(g, 0, 3) <= 1 ? 73 : 71;
    ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kStaggerKept, .d = 0, .vCode = code});
    if (held > 0) g.pSellA[V] = -30;
  }
  if (tick >= 15) GrapplerDown(g, G, 68, 0, 0, 4);
}

void FallingFacebuster(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimFallingFacebuster) return;
  HoldFeet(g, G, V, true);
  Square(g, G, V, 2);
  const int tick = g.pAnimTim[G];
  // The pair falls about its middle, each a set distance either side of it.
  const double d = tick <= 5 ? 20 : (tick <= 8 ? 42 : 50);
  // JumpEasing has to run between this call and the placing below, which eases by pTransition.
  if (!PlayRows(g, G, V, kAnimFallingFacebuster, kFacebusterRows)) return;
  JumpEasing(g, G, V);
  if (tick == 2) SharpTransition(g, G, kBody, 416);
  if (tick <= 12 && V > 0) {
    // Taken once, before either body moves. The rows' kCentre wouldn't do here: both face the same
    // way, so it would send them to the same spot. With the bodies at 130 and 90, the middle is
    // 110, and at tick 6 a d of 42 aims G, facing 1, at 152 and V at 68.
    const double c = (g.pX[G] + g.pX[V]) / 2;
    g.pX[G] = SmoothTransition(g.pX[G], c + g.pDir[G] * d, g.pTransition[G]);
    g.pX[V] = SmoothTransition(g.pX[V], c - g.pDir[G] * d, g.pTransition[V]);
  }
  // Runs after the placing above, which stops at tick 12, so V is never pulled back toward the
  // middle once released.
  if (tick == 13) ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kNudge, .d = 0,
                                          .vCode = kFrontFall});
  if (tick >= 17) GrapplerDown(g, G, 68, 0, 0, 4);
}
