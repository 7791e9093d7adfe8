// The four cell blocks: their backgrounds, the two cell rows with their barred doors, name
// plates and end walls.
#include <algorithm>
#include <cmath>
#include <string>

#include "world/art/location_art_paint.h"

namespace place_art {

namespace {

// Each block's own accent, so the four read apart at a glance.
struct BlockLook {
  const char* name;
  uint32_t accent;
  const char* back;   // where the back door leads
  const char* west;   // side ways out (nullptr where an end wall stands)
  const char* east;
};
constexpr BlockLook kBlocks[5] = {
    {"", 0, "", nullptr, nullptr},
    {"NORTH BLOCK", 0x4F7CA8, "CHAPEL", "BATHROOM", "WORKSHOP"},
    {"EAST BLOCK", 0x4C9A6A, "WORKSHOP", "MAIN HALL", nullptr},
    {"SOUTH BLOCK", 0xC08A3E, "MAIN HALL", "HOSPITAL", "LIBRARY"},
    {"WEST BLOCK", 0xB0504A, "CAFETERIA", nullptr, "MAIN HALL"},
};

constexpr uint32_t kConcreteFront = 0xC9C4B5, kConcreteSide = 0xA7A293, kConcreteTop = 0xD8D3C4;
constexpr uint32_t kCellWall = 0xB3AC98, kCellFloor = 0x8E918B, kCorridorFar = 0x9FA6AA,
                   kCorridorNear = 0xBAC0BF;
// How tall the rolled-up lower door's drum is in its picture (a third of that once squashed).
constexpr double kLowerRollHeight = 16;
constexpr double kUpperBack = 164, kUpperFront = 265, kLowerBack = 500, kLowerFront = 610;
// The inner edges of the two partitions beside the gap between the lower groups, at the row's
// front line and at the wall ends south of it (the east partition of cell 9 and the west
// partition of cell 10; the walls beyond the front leave the gap 1024..1376).
constexpr double kGapWestTop = 824 + 235, kGapEastTop = 1576 - 235, kGapWestFoot = 1024, kGapEastFoot = 1376;

// The floor corners (north-east, south-east, south-west, north-west) of the partition west or
// east of a cell centre, between the given back and front lines.
void Partition(double cx, bool east, double back, double front, Pt out[4]) {
  if (east) {
    out[0] = {cx + 235, back};
    out[1] = {cx + 200, front};
    out[2] = {cx + 118, front};
    out[3] = {cx + 85, back};
  } else {
    out[0] = {cx - 85, back};
    out[1] = {cx - 118, front};
    out[2] = {cx - 200, front};
    out[3] = {cx - 235, back};
  }
}

// The partitions of one row: west of the first cell of each group, east of every cell.
template <typename Fn>
void ForEachPartition(double back, double front, Fn fn) {
  for (int group = 0; group < 2; ++group) {
    Pt q[4];
    Partition(kCellCentres[group * 3], false, back, front, q);
    fn(q);
    for (int i = 0; i < 3; ++i) {
      Partition(kCellCentres[group * 3 + i], true, back, front, q);
      fn(q);
    }
  }
}

// Background of one cell block.
void PaintBlockBackground(PixelCanvas& c, int place) {
  const PlaceSize& p = kPlaceSizes[place];
  const BlockLook& look = kBlocks[place];
  BackWall(c, p, 0x98A1A6, 0xAEB3AC, 0x6F7478);
  Floor(c, p, kCorridorFar, kCorridorNear);
  FloorSeams(c, p, 26, 52, 0x7E8587);
  // Behind the bars: each cell's back wall with its high barred window, and its bare floor.
  for (int row = 0; row < 2; ++row) {
    const double back = row == 0 ? kUpperBack : kLowerBack;
    const double front = row == 0 ? kUpperFront : kLowerFront;
    for (double cx : kCellCentres) {
      if (row == 0) {
        FillRect(c, cx - 120, 0, 240, back + 1, Rgb(kCellWall));
        FillRect(c, cx - 120, back - 40, 240, 40, Rgb(look.accent, 70));
        FillRect(c, cx - 120, back - 42, 240, 3, Rgb(look.accent));
        Window(c, cx - 28, 66, 56, 34, 0x8A8778, 0xB8D2E0, 0x8FB0C2, 3, false);
      }
      const Pt floor[4] = {{cx - 85, back}, {cx + 85, back}, {cx + 118, front}, {cx - 118, front}};
      FillPolygon(c, floor, 4, Rgb(kCellFloor));
      FillEllipse(c, cx + 40, (back + front) / 2, 6, 2.5, Rgb(0x5E625E));
    }
  }
  // The corridor between the groups leads to the back door.
  const double dx0 = 1120, dx1 = 1265;
  FillRect(c, 1059, 0, 282, p.horizon, Rgb(0xA3A9A6));
  FillRect(c, 1059, p.horizon - 44, 282, 44, Rgb(look.accent, 90));
  FillRect(c, 1059, p.horizon - 9, 282, 9, Rgb(0x6F7478));
  Door(c, dx0, dx1, p.horizon, 128, DoorKind::Steel, 0x6F8391, 0x4A545D);
  Sign(c, look.back, (dx0 + dx1) / 2, 6, 11, kExitGreen, kWhite);
  // The block's name painted big on the corridor floor, and the guard line before the cells.
  const double nameH = 30;
  const double nw = BlockTextWidth(look.name, nameH, 6);
  DrawBlockText(c, look.name, 1200 - nw / 2, 375, nameH, 6, Rgb(look.accent, 150));
  FillRect(c, 0, kUpperFront + 14, p.width, 4, Rgb(kWarnYellow, 170));
  FillRect(c, 0, kLowerBack - 18, p.width, 4, Rgb(kWarnYellow, 170));
  // South of the lower row the floor is walled off but for the opening in the middle.
  FillRect(c, 0, 600, 1024, kBackgroundHeight - 600, Rgb(0x5E6266));
  FillRect(c, 1376, 600, p.width - 1376, kBackgroundHeight - 600, Rgb(0x5E6266));
  FillRect(c, 0, 600, 1024, 6, Rgb(0x8A8E90));
  FillRect(c, 1376, 600, p.width - 1376, 6, Rgb(0x8A8E90));
  FrontExit(c, p, 1024, 1376, kExitGreen);
  // The way to the front exit between the lower row's two groups, painted exactly as wide as the
  // floor a walker can use: between the inner edges of the partitions beside it, then between the
  // wall ends south of them.
  const Pt west[3] = {{kGapWestTop, kLowerBack}, {kGapWestFoot, kLowerFront}, {kGapWestFoot, static_cast<double>(p.height)}};
  const Pt east[3] = {{kGapEastTop, kLowerBack}, {kGapEastFoot, kLowerFront}, {kGapEastFoot, static_cast<double>(p.height)}};
  const Pt way[6] = {west[0], east[0], east[1], east[2], west[2], west[1]};
  FillPolygon(c, way, 6, Rgb(kExitGreen, 45));
  for (const Pt* edge : {west, east}) {
    for (int k = 0; k < 2; ++k) StrokeLine(c, edge[k].x, edge[k].y, edge[k + 1].x, edge[k + 1].y, 4, Rgb(kExitGreen, 200));
  }
  for (double y = kLowerBack + 30; y < kLowerFront; y += 45) DownArrow(c, 1200, y, 16, Rgb(kWhite, 130));
  // Ways out at the ends of the corridor.
  const double midY = (kUpperFront + kLowerBack) / 2;
  if (look.west) {
    FillGradientRect(c, 0, kUpperFront + 20, 110, kLowerBack - kUpperFront - 40, Rgb(0x4C5054, 150),
                     Rgb(0x4C5054, 60));
    ArrowSign(c, look.west, 150, kUpperFront + 6, 11, Side::West, kExitGreen, kWhite);
    FloorArrow(c, 60, midY + 40, Side::West);
  }
  if (look.east) {
    FillGradientRect(c, p.width - 110, kUpperFront + 20, 110, kLowerBack - kUpperFront - 40,
                     Rgb(0x4C5054, 150), Rgb(0x4C5054, 60));
    ArrowSign(c, look.east, p.width - 150, kUpperFront + 6, 11, Side::East, kExitGreen, kWhite);
    FloorArrow(c, p.width - 60, midY + 40, Side::East);
  }
}

// How far a walker's body reaches either side of the point that collision stops at a wall: the
// uprights stand that far inside their partitions' floor plans, so a figure stopped at a
// partition stands beside its upright, never half behind it.
constexpr double kBodyHalfWidth = 20;

// A partition's floor plan as a low plinth: the floor a walker cannot step onto.
void Plinth(PixelCanvas& c, const Pt* q) {
  FillPolygon(c, q, 4, Rgb(kConcreteTop));
  StrokeLine(c, q[2].x, q[2].y, q[1].x, q[1].y, 2, Rgb(ShadeColour(kConcreteFront, 0.6)));
  StrokeLine(c, q[3].x, q[3].y, q[2].x, q[2].y, 1.5, Rgb(ShadeColour(kConcreteSide, 0.8)));
  StrokeLine(c, q[0].x, q[0].y, q[1].x, q[1].y, 1.5, Rgb(ShadeColour(kConcreteSide, 0.8)));
}

// The upper row: partitions, the lintel over the doors and the name plates.
void DrawUpperCells(PixelCanvas& c, const AssetEntry&, int) {
  ForEachPartition(kUpperBack, kUpperFront, [&c](const Pt* q) {
    Plinth(c, q);
    // The upright rises from the front of the plinth, clear of the walkers on either side.
    const double x0 = q[2].x + kBodyHalfWidth, x1 = q[1].x - kBodyHalfWidth;
    const Pt up[4] = {{x1, kUpperFront - 4}, {x1, kUpperFront}, {x0, kUpperFront}, {x0, kUpperFront - 4}};
    SolidBlock(c, up, 1000, kConcreteFront, kConcreteSide, kConcreteTop);
    // Steel edges down the posts where the doors run.
    FillRect(c, q[2].x, kDoorShutY, 4, kUpperFront - kDoorShutY, Rgb(kSteelDark));
    FillRect(c, q[1].x - 4, kDoorShutY, 4, kUpperFront - kDoorShutY, Rgb(kSteelDark));
  });
  for (int group = 0; group < 2; ++group) {
    const double x0 = group == 0 ? 0 : 1341, x1 = group == 0 ? 1059 : kBackgroundWidth;
    FillGradientRect(c, x0, 0, x1 - x0, kDoorShutY, Rgb(kConcreteTop), Rgb(kConcreteFront));
    FillRect(c, x0, kDoorShutY - 7, x1 - x0, 7, Rgb(kSteel));
    FillRect(c, x0, kDoorShutY - 1, x1 - x0, 1.5, Rgb(kSteelDark));
  }
  for (double cx : kCellCentres) {
    FillRoundRect(c, cx - 52, kUpperLabelY - 12, 104, 24, 3, Rgb(0x3D4650));
    FillRoundRect(c, cx - 50, kUpperLabelY - 10, 100, 20, 2, Rgb(0xE9E4D2));
  }
}

// The lower row, seen from the corridor. Everything of it stands on its door line or in front of
// it, so it is drawn over the walkers in the corridor behind: nothing solid rises above that
// line but thin posts and the rail the rolled-up doors hang from, and the partitions are flat
// plinths, so a walker behind the row shows whole and one beside a partition keeps its legs.
// The name plates lie on each cell's floor inside its door.
void DrawLowerCells(PixelCanvas& c, const AssetEntry&, int) {
  const double base = kLowerRowY;
  ForEachPartition(kLowerBack - base, kLowerFront - base, [&c](const Pt* q) { Plinth(c, q); });
  const double line = kLowerDoorLine - base;
  for (int group = 0; group < 2; ++group) {
    const double first = kCellCentres[group * 3], last = kCellCentres[group * 3 + 2];
    const double x0 = first - 85 - 8, x1 = last + 85 + 8;
    FillRect(c, x0, 0, x1 - x0, 4, Rgb(kSteelDark));
    for (int i = 0; i < 3; ++i) {
      const double cx = kCellCentres[group * 3 + i];
      for (double px : {cx - 85 - 6, cx + 85}) {
        FillRect(c, px, 0, 6, line, Rgb(kSteelDark));
        FillRect(c, px + 1, 0, 2, line, Rgb(0x9AA5B0));
      }
      FillRoundRect(c, cx - 46, kLowerLabelY - 11, 92, 22, 3, Rgb(0x3D4650));
      FillRoundRect(c, cx - 44, kLowerLabelY - 9, 88, 18, 2, Rgb(0xE9E4D2));
    }
  }
}

// A barred sliding door, painted to fill its picture.
void PaintBarredDoor(PixelCanvas& c, double w, double h) {
  const double rail = 7;
  FillRect(c, 0, 0, w, rail, Rgb(kSteel));
  FillRect(c, 0, h - rail, w, rail, Rgb(kSteel));
  FillRect(c, 0, h * 0.36, w, rail * 0.8, Rgb(kSteel));
  FillRect(c, 0, 0, rail, h, Rgb(kSteel));
  FillRect(c, w - rail, 0, rail, h, Rgb(kSteel));
  const int bars = std::max(4, static_cast<int>(w / 17));
  for (int i = 1; i < bars; ++i) {
    const double x = w * i / bars;
    FillRect(c, x - 2.2, 0, 4.4, h, Rgb(0x6D7884));
    FillRect(c, x - 1.2, 0, 1.4, h, Rgb(0xA7B2BC));
  }
  // The lock box beside the handle edge.
  FillRoundRect(c, w - rail - 24, h * 0.46, 22, 28, 2, Rgb(kSteelDark));
  FillRect(c, w - rail - 15, h * 0.46 + 9, 4, 10, Rgb(kInk));
  FillRect(c, 0, 0, w, 2, Rgb(0xBAC4CE));
}

// An upper cell door: tall bars that slide up into the lintel.
void DrawUpperDoor(PixelCanvas& c, const AssetEntry&, int) {
  PaintBarredDoor(c, kUpperDoorWidth, kUpperDoorHeight);
}

// A lower cell door: shorter bars that roll up under the beam. Rolled right up it is only the
// roll, drawn in the top rows of the picture so that squashed it is a thin drum under the beam.
void DrawLowerDoor(PixelCanvas& c, const AssetEntry&, int frame) {
  if (frame != kLowerDoorRolled) return PaintBarredDoor(c, kLowerDoorWidth, kLowerDoorHeight);
  const double w = kLowerDoorWidth, drum = kLowerRollHeight;
  FillRoundRect(c, 0, 0, w, drum, drum / 2, Rgb(kSteelDark));
  FillRect(c, 2, drum * 0.25, w - 4, drum * 0.25, Rgb(0xA7B2BC));
}

// The end walls between the rows, drawn in the row picture's own coordinates from `left`.
void PaintEndWall(PixelCanvas& c, bool east) {
  // East Block: its face runs from (2336, 260) to (2400, 501); West Block mirrors it.
  const double off = east ? 2330 : 0;
  const Pt ne = east ? Pt{2500 - off, 260} : Pt{64, 260};
  const Pt se = east ? Pt{2500 - off, 501} : Pt{0, 501};
  const Pt sw = east ? Pt{2400 - off, 501} : Pt{-100, 501};
  const Pt nw = east ? Pt{2336 - off, 260} : Pt{-100, 260};
  const Pt q[4] = {ne, se, sw, nw};
  SolidBlock(c, q, 1000, kConcreteFront, 0xB7B1A0, kConcreteTop);
  // Brick courses on the face, and a fire hose reel.
  const Pt a = east ? nw : ne, b = east ? sw : se;
  for (double y = 20; y < 500; y += 22) {
    const double t = std::clamp((y - a.y) / (b.y - a.y), 0.0, 1.0);
    const double edge = a.x + (b.x - a.x) * (y < a.y ? 0 : t);
    const double x0 = east ? edge : 0, x1 = east ? 70 : edge;
    if (x1 > x0) FillRect(c, x0, y, x1 - x0, 1.2, Rgb(0x8E8878, 160));
  }
  const double rx = east ? 52 : 18;
  FillEllipse(c, rx, 300, 11, 11, Rgb(0xB8423A));
  FillEllipse(c, rx, 300, 5, 5, Rgb(0xE6D9C0));
}

// The East Block's end wall, and the West Block's.
void DrawEndWallEast(PixelCanvas& c, const AssetEntry&, int) { PaintEndWall(c, true); }
void DrawEndWallWest(PixelCanvas& c, const AssetEntry&, int) { PaintEndWall(c, false); }

// The part name with its cell number in two digits.
std::string Numbered(const char* stem, int n) {
  return std::string(stem) + (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

// Paints the background of cell block 1..4.
void PaintCellBlock(PixelCanvas& c, int place) { PaintBlockBackground(c, std::clamp(place, 1, 4)); }

// Registers the two rows and their door and end-wall pictures.
void RegisterCellRowArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("CellDoorUpper", AssetKind::Bitmap, 1, kUpperDoorWidth, kUpperDoorHeight,
                                  kUpperDoorWidth / 2.0, 0, DrawUpperDoor));
  RegisterAsset(cat, PictureAsset("CellDoorLower", AssetKind::Clip, 2, kLowerDoorWidth, kLowerDoorHeight,
                                  kLowerDoorWidth / 2.0, 0, DrawLowerDoor));
  RegisterAsset(cat, PictureAsset("CellEndWallWest", AssetKind::Bitmap, 1, 70, 505, 0, 0, DrawEndWallWest));
  RegisterAsset(cat, PictureAsset("CellEndWallEast", AssetKind::Bitmap, 1, 70, 505, 0, 0, DrawEndWallEast));

  AssetEntry upper = PictureAsset("UpperCells", AssetKind::Bitmap, 1, kBackgroundWidth, kUpperRowHeight, 0, 0,
                                  DrawUpperCells);
  for (int n = 1; n <= 6; ++n)
    upper.parts.push_back(AssetPart{Numbered("Door", n), "CellDoorUpper", kCellCentres[n - 1], kDoorShutY});
  // Labels are text fields: their part names no picture, and the scene writes their text.
  for (int n = 1; n <= 6; ++n)
    upper.parts.push_back(AssetPart{Numbered("Label", n), "", kCellCentres[n - 1], kUpperLabelY});
  upper.parts.push_back(AssetPart{"LeftWall", "CellEndWallWest", 0, 0});
  upper.parts.push_back(AssetPart{"RightWall", "CellEndWallEast", 2330, 0});
  RegisterAsset(cat, upper);

  AssetEntry lower = PictureAsset("LowerCells", AssetKind::Bitmap, 1, kBackgroundWidth, kLowerRowHeight, 0, 0,
                                  DrawLowerCells);
  for (int n = 7; n <= 12; ++n)
    lower.parts.push_back(AssetPart{Numbered("Door", n), "CellDoorLower", kCellCentres[n - 7], kDoorShutY});
  for (int n = 7; n <= 12; ++n)
    lower.parts.push_back(AssetPart{Numbered("Label", n), "", kCellCentres[n - 7], kLowerLabelY});
  RegisterAsset(cat, lower);
}

}  // namespace place_art
