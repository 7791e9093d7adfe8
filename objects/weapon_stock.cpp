/*
 * Keeps the stock of hand-held objects as parallel columns indexed by slot 1 to weapStock, and
 * copies a constant type table into the game's per-type arrays. GenerateWeapon fills a slot;
 * LayoutWeapons calls it repeatedly for a new world, and ReplenishConsumables calls it again for
 * slots whose Y is negative, the mark of a used-up object. Who holds what is recorded twice, in
 * stock_weapHolder and in charHolding, so code that changes one side must change the other, and
 * ReconcileHoldings repairs disagreements after loading. The type table must be filled and the
 * item stock laid before LayoutWeapons runs, because it draws types and stacks objects on
 * furniture. A stored stock is read over a laid-out one, so missing values have something to fall
 * back on.
 */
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
  // Names need not be unique: types 1 and 7 are both "Football" and differ by file. Identify a
  // type by its row index, not by its name.
  const char* name;
  const char* file;
  const char* sound;
  int damage, width, depth, weight, hold, taunt, explode, flammable, ball, gun, cost;
};

// A row's index is its type number, so the order must match the kWeap constants; inserting a row
// in the middle shifts every later type, including those already saved in a store. Too few rows
// would still compile, leaving zeroed rows with null text pointers at the end.
constexpr std::array<WeaponTypeRow, kWeaponTypes + 1> kWeaponTypeRows{{
    {.name = "None", .file = "", .sound = "", .damage = 0, .width = 0, .depth = 0, .weight = 0, .hold = 0,
     .taunt = 0, .explode = 0, .flammable = 0, .ball = 0, .gun = 0, .cost = 0},
    {.name = "Football", .file = "Football", .sound = "BallSound", .damage = 50, .width = 15, .depth = 10,
     .weight = 3, .hold = 5, .taunt = 1024, .explode = 0, .flammable = 1, .ball = 1, .gun = 0, .cost = 10},
    {.name = "Basketball", .file = "Basketball", .sound = "BallSound", .damage = 50, .width = 15, .depth = 10,
     .weight = 3, .hold = 5, .taunt = 1024, .explode = 0, .flammable = 1, .ball = 1, .gun = 0, .cost = 10},
    {.name = "Cigarette", .file = "Cigarette", .sound = "Step04", .damage = 50, .width = 10, .depth = 5,
     .weight = 1, .hold = 4, .taunt = 1023, .explode = -1, .flammable = 1, .ball = 0, .gun = 0, .cost = 10},
    {.name = "Microphone", .file = "MicWeapon", .sound = "MicImpact", .damage = 50, .width = 15, .depth = 10,
     .weight = 4, .hold = 0, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 50},
    {.name = "Steel Chair", .file = "ChairWeapon", .sound = "ChairImpact", .damage = 100, .width = 40,
     .depth = 20, .weight = 5, .hold = 2, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0,
     .cost = 50},
    {.name = "Guitar", .file = "GuitarWeapon", .sound = "GuitarImpact", .damage = 100, .width = 30,
     .depth = 15, .weight = 5, .hold = 1, .taunt = -25, .explode = 1, .flammable = 1, .ball = 0, .gun = 0,
     .cost = 100},
    {.name = "Football", .file = "AmericanFootball", .sound = "BallSound", .damage = 50, .width = 15,
     .depth = 10, .weight = 3, .hold = 5, .taunt = 277, .explode = 0, .flammable = 1, .ball = 0, .gun = 0,
     .cost = 10},
    {.name = "Water Bottle", .file = "WaterBottle", .sound = "BottleImpact", .damage = 50, .width = 16,
     .depth = 10, .weight = 3, .hold = 0, .taunt = 979, .explode = 3, .flammable = 0, .ball = 0, .gun = 0,
     .cost = 10},
    {.name = "Tennis Racket", .file = "TennisRacket", .sound = "TennisImpact", .damage = 50, .width = 30,
     .depth = 15, .weight = 4, .hold = 1, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0,
     .cost = 25},
    {.name = "Golf Club", .file = "GolfClub", .sound = "BladeImpact", .damage = 100, .width = 45, .depth = 10,
     .weight = 5, .hold = 1, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 50},
    {.name = "Snooker Cue", .file = "SnookerCue", .sound = "CaneImpact", .damage = 100, .width = 60,
     .depth = 10, .weight = 3, .hold = 1, .taunt = -40, .explode = 0, .flammable = 1, .ball = 0, .gun = 0,
     .cost = 50},
    {.name = "Hockey Stick", .file = "HockeyStick", .sound = "WoodImpact", .damage = 100, .width = 40,
     .depth = 10, .weight = 3, .hold = 1, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0,
     .cost = 25},
    {.name = "Baseball Bat", .file = "BaseballBat", .sound = "WoodImpact", .damage = 100, .width = 35,
     .depth = 10, .weight = 4, .hold = 1, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0,
     .cost = 25},
    {.name = "Trophy", .file = "Trophy", .sound = "MetalImpact", .damage = 100, .width = 18, .depth = 10,
     .weight = 4, .hold = 0, .taunt = -36, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 100},
    {.name = "Dumbbell", .file = "Dumbbell", .sound = "HammerImpact", .damage = 150, .width = 18, .depth = 10,
     .weight = 6, .hold = 0, .taunt = -38, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 25},
    {.name = "Beer Bottle", .file = "BeerBottle", .sound = "BottleImpact", .damage = 50, .width = 16,
     .depth = 10, .weight = 3, .hold = 0, .taunt = 979, .explode = 4, .flammable = 1, .ball = 0, .gun = 0,
     .cost = 10},
    {.name = "Fork", .file = "Fork", .sound = "BladeImpact", .damage = 50, .width = 15, .depth = 10,
     .weight = 3, .hold = 3, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 10},
    {.name = "Knife", .file = "Knife", .sound = "BladeImpact", .damage = 150, .width = 15, .depth = 10,
     .weight = 4, .hold = 3, .taunt = -5, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 25},
    {.name = "Hammer", .file = "Hammer", .sound = "HammerImpact", .damage = 100, .width = 18, .depth = 10,
     .weight = 6, .hold = 1, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 25},
    {.name = "Camera", .file = "CameraWeapon", .sound = "GunImpact", .damage = 100, .width = 20, .depth = 10,
     .weight = 5, .hold = 0, .taunt = 1018, .explode = 1, .flammable = 0, .ball = 0, .gun = 0, .cost = 100},
    {.name = "Book", .file = "Book", .sound = "BookImpact", .damage = 50, .width = 15, .depth = 10,
     .weight = 4, .hold = 0, .taunt = 1055, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 15},
    {.name = "Cane", .file = "Cane", .sound = "CaneImpact", .damage = 50, .width = 60, .depth = 10,
     .weight = 3, .hold = 1, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 25},
    {.name = "Broom", .file = "Broom", .sound = "CaneImpact", .damage = 100, .width = 60, .depth = 10,
     .weight = 3, .hold = 1, .taunt = -39, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 10},
    {.name = "Plank", .file = "Plank", .sound = "WoodImpact", .damage = 100, .width = 30, .depth = 10,
     .weight = 4, .hold = 1, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 10},
    {.name = "Pipe", .file = "Pipe", .sound = "MetalImpact", .damage = 100, .width = 30, .depth = 10,
     .weight = 4, .hold = 1, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 10},
    {.name = "Nightstick", .file = "Nightstick", .sound = "WoodImpact", .damage = 100, .width = 25,
     .depth = 10, .weight = 3, .hold = 1, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0,
     .cost = 50},
    {.name = "Gift", .file = "Gift", .sound = "LowImpact03", .damage = 50, .width = 18, .depth = 10,
     .weight = 4, .hold = 0, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 50},
    {.name = "Explosive", .file = "Explosive", .sound = "LowImpact03", .damage = 50, .width = 18, .depth = 10,
     .weight = 3, .hold = 0, .taunt = 0, .explode = 1, .flammable = 1, .ball = 0, .gun = 0, .cost = 250},
    {.name = "Crutch", .file = "Crutch", .sound = "GunImpact", .damage = 50, .width = 40, .depth = 10,
     .weight = 3, .hold = 1, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 50},
    {.name = "Bag Of Coins", .file = "Tacks", .sound = "BagImpact", .damage = 100, .width = 30, .depth = 10,
     .weight = 4, .hold = 0, .taunt = 0, .explode = 0, .flammable = 0, .ball = 0, .gun = 0, .cost = 50},
    {.name = "Briefcase", .file = "Briefcase", .sound = "LowImpact03", .damage = 50, .width = 30, .depth = 10,
     .weight = 4, .hold = 0, .taunt = 0, .explode = 0, .flammable = 0, .ball = 0, .gun = 0, .cost = 50},
    {.name = "Extinguisher", .file = "Extinguisher", .sound = "MetalImpact", .damage = 50, .width = 20,
     .depth = 10, .weight = 4, .hold = 0, .taunt = 0, .explode = 2, .flammable = 0, .ball = 0, .gun = 0,
     .cost = 100},
    {.name = "Gun", .file = "Gun", .sound = "GunImpact", .damage = 100, .width = 10, .depth = 10, .weight = 5,
     .hold = 0, .taunt = 1006, .explode = 1, .flammable = 0, .ball = 0, .gun = 1, .cost = 100},
    {.name = "Tablet", .file = "Tablet", .sound = "GunImpact", .damage = 50, .width = 15, .depth = 10,
     .weight = 4, .hold = 0, .taunt = -42, .explode = 1, .flammable = 1, .ball = 0, .gun = 0, .cost = 100},
    {.name = "Mobile Phone", .file = "MobilePhone", .sound = "PhoneSound", .damage = 50, .width = 5,
     .depth = 10, .weight = 3, .hold = 0, .taunt = 1001, .explode = 0, .flammable = 1, .ball = 0, .gun = 0,
     .cost = 100},
    {.name = "Brass Knuckles", .file = "BrassKnucks", .sound = "BladeImpact", .damage = 50, .width = 5,
     .depth = 10, .weight = 4, .hold = 4, .taunt = -5, .explode = 0, .flammable = 0, .ball = 0, .gun = 0,
     .cost = 25},
    {.name = "Cash", .file = "CashProp", .sound = "PaperImpact", .damage = 10, .width = 5, .depth = 10,
     .weight = 2, .hold = 0, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 100},
    {.name = "Sword", .file = "Sword", .sound = "BladeImpact", .damage = 150, .width = 50, .depth = 10,
     .weight = 5, .hold = 1, .taunt = 0, .explode = 0, .flammable = 0, .ball = 0, .gun = 0, .cost = 100},
    {.name = "Machine Gun", .file = "MachineGun", .sound = "GunImpact", .damage = 100, .width = 30,
     .depth = 10, .weight = 6, .hold = 0, .taunt = 1037, .explode = 1, .flammable = 0, .ball = 0, .gun = 2,
     .cost = 250},
    {.name = "Pay Phone", .file = "PayPhone", .sound = "PhoneSound", .damage = 50, .width = 5, .depth = 10,
     .weight = 3, .hold = 0, .taunt = 1001, .explode = 0, .flammable = 0, .ball = 0, .gun = 0, .cost = 10},
    {.name = "Sandwich", .file = "BurgerFood", .sound = "FoodImpact", .damage = 25, .width = 10, .depth = 10,
     .weight = 2, .hold = 5, .taunt = -41, .explode = 0, .flammable = 0, .ball = 0, .gun = 0, .cost = 20},
    {.name = "Meat", .file = "HamFood", .sound = "FoodImpact", .damage = 25, .width = 10, .depth = 10,
     .weight = 4, .hold = 5, .taunt = -41, .explode = 0, .flammable = 0, .ball = 0, .gun = 0, .cost = 25},
    {.name = "Apple", .file = "AppleFood", .sound = "PaperImpact", .damage = 25, .width = 10, .depth = 10,
     .weight = 3, .hold = 5, .taunt = -41, .explode = 0, .flammable = 0, .ball = 1, .gun = 0, .cost = 10},
    {.name = "Banana", .file = "BananaFood", .sound = "FoodImpact", .damage = 25, .width = 10, .depth = 10,
     .weight = 2, .hold = 0, .taunt = -41, .explode = 0, .flammable = 0, .ball = 0, .gun = 0, .cost = 10},
    {.name = "Carrot", .file = "CarrotFood", .sound = "PaperImpact", .damage = 25, .width = 10, .depth = 10,
     .weight = 3, .hold = 3, .taunt = -41, .explode = 0, .flammable = 0, .ball = 0, .gun = 0, .cost = 10},
    {.name = "Pizza", .file = "PizzaFood", .sound = "FoodImpact", .damage = 25, .width = 10, .depth = 10,
     .weight = 2, .hold = 5, .taunt = -41, .explode = 0, .flammable = 0, .ball = 0, .gun = 0, .cost = 20},
    {.name = "Chocolate", .file = "ChocFood", .sound = "PaperImpact", .damage = 25, .width = 10, .depth = 10,
     .weight = 3, .hold = 5, .taunt = -41, .explode = 0, .flammable = 0, .ball = 0, .gun = 0, .cost = 20},
    {.name = "Soda", .file = "CokeCan", .sound = "BottleImpact", .damage = 50, .width = 5, .depth = 10,
     .weight = 3, .hold = 5, .taunt = 979, .explode = 4, .flammable = 0, .ball = 0, .gun = 0, .cost = 10},
    {.name = "Shovel", .file = "Shovel", .sound = "HammerImpact", .damage = 150, .width = 45, .depth = 10,
     .weight = 4, .hold = 1, .taunt = -39, .explode = 0, .flammable = 1, .ball = 0, .gun = 0, .cost = 50},
    {.name = "Toilet Paper", .file = "ToiletPaper", .sound = "PaperImpact", .damage = 25, .width = 10,
     .depth = 10, .weight = 3, .hold = 5, .taunt = 0, .explode = 0, .flammable = 1, .ball = 0, .gun = 0,
     .cost = 10},
    {.name = "Rifle", .file = "Rifle", .sound = "GunImpact", .damage = 100, .width = 50, .depth = 10,
     .weight = 6, .hold = 8, .taunt = 1230, .explode = 0, .flammable = 0, .ball = 0, .gun = 7, .cost = 100},
    {.name = "Revolver", .file = "Revolver", .sound = "GunImpact", .damage = 100, .width = 15, .depth = 10,
     .weight = 5, .hold = 0, .taunt = 1006, .explode = 0, .flammable = 0, .ball = 0, .gun = 1, .cost = 100},
    {.name = "Syringe", .file = "Syringe", .sound = "StabImpact", .damage = 100, .width = 20, .depth = 10,
     .weight = 2, .hold = 3, .taunt = -53, .explode = 9, .flammable = 0, .ball = 0, .gun = 0, .cost = 50},
    {.name = "Medical Kit", .file = "MedicalKit", .sound = "LowImpact03", .damage = 50, .width = 20,
     .depth = 10, .weight = 3, .hold = 0, .taunt = -35, .explode = 0, .flammable = 0, .ball = 0, .gun = 0,
     .cost = 50},
}};

constexpr int kDinnerTables = 10;
// The fixed sets make 166 objects; population 100 adds 10 armed and 58 random ones.
constexpr int kLargestLayout = 166 + 10 + 58;
// LayoutWeapons raises weapStock without testing for room, so this check is what ties its size to
// the tables: 166 + 10 + 58 = 234 slots at population 100. Adding a fixed object to the layout
// means raising the 166 as well.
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
  // AssignWeapons asks both ways: with long arms to decide what a warden takes at once, and
  // without them to decide which types are ten times rarer for everybody else.
  return type == kWeapNightstick || type == kWeapGun || type == kWeapMachineGun ||
         (withLongArms && (type == kWeapRifle || type == kWeapRevolver));
}

// Drinks, cutlery and food: what the meal puts on the tables.
bool IsMealType(int type) {
  // The range test relies on the food constants being consecutive, Sandwich (41) to Soda (48) in
  // the type table. A type inserted between them would count as a meal too.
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
  // The type has to be a real one, because ReplenishConsumables hands it back to GenerateWeapon,
  // where 0 would mean a randomly drawn type.
  g.stock_weapType[id] = kWeapToiletPaper;
  g.stock_weapColour[id] = 0;
  g.stock_weapLocation[id] = 0;
  // The negative Y is what makes IsFree true; the X value plays no part in that test.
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
  // The column limits can only check against the table capacities; this pass narrows the links to
  // the items and characters that exist now. iStock and no_chars must therefore be set beforehand:
  // with no_chars at 0, every holder would be dropped.
  for (int id = 1; id <= g.weapStock; ++id) {
    // The column's range of -1 to 1 lets 0 through, but a direction has to be -1 or 1.
    if (g.stock_weapDir[id] == 0) g.stock_weapDir[id] = 1;
    // Negative values are kept, since they stand for the wall hooks of the pay phones rather than
    // for items.
    if (g.stock_weapStacked[id] > g.iStock) g.stock_weapStacked[id] = 0;
    if (g.stock_weapHolder[id] > RosterSize(g) || IsFree(g, id)) g.stock_weapHolder[id] = 0;
    // Comes after the holder test so that a holder cleared just above loses its wear state in the
    // same pass.
    if (g.stock_weapHolder[id] == 0) g.stock_weapWear[id] = 0;
  }
}

// Lets go of stock weapon `id`, on both sides of the link.
void ReleaseWeapon(Game& g, int id) {
  const int c = g.stock_weapHolder[id];
  // The character's side is cleared only while it still names this object. Someone whose
  // charHolding has moved on to another object keeps that one.
  if (RosterChar(c) && g.charHolding[c] == id) g.charHolding[c] = 0;
  g.stock_weapHolder[id] = 0;
  g.stock_weapWear[id] = 0;
}

}  // namespace

void LoadWeaponTypes(Game& g) {
  // GenerateWeapon uses this count as the upper end of its random draw, so the table has to be
  // loaded before objects are generated.
  g.no_weaptypes = kWeaponTypes;
  // Starts at 0 so that the "None" row is copied too, and a lookup with type 0 finds empty text
  // and zeros.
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
  // Searches downwards, so with slots 12 and 80 free out of 234 it returns 80. The slot stays free
  // until its Y is set, so a second call before filling it would return 80 again.
  for (int id = g.weapStock; id >= 1; --id)
    if (IsFree(g, id)) return id;
  if (g.weapStock >= kMaxStockWeapons) return 0;
  ++g.weapStock;
  // Slots past the old end may carry a leftover holder from an earlier, longer stock.
  // GenerateWeapon ends in ReleaseWeapon, which reads this field and could empty that character's
  // hands.
  g.stock_weapHolder[g.weapStock] = 0;
  return g.weapStock;
}

void GenerateWeapon(Game& g, int id, int specificType, int area) {
  // An id outside the tables is ignored, which also covers the 0 that NewWeaponSlot returns when
  // the stock is full.
  if (id < 1 || id > kMaxStockWeapons) return;
  // The Main Hall's pay phones hang on its walls: a drawn phone is a mobile one.
  int type = Rnd(g, 1, g.no_weaptypes);
  if (type == kWeapPayPhone) type = kWeapMobilePhone;
  // Applied after the pay phone swap, so a caller that asks for a pay phone gets one. A request
  // outside 1 to 54 counts as no request, and the drawn type stands.
  if (specificType > 0 && specificType <= kWeaponTypes) type = specificType;
  g.stock_weapType[id] = type;
  // Colour is 1 in one case out of three and 0 otherwise.
  g.stock_weapColour[id] = Rnd(g, 0, 2) == 0 ? 1 : 0;
  int location = Rnd(g, -2, kLastPlace);
  // The three results -2, -1 and 0 all lead to a second draw among the blocks, which gives the
  // blocks a share of their own besides the even draw over the places.
  if (location <= 0) location = Rnd(g, kNorthBlock, kLastBlock);
  // Half of the draws for the Chapel go to the Main Hall instead, so the Chapel receives fewer
  // objects than a plain draw would give it.
  if (location == kChapel && Rnd(g, 0, 1) == 0) location = kMainHall;
  if (location >= kArena && location <= kBeach) location = Rnd(g, kChinatown, kLastPlace);
  // The requested area is applied last so that none of the redirections above can move it; asking
  // for the Chapel or the Arena is honoured.
  if (area > 0 && area <= kMaxLocations) location = area;
  g.stock_weapLocation[id] = location;
  // No other step here sets a position, so a used-up slot depends on this call to come back into
  // play. Callers that want a particular spot overwrite X and Y afterwards, as the sports kit in
  // LayoutWeapons does.
  GetSpawnCords(g, id, kSpawnWeapon, location);
  // Gives 1 for a draw of 0 and -1 for a draw of 1, never 0.
  g.stock_weapDir[id] = 1 - 2 * Rnd(g, 0, 1);
  g.stock_weapStacked[id] = 0;
  g.stock_weapFire[id] = 0;
  // Refilling a slot that is still held takes the old object out of its holder's hand, so nobody
  // ends up holding the new one.
  ReleaseWeapon(g, id);
}

// Reads the item stock in several places and mapHorizon for the yard, so both must be ready before
// this runs. Slots are handed out in call order, which the loops over recent slots below depend
// on.
void LayoutWeapons(Game& g) {
  // The old stock is gone: nobody may keep holding one of its objects.
  for (int c = 0; c <= kMaxChars; ++c) g.charHolding[c] = 0;
  g.weapStock = 0;
  // Returns the new slot so that the caller can stack or move the object. A type or area of 0
  // leaves that choice to GenerateWeapon's draw.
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

  // The four zeros are objects of drawn types, mixed in with the fixed ones.
  addEach({kWeapToiletPaper, kWeapToiletPaper, kWeapToiletPaper, kWeapToiletPaper, 0, 0, 0, 0, kWeapSyringe}, 5);
  addEach({kWeapBook, kWeapBook, kWeapBook, kWeapBook, kWeapBook, kWeapBook, kWeapGift, kWeapBriefcase, kWeapTablet},
          kLibrary);
  // Some of the Library's objects lie on its tables and boxes.
  for (int w = 1; w <= g.weapStock; ++w) {
    // Walks the whole stock laid so far, not just the nine objects added above.
    if (g.stock_weapLocation[w] != kLibrary) continue;
    for (int i = 1; i <= g.iStock; ++i) {
      const int type = g.stock_iType[i];
      if (g.stock_iLocation[i] != kLibrary || (type != kItemTable && type != kItemCardboardBox)) continue;
      // Each table or box gets a one in five chance and the first success ends the search. With
      // three candidates an object ends up on one with probability 1 - 0.8 x 0.8 x 0.8, about 49
      // percent; otherwise it stays on the floor.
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
    // Replaces the position that GenerateWeapon chose; the loop covers just the slots from
    // firstSport on.
    g.stock_weapX[w] = Rnd(g, 380, 1300);
    g.stock_weapY[w] = Rnd(g, g.mapHorizon[kYard], 485);
  }
  // Added after the loop above so that the shovel keeps its own spawn position and is not confined
  // to the fenced area.
  add(kWeapShovel, kYard);

  // Two rounds of the seven types from Sandwich to Chocolate make 14 objects. Soda, the next type,
  // comes with the drinks below.
  for (int round = 0; round < 2; ++round)
    for (int type = kWeapSandwich; type <= kWeapChocolate; ++type) add(type, kCafeteria);
  addEach({kWeapWaterBottle, kWeapWaterBottle, kWeapWaterBottle, kWeapWaterBottle, kWeapSoda, kWeapSoda,
           kWeapBeerBottle, kWeapBeerBottle, kWeapFork, kWeapFork, kWeapFork, kWeapFork, kWeapKnife, kWeapKnife,
           kWeapKnife, kWeapExtinguisher},
          kCafeteria);
  // Has to follow the Cafeteria's food and drink, since it stacks what is already in the stock.
  // Meal objects that later random draws put there are not spread over the tables until the next
  // meal.
  LayoutDinner(g);

  addEach({kWeapBook, kWeapBook, kWeapGuitar, kWeapGift, kWeapExplosive, kWeapBriefcase, kWeapSword}, 9);
  addEach({kWeapKnife, kWeapHammer, kWeapPlank, kWeapPipe, kWeapExtinguisher, kWeapBagOfCoins, kWeapExtinguisher,
           kWeapBrassKnuckles, kWeapShovel},
          10);
  addEach({kWeapCrutch, kWeapCrutch, kWeapApple, kWeapBanana, kWeapCarrot, kWeapWaterBottle, kWeapWaterBottle,
           kWeapCane, kWeapGift, kWeapBriefcase, kWeapToiletPaper, kWeapMedicalKit},
          11);

  // Hooks are stored as -1 to -4, the lowest value the store column accepts. Being negative also
  // keeps AssignWeapons from handing a wall phone to anyone.
  for (int hook = 1; hook <= 4; ++hook) g.stock_weapStacked[add(kWeapPayPhone, kMainHall)] = -hook;
  // Stays 0 when the Main Hall has no snooker table, and the cues then lie unstacked. With several
  // tables, the last one in the stock is used.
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
  // Population 60 gives 6 arms and population 100 gives 10.
  for (int n = 0; n < armed; ++n) {
    const int r = Rnd(g, 1, 7);
    // Out of seven equal draws, two give a nightstick, two a gun, and one each a machine gun, a
    // rifle and a revolver.
    const int type = r <= 2 ? kWeapNightstick : r <= 4 ? kWeapGun : r == 5 ? kWeapMachineGun : r == 6 ? kWeapRifle : kWeapRevolver;
    add(type, 0);
  }
  // Odds and ends anywhere, some on low furniture.
  const int extras = 25 + TruncInt(Round(g.optPopulation / 3.0));
  // Population 60 gives 25 + 20 = 45 objects.
  for (int n = 0; n < extras; ++n) {
    const int w = add(0, 0);
    // A single item is drawn per object. It counts only if it happens to stand in the same
    // location and is under 100 high, so most objects are expected to stay unstacked.
    const int i = Rnd(g, 1, g.iStock);
    // The range test must come first: with an empty item stock the draw has no valid result, and
    // the comparisons after it index the item tables.
    if (i >= 1 && i <= g.iStock && g.stock_iLocation[i] == g.stock_weapLocation[w] &&
        g.iHeight[std::clamp(g.stock_iType[i], 0, kItemTypes)] < 100)
      g.stock_weapStacked[w] = i;
  }
}

// Characters are served in roster order and take the first slot that passes, so earlier characters
// and lower slots come first. The object's own location is not considered.
void AssignWeapons(Game& g) {
  Trace(g, "Assigning weapons to characters...");
  for (int c = 1; c <= RosterSize(g); ++c) {
    // Characters with no location and dead ones receive nothing.
    if (g.charLocation[c] <= 0 || g.charDead[c] != 0) continue;
    for (int v = 1; v <= g.weapStock && g.charHolding[c] == 0; ++v) {
      // Leaves out objects already held, phones on their hooks and used-up slots.
      if (g.stock_weapHolder[v] != 0 || g.stock_weapStacked[v] < 0 || IsFree(g, v)) continue;
      const int type = g.stock_weapType[v];
      std::string line = "Weapon #" + std::to_string(v) + " assigned to Char #" + std::to_string(c);
      // A warden takes the first unheld arm without a draw. Other objects still go through the
      // draw below, so one in a lower slot can fill a warden's hands first.
      if (g.charRole[c] == kRoleWarden && IsArmed(type, true)) {
        line += " (Cop)";
      } else {
        // Scaling by the stock size keeps a character's overall chance about the same however many
        // objects there are. With 234 slots each ordinary object has a chance of 1 in 937, roughly
        // one in five over the whole stock; a nightstick, gun or machine gun has 1 in 9361. Rifles
        // and revolvers count as ordinary here.
        const int chance = g.weapStock * 4 * (IsArmed(type, false) ? 10 : 1);
        if (Rnd(g, 0, chance) != 0) continue;
      }
      // Both sides of the link are written together, and the non-zero holding ends the inner loop
      // for this character.
      g.charHolding[c] = v;
      g.stock_weapHolder[v] = c;
      Trace(g, line);
    }
  }
}

void LoadWeaponStock(Game& g) {
  Trace(g, "Loading weapon stock");
  StoreData& s = OpenStore(g, "Weapons");
  // Remembers how far the fresh layout reaches before the stored count replaces it.
  const int laid = g.weapStock;
  int count = 0;
  // Without a stored count the laid-out size stays. A smaller stored count cuts the layout short,
  // and a count beyond the tables is limited to their capacity.
  if (StoreGetInt(s, "weapStock", count)) g.weapStock = std::clamp(count, 0, kMaxStockWeapons);
  // Runs before the columns are read, so that an unreadable value falls back on a blank slot and
  // not on leftovers. With 200 laid out and 210 stored, slots 201 to 210 are blanked first.
  for (int id = laid + 1; id <= g.weapStock; ++id) BlankWeapon(g, id);
  ReadStockColumns<WeaponColumn>(s, g, kWeaponColumns, g.weapStock, true);
  SettleWeaponLinks(g);
}

void SaveWeaponStock(Game& g) {
  Trace(g, "Saving weapon stock");
  StoreData& s = OpenStore(g, "Weapons");
  // The count goes in with the columns because LoadWeaponStock needs it to know how many entries
  // to read.
  StorePutInt(s, "weapStock", g.weapStock);
  WriteStockColumns<WeaponColumn>(s, g, kWeaponColumns, g.weapStock);
  FlushStore(g, "Weapons");
}

// The passes build on each other: the first makes every holding a valid slot number, the second
// drops holders that are not confirmed by their character, and the third can then fill empty
// holders and settle double claims.
void ReconcileHoldings(Game& g) {
  const int n = RosterSize(g);
  int mended = 0;
  const auto mend = [&](int& field, int value) {
    // Values that are already right are not counted, so the total traced at the end is the number
    // of links actually changed.
    if (field == value) return;
    field = value;
    ++mended;
  };
  // A holding must name an object of the stock that is still in play.
  for (int c = 1; c <= kMaxChars; ++c) {
    const int h = g.charHolding[c];
    // The loop runs to kMaxChars and not to the roster size, so holdings left behind past the end
    // of the roster are cleared too. The bounds are tested before IsFree uses h as an index.
    if (h != 0 && (c > n || h < 0 || h > g.weapStock || IsFree(g, h))) mend(g.charHolding[c], 0);
  }
  // A holder must hold the object back.
  for (int w = 1; w <= g.weapStock; ++w) {
    const int c = g.stock_weapHolder[w];
    if (c != 0 && (c < 0 || c > n || g.charHolding[c] != w)) {
      mend(g.stock_weapHolder[w], 0);
      // Wear state belongs to the holder, so it goes with the dropped link; it is not counted as a
      // mend.
      g.stock_weapWear[w] = 0;
    }
  }
  // The object a character holds names that character, unless another holds it already: an
  // object has one holder.
  for (int c = 1; c <= n; ++c) {
    const int h = g.charHolding[c];
    if (h == 0) continue;
    // If characters 3 and 8 both hold object 12 and it names nobody, 3 comes first and becomes its
    // holder, and 8 is emptied. If it already names 8, the second pass has kept that link, and 3
    // is emptied instead.
    if (g.stock_weapHolder[h] == 0) mend(g.stock_weapHolder[h], c);
    else if (g.stock_weapHolder[h] != c) mend(g.charHolding[c], 0);
  }
  // Carried, sat-on and stood-on items must be items of the stock.
  for (int c = 1; c <= kMaxChars; ++c) {
    if (g.charCarrying[c] < 0 || g.charCarrying[c] > g.iStock) mend(g.charCarrying[c], 0);
    if (g.charSeat[c] < 0 || g.charSeat[c] > g.iStock) mend(g.charSeat[c], 0);
    const int p = g.charPlatform[c];
    // Two ranges are valid: 0 to 24, and 100 plus an item number. With 80 items, 150 means item 50
    // and is kept, while 60 and 190 are reset to 0.
    if (p < 0 || (p > 24 && p <= 100) || p > 100 + g.iStock) mend(g.charPlatform[c], 0);
  }
  if (mended > 0) Trace(g, "Mended " + std::to_string(mended) + " links between the roster and the stocks");
}

void ReplenishConsumables(Game& g) {
  for (int id = 1; id <= g.weapStock; ++id) {
    if (!IsFree(g, id)) continue;
    // Cafeteria objects return to the Cafeteria; the rest get a newly drawn location. Renewed food
    // reaches the tables only if LayoutDinner runs after this, since that function skips free
    // slots.
    GenerateWeapon(g, id, g.stock_weapType[id], g.stock_weapLocation[id] == kCafeteria ? kCafeteria : 0);
  }
}

void LayoutDinner(Game& g) {
  Trace(g, "Laying out dinner tables");
  std::array<int, kDinnerTables> tables{};
  int placed = 0;
  // Takes the first ten Cafeteria tables in stock order; further ones stay where they are. With
  // fewer than ten, the last grid places remain empty.
  for (int i = 1; i <= g.iStock && placed < kDinnerTables; ++i) {
    if (g.stock_iLocation[i] != kCafeteria || g.stock_iType[i] != kItemTable) continue;
    g.stock_iBroken[i] = 0;
    g.stock_iStacked[i] = 0;
    // The origin is moved along with the current position, so both agree on the table's place in
    // the grid.
    g.stock_iX[i] = g.stock_iOriginX[i] = kDinnerGrid[placed][0];
    g.stock_iY[i] = g.stock_iOriginY[i] = kDinnerGrid[placed][1];
    tables[placed++] = i;
  }
  // Each table's folding chair follows it in the stock.
  for (int t = 0; t < placed; ++t) {
    const int table = tables[t], chair = table + 1;
    // The pairing rests on stock order alone, so a table that is last in the stock or is followed
    // by something else simply gets no chair.
    if (chair > g.iStock || g.stock_iType[chair] != kItemFoldChair) continue;
    g.stock_iBroken[chair] = 0;
    g.stock_iStacked[chair] = 0;
    g.stock_iX[chair] = g.stock_iOriginX[chair] = g.stock_iX[table] + Rnd(g, -50, 50);
    g.stock_iY[chair] = g.stock_iOriginY[chair] = g.stock_iY[table] - Rnd(g, 15, 25);
    // Turns the chair towards its table. For a table at X 400, a chair at 430 gets -1 and one at
    // 370 gets 1; a chair level with the table gets 1.
    g.stock_iDir[chair] = g.stock_iX[chair] > g.stock_iX[table] ? -1 : 1;
  }
  Trace(g, "Placing food on tables");
  // With no tables the draw below would have an empty range.
  if (placed == 0) return;
  for (int w = 1; w <= g.weapStock; ++w) {
    // Food in someone's hand is left there, and used-up slots are not put on a table.
    if (g.stock_weapLocation[w] != kCafeteria || g.stock_weapHolder[w] != 0 || IsFree(g, w)) continue;
    if (!IsMealType(g.stock_weapType[w])) continue;
    // Three in four go to a randomly chosen table; the rest keep whatever stacking they had. The
    // draw runs from 1 to the number of tables placed, hence the minus one for the array index.
    if (Rnd(g, 0, 3) > 0) g.stock_weapStacked[w] = tables[Rnd(g, 1, placed) - 1];
  }
}
