// Turning the input devices and the computer's decisions into a player's commands, and the
// commands into animation codes; handing the devices to the scene's players.
#pragma once

struct Game;

void GetInput(Game& g, int p);
void TranslateInput(Game& g, int p);
void AssignControls(Game& g);
void FindGestures(Game& g);
void LoadVirtualControls(Game& g);
