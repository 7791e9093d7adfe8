// The options screen (screen 2, the game settings) and the display screen (screen 3, picture
// and sound), both columns of menu boxes that step the user's options.
#pragma once

#include <string>

#include "shell/shell_tables.h"

struct Game;

// One option box: the option it edits, its range and how it steps and shows.
struct OptionRow {
  const char* title;
  int ShellTables::*field;
  int min, max;
  int step;
  bool wraps;   // past an end it jumps to the other end; otherwise it stops
  int delay;    // frames between steps while a press is held
  // Writes the value's label into `out`, reusing its storage.
  void (*label)(const Game& g, int value, std::string& out);
};

// The option rows of the options screen, boxes 2..6.
constexpr int kOptionRows = 5;
extern const OptionRow kOptionsRows[kOptionRows];
// The display screen's box 1 on desktop kind 0 (the window mode) and on every other kind (the
// stage's scale mode), then its boxes 2..6.
extern const OptionRow kWindowModeRow;
extern const OptionRow kScaleModeRow;
constexpr int kDisplayRows = 5;
extern const OptionRow kDisplayRows2to6[kDisplayRows];

// Steps the option of `row` on box `box` and shows its label; a value outside the range is
// brought back into it.
void RunOptionRow(Game& g, const OptionRow& row, int box);

void OpenOptionsScreen(Game& g);
void OptionsScreen(Game& g);
void OpenDisplayScreen(Game& g);
void DisplayScreen(Game& g);

// Registers the set-ups of screens 2 and 3 with the dispatcher.
void RegisterOptionsScreens(Game& g);
