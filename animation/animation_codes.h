// Names the animation states and move families share: codes, limbs and the small accessors that
// turn an untrusted slot into a safe one.
#pragma once

#include <algorithm>

#include "shell/game.h"
#include "shell/helpers.h"

// Hips and body limbs, and the arms' limb ranges.
constexpr int kLimbHips = 1;
constexpr int kLimbBody = 2;
constexpr int kLimbHead = 3;
constexpr int kRightArmFirst = 8, kRightArmLast = 10;
constexpr int kLeftArmFirst = 11, kLeftArmLast = 13;

// The world height of a limb as it was last drawn; the feet line when it is not drawn.
inline double LimbHeight(const Game& g, int p, int limb) {
  const int sprite = g.pLimb[p][limb];
  return ValidHandle(g.display, sprite) ? g.display.y[sprite] - g.camY : g.pY[p];
}
// The world x of a limb as it was last drawn; the player's x when it is not drawn.
inline double LimbX(const Game& g, int p, int limb) {
  const int sprite = g.pLimb[p][limb];
  return ValidHandle(g.display, sprite) ? g.display.x[sprite] - g.camX : g.pX[p];
}

// Makes scene item v wobble.
inline void WobbleItem(Game& g, int v) {
  g.iAnim[v] = 1;
  g.iAnimTim[v] = 0;
}

// The stance pose of player p's character; an unknown stance shows the first one.
inline int StancePose(const Game& g, int p) {
  const int stance = g.charStance[CharOf(g, p)];
  return g.libStance[stance >= 1 && stance <= kNoStances ? stance : 1];
}

// The first pose of player p's walk cycle; an unknown walk takes the first one.
inline int WalkPose(const Game& g, int p) {
  const int walk = g.charWalk[CharOf(g, p)];
  return g.libWalk[walk >= 1 && walk <= kNoWalks ? walk : 1];
}

// Whether player p is inside its walk target's arrival windows on both axes.
inline bool AtWalkTarget(const Game& g, int p) {
  return Reached(g.pX[p], g.pTX[p], g.pFollowX[p]) &&
         Reached(g.pY[p] - g.optOffsetY, g.pTY[p], g.pFollowY[p]);
}
