#include "world/locations.h"

#include "shell/game.h"

void LoadWorld(Game& g) { (void)g; }
void RemoveWorld(Game& g) { (void)g; }
