// The standing grapple engine: the grapple attempt, the tie-up, and every standing move block,
// each frame driving both bodies of a pair from the grappler's state.
#pragma once

#include "animation/grapple_calls.h"  // StandingMoves and GrabVictim, which the floors below call

struct Game;
