// The pictures of the character editor's colour sliders: a track that runs from dark to its
// channel's full colour, with a notch where the graphic's own colour (100%) lies.
#include <cstdint>

#include "editor/character_editor.h"
#include "platform/assets.h"
#include "platform/canvas.h"

namespace {

constexpr int kTrackW = 200, kTrackH = 24;
constexpr int kStrips = 50;

// Paints one slider; param[0] holds its channel's colour.
void DrawSlider(PixelCanvas& c, const AssetEntry& entry, int) {
  const uint32_t full = static_cast<uint32_t>(entry.param[0]);
  const double inset = 3, w = kTrackW - 2 * inset, h = kTrackH - 2 * inset;
  FillRoundRect(c, 1, 1, kTrackW - 2, kTrackH - 2, 9, Rgb(0x101318, 230));
  for (int i = 0; i < kStrips; ++i) {
    const double t = (i + 0.5) / kStrips;
    const uint32_t colour = MixColour(Rgb(0x1A1A1A), Rgb(full), t);
    FillRect(c, inset + w * i / kStrips, inset + 2, w / kStrips + 0.6, h - 4, colour);
  }
  StrokeRoundRect(c, 1, 1, kTrackW - 2, kTrackH - 2, 9, 1.5, Rgb(0xB4C0D2, 220));
  // The graphic's own colour sits at the middle of the track.
  StrokeLine(c, kTrackW / 2.0, 2, kTrackW / 2.0, kTrackH - 2, 1.2, Rgb(0xFFFFFF, 160));
}

AssetEntry Slider(const char* name, int colour) {
  AssetEntry e = PictureAsset(name, AssetKind::Bitmap, 1, kTrackW, kTrackH, kTrackW / 2.0, kTrackH / 2.0, DrawSlider);
  e.param[0] = colour;
  return e;
}

}  // namespace

void RegisterCharacterEditorArt(AssetCatalogue& cat) {
  RegisterAsset(cat, Slider("SliderR", 0xFF3030));
  RegisterAsset(cat, Slider("SliderG", 0x30E040));
  RegisterAsset(cat, Slider("SliderB", 0x3060FF));
}
