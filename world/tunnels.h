// The tunnels of the current scene.
#pragma once

struct Game;

void LoadTunnels(Game& g);
void TunnelCycle(Game& g);
