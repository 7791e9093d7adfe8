// The generated pictures of the scene's objects: every item's sprite class with its whole and
// wrecked frames, flames, television screen and motorcycle wheels; every hand-held object lying
// loose and in the hand, with flames and muzzle flashes where they burn or fire.
#pragma once

#include "platform/assets.h"

// Stage units a unit of the item pictures spans: the furniture is painted a little coarser than
// it is shown, so a crowded place's pictures share the atlas with its figures. Item sprites are
// drawn at this scale, and their parts lie in picture units.
constexpr double kItemArtScale = 1.5;

void RegisterItemArt(AssetCatalogue& cat);
void RegisterWeaponArt(AssetCatalogue& cat);
// The fireball, splash, spurt, puff and puddle of the effect pools.
void RegisterEffectArt(AssetCatalogue& cat);
