// The weapon type table and the weapon stock: every hand-held object of the world (weapons,
// props, food, drink, phones, money), laid out for a new prison, handed to the cast, kept in the
// store "Weapons" and renewed at each meal.
#pragma once

struct Game;

// Weapon type codes that other routines name.
enum WeaponTypeCode : int {
  kWeapNone = 0,
  kWeapFootball = 1,
  kWeapBasketball = 2,
  kWeapCigarette = 3,
  kWeapMicrophone = 4,
  kWeapSteelChair = 5,
  kWeapGuitar = 6,
  kWeapAmericanFootball = 7,
  kWeapWaterBottle = 8,
  kWeapTennisRacket = 9,
  kWeapGolfClub = 10,
  kWeapSnookerCue = 11,
  kWeapHockeyStick = 12,
  kWeapBaseballBat = 13,
  kWeapTrophy = 14,
  kWeapDumbbell = 15,
  kWeapBeerBottle = 16,
  kWeapFork = 17,
  kWeapKnife = 18,
  kWeapHammer = 19,
  kWeapCamera = 20,
  kWeapBook = 21,
  kWeapCane = 22,
  kWeapBroom = 23,
  kWeapPlank = 24,
  kWeapPipe = 25,
  kWeapNightstick = 26,
  kWeapGift = 27,
  kWeapExplosive = 28,
  kWeapCrutch = 29,
  kWeapBagOfCoins = 30,
  kWeapBriefcase = 31,
  kWeapExtinguisher = 32,
  kWeapGun = 33,
  kWeapTablet = 34,
  kWeapMobilePhone = 35,
  kWeapBrassKnuckles = 36,
  kWeapCash = 37,
  kWeapSword = 38,
  kWeapMachineGun = 39,
  kWeapPayPhone = 40,
  kWeapSandwich = 41,
  kWeapMeat = 42,
  kWeapApple = 43,
  kWeapBanana = 44,
  kWeapCarrot = 45,
  kWeapPizza = 46,
  kWeapChocolate = 47,
  kWeapSoda = 48,
  kWeapShovel = 49,
  kWeapToiletPaper = 50,
  kWeapRifle = 51,
  kWeapRevolver = 52,
  kWeapSyringe = 53,
  kWeapMedicalKit = 54,
};

// Fills the weapon type table 0..54.
void LoadWeaponTypes(Game& g);
// A stock id for a new object: the highest free slot, else a new slot past the end (raising
// weapStock); 0 when the stock is full.
int NewWeaponSlot(Game& g);
// Fills stock slot `id` with a fresh object: of type `specificType`, or a drawn one for 0; in
// location `area`, or a drawn one for 0.
void GenerateWeapon(Game& g, int id, int specificType, int area);
// Lays out the whole weapon stock for a new prison; nobody holds anything afterwards.
void LayoutWeapons(Game& g);
// Hands objects nobody holds to the characters in the world who hold nothing.
void AssignWeapons(Game& g);
// Lays the store "Weapons" over the stock; what is missing or damaged keeps the laid-out value.
void LoadWeaponStock(Game& g);
// Writes the weapon stock into the store "Weapons" and flushes it.
void SaveWeaponStock(Game& g);
// Brings the stocks and the roster into agreement after the stored roster is read: a weapon's
// holder holds that weapon and a character's holding names that character, both ways, and the
// roster's item links name items of the stock.
void ReconcileHoldings(Game& g);
// At the meal: every free slot comes back as a fresh object of its old type.
void ReplenishConsumables(Game& g);
// At the meal: the Cafeteria's tables in rows with their chairs, and its food and drink on them.
void LayoutDinner(Game& g);
