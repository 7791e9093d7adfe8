// Generated pictures for the transit map: the prison's floor plan and one area for each of its
// twelve places, which the map screen lights up.
#pragma once

#include "platform/assets.h"

// Size of the floor plan in asset units; its registration point is its centre.
constexpr int kMapWidth = 760, kMapHeight = 360;

// Adds MapClip, with its parts Area01 .. Area12, and the twelve area pictures to the catalogue.
void RegisterMapArt(AssetCatalogue& cat);
