// The catalogue of standing moves: the selectable moves, the arrest holds and the move names.
#pragma once

struct Game;

// Fills the selectable moves, the arrest holds and the move names.
void LoadMoves(Game& g);

// The standing move code in move slot `slot` (1..16) of character c; 0, no move, for a slot
// number outside 1..16 or a slot holding an index outside the catalogue.
int SlotMove(const Game& g, int c, int slot);
// A warden's arrest hold, drawn from the arrest holds.
int ArrestHold(Game& g);
