// The numbered places of the world: one row per location code 0..20.
#pragma once

#include <array>
#include <string>

constexpr int kMaxLocations = 20;

struct LocationTables {
  std::array<std::string, kMaxLocations + 1> mapName{};
  std::array<int, kMaxLocations + 1> mapWidth{}, mapHeight{}, mapHorizon{}, mapAtmos{};
  std::array<int, kMaxLocations + 1> mapSegment{};  // the transit map's area sprites (1..12)
  // The place being shown.
  int arenaWidth = 1200, arenaHeight = 400, arenaHorizon = 225;
};
