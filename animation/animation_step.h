// One step of a player's animation state machine, and starting a new action.
#pragma once

struct Game;

void ManageAnimations(Game& g, int p);
// Starts animation `anim` for player p: keeps the previous one and restarts the state timer.
void ChangeAnim(Game& g, int p, int anim);
