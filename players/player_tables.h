// The scene players: one record per character present in the current scene.
#pragma once

#include <array>

constexpr int kMaxPlayers = 40;  // slot 0 is the data-only copy
constexpr int kLimbSlots = 14;   // limbs 1..13

struct PlayerTables {
  int no_plays = 0;
  int matchPlayer = 0;
  std::array<int, kMaxPlayers + 1> pChar{};
  std::array<int, kMaxPlayers + 1> pControl{};
  std::array<int, kMaxPlayers + 1> pFoc{};
  std::array<int, kMaxPlayers + 1> pCostume{};
  std::array<double, kMaxPlayers + 1> pX{}, pY{};
  std::array<int, kMaxPlayers + 1> pPlatform{};
  std::array<int, kMaxPlayers + 1> pAnim{};
  std::array<int, kMaxPlayers + 1> pDead{};
  std::array<int, kMaxPlayers + 1> pHolding{};
  std::array<std::array<int, kLimbSlots>, kMaxPlayers + 1> pLimb{};  // limb sprites
};
