// The roster: 150 characters (slot 0 is the editor's scratch copy).
#pragma once

#include <array>
#include <string>

constexpr int kMaxChars = 150;
constexpr int kCostumeSlots = 32;  // appearance slots 1..31

struct CharacterTables {
  int no_chars = kMaxChars;
  std::array<std::string, kMaxChars + 1> charName{};
  std::array<int, kMaxChars + 1> charRole{};
  std::array<int, kMaxChars + 1> charGender{};
  std::array<int, kMaxChars + 1> charAge{};
  std::array<int, kMaxChars + 1> charHome{};
  std::array<int, kMaxChars + 1> charCell{};
  // Appearance graphics by costume 1..3 and slot 1..31.
  std::array<std::array<std::array<int, kCostumeSlots>, 4>, kMaxChars + 1> charLimb{};
};
