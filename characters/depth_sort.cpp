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
  g.unsortedEntities.assign(1, DepthEntry{});
  g.sortedEntities.clear();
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
  if (g.unsortedEntities.size() <= 1) return;
  g.sortedEntities.assign(g.unsortedEntities.begin() + 1, g.unsortedEntities.end());
  // std::sort works in place, so the sort allocates nothing; entries of equal keys may come in
  // either order, but the same list always sorts the same way, so a still scene moves nothing.
  std::sort(g.sortedEntities.begin(), g.sortedEntities.end(),
            [](const DepthEntry& a, const DepthEntry& b) { return a.displayZ < b.displayZ; });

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
