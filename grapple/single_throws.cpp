#include "grapple/single_throws.h"

#include "animation/animation_step.h"
#include "animation/object_calls.h"
#include "characters/figure_renderer.h"
#include "grapple/move_rows.h"
#include "animation/object_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace {

constexpr int kJumpingFacebuster = 375, kArmDrag = 377, kCrossbody = 378;
constexpr int kRollUp = 379, kLegsweep = 381;

// A running victim cuts the hammer's held phase short and is hurled at once.
constexpr int kHurled = 20;

constexpr Phase kHammerPhases[] = {
    {kAnyCode, kFirstTick, 4, 163, 234, 3, 3, kAway, kVAt, 55},
    {kAnyCode, 5, 13, 164, 884, 3, 3, kAway, kVAt, 5, kVByRatio, 0.6},
    {kAnyCode, 14, 17, 167, 884, 3, 3, kAway, kVAt, 10, kVByRatio, 0.35},
    {kAnyCode, 18, 19, 164, 884, 3, 3, kAway, kVAt, 5, kVByRatio, 0.6},
    {kAnyCode, 20, 23, 886, 885, 3, 3, kAway, kVAt, -50, kVByRatio, 0.5},
    {kAnyCode, 24, 28, 887, 888, 3, 3, kAway, kVAt, -50},
    {kAnyCode, 29, kLastTick, 84, 0, 3, 3},
};
constexpr Layer kHammerLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, -1, kV, kRightArmMask, 2000},
    {kAnyCode, kFirstTick, 4, -1, kG, Limb(kRightForearm) | Limb(kRightHand), 2000},
    {kAnyCode, kFirstTick, 4, -1, kBoth, kLeftArmMask, -2000},
    {kAnyCode, 5, kLastTick, -1, kG, kRightArmMask, -2000},
    {kAnyCode, 5, kLastTick, -1, kV, kRightLegMask, 2000},
};
constexpr Bend kHammerBends[] = {
    {kAnyCode, 5, 19, kG, kRightForearm, -15},
    {kAnyCode, 5, 19, kG, kLeftBicep, -20},
    // Hefted higher, the victim's limbs fold over the shoulders.
    {kAnyCode, 14, 17, kG, kBody, -10},
    {kAnyCode, 14, 17, kV, kHead, -20},
    {kAnyCode, 14, 17, kV, kRightBicep, 20},
    {kAnyCode, 14, 17, kV, kLeftBicep, 20},
    {kAnyCode, 14, 17, kV, kRightThigh, 20},
    {kAnyCode, 14, 17, kV, kLeftThigh, 20},
};
constexpr Motion kHammerMotions[] = {
    {kAnyCode, 20, 21, kBoth, kRaise, 30},
    {kAnyCode, 30, 30, kG, kRaise, -10},
};
constexpr Event kHammerEvents[] = {
    {kAnyCode, 4, 4, kStep, 0.5},
    {kAnyCode, 4, 4, kCounter, 1, 267, 3},
    {kAnyCode, 4, 4, kCounter, 1, 268, 4},
    {kAnyCode, 4, 4, kCounter, 1, 341, 4},
    {kAnyCode, 14, 14, kStep, 0.5},
    {kAnyCode, 17, 17, kReversal, 3},
    {kAnyCode, 17, 17, kBreak, 1, 3},
    {kAnyCode, 17, 17, kCounterDraw, 1, 356, 357, 8},
    {kAnyCode, 18, 18, kSteer, -1},
    {kAnyCode, 19, 19, kSwing, 25},
    {kAnyCode, 23, 23, kThrowOut, -1, 81},
    {kAnyCode, 23, 29, kSmash, kHead, 0},
    {kAnyCode, 25, 25, kImpact, 2, 10, 2},
    {kAnyCode, 29, 29, kBounce, 0, 10},
    {kAnyCode, 30, 30, kBounce, 5, 0},
};
constexpr MoveRows kHammerRows{kHammerPhases, kHammerLayers, kHammerBends, kHammerMotions, kHammerEvents};
// A victim running in is hurled at once: the frame's pose, placement and lift are those of its
// tick, the rest that of the hurl.
constexpr MoveRows kHammerRunInPoses{kHammerPhases, {}, {}, kHammerMotions, {}};
constexpr MoveRows kHammerRunInRest{{}, kHammerLayers, kHammerBends, {}, kHammerEvents};

// The jump: both spring up together and come down with the victim's face on the grappler's.
constexpr Phase kFacebusterPhases[] = {
    {kAnyCode, kFirstTick, 5, 285, 943, 3, 3, kFacingG, kCentre, -45},
    {kAnyCode, 6, 8, 944, 945, 2, 2, kFacingG, kCentre, -25},
    {kAnyCode, 9, 11, 946, 947, 2, 2, kFacingG, kCentre, -43},
    {kAnyCode, 12, kLastTick, 948, 949, 2, 2, kFacingG, kCentre, -45},
};
constexpr Layer kFacebusterLayers[] = {{kAnyCode, kFirstTick, kLastTick, -1, kG, kLeftArmMask | kLeftLegMask, -2000}};
constexpr Motion kFacebusterMotions[] = {
    {kAnyCode, 6, 6, kBoth, kRaise, 15},  {kAnyCode, 7, 7, kBoth, kRaise, 30},  {kAnyCode, 8, 9, kBoth, kRaise, 45},
    {kAnyCode, 10, 10, kBoth, kRaise, 30}, {kAnyCode, 11, 11, kBoth, kRaise, 15},
};
constexpr Event kFacebusterEvents[] = {
    {kAnyCode, 3, 3, kStep, 0.5},
    {kAnyCode, 5, 5, kBuriedHead},
    {kAnyCode, 6, 6, kSwing, 25},
    {kAnyCode, 6, 6, kReversal, 2},
    {kAnyCode, 6, 6, kBreak, 2, 2},
    {kAnyCode, 9, 15, kSmash, kHead, -1},
    {kAnyCode, 13, 13, kImpact, 2, 8, 2},
    {kAnyCode, 15, 15, kBounce, 10, 10},
};
constexpr MoveRows kFacebusterRows{kFacebusterPhases, kFacebusterLayers, {}, kFacebusterMotions, kFacebusterEvents};

constexpr Phase kArmDragPhases[] = {
    {kAnyCode, kFirstTick, 4, 963, 235, 3, 3, kGFacesV, kVAt, 45},
    {kAnyCode, 5, 8, 964, 965, 3, 3, kTakesV, kVAt, -20, kVByG, 0.4},
    {kAnyCode, 9, 12, 966, 967, 3, 3, kTakesV, kVAt, 75, kVByG, 0.2},
    {kAnyCode, 13, kLastTick, 80, 968, 3, 3, kTakesV, kVAt, 120},
};
constexpr Layer kArmDragLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, -1, kV, kRightArmMask, 2000},
    {kAnyCode, 5, 8, -1, kG, Limb(kRightForearm) | Limb(kRightHand), 2000},
};
constexpr Motion kArmDragMotions[] = {{kAnyCode, 16, 16, kV, kRaise, -10}};
constexpr Event kArmDragEvents[] = {
    {kAnyCode, 4, 4, kStep, 0.5},
    {kAnyCode, 5, 5, kBack},
    {kAnyCode, 8, 8, kReversal, 1},
    {kAnyCode, 8, 8, kBreak, 0, 1},
    {kAnyCode, 11, 17, kSmash, kHead, 1},
    {kAnyCode, 14, 14, kImpact, 1, 5, 2},
    {kAnyCode, 16, 16, kBounce, 0, 5},
    // Dragged down by the arm, the victim may be held there in an arm bar.
    {kAnyCode, 16, 16, kHold, kAnimGroundArmBar, 0, 0},
};
constexpr MoveRows kArmDragRows{kArmDragPhases, kArmDragLayers, {}, kArmDragMotions, kArmDragEvents};

constexpr Phase kCrossbodyPhases[] = {
    {kAnyCode, kFirstTick, 4, 975, 976, 3, 3, kFacingG, kGFromV, 25, kGByV, 0.3},
    {kAnyCode, 5, 8, 178, 412, 3, 3, kFacingG, kGFromV, -10},
    {kAnyCode, 9, kLastTick, 177, 176, 3, 3, kFacingG, kGFromV, -10},
};
constexpr Layer kCrossbodyLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, 1, kG, kRightArmMask | kLeftArmMask, 2000},
    {kAnyCode, kFirstTick, kLastTick, 1, kV, kLeftArmMask, -2000},
};
constexpr Motion kCrossbodyMotions[] = {{kAnyCode, 5, 8, kV, kRaise, -5}};
constexpr Event kCrossbodyEvents[] = {
    {kAnyCode, 4, 4, kCounter, 1, 228, 9},
    {kAnyCode, 4, 4, kCounter, 1, 332, 9},
    {kAnyCode, 4, 4, kCounter, 1, 229, 5},
    {kAnyCode, 4, 4, kCounter, 1, 329, 5},
    {kAnyCode, 4, 4, kBreak, 1, 1},
    {kAnyCode, 4, 8, kSmash, kHead, 0},
    {kAnyCode, 6, 6, kImpact, 1, 5, 1},
    {kAnyCode, 8, 8, kBounce, 10, 10},
};
constexpr MoveRows kCrossbodyRows{kCrossbodyPhases, kCrossbodyLayers, {}, kCrossbodyMotions, kCrossbodyEvents};

constexpr Phase kRollUpPhases[] = {
    {kAnyCode, kFirstTick, 4, 285, 286, 3, 3, kAway, kVAt, 25},
    {kAnyCode, 5, 8, 984, 985, 3, 3, kAway, kVAt, 0, kVByG, 0.25},
    {kAnyCode, 9, 12, 986, 987, 3, 3, kAway, kVAt, -20},
    {kAnyCode, 13, 16, 988, 989, 3, 3, kAway, kGFromV, -15},
    {kAnyCode, 17, 19, 990, 991, 3, 3, kAway, kGFromV, -15},
    {kAnyCode, 20, kLastTick, 990, 991, 4, 4, kAway, kGFromV, -15},
};
constexpr Layer kRollUpLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, -1, kG, kLeftLegMask | kLeftArmMask, -2000},
    {kAnyCode, kFirstTick, kLastTick, -1, kV, kRightArmMask, 2000},
};
constexpr Event kRollUpEvents[] = {
    {kAnyCode, 4, 4, kRear},
    {kAnyCode, 6, 6, kFallSound, 50},
    {kAnyCode, 6, 6, kBreak, 0, 1},
    {kAnyCode, 7, 7, kReversal, 1},
    {kAnyCode, 9, 13, kSmash, kHips, 0},
    {kAnyCode, 12, 12, kImpact, -1, 4, 1},
    {kAnyCode, 16, 16, kBounce, 5, 5},
};
constexpr MoveRows kRollUpRows{kRollUpPhases, kRollUpLayers, {}, {}, kRollUpEvents};

// The grappler sits back with a foot in the victim's middle and flips it over its head.
constexpr Phase kMonkeyFlipPhases[] = {
    {kAnyCode, kFirstTick, 4, 718, 719, 3, 3, kFacingG, kGFromV, 50},
    {kAnyCode, 5, 8, 992, 993, 3, 3, kFacingG, kVAt, 15},
    {kAnyCode, 9, 12, 994, 995, 3, 3, kFacingG, kVAt, -35, kVByG, 0.7},
    {kAnyCode, 13, 13, 994, 534, 3, 3, kFacingKept, kUnplaced, 0, kVByG, 0.5},
    {kAnyCode, 14, 16, 991, 534, 3, 3, kFacingKept, kUnplaced, 0, kVByG, 0.5},
    {kAnyCode, 17, kLastTick, 985, 84, 3, 3},
};
constexpr Layer kMonkeyFlipLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, -1, kG, kLeftArmMask | kLeftLegMask, -2000},
    {kAnyCode, kFirstTick, kLastTick, -1, kV, kRightArmMask | kRightLegMask, 2000},
};
constexpr Bend kMonkeyFlipBends[] = {{kAnyCode, 13, 16, kV, kHips, -30}};
constexpr Motion kMonkeyFlipMotions[] = {
    {kAnyCode, 13, 16, kV, kAlongOwn, 16},
    {kAnyCode, 17, 20, kV, kAlongOwn, 10},
};
constexpr Event kMonkeyFlipEvents[] = {
    {kAnyCode, 4, 4, kReversal, 1},
    {kAnyCode, 4, 4, kBreak, 0, 3},
    {kAnyCode, 4, 4, kStepAt, 0.5},
    {kAnyCode, 6, 6, kFallSound, 25},
    // The victim may turn the flip into a ground move of its own.
    {kAnyCode, 8, 8, kCounterDraw, 1, 424, 425, 6},
    {kAnyCode, 8, 8, kCounter, 0, 433, 0},
    {kAnyCode, 8, 8, kCounter, 0, 338, 0},
    {kAnyCode, 9, 9, kSwing, 50},
    // The victim faces the grappler, so its own facing is against the grappler's.
    {kAnyCode, 12, 12, kThrowOut, -1, 83},
    {kAnyCode, 15, 15, kThrowOut, -1, 80},
    {kAnyCode, 13, 20, kSmash, kHips, 1},
    {kAnyCode, 18, 18, kImpact, 1, 6, 0},
    {kAnyCode, 20, 20, kBounce, 0, 10},
};
constexpr MoveRows kMonkeyFlipRows{kMonkeyFlipPhases, kMonkeyFlipLayers, kMonkeyFlipBends, kMonkeyFlipMotions,
                                   kMonkeyFlipEvents};

// Side by side, the grappler hooks a leg behind the victim's and sweeps both down backward.
constexpr Phase kLegsweepPhases[] = {
    {kAnyCode, kFirstTick, 5, 1008, 1009, 2, 2, kTakesV, kGFromV, 30},
    {kAnyCode, 6, 10, 1010, 1011, 3, 3, kTakesV, kGFromV, 30},
    {kAnyCode, 11, 13, 1008, 1009, 3, 3, kTakesV, kGFromV, 30},
    {kAnyCode, 14, 16, 1012, 1013, 2, 2, kTakesV, kGFromV, 10},
    {kAnyCode, 17, kLastTick, 1014, 1015, 3, 3, kTakesV, kGFromV, -10},
};
constexpr Layer kLegsweepLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, 1, kG, Limb(kLeftForearm) | Limb(kLeftHand), 2000},
    {kAnyCode, kFirstTick, kLastTick, 1, kG, kLeftLegMask, -2000},
    {kAnyCode, 4, kLastTick, 1, kG, Limb(kRightForearm) | Limb(kRightHand), 2000},
    {kAnyCode, kFirstTick, kLastTick, 1, kV, Limb(kHead), 2000},
    {kAnyCode, kFirstTick, kLastTick, 1, kV, kLeftLegMask, -2000},
};
constexpr Motion kLegsweepMotions[] = {
    {kAnyCode, 17, 21, kBoth, kAlongOwn, -5, true},
    {kAnyCode, 20, 20, kBoth, kRaise, -10},
};
constexpr Event kLegsweepEvents[] = {
    {kAnyCode, 5, 5, kStepAt, 0.5},
    {kAnyCode, 10, 10, kReversal, 1},
    {kAnyCode, 10, 10, kBack},
    {kAnyCode, 11, 11, kSwing, 50},
    {kAnyCode, 16, 16, kBreak, 0, 1},
    {kAnyCode, 16, 21, kSmash, kHips, 0},
    {kAnyCode, 18, 18, kImpact, 3, 6, 1},
    {kAnyCode, 20, 20, kBounce, 5, 5},
};
constexpr MoveRows kLegsweepRows{kLegsweepPhases, kLegsweepLayers, {}, kLegsweepMotions, kLegsweepEvents};



}  // namespace

void BurningHammer(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimBurningHammer) return;
  HoldFeet(g, G, V, true);
  const int tick = g.pAnimTim[G];
  if (tick >= 7 && tick < kHurled && RunningIn(g, V)) {
    if (!PlayRows(g, G, V, kAnimBurningHammer, kHammerRunInPoses)) return;
    g.pAnimTim[G] = kHurled;
    if (!PlayRows(g, G, V, kAnimBurningHammer, kHammerRunInRest)) return;
  } else if (!PlayRows(g, G, V, kAnimBurningHammer, kHammerRows)) {
    return;
  }
  // Hurled back over the grappler's head, the victim falls on behind it.
  if (tick == 29) ReleaseVictim(g, G, V, {1, -1, kAlongGFacing, -50, kAnimBackFallBehind, 5});
  if (tick >= 33) GrapplerDown(g, G, kAnimLyingBack, 0, 0);
}

void JumpingFacebuster(Game& g, int G, int V) {
  if (g.pAnim[G] != kJumpingFacebuster) return;
  HoldFeet(g, G, V, true);
  EnterAt(g, G, V, 1, 2);
  const int tick = g.pAnimTim[G];
  // Out of the tie-up the pair is carried backward by the jump.
  if (tick >= 6 && g.pOldAnim[G] == kAnimTieUp) {
    g.pX[G] -= g.pDir[G] * 4;
    if (V > 0) g.pX[V] -= g.pDir[G] * 4;
  }
  if (!PlayRows(g, G, V, kJumpingFacebuster, kFacebusterRows)) return;
  if (tick >= 9) FindSmashes(g, G, kHips, 0);
  if (tick < 15) return;
  const int held = HeldVictim(g, G, V);
  if (held > 0) g.pStagger[held] = g.pX[held] + Rnd(g, -20, 20);
  ReleaseVictim(g, G, V, {1, -1, kStaggerKept, 0, kFrontFall});
  GrapplerDown(g, G, kAnimHurtOnBack, 0, -10, 5);
}

void ArmDrag(Game& g, int G, int V) {
  if (g.pAnim[G] != kArmDrag) return;
  HoldFeet(g, G, V, false);
  EnterAt(g, G, V, 1, 2);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kArmDrag, kArmDragRows) || tick < 17) return;
  ReleaseVictim(g, G, V, {1, -1, kAlongGFacing, 20, kBackFall});
  ChangeAnim(g, G, kAnimAllFours);
  g.pAnimTim[G] = -5;
}

void FlyingCrossbody(Game& g, int G, int V) {
  if (g.pAnim[G] != kCrossbody) return;
  // The flyer comes down on the victim's line, not the other way round.
  g.pExcusedItems[G] = 1;
  if (V > 0) {
    g.pY[G] = g.pY[V];
    g.pExcusedItems[V] = 1;
  }
  EnterAt(g, G, V, 1);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kCrossbody, kCrossbodyRows) || tick < 11) return;
  PinReleases(g, G, V, kAnimGroggy, kAnimHurtOnBack);
  ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, 0, kAnimBackFall});
  GrapplerDown(g, G, kAnimGroggy, -5, 0);
}

void SeatedRollUp(Game& g, int G, int V) {
  if (g.pAnim[G] != kRollUp) return;
  HoldFeet(g, G, V, true);
  EnterAt(g, G, V, 1);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kRollUp, kRollUpRows) || tick < 20) return;
  PinReleases(g, G, V, kAnimGroggy, kAnimBackFallBehind);
  ReleaseVictim(g, G, V, {1, -1, kAlongGFacing, -50, kAnimBackFallBehind, 4});
  GrapplerDown(g, G, kAnimGroggy, 0, 0, 3);
}

void MonkeyFlip(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimMonkeyFlip) return;
  HoldFeet(g, G, V, false);
  EnterAt(g, G, V, 2);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kAnimMonkeyFlip, kMonkeyFlipRows) || tick < 20) return;
  ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, 40, kBackFall});
  GrapplerDown(g, G, kAnimLyingBack, 0, 0);
}

void RussianLegsweep(Game& g, int G, int V) {
  if (g.pAnim[G] != kLegsweep) return;
  HoldFeet(g, G, V, true);
  EnterAt(g, G, V, 2, 3);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, kLegsweep, kLegsweepRows) || tick < 21) return;
  ReleaseVictim(g, G, V, {-3, 2, kAlongVFacing, -20, kBackFall});
  GrapplerDown(g, G, kAnimBackFallBehind, 0, -40);
}
