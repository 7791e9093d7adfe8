#include "world/tunnels.h"

#include "shell/game.h"

void LoadTunnels(Game& g) { (void)g; }
void TunnelCycle(Game& g) { (void)g; }
