// What the character editor's page groups share: box building, presses, page changes, and the
// handlers each page group gives the editor's frame.
#pragma once

struct Game;

constexpr int kEditorBoxX = 430;  // design x of the boxes beside the figure
constexpr int kNameLength = 24;   // characters a name keeps

// True when the editor is starting a new career rather than editing the cast.
bool NewCareerEditing(const Game& g);
// The costume the sliders and limb boxes edit: the preview figure's, kept to 1..3.
int EditedCostume(const Game& g);
// Puts a box's type, design position and title in the menu tables, its value emptied.
void SetBox(Game& g, int box, int type, double x, double y, const char* title);
// A press on `box` seen by the last hit test, with input not held off.
bool BoxPressed(const Game& g, int box);
// Opens `page` with the first box focused; a press also holds input for 10 frames and restarts
// the page's frame count so that its boxes ignore presses at first.
void ChangePage(Game& g, int page, bool byPress);
// Writes a formatted value into a box's value text without building a new string.
void SetValueText(Game& g, int box, const char* format, int value);

// Box builders: each fills the page's boxes and returns how many there are.
int BuildProfileBoxes(Game& g);
int BuildAttributeBoxes(Game& g);
int BuildCostumeBoxes(Game& g);
int BuildLimbListBoxes(Game& g);
int BuildLimbBoxes(Game& g, int limb);
int BuildMovesBoxes(Game& g);
int BuildMovePageBoxes(Game& g, int page);

// Page handlers, run before the frame's hit test.
void ProfilePage(Game& g);
void AttributesPage(Game& g);
void CostumesPage(Game& g);
void LimbListPage(Game& g);
void LimbPage(Game& g, int limb);
void MovesPage(Game& g);
void MovePage(Game& g, int page);

// The colour sliders: added hidden at set-up, stepped on limb pages, hidden elsewhere.
void AddSliders(Game& g);
void SliderStep(Game& g);
void HideSliders(Game& g);
void RemoveSliders(Game& g);

// The name field: made at set-up, kept each frame after the hit test, removed on leaving.
void SetUpNameField(Game& g);
void NameFieldUpkeep(Game& g);
void RemoveNameField(Game& g);

// The animation the preview figure should perform on the move pages (0 idle).
int MovePreviewCode(const Game& g);
// The stage point the current move page starts its preview from, the figure's feet on the floor
// line: a move plays about it at the size it has in a fight and is drawn enlarged about it.
struct PreviewAnchor {
  double x, y;
};
PreviewAnchor MovePreviewAnchor(const Game& g);
