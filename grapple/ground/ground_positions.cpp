#include <algorithm>
#include <cmath>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/animation_tables.h"
#include "animation/facing.h"
#include "animation/input_calls.h"
#include "animation/object_calls.h"
#include "characters/pose_tables.h"
#include "grapple/ground/ground_moves.h"
#include "grapple/ground/ground_steps.h"
#include "grapple/move_rolls.h"
#include "animation/object_calls.h"
#include "animation/input_calls.h"
#include "animation/facing.h"
#include "shell/status_draws.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "shell/status_draws.h"
#include "strikes/ground_impacts.h"

namespace {

constexpr int kLetGo = 404;
constexpr int kDragByHead = 410, kDragByFeet = 411;
// The drag-ups' own pictures: V sat up with the knees drawn in, V rising with the knees still
// bent, V's legs drawn in under it, and G straightening up beside it.
constexpr int kPoseSatUpByTheHead = 1371, kPoseRisingIntoTheGrip = 1372, kPoseLegsDrawnIn = 1373;
constexpr int kPoseStraighteningUp = 1374;
constexpr int kButtons = 1, kTouch = 2;
constexpr int kStatStrength = 2;
constexpr int kHeadSide = 1, kLegsSide = 2;
constexpr int kChoiceLetGo = -1, kChoiceBreakFree = -2;

double Sign(double d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); }

int GroundSlotOf(const Game& g, int G, int side, int slot) { return GroundSlotMove(g, CharOf(g, G), side, slot); }

// Code 400: crouching over a body on the floor, then reaching down for it.
void ReachDown(Game& g, int G) {
  if (g.pAnim[G] != kAnimGroundGrab) return;
  const int tick = g.pAnimTim[G];
  const int control = g.pControl[G];
  if (tick < 100) {
    Pose(g, G, kPoseStoop, 3);
    FaceTarget(g, G, g.pTX[G]);
    g.pStagger[G] = g.pX[G] + 10 * g.pDir[G];
    g.pSting[G] = 1;
    // A button player crouches as long as the button is held; others reach at once.
    if (control == kButtons ? tick >= 1 && g.pGrapple[G] <= 0 : tick == 2) g.pAnimTim[G] = 100;
  } else {
    if (tick == 101) ProduceSound(g, g.sSwing, g.pX[G], g.pY[G], 0.25);
    if (tick > 100) Pose(g, G, kPoseOneKnee, 2);
    if (tick >= 101 && tick <= 103 && g.pGrappling[G] == 0) {
      FindGroundImpacts(g, G, g.pX[G] + 30 * g.pDir[G], 20, 0, 0);
    }
    if (tick == 103) StepSound(g, G, RandomDecimal(g, 0, 1) / 4);
    if (tick > 103) Pose(g, G, kPoseReachDown, 2);
    if (tick > 106) Pose(g, G, kPoseStanding, 4);
    if (tick > 110 && g.pAnim[G] == kAnimGroundGrab) {
      if (control == kTouch) g.pGrapple[G] = 0;
      ChangeAnim(g, G, kAnimIdle);
    }
    if (control != kTouch) g.pX[G] += (g.pStagger[G] - g.pX[G]) / 10;
    if (control != kButtons && g.pGrappling[G] == 0) FaceTarget(g, G, g.pTX[G]);
  }
  const int foc = ScenePlayer(g, g.pFoc[G]);
  if (control == kTouch && foc > 0) {
    g.pX[G] += (g.pX[foc] - g.pX[G]) / 20;
    if (g.pPlatform[foc] <= 4) g.pY[G] += (g.pY[foc] - g.pY[G]) / 10;
  }
  if (g.pAnimFrame[G] != kPoseReachDown) Depth(g, G, {11, 12, 13}, -5000);
  Depth(g, G, {8, 9, 10}, 5000);
  Depth(g, G, {6, 7}, -5000);
}

// Undoes the pairing of G and V.
void Unpair(Game& g, int G, int V) {
  g.pGrappling[G] = 0;
  if (g.pGrappler[V] == G) g.pGrappler[V] = 0;
}

// Code 401: G steps round to the body's side and kneels at its head or its legs.
void StepBeside(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimBesideBody) return;
  Pose(g, G, kPoseOneKnee, 3);
  Depth(g, G, {11, 12, 13}, -5000);
  Depth(g, G, {8, 9, 10}, 5000);
  Depth(g, G, {6, 7}, -5000);
  const auto target = [&] { return g.pX[G] < g.pX[V] ? g.pX[V] - 50 : g.pX[V] + 50; };
  FaceTarget(g, G, g.pX[V]);
  g.pX[G] += (target() - g.pX[G]) / 5;
  g.pX[V] -= (target() - g.pX[G]) / 5;
  if (g.pPlatform[V] <= 4) {
    g.pY[G] += (g.pY[V] - g.pY[G]) / 5;
    g.pY[V] += (g.pY[G] - g.pY[V]) / 5;
  }
  const int tick = g.pAnimTim[G];
  const bool onBack = g.pAnim[V] == kAnimHurtOnBack || g.pAnim[V] == kAnimLyingBack;
  if (tick > 1 && onBack && std::fabs(g.pX[G] - target()) <= 4 && std::fabs(g.pY[G] - g.pY[V]) <= 2) {
    StepSound(g, G, RandomDecimal(g, 0, 1) / 4);
    // Behind the body's facing lies its head.
    const bool behind = (g.pDir[V] > 0 && g.pX[G] < g.pX[V]) || (g.pDir[V] < 0 && g.pX[G] > g.pX[V]);
    ChangeAnim(g, G, behind ? kAnimAtHead : kAnimAtLegs);
    ChangeAnim(g, V, kAnimHeld);
  }
  if (g.pAnim[G] == kAnimBesideBody && tick > 20) {
    ChangeAnim(g, G, kAnimGroggy);
    ChangeAnim(g, V, kAnimLyingBack);
    Unpair(g, G, V);
  }
}

// How the two kneeling positions differ: the pose pair, the easing of the first ticks, the tick
// from which G crawls, and which way V faces from G.
struct PositionRow {
  int code, side, gPose, vPose;
  int setUpLast, gSetUpEasing, vSetUpEasing;
  int crawlFrom;
  bool victimFacesGrappler;
};
constexpr PositionRow kPositions[] = {
    {.code = kAnimAtHead, .side = kHeadSide, .gPose = 103, .vPose = 105, .setUpLast = 3, .gSetUpEasing = 3,
     .vSetUpEasing = 2, .crawlFrom = 4, .victimFacesGrappler = false},
    {.code = kAnimAtLegs, .side = kLegsSide, .gPose = 106, .vPose = 107, .setUpLast = 4, .gSetUpEasing = 4,
     .vSetUpEasing = 3, .crawlFrom = 6, .victimFacesGrappler = true},
};

// A crawl step's leg lifts, by the step counter.
void CrawlLegs(Game& g, int G, int w) {
  if (w >= 5 && w <= 10) {
    g.pLimbOffsetA[G][4] = -25;
    g.pLimbOffsetA[G][5] = 45;
  }
  if (w >= 15 && w <= 20) {
    g.pLimbOffsetA[G][6] = -25;
    g.pLimbOffsetA[G][7] = 45;
  }
}

// At the head: G shuffles on its knees and drags V by the shoulders, V's legs trailing.
void CrawlAtHead(Game& g, int G, int V, int w, int dir) {
  g.pTransition[G] = g.pTransition[V] = 5;
  CrawlLegs(g, G, w);
  if (w >= 6 && w <= 14) {
    Bend(g, G, {3}, -40);
    g.pLimbOffsetA[V][4] = -15;
    g.pLimbOffsetA[V][5] = 40;
    g.pLimbOffsetA[V][6] = 40;
    g.pLimbOffsetA[V][7] = -70;
  }
  if (dir != 0) {
    Bend(g, G, {9, 12}, -25 * dir);
    Bend(g, V, {2}, 10 * dir);
    Bend(g, V, {3}, 15 * dir);
  }
}

// At the legs: G hauls V by the ankles, V's legs pulled straight or pushed up.
void CrawlAtLegs(Game& g, int G, int V, int w, int dir) {
  CrawlLegs(g, G, w);
  const bool mid = w >= 6 && w <= 14;
  if (dir < 0) {
    Bend(g, G, {2}, -10);
    Bend(g, G, {8}, 10);
    Bend(g, G, {11}, 20);
    Bend(g, V, {4, 6}, 5);
    Bend(g, V, {5, 7}, -20);
    Bend(g, V, {3}, -15);
    if (mid) Bend(g, G, {3}, -40);
  } else if (dir > 0) {
    Bend(g, G, {2}, 5);
    Bend(g, G, {9}, -10);
    Bend(g, G, {11}, -5);
    Bend(g, V, {4, 6}, -10);
    Bend(g, V, {5, 7}, 20);
    Bend(g, V, {2}, 5);
    Bend(g, V, {3}, -5);
    Bend(g, G, {3}, mid ? 10 : -10);
  }
}

// A living victim at the legs kicks and flails whether G moves or not.
void Struggle(Game& g, int V, int w) {
  if (g.pDead[V] != 0) return;
  if (w < 10) {
    Bend(g, V, {4}, 5);
    Bend(g, V, {5}, -20);
    Bend(g, V, {6}, -10);
    Bend(g, V, {7}, 20);
  }
  if (w > 10) {
    Bend(g, V, {4}, -10);
    Bend(g, V, {5}, 20);
    Bend(g, V, {6}, 5);
    Bend(g, V, {7}, -20);
  }
  Bend(g, V, {w > 10 ? 9 : 12}, 25);
}

// G crawls toward its walk target, pulling V along on the floor.
void Crawl(Game& g, int G, int V, const PositionRow& row) {
  const int w = g.pWalkTim[G];
  bool moving = false;
  int dir = 0;
  const double feet = g.pY[G] - g.optOffsetY;
  if (std::fabs(feet - g.pTY[G]) > 1) {
    g.pY[G] += Sign(g.pTY[G] - feet);
    moving = true;
  }
  if (std::fabs(g.pX[G] - g.pTX[G]) > 1) {
    const double step = 2 * Sign(g.pTX[G] - g.pX[G]);
    g.pX[G] += step;
    moving = true;
    dir = step * g.pDir[G] > 0 ? 1 : -1;
  }
  if (moving) {
    if (row.code == kAnimAtHead) CrawlAtHead(g, G, V, w, dir);
    else CrawlAtLegs(g, G, V, w, dir);
    if ((w == 10 || w == 20) && g.optSound > 0) StepSound(g, G, RandomDecimal(g, 0, 1) / 4);
    g.pSpeaking[G] = 1;
  }
  if (row.code == kAnimAtLegs) Struggle(g, V, w);
  if (moving || row.code == kAnimAtLegs) {
    if (w > 20) g.pWalkTim[G] = 0;
    ++g.pWalkTim[G];
  }
}

// V lies at arm's length from G; a V against a wall pulls G along instead.
void PlaceLyingVictim(Game& g, int G, int V) {
  const double r = std::min(0.5 * g.pScale[V], 50.0);
  g.pX[V] += (g.pX[G] + g.pDir[G] * r - g.pX[V]) / 3;
  g.pY[V] += (g.pY[G] - g.pY[V]) / 2;
  if (g.pFrictionX[V] > 0) g.pX[G] += (g.pX[V] - g.pDir[G] * r - g.pX[G]) / 3;
  if (g.pFrictionY[V] > 0) g.pY[G] = g.pY[V];
  if (g.pPlatform[G] == 0 || g.pPlatform[G] > 100) g.pOverrideZ[V] = g.pZ[G] + 3;
}

// A bigger grappler leans further over a smaller body; a smaller one reaches up a bigger one.
void SizeUp(Game& g, int G, int V, int code) {
  const double gs = g.pScale[G], vs = g.pScale[V];
  if (code == kAnimAtHead) {
    if (gs <= vs) return;
    const int s = TruncInt((gs - vs) / 2);
    Bend(g, G, {2}, s);
    Bend(g, V, {2}, s);
    Bend(g, G, {8}, -s);
    Bend(g, G, {11}, s);
    return;
  }
  if (gs > vs) {
    const int s = TruncInt(gs - vs);
    Bend(g, G, {2, 9, 10}, s);
    Bend(g, G, {8, 11}, -s);
    Bend(g, V, {5, 7}, -2 * s);
  } else {
    const int s = TruncInt(vs - gs);
    Bend(g, V, {4}, s / 2.0);
    Bend(g, V, {6}, s);
  }
}

// Codes 402 and 403: kneeling at the head or the legs, crawling about, choosing what comes next.
void Position(Game& g, int G, int V, const PositionRow& row) {
  if (g.pAnim[G] != row.code) return;
  const int tick = g.pAnimTim[G];
  g.pAnimFrame[G] = row.gPose;
  g.pAnimFrame[V] = row.vPose;
  if (tick <= row.setUpLast) {
    g.pTransition[G] = row.gSetUpEasing;
    g.pTransition[V] = row.vSetUpEasing;
  }
  if (row.code == kAnimAtLegs) {
    if (tick <= 1) SharpTransition(g, G, 11, row.gPose);
    if (tick <= 2) Bend(g, V, {5, 7}, 45);
    if (tick >= row.crawlFrom) g.pTransition[G] = g.pTransition[V] = 5;
  }
  if (row.victimFacesGrappler) FaceAgainst(g, V, G);
  else FaceWith(g, V, G);
  if (tick >= row.crawlFrom) Crawl(g, G, V, row);
  PlaceLyingVictim(g, G, V);
  SizeUp(g, G, V, row.code);
  if (row.code == kAnimAtHead) {
    Depth(g, V, {11, 12, 13}, -5000);
  } else {
    Depth(g, G, {11, 12}, -5000);
    Depth(g, V, {6, 7}, -5000);
  }
  Depth(g, G, {8, 9, 10}, 5000);
  if (tick >= 4) TriggerGroundMoves(g, G, V, row.side);
}

// Code 404: G straightens up, letting the body go.
void LetGoOfBody(Game& g, int G) {
  if (g.pAnim[G] != kLetGo) return;
  Pose(g, G, kPoseHurtHigh, 5);
  g.pLimbFrame[G][kLimbHead] = 1;
  if (g.pAnimTim[G] == 3) {
    ChangeAnim(g, G, kAnimIdle);
    g.pAnimTim[G] = -3;
  }
}

// Code 405: G gets up off the floor after a hold, still groggy.
void RiseFromHold(Game& g, int G) {
  if (g.pAnim[G] != kAnimGroundRise) return;
  Pose(g, G, kPoseKneelingUp, 5);
  if (g.pAnimTim[G] == 3) {
    ChangeAnim(g, G, kAnimGroggy);
    g.pAnimTim[G] = -3;
  }
}

// The drag-up's end: the pair stands locked in the tie-up, or in a friendly clinch.
void StandUpTogether(Game& g, int G, int V) {
  const bool likes = g.charRelationship[CharOf(g, G)][CharOf(g, V)] > 0;
  ChangeAnim(g, G, likes && g.pAnger[G] != V ? kAnimHug : kAnimTieUp);
  g.cPinch = g.cZigZag = 0;
  if (g.pHP[V] < 100) g.pHP[V] = 100;
}

// Both standing up: each leans by how much bigger it is than the other.
void LeanBySize(Game& g, int G, int V) {
  Bend(g, G, {2}, g.pScale[G] - g.pScale[V]);
  Bend(g, V, {2}, g.pScale[V] - g.pScale[G]);
}

void DragUpDepth(Game& g, int G, int V) {
  if (g.pPlatform[G] == 0 || g.pPlatform[G] > 100) DrawnOver(g, V, G, 1);
  Depth(g, V, {11, 12, 13}, -2000);
  Depth(g, G, {8, 9, 10}, 2000);
}

// Code 410: hauling the body up by the head into the tie-up.
void DragUpByHead(Game& g, int G, int V) {
  if (g.pAnim[G] != kDragByHead) return;
  const int t = g.pAnimTim[G];
  const double m = 0.5 * (g.pScale[G] + g.pScale[V]) / 2;
  if (t <= 7) {
    PosePair(g, G, V, kPoseOneKnee, kPoseSatUpByTheHead, 8 - t);
    if (t >= 2) Bend(g, G, {9, 12}, -65);
    Snap(g, V, {4, 5}, kPoseSatUpByTheHead);
    PlaceVictim(g, G, V, m);
  }
  if (t == 3 || (t >= 8 && t <= 13)) FaceAgainst(g, V, G);
  if (t >= 8 && t <= 13) {
    PosePair(g, G, V, 34, kPoseRisingIntoTheGrip, 5);
    LeanBySize(g, G, V);
  }
  if (t >= 4 && t <= 12) g.pLimbFrame[G][10] = g.pLimbFrame[G][13] = 2;
  if (t == 5 || t == 10) StepSound(g, G, RandomDecimal(g, 0, 1) / 2);
  if (t >= 10 && t <= 13) BreakMove(g, G, V, 0, 1);
  if (t >= 14 && g.pAnim[G] == kDragByHead) StandUpTogether(g, G, V);
  DragUpDepth(g, G, V);
}

// Code 411: hauling the body up by the feet, the two rising into the tie-up.
void DragUpByFeet(Game& g, int G, int V) {
  if (g.pAnim[G] != kDragByFeet) return;
  const int t = g.pAnimTim[G];
  const double m = 0.5 * (g.pScale[G] + g.pScale[V]) / 2;
  if (t <= 5) {
    PosePair(g, G, V, 36, 37, 7 - t);
    g.pLowerFrame[G] = kPoseCrouched;
    g.pLowerFrame[V] = kPoseLegsDrawnIn;
    if (t <= 3) {
      Bend(g, G, {2, 3}, 25);
      Bend(g, G, {8}, 10);
      Bend(g, G, {11}, -10);
      Bend(g, V, {8}, 40);
      Bend(g, V, {11}, -40);
      Bend(g, V, {2, 3}, 50);
    }
    PlaceVictim(g, G, V, m);
  }
  FaceAgainst(g, V, G);
  if (t >= 6 && t <= 11) PosePair(g, G, V, kPoseStraighteningUp, kPoseRisingIntoTheGrip, 5);
  LeanBySize(g, G, V);
  if (t >= 2 && t <= 10) g.pLimbFrame[G][10] = g.pLimbFrame[G][13] = 2;
  if (t == 3 || t == 9) StepSound(g, G, RandomDecimal(g, 0, 1) / 2);
  if (t >= 8 && t <= 11) BreakMove(g, G, V, 0, 1);
  if (t >= 12 && g.pAnim[G] == kDragByFeet) StandUpTogether(g, G, V);
  DragUpDepth(g, G, V);
}

// The holds and strikes 412-438 in ascending order; the two crabs share one block.
struct BlockRow {
  int first, last;
};
constexpr BlockRow kBlocks[] = {
    {412, 412}, {413, 413}, {414, 414}, {415, 415}, {416, 416}, {417, 417}, {418, 418}, {419, 419},
    {420, 420}, {421, 421}, {422, 423}, {424, 424}, {425, 425}, {426, 426}, {427, 427}, {428, 428},
    {429, 429}, {430, 430}, {431, 431}, {432, 432}, {433, 433}, {434, 434}, {435, 435}, {436, 436},
    {438, 438},
};

bool HasBlock(int code) {
  if (code >= kAnimGroundGrab && code <= kAnimGroundRise) return true;
  if (code == kDragByHead || code == kDragByFeet) return true;
  return std::any_of(std::begin(kBlocks), std::end(kBlocks),
                     [code](const BlockRow& b) { return code >= b.first && code <= b.last; });
}

// The choice of a button player: its grapple, attack, run, pick-up and taunt controls, the later
// winning.
int ButtonGroundChoice(Game& g, int G, int side, int c) {
  if (g.pGrapple[G] > 0) c = DirPressed(g, G) ? GroundSlotOf(g, G, side, 1) : kChoiceLetGo;
  if (g.pAttack[G] > 0) c = GroundSlotOf(g, G, side, 4);
  if (g.pRun[G] == 1) c = GroundSlotOf(g, G, side, 3);
  if (g.pPickUp[G] != 0) c = GroundSlotOf(g, G, side, 2);
  const int port = std::clamp(g.pGamepad[G], 0, 4);
  if (g.padTaunt[port] > 0) c = GroundSlotOf(g, G, side, Rnd(g, 2, 4));
  return c;
}

// A touch player's swipe from around G's chest picks a slot by its direction against G's facing;
// a pinch drags the body up, a spread lets it go.
int TouchGroundChoice(Game& g, int G, int side, int c) {
  const int n = SwipeFromChest(g, G, 4);
  if (n > 0) {
    const int forward = g.pDir[G] > 0 ? 3 : 7;
    int slot = 4;
    if (n == 1) slot = 1;
    else if (n == forward) slot = 2;
    else if (n == 5) slot = 3;
    c = GroundSlotOf(g, G, side, slot);
  }
  if (g.cPinch > 0) {
    c = 409 + side;
    g.cPinch = 0;
  } else if (g.cPinch < 0) {
    c = kChoiceLetGo;
    g.cPinch = 0;
  }
  return c;
}

// The computer's draw: now and then a slot's move, rarely letting go. A move it has no reason to
// make, or a warden's on the wanted user, becomes the drag-up.
int ComputerGroundChoice(Game& g, int G, int V, int side, int c) {
  const int r = RoundedDraw(g, 50);
  if (r == 0) c = kChoiceLetGo;
  if (r >= 1 && r <= 4) c = GroundSlotOf(g, G, side, r);
  const bool arrest = g.pRole[G] == kRoleWarden && V == g.matchPlayer && g.gamWarrant > 0;
  if (c > 0 && (AttackSensible(g, G, V) == 0 || arrest)) c = GroundSlotOf(g, G, side, 1);
  return c;
}

// The victim's chances: breaking free, likelier against a weaker grappler and when it starts a
// move, and the counters of its side.
int FightBack(Game& g, int G, int V, int side, int c) {
  int k = TruncInt(g.pStat[G][kStatStrength] + (150 - g.pStat[V][kStatStrength]));
  if (c > 0) k /= 6;
  const int r = RoundedDraw(g, k);
  if (r <= 1) c = kChoiceBreakFree;
  if ((r >= 2 && r <= 10) || c > 0 || g.pAnimTim[G] == 4) {
    if (side == kHeadSide) {
      RollGroundCounters(g, G, std::initializer_list<GroundCounter>{{0, 230, 230, 0}, {1, 319, 319, 6}, {1, 377, 377, 5}});
    } else {
      RollGroundCounters(g, G, std::initializer_list<GroundCounter>{{0, 281, 281, 14}, {1, 428, 428, 0}, {1, 380, 380, 5}});
    }
  }
  return c;
}

}  // namespace

int GroundSlotMove(const Game& g, int c, int side, int slot) {
  if (c < 0 || c >= kCharRows || side < 1 || side > 2 || slot < 1 || slot > 4) return 0;
  const int index = g.charGroundMove[c][side][slot];
  if (index < 0 || index >= kGroundMoveCount[side]) return 0;
  return g.libGroundMove[side][index];
}

void StartGroundMove(Game& g, int G, int V, int code) {
  ChangeAnim(g, G, code);
  g.pDT[V] = 0;
  g.pStretched[V] = 0;
  g.pStretchTim[V] = 0;
  ResetStings(g, G);
  ResetStings(g, V);
}

void TriggerGroundMoves(Game& g, int G, int V, int side) {
  G = ScenePlayer(g, G);
  V = ScenePlayer(g, V);
  if (G == 0 || V == 0 || (side != kHeadSide && side != kLegsSide)) return;
  int c = 0;
  if (g.pControl[G] == kButtons && g.matchPromo == 0) c = ButtonGroundChoice(g, G, side, c);
  if (g.pControl[G] == kTouch && g.matchPromo == 0) c = TouchGroundChoice(g, G, side, c);
  if (g.pControl[G] == 0 || g.pMental[G] > 0) c = ComputerGroundChoice(g, G, V, side, c);
  if (g.screen != kScreenEditor && g.pDead[V] == 0) {
    c = FightBack(g, G, V, side, c);
    // A counter has made V the grappler: G's part is over.
    if (g.pGrappling[G] != V) return;
  }
  if (c > 0) {
    StartGroundMove(g, G, V, c);
    return;
  }
  if (c == 0) return;
  ProduceSound(g, g.sFall, g.pX[V], g.pY[V], 0.15);
  ChangeAnim(g, G, kLetGo);
  ChangeAnim(g, V, kAnimHurtOnBack);
  if (c == kChoiceBreakFree) {
    PainSound(g, G, 0.5);
    CounterStatEffects(g, G, V);
    g.pHP[G] = 0;
    ChangeAnim(g, G, kAnimHurt);
    g.pStagger[G] = g.pX[G] - g.pDir[G] * 50;
    if (RoundedDraw(g, 1) == 0) g.pDir[G] = -g.pDir[G];
  }
  Unpair(g, G, V);
}

void GroundMoves(Game& g, int G) {
  G = ScenePlayer(g, G);
  if (G == 0) return;
  ReachDown(g, G);
  const int V = ScenePlayer(g, g.pGrappling[G]);
  const int code = g.pAnim[G];
  // A ground code with nobody to hold, or one no block plays, lets G stand up.
  if (!HasBlock(code) || (V == 0 && code != kAnimGroundGrab && code != kLetGo && code != kAnimGroundRise)) {
    if (code >= kAnimGroundGrab && code <= 499) ChangeAnim(g, G, kAnimIdle);
    return;
  }
  if (V > 0) {
    StepBeside(g, G, V);
    for (const PositionRow& row : kPositions) Position(g, G, V, row);
  }
  LetGoOfBody(g, G);
  RiseFromHold(g, G);
  if (V == 0) return;
  DragUpByHead(g, G, V);
  DragUpByFeet(g, G, V);
  for (const BlockRow& b : kBlocks) {
    const int now = g.pAnim[G];
    if (now < b.first || now > b.last) continue;
    if (GroundHoldCode(now)) GroundHold(g, G, V, now);
    else GroundStrike(g, G, V, now);
  }
}

void LayDownForGroundMove(Game& g, int grappler, int victim, int side) {
  for (const PositionRow& row : kPositions) {
    if (row.side != side) continue;
    SnapToPose(g, victim, row.vPose);
    SnapToPose(g, grappler, row.gPose);
    if (row.victimFacesGrappler) FaceAgainst(g, victim, grappler);
    else FaceWith(g, victim, grappler);
  }
}
