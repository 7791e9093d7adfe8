#include "animation/animation_step.h"

#include <algorithm>
#include <climits>

#include "animation/animation_codes.h"
#include "animation/down_states.h"
#include "animation/fall_states.h"
#include "animation/falls.h"
#include "animation/grapple_calls.h"
#include "animation/idle.h"
#include "animation/life_states.h"
#include "animation/object_states.h"
#include "animation/platform_states.h"
#include "animation/player_calls.h"
#include "animation/posture.h"
#include "animation/strike_calls.h"
#include "animation/walking.h"
#include "characters/pose_tables.h"
#include "animation/object_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"

namespace {

constexpr int kPromoDeath = 2;
constexpr int kButtonPlayer = 1;


// Whether pose is one of the list's.
template <size_t N>
bool Listed(const int (&list)[N], int pose) {
  return std::find(std::begin(list), std::end(list), pose) != std::end(list);
}

// Gestures that show on one arm while walking or hurt, and the ones that show nothing then.
constexpr int kRightArmGestures[] = {4,   131, 132, 141, 144, 150, 151, 152, 195,  196,  199,  200,  201,
                                     202, 204, 205, 480, 736, 737, 738, 739, 1001, 1023, 1061, 1062, 1070, 1071};
constexpr int kLeftArmGestures[] = {130, 143, 145, 146, 153, 154, 161, 186, 187, 190, 191, 481, 748, 749, 1040};
constexpr int kSuppressedGestures[] = {740, 741, 744, 745};

// Puts pose on limbs first..last.
void PoseLimbs(Game& g, int p, int first, int last, int pose) {
  for (int limb = first; limb <= last; ++limb) g.pLimbFrame[p][limb] = pose;
}

// One row of the animation step: a state whose code lies in first..last is run by `run`.
struct FamilyRow {
  int first, last;
  void (*run)(Game& g, int p);
};

constexpr int kLowestCode = INT_MIN, kHighestCode = INT_MAX;  // the seat rules' rows

// The families in the order the step runs them. Each row tests the code that the rows before it
// left, so a state that hands over to a later row is run by it in the same frame. The seat rules
// look at every code. Families still to come share ReturnToIdle.
constexpr FamilyRow kFamilies[] = {
    {kAnimHeld, kAnimHeld, HeldState},
    {kAnimIdle, kAnimIdle, IdleState},
    {kAnimSeated, kAnimSeated, SeatedState},
    {kAnimGettingUp, kAnimGettingUp, GettingUpState},
    {kAnimRiding, kAnimRiding, RidingState},
    {kLowestCode, kHighestCode, SeatChecks},
    {kLowestCode, kHighestCode, SeatRelease},
    {kAnimWalking, kAnimWalking, WalkingState},
    {kAnimClimbOnto, kAnimCageDown, PlatformStates},  // platforms and cage faces
    {kAnimPickUp, kAnimSettingFire, ObjectHandling},  // object handling
    {kAnimBackFallBehind, kAnimFallForward, SellsAndFalls},  // sells, hurt and falls
    {kAnimHurt, kAnimHurt, SellsAndFalls},
    {kAnimHurtOnBack, kAnimToAllFoursFall, SellsAndFalls},
    {kAnimCollapse, kAnimCollapse, SellsAndFalls},
    {kAnimCollapseToAllFours, kAnimAirborneLast, SellsAndFalls},
    {kAnimLyingBack, kAnimKipUp, DownStates},  // down, crawl and rise
    {kAnimDyingBack, kAnimOutOfTunnel, LifeStates},  // dying, crying, sleep, prayer, digging and tunnels
    {kAnimStrapOn, kAnimCountMoney, ObjectGestures},  // wearing, showing, money, vending
    {kAnimVending, kAnimVending, ObjectGestures},
    {kAnimReload, kAnimReload, ObjectGestures},
    {kAnimGrab, kAnimStandingLast, StandingMoves},      // standing grapple moves
    {kAnimGroundGrab, kAnimGroundLast, GroundMoves},    // ground moves
    {kAnimAttackFirst, kAnimAttackLast, AttackAnims},   // standing, big and running attacks, guns and swings
    {kAnimCrushFirst, kAnimCrushLast, CrushAnims},      // crushes
    {kAnimLeapAim, kAnimLeapLast, FlyingAnims},         // leaps and dives
};

// Hands the player's state to its family, row by row.
void RunFamilies(Game& g, int p) {
  for (const FamilyRow& row : kFamilies) {
    if (BetweenInclusive(g.pAnim[p], row.first, row.last)) row.run(g, p);
  }
}

// A striker or grappler closes in along the depth axis on its own line or its focus's.
void DepthDrift(Game& g, int p) {
  const int a = g.pAnim[p], tim = g.pAnimTim[p];
  const bool striking = (BetweenInclusive(a, 1001, 1179) || BetweenInclusive(a, 1190, 1299)) && tim > 100;
  const bool reaching = (a == kAnimGrab || a == kAnimGroundGrab) &&
                        (g.pControl[p] == 0 || g.pMental[p] > 0 || (g.pControl[p] == kButtonPlayer && tim > 100));
  if (!striking && !reaching) return;
  if (g.pControl[p] == kButtonPlayer && g.pMental[p] == 0) {
    const int port = std::clamp(g.pGamepad[p], 0, 4);
    if (g.pLowerFrame[p] == kPoseCrouched) return;
    if (g.padUp[port] > 0) g.pY[p] -= 1;
    if (g.padDown[port] > 0) g.pY[p] += 1;
    return;
  }
  const int foc = g.pFoc[p];
  if (!ScenePlayer(g, foc)) return;
  if (g.pGround[p] > g.pGround[foc] + 5) g.pY[p] -= 1;
  if (g.pGround[p] < g.pGround[foc] - 5) g.pY[p] += 1;
}

// While a death is announced, idle players stand in its pose.
void DeathNews(Game& g, int p) {
  if (g.screen != kScreenGame || g.matchPromo != kPromoDeath) return;
  if (g.promoTim <= 0 && g.promoPage <= 1) return;
  if (g.pAnim[p] == kAnimIdle && g.pTaunt[p] < 2) {
    g.pTaunt[p] = 2;
    g.pTauntFrame[p] = kPoseMourning;
  }
}

// How the held object is carried when no taunt shows.
void HeldObjectPoses(Game& g, int p) {
  const int w = HeldWeapon(g, p);
  const int kind = WeaponTypeOf(g, w);
  const bool wholeBody = g.pAnimFrame[p] == kPoseRelaxedStance;
  auto show = [&](int pose) { (wholeBody ? g.pAnimFrame[p] : g.pUpperFrame[p]) = pose; };
  if (kind == kWeapGuitar && g.weapWear[w] > 0) show(kPoseGuitar);
  if (g.weapGun[kind] == kGunMachine && !BetweenInclusive(g.pAnimFrame[p], 1035, 1038)) {
    show(kPoseMachineGun);
    if (g.pAnim[p] == kAnimWalking) g.pLimbOffsetA[p][kLimbBody] -= 5;
  }
  if (g.weapHold[kind] == kGripRifle && !BetweenInclusive(g.pAnimFrame[p], 1229, 1231)) show(kPoseRifle);
}

// Shows a running taunt, or the held-object poses when none runs.
void TauntOverlay(Game& g, int p, int viable) {
  --g.pTaunt[p];
  if (g.pTaunt[p] > 0 && viable == 0) g.pTaunt[p] = 0;
  if (g.pTaunt[p] <= 0) {
    g.pTauntTim[p] = 0;
    g.pTauntCycle[p] = 0;
    if (viable > 0 && HeldWeapon(g, p) > 0) HeldObjectPoses(g, p);
    return;
  }
  const bool walking = g.pAnim[p] == kAnimWalking;
  int pose = g.pTauntFrame[p];
  if (!walking) g.pTransition[p] = 3;
  ++g.pTauntTim[p];
  ++g.pTauntCycle[p];
  if (pose < 0) {
    const int k = -pose;
    // A taunt number from outside the table (a damaged weapon type row) shows nothing.
    if (k > kNoTaunts) {
      g.pTaunt[p] = 0;
      return;
    }
    if (!walking) g.pTransition[p] = g.tauntSpeed[k];
    const int hold = g.pTransition[p] + 2;
    pose = g.pTauntCycle[p] <= hold ? g.tauntAnimA[k] : g.tauntAnimB[k];
    if (g.pTauntCycle[p] >= 2 * hold && g.tauntLoop[k] != 0) g.pTauntCycle[p] = 0;
  }
  if (viable == 2) {
    g.pUpperFrame[p] = pose;
  } else {
    g.pAnimFrame[p] = pose;
  }
  PropEffects(g, p, pose, g.pHolding[p]);
  if (walking || g.pInjured[p] > 0) {
    if (Listed(kRightArmGestures, pose)) {
      PoseLimbs(g, p, kRightArmFirst, kRightArmLast, pose);
      g.pUpperFrame[p] = 0;
    } else if (Listed(kLeftArmGestures, pose)) {
      PoseLimbs(g, p, kLeftArmFirst, kLeftArmLast, pose);
      g.pUpperFrame[p] = 0;
    } else if (pose == kPoseDrinking) {
      g.pLimbFrame[p][kLimbBody] = pose;
      g.pLimbFrame[p][kLimbHead] = pose;
      PoseLimbs(g, p, kRightArmFirst, kRightArmLast, pose);
      g.pUpperFrame[p] = 0;
    } else if (Listed(kSuppressedGestures, pose)) {
      g.pUpperFrame[p] = 0;
    }
    if (g.pUpperFrame[p] != 0) {
      if (walking) g.pLimbOffsetA[p][kLimbBody] -= 5;
      if (g.pAnim[p] == kAnimSeated) g.pLimbOffsetA[p][kLimbBody] += 5;
    }
  }
  g.pSpeaking[p] = 1;
}

// The pain poses of a recent blow or a lasting injury.
void SellOverlay(Game& g, int p, int viable) {
  const int injury = g.pInjured[p];
  g.pSellTim[p] -= 1;
  if (injury >= 1 && injury <= 3) g.pSellTim[p] = 1;
  const int a = g.pAnim[p];
  if (g.pSellTim[p] <= 0 || (viable == 0 && a != 96 && a != 97)) return;
  const bool crutch = HoldsCrutch(g, p);
  if (g.pTaunt[p] <= 0) {
    if (injury == 1) {
      g.pSell[p] = 0;
      g.pLeftSell[p] = 154;
      g.pRightSell[p] = 0;
    } else if (injury == 2) {
      g.pSell[p] = 97;
      g.pLeftSell[p] = 0;
      g.pRightSell[p] = 0;
    } else if (injury == 3) {
      g.pLeftSell[p] = 0;
      g.pRightSell[p] = 0;
      if (crutch) {
        g.pSell[p] = 93;
      } else if (g.pSell[p] != 93 && g.pSell[p] != 94) {
        g.pSell[p] = Rnd(g, 93, 94);
      }
    }
  }
  if (crutch) {
    // The other hand is on the crutch.
    if (g.pLeftSell[p] == 0) g.pLeftSell[p] = g.pSell[p];
    g.pSell[p] = 0;
    g.pRightSell[p] = 0;
  }
  if (g.pSell[p] != 0) {
    g.pUpperFrame[p] = g.pSell[p];
    g.pImitateZ[p] = g.pSell[p];
  }
  if (g.pRightSell[p] != 0) PoseLimbs(g, p, kRightArmFirst, kRightArmLast, g.pRightSell[p]);
  if (g.pLeftSell[p] != 0) {
    PoseLimbs(g, p, kLeftArmFirst, kLeftArmLast, g.pLeftSell[p]);
    if (!crutch) g.pImitateZ[p] = g.pLeftSell[p];
  }
  if (g.pRightSell[p] == 96) g.pImitateZ[p] = 96;
}

// A talker holding a microphone or a phone speaks into it.
void TalkingProps(Game& g, int p, int viable) {
  bool talking;
  if (g.matchPromo > 0) {
    talking = g.promoActor[1] == p && g.promoActor[2] == 0;
  } else {
    const int f = g.pTauntFrame[p];
    talking = g.pTaunt[p] > 0 && f != 1074 && f != 1075 && f != 1076;
  }
  const int a = g.pAnim[p];
  if (!talking || HeldWeapon(g, p) == 0 || (viable == 0 && a != 96 && a != 97)) return;
  const int kind = HeldType(g, p);
  if (kind == kWeapMicrophone) PoseLimbs(g, p, kRightArmFirst, kRightArmLast, kPoseMicrophone);
  if (kind == kWeapMobilePhone || kind == kWeapPayPhone) PoseLimbs(g, p, kRightArmFirst, kRightArmLast, kPosePhone);
}

// Rough handling and a swimming head loosen the grip on whatever is held.
void AutomaticDropping(Game& g, int p) {
  const int a = g.pAnim[p];
  if (BetweenInclusive(a, 50, 89)) DropWeapon(g, p, 25);
  if (a == kAnimHeld) {
    const int grappler = g.pGrappler[p];
    if (ScenePlayer(g, grappler) && !BetweenInclusive(g.pAnim[grappler], 202, 204)) {
      DropWeapon(g, p, 25);
    }
  }
  const bool spentStrike = BetweenInclusive(a, kAnimAttackFirst, kAnimAttackLast) && g.pSting[p] == 0 && a != kAnimHandgun && a != kAnimMachineGun && a != kAnimRifle;
  if (a == 47 || a == 102 || a == 200 || a == 201 || BetweenInclusive(a, 209, 499) || spentStrike ||
      (a > 1200 && a != 1201 && a != 1207)) {
    DropWeapon(g, p, 1);
  }
  if (g.pDizzy[p] > 0 || g.pBlind[p] > 0) DropWeapon(g, p, 25);
}

}  // namespace

void ManageAnimations(Game& g, int p) {
  if (p < 0 || p > kMaxPlayers) return;
  RunFamilies(g, p);
  DepthDrift(g, p);
  DeathNews(g, p);
  if (g.screen == kScreenGame && g.pDead[p] == 0) BodilyFunctions(g, p);
  const int viable = TauntViable(g, p);
  TauntOverlay(g, p, viable);
  SellOverlay(g, p, viable);
  TalkingProps(g, p, viable);
  AutomaticDropping(g, p);
  ++g.pAnimTim[p];
}

void ChangeAnim(Game& g, int p, int anim) {
  g.pOldAnim[p] = g.pAnim[p];
  g.pAnim[p] = anim;
  g.pAnimTim[p] = 0;
}
