// The weapon type table and the weapon stock: every hand-held object of the world (weapons,
// props, food, drink, phones, money), laid out for a new prison, handed to the cast, kept in the
// store "Weapons" and renewed at each meal.
#pragma once

struct Game;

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
