/*
 * Turns a landed blow into a small stat change for the user's character, as attacker or as target;
 * when the user is neither, nothing is drawn. A single draw decides each side, and as the stats
 * answer to different numbers, it moves at most one of them.
 */
#include "strikes/stat_effects.h"

#include "characters/character_tables.h"
#include "characters/scene_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

constexpr int kStatReputation = 1, kStatStrength = 2, kStatIntelligence = 3;

// Reputation moves on a draw of 1, or of 0 or 1 when the blow lands on a warden from an inmate
// or on someone of more standing.
bool ReputationDraw(const Game& g, int attacker, int target, int d) {
  const bool prized = (g.pRole[target] == kRoleWarden && g.pRole[attacker] == kRoleInmate) ||
                      g.pStat[target][kStatReputation] > g.pStat[attacker][kStatReputation];
  return d == 1 || (prized && d <= 1);
}

}  // namespace

void AttackStatEffects(Game& g, int attacker, int target) {
  attacker = ScenePlayer(g, attacker);
  target = ScenePlayer(g, target);
  if (attacker == 0 || target == 0) return;
  // The narrower range makes each result about twice as likely in a grapple.
  const int chance = g.pGrappling[attacker] > 0 ? 25 : 50;
  if (attacker == g.matchPlayer) {
    const int d = Rnd(g, 0, chance);
    const int chr = CharOf(g, attacker);
    if (ReputationDraw(g, attacker, target, d)) ChangeStat(g, chr, kStatReputation, 1);
    if (d == 2) ChangeStat(g, chr, kStatStrength, 1);
    if (d == 5 && g.pAnim[attacker] >= 1000) ChangeStat(g, chr, kStatIntelligence, -1);
  }
  if (target == g.matchPlayer) {
    const int d = Rnd(g, 0, chance);
    const int chr = CharOf(g, target);
    // Attacker and target keep their order here, so a user with Reputation 80 hit by someone with
    // 70 loses on a 0 as well as on a 1.
    if (ReputationDraw(g, attacker, target, d)) ChangeStat(g, chr, kStatReputation, -1);
    if (d == 2) ChangeStat(g, chr, kStatStrength, -1);
  }
}
