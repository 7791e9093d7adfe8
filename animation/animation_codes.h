// Names the animation states and move families share: codes, limbs and the small accessors that
// turn an untrusted slot into a safe one.
#pragma once

#include <algorithm>

#include "shell/game.h"
#include "shell/helpers.h"

// AnimationCode values of the general states used across the animation files.
constexpr int kAnimIdle = 0;
constexpr int kAnimSeated = 4;
constexpr int kAnimGettingUp = 5;
constexpr int kAnimRiding = 6;
constexpr int kAnimWalking = 10;
constexpr int kAnimPerched = 31;
constexpr int kAnimHeld = -1;

// Hips and body limbs, and the arms' limb ranges.
constexpr int kLimbHips = 1;
constexpr int kLimbBody = 2;
constexpr int kLimbHead = 3;
constexpr int kRightArmFirst = 8, kRightArmLast = 10;
constexpr int kLeftArmFirst = 11, kLeftArmLast = 13;

// The weapon slot player p holds, 0 when none or when the slot lies outside the scene's table.
inline int HeldWeapon(const Game& g, int p) {
  const int w = g.pHolding[p];
  return w > 0 && w <= kMaxWeapons ? w : 0;
}

// The type of scene weapon w, clamped into the type table.
inline int WeaponKind(const Game& g, int w) { return std::clamp(g.weapType[w], 0, kWeaponTypes); }

// The type of the weapon player p holds, 0 when empty-handed.
inline int HeldKind(const Game& g, int p) {
  const int w = HeldWeapon(g, p);
  return w > 0 ? WeaponKind(g, w) : 0;
}

// The grip class of what player p holds, 0 when empty-handed.
inline int HeldGrip(const Game& g, int p) {
  const int w = HeldWeapon(g, p);
  return w > 0 ? g.weapHold[WeaponKind(g, w)] : 0;
}

inline bool HoldsCrutch(const Game& g, int p) { return HeldKind(g, p) == kWeapCrutch; }

// The seat player p is bound to, 0 when none or when the slot names no scene item.
inline int SeatItem(const Game& g, int p) {
  const int v = g.pSeat[p];
  return v > 0 && v <= std::min(g.no_items, kMaxItems) ? v : 0;
}

// The type of scene item v, clamped into the type table.
inline int ItemKind(const Game& g, int v) { return std::clamp(g.iType[v], 0, kItemTypes); }

// Makes scene item v wobble.
inline void WobbleItem(Game& g, int v) {
  g.iAnim[v] = 1;
  g.iAnimTim[v] = 0;
}

// The roster character of player p, clamped into the roster table.
inline int PlayerCharacter(const Game& g, int p) { return std::clamp(g.pChar[p], 0, kCharRows - 1); }

// The stance pose of player p's character; an unknown stance shows the first one.
inline int StancePose(const Game& g, int p) {
  const int stance = g.charStance[PlayerCharacter(g, p)];
  return g.libStance[stance >= 1 && stance <= kNoStances ? stance : 1];
}

// The first pose of player p's walk cycle; an unknown walk takes the first one.
inline int WalkPose(const Game& g, int p) {
  const int walk = g.charWalk[PlayerCharacter(g, p)];
  return g.libWalk[walk >= 1 && walk <= kNoWalks ? walk : 1];
}

// Whether player p is inside its walk target's arrival windows on both axes.
inline bool AtWalkTarget(const Game& g, int p) {
  return Reached(g.pX[p], g.pTX[p], g.pFollowX[p]) &&
         Reached(g.pY[p] - g.optOffsetY, g.pTY[p], g.pFollowY[p]);
}
