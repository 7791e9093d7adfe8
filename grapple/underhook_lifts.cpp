#include "grapple/underhook_lifts.h"

#include "animation/animation_step.h"
#include "grapple/move_execution.h"
#include "grapple/move_rows.h"
#include "shell/game.h"

namespace {

constexpr int kUnderhookSuplex = 311;
// The suplex's own finish is played from this tick.
constexpr int kFinish = 100;

constexpr Phase kUnderhookPhases[] = {
    {kAnyCode, kFirstTick, 2, 137, 235, 3, 3, kFacingG, kVAt, 50},
    {kAnyCode, 3, 7, 426, 427, 3, 3, kFacingG, kVAt, 50},
    {kAnyCode, 8, 10, 428, 429, 3, 3, kFacingG, kVAt, 50},
    {kAnyCode, 11, 16, 639, 640, 3, 3, kFacingG, kVAt, 0, kVGapped, 0.9, 4},
    // The suplex turns and throws the victim over onto its back.
    {kUnderhookSuplex, kFinish, 103, 641, 636, 3, 3, kAway, kVAt, 55, kVGapped, 0.9},
    {kUnderhookSuplex, 104, kLastTick, 643, 642, 3, 3, kAway, kVAt, 95},
};
constexpr Layer kUnderhookLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, 1, kG, 0, 0},
    {kAnyCode, 3, kLastTick, 1, kG, Limb(8) | Limb(9), 2000},
    {kAnyCode, kFinish, kLastTick, 1, kG, Limb(10), 2000},
};
constexpr Motion kUnderhookMotions[] = {
    {kUnderhookSuplex, kFinish, 103, kBoth, kAlongG, 5, true},
    {kUnderhookSuplex, 108, 108, kV, kRaise, -20},
};
constexpr Event kUnderhookEvents[] = {
    {kAnyCode, 3, 3, kStep, 0.5},
    {kAnyCode, 8, 8, kStep, 0.5},
    {kAnyCode, 7, 7, kCounter, 1, 285, 1},
    {kAnyCode, 7, 7, kCounter, 1, 215, 1},
    {kAnyCode, 10, 10, kReversal, 2},
    {kAnyCode, 10, 10, kBreak, 0, 2},
    {313, 11, 11, kBranch, 264, 5},
    {kAnyCode, 16, 16, kCounter, 1, 281, 13},
    {312, 16, 16, kBranch, 227, 23},
    {314, 16, 16, kBranch, 225, 13},
    {315, 16, 16, kBranch, 232, 17},
    {kUnderhookSuplex, 103, 103, kThrowOut, 1, 80},
    {kUnderhookSuplex, 104, 108, kSmash, 1, 1},
    {kUnderhookSuplex, 106, 106, kImpact, 1, 7, 2},
    {kUnderhookSuplex, 107, 107, kHold, kAnimGroundArmBar, 0, 1},
    {kUnderhookSuplex, 108, 108, kBounce, 5, 10},
};
constexpr MoveRows kUnderhookRows{kUnderhookPhases, kUnderhookLayers, {}, kUnderhookMotions, kUnderhookEvents};

}  // namespace

void UnderhookLifts(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kUnderhookCodes, code)) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  // The grappler may turn away from its target, carrying the victim round to its other side.
  if (tick == 13 && V > 0) DirectMove(g, G, V, -1);
  if (!PlayRows(g, G, V, code, kUnderhookRows)) return;
  if (code != kUnderhookSuplex) return;
  if (tick == 16 && HeldVictim(g, G, V) > 0) {
    // The suplex's finish starts in the same frame, turned about.
    g.pAnimTim[G] = kFinish;
    g.pDir[G] = -g.pDir[G];
    if (!PlayRows(g, G, V, code, kUnderhookRows)) return;
  }
  if (g.pAnimTim[G] < 109) return;
  const int held = HeldVictim(g, G, V);
  ReleaseVictim(g, G, V, {1, -1, kAlongGFacing, 30, kBackFall});
  // A plain fall onto the back lies down at once.
  if (held > 0 && g.pAnim[held] == kAnimBackFall) ChangeAnim(g, held, kAnimLyingBack);
  GrapplerDown(g, G, kAnimAllFours, -5, 0);
}
