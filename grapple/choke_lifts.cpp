#include "grapple/choke_lifts.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

constexpr int kCollarBoneSlam = 294, kChokeSlam = 295;
// The sell pose of a body held flat on its back in the air, drawn lower when it is shown.
constexpr int kHeldFlat = 53;

constexpr Phase kCollarBonePhases[] = {
    {kAnyCode, kFirstTick, 2, 513, 514, 3, 3, kFacingG, kVAt, 50},
    {kAnyCode, 3, 7, 554, 555, 3, 3, kFacingG, kVAt, 30},
    {kAnyCode, 8, 11, 558, 559, 3, 3, kFacingG, kVAt, -15, kNoLift, 0, 2},
    {kAnyCode, 12, 15, 556, 557, 3, 3, kFacingG, kVAt, -30, kVGapped, 0},
    {kAnyCode, 16, 19, 560, 561, 3, 3, kFacingG, kVAt, 10, kVGapped, 0, 2},
    {kAnyCode, 20, kLastTick, 562, 563, 3, 3, kFacingG, kVAt, 10},
};
constexpr Layer kCollarBoneLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, 1, kG, 0, 0},
    {kAnyCode, 8, 11, 1, kG, Limb(12) | Limb(13), 2000},
    {kAnyCode, kFirstTick, 7, 1, kG, kRightArmMask, 2000},
    {kAnyCode, 16, kLastTick, 1, kG, kRightArmMask, 2000},
};
constexpr Motion kCollarBoneMotions[] = {
    {kAnyCode, 17, 24, kBoth, kAlongG, 5, true},
    {kAnyCode, 15, 16, kBoth, kRaise, 20},
};
constexpr Event kCollarBoneEvents[] = {
    {kAnyCode, 5, 5, kStep, 0.5},
    {kAnyCode, 10, 10, kStep, 0.5},
    {kAnyCode, 8, 8, kSteer, 1},
    {kAnyCode, 11, 11, kCounter, 1, 264, 6},
    {kAnyCode, 11, 11, kReversal, 3},
    {kAnyCode, 14, 14, kBreak, 1, 3},
    {kAnyCode, 20, 24, kSmash, 1, 1},
    {kAnyCode, 22, 22, kImpact, 1, 10, 2},
    {kAnyCode, 24, 24, kBounce, 5, 10},
};
constexpr MoveRows kCollarBoneRows{kCollarBonePhases, kCollarBoneLayers, {}, kCollarBoneMotions,
                                   kCollarBoneEvents};

// The lead-in every member shares, then the choke slam's own finish.
constexpr Phase kChokePhases[] = {
    {kAnyCode, kFirstTick, 3, 599, 600, 3, 3, kFacingG, kVAt, 50},
    {kAnyCode, 4, 7, 601, 602, 2, 2, kFacingG, kVAt, 35},
    {kAnyCode, 8, 12, 603, 604, 3, 3, kFacingG, kVAtScale, 0.15, kVGapped, 0.35},
    {kChokeSlam, 13, 16, 605, 606, 3, 3, kFacingG, kVAt, 15, kVGapped, 0},
    {kChokeSlam, 17, kLastTick, 607, 0, 3, 3, kFacingG},
};
// The throttling hand and the victim's grabbing hands in front, its far arm behind.
constexpr Layer kChokeLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, 1, kG, kRightArmMask, 2000},
    {kAnyCode, kFirstTick, kLastTick, 1, kV, kLeftArmMask, -2000},
    {kAnyCode, kFirstTick, kLastTick, 1, kV, kRightArmMask | Limb(3), 2000},
};
constexpr Motion kChokeMotions[] = {{kChokeSlam, 17, 21, kV, kAlongG, 5}};
constexpr Event kChokeEvents[] = {
    {kAnyCode, 4, 4, kStep, 0.5},
    {kAnyCode, 8, 8, kStep, 0.5},
    {kAnyCode, 7, 7, kReversal, 2},
    {kAnyCode, 10, 10, kBreak, 1, 2},
    {kAnyCode, 10, 10, kSteer, 1},
    {kAnyCode, 12, 12, kCounter, 1, 265, 8},
    {kAnyCode, 12, 12, kCounter, 0, 281, 14},
    {kAnyCode, 12, 12, kCounter, 1, 343, 14},
    {kAnyCode, 12, 12, kCounter, 1, 344, 1},
    {kAnyCode, 12, 12, kCounter, 0, 345, 8},
    {kAnyCode, 12, 12, kCounter, 1, 370, 0},
    {296, 12, 12, kBranch, kCollarBoneSlam, 15},
    {297, 12, 12, kBranch, 226, 17},
    {298, 12, 12, kBranch, 264, 6},
    {299, 12, 12, kBranch, 215, 14},
    {300, 12, 12, kBranch, 285, 5},
    {301, 12, 12, kTurn},
    {301, 12, 12, kBranch, 228, 19},
    {302, 12, 12, kTurn},
    {302, 12, 12, kBranch, 229, 6},
    {303, 12, 12, kTurn},
    {303, 12, 12, kBranch, 230, 3},
    {334, 12, 12, kBranch, 332, 100},
    {kChokeSlam, 14, 14, kThrowOut, 1, 80},
    {kChokeSlam, 17, 17, kThrowOut, 1, 81},
    {kChokeSlam, 14, 20, kSmash, 1, 1},
    {kChokeSlam, 19, 19, kImpact, 1, 8, 2},
    {kChokeSlam, 20, 20, kHold, kAnimChokeHold, 6, 1},
    {kChokeSlam, 21, 21, kBounce, 5, 10},
};
constexpr MoveRows kChokeRows{kChokePhases, kChokeLayers, {}, kChokeMotions, kChokeEvents};

void BouncePair(Game& g, int G, int V) {
  g.pBounceTarget[G] = 5;
  g.pBounceState[G] = 1;
  if (V == 0) return;
  g.pBounceTarget[V] = 10;
  g.pBounceState[V] = 1;
}

}  // namespace

void CollarBoneSlam(Game& g, int G, int V) {
  if (g.pAnim[G] != kCollarBoneSlam) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 7);
  if (!PlayRows(g, G, V, kCollarBoneSlam, kCollarBoneRows) || g.pAnimTim[G] < 25) return;
  ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, 20, kBackFall});
  GrapplerDown(g, G, kAnimAllFours, -5, 0);
}

void ChokeLifts(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code == kCollarBoneSlam || !OneOf(kChokeLiftCodes, code)) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 5);
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, code, kChokeRows)) {
    // Rolled down into the ground choke: the pair lands as the slam would have.
    if (tick == 20 && g.pAnim[G] == kAnimChokeHold) BouncePair(g, G, HeldVictim(g, G, V));
    return;
  }
  if (code != kChokeSlam) return;
  const int held = HeldVictim(g, G, V);
  if (held > 0 && tick >= 13 && tick <= 16) g.pSell[held] = kHeldFlat;
  if (held > 0 && tick >= 17 && tick <= 21) {
    g.pAnimFrame[held] = g.pSell[held];
    g.pTransition[held] = 3;
    if (g.pSell[held] == kHeldFlat) g.pOffsetY[held] += 25;
  }
  if (tick < 22) return;
  ReleaseVictim(g, G, V, {-1, 1, kAlongGFacing, 20, kBackFall});
  GrapplerDown(g, G, Rnd(g, 0, 1) == 0 ? kAnimIdle : kAnimGroggy, -5, 0);
}
