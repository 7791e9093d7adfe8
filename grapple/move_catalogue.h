// The catalogue of standing moves: the selectable moves, the arrest holds and the move names.
#pragma once

struct Game;

// Fills the selectable moves, the arrest holds and the move names.
void LoadMoves(Game& g);
