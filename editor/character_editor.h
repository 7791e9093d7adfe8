// The character editor (screen 60): one roster character edited on its scratch copy (slot 0),
// shown by a large animated preview figure, then written back and saved when it is left.
#pragma once

#include <string>

struct Game;
struct AssetCatalogue;

// EditorPage: the values of `screenPage` on the editor screen. Pages 1..13 edit limb n.
enum EditorPage : int {
  kEditorMain = 0,
  kEditorLimbList = 14,
  kEditorProfile = 21,
  kEditorAttributes = 22,
  kEditorCostumes = 24,
  kEditorMoves = 25,
  kEditorAttacks = 30,
  kEditorCrushes = 31,
  kEditorMainMoves = 32,
  kEditorSpecialMoves = 33,
  kEditorGroundMoves = 34,
};

// Registers the editor's set-up for screen 60.
void RegisterCharacterEditorScreen(Game& g);
// Registers the colour sliders' pictures.
void RegisterCharacterEditorArt(AssetCatalogue& cat);

// Builds the editor for `editChar` and attaches its handler.
void OpenCharacterEditor(Game& g);
// The editor's per-frame handler.
void EditScreen(Game& g);
// Fills the boxes of the current page and builds them with a fresh pool of text slots.
void ChangeEditorMenu(Game& g);

// The limb of the preview figure under the stage point (px, py), the last hit in the picking
// order winning; 0 when the point lies on no limb.
int PickLimb(Game& g, double px, double py);
