// Scene weapons and the weapon type table, as far as the shell reads them.
#pragma once

#include <array>
#include <string>

constexpr int kMaxWeapons = 100;    // scene weapon slots
constexpr int kWeaponTypes = 54;    // types 0..54

struct ObjectTables {
  int no_weapons = 0;
  std::array<int, kMaxWeapons + 1> weapType{};
  // The sound each weapon type makes, by asset name ("" none).
  std::array<std::string, kWeaponTypes + 1> weapSound{};
};
