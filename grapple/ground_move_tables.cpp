/*
 * Fills the ground move lists and names in Game, and finds a code's side by searching those lists,
 * so they must be loaded first.
 */
#include "grapple/ground_move_tables.h"

#include <algorithm>

#include "animation/stance_tables.h"
#include "shell/game.h"

void LoadGroundMoves(Game& g) {
  // Side 1 at the head, side 2 at the legs; 428 comes only from counters and standing moves.
  g.libGroundMove[0] = {};
  g.libGroundMove[1] = {410, 413, 414, 417, 418, 424, 425, 426, 427, 429, 430, 431, 432, 436};
  // The two zeros pad this list to the fourteen places of side 1.
  g.libGroundMove[2] = {411, 412, 415, 416, 419, 420, 421, 422, 423, 433, 434, 435, 0, 0};
  // A name's place is its code less 410: 424 is at 14.
  g.textGroundMove = {
      "Drag Up By Head", "Drag Up By Feet", "Sharpshooter", "Anaconda Vice", "Sleeper Hold",
      "Elevated Crab", "Figure 4 Leglock", "Crossface Clutch", "Camel Clutch", "Leg Stretch",
      "Ankle Lock", "Surfboard", "Boston Crab", "Half Crab", "Mounted Punches",
      "Choke Hold", "Triangle Hold", "Arm Bar", "Front Face Lock", "Lying Headlock",
      "Dragon Sleeper", "Chin Lock", "Bow & Arrow", "Slingshot", "Groin Stomp",
      "Groin Kick", "Head Snap", "", "",
  };
}

int GroundMoveSide(const Game& g, int code) {
  // Without this, code 0 would match the padding and count as side 2.
  if (code <= 0) return 0;
  for (int side = 1; side <= 2; ++side) {
    const auto& list = g.libGroundMove[side];
    if (std::find(list.begin(), list.end(), code) != list.end()) return side;
  }
  return 0;
}
