// The standing grapple subsystem's tables: the moves a character's move slots can hold, the
// arrest holds and the move names.
#pragma once

#include <array>
#include <string>

constexpr int kNoMoves = 170;         // move slot indexes 0..169
constexpr int kNoArrestHolds = 9;     // drawn by Rnd(0, 8)
constexpr int kFirstMoveName = 200;
constexpr int kMoveNames = 182;       // codes 200..381

struct GrappleTables {
  // The code of each selectable standing move, by move slot index.
  std::array<int, kNoMoves> libMove{};
  // The holds a warden arrests with; two of them stand twice.
  std::array<int, kNoArrestHolds> libArrestHold{};
  // The name of standing move `code` at [code - 200]; 200..209 have none.
  std::array<std::string, kMoveNames> textMove{};
};
