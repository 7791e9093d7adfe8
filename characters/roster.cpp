/*
 * Resets, copies and bounds the per-slot arrays that make up a character record. CopyCharacter
 * ends in CopyMoves, which can also be called alone to transfer just the moves.
 */
#include "characters/roster.h"

#include <algorithm>

#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/trace.h"

void ResetRoster(Game& g) {
  g.no_chars = kMaxChars;
  g.editChar = 1;
  // The block and outside rotors start at random, unlike the cell and patrol rotors, which start
  // from 0.
  g.blockRotor = Rnd(g, 1, 4);
  g.outsideRotor = Rnd(g, 1, 4);
  g.cellRotor.fill(0);
  g.patrolRotor = 0;
}

void CopyCharacter(Game& g, int source, int target) {
  g.charName[target] = g.charName[source];
  g.charGender[target] = g.charGender[source];
  g.charAge[target] = g.charAge[source];
  g.charRole[target] = g.charRole[source];
  g.charGang[target] = g.charGang[source];
  g.charHome[target] = g.charHome[source];
  g.charStat[target] = g.charStat[source];
  g.charScale[target] = g.charScale[source];
  // Costumes are counted from 1, so index 0 is not copied.
  for (int coz = 1; coz < kCostumes; ++coz) {
    g.charLimb[target][coz] = g.charLimb[source][coz];
    g.charR[target][coz] = g.charR[source][coz];
    g.charG[target][coz] = g.charG[source][coz];
    g.charB[target][coz] = g.charB[source][coz];
    Trace(g, "Copying " + g.charName[source] + "'s #" + std::to_string(coz) + " costume to " + g.charName[target]);
  }
  g.charStance[target] = g.charStance[source];
  g.charWalk[target] = g.charWalk[source];
  CopyMoves(g, source, target);
}

// Stance and walk are not among the moves: CopyCharacter copies them itself, and a direct call
// here leaves the target's own.
void CopyMoves(Game& g, int source, int target) {
  g.charAttack[target] = g.charAttack[source];
  g.charCrush[target] = g.charCrush[source];
  g.charMove[target] = g.charMove[source];
  g.charGroundMove[target] = g.charGroundMove[source];
}

void CheckStatLimits(Game& g, int chr) {
  // Stat 0 is skipped; a stat of 120 comes back as 99 and one of 30 as 50.
  for (int s = 1; s < kStats; ++s) g.charStat[chr][s] = std::clamp(g.charStat[chr][s], kStatMin, kStatMax);
  g.charHealth[chr] = std::clamp(g.charHealth[chr], 0, kHealthMax);
  g.charMind[chr] = std::clamp(g.charMind[chr], 0, kHealthMax);
}
