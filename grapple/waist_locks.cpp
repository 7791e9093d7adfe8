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
// The sleeper's clock value for the hold proper. Ticks up to 8 are the grip, the clock is then set
// to 100, and ticks above 100 run SleeperLoop; the exact value 100 belongs to neither.
constexpr int kLoop = 100;

// True for the codes that end with both wrestlers down. RearWaistLocks admits them by it, and
// kWaistLockRows carries it along with the layer rows coded kGroup.
bool Throws(int code) { return code == kReverseSuplex || code == kReverseDdt; }

// Gripped round the waist from behind, then the family parts: the sleeper to its hold, the
// suplex up and over, the DDT down onto the head.
constexpr Phase kWaistLockPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 29, .vPose = 830, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 30},
    {.code = kAnyCode, .first = 4, .last = 8, .gPose = 827, .vPose = 828, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 15},
    {.code = kReverseSuplex, .first = 9, .last = 13, .gPose = 829, .vPose = 830, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 15},
    {.code = kReverseSuplex, .first = 14, .last = 17, .gPose = 831, .vPose = 832, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 10, .lift = kVByG, .k = 0.6},
    {.code = kReverseSuplex, .first = 18, .last = 22, .gPose = 833, .vPose = 834, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -25, .lift = kVByG, .k = 0.95},
    {.code = kReverseSuplex, .first = 23, .last = 26, .gPose = 835, .vPose = 832, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -80, .lift = kVByG, .k = 0.4},
    // Thrown a body's length behind the grappler, however big it is.
    {.code = kReverseSuplex, .first = 27, .last = 30, .gPose = 836, .vPose = 56, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAtScale, .at = -1},
    {.code = kReverseDdt, .first = 18, .last = 20, .gPose = 829, .vPose = 830, .gEase = 2, .vEase = 2,
     .facing = kAway, .place = kVAt, .at = 15},
    {.code = kReverseDdt, .first = 21, .last = 24, .gPose = 837, .vPose = 838, .gEase = 2, .vEase = 2,
     .facing = kAway, .place = kVAt, .at = 20},
};
// The depths follow the grip. The sleeper keeps its arm rows from tick 3 to the end, because its
// loop never changes grip. The throws share the same rows just to tick 13; from 14 the suplex
// moves the raised limbs from 8 and 9 to 9 and 10 as the victim goes over, and the DDT picks up
// limb 8 again at 18.
constexpr Layer kWaistLockLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kG, .mask = 0, .z = 0},
    {.code = kDragonSleeper, .first = 3, .last = kLastTick, .victim = 1, .who = kG, .mask = Limb(8),
     .z = 2000},
    {.code = kDragonSleeper, .first = 3, .last = kLastTick, .victim = 1, .who = kV, .mask = kLeftArmMask,
     .z = -2000},
    {.code = kGroup, .first = 3, .last = 13, .victim = 1, .who = kG, .mask = Limb(8), .z = 2000},
    {.code = kGroup, .first = 3, .last = 13, .victim = 1, .who = kV, .mask = kLeftArmMask, .z = -2000},
    {.code = kReverseSuplex, .first = 14, .last = 17, .victim = 1, .who = kG, .mask = Limb(8) | Limb(9),
     .z = 2000},
    {.code = kReverseSuplex, .first = 18, .last = 30, .victim = 1, .who = kG, .mask = Limb(9) | Limb(10),
     .z = 2000},
    {.code = kReverseDdt, .first = 18, .last = 24, .victim = 1, .who = kG, .mask = Limb(8), .z = 2000},
};
// Fixed angles for single limbs of the victim in the suplex, on the same tick spans as the phases
// at 23 to 26 and 27 to 30. If those phases are retimed, these rows have to move with them.
constexpr Bend kWaistLockBends[] = {
    {.code = kReverseSuplex, .first = 23, .last = 26, .who = kV, .limb = 1, .angle = -105, .set = true},
    {.code = kReverseSuplex, .first = 27, .last = 30, .who = kV, .limb = 3, .angle = -40, .set = true},
};
// Both step back under the throw; the suplex's last step comes in its release frame.
constexpr Motion kWaistLockMotions[] = {
    {.code = kReverseSuplex, .first = 23, .last = 31, .who = kBoth, .shift = kAlongG, .n = -3,
     .beforePlacing = true},
    {.code = kReverseDdt, .first = 18, .last = 23, .who = kBoth, .shift = kAlongG, .n = -3,
     .beforePlacing = true},
    {.code = kReverseDdt, .first = 24, .last = 24, .who = kV, .shift = kRaise, .n = -20},
};
// The ticks here lean on the phases and on the clock jump. The suplex risks its reversal at 13,
// the last tick before the lift starts at 14, and has its impact at 28, inside the last pose. The
// DDT opens with its swing, reversal and break on 18, the very tick RearWaistLocks jumps to; a
// jump to 19 would pass over them.
constexpr Event kWaistLockEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStep, .a = 0.5},
    {.code = kReverseSuplex, .first = 13, .last = 13, .kind = kReversal, .a = 2},
    {.code = kReverseSuplex, .first = 13, .last = 13, .kind = kRear},
    {.code = kReverseSuplex, .first = 17, .last = 17, .kind = kBreak, .a = 1, .b = 2},
    {.code = kReverseSuplex, .first = 25, .last = 25, .kind = kThrowOut, .a = -1, .b = 82},
    {.code = kReverseSuplex, .first = 26, .last = 30, .kind = kSmash, .a = 3, .b = -1},
    {.code = kReverseSuplex, .first = 28, .last = 28, .kind = kImpact, .a = 2, .b = 7, .c = 2},
    {.code = kReverseDdt, .first = 18, .last = 18, .kind = kSwing, .a = 25},
    {.code = kReverseDdt, .first = 18, .last = 18, .kind = kReversal, .a = 1},
    {.code = kReverseDdt, .first = 18, .last = 18, .kind = kRear},
    {.code = kReverseDdt, .first = 18, .last = 18, .kind = kBreak, .a = 0, .b = 1},
    {.code = kReverseDdt, .first = 20, .last = 23, .kind = kSmash, .a = 3, .b = 0},
    {.code = kReverseDdt, .first = 21, .last = 21, .kind = kImpact, .a = 2, .b = 7, .c = 2},
    {.code = kReverseDdt, .first = 24, .last = 24, .kind = kBounce, .a = 5, .b = 10},
    {.code = kReverseDdt, .first = 24, .last = 24, .kind = kHold, .a = kRearGroundHold, .b = 3, .c = 1},
};
// The braces are filled by position: phases, layers, bends, motions, events, then the group test.
// A table without bends, such as the side slams', needs an empty pair of braces in that place.
constexpr MoveRows kWaistLockRows{kWaistLockPhases, kWaistLockLayers, kWaistLockBends, kWaistLockMotions,
                                  kWaistLockEvents, Throws};

// The victim slung across the grappler's back, lifted and slammed down at its side.
constexpr Phase kSideSlamPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 839, .vPose = 235, .gEase = 3, .vEase = 3,
     .facing = kTakesV, .place = kVAt, .at = -35},
    {.code = kAnyCode, .first = 4, .last = 8, .gPose = 840, .vPose = 841, .gEase = 3, .vEase = 3,
     .facing = kTakesV, .place = kVAt, .at = -15, .lift = kVByG, .k = 0.25},
    {.code = kAnyCode, .first = 9, .last = 12, .gPose = 842, .vPose = 843, .gEase = 3, .vEase = 3,
     .facing = kTakesV, .place = kVAt, .at = -15},
    {.code = kSideSlam, .first = 13, .last = 17, .gPose = 844, .vPose = 845, .gEase = 3, .vEase = 3,
     .facing = kTakesV, .place = kVAt, .at = -15},
};
// The rows have no end tick, so the arm depths also hold through the slam itself: the right arms
// of both go to one side and the victim's left arm to the other, 2000 against -2000.
constexpr Layer kSideSlamLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kBoth,
     .mask = kRightArmMask, .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kV, .mask = kLeftArmMask,
     .z = -2000},
};
// Eight ticks of -2 take the pair 16 back in all. The shift starts at 9, with the lift, and not
// with the slam's own pose at 13. It is coded for the side slam alone, so the backbreaker stays
// where it is.
constexpr Motion kSideSlamMotions[] = {{.code = kSideSlam, .first = 9, .last = 16, .who = kBoth,
                                        .shift = kAlongG, .n = -2, .beforePlacing = true}};
// The codes share their events up to tick 12 and part there. The backbreaker branches to
// kAnimBackbreaker with 99, while the side slam goes on to its smashes from 13, its impact at 14
// and its bounce at 16, all before the release at 18.
constexpr Event kSideSlamEvents[] = {
    {.code = kAnyCode, .first = 3, .last = 3, .kind = kRear},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStepAt, .a = 0.5},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kSwing, .a = 25},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kBreak, .a = 1, .b = 2},
    {.code = kAnimSideBackbreaker, .first = 12, .last = 12, .kind = kBranch, .a = kAnimBackbreaker, .b = 99},
    {.code = kSideSlam, .first = 13, .last = 16, .kind = kSmash, .a = 1, .b = 1},
    {.code = kSideSlam, .first = 14, .last = 14, .kind = kImpact, .a = 1, .b = 6, .c = 2},
    {.code = kSideSlam, .first = 16, .last = 16, .kind = kBounce, .a = 5, .b = 10},
};
constexpr MoveRows kSideSlamRows{kSideSlamPhases, kSideSlamLayers, {}, kSideSlamMotions, kSideSlamEvents};

// Sets a bounce going for one wrestler: n is the target and state 1 starts it. The slot is not
// checked, so callers pass the grappler or a victim already known to be above 0.
void Bounce(Game& g, int p, double n) {
  g.pBounceTarget[p] = n;
  g.pBounceState[p] = 1;
}

// The dragon sleeper's loop: the hold rocks the pair, the grappler keeps behind the crawling
// victim, and now and then takes it down into the hold on the ground or is countered.
void SleeperLoop(Game& g, int G, int V) {
  // The sign of pStretched picks the pose pair below: negative takes 829 and 830, positive 827 and
  // 828, the same pairs the grip and throw phases use. At 0 neither call is made and the pair
  // keeps the pose it has.
  HoldEffects(g, G, V, 0.25, 5, 2, -1, 1);
  if (g.pStretched[V] < 0) PosePair(g, G, V, 829, 830, g.pTransition[G]);
  if (g.pStretched[V] > 0) PosePair(g, G, V, 827, 828, g.pTransition[G]);
  // Only the grappler is moved, so the victim leads. It takes the victim's y at once but eases its
  // x towards a place 0.15 of the victim's scale behind: with a victim at 300, scale 100 and
  // direction 1, that is 285. This is the same gap of 15 the grip phase ends with, so the loop
  // starts without a jerk.
  g.pY[G] = g.pY[V];
  g.pX[G] = SmoothTransition(g.pX[G], g.pX[V] - g.pDir[G] * 0.15 * g.pScale[V], g.pTransition[G]);
  // The rolls below need a live grip and a match. HoldEffects runs first and the grip is read
  // again here, so nothing is rolled for a hold that is no longer on.
  if (g.pGrappling[G] == 0 || g.screen != kScreenGame) return;
  if (Rnd(g, 0, 1000) <= 1) {
    // The ground hold carries on from the same tick in this very frame.
    g.pAnim[G] = kRearGroundHold;
    // The code is changed straight in pAnim and the clock is left alone, which is how the ground
    // hold keeps the same tick.
    StepSound(g, G, 0.5);
  }
  // This roll passes far more often than the one above, having the same limit of 1 on a range of
  // 10 instead of 1000. The longer the sleeper is held, the more chances of a counter it gives.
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
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing, .d = -40, .vCode = kFrontFall});
    GrapplerDown(g, G, kAnimLyingBack, 0, 0);
  } else if (code == kReverseDdt && tick >= 24) {
    // The victim comes down on its back just ahead of the grappler, both heads toward the same
    // side: it slides back only a little, for from further back its head would lie in the
    // grappler's.
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing, .d = -3, .vCode = kBackFall});
    GrapplerDown(g, G, kAnimLyingBack, 0, 0);
  }
}

// Both codes share the lift up to tick 12. The backbreaker then leaves through its branch event,
// so the release at the end is the side slam's alone.
void SideSlams(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kSideSlam && code != kAnimSideBackbreaker) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  // The phase for these ticks has no lift of its own, unlike the one for 4 to 8, so the height
  // comes from here. The grappler's offset is lowered by 20 and the victim's is set from the
  // result: from 0 with a scale of 100 they become -20 and -40. The order matters, as the victim
  // would otherwise trail the rise by 20.
  if (tick >= 9 && tick <= 12) {
    // Up on its toes, the grappler carries the victim's hips along with its own.
    g.pOffsetY[G] -= 20;
    if (V > 0) g.pOffsetY[V] = g.pOffsetY[G] - 0.2 * g.pScale[G];
  }
  // The side slam's poses and events finish by tick 17, and from 18 the victim is released onto
  // its back.
  if (!PlayRows(g, G, V, code, kSideSlamRows) || code != kSideSlam || tick < 18) return;
  ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongVFacing, .d = -20, .vCode = kBackFall});
  GrapplerDown(g, G, kAnimHurtOnBack, 0, -10, 4);
}
