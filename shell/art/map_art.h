// Generated pictures for the transit map: the prison's floor plan and one area for each of its
// twelve places, which the map screen lights up.
#pragma once

#include "platform/assets.h"

// Size of the floor plan in asset units; its registration point is its centre.
constexpr int kMapWidth = 760, kMapHeight = 360;

// A doorway on the plan: the two places it joins and its rectangle in plan units.
struct MapDoorway {
  int a, b;
  double x, y, w, h;
};
// Every doorway the plan draws, the yard's gates included.
extern const MapDoorway kMapDoorways[];
extern const int kMapDoorwayCount;
// A place's rectangle on the plan (places 1..12; others get an empty one).
struct MapRect {
  double x, y, w, h;
};
MapRect MapArea(int place);

// Adds MapClip, with its parts Area01 .. Area12, and the twelve area pictures to the catalogue.
void RegisterMapArt(AssetCatalogue& cat);
