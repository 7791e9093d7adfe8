// The hearing the court holds: a new career's first sentencing, or a trial with its statements,
// verdict and sentence.
#pragma once

struct Game;

// The hearing's script, run once a frame by the conversation engine on the court screen.
void CourtScripts(Game& g);
// The day a conviction's sentence ends: `days` after the end day or today, whichever is later,
// counted from day 1 for a user who is not an inmate; set outright, `days` from today.
int SentenceEnd(const Game& g, int days, bool outright);
