// Reading the recorded input state into a player's command fields each frame, and the touch
// gestures of the game scene.
#pragma once

struct Game;

// Clears player p's one-frame commands, counts down its timed ones and reads its controls.
void GetInput(Game& g, int p);
// Once a game frame: the touch timers, the two-finger pinch and the swipes of the main finger.
void FindGestures(Game& g);
