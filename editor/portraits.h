// Profile portraits: a character shown as a display-only player, one portrait in each of its
// three costumes, the slot number naming the costume.
#pragma once

struct Game;

constexpr int no_portraits = 3;

// Makes portrait `slot` of character `chr` with its feet at stage point (x, y), dressed in
// costume `slot`, and draws it once.
void LoadProfilePortrait(Game& g, int slot, int chr, double x, double y);
// Re-dresses portrait `slot` as character `chr` in costume `slot`; the next render shows it.
void UpdateProfilePortrait(Game& g, int slot, int chr);
