#include "shell/art/title_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "platform/canvas.h"

namespace {

constexpr double kStageW = 600, kStageH = 400;
constexpr double kLogoW = 380, kLogoH = 92;
constexpr int kPromoFrames = 13;  // the twelve numbers, then the maker's web site
constexpr int kPromoTitleFrames = 10;  // frames 1..10 advertise other titles

// Block text centred on (cx, cy) with a dark rim around it, so it reads on any backdrop.
void RimmedText(PixelCanvas& c, const std::string& text, double cx, double cy, double h,
                double spacing, uint32_t fill, uint32_t rim, double rimWidth) {
  const double x = cx - BlockTextWidth(text, h, spacing) / 2, y = cy - h / 2;
  for (int i = 0; i < 12; ++i) {
    const double a = i * std::numbers::pi / 6;
    DrawBlockText(c, text, x + rimWidth * std::cos(a), y + rimWidth * std::sin(a), h, spacing, rim);
  }
  DrawBlockText(c, text, x, y, h, spacing, fill);
}

// The cell block's inner wall: painted breeze blocks, a dark floor band and a row of bars.
void DrawMenuBG(PixelCanvas& c, const AssetEntry&, int) {
  FillGradientRect(c, 0, 0, kStageW, kStageH, Rgb(0x3B4452), Rgb(0x1C2129));
  constexpr double kBlockW = 50, kBlockH = 25;
  for (int row = 0; row * kBlockH < kStageH; ++row) {
    const double shift = (row % 2) * kBlockW / 2;
    for (double x = -shift; x < kStageW; x += kBlockW) {
      const double y = row * kBlockH;
      const double shade = 0.9 + 0.1 * std::sin(row * 1.7 + x * 0.13);
      FillRoundRect(c, x + 1, y + 1, kBlockW - 2, kBlockH - 2, 2,
                    ShadeColour(Rgb(0x4A5566, 110), shade));
    }
  }
  // The painted stripe that runs round every wing at waist height.
  FillRect(c, 0, 300, kStageW, 10, Rgb(0x8A2E24, 170));
  FillGradientRect(c, 0, 330, kStageW, 70, Rgb(0x101318, 120), Rgb(0x07090C, 230));
  // Bars of the cell front, faint so the menu stays the subject.
  for (double x = 14; x < kStageW; x += 38) {
    FillRect(c, x, 0, 5, kStageH, Rgb(0x0C0E12, 70));
    FillRect(c, x + 1, 0, 1.2, kStageH, Rgb(0x9AA6B6, 40));
  }
  FillRect(c, 0, 18, kStageW, 6, Rgb(0x0C0E12, 80));
  FillRect(c, 0, 372, kStageW, 6, Rgb(0x0C0E12, 80));
  FillEllipse(c, kStageW / 2, 40, 260, 90, Rgb(0xFFE8B0, 18));
  Vignette(c, 0.6);
  Grain(c, 4, 2207);
}

// The game's name on a steel plate; frame 2 carries the touch edition's tagline.
void DrawGameLogo(PixelCanvas& c, const AssetEntry&, int frame) {
  FillRoundRect(c, 4, 6, kLogoW - 8, kLogoH - 8, 10, Rgb(0x000000, 110));
  FillRoundRect(c, 2, 2, kLogoW - 8, kLogoH - 8, 10, Rgb(0x2B313B, 235));
  StrokeRoundRect(c, 2, 2, kLogoW - 8, kLogoH - 8, 10, 2.5, Rgb(0x8C96A3));
  for (double x : {14.0, kLogoW - 20}) {
    for (double y : {14.0, kLogoH - 20}) FillEllipse(c, x, y, 3, 3, Rgb(0xB8C2CE));
  }
  RimmedText(c, "CELLBLOCK", kLogoW / 2 - 2, 38, 42, 5, Rgb(0xFF9A2E), Rgb(0x0A0C10), 2.4);
  const char* tagline = frame == 2 ? "TOUCH EDITION" : "DO YOUR TIME";
  RimmedText(c, tagline, kLogoW / 2 - 2, 72, 11, 2.4, Rgb(0xB8C4D2), Rgb(0x0A0C10), 1.2);
}

// A link badge: a rounded plate in `colour` with a round emblem and two lines of text.
void LinkBadge(PixelCanvas& c, uint32_t colour, const char* emblem, const char* top,
               const char* bottom) {
  const double w = kLinkLogoWidth, h = kLinkLogoHeight;
  FillRoundRect(c, 3, 4, w - 4, h - 4, 10, Rgb(0x000000, 110));
  FillRoundRect(c, 1, 1, w - 4, h - 4, 10, colour);
  FillRoundRect(c, 3, 3, w - 8, (h - 8) / 2, 8, Rgb(0xFFFFFF, 40));
  StrokeRoundRect(c, 1, 1, w - 4, h - 4, 10, 2, Rgb(0xFFFFFF, 200));
  FillEllipse(c, 25, h / 2 - 1, 16, 16, Rgb(0xFFFFFF));
  RimmedText(c, emblem, 25, h / 2 - 1, 18, 1, colour, colour, 0.01);
  // The text sits in the plate right of the emblem, shrunk to fit its width.
  constexpr double kTextLeft = 46, kTextRight = kLinkLogoWidth - 10;
  const double room = kTextRight - kTextLeft, mid = (kTextLeft + kTextRight) / 2;
  const double topH = std::min(13.0, 13 * room / BlockTextWidth(top, 13, 2));
  const double bottomH = std::min(9.0, 9 * room / BlockTextWidth(bottom, 9, 1.6));
  RimmedText(c, top, mid, h / 2 - 9, topH, 2, Rgb(0xFFFFFF), Rgb(0x000000, 150), 1.2);
  RimmedText(c, bottom, mid, h / 2 + 9, bottomH, 1.6, Rgb(0xFFFFFF, 220), Rgb(0x000000, 150), 1);
}

void DrawVelmoraLogo(PixelCanvas& c, const AssetEntry&, int) {
  LinkBadge(c, Rgb(0xC8501E), "V", "VELMORA", "OUR WEB SITE");
}
void DrawFacebookLogo(PixelCanvas& c, const AssetEntry&, int) {
  LinkBadge(c, Rgb(0x34508E), "C", "COMMUNITY", "JOIN THE YARD");
}
void DrawTwitterLogo(PixelCanvas& c, const AssetEntry&, int) {
  LinkBadge(c, Rgb(0x2A8FC8), "N", "NEWS", "FOLLOW US");
}

// One poster a cross-promotion number: the maker's other titles, then the social account and
// the announcement; the last stands for any later number, which opens the web site.
void DrawCrossPromo(PixelCanvas& c, const AssetEntry&, int frame) {
  static const char* const kNames[kPromoFrames + 1] = {
      "",          "YARD WARS", "RIOT SQUAD", "NIGHT SHIFT", "LOCKDOWN",  "BREAKOUT",  "SOLITARY",
      "PAROLE",    "ROLL CALL", "THE BLOCK",  "DEATH ROW",   "FOLLOW US", "NEWS",     "OUR WEB SITE"};
  static const uint32_t kColours[kPromoFrames + 1] = {
      0,        0x8E2A2A, 0x2A5E8E, 0x3A2A6E, 0x6E5A1A, 0x2A6E3A, 0x4A4A4A,
      0x1A6E6E, 0x6E2A5E, 0x5E3A1A, 0x5A1A1A, 0x2A8FC8, 0xC8501E, 0xC8501E};
  const int n = frame >= 1 && frame <= kPromoFrames ? frame : 1;
  const double w = 200, h = 60;
  FillRoundRect(c, 3, 4, w - 4, h - 4, 10, Rgb(0x000000, 110));
  FillGradientRect(c, 1, 1, w - 4, h - 4, Rgb(ShadeColour(Rgb(kColours[n]), 1.4)),
                   Rgb(kColours[n]));
  StrokeRoundRect(c, 1, 1, w - 4, h - 4, 10, 2, Rgb(0xFFD08A));
  const char* top = n <= kPromoTitleFrames ? "ALSO FROM VELMORA" : "VELMORA";
  RimmedText(c, top, w / 2 - 2, 14, 8, 1.6, Rgb(0xFFD08A), Rgb(0x000000, 160), 1);
  // A long name shrinks to the poster's width.
  const double nameH = std::min(20.0, 20 * (w - 24) / BlockTextWidth(kNames[n], 20, 3));
  RimmedText(c, kNames[n], w / 2 - 2, 37, nameH, 3, Rgb(0xFFFFFF), Rgb(0x000000, 180), 1.6);
}

}  // namespace

void RegisterTitleArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("MenuBG", AssetKind::Bitmap, 1, 600, 400, 0, 0, DrawMenuBG));
  RegisterAsset(cat, PictureAsset("GameLogo", AssetKind::Clip, 2, static_cast<int>(kLogoW),
                                  static_cast<int>(kLogoH), kLogoW / 2, kLogoH / 2, DrawGameLogo));
  RegisterAsset(cat, PictureAsset("VelmoraLogo", AssetKind::Bitmap, 1, kLinkLogoWidth,
                                  kLinkLogoHeight, kLinkLogoWidth / 2.0, kLinkLogoHeight / 2.0,
                                  DrawVelmoraLogo));
  RegisterAsset(cat, PictureAsset("FacebookLogo", AssetKind::Bitmap, 1, kLinkLogoWidth,
                                  kLinkLogoHeight, kLinkLogoWidth / 2.0, kLinkLogoHeight / 2.0,
                                  DrawFacebookLogo));
  RegisterAsset(cat, PictureAsset("TwitterLogo", AssetKind::Bitmap, 1, kLinkLogoWidth,
                                  kLinkLogoHeight, kLinkLogoWidth / 2.0, kLinkLogoHeight / 2.0,
                                  DrawTwitterLogo));
  RegisterAsset(cat, PictureAsset("CrossPromo", AssetKind::Clip, kPromoFrames, 200, 60, 100, 30,
                                  DrawCrossPromo));
}
