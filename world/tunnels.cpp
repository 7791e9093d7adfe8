#include "world/tunnels.h"

#include <algorithm>

#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/trace.h"

// Stands in until the tunnels are built: counts the stock's tunnel ends that lie in this place.
void LoadTunnels(Game& g) {
  Trace(g, "Loading tunnels");
  g.no_tunnels = 0;
  const int stock = std::min(g.tunnelStock, kMaxTunnelEnds);
  for (int id = 1; id <= stock && g.no_tunnels < kMaxSceneTunnels; ++id) {
    if (g.stock_tunnelLocation[id] != g.gamLocation) continue;
    ++g.no_tunnels;
    g.tunnelStockID[g.no_tunnels] = id;
    g.tunnelSprite[g.no_tunnels] = 0;
  }
}

// Stands in until the tunnels are built: keeps each tunnel's sprite at the camera offset.
void TunnelCycle(Game& g) {
  for (int n = 1; n <= std::min(g.no_tunnels, kMaxSceneTunnels); ++n) {
    const int id = g.tunnelStockID[n];
    if (id < 1 || id > kMaxTunnelEnds) continue;
    SetPosition(g, g.tunnelSprite[n], g.camX + g.stock_tunnelX[id], g.camY + g.stock_tunnelY[id]);
  }
}
