/*
 * Decides which objects a player can reach, hand over or shoot at the hoop, and moves them between
 * hands when they are put down, dropped, snatched or swung. Possession is recorded twice, as
 * pHolding on the player and weapHolder on the object, and both records have to change together.
 * NearestWeapon ranks what WeaponRange accepts, while PutWeaponDown and DropWeapon both release
 * through LetGoOfWeapon. SnatchWeapon also settles the consequences of a theft, and WeaponImpact
 * can end with the object bursting and leaving play.
 */
#include "objects/weapon_handling.h"

#include <cmath>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/posture.h"
#include "characters/character_tables.h"
#include "characters/relationships.h"
#include "animation/career_calls.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "strikes/ground_impacts.h"
#include "strikes/impacts.h"
#include "animation/conversation_calls.h"
#include "animation/facing.h"
#include "animation/player_calls.h"
#include "characters/scene_calls.h"

namespace {

constexpr int kAgendaFetch = 4;
constexpr int kPromoDemandBack = 103, kPromoKeepTaunt = 145;
constexpr int kStatReputation = 1;
constexpr int kYardHoopX = 624;

// The floor line an object is reached at: the item it rests on, else its own.
double ReachFloor(const Game& g, int w) {
  // On an item, weapGround holds the resting height, which would put the object out of reach of
  // someone standing on the floor beside it.
  const int under = g.weapStacked[w] > 0 ? SceneItem(g, g.weapStacked[w]) : 0;
  return under > 0 ? g.iGround[under] : g.weapGround[w];
}

}  // namespace

int WeaponRange(Game& g, int p, int w, double x, double y, int offset) {
  p = SafePlayer(p);
  w = SceneWeapon(g, w);
  // Objects out of play are parked at negative heights, so they are never in reach.
  if (w == 0 || g.weapY[w] < 0) return 0;
  const int t = WeaponTypeOf(g, w);
  const int plat = g.pPlatform[p];
  // From the top of an item a player reaches what rests on that item, and nothing else.
  if (plat > 100) return g.weapStacked[w] == plat - 100 ? 1 : 0;
  // The reach is at least 30: a width of 40 with offset 2 gives 50. It grows to 100 for objects in
  // someone's hands, and for those on an item or hook when the player is on the floor.
  double reach = std::max(30.0, g.weapWidth[t] + 5.0 * offset);
  if ((g.weapHolder[w] > 0 || (g.weapStacked[w] != 0 && plat == 0)) && reach < 100) reach = 100;
  const double depth = g.weapDepth[t] + offset;
  const double floor = plat == 0 ? ReachFloor(g, w) : g.weapGround[w];
  if (!(x > g.weapX[w] - reach && x < g.weapX[w] + reach)) return 0;
  return y > floor - depth && y < floor + 10 + offset ? 1 : 0;
}

int NearestWeapon(Game& g, int p, double x, double y, int offset) {
  p = SafePlayer(p);
  if (g.no_weaps <= 0 || g.pHolding[p] > 0) return 0;
  int best = 0;
  int bestD = 999999;
  for (int w = 1; w <= g.no_weaps && w <= kMaxWeapons; ++w) {
    if (!WeaponRange(g, p, w, x, y, offset)) continue;
    // The score is distance across plus depth. Objects that are airborne or in another's hands
    // count double and ringing ones half, so a phone 60 away scores 30 and beats an object 40
    // away. Equal scores keep the lower number.
    double d = std::fabs(g.weapX[w] - x) + std::fabs(ReachFloor(g, w) - y);
    const bool airborne = g.weapStacked[w] >= 0 && g.weapY[w] <= g.weapGround[w] - 1;
    if ((g.weapHolder[w] > 0 && g.weapHolder[w] != p) || airborne) d *= 2;
    if (g.weapRinging[w] > 0) d /= 2;
    if (d < bestD) {
      best = w;
      bestD = TruncInt(d);
    }
  }
  return best;
}

// The giver must hold something and be free or already putting it down; the receiver must be free.
// In conversation the height tolerance grows from 10 to 25 and facing is ignored, but an actor
// cannot give to someone who is not one.
int GiveViable(Game& g, int p, int v, int rangeX) {
  p = SafePlayer(p);
  if (g.pHolding[p] <= 0 || p == v || !ScenePlayer(g, v)) return 0;
  if (!(TauntViable(g, p) > 0 || g.pAnim[p] == kAnimPutDown) || TauntViable(g, v) <= 0) return 0;
  if (std::fabs(g.pX[p] - g.pX[v]) >= rangeX) return 0;
  const bool talking = g.matchPromo > 0;
  if (std::fabs(g.pY[p] - g.pY[v]) > (talking ? 25 : 10)) return 0;
  if (talking) return FindActor(g, p) > 0 && FindActor(g, v) == 0 ? 0 : 1;
  return Facing(g, p, g.pX[v]) && Facing(g, v, g.pX[p]) ? 1 : 0;
}

namespace {

// The object leaves the hand, moving `flight` across as it falls: neither side keeps the other.
void LetGoOfWeapon(Game& g, int p, int w, int flight) {
  g.pHolding[p] = 0;
  g.weapHolder[w] = 0;
  g.weapWear[w] = 0;
  g.weapGravity[w] = 0;
  g.weapFlight[w] = flight;
  g.weapTargetAngle[w] = 0;
  g.weapAnim[w] = g.weapAnimTim[w] = 0;
  // With the sting flags cleared, a falling object passes players without hitting them.
  // weapStacked is left alone, so a phone with a hook number goes back to its hook.
  for (int v = 0; v <= kMaxPlayers; ++v) g.pWeapSting[v][w] = 0;
}

}  // namespace

void PutWeaponDown(Game& g, int p) {
  const int w = HeldWeapon(g, p);
  if (w > 0) LetGoOfWeapon(g, p, w, 0);
}

void DropWeapon(Game& g, int p, int risk) {
  const int w = HeldWeapon(g, p);
  // Empty hands have nothing to lose: no draw is made.
  if (w == 0) return;
  // The draw gives 0 to 999 and the object falls when it is no higher than risk, so 100 means 101
  // chances in 1000 and 0 still leaves one. The steel chair grip doubles the risk.
  const int r = static_cast<int>(g.rng.Next() * 1000);
  if (HeldGrip(g, p) == kGripSteelChair) risk *= 2;
  if (r > risk) return;
  // The object falls behind the player.
  LetGoOfWeapon(g, p, w, static_cast<int>(g.rng.Next() * 5) * -(g.pDir[p] < 0 ? -1 : 1));
  // A player with pControl 0 sets out to fetch what was lost, unless it was let go on purpose.
  // pPickUp names an object as 100 plus its number.
  if (g.pControl[p] == 0 && g.pAnim[p] != kAnimPutDown && g.pAnim[p] != kAnimThrow) {
    g.pAgenda[p] = kAgendaFetch;
    g.pPickUp[p] = 100 + w;
  }
}

void SnatchWeapon(Game& g, int p, int v, int w) {
  p = ScenePlayer(g, p);
  w = SceneWeapon(g, w);
  if (p == 0 || w == 0) return;
  v = ScenePlayer(g, v);
  // The old holder's hand is emptied only if it really holds this object, so a stale v cannot lose
  // something else.
  if (v > 0 && g.pHolding[v] == w) g.pHolding[v] = 0;
  ProduceSound(g, g.weapSound[WeaponTypeOf(g, w)], g.pX[p], g.pY[p], 0.25);
  g.pHolding[p] = w;
  g.weapHolder[w] = p;
  g.weapWear[w] = 0;
  // A hook number is negative and survives, so the phone can return to its hook later.
  if (g.weapStacked[w] > 0) g.weapStacked[w] = 0;
  if (g.weapRinging[w] > 0) AnswerPhone(g, p, w);
  g.pPickUp[p] = 0;
  // An object that lay loose, or was already the player's own, changes hands without any of the
  // penalties below.
  if (v == 0 || v == p) return;
  // Taken out of another player's hands: a theft.
  const int id = g.weapStockID[w];
  g.pMind[v] -= 500;
  g.pMind[p] += 100;
  ChangeStat(g, CharOf(g, p), kStatReputation, Rnd(g, 0, 1));
  ChangeStat(g, CharOf(g, v), kStatReputation, -1);
  const int posture = AttackViable(g, v);
  if (posture > 0) {
    ImpactChecks(g, p, v);
    if (posture >= 3) {
      ChangeAnim(g, v, GroundReaction(g, v));
    } else {
      ChangeAnim(g, v, kAnimHurt);
      g.pSell[v] = 101;
      g.pSellTim[v] = 0;
      // The victim is pushed 30 in the direction the snatcher faces.
      g.pStagger[v] = g.pX[v] + 30 * (g.pDir[p] < 0 ? -1 : 1);
    }
    g.pHurtTim[v] = 3;
  }
  // A warden's seizure is treated differently: the victim does not go after the object and the
  // relationship does not suffer.
  const bool wardenTook = g.pRole[p] == kRoleWarden;
  if (g.pControl[v] == 0 && !wardenTook) {
    g.pAgenda[v] = kAgendaFetch;
    g.pPickUp[v] = 100 + w;
  }
  if (p == g.matchPlayer) {
    RiskPromo(g, CharOf(g, v), kPromoDemandBack, 1000 + id, 2);
    if (g.pRole[v] == kRoleWarden) RiskArrest(g, kCrimeTheft, id, 2);
  }
  if (v == g.matchPlayer) RiskPromo(g, CharOf(g, p), kPromoKeepTaunt, 1000 + id, wardenTook ? 5 : 2);
  const int vc = CharOf(g, v);
  if (!wardenTook && g.matchPromo == 0 && g.charPromo[vc] != kPromoDemandBack && Rnd(g, 0, 2) == 0) {
    ChangeRelationship(g, vc, CharOf(g, p), -1);
  }
}

void WeaponImpact(Game& g, int attacker, int victim, int bodyPart, int level) {
  attacker = ScenePlayer(g, attacker);
  victim = ScenePlayer(g, victim);
  const int w = HeldWeapon(g, attacker);
  // Rejecting levels of 0 and below also protects the divisions by level further down.
  if (attacker == 0 || victim == 0 || w == 0 || level <= 0) return;
  const int a = g.pAnim[attacker];
  // A worn object counts only in animations 1201 to 1399.
  if (g.weapWear[w] != 0 && !(a >= 1201 && a <= 1399)) return;
  const int kind = WeaponTypeOf(g, w);
  ProduceSound(g, g.weapSound[kind], g.pX[attacker], g.pY[attacker], 1.0 / level);
  // Higher levels are weaker, and the division drops fractions before fire doubles the result:
  // damage 10 at level 3 gives 3, or 6 when burning.
  int pain = g.weapDamage[kind] / level;
  const bool burning = g.weapFire[w] > 0;
  double headY = g.pY[victim];
  const int head = g.pLimb[victim][kHead];
  if (ValidHandle(g.display, head)) headY = g.display.y[head] - g.camY;
  if (burning) {
    ProduceSound(g, g.sIgnite, g.pX[attacker], g.pY[attacker], 0.75);
    pain *= 2;
    PainSound(g, victim, 1);
    RiskHeadDamage(g, victim, 1);
    RiskInjury(g, victim, 0, -1);
    CreateSpurt(g, 10, RandomDecimal(g, 0, 1), 0, 0, g.pX[victim], headY, g.pGround[victim] + Rnd(g, -1, 1));
    if (Rnd(g, 0, 3) == 0) ChangeStat(g, CharOf(g, attacker), kStatReputation, 1);
  }
  g.pHealth[victim] -= pain * g.optPain;
  g.pHP[victim] -= pain;
  g.pMind[victim] -= pain;
  g.pMind[attacker] += pain / 2.0;
  if (Rnd(g, 0, 10) == 0) ChangeStat(g, CharOf(g, attacker), kStatReputation, 1);
  if (AttackViable(g, victim) <= 2) g.pDT[victim] += AddDT(g, pain);
  if (bodyPart == 1) {
    RiskHeadDamage(g, victim, level == 1 ? 1 : 0);
  } else {
    ImpactSpurt(g, victim, kHips);
  }
  if (level == 1) RiskInjury(g, victim, 0, -1);
  if (kind == kWeapFork || kind == kWeapKnife || kind == kWeapSword) {
    CreateSpurt(g, 5, 0.1 + RandomDecimal(g, 0, 1) / 2, 0, Rnd(g, 1, 360), g.pX[victim], headY, g.pGround[victim] + 1);
  }
  if (kind == kWeapWaterBottle) SpurtFromLimb(g, attacker, kRightHand, 0, 3, RandomDecimal(g, 0, 1) / 2);
  if (kind == kWeapBeerBottle) SpurtFromLimb(g, attacker, kRightHand, 0, 4, RandomDecimal(g, 0, 1) / 2);
  // A higher c makes a burst rarer: an ordinary burning object in animation 1001 gets 10 * 3 / 2 =
  // 15. This comes last because the object may be removed, and the blast is credited to the
  // attacker.
  int c = kind == kWeapExplosive ? 2 : 10;
  if ((a >= 1001 && a <= 1299) || a == 424) c *= 3;
  if (burning) c /= 2;
  if (g.no_explosions > 0 && g.weapExplode[kind] > 0 && Rnd(g, 0, c) == 0) {
    CreateExplosion(g, g.weapExplode[kind], 1, 1, g.weapX[w], g.pGround[victim], 0);
    if (g.exRotor >= 1 && g.exRotor <= kMaxEffects) g.exCause[g.exRotor] = attacker;
    RemoveWeapon(g, w);
  }
}

int BasketViable(Game& g, int p) {
  p = SafePlayer(p);
  if (g.gamLocation != kYard || g.pGround[p] >= g.arenaHorizon + 115) return 0;
  if (std::fabs(g.pX[p] - kYardHoopX) > 300) return 0;
  if (g.pX[p] == kYardHoopX) return 1;
  // Left of the hoop the player must face right, and right of it left; exactly under it, either
  // way will do.
  return (g.pX[p] < kYardHoopX) == (g.pDir[p] > 0) ? 1 : 0;
}
