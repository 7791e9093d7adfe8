/*
 * Keeps one table row per store and runs a store's text through a full read and write.
 * ReadAndWriteStore takes a row and calls its restore, load, fault and save in that order on one
 * game and its platform. Callers get rows from StoreReaders or FindStoreReader.
 */
#include "platform/headless/store_readers.h"

#include "characters/roster_store.h"
#include "objects/item_stock.h"
#include "objects/weapon_stock.h"
#include "players/input/calibration.h"
#include "shell/game.h"
#include "shell/stores.h"
#include "world/tunnel_stock.h"

namespace {

// The name of the pad whose calibration is read back.
constexpr char kPadName[] = "Store Check Pad";

// `what` when `ok` fails, else nothing.
std::string Unless(bool ok, const char* what) { return ok ? std::string() : std::string(what); }

std::string NoFault(const Game&) { return {}; }

// A row's restore must cover each table group its load writes, or values from an earlier read
// would linger in the game. The lambdas capture nothing, which lets them convert to the plain
// function pointers of StoreReader.
const StoreReader kReaders[] = {
    {"System", RestoreTables<ShellTables>, LoadSystem, nullptr,
     [](const Game& g) { return Unless(g.gamBootCount >= 1, "the boot count is below 1"); }},
    {"Options", RestoreTables<ShellTables>, LoadOptions, SaveOptions,
     [](const Game& g) {
       // The checks are joined with no separator, so two failures run together in one text; both
       // bounds of a range pass.
       return Unless(g.optFrameRate >= 15 && g.optFrameRate <= 30, "the frame rate lies outside 15..30") +
              Unless(g.optButtonSize >= 0.7 && g.optButtonSize <= 1.2, "the button size lies outside 0.7..1.2") +
              Unless(g.optFX >= 0 && g.optFX <= 3, "the effects level lies outside 0..3");
     }},
    {"Progress", RestoreTables<ShellTables, CareerTables>, LoadProgress, SaveProgress,
     [](const Game& g) {
       return Unless(g.gamChar >= 1 && g.gamChar <= kMaxChars, "the character is off the roster") +
              Unless(g.gamDay >= 1 && g.gamDay <= kMaxDay, "the day lies outside 1..kMaxDay") +
              Unless(g.gamSentence >= 0 && g.gamSentence <= kMaxDay, "the sentence lies outside 0..kMaxDay") +
              Unless(g.gamHours >= 0 && g.gamHours <= 23 && g.gamMins >= 0 && g.gamMins <= 59,
                     "the clock reads no time");
     }},
    {"Characters", RestoreTables<CharacterTables>, LoadDeviceChars, [](Game& g) { SaveDeviceChars(g, 0); }, NoFault},
    {"Items", RestoreTables<ObjectTables>, LoadItemStock, SaveItemStock,
     [](const Game& g) { return Unless(g.iStock >= 0 && g.iStock <= kMaxStockItems, "the item count is out of range"); }},
    {"Weapons", RestoreTables<ObjectTables, CharacterTables>, LoadWeaponStock, SaveWeaponStock,
     [](const Game& g) {
       return Unless(g.weapStock >= 0 && g.weapStock <= kMaxStockWeapons, "the weapon count is out of range");
     }},
    {"Tunnels", RestoreTables<TunnelTables>, LoadTunnelStock, SaveTunnelStock,
     [](const Game& g) {
       return Unless(g.tunnelStock >= 0 && g.tunnelStock <= kMaxTunnelEnds, "the tunnel count is out of range");
     }},
    {"Calibration",
     [](Game& g, const Game& pristine) {
       RestoreTables<InputTables>(g, pristine);
       // Set after the tables go back, so the restore cannot undo it.
       g.padDeviceName[1] = kPadName;
     },
     LoadCalibration, SaveCalibration, NoFault},
};

}  // namespace

std::span<const StoreReader> StoreReaders() { return kReaders; }

// The match is exact and case-sensitive: "Items" is found, "items" is not. The pointer leads into
// the static table, so it stays valid and is not the caller's to free.
const StoreReader* FindStoreReader(std::string_view name) {
  for (const StoreReader& r : kReaders) {
    if (name == r.name) return &r;
  }
  return nullptr;
}

std::string ReadAndWriteStore(Game& g, HeadlessPlatform& p, const Game& pristine, const StoreReader& r,
                              const std::string& file, std::string& fault) {
  r.restore(g, pristine);
  g.stores.erase(r.name);
  p.storeCopies.erase(r.name);  // no last good copy from an earlier read stands in for this one
  p.storeFiles[r.name] = file;
  r.load(g);
  // Judged before the save, so the verdict is on the state the load left.
  fault = r.fault(g);
  if (r.save) r.save(g);
  p.traces.clear();  // a long run's traces would fill the memory
  // With no save function, this is whatever the load left under the name.
  return p.storeFiles[r.name];
}
