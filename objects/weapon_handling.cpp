#include "objects/weapon_handling.h"

#include <cmath>

#include "animation/animation_codes.h"
#include "animation/posture.h"
#include "conversations/conversations.h"
#include "objects/held_objects.h"
#include "players/player_cycle.h"
#include "players/status.h"
#include "shell/sound.h"
#include "strikes/impacts.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

constexpr int kAnimPutDown = 45;
constexpr int kAnimThrow = 46;
constexpr int kAgendaFetch = 4;

}  // namespace

int WeaponRange(Game& g, int p, int w, double x, double y, int offset) {
  p = SafePlayer(p);
  w = SceneWeapon(g, w);
  if (w == 0 || g.weapY[w] < 0) return 0;
  const int t = WeaponTypeOf(g, w);
  const int plat = g.pPlatform[p];
  if (plat > 100 && g.weapStacked[w] != plat - 100) return 0;
  double reach = g.weapWidth[t] + 5.0 * offset;
  if (reach < 30) reach = 30;
  if ((g.weapHolder[w] > 0 || (g.weapStacked[w] != 0 && plat == 0)) && reach < 100) reach = 100;
  double floor = g.weapGround[w];
  const int under = g.weapStacked[w] > 0 ? SceneItem(g, g.weapStacked[w]) : 0;
  if (under > 0) floor = g.iGround[under];
  if (std::fabs(x - g.weapX[w]) > reach) return 0;
  return y >= floor - g.weapDepth[t] - offset && y <= floor + 10 + offset ? 1 : 0;
}

int NearestWeapon(Game& g, int p, double x, double y, int offset) {
  p = SafePlayer(p);
  if (g.no_weaps <= 0 || g.pHolding[p] > 0) return 0;
  int best = 0;
  int bestD = 999999;
  for (int w = 1; w <= g.no_weaps && w <= kMaxWeapons; ++w) {
    if (!WeaponRange(g, p, w, x, y, offset)) continue;
    double d = std::fabs(x - g.weapX[w]) + std::fabs(y - g.weapY[w]);
    if (g.weapHolder[w] > 0 || g.weapY[w] < g.weapGround[w]) d *= 2;
    if (d < bestD) {
      best = w;
      bestD = TruncInt(d);
    }
  }
  return best;
}

int GiveViable(Game& g, int p, int v, int rangeX) {
  p = SafePlayer(p);
  if (g.pHolding[p] <= 0 || p == v || !ScenePlayer(g, v)) return 0;
  if (!(TauntViable(g, p) > 0 || g.pAnim[p] == 45) || TauntViable(g, v) <= 0) return 0;
  if (std::fabs(g.pX[p] - g.pX[v]) >= rangeX) return 0;
  const bool talking = g.matchPromo > 0;
  if (std::fabs(g.pGround[p] - g.pGround[v]) > (talking ? 25 : 10)) return 0;
  if (talking) return FindActor(g, p) > 0 && FindActor(g, v) == 0 ? 0 : 1;
  return Facing(g, p, g.pX[v]) && Facing(g, v, g.pX[p]) ? 1 : 0;
}

void DropWeapon(Game& g, int p, int risk) {
  const int w = HeldWeapon(g, p);
  if (w == 0) return;
  if (HeldGrip(g, p) == kGripSteelChair) risk *= 2;
  if (static_cast<int>(g.rng.Next() * 1000) > risk) return;
  // The weapon leaves the hand for the floor: neither side of the link may keep the other.
  g.pHolding[p] = 0;
  g.weapHolder[w] = 0;
  g.weapWear[w] = 0;
  if (g.pControl[p] == 0 && g.pAnim[p] != kAnimPutDown && g.pAnim[p] != kAnimThrow) {
    g.pAgenda[p] = kAgendaFetch;
    g.pPickUp[p] = 100 + w;
  }
}

void WeaponImpact(Game& g, int attacker, int victim, int bodyPart, int divisor) {
  attacker = ScenePlayer(g, attacker);
  victim = ScenePlayer(g, victim);
  const int w = HeldWeapon(g, attacker);
  if (attacker == 0 || victim == 0 || w == 0 || g.weapWear[w] != 0 || divisor <= 0) return;
  const int kind = WeaponTypeOf(g, w);
  ProduceSound(g, g.weapSound[kind], g.pX[victim], g.pY[victim], 1.0 / divisor);
  double pain = static_cast<double>(g.weapDamage[kind]) / divisor;
  if (g.weapFire[w] > 0) pain *= 2;
  g.pHealth[victim] -= pain * g.optPain;
  g.pHP[victim] -= pain;
  g.pMind[victim] -= pain;
  g.pMind[attacker] += pain / 2;
  if (AttackViable(g, victim) <= 2) g.pDT[victim] += AddDT(g, pain);
  if (bodyPart == 1) RiskHeadDamage(g, victim, TruncInt(1.0 / divisor));
  if (Rnd(g, 0, 10) == 0) ChangeStat(g, CharOf(g, attacker), 1, 1);
}
