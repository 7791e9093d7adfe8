// A held victim fighting back: the counter that turns a move into the victim's own, the
// reversal that plays a move backwards into the victim's tie-up, the break that throws both
// apart; the counter lists moves share, the size ratio behind every roll, and the stat and mind
// effects of a won exchange.
#pragma once

#include "animation/grapple_calls.h"  // CounterStatEffects, which the strikes call

struct Game;

// The size of a against b: each player's scale times half its body width.
double SizeDifference(const Game& g, int a, int b);
// Whether `code` is a standing hold.
bool StandingHold(int code);

// The rolls read the victim from the grappler's pairing; the victim argument is not used.
void RiskCounter(Game& g, int grappler, int victim, int risk, int newAnim, int newTim);
void RiskReversal(Game& g, int grappler, int victim, int risk);
// Style 0, 1 or 2 sets the grappler's Intelligence, Strength or Agility against the victim.
void BreakMove(Game& g, int grappler, int victim, int style, int risk);

// The fixed counter lists, rolled one entry after another until one succeeds.
void RiskRearCounters(Game& g, int grappler, int victim);
void RiskBackMoves(Game& g, int grappler, int victim);
void RiskBuriedHeadCounters(Game& g, int grappler, int victim);
void RiskLowHeadMoves(Game& g, int grappler, int victim);
// dir above 0 for a forward leap.
void RiskLeapCounters(Game& g, int grappler, int victim, int dir);
