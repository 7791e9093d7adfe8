// The user's current mission: choosing one, testing it, ending it.
#pragma once

#include "animation/career_calls.h"
#include "career/mission_tables.h"

struct Game;

// Ends the running mission (+1 success, -1 failure): its banner over the user's player and its
// result left waiting with the client or on the phone. Does nothing while none runs.
void EndMission(Game& g, int success);
