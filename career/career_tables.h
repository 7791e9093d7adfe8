// The career subsystem's tables: the crime words by crime code and the gang names, with the
// crime codes the game's rules name.
#pragma once

#include <array>
#include <string>

constexpr int kMaxCrime = 98;     // crime codes 0..98
constexpr int kFirstJokeCrime = 30;  // joke crimes 30..98
// Crime codes the game's rules name.
constexpr int kCrimeCellRules = 1, kCrimeSleeping = 2, kCrimeWeapon = 3, kCrimeEscaping = 5, kCrimeTheft = 6;
constexpr int kCrimeHolding = 7, kCrimeAssault = 9, kCrimeArmedAssault = 10, kCrimeWounding = 11;
constexpr int kCrimeAttemptedMurder = 12, kCrimeMurder = 13, kCrimeSerialMurder = 14, kCrimeTerrorism = 15;
constexpr int kCrimeTrespassing = 16, kCrimeDealing = 17, kCrimePublicUrination = 19;
constexpr int kMaxGang = 9;       // gang codes 0..9

struct CareerTables {
  // The word of each crime code; codes without a word hold "".
  std::array<std::string, kMaxCrime + 1> textCrime{};
  // The gangs that generation and the editor offer (1..no_gangs).
  int no_gangs = 7;
  // The name of each gang code, 0 "None".
  std::array<std::string, kMaxGang + 1> textGang{};
  // The court's display objects: the hall, the judge's chair (by the judge's slot 3), the front
  // of his bench and the public bench; 0 none.
  int gCourtBG = 0, gCourtOverlay = 0, gBenchOverlay = 0;
  std::array<int, 4> gChair{};
};
