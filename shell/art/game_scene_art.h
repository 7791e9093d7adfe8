// Generated pictures of the game scene's own interface: the blackout layer that darkens the
// stage under the pause menu and at the death fade.
#pragma once

#include "platform/assets.h"

// The blackout covers the 600 x 400 design space; scaled by resX, resY it covers the stage.
constexpr int kBlackoutWidth = 600, kBlackoutHeight = 400;

// Adds "Blackout" to the catalogue.
void RegisterGameSceneArt(AssetCatalogue& cat);
