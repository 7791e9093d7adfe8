// The item type table and the item stock: all the furniture of the world, laid out for a
// new prison and kept in the store "Items". Also what the two object stocks share: a random
// point for a stock object, and the stored columns of a stock.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "objects/object_tables.h"
#include "platform/store.h"

struct Game;

// Fills the item type table 1..20.
void LoadItemTypes(Game& g);
// Fills stock slot `id` with a fresh item of type `specificType` at a random point of `area`.
void GenerateItem(Game& g, int id, int specificType, int area);
// Lays out the whole item stock for a new prison: the cells' beds and toilets, then the fixed
// furniture of each location.
void LayoutItems(Game& g);
// Lays the store "Items" over the stock; what is missing or damaged keeps the laid-out value.
void LoadItemStock(Game& g);
// Writes the item stock into the store "Items" and flushes it.
void SaveItemStock(Game& g);

// How far from a location's origin a stored position may lie before it is taken as damage.
constexpr double kStockReach = 10000;

// One stored column of an object stock: its key, the whole-number or real table it fills, and
// the range a value read back must lie in to be taken.
template <class IntTable, class RealTable>
struct StockColumn {
  const char* key;
  IntTable ObjectTables::*ints;
  RealTable ObjectTables::*reals;
  double lo, hi;
};

// Entry n of a stored array is element n - 1; an entry that does not read as a number is empty.
std::vector<std::optional<double>> ReadStockEntries(const StoreData& s, const std::string& key);
// Replaces the first `count` entries of a stored array with `entries` (that many, joined by
// commas), keeping those past them.
void WriteStockEntries(StoreData& s, const std::string& key, const std::string& entries, int count);

// Lays each column's stored entries 1..count over the stock. An entry that is missing, does not
// read or lies out of its range leaves the field alone; whole-number fields cut a real toward
// zero. With `createMissing`, a column missing from the store is created empty in it.
template <class Column>
void ReadStockColumns(StoreData& s, ObjectTables& t, std::span<const Column> columns, int count,
                      bool createMissing) {
  for (const Column& col : columns) {
    if (createMissing && !s.contains(col.key)) StorePutText(s, col.key, "");
    const std::vector<std::optional<double>> stored = ReadStockEntries(s, col.key);
    const int n = std::min(count, static_cast<int>(stored.size()));
    for (int id = 1; id <= n; ++id) {
      if (!stored[id - 1]) continue;
      double v = *stored[id - 1];
      if (col.ints) v = std::trunc(v);
      if (v < col.lo || v > col.hi) continue;
      if (col.ints) (t.*col.ints)[id] = static_cast<int>(v);
      else (t.*col.reals)[id] = v;
    }
  }
}

// Writes entries 1..count of every column into its stored array.
template <class Column>
void WriteStockColumns(StoreData& s, const ObjectTables& t, std::span<const Column> columns, int count) {
  std::string entries;
  for (const Column& col : columns) {
    entries.clear();
    for (int id = 1; id <= count; ++id) {
      if (id > 1) entries += ',';
      if (col.ints) AppendStoreWhole(entries, (t.*col.ints)[id]);
      else AppendStoreReal(entries, (t.*col.reals)[id]);
    }
    WriteStockEntries(s, col.key, entries, count);
  }
}
