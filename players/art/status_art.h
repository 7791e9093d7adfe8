// The generated pictures of the status meter and the key prompts.
#pragma once

#include "platform/assets.h"

// Adds MeterClip (the panel with its bars, numbers, cash and urge parts), MeterBar, ToiletIcon,
// KeyPrompts (11 frames) and ButtonPrompts (10 frames) to the catalogue.
void RegisterStatusArt(AssetCatalogue& cat);
