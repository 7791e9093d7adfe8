// What a scene player holds and sits on, as checked slots of the scene's objects.
#pragma once

#include "shell/game.h"

// The scene weapon player p holds, 0 when none or when the link names no scene weapon.
inline int HeldWeapon(const Game& g, int p) { return SceneWeapon(g, g.pHolding[SafePlayer(p)]); }
// The type of the weapon player p holds, 0 when it holds nothing.
inline int HeldType(const Game& g, int p) { return WeaponTypeOf(g, HeldWeapon(g, p)); }
// The grip class of what player p holds, 0 when empty-handed.
inline int HeldGrip(const Game& g, int p) {
  const int w = HeldWeapon(g, p);
  return w > 0 ? g.weapHold[HeldType(g, p)] : 0;
}
inline bool HoldsCrutch(const Game& g, int p) { return HeldType(g, p) == kWeapCrutch; }
// The scene item player p is seated on, 0 when none or when the link names no scene item.
inline int SeatItem(const Game& g, int p) { return SceneItem(g, g.pSeat[SafePlayer(p)]); }
