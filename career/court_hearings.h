// The hearing the court holds: a new career's first sentencing, or a trial with its statements,
// verdict and sentence.
#pragma once

#include "animation/career_calls.h"

struct Game;

// The day a conviction's sentence ends: `days` after the end day or today, whichever is later,
// counted from day 1 for a user who is not an inmate; set outright, `days` from today.
int SentenceEnd(const Game& g, int days, bool outright);
