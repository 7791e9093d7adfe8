#include "grapple/waist_locks.h"

#include "grapple/holds.h"
#include "grapple/move_execution.h"
#include "grapple/move_rolls.h"
#include "grapple/move_rows.h"
#include "grapple/move_steps.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"

namespace {

constexpr int kDragonSleeper = 350, kReverseSuplex = 351, kReverseDdt = 352;
constexpr int kSideSlam = 354;
constexpr int kRearGroundHold = 430;
constexpr int kLoop = 100;

bool Throws(int code) { return code == kReverseSuplex || code == kReverseDdt; }

// Gripped round the waist from behind, then the family parts: the sleeper to its hold, the
// suplex up and over, the DDT down onto the head.
constexpr Phase kWaistLockPhases[] = {
    {kAnyCode, kFirstTick, 3, 29, 830, 3, 3, kAway, kVAt, 30},
    {kAnyCode, 4, 8, 827, 828, 3, 3, kAway, kVAt, 15},
    {kReverseSuplex, 9, 13, 829, 830, 3, 3, kAway, kVAt, 15},
    {kReverseSuplex, 14, 17, 831, 832, 3, 3, kAway, kVAt, 10, kVByG, 0.6},
    {kReverseSuplex, 18, 22, 833, 834, 3, 3, kAway, kVAt, -25, kVByG, 0.95},
    {kReverseSuplex, 23, 26, 835, 832, 3, 3, kAway, kVAt, -80, kVByG, 0.4},
    // Thrown a body's length behind the grappler, however big it is.
    {kReverseSuplex, 27, 30, 836, 56, 3, 3, kAway, kVAtScale, -1},
    {kReverseDdt, 18, 20, 829, 830, 2, 2, kAway, kVAt, 15},
    {kReverseDdt, 21, 24, 837, 838, 2, 2, kAway, kVAt, 20},
};
constexpr Layer kWaistLockLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, 1, kG, 0, 0},
    {kDragonSleeper, 3, kLastTick, 1, kG, Limb(8), 2000},
    {kDragonSleeper, 3, kLastTick, 1, kV, kLeftArmMask, -2000},
    {kGroup, 3, 13, 1, kG, Limb(8), 2000},
    {kGroup, 3, 13, 1, kV, kLeftArmMask, -2000},
    {kReverseSuplex, 14, 17, 1, kG, Limb(8) | Limb(9), 2000},
    {kReverseSuplex, 18, 30, 1, kG, Limb(9) | Limb(10), 2000},
    {kReverseDdt, 18, 24, 1, kG, Limb(8), 2000},
};
constexpr Bend kWaistLockBends[] = {
    {kReverseSuplex, 23, 26, kV, 1, -105, true},
    {kReverseSuplex, 27, 30, kV, 3, -40, true},
};
// Both step back under the throw; the suplex's last step comes in its release frame.
constexpr Motion kWaistLockMotions[] = {
    {kReverseSuplex, 23, 31, kBoth, kAlongG, -3, true},
    {kReverseDdt, 18, 23, kBoth, kAlongG, -3, true},
    {kReverseDdt, 24, 24, kV, kRaise, -20},
};
constexpr Event kWaistLockEvents[] = {
    {kAnyCode, 4, 4, kStep, 0.5},
    {kReverseSuplex, 13, 13, kReversal, 2},
    {kReverseSuplex, 13, 13, kRear},
    {kReverseSuplex, 17, 17, kBreak, 1, 2},
    {kReverseSuplex, 25, 25, kThrowOut, -1, 82},
    {kReverseSuplex, 26, 30, kSmash, 3, -1},
    {kReverseSuplex, 28, 28, kImpact, 2, 7, 2},
    {kReverseDdt, 18, 18, kSwing, 25},
    {kReverseDdt, 18, 18, kReversal, 1},
    {kReverseDdt, 18, 18, kRear},
    {kReverseDdt, 18, 18, kBreak, 0, 1},
    {kReverseDdt, 20, 23, kSmash, 3, 0},
    {kReverseDdt, 21, 21, kImpact, 2, 7, 2},
    {kReverseDdt, 24, 24, kBounce, 5, 10},
    {kReverseDdt, 24, 24, kHold, kRearGroundHold, 3, 1},
};
constexpr MoveRows kWaistLockRows{kWaistLockPhases, kWaistLockLayers, kWaistLockBends, kWaistLockMotions,
                                  kWaistLockEvents, Throws};

// The victim slung across the grappler's back, lifted and slammed down at its side.
constexpr Phase kSideSlamPhases[] = {
    {kAnyCode, kFirstTick, 3, 839, 235, 3, 3, kTakesV, kVAt, -35},
    {kAnyCode, 4, 8, 840, 841, 3, 3, kTakesV, kVAt, -15, kVByG, 0.25},
    {kAnyCode, 9, 12, 842, 843, 3, 3, kTakesV, kVAt, -15},
    {kSideSlam, 13, 17, 844, 845, 3, 3, kTakesV, kVAt, -15},
};
constexpr Layer kSideSlamLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, 1, kBoth, kRightArmMask, 2000},
    {kAnyCode, kFirstTick, kLastTick, 1, kV, kLeftArmMask, -2000},
};
constexpr Motion kSideSlamMotions[] = {{kSideSlam, 9, 16, kBoth, kAlongG, -2, true}};
constexpr Event kSideSlamEvents[] = {
    {kAnyCode, 3, 3, kRear},
    {kAnyCode, 4, 4, kStepAt, 0.5},
    {kAnyCode, 8, 8, kReversal, 1},
    {kAnyCode, 9, 9, kSwing, 25},
    {kAnyCode, 12, 12, kBreak, 1, 2},
    {kAnimSideBackbreaker, 12, 12, kBranch, kAnimBackbreaker, 99},
    {kSideSlam, 13, 16, kSmash, 1, 1},
    {kSideSlam, 14, 14, kImpact, 1, 6, 2},
    {kSideSlam, 16, 16, kBounce, 5, 10},
};
constexpr MoveRows kSideSlamRows{kSideSlamPhases, kSideSlamLayers, {}, kSideSlamMotions, kSideSlamEvents};

void Bounce(Game& g, int p, double n) {
  g.pBounceTarget[p] = n;
  g.pBounceState[p] = 1;
}

// The dragon sleeper's loop: the hold rocks the pair, the grappler keeps behind the crawling
// victim, and now and then takes it down into the hold on the ground or is countered.
void SleeperLoop(Game& g, int G, int V) {
  HoldEffects(g, G, V, 0.25, 5, 2, -1, 1);
  if (g.pStretched[V] < 0) PosePair(g, G, V, 829, 830, g.pTransition[G]);
  if (g.pStretched[V] > 0) PosePair(g, G, V, 827, 828, g.pTransition[G]);
  g.pY[G] = g.pY[V];
  g.pX[G] = SmoothTransition(g.pX[G], g.pX[V] - g.pDir[G] * 0.15 * g.pScale[V], g.pTransition[G]);
  if (g.pGrappling[G] == 0 || g.screen != kScreenGame) return;
  if (Rnd(g, 0, 1000) <= 1) {
    // The ground hold carries on from the same tick in this very frame.
    g.pAnim[G] = kRearGroundHold;
    StepSound(g, G, 0.5);
  }
  if (Rnd(g, 0, 10) <= 1) RiskRearCounters(g, G, V);
}

}  // namespace

void RearWaistLocks(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kDragonSleeper && !Throws(code)) return;
  HoldFeet(g, G, V, false);
  const int entered = g.pAnimTim[G];
  // The reverse DDT drops straight from the grip.
  if (code == kReverseDdt && entered >= 9 && entered <= 17 && !Reversing(g, V)) g.pAnimTim[G] = 18;
  const int tick = g.pAnimTim[G];
  if (code == kReverseSuplex && tick == 22) DirectMove(g, G, V, -1);
  if (code == kDragonSleeper && tick > 8 && tick < kLoop) {
    // Into the hold: no pose this frame, the loop starts on the next.
    g.pAnimTim[G] = kLoop;
    if (V > 0) {
      g.pStretched[V] = -1;
      g.pStretchTim[V] = 0;
      g.pReleaseAnim[V] = kAnimSmallFall;
    }
    g.pReleaseAnim[G] = kAnimIdle;
  }
  const bool played = PlayRows(g, G, V, code, kWaistLockRows);
  // The jumped frame keeps the grip's draw order of the tick it was entered at.
  if (V > 0 && tick != entered) {
    for (int limb = 11; limb <= 13; ++limb) g.pLimbZ[V][limb] = -2000;
  }
  if (!played) return;
  if (code == kDragonSleeper) {
    if (tick > kLoop && V == 0) LetGoEmptyHold(g, G);
    if (tick > kLoop && V > 0) SleeperLoop(g, G, V);
    return;
  }
  const int held = HeldVictim(g, G, V);
  if (code == kReverseSuplex && tick >= 31) {
    Bounce(g, G, 5);
    if (held > 0) {
      Bounce(g, held, 10);
      g.pOffsetY[held] += 20;
    }
    ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, -40, kFrontFall});
    GrapplerDown(g, G, kAnimLyingBack, 0, 0);
  } else if (code == kReverseDdt && tick >= 24) {
    ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, -10, kBackFall});
    GrapplerDown(g, G, kAnimLyingBack, 0, 0);
  }
}

void SideSlams(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kSideSlam && code != kAnimSideBackbreaker) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  if (tick >= 9 && tick <= 12) {
    // Up on its toes, the grappler carries the victim's hips along with its own.
    g.pOffsetY[G] -= 20;
    if (V > 0) g.pOffsetY[V] = g.pOffsetY[G] - 0.2 * g.pScale[G];
  }
  if (!PlayRows(g, G, V, code, kSideSlamRows) || code != kSideSlam || tick < 18) return;
  ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, -20, kBackFall});
  GrapplerDown(g, G, kAnimHurtOnBack, 0, -10, 4);
}
