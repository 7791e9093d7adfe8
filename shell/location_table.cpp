/*
 * Holds the fixed data of the world's places and copies it into the game's parallel location
 * arrays at start-up. A row's position is its location code, so reordering rows would renumber the
 * places for all code that uses those codes.
 */
#include "shell/location_table.h"

#include <array>

#include "shell/game.h"

namespace {

struct LocationRow {
  const char* name;
  int width, height, horizon, atmos;
};

// Ambience: 1 quiet, 2 city, 3 beach, 4 hall, 5 cafe, 6 bath.
constexpr std::array<LocationRow, kMaxLocations + 1> kLocationRows{{
    {"None", 0, 0, 0, 0},
    {"North Block", 2400, 600, 165, 1},
    {"East Block", 2400, 600, 165, 1},
    {"South Block", 2400, 600, 165, 1},
    {"West Block", 2400, 600, 165, 1},
    {"Bathroom", 925, 400, 200, 6},
    {"Library", 1026, 400, 215, 1},
    {"Exercise Yard", 1688, 500, 235, 2},
    {"Cafeteria", 1425, 400, 210, 5},
    {"Chapel", 940, 400, 225, 1},
    {"Workshop", 1015, 400, 190, 4},
    {"Hospital", 1069, 400, 205, 4},
    {"Main Hall", 1800, 400, 220, 4},
    {"Arena", 1200, 550, 215, 1},
    {"Park", 1200, 400, 200, 2},
    {"Beach", 1200, 400, 205, 3},
    {"Chinatown", 1193, 400, 210, 2},
    {"Suburbs", 1500, 500, 270, 2},
    {"High Street", 1348, 400, 240, 2},
    {"Bedroom", 730, 400, 220, 1},
    {"Outside", 1000, 400, 200, 2},
}};

}  // namespace

// Copies the place rows into the game's location table, row 0 first.
void LoadLocations(Game& g) {
  // The bound is inclusive: the arrays hold kMaxLocations + 1 entries, with row 0 standing for no
  // place. `mapSegment` is not written, so areas bound earlier survive.
  for (int code = 0; code <= kMaxLocations; ++code) {
    const LocationRow& row = kLocationRows[code];
    g.mapName[code] = row.name;
    g.mapWidth[code] = row.width;
    g.mapHeight[code] = row.height;
    g.mapHorizon[code] = row.horizon;
    g.mapAtmos[code] = row.atmos;
  }
  // This start-up size is no row's own: the Arena row, for one, is 1200 by 550 with horizon 215.
  g.arenaWidth = 1200;
  g.arenaHeight = 400;
  g.arenaHorizon = 225;
}
