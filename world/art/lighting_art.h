// The generated picture of the day-night overlay.
#pragma once

#include "platform/assets.h"

// Adds LightOverlay to the catalogue.
void RegisterLightingArt(AssetCatalogue& cat);
