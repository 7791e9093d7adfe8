#include "grapple/back_suplexes_and_ddts.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "grapple/move_rolls.h"
#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"

namespace {

constexpr int kBackSuplex = 262, kGermanBackSuplex = 263, kAtomicDrop = 266, kBackSuplexPowerbomb = 271,
              kBackSuplexFacebuster = 272;
constexpr int kDdt = 264, kTornadoDdt = 265;


constexpr Phase kBackSuplexPhases[] = {
    {kAnyCode, kFirstTick, 3, 281, 282, 2, 2, kAway, kVAt, 35},
    {kAnyCode, 4, 8, 433, 434, 3, 3, kAway, kVAt, 0},
    {kAnyCode, 9, 13, 435, 436, 2, 2, kAway, kVAt, -10, kVSized, 0.35},
    {kAtomicDrop, 14, 14, 0, 0, 0, 0, kFacingKept, kUnplaced, 0, kVSized, 0.35},
    // The back suplex bridges over backwards and lands the victim behind.
    {kBackSuplex, 14, 17, 437, 438, 3, 3, kAway, kVAt, -25, kVByG, 0.1},
    {kBackSuplex, 18, kLastTick, 439, 440, 3, 3, kAway, kVAt, -35},
    // The atomic drop brings the victim down tailbone first on the grappler's knee.
    {kAtomicDrop, 15, 18, 458, 459, 2, 2, kAway, kVAt, 25},
    {kAtomicDrop, 19, kLastTick, 10, 460, 3, 3, kAway, kVAt, 65},
};
constexpr Layer kBackSuplexLayers[] = {
    {kAnyCode, kFirstTick, 14, 1, kG, Limb(9) | Limb(10), 2000},
    {kAnyCode, kFirstTick, 14, 1, kV, kRightArmMask, 2000},
    {kAnyCode, kFirstTick, 14, 1, kV, kLeftArmMask, -2000},
    {kBackSuplex, 15, kLastTick, 1, kG, Limb(9) | Limb(10), 2000},
    {kBackSuplex, 15, kLastTick, 1, kV, kRightArmMask, 2000},
    {kBackSuplex, 15, kLastTick, 1, kV, kLeftArmMask, -2000},
    {kAtomicDrop, 15, 18, 1, kBoth, kRightArmMask, 2000},
    {kAtomicDrop, 15, 18, 1, kV, kLeftLegMask, -2000},
};
constexpr Motion kBackSuplexMotions[] = {
    {kBackSuplex, 14, 17, kBoth, kRaise, 30},
    {kBackSuplex, 15, 16, kBoth, kRaise, 30},
    {kBackSuplex, 22, 22, kV, kRaise, -20},
    {kAtomicDrop, 15, 15, kV, kRaise, 40},
    {kAtomicDrop, 16, 16, kV, kRaise, 20},
    {kAtomicDrop, 15, 15, kV, kAlongG, 10, true},
    {kAtomicDrop, 16, 16, kV, kAlongG, 5, true},
};
constexpr Event kBackSuplexEvents[] = {
    {kAnyCode, 5, 5, kStep, 0.5},
    {kAnyCode, 8, 8, kRear},
    {kGermanBackSuplex, 11, 11, kBranch, 223, 13, 1},
    {kAnyCode, 11, 11, kReversal, 1},
    {kAnyCode, 11, 11, kBreak, 0, 1},
    {kAtomicDrop, 13, 13, kSteer, 1},
    {kBackSuplex, 13, 13, kSteer, -1},
    {kBackSuplexPowerbomb, 13, 13, kSteer, -1},
    {kBackSuplexFacebuster, 13, 13, kSteer, -1},
    {kAnyCode, 13, 13, kCounter, 1, 268, 4},
    {kAnyCode, 13, 13, kCounter, 0, 231, 6},
    {kAnyCode, 13, 13, kCounter, 0, kAnimHurricanranna, 14},
    {kAnyCode, 13, 13, kCounter, 0, 356, 8},
    {kAnyCode, 13, 13, kCounter, 0, 357, 8},
    {kBackSuplexPowerbomb, 13, 13, kTurn},
    {kBackSuplexPowerbomb, 13, 13, kBranch, 226, 21},
    {kBackSuplexFacebuster, 13, 13, kBranch, 231, 6},
    {kBackSuplex, 16, 16, kThrowOut, -1, 80, 1},
    {kBackSuplex, 15, 21, kSmash, 1, 1},
    {kBackSuplex, 19, 19, kImpact, 1, 6, 2},
    {kBackSuplex, 22, 22, kBounce, 10, 10},
    {kAtomicDrop, 16, 16, kImpact, 0, 6, 2},
    {kAtomicDrop, 18, 18, kBounce, 5, 5},
};
constexpr MoveRows kBackSuplexRows{kBackSuplexPhases, kBackSuplexLayers, {}, kBackSuplexMotions, kBackSuplexEvents};

constexpr Phase kDdtPhases[] = {
    {kAnyCode, kFirstTick, 5, 446, 447, 3, 3, kFacingG, kVAt, 45},
    {kAnyCode, 6, 9, 448, 449, 3, 3, kFacingG, kVAt, 15, kVByG, 0.35},
    {kAnyCode, 10, kLastTick, 450, 451, 3, 3, kFacingG, kVAt, -20},
};
constexpr Layer kDdtLayers[] = {{kAnyCode, kFirstTick, kLastTick, 1, kG, Limb(8) | Limb(9), 2000}};
constexpr Motion kDdtMotions[] = {
    {kAnyCode, 7, 8, kBoth, kRaise, 30},
    {kAnyCode, 13, 13, kV, kRaise, -20},
};
constexpr Event kDdtEvents[] = {
    {kAnyCode, 4, 4, kStep, 0.5},
    {kAnyCode, 5, 5, kBuriedHead},
    {kAnyCode, 7, 7, kReversal, 2},
    {kAnyCode, 9, 9, kBreak, 0, 1},
    {kAnyCode, 7, 13, kSmash, kHead, 0},
    {kAnyCode, 11, 11, kImpact, 2, 7, 2},
    {kAnyCode, 13, 13, kBounce, 10, 10},
    {kAnyCode, 14, 14, kHold, 428, 4, 1},
};
constexpr MoveRows kDdtRows{kDdtPhases, kDdtLayers, {}, kDdtMotions, kDdtEvents};

constexpr Phase kTornadoPhases[] = {
    {kAnyCode, kFirstTick, 3, 446, 447, 3, 3, kFacingG, kVAt, 45},
    {kAnyCode, 4, 7, 454, 455, 3, 2, kFacingG, kVAt, 45},
    {kAnyCode, 8, 10, 452, 453, 2, 2, kFacingG, kUnplaced, 0, kGByV, 0.55},
    {kAnyCode, 11, 13, 456, 457, 2, 2, kFacingG, kVAt, 10, kGByV, 0.3},
};
constexpr Layer kTornadoLayers[] = {
    {kAnyCode, kFirstTick, 10, 1, kG, Limb(8) | Limb(9), 2000},
    {kAnyCode, 11, kLastTick, 1, kG, Limb(8), 2000},
};
constexpr Event kTornadoEvents[] = {
    {kAnyCode, 3, 3, kStep, 0.5},
    {kAnyCode, 10, 10, kLeap, 1},
};
constexpr MoveRows kTornadoRows{kTornadoPhases, kTornadoLayers, {}, {}, kTornadoEvents};

constexpr Phase kBulldogPhases[] = {
    {kAnyCode, kFirstTick, 3, 461, 462, 2, 2, kTakesV, kVAt, -45},
    {kAnyCode, kFirstTick, 1, 29, 0, 2, 2},
    {kAnyCode, 4, 8, 466, 467, 3, 3, kTakesV, kUnplaced, 0, kGByV, 0.35},
    {kAnyCode, 9, kLastTick, 468, 469, 3, 3, kTakesV, kGFromV, 60},
};
constexpr Layer kBulldogLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, -1, kV, Limb(kHead) | Limb(9) | Limb(10), 2000},
    {kAnyCode, kFirstTick, kLastTick, -1, kG, Limb(9) | Limb(10), 2000},
};
constexpr Bend kBulldogBends[] = {{kAnyCode, kFirstTick, 1, kG, kRightBicep, 20}};
constexpr Event kBulldogEvents[] = {
    {kAnyCode, 3, 3, kStep, 0.5},
    {kAnyCode, 3, 3, kBack},
    {kAnyCode, 5, 5, kReversal, 1},
    {kAnyCode, 8, 8, kBreak, 0, 1},
    {kAnyCode, 7, 12, kSmash, kHead, -1},
    {kAnyCode, 11, 11, kImpact, 2, 7, 2},
    {kAnyCode, 12, 12, kBounce, 10, 10},
    {kAnyCode, 13, 13, kHold, 417, 4, 1},
};
constexpr MoveRows kBulldogRows{kBulldogPhases, kBulldogLayers, kBulldogBends, {}, kBulldogEvents};

}  // namespace

void BackSuplexes(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kBackSuplexCodes, code)) return;
  HoldFeet(g, G, V, true);
  SkipWhenRunning(g, G, V, 4);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, code, kBackSuplexRows)) {
    // Whoever is flipped over by a hurricanranna spins round to meet it.
    if (tick == 13 && V > 0 && g.pAnim[V] == kAnimHurricanranna && g.pGrappling[V] == G) g.pDir[G] = -g.pDir[G];
    return;
  }
  if (tick < 23) return;
  if (code == kBackSuplex) {
    if (V > 0) g.pLimbOffsetA[V][kHead] -= 15;
    ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, -30, kBackFall});
    GrapplerDown(g, G, 68, 0, 0, 4);
  } else {
    // The atomic drop leaves the victim on its feet with nothing left to stand on.
    const int held = HeldVictim(g, G, V);
    ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, 50, kAnimIdle});
    if (held > 0) g.pHP[V] = 0;
    GrapplerDown(g, G, 96, 0, 0);
  }
}

void Ddt(Game& g, int G, int V) {
  if (g.pAnim[G] != kDdt) return;
  HoldFeet(g, G, V, true);
  SkipWhenRunning(g, G, V, 5);
  const int tick = g.pAnimTim[G];
  const bool charging = (V > 0 && g.pRunUp[V] > 0) || g.pOldAnim[G] == kTornadoDdt;
  if (charging) g.pX[G] -= g.pDir[G] * 5;
  if (!PlayRows(g, G, V, kDdt, kDdtRows)) return;
  if (tick < 15) return;
  const int held = HeldVictim(g, G, V);
  const int d = held > 0 ? Rnd(g, 0, 3) : 3;
  if (d <= 1) {
    ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, charging ? 75.0 : 50.0, 55, 5});
  } else if (d == 2) {
    ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, -30, 54});
    g.pOffsetY[V] += 20;
  } else {
    ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, -75, 53});
  }
  GrapplerDown(g, G, 68, 0, 0);
}

void TornadoDdt(Game& g, int G, int V) {
  if (g.pAnim[G] != kTornadoDdt) return;
  HoldFeet(g, G, V, true);
  SkipWhenRunning(g, G, V, 6);
  const int tick = g.pAnimTim[G];
  const bool fromTieUp = g.pOldAnim[G] == kAnimTieUp;
  const bool preview = g.screen == kScreenEditor;
  // Only a swing from the tie-up goes all the way round; any other entry drops into the DDT.
  if (tick >= 14 || (tick >= 11 && !fromTieUp && !preview)) {
    ChangeAnim(g, G, kDdt);
    g.pAnimTim[G] = 5;
    return;
  }
  const bool running = V > 0 && g.pRunUp[V] > 0;
  if (fromTieUp && (tick >= 8 || running)) g.pX[G] += g.pDir[G] * (tick <= 12 ? 5 : -5);
  if (tick == 13 && fromTieUp) {
    g.pDir[G] = -g.pDir[G];
    g.pX[G] -= g.pDir[G] * 5;
    if (V > 0) g.pX[V] += g.pDir[G] * 5;
  }
  if (!PlayRows(g, G, V, kTornadoDdt, kTornadoRows)) return;
  if (tick >= 8 && tick <= 10 && V > 0) {
    if (running) {
      g.pX[V] = SmoothTransition(g.pX[V], g.pX[G] + g.pDir[G] * 10, g.pTransition[V]);
    } else {
      g.pX[G] = SmoothTransition(g.pX[G], g.pX[V] + g.pDir[V] * 10, g.pTransition[G]);
    }
  }
  if (tick == 6 && fromTieUp) RiskReversal(g, G, V, 2);
  if (tick == 9 && fromTieUp) BreakMove(g, G, V, 2, 2);
}

void Bulldog(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimBulldog) return;
  const int tick = g.pAnimTim[G];
  const int before = g.pOldAnim[G];
  if (V > 0 && (tick >= 4 || g.pRunUp[V] > 0)) {
    if (tick >= 9 || before == kAnimLeapfrogBulldog) {
      g.pX[V] += g.pDir[V] * 5;
    } else {
      g.pX[G] += g.pDir[G] * 5;
    }
  }
  if (!PlayRows(g, G, V, kAnimBulldog, kBulldogRows)) return;
  if (tick <= 1) {
    SharpTransition(g, G, kBody, 29);
    SharpTransition(g, G, kRightBicep, 29);
  }
  if (tick >= 4 && tick <= 8 && V > 0) {
    if (before == kAnimLeapingBulldog) g.pTransition[G] = g.pTransition[V] = 2;
    if (before == kAnimLeapfrogBulldog) {
      g.pX[G] = SmoothTransition(g.pX[G], g.pX[V] + g.pDir[V] * 35, g.pTransition[G]);
    } else {
      g.pX[V] = SmoothTransition(g.pX[V], g.pX[G] + g.pDir[G] * -35, g.pTransition[V]);
    }
  }
  // Driven in from another move, the grappler's arm hooks the head already.
  if (tick >= 4 && tick <= 6 && before > 0 && before != kAnimTieUp && before != kAnimLeapfrogBulldog) {
    for (int limb = kRightBicep; limb <= kRightHand; ++limb) g.pLimbFrame[G][limb] = kPoseWhatNow;
  }
  if (tick < 14) return;
  const int held = HeldVictim(g, G, V);
  ReleaseVictim(g, G, V, {-1, 1, kNudge, 0, kFrontFall});
  if (held > 0 && g.pAnim[V] == kAnimFaceDown) {
    ChangeAnim(g, V, kAnimLyingFront);
    g.pStagger[V] = g.pX[V] + g.pDir[V] * 20;
  }
  GrapplerDown(g, G, 52, 6, 40);
}
