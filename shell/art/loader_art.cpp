#include "shell/art/loader_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "platform/paint.h"

namespace {

constexpr double kStageW = 600, kStageH = 400;
constexpr double kRoofY = 226;    // top of the cell block's parapet
constexpr double kGroundY = 318;  // foot of the building, where the yard starts
constexpr double kLogoHeight = 62;
constexpr double kLogoY = 150 - kLogoHeight / 2;
// The row of cell windows along the block.
constexpr int kWindows = 8;
constexpr double kWinW = 30, kWinH = 38, kWinY = kRoofY + 22;
constexpr double kWinPitch = kStageW / kWindows;

// Left edge of cell window i.
constexpr double WindowX(int i) { return kWinPitch * i + (kWinPitch - kWinW) / 2; }
// Whether cell window i has its light on.
constexpr bool WindowLit(int i) { return i != 2 && i != 6; }

// A soft light: alpha falls smoothly from `alpha` at the centre to nothing at the rim.
void Glow(PixelCanvas& c, double cx, double cy, double rx, double ry, uint32_t rgb, int alpha) {
  const double s = c.scale;
  const int x0 = std::max(0, static_cast<int>((cx - rx) * s));
  const int x1 = std::min(c.width, static_cast<int>((cx + rx) * s) + 1);
  const int y0 = std::max(c.top, static_cast<int>((cy - ry) * s));
  const int y1 = std::min(c.End(), static_cast<int>((cy + ry) * s) + 1);
  for (int py = y0; py < y1; ++py) {
    const double dy = ((py + 0.5) / s - cy) / ry;
    for (int px = x0; px < x1; ++px) {
      const double dx = ((px + 0.5) / s - cx) / rx;
      const double q = 1 - (dx * dx + dy * dy);
      if (q <= 0) continue;
      const auto a = static_cast<uint32_t>(alpha * q * q * q + 0.5);
      if (a > 0) BlendPixel(c.Row(py)[px], Rgb(rgb, a), 1);
    }
  }
}

// Recolours every painted pixel of a layer with a vertical two-tone gradient between y0 and y1
// (asset units): `top` fading to `mid` above the split, a hard step to `low` below it.
void TintLayer(PixelCanvas& layer, double y0, double y1, double split, uint32_t top, uint32_t mid,
               uint32_t low, uint32_t bottom) {
  for (int py = layer.top; py < layer.End(); ++py) {
    const double y = (py + 0.5) / layer.scale;
    uint32_t colour;
    if (y < split) {
      colour = MixColour(top, mid, (y - y0) / (split - y0));
    } else {
      colour = MixColour(low, bottom, (y - split) / (y1 - split));
    }
    uint32_t* row = layer.Row(py);
    for (int px = 0; px < layer.width; ++px) {
      if (row[px] >> 24) row[px] = (row[px] & 0xFF000000u) | (colour & 0xFFFFFF);
    }
  }
}

// Night sky, stars, the moon behind a drift of cloud and the glow over the yard lights.
void PaintSky(PixelCanvas& c) {
  FillGradientRect(c, 0, 0, kStageW, kRoofY + 10, Rgb(0x04060C), Rgb(0x17243A));
  Glow(c, 300, kRoofY + 10, 420, 120, 0x33507A, 56);
  for (uint32_t i = 0; i < 90; ++i) {
    const double x = HashRange(Hash(i, 1), 0, 1) * kStageW, y = HashRange(Hash(i, 2), 0, 1) * (kRoofY - 40);
    const double bright = HashRange(Hash(i, 3), 0, 1);
    // Stars thin out towards the hazy horizon.
    const int alpha = static_cast<int>((40 + 170 * bright * bright) * (1 - y / kRoofY));
    FillEllipse(c, x, y, 0.35 + 0.45 * bright, 0.35 + 0.45 * bright, Rgb(0xDCE6FF, alpha));
  }
  const double mx = 506, my = 40;
  Glow(c, mx, my, 80, 80, 0x9FB8D8, 90);
  FillEllipse(c, mx, my, 16, 16, Rgb(0xDCE4EC));
  FillEllipse(c, mx - 6, my - 4, 4.5, 3.5, Rgb(0xB9C4D0));
  FillEllipse(c, mx + 5, my + 6, 3, 2.5, Rgb(0xC3CDD8));
  FillEllipse(c, mx + 3, my - 7, 2, 1.6, Rgb(0xC3CDD8));
  // Cloud bands across the moon keep it from reading as a flat disc.
  FillEllipse(c, mx - 30, my + 10, 95, 6, Rgb(0x0A1020, 200));
  FillEllipse(c, mx + 40, my + 19, 70, 4.5, Rgb(0x0A1020, 170));
  FillEllipse(c, mx - 80, my + 30, 110, 5, Rgb(0x0C1426, 140));
  FillEllipse(c, 120, 48, 130, 6, Rgb(0x0C1426, 110));
}

// A searchlight's beam: a narrow fan from the lamp, brightest along its middle.
void Beam(PixelCanvas& c, double lx, double ly, double tx, double ty, double spread, int alpha) {
  const double dx = tx - lx, dy = ty - ly;
  const double len = std::sqrt(dx * dx + dy * dy);
  const double nx = -dy / len, ny = dx / len;
  for (int i = 0; i < 4; ++i) {
    const double w = spread * (1 - i * 0.24);
    const double pts[] = {lx + nx * 1.5, ly + ny * 1.5, tx + nx * w,   ty + ny * w,
                          tx - nx * w,   ty - ny * w,   lx - nx * 1.5, ly - ny * 1.5};
    FillPolygon(c, pts, 4, Rgb(0xC8DCFF, alpha));
  }
}

// A guard tower silhouette whose cabin spans x0..x0 + 48; the lamp is at (lampX, cabin top).
void Tower(PixelCanvas& c, double x0, double lampX) {
  const uint32_t dark = Rgb(0x07090E);
  const double cabinY = 104, cabinH = 30;
  // Cross braces make the legs read as a lattice tower rather than stilts.
  StrokeLine(c, x0 + 8, cabinY + cabinH, x0 + 2, kGroundY, 3, dark);
  StrokeLine(c, x0 + 40, cabinY + cabinH, x0 + 46, kGroundY, 3, dark);
  for (int i = 0; i < 5; ++i) {
    const double ya = cabinY + cabinH + i * 37, yb = ya + 37;
    const double ta = (ya - cabinY - cabinH) / (kGroundY - cabinY - cabinH);
    const double tb = (yb - cabinY - cabinH) / (kGroundY - cabinY - cabinH);
    const double la = x0 + 8 - 6 * ta, ra = x0 + 40 + 6 * ta;
    const double lb = x0 + 8 - 6 * tb, rb = x0 + 40 + 6 * tb;
    StrokeLine(c, la, ya, rb, yb, 1.2, dark);
    StrokeLine(c, ra, ya, lb, yb, 1.2, dark);
  }
  FillRect(c, x0 - 3, cabinY + cabinH - 2, 54, 4, dark);
  FillRect(c, x0, cabinY, 48, cabinH, dark);
  // Lit slits say the tower is manned.
  FillGradientRect(c, x0 + 6, cabinY + 8, 36, 9, Rgb(0xFFD98A), Rgb(0xC8892E));
  for (int i = 1; i < 4; ++i) FillRect(c, x0 + 6 + i * 9 - 0.8, cabinY + 8, 1.6, 9, dark);
  Glow(c, x0 + 24, cabinY + 12, 38, 20, 0xFFB050, 60);
  const double roof[] = {x0 - 6,  cabinY,      x0 + 54, cabinY,
                         x0 + 42, cabinY - 12, x0 + 6,  cabinY - 12};
  FillPolygon(c, roof, 4, dark);
  // The flare marks where the beam comes from.
  Glow(c, lampX, cabinY - 15, 26, 26, 0xD8E8FF, 130);
  FillRoundRect(c, lampX - 5, cabinY - 20, 10, 7, 2, Rgb(0x1A1F28));
  FillEllipse(c, lampX, cabinY - 16.5, 3.5, 3, Rgb(0xF4F8FF));
}

// The cell block: a dark brick face with a row of barred windows, razor wire on the parapet.
void PaintBuilding(PixelCanvas& c) {
  FillRect(c, 0, kRoofY, kStageW, kGroundY - kRoofY, Rgb(0x10131A));
  // Brick courses, each brick a shade apart so the wall reads as weathered rather than printed.
  const double course = 7, brick = 22;
  int row = 0;
  for (double y = kRoofY + 10; y < kGroundY - 0.5; y += course, ++row) {
    const double offset = (row % 2) * brick / 2;
    int n = 0;
    for (double x = -offset; x < kStageW; x += brick, ++n) {
      const double v = HashRange(Hash(static_cast<uint32_t>(row * 64 + n), 9), 0, 1);
      const uint32_t face = MixColour(Rgb(0x1E232C), Rgb(0x2E3440), v);
      FillRect(c, x + 0.6, y + 0.6, brick - 1.2, course - 1.2, face);
      FillRect(c, x + 0.6, y + 0.6, brick - 1.2, 0.8, Rgb(0x4A5466, 40));
    }
  }
  // Night falls off towards the foot of the wall.
  FillGradientRect(c, 0, kRoofY + 10, kStageW, kGroundY - kRoofY - 10, Rgb(0x000000, 0),
                   Rgb(0x000000, 150));
  // A lit top edge separates the parapet from the sky behind it.
  FillRect(c, 0, kRoofY, kStageW, 10, Rgb(0x2E3440));
  FillRect(c, 0, kRoofY, kStageW, 1.2, Rgb(0x56627A));
  FillRect(c, 0, kRoofY + 9, kStageW, 1.5, Rgb(0x0C0F14, 160));
  // Razor wire on the parapet makes the skyline unmistakably a prison's.
  for (double x = 12; x < kStageW; x += 58) {
    FillRect(c, x - 1, kRoofY - 16, 2, 16, Rgb(0x0A0D12));
    StrokeLine(c, x - 1, kRoofY - 16, x + 5, kRoofY - 20, 1.6, Rgb(0x0A0D12));
  }
  StrokeLine(c, 0, kRoofY - 15, kStageW, kRoofY - 15, 0.6, Rgb(0x0A0D12));
  for (double x = 0; x < kStageW + 6; x += 6.5) {
    StrokeEllipse(c, x, kRoofY - 7.5, 5.2, 5.6, 0.9, Rgb(0x090C11, 230));
  }
  // A few dark cells keep the row of windows from looking stamped.
  const double winW = kWinW, winH = kWinH, winY = kWinY;
  for (int i = 0; i < kWindows; ++i) {
    const double x = WindowX(i);
    const bool lit = WindowLit(i);
    if (lit) Glow(c, x + winW / 2, winY + winH / 2, 46, 40, 0x7FB0F0, 80);
    // Faded cell numbers give the wall its scale.
    const std::string number = std::to_string(101 + i);
    const double nw = BlockTextWidth(number, 5, 1);
    DrawBlockText(c, number, x + (winW - nw) / 2, winY - 10.5, 5, 1, Rgb(0xD8DDE3, 70));
    FillRect(c, x - 3, winY - 3, winW + 6, winH + 7, Rgb(0x10141A));
    FillRect(c, x - 4, winY + winH + 2, winW + 8, 3, Rgb(0x39414E));
    if (lit) {
      FillGradientRect(c, x, winY, winW, winH, Rgb(0xCFE6FF), Rgb(0x4D76A8));
      // A hotspot high in the cell suggests a bare bulb.
      Glow(c, x + winW * 0.35, winY + 9, 11, 9, 0xFFFFFF, 78);
    } else {
      FillGradientRect(c, x, winY, winW, winH, Rgb(0x141B26), Rgb(0x0B0F15));
    }
    for (int b = 1; b < 5; ++b) {
      const double bx = x + b * winW / 5;
      FillRect(c, bx - 1.4, winY, 2.8, winH, Rgb(0x0B0E13));
      FillRect(c, bx - 1.4, winY, 0.8, winH, Rgb(0x3A4658, lit ? 200 : 90));
    }
    FillRect(c, x, winY + winH * 0.42, winW, 2.6, Rgb(0x0B0E13));
  }
}

// The yard in front of the block: plain dark asphalt, kept quiet where the loading bar sits.
void PaintYard(PixelCanvas& c) {
  FillGradientRect(c, 0, kGroundY, kStageW, kStageH - kGroundY, Rgb(0x101318), Rgb(0x07080B));
  FillRect(c, 0, kGroundY, kStageW, 2.5, Rgb(0x2B313B));
  FillRect(c, 0, kGroundY + 2.5, kStageW, 3, Rgb(0x000000, 90));
  // Lit windows mirrored in the damp asphalt, broken into ripples; they start below the bar.
  for (int i = 0; i < kWindows; ++i) {
    if (!WindowLit(i)) continue;
    int k = 0;
    for (double y = 2 * kGroundY - (kWinY + kWinH) + 2; y < 2 * kGroundY - kWinY; y += 1.9, ++k) {
      const double fade = 1 - (y - 352) / 38;
      const double len = kWinW * (0.45 + 0.55 * HashRange(Hash(static_cast<uint32_t>(i * 40 + k), 5), 0, 1));
      const double shift = (HashRange(Hash(static_cast<uint32_t>(i * 40 + k), 6), 0, 1) - 0.5) * 6;
      FillRect(c, WindowX(i) + (kWinW - len) / 2 + shift, y, len, 0.8,
               Rgb(0x7FA8DC, static_cast<uint32_t>(std::max(0.0, 26 * fade))));
    }
  }
  // The yard line stays well below the bar so the band it sits on is quiet.
  FillRect(c, 0, 371, kStageW, 2.2, Rgb(0xC9A23A, 34));
  for (int i = 0; i < 14; ++i) {
    FillRect(c, 20 + i * 44, 385, 22, 1.6, Rgb(0xC9A23A, 22));
  }
}

// The logo: a soft dark shadow, a light outline and a two-tone orange fill.
void PaintLogo(PixelCanvas& c) {
  const char* const title = "CELLBLOCK";
  const double spacing = 6;
  const double w = BlockTextWidth(title, kLogoHeight, spacing);
  const double x = (kStageW - w) / 2, y = kLogoY;
  for (int i = 0; i < 6; ++i) {
    DrawBlockText(c, title, x + 2 + i, y + 3 + i * 1.2, kLogoHeight, spacing, Rgb(0x000000, 60));
  }
  for (int i = 0; i < 16; ++i) {
    const double a = i * std::numbers::pi / 8;
    DrawBlockText(c, title, x + 3.2 * std::cos(a), y + 3.2 * std::sin(a), kLogoHeight, spacing,
                  Rgb(0x0A0C10));
  }
  for (int i = 0; i < 16; ++i) {
    const double a = i * std::numbers::pi / 8;
    DrawBlockText(c, title, x + 1.6 * std::cos(a), y + 1.6 * std::sin(a), kLogoHeight, spacing,
                  Rgb(0xE6EBF0));
  }
  PixelCanvas fill = BlankLike(c);
  DrawBlockText(fill, title, x, y, kLogoHeight, spacing, Rgb(0xFFFFFF));
  TintLayer(fill, y, y + kLogoHeight, y + kLogoHeight * 0.52, Rgb(0xFFC062), Rgb(0xFF9A2E),
            Rgb(0xE86A1A), Rgb(0xB8460F));
  Over(c, fill);
  // A bright lip along the top of the letters gives the fill some depth.
  PixelCanvas shine = BlankLike(c);
  DrawBlockText(shine, title, x, y, kLogoHeight, spacing, Rgb(0xFFFFFF));
  for (int py = shine.top; py < shine.End(); ++py) {
    const double uy = (py + 0.5) / shine.scale;
    if (uy > y + 2.4) std::fill_n(shine.Row(py), shine.width, 0u);
  }
  TintLayer(shine, y, y + kLogoHeight, y, Rgb(0xFFF1D0), Rgb(0xFFF1D0), Rgb(0xFFE0A8),
            Rgb(0xFFE0A8));
  for (uint32_t& p : shine.pixels) p = (p & 0xFFFFFF) | (((p >> 24) * 150 / 255) << 24);
  Over(c, shine);
}

// The tagline under the logo, between two short rules.
void PaintTagline(PixelCanvas& c) {
  const char* const line = "DO YOUR TIME. OR DON'T.";
  const double h = 10, spacing = 2.4;
  const double w = BlockTextWidth(line, h, spacing);
  const double x = (kStageW - w) / 2, y = kLogoY + kLogoHeight + 16;
  DrawBlockText(c, line, x + 1, y + 1.5, h, spacing, Rgb(0x000000, 170));
  DrawBlockText(c, line, x, y, h, spacing, Rgb(0xB8C4D2));
  FillRect(c, x - 52, y + h / 2 - 0.8, 40, 1.6, Rgb(0xE8772A, 200));
  FillRect(c, x + w + 12, y + h / 2 - 0.8, 40, 1.6, Rgb(0xE8772A, 200));
}

// The loading screen backdrop.
void DrawIntroBG(PixelCanvas& c, const AssetEntry&, int) {
  PaintSky(c);
  Beam(c, 60, 89, 470, -40, 34, 10);
  Beam(c, 540, 89, 130, -40, 28, 8);
  Tower(c, 18, 60);
  Tower(c, 534, 540);
  PaintBuilding(c);
  PaintYard(c);
  // Deepen the band behind the loading bar so it stands clear.
  FillGradientRect(c, 0, 312, kStageW, 14, Rgb(0x000000, 0), Rgb(0x000000, 70));
  FillRect(c, 0, 326, kStageW, 18, Rgb(0x000000, 70));
  FillGradientRect(c, 0, 344, kStageW, 14, Rgb(0x000000, 70), Rgb(0x000000, 0));
  PaintLogo(c);
  PaintTagline(c);
  Vignette(c, 0.55);
  Grain(c, 5, 1931);
}

// The progress bar's frame: a dark inset track with a steel border.
void DrawLoadFrame(PixelCanvas& c, const AssetEntry& e, int) {
  const double w = e.width, h = e.height;
  FillRoundRect(c, 0.75, 0.75, w - 1.5, h - 1.5, (h - 1.5) / 2, Rgb(0x0D1015, 245));
  // A shadow under the top rim makes the track read as recessed.
  FillRoundRect(c, 2, 2, w - 4, 5, 2.5, Rgb(0x000000, 120));
  FillRoundRect(c, 2.5, h - 4.5, w - 5, 2, 1, Rgb(0x2A303A, 90));
  StrokeRoundRect(c, 0.75, 0.75, w - 1.5, h - 1.5, (h - 1.5) / 2, 1.5, Rgb(0x8C96A3));
  // A glint on the upper rim sells the steel.
  StrokeLine(c, h / 2, 0.9, w - h / 2, 0.9, 0.6, Rgb(0xD4DAE2, 170));
}

// The progress bar's fill: a warm amber bar with a highlight stripe along its top.
void DrawLoadMeter(PixelCanvas& c, const AssetEntry& e, int) {
  const double w = e.width, h = e.height;
  PixelCanvas bar = BlankLike(c);
  FillRoundRect(bar, 0, 0, w, h, h / 2, Rgb(0xFFFFFF));
  TintLayer(bar, 0, h, h * 0.5, Rgb(0xFFB347), Rgb(0xFF9A26), Rgb(0xF07F16), Rgb(0xC85A0C));
  Over(c, bar);
  FillRoundRect(c, h * 0.35, 1.4, w - h * 0.7, 2.2, 1.1, Rgb(0xFFE6B0, 190));
}

}  // namespace

void RegisterLoaderArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("IntroBG", AssetKind::Bitmap, 1, 600, 400, 0, 0, DrawIntroBG));
  RegisterAsset(cat, PictureAsset("LoadFrame", AssetKind::Bitmap, 1, 200, 18, 100, 9, DrawLoadFrame));
  RegisterAsset(cat, PictureAsset("LoadMeter", AssetKind::Bitmap, 1, 192, 10, 0, 5, DrawLoadMeter));
}
