// Starting a grapple move on a pair of players.
#pragma once

struct Game;

// Pairs grappler p with victim v and starts move `code` at state timer startTim; v is held.
void ExecuteMove(Game& g, int p, int v, int code, int startTim);
