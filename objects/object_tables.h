// Scene weapons and the weapon type table, as far as the shell and the figures read them.
#pragma once

#include <array>
#include <string>

constexpr int kMaxWeapons = 100;    // scene weapon slots
constexpr int kWeaponTypes = 54;    // types 0..54

struct ObjectTables {
  int no_weapons = 0;
  std::array<int, kMaxWeapons + 1> weapType{};
  // 0 while the weapon is held in the hand, above 0 while it is worn.
  std::array<int, kMaxWeapons + 1> weapWear{};
  // The sound each weapon type makes, by asset name ("" none).
  std::array<std::string, kWeaponTypes + 1> weapSound{};
  // The grip class of each weapon type; 5 keeps the right hand open (balls, most food).
  std::array<int, kWeaponTypes + 1> weapHold{};
};
