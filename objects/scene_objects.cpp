#include "objects/scene_objects.h"

#include "shell/game.h"

void LoadItems(Game& g) { (void)g; }
void LoadWeapons(Game& g) { (void)g; }
void RestoreItemInteraction(Game& g) { (void)g; }
void ItemCycle(Game& g) { (void)g; }
void WeaponCycle(Game& g) { (void)g; }
void PreserveItem(Game& g, int slot) { (void)g; (void)slot; }
void PreserveWeapon(Game& g, int slot) { (void)g; (void)slot; }
void BindSeat(Game& g, int p, int item) { (void)g; (void)p; (void)item; }
void LoadExplosions(Game& g) { (void)g; }
void LoadSpurts(Game& g) { (void)g; }
void LoadPools(Game& g) { (void)g; }
void ExplosionCycle(Game& g) { (void)g; }
void SpurtCycle(Game& g) { (void)g; }
void PoolCycle(Game& g) { (void)g; }
