/*
 * Takes over a lifted victim at tick 96 and plays the drop across the knee, the fall onto its
 * front and the release at tick 111. On each frame the feet are held first, then limbs that must
 * jump to a new pose are snapped by comparing the two facings, and only then does PlayRows work
 * the tables for the tick. A false from PlayRows ends the frame on the spot. The tables and the
 * tick tests in the function count on the same timer, so a phase that moves takes its snap with
 * it.
 */
#include "grapple/backbreaker.h"

#include "characters/figure_renderer.h"
#include "characters/pose_library.h"
#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/sound.h"

namespace {

constexpr int kFinish = 96, kSellFaceDown = 74;
// The poses a turning body snaps to: flat on the back, and pitched onto the front.
constexpr int kOnTheBack = 176, kPitchedForward = 225, kKneeDrop = 712;

constexpr Phase kBackbreakerPhases[] = {
    {.code = kAnyCode, .first = 96, .last = 99, .gPose = 715, .vPose = 716, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -15, .lift = kVGapped, .k = 0.5},
    {.code = kAnyCode, .first = 100, .last = 105, .gPose = 712, .vPose = 713, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 20},
    {.code = kAnyCode, .first = 106, .last = 107, .gPose = 8, .vPose = 225, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 25},
    {.code = kAnyCode, .first = 108, .last = kLastTick, .gPose = 8, .vPose = 56, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 25},
};
constexpr Layer kBackbreakerLayers[] = {
    {.code = kAnyCode, .first = 96, .last = 99, .victim = 1, .who = kG,
     .mask = Limb(9) | Limb(10) | Limb(12) | Limb(13), .z = 2000},
    {.code = kAnyCode, .first = 96, .last = 99, .victim = 1, .who = kV, .mask = kLeftArmMask | kLeftLegMask,
     .z = -2000},
    {.code = kAnyCode, .first = 100, .last = 105, .victim = 1, .who = kBoth, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = 106, .last = kLastTick, .victim = 1, .who = kG, .mask = 0, .z = 0},
};
// The pair slides 3 on each of ticks 96-99 and 100-102, seven ticks and 21 in all. The raises on
// 103 and 109 share their ticks with the kBounce events, so a landing is retimed in both tables.
constexpr Motion kBackbreakerMotions[] = {
    {.code = kAnyCode, .first = 96, .last = 99, .who = kBoth, .shift = kAlongG, .n = 3},
    {.code = kAnyCode, .first = 100, .last = 102, .who = kBoth, .shift = kAlongG, .n = 3,
     .beforePlacing = true},
    {.code = kAnyCode, .first = 103, .last = 103, .who = kV, .shift = kRaise, .n = -10},
    {.code = kAnyCode, .first = 109, .last = 109, .who = kV, .shift = kRaise, .n = -10},
};
// The camel clutch row falls on 110, one tick before Backbreaker lets the victim go, while the
// pair is still together.
constexpr Event kBackbreakerEvents[] = {
    {.code = kAnyCode, .first = 99, .last = 99, .kind = kBreak, .a = 1, .b = 1},
    {.code = kAnyCode, .first = 102, .last = 109, .kind = kSmash, .a = 1, .b = 0},
    {.code = kAnyCode, .first = 102, .last = 102, .kind = kImpact, .a = 3, .b = 6, .c = 2},
    {.code = kAnyCode, .first = 103, .last = 103, .kind = kBounce, .a = 5, .b = 5},
    {.code = kAnyCode, .first = 109, .last = 109, .kind = kBounce, .a = 5, .b = 5},
    {.code = kAnyCode, .first = 110, .last = 110, .kind = kHold, .a = kAnimCamelClutch, .b = 4, .c = 1},
};
constexpr MoveRows kBackbreakerRows{kBackbreakerPhases, kBackbreakerLayers, {}, kBackbreakerMotions,
                                    kBackbreakerEvents};

// The angles of limbs first..last of p snap to `pose` at once, with p's own offsets or without.
void Snap(Game& g, int p, int first, int last, int pose, bool offsets) {
  // A pose number is no index into frameA; PoseFrame has to turn it into one first.
  const int f = PoseFrame(g, pose);
  for (int limb = first; limb <= last; ++limb) {
    g.pLimbA[p][limb] = g.frameA[f][limb] + (offsets ? g.pLimbOffsetA[p][limb] : 0);
  }
}

}  // namespace

void Backbreaker(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimBackbreaker || g.pAnimTim[G] < kFinish) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  // The victim is turned over onto its back across the knee, then onto its front.
  if (V > 0 && tick >= 100 && tick <= 105 && g.pDir[V] == g.pDir[G]) Snap(g, V, kHips, kBody, kOnTheBack, true);
  // The victim's snap above must be tested before this turn: once pDir[G] is the negative of
  // pDir[V] the two no longer match, and on tick 100 the snap would be skipped.
  if (tick == 100 && g.pOldAnim[G] == kAnimSideBackbreaker) {
    if (V > 0) g.pDir[G] = -g.pDir[V];
    Snap(g, G, kHips, kBody, kKneeDrop, false);
  }
  // The test is the reverse of the one at 100: the rows up to 105 leave the victim facing the
  // grappler, so the snap comes just before the rows of 106 turn it away.
  if (V > 0 && tick >= 106 && tick <= 110 && g.pDir[V] != g.pDir[G]) Snap(g, V, kHips, kLeftFoot, kPitchedForward, true);
  if (!PlayRows(g, G, V, kAnimBackbreaker, kBackbreakerRows)) return;
  // Read before the release, because the same victim still gets its sell pose afterwards.
  const int held = HeldVictim(g, G, V);
  if (tick == 107 && held > 0) ProduceSound(g, g.sFall, g.pX[held], g.pY[held], 0.25);
  if (tick < 111) return;
  ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = 5, .vCode = kAnimLyingFront,
                          .vTick = 2});
  if (held > 0) g.pSell[held] = kSellFaceDown;
  GrapplerDown(g, G, kAnimGroggy, -5, 0);
}
