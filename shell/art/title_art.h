// Generated pictures for the menu screens: the menu background, the game's logo, the three link
// logos and the cross-promotion logos of the title screen.
#pragma once

#include "platform/assets.h"

// Size of a link logo in asset units; its registration point is its centre.
constexpr int kLinkLogoWidth = 150, kLinkLogoHeight = 52;

// Adds MenuBG, GameLogo, VelmoraLogo, FacebookLogo, TwitterLogo and CrossPromo to the catalogue.
void RegisterTitleArt(AssetCatalogue& cat);
