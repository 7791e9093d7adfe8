// Guards for the slot numbers the input commands pass around: a slot read from a record is
// checked here before it indexes a table.
#pragma once

#include "shell/game.h"

// The player slot when it names a table row, else 0 (the data-only copy).
inline int SafePlayer(int v) { return v >= 0 && v <= kMaxPlayers ? v : 0; }
// 1 when v is a live slot of the scene (1..no_plays).
inline bool ScenePlayer(const Game& g, int v) { return v >= 1 && v <= g.no_plays && v <= kMaxPlayers; }
// The player's roster character, 0 when the slot or the character number is out of range.
inline int CharOf(const Game& g, int v) {
  const int c = g.pChar[SafePlayer(v)];
  return c >= 0 && c <= kMaxChars ? c : 0;
}
// The scene weapon slot when it is one of the scene's, else 0.
inline int SceneWeapon(const Game& g, int w) { return w >= 1 && w <= g.no_weaps && w <= kMaxWeapons ? w : 0; }
// The scene item slot when it is one of the scene's, else 0.
inline int SceneItem(const Game& g, int i) { return i >= 1 && i <= g.no_items && i <= kMaxItems ? i : 0; }
// The type of scene weapon w, 0 ("None") when w or its type is out of range.
inline int WeaponTypeOf(const Game& g, int w) {
  w = SceneWeapon(g, w);
  const int t = g.weapType[w];
  return w > 0 && t >= 0 && t <= kWeaponTypes ? t : 0;
}
// The type of scene item i, 0 when i or its type is out of range (type rows 0 are all zero).
inline int ItemTypeOf(const Game& g, int i) {
  i = SceneItem(g, i);
  const int t = g.iType[i];
  return i > 0 && t >= 1 && t <= kItemTypes ? t : 0;
}
// The type of the weapon the player holds, 0 when it holds nothing.
inline int HeldType(const Game& g, int p) { return WeaponTypeOf(g, g.pHolding[SafePlayer(p)]); }
