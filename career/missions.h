// The user's current mission: choosing one, testing it, ending it (EndMission is declared in
// world/scene_calls.h, for the tunnels that end one).
#pragma once

#include "animation/career_calls.h"
#include "career/mission_tables.h"
#include "world/scene_calls.h"

struct Game;

