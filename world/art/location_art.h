// Generated pictures of the world's places: one background frame per location, the two cell
// rows of the blocks with their doors, labels and end walls, the bathroom's shower water, the
// yard's basketball net and the yard cage's fences.
#pragma once

#include <array>

#include "platform/assets.h"
#include "shell/location_tables.h"

struct DisplayList;

namespace place_art {

// The measures of a place as its picture is drawn: width, front edge and back-wall line.
struct PlaceSize {
  int width, height, horizon;
};

// Places 0..19 by location code (0 is never drawn).
constexpr std::array<PlaceSize, 20> kPlaceSizes{{
    {0, 0, 0},        {2400, 600, 165}, {2400, 600, 165}, {2400, 600, 165}, {2400, 600, 165},
    {925, 400, 200},  {1026, 400, 215}, {1688, 500, 235}, {1425, 400, 210}, {940, 400, 225},
    {1015, 400, 190}, {1069, 400, 205}, {1800, 400, 220}, {1200, 550, 215}, {1200, 400, 200},
    {1200, 400, 205}, {1193, 400, 210}, {1500, 500, 270}, {1348, 400, 240}, {730, 400, 220},
}};
constexpr int kPlaces = kLastPlace;

// The depth band of the floor along a place's west and east edges that its picture shows as a
// way out: from the foot of the wall standing at that edge, or the back-wall line, to the front
// edge, or the stretch of a cell block's corridor between its rows. A band whose back is 0 shows
// no way out on that side.
struct EdgeBand {
  double back, front;
};
struct EdgeWays {
  EdgeBand west, east;
};
constexpr EdgeBand kNoWay{0, 0}, kCorridor{285, 480};
constexpr std::array<EdgeWays, 20> kEdgeWays{{
    {kNoWay, kNoWay},         {kCorridor, kCorridor},   {kCorridor, kNoWay},      {kCorridor, kCorridor},
    {kNoWay, kCorridor},      {{270, 400}, {200, 400}}, {{305, 400}, {305, 400}}, {{235, 500}, {235, 500}},
    {{210, 400}, {243, 400}}, {kNoWay, kNoWay},         {{250, 400}, {220, 400}}, {{205, 400}, {205, 400}},
    {{220, 400}, {220, 400}}, {{215, 550}, {215, 550}}, {{270, 400}, {200, 400}}, {{205, 400}, {205, 400}},
    {{210, 400}, {210, 400}}, {{270, 500}, {270, 500}}, {{240, 400}, {240, 400}}, {{320, 400}, {310, 400}},
}};

// The background clip is as wide as the widest place and taller than any stage shows, so a tall
// screen never finds its lower edge; each frame paints only its own place's width.
constexpr int kBackgroundWidth = 2400, kBackgroundHeight = 900;

// The cell rows: the upper row stands at world (0, 0), the lower row at (0, 302).
constexpr int kUpperRowHeight = 270, kLowerRowHeight = 320;
constexpr double kLowerRowY = 302;
// Cell centres along both rows, cells 1..6 (7..12 share them).
constexpr std::array<double, 6> kCellCentres{184, 504, 824, 1576, 1896, 2216};
// A shut door's top within its row; the doors' registration point is their top centre.
constexpr double kDoorShutY = 49;
constexpr int kUpperDoorWidth = 236, kUpperDoorHeight = 216;
// The lower doors shut down to the row's depth line (world y 510), where the scene sorts the row
// among the walkers: a walker on the corridor side of it is drawn behind the bars, one inside the
// cell in front of them.
constexpr double kLowerDoorLine = 510;
constexpr int kLowerDoorWidth = 170, kLowerDoorHeight = 159;
// The lower door's frames: its bars, and the roll it makes when rolled right up.
constexpr int kLowerDoorBars = 1, kLowerDoorRolled = 2;
// Where a cell's label sits within its row (the centre of its name plate).
constexpr double kUpperLabelY = 24, kLowerLabelY = 224;

// The yard's fixtures at their rest positions (their registration points).
constexpr double kHoopX = 624, kHoopY = 60;
constexpr double kCageLeftX = 303, kCageSideY = 273, kCageFrontX = 843, kCageFrontY = 502;
constexpr double kShowerX = 148, kShowerY = 190;

// Paints one background frame (location code 1..19) into a canvas of the background's size.
void PaintCellBlock(PixelCanvas& c, int place);
void PaintPrisonRoom(PixelCanvas& c, int place);
void PaintYard(PixelCanvas& c);
void PaintOutside(PixelCanvas& c, int place);

void RegisterCellRowArt(AssetCatalogue& cat);
void RegisterRoomFixtureArt(AssetCatalogue& cat);
void RegisterYardArt(AssetCatalogue& cat);

}  // namespace place_art

// Adds BGClip (frames 1..19), UpperCells, LowerCells, their door and end-wall pictures,
// ShowerWater, BasketballNet, CageSide and CageFront to the catalogue.
void RegisterLocationArt(AssetCatalogue& cat);

// Turns a cell row's label part (Label01..Label12) into a text field styled for its name plate,
// so the scene build only has to write the text. Does nothing to a handle that is not live.
void StyleCellLabel(DisplayList& d, int label);
