#include "world/tunnel_stock.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "shell/game.h"
#include "shell/store_access.h"
#include "shell/trace.h"

namespace {

// A column of the store and the stock field it holds.
struct TunnelColumn {
  const char* key;
  std::array<int, kMaxTunnelEnds + 1> TunnelTables::*field;
};

const TunnelColumn kTunnelColumns[] = {
    {"tunnelLocation", &TunnelTables::stock_tunnelLocation},
    {"tunnelType", &TunnelTables::stock_tunnelType},
    {"tunnelX", &TunnelTables::stock_tunnelX},
    {"tunnelY", &TunnelTables::stock_tunnelY},
    {"tunnelStage", &TunnelTables::stock_tunnelStage},
    {"tunnelDestination", &TunnelTables::stock_tunnelDestination},
};

constexpr int kLastStage = 7;
// Farther from a location's origin than any place in the world.
constexpr int kTunnelReach = 10000;

// An end that lies in a location and holds a dig stage.
bool EndStands(const Game& g, int id) {
  const int location = g.stock_tunnelLocation[id], stage = g.stock_tunnelStage[id];
  return location >= kNorthBlock && location <= kLastPlace && stage >= 1 && stage <= kLastStage;
}

// Keeps only whole pairs of sound ends, renumbered in stock order, so that every destination
// names an end that names it back.
void SettleTunnels(Game& g) {
  const int n = g.tunnelStock;
  std::array<bool, kMaxTunnelEnds + 1> keep{};
  for (int id = 1; id <= n; ++id) {
    const int far = g.stock_tunnelDestination[id];
    keep[id] = EndStands(g, id) && far >= 1 && far <= n && far != id && EndStands(g, far) &&
               g.stock_tunnelDestination[far] == id;
  }
  std::array<int, kMaxTunnelEnds + 1> renumbered{};
  int kept = 0;
  for (int id = 1; id <= n; ++id)
    if (keep[id]) renumbered[id] = ++kept;
  for (int id = 1; id <= n; ++id) {
    if (!keep[id]) continue;
    const int to = renumbered[id], far = g.stock_tunnelDestination[id];
    // A pair shares one stage: a damaged one opens no sooner than its shallower end.
    const int stage = std::min(g.stock_tunnelStage[id], g.stock_tunnelStage[far]);
    g.stock_tunnelLocation[to] = g.stock_tunnelLocation[id];
    g.stock_tunnelType[to] = g.stock_tunnelType[id] == 1 ? 1 : 0;
    g.stock_tunnelX[to] = std::clamp(g.stock_tunnelX[id], -kTunnelReach, kTunnelReach);
    g.stock_tunnelY[to] = std::clamp(g.stock_tunnelY[id], -kTunnelReach, kTunnelReach);
    g.stock_tunnelStage[to] = stage;
    g.stock_tunnelDestination[to] = renumbered[far];
  }
  g.tunnelStock = kept;
  if (kept < n) Trace(g, "Dropped " + std::to_string(n - kept) + " broken tunnel ends");
}

}  // namespace

void LoadTunnelStock(Game& g) {
  Trace(g, "Loading tunnel stock");
  StoreData& s = OpenStore(g, "Tunnels");
  std::array<std::vector<int>, std::size(kTunnelColumns)> stored;
  size_t present = kMaxTunnelEnds;
  for (size_t k = 0; k < std::size(kTunnelColumns); ++k) {
    if (!StoreGetInts(s, kTunnelColumns[k].key, stored[k])) {
      StorePutText(s, kTunnelColumns[k].key, "");
      stored[k].clear();
    }
    present = std::min(present, stored[k].size());
  }
  int count = 0;
  // An end needs all six of its fields: the count cannot reach past the shortest column.
  if (StoreGetInt(s, "tunnelStock", count))
    g.tunnelStock = std::clamp(count, 0, static_cast<int>(present));
  g.tunnelStock = std::clamp(g.tunnelStock, 0, kMaxTunnelEnds);
  for (size_t k = 0; k < std::size(kTunnelColumns); ++k) {
    auto& field = g.*kTunnelColumns[k].field;
    const int n = std::min(g.tunnelStock, static_cast<int>(stored[k].size()));
    for (int id = 1; id <= n; ++id) field[id] = stored[k][id - 1];
  }
  SettleTunnels(g);
}

void SaveTunnelStock(Game& g) {
  Trace(g, "Saving tunnel stock");
  StoreData& s = OpenStore(g, "Tunnels");
  StorePutInt(s, "tunnelStock", g.tunnelStock);
  std::vector<int> entries;
  for (const TunnelColumn& col : kTunnelColumns) {
    // Entries past the count stay as they are.
    if (!StoreGetInts(s, col.key, entries)) entries.clear();
    if (static_cast<int>(entries.size()) < g.tunnelStock) entries.resize(g.tunnelStock);
    for (int id = 1; id <= g.tunnelStock; ++id) entries[id - 1] = (g.*col.field)[id];
    StorePutInts(s, col.key, entries);
  }
  FlushStore(g, "Tunnels");
}
