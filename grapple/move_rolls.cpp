/*
 * Rolls the victim's chances to get out of a move: countering it with a move of its own, reversing
 * it, or breaking the hold. Each roll draws a number under a bound built from the players' stats
 * and relative size, and succeeds when the draw is at or below a threshold set by the risk. The
 * counter lists are tables fed row by row into RiskCounter. A successful counter swaps the
 * pairing, so the grappler no longer has a victim and later rows do nothing. A reversal keeps the
 * pairing, and a break clears it.
 */
#include "grapple/move_rolls.h"

#include <algorithm>
#include <string>

#include "animation/animation_step.h"
#include "animation/player_calls.h"
#include "characters/character_tables.h"
#include "characters/scene_calls.h"
#include "grapple/move_catalogue.h"
#include "grapple/move_execution.h"
#include "animation/player_calls.h"
#include "characters/scene_calls.h"
#include "shell/status_draws.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "shell/status_draws.h"
#include "shell/trace.h"

namespace {

// Indexes into a player's pStat row; the first three are also the slots named when a character's
// lasting stats change.
constexpr int kStatReputation = 1, kStatStrength = 2, kStatIntelligence = 3, kStatAgility = 4;
constexpr int kBodyWidth = 2;  // the scale slot of the body limb's width

// The victim of a roll: the grappler's pairing, on the game screen only.
int RollVictim(const Game& g, int grappler) {
  grappler = ScenePlayer(g, grappler);
  if (grappler == 0 || g.screen != kScreenGame) return 0;
  return ScenePlayer(g, g.pGrappling[grappler]);
}

// A warden holding the wanted user while the arrest is being talked through.
bool ArrestLock(const Game& g, int grappler, int victim) {
  // While this holds, the rolls replace their risk with -1, which a draw of 0 or more cannot meet,
  // so the arrested user stays held.
  return g.pRole[grappler] == kRoleWarden && victim == g.matchPlayer && g.gamWarrant > 0 && g.matchPromo > 0;
}

// Whether the grappler is performing the hidden move of its own slot 15.
bool SlotFifteenMove(const Game& g, int grappler) {
  // The slot is looked up by character, not by player. An empty slot must not match, hence the
  // test for a code above 0.
  const int code = SlotMove(g, CharOf(g, grappler), 15);
  return code > 0 && g.pAnim[grappler] == code;
}

// Neither a reversing nor a dead victim fights back.
bool CanFightBack(const Game& g, int victim) { return g.pReverse[victim] == 0 && g.pDead[victim] == 0; }

// A double team or a second victim leaves no room for a counter or a reversal.
bool SinglePair(const Game& g, int grappler, int victim) {
  // Counters and reversals ask for this, but BreakMove does not: it can end a double team and then
  // frees the extra players.
  return g.pGrappleAssist[grappler] == 0 && g.pGrappleAssist[victim] == 0;
}

void Struggle(Game& g, int victim) {
  PainSound(g, victim, 0.5);
  ProduceSound(g, g.sSwing, g.pX[victim], g.pY[victim], 0.25);
}

void Breathless(Game& g, int p) { g.pBreatheSpeed[p] = 10 + TruncInt(RandomDecimal(g, 0, 10)); }

// Lets go of an assistant or second victim: it stands idle with no balance.
void FreeHelper(Game& g, int owner) {
  // The link is cleared even when it names nobody in the scene, so no stale helper remains.
  const int helper = ScenePlayer(g, g.pGrappleAssist[owner]);
  g.pGrappleAssist[owner] = 0;
  if (helper == 0) return;
  ChangeAnim(g, helper, kAnimIdle);
  g.pHP[helper] = 0;
}

// One entry of a counter list: a code drawn from first..last, started at `tick`.
struct CounterRow {
  // Risk is the highest winning draw, so 0 wins on a draw of 0 alone and 2 wins on 0, 1 or 2. Tick
  // is where the counter's animation starts, which lets a throw begin part of the way through.
  int risk, first, last, tick;
};

// The range is drawn whether or not an earlier entry already won.
void RollRow(Game& g, int grappler, const CounterRow& r) {
  const int code = r.first == r.last ? r.first : Rnd(g, r.first, r.last);
  RiskCounter(g, grappler, 0, r.risk, code, r.tick);
}

// Order is priority: the first row to win takes the victim away from the grappler, and RiskCounter
// returns early for the rest.
template <size_t N>
void RollList(Game& g, int grappler, const CounterRow (&rows)[N]) {
  for (const CounterRow& r : rows) RollRow(g, grappler, r);
}

// Code 319 has risk 2, the highest in these tables, so it wins on three draws where its neighbours
// win on one or two.
constexpr CounterRow kRearCounters[] = {
    {0, 230, 231, 2}, {2, 319, 319, 2},  {0, 268, 268, -1}, {1, 267, 267, -1},
    {1, 341, 341, -1}, {0, 354, 354, 0}, {1, 377, 377, 0},  {1, 381, 381, 1},
};
constexpr CounterRow kBackHolds[] = {
    {0, 224, 224, 0}, {0, 269, 269, 0}, {0, 306, 306, 0}, {0, 308, 308, 0}, {0, 317, 317, 0},
    {1, 318, 318, 0}, {1, 347, 347, 0}, {0, 350, 350, 0}, {1, 379, 379, 0},
};
constexpr CounterRow kBackThrows[] = {
    {0, 223, 223, 6}, {1, 262, 262, 4}, {1, 266, 266, 4}, {0, 307, 307, 0}, {0, 309, 309, 0},
    {0, 310, 310, 3}, {0, 351, 351, 0}, {0, 352, 352, 0}, {0, 362, 362, 0},
};
// The last row covers two codes, 359 and 360: one of them is drawn first, then rolled as a single
// counter.
constexpr CounterRow kBuriedHeadCounters[] = {
    {0, 211, 211, 0}, {0, 215, 215, 1}, {0, 285, 285, 0}, {1, 338, 338, 0}, {1, 339, 339, 3},
    {0, 340, 340, 4}, {1, 342, 342, 1}, {1, 348, 348, 0}, {1, 359, 360, 0},
};
constexpr CounterRow kLowHeadMoves[] = {
    {0, 218, 218, 5}, {0, 225, 225, 9}, {0, 226, 226, 9}, {0, 311, 311, 3}, {1, 265, 265, 8},
    {1, 348, 348, 0}, {1, 363, 363, 0}, {0, 364, 365, 0}, {0, 375, 375, 0},
};

// The leap counters, some only against a forward leap or outside the tornado DDT.
enum LeapCondition { kAlways, kNotTornado, kForward };
// The condition is checked before the row is rolled, so a row that does not apply uses up no
// random numbers.
struct LeapRow {
  LeapCondition when;
  CounterRow row;
};
constexpr LeapRow kLeapCounters[] = {
    {kAlways, {0, 215, 215, 14}},    {kAlways, {0, 226, 226, 18}},     {kAlways, {0, 228, 228, 17}},
    {kAlways, {0, 231, 231, 6}},     {kNotTornado, {0, 262, 262, 9}},  {kNotTornado, {0, 266, 266, 9}},
    {kAlways, {0, 285, 285, 6}},     {kAlways, {0, 286, 286, 10}},     {kAlways, {0, 319, 319, 6}},
    {kAlways, {1, 342, 342, 6}},     {kAlways, {0, 359, 360, 6}},      {kForward, {0, 364, 366, 10}},
    {kAlways, {0, 369, 369, 6}},     {kForward, {0, 375, 375, 7}},
};

template <size_t N>
bool Listed(const int (&codes)[N], int code) {
  return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

}  // namespace

// Above 1 when a is the bigger. The rolls multiply their bound by it, so a grappler twice the
// victim's size halves the victim's odds, roughly. Returning 1 for a size of 0 also avoids
// dividing by zero.
double SizeDifference(const Game& g, int a, int b) {
  a = SafePlayer(a);
  b = SafePlayer(b);
  const double sizeA = g.pScale[a] * g.charScale[CharOf(g, a)][kBodyWidth] / 2;
  const double sizeB = g.pScale[b] * g.charScale[CharOf(g, b)][kBodyWidth] / 2;
  // A figure of no size measures as an equal.
  if (sizeA <= 0 || sizeB <= 0) return 1;
  return sizeA / sizeB;
}

// Matches exact codes only, so a new hold has to be added to the list to be recognised.
bool StandingHold(int code) {
  constexpr int kHolds[] = {224, 267, 269, 270, 306, 308, 317, 318, 350, 361};
  return Listed(kHolds, code);
}

// Mind moves on every call, but only one of the four stat changes happens, each equally likely.
// Mind belongs to the player in the scene, while the stat change goes to the character behind it.
void CounterStatEffects(Game& g, int loser, int winner) {
  loser = SafePlayer(loser);
  winner = SafePlayer(winner);
  g.pMind[loser] -= 100;
  g.pMind[winner] += 50;
  switch (Rnd(g, 1, 4)) {
    case 1: ChangeStat(g, CharOf(g, loser), kStatReputation, -1); break;
    case 2: ChangeStat(g, CharOf(g, loser), kStatIntelligence, -1); break;
    case 3: ChangeStat(g, CharOf(g, winner), kStatReputation, 1); break;
    default: ChangeStat(g, CharOf(g, winner), kStatIntelligence, 1); break;
  }
}

// The victim's Intelligence sets the bound, or Strength for 228 and Agility for 281. With a stat
// of 60 and equal sizes the bound is (150 - 60) * 2 = 180, and risk 1 wins on a draw of 0 or 1. A
// better stat shrinks the bound and so raises the odds.
void RiskCounter(Game& g, int grappler, int, int risk, int newAnim, int newTim) {
  const int v = RollVictim(g, grappler);
  if (v == 0) return;
  const int G = grappler;
  int stat = kStatIntelligence;
  if (newAnim == 228) stat = kStatStrength;
  if (newAnim == 281) stat = kStatAgility;
  int chance = TruncInt((150 - g.pStat[v][stat]) * 2);
  chance = TruncInt(chance * SizeDifference(g, G, v));
  if (ArrestLock(g, G, v)) risk = -1;
  // The draw comes first, so it is made even when the victim cannot fight back or the pair is not
  // alone.
  if (DrawBelow(g, chance) > risk || !CanFightBack(g, v) || !SinglePair(g, G, v)) return;
  // Traced before the animations change, while pAnim still holds the move being countered.
  Trace(g, "Countered anim " + std::to_string(g.pAnim[G]) + " with anim " + std::to_string(newAnim));
  Struggle(g, v);
  if (newAnim == 415) ProduceSound(g, g.sFall, g.pX[v], g.pY[v], 0.5);
  ChangeAnim(g, G, kAnimHeld);
  ChangeAnim(g, v, newAnim);
  g.pAnimTim[v] = newTim;
  CounterStatEffects(g, G, v);
  // The roles swap: the old victim now holds the old grappler. Stretch and reversal marks are
  // cleared on both, so the new move starts fresh and can itself be countered.
  g.pGrappling[G] = g.pGrappler[v] = 0;
  g.pGrappling[v] = G;
  g.pGrappler[G] = v;
  g.pStretched[G] = g.pStretched[v] = 0;
  g.pReverse[G] = g.pReverse[v] = 0;
}

// With Intelligence 70 against 60 and equal sizes the bound is 70 + 90 = 160, and risk 2 wins on
// draws 0 to 10. A win keeps both players in the same move, steps its timer back by 2 and sets
// pReverse, which blocks further counters, reversals and breaks by this victim.
void RiskReversal(Game& g, int grappler, int, int risk) {
  const int v = RollVictim(g, grappler);
  if (v == 0) return;
  const int G = grappler;
  int chance = TruncInt(g.pStat[G][kStatIntelligence] + (150 - g.pStat[v][kStatIntelligence]));
  chance = TruncInt(chance * SizeDifference(g, G, v));
  const bool hidden = SlotFifteenMove(g, G);
  // Replaces stats and size altogether: risk 2 gives a bound of 20 and a threshold of 10, so about
  // half the tries win.
  if (hidden) chance = risk * 10;
  if (ArrestLock(g, G, v)) risk = -1;
  const bool won = DrawBelow(g, chance) <= risk * 5;
  // Against the hidden move a risk of nothing is no chance at all.
  if (!won || (hidden && chance <= 0) || !CanFightBack(g, v) || !SinglePair(g, G, v)) return;
  Trace(g, "Rewinded anim #" + std::to_string(g.pAnim[G]));
  Struggle(g, v);
  CounterStatEffects(g, G, v);
  g.pStretched[v] = 0;
  g.pReverse[v] = 1;
  g.pAnimTim[G] -= 2;
}

// Style picks the grappler's stat that resists the break: 1 Strength, 2 Agility, otherwise
// Intelligence. A stat of 80 against a victim's Intelligence of 50 gives a bound of 180 at equal
// sizes, and risk 2 wins on draws 0 to 6. An injured grappler halves the bound to 90, nearly
// doubling the odds.
void BreakMove(Game& g, int grappler, int, int style, int risk) {
  const int v = RollVictim(g, grappler);
  if (v == 0) return;
  const int G = grappler;
  const int stat = style == 1 ? kStatStrength : (style == 2 ? kStatAgility : kStatIntelligence);
  int chance = TruncInt(g.pStat[G][stat] + (150 - g.pStat[v][kStatIntelligence]));
  chance = TruncInt(chance * SizeDifference(g, G, v));
  if (g.pInjured[G] > 0) chance /= 2;
  const bool hidden = SlotFifteenMove(g, G);
  // Set after the injury halving, so an injury makes no difference to the hidden move: risk 2
  // gives a bound of 18 and a threshold of 6.
  if (hidden) chance = risk * 9;
  if (ArrestLock(g, G, v)) risk = -1;
  const bool won = DrawBelow(g, chance) <= risk * 3;
  if (!won || (hidden && chance <= 0) || !CanFightBack(g, v)) return;
  Trace(g, "Broke anim " + std::to_string(g.pAnim[G]));
  PainSound(g, v, 0.5);
  RiskInjury(g, G, 0, 0);
  RiskInjury(g, v, 0, 0);
  for (int p : {G, v}) {
    g.pHP[p] = 0;
    g.pStagger[p] = g.pX[p] + Rnd(g, -50, 50);
  }
  CounterStatEffects(g, G, v);
  ChangeAnim(g, G, kAnimIdle);
  ChangeAnim(g, v, kAnimIdle);
  // Must come after both players are set idle, or the airborne animation would be overwritten, and
  // before the links are cleared, because MoveThrowOuts finds the victim through them.
  if (g.pPlatform[G] > 0) {
    const int dir = Rnd(g, 0, 1) == 0 ? 1 : -1;
    MoveThrowOuts(g, G, v, dir, Rnd(g, kAnimAirborneBack, kAnimAirborneLast));
  }
  g.pGrappling[G] = g.pGrappler[v] = 0;
  Breathless(g, G);
  Breathless(g, v);
  // Both ends are freed, since the grappler's link names an assistant and the victim's a second
  // victim.
  FreeHelper(g, G);
  FreeHelper(g, v);
}

void RiskRearCounters(Game& g, int grappler, int) { RollList(g, grappler, kRearCounters); }

// One even draw picks holds or throws for the whole call, so the two lists are never rolled
// together.
void RiskBackMoves(Game& g, int grappler, int) {
  if (Rnd(g, 0, 1) == 0) {
    RollList(g, grappler, kBackHolds);
  } else {
    RollList(g, grappler, kBackThrows);
  }
}

void RiskBuriedHeadCounters(Game& g, int grappler, int) { RollList(g, grappler, kBuriedHeadCounters); }

void RiskLowHeadMoves(Game& g, int grappler, int) { RollList(g, grappler, kLowHeadMoves); }

void RiskLeapCounters(Game& g, int grappler, int, int dir) {
  // The victim is remembered before any roll, because a winning counter clears this link and the
  // facing rules below still need the player.
  const int v = ScenePlayer(g, g.pGrappling[SafePlayer(grappler)]);
  if (v == 0) return;
  for (const LeapRow& leap : kLeapCounters) {
    if (leap.when == kNotTornado && g.pAnim[grappler] == 265) continue;
    if (leap.when == kForward && dir <= 0) continue;
    RollRow(g, grappler, leap.row);
  }
  // The countering victim turns the way its counter is thrown from.
  const int now = g.pAnim[v];
  // On a forward leap these counters leave the victim facing the same way as the grappler; on a
  // backward one the second list turns it the opposite way. Code 369 faces against the grappler in
  // either case, and codes in neither list keep their facing.
  constexpr int kForwardSame[] = {228, 231, 262, 266, 319};
  constexpr int kBackwardAgainst[] = {215, 226, 285, 286, 342, 359, 360};
  if (dir > 0 && Listed(kForwardSame, now)) g.pDir[v] = g.pDir[grappler];
  if (dir <= 0 && Listed(kBackwardAgainst, now)) g.pDir[v] = -g.pDir[grappler];
  if (now == 369) g.pDir[v] = -g.pDir[grappler];
}
