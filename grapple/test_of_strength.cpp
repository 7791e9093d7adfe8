#include "grapple/test_of_strength.h"

#include <cmath>
#include <cstdlib>

#include "animation/animation_codes.h"
#include "grapple/holds.h"
#include "grapple/move_rolls.h"
#include "grapple/move_rows.h"
#include "grapple/move_steps.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace {

constexpr int kLockOnLast = 5, kLoop = 110, kLoopFirst = 100;
constexpr int kPushing = 880, kGiving = 881, kGivingWay = 882;

// The contest: the held player may take the test over, and now and then break out of it with
// a move of its own.
void Contest(Game& g, int G, int V) {
  const int r = static_cast<int>(RandomDecimal(g, 0, 1) * 100);
  // A test that began in the tie-up changes hands seldom; once it has, readily.
  if (r <= 10 || g.pOldAnim[G] != kAnimTieUp) RiskCounter(g, G, V, 1, kAnimTestOfStrength, 0);
  if (r > 10) return;
  RiskCounter(g, G, V, 1, 285, 0);
  RiskCounter(g, G, V, 0, 286, 0);
  RiskCounter(g, G, V, 0, Rnd(g, 317, 318), 0);
  RiskCounter(g, G, V, 0, 311, 0);
  RiskCounter(g, G, V, 0, 338, 0);
  RiskCounter(g, G, V, 1, 380, 0);
}

// The bodies lean so that hands of players of different sizes meet.
void SizeBend(Game& g, int G, int V) {
  const int d = static_cast<int>(g.pScale[G] - g.pScale[V]);
  if (d == 0) return;
  if (g.pAnimFrame[G] == kPushing) {
    g.pLimbOffsetA[G][kLimbBody] += d;
    g.pLimbOffsetA[V][kLimbBody] -= d;
    for (const int p : {G, V}) {
      g.pLimbOffsetA[p][8] -= std::abs(d);
      g.pLimbOffsetA[p][9] += std::abs(d);
      g.pLimbOffsetA[p][11] -= std::abs(d);
      g.pLimbOffsetA[p][12] += std::abs(d);
    }
  } else if (g.pAnimFrame[G] == kGiving) {
    g.pLimbOffsetA[G][kLimbBody] += d;
    g.pLimbOffsetA[V][kLimbBody] += d < 0 ? -2 * d : d;
  }
}

}  // namespace

void TestOfStrength(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimTestOfStrength) return;
  int& tick = g.pAnimTim[G];
  if (tick <= kLockOnLast) {
    Pose(g, G, kPushing, 3);
    if (V > 0) {
      Pose(g, V, kPushing, 3);
      FaceGrappler(g, G, V);
      PlaceVictim(g, G, V, 40);
      // The two meet in depth: each eases toward the other's line.
      g.pY[G] = SmoothTransition(g.pY[G], g.pY[V], g.pTransition[G]);
      g.pY[V] = SmoothTransition(g.pY[V], g.pY[G], g.pTransition[V]);
      g.pStretched[V] = -1;
      g.pStretchTim[V] = 0;
      g.pReleaseAnim[V] = 0;
    }
    g.pReleaseAnim[G] = 0;
    if (tick == 2) StepSound(g, G, 0.5);
  } else if (tick < kLoopFirst) {
    tick = kLoop;
  } else if (tick > kLoopFirst && V == 0) {
    LetGoEmptyHold(g, G);
  } else if (tick > kLoopFirst) {
    HoldEffects(g, G, V, 0.1, 5, 1, -1, 1);
    if (g.pStretched[V] < 0) PosePair(g, G, V, kPushing, kPushing, g.pTransition[G]);
    if (g.pStretched[V] > 0) {
      Pose(g, G, kGiving, g.pTransition[G]);
      Pose(g, V, kGivingWay, g.pTransition[V]);
    }
    g.pY[G] = g.pY[V];
    g.pX[G] = SmoothTransition(g.pX[G], g.pX[V] + g.pDir[V] * 40, g.pTransition[G]);
    Contest(g, G, V);
  }
  if (V == 0) return;
  VictimDepth(g, G, V, -1);
  LimbDepth(g, G, 11, 13, -2000);
  LimbDepth(g, G, 6, 7, -2000);
  LimbDepth(g, V, 11, 13, -2000);
  SizeBend(g, G, V);
}
