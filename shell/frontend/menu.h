// The menu widget: builds a screen's boxes, reports each frame which box is pressed and on which
// side, draws the boxes' texts and tints, moves the gamepad focus, steps option values, and the
// back arrow every menu screen shows.
#pragma once

#include "shell/frontend/menu_tables.h"

struct Game;

// Replaces the current boxes by boxes 1..newMenuBoxes, built from the type, design position,
// title and value the screen has put in the tables; positions become stage pixels.
void LoadMenuBoxes(Game& g, int newMenuBoxes);
// The character editor's option boxes are narrower, to leave room for its figure.
constexpr double kEditorOptionNarrow = 0.8;

// The stage pixels a box text may take: the width of an option box's half, or of a whole button
// or value box, at the box's horizontal scale, less a margin at each end.
double MenuTextRoom(int type, double scaleX);
// The widget's frame step: sets every box's click result, tints and animates the boxes and
// draws their texts.
void MenuCycle(Game& g);
// Moves the gamepad focus up or down the boxes, wrapping at the ends.
void NavigateMenu(Game& g);
// One step of an option value on box `menuID`, kept within min..max (wrapping when `cycle` > 0);
// the value is also written as the box's value text.
double BrowseOption(Game& g, double startValue, int menuID, double increment, int delay,
                    double min, double max, int cycle);

// Adds the back arrow in the top-left corner, faint until it fades in.
void LoadBackArrow(Game& g);
// Fades the back arrow in, a step each frame.
void FadeInBackArrow(Game& g);
// The back arrow's frame step, run at the start of a menu screen's frame: fades it in, and on a
// press on it or the exit command plays the back sound, holds input for 10 frames and returns
// true; the screen then goes back.
bool BackArrowPressed(Game& g);

// Fills the labels that option boxes show for their values.
void LoadMenuLabels(Game& g);
