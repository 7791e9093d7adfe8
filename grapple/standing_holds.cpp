#include "grapple/standing_holds.h"

#include <climits>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "characters/pose_tables.h"
#include "grapple/holds.h"
#include "grapple/move_rolls.h"
#include "grapple/move_rows.h"
#include "grapple/move_steps.h"
#include "shell/status_draws.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "shell/status_draws.h"

namespace {

enum Facing { kAway, kToward, kGrapplerTurns };

// A set-up phase: ticks first..last show these poses with V placed `at` from G; a non-zero
// stretch puts V in the hold afresh every tick of the phase.
struct SetUpPhase {
  int first, last, gPose, vPose;
  Facing facing;
  double at;
  int stretch;
  // The bigger one reaches further round the smaller and lifts it off its feet.
  bool sized = false;
};

// One hold: its set-up phases, the ticks from which it jumps into its loop and where to, the
// loop's arguments and pose pairs by the sign of the stretch, and where G stands from V there.
struct HoldRow {
  int code;
  SetUpPhase phases[2];
  int jumpFrom, loopTick;
  double travel;
  int power;
  int negG, negV, posG, posV;
  double gFromV;
  // Entered from one of these ground holds, the set-up eases in more slowly.
  int slowFrom[3];
  int slowEasing;
};

constexpr int kEarliest = INT_MIN;
constexpr HoldRow kHolds[] = {
    {.code = 224, .phases = {{kEarliest, 2, 137, 234, kAway, 30, 0}, {3, 8, 291, 292, kAway, 25, 1}},
     .jumpFrom = 9, .loopTick = 100, .travel = 0.2, .power = 1,
     .negG = 293, .negV = 294, .posG = 291, .posV = 292, .gFromV = -25, .slowFrom = {414, 430, 431},
     .slowEasing = 4},
    {.code = 267, .phases = {{kEarliest, 5, 461, 462, kGrapplerTurns, -45, 1}, {0, -1, 0, 0, kAway, 0, 0}},
     .jumpFrom = 6, .loopTick = 110, .travel = 0.2, .power = 1,
     .negG = 461, .negV = 462, .posG = 463, .posV = 464, .gFromV = 45, .slowFrom = {417, 417, 417},
     .slowEasing = 5},
    {.code = 269, .phases = {{kEarliest, 2, 137, 234, kAway, 30, 0}, {3, 8, 470, 471, kAway, 10, -1}},
     .jumpFrom = 9, .loopTick = 100, .travel = 0.2, .power = 2,
     .negG = 472, .negV = 473, .posG = 470, .posV = 471, .gFromV = -15, .slowFrom = {}, .slowEasing = 3},
    {.code = 270, .phases = {{kEarliest, 5, 476, 477, kToward, 20, -1, true}, {0, -1, 0, 0, kAway, 0, 0}},
     .jumpFrom = 6, .loopTick = 100, .travel = 0.2, .power = 2,
     .negG = 474, .negV = 475, .posG = 476, .posV = 477, .gFromV = -20, .slowFrom = {}, .slowEasing = 3},
    {.code = 306, .phases = {{kEarliest, 2, 137, 234, kAway, 30, 0}, {3, 8, 609, 610, kAway, 20, 1}},
     .jumpFrom = 9, .loopTick = 100, .travel = 0.2, .power = 2,
     .negG = 611, .negV = 612, .posG = 609, .posV = 610, .gFromV = -20, .slowFrom = {}, .slowEasing = 3},
    {.code = 308, .phases = {{kEarliest, 2, 137, 234, kAway, 30, 0}, {3, 8, 621, 622, kAway, 20, 1}},
     .jumpFrom = 9, .loopTick = 100, .travel = 0.2, .power = 3,
     .negG = 623, .negV = 624, .posG = 621, .posV = 622, .gFromV = -20, .slowFrom = {}, .slowEasing = 3},
    {.code = 317, .phases = {{kEarliest, 2, 137, 234, kAway, 35, 0}, {3, 8, 644, 645, kAway, 35, 1}},
     .jumpFrom = 9, .loopTick = 100, .travel = 0.3, .power = 1,
     .negG = 647, .negV = 646, .posG = 644, .posV = 645, .gFromV = -35, .slowFrom = {}, .slowEasing = 3},
    {.code = 318, .phases = {{kEarliest, 2, 137, 234, kAway, 30, 0}, {3, 8, 648, 649, kAway, 25, 1}},
     .jumpFrom = 9, .loopTick = 100, .travel = 0.3, .power = 1,
     .negG = 651, .negV = 650, .posG = 648, .posV = 649, .gFromV = -25, .slowFrom = {}, .slowEasing = 3},
};

const HoldRow* RowOf(int code) {
  for (const HoldRow& h : kHolds) {
    if (h.code == code) return &h;
  }
  return nullptr;
}

// The hold frames V is drawn from: a new hold, released into standing idle by both.
void Stretch(Game& g, int G, int V, int stretch) {
  g.pStretched[V] = stretch;
  g.pStretchTim[V] = 0;
  g.pReleaseAnim[G] = g.pReleaseAnim[V] = 0;
}

int SetUpEasing(const Game& g, int G, const HoldRow& h) {
  for (int from : h.slowFrom) {
    if (from > 0 && g.pOldAnim[G] == from) return h.slowEasing;
  }
  return 3;
}

// Runs the hold's set-up and loop for this frame. Returns true on a loop frame in which G still
// holds V afterwards, when the hold's own chances may be taken.
bool RunHold(Game& g, int G, int V, const HoldRow& h) {
  const int tick = g.pAnimTim[G];
  for (const SetUpPhase& p : h.phases) {
    if (tick < p.first || tick > p.last) continue;
    const int easing = SetUpEasing(g, G, h);
    Pose(g, G, p.gPose, easing);
    if (V == 0) continue;
    Pose(g, V, p.vPose, easing);
    if (p.facing == kAway) FaceAway(g, G, V);
    if (p.facing == kToward) FaceGrappler(g, G, V);
    if (p.facing == kGrapplerTurns) g.pDir[G] = g.pDir[V];
    const double lift = p.sized ? g.pScale[G] - g.pScale[V] : 0;
    PlaceVictim(g, G, V, p.at + lift);
    g.pOffsetY[V] -= lift;
    if (p.stretch != 0) Stretch(g, G, V, p.stretch);
  }
  if (tick >= h.jumpFrom && tick <= 99) g.pAnimTim[G] = h.loopTick;
  if (tick <= 100) return false;
  if (V == 0) {
    LetGoEmptyHold(g, G);
    return false;
  }
  HoldEffects(g, G, V, h.travel, 5, h.power, -1, 1);
  if (g.pStretched[V] < 0) PosePair(g, G, V, h.negG, h.negV, g.pTransition[G]);
  if (g.pStretched[V] > 0) PosePair(g, G, V, h.posG, h.posV, g.pTransition[G]);
  g.pY[G] = g.pY[V];
  FollowVictim(g, G, V, h.gFromV);
  return g.pGrappling[G] > 0;
}

bool RollBelow(Game& g, int n, int most) { return DrawBelow(g, n) <= most; }

// Passing on to another hold is a chance of the game scene only, not of the editor's preview.
bool Chains(const Game& g) { return g.screen == kScreenGame; }

void PassDown(Game& g, int G, int code, int tick) {
  ChangeAnim(g, G, code);
  g.pAnimTim[G] = tick;
}

}  // namespace

void SleeperHold(Game& g, int G, int V) {
  if (g.pAnim[G] != 224) return;
  const int tick = g.pAnimTim[G];
  const bool holding = RunHold(g, G, V, *RowOf(224));
  if (tick == 3) StepSound(g, G, 0.5);
  if (V > 0) VictimDepth(g, G, V, 1);
  LimbDepth(g, G, kRightArmFirst, kRightArmLast, 3000);
  if (tick >= 5) LimbDepth(g, G, 12, 13, 2000);
  if (!holding) return;
  const int d = Chains(g) ? Rnd(g, 0, 1000) : 1000;
  if (d <= 1) {
    PassDown(g, G, 414, 0);
    ProduceSound(g, g.sFall, g.pX[G], g.pY[G], 0.25);
  } else if (d == 2) {
    PassDown(g, G, 431, 0);
  }
  if (RollBelow(g, 100, 5)) RiskRearCounters(g, G, V);
}

void Headlock(Game& g, int G, int V) {
  if (g.pAnim[G] != 267) return;
  const int tick = g.pAnimTim[G];
  const bool holding = RunHold(g, G, V, *RowOf(267));
  if (tick <= 1) {
    // The grip goes on from a guard: the free arm cocked over the victim's head.
    Pose(g, G, kPoseHurtHigh, g.pTransition[G]);
    g.pLimbOffsetA[G][8] += 20;
    SharpTransition(g, G, kLimbBody, 29);
    SharpTransition(g, G, 8, 29);
  }
  if (tick == 2) StepSound(g, G, 0.5);
  if (V > 0) {
    VictimDepth(g, G, V, -1);
    for (int limb : {3, 9, 10}) g.pLimbZ[V][limb] += 2000;
  }
  LimbDepth(g, G, 9, 10, 2000);
  if (!holding) return;
  if (Chains(g) && DrawBelow(g, 1000) <= 1) {
    PassDown(g, G, 417, 4);
    ProduceSound(g, g.sFall, g.pX[G], g.pY[G], 0.25);
  }
  if (RollBelow(g, 100, 5)) {
    RiskBackMoves(g, G, V);
    RiskCounter(g, G, V, 1, 210, 0);
  }
}

void AbdominalStretch(Game& g, int G, int V) {
  if (g.pAnim[G] != 269) return;
  const int tick = g.pAnimTim[G];
  RunHold(g, G, V, *RowOf(269));
  if (tick == 3) StepSound(g, G, 0.5);
  if (V > 0) VictimDepth(g, G, V, -1);
  for (int limb : {11, 12, 13, 6, 5}) g.pLimbZ[G][limb] -= 2000;
  if (tick > 100 && RollBelow(g, 100, 5)) RiskRearCounters(g, G, V);
}

void BearHug(Game& g, int G, int V) {
  if (g.pAnim[G] != 270) return;
  const int tick = g.pAnimTim[G];
  RunHold(g, G, V, *RowOf(270));
  if (tick == 2) StepSound(g, G, 0.5);
  if (V > 0) {
    VictimDepth(g, G, V, -1);
    LimbDepth(g, V, kLeftArmFirst, kLeftArmLast, -2000);
    LimbDepth(g, V, kRightArmFirst, kRightArmLast, 2000);
  }
  for (int limb : {11, 12, 13, 6, 7}) g.pLimbZ[G][limb] -= 2000;
  if (tick <= 100 || !RollBelow(g, 100, 5)) return;
  RiskCounter(g, G, V, 1, 286, 4);
  RiskCounter(g, G, V, 0, 337, 8);
  RiskCounter(g, G, V, 1, 344, 1);
  RiskCounter(g, G, V, 1, 342, 1);
  RiskCounter(g, G, V, 1, 370, 1);
  RiskCounter(g, G, V, 1, 378, 0);
}

void NeckHolds(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != 306 && code != 308) return;
  const int tick = g.pAnimTim[G];
  RunHold(g, G, V, *RowOf(code));
  if (tick == 3) StepSound(g, G, 0.5);
  if (tick > 100 && RollBelow(g, 100, 5)) RiskRearCounters(g, G, V);
  if (V > 0) VictimDepth(g, G, V, 1);
  if (tick < 3 || V == 0) return;
  if (code == 306) {
    LimbDepth(g, G, 9, 10, 2000);
    LimbDepth(g, V, kLeftArmFirst, kLeftArmLast, -2000);
    g.pLimbZ[V][kLimbHead] += 2000;
  } else {
    LimbDepth(g, G, kRightArmFirst, kRightArmLast, 2000);
    g.pLimbZ[V][11] -= 2000;
  }
}

// The arm holds' shared frame: feet lined up in the set-up, the hold, and then a draw that may
// pass to another hold before the counter draw.
template <typename Switch>
void ArmHold(Game& g, int G, int V, int code, Switch passOn) {
  const int tick = g.pAnimTim[G];
  if (V > 0 && tick <= 2) g.pY[V] = g.pY[G];
  const bool holding = RunHold(g, G, V, *RowOf(code));
  if (tick == 3) StepSound(g, G, 0.5);
  if (V > 0) VictimDepth(g, G, V, 1);
  if (code == 317) {
    LimbDepth(g, G, kRightArmFirst, kRightArmLast, 2000);
    if (V > 0) g.pLimbOffsetA[G][kLimbBody] += g.pScale[G] - g.pScale[V];
  }
  if (!holding) return;
  if (Chains(g) && passOn(DrawBelow(g, 1000))) StepSound(g, V, 0.5);
  if (RollBelow(g, 100, 5)) RiskRearCounters(g, G, V);
}

void ArmBar(Game& g, int G, int V) {
  if (g.pAnim[G] != 317) return;
  ArmHold(g, G, V, 317, [&](int d) {
    if (d == 3) PassDown(g, G, 432, 0);
    else if (d == 2) PassDown(g, G, 427, 0);
    else if (d <= 1) PassDown(g, G, 318, 3);
    return d <= 3;
  });
}

void HammerLock(Game& g, int G, int V) {
  if (g.pAnim[G] != 318) return;
  ArmHold(g, G, V, 318, [&](int d) {
    if (d <= 1) PassDown(g, G, 317, 3);
    else if (d == 2) PassDown(g, G, 432, 0);
    return d <= 2;
  });
}
