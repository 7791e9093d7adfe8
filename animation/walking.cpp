/*
 * Moves one player a frame toward its walk target and picks the pose to match. WalkingState turns
 * the distance left on each axis into a speed, scales it by agility and handicaps, and lets the
 * larger speed choose between the run and the walk gait. Both gaits read the frame counter
 * pWalkTim to set pose, easing and footsteps, and put it back to 0 when a cycle ends. Position
 * changes after that, so arrival is tested on the new position.
 */
#include "animation/walking.h"

#include <cmath>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "characters/pose_tables.h"
#include "characters/scene_calls.h"
#include "characters/uniforms.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/world_tests.h"

namespace {

constexpr int kStatAgility = 4;
constexpr int kButtonPlayer = 1;

// The run gait's easing: the faster the stride, the snappier the poses.
int RunEasing(double fastest) {
  if (fastest > 13) return 1;
  if (fastest > 8) return 2;
  if (fastest > 6) return 3;
  return 4;
}

// The walk gait's easing.
int WalkEasing(double fastest) {
  if (fastest > 9) return 1;
  if (fastest > 7) return 2;
  if (fastest > 5) return 3;
  if (fastest > 3) return 4;
  if (fastest >= 2) return 5;
  return 6;
}

// One footstep, while sound is on.
void Footstep(Game& g, int p, double vol) {
  if (g.optSound > 0) StepSound(g, p, vol);
}

// Six poses of t frames each; two footsteps a cycle.
void RunGait(Game& g, int p, int c, double fastest) {
  const int t = RunEasing(fastest);
  int step = 0;
  for (int k = 1; k <= 5; ++k) {
    if (c > k * t) step = k;
  }
  g.pAnimFrame[p] = kPoseRunFirst + step;
  g.pTransition[p] = t;
  // WalkingState adds 1 in the same frame, so the next cycle counts from 1 to 6 * t. The >= also
  // catches a counter left past the end when a faster stride shortens t.
  if (c >= 6 * t) g.pWalkTim[p] = 0;
  if (c == 3 * t || c == 6 * t) Footstep(g, p, g.rng.Next() / 2);
  if (HeldGrip(g, p) == kGripSteelChair) g.pUpperFrame[p] = kPoseRunSteelChair;
  if (g.pChar[p] == g.gamChar) {
    const int chr = CharOf(g, p);
    if (Rnd(g, 0, g.gamLocation == kYard ? 100 : 500) == 0) {
      ChangeStat(g, chr, kStatAgility, 1);
      ChangeWeight(g, chr, -Rnd(g, 0, 1), kWeightWhole);
    }
    g.pHealth[p] -= Round(g.rng.Next());
  }
}

// Four poses of t + 1 frames each; two footsteps a cycle.
void WalkGait(Game& g, int p, int c, double fastest) {
  int t = WalkEasing(fastest);
  if (g.pTaunt[p] > 0) t = std::max(t, 2);
  int first = WalkPose(g, p);
  // Order matters: a crutch outranks injury, and both outrank low health, so weakness adds its
  // extra frame in the last case alone.
  if (HoldsCrutch(g, p)) {
    first = kPoseCrutchWalk;
  } else if (g.pInjured[p] > 0 || g.pToiletTim[p] != 0) {
    first = kPoseInjuredWalk;
  } else if (g.pHealth[p] < g.optHealthTim) {
    first = kPoseInjuredWalk;
    ++t;
  }
  const int hold = t + 1;
  int step = 0;
  for (int k = 1; k <= 3; ++k) {
    if (c > k * hold) step = k;
  }
  g.pAnimFrame[p] = first + step;
  if (c >= 4 * hold) g.pWalkTim[p] = 0;
  // The quickest cadences would snap the limbs; they ease one step behind.
  g.pTransition[p] = t <= 2 ? t + 1 : t;
  if (c == 2 * hold || c == 4 * hold) Footstep(g, p, g.rng.Next() / 4);
  if (HeldGrip(g, p) == kGripSteelChair) g.pUpperFrame[p] = kPoseSteelChair;
}

}  // namespace

void WalkingState(Game& g, int p) {
  const double agility = g.pStat[p][kStatAgility];
  const int c = g.pWalkTim[p];
  const bool buttons = g.pControl[p] == kButtonPlayer && g.pMental[p] == 0;

  // A tenth of the gap, held between 2 and 10, then scaled by agility: 5 away at agility 50 gives
  // 0.5, raised to 2, then 1.
  double vx = std::fabs(g.pTX[p] - g.pX[p]) / 10;
  if (vx > 0 && vx < 2) vx = 2;
  vx = std::min(vx, 10.0) * agility / 100;
  const double gapY = g.pTY[p] - (g.pY[p] - g.optOffsetY);
  double vy = std::fabs(gapY) / 10;
  // Depth moves by vy / 2 below; doubling here makes up for that, up to the cap of 10.
  if (!buttons) vy *= 2;
  if (vy > 0 && vy < 2) vy = 2;
  vy = std::min(vy, 10.0) * agility / 100;

  const bool hampered = g.pInjured[p] > 0 || g.pDizzy[p] > 0 || g.pBlind[p] > 0 || HoldsCrutch(g, p);
  if (hampered && g.pRun[p] <= 1) {
    vx /= 2;
    vy /= 2;
  } else if (g.pRun[p] > 0) {
    vx *= 2;
    vy *= 2;
  }

  const double fastest = std::max(vx, vy);
  // The bound is agility / 10, the top speed before doubling. At agility 100 a runner 60 away
  // reaches 12 and shows the run gait; 45 away it reaches 9 and shows the walk.
  if (fastest > 0.2 * agility / 2) {
    RunGait(g, p, c, fastest);
  } else {
    WalkGait(g, p, c, fastest);
  }
  ++g.pWalkTim[p];

  if (g.pRun[p] > 0) {
    if (g.pRunUp[p] < 0) g.pRunUp[p] = 0;
    if (g.pRunUp[p] < 3) g.pRunUp[p] += 2;
    if (g.pRun[p] > 1) RiskSlip(g, p);
  }

  // A blind human steers by feel: the controls come out reversed, unless a throw sent it running.
  const bool reversed = g.pControl[p] > 0 && g.pMental[p] == 0 && g.pBlind[p] > 0 && g.pRun[p] <= 1;
  if (reversed) {
    vy = -vy;
    if (g.pTX[p] < g.pX[p] - 1) g.pDir[p] = 1;
    if (g.pTX[p] > g.pX[p] + 1) g.pDir[p] = -1;
  } else {
    if (g.pTX[p] < g.pX[p] - 1) g.pDir[p] = -1;
    if (g.pTX[p] > g.pX[p] + 1) g.pDir[p] = 1;
  }

  if (!Reached(g.pX[p], g.pTX[p], g.pFollowX[p])) g.pX[p] += vx * g.pDir[p];
  if (!Reached(g.pY[p] - g.optOffsetY, g.pTY[p], g.pFollowY[p])) g.pY[p] += gapY < 0 ? -vy / 2 : vy / 2;

  if (AtWalkTarget(g, p) || g.pDizzy[p] > 0) {
    ChangeAnim(g, p, kAnimIdle);
    g.pSatisfied[p] = 10;
  }
  // Set after the gaits, so it replaces the upper pose a steel chair gave.
  if (g.pBlind[p] > 0) {
    g.pUpperFrame[p] = kPoseBlind;
    g.pImitateZ[p] = kPoseBlind;
  }
}
