#include "characters/roster_store.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "characters/cast_file.h"
#include "characters/costume.h"
#include "characters/crime_words.h"
#include "characters/roster.h"
#include "objects/object_tables.h"
#include "platform/store.h"
#include "shell/game.h"
#include "shell/store_access.h"
#include "shell/trace.h"

// The store keeps each field under one key as a list by roster slot: slot entries are separated
// by ",", the rows of a nested entry by ";" and the cells of a row by ":". An empty entry, row
// or cell is absent, so each value's presence is kept on its own. Names escape "\" and ",".

namespace {

const char kStore[] = "Characters";

constexpr double kReach = 10000;  // farther from a location's origin than any place
constexpr int kLongTime = 100000;  // frames of a timer, far more than any runs
constexpr int kLastAnimation = 1319;
constexpr int kLastPromo = 1000;
constexpr double kMaxColour = 4;

// ----- Splitting and joining -----

// A key's text split into slot entries at the commas no backslash escapes.
std::vector<std::string_view> SlotEntries(std::string_view text) {
  std::vector<std::string_view> entries;
  if (text.empty()) return entries;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == ',') {
      entries.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  entries.push_back(text.substr(start));
  return entries;
}

// One slot's entry as rows of cells.
using Cells = std::vector<std::vector<std::string_view>>;
Cells SplitCells(std::string_view entry) {
  Cells cells;
  for (std::string_view row : SplitFields(entry, ';')) cells.push_back(SplitFields(row, ':'));
  return cells;
}

// The cell at [row][col], empty when the entry lacks it.
std::string_view CellAt(const Cells& cells, size_t row, size_t col) {
  if (row >= cells.size() || col >= cells[row].size()) return {};
  return cells[row][col];
}

// A whole number inside `lo`..`hi` read into `field`; a real is cut toward zero. Anything else
// leaves the field alone.
void ReadWholeCell(std::string_view cell, long long lo, long long hi, int& field) {
  double v = 0;
  if (!ParseReal(cell, v)) return;
  v = std::trunc(v);
  if (v < static_cast<double>(lo) || v > static_cast<double>(hi)) return;
  field = static_cast<int>(v);
}

// A real inside `lo`..`hi` read into `field`; anything else leaves the field alone.
void ReadRealCell(std::string_view cell, double lo, double hi, double& field) {
  double v = 0;
  if (ParseReal(cell, v) && v >= lo && v <= hi) field = v;
}

// A whole number as the store keeps it.
void AppendWhole(std::string& out, long long v) { AppendStoreWhole(out, v); }
// A real as the shortest text that reads back to the same value.
void AppendReal(std::string& out, double v) { AppendStoreReal(out, std::isfinite(v) ? v : 0); }

// ----- One handler pair per key -----

// A key's reader lays one slot's entry over the roster; its writer appends the slot's entry.
using ReadFn = void (*)(Game& g, int c, std::string_view entry);
using WriteFn = void (*)(const Game& g, int c, std::string& out);

// One key of the store and the handlers of its field.
struct StoreKey {
  const char* key;
  ReadFn read;
  WriteFn write;
};

// A whole-number field within lo..hi.
template <auto Field, long long Lo, long long Hi>
void ReadWholeKey(Game& g, int c, std::string_view entry) {
  ReadWholeCell(entry, Lo, Hi, (g.*Field)[c]);
}

// Writes a whole-number field.
template <auto Field>
void WriteWholeKey(const Game& g, int c, std::string& out) {
  AppendWhole(out, (g.*Field)[c]);
}

// The key of a whole-number field within lo..hi.
template <auto Field, long long Lo, long long Hi>
constexpr StoreKey WholeKey(const char* key) {
  return {key, ReadWholeKey<Field, Lo, Hi>, WriteWholeKey<Field>};
}

// A position in a location, in world units.
template <auto Field>
void ReadPositionKey(Game& g, int c, std::string_view entry) {
  ReadRealCell(entry, -kReach, kReach, (g.*Field)[c]);
}

// Writes a position.
template <auto Field>
void WritePositionKey(const Game& g, int c, std::string& out) {
  AppendReal(out, (g.*Field)[c]);
}

// A name, unescaped and cleaned; one that comes out empty is not taken.
void ReadName(Game& g, int c, std::string_view entry) {
  std::string raw;
  raw.reserve(entry.size());
  for (size_t i = 0; i < entry.size(); ++i) {
    if (entry[i] == '\\' && i + 1 < entry.size()) ++i;
    raw += entry[i];
  }
  std::string name = CleanName(raw);
  if (!name.empty()) g.charName[c] = std::move(name);
}

// A name with the store's separators escaped.
void WriteName(const Game& g, int c, std::string& out) {
  for (char ch : CleanName(g.charName[c])) {
    if (ch == '\\' || ch == ',') out += '\\';
    out += ch;
  }
}

// Stats 1..4, each within the range they keep in play.
void ReadStats(Game& g, int c, std::string_view entry) {
  const Cells cells = SplitCells(entry);
  for (int s = 1; s < kStats; ++s) ReadWholeCell(CellAt(cells, s - 1, 0), kStatMin, kStatMax, g.charStat[c][s]);
}

// Joins a list of whole numbers by ";".
template <class List>
void WriteList(std::string& out, const List& list, int from, int to) {
  for (int i = from; i <= to; ++i) {
    if (i > from) out += ';';
    AppendWhole(out, list[i]);
  }
}

// Writes stats 1..4.
void WriteStats(const Game& g, int c, std::string& out) { WriteList(out, g.charStat[c], 1, kStats - 1); }

// The overall size, then the 13 limbs' sizes.
void ReadScales(Game& g, int c, std::string_view entry) {
  const Cells cells = SplitCells(entry);
  ReadWholeCell(CellAt(cells, 0, 0), 50, 150, g.charScale[c][0]);
  for (int s = 1; s < kScaleSlots; ++s) ReadWholeCell(CellAt(cells, s, 0), 30, 200, g.charScale[c][s]);
}

// Writes sizes 0..13.
void WriteScales(const Game& g, int c, std::string& out) { WriteList(out, g.charScale[c], 0, kScaleSlots - 1); }

// The three costumes' graphics: a row per costume, a cell per appearance slot, the removed
// slots left empty.
void ReadLimbs(Game& g, int c, std::string_view entry) {
  const Cells cells = SplitCells(entry);
  for (int coz = 1; coz < kCostumes; ++coz) {
    for (int slot : kKeptSlots) {
      const ValueRange r = SlotRange(g, slot);
      ReadWholeCell(CellAt(cells, coz - 1, slot - 1), r.lo, r.hi, g.charLimb[c][coz][slot]);
    }
  }
}

// Writes the three costumes' graphics, the removed slots as empty cells.
void WriteLimbs(const Game& g, int c, std::string& out) {
  for (int coz = 1; coz < kCostumes; ++coz) {
    if (coz > 1) out += ';';
    for (int slot = 1; slot < kCostumeSlots; ++slot) {
      if (slot > 1) out += ':';
      if (RemovedAccessory(slot) == 0) AppendWhole(out, g.charLimb[c][coz][slot]);
    }
  }
}

// One colour channel of the three costumes' kept slots.
template <auto Field>
void ReadColours(Game& g, int c, std::string_view entry) {
  const Cells cells = SplitCells(entry);
  for (int coz = 1; coz < kCostumes; ++coz) {
    for (int slot : kKeptSlots) ReadRealCell(CellAt(cells, coz - 1, slot - 1), 0, kMaxColour, (g.*Field)[c][coz][slot]);
  }
}

// Writes one colour channel of the three costumes, unrounded.
template <auto Field>
void WriteColours(const Game& g, int c, std::string& out) {
  for (int coz = 1; coz < kCostumes; ++coz) {
    if (coz > 1) out += ';';
    for (int slot = 1; slot < kCostumeSlots; ++slot) {
      if (slot > 1) out += ':';
      if (RemovedAccessory(slot) == 0) AppendReal(out, (g.*Field)[c][coz][slot]);
    }
  }
}

// Standing moves 1..16.
void ReadMoves(Game& g, int c, std::string_view entry) {
  const Cells cells = SplitCells(entry);
  for (int k = 1; k < kMoveSlots; ++k) ReadWholeCell(CellAt(cells, k - 1, 0), kMoveRange.lo, kMoveRange.hi, g.charMove[c][k]);
}

// Writes standing moves 1..16.
void WriteMoves(const Game& g, int c, std::string& out) { WriteList(out, g.charMove[c], 1, kMoveSlots - 1); }

// Ground moves: a row per side, a cell per slot 1..4.
void ReadGroundMoves(Game& g, int c, std::string_view entry) {
  const Cells cells = SplitCells(entry);
  for (int side = 1; side < kGroundSides; ++side) {
    const ValueRange r = GroundMoveRange(side);
    for (int k = 1; k < kGroundSlots; ++k) ReadWholeCell(CellAt(cells, side - 1, k - 1), r.lo, r.hi, g.charGroundMove[c][side][k]);
  }
}

// Writes both sides' ground moves.
void WriteGroundMoves(const Game& g, int c, std::string& out) {
  for (int side = 1; side < kGroundSides; ++side) {
    if (side > 1) out += ';';
    for (int k = 1; k < kGroundSlots; ++k) {
      if (k > 1) out += ':';
      AppendWhole(out, g.charGroundMove[c][side][k]);
    }
  }
}

// Strikes 0..5, each a choice of its own strike list.
void ReadAttacks(Game& g, int c, std::string_view entry) {
  const Cells cells = SplitCells(entry);
  for (int k = 0; k < kAttackSlots; ++k) {
    const ValueRange r = AttackRange(k);
    ReadWholeCell(CellAt(cells, k, 0), r.lo, r.hi, g.charAttack[c][k]);
  }
}

// Writes strikes 0..5.
void WriteAttacks(const Game& g, int c, std::string& out) { WriteList(out, g.charAttack[c], 0, kAttackSlots - 1); }

// Crushes 1..5, each a choice of its own crush list.
void ReadCrushes(Game& g, int c, std::string_view entry) {
  const Cells cells = SplitCells(entry);
  for (int k = 1; k < kCrushSlots; ++k) {
    const ValueRange r = CrushRange(k);
    ReadWholeCell(CellAt(cells, k - 1, 0), r.lo, r.hi, g.charCrush[c][k]);
  }
}

// Writes crushes 1..5.
void WriteCrushes(const Game& g, int c, std::string& out) { WriteList(out, g.charCrush[c], 1, kCrushSlots - 1); }

// The facing: +1 right or -1 left, nothing between.
void ReadDir(Game& g, int c, std::string_view entry) {
  int dir = 0;
  ReadWholeCell(entry, -1, 1, dir);
  if (dir != 0) g.charDir[c] = dir;
}

// What a character stands on: the floor, a scenery platform, or 100 + an item's stock id.
void ReadPlatform(Game& g, int c, std::string_view entry) {
  int p = -1;
  ReadWholeCell(entry, 0, 100 + kMaxStockItems, p);
  if ((p >= 0 && p <= kLastCageFace) || p > kItemPlatform) g.charPlatform[c] = p;
}

// How the character regards each character of the roster.
void ReadRelationships(Game& g, int c, std::string_view entry) {
  const Cells cells = SplitCells(entry);
  const int n = std::clamp(g.no_chars, 0, kMaxChars);
  for (int v = 1; v <= n; ++v) ReadWholeCell(CellAt(cells, v - 1, 0), -1, 2, g.charRelationship[c][v]);
}

// Writes the relationships toward characters 1..no_chars.
void WriteRelationships(const Game& g, int c, std::string& out) {
  WriteList(out, g.charRelationship[c], 1, std::clamp(g.no_chars, 0, kMaxChars));
}

using CT = CharacterTables;

// The keys in the order they are read and written.
const StoreKey kKeys[] = {
    {"charName", ReadName, WriteName},
    WholeKey<&CT::charGender, 0, 1>("charGender"),
    WholeKey<&CT::charAge, 1, 150>("charAge"),
    WholeKey<&CT::charRole, 1, 3>("charRole"),
    WholeKey<&CT::charHome, 0, kMaxLocations>("charHome"),
    WholeKey<&CT::charCell, 1, 12>("charCell"),
    WholeKey<&CT::charCrime, 0, kMaxCrime>("charCrime"),
    {"charStat", ReadStats, WriteStats},
    {"charScale", ReadScales, WriteScales},
    {"charLimb", ReadLimbs, WriteLimbs},
    {"charR", ReadColours<&CT::charR>, WriteColours<&CT::charR>},
    {"charG", ReadColours<&CT::charG>, WriteColours<&CT::charG>},
    {"charB", ReadColours<&CT::charB>, WriteColours<&CT::charB>},
    WholeKey<&CT::charStance, kStanceRange.lo, kStanceRange.hi>("charStance"),
    WholeKey<&CT::charWalk, kWalkRange.lo, kWalkRange.hi>("charWalk"),
    {"charMove", ReadMoves, WriteMoves},
    {"charGroundMove", ReadGroundMoves, WriteGroundMoves},
    {"charAttack", ReadAttacks, WriteAttacks},
    {"charCrush", ReadCrushes, WriteCrushes},
    WholeKey<&CT::charLocation, 0, kMaxLocations>("charLocation"),
    {"charX", ReadPositionKey<&CT::charX>, WritePositionKey<&CT::charX>},
    {"charY", ReadPositionKey<&CT::charY>, WritePositionKey<&CT::charY>},
    {"charDir", ReadDir, WriteWholeKey<&CT::charDir>},
    WholeKey<&CT::charAnim, -1, kLastAnimation>("charAnim"),
    WholeKey<&CT::charAnimFrame, 0, kMaxFrames>("charAnimFrame"),
    WholeKey<&CT::charHolding, 0, kMaxStockWeapons>("charHolding"),
    WholeKey<&CT::charCarrying, 0, kMaxStockItems>("charCarrying"),
    {"charPlatform", ReadPlatform, WriteWholeKey<&CT::charPlatform>},
    WholeKey<&CT::charSeat, 0, kMaxStockItems>("charSeat"),
    WholeKey<&CT::charHealth, 0, kHealthMax>("charHealth"),
    WholeKey<&CT::charHP, -kHealthMax, kHealthMax>("charHP"),
    WholeKey<&CT::charDT, 0, kLongTime>("charDT"),
    WholeKey<&CT::charBlind, 0, kLongTime>("charBlind"),
    WholeKey<&CT::charDizzy, 0, kLongTime>("charDizzy"),
    WholeKey<&CT::charBlood, 0, 4>("charBlood"),
    WholeKey<&CT::charInjured, 0, 4>("charInjured"),
    WholeKey<&CT::charDead, 0, kLongTime>("charDead"),
    WholeKey<&CT::charMind, 0, kHealthMax>("charMind"),
    WholeKey<&CT::charMental, 0, kLongTime>("charMental"),
    WholeKey<&CT::charToiletTim, -kLongTime, kLongTime>("charToiletTim"),
    WholeKey<&CT::charGang, 0, kMaxGang>("charGang"),
    {"charRelationship", ReadRelationships, WriteRelationships},
    WholeKey<&CT::charAttacker, 0, kMaxChars>("charAttacker"),
    WholeKey<&CT::charPromo, 0, kLastPromo>("charPromo"),
    WholeKey<&CT::charPromoVariable, -1000000, 1000000>("charPromoVariable"),
};
static_assert(std::size(kKeys) == 45);

// Writes the entries of characters first..last under every key, keeping the others' entries.
void WriteEntries(Game& g, StoreData& s, int first, int last) {
  std::vector<std::string> entries;
  std::string written;
  for (const StoreKey& k : kKeys) {
    std::string& text = s[k.key];
    if (first == 1 && last >= 1) {
      // The whole roster: written into one buffer, the entries past it kept as they are.
      written.clear();
      for (int c = 1; c <= last; ++c) {
        if (c > 1) written += ',';
        k.write(g, c, written);
      }
      const size_t end = EntryEnd(text, static_cast<size_t>(last), true);
      if (end == std::string::npos || end >= text.size()) {
        text.swap(written);
      } else {
        text.replace(0, end, written);
      }
      continue;
    }
    entries.clear();
    for (std::string_view e : SlotEntries(text)) entries.emplace_back(e);
    if (entries.size() < static_cast<size_t>(last)) entries.resize(static_cast<size_t>(last));
    for (int c = first; c <= last; ++c) {
      std::string& entry = entries[static_cast<size_t>(c) - 1];
      entry.clear();
      k.write(g, c, entry);
    }
    text.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (i > 0) text += ',';
      text += entries[i];
    }
  }
}

}  // namespace

void LoadDeviceChars(Game& g) {
  Trace(g, "Loading characters from device");
  StoreData& s = OpenStore(g, kStore);
  const int n = std::clamp(g.no_chars, 0, kMaxChars);
  for (const StoreKey& k : kKeys) {
    // A missing key is made here, so that later saves write into it.
    if (!s.contains(k.key)) StorePutText(s, k.key, "");
    const std::vector<std::string_view> entries = SlotEntries(s[k.key]);
    const int stored = std::min(n, static_cast<int>(entries.size()));
    for (int c = 1; c <= stored; ++c) {
      const std::string_view entry = entries[static_cast<size_t>(c) - 1];
      if (!entry.empty()) k.read(g, c, entry);
    }
  }
  for (int c = 1; c <= n; ++c) ValidatePendingPromo(g, c);
  g.loadedDeviceChars = 1;
}

void SaveDeviceChars(Game& g, int chr) {
  Trace(g, "Saving characters to device");
  StoreData& s = OpenStore(g, kStore);
  if (chr > 0) SaveDeviceChar(g, chr);
  else WriteEntries(g, s, 1, std::clamp(g.no_chars, 0, kMaxChars));
  FlushStore(g, kStore);
}

void SaveDeviceChar(Game& g, int chr) {
  // Slot 0 is the editor's scratch copy and is never kept.
  if (!RosterChar(chr)) return;
  WriteEntries(g, OpenStore(g, kStore), chr, chr);
}

void ValidatePendingPromo(Game& g, int chr) {
  if (!RosterChar(chr)) return;
  int& promo = g.charPromo[chr];
  int& variable = g.charPromoVariable[chr];
  // Numbers outside the families, and the unused hundreds, would never run.
  if (promo < 0 || promo > kMaxPromo || (promo >= 200 && promo <= 299)) promo = 0;
  // The stocks may not be loaded yet, so an id is held to the largest stock there can be.
  const int largest = kRepeatable + std::max(kMaxStockWeapons, kMaxStockItems);
  const bool character = variable >= 1 && variable <= g.no_chars;
  const bool object = variable > kRepeatable && variable <= largest;
  if (promo == 0 || (variable != 0 && !character && !object)) variable = 0;
}
