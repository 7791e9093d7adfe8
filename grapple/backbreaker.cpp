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
    {kAnyCode, 96, 99, 715, 716, 3, 3, kAway, kVAt, -15, kVGapped, 0.5},
    {kAnyCode, 100, 105, 712, 713, 3, 3, kFacingG, kVAt, 20},
    {kAnyCode, 106, 107, 8, 225, 3, 3, kAway, kVAt, 25},
    {kAnyCode, 108, kLastTick, 8, 56, 3, 3, kAway, kVAt, 25},
};
constexpr Layer kBackbreakerLayers[] = {
    {kAnyCode, 96, 99, 1, kG, Limb(9) | Limb(10) | Limb(12) | Limb(13), 2000},
    {kAnyCode, 96, 99, 1, kV, kLeftArmMask | kLeftLegMask, -2000},
    {kAnyCode, 100, 105, 1, kBoth, kRightArmMask, 2000},
    {kAnyCode, 106, kLastTick, 1, kG, 0, 0},
};
constexpr Motion kBackbreakerMotions[] = {
    {kAnyCode, 96, 99, kBoth, kAlongG, 3},
    {kAnyCode, 100, 102, kBoth, kAlongG, 3, true},
    {kAnyCode, 103, 103, kV, kRaise, -10},
    {kAnyCode, 109, 109, kV, kRaise, -10},
};
constexpr Event kBackbreakerEvents[] = {
    {kAnyCode, 99, 99, kBreak, 1, 1},
    {kAnyCode, 102, 109, kSmash, 1, 0},
    {kAnyCode, 102, 102, kImpact, 3, 6, 2},
    {kAnyCode, 103, 103, kBounce, 5, 5},
    {kAnyCode, 109, 109, kBounce, 5, 5},
    {kAnyCode, 110, 110, kHold, kAnimCamelClutch, 4, 1},
};
constexpr MoveRows kBackbreakerRows{kBackbreakerPhases, kBackbreakerLayers, {}, kBackbreakerMotions,
                                    kBackbreakerEvents};

// The angles of limbs first..last of p snap to `pose` at once, with p's own offsets or without.
void Snap(Game& g, int p, int first, int last, int pose, bool offsets) {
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
  if (tick == 100 && g.pOldAnim[G] == kAnimSideBackbreaker) {
    if (V > 0) g.pDir[G] = -g.pDir[V];
    Snap(g, G, kHips, kBody, kKneeDrop, false);
  }
  if (V > 0 && tick >= 106 && tick <= 110 && g.pDir[V] != g.pDir[G]) Snap(g, V, kHips, kLeftFoot, kPitchedForward, true);
  if (!PlayRows(g, G, V, kAnimBackbreaker, kBackbreakerRows)) return;
  const int held = HeldVictim(g, G, V);
  if (tick == 107 && held > 0) ProduceSound(g, g.sFall, g.pX[held], g.pY[held], 0.25);
  if (tick < 111) return;
  ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, 5, kAnimLyingFront, 2});
  if (held > 0) g.pSell[held] = kSellFaceDown;
  GrapplerDown(g, G, kAnimGroggy, -5, 0);
}
