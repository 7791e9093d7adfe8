#include "shell/store_access.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "shell/game.h"
#include "shell/trace.h"

namespace {

// The stores a career save writes before "Progress", each carrying the save's generation.
constexpr const char* kCareerStores[] = {"Characters", "Items", "Weapons", "Tunnels"};
constexpr char kGeneration[] = "gamSaveGeneration";

bool CareerStore(const std::string& name) {
  return std::find(std::begin(kCareerStores), std::end(kCareerStores), name) != std::end(kCareerStores);
}

}  // namespace

StoreData& OpenStore(Game& g, const std::string& name) {
  auto it = g.stores.find(name);
  if (it != g.stores.end()) return it->second;
  StoreData& s = g.stores[name];
  g.platform.ReadStore(name, s);
  // A store a generation ahead of "Progress" was written by a save killed before it wrote the
  // career: its last good copy is the one that goes with the career as it stands.
  int mine = 0, career = 0;
  if (CareerStore(name) && StoreGetInt(s, kGeneration, mine)) {
    StoreGetInt(OpenStore(g, "Progress"), kGeneration, career);
    if (mine > career && g.platform.TakeStoreCopy(name, s)) {
      Trace(g, "Store " + name + " was ahead of the career's last save: read its last good copy");
    }
  }
  return s;
}

void FlushStore(Game& g, const std::string& name) {
  if (CareerStore(name)) StorePutInt(OpenStore(g, name), kGeneration, g.gamSaveGeneration);
  if (!g.platform.FlushStore(name, OpenStore(g, name))) Trace(g, "Could not save store " + name);
}
