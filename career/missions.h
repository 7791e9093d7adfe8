// The user's current mission and its end, and the court screen.
#pragma once

struct Game;

void EndMission(Game& g, int success);
void RegisterCourtScreen(Game& g);
