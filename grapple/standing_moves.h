// The standing grapple engine: the grapple attempt, the tie-up, and every standing move block,
// each frame driving both bodies of a pair from the grappler's state.
#pragma once

#include "animation/grapple_calls.h"  // StandingMoves and GrabVictim, which the floors below call

#include <span>

struct Game;

// A standing move family and a run of the codes it owns, first..last. A code has one owner, and a
// family's rows stand together in the table.
struct StandingMoveRow {
  int first, last;
  void (*family)(Game& g, int G, int V);
};
// The families StandingMoves plays, in the order they play within a frame: each frame the table is
// walked once and the family owning the grappler's code at its row plays.
std::span<const StandingMoveRow> StandingMoveRows();
