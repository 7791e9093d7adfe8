/*
 * Builds, loads and saves the stock of furniture for all areas, which fills slots 1 to iStock; 0
 * means no item. LoadItemTypes has to come first, since LayoutItems reads the widths to fit beds
 * into cells. LoadItemStock goes over a finished layout: it takes the iStock it finds as the
 * number of slots already filled, reads the saved columns on top, then repairs the resting links.
 * SaveItemStock writes through the same column table, so both sides agree on keys and order. The
 * last two functions handle a single comma-separated column as text.
 */
#include "objects/item_stock.h"

#include <algorithm>
#include <array>

#include "characters/relocation.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/stores.h"
#include "shell/trace.h"

namespace {

// One row of the item type table.
struct ItemTypeRow {
  const char* name;
  const char* file;
  const char* sound;
  // Width reaches to either side of the middle, as the flames in Burn spread from -width to width.
  // Height is where a stacked item's base rests, and the two carry values are the lift above the
  // carrier's base, whole and broken. Items with flammable 2 can explode.
  int damage, flammable, width, height, depth, carryHeight, carryBroken, seat;
};

// The row number is the item type, so the order must match the kItem constants. A row too few
// would still compile and leave null strings in the last one. Two types share the name Chair and
// are told apart by their file.
constexpr std::array<ItemTypeRow, kItemTypes + 1> kItemTypeRows{{
    {.name = "", .file = "", .sound = "", .damage = 0, .flammable = 0, .width = 0, .height = 0, .depth = 0,
     .carryHeight = 0, .carryBroken = 0, .seat = 0},
    {.name = "Table", .file = "Table", .sound = "SmashWood", .damage = 100, .flammable = 1, .width = 75,
     .height = 50, .depth = 10, .carryHeight = 18, .carryBroken = 70, .seat = 0},
    {.name = "Snooker Table", .file = "SnookerTable", .sound = "SmashWood", .damage = 150, .flammable = 1,
     .width = 88, .height = 50, .depth = 10, .carryHeight = 18, .carryBroken = 65, .seat = 0},
    {.name = "Ladder", .file = "Ladder", .sound = "SmashMetal", .damage = 200, .flammable = 1, .width = 35,
     .height = 158, .depth = 10, .carryHeight = 5, .carryBroken = 65, .seat = 0},
    {.name = "Steps", .file = "Steps", .sound = "SmashMetal", .damage = 200, .flammable = 1, .width = 60,
     .height = 45, .depth = 10, .carryHeight = 35, .carryBroken = 70, .seat = 0},
    {.name = "Crate", .file = "Crate", .sound = "SmashWood", .damage = 100, .flammable = 1, .width = 50,
     .height = 55, .depth = 10, .carryHeight = 20, .carryBroken = 60, .seat = 0},
    {.name = "Trashcan", .file = "Trashcan", .sound = "SmashCage", .damage = 100, .flammable = 1, .width = 40,
     .height = 75, .depth = 10, .carryHeight = 20, .carryBroken = 75, .seat = 0},
    {.name = "Cardboard Box", .file = "CardboardBox", .sound = "SmashCard", .damage = 50, .flammable = 1,
     .width = 50, .height = 55, .depth = 10, .carryHeight = 20, .carryBroken = 65, .seat = 0},
    {.name = "Coffin", .file = "Coffin", .sound = "SmashWood", .damage = 150, .flammable = 1, .width = 75,
     .height = 35, .depth = 10, .carryHeight = 50, .carryBroken = 64, .seat = -1},
    {.name = "Tree", .file = "ChristmasTree", .sound = "SmashCard", .damage = 100, .flammable = 1,
     .width = 49, .height = 120, .depth = 10, .carryHeight = 5, .carryBroken = 55, .seat = 0},
    {.name = "Stretcher", .file = "Stretcher", .sound = "SmashPlastic", .damage = 100, .flammable = 1,
     .width = 70, .height = 50, .depth = 10, .carryHeight = 24, .carryBroken = 70, .seat = -1},
    {.name = "Glass Pane", .file = "GlassPane", .sound = "SmashGlass", .damage = 150, .flammable = 0,
     .width = 50, .height = 90, .depth = 5, .carryHeight = 20, .carryBroken = 70, .seat = 0},
    {.name = "Chair", .file = "FoldChair", .sound = "SmashMetal", .damage = 150, .flammable = 0, .width = 30,
     .height = 41, .depth = 10, .carryHeight = 25, .carryBroken = 70, .seat = 1},
    {.name = "Chair", .file = "OfficeChair", .sound = "SmashPlastic", .damage = 100, .flammable = 1,
     .width = 40, .height = 45, .depth = 10, .carryHeight = 25, .carryBroken = 60, .seat = 1},
    {.name = "Motorcycle", .file = "Motorcycle", .sound = "SmashMachine", .damage = 200, .flammable = 2,
     .width = 75, .height = 55, .depth = 5, .carryHeight = 30, .carryBroken = 65, .seat = 2},
    {.name = "Wheelchair", .file = "Wheelchair", .sound = "SmashPlastic", .damage = 100, .flammable = 1,
     .width = 40, .height = 45, .depth = 10, .carryHeight = 20, .carryBroken = 60, .seat = 2},
    {.name = "Bed", .file = "Bed", .sound = "SmashPlastic", .damage = 100, .flammable = 1, .width = 75,
     .height = 50, .depth = 10, .carryHeight = 27, .carryBroken = 68, .seat = -1},
    {.name = "Toilet", .file = "Toilet", .sound = "SmashPlastic", .damage = 100, .flammable = 1, .width = 30,
     .height = 37, .depth = 10, .carryHeight = 30, .carryBroken = 70, .seat = 1},
    {.name = "Television", .file = "TVSet", .sound = "SmashElectric", .damage = 200, .flammable = 2,
     .width = 60, .height = 90, .depth = 10, .carryHeight = 10, .carryBroken = 65, .seat = 0},
    {.name = "Vending Machine", .file = "VendingMachine", .sound = "SmashMachine", .damage = 200,
     .flammable = 2, .width = 35, .height = 150, .depth = 10, .carryHeight = 5, .carryBroken = 60, .seat = 0},
    {.name = "Barrel", .file = "Barrel", .sound = "SmashMetal", .damage = 100, .flammable = 2, .width = 33,
     .height = 73, .depth = 10, .carryHeight = 20, .carryBroken = 75, .seat = 0},
}};

constexpr int kCellsInBlock = 12;
// The most the layout makes: a bed and a toilet in every cell, and the fixed furniture.
constexpr int kLargestLayout = 2 * kLastBlock * kCellsInBlock + 88;
// GenerateItem does nothing for a slot past the stock, while the layout has already counted it;
// this stops such a layout at compile time.
static_assert(kLargestLayout <= kMaxStockItems);

using ItemColumn = StockColumn<std::array<int, kMaxStockItems + 1>, std::array<double, kMaxStockItems + 1>>;

// The store's columns, in the store's order.
const ItemColumn kItemColumns[] = {
    {"iType", &ObjectTables::stock_iType, nullptr, 1, kItemTypes},
    {"iColour", &ObjectTables::stock_iColour, nullptr, 0, 4},
    {"iLocation", &ObjectTables::stock_iLocation, nullptr, 0, kMaxLocations},
    {"iX", nullptr, &ObjectTables::stock_iX, -kStockReach, kStockReach},
    {"iY", nullptr, &ObjectTables::stock_iY, -kStockReach, kStockReach},
    {"iOrigin", &ObjectTables::stock_iOrigin, nullptr, 0, kMaxLocations},
    {"iOriginX", nullptr, &ObjectTables::stock_iOriginX, -kStockReach, kStockReach},
    {"iOriginY", nullptr, &ObjectTables::stock_iOriginY, -kStockReach, kStockReach},
    {"iDir", &ObjectTables::stock_iDir, nullptr, -1, 1},
    {"iStacked", &ObjectTables::stock_iStacked, nullptr, 0, kMaxStockItems},
    {"iBroken", &ObjectTables::stock_iBroken, nullptr, 0, 1},
    {"iFire", &ObjectTables::stock_iFire, nullptr, 0, 1000000},
};

// A slot past the fresh layout that the store names but does not fill: a crate out of the world,
// so that nothing reads a type the table lacks.
void BlankItem(Game& g, int id) {
  g.stock_iType[id] = kItemCrate;
  g.stock_iColour[id] = 0;
  g.stock_iLocation[id] = 0;
  g.stock_iX[id] = g.stock_iY[id] = 0;
  // Not 0, because a facing is multiplied into offsets and has to be 1 or -1.
  g.stock_iDir[id] = 1;
  g.stock_iBroken[id] = 0;
  g.stock_iStacked[id] = 0;
  g.stock_iFire[id] = 0;
  g.stock_iOrigin[id] = 0;
  g.stock_iOriginX[id] = g.stock_iOriginY[id] = 0;
}

// Resting links read back must name another slot of the stock and never lead round in a circle,
// or the scene would carry an item on itself.
void SettleItemLinks(Game& g) {
  const int n = g.iStock;
  for (int id = 1; id <= n; ++id) {
    int& base = g.stock_iStacked[id];
    // The column's upper bound is the whole table, not the n slots in use, so links past n are cut
    // here before the walk below follows any.
    if (base < 0 || base > n || base == id) base = 0;
    if (g.stock_iDir[id] == 0) g.stock_iDir[id] = 1;
  }
  for (int id = 1; id <= n; ++id) {
    int at = g.stock_iStacked[id];
    // The step limit ends a walk that runs into a circle its own slot is not part of. With 1 on 2
    // and 2 on 1, slot 1 comes back to itself and loses its link; slot 2 then finds 1 resting on
    // nothing and keeps its own. One cut opens the circle.
    for (int steps = 0; at > 0 && at != id && steps < n; ++steps) at = g.stock_iStacked[at];
    if (at == id) g.stock_iStacked[id] = 0;
  }
}

}  // namespace

void LoadItemTypes(Game& g) {
  g.no_itemtypes = kItemTypes;
  // Starts at the blank row, so that a lookup with type 0 finds zeros and empty names.
  for (int t = 0; t <= kItemTypes; ++t) {
    const ItemTypeRow& r = kItemTypeRows[t];
    g.iName[t] = r.name;
    g.iFile[t] = r.file;
    g.iSound[t] = r.sound;
    g.iDamage[t] = r.damage;
    g.iFlammable[t] = r.flammable;
    g.iWidth[t] = r.width;
    g.iHeight[t] = r.height;
    g.iDepth[t] = r.depth;
    g.iCarryHeight[t] = r.carryHeight;
    g.iCarryBroken[t] = r.carryBroken;
    g.iSeat[t] = r.seat;
  }
}

void GenerateItem(Game& g, int id, int specificType, int area) {
  // A slot or type out of range leaves the stock untouched, and the caller is not told.
  if (id < 1 || id > kMaxStockItems || specificType < 1 || specificType > kItemTypes) return;
  g.stock_iType[id] = specificType;
  g.stock_iColour[id] = 0;
  // About half the items keep colour 0, the others get 1 to 4.
  if (Rnd(g, 0, 1) == 0) g.stock_iColour[id] = Rnd(g, 1, 4);
  g.stock_iLocation[id] = area;
  GetSpawnCords(g, id, kSpawnItem, area);
  g.stock_iOrigin[id] = area;
  g.stock_iOriginX[id] = g.stock_iX[id];
  g.stock_iOriginY[id] = g.stock_iY[id];
  // Gives 1 or -1, never 0.
  g.stock_iDir[id] = 1 - 2 * Rnd(g, 0, 1);
  g.stock_iStacked[id] = 0;
  g.stock_iBroken[id] = area == kWorkshop ? 1 : 0;
  g.stock_iFire[id] = 0;
}

void LayoutItems(Game& g) {
  Trace(g, "Laying out furniture...");
  g.iStock = 0;
  // No character keeps carrying, sitting on or standing on an item of the old stock.
  for (int c = 0; c <= kMaxChars; ++c) {
    g.charCarrying[c] = g.charSeat[c] = 0;
    // Platform values from 100 up are the ones that name an item; lower ones mean something else
    // and are kept.
    if (g.charPlatform[c] >= 100) g.charPlatform[c] = 0;
  }
  const auto add = [&](int type, int area) {
    // Counting first makes the slots run from 1 without gaps, which the cafeteria's table and
    // chair pairs depend on.
    ++g.iStock;
    GenerateItem(g, g.iStock, type, area);
    return g.iStock;
  };
  const auto at = [&](int id, double x, double y) {
    g.stock_iX[id] = x;
    g.stock_iY[id] = y;
  };
  const auto place = [&](int type, int area, double x, double y) {
    const int id = add(type, area);
    // Replaces the spawn place GenerateItem has just chosen; furniture made with add alone keeps
    // that one.
    at(id, x, y);
    return id;
  };
  const auto facing = [&](int id, int dir) { g.stock_iDir[id] = dir; };

  // A bed against one side wall of every cell and, in one cell in four, a toilet at the other.
  for (int block = 1; block <= kLastBlock; ++block) {
    for (int cell = 1; cell <= kCellsInBlock; ++cell) {
      const int cx = g.cellX[cell], cy = g.cellY[cell];
      // Stands the item on the side it faces away from. For a bed of width 75 facing 1 in an upper
      // cell, a roll of 10 gives x = cx - 5 - 25 = cx - 30 and y = cy - 10: the higher up the
      // floor, the nearer the middle. In a lower cell x is fixed at cx - 40 and only y varies.
      const auto fit = [&](int id) {
        const int w = g.iWidth[g.stock_iType[id]];
        const int d = g.stock_iDir[id];
        const int r = Rnd(g, 0, 35);
        if (cy < 300) at(id, cx - (80 - w) * d - (35 - r) * d, cy - r);
        else at(id, cx - (115 - w) * d, cy + r);
      };
      const int bed = add(kItemBed, block);
      fit(bed);
      if (Rnd(g, 0, 2) == 0) {
        const int toilet = add(kItemToilet, block);
        // Must come before fit, which picks the wall from the facing: turned against the bed, the
        // toilet lands at the opposite wall.
        facing(toilet, -g.stock_iDir[bed]);
        fit(toilet);
      }
    }
  }

  // Bathroom.
  facing(place(kItemToilet, 5, 655, 200), 1);
  add(kItemToilet, 5);
  add(kItemToilet, 5);
  add(kItemTrashcan, 5);
  add(kItemBarrel, 5);

  // Library: four tables, a chair at each, the ladder to the shelves and a box.
  const double libTables[4][2] = {{400, 275}, {375, 340}, {750, 275}, {775, 340}};
  for (const auto& t : libTables) place(kItemTable, 6, t[0], t[1]);
  // The chairs go through the tables in the same order, each up to 25 to the side of its table and
  // 15 further up the floor.
  for (const auto& t : libTables) {
    const int chair = add(kItemOfficeChair, 6);
    at(chair, t[0] + Rnd(g, -25, 25), t[1] - 15);
  }
  place(kItemLadder, 6, 260, 225);
  add(kItemCardboardBox, 6);

  // Exercise Yard.
  place(kItemMotorcycle, 7, 1520, 255);

  // Cafeteria: each table's chair takes the slot right after it, as the meal layout expects.
  for (int pair = 0; pair < 10; ++pair) {
    // Nothing may be added between these two calls, or the chair would lose the slot after its
    // table. Both keep the place that GenerateItem found.
    add(kItemTable, 8);
    add(kItemFoldChair, 8);
  }
  facing(place(kItemVendingMachine, 8, 40, 210), 1);
  place(kItemTrashcan, 8, 220, 210);
  place(kItemTrashcan, 8, 680, 210);
  place(kItemBarrel, 8, 1395, 250);

  // Chapel.
  place(kItemTable, 9, 860, 370);
  const int pew = add(kItemFoldChair, 9);
  // The two rolls stand in separate statements, because as arguments of one call C++ would leave
  // open which is drawn first.
  const int pewX = 860 + Rnd(g, -25, 25);
  at(pew, pewX, 370 - Rnd(g, 15, 25));
  facing(place(kItemTelevision, 9, 125, 225), 1);
  facing(place(kItemFoldChair, 9, 225, 275), -1);
  place(kItemTree, 9, 370, g.mapHorizon[9]);
  add(kItemCoffin, 9);

  // Workshop: everything in it is broken.
  place(kItemMotorcycle, kWorkshop, 275, 200);
  for (int type : {kItemLadder, kItemSteps, kItemCrate, kItemTrashcan, kItemCardboardBox, kItemGlassPane,
                   kItemGlassPane, kItemBarrel, kItemBarrel, kItemBarrel})
    add(type, kWorkshop);

  // Hospital.
  const int farWall = g.mapWidth[11] - 80;
  facing(place(kItemBed, 11, 85, 255), 1);
  facing(place(kItemBed, 11, 85, 355), 1);
  facing(place(kItemStretcher, 11, farWall, 255), -1);
  facing(place(kItemStretcher, 11, farWall, 355), -1);
  add(kItemWheelchair, 11);
  add(kItemCoffin, 11);
  add(kItemOfficeChair, 11);

  // Main Hall.
  place(kItemTable, 12, 770, 255);
  place(kItemOfficeChair, 12, 770, 240);
  place(kItemSnookerTable, 12, 1300, 265);
  place(kItemTelevision, 12, 385, 250);
  facing(place(kItemFoldChair, 12, 285, 300), 1);
  facing(place(kItemFoldChair, 12, 485, 300), -1);
  facing(place(kItemVendingMachine, 12, 1745, 220), -1);
  place(kItemTrashcan, 12, 45, 220);
  add(kItemCrate, 12);
  add(kItemCardboardBox, 12);

  // Arena.
  place(kItemTable, 13, 275, 235);
  place(kItemOfficeChair, 13, 275, 215);
  add(kItemFoldChair, 13);
  facing(place(kItemSteps, 13, 320, 425), 1);
  facing(place(kItemSteps, 13, 925, 425), -1);
  add(kItemLadder, 13);
  add(kItemStretcher, 13);
  facing(place(kItemTelevision, 13, 950, 205), -1);

  // Bedroom.
  facing(place(kItemBed, kBedroom, 365, 230), -1);
  const int desk = place(kItemTable, kBedroom, 655, 320);
  facing(desk, -1);
  // The desk has to be placed and turned first, since the chair takes both from it: it stands at
  // 685, 300, facing -1 like the desk.
  facing(place(kItemOfficeChair, kBedroom, g.stock_iX[desk] + 30, g.stock_iY[desk] - 20), g.stock_iDir[desk]);
  facing(place(kItemTelevision, kBedroom, 170, 230), 1);

  // Two motorcycles somewhere in the town.
  for (int bike = 0; bike < 2; ++bike) add(kItemMotorcycle, Rnd(g, 16, 18));

  // GenerateItem noted the spawn place as the origin, but many items were moved after that, so the
  // origins are taken again once everything stands.
  for (int id = 1; id <= g.iStock; ++id) {
    g.stock_iOrigin[id] = g.stock_iLocation[id];
    g.stock_iOriginX[id] = g.stock_iX[id];
    g.stock_iOriginY[id] = g.stock_iY[id];
  }
  Trace(g, "...laid out " + std::to_string(g.iStock) + " items.");
}

void LoadItemStock(Game& g) {
  Trace(g, "Loading item stock");
  StoreData& s = OpenStore(g, "Items");
  const int laid = g.iStock;
  int count = 0;
  // Without the key the laid-out count stays. With 150 slots laid out and 160 in the store, 151 to
  // 160 are blanked below before the columns are read; with 140 in the store, the slots above 140
  // simply fall outside the stock.
  if (StoreGetInt(s, "iStock", count)) g.iStock = std::clamp(count, 0, kMaxStockItems);
  for (int id = laid + 1; id <= g.iStock; ++id) BlankItem(g, id);
  ReadStockColumns<ItemColumn>(s, g, kItemColumns, g.iStock, false);
  // Comes last because a link may name a later slot, so the count and the whole column must be in
  // first.
  SettleItemLinks(g);
}

void SaveItemStock(Game& g) {
  Trace(g, "Saving item stock");
  StoreData& s = OpenStore(g, "Items");
  StorePutInt(s, "iStock", g.iStock);
  // Takes the same count as was just stored, so a load asks for as many entries as were written.
  WriteStockColumns<ItemColumn>(s, g, kItemColumns, g.iStock);
  FlushStore(g, "Items");
}

std::vector<std::optional<double>> ReadStockEntries(const StoreData& s, const std::string& key) {
  std::vector<std::optional<double>> out;
  std::string text;
  if (!StoreGetText(s, key, text) || text.empty()) return out;
  for (std::string_view entry : SplitFields(text, ',')) {
    double v = 0;
    // An entry that is no number still takes its place as an empty value, so later ones keep their
    // position: "5,x,7" gives 5, nothing, 7.
    out.push_back(ParseReal(entry, v) ? std::optional<double>(v) : std::nullopt);
  }
  return out;
}

void WriteStockEntries(StoreData& s, const std::string& key, const std::string& entries, int count) {
  std::string& text = s[key];
  // With nothing to write, the text that is there stays as it is.
  if (count <= 0) return;
  const size_t end = EntryEnd(text, static_cast<size_t>(count), false);
  if (end == std::string::npos || end >= text.size()) {
    text = entries;
  } else {
    // Only the first count entries are replaced. Where the stored text runs on past them its tail
    // is kept, so a save with fewer slots does not wipe the values of later ones.
    text.replace(0, end, entries);
  }
}
