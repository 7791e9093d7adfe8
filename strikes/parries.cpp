/*
 * Decides whether a strike that found its victim turns into a hold, for either side. RiskParry
 * rules out pairs that cannot parry, makes one draw against ParryChance and picks the catch from
 * the pose the strike is shown in. On a catch the victim becomes the mover of ExecuteMove and the
 * attacker the one held; AttackMoves goes the other way and lets the attacker carry on into a
 * move. Neither returns a result, so callers learn it from the attacker's pAnim.
 */
#include "strikes/parries.h"

#include <algorithm>
#include <string>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/facing.h"
#include "animation/grapple_calls.h"
#include "animation/posture.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "animation/object_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/trace.h"

namespace {

constexpr int kStatStrength = 2, kStatIntelligence = 3;
constexpr int kMoveAnkleLock = 420;


template <size_t N>
bool Listed(const int (&list)[N], int pose) {
  return std::find(std::begin(list), std::end(list), pose) != std::end(list);
}

// The striking poses a facing victim can catch: hand strikes shown as the straight punch, hand
// strikes kept as they are, and kicks shown as the front kick.
constexpr int kCaughtAsPunch[] = {26, 32, 243, 304, 305, 311, 548, 656, 936, 974};
constexpr int kCaughtAsShown[] = {314, 319, 665, 934, 937, 959, 961, 972};
constexpr int kCaughtAsKick[] = {119, 321, 323, 326, 726, 729, 730, 733, 942};
// Kicks whose hips and legs jump straight to the caught pose.
constexpr int kSnapLegs[] = {726, 729, 730};

// Whether each of the two faces the other.
bool FaceToFace(Game& g, int a, int v) { return Facing(g, a, g.pX[v]) && Facing(g, v, g.pX[a]); }

// The striker's weapon sounds against the catch; a sharp catcher with empty hands takes it, and
// what the striker still holds may slip.
void Disarm(Game& g, int a, int v) {
  const int w = HeldWeapon(g, a);
  if (w == 0 || g.weapWear[w] != 0) return;
  ProduceSound(g, g.weapSound[HeldType(g, a)], g.pX[a], g.pY[a], 0.25);
  // A stat of 50 or less cannot draw above 50, so such a catcher leaves the weapon alone; at 148
  // about two draws in three succeed.
  if (HeldWeapon(g, v) == 0 && Rnd(g, 0, g.pStat[v][kStatIntelligence]) > 50) {
    g.pHolding[v] = g.pHolding[a];
    // Ownership is stored with the player and with the weapon, so both change together, and the
    // striker's hand is emptied before DropWeapon is called.
    g.weapHolder[w] = v;
    g.pHolding[a] = 0;
  }
  DropWeapon(g, a, 200);
}

}  // namespace

int ParryChance(Game& g, int attacker, int victim) {
  const int a = SafePlayer(attacker), v = SafePlayer(victim);
  // A victim of size 50 or less (bad data) leaves nothing to divide by: no catch.
  if (g.pScale[v] - 50 <= 0) return kNoParry;
  // A lower value means a likelier catch. Intelligence 90 gives 60; an attacker of size 75 against
  // a victim of 100 scales that by 25 / 50 to 30.
  int chance = TruncInt(150 - g.pStat[v][kStatIntelligence]);
  chance = TruncInt(chance * ((g.pScale[a] - 50) / (g.pScale[v] - 50)));
  const int w = HeldWeapon(g, a);
  if (w > 0 && g.weapWear[w] == 0) chance = TruncInt(chance / 2.0);
  return chance;
}

void RiskParry(Game& g, int attacker, int victim) {
  const int a = ScenePlayer(g, attacker), v = ScenePlayer(g, victim);
  if (a == 0 || v == 0) return;
  const int code = g.pAnim[a];
  if (code == kAnimRiding || code == 1117 || BetweenInclusive(code, 1180, 1189)) return;
  if (g.pPlatform[a] != g.pPlatform[v] || g.pGrappling[v] != 0 || g.pGrappler[v] != 0) return;
  if (g.pRun[v] > 1 || g.pDizzy[v] > 0 || g.pBlind[v] > 0 || g.pRole[a] == kRoleWarden) return;
  if (AttackViable(g, v) > 2) return;
  const int chance = ParryChance(g, a, v);
  if (Tracing(g)) Trace(g, "Risking parry with chance of " + std::to_string(chance) + "...");
  // Draws that truncate to 0 through 3 are a catch: a value of 60 succeeds about 4 times in 60,
  // and a positive value of 3 or less succeeds every time.
  if (chance == kNoParry || TruncInt(RandomDecimal(g, 0, chance)) > 3) return;
  const int f = g.pAnimFrame[a];
  if (FaceToFace(g, a, v)) {
    int catcher = 0, caught = f;
    if (Listed(kCaughtAsPunch, f)) {
      catcher = kPoseCatchHigh;
      caught = kPosePunch;
    } else if (Listed(kCaughtAsShown, f)) {
      catcher = kPoseCatchHigh;
    } else if (Listed(kCaughtAsKick, f)) {
      catcher = kPoseCatchLow;
      caught = kPoseKick;
    }
    if (catcher != 0) {
      ExecuteMove(g, v, a, kAnimParryCatch, 0);
      // These poses are set after the move has started, so the ones picked from the strike have
      // the last word.
      g.pAnimFrame[v] = catcher;
      g.pAnimFrame[a] = caught;
      if (Listed(kSnapLegs, f)) {
        for (int limb : {1, 4, 5, 6, 7}) SharpTransition(g, a, limb, caught);
      }
      Trace(g, "PARRY EXECUTED!");
    }
  } else if (Facing(g, v, g.pX[a])) {
    if (code == 1019) ExecuteMove(g, v, a, Rnd(g, 317, 318), 0);
    if (code == 1020) ExecuteMove(g, v, a, kMoveAnkleLock, 4);
  }
  // Being held is the sign that a catch took effect; without it the strike goes on and nothing
  // below applies.
  if (g.pAnim[a] != kAnimHeld) return;
  ProduceSound(g, g.sLowImpact[5], g.pX[v], g.pY[v], g.pStat[a][kStatStrength] / 90);
  // A caught leg does not put the weapon within the catcher's grasp, so kicks and the ankle lock
  // skip the disarming.
  if (g.pAnimFrame[v] != kPoseCatchLow && g.pAnim[v] != kMoveAnkleLock) Disarm(g, a, v);
  CounterStatEffects(g, a, v);
}

void AttackMoves(Game& g, int attacker, int victim) {
  const int a = ScenePlayer(g, attacker), v = ScenePlayer(g, victim);
  if (a == 0 || v == 0) return;
  const int c = g.pAnim[a], t = g.pAnimTim[a];
  if (g.pPlatform[a] != g.pPlatform[v] && c <= 1300) return;
  const bool opposite = g.pDir[a] != g.pDir[v];
  const int f = g.pAnimFrame[a];
  // Code 1307 goes on whenever tick and facing allow, the other three in one draw of six.
  if ((c == 1105 || c == 1106 || c == 1307 || c == 1313) && t <= 107 && opposite && (Rnd(g, 0, 5) == 0 || c == 1307))
    ExecuteMove(g, a, v, 370, 0);
  if (c == 1112 || ((c == 1107 || c == 1317) && Rnd(g, 0, 5) == 0)) ExecuteMove(g, a, v, 338, 0);
  // Code 1301 gets a second draw when the first fails: 1/6 + 5/6 x 1/2 = 7/12.
  if (opposite && (f == 672 || f == 673 || c == 1301) && (Rnd(g, 0, 5) == 0 || (c == 1301 && Rnd(g, 0, 1) == 0)))
    ExecuteMove(g, a, v, 281, 8);
  if (opposite && c == 1305 && t >= 8 && Rnd(g, 0, 1) == 0) ExecuteMove(g, a, v, 281, 14);
  if (c == 1206 || c == 1306 || c == 1309 || c == 1312 || (c == 1304 && t >= 6) || (c == 1310 && t >= 8))
    ExecuteMove(g, a, v, 378, 0);
  // A code that differs from the one read at the start shows that a move began; the attacker then
  // takes over the victim's height, ground line and platform so the two share one place.
  if (g.pAnim[a] != c) {
    g.pY[a] = g.pY[v];
    g.pGround[a] = g.pGround[v];
    g.pPlatform[a] = g.pPlatform[v];
    g.pOldY[a] = g.pY[a];
  }
}
