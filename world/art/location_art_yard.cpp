// The Exercise Yard: its background with the basketball court, the hoop's net and the three
// pieces of the cage.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "world/art/location_art_paint.h"

namespace place_art {

namespace {

// The cage's fence lines on the floor: the sides run from the back to the front fence.
constexpr Pt kLeftBack{353, 234}, kLeftFront{261, 502}, kRightBack{1333, 234}, kRightFront{1425, 502};
// As high as a climber perches on it: over the top it crouches with its feet at the top rail.
constexpr double kFenceHeight = 185;
constexpr uint32_t kWire = 0xB4BCC2, kPost = 0x6E7880;

// The prison wall with its doors, the court inside the cage and the grass beyond.
void PaintYardBackground(PixelCanvas& c) {
  const PlaceSize& p = kPlaceSizes[7];
  // The prison's outer wall: brick below, concrete above, a coil of wire along its top.
  BackWall(c, p, 0x9E9488, 0x9A6E58, 0x5E4A3E);
  FillRect(c, 0, 0, p.width, 70, Rgb(0xA8A296));
  for (double y = 80; y < p.horizon - 9; y += 14) {
    FillRect(c, 0, y, p.width, 1.5, Rgb(0x7C5848));
    const double shift = (static_cast<int>(y / 14) % 2) * 18;
    for (double x = shift; x < p.width; x += 36) FillRect(c, x, y, 1.5, 14, Rgb(0x7C5848));
  }
  for (double x = 0; x < p.width; x += 16) StrokeEllipse(c, x + 8, 8, 9, 6, 1.4, Rgb(0x8C949A));
  for (double x : {150.0, 650.0, 1050.0, 1450.0})
    Window(c, x, 22, 70, 36, 0x6E685A, 0xB3CAD6, 0x8EA9B8, 4, false);
  // The doors back into the prison.
  Door(c, 425, 507, p.horizon, 150, DoorKind::Steel, 0x6F8391, 0x4A545D);
  Sign(c, "HOSPITAL", 466, p.horizon - 186, 10, kExitGreen, kWhite);
  Door(c, 827, 966, p.horizon, 160, DoorKind::Bars, 0x6F8391, 0x4A545D);
  Sign(c, "SOUTH BLOCK", 896, p.horizon - 196, 10, kExitGreen, kWhite);
  Door(c, 1154, 1225, p.horizon, 150, DoorKind::Steel, 0x6F8391, 0x4A545D);
  Sign(c, "LIBRARY", 1190, p.horizon - 186, 10, kExitGreen, kWhite);

  // Outside the cage: grass with a path; inside: the asphalt court.
  Floor(c, p, 0x6E9A52, 0x82AC5E);
  const Pt court[4] = {{kLeftBack.x, static_cast<double>(p.horizon)}, {kRightBack.x, static_cast<double>(p.horizon)},
                       kRightFront, kLeftFront};
  FillPolygon(c, court, 4, Rgb(0x6C7074));
  FillGradientRect(c, 0, p.horizon, p.width, 60, Rgb(0x000000, 40), Rgb(0x000000, 0));
  FillRect(c, 0, 520, p.width, 40, Rgb(0xB8AE96));
  FillRect(c, 0, 520, p.width, 3, Rgb(0x988E76));
  // The half court under the hoop.
  const uint32_t line = Rgb(0xE8E4D8, 210);
  const Pt key[4] = {{574, 237}, {674, 237}, {694, 330}, {554, 330}};
  FillPolygon(c, key, 4, Rgb(0xA0523E, 200));
  StrokeLine(c, 574, 237, 554, 330, 2.5, line);
  StrokeLine(c, 674, 237, 694, 330, 2.5, line);
  StrokeLine(c, 554, 330, 694, 330, 2.5, line);
  StrokeEllipse(c, 624, 330, 70, 20, 2.5, line);
  // The three-point arc, only its half on the floor.
  for (int i = 0; i < 36; ++i) {
    const double a0 = std::numbers::pi * i / 36, a1 = std::numbers::pi * (i + 1) / 36;
    StrokeLine(c, 624 + 290 * std::cos(a0), 237 + 170 * std::sin(a0), 624 + 290 * std::cos(a1),
               237 + 170 * std::sin(a1), 2.5, line);
  }
  // The backboard on its pole.
  FillRect(c, 620, 30, 8, p.horizon - 28, Rgb(0x4E5A66));
  FillEllipse(c, 624, p.horizon + 2, 16, 4, Rgb(0x000000, 60));
  FillRect(c, 604, 46, 40, 8, Rgb(0x4E5A66));
  FillRoundRect(c, 586, 4, 76, 52, 3, Rgb(0xEEF0F0));
  StrokeRoundRect(c, 586, 4, 76, 52, 3, 2.5, Rgb(0xC8352E));
  StrokeRoundRect(c, 610, 28, 28, 22, 1, 2, Rgb(0xC8352E));

  // The ways out beyond the fences.
  Signpost(c, 110, 470, "PARK", Side::West);
  Signpost(c, p.width - 110, 470, "BEACH", Side::East);
  // The Arena lies to the front, beyond the fence: its signs stand clear of the fence's ends.
  for (double x : {150.0, p.width - 150.0}) {
    FillRect(c, x - 3, 395, 6, 150, Rgb(0x6B5A45));
    Sign(c, "ARENA", x, 372, 11, 0x2F6E9E, kWhite);
    DownArrow(c, x, 420, 18, Rgb(0x2F6E9E));
  }
  const PlaceSize front{p.width, 560, p.horizon};
  FrontExit(c, front, 0, p.width, 0x8C7A5A);
}

// A fence post from the floor point up by `height`.
void Post(PixelCanvas& c, Pt foot, double height) {
  FillRect(c, foot.x - 3, foot.y - height, 6, height, Rgb(kPost));
  FillRect(c, foot.x - 1.5, foot.y - height, 1.5, height, Rgb(0xA8B2BA));
  FillEllipse(c, foot.x, foot.y - height, 5, 3, Rgb(kPost));
}

// The left side of the cage, in its own coordinates (the rest position at the origin).
void DrawCageSide(PixelCanvas& c, const AssetEntry& e, int) {
  const double ox = e.originX - kCageLeftX, oy = e.originY - kCageSideY;
  const Pt back{kLeftBack.x + ox, kLeftBack.y + oy}, front{kLeftFront.x + ox, kLeftFront.y + oy};
  ChainLink(c, back, front, kFenceHeight, 12, Rgb(kWire, 190));
  for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    const Pt f{back.x + (front.x - back.x) * t, back.y + (front.y - back.y) * t};
    Post(c, f, kFenceHeight + 6);
  }
  // Rails along the top and the foot, and the coil of wire that makes a climber think twice.
  StrokeLine(c, back.x, back.y - kFenceHeight, front.x, front.y - kFenceHeight, 4, Rgb(kPost));
  StrokeLine(c, back.x, back.y - 3, front.x, front.y - 3, 3, Rgb(kPost));
  for (double t = 0; t <= 1.0; t += 0.06) {
    const Pt f{back.x + (front.x - back.x) * t, back.y + (front.y - back.y) * t - kFenceHeight - 10};
    StrokeEllipse(c, f.x, f.y, 6, 9, 1.2, Rgb(0x9AA4AC));
  }
}

// The front fence, its rest position (843, 502) at the origin.
void DrawCageFront(PixelCanvas& c, const AssetEntry& e, int) {
  const double ox = e.originX - kCageFrontX, oy = e.originY - kCageFrontY;
  const Pt a{kLeftFront.x + ox, kCageFrontY + oy}, b{kRightFront.x + ox, kCageFrontY + oy};
  ChainLink(c, a, b, kFenceHeight, 14, Rgb(kWire, 150));
  for (double x = a.x; x <= b.x + 0.5; x += (b.x - a.x) / 12) Post(c, {x, a.y}, kFenceHeight + 6);
  FillRect(c, a.x, a.y - kFenceHeight - 3, b.x - a.x, 5, Rgb(kPost));
  FillRect(c, a.x, a.y - 4, b.x - a.x, 4, Rgb(kPost));
  for (double x = a.x; x < b.x; x += 16) StrokeEllipse(c, x + 8, a.y - kFenceHeight - 12, 8, 8, 1.2, Rgb(0x9AA4AC));
  // A warning plate on the middle of the fence.
  const double cx = (a.x + b.x) / 2;
  FillRoundRect(c, cx - 56, a.y - 150, 112, 36, 3, Rgb(0xE8E2CC));
  StrokeRoundRect(c, cx - 56, a.y - 150, 112, 36, 3, 2, Rgb(0xC8352E));
  const double w = BlockTextWidth("NO CLIMBING", 10, 2);
  DrawBlockText(c, "NO CLIMBING", cx - w / 2, a.y - 139, 10, 2, Rgb(0xC8352E));
}

// The net under the rim: at rest on frame 1, then a swish that lifts and sways it and settles.
void DrawNet(PixelCanvas& c, const AssetEntry& e, int frame) {
  const double cx = e.originX, cy = e.originY;
  const double phase = (frame - 1) / 7.0;
  const double lift = std::sin(phase * std::numbers::pi) * (1 - phase * 0.4);
  const double len = 30 * (1 - 0.45 * lift);
  const double sway = std::sin(phase * std::numbers::pi * 3) * 5 * (1 - phase);
  const int strands = 7;
  for (int i = 0; i < strands; ++i) {
    const double f = i / (strands - 1.0);
    const double tx = cx - 17 + f * 34, bx = cx - 9 + f * 18 + sway;
    StrokeLine(c, tx, cy + 2, bx, cy + len, 1.3, Rgb(0xF2F2EE));
    if (i + 1 < strands) {
      const double nf = (i + 1) / (strands - 1.0);
      StrokeLine(c, tx, cy + 2, cx - 9 + nf * 18 + sway, cy + len, 1.0, Rgb(0xF2F2EE, 200));
    }
  }
  StrokeLine(c, cx - 13 + sway * 0.5, cy + len * 0.5, cx + 13 + sway * 0.5, cy + len * 0.5, 1.0, Rgb(0xF2F2EE, 200));
  StrokeEllipse(c, cx, cy, 18, 4, 2.5, Rgb(0xD2562E));
}

}  // namespace

// Paints the Exercise Yard's background.
void PaintYard(PixelCanvas& c) { PaintYardBackground(c); }

// Registers the net (a clip of eight frames) and the cage's side and front fences.
void RegisterYardArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("BasketballNet", AssetKind::Clip, 8, 60, 48, 30, 8, DrawNet));
  // The side spans x 261..353 of the yard and rises from y 502 to 234 - the fence's height.
  RegisterAsset(cat, PictureAsset("CageSide", AssetKind::Bitmap, 1, 130, 560, 65, 320, DrawCageSide));
  RegisterAsset(cat, PictureAsset("CageFront", AssetKind::Bitmap, 1, 1190, 290, 595, 282, DrawCageFront));
}

}  // namespace place_art
