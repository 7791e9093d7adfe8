// Turning a player's commands into animation codes, the button control of human players, the
// on-screen controls, and handing the input devices to the scene's players.
#pragma once

#include "animation/input_calls.h"

struct Game;

void TranslateInput(Game& g, int p);
// A leap off a platform or a cage face toward player foc, within the climber's side rules; true
// when it starts.
bool TakeOff(Game& g, int p, int foc);
void AssignControls(Game& g);
void LoadVirtualControls(Game& g);
