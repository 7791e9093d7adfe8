/*
 * Plays, one frame per call, an underhooked lift shared by several codes, then the throw that
 * belongs to code 311. The tables hold the poses, placing and events by tick, and the other codes
 * leave through kBranch rows at tick 11 or 16. Code 311 instead jumps from 16 to 100, turns about
 * and plays its finish from the same tables until the release at 109.
 */
#include "grapple/underhook_lifts.h"

#include "animation/animation_step.h"
#include "grapple/move_execution.h"
#include "grapple/move_rows.h"
#include "shell/game.h"

namespace {

constexpr int kUnderhookSuplex = 311;
// The suplex's own finish is played from this tick.
constexpr int kFinish = 100;

// The shared lift ends at 16 and the finish starts at 100; the rows from 100 on name code 311, as
// the other codes have branched away by then.
constexpr Phase kUnderhookPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 2, .gPose = 137, .vPose = 235, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 3, .last = 7, .gPose = 426, .vPose = 427, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 8, .last = 10, .gPose = 428, .vPose = 429, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 11, .last = 16, .gPose = 639, .vPose = 640, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 0, .lift = kVGapped, .k = 0.9, .ease = 4},
    // The suplex turns and throws the victim over onto its back.
    {.code = kUnderhookSuplex, .first = kFinish, .last = 103, .gPose = 641, .vPose = 636, .gEase = 3,
     .vEase = 3, .facing = kAway, .place = kVAt, .at = 55, .lift = kVGapped, .k = 0.9},
    {.code = kUnderhookSuplex, .first = 104, .last = kLastTick, .gPose = 643, .vPose = 642, .gEase = 3,
     .vEase = 3, .facing = kAway, .place = kVAt, .at = 95},
};
// The first row has an empty limb mask, so it carries just the .victim value from the first tick;
// the later rows shift the grappler's limbs.
constexpr Layer kUnderhookLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kG, .mask = 0, .z = 0},
    {.code = kAnyCode, .first = 3, .last = kLastTick, .victim = 1, .who = kG, .mask = Limb(8) | Limb(9),
     .z = 2000},
    {.code = kAnyCode, .first = kFinish, .last = kLastTick, .victim = 1, .who = kG, .mask = Limb(10),
     .z = 2000},
};
// The pair moves 5 a tick for four ticks, 20 in all, along the grappler's facing, which has been
// turned about by then. It is done before placing so the victim is set from the new position.
constexpr Motion kUnderhookMotions[] = {
    {.code = kUnderhookSuplex, .first = kFinish, .last = 103, .who = kBoth, .shift = kAlongG, .n = 5,
     .beforePlacing = true},
    {.code = kUnderhookSuplex, .first = 108, .last = 108, .who = kV, .shift = kRaise, .n = -20},
};
// The landing is spread over single ticks: thrown out at 103, impact at 106, a chance to go into a
// hold at 107, and the bounce at 108, just before the release.
constexpr Event kUnderhookEvents[] = {
    {.code = kAnyCode, .first = 3, .last = 3, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kCounter, .a = 1, .b = 285, .c = 1},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kCounter, .a = 1, .b = 215, .c = 1},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kReversal, .a = 2},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kBreak, .a = 0, .b = 2},
    {.code = 313, .first = 11, .last = 11, .kind = kBranch, .a = 264, .b = 5},
    {.code = kAnyCode, .first = 16, .last = 16, .kind = kCounter, .a = 1, .b = 281, .c = 13},
    {.code = 312, .first = 16, .last = 16, .kind = kBranch, .a = 227, .b = 23},
    {.code = 314, .first = 16, .last = 16, .kind = kBranch, .a = 225, .b = 13},
    {.code = 315, .first = 16, .last = 16, .kind = kBranch, .a = 232, .b = 17},
    {.code = kUnderhookSuplex, .first = 103, .last = 103, .kind = kThrowOut, .a = 1, .b = 80},
    {.code = kUnderhookSuplex, .first = 104, .last = 108, .kind = kSmash, .a = 1, .b = 1},
    {.code = kUnderhookSuplex, .first = 106, .last = 106, .kind = kImpact, .a = 1, .b = 7, .c = 2},
    {.code = kUnderhookSuplex, .first = 107, .last = 107, .kind = kHold, .a = kAnimGroundArmBar, .b = 0,
     .c = 1},
    {.code = kUnderhookSuplex, .first = 108, .last = 108, .kind = kBounce, .a = 5, .b = 10},
};
constexpr MoveRows kUnderhookRows{kUnderhookPhases, kUnderhookLayers, {}, kUnderhookMotions, kUnderhookEvents};

}  // namespace

// The tick is read before the rows are played, and the 311 finish is entered from that reading;
// the release reads the counter afresh, because the jump may have changed it.
void UnderhookLifts(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kUnderhookCodes, code)) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  // The grappler may turn away from its target, carrying the victim round to its other side.
  if (tick == 13 && V > 0) DirectMove(g, G, V, -1);
  if (!PlayRows(g, G, V, code, kUnderhookRows)) return;
  if (code != kUnderhookSuplex) return;
  // The lift's rows for tick 16, with their last counter, have been played by now, so a victim
  // that got away is no longer held and the throw doesn't start.
  if (tick == 16 && HeldVictim(g, G, V) > 0) {
    // The suplex's finish starts in the same frame, turned about.
    g.pAnimTim[G] = kFinish;
    // Must come before the second PlayRows, whose motion runs along the grappler's facing; turned
    // later, the first step would go the wrong way.
    g.pDir[G] = -g.pDir[G];
    if (!PlayRows(g, G, V, code, kUnderhookRows)) return;
  }
  if (g.pAnimTim[G] < 109) return;
  // Kept from before the release, since the hold is gone afterwards and the fall can be checked
  // only once ReleaseVictim has chosen it.
  const int held = HeldVictim(g, G, V);
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongGFacing, .d = 30, .vCode = kBackFall});
  // A plain fall onto the back lies down at once.
  if (held > 0 && g.pAnim[held] == kAnimBackFall) ChangeAnim(g, held, kAnimLyingBack);
  GrapplerDown(g, G, kAnimAllFours, -5, 0);
}
