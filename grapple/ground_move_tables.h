// The ground move lists of both sides and the ground move names.
#pragma once

struct Game;

// Fills both sides' ground move lists and the ground move names.
void LoadGroundMoves(Game& g);
