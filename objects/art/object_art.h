// The generated pictures of the scene's objects: every item's sprite class with its whole and
// wrecked frames, flames, television screen and motorcycle wheels; every hand-held object lying
// loose and in the hand, with flames and muzzle flashes where they burn or fire.
#pragma once

#include "platform/assets.h"

void RegisterItemArt(AssetCatalogue& cat);
void RegisterWeaponArt(AssetCatalogue& cat);
