/*
 * Finds whom a blow, shot, grab or spit meets and carries out what follows. FindImpacts scans the
 * slots with PostureFor, ContactFor and InLine, then runs ImpactChecks for broken grapples, lost
 * seats, grudges and alarm, and RiskParry after it. The code the attacker is left with then leads
 * to StrikeHit, GrabVictim or the spit. pSting arms a blow and is cleared once a victim is found,
 * and setting pHP to 0 is how a blow knocks someone down. Heights are screen y, so a smaller
 * number is higher up.
 */
#include "strikes/impacts.h"

#include <algorithm>
#include <cmath>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/conversation_calls.h"
#include "animation/falls.h"
#include "animation/grapple_calls.h"
#include "animation/input_calls.h"
#include "animation/object_calls.h"
#include "animation/player_calls.h"
#include "animation/posture.h"
#include "animation/sells.h"
#include "animation/strike_calls.h"
#include "career/mission_tables.h"
#include "characters/relationships.h"
#include "characters/scene_calls.h"
#include "animation/career_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/trace.h"
#include "strikes/ground_impacts.h"
#include "strikes/parries.h"
#include "strikes/stat_effects.h"
#include "world/cells.h"
#include "world/world_tests.h"

namespace {

constexpr int kStatReputation = 1, kStatStrength = 2, kStatAgility = 4;
constexpr int kYard = 7;
constexpr int kBloodStyle = 5;

bool GunShot(int code) { return BetweenInclusive(code, 1180, 1189); }
bool StrikeCode(int code) { return code > 1000 && code < 1200; }
bool MoveCode(int code) { return BetweenInclusive(code, 210, 399) || BetweenInclusive(code, 410, 499); }

// A whole number drawn uniformly from 0 to below n.
int Uniform(Game& g, double n) { return TruncInt(RandomDecimal(g, 0, n)); }

// The roll that makes a blow critical or a knock-down: likelier the stronger the striker.
int StrengthRoll(Game& g, int p) { return Uniform(g, (150 - g.pStat[p][kStatStrength]) / 2); }

// Whether a is p's focus or anger target, whom a search stops at.
bool Chosen(const Game& g, int p, int a) { return a > 0 && (a == g.pFoc[p] || a == g.pAnger[p]); }

// A foe of p, or one p means to hit whatever their ties.
bool FairTarget(const Game& g, int p, int v) {
  const bool foe = g.pTeam[v] != g.pTeam[p] && g.charRelationship[CharOf(g, p)][CharOf(g, v)] <= 0;
  return foe || Chosen(g, p, v) || g.pMental[p] > 0;
}

// The posture of candidate v as attacker p's kind of blow sees it.
int PostureFor(Game& g, int p, int v) {
  // Some kinds of blow draw random numbers here, so two calls for the same pair can differ.
  // FindImpacts asks once for each candidate.
  const int code = g.pAnim[p], a = g.pAnim[v];
  int posture = AttackViable(g, v);
  if ((a == 100 || a == 101) && code != kAnimGrab) posture = 0;
  if (code == kAnimMachineGun && BetweenInclusive(a, 70, 73) && g.pAnimTim[v] < 5) posture = Rnd(g, 0, 1);
  if (GunShot(code)) {
    // A human's bullet passes over victims off the screen, while a computer's can still hit them.
    if (g.pControl[p] > 0 && OnScreen(g, g.pX[v], g.pGround[v], 0) == 0) posture = 0;
    if (LineOfSight(g, p, v) == 0) posture = 0;
  }
  if (code == kAnimGrab) {
    if (g.pGrappling[v] != 0 || g.pGrappler[v] != 0) posture = 0;
    // A strike already under way, without a run-up, shakes off the grab unless the draw is 2.
    if (StrikeCode(a) && g.pAnimTim[v] > 100 && g.pRunUp[v] <= 0 && Rnd(g, 0, 2) <= 1) posture = 0;
    if (g.gamLocation == kYard) {
      const double fence = g.cageY[3];
      if (BeyondWalls(g, g.pX[p], g.pGround[p]) != BeyondWalls(g, g.pX[v], g.pGround[v]) ||
          (g.pGround[p] > fence) != (g.pGround[v] > fence))
        posture = 0;
    }
  }
  if (code == kAnimRiding && g.pPlatform[v] > 0) posture = 0;
  return posture;
}

// The contact class at which impactY meets candidate v of posture `posture`, 0 none.
int ContactFor(const Game& g, int p, int v, int posture, double impactY) {
  const int code = g.pAnim[p];
  const double head = LimbHeight(g, v, kLimbHead), body = LimbHeight(g, v, kLimbBody), feet = g.pY[v];
  int contact = 0;
  if (posture == 1 || posture == 2) {
    const double reachDown = posture == 2 && code > 1100 && code < 1200 ? 150 : 100;
    // Feet at 300 and head at 150 give a top of 130. In posture 2 with the head at 230 the top is
    // 200, or 150 for codes 1101 to 1199, so those blows still meet a lowered body.
    const double top = std::min(head - 20, feet - reachDown);
    // More than 20 above the body limb counts as the head, as does any accepted height for codes
    // 1190 and 1193.
    if (impactY > top && impactY < feet - 10)
      contact = impactY < body - 20 || code == 1190 || code == 1193 ? kContactHead : kContactBody;
    if (BetweenInclusive(g.pAnim[v], 35, 37) && impactY >= head - 20 && impactY <= feet + 20) contact = kContactHead;
  }
  if (code == kAnimSplash && contact == kContactHead) contact = kContactBody;
  if ((posture == 3 || posture == 4) && g.pPlatform[v] > 0 && g.pPlatform[v] != g.pPlatform[p] &&
      impactY >= head - 35 && impactY <= feet + 20)
    contact = kContactRaised;
  return contact;
}

// The impact sound of a blow: head blows crack, body blows thump.
void ImpactSound(Game& g, int v, int contact, int number, double vol) {
  const auto& family = contact == kContactHead ? g.sHighImpact : g.sLowImpact;
  ProduceSound(g, family[static_cast<size_t>(std::clamp(number, 1, 5))], g.pX[v], g.pY[v], vol);
}

// The damage, reaction and push of p's blow on v with base pain `pain`.
void StrikeHit(Game& g, int p, int v, int attackDir, int contact, double reach, double gap, double impactY,
               double pain, int weapon) {
  // Kept because DoubleImpact can put the attacker into kAnimHurt before the later tests on the
  // kind of blow.
  const int code = g.pAnim[p];
  const double strength = g.pStat[p][kStatStrength];
  // Pain 300 at strength 80 becomes 240, a run-up makes it 300 and a critical roll 600, which
  // moves it up to the heaviest sounds.
  pain = TruncInt(pain * strength / 100);
  if (g.pRunUp[p] > 0) pain = TruncInt(pain * 1.25);
  if (StrengthRoll(g, p) <= 1) pain = TruncInt(pain * 2);

  if (GunShot(code)) {
    PainSound(g, v, 1);
    ImpactSound(g, v, g.rng.Coin() ? kContactHead : kContactBody, Rnd(g, 1, 2), 0.25 + RandomDecimal(g, 0, 0.5));
  } else if (pain >= 500) {
    PainSound(g, v, 1);
    ImpactSound(g, v, contact, 5, strength / 90);
  } else if (pain >= 200) {
    PainSound(g, v, 0.75);
    ImpactSound(g, v, contact, RndOr(g, 3, 4), strength / 90);
  } else {
    PainSound(g, v, 0.5);
    ImpactSound(g, v, contact, RndOr(g, 1, 2), strength / 90);
  }
  if (contact == kContactHead) RiskHeadDamage(g, v, TruncInt(pain / 100));
  if (code == kAnimHeadbutt) RiskHeadDamage(g, p, 0);

  g.pHealth[v] -= pain * g.optPain;
  // GetDT reads the health just lowered, so the same blow tends to keep a worn victim down longer.
  g.pDT[v] = GetDT(g, v, pain);
  g.pMind[v] -= pain * g.optPain;
  g.pMind[p] += pain / 2;
  AttackStatEffects(g, p, v);
  // Pain 100 against reputation 50 takes 2 x 100 = 200, so a higher reputation holds out longer.
  g.pHP[v] -= pain / 50 * (150 - g.pStat[v][kStatReputation]);

  // A fresh roll, apart from the critical one: 0 or 1 knocks the victim down, and up to 5 does on
  // a platform. The other conditions do so whatever the roll.
  const int knock = StrengthRoll(g, p);
  if (knock <= 1 || (knock <= 5 && g.pPlatform[v] > 0) || BetweenInclusive(g.pAnim[v], 70, 73) || g.pRunUp[v] > 0 ||
      BetweenInclusive(code, 1101, 1179) || BetweenInclusive(code, 1190, 1194))
    g.pHP[v] = 0;
  // Has to see the victim's own strike code and tick, which the change to a hurt code further down
  // replaces.
  if (!GunShot(code)) DoubleImpact(g, p, v);
  if (weapon > 0) WeaponImpact(g, p, v, contact, weapon);
  if (GunShot(code)) {
    // The blood spurts where the shot went in, in any direction.
    const double size = 0.1 + RandomDecimal(g, 0, 0.5);
    const int angle = Rnd(g, 1, 360);
    CreateSpurt(g, kBloodStyle, size, 0, angle, g.pX[v], impactY, g.pGround[v] + 1);
    RiskInjury(g, v, 0, 1);
    if (Rnd(g, 0, 10) == 0) ChangeStat(g, CharOf(g, p), kStatReputation, 1);
  }

  ChangeAnim(g, v, AttackViable(g, v) >= 3 ? GroundReaction(g, v) : kAnimHurt);
  g.pHurtTim[v] = pain > 200 ? 5 : 2;
  // Reach 60 and gap 40 push by 30: the deeper inside its reach a blow lands, the further the
  // victim goes, with 10 as the least.
  double push = (reach - gap) * 1.5;
  if (code == kAnimStrikeBehindLow) push = (0.85 * g.pScale[p] - gap) * 1.5;
  if (GunShot(code)) push = 50;
  push = std::max(push, 10.0);
  g.pStagger[v] = g.pX[v] + attackDir * g.pDir[p] * push;
  g.pSell[v] = GetSellAnim(g, v, contact);
  g.pSellTim[v] = 0;
  AttackMoves(g, p, v);

  const int vehicle = code == kAnimRiding ? SeatItem(g, p) : 0;
  if (vehicle > 0) {
    ProduceSound(g, g.iSound[ItemTypeOf(g, vehicle)], g.pX[p], g.pY[p], RandomDecimal(g, 0, 0.5));
    WobbleItem(g, vehicle);
    if (g.rng.Coin()) ChangeAnim(g, p, kAnimSeated);
    g.pHP[v] = 0;
  }
}

// Lets go of whoever helps `p` hold, or is held beside `p`.
void ReleaseAssistant(Game& g, int p) {
  const int a = ScenePlayer(g, g.pGrappleAssist[p]);
  g.pGrappleAssist[p] = 0;
  if (a > 0) ChangeAnim(g, a, kAnimIdle);
}

// Both partners of a stretched hold take their release codes and stop where they stand.
void ReleaseBoth(Game& g, int grappler, int held) {
  ChangeAnim(g, grappler, g.pReleaseAnim[grappler]);
  ChangeAnim(g, held, g.pReleaseAnim[held]);
  g.pStagger[grappler] = g.pX[grappler];
  g.pStagger[held] = g.pX[held];
}

// Cuts the link between a grappler and the one it holds, and lets go of both sides' helpers.
void Unlink(Game& g, int grappler, int held) {
  g.pGrappling[grappler] = 0;
  g.pGrappler[held] = 0;
  ReleaseAssistant(g, grappler);
  ReleaseAssistant(g, held);
}

// A blow breaks the grapples the victim is in, whether it holds someone or is held.
void BreakGrapples(Game& g, int v) {
  // The victim's own code tells how it holds its partner. Codes 200 to 209 send the partner
  // staggering, 400 to 403 leave a held one hurt on its back, and a stretched move releases both.
  // Whatever the code, the link is cut at the end.
  const int held = ScenePlayer(g, g.pGrappling[v]);
  if (held > 0) {
    const int a = g.pAnim[v];
    if (BetweenInclusive(a, 200, 209)) {
      ChangeAnim(g, held, kAnimHurt);
      g.pSell[held] = 29;
      g.pStagger[held] = g.pX[held] - g.pDir[held] * 30;
    } else if (BetweenInclusive(a, 400, 403) && g.pAnim[held] == kAnimHeld) {
      ChangeAnim(g, held, kAnimHurtOnBack);
      Trace(g, "Broke victim out of ground grapple");
    } else if (MoveCode(a) && g.pStretched[held] != 0) {
      ReleaseBoth(g, v, held);
      g.pAnimTim[held] = -5;
    }
    Unlink(g, v, held);
  }
  // The same from the other side, where the holder's code decides. The holder's tick of -5 delays
  // it by five ticks before its new code reaches 0.
  const int holder = ScenePlayer(g, g.pGrappler[v]);
  if (holder > 0) {
    const int a = g.pAnim[holder];
    if (BetweenInclusive(a, 200, 209)) {
      ChangeAnim(g, holder, kAnimIdle);
      g.pAnimTim[holder] = -5;
    } else if (BetweenInclusive(a, 400, 403)) {
      if (g.pAnim[v] == kAnimHeld) ChangeAnim(g, v, kAnimHurtOnBack);
      ChangeAnim(g, holder, kAnimIdle);
      g.pAnimTim[holder] = -5;
    } else if (MoveCode(a) && g.pStretched[v] != 0) {
      ReleaseBoth(g, holder, v);
      g.pAnimTim[holder] = -5;
    }
    Unlink(g, holder, v);
  }
}

// Whether a and v are the two sides of the running fight challenge, whose blows raise nothing.
bool ChallengeBout(const Game& g, int a, int v) {
  // matchPlayer is a slot, while missionTarget is a character number and so is compared with
  // pChar.
  const auto side = [&](int p) { return p == g.matchPlayer || (g.missionTarget > 0 && g.pChar[p] == g.missionTarget); };
  return g.gamMission == kMissionFight && side(a) && side(v);
}

}  // namespace

void FindImpacts(Game& g, int attacker, int attackDir, double range, double impactY, double pain, int weapon) {
  const int p = ScenePlayer(g, attacker);
  if (p == 0 || g.pSting[p] <= 0) return;
  const int code = g.pAnim[p];
  // Range is a percentage of body size: 50 at scale 120 reaches 60.
  const double reach = TruncInt(range / 100 * g.pScale[p]);
  const int tolerance = code == kAnimGrab || g.pOldAnim[p] == kAnimGroggy ? 15 : 10;
  const double x = g.pX[p];
  const int dir = g.pDir[p] < 0 ? -1 : 1;
  int victim = 0, contact = 0;
  for (int v = 1; v <= g.no_plays && v <= kMaxPlayers; ++v) {
    if (Chosen(g, p, victim)) break;
    if (v == p || g.pActive[v] <= 0 || !FairTarget(g, p, v)) continue;
    // Facing right with attackDir -1, a victim 40 to the left gives -40 x 1 x -1 = 40 and so
    // counts as ahead. Up to 5 on the wrong side is still accepted.
    const double ahead = (g.pX[v] - x) * dir * attackDir;
    if (ahead < -5 || std::fabs(g.pX[v] - x) >= reach) continue;
    const int c = ContactFor(g, p, v, PostureFor(g, p, v), impactY);
    if (c != 0 && InLine(g, p, v, tolerance)) {
      victim = v;
      contact = c;
    }
  }
  if (victim == 0) return;
  const int v = victim;
  const double gap = std::fabs(g.pX[v] - x);
  // A shot that met the victim just above its head is brought down to head height, where the blood
  // then starts.
  impactY = std::max(impactY, LimbHeight(g, v, kLimbHead));

  ImpactChecks(g, p, v);
  RiskParry(g, p, v);
  // Read again because a broken grapple or a parry may have changed the attacker's code. If it is
  // no longer positive nothing lands, yet pSting is still cleared.
  const int now = g.pAnim[p];
  if (now > 0 && now != kAnimGrab && now != kAnimSpit) {
    StrikeHit(g, p, v, attackDir, contact, reach, gap, impactY, pain, weapon);
  } else if (now == kAnimGrab && g.pGrappler[p] == 0) {
    GrabVictim(g, p, v, contact);
  } else if (now == kAnimSpit && (contact == kContactHead || contact == kContactBody)) {
    PainSound(g, v, 1);
    g.pBlind[v] = Rnd(g, 25, 250);
    g.pStagger[v] = g.pX[v] + g.pDir[p] * 20;
    ChangeAnim(g, v, kAnimHurt);
    g.pSell[v] = GetSellAnim(g, v, contact);
    g.pSellTim[v] = 0;
  }
  g.pSting[p] = 0;
}

void ImpactChecks(Game& g, int attacker, int victim) {
  const int v = ScenePlayer(g, victim);
  if (v == 0) return;
  const int a = ScenePlayer(g, attacker);
  const int code = a > 0 ? g.pAnim[a] : 0;
  // Either grab sets up a hold of its own, so it skips breaking grapples and does not knock down a
  // seated or climbing victim.
  const bool grab = a > 0 && (code == kAnimGrab || code == kAnimGroundGrab);
  if (!grab) BreakGrapples(g, v);
  if (g.pControl[v] == 0 && g.pHP[v] > 0 && g.pReaction[v] == 0 && AttackViable(g, v) < 3)
    g.pReaction[v] = g.libAssault[static_cast<size_t>(Rnd(g, 0, 15))];
  g.pTaunt[v] = 0;
  if (!grab && (g.pSeat[v] > 0 || CageFace(g.pPlatform[v]))) g.pHP[v] = 0;
  const int seat = SceneItem(g, g.pSeat[v]);
  if (seat > 0 && g.iRider[seat] == v) g.iRider[seat] = 0;
  g.pSeat[v] = 0;
  if (a == 0 || code == kAnimGroundGrab) return;

  const int ca = CharOf(g, a), cv = CharOf(g, v);
  const bool user = a == g.matchPlayer;
  // Has to be read before pAnger is overwritten with the attacker below. It finds a third player
  // who shares a mutual feud with the victim.
  const int third = ScenePlayer(g, g.pAnger[v]);
  if (user && third > 0 && third != a && g.pAnger[third] == v) RiskPromo(g, cv, 121, CharOf(g, third), 5);
  g.pAttacker[v] = a;
  // A warden's blow on someone who is not one leaves no grudge, though pAttacker is still set.
  if (!(g.pRole[a] == kRoleWarden && g.pRole[v] != kRoleWarden)) {
    g.pFoc[v] = a;
    g.pAnger[v] = a;
    g.pAgenda[v] = 1;
    if (user && g.charRelationship[cv][ca] > 0) RiskPromo(g, cv, 115, 0, 10);
    if (Rnd(g, 0, 10) == 0) ChangeRelationship(g, ca, cv, -1);
  }
  if (code != kAnimGrab) {
    g.pAcknowledge[a][v] = 2;
    g.pAcknowledge[v][a] = 2;
  }
  if (ChallengeBout(g, a, v)) return;
  if (user) {
    RiskPromo(g, cv, 101, 0, 10);
    if (g.charGang[cv] > 0) RiskPromo(g, cv, 111, 0, 10);
    if (g.pRole[v] == kRoleWarden) {
      RiskPromo(g, cv, 113, 0, 10);
      RiskArrest(g, kCrimeAssault, cv, 10);
    }
  }
  AlertOthers(g, a, v);
}

void DoubleImpact(Game& g, int attacker, int victim) {
  const int p = ScenePlayer(g, attacker), v = ScenePlayer(g, victim);
  if (p == 0 || v == 0) return;
  // The victim must be past tick 102 of a strike that is still armed and meant for p. On the way
  // through StrikeHit, ImpactChecks has usually just made p its focus.
  if (!StrikeCode(g.pAnim[v]) || g.pAnimTim[v] <= 102 || g.pSting[v] <= 0 || g.pFoc[v] != p) return;
  // Reputation 80 draws 0 to 15, so the clash comes 2 times in 16; at 10 or less it is certain.
  if (Uniform(g, g.pStat[p][kStatReputation] / 5) > 1) return;
  PainSound(g, p, 0.5);
  ImpactSound(g, p, kContactHead, Rnd(g, 1, 2), 0.5);
  g.pHealth[p] -= g.pStat[v][kStatStrength] * g.optPain;
  g.pHP[p] = 0;
  g.pHP[v] = 0;
  ChangeAnim(g, p, kAnimHurt);
  g.pStagger[p] = g.pX[p] + g.pDir[v] * 50;
}

bool InLine(Game& g, int a, int b, int rangeY) {
  const int p = SafePlayer(a), v = SafePlayer(b);
  const int pp = g.pPlatform[p], pv = g.pPlatform[v];
  int range = rangeY;
  if (CageFace(pv)) range = 20;
  if (pv > 0 && pv != pp) range = 25;
  bool inLine = Reached(g.pGround[p], g.pGround[v], range);
  if (pv > 0 && pv == pp) inLine = true;
  // A climber on the outside of a cage wall is level with the floor below it.
  const double lo = g.pGround[p] - 2 * g.pScale[p], hi = g.pGround[p] + 50;
  const bool level = g.pY[v] > lo && g.pY[v] < hi;
  if ((pv == 21 || pv == 22) && pp == 0 && level) inLine = true;
  const double fence = g.cageY[3];
  if ((pv == 13 || pv == 23) && g.pGround[p] > fence - 10 && g.pGround[p] < fence + 20 && level) inLine = true;
  // This test and the cell doors after it take the line away, so they have to follow the ones that
  // grant it.
  if (pp > 0 && pv == 0) inLine = false;
  if (g.no_cells > 0) {
    // A shut cell door stands between a player inside the cell and one outside it.
    const int cp = InsideCell(g, g.pX[p], g.pGround[p]), cv = InsideCell(g, g.pX[v], g.pGround[v]);
    if (cp != cv && (g.cellLocked[static_cast<size_t>(cp)] > 50 || g.cellLocked[static_cast<size_t>(cv)] > 50))
      inLine = false;
  }
  return inLine;
}

int GetDT(Game& g, int p, double pain) {
  // At full health h is 100, so pain 100 gives 1 x 150 / 5 = 30, spread to between 22 and 37. At
  // health 0 the base is 50.
  const double h = g.pHealth[SafePlayer(p)] / 10000 * 100;
  const int base = TruncInt(pain / 100 * ((250 - h) / 5));
  return TruncInt(base * RandomDecimal(g, 0.75, 1.25));
}

int AddDT(Game& g, double pain) { return TruncInt(pain * RandomDecimal(g, 0.5, 1.0)); }

void AttackFall(Game& g, int p, int landing) {
  p = SafePlayer(p);
  ProduceSound(g, g.sHardFall, g.pX[p], g.pY[p], 0.5);
  g.pBounceTarget[p] = 10;
  g.pBounceState[p] = 1;
  g.pOffsetY[p] += 20;  // the hips sink on landing
  // A blow that found its victim in FindImpacts has cleared pSting, so the pain below falls on an
  // attacker who is still armed when landing.
  if (g.pSting[p] != 1) return;
  PainSound(g, p, 1);
  g.pHealth[p] -= 100;
  g.pMind[p] -= 100;
  g.pDT[p] = GetDT(g, p, 100);
  if (Rnd(g, 0, 10) == 0) ChangeStat(g, CharOf(g, p), kStatAgility, -1);
  ShakePlatform(g, p, 1);
  FindSmashes(g, p, 0, 0);
  // Landing 0 is a plain knock-down, above 0 falls on the back and below 0 on the front.
  if (landing == 0) {
    g.pHP[p] = 0;
    ChangeAnim(g, p, kAnimHurt);
  } else if (landing > 0) {
    SellBackFall(g, p);
  } else {
    SellFrontFall(g, p);
  }
  // Runs last because it looks at the code the landing left: a body lying face down is switched to
  // the hurt version.
  if (g.pAnim[p] == kAnimFaceDown) {
    ChangeAnim(g, p, kAnimHurtLying);
    g.pHurtTim[p] = 4;
  }
}

void KickInFinisher(Game& g, int p, int target) { (void)g, (void)p, (void)target; }
