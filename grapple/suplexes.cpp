#include "grapple/suplexes.h"

#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "grapple/move_execution.h"
#include "grapple/move_rows.h"
#include "shell/game.h"

namespace {

constexpr int kSnappedOver = 1341;  // the snap suplex victim's frame over the top
constexpr int kSuplex = 218, kStallingSuplex = 219, kSnapSuplex = 220, kBrainbuster = 221,
              kStallingBrainbuster = 222, kGermanSuplex = 223;
constexpr int kJump = 100;

bool SharedFinish(int code) { return code == kSuplex || code == kStallingSuplex || code == kSnapSuplex; }
bool Brainbuster(int code) { return code == kBrainbuster || code == kStallingBrainbuster; }

// The tick from which a member leaves the hold aloft for its finish or its branch.
int JumpFrom(int code) {
  if (code == kSnapSuplex) return 14;
  if (code == kSuplex || code == kBrainbuster) return 18;
  return 30;
}

// What comes before the jump: its sounds and the rolls of the lift.
constexpr Event kLiftEarlyEvents[] = {
    {kAnyCode, 5, 5, kStep, 0.5},
    {kAnyCode, 10, 10, kStep, 0.5},
    {kAnyCode, 15, 15, kStep, 0.5},
    {kAnyCode, 10, 10, kBuriedHead},
    {kAnyCode, 12, 12, kReversal, 1},
    {kAnyCode, 12, 12, kBreak, 0, 1},
    {kAnyCode, 14, 14, kCounter, 1, 281, 8},
};
constexpr MoveRows kLiftEarlyRows{{}, {}, {}, {}, kLiftEarlyEvents};

constexpr Phase kSuplexPhases[] = {
    {kAnyCode, kFirstTick, 4, 259, 260, 3, 3, kFacingG, kVAt, 60},
    {kAnyCode, 5, 10, 261, 262, 3, 3, kFacingG, kVAt, 60},
    {kAnyCode, 11, 13, 268, 269, 2, 2, kFacingG, kVAt, 50},
    {kAnyCode, 14, 99, 263, 264, 2, 2, kFacingG, kVAt, -5, kVByG, 1},
    {kAnyCode, 21, 99, 0, 264, 2, 4},
    // Over and down: the three suplexes fall back with the victim flat across the top.
    {kGroup, 100, 103, 265, 264, 3, 3, kFacingG, kUnplaced, 0, kVByG, 0.8},
    {kSuplex, 100, 103, 0, 0, 3, 3, kFacingKept, kVAtScale, -0.6},
    {kStallingSuplex, 100, 103, 0, 0, 3, 3, kFacingKept, kVAtScale, -0.6},
    // The snap suplex never holds the victim at the top: its own frame turns it over the way
    // the throw goes, not back the short way round to upright.
    {kSnapSuplex, 100, 103, 0, kSnappedOver, 3, 3, kFacingKept, kVAtScale, -0.6, kNoLift, 0, 2},
    {kGroup, 104, kLastTick, 266, 267, 3, 3, kFacingG, kVAtScale, -1},
    // The brainbusters drop the victim straight down on its head.
    {kBrainbuster, 100, 103, 265, 264, 3, 3, kFacingG, kVAtScale, -0.4, kVByG, 1},
    {kStallingBrainbuster, 100, 103, 265, 264, 3, 3, kFacingG, kVAtScale, -0.4, kVByG, 1},
    {kBrainbuster, 104, 108, 270, 271, 3, 3, kFacingG, kVAtScale, -0.65},
    {kStallingBrainbuster, 104, 108, 270, 271, 3, 3, kFacingG, kVAtScale, -0.65},
    {kBrainbuster, 109, kLastTick, 84, 55, 3, 3, kFacingG, kVAtScale, -0.85},
    {kStallingBrainbuster, 109, kLastTick, 84, 55, 3, 3, kFacingG, kVAtScale, -0.85},
};
constexpr int kLiftedLayer = Limb(kHead) | Limb(9) | Limb(10);
constexpr Layer kSuplexLayers[] = {
    {kAnyCode, kFirstTick, 13, -1, kG, kLeftLegMask | kLeftArmMask, -2000},
    {kAnyCode, 14, 103, -1, kG, Limb(8) | Limb(9) | Limb(12) | Limb(13), 4000},
    {kAnyCode, 14, 103, -1, kG, Limb(10) | Limb(11), -2000},
    {kAnyCode, 14, 103, -1, kV, kLiftedLayer, 2000},
    {kGroup, 104, 108, -1, kG, Limb(8) | Limb(9) | Limb(12) | Limb(13), 4000},
    {kGroup, 104, 108, -1, kG, Limb(10) | Limb(11), -2000},
    {kGroup, 104, 108, -1, kV, kLiftedLayer, 2000},
    {kBrainbuster, 104, 112, -1, kG, Limb(11), -2000},
    {kBrainbuster, 104, 112, -1, kG, Limb(12) | Limb(13), 2000},
    {kStallingBrainbuster, 104, 112, -1, kG, Limb(11), -2000},
    {kStallingBrainbuster, 104, 112, -1, kG, Limb(12) | Limb(13), 2000},
};
// The legs fold over the top of the lift.
constexpr Bend kSuplexBends[] = {
    {kAnyCode, 21, 99, kV, kRightThigh, 35},
    {kAnyCode, 21, 99, kV, kRightFoot, 70},
    {kAnyCode, 21, 99, kV, kLeftThigh, 35},
    {kAnyCode, 21, 99, kV, kLeftFoot, 70},
    {kGroup, 100, 103, kV, kHips, 30},
    {kSuplex, 100, 101, kV, kBody, 10},
    {kStallingSuplex, 100, 101, kV, kBody, 10},
    {kSnapSuplex, 100, 101, kV, kBody, 40},
    // The stalling suplex lets the legs hang; the others keep them tucked over.
    {kSuplex, 100, 103, kV, kRightThigh, 35},
    {kSuplex, 100, 103, kV, kRightFoot, 70},
    {kSuplex, 100, 103, kV, kLeftThigh, 35},
    {kSuplex, 100, 103, kV, kLeftFoot, 70},
    {kSnapSuplex, 100, 103, kV, kRightThigh, 35},
    {kSnapSuplex, 100, 103, kV, kRightFoot, 70},
    {kSnapSuplex, 100, 103, kV, kLeftThigh, 35},
    {kSnapSuplex, 100, 103, kV, kLeftFoot, 70},
    {kBrainbuster, 100, 103, kG, kRightBicep, 15},
    {kStallingBrainbuster, 100, 103, kG, kRightBicep, 15},
};
constexpr Motion kSuplexMotions[] = {
    {kAnyCode, 11, 13, kV, kRaise, 55},
    // Falling back, the grappler eases a third of twenty a frame away from the victim.
    {kGroup, 100, 108, kG, kAlongG, -20.0 / 3, true},
    {kBrainbuster, 100, 108, kG, kAlongG, -20.0 / 3, true},
    {kStallingBrainbuster, 100, 108, kG, kAlongG, -20.0 / 3, true},
};
constexpr Event kSuplexEvents[] = {
    {kAnyCode, 16, 16, kSteer, -1},
    {kAnyCode, 21, 21, kSteer, -1},
    {kAnyCode, 26, 26, kSteer, -1},
    {kSnapSuplex, 100, 100, kSteer, -1},
    {kAnyCode, 100, 100, kCounter, 1, 265, 8},
    {kAnyCode, 100, 100, kCounter, 0, kAnimFallingFacebuster, 6},
    {kAnyCode, 100, 100, kCounter, 1, 345, 11},
    {233, 100, kLastTick, kTurn},
    {233, 100, kLastTick, kBranch, 211, 13},
    {234, 100, kLastTick, kBranch, 225, 14},
    {235, 100, kLastTick, kBranch, 226, 21},
    {236, 100, kLastTick, kBranch, 227, 24},
    {237, 100, kLastTick, kBranch, 215, 19},
    {240, 100, kLastTick, kTurn},
    {240, 100, kLastTick, kBranch, 231, 6},
    {243, 100, kLastTick, kSteer, 1},
    {243, 100, kLastTick, kBranch, 229, 6},
    {257, 100, kLastTick, kBranch, 214, 19},
    {258, 100, kLastTick, kSteer, 1},
    {258, 100, kLastTick, kBranch, 213, 23},
    {259, 100, kLastTick, kTurn},
    {259, 100, kLastTick, kBranch, 228, 27},
    {277, 100, kLastTick, kBranch, 264, 6},
    {322, 100, kLastTick, kTakeFacing},
    {322, 100, kLastTick, kBranch, 319, 6},
    {327, 100, kLastTick, kTakeFacing},
    {327, 100, kLastTick, kBranch, 324, 19},
    {349, 100, kLastTick, kBranch, 341, 4},
    {kSuplex, 101, 101, kThrowOut, -1, 80},
    {kStallingSuplex, 101, 101, kThrowOut, -1, 80},
    {kGroup, 105, 105, kThrowOut, -1, 80},
    {kGroup, 102, 107, kSmash, 1, 1},
    {kGroup, 107, 107, kHold, 429, 4, 1},
    {kBrainbuster, 101, 101, kThrowOut, -1, 80},
    {kStallingBrainbuster, 101, 101, kThrowOut, -1, 80},
    {kBrainbuster, 105, 105, kThrowOut, -1, 80},
    {kStallingBrainbuster, 105, 105, kThrowOut, -1, 80},
    {kBrainbuster, 104, 109, kSmash, kHead, 1},
    {kStallingBrainbuster, 104, 109, kSmash, kHead, 1},
    {kBrainbuster, 106, 106, kImpact, 2, 8, 2},
    {kStallingBrainbuster, 106, 106, kImpact, 2, 8, 2},
    {kBrainbuster, 108, 108, kBounce, 5, 10},
    {kStallingBrainbuster, 108, 108, kBounce, 5, 10},
};
constexpr MoveRows kSuplexRows{kSuplexPhases, kSuplexLayers, kSuplexBends, kSuplexMotions, kSuplexEvents, SharedFinish};

// The team-mate's poses through the lift and the fall, by tick.
struct AssistStep {
  int last, pose;
  double at;
};
constexpr AssistStep kAssistSteps[] = {{4, 344, 40}, {10, 345, 40}, {13, 346, 40}, {99, 347, 40},
                                       {103, 348, 30}, {kLastTick, 349, 10}};

void PlaceAssistant(Game& g, int G, int A, int tick) {
  for (const AssistStep& s : kAssistSteps) {
    if (tick > s.last) continue;
    g.pAnimFrame[A] = s.pose;
    g.pTransition[A] = g.pTransition[G];
    g.pDir[A] = g.pDir[G];
    g.pX[A] = SmoothTransition(g.pX[A], g.pX[G] + g.pDir[G] * s.at, g.pTransition[A]);
    g.pOverrideZ[A] = g.pZ[G] - 1;
    return;
  }
}

constexpr Phase kGermanPhases[] = {
    {kAnyCode, kFirstTick, 5, 281, 282, 3, 3, kAway, kVAt, 35},
    {kAnyCode, 6, 8, 283, 284, 3, 3, kAway, kVAt, 25},
    {kAnyCode, 9, 12, 285, 286, 3, 3, kAway, kVAt, 25},
    {kAnyCode, 13, 16, 287, 288, 3, 3, kAway, kVAt, 5, kVByG, 0.35},
    {kAnyCode, 17, kLastTick, 289, 290, 3, 3, kAway, kVAt, -60},
    {kAnyCode, 17, 18, 0, 0, 0, 0, kFacingKept, kUnplaced, 0, kVByG, 0.3},
};
constexpr Layer kGermanLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, 1, kBoth, kRightArmMask, 2000},
    {kAnyCode, kFirstTick, kLastTick, 1, kV, kLeftArmMask, -2000},
};
constexpr Bend kGermanBends[] = {
    {kAnyCode, 17, 19, kV, kRightThigh, -80},
    {kAnyCode, 17, 19, kV, kRightFoot, 80},
    {kAnyCode, 17, 19, kV, kLeftThigh, -80},
    {kAnyCode, 17, 19, kV, kLeftFoot, 80},
};
constexpr Motion kGermanMotions[] = {
    {kAnyCode, 13, 16, kG, kAlongG, -3, true},
    {kAnyCode, 17, 20, kG, kAlongG, -5, true},
    {kAnyCode, 13, 16, kBoth, kRaise, 20},
    {kAnyCode, 13, 16, kV, kRaise, 20},
};
constexpr Event kGermanEvents[] = {
    {kAnyCode, 5, 5, kStep, 0.5},
    {kAnyCode, 8, 8, kRear},
    {kAnyCode, 12, 12, kCounter, 1, 268, 4},
    {kAnyCode, 15, 15, kReversal, 2},
    {kAnyCode, 15, 15, kBreak, 0, 2},
    {kAnyCode, 15, 15, kCounter, 0, kAnimFallingFacebuster, 6},
    {kAnyCode, 17, 17, kThrowOut, -1, 80, 1},
    {kAnyCode, 17, 20, kSmash, kHead, 1},
    {kAnyCode, 18, 18, kImpact, 1, 8, 2},
    {kAnyCode, 20, 20, kBounce, 5, 10},
};
constexpr MoveRows kGermanRows{kGermanPhases, kGermanLayers, kGermanBends, kGermanMotions, kGermanEvents};

}  // namespace

void Suplexes(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kSuplexCodes, code)) return;
  const int A = ScenePlayer(g, g.pGrappleAssist[G]);
  HoldFeet(g, G, V, true);
  if (A > 0) {
    g.pY[A] = g.pY[G] - 1;
    g.pExcusedItems[A] = 1;
  }
  SkipWhenRunning(g, G, V, 7);
  if (!PlayRows(g, G, V, code, kLiftEarlyRows)) return;
  if (g.pAnimTim[G] >= JumpFrom(code) && g.pAnimTim[G] < kJump) g.pAnimTim[G] = kJump;
  const int tick = g.pAnimTim[G];
  if (A > 0) PlaceAssistant(g, G, A, tick);
  const bool played = PlayRows(g, G, V, code, kSuplexRows);
  // Countered into the falling facebuster, the victim turns to face the way it will fall.
  if (tick == kJump && V > 0 && g.pAnim[V] == kAnimFallingFacebuster && g.pGrappling[V] == G) g.pDir[V] = -g.pDir[V];
  if (!played) return;
  if (tick == 106 && SharedFinish(code)) MoveImpact(g, G, V, 1, A > 0 ? 8 : 6, 2);
  if (SharedFinish(code) && tick >= 108) {
    if (HeldVictim(g, G, V) > 0) {
      g.pBounceTarget[V] = 10;
      g.pBounceState[V] = 1;
      g.pOffsetY[V] += 20;
    }
    g.pBounceTarget[G] = 5;
    g.pBounceState[G] = 1;
    ReleaseVictim(g, G, V, {1, -1, kAlongGFacing, -20, kBackFall});
    GrapplerDown(g, G, 68, 0, 0, 3);
    if (A > 0) {
      ChangeAnim(g, A, kAnimHurtOnBack);
      g.pHurtTim[A] = 3;
      g.pY[A] -= 1;
      g.pBounceTarget[A] = 5;
      g.pBounceState[A] = 1;
    }
    g.pGrappleAssist[G] = 0;
  }
  if (Brainbuster(code) && tick >= 112) {
    ReleaseVictim(g, G, V, {1, -1, kAlongVFacing, 25, 52});
    GrapplerDown(g, G, 90, 0, 0);
  }
}

void GermanSuplex(Game& g, int G, int V) {
  if (g.pAnim[G] != kGermanSuplex) return;
  HoldFeet(g, G, V, true);
  if (!Reversing(g, V) && g.pAnimTim[G] < 3) g.pAnimTim[G] = 3;
  SkipWhenRunning(g, G, V, 9);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kGermanSuplex, kGermanRows) || tick < 22) return;
  g.pReleaseAnim[G] = 68;
  if (V > 0) g.pReleaseAnim[V] = 50;
  ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, -100, 50, 4});
  GrapplerDown(g, G, 68, 0, 0, 3);
}
