#include "players/input/input_state.h"

#include "shell/game.h"

void GetInput(Game& g, int p) { (void)g; (void)p; }
void FindGestures(Game& g) { (void)g; }
