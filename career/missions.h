// The user's current mission: choosing one, testing it, ending it.
#pragma once

#include "career/mission_tables.h"

struct Game;

// Chooses and sets the mission offered by player `speaker` (0: a caller on the phone).
void AssignMission(Game& g, int speaker);
// Ends the running mission (+1 success, -1 failure): its banner over the user's player and its
// result left waiting with the client or on the phone. Does nothing while none runs.
void EndMission(Game& g, int success);
// Tests whether the player meets the running mission and ends it when it does.
void CheckMission(Game& g, int p);
