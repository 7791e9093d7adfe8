// Moving roster characters between places, and where newcomers appear.
#pragma once

struct Game;

// The kinds of record GetSpawnCords places.
enum SpawnEntity : int { kSpawnCharacter = 0, kSpawnItem = 1, kSpawnWeapon = 2 };

// Puts roster character `chr` into location `destination` (0 takes it out of the world) at
// (spawnX, spawnY), or at a drawn point when spawnY is 0 or below, with what it holds,
// carries and sits on.
void RelocateChar(Game& g, int chr, int destination, int spawnX, int spawnY);
// Draws a point of location `area` for roster character, stock item or stock weapon `cyc`
// (by `entity`) and writes it into that record.
void GetSpawnCords(Game& g, int cyc, int entity, int area);
// The characters of role `role` (0 any) in location `area` (-1 any place in the world, 0 out
// of it).
int CountPopulation(Game& g, int role, int area);
