#include "shell/art/game_scene_art.h"

#include "platform/canvas.h"

namespace {

// Plain black: drawn with the multiply blend at an opacity, it dims whatever lies beneath evenly.
void DrawBlackout(PixelCanvas& c, const AssetEntry&, int) { ClearCanvas(c, Rgb(0x000000)); }

}  // namespace

void RegisterGameSceneArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("Blackout", AssetKind::Bitmap, 1, kBlackoutWidth, kBlackoutHeight,
                                  0, 0, DrawBlackout));
}
