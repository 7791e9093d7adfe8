// Generated pictures for the loading screen: the night-time backdrop with the logo, and the
// frame and fill of the progress bar.
#pragma once

#include "platform/assets.h"

// Adds IntroBG, LoadFrame and LoadMeter to the catalogue.
void RegisterLoaderArt(AssetCatalogue& cat);
