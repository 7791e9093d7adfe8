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
// The scene slot of the item with stock id `stockID`, 0 when it is not in the scene.
int FindItem(Game& g, int stockID);
// A ridden item keeps to its rider's place and facing.
void BindSeat(Game& g, int p, int item);
// Sets scene weapon w on fire, and puts its fire out.
void IgniteWeapon(Game& g, int w);
void ExtinguishWeapon(Game& g, int w);
// An explosion of `style` at (x, y) on floor line z, from the next slot of the pool.
// A caller that credits the blast writes the player into exCause[exRotor] right after.
void CreateExplosion(Game& g, int style, double sizeX, double sizeY, double x, double y, double z);
// A puff or spray of `style` at (x, y) on floor line z (0 or less: y), facing dir (0 a random
// side), from the next spurt of the pool; the slot made is left in spurtRotor.
void CreateSpurt(Game& g, int style, double size, int dir, double angle, double x, double y, double z);
void LoadExplosions(Game& g);
void LoadSpurts(Game& g);
void LoadPools(Game& g);
void ExplosionCycle(Game& g);
void SpurtCycle(Game& g);
void PoolCycle(Game& g);
// 1 a legal weapon type, 0 contraband, -1 forbidden.
int WeaponLegal(Game& g, int type);
// A spurt of particles of `style` from a limb of the player (direction 0 a random side, +1 the
// limb's front, -1 its back; size 0..1), from the next spurt of the pool.
void SpurtFromLimb(Game& g, int p, int limb, int direction, int style, double size);
// The dust of a blow on a limb and, from a bleeding face, a little blood.
void ImpactSpurt(Game& g, int p, int limb);
