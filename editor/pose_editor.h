// The developer's pose editor (screen -1): three figures side by side, the current frame of the
// pose library edited limb by limb with the keyboard and the mouse, and "SAVE" writing the whole
// library back to Frames.txt.
#pragma once

struct Game;
struct AssetCatalogue;

// Where the pose editor's controls sit, in design units scaled to the stage: the mode label
// stands kFramerModeInset in from the right edge, "SAVE" in the middle near the bottom.
constexpr double kFramerModeInset = 100, kFramerModeY = 20;
constexpr double kFramerSaveY = 375;
constexpr double kFramerButtonReach = 50;  // how near the pointer must press to either

// Builds the pose editor: the grid, three figures of roster characters 1..3, and its handler.
void OpenFramerScreen(Game& g);
// The pose editor's frame: keys and mouse, texts, the three figures and the depth sort.
void FramerScreen(Game& g);
// Negates D of `limb` and of every limb that hangs below it, in frame `frame`.
void FlipLimbTree(Game& g, int frame, int limb);
// Steps F of `limb` in frame `frame` on by one, back to 1 above the limb's last clip frame.
void StepLimbView(Game& g, int frame, int limb);

// Registers the pose editor (-1) and the edit-select screen (61) with the dispatcher.
void RegisterPoseEditorScreens(Game& g);
// Adds the pose editor's backdrop, Grid, to the catalogue.
void RegisterPoseEditorArt(AssetCatalogue& cat);
