#include "grapple/leapfrogs.h"

#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/sound.h"

namespace {

constexpr int kReverseHurricanranna = 356, kVictoryRoll = 357;
constexpr int kSpinebuster = 359, kInvertedAtomicDrop = 360;

// The spring from behind up onto the victim's shoulders, then the three finishes.
constexpr Phase kLeapfrogPhases[] = {
    {kAnyCode, kFirstTick, 3, 513, 514, 2, 2, kAway, kGFromV, -35},
    {kAnyCode, 4, 7, 515, 516, 3, 3, kAway, kGFromV, -30, kGByV, 0.55},
    {kAnyCode, 8, 13, 846, 847, 3, 3, kAway, kGFromV, -10, kGByV, 0.75},
    {kReverseHurricanranna, 14, 17, 517, 848, 3, 3, kAway, kGFromV, -40, kGByV, 0.45},
    {kReverseHurricanranna, 18, 19, 519, 849, 3, 3, kAway, kVAt, -20, kVByG, 0.5},
    {kReverseHurricanranna, 20, 21, 519, 849, 3, 3, kAway, kVAt, -20, kVByG, 0.25},
    {kReverseHurricanranna, 22, 26, 521, 850, 3, 3, kAway, kVAt, -50},
    {kVictoryRoll, 14, 17, 851, 852, 3, 3, kAway, kGFromV, 45, kGByV, 0.45},
    {kVictoryRoll, 18, 21, 853, 853, 3, 3, kAway, kVAt, -15, kVByG, 0.8},
    // Rolled through, the victim lands ahead with the grappler sitting in behind it.
    {kVictoryRoll, 22, 27, 854, 855, 3, 3, kAway, kVAt, 60},
    {kVictoryRoll, 22, 27, 0, 0, 0, 0, kFacingKept, kGFromV, -60},
    {kVictoryRoll, 22, 23, 0, 0, 0, 0, kFacingKept, kUnplaced, 0, kVByG, 0.25},
};
constexpr Layer kLeapfrogLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, -1, kG, kLeftLegMask | kLeftArmMask, -2000},
    {kAnyCode, 8, 13, -1, kV, kRightArmMask, 2000},
    {kReverseHurricanranna, 14, 17, -1, kV, kRightArmMask, 2000},
    {kVictoryRoll, kFirstTick, kLastTick, -1, kV, kRightArmMask, 2000},
};
constexpr Bend kLeapfrogBends[] = {
    {kAnyCode, 4, 4, kG, 8, 45},
    {kAnyCode, 4, 4, kG, 9, -45},
    {kAnyCode, 4, 4, kG, 11, 45},
    {kAnyCode, 4, 4, kG, 12, -45},
    {kVictoryRoll, 18, 21, kV, 1, -90, true},
};
constexpr Motion kLeapfrogMotions[] = {
    {kReverseHurricanranna, 14, 26, kBoth, kAlongG, -5, true},
    {kVictoryRoll, 18, 25, kG, kAlongG, 5},
};
constexpr Event kLeapfrogEvents[] = {
    {kAnyCode, 6, 6, kReversal, 1},
    {kAnyCode, 7, 7, kBreak, 2, 1},
    {kAnyCode, 10, 10, kStepAt, 1},
    {kReverseHurricanranna, 12, 12, kSteer, -1},
    {kAnyCode, 13, 13, kLeap, -1},
    {kAnyCode, 13, 13, kCounter, 0, kAnimBurningHammer, 5},
    {kAnimLeapfrogBulldog, 13, 13, kBranch, kAnimBulldog, 4},
    {kReverseHurricanranna, 17, 17, kBreak, 2, 1},
    {kReverseHurricanranna, 20, 20, kThrowOut, -1, 81},
    {kReverseHurricanranna, 20, 26, kSmash, 3, -1},
    {kReverseHurricanranna, 22, 22, kImpact, 2, 8, 2},
    {kReverseHurricanranna, 26, 26, kBounce, 5, 10},
    {kReverseHurricanranna, 26, 26, kHold, kAnimCamelClutch, 4, 0},
    {kVictoryRoll, 15, 15, kCounter, 1, 211, 8},
    {kVictoryRoll, 15, 15, kCounter, 1, 229, 5},
    {kVictoryRoll, 15, 15, kCounter, 0, 324, 15},
    {kVictoryRoll, 15, 15, kCounter, 0, 329, 15},
    {kVictoryRoll, 15, 15, kCounter, 0, 331, 15},
    {kVictoryRoll, 17, 17, kBreak, 2, 1},
    {kVictoryRoll, 19, 19, kCounter, 1, 402, 0},
    {kVictoryRoll, 20, 26, kSmash, 3, 0},
    {kVictoryRoll, 22, 22, kImpact, -1, 5, 1},
    {kVictoryRoll, 26, 26, kBounce, 10, 10},
};
constexpr MoveRows kLeapfrogRows{kLeapfrogPhases, kLeapfrogLayers, kLeapfrogBends, kLeapfrogMotions,
                                 kLeapfrogEvents};

// Face to face the grappler ducks in under the victim's arms and takes it up, then the two part:
// the spinebuster drives it down, the atomic drop lets it fall onto a knee and stagger free.
constexpr Phase kSpinePhases[] = {
    {kAnyCode, kFirstTick, 5, 869, 525, 3, 3, kFacingG, kVAt, 50},
    {kAnyCode, 6, 10, 867, 868, 3, 3, kFacingG, kVAt, 10, kVByG, 0.15},
    {kSpinebuster, 11, 14, 872, 873, 3, 3, kFacingG, kVAt, 30},
    {kSpinebuster, 15, 18, 870, 871, 3, 3, kFacingG, kGFromV, 15},
    {kSpinebuster, 19, 22, 78, 874, 3, 3},
    {kInvertedAtomicDrop, 11, 15, 876, 877, 3, 3, kFacingG, kVAt, 25},
    {kInvertedAtomicDrop, 16, 19, 10, 878, 3, 3},
    {kInvertedAtomicDrop, 20, 23, 10, 879, 3, 3},
    {kInvertedAtomicDrop, 24, 27, 10, 864, 3, 3},
};
constexpr int kArmsUp = kRightArmMask | Limb(12) | Limb(13);
constexpr Layer kSpineLayers[] = {
    {kAnyCode, kFirstTick, 5, 1, kV, kLeftArmMask, -2000},
    {kAnyCode, kFirstTick, 5, 1, kBoth, kRightArmMask, 2000},
    {kAnyCode, 6, 10, 1, kV, kLeftLegMask | kLeftArmMask, -2000},
    {kAnyCode, 6, 10, 1, kG, kArmsUp, 2000},
    {kAnyCode, 6, 10, 1, kV, kRightArmMask, 2000},
    {kSpinebuster, 11, 14, 1, kV, kLeftLegMask | kLeftArmMask, -2000},
    {kSpinebuster, 11, 14, 1, kG, kArmsUp, 2000},
    {kSpinebuster, 11, 14, 1, kV, kRightArmMask, 2000},
    {kSpinebuster, 15, 18, 1, kV, kLeftArmMask, -2000},
    {kSpinebuster, 15, 18, 1, kBoth, kRightArmMask, 2000},
    {kSpinebuster, 15, 18, 1, kV, kRightLegMask, 2000},
    {kSpinebuster, kFirstTick, kLastTick, 0, kV, kLeftLegMask, -2000},
    {kSpinebuster, 19, 22, 1, kG, kRightArmMask, 2000},
    {kInvertedAtomicDrop, 11, 15, 1, kV, kLeftLegMask | kLeftArmMask, -2000},
    {kInvertedAtomicDrop, 11, 15, 1, kG, kArmsUp, 2000},
    {kInvertedAtomicDrop, 11, 15, 1, kV, kRightArmMask, 2000},
    {kInvertedAtomicDrop, 16, kLastTick, 1, kV, kLeftLegMask, -2000},
};
// The victim's arms come up over the grappler's back as it ducks in.
constexpr Bend kSpineBends[] = {
    {kAnyCode, kFirstTick, 5, kV, 8, -25},
    {kAnyCode, kFirstTick, 5, kV, 11, -20},
};
constexpr Motion kSpineMotions[] = {
    {kSpinebuster, 11, 14, kBoth, kAlongG, 2, true},
    {kSpinebuster, 15, 18, kBoth, kAlongG, 5, true},
    {kSpinebuster, 11, 12, kBoth, kRaise, 40},
    {kSpinebuster, 18, 18, kV, kRaise, -20},
    {kInvertedAtomicDrop, 11, 15, kBoth, kAlongG, 3, true},
    {kInvertedAtomicDrop, 11, 12, kBoth, kRaise, 50},
    {kInvertedAtomicDrop, 15, 15, kV, kRaise, -20},
    // Dropped, the victim reels back on its own.
    {kInvertedAtomicDrop, 16, 24, kV, kAlongOwn, -2},
};
constexpr Event kSpineEvents[] = {
    {kAnyCode, 4, 4, kStep, 0.5},
    {kAnyCode, 5, 5, kLowHead},
    {kInvertedAtomicDrop, 8, 8, kBreak, 0, 1},
    {kAnyCode, 9, 9, kReversal, 2},
    {kAnyCode, 10, 10, kCounter, 2, 265, 8},
    {kAnyCode, 10, 10, kCounter, 0, 337, 4},
    {kAnyCode, 10, 10, kCounter, 1, 344, 1},
    {kAnyCode, 10, 10, kCounter, 0, 345, 8},
    {kAnyCode, 10, 10, kSteer, 1},
    {kSpinebuster, 12, 12, kBreak, 1, 1},
    {kSpinebuster, 14, 18, kSmash, 3, 1},
    {kSpinebuster, 16, 16, kImpact, 1, 6, 2},
    {kSpinebuster, 18, 18, kBounce, 5, 10},
    {kSpinebuster, 18, 18, kCounter, 1, 428, 0},
    {kSpinebuster, 22, 22, kHold, kAnimAtLegs, 0, 1},
    {kInvertedAtomicDrop, 13, 25, kSmash, 1, 0},
    {kInvertedAtomicDrop, 13, 13, kImpact, 1, 6, 2},
    {kInvertedAtomicDrop, 15, 15, kBounce, 5, 10},
};
constexpr MoveRows kSpineRows{kSpinePhases, kSpineLayers, kSpineBends, kSpineMotions, kSpineEvents};
// A victim running in is taken up at once: the frame's poses are those of its tick, the rest
// that of the lift's last tick.
constexpr MoveRows kSpineRunInPoses{kSpinePhases, {}, {}, kSpineMotions, {}};
constexpr MoveRows kSpineRunInRest{{}, kSpineLayers, kSpineBends, {}, kSpineEvents};

}  // namespace

void Leapfrogs(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kReverseHurricanranna && code != kVictoryRoll && code != kAnimLeapfrogBulldog) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 2);
  int& tick = g.pAnimTim[G];
  // Up on the shoulders the roll goes on at once, and the bulldog further still.
  if (tick >= 8 && tick <= 13 && !Reversing(g, V)) {
    if (code == kVictoryRoll && tick < 9) tick = 9;
    if (code == kAnimLeapfrogBulldog && tick < 10) tick = 11;
  }
  const int now = tick;
  if (!PlayRows(g, G, V, code, kLeapfrogRows)) return;
  if (code == kReverseHurricanranna && now >= 27) {
    ReleaseVictim(g, G, V, {1, -1, kAlongVFacing, -50, kFrontFall});
    GrapplerDown(g, G, kAnimAllFours, 0, 0);
  } else if (code == kVictoryRoll && now >= 27) {
    ReleaseVictim(g, G, V, {1, -1, kAlongVFacing, 40, kBackFall});
    GrapplerDown(g, G, kAnimHurtOnBack, 0, 20, 4);
  }
}

void Spinebusters(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kSpinebuster && code != kInvertedAtomicDrop) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 3);
  int& tick = g.pAnimTim[G];
  if ((tick == 8 || tick == 9) && RunningIn(g, V)) {
    PlayRows(g, G, V, code, kSpineRunInPoses);
    tick = 10;
    PlayRows(g, G, V, code, kSpineRunInRest);
    return;
  }
  const int now = tick;
  if (!PlayRows(g, G, V, code, kSpineRows)) return;
  const int held = HeldVictim(g, G, V);
  if (code == kInvertedAtomicDrop && now == 22 && held > 0) ProduceSound(g, g.sFall, g.pX[held], g.pY[held], 0.5);
  if (code == kSpinebuster && now >= 23) {
    ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, 0, kAnimLyingBack});
    GrapplerDown(g, G, kAnimGroggy, -5, 0);
  } else if (code == kInvertedAtomicDrop && now >= 27) {
    ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, 0, kAnimLyingBack, 2});
    if (held > 0) g.pSell[held] = 864;
    GrapplerDown(g, G, kAnimGroggy, 0, 0);
  }
}
