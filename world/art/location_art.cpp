// Registration of the place pictures and the background clip's frame dispatch.
#include "world/art/location_art.h"
#include "world/art/tunnel_art.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/display_list.h"

namespace {

// One frame of the background: the place whose location code is the frame number.
void DrawBackground(PixelCanvas& c, const AssetEntry&, int frame) {
  using namespace place_art;
  if (frame >= 1 && frame <= 4) {
    PaintCellBlock(c, frame);
  } else if (frame == 7) {
    PaintYard(c);
  } else if (frame >= 5 && frame <= 12) {
    PaintPrisonRoom(c, frame);
  } else if (frame >= 13 && frame <= kPlaces) {
    PaintOutside(c, frame);
  }
  // Walls reach past the ends of a place; the picture stops at its width.
  const int place = frame >= 1 && frame <= kPlaces ? frame : 0;
  const int keep = std::clamp(static_cast<int>(std::ceil(kPlaceSizes[place].width * c.scale)), 0, c.width);
  for (int y = c.top; y < c.End(); ++y) std::fill(c.Row(y) + keep, c.Row(y) + c.width, 0u);
}

}  // namespace

// Adds every picture of the world's places to the catalogue.
void RegisterLocationArt(AssetCatalogue& cat) {
  using namespace place_art;
  RegisterAsset(cat, PictureAsset("BGClip", AssetKind::Clip, kPlaces, kBackgroundWidth, kBackgroundHeight, 0, 0,
                                  DrawBackground));
  RegisterCellRowArt(cat);
  RegisterRoomFixtureArt(cat);
  RegisterYardArt(cat);
  RegisterTunnelArt(cat);
}

// Makes a cell label part a centred, bold text field in the plates' ink.
void StyleCellLabel(DisplayList& d, int label) {
  if (!ValidHandle(d, label)) return;
  d.kind[label] = DisplayKind::Text;
  d.asset[label] = -1;
  d.font[label] = 0;
  d.textSize[label] = 13;
  d.bold[label] = 1;
  d.centred[label] = 1;
  d.colour[label] = 0x2A2E36;
  d.version[label] = ++d.serial;
}
