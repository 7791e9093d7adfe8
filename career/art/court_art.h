// Generated pictures for the court: the hall behind the judge, the front of his bench and the
// public bench in the foreground.
#pragma once

#include "platform/assets.h"

// Adds CourtBG, CourtOverlay and BenchOverlay to the catalogue.
void RegisterCourtArt(AssetCatalogue& cat);
