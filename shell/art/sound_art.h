// Synthesised sounds for everything the game plays: effects, voices, loops, ambiences and the
// title theme, each made from a short recipe when the backend first needs it.
#pragma once

#include "platform/assets.h"

// Adds every sound of the sound table to the catalogue.
void RegisterSoundAssets(AssetCatalogue& cat);
