#include "animation/platform_states.h"

#include <algorithm>
#include <cmath>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/facing.h"
#include "animation/platforms.h"
#include "animation/player_calls.h"
#include "animation/strike_calls.h"
#include "characters/character_tables.h"
#include "characters/pose_tables.h"
#include "characters/scene_calls.h"
#include "animation/object_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/cells.h"
#include "world/world_tests.h"

namespace {

constexpr int kStatAgility = 4;
constexpr int kSeatLieOn = -1;
constexpr int kAgendaFollow = 1, kAgendaFetchWeapon = 4;
constexpr int kButtonPlayer = 1, kTouchPlayer = 2;
constexpr int kTopPhase = 100;  // the timer of the climb over the cage top once the hands are over
constexpr double kClimbSpeed = 0.5;  // feet per frame along a cage face
constexpr int kFaceInsideFront = 13, kFaceOutsideFront = 23;
constexpr int kBloodStyle = 5;

// The poses of one kind of cage face: taking hold, hanging, the two of the climb and the two of
// the climb over the top.
struct FacePoses {
  int start, hang, climbA, climbB, overA, overB;
};
constexpr FacePoses kSidePoses = {688, 691, 690, 689, 697, 699};
constexpr FacePoses kInsideFrontPoses = {274, 684, 685, 686, 693, 695};
constexpr FacePoses kOutsideFrontPoses = {215, 681, 683, 682, 692, 694};

const FacePoses& PosesOf(int face) {
  if (face == kFaceInsideFront) return kInsideFrontPoses;
  if (face == kFaceOutsideFront) return kOutsideFrontPoses;
  return kSidePoses;
}

bool OutsideSideFace(int face) { return face == 21 || face == 22; }

// round(random x n): 0..n, both ends half as likely.
int RoundedDraw(Game& g, double n) { return TruncInt(Round(RandomDecimal(g, 0, n))); }

// A footstep on the climb, of one of the two middle step sounds, at a random soft volume.
void ClimbStep(Game& g, int p) {
  ProduceSound(g, g.sStep[3 + RoundedDraw(g, 1)], g.pX[p], g.pY[p], RandomDecimal(g, 0, 1) / 2);
}

// The rattle of a hand or foot on the cage, and the piece it shakes.
void CageRattle(Game& g, int p, double loudness) {
  ProduceSound(g, g.sCageStep, g.pX[p], g.pY[p], RandomDecimal(g, 0, 1) / loudness);
  ShakeCage(g, g.pPlatform[p], 5, 5);
}

void SetPose(Game& g, int p, int pose, int easing) {
  g.pAnimFrame[p] = pose;
  g.pTransition[p] = easing;
}

// Both arms but the near upper arm, drawn in front of the front fence.
void ArmsOverFence(Game& g, int p) {
  for (int limb : {kRightArmFirst, kRightArmFirst + 1, kRightArmLast, kLeftArmFirst + 1, kLeftArmLast}) {
    g.pLimbZ[p][limb] = 5000;
  }
}

void RightArmAt(Game& g, int p, double depth) {
  for (int limb = kRightArmFirst; limb <= kRightArmLast; ++limb) g.pLimbZ[p][limb] = depth;
}

// The unbroken item stacked on item n, the last in slot order; 0 none.
int StackedOn(const Game& g, int n) {
  int found = 0;
  for (int m = 1; m <= std::min(g.no_items, kMaxItems); ++m) {
    if (m != n && g.iStacked[m] == n && g.iBroken[m] == 0) found = m;
  }
  return found;
}

// The end of a climb onto an item: on up the pile, or standing (or lying) on top.
void ArriveOnItem(Game& g, int p) {
  const int item = SceneItem(g, g.pPlatform[p] - kItemPlatform);
  ChangeAnim(g, p, kAnimPerched);
  RiskSlip(g, p);
  const int above = item > 0 ? StackedOn(g, item) : 0;
  if (above > 0) {
    const int type = ItemTypeOf(g, above);
    MountPlatform(g, p, kItemPlatform + above, TruncInt(g.iX[above]), TruncInt(g.iY[above] - g.iHeight[type]),
                  TruncInt(g.iZ[above] + 2));
    g.pGround[p] = g.iGround[above];
  } else {
    ChangeAnim(g, p, kAnimIdle);
    g.pAnimTim[p] = -5;
    const int type = ItemTypeOf(g, item);
    const bool human = g.pControl[p] > 0;
    const int agenda = g.pAgenda[p];
    if (item > 0 && g.iSeat[type] == kSeatLieOn && (human || (agenda != kAgendaFollow && agenda != kAgendaFetchWeapon))) {
      ChangeAnim(g, p, kAnimLyingDown);
      g.pAnimTim[p] = 4;
      if (type == kItemBed) g.pDir[p] = g.iDir[item] >= 0 ? -1 : 1;
    }
    if (g.pGrappling[p] > 0) ChangeAnim(g, p, kAnimTieUp);
    if (g.pGrappler[p] > 0) ChangeAnim(g, p, kAnimHeld);
  }
  if (g.pAnim[p] != kAnimLyingDown && Rnd(g, 0, 10) == 0) ChangeStat(g, g.pChar[p], kStatAgility, 1);
  // A new walk target, so that the climber does not walk straight off again.
  const int foc = ScenePlayer(g, g.pFoc[p]);
  if (g.pControl[p] <= 0 || g.pMental[p] > 0) {
    g.pTY[p] = g.pY[p] - g.optOffsetY;
  } else if (g.pControl[p] == kButtonPlayer && foc > 0) {
    g.pTX[p] = g.pX[foc];
  } else if (g.pControl[p] == kTouchPlayer) {
    g.pTX[p] = g.pX[p] + 30 * g.pDir[p];
    g.cTouchSX[1] = g.cTouchX[1];
    g.cTouchSY[1] = g.cTouchY[1];
  }
}

// 30: climbing onto an item, hands first, then a knee, then crouched on top.
void ClimbOntoItem(Game& g, int p) {
  const int t = g.pAnimTim[p];
  const int item = SceneItem(g, g.pPlatform[p] - kItemPlatform);
  g.pExcusedItems[p] = 1;
  if (t == 1) ProduceSound(g, g.sSwing, g.pX[p], g.pY[p], 0.25);
  SetPose(g, p, t < 4 ? kPoseClimbOntoItem : (t < 7 ? kPoseClimbOntoItemKnee : kPoseCrouched), 3);
  if (t <= 6) g.pLimbOffsetA[p][kLimbBody] += 35 + (g.pScale[p] - 100);
  if (t == 3 || t == 6 || t == 9) ClimbStep(g, p);
  if (t == 7 && item > 0) {
    WobbleItem(g, item);
    ProduceSound(g, g.sItem, g.iX[item], g.iY[item], RandomDecimal(g, 0, 1));
    ProduceSound(g, g.sThud, g.pX[p], g.pY[p], 0.25);
  }
  if (t <= 1 && g.pGrappling[p] == 0 && g.pGrappler[p] == 0) FaceTarget(g, p, g.pPlatformX[p]);
  g.pX[p] += (g.pPlatformX[p] - g.pX[p]) / 10;
  if (g.pY[p] > g.pPlatformY[p]) g.pY[p] += (g.pPlatformY[p] - g.pGround[p]) / 10;
  const bool stacked = item > 0 && g.iStacked[item] > 0;
  g.pOverrideZ[p] = t <= 4 && !stacked ? g.pGround[p] : g.pPlatformZ[p];
  if (t >= 10) ArriveOnItem(g, p);
}

// 31: crouched on the cage top, until a push along the cage takes it down one face.
void Perched(Game& g, int p) {
  // Only the cage has a top to perch on; anywhere else the player stands.
  if (!CageFace(g.pPlatform[p])) {
    ChangeAnim(g, p, kAnimIdle);
    return;
  }
  g.pExcusedWorld[p] = 1;
  g.pExcusedItems[p] = 1;
  SetPose(g, p, kPoseCrouched, 3);
  FaceTarget(g, p, g.pTX[p]);
  g.pOverrideZ[p] = g.pPlatformZ[p];
  if (g.pAnimTim[p] >= 3) FindPerchDismounts(g, p);
}

// 32: climbing down off an item backwards, to the landing point on the floor.
void ClimbOffItem(Game& g, int p) {
  const int t = g.pAnimTim[p];
  if (t == 1) ProduceSound(g, g.sSwing, g.pX[p], g.pY[p], 0.25);
  if (t == 0 && std::fabs(g.pPlatformX[p] - g.pX[p]) > 5) {
    FaceTarget(g, p, g.pPlatformX[p]);
    g.pDir[p] = -g.pDir[p];
  }
  SetPose(g, p, t < 4 ? kPoseClimbOntoItemKnee : (t < 7 ? kPoseClimbOntoItem : kPoseStanding), 3);
  if (t <= 3) g.pLimbOffsetA[p][kLimbBody] += 50;
  if (t <= 6) g.pLimbOffsetA[p][kLimbBody] += g.pScale[p] - 100;
  if (t == 3 || t == 6 || t == 9) ClimbStep(g, p);
  if (t == 8) ProduceSound(g, g.sThud, g.pX[p], g.pY[p], 0.5);
  if (t == 9) {
    g.pBounceTarget[p] = 5;
    g.pBounceState[p] = 1;
  }
  const double gap = g.pPlatformX[p] - g.pX[p];
  double step = gap / 5;
  if (std::fabs(step) < 2) step = std::clamp(gap, -2.0, 2.0);
  g.pX[p] += step;
  if (g.pY[p] < g.pGround[p]) g.pY[p] = std::min(g.pGround[p], g.pY[p] + (g.pGround[p] - g.pPlatformY[p]) / 10);
  const int old = SceneItem(g, g.pOldPlatform[p] - kItemPlatform);
  g.pOverrideZ[p] = t <= 3 && old > 0 ? g.iGround[old] + 1 : g.pPlatformZ[p];
  g.pExcusedItems[p] = 1;
  if (t >= 10) {
    g.pX[p] = g.pPlatformX[p];
    g.pY[p] = g.pOldY[p] = g.pGround[p];
    ChangeAnim(g, p, kAnimLanding);
    RiskSlip(g, p);
  }
}

// 33: the crouch of a landing, then standing.
void Landing(Game& g, int p) {
  SetPose(g, p, kPoseLanding, 3);
  if (g.pAnimTim[p] >= 2) {
    ChangeAnim(g, p, kAnimIdle);
    g.pAnimTim[p] = -3;
  }
}

// Which way the climber's controls move it on its face this frame: -1 up, +1 down, for each
// pull that applies (an up and a down in one frame cancel out), and along the front fence.
struct ClimbPull {
  double up = 0, down = 0, along = 0;
};

ClimbPull Pulls(Game& g, int p, int face) {
  ClimbPull pull;
  const int port = std::clamp(g.pGamepad[p], 0, 4);
  const bool mental = g.pMental[p] > 0;
  const bool buttons = g.pControl[p] == kButtonPlayer && !mental;
  const bool touch = g.pControl[p] == kTouchPlayer && !mental;
  const bool always = (touch && g.cTouch[1] > 0) || g.pControl[p] <= 0 || mental;
  const bool vertical = always || (buttons && (g.padUp[port] > 0 || g.padDown[port] > 0));
  const bool horizontal = always || (buttons && (g.padLeft[port] > 0 || g.padRight[port] > 0));
  const double feet = g.pTY[p] + g.optOffsetY;
  const double x = g.pX[p], tx = g.pTX[p];
  if (vertical && face == kFaceInsideFront) {
    // From inside, toward the fence (south) is up it.
    const double r = touch ? g.pY[p] : g.cageY[3] + 15;
    if (feet > r || (buttons && g.padDown[port] > 0)) pull.up = 1;
    if (feet < r || (buttons && g.padUp[port] > 0)) pull.down = 1;
  }
  if (vertical && face == kFaceOutsideFront) {
    const bool computer = g.pControl[p] <= 0 || mental;
    const double r = computer ? g.cageY[3] : g.pY[p];
    const double slack = computer ? 0 : 1;
    if (feet > r + slack) pull.down = 1;
    if (feet < r - slack) pull.up = 1;
  }
  if (horizontal) {
    const bool right = tx > x + 1, left = tx < x - 1;
    if (face == 11 || face == 22) {
      if (right) pull.down = 1;
      if (left) pull.up = 1;
    } else if (face == 12 || face == 21) {
      if (right) pull.up = 1;
      if (left) pull.down = 1;
    } else if (right || left) {
      pull.along = right ? 1 : -1;
    }
  }
  return pull;
}

// 35: hanging on a cage face and climbing it; collision keeps it on the face and ends the state
// at the top or the foot.
void OnCageFace(Game& g, int p) {
  const int face = g.pPlatform[p];
  if (!CageFace(face)) {
    ChangeAnim(g, p, kAnimIdle);
    return;
  }
  const FacePoses& poses = PosesOf(face);
  const int t = g.pAnimTim[p];
  if (t <= 2) SetPose(g, p, poses.start, 2);
  if (t == 0) CageRattle(g, p, 5);
  if (t <= 5) g.pY[p] -= 1;
  if (t >= 3) {
    SetPose(g, p, poses.hang, 3);
    const ClimbPull pull = Pulls(g, p, face);
    g.pY[p] += (pull.down - pull.up) * kClimbSpeed;
    g.pX[p] += pull.along;
    if (pull.up > 0 || pull.down > 0 || pull.along != 0) {
      g.pSpeaking[p] = 1;
      SetPose(g, p, g.pWalkTim[p] <= 6 ? poses.climbA : poses.climbB, 3);
      if (g.pWalkTim[p] == 6 || g.pWalkTim[p] == 12) {
        ProduceSound(g, g.sCageStep, g.pX[p], g.pY[p], RandomDecimal(g, 0, 1) / 6);
      }
      if (g.pWalkTim[p] > 12) {
        g.pWalkTim[p] = 0;
        ShakeCage(g, face, 5, 5);
      }
      ++g.pWalkTim[p];
    }
  }
  g.pExcusedItems[p] = 1;
}

// 36: over the cage top: the hands go over (and may slip back), then the body, then perched.
void OverTheTop(Game& g, int p) {
  const int face = g.pPlatform[p];
  const FacePoses& poses = PosesOf(face);
  if (g.pAnimTim[p] == 0) CageRattle(g, p, 5);
  if (g.pAnimTim[p] < kTopPhase) {
    SetPose(g, p, g.pWalkTim[p] >= 5 ? poses.overB : poses.overA, 3);
    if (face == kFaceInsideFront) ArmsOverFence(g, p);
    if (OutsideSideFace(face)) RightArmAt(g, p, (100 + g.pGround[p] / 100) * 1000);
    ++g.pWalkTim[p];
    if (g.pWalkTim[p] >= 9) {
      g.pWalkTim[p] = 0;
      CageRattle(g, p, 1);
    }
    if (g.pAnimTim[p] >= 10) {
      const int r = Rnd(g, -10, 100);
      if (r <= 1) g.pAnimTim[p] = kTopPhase;
      if (r == 3 || r == 4) {
        // The grip slips and the climber comes back down onto its face.
        PainSound(g, p, 0.5);
        ProduceSound(g, g.sCageSmash, g.pX[p], g.pY[p], 0.25);
        DismountCage(g, p, face);
        g.pAnimTim[p] = 6;
        return;
      }
    }
  }
  if (g.pAnimTim[p] >= kTopPhase) {
    if (g.pAnimTim[p] == kTopPhase) {
      g.pPlatformY[p] -= 85;
      CageRattle(g, p, 1);
    }
    SetPose(g, p, kPoseClimbingOut, 3);
    if (face == kFaceInsideFront) g.pPlatformZ[p] = g.cageY[3] + 1;
    if (OutsideSideFace(face)) g.pPlatformZ[p] = g.pGround[p];
    g.pX[p] += (g.pPlatformX[p] - g.pX[p]) / 3;
    if (g.pAnimTim[p] >= kTopPhase + 5) ChangeAnim(g, p, kAnimPerched);
  }
  g.pY[p] += (g.pPlatformY[p] - g.pY[p]) / 3;
  g.pOverrideZ[p] = g.pPlatformZ[p];
  g.pExcusedWorld[p] = 1;
  g.pExcusedItems[p] = 1;
}

// 37: from the cage top down onto a face, to hang at the face's top.
void DownOntoFace(Game& g, int p) {
  const int face = g.pPlatform[p];
  const FacePoses& poses = PosesOf(face);
  const int t = g.pAnimTim[p];
  if (face == 12 || face == 21) g.pDir[p] = 1;
  if (face == 11 || face == 22) g.pDir[p] = -1;
  if (t == 0) CageRattle(g, p, 5);
  if (t <= 1) SetPose(g, p, kPoseClimbingOut, 3);
  if (t >= 2 && t <= 5) {
    SetPose(g, p, poses.overA, 3);
    if (OutsideSideFace(face)) RightArmAt(g, p, g.pGround[p] * 1000);
    g.pY[p] += (g.pPlatformY[p] - g.pY[p]) / 6;
  }
  if (t <= 5) {
    if (face == kFaceInsideFront) {
      g.pPlatformZ[p] = g.cageY[3] - 1;
      ArmsOverFence(g, p);
    }
    if (face == kFaceOutsideFront) g.pPlatformZ[p] = g.cageY[3] + 1;
    if (OutsideSideFace(face)) g.pPlatformZ[p] = g.pGround[p];
  }
  // A climber that slipped back from the top comes down slower.
  const int easing = t >= 6 && g.pOldAnim[p] == kAnimCageOver ? 5 : 3;
  if (t >= 6) {
    if (t == 6) ShakeCage(g, face, 5, 5);
    SetPose(g, p, poses.hang, easing);
    if (t <= 8 && poses.hang == kPoseCageSide) {
      g.pLimbOffsetA[p][kRightArmFirst + 1] -= 45;
      g.pLimbOffsetA[p][kLeftArmFirst + 1] -= 45;
    }
    g.pY[p] += (g.pPlatformY[p] - g.pY[p]) / easing;
  }
  if (t >= 2) g.pX[p] += (g.pPlatformX[p] - g.pX[p]) / (2.0 * easing);
  if (t >= 7 + easing) {
    ChangeAnim(g, p, kAnimCageHang);
    g.pAnimTim[p] = 5;
    g.pY[p] = g.pPlatformY[p];
  }
  g.pOverrideZ[p] = g.pPlatformZ[p];
  g.pExcusedWorld[p] = 1;
  g.pExcusedItems[p] = 1;
}

// Whether a climber's feet are high enough above its floor line to be in danger.
bool HighUp(const Game& g, int p) { return g.pY[p] < g.pGround[p] - 10; }

// Now and then a climber high on the cage loses its grip; the command translation drops it.
void LosingGrip(Game& g, int p) {
  const int a = g.pAnim[p];
  if (a < kAnimCageHang || a > kAnimCageDown || !HighUp(g, p) || g.matchPromo != 0) return;
  if (Rnd(g, 0, 1000) == 0) {
    PainSound(g, p, 0.5);
    g.pHP[p] = 0;
  }
  if (Rnd(g, 0, 100) == 0) ChangeStat(g, g.pChar[p], kStatAgility, 1);
}

// The guards on the walls fire at inmates climbing out of the yard and at outsiders climbing in.
void GuardFire(Game& g, int p) {
  const int a = g.pAnim[p];
  const bool climbing = a == kAnimPerched || (a >= kAnimCageHang && a <= kAnimCageDown);
  if (!climbing || !HighUp(g, p) || g.pRole[p] == kRoleWarden || g.matchPromo != 0) return;
  const int face = g.pPlatform[p];
  int r = Rnd(g, -2, 100);
  const bool outsideFace = face >= 21 && face <= 23, insideFace = face >= 11 && face <= 13;
  if ((g.pRole[p] == kRoleInmate && outsideFace) || (g.pRole[p] == kRoleCivilian && insideFace)) r = 99;
  if (r <= 0) ProduceSound(g, g.sGunshot, g.pX[p], g.pY[p], 0.5 + RandomDecimal(g, 0, 1) / 2);
  if (r != 1) return;
  ProduceSound(g, g.sGunshot, g.pX[p], g.pY[p], 1);
  PainSound(g, p, 0.5 + RandomDecimal(g, 0, 1) / 2);
  const bool high = Rnd(g, 0, 1) == 0;
  const Sound& impact = high ? g.sHighImpact[Rnd(g, 1, 2)] : g.sLowImpact[Rnd(g, 1, 2)];
  ProduceSound(g, impact, g.pX[p], g.pY[p], 0.25 + RandomDecimal(g, 0, 1) / 2);
  SpurtFromLimb(g, p, kLimbBody, 0, kBloodStyle, 0.25 + RandomDecimal(g, 0, 1) / 2);
  SpurtFromLimb(g, p, Rnd(g, 2, 13), 0, kBloodStyle, 0.1 + RandomDecimal(g, 0, 1) / 2);
  g.pHealth[p] -= Rnd(g, 100, 1000);
  RiskInjury(g, p, 0, 1);
  ImpactChecks(g, 0, p);
}

}  // namespace

void PlatformStates(Game& g, int p) {
  if (g.pAnim[p] == kAnimClimbOnto) ClimbOntoItem(g, p);
  if (g.pAnim[p] == kAnimPerched) Perched(g, p);
  if (g.pAnim[p] == kAnimClimbOff) ClimbOffItem(g, p);
  if (g.pAnim[p] == kAnimLanding) Landing(g, p);
  if (g.pAnim[p] == kAnimCageHang) OnCageFace(g, p);
  if (g.pAnim[p] == kAnimCageOver) OverTheTop(g, p);
  if (g.pAnim[p] == kAnimCageDown) DownOntoFace(g, p);
  LosingGrip(g, p);
  GuardFire(g, p);
}
