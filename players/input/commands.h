// Turning a player's commands into animation codes, the button control of human players, the
// on-screen controls, and handing the input devices to the scene's players.
#pragma once

struct Game;

void TranslateInput(Game& g, int p);
void AssignControls(Game& g);
void LoadVirtualControls(Game& g);
