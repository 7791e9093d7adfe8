// The ground move lists of both sides and the ground move names.
#pragma once

struct Game;

// Fills both sides' ground move lists and the ground move names.
void LoadGroundMoves(Game& g);
// The side whose list names ground move `code`: 1 at the head, 2 at the legs, 0 for a code
// neither lists (the counters' moves and the standing ones).
int GroundMoveSide(const Game& g, int code);
