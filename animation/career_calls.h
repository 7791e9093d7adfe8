// The career floor's entry points that the floors below it call back up during a frame: a mission
// is given and tested, and the court's hearing runs as a conversation script. The career folder
// defines them.
#pragma once

struct Game;

// Chooses and sets the mission offered by player `speaker` (0: a caller on the phone).
void AssignMission(Game& g, int speaker);
// Tests whether the player meets the running mission and ends it when it does.
void CheckMission(Game& g, int p);

// The hearing's script, run once a frame by the conversation engine on the court screen.
void CourtScripts(Game& g);
