// The user's current mission and its end.
#pragma once

struct Game;

void EndMission(Game& g, int success);
// Tests whether the player meets the running mission and ends it when it does.
void CheckMission(Game& g, int p);
