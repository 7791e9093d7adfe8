// The pictures of the pooled effects: the fireball and the splash of a blast, the spurt of a
// liquid, the puff of flame or smoke, and the puddle. The liquids are painted pale, so that the
// tint of each style gives them their colour.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "objects/art/object_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace {

constexpr uint32_t kPale = 0xF4F6F8, kPaleShade = 0xC8CED6, kPaleLight = 0xFFFFFF;

double Unit(uint32_t seed, int n) { return HashRange(Hash(seed, static_cast<uint32_t>(n)), 0, 1); }

// A lumpy disc of `lumps` bulges about (cx, cy).
Path Cloud(double cx, double cy, double r, int lumps, uint32_t seed) {
  Path p;
  const int n = lumps * 6;
  for (int i = 0; i < n; ++i) {
    const double a = i * 2 * std::numbers::pi / n;
    const double bulge = 0.8 + 0.25 * std::fabs(std::sin(a * lumps / 2)) + 0.12 * Unit(seed, i / 6);
    p.push_back({cx + std::cos(a) * r * bulge, cy + std::sin(a) * r * bulge * 0.9});
  }
  return p;
}

// A fireball that swells, burns out and leaves a dark cloud: frames 1..12.
void DrawExplosion(PixelCanvas& c, const AssetEntry& e, int frame) {
  const double t = (frame - 1) / 11.0;
  const double cx = e.originX, cy = e.originY;
  const double r = 18 + 52 * std::sqrt(t);
  const double fade = frame <= 8 ? 1 : 1 - (frame - 8) / 5.0;
  const auto a = [&](double v) { return static_cast<uint32_t>(std::clamp(v * fade, 0.0, 1.0) * 255); };
  // Smoke gathers behind the fire and takes over at the end.
  const uint32_t smoke = MixColour(0x5A5450, 0x2E2A28, t);
  FillPolygon(c, Cloud(cx, cy - r * 0.35, r * (0.7 + 0.5 * t), 7, 11u + frame), Rgb(smoke, a(0.35 + 0.5 * t)));
  if (frame <= 9) {
    const double heat = 1 - t;
    FillPolygon(c, Cloud(cx, cy, r, 8, 3u + frame), Rgb(MixColour(0xD8421A, 0x8A2A12, t), a(0.95)));
    FillPolygon(c, Cloud(cx, cy + r * 0.05, r * 0.72, 7, 5u + frame), Rgb(MixColour(0xF59A22, 0xC85A1A, t), a(0.95)));
    FillPolygon(c, Cloud(cx, cy + r * 0.1, r * 0.45 * (0.4 + heat), 6, 7u + frame), Rgb(0xFFE27A, a(heat)));
    if (frame <= 3) FillEllipse(c, cx, cy, r * 0.28, r * 0.24, Rgb(0xFFFBE6, a(1)));
  }
  // Sparks and debris flung outward.
  for (int n = 0; n < 10; ++n) {
    const double ang = Unit(21, n) * 2 * std::numbers::pi, dist = r * (0.9 + 0.5 * Unit(23, n)) * (0.5 + t);
    const double sx = cx + std::cos(ang) * dist, sy = cy + std::sin(ang) * dist * 0.8;
    FillEllipse(c, sx, sy, 2.2, 2.2, Rgb(frame <= 6 ? 0xFFD060 : 0x3A3230, a(0.9)));
  }
}

// A crown of liquid thrown up and falling back: frames 1..12.
void DrawSplash(PixelCanvas& c, const AssetEntry& e, int frame) {
  const double t = (frame - 1) / 11.0;
  const double cx = e.originX, cy = e.originY;
  const double rise = std::sin(std::min(1.0, t * 1.4) * std::numbers::pi);
  const double fade = 1 - std::max(0.0, t - 0.6) / 0.45;
  const auto a = [&](double v) { return static_cast<uint32_t>(std::clamp(v * fade, 0.0, 1.0) * 255); };
  FillEllipse(c, cx, cy + 4, 22 + 40 * t, 6 + 6 * t, Rgb(kPaleShade, a(0.8)));
  for (int n = 0; n < 9; ++n) {
    const double lean = (n - 4) / 4.0;
    const double h = (28 + 22 * Unit(31, n)) * rise;
    const double bx = cx + lean * (14 + 30 * t), tx = bx + lean * 22 * t;
    StrokeLine(c, bx, cy, tx, cy - h, 4.5 - 2.5 * t, Rgb(kPale, a(0.9)));
    FillEllipse(c, tx + lean * 6, cy - h - 6 * t, 3.2, 3.6, Rgb(kPaleLight, a(0.95)));
  }
  FillEllipse(c, cx, cy - 2, 10 + 20 * t, 5 + 3 * t, Rgb(kPale, a(0.9)));
}

// A jet of drops along -y from the registration point, spreading as it flies: frames 1..9.
void DrawSpurt(PixelCanvas& c, const AssetEntry& e, int frame) {
  const double t = frame / 9.0;
  const double cx = e.originX, cy = e.originY;
  const auto a = [&](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255); };
  for (int n = 0; n < 14; ++n) {
    const double spread = (Unit(41, n) - 0.5) * 18 * t;
    const double along = (8 + 36 * Unit(43, n)) * t + 4;
    const double fall = 10 * t * t * Unit(47, n);
    const double r = 1.6 + 2.4 * Unit(53, n) * (1.1 - t * 0.5);
    FillEllipse(c, cx + spread, cy - along + fall, r, r * 1.2, Rgb(n % 3 ? kPale : kPaleShade, a(1.1 - t * 0.6)));
  }
  if (frame <= 4) StrokeLine(c, cx, cy, cx, cy - 10 - 14 * t, 3, Rgb(kPale, a(0.9)));
}

// A puff that swells, rises a little and thins out: frames 1..14.
void DrawPuff(PixelCanvas& c, const AssetEntry& e, int frame) {
  const double t = (frame - 1) / 13.0;
  const double cx = e.originX, cy = e.originY - 10 * t;
  const double r = 6 + 12 * std::sqrt(t);
  const uint32_t alpha = static_cast<uint32_t>((1 - t * 0.8) * 230);
  FillPolygon(c, Cloud(cx, cy, r, 5, 61u + frame), Rgb(0xD8D8D8, alpha));
  FillPolygon(c, Cloud(cx - r * 0.2, cy - r * 0.2, r * 0.6, 4, 67u + frame), Rgb(0xFFFFFF, alpha));
}

// A flat pool on the floor, its registration point in the middle.
void DrawPuddle(PixelCanvas& c, const AssetEntry& e, int) {
  const double cx = e.originX, cy = e.originY;
  Path p;
  for (int i = 0; i < 36; ++i) {
    const double a = i * 2 * std::numbers::pi / 36;
    const double r = 1 + 0.16 * std::sin(a * 3 + 1) + 0.1 * std::sin(a * 5);
    p.push_back({cx + std::cos(a) * 26 * r, cy + std::sin(a) * 7 * r});
  }
  FillPolygon(c, p, Rgb(kPaleShade, 235));
  FillEllipse(c, cx - 6, cy - 2, 10, 2.5, Rgb(kPaleLight, 200));
}

}  // namespace

void RegisterEffectArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("ExplosionFX", AssetKind::Clip, 12, 180, 170, 90, 100, DrawExplosion));
  RegisterAsset(cat, PictureAsset("SplashFX", AssetKind::Clip, 12, 150, 90, 75, 70, DrawSplash));
  RegisterAsset(cat, PictureAsset("SpurtFX", AssetKind::Clip, 9, 40, 64, 20, 56, DrawSpurt));
  RegisterAsset(cat, PictureAsset("SmokeFX", AssetKind::Clip, 14, 48, 56, 24, 34, DrawPuff));
  RegisterAsset(cat, PictureAsset("PuddleFX", AssetKind::Bitmap, 1, 64, 22, 32, 11, DrawPuddle));
}
