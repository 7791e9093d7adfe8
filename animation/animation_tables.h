// The animation subsystem's tables: idle stances, walk cycles, the ground moves of each side,
// the animated taunts and the gesture pools.
#pragma once

#include <array>
#include <string>

constexpr int kNoStances = 6;  // charStance 1..6
constexpr int kNoWalks = 3;    // charWalk 1..3
constexpr int kGroundSideLength = 14;  // the longer side's list
// Length of each side's ground move list (side 1 at the head, side 2 at the legs).
constexpr std::array<int, 3> kGroundMoveCount = {0, 14, 12};
constexpr int kFirstGroundMove = 410;
constexpr int kGroundMoveNames = 29;  // codes 410..438
constexpr int kNoTaunts = 54;         // animated taunts 1..54

struct AnimationTables {
  // The idle pose of each stance; index 0 holds no stance.
  std::array<int, kNoStances + 1> libStance{};
  // The first pose of each four-pose walk cycle; index 0 holds no walk.
  std::array<int, kNoWalks + 1> libWalk{};
  // The ground move codes of each side, indexed from 0 (index 0 is that side's drag-up).
  std::array<std::array<int, kGroundSideLength>, 3> libGroundMove{};
  // The name of ground move `code` at [code - 410].
  std::array<std::string, kGroundMoveNames> textGroundMove{};
  // The animated taunts 1..kNoTaunts: their two poses, the easing they show with (each pose holds
  // speed + 2 frames) and whether the pair repeats.
  std::array<int, kNoTaunts + 1> tauntAnimA{}, tauntAnimB{}, tauntSpeed{}, tauntLoop{};
  // The taunt pools other routines draw a gesture from (a pose, or -k for animated taunt k).
  std::array<int, 13> libDisappoint{};
  std::array<int, 21> libReferee{};
  std::array<int, 16> libAssault{};
  std::array<int, 24> libCelebrate{};
  std::array<int, 16> libGesture{};
};
