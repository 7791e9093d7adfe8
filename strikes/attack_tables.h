// The strike subsystem's code tables that characters index: one strike list per attack slot,
// one crush list per crush slot, and the attack names.
#pragma once

#include <array>
#include <string>

struct Game;

constexpr int kAttackListLength = 20;  // the longest list with its placeholder
// Length of each list, placeholder 0 at position 0 included; a character's choice is 1..length-1.
constexpr std::array<int, 6> kAttackCount = {15, 15, 5, 20, 20, 12};
constexpr std::array<int, 6> kCrushCount = {0, 4, 4, 13, 13, 14};
constexpr int kFirstAttackName = 1000;
constexpr int kAttackNames = 320;  // codes 1000..1319

struct StrikeTables {
  // Strike codes by attack slot 0..5 and position; [0] equals [1] and [4] equals [3].
  std::array<std::array<int, kAttackListLength>, 6> libAttack{};
  // Crush codes by crush slot 1..5 and position; [1] equals [2] and [4] equals [3].
  std::array<std::array<int, kAttackListLength>, 6> libCrush{};
  // The name of strike, crush or dive `code` at [code - 1000]; unnamed codes hold "".
  std::array<std::string, kAttackNames> textAttack{};
};

// Fills the strike lists, the crush lists and the attack names.
void LoadAttacks(Game& g);
// The strike of character ch's attack slot 0..5 (for another slot, slot 1's list); a stored
// position outside its list takes the list's first entry.
int AttackCodeOf(const Game& g, int ch, int slot);
// The crush of character ch's crush slot 1..5, a position outside its list taking the first.
int CrushCodeOf(const Game& g, int ch, int slot);
