#include "shell/art/menu_art.h"

#include <algorithm>
#include <cstdint>

#include "platform/paint.h"

namespace {

// The box canvas leaves room around the widest frame for the drop shadow.
constexpr double kBoxCanvasW = kMenuOptionWidth + 8;
constexpr double kBoxCanvasH = kMenuBoxHeight + 8;
constexpr double kCornerRadius = 8;

// Steel of the box faces, top to bottom, and of the recessed value well.
constexpr uint32_t kFaceTop = 0x4A5363, kFaceBottom = 0x1E232C;
constexpr uint32_t kWellTop = 0x14181E, kWellBottom = 0x262C36;
constexpr uint32_t kEdge = 0x06070A;
constexpr uint32_t kBevel = 0xB4C0D2;

// Fades a layer's opacity from full at y0 to nothing at y1 (asset units), clearing below.
void FadeRows(PixelCanvas& layer, double y0, double y1) {
  for (int py = layer.top; py < layer.End(); ++py) {
    const double t = std::clamp(((py + 0.5) / layer.scale - y0) / (y1 - y0), 0.0, 1.0);
    const double keep = 1 - t;
    uint32_t* row = layer.Row(py);
    for (int px = 0; px < layer.width; ++px) {
      const uint32_t a = static_cast<uint32_t>((row[px] >> 24) * keep + 0.5);
      row[px] = (a << 24) | (row[px] & 0xFFFFFF);
    }
  }
}

// Keeps only the pixels of a layer left (keepLeft) or right of x, in asset units.
void CutLayer(PixelCanvas& layer, double x, bool keepLeft) {
  for (int py = layer.top; py < layer.End(); ++py) {
    uint32_t* row = layer.Row(py);
    for (int px = 0; px < layer.width; ++px) {
      const double ux = (px + 0.5) / layer.scale;
      if ((ux < x) != keepLeft) row[px] = 0;
    }
  }
}

// The shell every box shares: a soft drop shadow, a dark rim, a steel face with a glossy top
// and a thin light bevel.
void PaintShell(PixelCanvas& c, double x, double y, double w, double h) {
  const double r = kCornerRadius;
  FillRoundRect(c, x - 1, y + 1, w + 2, h + 3, r + 1, Rgb(0x000000, 50));
  FillRoundRect(c, x, y + 2, w, h, r, Rgb(0x000000, 90));
  FillRoundRect(c, x, y, w, h, r, Rgb(kEdge));
  FillGradientRoundRect(c, x + 1.2, y + 1.2, w - 2.4, h - 2.4, r - 1.2, Rgb(kFaceTop), Rgb(kFaceBottom));
  // Gloss fading down the upper half, as brushed steel catches an overhead lamp.
  PixelCanvas gloss = BlankLike(c);
  FillRoundRect(gloss, x + 1.2, y + 1.2, w - 2.4, h - 2.4, r - 1.2, Rgb(0xFFFFFF, 34));
  FadeRows(gloss, y + 1.2, y + h * 0.55);
  Over(c, gloss);
  StrokeRoundRect(c, x + 1.6, y + 1.6, w - 3.2, h - 3.2, r - 1.6, 0.7, Rgb(kBevel, 60));
  StrokeLine(c, x + r, y + 1.7, x + w - r, y + 1.7, 0.8, Rgb(kBevel, 150));
  StrokeLine(c, x + r, y + h - 1.7, x + w - r, y + h - 1.7, 0.8, Rgb(0x000000, 120));
}

// A button: the shell alone, centred in the canvas.
void PaintButton(PixelCanvas& c) {
  const double x = (kBoxCanvasW - kMenuButtonWidth) / 2, y = (kBoxCanvasH - kMenuBoxHeight) / 2;
  PaintShell(c, x, y, kMenuButtonWidth, kMenuBoxHeight);
}

// An option box: the shell with its right half sunk into a darker well for the value, and a
// grooved divider between the halves.
void PaintOptionBox(PixelCanvas& c) {
  const double x = (kBoxCanvasW - kMenuOptionWidth) / 2, y = (kBoxCanvasH - kMenuBoxHeight) / 2;
  const double w = kMenuOptionWidth, h = kMenuBoxHeight;
  const double mid = x + w / 2;
  PaintShell(c, x, y, w, h);
  // The well: the right half of an inset rounded face, cut square at the divider.
  const double inset = 3.2;
  PixelCanvas well = BlankLike(c);
  FillGradientRoundRect(well, mid - 20, y + inset, w / 2 + 20 - inset, h - 2 * inset,
                        kCornerRadius - inset, Rgb(kWellTop), Rgb(kWellBottom));
  CutLayer(well, mid, false);
  Over(c, well);
  // Its inner shadow along the top and a faint lip of light along the bottom.
  FillRect(c, mid, y + inset, w / 2 - inset - kCornerRadius + inset, 1.6, Rgb(0x000000, 110));
  StrokeLine(c, mid + 2, y + h - inset - 0.4, x + w - kCornerRadius, y + h - inset - 0.4, 0.7,
             Rgb(kBevel, 55));
  // The divider groove.
  FillRect(c, mid - 1.4, y + 1.2, 1.6, h - 2.4, Rgb(kEdge));
  FillRect(c, mid - 2.4, y + 2.5, 0.8, h - 5, Rgb(kBevel, 70));
  // Small steppers at the outer ends say that the halves step the value down and up.
  const double cy = y + h / 2;
  const double left[] = {x + 6.5, cy, x + 10.5, cy - 4, x + 10.5, cy + 4};
  const double right[] = {x + w - 6.5, cy, x + w - 10.5, cy - 4, x + w - 10.5, cy + 4};
  FillPolygon(c, left, 3, Rgb(kBevel, 120));
  FillPolygon(c, right, 3, Rgb(kBevel, 120));
}

// Frames 1 and 2 are buttons, frame 3 the option box.
void DrawMenuBox(PixelCanvas& c, const AssetEntry&, int frame) {
  if (frame == 3) {
    PaintOptionBox(c);
  } else {
    PaintButton(c);
  }
}

// The glow of a pressed side: a bright soft blob right of the box's centre, white so that its
// tint sets the colour. It sits where the right halves of a button (0..100) and of an option box
// moved 100 units over (-100..80) overlap, so one picture serves both.
constexpr double kGlowW = 110, kGlowH = 40, kGlowOriginX = 10;

void DrawMenuHighlight(PixelCanvas& c, const AssetEntry&, int) {
  const double cx = kGlowOriginX + 42, cy = kGlowH / 2;
  const int rings = 16;
  for (int i = 0; i < rings; ++i) {
    const double f = 1 - static_cast<double>(i) / rings;
    FillEllipse(c, cx, cy, 46 * f, 16.5 * f, Rgb(0xFFF6E8, 44));
  }
  FillEllipse(c, cx, cy, 30, 8, Rgb(0xFFFFFF, 200));
}

// The back arrow: a bold left-pointing arrow, white with a soft underside, outlined in near
// black so it reads on any backdrop.
void DrawBackArrow(PixelCanvas& c, const AssetEntry& e, int) {
  const double w = e.width, h = e.height;
  const double tip = 3, neck = w * 0.48, end = w - 3;
  const double top = 3, bottom = h - 3, cy = h / 2, shaft = h * 0.19;
  const double arrow[] = {tip,  cy,         neck, top,        neck, cy - shaft, end, cy - shaft,
                          end,  cy + shaft, neck, cy + shaft, neck, bottom};
  // The outline: the arrow drawn fatter in a dark tone beneath.
  for (int i = 0; i < 7; ++i) {
    const int j = (i + 1) % 7;
    StrokeLine(c, arrow[2 * i], arrow[2 * i + 1], arrow[2 * j], arrow[2 * j + 1], 3.2,
               Rgb(0x141414));
  }
  FillPolygon(c, arrow, 7, Rgb(0x141414));
  PixelCanvas face = BlankLike(c);
  FillPolygon(face, arrow, 7, Rgb(0xFFFFFF));
  for (int py = face.top; py < face.End(); ++py) {
    const double t = std::clamp(((py + 0.5) / face.scale - top) / (bottom - top), 0.0, 1.0);
    const uint32_t colour = MixColour(Rgb(0xFFFFFF), Rgb(0xA8A8A8), t * t) & 0xFFFFFF;
    uint32_t* row = face.Row(py);
    for (int px = 0; px < face.width; ++px) {
      if (row[px] >> 24) row[px] = (row[px] & 0xFF000000u) | colour;
    }
  }
  Over(c, face);
  StrokeLine(c, neck + 2, cy - shaft + 1.2, end - 2, cy - shaft + 1.2, 0.8, Rgb(0xFFFFFF, 200));
}

}  // namespace

void RegisterMenuArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("MenuHighlight", AssetKind::Bitmap, 1, static_cast<int>(kGlowW),
                                  static_cast<int>(kGlowH), kGlowOriginX, kGlowH / 2, DrawMenuHighlight));
  AssetEntry box = PictureAsset("MenuBox", AssetKind::Clip, 3, static_cast<int>(kBoxCanvasW),
                                static_cast<int>(kBoxCanvasH), kBoxCanvasW / 2, kBoxCanvasH / 2, DrawMenuBox);
  box.parts.push_back(AssetPart{"Highlight", "MenuHighlight", 0, 0});
  RegisterAsset(cat, box);
  RegisterAsset(cat, PictureAsset("BackArrow", AssetKind::Bitmap, 1, 50, 40, 25, 20, DrawBackArrow));
}
