// Turning a player's commands into animation codes, the button control of human players, the
// on-screen controls, and handing the input devices to the scene's players.
#pragma once

struct Game;

void TranslateInput(Game& g, int p);
// 1 while the player gives a direction; 1 while it presses an action button.
int DirPressed(Game& g, int p);
int ActionPressed(Game& g, int p);
void AssignControls(Game& g);
void LoadVirtualControls(Game& g);
