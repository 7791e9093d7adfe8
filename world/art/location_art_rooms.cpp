// The prison's rooms other than the blocks and the yard: Bathroom, Library, Cafeteria, Chapel,
// Workshop, Hospital and Main Hall, and the bathroom's shower water.
#include <algorithm>
#include <cmath>
#include <string>

#include "world/art/location_art_paint.h"

namespace place_art {

namespace {

// A back door with the name of where it leads above it.
void BackDoor(PixelCanvas& c, const PlaceSize& p, double x0, double x1, const char* to, DoorKind kind,
              uint32_t leaf, uint32_t frame) {
  const double height = std::min(150.0, p.horizon - 42.0);
  Door(c, x0, x1, p.horizon, height, kind, leaf, frame);
  Sign(c, to, (x0 + x1) / 2, p.horizon - height - 36, 11, kExitGreen, kWhite);
}

// A wall block raised to the ceiling, from its four floor corners.
void TallWall(PixelCanvas& c, Pt ne, Pt se, Pt sw, Pt nw, uint32_t front, uint32_t side) {
  const Pt q[4] = {ne, se, sw, nw};
  SolidBlock(c, q, 1000, front, side, side);
}

// A band of square tiles over a rectangle of wall.
void WallTiles(PixelCanvas& c, double x, double y, double w, double h, double size, uint32_t tile,
               uint32_t grout) {
  FillRect(c, x, y, w, h, Rgb(tile));
  for (double ty = y; ty < y + h; ty += size) FillRect(c, x, ty, w, 1, Rgb(grout));
  for (double tx = x; tx < x + w; tx += size) FillRect(c, tx, y, 1, h, Rgb(grout));
}

// A place's name in large letters on its back wall.
void WallTitle(PixelCanvas& c, const std::string& text, double cx, double y, double h, uint32_t ink) {
  const double w = BlockTextWidth(text, h, h * 0.2);
  DrawBlockText(c, text, cx - w / 2, y, h, h * 0.2, Rgb(ink));
}

// Tiled walls, the shower bay, sinks and mirrors.
void PaintBathroom(PixelCanvas& c, const PlaceSize& p) {
  BackWall(c, p, 0xCFE0E0, 0xB9D0D0, 0x6E8F92);
  WallTiles(c, 0, 70, p.width, p.horizon - 79, 16, 0xD6E7E6, 0xA9C2C2);
  FillRect(c, 0, 64, p.width, 6, Rgb(0x4F8E95));
  Floor(c, p, 0x9DB6B8, 0xB9CCCC);
  FloorSeams(c, p, 18, 24, 0x7F9A9C);
  // The shower bay: three heads on a pipe above a tiled trough with a drain.
  FillRect(c, kShowerX - 10, 46, 320, 5, Rgb(0x8C969E));
  for (int i = 0; i < 3; ++i) {
    const double hx = kShowerX + 40 + i * 110;
    FillRect(c, hx - 2, 46, 4, 14, Rgb(0x8C969E));
    const Pt head[4] = {{hx - 12, 66}, {hx + 12, 66}, {hx + 6, 58}, {hx - 6, 58}};
    FillPolygon(c, head, 4, Rgb(0x6C7780));
    FillRect(c, hx + 22, 100, 8, 14, Rgb(0x9AA4AC));
    FillEllipse(c, hx + 26, 98, 6, 3, Rgb(0xC0453E));
  }
  const double hz = p.horizon;
  const Pt trough[4] = {{kShowerX - 10, hz}, {kShowerX + 310, hz}, {kShowerX + 330, 232},
                        {kShowerX - 30, 232}};
  FillPolygon(c, trough, 4, Rgb(0x86A3A6));
  FillEllipse(c, kShowerX + 150, 218, 9, 3, Rgb(0x51686B));
  // Sinks and mirrors along the east wall.
  for (int i = 0; i < 3; ++i) {
    const double sx = 500 + i * 100;
    Window(c, sx - 28, 80, 56, 48, 0x8A9CA0, 0xE4F0F2, 0xB5CDD2, 0, false);
    FillRoundRect(c, sx - 30, 146, 60, 14, 5, Rgb(0xEEF3F2));
    FillRect(c, sx - 6, 160, 12, 36, Rgb(0xDCE4E3));
    FillRect(c, sx - 2, 138, 4, 9, Rgb(0x9AA4AC));
  }
  WallTitle(c, "BATHROOM", 600, 18, 22, 0x4F8E95);
  TallWall(c, {40, 199}, {0, 270}, {-1000, 270}, {-1000, 199}, 0xB7CDCD, 0xC7DADA);
  SideExitIndoor(c, p, Side::West, kEdgeWays[5].west.back, "CAFETERIA", 0x5A7A7E);
  SideExitIndoor(c, p, Side::East, kEdgeWays[5].east.back, "NORTH BLOCK", 0x5A7A7E);
  FrontExit(c, p, 0, p.width, kExitGreen);
}

// Shelves full of book spines between x0 and x1, from the top shelf at y0 to the floor line.
void Bookshelves(PixelCanvas& c, double x0, double x1, double y0, double floorY) {
  FillRect(c, x0, y0, x1 - x0, floorY - y0, Rgb(0x6F4E32));
  uint32_t seed = static_cast<uint32_t>(x0 * 7 + 11);
  const uint32_t spines[6] = {0xA8443A, 0x3F6A8F, 0x4E8A4E, 0xC59B3A, 0x7D4F86, 0xD9D2BE};
  for (double y = y0 + 6; y + 30 < floorY; y += 36) {
    FillRect(c, x0 + 4, y, x1 - x0 - 8, 30, Rgb(0x4C3521));
    double x = x0 + 6;
    while (x < x1 - 12) {
      seed = seed * 1103515245u + 12345u;
      const double w = 5 + (seed >> 16) % 6;
      const double h = 20 + (seed >> 8) % 9;
      FillRect(c, x, y + 30 - h, w - 1, h, Rgb(spines[(seed >> 20) % 6]));
      x += w;
    }
    FillRect(c, x0, y + 30, x1 - x0, 6, Rgb(0x8A6543));
  }
}

// Shelves of books between angled panelled walls.
void PaintLibrary(PixelCanvas& c, const PlaceSize& p) {
  BackWall(c, p, 0xC9B999, 0xB9A684, 0x6A4E33);
  Floor(c, p, 0x9A7653, 0xB48D66);
  FloorSeams(c, p, 14, 120, 0x7A5A3C);
  Bookshelves(c, 262, 525, 40, p.horizon - 8);
  Bookshelves(c, 677, 770, 40, p.horizon - 8);
  BackDoor(c, p, 535, 667, "EAST BLOCK", DoorKind::Wood, 0x8B5E3C, 0x5A3C24);
  WallTitle(c, "LIBRARY", 400, 12, 18, 0x5A3C24);
  // The reading lamps hang from the ceiling over the floor.
  for (double lx : {380.0, 650.0}) {
    FillRect(c, lx - 1, 0, 2, 24, Rgb(0x5A4A3A));
    const Pt shade[4] = {{lx - 18, 36}, {lx + 18, 36}, {lx + 8, 24}, {lx - 8, 24}};
    FillPolygon(c, shade, 4, Rgb(0x3E6B4A));
  }
  TallWall(c, {250, 214}, {70, 305}, {-1000, 305}, {-1000, 214}, 0xAE9A78, 0xC2AF8C);
  TallWall(c, {2026, 214}, {2026, 305}, {956, 305}, {776, 214}, 0xAE9A78, 0xC2AF8C);
  // A tall window in each angled wall.
  const Pt wl[4] = {{140, 110}, {200, 80}, {200, 170}, {140, 210}};
  FillPolygon(c, wl, 4, Rgb(0x9DB9C9));
  const Pt wr[4] = {{826, 80}, {886, 110}, {886, 210}, {826, 170}};
  FillPolygon(c, wr, 4, Rgb(0x9DB9C9));
  SideExitIndoor(c, p, Side::West, kEdgeWays[6].west.back, "SOUTH BLOCK", 0x5A3C24);
  SideExitIndoor(c, p, Side::East, kEdgeWays[6].east.back, "EXERCISE YARD", 0x5A3C24);
  FrontExit(c, p, 0, p.width, kExitGreen);
}

// The serving hatch and counter, the menu board and a chequered floor.
void PaintCafeteria(PixelCanvas& c, const PlaceSize& p) {
  BackWall(c, p, 0xE2D6B4, 0xD0C39E, 0x7A6A4A);
  WallTiles(c, 0, 120, p.width, p.horizon - 129, 14, 0xE9E2CF, 0xC3B894);
  Floor(c, p, 0xA7A08C, 0xC3BCA6);
  // A chequered floor of large tiles.
  for (double y = p.horizon; y < kBackgroundHeight; y += 30)
    for (double x = (static_cast<int>((y - p.horizon) / 30) % 2) * 40; x < p.width; x += 80)
      FillRect(c, x, y, 40, 30, Rgb(0x8E8672, 90));
  // The serving hatch with its steel counter and the menu board.
  FillRect(c, 280, 58, 520, 92, Rgb(0x6E6A60));
  FillGradientRect(c, 288, 64, 504, 80, Rgb(0x4E5156), Rgb(0x5E6166));
  for (double x = 300; x < 790; x += 70) FillRect(c, x, 64, 3, 80, Rgb(0x7A7E84));
  const double hz = p.horizon - 8.0;
  const Pt counter[4] = {{270, 150}, {810, 150}, {824, hz}, {256, hz}};
  FillPolygon(c, counter, 4, Rgb(0xA9B1B8));
  FillRect(c, 256, p.horizon - 12, 568, 4, Rgb(0xCDD4DA));
  FillRect(c, 270, 150, 540, 4, Rgb(0xD9E0E5));
  FillRoundRect(c, 880, 40, 170, 100, 4, Rgb(0x3C4A3C));
  WallTitle(c, "MENU", 965, 50, 14, 0xE8E2C8);
  for (int i = 0; i < 4; ++i) FillRect(c, 900, 76 + i * 14, 70 + (i % 2) * 40, 4, Rgb(0xD8D2B8, 200));
  WallTitle(c, "CAFETERIA", 540, 16, 24, 0x8A5A2A);
  TallWall(c, {1525, 209}, {1525, 243}, {1348, 243}, {1292, 209}, 0xCDBF98, 0xD9CCA8);
  SideExitIndoor(c, p, Side::West, kEdgeWays[8].west.back, "WEST BLOCK", 0x7A6A4A);
  SideExitIndoor(c, p, Side::East, kEdgeWays[8].east.back, "BATHROOM", 0x7A6A4A);
  FrontExit(c, p, 0, 675, kExitGreen);
  FrontExit(c, p, 675, p.width, 0x3A7FA8);
}

// An arched window of coloured glass.
void StainedGlass(PixelCanvas& c, double cx, double top, double w, double h) {
  FillEllipse(c, cx, top + w / 2, w / 2 + 5, w / 2 + 5, Rgb(0x5C4630));
  FillRect(c, cx - w / 2 - 5, top + w / 2, w + 10, h - w / 2 + 5, Rgb(0x5C4630));
  const uint32_t panes[4] = {0xC4473D, 0x3D6FC4, 0xE2B53A, 0x4CA065};
  for (int i = 0; i < 4; ++i) {
    const double y = top + w / 2 + i * (h - w / 2) / 4;
    FillRect(c, cx - w / 2, y, w / 2, (h - w / 2) / 4, Rgb(panes[i]));
    FillRect(c, cx, y, w / 2, (h - w / 2) / 4, Rgb(panes[(i + 2) % 4]));
  }
  FillEllipse(c, cx, top + w / 2, w / 2, w / 2, Rgb(0xE2B53A));
  FillEllipse(c, cx, top + w / 2, w / 4, w / 4, Rgb(0xC4473D));
  FillRect(c, cx - 1.5, top, 3, h, Rgb(0x5C4630));
}

// Stained glass over the altar, the lectern and the aisle runner.
void PaintChapel(PixelCanvas& c, const PlaceSize& p) {
  BackWall(c, p, 0xD8CBB0, 0xC8B894, 0x6A5238);
  Floor(c, p, 0x8C6A4C, 0xA88462);
  FloorSeams(c, p, 16, 140, 0x6A4E36);
  // The aisle runner down the middle.
  const Pt runner[4] = {{420, static_cast<double>(p.horizon)}, {520, static_cast<double>(p.horizon)},
                        {560, kBackgroundHeight}, {380, kBackgroundHeight}};
  FillPolygon(c, runner, 4, Rgb(0x8E3A36));
  for (double x : {300.0, 470.0, 640.0}) StainedGlass(c, x, 40, 60, 130);
  WallTitle(c, "CHAPEL", 470, 10, 18, 0x6A5238);
  // The altar on its step and the lectern bar at the west.
  FillRect(c, 400, p.horizon - 60, 140, 52, Rgb(0xE8E0CC));
  FillRect(c, 396, p.horizon - 64, 148, 6, Rgb(0xC9A44A));
  FillRect(c, 466, p.horizon - 100, 8, 36, Rgb(0xC9A44A));
  FillRect(c, 454, p.horizon - 90, 32, 7, Rgb(0xC9A44A));
  const Pt lectern[4] = {{250, 224}, {250, 235}, {165, 235}, {165, 224}};
  SolidBlock(c, lectern, 62, 0x7A5334, 0x6A4629, 0x94694A);
  TallWall(c, {100, 224}, {10, 315}, {-1000, 315}, {-1000, 224}, 0xBCAE8E, 0xCBBD9E);
  TallWall(c, {1940, 224}, {1940, 270}, {882, 270}, {795, 224}, 0xBCAE8E, 0xCBBD9E);
  FrontExit(c, p, 0, p.width, kExitGreen);
}

// A pegboard of tool outlines.
void Pegboard(PixelCanvas& c, double x, double y, double w, double h) {
  FillRect(c, x, y, w, h, Rgb(0xB58E5E));
  for (double py = y + 6; py < y + h; py += 10)
    for (double px = x + 6; px < x + w; px += 10) FillRect(c, px - 1, py - 1, 2, 2, Rgb(0x7A5E3A));
  for (double tx = x + 20; tx < x + w - 20; tx += 44) {
    FillRect(c, tx, y + 14, 5, 40, Rgb(0x4A4E54));
    FillRect(c, tx - 8, y + 12, 21, 8, Rgb(0x4A4E54));
    FillRect(c, tx + 22, y + 20, 3, 36, Rgb(0x9A3A30));
    FillEllipse(c, tx + 23.5, y + 18, 6, 4, Rgb(0x4A4E54));
  }
}

// Tool boards, the power panel and the corner walls.
void PaintWorkshop(PixelCanvas& c, const PlaceSize& p) {
  BackWall(c, p, 0x9C9E94, 0x8C8E84, 0x4E504A);
  Floor(c, p, 0x7E8078, 0x989A90);
  FloorSeams(c, p, 40, 160, 0x5E605A);
  FillRect(c, 0, p.horizon + 24, p.width, 5, Rgb(kWarnYellow, 200));
  for (double x : {150.0, 450.0, 750.0}) Window(c, x, 16, 120, 40, 0x5A5E62, 0xB7CCD6, 0x8FA8B6, 0, true);
  Pegboard(c, 150, 74, 260, 80);
  Pegboard(c, 600, 74, 260, 80);
  // The power panel with its warning stripes.
  FillRect(c, 450, 80, 110, 92, Rgb(0x6A7078));
  for (double x = 450; x < 560; x += 20) {
    const Pt s[4] = {{x, 172}, {x + 10, 172}, {x + 20, 160}, {x + 10, 160}};
    FillPolygon(c, s, 4, Rgb(kWarnYellow));
  }
  FillRect(c, 470, 92, 30, 40, Rgb(0x3E444A));
  FillRect(c, 510, 92, 30, 40, Rgb(0x3E444A));
  WallTitle(c, "WORKSHOP", 505, 60, 12, 0xE2B53A);
  // Corner walls: the south edge of each triangle slants, its inner side has no length.
  TallWall(c, {120, 189}, {120, 189}, {-50, 250}, {-50, 189}, 0x8A8C82, 0x9A9C92);
  TallWall(c, {1065, 189}, {1065, 220}, {880, 189}, {880, 189}, 0x8A8C82, 0x9A9C92);
  SideExitIndoor(c, p, Side::West, kEdgeWays[10].west.back, "NORTH BLOCK", 0x4E504A);
  SideExitIndoor(c, p, Side::East, kEdgeWays[10].east.back, "EAST BLOCK", 0x4E504A);
  FrontExit(c, p, 0, p.width, kExitGreen);
}

// Clean walls, curtained bays and the red cross.
void PaintHospital(PixelCanvas& c, const PlaceSize& p) {
  BackWall(c, p, 0xE4EEEA, 0xD2E2DC, 0x7AA89C);
  FillRect(c, 0, 110, p.width, p.horizon - 119, Rgb(0xB8D8CE));
  FillRect(c, 0, 106, p.width, 4, Rgb(0x7AA89C));
  Floor(c, p, 0xC6D2CE, 0xDCE4E0);
  FloorSeams(c, p, 22, 44, 0xA7B7B2);
  // Curtain rails with drawn-back curtains marking the bed bays.
  for (double bx : {60.0, 280.0, 760.0}) {
    FillRect(c, bx, 20, 200, 4, Rgb(0x9AA6A8));
    for (double x = bx; x < bx + 40; x += 8) FillRect(c, x, 24, 7, 150, Rgb(0x9CC7DA, 220));
    Window(c, bx + 80, 50, 90, 60, 0x8A9A9C, 0xCDE3EC, 0xA4C3D0, 0, true);
  }
  BackDoor(c, p, 535, 667, "WEST BLOCK", DoorKind::Glass, 0xCFDCD8, 0x7AA89C);
  // The red cross sign and the name.
  FillRect(c, 470, 26, 50, 50, Rgb(0xF4F4F0));
  FillRect(c, 487, 32, 16, 38, Rgb(0xC8352E));
  FillRect(c, 476, 43, 38, 16, Rgb(0xC8352E));
  WallTitle(c, "HOSPITAL", 880, 130, 18, 0xC8352E);
  SideExitIndoor(c, p, Side::West, kEdgeWays[11].west.back, "EXERCISE YARD", 0x7AA89C);
  SideExitIndoor(c, p, Side::East, kEdgeWays[11].east.back, "SOUTH BLOCK", 0x7AA89C);
  FrontExit(c, p, 0, p.width, kExitGreen);
}

// The hub: four doors to the rest of the prison, the clock and the emblem.
void PaintMainHall(PixelCanvas& c, const PlaceSize& p) {
  BackWall(c, p, 0xB7B0A0, 0xA59E8C, 0x5E5648);
  // Pillars between the doors and high barred windows.
  for (double x = 20; x < p.width; x += 180) FillRect(c, x, 0, 22, p.horizon - 9, Rgb(0x958E7C));
  for (double x : {340.0, 720.0, 1250.0}) Window(c, x, 22, 100, 48, 0x6E685A, 0xB3CAD6, 0x8EA9B8, 4, false);
  Floor(c, p, 0x8C8A84, 0xA6A49C);
  FloorSeams(c, p, 30, 60, 0x75736C);
  // The hall's emblem on the floor and the guard's painted line.
  FillEllipse(c, 900, 310, 160, 48, Rgb(0x6E5A3A, 120));
  StrokeEllipse(c, 900, 310, 140, 40, 4, Rgb(kWarnYellow, 160));
  WallTitle(c, "MAIN HALL", 900, 310 - 12, 24, 0xE8DFC4);
  BackDoor(c, p, 98, 267, "CAFETERIA", DoorKind::Steel, 0x6F8391, 0x4A545D);
  BackDoor(c, p, 487, 570, "BATHROOM", DoorKind::Steel, 0x6F8391, 0x4A545D);
  BackDoor(c, p, 938, 1106, "NORTH BLOCK", DoorKind::Bars, 0x6F8391, 0x4A545D);
  BackDoor(c, p, 1490, 1675, "WORKSHOP", DoorKind::Steel, 0x6F8391, 0x4A545D);
  // The wall clock over the middle.
  FillEllipse(c, 1300, 110, 24, 24, Rgb(0x4A4438));
  FillEllipse(c, 1300, 110, 20, 20, Rgb(0xF0ECE0));
  StrokeLine(c, 1300, 110, 1300, 95, 3, Rgb(kInk));
  StrokeLine(c, 1300, 110, 1311, 114, 3, Rgb(kInk));
  SideExitIndoor(c, p, Side::West, kEdgeWays[12].west.back, "WEST BLOCK", 0x5E5648);
  SideExitIndoor(c, p, Side::East, kEdgeWays[12].east.back, "EAST BLOCK", 0x5E5648);
  FrontExit(c, p, 0, p.width, kExitGreen);
}

// Water falling from the three shower heads and splashing on the trough.
void DrawShowerWater(PixelCanvas& c, const AssetEntry& e, int) {
  const double ox = e.originX, oy = e.originY;
  for (int i = 0; i < 3; ++i) {
    const double hx = ox + 40 + i * 110;
    const double top = oy + 66 - kShowerY, foot = oy + 215 - kShowerY;
    const Pt cone[4] = {{hx - 10, top}, {hx + 10, top}, {hx + 26, foot}, {hx - 26, foot}};
    FillPolygon(c, cone, 4, Rgb(0xBFE4F2, 70));
    for (int s = -3; s <= 3; ++s) StrokeLine(c, hx + s * 3, top, hx + s * 8, foot - 4, 1.2, Rgb(0xE6F6FC, 150));
    FillEllipse(c, hx, foot, 30, 6, Rgb(0xE6F6FC, 110));
    for (int d = -2; d <= 2; ++d) FillEllipse(c, hx + d * 14, foot - 8 - std::abs(d) * 2, 2, 3, Rgb(0xF2FBFF, 170));
  }
}

}  // namespace

// Paints the background of prison room 5, 6 or 8..12.
void PaintPrisonRoom(PixelCanvas& c, int place) {
  const PlaceSize& p = kPlaceSizes[std::clamp(place, 0, kPlaces)];
  switch (place) {
    case 5: PaintBathroom(c, p); break;
    case 6: PaintLibrary(c, p); break;
    case 8: PaintCafeteria(c, p); break;
    case 9: PaintChapel(c, p); break;
    case 10: PaintWorkshop(c, p); break;
    case 11: PaintHospital(c, p); break;
    case 12: PaintMainHall(c, p); break;
    default: break;
  }
}

// Registers the shower water, whose registration point is at world (148, 190).
void RegisterRoomFixtureArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("ShowerWater", AssetKind::Bitmap, 1, 320, 170, 10, 130, DrawShowerWater));
}

}  // namespace place_art
