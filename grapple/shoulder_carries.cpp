#include "grapple/shoulder_carries.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "grapple/move_execution.h"
#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/world_tables.h"

namespace {

constexpr int kBoulder = 212, kFaceDrop = 213, kKneeStrike = 214, kSamoanDrop = 215;
constexpr int kShoulderDdt = 278;

constexpr Phase kCarryPhases[] = {
    {kAnyCode, kFirstTick, 4, 163, 165, 3, 3, kFacingG, kVAt, 50},
    {kAnyCode, 5, 13, 164, 166, 3, 3, kFacingG, kVAt, 10, kVByRatio, 0.5},
    {kAnyCode, 14, 17, 167, 166, 3, 3, kFacingG, kVAt, 20, kVByRatio, 0.25},
    {kAnyCode, 18, 19, 164, 166, 3, 3, kFacingG, kVAt, 10, kVByRatio, 0.5},
    // The boulder turns and throws the victim down off the shoulder onto its back.
    {kBoulder, 20, 23, 168, 169, 2, 2, kAway, kVAt, 20, kVByRatio, 0.8},
    {kBoulder, 24, 26, 52, 53, 3, 3, kAway, kVAt, 110},
    {kBoulder, 27, 28, 8, 53, 4, 3, kAway, kVAt, 110},
    {kBoulder, 29, 32, 8, 54, 4, 2},
    {kBoulder, 33, kLastTick, 1, 0, 3, 3},
    // The face drop swings the victim round and falls with it face first.
    {kFaceDrop, 20, 22, 168, 169, 3, 3, kAway, kVAt, 20, kVByRatio, 0.85},
    {kFaceDrop, 23, 25, 168, 169, 2, 2, kFacingG, kVAt, 65, kVByRatio, 0.75},
    {kFaceDrop, 26, 29, 170, 87, 3, 3, kFacingG, kVAt, 65},
    {kFaceDrop, 30, 33, 171, 57, 3, 2, kFacingG, kVAt, 75},
    {kFaceDrop, 34, kLastTick, 54, 0, 3, 3},
    // The knee strike drops the victim's middle onto a raised knee.
    {kKneeStrike, 20, 23, 168, 165, 2, 3, kFacingG, kVAt, 50, kVByRatio, 0.65},
    {kKneeStrike, 24, 26, 173, 166, 2, 2, kFacingG, kVAt, 60},
    {kKneeStrike, 29, kLastTick, 1, 0, 3, 3},
    {kShoulderDdt, 20, 23, 168, 165, 2, 3, kFacingG, kVAt, 50, kVByRatio, 0.65},
    // The Samoan drop falls back with the victim across the shoulders.
    {kSamoanDrop, 20, 23, 174, 166, 3, 3, kFacingG, kVAt, -55, kVByRatio, 0.4},
    {kSamoanDrop, 24, 28, 175, 166, 3, 3, kFacingG, kVAt, -70},
    {kSamoanDrop, 29, 31, 84, 54, 3, 2},
    {kSamoanDrop, 32, 32, 84, 0, 3, 3},
    {kSamoanDrop, 33, kLastTick, 56, 0, 2, 2},
};
constexpr int kCarried = Limb(kHead) | kRightLegMask | kRightArmMask;
constexpr Layer kCarryLayers[] = {
    {kAnyCode, kFirstTick, 19, -1, kV, kCarried, 2000},
    {kBoulder, 20, 29, -1, kV, kCarried, 2000},
    {kFaceDrop, 23, kLastTick, -1, kG, kLeftArmMask, -2000},
    {kKneeStrike, 20, 23, -1, kV, kCarried, 2000},
    {kShoulderDdt, 20, 23, -1, kV, kCarried, 2000},
    {kKneeStrike, 24, kLastTick, 1, kG, kRightArmMask | kRightLegMask, 2000},
    {kSamoanDrop, 20, kLastTick, -1, kV, kCarried, 2000},
};
constexpr Bend kCarryBends[] = {
    {kAnyCode, 14, 17, kV, kHips, -10},
    {kAnyCode, 14, 17, kV, kHead, 40},
    {kAnyCode, 14, 17, kV, kRightThigh, -30},
    {kAnyCode, 14, 17, kV, kLeftThigh, -30},
    {kAnyCode, 14, 17, kV, kRightBicep, -20},
    {kBoulder, 30, 31, kV, kRightFoot, 90, true},
    {kBoulder, 30, 31, kV, kLeftFoot, 90, true},
    {kFaceDrop, 26, 29, kV, kHips, 50},
    {kFaceDrop, 30, 31, kG, kHead, -60},
    {kKneeStrike, 20, 23, kV, kHips, -5},
    {kShoulderDdt, 20, 23, kV, kHips, -5},
    {kKneeStrike, 24, 26, kV, kHips, -30},
    {kSamoanDrop, 20, 23, kV, kHips, 70},
    {kSamoanDrop, 24, 28, kV, kHips, 150},
};
constexpr Motion kCarryMotions[] = {
    {kBoulder, 24, 28, kV, kRaise, 20},
    {kBoulder, 29, 32, kV, kAlongOwn, 5},
    {kFaceDrop, 26, 29, kV, kRaise, -15},
    {kFaceDrop, 30, 33, kG, kAlongG, 1, true},
    {kSamoanDrop, 20, 28, kG, kAlongG, -5, true},
    {kSamoanDrop, 20, 23, kBoth, kRaise, 45},
    {kSamoanDrop, 24, 28, kV, kRaise, -55},
    {kSamoanDrop, 29, 31, kV, kAlongOwn, 3},
};
constexpr Event kCarryEvents[] = {
    {kAnyCode, 4, 4, kStep, 0.5},
    {kAnyCode, 4, 4, kLowHead},
    {kAnyCode, 14, 14, kStep, 0.5},
    {kAnyCode, 17, 17, kReversal, 2},
    {kAnyCode, 17, 17, kBreak, 1, 2},
    {kAnyCode, 19, 19, kCounter, 1, 265, 8},
    {kAnyCode, 19, 19, kCounter, 0, 281, 8},
    {kAnyCode, 19, 19, kCounter, 1, 344, 1},
    {kAnyCode, 19, 19, kCounter, 1, 345, 11},
    {238, 19, 19, kTurn},
    {238, 19, 19, kStepG, 30},
    {238, 19, 19, kBranch, 231, 3},
    {239, 19, 19, kTurn},
    {239, 19, 19, kBranch, 228, 21},
    {260, 19, 19, kBranch, 218, 100},
    {279, 19, 19, kBranch, 268, 4},
    {287, 19, 19, kBranch, 285, 6},
    {288, 19, 19, kBranch, 286, 10},
    {304, 19, 19, kBranch, 295, 8},
    {305, 19, 19, kBranch, 294, 12},
    {320, 19, 19, kTakeFacing},
    {320, 19, 19, kBranch, 319, 6},
    {325, 19, 19, kTakeFacing},
    {325, 19, 19, kBranch, 324, 19},
    {kKneeStrike, 20, 20, kSteer, 1},
    {kSamoanDrop, 20, 20, kSteer, -1},
    {kShoulderDdt, 20, 20, kSteer, -1},
    {kShoulderDdt, 23, 23, kBranch, 264, 6},
    {kBoulder, 25, 25, kThrowOut, 1, 80},
    {kBoulder, 25, 30, kSmash, 1, 1},
    {kBoulder, 29, 29, kImpact, 1, 10, 1},
    {kBoulder, 32, 32, kBounce, 0, 12},
    {kFaceDrop, 24, 24, kThrowOut, 1, 82},
    {kFaceDrop, 25, 31, kSmash, 1, -1},
    {kFaceDrop, 30, 30, kImpact, 2, 10, 1},
    {kFaceDrop, 34, 34, kBounce, 0, 10},
    {kKneeStrike, 25, 25, kImpact, 0, 10, 1},
    {kSamoanDrop, 23, 23, kThrowOut, -1, 83},
    {kSamoanDrop, 26, 29, kSmash, 1, 1},
    {kSamoanDrop, 27, 27, kImpact, 1, 7, 2},
    {kSamoanDrop, 29, 29, kBounce, 10, 10},
    {kSamoanDrop, 31, 31, kHold, 429, 4, 1},
};
constexpr MoveRows kCarryRows{kCarryPhases, kCarryLayers, kCarryBends, kCarryMotions, kCarryEvents};

constexpr Phase kDragPhases[] = {
    {kAnyCode, kFirstTick, 3, 206, 207, 2, 2, kFacingG, kVAtScale, 0.35, kVByRatio, 0.25},
    {kAnyCode, 4, 6, 206, 210, 2, 2, kFacingG, kVAtScale, 0.45, kVByRatio, 0.25},
    {kAnyCode, 7, 10, 209, 208, 3, 3, kFacingG, kVAtScale, 0.4},
    {kAnyCode, 11, 14, 8, 54, 3, 3, kFacingG, kVAt, 50},
    {kAnyCode, 15, kLastTick, 1, 55, 3, 3},
};
constexpr Layer kDragLayers[] = {
    {kAnyCode, kFirstTick, 14, 1, kBoth, kRightArmMask, 2000},
    {kAnyCode, kFirstTick, 14, 1, kV, kLeftArmMask | kLeftLegMask, -2000},
};
constexpr Motion kDragMotions[] = {{kAnyCode, 15, 18, kV, kAlongOwn, -3}};
constexpr Event kDragEvents[] = {
    {kAnyCode, 3, 3, kStep, 0.5},
    {kAnyCode, 9, 12, kSmash, 1, 0},
    {kAnyCode, 11, 11, kImpact, 1, 3, 2},
    {kAnyCode, 14, 14, kBounce, 0, 10},
};
constexpr MoveRows kDragRows{kDragPhases, kDragLayers, {}, kDragMotions, kDragEvents};

// A running victim is hoisted straight on for the Samoan drop, the lift of its frame still on.
void ChargeIntoSamoanDrop(Game& g, int G, int V) {
  const int tick = g.pAnimTim[G];
  if (g.pAnim[G] != kSamoanDrop || V == 0 || g.pRunUp[V] <= 0) return;
  if (!((tick >= 7 && tick <= 13) || (tick >= 18 && tick <= 19))) return;
  PlayRows(g, G, V, kSamoanDrop, {kCarryPhases, {}, {}, {}, {}});
  g.pAnimTim[G] = 20;
}

}  // namespace

void ShoulderCarries(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kShoulderCarryCodes, code)) return;
  HoldFeet(g, G, V, true);
  ChargeIntoSamoanDrop(g, G, V);
  const int tick = g.pAnimTim[G];
  // The finishes that turn the victim round do so once steered.
  if (tick == 20 && (code == kBoulder || code == kFaceDrop)) {
    DirectMove(g, G, V, -1);
    g.pDir[G] = -g.pDir[G];
  }
  if (tick == 33 && code == kSamoanDrop) {
    SharpTransition(g, G, kHips, 56);
    g.pDir[G] = -g.pDir[G];
  }
  if (!PlayRows(g, G, V, code, kCarryRows)) return;
  switch (code) {
    case kBoulder:
      if (tick == 33) ReleaseVictim(g, G, V, {0, 0, kAlongGFacing, 20, kBackFall});
      if (tick >= 37) ChangeAnim(g, G, kAnimIdle);
      break;
    case kFaceDrop:
      if (tick == 34) ReleaseVictim(g, G, V, {0, -1, kNudge, 0, kFrontFall});
      if (tick >= 34) g.pY[G] += 1;
      if (tick >= 38) GrapplerDown(g, G, 90, 0, 0);
      break;
    case kKneeStrike:
      // The victim crumples in its own fall while still gripped, its feet kept with the grappler's.
      if (tick == 27 && HeldVictim(g, G, V) > 0) {
        ChangeAnim(g, V, Round(RandomDecimal(g, 0, 1) * 3) <= 1 ? 73 : kAnimSmallFall);
        g.pSellA[V] = -30;
      }
      if (tick >= 32) {
        if (HeldVictim(g, G, V) > 0) g.pGrappling[G] = g.pGrappler[V] = 0;
        ChangeAnim(g, G, kAnimIdle);
      }
      break;
    case kSamoanDrop:
      if (tick == 32) ReleaseVictim(g, G, V, {0, -1, kAlongGFacing, -20, kBackFall});
      if (tick >= 32) g.pY[G] += 1;
      if (tick >= 35) GrapplerDown(g, G, 92, 0, 0);
      break;
  }
}

void Drag(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimDrag) return;
  const int tick = g.pAnimTim[G];
  if (V > 0) {
    g.pExcusedItems[V] = 1;
    if (CageFace(g.pPlatform[V])) g.pExcusedWorld[V] = 1;
    g.pY[V] = tick <= 3 ? g.pY[V] + (g.pY[G] - g.pY[V]) / 5 : g.pY[G];
  }
  if (tick == 4) {
    if (V > 0) ProduceSound(g, g.sSwing, g.pX[V], g.pY[V], 0.25);
    g.pDir[G] = -g.pDir[G];
  }
  // Down off a raised place the victim may be thrown on past the grappler's footing.
  if (tick == 9 && g.pPlatform[G] > 0 && g.pPlatform[G] != 3) {
    MoveThrowOuts(g, G, V, g.pDir[G], 80 + Round(RandomDecimal(g, 0, 1)));
  }
  if (!PlayRows(g, G, V, kAnimDrag, kDragRows)) return;
  const int held = HeldVictim(g, G, V);
  if (tick >= 10 && held > 0) {
    g.pPlatform[V] = g.pPlatform[G];
    g.pOldX[V] = g.pX[G];
    g.pOldY[V] = g.pY[G];
    g.pExcusedWorld[V] = 0;
  }
  if (tick < 19) return;
  if (held > 0) ReleaseVictim(g, G, V, {0, 0, kStaggerKept, 0, 90});
  if (held > 0) g.pStagger[V] = g.pX[V];
  ChangeAnim(g, G, kAnimIdle);
}
