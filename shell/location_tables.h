// The numbered places of the world: one row per location code 0..20.
#pragma once

#include <array>
#include <string>

constexpr int kMaxLocations = 20;

// Location codes: the rows of the location table that the game's rules name.
constexpr int kNorthBlock = 1, kEastBlock = 2, kSouthBlock = 3, kWestBlock = 4;
constexpr int kBathroom = 5, kLibrary = 6, kYard = 7, kCafeteria = 8, kChapel = 9, kWorkshop = 10;
constexpr int kHospital = 11, kMainHall = 12, kArena = 13, kPark = 14, kBeach = 15, kChinatown = 16;
constexpr int kSuburbs = 17, kHighStreet = 18, kBedroom = 19, kOutside = 20;
constexpr int kLastBlock = 4;         // the cell blocks are locations 1..4
constexpr int kLastPrisonPlace = 12;  // the prison is locations 1..12
constexpr int kLastPlace = 19;        // characters live and are found in locations 1..19

struct LocationTables {
  std::array<std::string, kMaxLocations + 1> mapName{};
  std::array<int, kMaxLocations + 1> mapWidth{}, mapHeight{}, mapHorizon{}, mapAtmos{};
  std::array<int, kMaxLocations + 1> mapSegment{};  // the transit map's area sprites (1..12)
  // The place being shown.
  int arenaWidth = 1200, arenaHeight = 400, arenaHorizon = 225;
};
