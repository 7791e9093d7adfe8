#include "shell/leaving.h"

#include "shell/game.h"

void LeaveScene(Game& g) { (void)g; }
