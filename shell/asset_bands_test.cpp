// Large pictures are painted a band of rows at a time; each band must come out as the same rows of
// the whole picture, or the seams would show on every background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/headless/game_fixture.h"
#include "shell/asset_registry.h"

namespace {

struct AssetBandsTest : GameTest {
  void SetUp() override {
    if (g.assets.entries.empty()) RegisterAssets(g);
  }
};

// Every frame of every picture that is painted in bands, at two scales and with bands of an odd
// height so their edges fall all over the picture, matches the whole picture pixel for pixel.
TEST_F(AssetBandsTest, EveryBandedPictureMatchesItsWholePaintingRowForRow) {
  int checked = 0;
  for (const AssetEntry& e : g.assets.entries) {
    if (e.kind != AssetKind::Bitmap && e.kind != AssetKind::Clip) continue;
    if (!PaintsInBands(e, 100)) continue;  // no scale bands it
    for (const double scale : {0.5, 1.25}) {
      for (int frame = 1; frame <= std::max(1, e.frames); ++frame) {
        PixelCanvas whole, band;
        PaintAsset(whole, e, frame, scale);
        std::vector<uint32_t> joined;
        int width = 0;
        PaintInBands(band, e, frame, scale, 53, [&](const PixelCanvas& c, int top, int rows) {
          ASSERT_EQ(c.top, top);
          ASSERT_EQ(c.Rows(), rows);
          width = c.width;
          joined.insert(joined.end(), c.Row(top), c.Row(top + rows));
        });
        ASSERT_EQ(width, whole.width) << e.name;
        ASSERT_EQ(joined.size(), whole.pixels.size()) << e.name << " frame " << frame;
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < joined.size(); ++i) {
          if (joined[i] != whole.pixels[i] && differ++ == 0) first = i;
        }
        EXPECT_EQ(differ, 0u) << e.name << " frame " << frame << " at scale " << scale << ": first at row "
                              << first / whole.width << " column " << first % whole.width;
        ++checked;
      }
    }
  }
  // The places' backgrounds at least.
  EXPECT_GE(checked, 2 * 19);
}

// A band is only its rows: what is painted outside it is left off, and the canvas says which rows
// it holds.
TEST_F(AssetBandsTest, ABandHoldsItsRowsAlone) {
  const int bg = FindAsset(g.assets, "BGClip");
  ASSERT_GE(bg, 0);
  const AssetEntry& e = g.assets.entries[bg];
  PixelCanvas band;
  PaintAssetBand(band, e, 1, 1, 300, 40);
  EXPECT_EQ(band.width, e.width);
  EXPECT_EQ(band.height, e.height);
  EXPECT_EQ(band.top, 300);
  EXPECT_EQ(band.Rows(), 40);
  EXPECT_EQ(band.pixels.size(), static_cast<size_t>(e.width) * 40);
  // A band asked past the picture's foot is cut to it.
  PaintAssetBand(band, e, 1, 1, e.height - 10, 40);
  EXPECT_EQ(band.End(), e.height);
  EXPECT_EQ(band.pixels.size(), static_cast<size_t>(e.width) * 10);
  // The backgrounds and title pictures are painted in bands at the sizes they are shown; the small
  // pictures never are, whatever their scale.
  EXPECT_TRUE(PaintsInBands(e, 1));
  EXPECT_FALSE(PaintsInBands(e, 0.2));
  for (const char* small : {"SmokeFX", "VendingMachine", "Head97"}) {
    const int i = FindAsset(g.assets, small);
    ASSERT_GE(i, 0) << small;
    EXPECT_FALSE(PaintsInBands(g.assets.entries[i], 8)) << small;
  }
}

}  // namespace
