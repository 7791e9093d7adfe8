/*
 * Settles a blow at the floor: it scans the player slots for a body that is low, in line and under
 * the blow, then takes its health and mind, plays the sounds and picks its reaction. GroundPosture
 * decides which bodies count, and RisingImmunity takes out those getting up. The attacker's pSting
 * arms the blow and is cleared on a hit, so a miss leaves it armed for a later call. ImpactChecks
 * has to run while both fighters still carry their old animation codes, because it reads them.
 */
#include "strikes/ground_impacts.h"

#include <algorithm>
#include <string>

#include "animation/animation_step.h"
#include "animation/input_calls.h"
#include "animation/object_calls.h"
#include "animation/posture.h"
#include "animation/strike_calls.h"
#include "characters/relationships.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/trace.h"
#include "strikes/impacts.h"
#include "strikes/stat_effects.h"

namespace {

constexpr int kStatStrength = 2;

bool Dying(int code) { return code == 100 || code == 101; }

// Whether a is p's focus or anger target, whom a search stops at.
bool Chosen(const Game& g, int p, int a) { return a > 0 && (a == g.pFoc[p] || a == g.pAnger[p]); }

// The posture of candidate v as attacker p's blow at the floor sees it.
int GroundPosture(Game& g, int p, int v) {
  // Postures below 2 end as 0 on return, so a body that AttackViable rates 1 is no target here.
  int posture = AttackViable(g, v);
  if (g.pAnim[p] == kAnimGroundGrab) {
    if (Dying(g.pAnim[v])) posture = 4;
    if (g.pGrappling[v] != 0 || g.pGrappler[v] != 0) posture = 0;
    if (g.pPlatform[p] == 0 && g.pPlatform[v] > 0) posture = 0;
    // From a platform the grab needs both on the same one, whereas other blows can still reach
    // down to a body on the floor.
    if (g.pPlatform[p] > 0 && g.pPlatform[v] != g.pPlatform[p]) posture = 0;
    if (posture == 2) posture = 0;  // the grab reaches only for a body down on the ground
  } else if (Dying(g.pAnim[v])) {
    posture = 0;
  }
  if (g.pPlatform[v] > 0 && g.pPlatform[v] != g.pPlatform[p]) posture = 0;
  return posture >= 2 ? posture : 0;
}

// Blows that land without shaking what the body lies on: the grab, stomps and a swing at the floor.
bool Shakes(int code) { return code != 400 && code != 1201 && code != 1203 && code != 1207 && code != 1194; }

}  // namespace

void FindGroundImpacts(Game& g, int attacker, double impactX, double range, double pain, int weapon) {
  (void)range;
  const int p = ScenePlayer(g, attacker);
  if (p == 0 || g.pSting[p] <= 0) return;
  const int code = g.pAnim[p];
  const int tolerance = code == kAnimGroundGrab ? 15 : 10;
  int victim = 0;
  for (int v = 1; v <= g.no_plays && v <= kMaxPlayers; ++v) {
    // A later slot replaces an earlier one, so the highest fitting slot wins unless the search
    // meets the focus or anger target and stops there.
    if (Chosen(g, p, victim)) break;
    if (v == p || g.pActive[v] <= 0) continue;
    const bool foe = g.pTeam[v] != g.pTeam[p] && g.charRelationship[CharOf(g, p)][CharOf(g, v)] <= 0;
    if (!(foe || Chosen(g, p, v) || g.pMental[p] > 0)) continue;
    if (!InLine(g, p, v, tolerance) || RisingImmunity(g, v) != 0) continue;
    if (GroundPosture(g, p, v) == 0) continue;
    if (TouchingBody(g, v, impactX, g.pY[p], 50) != 0) victim = v;
  }
  if (victim == 0) return;
  const int v = victim;
  const double strength = g.pStat[p][kStatStrength];
  const bool heavy = pain > 200;
  PainSound(g, v, heavy ? 0.75 : 0.5);
  const int sound = heavy ? RndOr(g, 3, 4) : RndOr(g, 1, 2);
  ProduceSound(g, g.sLowImpact[static_cast<size_t>(sound)], g.pX[v], g.pY[v], strength / 100);

  // Pain 100 at strength 80 gives 80, and a run-up adds 80 / 4 to make 100. The division is whole,
  // so 81 would gain 20.
  int scaled = TruncInt(pain / 100 * strength);
  if (g.pRunUp[p] > 0) scaled = scaled + scaled / 4;
  g.pHealth[v] -= scaled * g.optPain;
  g.pMind[v] -= scaled * g.optPain;
  g.pMind[p] += scaled / 2.0;
  AttackStatEffects(g, p, v);
  if (weapon > 0) WeaponImpact(g, p, v, 0, weapon);
  // Tested before the reaction further down replaces the dying code.
  if (code == kAnimGroundGrab && Dying(g.pAnim[v])) {
    ChokeVoice(g, v, 0.5);
    g.pDead[v] = 0;
    g.pHealth[v] = std::max(g.pHealth[v], 2500.0);
    ChangeRelationship(g, CharOf(g, p), CharOf(g, v), 1);
  }
  ImpactChecks(g, p, v);
  ChangeAnim(g, v, GroundReaction(g, v));
  g.pHurtTim[v] = scaled > 200 ? 5 : 2;
  if (Shakes(code)) {
    ShakePlatform(g, v, 1);
    FindSmashes(g, v, 0, -2);
  }
  if (code == kAnimGroundGrab) {
    g.pGrappling[p] = v;
    g.pGrappler[v] = p;
    g.pStretched[v] = 0;
    g.pGrapple[p] = 0;
    // Comes after ImpactChecks, which looks for the grab code on the attacker to leave existing
    // grapples alone.
    ChangeAnim(g, p, kAnimBesideBody);
  }
  g.pSting[p] = 0;
}

int GroundReaction(Game& g, int p) {
  p = SafePlayer(p);
  const int a = g.pAnim[p], t = g.pAnimTim[p];
  int reaction = 69;
  if (a == -1 || (a == 50 && t <= 5) || a == 51 || a == 52 || (a == 53 && t >= 6) || (a == 55 && t >= 8) ||
      a == 68 || a == 90 || a == 100 || a == 1205 || a == 1208 || a == 1301)
    reaction = 68;
  if (a == 96) reaction = 79;
  g.pStagger[p] = g.pX[p];
  if (Tracing(g)) {
    Trace(g, "anim " + std::to_string(a) + " (at animTim " + std::to_string(t) + " with frame " +
               std::to_string(g.pAnimFrame[p]) + ") caused reaction " + std::to_string(reaction));
  }
  return reaction;
}

int RisingImmunity(Game& g, int p) {
  p = SafePlayer(p);
  if (g.pDT[p] > 0 || g.pDead[p] != 0) return 0;
  const int a = g.pAnim[p];
  if (g.pControl[p] == 0) return BetweenInclusive(a, 90, 98) ? 1 : 0;
  // A human is shielded only while pressing: codes 93, 94 and 98 need an action, the others accept
  // a direction too.
  if (BetweenInclusive(a, 90, 92) || BetweenInclusive(a, 95, 97)) return DirPressed(g, p) || ActionPressed(g, p) ? 1 : 0;
  if (a == 93 || a == 94 || a == 98) return ActionPressed(g, p) ? 1 : 0;
  return 0;
}
