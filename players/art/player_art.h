// The generated pictures of a scene player's own sprites: the shadow under its feet and the
// label over a second human player.
#pragma once

#include "platform/assets.h"

// Adds ShadowClip (frame 1 a soft dark ellipse) and LabelClip (frame 1 the keyboard tag, frame 2
// the gamepad tag) to the catalogue.
void RegisterPlayerArt(AssetCatalogue& cat);
