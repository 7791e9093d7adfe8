#include "players/art/status_art.h"

#include <string>

#include "platform/canvas.h"

namespace {

// The panel is drawn short, and taller on its second frame to hold the urge row while an urge runs.
constexpr int kPanelW = 150, kPanelH = 64, kPanelUrgeH = 86;
constexpr int kBarW = 100, kBarH = 9;
constexpr int kIconW = 12, kIconH = 14;
constexpr int kPromptW = 40, kPromptH = 40;
constexpr uint32_t kPanel = 0x141A24, kPanelEdge = 0x5A6577, kLabel = 0xC9D2DE;
constexpr uint32_t kKeyTop = 0xF4F6F8, kKeySide = 0x9AA3AF, kKeyInk = 0x1C2430, kPadBody = 0x2C333F;

// The meter's panel: a dark rounded plate with a heart and a head before the bars and the
// letters of the four stats before their numbers.
void DrawPanel(PixelCanvas& c, const AssetEntry&, int frame) {
  const double h = frame == 2 ? kPanelUrgeH : kPanelH;
  FillRoundRect(c, 0, 0, kPanelW, h, 7, Rgb(kPanel, 230));
  StrokeRoundRect(c, 0.75, 0.75, kPanelW - 1.5, h - 1.5, 6.5, 1.5, Rgb(kPanelEdge));
  // A heart before the health bar.
  FillEllipse(c, 8.2, 9.5, 3, 3, Rgb(0xE0403A));
  FillEllipse(c, 12.8, 9.5, 3, 3, Rgb(0xE0403A));
  const double tip[] = {5.3, 10.4, 15.7, 10.4, 10.5, 16};
  FillPolygon(c, tip, 3, Rgb(0xE0403A));
  // A head with a spark before the mind bar.
  FillEllipse(c, 10.5, 24.5, 5, 5, Rgb(0xE5B24A));
  FillEllipse(c, 10.5, 24.5, 2, 2, Rgb(kPanel));
  static const char* const kLetters[] = {"R", "S", "I", "A"};
  for (int s = 0; s < 4; ++s) DrawBlockText(c, kLetters[s], 5 + s * 36, 35.5, 8, 1, Rgb(kLabel));
}

// A plain bar the meter tints: pale so that every tint shows, with a lighter top edge.
void DrawBar(PixelCanvas& c, const AssetEntry&, int) {
  FillRect(c, 0, 0, kBarW, kBarH, Rgb(0xCCCCCC));
  FillRect(c, 0, 0, kBarW, 2, Rgb(0xF0F0F0));
  FillRect(c, 0, kBarH - 1.5, kBarW, 1.5, Rgb(0x9A9A9A));
}

// A toilet seen from the side: tank, bowl and foot.
void DrawToilet(PixelCanvas& c, const AssetEntry&, int) {
  FillRoundRect(c, 0.5, 0.5, 5, 7, 1, Rgb(0xF2F4F7));
  FillRoundRect(c, 0.5, 6.5, 11, 3.5, 1.5, Rgb(0xF2F4F7));
  const double foot[] = {3, 10, 9, 10, 8, 13.5, 4, 13.5};
  FillPolygon(c, foot, 4, Rgb(0xF2F4F7));
}

// A key cap: a raised square with its symbol.
void DrawKeyCap(PixelCanvas& c, double w) {
  FillRoundRect(c, 2, 4, w - 4, kPromptH - 6, 6, Rgb(kKeySide));
  FillRoundRect(c, 2, 2, w - 4, kPromptH - 9, 6, Rgb(kKeyTop));
  StrokeRoundRect(c, 2, 2, w - 4, kPromptH - 6, 6, 1.5, Rgb(kKeyInk));
}

// An arrow pointing in one of four directions (0 up, 1 right, 2 down, 3 left) in the cap's middle.
void DrawArrow(PixelCanvas& c, int dir) {
  const double cx = kPromptW / 2.0, cy = 17;
  static const double kUp[] = {0, -9, 8, 1, 3, 1, 3, 9, -3, 9, -3, 1, -8, 1};
  double xy[14];
  for (int i = 0; i < 7; ++i) {
    const double x = kUp[i * 2], y = kUp[i * 2 + 1];
    const double rx = dir == 0 ? x : dir == 1 ? -y : dir == 2 ? -x : y;
    const double ry = dir == 0 ? y : dir == 1 ? x : dir == 2 ? -y : -x;
    xy[i * 2] = cx + rx;
    xy[i * 2 + 1] = cy + ry;
  }
  FillPolygon(c, xy, 7, Rgb(kKeyInk));
}

void DrawLetterCap(PixelCanvas& c, const std::string& letter, double height) {
  DrawKeyCap(c, kPromptW);
  const double w = BlockTextWidth(letter, height, 1);
  DrawBlockText(c, letter, (kPromptW - w) / 2, 17 - height / 2, height, 1, Rgb(kKeyInk));
}

// The close button: a red disc with a white cross.
void DrawClose(PixelCanvas& c) {
  FillEllipse(c, 20, 20, 15, 15, Rgb(0xD23A34));
  StrokeEllipse(c, 20, 20, 15, 15, 2, Rgb(0xFFFFFF));
  StrokeLine(c, 14, 14, 26, 26, 3.5, Rgb(0xFFFFFF));
  StrokeLine(c, 26, 14, 14, 26, 3.5, Rgb(0xFFFFFF));
}

// Frames: 1..4 the arrows up, right, down, left; 5 A, 6 S, 7 Z, 8 X, 9 Space, 10 P, 11 close.
void DrawKeyPrompt(PixelCanvas& c, const AssetEntry&, int frame) {
  static const char* const kLetters[] = {"A", "S", "Z", "X", "SPACE", "P"};
  if (frame >= 1 && frame <= 4) {
    DrawKeyCap(c, kPromptW);
    DrawArrow(c, frame - 1);
  } else if (frame == 9) {
    DrawLetterCap(c, kLetters[frame - 5], 7);
  } else if (frame >= 5 && frame <= 10) {
    DrawLetterCap(c, kLetters[frame - 5], 16);
  } else {
    DrawClose(c);
  }
}

void DrawFaceButton(PixelCanvas& c, uint32_t colour, const std::string& letter) {
  FillEllipse(c, 20, 21, 16, 16, Rgb(0x101418));
  FillEllipse(c, 20, 19.5, 15, 15, Rgb(colour));
  const double w = BlockTextWidth(letter, 14, 1);
  DrawBlockText(c, letter, 20 - w / 2, 12.5, 14, 1, Rgb(0xFFFFFF));
}

void DrawStick(PixelCanvas& c, const std::string& letter) {
  FillEllipse(c, 20, 20, 17, 17, Rgb(kPadBody));
  FillEllipse(c, 20, 20, 11, 11, Rgb(0x59616E));
  StrokeEllipse(c, 20, 20, 11, 11, 1.5, Rgb(0x8F97A3));
  DrawBlockText(c, letter, 20 - BlockTextWidth(letter, 9, 1) / 2, 15.5, 9, 1, Rgb(0xFFFFFF));
}

// Frames: 1 direction pad, 2 left stick, 3 right stick, 4 attack, 5 grapple, 6 run, 7 pick up,
// 8 triggers, 9 start and select, 10 close.
void DrawPadPrompt(PixelCanvas& c, const AssetEntry&, int frame) {
  switch (frame) {
    case 1: {
      FillEllipse(c, 20, 20, 18, 18, Rgb(kPadBody));
      FillRoundRect(c, 14, 4, 12, 32, 2, Rgb(0xE6E9ED));
      FillRoundRect(c, 4, 14, 32, 12, 2, Rgb(0xE6E9ED));
      FillEllipse(c, 20, 20, 3, 3, Rgb(0xA0A7B1));
      break;
    }
    case 2: DrawStick(c, "L"); break;
    case 3: DrawStick(c, "R"); break;
    case 4: DrawFaceButton(c, 0xD9453B, "A"); break;
    case 5: DrawFaceButton(c, 0x3B7DD9, "S"); break;
    case 6: DrawFaceButton(c, 0x3BAF5B, "Z"); break;
    case 7: DrawFaceButton(c, 0xE0B233, "X"); break;
    case 8: {
      FillRoundRect(c, 2, 8, 16, 26, 6, Rgb(kPadBody));
      FillRoundRect(c, 22, 8, 16, 26, 6, Rgb(kPadBody));
      DrawBlockText(c, "L", 6.5, 15, 11, 1, Rgb(0xFFFFFF));
      DrawBlockText(c, "R", 26.5, 15, 11, 1, Rgb(0xFFFFFF));
      break;
    }
    case 9: {
      FillRoundRect(c, 1, 13, 17, 10, 5, Rgb(kPadBody));
      const double play[] = {27, 12, 37, 18, 27, 24};
      FillRoundRect(c, 21, 10, 18, 16, 5, Rgb(kPadBody));
      FillPolygon(c, play, 3, Rgb(0xFFFFFF));
      FillRect(c, 5, 16.5, 9, 3, Rgb(0xFFFFFF));
      break;
    }
    default: DrawClose(c); break;
  }
}

}  // namespace

void RegisterStatusArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("MeterBar", AssetKind::Bitmap, 1, kBarW, kBarH, 0, 0, DrawBar));
  RegisterAsset(cat, PictureAsset("ToiletIcon", AssetKind::Bitmap, 1, kIconW, kIconH, 0, 0, DrawToilet));
  AssetEntry meter = PictureAsset("MeterClip", AssetKind::Clip, 2, kPanelW, kPanelUrgeH, 0, 0, DrawPanel);
  meter.parts = {{"HealthBase", "MeterBar", 20, 5}, {"HealthMeter", "MeterBar", 20, 5},
                 {"MindBase", "MeterBar", 20, 20}, {"MindMeter", "MeterBar", 20, 20}};
  for (int s = 1; s <= 4; ++s) {
    const double x = 14 + (s - 1) * 36.0;
    meter.parts.push_back({"StatOutline0" + std::to_string(s), "", x + 0.8, 40.3});
    meter.parts.push_back({"Stat0" + std::to_string(s), "", x, 39.5});
  }
  meter.parts.push_back({"CashOutline", "", 6.8, 55.3});
  meter.parts.push_back({"Cash", "", 6, 54.5});
  meter.parts.push_back({"ToiletIcon", "ToiletIcon", 4, 68});
  meter.parts.push_back({"ToiletMeter", "MeterBar", 20, 71});
  RegisterAsset(cat, meter);
  RegisterAsset(cat, PictureAsset("KeyPrompts", AssetKind::Clip, 11, kPromptW, kPromptH, kPromptW / 2.0,
                                  kPromptH / 2.0, DrawKeyPrompt));
  RegisterAsset(cat, PictureAsset("ButtonPrompts", AssetKind::Clip, 10, kPromptW, kPromptH, kPromptW / 2.0,
                                  kPromptH / 2.0, DrawPadPrompt));
}
