#include "grapple/standing_moves.h"

#include <cmath>
#include <cstddef>
#include <span>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/facing.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "grapple/back_suplexes_and_ddts.h"
#include "grapple/backbreaker.h"
#include "grapple/body_drops.h"
#include "grapple/breakers_and_spear.h"
#include "grapple/choke_lifts.h"
#include "grapple/front_lifts.h"
#include "grapple/inverted_lifts.h"
#include "grapple/leapfrogs.h"
#include "grapple/leaps_and_rolling_suplexes.h"
#include "grapple/move_choice.h"
#include "grapple/move_execution.h"
#include "grapple/move_rows.h"
#include "grapple/move_steps.h"
#include "grapple/neckbreakers.h"
#include "grapple/powerbombs.h"
#include "grapple/powerslam_and_facebusters.h"
#include "grapple/press_lifts.h"
#include "grapple/rear_lifts.h"
#include "grapple/shoulder_carries.h"
#include "grapple/single_throws.h"
#include "grapple/social_contacts.h"
#include "grapple/standing_holds.h"
#include "grapple/sunset_flips.h"
#include "grapple/suplexes.h"
#include "grapple/test_of_strength.h"
#include "grapple/underhook_lifts.h"
#include "grapple/waist_locks.h"
#include "grapple/whip_and_slam.h"
#include "animation/facing.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "strikes/impacts.h"

namespace {

constexpr int kSellGrabbed = 29;
constexpr int kButtons = 1, kTouch = 2;
constexpr int kLunge = 100;
constexpr double kInFront = 5000, kBehind = -5000;
constexpr int kRightForearm = 9;
constexpr int kRightThigh = 4, kRightFoot = 5, kLeftThigh = 6, kLeftFoot = 7;

double Sign(double d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); }

// Wind-up and lunge of the grab: the arms reach out while the body springs at the target.
void GrappleAttempt(Game& g, int G) {
  if (g.pAnim[G] != kAnimGrab) return;
  const int tick = g.pAnimTim[G];
  const int control = g.pControl[G];
  if (tick < kLunge) {
    Pose(g, G, kPoseGrabWindUp, control == kButtons ? 3 : 2);
    FaceTarget(g, G, g.pTX[G]);
    g.pStagger[G] = g.pX[G] + g.pDir[G] * 60;
    g.pSting[G] = 1;
    // A button player winds up while the button is held; others spring after four frames.
    if (control == kButtons ? tick >= 1 && g.pGrapple[G] <= 0 : tick >= 3) g.pAnimTim[G] = kLunge;
  } else {
    if (tick == 101) ProduceSound(g, g.sSwing, g.pX[G], g.pY[G], 0.25);
    if (tick >= 101) Pose(g, G, kPoseGrabLunge, 2);
    if (tick == 103) StepSound(g, G, RandomDecimal(g, 0, 1) / 4);
    if (tick >= 104) Pose(g, G, kPoseGrab, 2);
    if (tick >= 101 && tick <= 105 && g.pGrappling[G] == 0) {
      FindImpacts(g, G, 1, 85, LimbHeight(g, G, kRightForearm) + 20, 0, 0);
    }
    const int v = ScenePlayer(g, g.pGrappling[G]);
    // Two lunges meeting start a test of strength, but a victim running in is tied up instead,
    // in this same frame, as any grab of a running victim is.
    const bool collided = g.pAnim[G] == kAnimTestOfStrength;
    const bool locks = g.pAnim[G] == kAnimGrab ? tick > 105 || (v > 0 && g.pRunUp[v] > 0) : collided && v > 0 && g.pRunUp[v] > 0;
    if (locks && v > 0) {
      int code = kAnimTieUp;
      const bool stranger = g.pAcknowledge[G][v] < 2 && g.pAnger[G] != v;
      if (g.charRelationship[CharOf(g, G)][CharOf(g, v)] > 0 && stranger) code = Rnd(g, 203, 204);
      if (g.pMental[G] > 0 && Rnd(g, 0, 1) == 0) code = Rnd(g, 203, 204);
      ChangeAnim(g, G, code);
      if (collided) g.pOldAnim[G] = kAnimGrab;  // the test never started: the lock follows the grab
      if (g.pAnim[v] != kAnimHeld) ChangeAnim(g, v, kAnimHeld);
    }
    if (g.pAnim[G] == kAnimGrab && tick >= 107) Pose(g, G, kPoseStanding, 3);
    if (g.pAnim[G] == kAnimGrab && tick == 111) {
      if (control == kTouch) g.pGrapple[G] = 0;
      ChangeAnim(g, G, kAnimIdle);
    }
    if (control != kTouch) g.pX[G] += (g.pStagger[G] - g.pX[G]) / 10;
    if (control != kButtons && g.pGrappling[G] == 0) FaceTarget(g, G, g.pTX[G]);
  }
  // Every frame of the attempt, the one it turns into another code included.
  const int foc = ScenePlayer(g, g.pFoc[G]);
  if (control == kTouch && foc > 0 && g.pGrappling[G] == 0) {
    g.pX[G] += (g.pX[foc] - g.pX[G]) / 15;
    if (g.pPlatform[foc] <= 4) g.pY[G] += (g.pY[foc] - g.pY[G]) / 10;
  }
  if (g.pAnimFrame[G] != kPoseGrab) LimbDepth(g, G, kLeftArmFirst, kLeftArmLast, kBehind);
  LimbDepth(g, G, kRightArmFirst, kRightArmLast, kInFront);
  if (foc > 0 && g.pScale[G] > g.pScale[foc]) g.pLimbOffsetA[G][kLimbBody] += g.pScale[G] - g.pScale[foc];
}

// The four steps of walking together locked collar and elbow, by the walk timer.
struct TieUpStep {
  int last, grappler, victim;
};
constexpr TieUpStep kTieUpSteps[] = {
    {5, kPoseTieUpLeaning, kPoseTieUpHeld},
    {10, kPoseTieUpLeftStep, kPoseTieUpRightStep},
    {15, kPoseTieUpHeld, kPoseTieUpLeaning},
    {1 << 30, kPoseTieUpRightStep, kPoseTieUpLeftStep},
};

// A leg steps out: its foot kicks forward and its thigh lifts.
void StepLeg(Game& g, int p, int thigh, int foot) {
  g.pLimbOffsetA[p][foot] += 45;
  g.pLimbOffsetA[p][thigh] -= 25;
}

// The pair locked together, walked about by the grappler until it chooses what comes next.
void TieUp(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimTieUp) return;
  if (V == 0) {
    ChangeAnim(g, G, kAnimIdle);
    return;
  }
  int& w = g.pWalkTim[G];
  for (const TieUpStep& s : kTieUpSteps) {
    if (w > s.last) continue;
    Pose(g, G, s.grappler, 5);
    Pose(g, V, s.victim, 5);
    break;
  }
  const int step = w;
  if (w > 20) w = 0;
  ++w;

  bool steering = false;
  if (std::fabs(g.pX[G] - g.pTX[G]) > 1) {
    g.pX[G] += 2 * Sign(g.pTX[G] - g.pX[G]);
    steering = true;
  }
  const double feet = g.pY[G] - g.optOffsetY;
  if (std::fabs(feet - g.pTY[G]) > 1) {
    g.pY[G] += Sign(g.pTY[G] - feet);
    steering = true;
  }
  if (steering) {
    if (g.pAnimFrame[G] == kPoseTieUpRightStep) {
      StepLeg(g, G, kRightThigh, kRightFoot);
      StepLeg(g, V, kLeftThigh, kLeftFoot);
    } else if (g.pAnimFrame[G] == kPoseTieUpLeftStep) {
      StepLeg(g, G, kLeftThigh, kLeftFoot);
      StepLeg(g, V, kRightThigh, kRightFoot);
    }
    if ((step == 10 || step == 20) && g.optSound > 0) StepSound(g, G, RandomDecimal(g, 0, 1) / 4);
  }

  g.pDir[V] = -g.pDir[G];
  const double r = (g.pScale[G] + g.pScale[V]) / 2 / 2;
  g.pX[V] += (g.pX[G] + g.pDir[G] * r - g.pX[V]) / 3;
  if (g.pPlatform[V] <= 4 || g.pPlatform[V] == g.pPlatform[G]) {
    g.pY[V] += (g.pY[G] - g.pY[V]) / 2;
    if (g.pFrictionY[V] > 0) g.pY[G] = g.pY[V];
  }
  // A victim pinned against a wall pulls the grappler in instead.
  if (g.pFrictionX[V] > 0) g.pX[G] += (g.pX[V] + g.pDir[V] * r - g.pX[G]) / 3;
  if (g.pPlatform[G] == 0 || g.pPlatform[G] > 100) g.pOverrideZ[V] = g.pZ[G] + 2;

  LimbDepth(g, V, kLeftArmFirst, kLeftArmLast, kBehind);
  LimbDepth(g, G, kRightArmFirst, kRightArmLast, kInFront);
  g.pLimbOffsetA[G][kLimbBody] = g.pScale[G] - g.pScale[V];
  g.pLimbOffsetA[V][kLimbBody] = g.pScale[V] - g.pScale[G];

  TriggerMoves(g, G, V);
  g.pAcknowledge[G][V] = g.pAcknowledge[V][G] = 2;
}

// An assistant copies its grappler, a second victim its victim, until that one is free.
void MirrorAssistants(Game& g, int G, int V) {
  int idol = 0;
  const int a = g.pAnim[G];
  if (g.pGrappleAssist[G] > 0 && a != 218 && a != 219 && a != 220) idol = G;
  if (V > 0 && g.pGrappleAssist[V] > 0) idol = V;
  const int copier = idol > 0 ? ScenePlayer(g, g.pGrappleAssist[idol]) : 0;
  if (copier == 0) return;
  const int code = g.pAnim[idol];
  if (code >= 0 && code <= 199 && g.pGrappling[idol] == 0 && g.pGrappler[idol] == 0) {
    g.pAnim[copier] = code;
    g.pAnimTim[copier] = g.pAnimTim[idol];
    g.pGrappleAssist[idol] = 0;
  }
  g.pAnimFrame[copier] = g.pAnimFrame[idol];
  g.pTransition[copier] = g.pTransition[idol];
  g.pDir[copier] = g.pDir[idol];
  g.pOffsetY[copier] = g.pOffsetY[idol];
  const int easing = g.pTransition[idol];
  g.pX[copier] = SmoothTransition(g.pX[copier], g.pX[idol] - g.pDir[idol] * 20, easing);
  g.pY[copier] = SmoothTransition(g.pY[copier], g.pY[idol] - 5, easing);
  g.pOverrideZ[copier] = g.pZ[idol] - 1;
  g.pStagger[copier] = g.pX[copier];
  g.pLandX[copier] = g.pLandX[idol];
  g.pLandY[copier] = g.pLandY[idol];
}

// A reversing victim plays the move backwards, then takes the grappler into its own tie-up.
void RewindReversal(Game& g, int G, int V) {
  const int a = g.pAnim[G];
  if (a < 210 || a > 399 || V == 0 || g.pReverse[V] <= 0) return;
  g.pTransition[G] = g.pTransition[V] = 3;
  g.pAnimTim[G] -= 2;
  if (g.pAnimTim[G] >= 0) return;
  ChangeAnim(g, G, kAnimHeld);
  ChangeAnim(g, V, kAnimTieUp);
  FaceTarget(g, G, g.pX[V]);
  FaceTarget(g, V, g.pX[G]);
  g.pGrappling[G] = g.pGrappler[V] = 0;
  g.pGrappling[V] = G;
  g.pGrappler[G] = V;
}

// The press lifts play the backbreaker up to its finish, which its own block plays on from there.
void PressLiftsAndBackbreaker(Game& g, int G, int V) {
  PressLifts(g, G, V);
  Backbreaker(g, G, V);
}

// The leaping family plays the plancha's lead-in, which the plancha's own block carries on.
void LeapingMovesAndPlancha(Game& g, int G, int V) {
  LeapingMoves(g, G, V);
  Plancha(g, G, V);
}

// Every standing move family with the codes it owns, in the order they play within a frame: a
// move that turns into another code this frame plays the new code's first frame too when its
// family comes later in the table.
constexpr StandingMoveRow kStandingMoveRows[] = {
    {201, 201, TieUp},
    {202, 205, SocialContacts},
    {209, 209, ParryCatch},
    {210, 210, IrishWhip},
    {211, 211, BodySlam}, {328, 328, BodySlam}, {333, 333, BodySlam},
    {212, 215, ShoulderCarries}, {238, 239, ShoulderCarries}, {260, 260, ShoulderCarries},
    {278, 279, ShoulderCarries}, {287, 288, ShoulderCarries}, {304, 305, ShoulderCarries},
    {320, 320, ShoulderCarries}, {325, 325, ShoulderCarries},
    {216, 216, Drag},
    {218, 222, Suplexes}, {233, 237, Suplexes}, {240, 240, Suplexes}, {243, 243, Suplexes},
    {257, 259, Suplexes}, {277, 277, Suplexes}, {322, 322, Suplexes}, {327, 327, Suplexes},
    {349, 349, Suplexes},
    {223, 223, GermanSuplex},
    {224, 224, SleeperHold},
    {225, 227, Powerbombs}, {232, 232, Powerbombs}, {241, 242, Powerbombs}, {245, 250, Powerbombs},
    {273, 275, Powerbombs}, {289, 292, Powerbombs}, {321, 321, Powerbombs}, {335, 335, Powerbombs},
    {373, 373, Powerbombs}, {376, 376, Powerbombs},
    {228, 228, PressLiftsAndBackbreaker}, {251, 256, PressLiftsAndBackbreaker},
    {261, 261, PressLiftsAndBackbreaker}, {276, 276, PressLiftsAndBackbreaker},
    {280, 280, PressLiftsAndBackbreaker}, {323, 323, PressLiftsAndBackbreaker},
    {326, 326, PressLiftsAndBackbreaker}, {332, 332, PressLiftsAndBackbreaker},
    {336, 336, PressLiftsAndBackbreaker},
    {229, 229, Powerslam},
    {230, 230, SittingFacebuster},
    {231, 231, FallingFacebuster},
    {262, 263, BackSuplexes}, {266, 266, BackSuplexes}, {271, 272, BackSuplexes},
    {264, 264, Ddt},
    {265, 265, TornadoDdt},
    {267, 267, Headlock},
    {268, 268, Bulldog},
    {269, 269, AbdominalStretch},
    {270, 270, BearHug},
    {281, 284, LeapingMovesAndPlancha}, {343, 343, LeapingMovesAndPlancha},
    {285, 285, NorthernLightsSuplex},
    {286, 286, BellyToBellySuplex},
    {293, 293, FishermansSuplex}, {316, 316, FishermansSuplex},
    {294, 294, CollarBoneSlam},
    {295, 303, ChokeLifts}, {334, 334, ChokeLifts},
    {306, 306, NeckHolds}, {308, 308, NeckHolds},
    {307, 307, FullNelsonThrows}, {309, 309, FullNelsonThrows},
    {310, 310, TigerSuplex},
    {311, 315, UnderhookLifts},
    {317, 317, ArmBar},
    {318, 318, HammerLock},
    {319, 319, Snapmare},
    {244, 244, InvertedLifts}, {324, 324, InvertedLifts}, {329, 331, InvertedLifts},
    {337, 337, CodeBreaker},
    {338, 338, Spear},
    {339, 339, GrabLegs},
    {340, 340, DragonScrew},
    {341, 341, HeadlockTakedown},
    {342, 342, BackBodyDrop},
    {344, 344, LeapingBodyPress},
    {345, 346, SunsetFlips},
    {347, 347, SchoolboyRollUp},
    {348, 348, SmallPackage},
    {350, 352, RearWaistLocks},
    {354, 355, SideSlams},
    {356, 358, Leapfrogs},
    {359, 360, Spinebusters},
    {361, 361, TestOfStrength},
    {363, 366, FrontLifts}, {372, 372, FrontLifts}, {374, 374, FrontLifts},
    {367, 367, Backslide},
    {368, 368, SittingNeckbreaker},
    {369, 369, FallingNeckbreaker},
    {370, 371, FallingClothesline},
    {362, 362, BurningHammer},
    {375, 375, JumpingFacebuster},
    {377, 377, ArmDrag},
    {378, 378, FlyingCrossbody},
    {379, 379, SeatedRollUp},
    {380, 380, MonkeyFlip},
    {381, 381, RussianLegsweep},
};

}  // namespace

std::span<const StandingMoveRow> StandingMoveRows() { return kStandingMoveRows; }

void StandingMoves(Game& g, int G) {
  G = ScenePlayer(g, G);
  if (G == 0) return;
  // The grab comes first: its lunge may take hold of the victim the rest of the frame drives.
  GrappleAttempt(g, G);
  const int V = ScenePlayer(g, g.pGrappling[G]);
  const std::span<const StandingMoveRow> rows = kStandingMoveRows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int code = g.pAnim[G];
    if (code < rows[i].first || code > rows[i].last) continue;
    rows[i].family(g, G, V);
    // A family plays once a frame, whichever of its codes it has turned the move into.
    while (i + 1 < rows.size() && rows[i + 1].family == rows[i].family) ++i;
  }
  MirrorAssistants(g, G, V);
  RewindReversal(g, G, V);
}

void GrabVictim(Game& g, int p, int v, int contact) {
  p = ScenePlayer(g, p);
  v = ScenePlayer(g, v);
  if (p == 0 || v == 0 || p == v) return;
  PainSound(g, v, 0.5);
  ProduceSound(g, g.sLowImpact[Rnd(g, 1, 2)], g.pX[v], g.pY[v], 0.5);
  if (g.pHP[v] < 100) g.pHP[v] = 100;
  g.pMind[p] += 25;
  g.pMind[v] -= 100;
  g.pGrappling[p] = v;
  g.pGrappler[v] = p;
  g.pStretched[v] = 0;
  g.pGrapple[p] = 0;
  g.pGrappleAssist[p] = g.pGrappleAssist[v] = 0;
  if (contact == 4) {
    ExecuteMove(g, p, v, kAnimDrag, 0);
    return;
  }
  ChangeAnim(g, v, kAnimHurt);
  g.pSell[v] = kSellGrabbed;
  const int assistant = FindAssistance(g, p, v);
  if (assistant > 0) {
    g.pGrappleAssist[p] = assistant;
    ChangeAnim(g, assistant, kAnimHeld);
    g.pFoc[assistant] = v;
  }
  const int second = FindDoubleVictim(g, p, v);
  if (second > 0) {
    g.pGrappleAssist[v] = second;
    ChangeAnim(g, second, kAnimHeld);
    g.pFoc[second] = p;
  }
  // Two players lunging at each other lock hands instead.
  const bool reaching = g.pAnimFrame[v] == kPoseGrabLunge || g.pAnimFrame[v] == kPoseGrab;
  if (assistant == 0 && second == 0 && reaching && g.pDir[v] != g.pDir[p] && g.pPlatform[v] == g.pPlatform[p]) {
    ExecuteMove(g, p, v, kAnimTestOfStrength, 0);
  }
  g.pStagger[v] = g.pX[p] + g.pDir[p] * 0.75 * (g.pScale[p] + g.pScale[v]) / 2;
}
