#include "grapple/press_lifts.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "grapple/move_rows.h"
#include "shell/game.h"

namespace {

// How far the press slam's falling and landed frames draw the body back from where it is placed.
constexpr double kPressLandedBack = 50;
constexpr int kPressSlam = 228, kChokePress = 301;
// The backbreaker leaves the lift here for its own finish.
constexpr int kBackbreakerFinish = 96;


constexpr Phase kPressPhases[] = {
    {kAnyCode, kFirstTick, 8, 49, 29, 3, 4, kFacingG, kVAt, 40},
    {kAnyCode, 9, 12, 395, 396, 3, 3, kAway, kVAt, -15, kVSized, 0.35},
    {kAnyCode, 13, 16, 397, 398, 3, 3, kAway, kVAt, -10, kVSized, 0.1},
    {kAnyCode, 17, 20, 399, 400, 3, 3, kAway, kVAt, -25, kVSized, 0.45},
    {kAnyCode, 21, 26, 401, 402, 3, 3, kAway, kVAt, -20, kVSized, 0.9},
    // The press slam throws the victim forward off the top onto its back.
    {kPressSlam, 27, 30, 403, 404, 3, 3, kAway, kVAt, 45, kVByG, 0.8},
    {kPressSlam, 31, 34, 405, 406, 3, 3, kAway, kVAt, 105},
    {kPressSlam, 35, 89, 133, 407, 3, 3, kAway, kVAt, 130},
};
constexpr Layer kPressLayers[] = {
    {kAnyCode, kFirstTick, 8, -1, kG, Limb(9) | Limb(10), -2000},
    {kAnyCode, kFirstTick, 8, -1, kV, kRightLegMask, 2000},
    {kAnyCode, 9, 89, 1, kV, kLeftArmMask | kLeftLegMask, -2000},
    {kAnyCode, 9, 16, 1, kG, Limb(9) | Limb(10) | Limb(12) | Limb(13), 2000},
};
constexpr Bend kPressBends[] = {{kAnyCode, kFirstTick, 8, kV, kRightThigh, 10}};
constexpr Motion kPressMotions[] = {{kPressSlam, 35, 38, kV, kRaise, -10}};
constexpr Event kPressEvents[] = {
    {kAnyCode, 8, 8, kLowHead},
    {kAnyCode, 5, 5, kStep, 0.5},
    {kAnyCode, 15, 15, kCounter, 1, 378, 0},
    {kAnyCode, 16, 16, kReversal, 2},
    {kAnyCode, 18, 18, kBreak, 1, 2},
    {kAnyCode, 26, 26, kCounter, 0, 265, 8},
    {kAnyCode, 26, 26, kCounter, 0, 268, 4},
    {kAnyCode, 26, 26, kCounter, 0, kAnimHurricanranna, 8},
    {kAnyCode, 26, 26, kCounter, 0, 356, 8},
    {kAnyCode, 26, 26, kCounter, 0, 357, 8},
    {251, 26, 26, kSteer, 1},
    {251, 26, 26, kRestLift},
    {251, 26, 26, kBranch, 229, 6},
    {252, 26, 26, kBranch, 231, 3},
    {253, 26, 26, kTurn},
    {253, 26, 26, kBranch, 214, 19},
    {254, 26, 26, kTurn},
    {254, 26, 26, kBranch, 215, 20},
    {255, 26, 26, kBranch, 213, 20},
    {256, 26, 26, kTurn},
    {256, 26, 26, kBranch, 218, 100},
    {261, 26, 26, kBranch, 223, 13},
    {276, 26, 26, kTurn},
    {276, 26, 26, kBranch, 264, 6},
    {280, 26, 26, kBranch, 225, 14},
    {323, 26, 26, kBranch, 319, 6},
    {326, 26, 26, kBranch, 324, 19},
    {336, 26, 26, kBranch, kAnimBackbreaker, kBackbreakerFinish},
    {kPressSlam, 27, 27, kSteer, 1},
    {kPressSlam, 33, 33, kThrowOut, 1, 82},
    {kPressSlam, 34, 34, kThrowOut, 1, 83},
    {kPressSlam, 35, 35, kThrowOut, 1, 80},
    {kPressSlam, 34, 38, kSmash, 1, 1},
    {kPressSlam, 36, 36, kImpact, 1, 8, 0},
};
constexpr MoveRows kPressRows{kPressPhases, kPressLayers, kPressBends, kPressMotions, kPressEvents};

}  // namespace

void PressLifts(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kPressLiftCodes, code)) return;
  // The backbreaker's own finish runs in its own block.
  if (code == kAnimBackbreaker && g.pAnimTim[G] >= kBackbreakerFinish) return;
  HoldFeet(g, G, V, false);
  const bool rewinding = Reversing(g, V);
  if (!rewinding && g.pAnimTim[G] < 4) g.pAnimTim[G] = 4;
  // A running victim is carried straight up into the press.
  if (RunningIn(g, V) && g.pAnimTim[G] >= 9 && g.pAnimTim[G] <= 16) g.pAnimTim[G] = 17;
  const int tick = g.pAnimTim[G];
  if (tick <= 8 && !rewinding) g.pX[G] += g.pDir[G];
  const bool played = PlayRows(g, G, V, code, kPressRows);
  if (!played) {
    if (tick == 26 && V > 0 && g.pAnim[V] == kAnimHurricanranna && g.pGrappling[V] == G) g.pDir[G] = -g.pDir[G];
    return;
  }
  if (tick >= 17 && tick <= 20 && g.pOldAnim[G] == kChokePress) {
    SharpTransition(g, G, kRightBicep, 399);
    SharpTransition(g, G, kRightForearm, 399);
  }
  if (tick == 16 && code == kAnimBackbreaker && !Reversing(g, V)) {
    ChangeAnim(g, G, kAnimBackbreaker);
    g.pAnimTim[G] = kBackbreakerFinish;
    return;
  }
  if (code != kPressSlam || tick < 38 || tick > 89) return;
  if (HeldVictim(g, G, V) > 0) {
    g.pBounceTarget[V] = 10;
    g.pBounceState[V] = 1;
  }
  // The landed body is drawn back toward the grappler from its place; it takes that place as
  // its own before it is let go, so the fall that follows keeps it at the grappler's feet.
  if (HeldVictim(g, G, V) > 0) {
    g.pX[V] -= g.pDir[V] * kPressLandedBack;
    g.pLimbX[V][kHips] += kPressLandedBack;
  }
  ReleaseVictim(g, G, V, {0, 1, kAlongGFacing, 30, kBackFall});
  ChangeAnim(g, G, kAnimIdle);
}
