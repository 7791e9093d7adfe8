/*
 * Draws small shapes and layers on in-memory canvases and checks single pixels of the result. One
 * test fills a disc through a Piece, stripes it and finishes it, then repeats it under a bounding
 * polygon. The other clips copies of one layer by a mask and lays a clipped copy over an opaque
 * one.
 */
#include "platform/paint.h"

#include <gtest/gtest.h>

namespace {

PixelCanvas MakeCanvas(int w, int h) {
  PixelCanvas c;
  c.width = w;
  c.height = h;
  c.scale = 1;
  c.pixels.assign(static_cast<size_t>(w) * h, 0);
  return c;
}

// Pixels lie row by row; x and y must be inside the canvas, as nothing checks them.
uint32_t At(const PixelCanvas& c, int x, int y) { return c.pixels[y * c.width + x]; }

constexpr uint32_t kRed = 0xFFD02020, kBlue = 0xFF2040D0;

TEST(PaintPiece, FillsShadesInsideItsSilhouetteOutlinesInInkAndKeepsToItsBound) {
  // A disc of radius 10 about (20, 20), drawn from its own origin there.
  PixelCanvas c = MakeCanvas(40, 40);
  Piece piece(c, 20, 20);
  piece.Disc(0, 0, 10, 10);
  piece.Fill(kRed);
  // A blue stripe drawn far wider than the silhouette.
  piece.Inside().Line(-30, 5, 30, 5, 2, kBlue);
  piece.Finish(2);
  EXPECT_EQ(At(c, 20, 18), kRed);
  EXPECT_EQ(At(c, 20, 25), kBlue);
  EXPECT_EQ(At(c, 20, 30), kInk) << "the outline round the disc";
  // Unclipped, the stripe would span x -10 to 50 and colour this pixel.
  EXPECT_EQ(At(c, 2, 25), 0u) << "the stripe outside the silhouette";
  EXPECT_EQ(At(c, 20, 37), 0u);

  // The same disc bounded to its left half loses its right half, ink and all.
  PixelCanvas cut = MakeCanvas(40, 40);
  Piece half(cut, 20, 20);
  half.Disc(0, 0, 10, 10);
  // In canvas terms the bound ends at x = 19, so x = 26 falls outside it though inside the disc.
  half.BoundPoly({{-20, -20}, {-1, -20}, {-1, 20}, {-20, 20}});
  half.Fill(kRed);
  half.Finish(2);
  EXPECT_EQ(At(cut, 14, 20), kRed);
  EXPECT_EQ(At(cut, 26, 20), 0u);
  EXPECT_EQ(At(cut, 32, 20), 0u);
}

TEST(PaintLayers, ClipsKeepOrRemoveALayerByAMasksAlpha) {
  PixelCanvas layer = MakeCanvas(4, 1), mask = MakeCanvas(4, 1);
  layer.pixels = {kRed, kRed, kRed, Rgb(0xD02020, 100)};
  mask.pixels = {0, 0xFFFFFFFF, Rgb(0xFFFFFF, 128), 0xFFFFFFFF};
  PixelCanvas kept = layer, removed = layer;
  ClipTo(kept, mask);
  ClipOut(removed, mask);
  // Alphas multiply: 255 under mask 128 gives 128, and 100 under 255 stays 100. Colour survives
  // even at alpha 0.
  EXPECT_EQ(kept.pixels, (std::vector<uint32_t>{Rgb(0xD02020, 0), kRed, Rgb(0xD02020, 128),
                                                Rgb(0xD02020, 100)}));
  // The mask counts inverted here: 255 - 128 leaves 127.
  EXPECT_EQ(removed.pixels, (std::vector<uint32_t>{kRed, Rgb(0xD02020, 0), Rgb(0xD02020, 127),
                                                   Rgb(0xD02020, 0)}));
  PixelCanvas under = MakeCanvas(4, 1);
  under.pixels.assign(4, kBlue);
  Over(under, kept);
  EXPECT_EQ(under.pixels[0], kBlue);
  EXPECT_EQ(under.pixels[1], kRed);
}

}  // namespace
