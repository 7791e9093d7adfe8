// Reading the recorded input state into a player's command fields each frame, and the touch
// gestures of the game scene.
#pragma once

struct Game;

void GetInput(Game& g, int p);
void FindGestures(Game& g);
