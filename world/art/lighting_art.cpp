#include "world/art/lighting_art.h"

#include "platform/canvas.h"

namespace {

constexpr int kDesignW = 600, kDesignH = 400;

// The overlay is plain white: multiplied by its tint it gives the colour the night lays over
// the world, and a flat sheet keeps every corner of the place equally dark.
void PaintLightOverlay(PixelCanvas& c, const AssetEntry& entry, int frame) {
  (void)entry;
  (void)frame;
  ClearCanvas(c, Rgb(0xFFFFFF));
}

}  // namespace

// Adds the overlay that covers the whole design space.
void RegisterLightingArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("LightOverlay", AssetKind::Bitmap, 1, kDesignW, kDesignH, 0, 0,
                                  PaintLightOverlay));
}
