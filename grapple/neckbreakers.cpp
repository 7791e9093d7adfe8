#include "grapple/neckbreakers.h"

#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace {

constexpr int kStepThrough = 371;

// Whether the pair came straight out of a tie-up or a parry, face to face, with G free to turn.
bool TurnsIn(const Game& g, int G, int V) {
  const int before = g.pOldAnim[G];
  return !Reversing(g, V) && (before == kAnimTieUp || before == kAnimParryCatch);
}

constexpr Phase kBackslidePhases[] = {
    {kAnyCode, kFirstTick, 0, 29, 29, 3, 3},
    {kAnyCode, 1, 3, 29, 29, 3, 3, kFacingG, kVAt, -40},
    {kAnyCode, 4, 7, 914, 914, 3, 3, kFacingG, kVAt, -25},
    {kAnyCode, 8, 11, 915, 916, 3, 3, kFacingG, kVAt, -10},
    {kAnyCode, 12, 15, 917, 918, 3, 3, kFacingG, kVAt, 15},
    {kAnyCode, 16, kLastTick, 919, 920, 3, 3, kFacingG},
};
constexpr Layer kBackslideLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, 1, kG, Limb(kRightBicep), 2000},
    {kAnyCode, kFirstTick, 3, 1, kG, Limb(kRightForearm) | Limb(kRightHand), 2000},
    {kAnyCode, 4, kLastTick, 1, kG, Limb(kRightForearm) | Limb(kRightHand), 4000},
    {kAnyCode, 16, kLastTick, 1, kG, Limb(kRightBicep), 4000},
    {kAnyCode, kFirstTick, kLastTick, 1, kV, kRightArmMask, 2000},
    {kAnyCode, kFirstTick, kLastTick, 1, kV, kLeftArmMask, -2000},
};
constexpr Motion kBackslideMotions[] = {{kAnyCode, 18, 18, kV, kRaise, -10}};
constexpr Event kBackslideEvents[] = {
    {kAnyCode, 4, 4, kStepAt, 0.5},
    {kAnyCode, 8, 8, kStepAt, 0.5},
    {kAnyCode, 7, 7, kCounterDraw, 1, kAnimSittingNeckbreaker, kAnimFallingNeckbreaker, 0},
    {kAnyCode, 7, 7, kCounter, 0, kAnimCrucifixPowerbomb, 21},
    {kAnyCode, 11, 11, kReversal, 1},
    {kAnyCode, 11, 11, kBreak, 0, 1},
    {kAnyCode, 11, 11, kCounter, 5, kAnimBackslide, 4},
    {kAnyCode, 12, 19, kSmash, kHead, 0},
    {kAnyCode, 18, 18, kImpact, -1, 4, 1},
    {kAnyCode, 18, 18, kBounce, 0, 5},
};
constexpr MoveRows kBackslideRows{kBackslidePhases, kBackslideLayers, {}, kBackslideMotions, kBackslideEvents};

// The sitting neckbreaker eases in faster out of the tie-up than out of a counter.
constexpr Phase kSittingPhases[] = {
    {kAnyCode, kFirstTick, 8, 416, 234, 2, 2, kFacingG, kGFromV, -50},
    {kAnyCode, 9, 13, 418, 922, 3, 3, kFacingG, kVAt, -35},
    {kAnyCode, 14, kLastTick, 421, 923, 3, 3, kFacingG, kVAt, -35},
};
constexpr Phase kSittingCounteredPhases[] = {
    {kAnyCode, kFirstTick, 8, 416, 234, 3, 3, kFacingG, kGFromV, -50},
    kSittingPhases[1],
    kSittingPhases[2],
};
constexpr Layer kSittingLayers[] = {
    {kAnyCode, kFirstTick, kLastTick, -1, kG, 0, 0},
    {kAnyCode, kFirstTick, 13, 0, kV, Limb(kHead), 2000},
    {kAnyCode, kFirstTick, 13, 0, kG, kLeftArmMask, -2000},
};
constexpr Bend kSittingBends[] = {{kAnyCode, kFirstTick, 5, kG, kRightFoot, -60}};
constexpr Motion kSittingMotions[] = {
    {kAnyCode, 6, 6, kBoth, kRaise, 15},
    {kAnyCode, 7, 8, kBoth, kRaise, 30},
    {kAnyCode, 9, 9, kBoth, kRaise, 15},
    {kAnyCode, 9, 13, kBoth, kAlongG, 1},
};
constexpr Event kSittingEvents[] = {
    {kAnyCode, 2, 2, kStep, 0.5},
    {kAnyCode, 8, 8, kCounter, 2, kAnimBackslide, 4},
    {kAnyCode, 8, 8, kCounter, 0, kAnimCrucifixPowerbomb, 21},
    {kAnyCode, 8, 8, kCounterDraw, 1, kAnimSittingNeckbreaker, kAnimFallingNeckbreaker, 0},
    {kAnyCode, 8, 8, kReversal, 1},
    {kAnyCode, 8, 8, kBreak, 0, 1},
    {kAnyCode, 9, 13, kSmash, kHips, 0, 1},
    {kAnyCode, 10, 10, kImpact, 3, 7, 2},
    {kAnyCode, 13, 13, kBounce, 10, 10},
};
constexpr MoveRows kSittingRows{kSittingPhases, kSittingLayers, kSittingBends, kSittingMotions, kSittingEvents};
constexpr MoveRows kSittingCounteredRows{kSittingCounteredPhases, kSittingLayers, kSittingBends, kSittingMotions,
                                         kSittingEvents};

constexpr Phase kFallingPhases[] = {
    {kAnyCode, kFirstTick, 5, 416, 234, 2, 2, kFacingG, kCentre, 25},
    {kAnyCode, 6, 8, 424, 922, 2, 3, kFacingG, kCentre, 40},
    {kAnyCode, 9, 12, 422, 924, 2, 3, kFacingG, kCentre, 52},
    {kAnyCode, 13, kLastTick, 421, 0, 3, 3},
};
constexpr Phase kFallingCounteredPhases[] = {
    {kAnyCode, kFirstTick, 5, 416, 234, 3, 3, kFacingG, kCentre, 25},
    kFallingPhases[1],
    kFallingPhases[2],
    kFallingPhases[3],
};
constexpr Layer kFallingLayers[] = {
    {kAnyCode, kFirstTick, 12, -1, kV, Limb(kHead), 2000},
    {kAnyCode, kFirstTick, 12, -1, kG, kLeftArmMask, -2000},
};
constexpr Bend kFallingBends[] = {{kAnyCode, 6, 8, kV, kHips, -10}};
constexpr Motion kFallingMotions[] = {
    {kAnyCode, 5, 5, kBoth, kRaise, 15},
    {kAnyCode, 6, 7, kBoth, kRaise, 30},
    {kAnyCode, 8, 8, kBoth, kRaise, 15},
    {kAnyCode, kFirstTick, 12, kBoth, kAlongG, 1},
    {kAnyCode, 13, 17, kG, kAlongOwn, 1},
};
constexpr Event kFallingEvents[] = {
    {kAnyCode, 2, 2, kStep, 0.5},
    {kAnyCode, 5, 5, kCounter, 1, kAnimBackslide, 4},
    {kAnyCode, 5, 5, kCounter, 0, kAnimCrucifixPowerbomb, 21},
    {kAnyCode, 5, 5, kCounterDraw, 1, kAnimSittingNeckbreaker, kAnimFallingNeckbreaker, 0},
    {kAnyCode, 5, 5, kReversal, 1},
    {kAnyCode, 5, 5, kBreak, 0, 1},
    {kAnyCode, 6, 12, kSmash, kHips, 0, 1},
    {kAnyCode, 9, 9, kImpact, 3, 6, 2},
    {kAnyCode, 13, 13, kBounce, 10, 10},
};
constexpr MoveRows kFallingRows{kFallingPhases, kFallingLayers, kFallingBends, kFallingMotions, kFallingEvents};
constexpr MoveRows kFallingCounteredRows{kFallingCounteredPhases, kFallingLayers, kFallingBends, kFallingMotions,
                                         kFallingEvents};

constexpr Phase kClotheslinePhases[] = {
    {kAnyCode, kFirstTick, 3, 925, 926, 2, 2, kGFacesV, kGFromV, 25, kGByV, 0.1},
    {kAnyCode, 4, 6, 927, 928, 2, 2, kGFacesV, kGFromV, -10, kGByV, 0.15},
    {kAnimFallingClothesline, 7, 11, 929, 930, 3, 3, kGFacesV, kGFromV, -30},
};
constexpr Layer kClotheslineLayers[] = {
    {kAnyCode, kFirstTick, 6, 1, kV, kLeftArmMask, -2000},
    {kAnyCode, kFirstTick, 6, 1, kG, kRightArmMask, 2000},
};
constexpr Motion kClotheslineMotions[] = {{kAnyCode, 4, 12, kBoth, kAlongG, 2, true}};
constexpr Event kClotheslineEvents[] = {
    {kAnyCode, 3, 3, kReversal, 1},
    {kAnyCode, 3, 3, kCounter, 2, 286, 7},
    {kStepThrough, 5, 5, kBranch, kAnimFallingNeckbreaker, 6},
    {kAnyCode, 6, 6, kBreak, 2, 1},
    {kAnyCode, 6, 6, kCounterDraw, 0, kAnimReverseShoulderBreaker, kAnimCrucifixPowerbomb, 10},
    {kAnimFallingClothesline, 7, 11, kSmash, kHips, 0, 1},
    {kAnimFallingClothesline, 9, 9, kImpact, 2, 5, 2},
    // Laid down by the arm across its neck, the victim may be held there in a headlock.
    {kAnimFallingClothesline, 11, 11, kHold, kAnimLyingHeadlock, 4, 0},
    {kAnimFallingClothesline, 12, 12, kBounce, 10, 10},
};
constexpr MoveRows kClotheslineRows{kClotheslinePhases, kClotheslineLayers, {}, kClotheslineMotions,
                                    kClotheslineEvents};


}  // namespace

void Backslide(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimBackslide) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  // Out of a tie-up or a parry the grappler turns its back first: the two end back to back.
  if (tick == 1 && V > 0 && TurnsIn(g, G, V)) g.pDir[G] = g.pDir[V];
  if (!PlayRows(g, G, V, kAnimBackslide, kBackslideRows)) return;
  const int held = HeldVictim(g, G, V);
  // A victim pushed against a wall stays where it is and the grappler rolls onto it.
  if (tick >= 16 && held > 0) {
    if (g.pFrictionX[held] > 0) {
      g.pX[G] = SmoothTransition(g.pX[G], g.pX[held] + g.pDir[held] * 40, g.pTransition[G]);
    } else {
      g.pX[held] = SmoothTransition(g.pX[held], g.pX[G] + g.pDir[G] * 40, g.pTransition[held]);
    }
  }
  if (tick < 20) return;
  PinReleases(g, G, V, kAnimAllFours, kAnimBackFallBehind);
  ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, -30, kAnimBackFallBehind});
  GrapplerDown(g, G, kAnimAllFours, 0, 0);
}

void SittingNeckbreaker(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimSittingNeckbreaker) return;
  HoldFeet(g, G, V, true);
  EnterAt(g, G, V, 1);
  const int tick = g.pAnimTim[G];
  if (tick == 1 && TurnsIn(g, G, V)) g.pDir[G] = -g.pDir[G];
  const MoveRows& rows = g.pOldAnim[G] == kAnimTieUp ? kSittingRows : kSittingCounteredRows;
  if (!PlayRows(g, G, V, kAnimSittingNeckbreaker, rows)) return;
  if (tick == 1) SharpTransition(g, G, kBody, 416);
  if (tick < 18) return;
  const int held = HeldVictim(g, G, V);
  if (held > 0) ProduceSound(g, g.sFall, g.pX[held], g.pY[held], 0.25);
  ReleaseVictim(g, G, V, {1, -1, kAlongGFacing, 0, kAnimBackFallAhead, 9});
  GrapplerDown(g, G, kAnimHurtOnBack, 0, 0, 4);
}

void FallingNeckbreaker(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimFallingNeckbreaker) return;
  HoldFeet(g, G, V, true);
  EnterAt(g, G, V, 2);
  const int tick = g.pAnimTim[G];
  if (tick == 2 && TurnsIn(g, G, V)) g.pDir[G] = -g.pDir[G];
  const MoveRows& rows = g.pOldAnim[G] == kAnimTieUp ? kFallingRows : kFallingCounteredRows;
  if (!PlayRows(g, G, V, kAnimFallingNeckbreaker, rows)) return;
  if (tick == 2) SharpTransition(g, G, kBody, 416);
  // The victim is let go on landing; the grappler lies on a while alone.
  if (tick == 13) {
    const bool forward = Rnd(g, 0, 1) == 0;
    ReleaseVictim(g, G, V, {1, -1, kAlongGFacing, 0, forward ? kAnimBackFallAhead : kAnimBackFall});
  }
  if (tick >= 17) GrapplerDown(g, G, kAnimHurtOnBack, 0, 0, 4);
}

void FallingClothesline(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kAnimFallingClothesline && code != kStepThrough) return;
  HoldFeet(g, G, V, true);
  EnterAt(g, G, V, 1);
  const int tick = g.pAnimTim[G];
  if (tick == 3 && !Reversing(g, V)) ProduceSound(g, g.sSwing, g.pX[G], g.pY[G], 0.5);
  if (!PlayRows(g, G, V, code, kClotheslineRows) || tick < 12) return;
  // Knocked flat or sent rolling forward, the victim's stagger point lies the way it goes.
  const int fall = Rnd(g, kAnimBackFallBehind, kAnimBackFallAhead);
  ReleaseVictim(g, G, V, {-1, 1, kAlongVFacing, fall == kAnimBackFallAhead ? 20.0 : -20.0, fall});
  GrapplerDown(g, G, kAnimBackFallAhead, 9, 30);
}
