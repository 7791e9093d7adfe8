#include "players/input/commands.h"

#include "shell/game.h"

void TranslateInput(Game& g, int p) { (void)g; (void)p; }
void AssignControls(Game& g) { (void)g; }
void LoadVirtualControls(Game& g) { (void)g; }
