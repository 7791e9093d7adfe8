// The career floor's entry points that the floors below it call back up during a frame: a crime
// seen raises the user's warrant, a mission is given and tested, and the court's hearing runs as a
// conversation script. The career folder defines them.
#pragma once

struct Game;

// How crime `crime` ranks against the open warrant's (a higher rank replaces it).
int RankCrime(Game& g, int crime);
// A crime seen or known: one time in `chance` + 1 it becomes the user's open warrant (with
// `variable`, the victim or object it names) when it outranks the open one.
void RiskArrest(Game& g, int crime, int variable, int chance);

// Chooses and sets the mission offered by player `speaker` (0: a caller on the phone).
void AssignMission(Game& g, int speaker);
// Tests whether the player meets the running mission and ends it when it does.
void CheckMission(Game& g, int p);

// The hearing's script, run once a frame by the conversation engine on the court screen.
void CourtScripts(Game& g);
