/*
 * Records a pad's controls one by one into the map row reserved for the calibrated type and keeps
 * that row in a store between runs. Begin must come first, since it saves the row and flags that
 * cancelling puts back; each capture then fills the slot for step `foc` and moves the step on.
 * Completion switches the matching ports to the row and saves it. Loading applies the stored row
 * only when port 1's device name equals the stored name.
 */
#include "players/input/calibration.h"

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/store.h"
#include "players/input/gamepads.h"
#include "shell/game.h"
#include "shell/sound.h"
#include "shell/trace.h"

namespace {

constexpr const char* kStore = "Calibration";
constexpr int kTypes = kCalibratedPadType + 1;
constexpr const char* kInvertKeys[4] = {"padInvertLeftX", "padInvertLeftY", "padInvertRightX",
                                        "padInvertRightY"};

// The four inversion flags of the calibrated type, in the order of kInvertKeys.
std::array<int*, 4> CalibratedFlags(Game& g) {
  const int t = kCalibratedPadType;
  return {&g.padInvertLeftX[t], &g.padInvertLeftY[t], &g.padInvertRightX[t], &g.padInvertRightY[t]};
}

// Splits text at every `sep`; an empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char sep) {
  if (text.empty()) return {};
  const std::vector<std::string_view> parts = SplitFields(text, sep);
  return {parts.begin(), parts.end()};
}

// Joins parts with `sep`.
std::string Join(const std::vector<std::string>& parts, char sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

// The stored map list: one entry per pad type, each a comma list of control ids by function.
std::vector<std::string> StoredMaps(const StoreData& s) {
  std::string text;
  StoreGetText(s, "padMap", text);
  std::vector<std::string> maps = Split(text, '|');
  // Fills a short or missing list with empty entries, so indexing the calibrated row is valid even
  // with a new store.
  maps.resize(kTypes);
  return maps;
}

// Makes sure the store holds every list the calibration uses, leaving entries already there.
void EnsureLists(StoreData& s) {
  std::vector<std::string> maps = StoredMaps(s);
  StorePutText(s, "padMap", Join(maps, '|'));
  for (const char* key : kInvertKeys) {
    std::vector<int> flags;
    StoreGetInts(s, key, flags);
    if (flags.size() < static_cast<size_t>(kTypes)) {
      flags.resize(kTypes);
      StorePutInts(s, key, flags);
    }
  }
}

}  // namespace

void BeginCalibration(Game& g) {
  const int t = kCalibratedPadType;
  g.calibrationOldMap = g.padMap[t];
  std::array<int*, 4> flags = CalibratedFlags(g);
  for (int i = 0; i < 4; ++i) g.calibrationOldInvert[i] = *flags[i];
  const int type = g.padType[1];
  // A pad already on the calibrated row starts from that row as it stands, and an out-of-range
  // type copies nothing.
  if (type != t && type >= 0 && type < kTypes) {
    for (int f = 1; f <= kPadFunctions; ++f) g.padMap[t][f] = g.padMap[type][f];
  }
  for (int* flag : flags) *flag = 0;
}

void CalibrationCapture(Game& g, std::string_view id, double value) {
  // A reading must reach 0.9 either way: 0.5 is ignored, and so is everything while `keytim` is
  // above 0.
  if ((value < 0.9 && value > -0.9) || g.keytim > 0) return;
  if (g.foc == 22) {
    g.foc = 23;
    return;
  }
  if (g.foc < 1 || g.foc > kPadFunctions) return;
  ProduceSound(g, g.sBrowse, 0, 0, 1);
  g.keytim = 5;
  const int t = kCalibratedPadType;
  // BeginCalibration cleared the flags, so only a positive reading needs recording; a negative one
  // leaves 0.
  if (value > 0) {
    if (g.foc == 13) g.padInvertLeftX[t] = 1;
    if (g.foc == 14) g.padInvertLeftY[t] = 1;
    if (g.foc == 16) g.padInvertRightX[t] = 1;
    if (g.foc == 17) g.padInvertRightY[t] = 1;
  }
  g.padMap[t][g.foc] = std::string(id);
  ++g.foc;
  // The stick presses and home are never asked.
  if (g.foc == 15 || g.foc == 18 || g.foc == 21) {
    g.padMap[t][g.foc] = "???";
    ++g.foc;
  }
}

void CompleteCalibration(Game& g) {
  ProduceSound(g, g.sProceed, 0, 0, 1);
  for (int p = 2; p <= 4; ++p) {
    if (g.padDeviceName[p] == g.padDeviceName[1]) g.padType[p] = kCalibratedPadType;
  }
  g.padType[1] = kCalibratedPadType;
  // SaveCalibration writes this name, so it has to be set first.
  g.padCalibrated = g.padDeviceName[1];
  SaveCalibration(g);
}

void CancelCalibration(Game& g) {
  g.padMap[kCalibratedPadType] = g.calibrationOldMap;
  std::array<int*, 4> flags = CalibratedFlags(g);
  for (int i = 0; i < 4; ++i) *flags[i] = g.calibrationOldInvert[i];
}

void SaveCalibration(Game& g) {
  Trace(g, "Saving calibration for " + g.padCalibrated);
  StoreData s;
  // Reading first keeps the map entries of the other pad types, since the whole list is written
  // back.
  g.platform.ReadStore(kStore, s);
  EnsureLists(s);
  StorePutText(s, "padCalibrated", g.padCalibrated);
  std::vector<std::string> maps = StoredMaps(s);
  std::vector<std::string> ids(g.padMap[kCalibratedPadType].begin(), g.padMap[kCalibratedPadType].end());
  // The empty entry 0 stays in the list, so function 7 is saved at position 7 and LoadCalibration
  // can index by function.
  ids[0].clear();
  maps[kCalibratedPadType] = Join(ids, ',');
  StorePutText(s, "padMap", Join(maps, '|'));
  std::array<int*, 4> flags = CalibratedFlags(g);
  for (int i = 0; i < 4; ++i) {
    std::vector<int> list;
    StoreGetInts(s, kInvertKeys[i], list);
    list.resize(kTypes);
    list[kCalibratedPadType] = *flags[i];
    StorePutInts(s, kInvertKeys[i], list);
  }
  g.platform.FlushStore(kStore, s);
}

void LoadCalibration(Game& g) {
  Trace(g, "Loading calibration");
  StoreData s;
  g.platform.ReadStore(kStore, s);
  std::string name;
  if (!StoreGetText(s, "padCalibrated", name) || name != g.padDeviceName[1]) return;
  const int t = kCalibratedPadType;
  g.padCalibrated = name;
  const std::vector<std::string> ids = Split(StoredMaps(s)[t], ',');
  for (int f = 1; f <= kPadFunctions; ++f) {
    g.padMap[t][f] = f < static_cast<int>(ids.size()) ? ids[f] : std::string();
  }
  std::array<int*, 4> flags = CalibratedFlags(g);
  for (int i = 0; i < 4; ++i) {
    std::vector<int> list;
    if (StoreGetInts(s, kInvertKeys[i], list) && list.size() > static_cast<size_t>(t)) *flags[i] = list[t];
  }
  // Ports that share port 1's type follow it to the calibrated row. This runs before port 1's own
  // type changes, because the comparison needs the old one.
  for (int p = 2; p <= 4; ++p) {
    if (g.padType[p] == g.padType[1]) g.padType[p] = t;
  }
  g.padType[1] = t;
  Trace(g, "Identified saved data for controller '" + name + "' (" + std::to_string(g.padType[1]) + ")");
}
