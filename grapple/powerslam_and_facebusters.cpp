#include "grapple/powerslam_and_facebusters.h"

#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace {

constexpr int kPowerslam = 229;
constexpr int kChokeFacebuster = 303;

constexpr Phase kPowerslamPhases[] = {
    {kAnyCode, kFirstTick, 4, 49, 29, 3, 3, kFacingG, kVAt, 40},
    {kAnyCode, 5, 8, 409, 410, 2, 2, kAway, kVAt, 0, kVByG, 0.45},
    {kAnyCode, 9, 11, 413, 414, 2, 2, kAway, kVAt, 40, kVByG, 0.1},
    {kAnyCode, 12, kLastTick, 411, 412, 2, 2, kAway, kVAt, 20},
};
constexpr Layer kPowerslamLayers[] = {
    {kAnyCode, kFirstTick, 4, -1, kG, Limb(9) | Limb(10), -2000},
    {kAnyCode, kFirstTick, 4, -1, kV, kRightLegMask, 2000},
    {kAnyCode, 5, 8, -1, kG, Limb(9) | Limb(10) | Limb(12) | Limb(13), -2000},
    {kAnyCode, 5, 8, -1, kV, kRightArmMask | kRightLegMask, 2000},
    {kAnyCode, 9, 16, 1, kV, kLeftArmMask | kLeftLegMask, -2000},
};
constexpr Bend kPowerslamBends[] = {{kAnyCode, kFirstTick, 4, kV, kRightThigh, 10}};
constexpr Motion kPowerslamMotions[] = {{kAnyCode, 5, kLastTick, kBoth, kAlongG, 5, true}};
constexpr Event kPowerslamEvents[] = {
    {kAnyCode, 2, 2, kStep, 0.5},
    {kAnyCode, 4, 4, kLowHead},
    {kAnyCode, 5, 5, kSwing, 25},
    {kAnyCode, 7, 7, kReversal, 1},
    {kAnyCode, 7, 7, kBreak, 1, 1},
    {kAnyCode, 8, 8, kCounter, 0, 281, 14},
    {kAnyCode, 8, 8, kCounter, 0, 357, 14},
    {kAnyCode, 11, 16, kSmash, 1, 1},
    {kAnyCode, 12, 12, kImpact, 1, 6, 2},
    {kAnyCode, 16, 16, kBounce, 10, 10},
};
constexpr MoveRows kPowerslamRows{kPowerslamPhases, kPowerslamLayers, kPowerslamBends, kPowerslamMotions,
                                  kPowerslamEvents};

// The two facebusters share their jump; each has its own landing.
constexpr Phase kFacebusterPhases[] = {
    {kAnimSittingFacebuster, kFirstTick, 5, 416, 417, 3, 3, kAway, kVAt, -40},
    {kAnimSittingFacebuster, 6, 10, 418, 419, 3, 3, kAway, kVAt, -40},
    {kAnimSittingFacebuster, 11, kLastTick, 421, 0, 3, 3},
    {kAnimFallingFacebuster, kFirstTick, 5, 416, 417, 3, 3, kAway},
    {kAnimFallingFacebuster, 6, 8, 424, 425, 2, 3, kAway},
    {kAnimFallingFacebuster, 9, 12, 422, 423, 2, 3, kAway},
    {kAnimFallingFacebuster, 13, kLastTick, 421, 0, 3, 3},
};
constexpr Layer kFacebusterLayers[] = {
    {kAnimSittingFacebuster, kFirstTick, 10, -1, kV, Limb(kHead), 2000},
    {kAnimSittingFacebuster, kFirstTick, 10, 0, kG, kLeftArmMask, -2000},
    {kAnimFallingFacebuster, kFirstTick, 12, -1, kV, Limb(kHead), 2000},
    {kAnimFallingFacebuster, kFirstTick, 12, 0, kG, kLeftArmMask, -2000},
};
constexpr Motion kFacebusterMotions[] = {
    {kAnimSittingFacebuster, 3, 6, kBoth, kRaise, 15},
    {kAnimSittingFacebuster, 4, 5, kBoth, kRaise, 15},
    {kAnimSittingFacebuster, 6, 10, kBoth, kAlongG, 5, true},
    {kAnimSittingFacebuster, 11, 15, kG, kAlongG, 1},
    {kAnimFallingFacebuster, 5, 8, kBoth, kRaise, 15},
    {kAnimFallingFacebuster, 6, 7, kBoth, kRaise, 15},
    {kAnimFallingFacebuster, kFirstTick, 12, kBoth, kAlongG, 5, true},
    {kAnimFallingFacebuster, 13, 17, kG, kAlongG, 1},
};
constexpr Event kFacebusterEvents[] = {
    {kAnyCode, 2, 2, kStep, 0.5},
    {kAnyCode, 5, 5, kBack},
    {kAnyCode, 5, 5, kReversal, 3},
    {kAnyCode, 5, 5, kBreak, 0, 3},
    {kAnimSittingFacebuster, 6, 10, kSmash, 1, 0, 1},
    {kAnimSittingFacebuster, 7, 7, kImpact, 2, 10, 2},
    {kAnimSittingFacebuster, 11, 11, kBounce, 10},
    {kAnimFallingFacebuster, 6, 12, kSmash, 1, 0, 1},
    {kAnimFallingFacebuster, 9, 9, kImpact, 2, 10, 2},
    {kAnimFallingFacebuster, 13, 13, kBounce, 10, 10},
};
constexpr MoveRows kFacebusterRows{kFacebusterPhases, kFacebusterLayers, {}, kFacebusterMotions,
                                   kFacebusterEvents};

// Ticks below `lowest` are skipped (not while rewinding); at `lowest` a grappler facing the
// victim turns about, to stand in front of it, both facing the same way.
void Square(Game& g, int G, int V, int lowest) {
  if (Reversing(g, V)) return;
  if (g.pAnimTim[G] < lowest) g.pAnimTim[G] = lowest;
  if (g.pAnimTim[G] == lowest && V > 0 && g.pDir[G] != g.pDir[V]) g.pDir[G] = -g.pDir[G];
}

// The jump from the tie-up springs at once; from anywhere else it gathers itself first.
void JumpEasing(Game& g, int G, int V) {
  if (g.pAnimTim[G] > 5 || g.pOldAnim[G] != kAnimTieUp) return;
  g.pTransition[G] = 2;
  if (V > 0) g.pTransition[V] = 2;
}

}  // namespace

void Powerslam(Game& g, int G, int V) {
  if (g.pAnim[G] != kPowerslam) return;
  HoldFeet(g, G, V, true);
  const bool running = RunningIn(g, V);
  SkipWhenRunning(g, G, V, 2);
  const int tick = g.pAnimTim[G];
  if (tick <= 4 && !Reversing(g, V)) g.pX[G] += g.pDir[G];
  // A diving victim is caught already turned; any other is swung round.
  if (tick == 5 && !(V > 0 && g.pOldAnim[V] >= kAnimLeapAim)) {
    g.pDir[G] = -g.pDir[G];
    g.pX[G] -= g.pDir[G] * 10;
    ProduceSound(g, g.sSwing, g.pX[G], g.pY[G], 0.5);
  }
  if (!PlayRows(g, G, V, kPowerslam, kPowerslamRows)) return;
  if (tick <= 4 && running) {
    g.pTransition[G] = 2;
    if (V > 0) g.pTransition[V] = 2;
  }
  if (tick < 16) return;
  ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, 30, kBackFall});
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
  if (tick <= 5 && g.pOldAnim[G] == kChokeFacebuster) {
    SharpTransition(g, G, kRightBicep, 416);
    SharpTransition(g, G, kLeftBicep, 416);
  }
  if (tick == 10) {
    const int held = HeldVictim(g, G, V);
    const int code = held > 0 && Rnd(g, 0, 3) <= 1 ? 73 : 71;
    ReleaseVictim(g, G, V, {1, -1, kStaggerKept, 0, code});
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
  if (!PlayRows(g, G, V, kAnimFallingFacebuster, kFacebusterRows)) return;
  JumpEasing(g, G, V);
  if (tick == 2) SharpTransition(g, G, kBody, 416);
  if (tick <= 12 && V > 0) {
    const double c = (g.pX[G] + g.pX[V]) / 2;
    g.pX[G] = SmoothTransition(g.pX[G], c + g.pDir[G] * d, g.pTransition[G]);
    g.pX[V] = SmoothTransition(g.pX[V], c - g.pDir[G] * d, g.pTransition[V]);
  }
  if (tick == 13) ReleaseVictim(g, G, V, {1, -1, kNudge, 0, kFrontFall});
  if (tick >= 17) GrapplerDown(g, G, 68, 0, 0, 4);
}
