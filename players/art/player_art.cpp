#include "players/art/player_art.h"

#include "platform/canvas.h"
#include "players/art/status_art.h"

namespace {

constexpr int kShadowW = 90, kShadowH = 22;
constexpr int kLabelW = 84, kLabelH = 56;
constexpr double kTagH = 40;  // the tag above its pointer
constexpr uint32_t kShadowInk = 0x101010;
constexpr uint32_t kTagFill = 0x1C2430, kTagEdge = 0xF2F4F7, kTagText = 0xFFD23F, kIcon = 0xF2F4F7;

// A soft dark ellipse: rings of growing darkness toward the middle, so the edge fades out.
void DrawShadow(PixelCanvas& c, const AssetEntry&, int) {
  constexpr int kRings = 8;
  for (int i = 0; i < kRings; ++i) {
    const double t = 1.0 - static_cast<double>(i) / kRings;
    FillEllipse(c, kShadowW / 2.0, kShadowH / 2.0, kShadowW / 2.0 * t, kShadowH / 2.0 * t, Rgb(kShadowInk, 40));
  }
}

// A keyboard: a rounded board with three rows of keys and a space bar.
void DrawKeyboardIcon(PixelCanvas& c, double x, double y) {
  FillRoundRect(c, x, y, 24, 15, 2, Rgb(kIcon));
  for (int row = 0; row < 2; ++row) {
    for (int k = 0; k < 5; ++k) FillRect(c, x + 2 + k * 4.2, y + 2 + row * 4, 3, 3, Rgb(kTagFill));
  }
  FillRect(c, x + 6, y + 10, 12, 3, Rgb(kTagFill));
}

// A gamepad: a body with two grips, a cross on the left and two buttons on the right.
void DrawPadIcon(PixelCanvas& c, double x, double y) {
  FillRoundRect(c, x, y + 1, 26, 11, 5, Rgb(kIcon));
  FillEllipse(c, x + 5, y + 11, 5, 4.5, Rgb(kIcon));
  FillEllipse(c, x + 21, y + 11, 5, 4.5, Rgb(kIcon));
  FillRect(c, x + 3, y + 5.5, 6, 2, Rgb(kTagFill));
  FillRect(c, x + 5, y + 3.5, 2, 6, Rgb(kTagFill));
  FillEllipse(c, x + 19, y + 7.5, 1.6, 1.6, Rgb(kTagFill));
  FillEllipse(c, x + 22.5, y + 5, 1.6, 1.6, Rgb(kTagFill));
}

// A dark tag pointing down at the player's head: "P2" and the kind of control it plays with.
void DrawLabel(PixelCanvas& c, const AssetEntry&, int frame) {
  const double tip[] = {kLabelW / 2.0 - 8, kTagH - 1, kLabelW / 2.0 + 8, kTagH - 1, kLabelW / 2.0, kLabelH - 1.0};
  FillRoundRect(c, 1, 1, kLabelW - 2, kTagH, 8, Rgb(kTagEdge));
  FillPolygon(c, tip, 3, Rgb(kTagEdge));
  FillRoundRect(c, 3.5, 3.5, kLabelW - 7, kTagH - 5, 6, Rgb(kTagFill));
  DrawBlockText(c, "P2", 7, 11, 18, 2, Rgb(kTagText));
  if (frame == 2) DrawPadIcon(c, 50, 12);
  else DrawKeyboardIcon(c, 51, 13);
}

}  // namespace

void RegisterPlayerArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("ShadowClip", AssetKind::Clip, 1, kShadowW, kShadowH, kShadowW / 2.0,
                                  kShadowH / 2.0, DrawShadow));
  RegisterAsset(cat, PictureAsset("LabelClip", AssetKind::Clip, 2, kLabelW, kLabelH, kLabelW / 2.0, kLabelH,
                                  DrawLabel));
  RegisterStatusArt(cat);
}
