// The per-frame cycle of the scene players, and the facing helpers many routines share.
#pragma once

struct Game;

// One step of every player; `initiate` -1 is the scene's settling pass (poses snap).
void PlayerCycle(Game& g, int initiate);
void DisplayLabels(Game& g, int slot);
void FaceTarget(Game& g, int slot, double x);
bool Facing(Game& g, int slot, double x);
int Counterpart(int slot);
