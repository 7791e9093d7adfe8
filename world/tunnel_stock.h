// The tunnel stock's store "Tunnels": the world's tunnel ends outlive a run of the program.
#pragma once

struct Game;

// Reads the store "Tunnels" into the tunnel stock. Ends that lie nowhere, hold no dig stage or
// whose far end does not point back are dropped, and the rest renumbered in their order.
void LoadTunnelStock(Game& g);
// Writes the tunnel stock into the store "Tunnels" and flushes it.
void SaveTunnelStock(Game& g);
