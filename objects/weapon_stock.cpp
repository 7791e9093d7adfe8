#include "objects/weapon_stock.h"

#include <algorithm>
#include <array>
#include <string>

#include "characters/relocation.h"
#include "characters/roster.h"
#include "objects/item_stock.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/stores.h"
#include "shell/trace.h"

namespace {

// One row of the weapon type table.
struct WeaponTypeRow {
  const char* name;
  const char* file;
  const char* sound;
  int damage, width, depth, weight, hold, taunt, explode, flammable, ball, gun, cost;
};

constexpr std::array<WeaponTypeRow, kWeaponTypes + 1> kWeaponTypeRows{{
    {"None", "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Football", "Football", "BallSound", 50, 15, 10, 3, 5, 1024, 0, 1, 1, 0, 10},
    {"Basketball", "Basketball", "BallSound", 50, 15, 10, 3, 5, 1024, 0, 1, 1, 0, 10},
    {"Cigarette", "Cigarette", "Step04", 50, 10, 5, 1, 4, 1023, -1, 1, 0, 0, 10},
    {"Microphone", "MicWeapon", "MicImpact", 50, 15, 10, 4, 0, 0, 0, 1, 0, 0, 50},
    {"Steel Chair", "ChairWeapon", "ChairImpact", 100, 40, 20, 5, 2, 0, 0, 1, 0, 0, 50},
    {"Guitar", "GuitarWeapon", "GuitarImpact", 100, 30, 15, 5, 1, -25, 1, 1, 0, 0, 100},
    {"Football", "AmericanFootball", "BallSound", 50, 15, 10, 3, 5, 277, 0, 1, 0, 0, 10},
    {"Water Bottle", "WaterBottle", "BottleImpact", 50, 16, 10, 3, 0, 979, 3, 0, 0, 0, 10},
    {"Tennis Racket", "TennisRacket", "TennisImpact", 50, 30, 15, 4, 1, 0, 0, 1, 0, 0, 25},
    {"Golf Club", "GolfClub", "BladeImpact", 100, 45, 10, 5, 1, 0, 0, 1, 0, 0, 50},
    {"Snooker Cue", "SnookerCue", "CaneImpact", 100, 60, 10, 3, 1, -40, 0, 1, 0, 0, 50},
    {"Hockey Stick", "HockeyStick", "WoodImpact", 100, 40, 10, 3, 1, 0, 0, 1, 0, 0, 25},
    {"Baseball Bat", "BaseballBat", "WoodImpact", 100, 35, 10, 4, 1, 0, 0, 1, 0, 0, 25},
    {"Trophy", "Trophy", "MetalImpact", 100, 18, 10, 4, 0, -36, 0, 1, 0, 0, 100},
    {"Dumbbell", "Dumbbell", "HammerImpact", 150, 18, 10, 6, 0, -38, 0, 1, 0, 0, 25},
    {"Beer Bottle", "BeerBottle", "BottleImpact", 50, 16, 10, 3, 0, 979, 4, 1, 0, 0, 10},
    {"Fork", "Fork", "BladeImpact", 50, 15, 10, 3, 3, 0, 0, 1, 0, 0, 10},
    {"Knife", "Knife", "BladeImpact", 150, 15, 10, 4, 3, -5, 0, 1, 0, 0, 25},
    {"Hammer", "Hammer", "HammerImpact", 100, 18, 10, 6, 1, 0, 0, 1, 0, 0, 25},
    {"Camera", "CameraWeapon", "GunImpact", 100, 20, 10, 5, 0, 1018, 1, 0, 0, 0, 100},
    {"Book", "Book", "BookImpact", 50, 15, 10, 4, 0, 1055, 0, 1, 0, 0, 15},
    {"Cane", "Cane", "CaneImpact", 50, 60, 10, 3, 1, 0, 0, 1, 0, 0, 25},
    {"Broom", "Broom", "CaneImpact", 100, 60, 10, 3, 1, -39, 0, 1, 0, 0, 10},
    {"Plank", "Plank", "WoodImpact", 100, 30, 10, 4, 1, 0, 0, 1, 0, 0, 10},
    {"Pipe", "Pipe", "MetalImpact", 100, 30, 10, 4, 1, 0, 0, 1, 0, 0, 10},
    {"Nightstick", "Nightstick", "WoodImpact", 100, 25, 10, 3, 1, 0, 0, 1, 0, 0, 50},
    {"Gift", "Gift", "LowImpact03", 50, 18, 10, 4, 0, 0, 0, 1, 0, 0, 50},
    {"Explosive", "Explosive", "LowImpact03", 50, 18, 10, 3, 0, 0, 1, 1, 0, 0, 250},
    {"Crutch", "Crutch", "GunImpact", 50, 40, 10, 3, 1, 0, 0, 1, 0, 0, 50},
    {"Bag Of Coins", "Tacks", "BagImpact", 100, 30, 10, 4, 0, 0, 0, 0, 0, 0, 50},
    {"Briefcase", "Briefcase", "LowImpact03", 50, 30, 10, 4, 0, 0, 0, 0, 0, 0, 50},
    {"Extinguisher", "Extinguisher", "MetalImpact", 50, 20, 10, 4, 0, 0, 2, 0, 0, 0, 100},
    {"Gun", "Gun", "GunImpact", 100, 10, 10, 5, 0, 1006, 1, 0, 0, 1, 100},
    {"Tablet", "Tablet", "GunImpact", 50, 15, 10, 4, 0, -42, 1, 1, 0, 0, 100},
    {"Mobile Phone", "MobilePhone", "PhoneSound", 50, 5, 10, 3, 0, 1001, 0, 1, 0, 0, 100},
    {"Brass Knuckles", "BrassKnucks", "BladeImpact", 50, 5, 10, 4, 4, -5, 0, 0, 0, 0, 25},
    {"Cash", "CashProp", "PaperImpact", 10, 5, 10, 2, 0, 0, 0, 1, 0, 0, 100},
    {"Sword", "Sword", "BladeImpact", 150, 50, 10, 5, 1, 0, 0, 0, 0, 0, 100},
    {"Machine Gun", "MachineGun", "GunImpact", 100, 30, 10, 6, 0, 1037, 1, 0, 0, 2, 250},
    {"Pay Phone", "PayPhone", "PhoneSound", 50, 5, 10, 3, 0, 1001, 0, 0, 0, 0, 10},
    {"Sandwich", "BurgerFood", "FoodImpact", 25, 10, 10, 2, 5, -41, 0, 0, 0, 0, 20},
    {"Meat", "HamFood", "FoodImpact", 25, 10, 10, 4, 5, -41, 0, 0, 0, 0, 25},
    {"Apple", "AppleFood", "PaperImpact", 25, 10, 10, 3, 5, -41, 0, 0, 1, 0, 10},
    {"Banana", "BananaFood", "FoodImpact", 25, 10, 10, 2, 0, -41, 0, 0, 0, 0, 10},
    {"Carrot", "CarrotFood", "PaperImpact", 25, 10, 10, 3, 3, -41, 0, 0, 0, 0, 10},
    {"Pizza", "PizzaFood", "FoodImpact", 25, 10, 10, 2, 5, -41, 0, 0, 0, 0, 20},
    {"Chocolate", "ChocFood", "PaperImpact", 25, 10, 10, 3, 5, -41, 0, 0, 0, 0, 20},
    {"Soda", "CokeCan", "BottleImpact", 50, 5, 10, 3, 5, 979, 4, 0, 0, 0, 10},
    {"Shovel", "Shovel", "HammerImpact", 150, 45, 10, 4, 1, -39, 0, 1, 0, 0, 50},
    {"Toilet Paper", "ToiletPaper", "PaperImpact", 25, 10, 10, 3, 5, 0, 0, 1, 0, 0, 10},
    {"Rifle", "Rifle", "GunImpact", 100, 50, 10, 6, 8, 1230, 0, 0, 0, 7, 100},
    {"Revolver", "Revolver", "GunImpact", 100, 15, 10, 5, 0, 1006, 0, 0, 0, 1, 100},
    {"Syringe", "Syringe", "StabImpact", 100, 20, 10, 2, 3, -53, 9, 0, 0, 0, 50},
    {"Medical Kit", "MedicalKit", "LowImpact03", 50, 20, 10, 3, 0, -35, 0, 0, 0, 0, 50},
}};

constexpr int kDinnerTables = 10;
// The fixed sets make 166 objects; population 100 adds 10 armed and 58 random ones.
constexpr int kLargestLayout = 166 + 10 + 58;
static_assert(kLargestLayout <= kMaxStockWeapons);

// Where the meal lays the Cafeteria's tables, in order.
constexpr double kDinnerGrid[kDinnerTables][2] = {{200, 255}, {400, 255}, {600, 255}, {200, 310}, {400, 310},
                                                  {600, 310}, {200, 365}, {400, 365}, {600, 365}, {850, 300}};

using WeaponColumn = StockColumn<std::vector<int>, std::vector<double>>;

// The store's columns, in the store's order.
const WeaponColumn kWeaponColumns[] = {
    {"weapType", &ObjectTables::stock_weapType, nullptr, 1, kWeaponTypes},
    {"weapColour", &ObjectTables::stock_weapColour, nullptr, 0, 1},
    {"weapLocation", &ObjectTables::stock_weapLocation, nullptr, 0, kMaxLocations},
    {"weapX", nullptr, &ObjectTables::stock_weapX, -kStockReach, kStockReach},
    {"weapY", nullptr, &ObjectTables::stock_weapY, -kStockReach, kStockReach},
    {"weapDir", &ObjectTables::stock_weapDir, nullptr, -1, 1},
    {"weapStacked", &ObjectTables::stock_weapStacked, nullptr, -4, kMaxStockItems},
    {"weapHolder", &ObjectTables::stock_weapHolder, nullptr, 0, kMaxChars},
    {"weapWear", &ObjectTables::stock_weapWear, nullptr, 0, 2},
    {"weapFire", &ObjectTables::stock_weapFire, nullptr, 0, 1000000},
};

// Firearms and the nightstick; the rifle and revolver only when `withLongArms`.
bool IsArmed(int type, bool withLongArms) {
  return type == kWeapNightstick || type == kWeapGun || type == kWeapMachineGun ||
         (withLongArms && (type == kWeapRifle || type == kWeapRevolver));
}

// Drinks, cutlery and food: what the meal puts on the tables.
bool IsMealType(int type) {
  return type == kWeapWaterBottle || type == kWeapBeerBottle || type == kWeapFork || type == kWeapKnife ||
         (type >= kWeapSandwich && type <= kWeapSoda);
}

// A used-up slot, waiting to be handed out again.
bool IsFree(const Game& g, int id) { return g.stock_weapY[id] < 0; }

// The roster slots in use, within the roster's tables.
int RosterSize(const Game& g) { return std::clamp(g.no_chars, 0, kMaxChars); }

// A slot past the fresh layout that the store names but does not fill: a free slot, so that it
// lies nowhere until the meal brings it back.
void BlankWeapon(Game& g, int id) {
  g.stock_weapType[id] = kWeapToiletPaper;
  g.stock_weapColour[id] = 0;
  g.stock_weapLocation[id] = 0;
  g.stock_weapX[id] = g.stock_weapY[id] = -1000;
  g.stock_weapDir[id] = 1;
  g.stock_weapStacked[id] = 0;
  g.stock_weapHolder[id] = 0;
  g.stock_weapWear[id] = 0;
  g.stock_weapFire[id] = 0;
}

// Links read back must name items of the stock and characters of the roster; a used-up object
// has no holder.
void SettleWeaponLinks(Game& g) {
  for (int id = 1; id <= g.weapStock; ++id) {
    if (g.stock_weapDir[id] == 0) g.stock_weapDir[id] = 1;
    if (g.stock_weapStacked[id] > g.iStock) g.stock_weapStacked[id] = 0;
    if (g.stock_weapHolder[id] > RosterSize(g) || IsFree(g, id)) g.stock_weapHolder[id] = 0;
    if (g.stock_weapHolder[id] == 0) g.stock_weapWear[id] = 0;
  }
}

// Lets go of stock weapon `id`, on both sides of the link.
void ReleaseWeapon(Game& g, int id) {
  const int c = g.stock_weapHolder[id];
  if (RosterChar(c) && g.charHolding[c] == id) g.charHolding[c] = 0;
  g.stock_weapHolder[id] = 0;
  g.stock_weapWear[id] = 0;
}

}  // namespace

void LoadWeaponTypes(Game& g) {
  g.no_weaptypes = kWeaponTypes;
  for (int t = 0; t <= kWeaponTypes; ++t) {
    const WeaponTypeRow& r = kWeaponTypeRows[t];
    g.weapName[t] = r.name;
    g.weapFile[t] = r.file;
    g.weapSound[t] = r.sound;
    g.weapDamage[t] = r.damage;
    g.weapWidth[t] = r.width;
    g.weapDepth[t] = r.depth;
    g.weapWeight[t] = r.weight;
    g.weapHold[t] = r.hold;
    g.weapTaunt[t] = r.taunt;
    g.weapExplode[t] = r.explode;
    g.weapFlammable[t] = r.flammable;
    g.weapBall[t] = r.ball;
    g.weapGun[t] = r.gun;
    g.weapCost[t] = r.cost;
  }
}

int NewWeaponSlot(Game& g) {
  for (int id = g.weapStock; id >= 1; --id)
    if (IsFree(g, id)) return id;
  if (g.weapStock >= kMaxStockWeapons) return 0;
  ++g.weapStock;
  g.stock_weapHolder[g.weapStock] = 0;
  return g.weapStock;
}

void GenerateWeapon(Game& g, int id, int specificType, int area) {
  if (id < 1 || id > kMaxStockWeapons) return;
  // The Main Hall's pay phones hang on its walls: a drawn phone is a mobile one.
  int type = Rnd(g, 1, g.no_weaptypes);
  if (type == kWeapPayPhone) type = kWeapMobilePhone;
  if (specificType > 0 && specificType <= kWeaponTypes) type = specificType;
  g.stock_weapType[id] = type;
  g.stock_weapColour[id] = Rnd(g, 0, 2) == 0 ? 1 : 0;
  int location = Rnd(g, -2, kLastPlace);
  if (location <= 0) location = Rnd(g, kNorthBlock, kLastBlock);
  if (location == kChapel && Rnd(g, 0, 1) == 0) location = kMainHall;
  if (location >= kArena && location <= kBeach) location = Rnd(g, kChinatown, kLastPlace);
  if (area > 0 && area <= kMaxLocations) location = area;
  g.stock_weapLocation[id] = location;
  GetSpawnCords(g, id, kSpawnWeapon, location);
  g.stock_weapDir[id] = 1 - 2 * Rnd(g, 0, 1);
  g.stock_weapStacked[id] = 0;
  g.stock_weapFire[id] = 0;
  ReleaseWeapon(g, id);
}

void LayoutWeapons(Game& g) {
  // The old stock is gone: nobody may keep holding one of its objects.
  for (int c = 0; c <= kMaxChars; ++c) g.charHolding[c] = 0;
  g.weapStock = 0;
  const auto add = [&](int type, int area) {
    ++g.weapStock;
    GenerateWeapon(g, g.weapStock, type, area);
    return g.weapStock;
  };
  const auto addEach = [&](std::initializer_list<int> types, int area) {
    for (int type : types) add(type, area);
  };

  for (int area = 1; area <= 13; ++area) {
    add(kWeapCigarette, area);
    add(kWeapBroom, area);
  }
  add(kWeapMobilePhone, Rnd(g, 1, 11));
  for (int n = 0; n < 20; ++n) add(0, Rnd(g, 1, 4));

  addEach({kWeapToiletPaper, kWeapToiletPaper, kWeapToiletPaper, kWeapToiletPaper, 0, 0, 0, 0, kWeapSyringe}, 5);
  addEach({kWeapBook, kWeapBook, kWeapBook, kWeapBook, kWeapBook, kWeapBook, kWeapGift, kWeapBriefcase, kWeapTablet},
          kLibrary);
  // Some of the Library's objects lie on its tables and boxes.
  for (int w = 1; w <= g.weapStock; ++w) {
    if (g.stock_weapLocation[w] != kLibrary) continue;
    for (int i = 1; i <= g.iStock; ++i) {
      const int type = g.stock_iType[i];
      if (g.stock_iLocation[i] != kLibrary || (type != kItemTable && type != kItemCardboardBox)) continue;
      if (Rnd(g, 0, 4) == 0 && g.stock_weapStacked[w] == 0) {
        g.stock_weapStacked[w] = i;
        break;
      }
    }
  }

  // The yard's sports kit lies inside the fence.
  const int firstSport = g.weapStock + 1;
  addEach({kWeapFootball, kWeapBasketball, kWeapAmericanFootball, kWeapTennisRacket, kWeapGolfClub,
           kWeapHockeyStick, kWeapBaseballBat, kWeapTrophy, kWeapDumbbell, kWeapDumbbell},
          kYard);
  for (int w = firstSport; w <= g.weapStock; ++w) {
    g.stock_weapX[w] = Rnd(g, 380, 1300);
    g.stock_weapY[w] = Rnd(g, g.mapHorizon[kYard], 485);
  }
  add(kWeapShovel, kYard);

  for (int round = 0; round < 2; ++round)
    for (int type = kWeapSandwich; type <= kWeapChocolate; ++type) add(type, kCafeteria);
  addEach({kWeapWaterBottle, kWeapWaterBottle, kWeapWaterBottle, kWeapWaterBottle, kWeapSoda, kWeapSoda,
           kWeapBeerBottle, kWeapBeerBottle, kWeapFork, kWeapFork, kWeapFork, kWeapFork, kWeapKnife, kWeapKnife,
           kWeapKnife, kWeapExtinguisher},
          kCafeteria);
  LayoutDinner(g);

  addEach({kWeapBook, kWeapBook, kWeapGuitar, kWeapGift, kWeapExplosive, kWeapBriefcase, kWeapSword}, 9);
  addEach({kWeapKnife, kWeapHammer, kWeapPlank, kWeapPipe, kWeapExtinguisher, kWeapBagOfCoins, kWeapExtinguisher,
           kWeapBrassKnuckles, kWeapShovel},
          10);
  addEach({kWeapCrutch, kWeapCrutch, kWeapApple, kWeapBanana, kWeapCarrot, kWeapWaterBottle, kWeapWaterBottle,
           kWeapCane, kWeapGift, kWeapBriefcase, kWeapToiletPaper, kWeapMedicalKit},
          11);

  for (int hook = 1; hook <= 4; ++hook) g.stock_weapStacked[add(kWeapPayPhone, kMainHall)] = -hook;
  int snookerTable = 0;
  for (int i = 1; i <= g.iStock; ++i)
    if (g.stock_iType[i] == kItemSnookerTable && g.stock_iLocation[i] == kMainHall) snookerTable = i;
  for (int cue = 0; cue < 2; ++cue) g.stock_weapStacked[add(kWeapSnookerCue, kMainHall)] = snookerTable;

  for (int round = 0; round < 2; ++round)
    addEach({kWeapMicrophone, kWeapSteelChair, kWeapCamera, kWeapBrassKnuckles}, 13);
  addEach({kWeapDumbbell, kWeapBeerBottle}, 13);

  for (int type : {kWeapFootball, kWeapBasketball, kWeapAmericanFootball, kWeapTennisRacket, kWeapGolfClub,
                   kWeapHockeyStick, kWeapBaseballBat, kWeapTrophy})
    add(type, Rnd(g, 14, 15));
  add(kWeapDumbbell, kBeach);

  for (int area = 13; area <= 19; ++area) add(kWeapCash, area);

  // Arms for the wardens, more of them the larger the population.
  const int armed = TruncInt(Round(g.optPopulation / 10.0));
  for (int n = 0; n < armed; ++n) {
    const int r = Rnd(g, 1, 7);
    const int type = r <= 2 ? kWeapNightstick : r <= 4 ? kWeapGun : r == 5 ? kWeapMachineGun : r == 6 ? kWeapRifle : kWeapRevolver;
    add(type, 0);
  }
  // Odds and ends anywhere, some on low furniture.
  const int extras = 25 + TruncInt(Round(g.optPopulation / 3.0));
  for (int n = 0; n < extras; ++n) {
    const int w = add(0, 0);
    const int i = Rnd(g, 1, g.iStock);
    if (i >= 1 && i <= g.iStock && g.stock_iLocation[i] == g.stock_weapLocation[w] &&
        g.iHeight[std::clamp(g.stock_iType[i], 0, kItemTypes)] < 100)
      g.stock_weapStacked[w] = i;
  }
}

void AssignWeapons(Game& g) {
  Trace(g, "Assigning weapons to characters...");
  for (int c = 1; c <= RosterSize(g); ++c) {
    if (g.charLocation[c] <= 0 || g.charDead[c] != 0) continue;
    for (int v = 1; v <= g.weapStock && g.charHolding[c] == 0; ++v) {
      if (g.stock_weapHolder[v] != 0 || g.stock_weapStacked[v] < 0 || IsFree(g, v)) continue;
      const int type = g.stock_weapType[v];
      std::string line = "Weapon #" + std::to_string(v) + " assigned to Char #" + std::to_string(c);
      if (g.charRole[c] == kRoleWarden && IsArmed(type, true)) {
        line += " (Cop)";
      } else {
        const int chance = g.weapStock * 4 * (IsArmed(type, false) ? 10 : 1);
        if (Rnd(g, 0, chance) != 0) continue;
      }
      g.charHolding[c] = v;
      g.stock_weapHolder[v] = c;
      Trace(g, line);
    }
  }
}

void LoadWeaponStock(Game& g) {
  Trace(g, "Loading weapon stock");
  StoreData& s = OpenStore(g, "Weapons");
  const int laid = g.weapStock;
  int count = 0;
  if (StoreGetInt(s, "weapStock", count)) g.weapStock = std::clamp(count, 0, kMaxStockWeapons);
  for (int id = laid + 1; id <= g.weapStock; ++id) BlankWeapon(g, id);
  ReadStockColumns<WeaponColumn>(s, g, kWeaponColumns, g.weapStock, true);
  SettleWeaponLinks(g);
}

void SaveWeaponStock(Game& g) {
  Trace(g, "Saving weapon stock");
  StoreData& s = OpenStore(g, "Weapons");
  StorePutInt(s, "weapStock", g.weapStock);
  WriteStockColumns<WeaponColumn>(s, g, kWeaponColumns, g.weapStock);
  FlushStore(g, "Weapons");
}

void ReconcileHoldings(Game& g) {
  const int n = RosterSize(g);
  int mended = 0;
  const auto mend = [&](int& field, int value) {
    if (field == value) return;
    field = value;
    ++mended;
  };
  // A holding must name an object of the stock that is still in play.
  for (int c = 1; c <= kMaxChars; ++c) {
    const int h = g.charHolding[c];
    if (h != 0 && (c > n || h < 0 || h > g.weapStock || IsFree(g, h))) mend(g.charHolding[c], 0);
  }
  // A holder must hold the object back.
  for (int w = 1; w <= g.weapStock; ++w) {
    const int c = g.stock_weapHolder[w];
    if (c != 0 && (c < 0 || c > n || g.charHolding[c] != w)) {
      mend(g.stock_weapHolder[w], 0);
      g.stock_weapWear[w] = 0;
    }
  }
  // The object a character holds names that character, unless another holds it already: an
  // object has one holder.
  for (int c = 1; c <= n; ++c) {
    const int h = g.charHolding[c];
    if (h == 0) continue;
    if (g.stock_weapHolder[h] == 0) mend(g.stock_weapHolder[h], c);
    else if (g.stock_weapHolder[h] != c) mend(g.charHolding[c], 0);
  }
  // Carried, sat-on and stood-on items must be items of the stock.
  for (int c = 1; c <= kMaxChars; ++c) {
    if (g.charCarrying[c] < 0 || g.charCarrying[c] > g.iStock) mend(g.charCarrying[c], 0);
    if (g.charSeat[c] < 0 || g.charSeat[c] > g.iStock) mend(g.charSeat[c], 0);
    const int p = g.charPlatform[c];
    if (p < 0 || (p > 24 && p <= 100) || p > 100 + g.iStock) mend(g.charPlatform[c], 0);
  }
  if (mended > 0) Trace(g, "Mended " + std::to_string(mended) + " links between the roster and the stocks");
}

void ReplenishConsumables(Game& g) {
  for (int id = 1; id <= g.weapStock; ++id) {
    if (!IsFree(g, id)) continue;
    GenerateWeapon(g, id, g.stock_weapType[id], g.stock_weapLocation[id] == kCafeteria ? kCafeteria : 0);
  }
}

void LayoutDinner(Game& g) {
  Trace(g, "Laying out dinner tables");
  std::array<int, kDinnerTables> tables{};
  int placed = 0;
  for (int i = 1; i <= g.iStock && placed < kDinnerTables; ++i) {
    if (g.stock_iLocation[i] != kCafeteria || g.stock_iType[i] != kItemTable) continue;
    g.stock_iBroken[i] = 0;
    g.stock_iStacked[i] = 0;
    g.stock_iX[i] = g.stock_iOriginX[i] = kDinnerGrid[placed][0];
    g.stock_iY[i] = g.stock_iOriginY[i] = kDinnerGrid[placed][1];
    tables[placed++] = i;
  }
  // Each table's folding chair follows it in the stock.
  for (int t = 0; t < placed; ++t) {
    const int table = tables[t], chair = table + 1;
    if (chair > g.iStock || g.stock_iType[chair] != kItemFoldChair) continue;
    g.stock_iBroken[chair] = 0;
    g.stock_iStacked[chair] = 0;
    g.stock_iX[chair] = g.stock_iOriginX[chair] = g.stock_iX[table] + Rnd(g, -50, 50);
    g.stock_iY[chair] = g.stock_iOriginY[chair] = g.stock_iY[table] - Rnd(g, 15, 25);
    g.stock_iDir[chair] = g.stock_iX[chair] > g.stock_iX[table] ? -1 : 1;
  }
  Trace(g, "Placing food on tables");
  if (placed == 0) return;
  for (int w = 1; w <= g.weapStock; ++w) {
    if (g.stock_weapLocation[w] != kCafeteria || g.stock_weapHolder[w] != 0 || IsFree(g, w)) continue;
    if (!IsMealType(g.stock_weapType[w])) continue;
    if (Rnd(g, 0, 3) > 0) g.stock_weapStacked[w] = tables[Rnd(g, 1, placed) - 1];
  }
}
