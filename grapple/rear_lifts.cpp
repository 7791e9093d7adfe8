#include "grapple/rear_lifts.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "grapple/holds.h"
#include "grapple/move_rows.h"
#include "grapple/move_steps.h"
#include "shell/game.h"

namespace {

constexpr int kFullNelsonSuplex = 307, kSkullCrusher = 309, kTigerSuplex = 310;

constexpr Phase kNelsonPhases[] = {
    {kAnyCode, kFirstTick, 2, 137, 234, 3, 3, kAway, kVAt, 30},
    {kAnyCode, 3, 7, 609, 610, 3, 3, kAway, kVAt, 20},
    {kAnyCode, 8, 12, 613, 614, 3, 3, kAway, kVAt, 25},
    // The suplex bridges the victim backward over the grappler's head.
    {kFullNelsonSuplex, 13, 16, 615, 616, 3, 3, kAway, kVAt, 10, kVGapped, 0.2},
    {kFullNelsonSuplex, 17, 19, 619, 620, 3, 3, kAway, kVAt, -25, kVGapped, 0.3},
    {kFullNelsonSuplex, 20, kLastTick, 617, 618, 3, 3, kAway, kVAt, -50},
    // The skull crusher jumps and drops the victim on its face.
    {kSkullCrusher, 13, 16, 625, 626, 3, 3, kAway, kVAt, 20, kVGapped, 0},
    {kSkullCrusher, 17, 20, 627, 628, 3, 3, kAway, kVAt, 15, kVGapped, 0},
    {kSkullCrusher, 21, kLastTick, 629, 630, 3, 3, kAway, kVAt, 15},
};
constexpr Layer kNelsonLayers[] = {
    {kAnyCode, kFirstTick, 7, 1, kG, Limb(9) | Limb(10), 2000},
    {kAnyCode, kFirstTick, 7, 1, kV, kLeftArmMask, -2000},
    {kAnyCode, kFirstTick, 7, 1, kV, Limb(3), 2000},
    {kAnyCode, 8, kLastTick, 1, kBoth, kRightArmMask, 2000},
};
constexpr Motion kNelsonMotions[] = {
    {kFullNelsonSuplex, 19, 19, kBoth, kAlongG, -5},
    {kFullNelsonSuplex, 20, 23, kBoth, kAlongG, -5, true},
    {kSkullCrusher, 13, 25, kBoth, kAlongG, 5, true},
    {kSkullCrusher, 15, 18, kBoth, kRaise, 20},
    {kSkullCrusher, 16, 17, kBoth, kRaise, 20},
};
constexpr Event kNelsonEvents[] = {
    {kAnyCode, 3, 3, kStep, 0.5},
    {kAnyCode, 8, 8, kStep, 0.5},
    {kAnyCode, 12, 12, kStep, 0.5},
    {kAnyCode, 7, 7, kRear},
    {kFullNelsonSuplex, 15, 15, kReversal, 2},
    {kFullNelsonSuplex, 15, 15, kBreak, 0, 2},
    {kFullNelsonSuplex, 16, 16, kCounter, 1, 268, 4},
    {kFullNelsonSuplex, 16, 16, kCounter, 0, 231, 6},
    {kFullNelsonSuplex, 19, 19, kThrowOut, -1, 80, 1},
    {kFullNelsonSuplex, 19, 23, kSmash, 3, 0},
    {kFullNelsonSuplex, 22, 22, kImpact, 2, 8, 2},
    {kFullNelsonSuplex, 23, 23, kBounce, 5, 10},
    {kSkullCrusher, 15, 15, kReversal, 3},
    {kSkullCrusher, 15, 15, kBreak, 0, 3},
    {kSkullCrusher, 17, 25, kSmash, 3, -1},
    {kSkullCrusher, 22, 22, kImpact, 2, 8, 2},
    {kSkullCrusher, 25, 25, kBounce, 5, 10},
};
constexpr MoveRows kNelsonRows{kNelsonPhases, kNelsonLayers, {}, kNelsonMotions, kNelsonEvents};

constexpr Phase kTigerPhases[] = {
    {kAnyCode, kFirstTick, 2, 137, 29, 3, 3, kAway, kVAt, 35},
    {kAnyCode, 3, 7, 631, 632, 3, 3, kAway, kVAt, 35},
    {kAnyCode, 8, 11, 633, 634, 3, 3, kAway, kVAt, 20, kVGapped, 0.3},
    {kAnyCode, 12, 15, 635, 636, 3, 3, kAway, kVAt, -45, kVGapped, 0.35},
    {kAnyCode, 16, kLastTick, 637, 638, 3, 3, kAway, kVAt, -65},
};
constexpr Layer kTigerLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, 1, kG, 0, 0},
    {kAnyCode, 3, kLastTick, 1, kG, Limb(8) | Limb(9), 2000},
};
constexpr Motion kTigerMotions[] = {{kAnyCode, 15, 20, kBoth, kAlongG, -5, true}};
constexpr Event kTigerEvents[] = {
    {kAnyCode, 3, 3, kStep, 0.5},
    {kAnyCode, 8, 8, kStep, 0.5},
    {kAnyCode, 7, 7, kRear},
    {kAnyCode, 10, 10, kReversal, 2},
    {kAnyCode, 10, 10, kBreak, 0, 2},
    {kAnyCode, 11, 11, kCounter, 1, 268, 4},
    {kAnyCode, 11, 11, kCounter, 0, 231, 6},
    {kAnyCode, 15, 15, kThrowOut, -1, 80, 1},
    {kAnyCode, 16, 20, kSmash, 3, 1},
    {kAnyCode, 17, 17, kImpact, 1, 8, 2},
    {kAnyCode, 20, 20, kBounce, 5, 10},
};
constexpr MoveRows kTigerRows{kTigerPhases, kTigerLayers, {}, kTigerMotions, kTigerEvents};

// The snapmare's set-up, up to tick 5, is played before the rows: its easing depends on where
// the move came from.
constexpr Phase kSnapmarePhases[] = {
    {kAnyCode, 6, 9, 658, 659, 3, 3, kAway, kVAt, -25},
    {kAnyCode, 10, 12, 660, 661, 2, 2, kAway, kVAt, 55},
    {kAnyCode, 13, kLastTick, 662, 663, 2, 2, kAway, kVAt, 85},
};
constexpr Layer kSnapmareLayers[] = {
    {kAnyCode, kFirstTick, 5, -1, kV, Limb(3), 2000},
    {kAnyCode, kFirstTick, 5, -1, kG, kLeftArmMask, -2000},
    {kAnyCode, 6, 9, -1, kV, Limb(9) | Limb(10), 2000},
    {kAnyCode, 6, kLastTick, -1, kG, kLeftArmMask | kLeftLegMask, -2000},
};
constexpr Motion kSnapmareMotions[] = {{kAnyCode, 16, 16, kV, kRaise, -20}};
constexpr Event kSnapmareEvents[] = {
    {kAnyCode, 6, 6, kStep, 0.5},
    {kAnyCode, 6, 6, kBack},
    {kAnyCode, 7, 7, kReversal, 1},
    {kAnyCode, 9, 9, kCounter, 1, 436, 4},
    {kAnyCode, 10, 10, kBreak, 0, 1},
    {kAnyCode, 13, 16, kSmash, 1, 0},
    {kAnyCode, 14, 14, kImpact, 1, 5, 2},
    {kAnyCode, 16, 16, kBounce, 5, 10},
    {kAnyCode, 16, 16, kHold, kAnimAtHead, 0, 0},
};
constexpr MoveRows kSnapmareRows{kSnapmarePhases, kSnapmareLayers, {}, kSnapmareMotions, kSnapmareEvents};

// The pin after a backward throw ends on its first tick: the victim falls onto its back, the
// grappler lies where it is.
void PinAndPart(Game& g, int G, int V, double stagger) {
  PinReleases(g, G, V, kAnimHurtOnBack, kAnimBackFallBehind);
  ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, stagger, kAnimBackFallBehind, 4});
  GrapplerDown(g, G, kAnimHurtOnBack, 0, 0);
}

}  // namespace

void FullNelsonThrows(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kFullNelsonSuplex && code != kSkullCrusher) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, code, kNelsonRows)) return;
  if (code == kFullNelsonSuplex && tick >= 24) PinAndPart(g, G, V, -75);
  if (code == kSkullCrusher && tick >= 25) {
    ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, 20, kFrontFall});
    GrapplerDown(g, G, kAnimAllFours, -5, 0);
  }
}

void TigerSuplex(Game& g, int G, int V) {
  if (g.pAnim[G] != kTigerSuplex) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  if (PlayRows(g, G, V, kTigerSuplex, kTigerRows) && tick >= 20) PinAndPart(g, G, V, -50);
}

void Snapmare(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimSnapmare) return;
  HoldFeet(g, G, V, true);
  if (!Reversing(g, V)) {
    if (g.pAnimTim[G] < 2) g.pAnimTim[G] = 2;
    // The grappler turns its back to the victim to take it over its shoulder.
    if (g.pAnimTim[G] == 2 && V > 0 && g.pDir[G] != g.pDir[V]) g.pDir[G] = -g.pDir[G];
    if (RunningIn(g, V) && (g.pAnimTim[G] == 3 || g.pAnimTim[G] == 4)) g.pAnimTim[G] = 5;
  }
  const int tick = g.pAnimTim[G];
  if (tick <= 5) {
    const int easing = g.pOldAnim[G] == kAnimTieUp ? 2 : 3;
    Pose(g, G, 657, easing);
    if (V > 0) {
      Pose(g, V, 417, easing);
      FaceAway(g, G, V);
      PlaceVictim(g, G, V, -40);
    }
  }
  if (tick == 2) SharpTransition(g, G, kLimbBody, 657);
  if (!PlayRows(g, G, V, kAnimSnapmare, kSnapmareRows) || tick < 17) return;
  ReleaseVictim(g, G, V, {1, -1, kAlongGFacing, 30, kBackFall});
  GrapplerDown(g, G, kAnimGroggy, -5, 0);
}
