// What follows a blow that found its victim: the victim may catch the strike and turn it into a
// hold of its own, and some attacks that connect go on into a grapple move.
#pragma once

struct Game;

// The victim may catch the attacker's strike by the pose it strikes with; the attacker is then
// held (code -1) and may lose its weapon to the catcher.
void RiskParry(Game& g, int attacker, int victim);
// The chance value of the victim catching the attacker's strike: a catch is tried when a draw
// below it comes out at most 3. kNoParry when the victim's size leaves nothing to compare.
constexpr int kNoParry = -1000000;
int ParryChance(Game& g, int attacker, int victim);
// Running attacks, dives and splashes that connect may go on into a grapple move on the victim.
void AttackMoves(Game& g, int attacker, int victim);
