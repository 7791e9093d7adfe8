// The current scene's place: its scenery sprites, wall blocks, exit zones and cells.
#pragma once

#include <array>

struct PlaceTables {
  int gBGClip = 0;
};
