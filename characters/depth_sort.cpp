#include "characters/depth_sort.h"

#include <algorithm>
#include <cmath>

#include "shell/game.h"

namespace {

constexpr size_t kDepthCapacity = 2048;  // entries a busy scene registers, so growth is rare
constexpr uint8_t kListed = 1, kPlaced = 2;

// A sprite the sort can place: alive and on the top level of the display.
bool Placeable(const DisplayList& d, int h) { return ValidHandle(d, h) && d.parent[h] == 0; }

}  // namespace

void ClearDepthList(Game& g) {
  g.unsortedEntities.reserve(kDepthCapacity);
  g.sortedEntities.reserve(kDepthCapacity);
  g.depthOrder.reserve(kDepthCapacity);
  g.depthRank.reserve(kDepthCapacity);
  g.unsortedEntities.assign(1, DepthEntry{});
  g.sortedEntities.clear();
  g.depthRank.clear();
  g.no_entities = 0;
}

void LogEntity(Game& g, int sprite, double displayZ) {
  if (g.unsortedEntities.empty()) g.unsortedEntities.assign(1, DepthEntry{});
  // A key that is not a number would leave the sort without an order.
  g.unsortedEntities.push_back(DepthEntry{sprite, std::isfinite(displayZ) ? std::trunc(displayZ) : 0.0});
  g.no_entities = static_cast<int>(g.unsortedEntities.size()) - 1;
}

void DepthSorting(Game& g) {
  DisplayList& d = g.display;
  const std::vector<DepthEntry>& entries = g.unsortedEntities;
  const size_t n = entries.size() <= 1 ? 0 : entries.size() - 1;
  if (n == 0) return;
  // The order of the last sort, with the entries registered since at its end: a frame moves few
  // keys, so an insertion sort from there is about one pass. Equal keys keep the order they had,
  // so a still scene moves nothing.
  std::vector<int>& rank = g.depthRank;
  if (rank.size() > n) rank.clear();
  for (size_t i = rank.size() + 1; i <= n; ++i) rank.push_back(static_cast<int>(i));
  for (size_t i = 1; i < n; ++i) {
    const int e = rank[i];
    const double z = entries[e].displayZ;
    size_t j = i;
    for (; j > 0 && entries[rank[j - 1]].displayZ > z; --j) rank[j] = rank[j - 1];
    rank[j] = e;
  }
  g.sortedEntities.clear();
  for (int e : rank) g.sortedEntities.push_back(entries[e]);

  if (g.depthMark.size() < d.kind.size()) g.depthMark.resize(d.kind.size(), 0);
  for (const DepthEntry& e : g.sortedEntities) {
    if (Placeable(d, e.sprite)) g.depthMark[e.sprite] = kListed;
  }

  // The listed sprites in key order, each once, then everything else in the order it had.
  g.depthOrder.clear();
  for (const DepthEntry& e : g.sortedEntities) {
    if (Placeable(d, e.sprite) && g.depthMark[e.sprite] == kListed) {
      g.depthMark[e.sprite] = kPlaced;
      g.depthOrder.push_back(e.sprite);
    }
  }
  for (int h : d.order) {
    if (h <= 0 || h >= static_cast<int>(g.depthMark.size()) || g.depthMark[h] == 0) g.depthOrder.push_back(h);
  }
  for (const DepthEntry& e : g.sortedEntities) {
    if (e.sprite > 0 && e.sprite < static_cast<int>(g.depthMark.size())) g.depthMark[e.sprite] = 0;
  }
  if (!std::equal(g.depthOrder.begin(), g.depthOrder.end(), d.order.begin(), d.order.end())) {
    d.order.assign(g.depthOrder.begin(), g.depthOrder.end());
  }
}
