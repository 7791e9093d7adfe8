// The per-frame cycle of the scene players. The facing helpers many routines share are in
// animation/facing.h.
#pragma once

#include "animation/facing.h"

struct Game;

// One step of every player; `initiate` -1 is the scene's settling pass (poses snap).
void PlayerCycle(Game& g, int initiate);
void DisplayLabels(Game& g, int slot);

// The steps of a player's turn after it has moved, in the order the cycle runs them.
// The landing bounce of the hips.
void LandingBounce(Game& g, int slot);
// The ground line under the feet, and the drop of a player whose item broke beneath it.
void FollowGround(Game& g, int slot);
// The sorting depth and the depth the limbs are drawn at.
void SortingDepth(Game& g, int slot);
// A warden holding the wanted user stretched out starts the arrest conversation; gives its
// number, 0 when none starts.
int WardenArrest(Game& g, int slot);
