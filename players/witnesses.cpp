// What witnesses make of what they see: the crimes they catch a player at, who sides with whom
// after an attack, and computer players drawn to a noise or scared away from it.
#include <algorithm>
#include <cmath>
#include <string>

#include "career/mission_tables.h"
#include "characters/roster.h"
#include "animation/career_calls.h"
#include "animation/conversation_calls.h"
#include "objects/scene_objects.h"
#include "objects/scene_objects.h"
#include "players/input/targets.h"
#include "players/status.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/trace.h"
#include "world/cells.h"

namespace {

// Crime codes raised here.

constexpr int kFirstOutside = 13, kLastOutside = 15;
constexpr int kLastInsideFace = 14, kFirstOutsideFace = 21;  // the cage faces inside and outside the yard
constexpr int kStockObject = 1000;  // a conversation about an object: 1000 + its stock id

// How a regards b, which is stored apart from how b regards a. Above 0 counts as a friend here,
// below 0 as an enemy.
int Relationship(const Game& g, int a, int b) { return g.charRelationship[a][b]; }

// Either test is enough because the night runs past midnight: with bed time 22 and wake time 8,
// hours 23 and 3 are night and 12 is not.
bool Night(const Game& g) { return g.gamHours >= g.optBedTime || g.gamHours < g.optWakeTime; }

bool IsWarden(const Game& g, int p) { return g.pRole[SafePlayer(p)] == kRoleWarden; }

bool ClientIsWarden(const Game& g) {
  const int client = g.missionClient;
  return client >= 1 && client <= kMaxChars && g.charRole[client] == kRoleWarden;
}

// The floor point of a player's walk target (the target is kept optOffsetY above the feet).
double TargetGround(const Game& g, int p) { return g.pTY[p] + g.optOffsetY; }

bool InFrontOfFence(const Game& g, double ground) { return ground > g.cageY[3]; }

int ItemStock(const Game& g, int item) { return kStockObject + g.iStockID[SceneItem(g, item)]; }
int WeaponStock(const Game& g, int w) { return kStockObject + g.weapStockID[SceneWeapon(g, w)]; }

// Cell rules of the user: out of the cell at night, or lying low in it by day.
int CellRules(Game& g, int v, int cw) {
  const int cu = CharOf(g, v);
  const int cell = std::clamp(g.charCell[cu], 0, 12);
  const bool home = g.charHome[cu] == g.gamLocation;
  const bool down = g.pDT[v] > 0;
  if (Night(g) && home) {
    const double feet = GetDistance(g.pX[v], g.pGround[v], g.cellX[cell], g.cellY[cell]);
    const double target = GetDistance(g.pTX[v], TargetGround(g, v), g.cellX[cell], g.cellY[cell]);
    // At night in the home block, a player whose target is nearer the cell than its feet is on the
    // way back and is let be: feet 300 away with a target 100 away passes, while a target 400 away
    // may be caught. The random half spares some of the others for now.
    if (InsideCell(g, g.pX[v], g.pGround[v]) != cell && !down && Rnd(g, 0, 1) == 0 && target >= feet) {
      RiskPromo(g, cw, 311, 0, 1);
      return kCrimeCellRules;
    }
  } else if (Night(g)) {
    if (!down && Rnd(g, 0, 1) == 0) {
      RiskPromo(g, cw, 309, 0, 1);
      return kCrimeCellRules;
    }
  } else if (home && InsideCell(g, g.pX[v], g.pGround[v]) == cell && !down) {
    // By day the rule turns round: staying in one's own cell is the offence, unless the player is
    // down.
    RiskPromo(g, cw, 312, 0, 1);
    return kCrimeCellRules;
  }
  return 0;
}

// The mission's prop, carried for its client, is no crime in the client's eyes.
bool MissionProp(const Game& g, int w, int cw, int weapon) {
  // Only the client overlooks the prop; for another witness the same weapon is judged like any
  // other.
  if (g.gamMission < kMissionKill || cw != g.missionClient) return false;
  if (g.gamMission == kMissionDeliverWeapon) return g.weapStockID[weapon] == g.missionProp;
  if (g.gamMission == kMissionDeliverWeaponType || g.gamMission == kMissionFetchWeaponType) {
    return WeaponTypeOf(g, weapon) == g.missionProp;
  }
  (void)w;
  return false;
}

// Goes through what w can hold against v. A later match replaces an earlier one, so digging while
// holding a forbidden weapon returns kCrimeEscaping, and the order of the checks sets the ranking.
// Promos and arrests are raised only with risk set; without it the answer is worked out the same
// way except for the cell rules, which are not looked at.
int InmateCrime(Game& g, int w, int v, bool risk) {
  const bool user = v == g.matchPlayer;
  const int cw = CharOf(g, w);
  int crime = 0;
  if (risk && Rnd(g, 0, 1) == 0) crime = std::max(crime, CellRules(g, v, cw));
  const int anim = g.pAnim[v];
  if (!Night(g) && anim == kAnimAsleep && g.gamLocation != kHospital) {
    crime = kCrimeSleeping;
    if (risk) RiskPromo(g, cw, 314, 0, 0);
  }
  if (risk) {
    if (SceneItem(g, g.pCarrying[v]) > 0) RiskPromo(g, cw, 322, ItemStock(g, g.pCarrying[v]), 1);
    // Item platforms are stored as kItemPlatform plus the item's number, so zero or less here
    // means no item underfoot.
    const int platformItem = g.pPlatform[v] - kItemPlatform;
    if (platformItem > 0 && anim != kAnimLyingDown && anim != kAnimAsleep && anim != kAnimWaking) {
      RiskPromo(g, cw, 323, ItemStock(g, platformItem), 1);
    }
  }
  const int weapon = SceneWeapon(g, g.pHolding[v]);
  if (weapon > 0 && WeaponLegal(g, WeaponTypeOf(g, weapon)) <= 0 && !(user && MissionProp(g, w, cw, weapon))) {
    crime = kCrimeWeapon;
    if (risk) {
      RiskPromo(g, cw, 303, WeaponStock(g, weapon), 0);
      RiskArrest(g, kCrimeWeapon, g.weapStockID[weapon], 5);
    }
  }
  if (ItemTypeOf(g, g.pSeat[v]) == kItemMotorcycle) {
    crime = kCrimeWeapon;
    if (risk) RiskPromo(g, cw, 325, ItemStock(g, g.pSeat[v]), 1);
  }
  const int held = g.pGrappling[v];
  if (ScenePlayer(g, held) && (g.pStretched[held] != 0 || g.pAnger[held] == w) && g.gamMission != kMissionFight) {
    crime = kCrimeHolding;
    if (risk) {
      const int ch = CharOf(g, held);
      const int chance = g.charGender[CharOf(g, v)] == 0 && g.charGender[ch] == 1 ? 2 : 5;
      RiskPromo(g, cw, 324, ch, chance);
      RiskArrest(g, kCrimeHolding, ch, chance * 2);
    }
  }
  if (g.gamLocation == kYard) {
    const bool climbing = g.pPlatform[v] >= kFirstCageFace && g.pPlatform[v] <= kLastCageFace;
    const bool out = BeyondWalls(g, g.pX[v], g.pGround[v]) != 0 || InFrontOfFence(g, g.pGround[v]);
    const bool heading = BeyondWalls(g, g.pTX[v], TargetGround(g, v)) != 0 || InFrontOfFence(g, TargetGround(g, v));
    // A computer player must also be heading out, so one who is outside but walking back in is not
    // escaping. A human player counts wherever the target lies.
    if ((climbing || out) && (heading || g.pControl[v] > 0)) {
      crime = kCrimeEscaping;
      if (risk && climbing) {
        RiskPromo(g, cw, 302, 0, 1);
        RiskArrest(g, kCrimeEscaping, 0, 5);
      } else if (risk) {
        RiskArrest(g, kCrimeEscaping, 0, 0);
      }
    }
  }
  if (g.gamLocation >= kFirstOutside && g.gamLocation <= kLastOutside) {
    crime = kCrimeEscaping;
    if (risk) RiskArrest(g, kCrimeEscaping, 0, 0);
  }
  if (anim == kAnimDigging || anim == kAnimDiggingLast) {
    crime = kCrimeEscaping;
    if (risk) {
      RiskPromo(g, cw, 320, WeaponStock(g, weapon), 1);
      RiskArrest(g, kCrimeEscaping, 0, 5);
    }
  }
  if (anim == kAnimIntoTunnel || anim == kAnimOutOfTunnel) {
    crime = kCrimeEscaping;
    if (risk) RiskArrest(g, kCrimeEscaping, 0, 0);
  }
  return crime;
}

int CivilianCrime(Game& g, int w, int v, bool risk) {
  const int cw = CharOf(g, w);
  // Both ways return the crime; talk only decides whether the user may also be challenged and
  // arrested for it.
  const auto trespass = [&](bool talk) {
    if (risk && talk) {
      RiskPromo(g, cw, 318, 0, 5);
      RiskArrest(g, kCrimeTrespassing, 0, 10);
    }
    return kCrimeTrespassing;
  };
  if (g.gamLocation == kYard) {
    const int platform = g.pPlatform[v];
    const bool headingIn = BeyondWalls(g, g.pTX[v], TargetGround(g, v)) == 0 && !InFrontOfFence(g, TargetGround(g, v));
    const bool meant = headingIn || g.pControl[v] > 0;
    const bool inside = BeyondWalls(g, g.pX[v], g.pGround[v]) == 0 && !InFrontOfFence(g, g.pGround[v]);
    int crime = 0;
    if (platform >= kFirstOutsideFace && platform <= kLastCageFace && meant) crime = trespass(false);
    // Tested second so that being inside, or on an inside face, can bring the promo and arrest
    // that an outside face does not.
    if (((platform >= kFirstCageFace && platform <= kLastInsideFace) || inside) && meant) crime = trespass(true);
    return crime;
  }
  if (g.gamLocation >= 1 && g.gamLocation <= kLastPrisonPlace) return trespass(true);
  return 0;
}

}  // namespace

// Returns the crime w can hold against v, or 0. It works out whether w would look and can see,
// then judges by v's role: inmates and civilians have rules, other roles none. With promos at 0 it
// raises nothing, which is how Anger uses it. A w outside the scene needs no line of sight.
int FindCrime(Game& g, int w, int v, int promos) {
  if (!ScenePlayer(g, v)) return 0;
  const bool user = v == g.matchPlayer;
  const int cw = CharOf(g, w), cv = CharOf(g, v);
  bool looksAway = false;
  if (ScenePlayer(g, w)) {
    if (Relationship(g, cw, cv) <= 0) looksAway = Rnd(g, 0, 2) != 0;
    if (user && g.gamMission >= kMissionKill && g.gamMission != kMissionMoney &&
        (cw == g.missionClient || ClientIsWarden(g))) {
      looksAway = true;
    }
  }
  int crime = 0;
  const bool sees = w != v && !looksAway && (!ScenePlayer(g, w) || LineOfSight(g, w, v) != 0);
  if (sees) {
    const bool risk = promos > 0 && user;
    if (g.pRole[v] == kRoleInmate) crime = InmateCrime(g, w, v, risk);
    else if (g.pRole[v] == kRoleCivilian) crime = CivilianCrime(g, w, v, risk);
  }
  // A warrant replaces whatever was seen, even nothing: with gamWarrant at 5 the result is 5 when
  // w is out of sight too.
  if (user && g.gamWarrant > 0) crime = g.gamWarrant;
  return crime;
}

// Returns the lowest numbered player who qualifies, or 0. A friend of the actor does not count. A
// role above 0 asks for a witness of that role, and finds none if the actor has it too.
int FindWitness(Game& g, int actor, int victim, int role) {
  const int ca = CharOf(g, actor);
  for (int w = 1; w <= std::min(g.no_plays, kMaxPlayers); ++w) {
    if (w == actor || w == victim || FocViable(g, w) == 0) continue;
    if (Relationship(g, CharOf(g, w), ca) > 0) continue;
    if (ScenePlayer(g, actor) && LineOfSight(g, w, actor) == 0) continue;
    if (role > 0 && (g.pRole[w] != role || g.pRole[SafePlayer(actor)] == role)) continue;
    Trace(g, "Witness=" + std::to_string(w));
    return w;
  }
  return 0;
}

// Turns a computer player on the target by setting focus and anger together; human players are
// left to their own control.
void AlertPlayer(Game& g, int p, int target) {
  if (!ScenePlayer(g, p) || g.pControl[p] != 0) return;
  g.pFoc[p] = target;
  g.pAgenda[p] = 1;
  g.pAnger[p] = target;
  if (g.pCarrying[p] > 0) g.pPickUp[p] = -1;
}

// Asks each onlooker in turn. One who sees the attacker may side with the victim, then gang
// loyalty is checked, and last, with no need of sight, whether the onlooker had a quarrel with the
// victim. Promos are raised only when the user is the attacker or the victim, arrests only when
// the user attacks.
void AlertOthers(Game& g, int attacker, int victim) {
  if (!ScenePlayer(g, attacker) || !ScenePlayer(g, victim)) return;
  const int ca = CharOf(g, attacker), cv = CharOf(g, victim);
  const bool userAttacks = attacker == g.matchPlayer;
  const bool blows = g.pAnim[attacker] >= kAnimGrab;
  // Zero or one, added to the codes below: promo 104 becomes 105 and attempted murder becomes the
  // crime code after it, so those codes must stay adjacent.
  const int dead = std::clamp(g.pDead[victim], 0, 1);
  for (int w = 1; w <= std::min(g.no_plays, kMaxPlayers); ++w) {
    if (w == attacker || w == victim) continue;
    const int c = CharOf(g, w);
    if (FocViable(g, w) != 0 && LineOfSight(g, w, attacker) != 0) {
      // Siding takes one of three things: friendship with the victim, a warden facing an attacker
      // who is not one, or a witness and victim both of gender 1 with no ill will from the
      // witness.
      const bool sides = Relationship(g, c, cv) > 0 || (IsWarden(g, w) && !IsWarden(g, attacker)) ||
                         (Relationship(g, c, cv) >= 0 && g.charGender[c] == 1 && g.charGender[cv] == 1);
      bool looksAway = false;
      // This can hold back a warden too: a friend of the attacker who is no friend of the victim
      // may let the attack pass.
      if (Relationship(g, c, ca) > 0 && Relationship(g, c, cv) <= 0) looksAway = Rnd(g, 0, 1) != 0;
      if (userAttacks && (g.gamMission == kMissionKill || g.gamMission == kMissionKnockDown) &&
          (c == g.missionClient || (IsWarden(g, w) && ClientIsWarden(g)))) {
        looksAway = true;
      }
      if (sides && !looksAway) {
        AlertPlayer(g, w, attacker);
        if (IsWarden(g, w)) g.charAttacker[cv] = ca;
        if (userAttacks) {
          if (Relationship(g, c, cv) > 0) RiskPromo(g, c, 102, cv, 10);
          if (g.charGang[cv] > 0 && g.charGang[c] == g.charGang[cv]) RiskPromo(g, c, 112, cv, 10);
          if (IsWarden(g, w) && IsWarden(g, victim) && !IsWarden(g, attacker)) RiskPromo(g, c, 114, cv, 10);
          const int weapon = SceneWeapon(g, g.pHolding[attacker]);
          if (blows && IsWarden(g, w)) {
            RiskPromo(g, c, 301, 0, 10);
            RiskArrest(g, kCrimeAssault, cv, 20);
            if (weapon > 0) RiskArrest(g, kCrimeArmedAssault, g.weapStockID[weapon], 10);
            if (g.pBlood[victim] > 0 || g.pInjured[victim] > 0) RiskArrest(g, kCrimeWounding, cv, 2);
          }
          const int a = g.pAnim[attacker];
          if ((a == kAnimTaking || a == kAnimSnatching) && weapon > 0 &&
              (WeaponLegal(g, WeaponTypeOf(g, weapon)) > 0 || !IsWarden(g, w))) {
            RiskPromo(g, c, 305, kStockObject + g.weapStockID[weapon], 5);
            if (IsWarden(g, w)) RiskArrest(g, kCrimeTheft, g.weapStockID[weapon], 10);
          }
          if (g.pAnim[victim] == kAnimDyingBack || g.pAnim[victim] == kAnimDyingFront) {
            if (IsWarden(g, w)) RiskArrest(g, kCrimeAttemptedMurder + dead, cv, 1 - dead);
            else RiskPromo(g, c, 104 + dead, cv, 1);
          }
        }
        if (victim == g.matchPlayer && (!IsWarden(g, w) || Relationship(g, c, cv) > 0)) {
          RiskPromo(g, c, 122, ca, 10);
        }
      }
      // A gang stands by its own against outsiders, whoever started it.
      if (g.charGang[c] > 0 && g.charGang[ca] == g.charGang[c] && g.charGang[cv] != g.charGang[c]) {
        // Coming after the alert above, this overrides it: a computer witness who had just turned
        // on the attacker now turns on the victim.
        AlertPlayer(g, w, victim);
        if (userAttacks) RiskPromo(g, c, 122, cv, 10);
      }
    }
    if (userAttacks && blows && g.pAttacker[w] == victim && g.pAnger[w] == victim) {
      // Wardens and those on bad terms with the user get 4 for promo 119 and 2 for promo 120;
      // others get 2 and 4.
      const int k = Relationship(g, c, ca) < 0 || IsWarden(g, w) ? 4 : 2;
      RiskPromo(g, c, 119, cv, k);
      RiskPromo(g, c, 120, cv, 6 - k);
    }
  }
}

// A random half of the computer players react, leaving out the source itself. Without a scare they
// come to the spot, and wardens do so even with one; the rest flee.
void AlertToLocation(Game& g, int source, double x, double y, int scare) {
  x = std::trunc(x);
  y = std::trunc(y);
  for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
    if (v == source || g.pControl[v] != 0 || Rnd(g, 0, 1) != 0) continue;
    const bool left = g.pX[v] < x, above = g.pGround[v] < y;
    if (scare == 0 || IsWarden(g, v)) {
      // Each stops on the side it came from: for a noise at 500, a player on the left aims between
      // 400 and 500.
      g.pTX[v] = left ? x - Rnd(g, 0, 100) : x + Rnd(g, 0, 100);
      g.pTY[v] = y - g.optOffsetY + (above ? -Rnd(g, 0, 50) : Rnd(g, 0, 50));
    } else {
      const int flee = Rnd(g, g.screenWidth / 2.0, g.screenWidth);
      g.pTX[v] = left ? g.pX[v] - flee : g.pX[v] + flee;
      // Flight also leads away from the noise in depth: up towards the horizon from above it, or
      // down as far as 200 past arenaHeight from below.
      const int ground = above ? Rnd(g, g.arenaHorizon, g.pGround[v]) : Rnd(g, g.pGround[v], g.arenaHeight + 200);
      g.pTY[v] = ground - g.optOffsetY;
    }
    g.pAgenda[v] = 0;
    g.pOldAgenda[v] = 0;
    // Some of them also get the run target set to the same point as the walk target; the others
    // keep the run target they had.
    if (Rnd(g, 0, 1) == 0) {
      g.pRunX[v] = g.pTX[v];
      g.pRunY[v] = g.pTY[v];
    }
    if (g.pCarrying[v] > 0) g.pPickUp[v] = -1;
  }
}
