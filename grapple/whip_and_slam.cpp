/*
 * Steps the whip and the body slam through one frame per call, choosing poses, positions and rolls
 * by the grappler's tick in pAnimTim. Both keep the victim on the grappler's y, place it from the
 * grappler's x and facing, and end by clearing pGrappling and pGrappler together before the victim
 * goes on alone. Rolls on the way can change the grappler's code, so BodySlam compares pAnim with
 * the code it started with before it plays later stages. Slot 0 means no victim, and the grappler
 * then goes through the move alone.
 */
#include "grapple/whip_and_slam.h"

#include <algorithm>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/falls.h"
#include "animation/object_calls.h"
#include "characters/pose_tables.h"
#include "grapple/holds.h"
#include "grapple/move_execution.h"
#include "grapple/move_rolls.h"
#include "grapple/move_steps.h"
#include "animation/object_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "world/world_tests.h"

namespace {

// The slam's own frames of the partner: held across the chest, then landed, each drawn this far
// back from where the slam places it so that it comes down at the thrower's feet.
constexpr int kSlamHeld = 1342, kSlamLanded = 1343;
constexpr double kSlamDrawnBack = 45;
constexpr int kBodySlam = 211, kScoopTombstone = 328, kMichinokuDriver = 333;

// Slot 0 is ruled out first, so an empty-handed move counts as not reversed and plays through as
// usual.
bool Reversing(const Game& g, int V) { return V > 0 && g.pReverse[V] > 0; }

}  // namespace

void IrishWhip(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimIrishWhip) return;
  const int tick = g.pAnimTim[G];
  if (V > 0) {
    g.pY[V] = g.pY[G];
    g.pExcusedItems[V] = 1;
    VictimDepth(g, G, V, 1);
  }
  LimbDepth(g, G, kRightForearm, kRightHand, 2000);
  if (tick <= 3) {
    Pose(g, G, 46, 3);
    if (V > 0) {
      Pose(g, V, 47, 3);
      if (tick <= 2) FaceGrappler(g, G, V);
      // A reversing victim, or one shown in the editor, is eased to 30 in front of a grappler that
      // stands still. Otherwise the grappler steps back 10, and as the victim facing it also steps
      // 10 forward, the gap between them stays the same.
      if (Reversing(g, V) || g.screen == kScreenEditor) {
        g.pX[V] = SmoothTransition(g.pX[V], g.pX[G] + g.pDir[G] * 30, g.pTransition[V] - 1);
      } else {
        g.pX[G] -= g.pDir[G] * 10;
      }
      g.pX[V] += g.pDir[V] * 10;
    }
  }
  if (tick >= 2) Pose(g, G, kPoseStanding, 3);
  // The roll comes before the turn, and a reversal cancels the turn. FaceAway on the later ticks
  // works from the grappler's facing, so this flip decides which way the victim is sent.
  if (tick == 3) {
    RiskReversal(g, G, V, 1);
    if (!Reversing(g, V)) {
      g.pDir[G] = -g.pDir[G];
      ProduceSound(g, g.sSwing, g.pX[G], g.pY[G], 0.5);
    }
  }
  if (tick == 4) {
    BreakMove(g, G, V, 0, 1);
    if (V > 0) StepSound(g, V, RandomDecimal(g, 0, 1) / 2);
  }
  if (tick >= 4) {
    g.pX[G] += g.pDir[G];
    if (V > 0) {
      Pose(g, V, kPoseRunFirst, 4);
      FaceAway(g, G, V);
      // The bigger the grappler, the harder the swing: a scale of 100 moves the victim 25 a tick,
      // or 125 over ticks 4 to 8.
      g.pX[V] += g.pDir[V] * (g.pScale[G] / 4);
    }
  }
  if (tick >= 5) Pose(g, G, 48, 3);
  if (tick != 8) return;
  // The grappler returns to idle first, whether or not anyone was on its arm. The grip is checked
  // after its slip roll, and the run is given only to a victim still held.
  ChangeAnim(g, G, kAnimIdle);
  Pose(g, G, kPoseStanding, 3);
  RiskSlip(g, G);
  if (V == 0 || g.pGrappling[G] != V) return;
  g.pGrappling[G] = g.pGrappler[V] = 0;
  ChangeAnim(g, V, kAnimWalking);
  // A run of 20 to 120, aimed at a point 500 ahead of the victim.
  g.pRun[V] = 20 + Round(RandomDecimal(g, 0, 1) * 100);
  g.pRunX[V] = g.pX[V] + g.pDir[V] * 500;
  g.pRunY[V] = g.pY[V] - 40;
  // A dizzy or blinded runner cannot keep its feet.
  if (g.pDizzy[V] > 0 || g.pBlind[V] > 0) g.pHP[V] = 0;
  // Comes after the line that empties pHP, so that the roll sees a dizzy or blinded runner with
  // nothing left.
  RiskSlip(g, V);
}

void BodySlam(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kBodySlam && code != kScoopTombstone && code != kMichinokuDriver) return;
  if (V > 0) {
    g.pY[V] = g.pY[G];
    g.pExcusedItems[V] = 1;
  }
  // Tick 0 is passed over unless the move is being reversed, so an ordinary slam plays tick 1 in
  // its first frame.
  if (!Reversing(g, V) && g.pAnimTim[G] < 1) g.pAnimTim[G] = 1;
  const int tick = g.pAnimTim[G];
  const int dir = g.pDir[G];
  if (tick <= 5) {
    Pose(g, G, 49, 3);
    if (!Reversing(g, V)) g.pX[G] += dir;
    LimbDepth(g, G, kRightForearm, kRightHand, -2000);
    if (V > 0) {
      Pose(g, V, kPoseHurtHigh, 4);
      g.pLimbOffsetA[V][kRightThigh] = 10;
      FaceGrappler(g, G, V);
      PlaceVictim(g, G, V, 40);
      VictimDepth(g, G, V, -1);
      LimbDepth(g, V, kRightThigh, kRightFoot, 2000);
    }
    if (tick == 5) {
      StepSound(g, G, RandomDecimal(g, 0, 1) / 2);
      RiskLowHeadMoves(g, G, V);
    }
  } else if (tick <= 12) {
    // The easing counts down to 1 on the stage's last tick: 7 at tick 6, 1 at tick 12. The pose is
    // thus complete when the turn begins. The next stages use 19 and 25 in the same way.
    const int easing = 13 - tick;
    Pose(g, G, 50, easing);
    LimbDepth(g, G, kRightForearm, kRightHand, 2000);
    LimbDepth(g, G, kLeftHand, kLeftHand, 2000);
    if (V > 0) {
      Pose(g, V, 51, easing);
      FaceAway(g, G, V);
      if (tick <= 9) g.pLimbOffsetA[V][kRightThigh] = g.pLimbOffsetA[V][kLeftThigh] = -90;
      g.pLimbOffsetA[V][kHips] = -30;
      PlaceVictim(g, G, V, -10);
      // The lift grows with the grappler and shrinks with the victim's size. Two of scale 100 give
      // 45, a victim of 200 gives 22.5, and the floor of 1 keeps a scale of 0 from dividing.
      g.pOffsetY[V] -= 0.45 * g.pScale[G] * (g.pScale[G] / std::max(1.0, g.pScale[V]));
      VictimDepth(g, G, V, 1);
      LimbDepth(g, V, kRightThigh, kRightFoot, 2000);
    }
    if (tick >= 10) DirectMove(g, G, V, 1);
    if (tick == 10) BreakMove(g, G, V, 1, 1);
    if (tick == 12) {
      RiskReversal(g, G, V, 1);
      RiskCounter(g, G, V, 1, 281, 14);
      RiskCounter(g, G, V, 0, 357, 14);
    }
  } else if (tick <= 18) {
    const int easing = 19 - tick;
    Pose(g, G, 52, easing);
    LimbDepth(g, G, kRightArmFirst, kRightArmLast, 2000);
    LimbDepth(g, G, kLeftArmFirst, kLeftArmLast, -2000);
    if (V > 0) {
      Pose(g, V, kSlamHeld, easing);
      PlaceVictim(g, G, V, 75);
      g.pOffsetY[V] -= 15;
      VictimDepth(g, G, V, 1);
      LimbDepth(g, V, kLeftThigh, kLeftFoot, -2000);
    }
    if (tick == 14) {
      // The two lifts turn the victim over for a finish of their own.
      if (code == kScoopTombstone) ChangeAnim(g, G, kAnimTombstone);
      if (code == kMichinokuDriver) ChangeAnim(g, G, kAnimInvertedPiledriver);
      // A changed code means one of the lifts has just left, and its finish is entered at tick 23.
      // The counter roll comes next for the slam and the lifts alike, and the return after it
      // keeps this block from playing the rest of its frame on another move.
      if (g.pAnim[G] != code) {
        g.pAnimTim[G] = 23;
      }
      RiskCounter(g, G, V, 0, 231, 6);
      if (g.pAnim[G] != code) return;
    }
    if (tick == 15) MoveThrowOuts(g, G, V, dir, 82);
    if (tick == 16) MoveThrowOuts(g, G, V, dir, 80);
  }
  if (tick >= 17 && tick <= 22 && V > 0) FindSmashes(g, V, 1, 1);
  if (tick >= 19 && tick <= 24) Pose(g, G, kPosePunchDrawn, 25 - tick);
  if (tick >= 19 && tick <= 22 && V > 0) {
    // The floor of 2 holds the easing at 2 for ticks 21 and 22, where 23 - tick would give 2 and
    // then 1.
    Pose(g, V, kSlamLanded, std::max(2, 23 - tick));
    if (tick <= 20) g.pLimbOffsetA[V][kRightFoot] = g.pLimbOffsetA[V][kLeftFoot] = 90;
    PlaceVictim(g, G, V, 100);
  }
  if (tick == 19) MoveImpact(g, G, V, 1, 5, 2);
  if (tick == 21) SeamlessHold(g, G, V, 427, 0, 1);
  // SeamlessHold or an earlier roll may have taken the grappler into another move, which must not
  // get this one's bounce, release or return to idle.
  if (g.pAnim[G] != code) return;
  if (tick == 22 && V > 0) {
    g.pBounceTarget[V] = 10;
    g.pBounceState[V] = 1;
  }
  // Clearing the grip below makes this run once, although ticks 24 to 27 also pass the first test.
  if (tick >= 23 && V > 0 && g.pGrappling[G] == V) {
    // The body lies where it fell, drawn back from its place; it takes that place as its own
    // before it is let go, so the falls that follow keep it at the thrower's feet.
    g.pX[V] -= g.pDir[V] * kSlamDrawnBack;
    // Balances the shift of pX, so the picture stays put while the position moves by 45. The
    // stagger is measured afterwards, from the new x.
    g.pLimbX[V][kHips] += kSlamDrawnBack;
    g.pY[V] = g.pY[G] + 1;
    g.pStagger[V] = g.pX[V] + dir * 20;
    g.pGrappling[G] = g.pGrappler[V] = 0;
    SellBackFall(g, V);
  }
  if (tick >= 25) Pose(g, G, kPoseStanding, 3);
  if (tick == 27) ChangeAnim(g, G, kAnimIdle);
}
