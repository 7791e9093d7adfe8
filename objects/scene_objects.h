// The scene's items, weapons and pooled effects: laid out from the stock when a scene opens,
// stepped each frame and written back when it ends.
// What the floors below call of them is declared in animation/object_calls.h.
#pragma once

#include "animation/object_calls.h"

struct Game;

void LoadItems(Game& g);
void LoadWeapons(Game& g);
void RestoreItemInteraction(Game& g);
void ItemCycle(Game& g);
void WeaponCycle(Game& g);
void PreserveItem(Game& g, int slot);
void PreserveWeapon(Game& g, int slot);
// The scene slot of the item with stock id `stockID`, 0 when it is not in the scene.
int FindItem(Game& g, int stockID);
// A ridden item keeps to its rider's place and facing.
void BindSeat(Game& g, int p, int item);
// Puts scene weapon w's fire out.
void ExtinguishWeapon(Game& g, int w);
// An explosion of `style` at (x, y) on floor line z, from the next slot of the pool.
// A caller that credits the blast writes the player into exCause[exRotor] right after.
void CreateExplosion(Game& g, int style, double sizeX, double sizeY, double x, double y, double z);
void LoadExplosions(Game& g);
void LoadSpurts(Game& g);
void LoadPools(Game& g);
void ExplosionCycle(Game& g);
void SpurtCycle(Game& g);
void PoolCycle(Game& g);
// 1 a legal weapon type, 0 contraband, -1 forbidden.
int WeaponLegal(Game& g, int type);
// The dust of a blow on a limb and, from a bleeding face, a little blood.
void ImpactSpurt(Game& g, int p, int limb);
