// Knocking a player down.
#pragma once

struct Game;

// Knocks the player down from its current state: an airborne fall off a platform, else a short
// fall where it stands; partners and seats are let go, down time and balance are set anew.
void TriggerFall(Game& g, int p);
