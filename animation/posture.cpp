/*
 * Answers yes-or-no and graded questions about what a player's current posture allows, judged
 * mainly from its animation code and the frames spent in it. The queries assign nothing to the
 * game state, and each passes its index through SafePlayer before reading the player arrays. A
 * held player has little posture of its own, so several answers come from the grappler's animation
 * instead. Only CollapseViable builds on another query, AttackViable.
 */
#include "animation/posture.h"

#include "animation/animation_codes.h"
#include "characters/pose_tables.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {


}  // namespace

// Starts from 1 and lets later matches overwrite earlier ones, so the order of the tests is part
// of the result: 1020 in a crouched pose first scores 2, then ends at 3.
int AttackViable(Game& g, int p) {
  p = SafePlayer(p);
  const int a = g.pAnim[p];
  const int t = g.pAnimTim[p];
  int c = 1;
  if (a == 95 || a == 96) c = 2;
  if (BetweenInclusive(a, 106, 108)) c = 2;
  if (a == 112 || a == 113) c = 2;
  if (a > 1000 && a < 1200 && g.pLowerFrame[p] == kPoseCrouched) c = 2;
  if (a == 1019) c = 2;
  if (a == 92 || a == 93 || a == 94 || a == 98) c = 3;
  if (a == 79) c = 3;
  if (a == 1020) c = 3;
  if (BetweenInclusive(a, 50, 59)) c = 4;
  if (a == 68 || a == 69) c = 4;
  if (a == 77) c = 4;
  if (a == 90 || a == 91) c = 4;
  if (a == 100 || a == 101) c = 4;
  // The answer changes as the move plays out: 4 through frame 4, 0 for frames 5 to 11, 2 for 12 to
  // 14, then 1.
  if (a == 99) {
    c = 0;
    if (t <= 4) c = 4;
    if (t >= 12) c = 2;
    if (t >= 15) c = 1;
  }
  if (a == 103) {
    c = 2;
    if (t >= 4) c = 3;
    if (t >= 8) c = 4;
  }
  if (a == 104) c = 4;
  if (a == 105) {
    c = 3;
    if (t >= 4) c = 2;
    if (t >= 8) c = 1;
  }
  if (a == 1101 || a == 1110) {
    if (BetweenInclusive(t, 101, 999)) c = 0;
    if (t > 1000) c = 2;
  }
  if (a == 1106 || a == 1107) {
    if (BetweenInclusive(t, 101, 999)) c = 0;
    if (t > 1000) c = 4;
  }
  if ((a == 1108 || a == 1114 || a == 1118) && t > 100) c = 0;
  if (BetweenInclusive(a, kAnimCrushFirst, kAnimCrushLast) && a != 1201 && a != 1203 && a != 1207 && BetweenInclusive(t, 101, 1000)) c = 0;
  if (BetweenInclusive(a, 1301, 1399)) c = 0;
  const int victim = SafePlayer(g.pGrappling[p]);
  // With no victim, or one not stretched, the hold scores 0.
  if (BetweenInclusive(a, 209, 399)) c = victim > 0 && g.pStretched[victim] != 0 ? 1 : 0;
  if (BetweenInclusive(a, 410, 499)) {
    c = 0;
    if (victim > 0 && g.pStretched[victim] != 0)
      c = (a == 413 || a == 416 || BetweenInclusive(a, 426, 429)) ? 4 : 2;
  }
  // The held side reads its own stretched flag, the same one its grappler reads above, so in 209
  // to 399 both get 1 or both get 0.
  if (a == -1) {
    c = 0;
    const int ga = g.pAnim[SafePlayer(g.pGrappler[p])];
    const bool stretched = g.pStretched[p] != 0;
    if (BetweenInclusive(ga, 400, 403)) c = 4;
    if (BetweenInclusive(ga, 201, 204)) c = 1;
    if (BetweenInclusive(ga, 209, 399) && stretched) c = 1;
    if (BetweenInclusive(ga, 410, 499) && stretched) c = 4;
  }
  if (a == 30 || a == 32 || a == 33) c = 0;
  if (BetweenInclusive(a, 70, 73) || BetweenInclusive(a, 80, 83)) c = 0;
  if (a == 102) c = 0;
  return c;
}

int KnockViable(Game& g, int p) {
  p = SafePlayer(p);
  const int a = g.pAnim[p];
  if (a == kAnimRiding || BetweenInclusive(a, 80, 83)) return 1;
  if (BetweenInclusive(a, 210, 399) || BetweenInclusive(a, 410, 499)) return 1;
  // Judged by the grappler's code, so both halves of a hold in these ranges get the same answer.
  if (a == kAnimHeld) {
    const int ga = g.pAnim[SafePlayer(g.pGrappler[p])];
    if (BetweenInclusive(ga, 210, 399) || BetweenInclusive(ga, 410, 499)) return 1;
  }
  return 0;
}

// Allowed unless a test below vetoes it.
int GrimaceViable(Game& g, int p) {
  p = SafePlayer(p);
  if (g.pDead[p] > 0) return 0;
  const int a = g.pAnim[p];
  const int t = g.pAnimTim[p];
  switch (a) {
    case 0: case 4: case 10: case 31: case 35: case 41: case 93: case 96: case 104: case 106: case 107:
    case 108: case 1300:
      return 0;
    default:
      break;
  }
  if ((a == 90 || a == 91) && t > 10) return 0;
  if ((a == 200 || a == 400) && t < 100) return 0;
  if (BetweenInclusive(a, 202, 205) || a == 402 || a == 403) return 0;
  if (a > 1000 && a < 1200 && t < 100) return 0;
  if (a == kAnimHeld) {
    const int ga = g.pAnim[SafePlayer(g.pGrappler[p])];
    if ((ga == 402 || ga == 403) && g.pDT[p] > g.optLieTim) return 0;
    if (BetweenInclusive(ga, 202, 204)) return 0;
  }
  return 1;
}

int CollapseViable(Game& g, int p) {
  p = SafePlayer(p);
  const int a = g.pAnim[p];
  switch (a) {
    case 0: case 4: case 6: case 10: case 31: case 33: case 35: case 36: case 37: case 41:
    case 60: case 96: case 97: case 132: case 200: case 404: case 405:
      return 1;
    default:
      break;
  }
  if (a == 201) return g.pAnimTim[p] > 3 ? 1 : 0;
  if (a == 400) return g.pGrappling[p] == 0 ? 1 : 0;
  // Only a score of 1 passes, so an attack in a crouched pose, scoring 2, is refused.
  if (BetweenInclusive(a, kAnimAttackFirst, kAnimCrushLast)) return AttackViable(g, p) == 1 ? 1 : 0;
  return 0;
}

int TauntViable(Game& g, int p) {
  p = SafePlayer(p);
  int viable = 0;
  const int a = g.pAnim[p];
  if (a == kAnimIdle || a == kAnimPerched) viable = 1;
  if (a == kAnimSeated) viable = 2;
  if (a == kAnimWalking) {
    const bool gun = g.weapGun[HeldType(g, p)] > 0 && HeldWeapon(g, p) > 0;
    // A walker qualifies through any one of these; an uninjured runner without a gun, for example,
    // needs an urge, sickness or the greeting pose.
    if (g.pRun[p] < 1 || g.pInjured[p] > 0 || g.pToiletTim[p] != 0 || g.pPukeTim[p] > 0 || gun ||
        g.pTauntFrame[p] == kPoseGreeting) {
      viable = 2;
    }
  }
  if ((a == 96 || a == 97) && g.pDT[p] <= 0) viable = 2;
  // Must come last, since it cancels whatever was granted above.
  if (g.pDizzy[p] > 0 || g.pBlind[p] > 0 || g.pDead[p] != 0) viable = 0;
  return viable;
}

int PrayerViable(Game& g, int p) {
  p = SafePlayer(p);
  int pos = 0;
  if (g.charGang[CharOf(g, p)] == 1 && g.pHolding[p] == 0) pos = 3;
  // Replaces the gang's 3 here: at x 500 a member gets 2, while below 375 gives 1 and above 625
  // gives 3.
  if (g.gamLocation == kChapel && g.pGround[p] < 280) {
    pos = 2;
    if (g.pX[p] < 375) pos = 1;
    if (g.pX[p] > 625) pos = 3;
  }
  return pos;
}
