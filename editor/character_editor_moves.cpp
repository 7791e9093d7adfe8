// The editor's moves page and its five move pages: strikes, crushes, standing moves, special
// moves and ground holds, with the move of the focused box previewed.
#include <algorithm>
#include <string>

#include "characters/figure_renderer.h"
#include "editor/character_editor.h"
#include "editor/character_editor_pages.h"
#include "shell/frontend/menu.h"
#include "shell/game.h"
#include "shell/sound.h"

namespace {

struct Ring {
  double x, y;
};
// Indexed by box, with entry 0 unused. The rings run from the top through the right side and round
// to the left, and box k edits charMove slot k, so reordering them changes which move each place
// shows.
constexpr Ring kMainRings[9] = {{0, 0},     {300, 40},  {445, 120}, {490, 200}, {445, 280},
                                {300, 360}, {155, 280}, {110, 200}, {155, 120}};
// Boxes 1 to 3 are the upper row and edit side 1; boxes 4 to 6 are the lower row and edit side 2.
// Each row runs from right to left.
constexpr Ring kGroundRings[7] = {{0, 0}, {475, 120}, {300, 50}, {125, 120}, {475, 280}, {300, 350}, {125, 280}};
constexpr int kLockedRing = 7;
// The charMove slot behind each special box, with entry 0 unused. The main page uses slots 1 to 8
// of the same array, so these must stay clear of them.
constexpr int kSpecialSlots[6] = {0, 9, 10, 11, 12, 16};
constexpr int kLastMove = kNoMoves - 1;

// The code at `index` of a list, 0 when the index lies outside it.
template <typename List>
int CodeAt(const List& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}

// Shows a name from a code table whose first code is `first`, or nothing for a code it lacks.
template <typename Names>
void ShowName(Game& g, int box, const Names& names, int code, int first) {
  const int at = code - first;
  // Static because the name is held by reference; it must outlive the choice between the table's
  // entry and nothing.
  static const std::string none;
  const std::string& name = at >= 0 && at < static_cast<int>(names.size()) ? names[at] : none;
  if (g.menuVariable[box] != name) g.menuVariable[box] = name;
}

// One step of the index on a box over lo..hi, wrapping, repeating every `delay` frames.
int StepIndex(Game& g, int value, int box, int delay, int lo, int hi) {
  return static_cast<int>(BrowseOption(g, value, box, 1, delay, lo, hi, 1));
}

void AttacksPage(Game& g) {
  for (int k = 1; k <= 6; ++k) {
    int& slot = g.charAttack[0][k - 1];
    // The index starts at 1, so entry 0 of a strike list cannot be picked here, whereas the
    // standing and ground lists below start at 0.
    slot = StepIndex(g, slot, k, 2, 1, kAttackCount[k - 1] - 1);
    ShowName(g, k, g.textAttack, CodeAt(g.libAttack[k - 1], slot), kFirstAttackName);
  }
}

void CrushesPage(Game& g) {
  for (int k = 1; k <= 4; ++k) {
    // Boxes 1 to 4 stand for crush slots 2 to 5; the list, its count and the stored index all use
    // the same k + 1.
    int& slot = g.charCrush[0][k + 1];
    slot = StepIndex(g, slot, k, 2, 1, kCrushCount[k + 1] - 1);
    ShowName(g, k, g.textAttack, CodeAt(g.libCrush[k + 1], slot), kFirstAttackName);
  }
}

void MainMovesPage(Game& g) {
  // Marked inactive before the loop, so that the browse of box 7 already finds it locked. Its
  // move's name is still shown.
  g.menuActive[kLockedRing] = 0;
  for (int k = 1; k <= 8; ++k) {
    // A press restarts the preview on the move just chosen; held, it keeps it at its start.
    if (g.menuClicked[k] != 0) g.pAnimTim[1] = 0;
    int& slot = g.charMove[0][k];
    slot = StepIndex(g, slot, k, 1, 0, kLastMove);
    ShowName(g, k, g.textMove, CodeAt(g.libMove, slot), kFirstMoveName);
  }
}

void SpecialMovesPage(Game& g) {
  for (int k = 1; k <= 5; ++k) {
    if (g.menuClicked[k] != 0) g.pAnimTim[1] = 0;
    int& slot = g.charMove[0][kSpecialSlots[k]];
    slot = StepIndex(g, slot, k, 1, 0, kLastMove);
    ShowName(g, k, g.textMove, CodeAt(g.libMove, slot), kFirstMoveName);
  }
}

void GroundMovesPage(Game& g) {
  for (int k = 1; k <= 6; ++k) {
    const int side = k <= 3 ? 1 : 2;
    // Both sides use slots 2 to 4: box 1 is side 1, slot 2, and box 4 is side 2, slot 2.
    int& slot = g.charGroundMove[0][side][side == 1 ? k + 1 : k - 2];
    slot = StepIndex(g, slot, k, 2, 0, kGroundMoveCount[side] - 1);
    ShowName(g, k, g.textGroundMove, CodeAt(g.libGroundMove[side], slot), kFirstGroundMove);
  }
}

}  // namespace

int BuildMovesBoxes(Game& g) {
  const char* titles[] = {"Attacks", "Crushes", "Main Moves", "Special Moves", "Ground Moves"};
  for (int k = 1; k <= 5; ++k) SetBox(g, k, kMenuButton, kEditorBoxX, 50 + 55 * k, titles[k - 1]);
  return 5;
}

int BuildMovePageBoxes(Game& g, int page) {
  // The box counts here must agree with the loops of the page handlers and the focus limits in
  // MovePreviewCode. A page that is not a move page gets no boxes.
  switch (page) {
    case kEditorAttacks: {
      const char* titles[] = {"Upper Left", "Upper Right", "Lower Attack", "Big Attack", "Running Attack", "Flying Attack"};
      for (int k = 1; k <= 6; ++k) SetBox(g, k, kMenuOption, kEditorBoxX, 80 + 45 * (k - 1), titles[k - 1]);
      return 6;
    }
    case kEditorCrushes: {
      const char* titles[] = {"Stomp", "Crush", "Running Crush", "Flying Crush"};
      for (int k = 1; k <= 4; ++k) SetBox(g, k, kMenuOption, kEditorBoxX, 110 + 50 * (k - 1), titles[k - 1]);
      return 4;
    }
    case kEditorMainMoves:
      for (int k = 1; k <= 8; ++k) SetBox(g, k, kMenuValue, kMainRings[k].x, kMainRings[k].y, "");
      return 8;
    case kEditorSpecialMoves: {
      const char* titles[] = {"Zig Up", "Zig Forward", "Zag Down", "Zag Backward", "Momentum"};
      for (int k = 1; k <= 5; ++k) SetBox(g, k, kMenuOption, kEditorBoxX, 110 + 45 * (k - 1), titles[k - 1]);
      return 5;
    }
    case kEditorGroundMoves:
      for (int k = 1; k <= 6; ++k) SetBox(g, k, kMenuValue, kGroundRings[k].x, kGroundRings[k].y, "");
      return 6;
    default:
      return 0;
  }
}

void MovesPage(Game& g) {
  for (int k = 1; k <= 5; ++k) {
    if (!BoxPressed(g, k)) continue;
    ProduceSound(g, g.sBrowse, 0, 0, 1);
    // Buttons 1 to 5 open the pages numbered kEditorMoves + 5 to kEditorMoves + 9, so those page
    // numbers must keep the order of the titles in BuildMovesBoxes.
    ChangePage(g, kEditorMoves + 4 + k, true);
    return;
  }
}

void MovePage(Game& g, int page) {
  switch (page) {
    case kEditorAttacks: AttacksPage(g); break;
    case kEditorCrushes: CrushesPage(g); break;
    case kEditorMainMoves: MainMovesPage(g); break;
    case kEditorSpecialMoves: SpecialMovesPage(g); break;
    case kEditorGroundMoves: GroundMovesPage(g); break;
    default: break;
  }
}

// Repeats the box-to-slot mapping of the page handlers, so a change to one must be made in both or
// the preview plays a different move from the one named. The focus is checked first, since it may
// lie outside the page's move boxes, and then the figure idles.
int MovePreviewCode(const Game& g) {
  const int k = g.foc;
  switch (g.screenPage) {
    case kEditorAttacks:
      if (k < 1 || k > 6) return 0;
      return CodeAt(g.libAttack[k - 1], g.charAttack[0][k - 1]);
    case kEditorCrushes:
      if (k < 1 || k > 4) return 0;
      return CodeAt(g.libCrush[k + 1], g.charCrush[0][k + 1]);
    case kEditorMainMoves:
      if (k < 1 || k > 8) return 0;
      return CodeAt(g.libMove, g.charMove[0][k]);
    case kEditorSpecialMoves:
      if (k < 1 || k > 5) return 0;
      return CodeAt(g.libMove, g.charMove[0][kSpecialSlots[k]]);
    case kEditorGroundMoves:
      if (k >= 1 && k <= 3) return CodeAt(g.libGroundMove[1], g.charGroundMove[0][1][k + 1]);
      if (k >= 4 && k <= 6) return CodeAt(g.libGroundMove[2], g.charGroundMove[0][2][k - 2]);
      return 0;
    default:
      return 0;
  }
}

PreviewAnchor MovePreviewAnchor(const Game& g) {
  switch (g.screenPage) {
    // The screen's width is already in stage pixels and needs no scaling, while the design heights
    // are multiplied by resY. The paired pages centre the figure between their rings; the others
    // stand it to the left of the box column.
    case kEditorMainMoves: return {g.screenWidth / 2.0, 300 * g.resY};
    case kEditorGroundMoves: return {g.screenWidth / 2.0, 260 * g.resY};
    case kEditorSpecialMoves: return {140 * g.resX, 280 * g.resY};
    default: return {140 * g.resX, 380 * g.resY};
  }
}
