// Generated pictures for the menus: the box (a button and a wider option box), the glow that
// flashes on the pressed side of a box, and the back arrow.
#pragma once

#include "platform/assets.h"

// Design sizes of the box frames, in asset units: frames 1 and 2 are buttons, frame 3 the
// option box. The menu's hit test measures boxes by these.
constexpr double kMenuButtonWidth = 200;
constexpr double kMenuOptionWidth = 360;
constexpr double kMenuBoxHeight = 34;

// Adds MenuBox (with its Highlight part), MenuHighlight and BackArrow to the catalogue.
void RegisterMenuArt(AssetCatalogue& cat);
