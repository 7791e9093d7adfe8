// Status upkeep: health, balance, down time and mind drifting and healing every frame, the
// collapses of the injured, dizzy and blind, burns from a held fire, mental breaks, the end of
// anger, and the chances of a blow to the head or body doing lasting harm.
#include <algorithm>
#include <cmath>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/career_calls.h"
#include "animation/posture.h"
#include "animation/career_calls.h"
#include "characters/roster.h"
#include "objects/scene_objects.h"
#include "objects/weapon_handling.h"
#include "players/status.h"
#include "shell/status_draws.h"
#include "shell/game.h"
#include "shell/sound.h"
#include "shell/status_draws.h"
#include "strikes/impacts.h"
#include "world/world_tests.h"

namespace {

constexpr int kSellBurnt = 28;
constexpr int kBreakGesture = 92;
constexpr int kInjuryHead = 1, kInjuryRibs = 2, kInjuryArm = 3, kInjuryLeg = 4;
constexpr double kMax = kHealthMax;

bool MeterShows(const Game& g, int p) { return g.meterClip != 0 && p == g.matchPlayer; }

// Whether what the player carries or holds is burning.
bool HoldsFire(const Game& g, int p) {
  const int item = SceneItem(g, g.pCarrying[p]);
  const int w = SceneWeapon(g, g.pHolding[p]);
  return (item > 0 && g.iFire[item] > 0) || (w > 0 && g.weapFire[w] > 0);
}

void HealingAndBlood(Game& g, int p) {
  const bool spedUp = g.gamSpeedUp == 1;
  // Two of the 20000 results, 0 and 1, heal the injury, so it lasts 10000 frames on average, or
  // 2500 when sped up.
  if (g.pInjured[p] > 0 && DrawBelow(g, spedUp ? 5000 : 20000) <= 1) {
    g.pInjured[p] = 0;
    if (MeterShows(g, p)) ColourHealthMeter(g);
  }
  if (g.pBlood[p] > 0) {
    int r = DrawBelow(g, spedUp ? 2500 : 10000);
    // The integer division lets results 0 to 199 pass the test below: under a shower 200 in 10000
    // take off a level of blood instead of 2.
    if (ShowerViable(g, g.pX[p], g.pGround[p]) != 0) r /= 100;
    if (r <= 1) --g.pBlood[p];
  }
  if (g.pDizzy[p] > 0) --g.pDizzy[p];
  if (g.pBlind[p] > 0) --g.pBlind[p];
}

// The injured, the dizzy and the blind may lose their footing; it wears on them every frame.
void CollapseRisk(Game& g, int p) {
  int n = 0;
  if (g.pInjured[p] > 0) n = 1000;
  if (g.pDizzy[p] > 0 || g.pBlind[p] > 0) n = 200;
  // Leaving here also skips the drain below, so a seated player or one on a crutch neither falls
  // nor wears down.
  if (n == 0 || CollapseViable(g, p) == 0 || g.pSeat[p] != 0 || HeldType(g, p) == kWeapCrutch) return;
  if (DrawBelow(g, n) <= 1) {
    PainSound(g, p, RandomDecimal(g, 0, 1));
    g.pHP[p] = 0;
  }
  g.pHealth[p] -= 1;
  g.pMind[p] -= 1;
}

void BurningHands(Game& g, int p) {
  const int a = g.pAnim[p];
  if (!HoldsFire(g, p) || (a != kAnimIdle && a != kAnimWalking && a != kAnimCarrying)) return;
  if (DrawBelow(g, 200) != 0) return;
  DropWeapon(g, p, 9999);
  PainSound(g, p, 1);
  ChangeAnim(g, p, kAnimHurt);
  g.pSell[p] = kSellBurnt;
  g.pStagger[p] = g.pX[p];
  g.pHealth[p] -= 100;
  g.pMind[p] -= 100;
}

void HealthAndBalance(Game& g, int p) {
  if (g.pHealth[p] > 0 && g.pAnim[p] != kAnimSeated && g.pAnim[p] != kAnimAsleep) g.pHealth[p] -= RoundedDraw(g, 1);
  g.pHealth[p] = std::clamp(g.pHealth[p], 0.0, kMax);
  if (g.pDead[p] != 0) g.pHealth[p] = 0;
  if (g.pHealth[p] > 0 && g.pHP[p] > 0) ++g.pHP[p];
  // The cap is a tenth of health but at least 100: health 5000 allows 500, and health 500 allows
  // 100, not 50.
  g.pHP[p] = std::min(g.pHP[p], std::max(100.0, std::floor(g.pHealth[p] / 10)));
  if (g.pHealth[p] <= 0 || g.pDead[p] != 0) g.pHP[p] = 0;
}

// Down time runs out, and now and then shortens at once: sooner the healthier the player.
void DownTime(Game& g, int p) {
  const bool injured = g.pInjured[p] > 0;
  g.pDT[p] -= injured ? RoundedDraw(g, 1) : 1;
  if (g.pAnim[p] == kAnimGroggy) g.pDT[p] -= 1;
  g.pDT[p] = std::max(0.0, g.pDT[p]);
  if (g.pDT[p] <= 0 || g.pHealth[p] <= 0) return;
  // With a top health of 10000, n is 150 at full health, 250 at 8000 and nearly 650 close to zero,
  // twice that when injured; a larger n makes the short cuts below rarer.
  double n = 150 + std::floor((kMax - g.pHealth[p]) / 20);
  if (injured) n *= 2;
  const int r = RoundedDraw(g, n);
  // From 400 frames, results 0 to 5 leave 360, 6 leaves 300, 7 leaves 200 and 8 ends it; a higher
  // result changes nothing.
  if (r <= 5) g.pDT[p] *= 0.9;
  else if (r == 6) g.pDT[p] *= 0.75;
  else if (r == 7) g.pDT[p] /= 2;
  else if (r == 8) g.pDT[p] = 0;
}

void Mind(Game& g, int p) {
  if (g.pAnim[p] != kAnimAsleep) {
    if (g.pRole[p] == kRoleInmate && g.gamLocation > kLastPrisonPlace) {
      g.pMind[p] += 1;
    } else if (g.pControl[p] > 0 ? Rnd(g, 0, 1) == 0 : Rnd(g, 0, 2) == 0) {
      g.pMind[p] -= 1;
    }
  }
  if (p == g.matchPlayer && g.gamLocation == kBathroom && ShowerViable(g, g.pX[p], g.pGround[p]) != 0) g.pMind[p] += 3;
  if (g.pDead[p] != 0) g.pMind[p] -= 100;
  if (g.pMental[p] > 0) {
    --g.pMental[p];
    g.pMind[p] += 10;
    if (g.pMental[p] == 0) {
      // Balance and down time have already been updated this frame, so the zero stands and the new
      // down time is not shortened until the next call. Down time already running is kept.
      g.pHP[p] = 0;
      g.pReaction[p] = kBreakGesture;
      if (g.pDT[p] <= 0) g.pDT[p] = GetDT(g, p, 200);
      if (MeterShows(g, p)) ColourMindMeter(g);
    }
  }
  g.pMind[p] = std::clamp(g.pMind[p], 0.0, kMax);
}

// Anger fades by chance, sooner when its target is down or outranks this player; a warden keeps
// it while it sees the target at a crime or the user is wanted.
void Anger(Game& g, int p) {
  const int v = g.pAnger[p];
  if (!ScenePlayer(g, v)) return;
  // One draw serves three chances in 100: 0 ends the anger outright, 1 needs the target's
  // AttackViable at 3 or more, and 2 needs the target to have the higher Reputation.
  const int r = DrawBelow(g, 100);
  bool ends = r == 0 || (r == 1 && AttackViable(g, v) >= 3) ||
              (r == 2 && g.pStat[p][kStatReputation] < g.pStat[v][kStatReputation]);
  if (ends && g.pRole[p] == kRoleWarden) {
    // Passing 0 keeps this a plain question: FindCrime then raises no promos or arrests.
    const int crime = FindCrime(g, p, v, 0);
    ends = crime <= 1 && g.gamWarrant == 0;
  }
  if (ends) g.pAnger[p] = 0;
}

void WorkingStats(Game& g, int p) {
  const int c = CharOf(g, p);
  // The factor runs from 0.75 at no health to 1 at full: at 6000 of 10000 it is 0.9, so a Strength
  // of 80 works as 72. It is applied to the roster's value afresh, so weakness does not add up
  // over frames.
  const double fitness = 0.75 + g.pHealth[p] / kMax / 4;
  for (int s = 1; s < kPlayerStats; ++s) {
    g.pStat[p][s] = g.charStat[c][s] * (s == kStatStrength || s == kStatAgility ? fitness : 1);
  }
}

}  // namespace

// The order matters: health is settled before down time and the working stats read it, and Mind
// can take balance away only after HealthAndBalance has run. The user's stat may be worn down
// before WorkingStats copies it.
void MonitorStatus(Game& g, int p) {
  if (!ScenePlayer(g, p)) return;
  HealingAndBlood(g, p);
  CollapseRisk(g, p);
  BurningHands(g, p);
  HealthAndBalance(g, p);
  DownTime(g, p);
  Mind(g, p);
  Anger(g, p);
  if (p == g.matchPlayer) {
    // The number drawn is both the chance and the stat that loses a point, so only results from
    // Strength to Agility do anything.
    const int r = Rnd(g, 0, 100000);
    if (r >= kStatStrength && r <= kStatAgility) ChangeStat(g, g.pChar[p], r, -1);
  }
  WorkingStats(g, p);
  if (g.gamMission > 0) CheckMission(g, p);
}

void RiskHeadDamage(Game& g, int p, int risk) {
  if (!ScenePlayer(g, p)) return;
  // A higher Reputation protects: with 70, a risk of 6 covers 7 of 70 results, or 1 in 10.
  // Bleeding, blindness and dizziness each make their own draw.
  const double n = g.pStat[p][kStatReputation];
  if (DrawBelow(g, n) <= risk && g.optGore > 0 && g.pBlood[p] < 4) {
    ++g.pBlood[p];
    ProduceSound(g, g.sBleed, g.pX[p], g.pY[p], 0.2 + 0.2 * g.pBlood[p]);
    SpurtFromLimb(g, p, kLimbHead, 0, 5, RandomDecimal(g, 0, 0.5));
    if (g.spurtRotor >= 1 && g.spurtRotor <= kMaxEffects) g.spurtSpeed[g.spurtRotor] = 1;
    g.pBlind[p] = 50 + DrawBelow(g, 150);
    g.pMind[p] -= 100;
    if (ScenePlayer(g, g.pAttacker[p])) AlertOthers(g, g.pAttacker[p], p);
  }
  ImpactSpurt(g, p, kLimbHead);
  if (DrawBelow(g, n) <= risk && g.pBlind[p] <= 0) {
    ProduceSound(g, g.sBleed, g.pX[p], g.pY[p], 0.5);
    g.pBlind[p] = 50 + DrawBelow(g, 150);
  }
  if (DrawBelow(g, n) <= risk && g.pDizzy[p] <= 0) {
    ProduceSound(g, g.sBleed, g.pX[p], g.pY[p], 0.5);
    g.pDizzy[p] = 50 + DrawBelow(g, 150);
  }
}

void RiskInjury(Game& g, int p, int bodyPart, int risk) {
  if (!ScenePlayer(g, p)) return;
  double n = std::floor(5 * g.pStat[p][kStatReputation]);
  if (risk < 0) {
    // A negative risk marks a rare injury: at Reputation 70 the range grows from 350 to 3500 and
    // only a 0 injures.
    n *= 10;
    risk = 0;
  }
  if (g.pInjured[p] > 0 || DrawBelow(g, n) > risk) return;
  ProduceSound(g, g.sBend, g.pX[p], g.pY[p], 1);
  AgonyVoice(g, p, Rnd(g, 2, 3), 1);
  g.pInjured[p] = bodyPart >= kInjuryHead && bodyPart <= kInjuryLeg ? bodyPart : Rnd(g, 1, 4);
  g.pHealth[p] /= 2;
  g.pMind[p] /= 2;
  g.pHP[p] = 0;
  if (ScenePlayer(g, g.pAttacker[p])) AlertOthers(g, g.pAttacker[p], p);
  const int c = CharOf(g, p);
  if (c < 1) return;
  // The lasting harm is taken at once; the roster's limits are applied when it is checked.
  for (int s : {kStatReputation, kStatStrength, kStatAgility}) {
    --g.charStat[c][s];
    if (c == g.gamChar) g.meterStatTim[s] = -50;
  }
  // This comes on top of the points taken above: an arm injury brings the user's Strength from 70
  // to 69, then to 64.
  switch (g.pInjured[p]) {
    case kInjuryHead: ChangeStat(g, c, kStatIntelligence, -5); break;
    case kInjuryRibs:
    case kInjuryArm: ChangeStat(g, c, kStatStrength, -5); break;
    default: ChangeStat(g, c, kStatAgility, -5); break;
  }
}
