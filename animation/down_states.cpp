/*
 * Plays one frame of a grounded player's state machine, which leads from lying through the knees
 * and a crouch back to standing, or to death. pAnim selects the state and pAnimTim counts its
 * ticks. DownStates runs the blocks in code order, so a change to a later state is played in the
 * same frame, while a change to an earlier one waits for the next. The down time pDT decides the
 * way: it is held against optLieTim to leave the floor or drop back to it, and against optCrawlTim
 * to rise or sink again.
 */
#include "animation/down_states.h"

#include <algorithm>
#include <cmath>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/falls.h"
#include "animation/input_calls.h"
#include "animation/sells.h"
#include "animation/strike_calls.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace {

constexpr int kStatAgility = 4;
constexpr int kLimbLeftThigh = 6, kLimbLeftFoot = 7;
constexpr double kInFront = 5000, kBehind = -5000;

// Truncating gives 0 the same share as the other values below n, so a test for one value at n =
// 300 comes true about once in 300 calls.
int Uniform(Game& g, int n) { return TruncInt(RandomDecimal(g, 0, n)); }


void Step(Game& g, int p) { StepSound(g, p, RandomDecimal(g, 0, 1) / 4); }

bool Held(const Game& g, int p) { return ScenePlayer(g, g.pGrappler[p]) > 0; }

// A player wants to get up when it presses a direction or an action, or is driven by the computer.
bool WantsUp(Game& g, int p) {
  return DirPressed(g, p) || ActionPressed(g, p) || g.pControl[p] == 0 || g.pMental[p] > 0;
}
// It wants to rise on the same terms without the direction.
bool WantsRise(Game& g, int p) { return ActionPressed(g, p) || g.pControl[p] == 0 || g.pMental[p] > 0; }

// The pain that throws a player back: a cry and its down time set back to `setBack`.
void PainRelapse(Game& g, int p, double setBack) {
  // More health makes a relapse rarer: 5000 gives one chance in 600 per call, 0 gives one in 100.
  // With no health left it happens on each call, whatever the draw.
  const int draw = Uniform(g, 100 + TruncInt(g.pHealth[p] / 10));
  if ((draw == 0 && g.pDT[p] > 0) || g.pHealth[p] <= 0) {
    PainSound(g, p, 0.5);
    g.pDT[p] = setBack;
  }
}

// Whether the player kneels inside its walk target's window.
bool OnCrawlTarget(const Game& g, int p) {
  // pY carries the screen offset and pTY does not, so the offset comes off before the two are
  // compared.
  return Reached(g.pX[p], g.pTX[p], 50) && Reached(g.pY[p] - g.optOffsetY, g.pTY[p], 20);
}

void LimbDepth(Game& g, int p, int first, int last, double z) {
  for (int limb = first; limb <= last; ++limb) g.pLimbZ[p][limb] += z;
}

// On the floor the near arm shows in front and the far arm and leg behind.
void KneelingDepths(Game& g, int p) {
  if (g.pPlatform[p] != 0) return;
  LimbDepth(g, p, kRightArmFirst, kRightArmLast, kInFront);
  LimbDepth(g, p, kLimbLeftThigh, kLimbLeftFoot, kBehind);
  LimbDepth(g, p, kLeftArmFirst, kLeftArmLast, kBehind);
}

// The lying pain pose, drawn anew on the first tick and whenever there is none.
void LyingPose(Game& g, int p, int easing) {
  // Tick 0 counts as tick 1, so a freshly entered state draws its pose at once. A caller that
  // wants to keep a pose must enter with a nonzero pSell and a tick of 2 or more.
  if (g.pAnimTim[p] < 1) g.pAnimTim[p] = 1;
  if (g.pAnimTim[p] == 1 || g.pSell[p] == 0) {
    g.pSell[p] = GetSellAnim(g, p, 1);
    g.pLeftSell[p] = g.pRightSell[p] = 0;
  }
  PoseClamped(g, p, g.pSell[p], easing);
  // An arm code of 0 ends the loop before its first pass and leaves that arm to the body's pose.
  for (int limb = kRightArmFirst; limb <= kRightArmLast && g.pRightSell[p] != 0; ++limb) g.pLimbFrame[p][limb] = g.pRightSell[p];
  for (int limb = kLeftArmFirst; limb <= kLeftArmLast && g.pLeftSell[p] != 0; ++limb) g.pLimbFrame[p][limb] = g.pLeftSell[p];
}

// Rolls the lying body over into `code`, through the roll pose, the restless pose into its pair.
void RollOver(Game& g, int p, int code, int rollPose, int restless, int pairPose) {
  Step(g, p);
  // Whether to keep the restless pose is noted before the state changes. The pair pose and tick 2
  // are written after the change, because LyingPose would draw a new pose at tick 1.
  const bool keep = g.pSell[p] == restless;
  g.pAnimFrame[p] = rollPose;
  ChangeAnim(g, p, code);
  SharpTransition(g, p, kLimbHips, rollPose);
  g.pDir[p] = -g.pDir[p];
  if (keep) {
    g.pSell[p] = pairPose;
    g.pAnimTim[p] = 2;
  }
}

// The dead get their pose and nothing more. For the living the order counts: roll over, get up,
// die, and only then slide.
void OnTheBack(Game& g, int p) {
  const bool dead = g.pDead[p] > 0;
  LyingPose(g, p, g.pOldAnim[p] == 375 || dead ? 5 : 3);
  if (dead) return;
  const bool restless = g.pSell[p] == kPoseRestlessBack;
  const int t = g.pAnimTim[p];
  if (Uniform(g, restless ? 100 : 300) == 1 && t >= 10 && !Held(g, p)) {
    RollOver(g, p, 91, 56, kPoseRestlessBack, kPoseRestlessFront);
    return;
  }
  // The later line wins, so a restless body waits 10 ticks even when it came out of
  // kAnimDyingBack.
  int wait = 5;
  if (g.pOldAnim[p] == kAnimDyingBack) wait = 7;
  if (restless) wait = 10;
  if (t >= wait && !Held(g, p) && g.pDT[p] < g.optLieTim && WantsUp(g, p)) {
    // A kip-up needs little down time and an agility above 60. At agility 99 the draw from -100 to
    // 99 passes 60 about 19 times in 100; at 60 it cannot.
    if (g.pDT[p] < g.optCrawlTim / 2 && Rnd(g, -100, g.pStat[p][kStatAgility]) > 60) {
      ChangeAnim(g, p, kAnimKipUp);
    } else {
      Step(g, p);
      g.pAnimFrame[p] = kPoseFaceDown;
      ChangeAnim(g, p, kAnimToKnees);
      // The body turns over onto its front whole: were only the hips turned, the limbs would
      // ease on from the back-lying pose, now facing the other way, and sweep through the floor
      // on the way up onto the hands and knees.
      for (int limb = 1; limb <= g.no_limbs; ++limb) SharpTransition(g, p, limb, kPoseFaceDown);
      g.pDir[p] = -g.pDir[p];
    }
    return;
  }
  // Getting up is tried before dying. A body without health that goes by way of the knees is
  // thrown back by PainRelapse with its down time at optLieTim or more, and so comes back here to
  // die.
  if (g.pHealth[p] <= 0 && !Held(g, p)) {
    TriggerDeath(g, p, 100);
    return;
  }
  // Covers a tenth of the remaining way per frame: 50 units off, it moves 5, then 4.5.
  if (t <= 5) g.pX[p] += (g.pStagger[p] - g.pX[p]) / 10;
}

void FaceDown(Game& g, int p) {
  const bool dead = g.pDead[p] > 0;
  LyingPose(g, p, dead ? 5 : 3);
  // A dead body that is held goes on to the roll below, so a grab turns even the dead onto their
  // back.
  if (dead && !Held(g, p)) return;
  const bool restless = g.pSell[p] == kPoseRestlessFront;
  const int t = g.pAnimTim[p];
  const int wait = restless ? 10 : 5;
  // A hold rolls the body over at once, without the wait or the draw. The tests below therefore
  // meet only a body that nobody holds.
  if ((t >= wait && Uniform(g, restless ? 100 : 300) == 1) || Held(g, p)) {
    RollOver(g, p, 90, 58, kPoseRestlessFront, kPoseRestlessBack);
    return;
  }
  if (t >= wait && g.pDT[p] < g.optLieTim && WantsUp(g, p)) {
    ChangeAnim(g, p, kAnimToKnees);
    return;
  }
  if (g.pHealth[p] <= 0) {
    TriggerDeath(g, p, 101);
    return;
  }
  if (t <= 10) g.pX[p] += (g.pStagger[p] - g.pX[p]) / 10;
}

void OntoTheKnees(Game& g, int p) {
  // Starting at tick 4 makes the easing below run from 8 down to 2 before the state ends at tick
  // 11.
  if (g.pAnimTim[p] < 4) g.pAnimTim[p] = 4;
  const int t = g.pAnimTim[p];
  LimbDepth(g, p, kRightArmFirst, kRightArmLast, kInFront);
  if (t <= 10) PoseClamped(g, p, kPoseAllFours, 12 - t);
  if (t >= 11) {
    Step(g, p);
    ChangeAnim(g, p, kAnimAllFours);
  }
}

void Kneeling(Game& g, int p) {
  PoseClamped(g, p, kPoseAllFours, 4);
  double head = 0;
  // The head changes with the down time: 100 below optLieTim gives 40 - 100 = -60, 30 below gives
  // 10. The clamp holds it at 10 for anything nearer and at -65 from 105 below.
  if (g.pDT[p] < g.optLieTim) head = 40 - (g.optLieTim - g.pDT[p]);
  g.pLimbOffsetA[p][kLimbHead] += std::clamp(head, -65.0, 10.0);
  KneelingDepths(g, p);
  // The five ticks let the body settle on its hands and knees; one that stops crawling is there
  // already.
  const bool ready = g.pAnimTim[p] >= 5 || g.pOldAnim[p] == kAnimCrawling;
  if (!ready) return;
  // A computer player that has just arrived has pSatisfied above 0 and stays put even if its
  // target moves off, while a human player follows its target at once.
  if (!OnCrawlTarget(g, p) && (g.pControl[p] != 0 || g.pSatisfied[p] <= 0)) {
    ChangeAnim(g, p, kAnimCrawling);
    g.pWalkTim[p] = 0;
    return;
  }
  // The relapse sets at least optLieTim, so the test right after it turns the pain into a collapse
  // in the same frame. Down time from optCrawlTim up to optLieTim leaves the body kneeling.
  PainRelapse(g, p, g.optLieTim + Uniform(g, 100));
  if (g.pDT[p] >= g.optLieTim) {
    ChangeAnim(g, p, kAnimCollapse);
  } else if (g.pDT[p] < g.optCrawlTim && WantsRise(g, p)) {
    ChangeAnim(g, p, kAnimRising);
  }
}

void Crawling(Game& g, int p) {
  // Agility 50 gives a factor of 0.1: a target 100 or more units away is approached by 1 unit a
  // frame, one 50 away by 0.5. Depth goes at half that rate.
  const double agility = TruncInt(g.pStat[p][kStatAgility]) / 500.0;
  const double footY = g.pY[p] - g.optOffsetY;
  const double speedX = std::min(std::fabs(g.pTX[p] - g.pX[p]) / 10, 10.0) * agility;
  const double speedY = std::min(std::fabs(g.pTY[p] - footY) / 10, 10.0) * agility / 2;
  g.pX[p] += g.pTX[p] > g.pX[p] ? speedX : -speedX;
  g.pY[p] += g.pTY[p] > footY ? speedY : -speedY;
  // The crawl cycle has 28 counts: pose 80 up to 7, 79 up to 14, 81 up to 21 and 79 again up to
  // 28, with a step sound at 14 and 28. It wraps to 1, so 0 occurs only on entry.
  const int c = g.pWalkTim[p];
  int pose = 79;
  if (c <= 7) pose = 80;
  if (c >= 15 && c <= 21) pose = 81;
  PoseClamped(g, p, pose, 6);
  if (c == 14 || c == 28) Step(g, p);
  g.pWalkTim[p] = c >= 28 ? 1 : c + 1;
  // Later assignments overrule earlier ones: rising beats collapsing, which beats arriving, which
  // beats turning round.
  int next = 0;
  // The product is negative when the target lies behind: from 400 facing right, a target at 200
  // gives -200.
  if (g.pAttack[p] == 0 && (g.pTX[p] - g.pX[p]) * g.pDir[p] < -1) next = 98;
  if (OnCrawlTarget(g, p)) {
    next = 93;
    g.pSatisfied[p] = 10;
  }
  PainRelapse(g, p, g.optLieTim + Uniform(g, 100));
  if (g.pDT[p] >= g.optLieTim) next = 77;
  if (g.pDT[p] < g.optCrawlTim && WantsRise(g, p)) next = 95;
  g.pLimbOffsetA[p][kLimbHead] += (g.pDT[p] - g.optLieTim) / 4;
  KneelingDepths(g, p);
  if (next != 0) ChangeAnim(g, p, next);
}

void RisingToCrouch(Game& g, int p) {
  const int t = g.pAnimTim[p];
  PoseClamped(g, p, kPoseCrouched, 5);
  if (t == 0 || t == 1) {
    SharpTransition(g, p, kLimbLeftThigh, 10);
    SharpTransition(g, p, kLimbLeftFoot, 10);
  }
  if (t == 1 && g.pSellTim[p] <= 0) GetSellSet(g, p);
  if (t >= 5) {
    Step(g, p);
    // Tops pHP up to 100 before the player is on its feet again; a higher value stays.
    g.pHP[p] = std::max(g.pHP[p], 100.0);
    ChangeAnim(g, p, kAnimGroggy);
  }
}

void Groggy(Game& g, int p) {
  PoseClamped(g, p, kPoseCrouched, 4);
  // Out of the Flying Crossbody the right arm stays in front.
  if (g.pOldAnim[p] == 378) LimbDepth(g, p, kRightArmFirst, kRightArmLast, kInFront);
  if (g.pAnimTim[p] < 5) return;
  // The relapse sets at least optCrawlTim, so the next line picks 79.
  PainRelapse(g, p, g.optCrawlTim + Uniform(g, 100));
  int next = g.pDT[p] >= g.optCrawlTim ? 79 : 0;
  if (g.pDT[p] <= 0) {
    if (WantsUp(g, p)) next = 97;
  } else if (Uniform(g, 200) == 0) {
    next = 97;
    g.pDizzy[p] = 25 + Uniform(g, 100);
  }
  if (next != 0) ChangeAnim(g, p, next);
}

void Straightening(Game& g, int p) {
  PoseClamped(g, p, kPoseStanding, 4);
  const int draw = Uniform(g, 100 + TruncInt(g.pHealth[p] / 10));
  // Down time can still be left here after the dizzy way out of the groggy state. The pain empties
  // pHP but does not stop the straightening.
  if (draw == 0 && g.pDT[p] > 0 && g.pOldAnim[p] == kAnimGroggy) {
    PainSound(g, p, 0.5);
    g.pHP[p] = 0;
  }
  if (g.pAnimTim[p] >= 5) {
    Step(g, p);
    ChangeAnim(g, p, kAnimIdle);
  }
}

void TurningWhileCrawling(Game& g, int p) {
  const int t = g.pAnimTim[p];
  PoseClamped(g, p, kPoseClimbingOut, 3);
  // The facing flips once, midway through the turn. Without it Crawling would find the target
  // still behind and send the body straight back here.
  if (t == 4) {
    Step(g, p);
    g.pDir[p] = -g.pDir[p];
  }
  if (t >= 4) PoseClamped(g, p, kPoseAllFours, 6);
  if (t >= 6) {
    ChangeAnim(g, p, kAnimCrawling);
    g.pWalkTim[p] = 0;
  }
}

struct KipBand {
  int from, pose, easing;
};
constexpr KipBand kKipUp[] = {{0, 1019, 3}, {5, 1020, 2}, {9, 1021, 2}, {12, 1022, 2}, {15, 134, 3}};

void KipUp(Game& g, int p) {
  const int t = g.pAnimTim[p];
  // Applies each band already reached, in table order, so the latest one has the last word.
  for (const KipBand& b : kKipUp) {
    if (t >= b.from) PoseClamped(g, p, b.pose, b.easing);
  }
  // Arms the kick until tick 4; the impact test in ticks 6 to 10 runs only while pSting is still
  // set.
  if (t <= 4) g.pSting[p] = 1;
  if (t == 5) ProduceSound(g, g.sSwing, g.pX[p], g.pY[p], 0.5);
  if (t >= 5) g.pX[p] += g.pDir[p];
  if (t >= 6 && t <= 10 && g.pSting[p] > 0) FindImpacts(g, p, 1, 75, LimbHeight(g, p, kLimbLeftFoot), 300, 0);
  if (t == 12) {
    ProduceSound(g, g.sHardFall, g.pX[p], g.pY[p], 0.5);
    // The landing fails more often the lower the agility: about 13 times in 100 at 80, and every
    // time at 10 or less.
    if (Rnd(g, 0, g.pStat[p][kStatAgility]) <= 10) {
      PainSound(g, p, 1);
      ChangeAnim(g, p, Rnd(g, kAnimSmallFall, kAnimToAllFoursFall));
      g.pDT[p] = GetDT(g, p, 100);
      g.pHP[p] = std::max(TruncInt(g.pHealth[p] / 10), 100);
      return;
    }
  }
  if (t >= 17) ChangeAnim(g, p, kAnimIdle);
}

}  // namespace

// The blocks are separate ifs, not an else chain: a kneeling body whose target lies behind can go
// through 93, 94 and 98 in one call. Reordering them would delay such changes by a frame.
void DownStates(Game& g, int p) {
  if (g.pAnim[p] == kAnimLyingBack) OnTheBack(g, p);
  if (g.pAnim[p] == kAnimLyingFront) FaceDown(g, p);
  if (g.pAnim[p] == kAnimToKnees) OntoTheKnees(g, p);
  if (g.pAnim[p] == kAnimAllFours) Kneeling(g, p);
  if (g.pAnim[p] == kAnimCrawling) Crawling(g, p);
  if (g.pAnim[p] == kAnimRising) RisingToCrouch(g, p);
  if (g.pAnim[p] == kAnimGroggy) Groggy(g, p);
  if (g.pAnim[p] == kAnimStraightening) Straightening(g, p);
  if (g.pAnim[p] == kAnimLyingLast) TurningWhileCrawling(g, p);
  if (g.pAnim[p] == kAnimKipUp) KipUp(g, p);
}
