// The scene's items, weapons and pooled effects: laid out from the stock when a scene opens,
// stepped each frame and written back when it ends.
#pragma once

struct Game;

void LoadItems(Game& g);
void LoadWeapons(Game& g);
void RestoreItemInteraction(Game& g);
void ItemCycle(Game& g);
void WeaponCycle(Game& g);
void PreserveItem(Game& g, int slot);
void PreserveWeapon(Game& g, int slot);
void BindSeat(Game& g, int p, int item);
void LoadExplosions(Game& g);
void LoadSpurts(Game& g);
void LoadPools(Game& g);
void ExplosionCycle(Game& g);
void SpurtCycle(Game& g);
void PoolCycle(Game& g);
