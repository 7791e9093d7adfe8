#include "grapple/body_drops.h"

#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "characters/pose_library.h"
#include "characters/pose_tables.h"
#include "grapple/move_rows.h"
#include "shell/game.h"

namespace {

constexpr int kDragonScrew = 340, kTakedown = 341, kBackBodyDrop = 342, kPlancha = 343, kBodyPress = 344;
constexpr int kPainStretch = 417;
constexpr int kBouncingOff = 345, kFirstStrike = 1000;

constexpr Phase kDragonScrewPhases[] = {
    {kAnyCode, kFirstTick, 3, 653, 119, 2, 2, kFacingG, kVAt, 50},
    {kAnyCode, 4, 6, 768, 119, 2, 2, kFacingG, kVAt, 50},
    {kAnyCode, 7, 9, 767, 770, 2, 2, kFacingG, kVAt, -60},
    {kAnyCode, 10, 10, 771, 769, 2, 2, kFacingG, kVAt, 60},
    {kAnyCode, 11, 11, 8, 769, 3, 2, kFacingG, kVAt, 60},
    {kAnyCode, 12, 12, 8, 62, 3, 2, kFacingG, kVAt, 60},
    {kAnyCode, 13, 13, 8, 62, 2, 2, kFacingG, kVAt, 60},
    {kAnyCode, 14, 15, 8, 61, 2, 2, kFacingG, kVAt, 60},
};
constexpr Layer kDragonScrewLayers[] = {
    {kAnyCode, kFirstTick, 3, 1, kG, kRightArmMask, 2000},
    {kAnyCode, 4, 6, -1, kG, kLeftArmMask, -2000},
    {kAnyCode, 7, 9, 1, kG, kRightArmMask, 2000},
    {kAnyCode, 7, 9, 1, kBoth, kLeftArmMask, -2000},
    {kAnyCode, 10, kLastTick, 1, kG, kRightArmMask, 2000},
};
constexpr Motion kDragonScrewMotions[] = {{kAnyCode, 15, 15, kV, kRaise, -20}};
constexpr Event kDragonScrewEvents[] = {
    {kAnyCode, 6, 6, kReversal, 1},
    {kAnyCode, 7, 7, kSwing, 50},
    {kAnyCode, 7, 7, kPain, 50},
    {kAnyCode, 8, 8, kBreak, 0, 1},
    {kAnyCode, 10, 15, kSmash, 1, 0},
    {kAnyCode, 13, 13, kImpact, 1, 5, 2},
    {kAnyCode, 15, 15, kBounce, 0, 10},
    // Twisted down onto its back, the victim may be held there by the leg.
    {kAnyCode, 15, 15, kHold, 403, 0, 0},
};
constexpr MoveRows kDragonScrewRows{kDragonScrewPhases, kDragonScrewLayers, {}, kDragonScrewMotions,
                                    kDragonScrewEvents};

// The grip and the lift; a pair that comes out of the stretch on the ground eases slower.
constexpr Phase kTakedownPhases[] = {
    {kAnyCode, kFirstTick, 1, 29, 464, 3, 3, kTakesV, kVAt, -45},
    {kAnyCode, 2, 3, 463, 464, 3, 3, kTakesV, kVAt, -45},
    {kAnyCode, 4, 6, 774, 775, 2, 2, kTakesV, kVAt, 0},
    {kAnyCode, 7, 9, 776, 777, 2, 2, kAway, kVAt, 30},
    {kAnyCode, 10, 13, 778, 779, 3, 3, kFacingG, kVAt, -70},
};
constexpr Phase kTakedownFromStretchPhases[] = {
    {kAnyCode, kFirstTick, 1, 29, 464, 5, 5, kTakesV, kVAt, -45},
    {kAnyCode, 2, 3, 463, 464, 5, 5, kTakesV, kVAt, -45},
    kTakedownPhases[2],
    kTakedownPhases[3],
    kTakedownPhases[4],
};
constexpr Layer kTakedownLayers[] = {
    {kAnyCode, 4, 13, 1, kG, kRightArmMask, 2000},
    {kAnyCode, 4, 13, 1, kV, kLeftArmMask, -2000},
};
// The grappler's arm reaches up round the head for the grip.
constexpr Bend kTakedownBends[] = {{kAnyCode, kFirstTick, 1, kG, 8, 20}};
constexpr Motion kTakedownMotions[] = {
    {kAnyCode, 13, 13, kG, kRaise, -10},
    {kAnyCode, 13, 13, kV, kRaise, -20},
};
constexpr Event kTakedownEvents[] = {
    {kAnyCode, 3, 3, kStepAt, 0.5},
    {kAnyCode, 3, 3, kBack},
    {kAnyCode, 5, 5, kReversal, 1},
    {kAnyCode, 6, 6, kBreak, 0, 1},
    {kAnyCode, 9, 13, kSmash, 3, 1},
    {kAnyCode, 10, 10, kImpact, 1, 5, 2},
    {kAnyCode, 13, 13, kBounce, 5, 10},
    {kAnyCode, 13, 13, kHold, kAnimLyingHeadlock, 4, 0},
};
constexpr MoveRows kTakedownRows{kTakedownPhases, kTakedownLayers, kTakedownBends, kTakedownMotions,
                                 kTakedownEvents};
constexpr MoveRows kTakedownFromStretchRows{kTakedownFromStretchPhases, kTakedownLayers, kTakedownBends,
                                            kTakedownMotions, kTakedownEvents};

constexpr Phase kBackBodyDropPhases[] = {
    {kAnyCode, kFirstTick, 5, 524, 525, 3, 3, kFacingG, kVAt, 50},
    {kAnyCode, 6, 9, 782, 783, 3, 3, kFacingG, kVAt, -25, kVByG, 1.3},
    {kAnyCode, 10, 13, 784, 785, 3, 3, kFacingKept, kUnplaced, 0, kVByG, 0.8},
    {kAnyCode, 14, 17, 1, 534, 3, 3},
};
constexpr Layer kBackBodyDropLayers[] = {{kAnyCode, kFirstTick, kLastTick, -1, kBoth, kRightArmMask, 2000}};
// The victim carries on over the grappler's back and away.
constexpr Motion kBackBodyDropMotions[] = {
    {kAnyCode, 10, 13, kV, kAlongOwn, 15},
    {kAnyCode, 14, 17, kV, kAlongOwn, 10},
};
constexpr Event kBackBodyDropEvents[] = {
    {kAnyCode, 4, 4, kStep, 0.5},
    {kAnyCode, 5, 5, kLowHead},
    {kAnyCode, 6, 6, kSwing, 50},
    {kAnyCode, 6, 6, kPain, 50},
    {kAnyCode, 6, 6, kReversal, 1},
    {kAnyCode, 7, 7, kCounter, 1, 265, 8},
    {kAnyCode, 7, 7, kCounter, 0, 281, 8},
    {kAnyCode, 7, 7, kCounter, 0, kPlancha, 14},
    {kAnyCode, 7, 7, kCounter, 1, kBodyPress, 1},
    {kAnyCode, 7, 7, kCounter, 1, 345, 11},
    {kAnyCode, 7, 7, kBreak, 0, 1},
    // The victim still faces the grappler here, so its own facing is against the grappler's.
    {kAnyCode, 9, 9, kThrowOut, -1, 83},
    {kAnyCode, 13, 13, kThrowOut, -1, 80},
    {kAnyCode, 14, 18, kSmash, 1, 1},
    {kAnyCode, 15, 15, kImpact, 1, 6, 0},
    {kAnyCode, 17, 17, kBounce, 0, 10},
};
constexpr MoveRows kBackBodyDropRows{kBackBodyDropPhases, kBackBodyDropLayers, {}, kBackBodyDropMotions,
                                     kBackBodyDropEvents};

// The grappler comes down across the victim; both slide on together.
constexpr Phase kPlanchaPhases[] = {
    {kAnyCode, 14, 17, 786, 787, 3, 3, kGFacesV, kGFromV, -10, kGByV, 0.45},
    {kAnyCode, 18, 21, 788, 789, 3, 3, kGFacesV, kGFromV, -20},
    {kAnyCode, 22, 22, 0, 176, 3, 3},
};
constexpr Layer kPlanchaLayers[] = {
    {kAnyCode, 14, kLastTick, -1, kG, kLeftLegMask | kLeftArmMask, -2000},
    {kAnyCode, 18, kLastTick, 0, kV, kRightArmMask, 2000},
};
constexpr Motion kPlanchaMotions[] = {
    {kAnyCode, 14, 17, kBoth, kAlongG, 5},
    {kAnyCode, 18, 21, kBoth, kAlongG, 5, true},
};
constexpr Event kPlanchaEvents[] = {
    {kAnyCode, 17, 17, kBreak, 2, 1},
    {kAnyCode, 17, 21, kSmash, 1, 1},
    {kAnyCode, 19, 19, kImpact, 1, 5, 2},
    {kAnyCode, 21, 21, kBounce, 10, 10},
};
constexpr MoveRows kPlanchaRows{kPlanchaPhases, kPlanchaLayers, {}, kPlanchaMotions, kPlanchaEvents};

constexpr Phase kBodyPressPhases[] = {
    {kAnyCode, kFirstTick, 4, 791, 790, 3, 3, kGFacesV, kGFromV, 15, kGByV, 0.35},
    {kAnyCode, 5, 8, 792, 787, 3, 3, kGFacesV, kGFromV, 10, kGByV, 0.1},
    {kAnyCode, 9, 12, 793, 789, 3, 3, kGFacesV, kGFromV, -10},
};
constexpr Layer kBodyPressLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, -1, kG, kLeftLegMask | kLeftArmMask, -2000},
    {kAnyCode, kFirstTick, kLastTick, 0, kBoth, kRightArmMask, 2000},
};
constexpr Event kBodyPressEvents[] = {
    {kAnyCode, 4, 4, kCounter, 1, 286, 7},
    {kAnyCode, 5, 5, kReversal, 1},
    {kAnyCode, 6, 6, kBreak, 2, 1},
    {kAnyCode, 8, 12, kSmash, 1, 1},
    {kAnyCode, 10, 10, kImpact, 1, 5, 2},
    {kAnyCode, 12, 12, kBounce, 5, 5},
    {kAnyCode, 12, 12, kCounter, 1, 428, 0},
    {kAnyCode, 12, 12, kHold, kAnimMountedPunches, 6, 0},
};
constexpr MoveRows kBodyPressRows{kBodyPressPhases, kBodyPressLayers, {}, {}, kBodyPressEvents};

void TurnAbout(Game& g, int p) { g.pDir[p] = -g.pDir[p]; }

}  // namespace

void DragonScrew(Game& g, int G, int V) {
  if (g.pAnim[G] != kDragonScrew) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  // The leg is twisted round twice, so the victim comes down where it started.
  if (tick == 7 || tick == 10) TurnAbout(g, G);
  if (!PlayRows(g, G, V, kDragonScrew, kDragonScrewRows)) return;
  const int held = HeldVictim(g, G, V);
  if (tick == 7 && held > 0) {
    SharpTransition(g, held, 6, 770);
    SharpTransition(g, held, 7, 770);
  }
  if (tick == 10) {
    SharpTransition(g, G, 1, 771);
    if (held > 0) {
      for (const int limb : {1, 6, 7}) SharpTransition(g, held, limb, 769);
    }
    for (int limb = 4; limb <= 7; ++limb) SharpTransition(g, G, limb, 771);
  }
  if (tick < 16) return;
  ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, 0, kAnimLyingBack, 2});
  if (held > 0) g.pSell[held] = 61;
  ChangeAnim(g, G, kAnimGroggy);
}

void HeadlockTakedown(Game& g, int G, int V) {
  if (g.pAnim[G] != kTakedown) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  if (tick == 10) {
    TurnAbout(g, G);
    SharpTransition(g, G, 1, 778);
  }
  const MoveRows& rows = g.pOldAnim[G] == kPainStretch ? kTakedownFromStretchRows : kTakedownRows;
  if (!PlayRows(g, G, V, kTakedown, rows)) return;
  if (tick <= 1) {
    SharpTransition(g, G, 2, 29);
    SharpTransition(g, G, 8, 29);
  }
  if (tick < 13) return;
  ReleaseVictim(g, G, V, {1, -1, kAlongVFacing, 30, kBackFall});
  // The grappler rolls off onto its front.
  ChangeAnim(g, G, kAnimAllFours);
  g.pAnimFrame[G] = kPoseFaceDown;
  TurnAbout(g, G);
  g.pLimbA[G][1] = g.frameA[PoseFrame(g, 56)][1] + g.pLimbOffsetA[G][1];
  SharpTransition(g, G, 2, 56);
}

void BackBodyDrop(Game& g, int G, int V) {
  if (g.pAnim[G] != kBackBodyDrop) return;
  HoldFeet(g, G, V, false);
  if (g.pAnimTim[G] < 1 && !Reversing(g, V)) g.pAnimTim[G] = 1;
  const int tick = g.pAnimTim[G];
  // The grappler straightens up facing the way the victim went over.
  if (tick == 14) TurnAbout(g, G);
  if (!PlayRows(g, G, V, kBackBodyDrop, kBackBodyDropRows) || tick < 18) return;
  ReleaseVictim(g, G, V, {0, 0, kAlongVFacing, 40, kBackFall});
  ChangeAnim(g, G, kAnimIdle);
}

void Plancha(Game& g, int G, int V) {
  // The leaping lead-in plays ticks 0-13 and keeps the feet on every tick.
  if (g.pAnim[G] != kPlancha || g.pAnimTim[G] < 14) return;
  if (!PlayRows(g, G, V, kPlancha, kPlanchaRows) || g.pAnimTim[G] < 22) return;
  PinReleases(g, G, V, kAnimGroggy, kAnimBackFall);
  ReleaseVictim(g, G, V, {1, -1, kAlongVFacing, -20, kAnimBackFall});
  GrapplerDown(g, G, kAnimGroggy, 0, 0);
}

void LeapingBodyPress(Game& g, int G, int V) {
  if (g.pAnim[G] != kBodyPress) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  // Out of a bounce off the ropes or a strike the press lands where it is.
  const int before = g.pOldAnim[G];
  if (tick >= 5 && tick <= 13 && before != kBouncingOff && before < kFirstStrike) {
    g.pX[G] += g.pDir[G] * 5;
    if (V > 0) g.pX[V] += g.pDir[G] * 5;
  }
  if (!PlayRows(g, G, V, kBodyPress, kBodyPressRows) || tick < 13) return;
  PinReleases(g, G, V, kAnimAllFours, kAnimBackFall);
  ReleaseVictim(g, G, V, {1, -1, kAlongVFacing, 0, kAnimBackFall});
  GrapplerDown(g, G, kAnimAllFours, 0, 0);
}
