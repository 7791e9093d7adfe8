#include "career/art/court_art.h"

#include "platform/canvas.h"

namespace {

constexpr int kW = 600, kH = 400;           // the design space the court is laid out in
constexpr int kOverlayTop = 180;            // the overlay is laid from this height down
constexpr int kBenchW = 300, kBenchH = 56;  // the public bench at the bottom centre
constexpr uint32_t kInk = 0x1E1A16;
constexpr uint32_t kWallTop = 0xB9A98E, kWallLow = 0x8F7E64;
constexpr uint32_t kPanel = 0x6B4A2E, kPanelDark = 0x4E3520, kPanelLight = 0x8A6440;
constexpr uint32_t kFloor = 0x5C4634, kFloorLine = 0x4A382A;

// Tall wooden panels with a darker frame, as a courtroom's lower walls have.
void Panelling(PixelCanvas& c, double x, double y, double w, double h, int panels) {
  FillRect(c, x, y, w, h, Rgb(kPanel));
  const double pw = w / panels;
  for (int n = 0; n < panels; ++n) {
    const double px = x + n * pw;
    FillRect(c, px + 6, y + 8, pw - 12, h - 16, Rgb(kPanelLight));
    StrokeRoundRect(c, px + 6, y + 8, pw - 12, h - 16, 2, 2, Rgb(kPanelDark));
  }
  FillRect(c, x, y, w, 5, Rgb(kPanelDark));
}

// The hall: plaster walls, two tall windows, the seal over the judge, panelling and a floor.
void DrawCourtBG(PixelCanvas& c, const AssetEntry&, int) {
  FillGradientRect(c, 0, 0, kW, 300, Rgb(kWallTop), Rgb(kWallLow));
  for (double wx : {70.0, 470.0}) {
    FillRoundRect(c, wx, 30, 60, 130, 28, Rgb(0xCFE0EA));
    FillRect(c, wx + 28, 30, 4, 130, Rgb(kPanelDark));
    FillRect(c, wx, 92, 60, 4, Rgb(kPanelDark));
    StrokeRoundRect(c, wx, 30, 60, 130, 28, 4, Rgb(kPanelDark));
  }
  // The seal: a ring with scales inside it.
  FillEllipse(c, 300, 70, 44, 44, Rgb(0xC8A24A));
  StrokeEllipse(c, 300, 70, 44, 44, 4, Rgb(0x7A5E22));
  StrokeEllipse(c, 300, 70, 34, 34, 2, Rgb(0x7A5E22));
  StrokeLine(c, 300, 46, 300, 92, 3, Rgb(0x5A4418));
  StrokeLine(c, 276, 56, 324, 56, 3, Rgb(0x5A4418));
  FillPolygon(c, Path{{268, 76}, {284, 76}, {276, 60}}, Rgb(0x5A4418));
  FillPolygon(c, Path{{316, 76}, {332, 76}, {324, 60}}, Rgb(0x5A4418));
  FillRect(c, 286, 92, 28, 5, Rgb(0x5A4418));
  // The raised platform the judge sits on, and the panelled walls either side.
  FillRect(c, 150, 130, 300, 140, Rgb(kPanelDark));
  Panelling(c, 0, 200, 150, 100, 3);
  Panelling(c, 450, 200, 150, 100, 3);
  // The floor, in boards running away from the eye.
  FillRect(c, 0, 300, kW, kH - 300, Rgb(kFloor));
  for (double y = 312; y < kH; y += 14 + (y - 300) * 0.12) StrokeLine(c, 0, y, kW, y, 1.5, Rgb(kFloorLine));
  FillRect(c, 0, 296, kW, 6, Rgb(kPanelDark));
  Vignette(c, 0.35);
}

// The front of the judge's bench: it hides the judge below the chest and his chair's base.
void DrawCourtOverlay(PixelCanvas& c, const AssetEntry&, int) {
  const double top = 204 - kOverlayTop, bottom = 298 - kOverlayTop;
  FillRect(c, 150, top - 8, 300, 10, Rgb(kPanelLight));
  StrokeRoundRect(c, 148, top - 9, 304, 12, 2, 2, Rgb(kInk));
  FillRect(c, 158, top + 2, 284, bottom - top - 2, Rgb(kPanel));
  for (int n = 0; n < 4; ++n) {
    const double px = 168 + n * 68;
    FillRect(c, px, top + 12, 56, bottom - top - 22, Rgb(kPanelLight));
    StrokeRoundRect(c, px, top + 12, 56, bottom - top - 22, 2, 2, Rgb(kPanelDark));
  }
  StrokeRoundRect(c, 158, top + 2, 284, bottom - top - 2, 2, 3, Rgb(kInk));
  // The nameplate and the gavel resting on the bench.
  FillRect(c, 274, top - 16, 52, 9, Rgb(0xC8A24A));
  StrokeLine(c, 352, top - 14, 372, top - 20, 4, Rgb(kPanelDark));
  FillRoundRect(c, 366, top - 26, 10, 16, 3, Rgb(kPanelDark));
}

// The back of the public bench, low at the front of the picture between the two parties.
void DrawBench(PixelCanvas& c, const AssetEntry&, int) {
  FillRoundRect(c, 2, 2, kBenchW - 4, 16, 4, Rgb(kPanelLight));
  FillRect(c, 12, 16, kBenchW - 24, kBenchH - 16, Rgb(kPanel));
  for (double x = 30; x < kBenchW - 20; x += 40) FillRect(c, x, 22, 8, kBenchH - 22, Rgb(kPanelDark));
  StrokeRoundRect(c, 2, 2, kBenchW - 4, 16, 4, 2.5, Rgb(kInk));
}

}  // namespace

void RegisterCourtArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("CourtBG", AssetKind::Bitmap, 1, kW, kH, 0, 0, DrawCourtBG));
  RegisterAsset(cat, PictureAsset("CourtOverlay", AssetKind::Bitmap, 1, kW, kH - kOverlayTop, 0, 0, DrawCourtOverlay));
  RegisterAsset(cat, PictureAsset("BenchOverlay", AssetKind::Clip, 1, kBenchW, kBenchH, kBenchW / 2.0, kBenchH,
                                  DrawBench));
}
