#include "players/input/commands.h"

#include "shell/game.h"

void GetInput(Game& g, int p) { (void)g; (void)p; }
void TranslateInput(Game& g, int p) { (void)g; (void)p; }
void AssignControls(Game& g) { (void)g; }
void FindGestures(Game& g) { (void)g; }
void LoadVirtualControls(Game& g) { (void)g; }
