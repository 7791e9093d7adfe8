// The submission holds on a lying body, from its head or its legs. Every one takes the body down
// in a few set-up ticks, then rocks between a looser and a tighter grip until it is let go,
// escaped, countered or passed on to another hold: one row each, played by one routine.
#include <algorithm>
#include <climits>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "characters/pose_tables.h"
#include "grapple/ground/ground_moves.h"
#include "grapple/ground/ground_steps.h"
#include "grapple/holds.h"
#include "shell/status_draws.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "shell/status_draws.h"

namespace {

constexpr int kNoFloor = INT_MIN;  // a hold that may start from any tick
constexpr int kTickKept = INT_MIN;  // a pass that keeps the hold's tick

// The holds' own pictures, where a shared one swept a limb through the floor or missed the body.
constexpr int kPoseSquatAtTheHead = 1367;      // the triangle hold's squat before it rolls back
constexpr int kPoseReachingForTheHead = 1368;  // crouched on the heels, reaching for the head
constexpr int kPoseReachingBackForTheHead = 1411;  // turned away on the heels, reaching back for it
constexpr int kPoseReachingForTheArmAndNeck = 1412;  // crouched on the heels, both hands reaching
constexpr int kPoseHeadlockLying = 1369;       // the lying headlock, the arm round the head
constexpr int kPoseArmsGoingBack = 1370;       // rolled face down, the arms drawn back along the sides

// The draws a hold makes in its loop to pass on to another hold.
enum class ChainDraw { kNone, kRnd1000, kUniform1000 };
// The draw that opens the victim's counters in the loop.
enum class CounterDraw { kNone, kOneInTwenty, kThreeInTwenty };
// Who takes a step as the hold is passed on.
enum class Stepper { kNobody, kGrappler, kVictim };

// One pass to another code: taken when the draw lies in low..high, to a code drawn from
// first..last (a coin for two), at `tick` or with the tick kept, or written straight into the
// code so the hold it names carries on from its own loop. onlyFrom limits it to one of a shared
// block's codes.
struct Chain {
  int low, high, first, last, tick;
  bool direct;
  Stepper step;
  int onlyFrom;
};

// One hold: its loop's arguments and pose pairs (A while the stretch is negative, B while
// positive), the codes both take when it ends, the ticks that write the hold afresh, the jump into
// the loop, its passes and counters, and its own steps: the set-up phases, the placement of its
// loop and the steps of every frame.
struct HoldRow {
  int code;
  double travel;
  int power, tapper, releaseG, releaseV;
  int aG, aV, bG, bV;
  int floorTick;
  int stretchFirst, stretchLast;
  bool keepsCount;
  int jumpFrom, jumpTo;
  ChainDraw chainDraw;
  Chain chains[3];
  CounterDraw counterDraw;
  GroundCounter counters[3];
  void (*setUp)(Game& g, int G, int V, int t);
  void (*loop)(Game& g, int G, int V);
  void (*everyFrame)(Game& g, int G, int V, int t);
};

double VScale(const Game& g, int V) { return g.pScale[V]; }

// The take-down shared by the holds that roll V onto its front first: G kneels, V rolls over.
void RollOntoFront(Game& g, int G, int V, int t, int easing) {
  PosePair(g, G, V, 180, 58, easing);
  if (t == 3) {
    g.pAnimFrame[V] = kPoseFaceDown;
    Snap(g, V, {1}, 56);
    g.pDir[V] = -g.pDir[V];
  }
  DrawnOver(g, V, G, 1);
  Depth(g, G, {8, 9, 10}, 2000);
  if (t == 3) {
    StepSound(g, G, 0.5);
    ProduceSound(g, g.sFall, g.pX[G], g.pY[G], 0.2);
  }
}

void StepAndFall(Game& g, int G, double step, double fall) {
  StepSound(g, G, step);
  if (fall > 0) ProduceSound(g, g.sFall, g.pX[G], g.pY[G], fall);
}

// The knee drop that starts the leg holds: G stoops over V's legs, one leg stepping across.
void StepOverLegs(Game& g, int G, int V, int t, int lastLift) {
  PosePair(g, G, V, 109, 108, 2);
  if (t <= lastLift) {
    Bend(g, G, {6}, -75);
    Bend(g, G, {7}, 85);
  }
  EaseTo(g, G, V, V, 25, g.pTransition[V]);
  DrawnOver(g, G, V, 1);
  Depth(g, G, {11, 12, 13}, -2000);
  Depth(g, V, {4, 5}, 2000);
  Depth(g, G, {8, 9, 10}, 2000);
}

// The take-down of the two holds lying beside V's head: G settles by the head, turning away from
// V as it goes down; crouched on its heels in the vice, still on one knee in the headlock. Until
// it lies down, its arms reach for the head in poses of their own: the lying hold's arms, posed
// round the neck from beyond the head, would hang in the air over a body it still kneels at or
// has only just turned its back on.
void LieByTheHead(Game& g, int G, int V, int t, int gPose, int vPose, bool onHeels) {
  if (t < 0 || t > 6) return;
  PosePair(g, G, V, gPose, vPose, 3);
  if (t <= 3 && onHeels) {
    g.pLowerFrame[G] = kPoseCrouched;
    g.pUpperFrame[G] = t < 3 ? kPoseReachingForTheArmAndNeck : kPoseReachingBackForTheHead;
  } else if (t <= 3) {
    g.pAnimFrame[G] = kPoseReachingForTheHead;
  }
  if (t == 3) {
    FaceAgainst(g, G, V);
    // The arms come round with the turn, reaching back for the head at once.
    if (onHeels) SnapUpperBody(g, G, kPoseReachingBackForTheHead);
    Snap(g, V, {4}, vPose);
    StepAndFall(g, G, 0.5, 0.15);
  }
}

// How far behind V the vice's grappler lies, in V's sizes: far enough that when the hold is let
// go and both lie back where they are, their heads lie side by side, not inside each other.
constexpr double kViceAlong = 0.9;
// The lying headlock's grappler likewise, in V's sizes: both end lying on their backs head to head
// when it lets go, and any nearer their heads lie inside each other.
constexpr double kHeadlockAlong = 0.88;
// The crossface's grappler kneels this far ahead of V along V's facing, its back to V's raised head:
// let go, it falls back where it kneels, and any nearer its head lands on V's.
constexpr double kCrossfaceAlong = 75;

// Lying by the head: G along V's line, its back to V's head, `along` of V's size behind V, V
// drawn over it.
void ByTheHead(Game& g, int G, int V, int t, double along) {
  if (t >= 2) EaseTo(g, G, V, V, -along * VScale(g, V), g.pTransition[G]);
  SameLine(g, G, V);
  DrawnOver(g, V, G, 1);
}

// The crabs' every-frame legs: the half crab leaves one leg down.
void HalfCrabLeg(Game& g, int G, int V) {
  if (g.pAnim[G] != 423) return;
  if (g.pAnimFrame[V] == kPoseBostonCrab) {
    Bend(g, V, {6}, -70);
    Bend(g, V, {7}, -90);
  }
  if (g.pAnimFrame[V] == kPoseBostonCrabHigh) {
    Bend(g, V, {6}, -120);
    Bend(g, V, {7}, -20);
  }
}

constexpr Chain kNoChain{.low = 0, .high = -1, .first = 0, .last = 0, .tick = 0, .direct = false,
                         .step = Stepper::kNobody, .onlyFrom = 0};
constexpr GroundCounter kNoCounter{0, 0, 0, 0};
constexpr GroundCounter kSitUpCounters[3] = {{0, 230, 230, 0}, {1, 319, 319, 6}, {1, 377, 377, 5}};

constexpr HoldRow kHolds[] = {
    // 412 "Sharpshooter": G steps over the legs, turns V face down and sits back on them.
    {.code = 412, .travel = 0.3, .power = 3, .tapper = 1, .releaseG = 405, .releaseV = 91, .aG = 112,
     .aV = 113, .bG = 111, .bV = 110, .floorTick = 3, .stretchFirst = 7, .stretchLast = 12,
     .keepsCount = false, .jumpFrom = 13, .jumpTo = 100,
     .chainDraw = ChainDraw::kNone, .chains = {kNoChain, kNoChain, kNoChain},
     .counterDraw = CounterDraw::kThreeInTwenty, .counters = {{1, 281, 281, 18}, kNoCounter, kNoCounter},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t >= 3 && t <= 6) StepOverLegs(g, G, V, t, 4);
       if (t == 5) StepAndFall(g, G, 1, 0.15);
       if (t >= 7 && t <= 12) {
         PosePair(g, G, V, 111, 110, 4);
         if (t == 7) {
           g.pDir[V] = -g.pDir[V];
           FaceAgainst(g, G, V);
           Snap(g, V, {1, 4, 6}, 110);
         }
         if (t <= 10) Bend(g, V, {5, 7}, 45);
       }
     },
     .loop = nullptr,
     .everyFrame = [](Game& g, int G, int V, int t) {
       if (t < 7) return;
       EaseTo(g, G, V, V, 0, g.pTransition[G]);
       SameLine(g, G, V);
       DrawnOver(g, V, G, 1);
       Depth(g, G, {8, 9, 10}, 2000);
     }},
    // 413 "Anaconda Vice": G lies beside the head, an arm locked round V's arm and neck.
    {.code = 413, .travel = 0.25, .power = 3, .tapper = -1, .releaseG = 68, .releaseV = 68, .aG = 117,
     .aV = 115, .bG = 116, .bV = 114, .floorTick = kNoFloor, .stretchFirst = 0, .stretchLast = 6,
     .keepsCount = false, .jumpFrom = 7, .jumpTo = 100,
     .chainDraw = ChainDraw::kUniform1000, .chains = {{.low = 0, .high = 1, .first = 429, .last = 429,
                                                       .tick = kTickKept, .direct = false,
                                                       .step = Stepper::kNobody,
                                                       .onlyFrom = 0}, kNoChain, kNoChain},
     .counterDraw = CounterDraw::kOneInTwenty, .counters = {{1, 348, 348, 10}, {1, 368, 369, 3}, kNoCounter},
     .setUp = [](Game& g, int G, int V, int t) { LieByTheHead(g, G, V, t, 116, 114, true); },
     .loop = nullptr,
     .everyFrame = [](Game& g, int G, int V, int t) {
       ByTheHead(g, G, V, t, kViceAlong);
       Depth(g, G, {12}, 2000);
       Depth(g, V, {3}, 2000);
       Depth(g, G, {8, 9}, 4000);
     }},
    // 414 "Sleeper Hold": G sits up behind V's head, an arm round its neck.
    {.code = 414, .travel = 0.25, .power = 1, .tapper = -1, .releaseG = 405, .releaseV = 68, .aG = 297,
     .aV = 296, .bG = 295, .bV = 298, .floorTick = kNoFloor, .stretchFirst = 0, .stretchLast = 6,
     .keepsCount = false, .jumpFrom = 7, .jumpTo = 100,
     .chainDraw = ChainDraw::kRnd1000,
     .chains = {{.low = 0, .high = 1, .first = 224, .last = 224, .tick = 3, .direct = false,
                 .step = Stepper::kVictim, .onlyFrom = 0}, {.low = 2, .high = 2, .first = 430, .last = 430,
                 .tick = 0, .direct = false, .step = Stepper::kNobody, .onlyFrom = 0},
      {.low = 3, .high = 3, .first = 431, .last = 431, .tick = 0, .direct = false, .step = Stepper::kNobody,
       .onlyFrom = 0}},
     .counterDraw = CounterDraw::kThreeInTwenty,
     .counters = {kSitUpCounters[0], kSitUpCounters[1], kSitUpCounters[2]},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t < 0 || t > 6) return;
       PosePair(g, G, V, 295, 298, 4);
       if (t <= 2 && g.pOldAnim[G] == 430) g.pUpperFrame[G] = kPoseWhatNow;
       FaceWith(g, V, G);
       EaseTo(g, G, V, G, -25, g.pTransition[G]);
       if (t == 2) StepSound(g, G, 0.5);
     },
     .loop = [](Game& g, int G, int V) {
       SameLine(g, G, V);
       EaseTo(g, G, V, G, -25, g.pTransition[G]);
     },
     .everyFrame = [](Game& g, int G, int V, int) {
       DrawnOver(g, V, G, 1);
       Depth(g, G, {12, 13}, 2000);
       Depth(g, G, {8, 9, 10}, 3000);
       Depth(g, G, {6, 7}, -2000);
     }},
    // 415 "Elevated Crab": G stands between V's legs and lifts them high, V on its shoulders.
    {.code = 415, .travel = 0.25, .power = 3, .tapper = 1, .releaseG = 405, .releaseV = 93, .aG = 330,
     .aV = 331, .bG = 328, .bV = 329, .floorTick = kNoFloor, .stretchFirst = 0, .stretchLast = 6,
     .keepsCount = false, .jumpFrom = 7, .jumpTo = 100,
     .chainDraw = ChainDraw::kUniform1000,
     .chains = {{.low = 1, .high = 1, .first = 422, .last = 422, .tick = kTickKept, .direct = false,
                 .step = Stepper::kNobody, .onlyFrom = 0}, {.low = 2, .high = 2, .first = 423, .last = 423,
                 .tick = kTickKept, .direct = false, .step = Stepper::kNobody, .onlyFrom = 0},
      kNoChain},
     .counterDraw = CounterDraw::kThreeInTwenty, .counters = {{1, 281, 281, 18}, kNoCounter, kNoCounter},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t == 2) StepAndFall(g, G, 1, 0.15);
       if (t < 0 || t > 6) return;
       PosePair(g, G, V, 328, 329, 4);
       FaceAgainst(g, V, G);
       EaseTo(g, V, G, G, 25, g.pTransition[V]);
     },
     .loop = [](Game& g, int G, int V) { EaseTo(g, G, V, G, -25, g.pTransition[G]); },
     .everyFrame = [](Game& g, int G, int V, int) {
       SameLine(g, G, V);
       DrawnOver(g, V, G, 1);
       Depth(g, G, {8, 9, 10}, 2000);
       Depth(g, V, {6, 7}, -2000);
     }},
    // 416 "Figure 4 Leglock": G steps over, turns and sits down with V's legs crossed in its own.
    {.code = 416, .travel = 0.25, .power = 3, .tapper = 1, .releaseG = 68, .releaseV = 90, .aG = 334,
     .aV = 335, .bG = 332, .bV = 333, .floorTick = 1, .stretchFirst = 8, .stretchLast = 13,
     .keepsCount = false, .jumpFrom = 14, .jumpTo = 100,
     .chainDraw = ChainDraw::kNone, .chains = {kNoChain, kNoChain, kNoChain},
     .counterDraw = CounterDraw::kThreeInTwenty, .counters = {{1, 416, 416, 0}, {0, 433, 433, 5}, kNoCounter},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t == 2) StepAndFall(g, G, 1, 0.15);
       if (t >= 1 && t <= 4) {
         StepOverLegs(g, G, V, t, 2);
         FaceAgainst(g, G, V);
       }
       if (t >= 5 && t <= 7) {
         Pose(g, G, 364, 2);
         Pose(g, V, 332, 4);
         Bend(g, V, {4, 5, 6}, -45);
       }
       if (t == 5) StepAndFall(g, G, 1, 0.2);
       if (t >= 8 && t <= 13) PosePair(g, G, V, 332, 333, 3);
     },
     .loop = nullptr,
     .everyFrame = [](Game& g, int G, int V, int t) {
       if (t < 5) return;
       EaseTo(g, G, V, G, -50, 5);
       SameLine(g, G, V);
       DrawnOver(g, V, G, 1);
       Depth(g, V, {6, 7, 11, 12, 13}, -2000);
       Depth(g, V, {8, 9, 10}, 2000);
       Depth(g, G, {8, 9, 10, 4, 5}, 2000);
     }},
    // 417 "Crossface Clutch": V rolled face down, G kneels beside it pulling its face back.
    {.code = 417, .travel = 0.3, .power = 3, .tapper = -1, .releaseG = 68, .releaseV = 91, .aG = 336,
     .aV = 339, .bG = 338, .bV = 337, .floorTick = kNoFloor, .stretchFirst = 4, .stretchLast = 10,
     .keepsCount = false, .jumpFrom = 11, .jumpTo = 100,
     .chainDraw = ChainDraw::kUniform1000, .chains = {{.low = 0, .high = 1, .first = 267, .last = 267,
                                                       .tick = 2, .direct = false, .step = Stepper::kVictim,
                                                       .onlyFrom = 0}, kNoChain, kNoChain},
     .counterDraw = CounterDraw::kThreeInTwenty, .counters = {{1, 262, 262, 4}, kNoCounter, kNoCounter},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t >= 0 && t <= 3) RollOntoFront(g, G, V, t, 3);
       if (t >= 4 && t <= 10) {
         FaceWith(g, G, V);
         PosePair(g, G, V, 338, 337, g.pOldAnim[G] == 267 ? 5 : 3);
       }
     },
     .loop = nullptr,
     .everyFrame = [](Game& g, int G, int V, int t) {
       SameLine(g, G, V);
       DrawnOver(g, V, G, 1);
       Depth(g, G, {8, 9, 10}, 2000);
       if (t < 4) return;
       EaseTo(g, G, V, V, kCrossfaceAlong, g.pTransition[G]);
       Depth(g, V, {11, 12, 13}, -2000);
     }},
    // 418 "Camel Clutch": V face down, G sits on its back and pulls its chin up.
    {.code = 418, .travel = 0.3, .power = 2, .tapper = -1, .releaseG = 405, .releaseV = 69, .aG = 342,
     .aV = 343, .bG = 340, .bV = 341, .floorTick = kNoFloor, .stretchFirst = 4, .stretchLast = 10,
     .keepsCount = false, .jumpFrom = 11, .jumpTo = 100,
     .chainDraw = ChainDraw::kNone, .chains = {kNoChain, kNoChain, kNoChain},
     .counterDraw = CounterDraw::kThreeInTwenty,
     .counters = {{1, 262, 262, 4}, {1, 341, 341, 4}, {1, 377, 377, 5}},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t >= 0 && t <= 3) {
         RollOntoFront(g, G, V, t, 3);
         EaseTo(g, G, V, V, 15, 10);
         EaseTo(g, V, G, G, -15, 10);
       }
       if (t >= 4 && t <= 10) {
         FaceWith(g, G, V);
         PosePair(g, G, V, 340, 341, 3);
         if (t <= 7 && g.pOldAnim[G] == kAnimBackbreaker) g.pAnimFrame[G] = kPoseKneelingUp;
         if (t <= 7 && g.pOldAnim[G] == 356) EaseTo(g, V, G, G, -15, g.pTransition[V] + 1);
       }
     },
     .loop = nullptr,
     .everyFrame = [](Game& g, int G, int V, int t) {
       SameLine(g, G, V);
       if (t < 4) return;
       EaseTo(g, G, V, V, 15, g.pTransition[G]);
       DrawnOver(g, V, G, -1);
       Depth(g, G, {11, 12, 13, 6, 7}, -2000);
     }},
    // 419 "Leg Stretch": G stands at V's feet and hauls one leg up against its chest.
    {.code = 419, .travel = 0.2, .power = 1, .tapper = 1, .releaseG = 0, .releaseV = 68, .aG = 367, .aV = 368,
     .bG = 365, .bV = 366, .floorTick = kNoFloor, .stretchFirst = 0, .stretchLast = 5, .keepsCount = false,
     .jumpFrom = 6, .jumpTo = 110,
     .chainDraw = ChainDraw::kNone, .chains = {kNoChain, kNoChain, kNoChain},
     .counterDraw = CounterDraw::kNone, .counters = {kNoCounter, kNoCounter, kNoCounter},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t < 0 || t > 5) return;
       PosePair(g, G, V, 367, 368, 3);
       FaceAgainst(g, V, G);
       EaseTo(g, V, G, G, 40, g.pTransition[V]);
     },
     .loop = [](Game& g, int G, int V) { EaseTo(g, G, V, G, -0.4 * VScale(g, V), g.pTransition[G]); },
     .everyFrame = [](Game& g, int G, int V, int) {
       SameLine(g, G, V);
       DrawnOver(g, V, G, 1);
       Depth(g, G, {8, 9, 10, 4, 5}, 2000);
     }},
    // 420 "Ankle Lock": V rolled face down, G sits back wrenching one ankle.
    {.code = 420, .travel = 0.3, .power = 3, .tapper = 1, .releaseG = 405, .releaseV = 69, .aG = 566,
     .aV = 567, .bG = 564, .bV = 565, .floorTick = kNoFloor, .stretchFirst = 4, .stretchLast = 8,
     .keepsCount = false, .jumpFrom = 9, .jumpTo = 100,
     .chainDraw = ChainDraw::kUniform1000, .chains = {{.low = 0, .high = 0, .first = 421, .last = 421,
                                                       .tick = 4, .direct = false, .step = Stepper::kNobody,
                                                       .onlyFrom = 0}, kNoChain, kNoChain},
     .counterDraw = CounterDraw::kThreeInTwenty, .counters = {{1, 341, 341, 4}, kNoCounter, kNoCounter},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t >= 0 && t <= 3) {
         RollOntoFront(g, G, V, t, 2);
         if (t <= 2) FaceAgainst(g, V, G);
         EaseTo(g, G, V, G, -50, g.pTransition[G]);
       }
       // Rolled over with the arms drawn back along the sides, so they come round to the
       // ankle lock's arms by the head without swinging down through the floor.
       if (t == 3) g.pAnimFrame[V] = kPoseArmsGoingBack;
       if (t >= 4 && t <= 8) PosePair(g, G, V, 564, 565, 3);
     },
     .loop = nullptr,
     .everyFrame = [](Game& g, int G, int V, int t) {
       SameLine(g, G, V);
       if (t < 4) return;
       EaseTo(g, G, V, V, -0.5 * VScale(g, V), g.pTransition[G]);
       DrawnOver(g, V, G, 1);
       Depth(g, G, {8, 9, 10, 12, 13}, 2000);
     }},
    // 421 "Surfboard": V face down, G standing on its calves pulls its arms back and up.
    {.code = 421, .travel = 0.1, .power = 3, .tapper = 1, .releaseG = 405, .releaseV = 69, .aG = 568,
     .aV = 569, .bG = 570, .bV = 571, .floorTick = kNoFloor, .stretchFirst = 4, .stretchLast = 8,
     .keepsCount = false, .jumpFrom = 9, .jumpTo = 100,
     .chainDraw = ChainDraw::kNone, .chains = {kNoChain, kNoChain, kNoChain},
     .counterDraw = CounterDraw::kNone, .counters = {kNoCounter, kNoCounter, kNoCounter},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t >= 0 && t <= 3) {
         RollOntoFront(g, G, V, t, 2);
         if (t <= 2) FaceAgainst(g, V, G);
       }
       // Rolled over with the arms already going back, so they come up into G's hands
       // rather than swinging down through the floor.
       if (t == 3) g.pAnimFrame[V] = kPoseArmsGoingBack;
       if (t >= 4 && t <= 8) PosePair(g, G, V, 570, 571, 3);
     },
     .loop = nullptr,
     .everyFrame = [](Game& g, int G, int V, int t) {
       SameLine(g, G, V);
       EaseTo(g, G, V, G, -0.35 * VScale(g, V), 5);
       if (t < 4) return;
       DrawnOver(g, V, G, 1);
       Depth(g, G, {8, 9, 10}, 2000);
       Depth(g, V, {5, 7}, -2000);
     }},
    // 422 "Boston Crab" and 423 "Half Crab": G grips V's legs, steps over, turns V face down and
    // sits back bending it up.
    {.code = 422, .travel = 0.3, .power = 2, .tapper = 1, .releaseG = 405, .releaseV = 91, .aG = 577,
     .aV = 578, .bG = 575, .bV = 576, .floorTick = kNoFloor, .stretchFirst = 5, .stretchLast = 12,
     .keepsCount = false, .jumpFrom = 13, .jumpTo = 100,
     .chainDraw = ChainDraw::kUniform1000,
     .chains = {{.low = 0, .high = 0, .first = 415, .last = 415, .tick = kTickKept, .direct = false,
                 .step = Stepper::kNobody, .onlyFrom = 0}, {.low = 1, .high = 1, .first = 422, .last = 422,
                 .tick = kTickKept, .direct = false, .step = Stepper::kNobody, .onlyFrom = 423},
      {.low = 2, .high = 2, .first = 423, .last = 423, .tick = kTickKept, .direct = false,
       .step = Stepper::kNobody, .onlyFrom = 422}},
     .counterDraw = CounterDraw::kThreeInTwenty, .counters = {{1, 281, 281, 18}, kNoCounter, kNoCounter},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t >= 0 && t <= 3) {
         PosePair(g, G, V, 572, 573, 3);
         FaceAgainst(g, V, G);
         EaseTo(g, V, G, G, 25, g.pTransition[V]);
       }
       if (t == 4) {
         StepAndFall(g, G, 1, 0.15);
         PosePair(g, G, V, 572, 574, 1);
         g.pDir[G] = -g.pDir[G];
         FaceAgainst(g, V, G);
         g.pX[G] -= 25 * g.pDir[G];
         g.pX[V] = g.pX[G] + 25 * g.pDir[G];
         Snap(g, V, {1}, 574);
       }
       if (t >= 5 && t <= 12) PosePair(g, G, V, 575, 576, 5);
     },
     .loop = nullptr,
     .everyFrame = [](Game& g, int G, int V, int t) {
       if (t >= 5) EaseTo(g, G, V, G, -20, g.pTransition[G]);
       SameLine(g, G, V);
       DrawnOver(g, V, G, 1);
       Depth(g, G, {8, 9, 10, 4, 5}, 2000);
       HalfCrabLeg(g, G, V);
     }},
    // 426 "Triangle Hold": G on its back behind V's head, legs locked round its neck and arm.
    {.code = 426, .travel = 0.25, .power = 2, .tapper = 1, .releaseG = 68, .releaseV = 90, .aG = 589,
     .aV = 591, .bG = 588, .bV = 590, .floorTick = kNoFloor, .stretchFirst = 4, .stretchLast = 8,
     .keepsCount = true, .jumpFrom = 9, .jumpTo = 100,
     .chainDraw = ChainDraw::kRnd1000, .chains = {{.low = 0, .high = 0, .first = 427, .last = 427, .tick = 0,
                                                   .direct = false, .step = Stepper::kNobody,
                                                   .onlyFrom = 0}, kNoChain, kNoChain},
     .counterDraw = CounterDraw::kNone, .counters = {kNoCounter, kNoCounter, kNoCounter},
     .setUp = [](Game& g, int G, int V, int t) {
       // Squatting at the head, not kneeling on one knee, so the roll back onto the floor
       // keeps the feet above it.
       if (t >= 0 && t <= 3) {
         Pose(g, G, kPoseSquatAtTheHead, 3);
         Pose(g, V, kPoseLyingBack, 3);
         FaceWith(g, G, V);
       }
       if (t == 3) StepAndFall(g, G, 1, 0.15);
       if (t >= 4 && t <= 8) PosePair(g, G, V, 588, 590, 3);
     },
     .loop = nullptr,
     .everyFrame = [](Game& g, int G, int V, int) {
       SameLine(g, G, V);
       EaseTo(g, G, V, V, -60, 5);
       DrawnOver(g, V, G, 1);
       Depth(g, G, {8, 9, 10, 4, 5, 7}, 2000);
       Depth(g, V, {8, 9, 10}, 2000);
       Depth(g, V, {11, 12, 13}, -2000);
     }},
    // 427 "Arm Bar": G on its back across V, one arm straightened over its hips.
    {.code = 427, .travel = 0.25, .power = 3, .tapper = 1, .releaseG = 68, .releaseV = 90, .aG = 593,
     .aV = 592, .bG = 594, .bV = 595, .floorTick = kNoFloor, .stretchFirst = 4, .stretchLast = 8,
     .keepsCount = true, .jumpFrom = 9, .jumpTo = 100,
     .chainDraw = ChainDraw::kRnd1000,
     .chains = {{.low = 0, .high = 0, .first = 432, .last = 432, .tick = 0, .direct = false,
                 .step = Stepper::kNobody, .onlyFrom = 0}, {.low = 1, .high = 1, .first = 426, .last = 426,
                 .tick = 4, .direct = false, .step = Stepper::kNobody, .onlyFrom = 0}, kNoChain},
     .counterDraw = CounterDraw::kNone, .counters = {kNoCounter, kNoCounter, kNoCounter},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t >= 0 && t <= 3) {
         PosePair(g, G, V, 597, 596, g.pOldAnim[G] == 317 ? 4 : 2);
         FaceWith(g, G, V);
         EaseTo(g, G, V, V, -60, g.pTransition[G]);
       }
       if (t == 3) StepAndFall(g, G, 1, 0.2);
       if (t >= 4 && t <= 8) PosePair(g, G, V, 594, 595, 3);
     },
     .loop = nullptr,
     .everyFrame = [](Game& g, int G, int V, int) {
       SameLine(g, G, V);
       EaseTo(g, G, V, V, -0.6 * VScale(g, V), 5);
       DrawnOver(g, V, G, 1);
       Depth(g, G, {8, 9, 10, 4, 5}, 2000);
     }},
    // 428 "Front Face Lock": V sits up under G and locks G's head under its arm.
    {.code = 428, .travel = 0.2, .power = 2, .tapper = 1, .releaseG = 68, .releaseV = 93, .aG = 724,
     .aV = 725, .bG = 722, .bV = 723, .floorTick = kNoFloor, .stretchFirst = 0, .stretchLast = 6,
     .keepsCount = false, .jumpFrom = 7, .jumpTo = 100,
     .chainDraw = ChainDraw::kNone, .chains = {kNoChain, kNoChain, kNoChain},
     .counterDraw = CounterDraw::kThreeInTwenty,
     .counters = {{1, 424, 425, 6}, {0, 433, 433, 0}, {0, 338, 338, 0}},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t < 0 || t > 6) return;
       PosePair(g, G, V, 722, 723, 4);
       if (t <= 2) g.pAnimFrame[G] = kPoseSatDownHard;
     },
     .loop = nullptr,
     .everyFrame = [](Game& g, int G, int V, int) {
       FaceAgainst(g, G, V);
       EaseTo(g, G, V, V, 15, g.pTransition[G]);
       SameLine(g, G, V);
       DrawnOver(g, V, G, 1);
       Depth(g, G, {8, 9, 10, 4, 5}, 2000);
       Depth(g, V, {8, 9, 10}, 2000);
     }},
    // 429 "Lying Headlock": G lies beside V's head, its arm wrapped round V's head.
    {.code = 429, .travel = 0.25, .power = 1, .tapper = -1, .releaseG = 68, .releaseV = 68, .aG = 780,
     .aV = 781, .bG = kPoseHeadlockLying, .bV = 779, .floorTick = kNoFloor, .stretchFirst = 0, .stretchLast = 6,
     .keepsCount = false, .jumpFrom = 7, .jumpTo = 100,
     .chainDraw = ChainDraw::kRnd1000, .chains = {{.low = 0, .high = 1, .first = 413, .last = 413,
                                                   .tick = kTickKept, .direct = false,
                                                   .step = Stepper::kNobody,
                                                   .onlyFrom = 0}, kNoChain, kNoChain},
     .counterDraw = CounterDraw::kOneInTwenty, .counters = {{1, 348, 348, 10}, {1, 368, 369, 3}, kNoCounter},
     .setUp = [](Game& g, int G, int V, int t) { LieByTheHead(g, G, V, t, kPoseHeadlockLying, 779, false); },
     .loop = nullptr,
     .everyFrame = [](Game& g, int G, int V, int t) {
       ByTheHead(g, G, V, t, kHeadlockAlong);
       Depth(g, G, {8, 9, 10}, 2000);
       Depth(g, V, {11, 12, 13}, -2000);
     }},
    // 430 "Dragon Sleeper": G sits behind V's head and pulls its head back over an arm.
    {.code = 430, .travel = 0.25, .power = 2, .tapper = -1, .releaseG = 405, .releaseV = 68, .aG = 817,
     .aV = 818, .bG = 815, .bV = 816, .floorTick = kNoFloor, .stretchFirst = 0, .stretchLast = 6,
     .keepsCount = false, .jumpFrom = 7, .jumpTo = 100,
     .chainDraw = ChainDraw::kRnd1000,
     .chains = {{.low = 0, .high = 1, .first = 350, .last = 350, .tick = kTickKept, .direct = true,
                 .step = Stepper::kGrappler, .onlyFrom = 0}, {.low = 2, .high = 2, .first = 414, .last = 414,
                 .tick = 0, .direct = false, .step = Stepper::kNobody, .onlyFrom = 0},
      {.low = 3, .high = 3, .first = 431, .last = 431, .tick = kTickKept, .direct = true,
       .step = Stepper::kNobody, .onlyFrom = 0}},
     .counterDraw = CounterDraw::kThreeInTwenty,
     .counters = {{0, 230, 230, 0}, {1, 319, 319, 3}, {1, 377, 377, 5}},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t < 0 || t > 6) return;
       Pose(g, G, 815, 3);
       Pose(g, V, 816, 4);
       if (t <= 2) g.pUpperFrame[G] = kPoseWhatNow;
       FaceWith(g, V, G);
       EaseTo(g, V, G, G, 30, g.pTransition[V]);
       if (t == 2) StepSound(g, G, 0.5);
     },
     .loop = [](Game& g, int G, int V) {
       SameLine(g, G, V);
       EaseTo(g, G, V, G, -0.3 * VScale(g, V), g.pTransition[G]);
     },
     .everyFrame = [](Game& g, int G, int V, int) {
       DrawnOver(g, V, G, 1);
       Depth(g, G, {8}, 2000);
       Depth(g, V, {11, 12, 13}, -2000);
     }},
    // 431 "Chin Lock": G sits behind V, who sits up, and pulls its chin back.
    {.code = 431, .travel = 0.25, .power = 1, .tapper = -1, .releaseG = 405, .releaseV = 68, .aG = 821,
     .aV = 822, .bG = 819, .bV = 820, .floorTick = kNoFloor, .stretchFirst = 0, .stretchLast = 6,
     .keepsCount = false, .jumpFrom = 7, .jumpTo = 100,
     .chainDraw = ChainDraw::kRnd1000,
     .chains = {{.low = 0, .high = 0, .first = 224, .last = 224, .tick = 3, .direct = false,
                 .step = Stepper::kVictim, .onlyFrom = 0}, {.low = 1, .high = 1, .first = 414, .last = 414,
                 .tick = 0, .direct = false, .step = Stepper::kNobody, .onlyFrom = 0},
      {.low = 2, .high = 2, .first = 430, .last = 430, .tick = -1, .direct = false, .step = Stepper::kNobody,
       .onlyFrom = 0}},
     .counterDraw = CounterDraw::kThreeInTwenty,
     .counters = {kSitUpCounters[0], kSitUpCounters[1], kSitUpCounters[2]},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t < 0 || t > 6) return;
       PosePair(g, G, V, 819, 820, 3);
       if (t <= 2 && g.pOldAnim[G] == 430) g.pUpperFrame[G] = kPoseWhatNow;
       FaceWith(g, V, G);
       EaseTo(g, V, G, G, 55, g.pTransition[V]);
       if (t == 2) StepSound(g, G, 0.5);
     },
     .loop = [](Game& g, int G, int V) {
       SameLine(g, G, V);
       EaseTo(g, G, V, G, -0.55 * VScale(g, V), g.pTransition[G]);
     },
     .everyFrame = [](Game& g, int G, int V, int) {
       DrawnOver(g, V, G, 1);
       Depth(g, G, {8, 9, 10}, 2000);
     }},
    // 432 "Bow & Arrow": V face down, G's knee in its back, pulling its arm and leg up like a bow.
    {.code = 432, .travel = 0.25, .power = 2, .tapper = -1, .releaseG = 0, .releaseV = 68, .aG = 825,
     .aV = 826, .bG = 823, .bV = 824, .floorTick = kNoFloor, .stretchFirst = 3, .stretchLast = 8,
     .keepsCount = false, .jumpFrom = 9, .jumpTo = 100,
     .chainDraw = ChainDraw::kRnd1000,
     .chains = {{.low = 0, .high = 0, .first = 317, .last = 318, .tick = 0, .direct = false,
                 .step = Stepper::kVictim, .onlyFrom = 0}, {.low = 1, .high = 1, .first = 427, .last = 427,
                 .tick = 0, .direct = false, .step = Stepper::kNobody, .onlyFrom = 0}, kNoChain},
     .counterDraw = CounterDraw::kThreeInTwenty, .counters = {{1, 319, 319, 6}, {1, 377, 377, 5}, kNoCounter},
     .setUp = [](Game& g, int G, int V, int t) {
       if (t >= 0 && t <= 2) PosePair(g, G, V, 8, 822, 3);
       if (t >= 3 && t <= 8) PosePair(g, G, V, 823, 824, 4);
       if (t == 3) StepSound(g, G, 1);
     },
     .loop = nullptr,
     .everyFrame = [](Game& g, int G, int V, int) {
       FaceWith(g, V, G);
       EaseTo(g, G, V, G, -0.5 * VScale(g, V), g.pTransition[G]);
       SameLine(g, G, V);
       DrawnOver(g, V, G, 1);
       Depth(g, G, {8, 9, 10}, 2000);
       Depth(g, V, {11, 12, 13}, -2000);
       Depth(g, G, {11, 12, 13}, -4000);
     }},
};

const HoldRow* RowOf(int code) {
  if (code == 423) code = 422;
  for (const HoldRow& h : kHolds) {
    if (h.code == code) return &h;
  }
  return nullptr;
}

int ChainDrawOf(Game& g, ChainDraw d) {
  if (d == ChainDraw::kRnd1000) return Rnd(g, 0, 1000);
  return DrawBelow(g, 1000);
}

// The hold passes on when the draw names one of its chains.
void PassOn(Game& g, int G, int V, const HoldRow& h) {
  if (h.chainDraw == ChainDraw::kNone || g.pGrappling[G] == 0 || g.screen != kScreenGame) return;
  const int code = g.pAnim[G];
  const int d = ChainDrawOf(g, h.chainDraw);
  for (const Chain& c : h.chains) {
    if (d < c.low || d > c.high || (c.onlyFrom != 0 && c.onlyFrom != code)) continue;
    const int next = c.first == c.last ? c.first : Rnd(g, c.first, c.last);
    const int tick = g.pAnimTim[G];
    if (c.direct) {
      g.pAnim[G] = next;
    } else {
      ChangeAnim(g, G, next);
      g.pAnimTim[G] = c.tick == kTickKept ? tick : c.tick;
    }
    if (c.step == Stepper::kGrappler) StepSound(g, G, 0.5);
    if (c.step == Stepper::kVictim) StepSound(g, V, 0.5);
    return;
  }
}

bool CounterComesUp(Game& g, CounterDraw d) {
  if (d == CounterDraw::kOneInTwenty) return Rnd(g, 0, 10) == 0;
  if (d == CounterDraw::kThreeInTwenty) return Rnd(g, 0, 10) <= 1;
  return false;
}

// The hold written afresh: V stretched, both release codes set.
void WriteHold(Game& g, int G, int V, const HoldRow& h) {
  g.pStretched[V] = -1;
  if (!h.keepsCount) g.pStretchTim[V] = 0;
  g.pReleaseAnim[G] = h.releaseG;
  g.pReleaseAnim[V] = h.releaseV;
}

}  // namespace

bool GroundHoldCode(int code) { return RowOf(code) != nullptr; }

void GroundHold(Game& g, int G, int V, int code) {
  const HoldRow* row = RowOf(code);
  if (row == nullptr) return;
  const HoldRow& h = *row;
  if (g.pAnimTim[G] < h.floorTick) g.pAnimTim[G] = h.floorTick;
  const int t = g.pAnimTim[G];
  h.setUp(g, G, V, t);
  if (t >= h.stretchFirst && t <= h.stretchLast) WriteHold(g, G, V, h);
  // The last set-up poses show once more as the hold jumps into its loop.
  if (t >= h.jumpFrom && t <= 99) g.pAnimTim[G] = h.jumpTo;
  if (t > 100) {
    HoldEffects(g, G, V, h.travel, 5, h.power, h.tapper, 1);
    if (g.pStretched[V] < 0) PosePair(g, G, V, h.aG, h.aV, g.pTransition[G]);
    if (g.pStretched[V] > 0) PosePair(g, G, V, h.bG, h.bV, g.pTransition[G]);
    if (h.loop != nullptr) h.loop(g, G, V);
    PassOn(g, G, V, h);
    if (CounterComesUp(g, h.counterDraw)) RollGroundCounters(g, G, h.counters);
  }
  h.everyFrame(g, G, V, t);
}
