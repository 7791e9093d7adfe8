// The two hole pictures, seven dig stages each: a hole in the floor seen from the side, with its
// heap of dug earth, and a hole broken into the back wall, rising from the floor line.
#include "world/art/tunnel_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/canvas.h"

namespace {

constexpr int kStages = 7;
constexpr int kFloorW = 150, kFloorH = 70;   // the floor hole's picture; its point is the hole's centre
constexpr int kWallW = 120, kWallH = 140;    // the wall hole's; its point is on the floor line
constexpr uint32_t kEarth = 0x6B4A2E, kEarthLight = 0x8C6844, kEarthDark = 0x3E2A19, kDeep = 0x120C08;

// How far dug a stage is, 0.2 at the first stroke to 1 when dug through.
double Depth(int frame) { return 0.2 + 0.8 * (std::clamp(frame, 1, kStages) - 1) / (kStages - 1.0); }

// Clods of loose earth strewn around (cx, cy), spread over rx by ry, seeded for the frame.
void Clods(PixelCanvas& c, double cx, double cy, double rx, double ry, int n, uint32_t seed) {
  for (int i = 0; i < n; ++i) {
    const double x = cx + HashRange(Hash(seed, i, 1), -rx, rx);
    const double y = cy + HashRange(Hash(seed, i, 2), -ry, ry);
    const double r = HashRange(Hash(seed, i, 3), 1.2, 3.2);
    FillEllipse(c, x, y, r * 1.3, r, Rgb(i % 3 == 0 ? kEarthLight : kEarthDark));
  }
}

// A hole in the floor: a scrape at first, then a pit that grows wider and darker, the dug earth
// heaped on the side away from the digger's stroke.
void DrawFloorHole(PixelCanvas& c, const AssetEntry& e, int frame) {
  const double cx = e.originX, cy = e.originY, d = Depth(frame);
  const double rx = 16 + 40 * d, ry = 5 + 11 * d;
  // The heap grows with the hole.
  FillEllipse(c, cx + rx * 0.9, cy - ry * 0.2, 10 + 18 * d, 4 + 9 * d, Rgb(kEarth));
  FillEllipse(c, cx + rx * 0.9, cy - ry * 0.5, 6 + 12 * d, 2 + 6 * d, Rgb(kEarthLight));
  FillEllipse(c, cx, cy, rx + 6, ry + 3, Rgb(kEarth));
  FillEllipse(c, cx, cy, rx, ry, Rgb(kEarthDark));
  FillEllipse(c, cx, cy + ry * 0.15, rx * d, ry * 0.8 * d, Rgb(kDeep));
  if (frame >= kStages) {
    // Dug through: the shaft's far wall shows at the back of the dark.
    FillEllipse(c, cx, cy - ry * 0.55, rx * 0.85, ry * 0.3, Rgb(kEarthDark, 200));
    FillEllipse(c, cx, cy + ry * 0.25, rx * 0.7, ry * 0.55, Rgb(0x050302));
  }
  Clods(c, cx, cy + ry * 0.4, rx + 12, ry * 0.6 + 3, 6 + 2 * frame, 41 + frame);
}

// A hole in the back wall: cracked plaster at first, then an opening that grows taller and
// darker, with rubble heaped at its foot.
void DrawWallHole(PixelCanvas& c, const AssetEntry& e, int frame) {
  const double cx = e.originX, floor = e.originY, d = Depth(frame);
  const double half = 12 + 26 * d, tall = 18 + 92 * d;
  FillEllipse(c, cx, floor - tall * 0.5, half + 8, tall * 0.5 + 6, Rgb(0x8A7E70, 150));
  Path arch;
  const int n = 16;
  arch.push_back({cx - half, floor});
  for (int i = 0; i <= n; ++i) {
    const double t = std::numbers::pi * i / n;
    arch.push_back({cx - half * std::cos(t), floor - tall + half * 0.6 - half * 0.6 * std::sin(t)});
  }
  arch.push_back({cx + half, floor});
  FillPolygon(c, arch, Rgb(kEarthDark));
  Path inner;
  for (const Pt& p : arch) inner.push_back({cx + (p.x - cx) * 0.8, floor - (floor - p.y) * (0.55 + 0.4 * d)});
  FillPolygon(c, inner, Rgb(frame >= kStages ? 0x050302 : kDeep));
  for (int i = 0; i < 5; ++i) {
    const double a = HashRange(Hash(7, frame, i), -1, 1);
    StrokeLine(c, cx + half * a, floor - tall * 0.7, cx + half * a * 1.6, floor - tall * (0.9 + 0.2 * a), 1.2,
               Rgb(0x4A4038, 200));
  }
  FillEllipse(c, cx, floor - 2, half + 10, 4 + 4 * d, Rgb(kEarth));
  Clods(c, cx, floor - 3, half + 14, 4, 6 + 2 * frame, 77 + frame);
}

}  // namespace

void RegisterTunnelArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("GroundTunnel", AssetKind::Clip, kStages, kFloorW, kFloorH, kFloorW / 2.0,
                                  kFloorH / 2.0, DrawFloorHole));
  RegisterAsset(cat, PictureAsset("RearTunnel", AssetKind::Clip, kStages, kWallW, kWallH, kWallW / 2.0,
                                  kWallH - 10, DrawWallHole));
}
