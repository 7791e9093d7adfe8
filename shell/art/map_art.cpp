#include "shell/art/map_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "shell/location_tables.h"

namespace {

// One place on the floor plan: its rectangle in plan units and its name as the plan prints it.
struct Room {
  double x, y, w, h;
  const char* label;
};

// The twelve prison places by location code, laid out so that two places share a wall with a
// doorway exactly where a way leads from one to the other: the Main Hall in the middle with the
// East and West Blocks above and below it, the rooms it opens onto down its west side, the
// Library, the South Block and the Hospital along the east wall with the yard beyond it.
constexpr Room kRooms[13] = {
    {0, 0, 0, 0, ""},
    {84, 126, 122, 78, "NORTH BLOCK"},
    {212, 18, 140, 78, "EAST BLOCK"},
    {358, 102, 190, 188, "SOUTH BLOCK"},
    {212, 296, 140, 46, "WEST BLOCK"},
    {18, 210, 188, 40, "BATHROOM"},
    {358, 18, 190, 78, "LIBRARY"},
    {574, 18, 174, 324, "EXERCISE YARD"},
    {18, 256, 188, 86, "CAFETERIA"},
    {18, 126, 60, 78, "CHAPEL"},
    {18, 18, 188, 102, "WORKSHOP"},
    {358, 296, 190, 46, "HOSPITAL"},
    {212, 102, 140, 188, "MAIN HALL"},
};
constexpr int kAreas = 12;

// The prison building's outer wall, in plan units.
constexpr double kWallX = 10, kWallY = 10, kWallW = 546, kWallH = 340;

// Cool, pale floors, so that the screen's warm highlight tint reads at a glance.
constexpr uint32_t kFloorBlock = 0xC4D3E3, kFloorHall = 0xD7E1EC, kFloorRoom = 0xCCDAE2;
constexpr uint32_t kFloorYard = 0xAFC8AA, kCourt = 0xC9D2D8;
constexpr uint32_t kWall = 0x263241, kFurniture = 0x8698AD, kFixture = 0xEEF3F8, kInk = 0x1F2A37;
constexpr double kLabelH = 8, kLabelGap = 1.3;

// A room's walls and floor, lit a little from the top.
void RoomShell(PixelCanvas& c, double w, double h, uint32_t floor) {
  FillRoundRect(c, 0, 0, w, h, 3, Rgb(kWall));
  FillRoundRect(c, 1.8, 1.8, w - 3.6, h - 3.6, 1.6, Rgb(floor));
  FillGradientRect(c, 1.8, 1.8, w - 3.6, std::min(24.0, h / 3), Rgb(0xFFFFFF, 46), Rgb(0xFFFFFF, 0));
}

// A room's name, centred on (cx, cy).
void Label(PixelCanvas& c, const char* text, double cx, double cy) {
  const double w = BlockTextWidth(text, kLabelH, kLabelGap);
  DrawBlockText(c, text, cx - w / 2, cy - kLabelH / 2, kLabelH, kLabelGap, Rgb(kInk));
}

// Two rows of six cells along the long walls, each with its bunk, its toilet and a barred front
// facing the gallery between the rows.
void PaintBlock(PixelCanvas& c, const Room& r) {
  const double w = r.w, h = r.h;
  RoomShell(c, w, h, kFloorBlock);
  const double depth = std::round(h * 0.3), cw = (w - 6) / 6;
  for (int row = 0; row < 2; ++row) {
    const double y0 = row == 0 ? 1.8 : h - 1.8 - depth;
    const double front = row == 0 ? y0 + depth : y0;
    const double back = row == 0 ? y0 : y0 + depth;
    FillRect(c, 1.8, y0, w - 3.6, depth, Rgb(0x000000, 22));
    for (int i = 0; i < 6; ++i) {
      const double x0 = 3 + i * cw;
      const double bunkH = depth * 0.58;
      const double bunkY = row == 0 ? back + 2.2 : back - 2.2 - bunkH;
      FillRoundRect(c, x0 + 2.2, bunkY, cw * 0.36, bunkH, 1, Rgb(kFurniture));
      FillRoundRect(c, x0 + 2.8, row == 0 ? bunkY + 0.8 : bunkY + bunkH - 3.6, cw * 0.36 - 1.2, 2.8, 0.8,
                    Rgb(kFixture));
      FillEllipse(c, x0 + cw - 5, row == 0 ? back + 4.5 : back - 4.5, 2, 2.2, Rgb(kFixture));
      StrokeEllipse(c, x0 + cw - 5, row == 0 ? back + 4.5 : back - 4.5, 2, 2.2, 0.6, Rgb(kFurniture));
      if (i > 0) StrokeLine(c, x0, y0, x0, y0 + depth, 1.2, Rgb(kWall));
      // The bars: a rail with close uprights.
      StrokeLine(c, x0 + 0.8, front, x0 + cw - 0.8, front, 0.9, Rgb(kWall));
      for (double bx = x0 + 2; bx < x0 + cw - 1; bx += 2.4) {
        StrokeLine(c, bx, front - 1.4, bx, front + 1.4, 0.5, Rgb(kWall, 200));
      }
    }
  }
  Label(c, r.label, w / 2, h / 2);
}

// A tiled hub with the guards' round desk in the middle.
void PaintHall(PixelCanvas& c, const Room& r) {
  const double w = r.w, h = r.h;
  RoomShell(c, w, h, kFloorHall);
  for (double y = 2; y < h - 2; y += 9) {
    for (double x = 2; x < w - 2; x += 9) {
      if (static_cast<int>((x + y) / 9) % 2 == 0) {
        FillRect(c, x, y, std::min(9.0, w - 2 - x), std::min(9.0, h - 2 - y), Rgb(0x000000, 12));
      }
    }
  }
  const double cx = w / 2, cy = h * 0.4;
  FillEllipse(c, cx, cy + 1, 24, 13, Rgb(0x000000, 30));
  FillEllipse(c, cx, cy, 23, 12, Rgb(kFurniture));
  FillEllipse(c, cx, cy, 15, 6.5, Rgb(kFloorHall));
  StrokeEllipse(c, cx, cy, 23, 12, 0.8, Rgb(kWall, 160));
  FillEllipse(c, cx, cy, 2.4, 2.4, Rgb(kWall, 180));
  Label(c, r.label, w / 2, h - 14);
}

// Shower stalls along the top wall and toilet stalls along the bottom one.
void PaintBathroom(PixelCanvas& c, const Room& r) {
  const double w = r.w, h = r.h;
  RoomShell(c, w, h, kFloorRoom);
  const int stalls = 4;
  const double sw = (w - 8) / stalls;
  for (int i = 0; i < stalls; ++i) {
    const double x0 = 4 + i * sw;
    FillRect(c, x0 + 0.8, 4, sw - 1.6, 24, Rgb(0x6F9FC4, 60));
    FillEllipse(c, x0 + sw / 2, 9, 3, 3, Rgb(kFurniture));
    FillEllipse(c, x0 + sw / 2, 9, 1.4, 1.4, Rgb(kFixture));
    if (i > 0) StrokeLine(c, x0, 3, x0, 28, 1, Rgb(kWall));
    const double ty = h - 30;
    if (i > 0) StrokeLine(c, x0, ty, x0, h - 3, 1, Rgb(kWall));
    StrokeLine(c, x0 + 1.5, ty, x0 + sw - 1.5, ty, 0.9, Rgb(kWall, 170));
    FillRoundRect(c, x0 + sw / 2 - 3.5, h - 12, 7, 6, 2, Rgb(kFixture));
    StrokeRoundRect(c, x0 + sw / 2 - 3.5, h - 12, 7, 6, 2, 0.6, Rgb(kFurniture));
    FillEllipse(c, x0 + sw / 2, h - 16, 3, 3.6, Rgb(kFixture));
    StrokeEllipse(c, x0 + sw / 2, h - 16, 3, 3.6, 0.6, Rgb(kFurniture));
  }
  Label(c, r.label, w / 2, h / 2 - 4);
}

// Rows of shelves and a reading table.
void PaintLibrary(PixelCanvas& c, const Room& r) {
  const double w = r.w, h = r.h;
  RoomShell(c, w, h, kFloorRoom);
  for (int row = 0; row < 3; ++row) {
    const double y = 9 + row * 14;
    FillRect(c, 9, y, w - 18, 5, Rgb(kFurniture));
    for (double x = 10.5; x < w - 10; x += 3.2) {
      StrokeLine(c, x, y + 0.8, x, y + 4.2, 0.7, Rgb(kWall, row == 1 ? 110 : 80));
    }
  }
  const double ty = 60;
  FillRoundRect(c, w / 2 - 20, ty, 40, 12, 2, Rgb(kFurniture));
  for (int i = 0; i < 3; ++i) {
    const double x = w / 2 - 13 + i * 13;
    FillEllipse(c, x, ty - 3.5, 2.4, 2.4, Rgb(kFurniture));
    FillEllipse(c, x, ty + 15.5, 2.4, 2.4, Rgb(kFurniture));
  }
  Label(c, r.label, w / 2, h - 14);
}

// The serving counter along the top wall and long tables with their benches.
void PaintCafeteria(PixelCanvas& c, const Room& r) {
  const double w = r.w, h = r.h;
  RoomShell(c, w, h, kFloorRoom);
  FillRoundRect(c, 12, 6, w - 24, 8, 1.5, Rgb(kFurniture));
  for (double x = 18; x < w - 20; x += 14) FillRoundRect(c, x, 7.6, 9, 4.8, 1, Rgb(kFixture));
  const double tw = 30, gap = (w - 16 - 4 * tw) / 3;
  for (int row = 0; row < 2; ++row) {
    const double y = 30 + row * 28;
    for (int i = 0; i < 4; ++i) {
      const double x = 8 + i * (tw + gap);
      FillRect(c, x + 2, y - 4.5, tw - 4, 2.4, Rgb(kFurniture, 190));
      FillRoundRect(c, x, y, tw, 9, 1.5, Rgb(kFurniture));
      FillRect(c, x + 2, y + 11, tw - 4, 2.4, Rgb(kFurniture, 190));
    }
  }
  Label(c, r.label, w / 2, h - 14);
}

// Pews in two ranks either side of the aisle, facing the altar.
void PaintChapel(PixelCanvas& c, const Room& r) {
  const double w = r.w, h = r.h;
  RoomShell(c, w, h, kFloorRoom);
  FillRoundRect(c, w / 2 - 15, 7, 30, 8, 1.5, Rgb(kFurniture));
  StrokeLine(c, w / 2, 8.5, w / 2, 13.5, 1, Rgb(kFixture));
  StrokeLine(c, w / 2 - 2, 10.2, w / 2 + 2, 10.2, 1, Rgb(kFixture));
  for (int row = 0; row < 5; ++row) {
    const double y = 26 + row * 11;
    FillRoundRect(c, 8, y, w / 2 - 14, 4.5, 1.2, Rgb(kFurniture));
    FillRoundRect(c, w / 2 + 6, y, w / 2 - 14, 4.5, 1.2, Rgb(kFurniture));
  }
  Label(c, r.label, w / 2, h - 14);
}

// Two workbenches with their vices and a bench saw.
void PaintWorkshop(PixelCanvas& c, const Room& r) {
  const double w = r.w, h = r.h;
  RoomShell(c, w, h, kFloorRoom);
  for (int i = 0; i < 2; ++i) {
    const double y = 10 + i * 22;
    FillRoundRect(c, 10, y, w - 20, 10, 1.5, Rgb(kFurniture));
    FillRect(c, 16, y + 2.5, 6, 5, Rgb(kWall, 150));
    FillRect(c, w - 24, y + 2.5, 6, 5, Rgb(kWall, 150));
  }
  const double mx = w / 2, my = 66;
  FillRoundRect(c, mx - 11, my - 9, 22, 18, 2, Rgb(kFurniture));
  FillEllipse(c, mx, my, 6, 6, Rgb(kFixture));
  StrokeEllipse(c, mx, my, 6, 6, 0.8, Rgb(kWall, 170));
  StrokeLine(c, mx - 4, my, mx + 4, my, 0.8, Rgb(kWall, 170));
  Label(c, r.label, w / 2, h - 14);
}

// A ward of beds along the top wall and the red cross on the floor.
void PaintHospital(PixelCanvas& c, const Room& r) {
  const double w = r.w, h = r.h;
  RoomShell(c, w, h, kFloorRoom);
  const int beds = 6;
  const double pitch = (w - 12) / beds;
  for (int i = 0; i < beds; ++i) {
    const double x = 6 + i * pitch + (pitch - 15) / 2;
    FillRoundRect(c, x, 6, 15, 27, 2, Rgb(kFurniture));
    FillRoundRect(c, x + 2, 8, 11, 5, 1.5, Rgb(kFixture));
    FillRect(c, x + 1.5, 16, 12, 15, Rgb(0xFFFFFF, 60));
    if (i > 0) StrokeLine(c, 6 + i * pitch, 5, 6 + i * pitch, 35, 0.6, Rgb(kWall, 90));
  }
  const double cx = w / 2, cy = 60, arm = 7.5, bar = 5;
  FillRoundRect(c, cx - arm, cy - bar / 2, 2 * arm, bar, 1, Rgb(0xC8434F));
  FillRoundRect(c, cx - bar / 2, cy - arm, bar, 2 * arm, 1, Rgb(0xC8434F));
  Label(c, r.label, w / 2, h - 14);
}

// A dashed line, for the yard's chain-link fence and the court's markings.
void DashedLine(PixelCanvas& c, double x0, double y0, double x1, double y1, double dash, double width,
                uint32_t colour) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  if (len <= 0) return;
  const double ux = (x1 - x0) / len, uy = (y1 - y0) / len;
  for (double t = 0; t < len; t += dash * 2) {
    const double t1 = std::min(len, t + dash);
    StrokeLine(c, x0 + ux * t, y0 + uy * t, x0 + ux * t1, y0 + uy * t1, width, colour);
  }
}

// The yard behind its fence: a basketball court, the weight benches and a few trees.
void PaintYard(PixelCanvas& c, const Room& r) {
  const double w = r.w, h = r.h;
  FillRoundRect(c, 0, 0, w, h, 3, Rgb(0x3B5140));
  FillRoundRect(c, 1.8, 1.8, w - 3.6, h - 3.6, 1.6, Rgb(kFloorYard));
  FillGradientRect(c, 1.8, 1.8, w - 3.6, 40, Rgb(0xFFFFFF, 40), Rgb(0xFFFFFF, 0));
  const double fence = 5;
  DashedLine(c, fence, fence, w - fence, fence, 2.2, 0.9, Rgb(0x3B5140, 200));
  DashedLine(c, fence, h - fence, w - fence, h - fence, 2.2, 0.9, Rgb(0x3B5140, 200));
  DashedLine(c, fence, fence, fence, h - fence, 2.2, 0.9, Rgb(0x3B5140, 200));
  DashedLine(c, w - fence, fence, w - fence, h - fence, 2.2, 0.9, Rgb(0x3B5140, 200));

  // The court, its long side down the yard.
  const double cx0 = 20, cy0 = 18, cw = w - 40, ch = 150;
  FillRoundRect(c, cx0, cy0, cw, ch, 2, Rgb(kCourt));
  const uint32_t line = Rgb(0xFFFFFF, 230);
  StrokeRoundRect(c, cx0 + 4, cy0 + 4, cw - 8, ch - 8, 1, 1, line);
  StrokeLine(c, cx0 + 4, cy0 + ch / 2, cx0 + cw - 4, cy0 + ch / 2, 1, line);
  StrokeEllipse(c, cx0 + cw / 2, cy0 + ch / 2, 12, 12, 1, line);
  for (int end = 0; end < 2; ++end) {
    const double ky = end == 0 ? cy0 + 4 : cy0 + ch - 4 - 26;
    StrokeRoundRect(c, cx0 + cw / 2 - 11, ky, 22, 26, 0.5, 1, line);
    const double hoopY = end == 0 ? cy0 + 9 : cy0 + ch - 9;
    StrokeLine(c, cx0 + cw / 2 - 5, end == 0 ? cy0 + 5.5 : cy0 + ch - 5.5, cx0 + cw / 2 + 5,
               end == 0 ? cy0 + 5.5 : cy0 + ch - 5.5, 1.4, Rgb(kWall));
    StrokeEllipse(c, cx0 + cw / 2, hoopY, 2.6, 2.6, 0.9, Rgb(0xD0663A));
  }

  // The weights corner and a row of benches.
  for (int i = 0; i < 4; ++i) {
    const double x = 24 + i * ((w - 48 - 18) / 3);
    FillRoundRect(c, x, 190, 18, 7, 1.5, Rgb(kFurniture));
    StrokeLine(c, x - 3, 193.5, x + 21, 193.5, 1.2, Rgb(kWall, 200));
    FillEllipse(c, x - 3, 193.5, 1.6, 3, Rgb(kWall, 220));
    FillEllipse(c, x + 21, 193.5, 1.6, 3, Rgb(kWall, 220));
  }
  for (int i = 0; i < 3; ++i) {
    const double x = 30 + i * ((w - 60 - 30) / 2);
    FillRoundRect(c, x, 226, 30, 10, 1.5, Rgb(kFurniture));
    FillRect(c, x + 2, 222, 26, 2.4, Rgb(kFurniture, 180));
    FillRect(c, x + 2, 238, 26, 2.4, Rgb(kFurniture, 180));
  }
  const double trees[3][2] = {{16, 270}, {w - 16, 264}, {w - 24, 212}};
  for (const auto& t : trees) {
    FillEllipse(c, t[0] + 1, t[1] + 1.5, 8, 8, Rgb(0x000000, 40));
    FillEllipse(c, t[0], t[1], 8, 8, Rgb(0x5F8A5E));
    FillEllipse(c, t[0] - 2, t[1] - 2, 4, 4, Rgb(0x79A277));
  }
  Label(c, r.label, w / 2, h - 20);
}

// One area of the plan, by the location code held in the entry's first parameter.
void DrawArea(PixelCanvas& c, const AssetEntry& e, int) {
  const int place = std::clamp(e.param[0], 1, kAreas);
  const Room& r = kRooms[place];
  switch (place) {
    case 1: case 2: case 3: case 4: PaintBlock(c, r); break;
    case 5: PaintBathroom(c, r); break;
    case 6: PaintLibrary(c, r); break;
    case kYard: PaintYard(c, r); break;
    case 8: PaintCafeteria(c, r); break;
    case 9: PaintChapel(c, r); break;
    case 10: PaintWorkshop(c, r); break;
    case 11: PaintHospital(c, r); break;
    default: PaintHall(c, r); break;
  }
}

// A doorway across the corridor between two rooms: a pale threshold with its jambs.
void Doorway(PixelCanvas& c, double x, double y, double w, double h) {
  FillRect(c, x, y, w, h, Rgb(0xD9E2EC));
  const bool across = w > h;  // a door in a horizontal wall runs along x
  if (across) {
    StrokeLine(c, x, y, x, y + h, 1.2, Rgb(kWall));
    StrokeLine(c, x + w, y, x + w, y + h, 1.2, Rgb(kWall));
  } else {
    StrokeLine(c, x, y, x + w, y, 1.2, Rgb(kWall));
    StrokeLine(c, x, y + h, x + w, y + h, 1.2, Rgb(kWall));
  }
}

// A guard tower on a corner of the outer wall.
void Tower(PixelCanvas& c, double cx, double cy) {
  FillRoundRect(c, cx - 8, cy - 8 + 1.5, 16, 16, 2.5, Rgb(0x000000, 80));
  FillRoundRect(c, cx - 8, cy - 8, 16, 16, 2.5, Rgb(0x8E9CAD));
  StrokeRoundRect(c, cx - 8, cy - 8, 16, 16, 2.5, 1.2, Rgb(kWall));
  FillEllipse(c, cx, cy, 3.2, 3.2, Rgb(0xF2D48A));
}

// The plan itself: a dark drafting board with its grid, the building's walls and corridors, the
// doorways and the yard's gate; the areas lie on top of it.
void DrawMapClip(PixelCanvas& c, const AssetEntry& e, int) {
  const double w = e.width, h = e.height;
  FillRoundRect(c, 0, 0, w, h, 10, Rgb(0x16202B, 235));
  for (double x = 10; x < w; x += 10) {
    FillRect(c, x - 0.25, 4, 0.5, h - 8, Rgb(0x6F8AA8, static_cast<int>(x) % 50 == 0 ? 38 : 16));
  }
  for (double y = 10; y < h; y += 10) {
    FillRect(c, 4, y - 0.25, w - 8, 0.5, Rgb(0x6F8AA8, static_cast<int>(y) % 50 == 0 ? 38 : 16));
  }
  StrokeRoundRect(c, 1, 1, w - 2, h - 2, 9.5, 1.5, Rgb(0x5F738B));

  // The building's shadow, its corridors and its outer wall.
  FillRoundRect(c, kWallX + 3, kWallY + 4, kWallW, kWallH, 5, Rgb(0x000000, 110));
  FillRoundRect(c, kWallX, kWallY, kWallW, kWallH, 5, Rgb(0x56647A));
  StrokeRoundRect(c, kWallX, kWallY, kWallW, kWallH, 5, 3.5, Rgb(0xB5C1CF));

  // The passages out through the east wall to the yard's gates.
  for (int i = 0; i < kMapDoorwayCount; ++i) {
    const MapDoorway& d = kMapDoorways[i];
    if (d.a != kYard && d.b != kYard) continue;
    FillRoundRect(c, kWallX + kWallW - 4, d.y - 2, 574 - (kWallX + kWallW) + 8, d.h + 4, 1.5, Rgb(0x56647A));
    StrokeLine(c, kWallX + kWallW, d.y - 2, 574, d.y - 2, 1.4, Rgb(0xB5C1CF));
    StrokeLine(c, kWallX + kWallW, d.y + d.h + 2, 574, d.y + d.h + 2, 1.4, Rgb(0xB5C1CF));
  }
  for (int i = 0; i < kMapDoorwayCount; ++i) {
    const MapDoorway& d = kMapDoorways[i];
    Doorway(c, d.x, d.y, d.w, d.h);
  }

  for (double tx : {kWallX, kWallX + kWallW}) {
    for (double ty : {kWallY, kWallY + kWallH}) Tower(c, tx, ty);
  }
}

}  // namespace

// One doorway for each pair of places a way joins, on the wall the two share.
const MapDoorway kMapDoorways[] = {
    {1, 9, 77, 155, 8, 20},    {1, 10, 133, 119, 24, 8}, {1, 12, 205, 155, 8, 20}, {1, 5, 133, 203, 24, 8},
    {2, 10, 205, 47, 8, 20},   {2, 6, 351, 47, 8, 20},   {2, 12, 270, 95, 24, 8},  {3, 12, 351, 186, 8, 20},
    {3, 6, 441, 95, 24, 8},    {3, 11, 441, 289, 24, 8}, {4, 8, 205, 309, 8, 20},  {4, 12, 270, 289, 24, 8},
    {4, 11, 351, 309, 8, 20},  {5, 12, 205, 220, 8, 20}, {5, 8, 100, 249, 24, 8},  {8, 12, 205, 263, 8, 20},
    {10, 12, 205, 103, 8, 16}, {3, 7, 546, 188, 30, 16}, {6, 7, 546, 49, 30, 16},  {11, 7, 546, 311, 30, 16},
};
const int kMapDoorwayCount = static_cast<int>(sizeof kMapDoorways / sizeof kMapDoorways[0]);

MapRect MapArea(int place) {
  if (place < 1 || place > kAreas) return {0, 0, 0, 0};
  const Room& r = kRooms[place];
  return {r.x, r.y, r.w, r.h};
}

void RegisterMapArt(AssetCatalogue& cat) {
  AssetEntry map = PictureAsset("MapClip", AssetKind::Clip, 1, kMapWidth, kMapHeight, kMapWidth / 2.0,
                                kMapHeight / 2.0, DrawMapClip);
  for (int place = 1; place <= kAreas; ++place) {
    const Room& r = kRooms[place];
    const std::string name = std::string(place < 10 ? "Area0" : "Area") + std::to_string(place);
    AssetEntry area = PictureAsset(name, AssetKind::Bitmap, 1, static_cast<int>(r.w), static_cast<int>(r.h), 0, 0,
                                   DrawArea);
    area.param[0] = place;
    RegisterAsset(cat, area);
    map.parts.push_back(AssetPart{name, name, r.x - kMapWidth / 2.0, r.y - kMapHeight / 2.0});
  }
  RegisterAsset(cat, map);
}
