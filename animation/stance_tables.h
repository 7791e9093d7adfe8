// The idle stances and walk cycles that characters index.
#pragma once

struct Game;

// Fills the stance and walk tables.
void LoadStances(Game& g);
