/*
 * Checks the painting primitives by drawing on small in-memory canvases and reading the pixels
 * back. A typical test builds a canvas with MakeCanvas, paints with known geometry, then compares
 * single pixels through At and the channel readers, or the total painted area through Ink, with
 * values worked out by hand. Larger tests run tables of captureless lambdas, giving each case a
 * fresh canvas so that cases cannot affect one another. Tolerances absorb rounding and
 * anti-aliasing, while exact comparisons are kept for pixels that must be fully covered or
 * untouched.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>
#include <numbers>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// NaN makes ordinary comparisons false, so a test such as "width <= 0" does not reject it; the
// bad-shape cases feed it in for that reason.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A canvas of w x h pixels at `scale` pixels per unit, filled with one colour.
PixelCanvas MakeCanvas(int w, int h, double scale = 1, uint32_t fill = 0) {
  PixelCanvas c;
  c.width = w;
  c.height = h;
  c.scale = scale;
  // Rows are stored one after another, matching the y * width + x lookup in At. The cast makes the
  // multiplication happen in size_t rather than int.
  c.pixels.assign(static_cast<size_t>(w) * h, fill);
  return c;
}

// One pixel, and its channels.
uint32_t At(const PixelCanvas& c, int x, int y) { return c.pixels[y * c.width + x]; }
// The channel readers return int so that differences between channels can go negative, as the
// grain test needs.
int Alpha(uint32_t p) { return static_cast<int>(p >> 24); }
int Red(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int Green(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int Blue(uint32_t p) { return static_cast<int>(p & 0xFF); }

// Painted area in pixels: the sum of alpha over a canvas that started transparent.
double Ink(const PixelCanvas& c) {
  // A pixel of alpha 128 counts as about half a pixel, so soft edges add their covered share. This
  // equals area only for opaque paint on a transparent canvas; the paint's colour has no
  // influence.
  double sum = 0;
  for (uint32_t p : c.pixels) sum += Alpha(p) / 255.0;
  return sum;
}

struct BlendCase {
  const char* name;
  uint32_t under, over;
  int a, r, g, b;
};

TEST(CanvasCompositing, SourceOverKeepsColoursStraight) {
  // For half red over half blue, the resulting alpha is 128 + 128 * 127/255, about 192. Red is
  // then 255 * 128/192 = 170 and blue takes the remaining 85. Premultiplied storage would give
  // smaller channel values, so these numbers pin the straight-alpha rule.
  const BlendCase cases[] = {
      {"half red over opaque blue", Rgb(0x0000FF), Rgb(0xFF0000, 128), 255, 128, 0, 127},
      {"half white over nothing keeps full white", 0, Rgb(0xFFFFFF, 128), 128, 255, 255, 255},
      {"half red over half blue", Rgb(0x0000FF, 128), Rgb(0xFF0000, 128), 192, 170, 0, 85},
      {"opaque replaces", Rgb(0x123456, 77), Rgb(0xABCDEF), 255, 0xAB, 0xCD, 0xEF},
      {"invisible changes nothing", Rgb(0x102030), Rgb(0xFFFFFF, 0), 255, 0x10, 0x20, 0x30},
  };
  for (const BlendCase& t : cases) {
    PixelCanvas c = MakeCanvas(4, 4, 1, t.under);
    // The rectangle matches the canvas exactly, so coverage is 1 and only the colour's alpha
    // affects the blend.
    FillRect(c, 0, 0, 4, 4, t.over);
    const uint32_t p = At(c, 1, 2);
    EXPECT_NEAR(Alpha(p), t.a, 1) << t.name;
    EXPECT_NEAR(Red(p), t.r, 1) << t.name;
    EXPECT_NEAR(Green(p), t.g, 1) << t.name;
    EXPECT_NEAR(Blue(p), t.b, 1) << t.name;
  }
}

TEST(CanvasCompositing, HalfCoveredEdgePixelBlendsByItsShare) {
  // Units are half pixels here, so x = 1.25 .. 4.75 units is 2.5 .. 9.5 pixels.
  PixelCanvas c = MakeCanvas(12, 4, 2, Rgb(0x000000));
  // Pixel 2 spans 2 to 3 and the rectangle starts at 2.5, so half of it is covered; pixel 9 is
  // likewise half covered at the right end. Pixels 1 and 10 lie wholly outside and must stay
  // exactly black.
  FillRect(c, 1.25, 0, 3.5, 2, Rgb(0xFFFFFF));
  EXPECT_EQ(At(c, 1, 1), Rgb(0x000000));
  EXPECT_NEAR(Red(At(c, 2, 1)), 128, 1);
  EXPECT_EQ(At(c, 5, 1), Rgb(0xFFFFFF));
  EXPECT_NEAR(Red(At(c, 9, 1)), 128, 1);
  EXPECT_EQ(At(c, 10, 1), Rgb(0x000000));
  for (uint32_t p : c.pixels) EXPECT_EQ(Alpha(p), 255);
}

struct AreaCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything and must carry
  // their own numbers.
  void (*paint)(PixelCanvas&);
  double area;  // in asset units squared
};

TEST(CanvasCoverage, ShapesPaintTheirTrueAreaWithSoftEdges) {
  // Expected areas come from geometry. Rounding four corners of radius r removes (4 - pi) * r * r.
  // A stroke straddles its outline by half its width: the 24 by 20 outline of radius 4 and width 2
  // lies between a 26 by 22 shape of radius 5 and a 22 by 18 shape of radius 3. The line is 25
  // long, and its two round ends make one disc of radius 1.5.
  const AreaCase cases[] = {
      {"rect", [](PixelCanvas& c) { FillRect(c, 3.3, 4.1, 20.6, 9.7, Rgb(0xFFFFFF)); }, 20.6 * 9.7},
      {"circle", [](PixelCanvas& c) { FillEllipse(c, 16.2, 15.7, 10.3, 10.3, Rgb(0xFFFFFF)); },
       std::numbers::pi * 10.3 * 10.3},
      {"ellipse", [](PixelCanvas& c) { FillEllipse(c, 16, 16, 13.5, 6.2, Rgb(0xFFFFFF)); },
       std::numbers::pi * 13.5 * 6.2},
      {"round rect", [](PixelCanvas& c) { FillRoundRect(c, 2.4, 3.1, 24, 18, 5, Rgb(0xFFFFFF)); },
       24 * 18 - (4 - std::numbers::pi) * 25},
      {"line", [](PixelCanvas& c) { StrokeLine(c, 5, 6, 25, 21, 3, Rgb(0xFFFFFF)); },
       25 * 3 + std::numbers::pi * 1.5 * 1.5},
      {"triangle",
       [](PixelCanvas& c) {
         const double xy[] = {2.2, 3.3, 28.7, 9.1, 11.5, 27.6};
         FillPolygon(c, xy, 3, Rgb(0xFFFFFF));
       },
       0.5 * std::abs((28.7 - 2.2) * (27.6 - 3.3) - (11.5 - 2.2) * (9.1 - 3.3))},
      {"ring", [](PixelCanvas& c) { StrokeEllipse(c, 16, 16, 10, 10, 2, Rgb(0xFFFFFF)); },
       std::numbers::pi * (11 * 11 - 9 * 9)},
      {"round rect outline",
       [](PixelCanvas& c) { StrokeRoundRect(c, 4, 4, 24, 20, 4, 2, Rgb(0xFFFFFF)); },
       (26 * 22 - (4 - std::numbers::pi) * 25) - (22 * 18 - (4 - std::numbers::pi) * 9)},
      {"gradient round rect",
       [](PixelCanvas& c) {
         // Both gradient colours are opaque, so the colour change leaves the alpha sum alone and
         // the plain rounded rectangle's area applies.
         FillGradientRoundRect(c, 2.4, 3.1, 24, 18, 5, Rgb(0xFFFFFF), Rgb(0x000000));
       },
       24 * 18 - (4 - std::numbers::pi) * 25},
      // An L of legs 20 and 16 long and 3 wide: the legs, the two round ends and the round
      // joint's quarter disc, less the square where the legs overlap inside the corner.
      {"polyline",
       [](PixelCanvas& c) { StrokePath(c, {{5, 5}, {25, 5}, {25, 21}}, false, 3, Rgb(0xFFFFFF)); },
       36 * 3 + std::numbers::pi * 1.5 * 1.5 * 1.25 - 1.5 * 1.5},
      // A square grown all round: its area, a band along its perimeter, a disc at the corners.
      {"grown square",
       [](PixelCanvas& c) {
         // With an empty weight list the full growth of 2 applies to each edge, which is what the
         // expected area counts on.
         FillGrownPolygon(c, {{6, 6}, {24, 6}, {24, 20}, {6, 20}}, 2, {}, Rgb(0xFFFFFF));
       },
       18 * 14 + 2 * (18 + 14) * 2 + std::numbers::pi * 4},
  };
  for (const AreaCase& t : cases) {
    // At scale 2 the canvas spans 32 by 32 units, so a new case must fit inside that or clipping
    // will shrink its area.
    PixelCanvas c = MakeCanvas(64, 64, 2);
    t.paint(c);
    // One square unit covers 2 * 2 pixels, hence the division by 4. The tolerance is 0.6 percent
    // of the true area.
    EXPECT_NEAR(Ink(c) / 4, t.area, t.area * 0.006) << t.name;
    int soft = 0, solid = 0;
    for (uint32_t p : c.pixels) {
      // Each comparison adds 0 or 1. The grown square's straight sides fall on pixel borders, so
      // its soft pixels come only from the round corners.
      soft += Alpha(p) > 0 && Alpha(p) < 255;
      solid += Alpha(p) == 255;
    }
    EXPECT_GT(soft, 8) << t.name << " has hard edges";
    EXPECT_GT(solid, 0) << t.name;
  }
}

TEST(CanvasCoverage, APathIsOneShapeSoSeeThroughInkDoesNotDarkenWhereItsPartsMeet) {
  // A half-opaque polyline turning a corner, and a single point left as a dot.
  PixelCanvas c = MakeCanvas(40, 40);
  // Composited as two separate segments, the joint would reach about 128 + 128 * 127/255 = 192
  // instead of 128.
  StrokePath(c, {{5, 10}, {30, 10}, {30, 35}}, false, 4, Rgb(0xFFFFFF, 128));
  EXPECT_NEAR(Alpha(At(c, 30, 10)), 128, 2) << "the joint";
  EXPECT_NEAR(Alpha(At(c, 15, 10)), 128, 2);
  PixelCanvas dot = MakeCanvas(40, 40);
  // A path of one point still paints a disc of the pen's width: radius 3, area 9 * pi.
  StrokePath(dot, {{20, 20}}, false, 6, Rgb(0xFFFFFF));
  EXPECT_NEAR(Ink(dot), std::numbers::pi * 9, std::numbers::pi * 9 * 0.02);
  // Closed, the last point runs back to the first.
  PixelCanvas loop = MakeCanvas(40, 40);
  StrokePath(loop, {{5, 5}, {35, 5}, {35, 35}}, true, 2, Rgb(0xFFFFFF));
  // The closing side runs along the diagonal from (35, 35) to (5, 5) and passes over this pixel,
  // which neither of the other two sides reaches.
  EXPECT_EQ(Alpha(At(loop, 20, 20)), 255);
}

TEST(CanvasCoverage, AGrownPolygonGrowsOnlyAlongItsWeightedEdges) {
  // Corners clockwise from the top left: only the top edge has both its ends weighted.
  const Path square = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
  PixelCanvas c = MakeCanvas(40, 40);
  // An edge takes the smaller weight of its ends: min(1, 1) = 1 for the top, while the left and
  // right edges each have an end at 0 and do not grow. The top band therefore reaches up to y = 7
  // and covers row 8.
  FillGrownPolygon(c, square, 3, {1, 1, 0, 0}, Rgb(0xFFFFFF));
  EXPECT_EQ(Alpha(At(c, 20, 20)), 255);
  EXPECT_EQ(Alpha(At(c, 20, 8)), 255) << "above the top edge";
  EXPECT_EQ(Alpha(At(c, 20, 31)), 0) << "below the bottom edge";
  EXPECT_EQ(Alpha(At(c, 8, 20)), 0) << "beside the left edge";
  PixelCanvas half = MakeCanvas(40, 40);
  // The band is 3 * 0.5 = 1.5 wide, so the bottom reaches 31.5: row 30 is fully covered and row 32
  // is untouched.
  FillGrownPolygon(half, square, 3, {0.5, 0.5, 0.5, 0.5}, Rgb(0xFFFFFF));
  EXPECT_EQ(Alpha(At(half, 20, 30)), 255);
  EXPECT_EQ(Alpha(At(half, 20, 32)), 0) << "half the band";
}

TEST(CanvasCoverage, GradientsRunFromTopToBottomInsideTheirCorners) {
  PixelCanvas c = MakeCanvas(40, 40);
  FillGradientRoundRect(c, 0, 0, 40, 40, 10, Rgb(0xFF0000), Rgb(0x0000FF));
  EXPECT_EQ(Alpha(At(c, 0, 0)), 0) << "a rounded corner";
  EXPECT_GT(Red(At(c, 20, 1)), 240);
  EXPECT_GT(Blue(At(c, 20, 38)), 240);
  // The middle of row 20 is 20.5/40 of the way down, slightly past half, so blue leads red by
  // about 6; the tolerance has to allow for that.
  EXPECT_NEAR(Red(At(c, 20, 20)), Blue(At(c, 20, 20)), 8);
}

TEST(CanvasCoverage, PolygonFillsEvenOdd) {
  // A five-pointed star drawn in one stroke: its centre pentagon is covered twice.
  PixelCanvas c = MakeCanvas(40, 40);
  double xy[10];
  for (int i = 0; i < 5; ++i) {
    // Each step turns 144 degrees, so the outline joins every second corner of a pentagon and
    // crosses itself. It starts at the top because y grows downward.
    const double a = -std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
    xy[2 * i] = 20 + 18 * std::cos(a);
    xy[2 * i + 1] = 20 + 18 * std::sin(a);
  }
  FillPolygon(c, xy, 5, Rgb(0xFFFFFF));
  // The centre is enclosed twice, an even count, so it stays empty; the pixel in the top arm is
  // enclosed once and is filled.
  EXPECT_EQ(Alpha(At(c, 20, 20)), 0);
  EXPECT_EQ(Alpha(At(c, 20, 6)), 255);
}

TEST(CanvasCoverage, PolygonEdgesAreSmoothAcrossRowsAsWellAsColumns) {
  // Edges a quarter of the way into a pixel, on all four sides.
  PixelCanvas c = MakeCanvas(12, 12);
  // The border pixels are covered by 0.75 along one axis, giving 255 * 0.75 = 191. The corner
  // pixel is cut on both axes: 255 * 0.75 * 0.75 = 143.
  const double xy[] = {2.25, 2.25, 9.75, 2.25, 9.75, 9.75, 2.25, 9.75};
  FillPolygon(c, xy, 4, Rgb(0xFFFFFF));
  EXPECT_NEAR(Alpha(At(c, 5, 2)), 191, 2);
  EXPECT_NEAR(Alpha(At(c, 5, 9)), 191, 2);
  EXPECT_NEAR(Alpha(At(c, 2, 5)), 191, 2);
  EXPECT_NEAR(Alpha(At(c, 2, 2)), 143, 2);
  EXPECT_EQ(Alpha(At(c, 5, 5)), 255);
}

TEST(CanvasSafety, BadOrOffCanvasShapesLeaveTheCanvasAlone) {
  const double big = 1e300;
  const double nanTri[] = {1, 1, kNaN, 5, 9, 9};
  const double farTri[] = {-big, -big, big, -big, 0, big};
  const double offTri[] = {-50, -50, -10, -60, -30, -20};
  // The null polygon is cast to a pointer type because a bare nullptr would fit both the double
  // and the Pt overload.
  void (*const cases[])(PixelCanvas&) = {
      [](PixelCanvas& c) { FillRect(c, kNaN, 0, 5, 5, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { FillRect(c, 2, 2, 0, 5, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { FillRect(c, 2, 2, -4, 5, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { FillRect(c, 40, 40, 5, 5, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { FillGradientRect(c, -30, 0, 10, kInf, Rgb(0xFF), Rgb(0xFF00)); },
      [](PixelCanvas& c) { FillRoundRect(c, 1, 1, 8, 8, kNaN, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { FillRoundRect(c, 1, 1, 8, -8, 2, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { FillEllipse(c, 5, 5, 0, 3, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { FillEllipse(c, -100, 5, 3, 3, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { FillEllipse(c, 5, kInf, 3, 3, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { StrokeLine(c, 0, 0, kNaN, 9, 2, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { StrokeLine(c, 0, 0, 9, 9, 0, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { StrokeLine(c, -90, -90, -40, -60, 3, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { StrokeRoundRect(c, 1, 1, 8, 8, 2, -1, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { StrokeEllipse(c, 5, 5, 4, 4, kNaN, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { FillPolygon(c, static_cast<const double*>(nullptr), 3, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) {
        const double two[] = {0, 0, 9, 9};
        FillPolygon(c, two, 2, Rgb(0xFFFFFF));
      },
      [](PixelCanvas& c) { DrawBlockText(c, "LOCKDOWN", kNaN, 2, 5, 1, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { DrawBlockText(c, "LOCKDOWN", 2, 2, -5, 1, Rgb(0xFFFFFF)); },
      [](PixelCanvas& c) { DrawBlockText(c, "LOCKDOWN", 2, 30, 5, 1, Rgb(0xFFFFFF)); },
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    PixelCanvas c = MakeCanvas(20, 20, 1, Rgb(0x203040));
    // Comparing the whole buffer catches a change to any pixel, not just those near the intended
    // shape.
    const std::vector<uint32_t> before = c.pixels;
    cases[i](c);
    EXPECT_EQ(c.pixels, before) << "case " << i;
  }
  const double* const polygons[] = {nanTri, farTri, offTri};
  for (const double* xy : polygons) {
    PixelCanvas c = MakeCanvas(20, 20, 1, Rgb(0x203040));
    FillPolygon(c, xy, 3, Rgb(0xFF0000));
    // The huge triangle really does enclose the canvas, so painting it is legitimate. That case
    // only requires the call to cope with the extreme coordinates and return.
    if (xy != farTri) {
      EXPECT_EQ(c.pixels, std::vector<uint32_t>(400, Rgb(0x203040)));
    }
  }
}

TEST(CanvasSafety, ShapesStraddlingTheEdgesAreClipped) {
  // Each shape hangs over the left, top or bottom edge but stays clear of the right half, so a
  // negative x wrapping into the row above would show there; writes past either end of the
  // buffer are caught by the sanitizer.
  void (*const cases[])(PixelCanvas&) = {
      [](PixelCanvas& c) { FillRect(c, -5, -5, 12, 40, Rgb(0xFFFFFF, 200)); },
      [](PixelCanvas& c) { FillGradientRect(c, -9, 10, 14, 30, Rgb(0xFF0000), Rgb(0xFF)); },
      [](PixelCanvas& c) { FillRoundRect(c, -3, -6, 12, 30, 5, Rgb(0xFF0000)); },
      [](PixelCanvas& c) { FillEllipse(c, 1, 8, 9, 14, Rgb(0x00FF00)); },
      [](PixelCanvas& c) { StrokeLine(c, -4, 25, 8, -9, 4, Rgb(0x0000FF)); },
      [](PixelCanvas& c) { StrokeEllipse(c, 0, 16, 9, 9, 3, Rgb(0xFFFF00)); },
      [](PixelCanvas& c) { StrokeRoundRect(c, -6, -6, 14, 30, 3, 2, Rgb(0xFFFF00)); },
      [](PixelCanvas& c) {
        const double xy[] = {-9, -9, 10, 4, -2, 30};
        FillPolygon(c, xy, 3, Rgb(0x00FFFF, 128));
      },
      [](PixelCanvas& c) { DrawBlockText(c, "DAY", -40, -3, 21, 1, Rgb(0x808080)); },
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    // At scale 1.5, column 20 begins at 13.3 units. The widest of the geometric shapes, the
    // ellipse outline, ends at 10.5 units or 15.75 pixels, so the columns checked below should
    // stay empty.
    PixelCanvas c = MakeCanvas(32, 16, 1.5);
    cases[i](c);
    // Without this, a shape that painted nothing would pass the empty-columns check.
    EXPECT_GT(Ink(c), 0) << "case " << i;
    for (int y = 0; y < c.height; ++y) {
      // ASSERT leaves the test at the first stray pixel instead of reporting hundreds of them.
      for (int x = 20; x < c.width; ++x) ASSERT_EQ(At(c, x, y), 0u) << "case " << i;
    }
  }
}

TEST(CanvasText, WidthMatchesWhatIsDrawn) {
  struct Case {
    std::string text;
    double height, spacing;
  };
  const Case cases[] = {{"CELLBLOCK", 21, 2},
                        {"do your time.", 14, 1.5},
                        {"100% ?!", 7, 0},
                        {"A", 35, 9},
                        {"", 10, 3}};
  for (const Case& t : cases) {
    PixelCanvas c = MakeCanvas(400, 50);
    const double drawn = DrawBlockText(c, t.text, 3, 2, t.height, t.spacing, Rgb(0xFFFFFF));
    EXPECT_DOUBLE_EQ(drawn, BlockTextWidth(t.text, t.height, t.spacing)) << t.text;
    // Starting values lie outside the canvas on opposite sides, so the first inked pixel replaces
    // both, and right stays -1 if nothing was drawn.
    int left = c.width, right = -1;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        if (Alpha(At(c, x, y)) > 0) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    if (t.text.empty()) {
      EXPECT_EQ(drawn, 0);
      EXPECT_EQ(right, -1);
      continue;
    }
    // The ink runs from the pen position to the reported width.
    EXPECT_EQ(left, 3) << t.text;
    // right is the last inked column, so one is added to get the end of the ink. The reported
    // width must leave out the gap after the last letter: "A" with spacing 9 would otherwise miss
    // by 9.
    EXPECT_NEAR(right + 1, 3 + drawn, 1) << t.text;
  }
  // Zero spacing matters here: the gap is given in units and would not double along with the
  // height.
  EXPECT_DOUBLE_EQ(BlockTextWidth("WALL", 28, 0), 2 * BlockTextWidth("WALL", 14, 0));
  EXPECT_GT(BlockTextWidth("M", 14, 0), BlockTextWidth("I", 14, 0));
}

TEST(CanvasText, LowerCaseAndUnknownCharactersMapToCapitalsAndSpaces) {
  const auto paint = [](const std::string& text) {
    PixelCanvas c = MakeCanvas(200, 24);
    DrawBlockText(c, text, 1, 1, 14, 2, Rgb(0xFFFFFF));
    return c.pixels;
  };
  EXPECT_EQ(paint("shiv"), paint("SHIV"));
  EXPECT_EQ(paint("A#B"), paint("A B"));
  // The accented letter is two bytes in UTF-8 yet must become a single space, so decoding byte by
  // byte would shift the B.
  EXPECT_EQ(paint("A\u00E9B"), paint("A B"));
  EXPECT_EQ(BlockTextWidth("A#B", 14, 2), BlockTextWidth("A B", 14, 2));
  EXPECT_NE(paint("O"), paint("0"));
  std::vector<uint32_t> blank(200 * 24, 0);
  EXPECT_EQ(paint("   "), blank);
  // Unknown characters come out blank, so ink here proves that each mark has a glyph of its own.
  for (const char* mark : {".", ",", "!", "?", "-", "'", ":", "/", "%"}) {
    EXPECT_NE(paint(mark), blank) << mark;
  }
}

TEST(CanvasFinish, GrainIsRepeatableAndBounded) {
  PixelCanvas base = MakeCanvas(64, 48, 1, Rgb(0x808080));
  // The top rows are see-through or empty, which grain must not touch.
  for (int i = 0; i < 64 * 8; ++i) base.pixels[i] = i % 2 ? Rgb(0x808080, 120) : 0u;
  // All three start from the same pixels, so differences between them can come only from the seed.
  PixelCanvas a = base, b = base, other = base;
  Grain(a, 6, 77);
  Grain(b, 6, 77);
  Grain(other, 6, 78);
  EXPECT_EQ(a.pixels, b.pixels);
  EXPECT_NE(a.pixels, other.pixels);
  double sum = 0;
  int changed = 0, n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    if (Alpha(base.pixels[i]) != 255) {
      EXPECT_EQ(a.pixels[i], base.pixels[i]);
      continue;
    }
    // The base grey is mid-range, so a shift of up to 6 either way cannot be clamped and bias the
    // average.
    const int d = Red(a.pixels[i]) - 0x80;
    EXPECT_LE(std::abs(d), 6);
    EXPECT_EQ(Red(a.pixels[i]), Green(a.pixels[i]));
    EXPECT_EQ(Alpha(a.pixels[i]), 255);
    sum += d;
    changed += d != 0;
    ++n;
  }
  // The opaque part is 40 rows of 64, or 2560 pixels, enough for an unbiased grain to average
  // close to zero.
  EXPECT_NEAR(sum / n, 0, 0.5);
  EXPECT_GT(changed, n / 2);
}

TEST(CanvasFinish, VignetteDarkensTheCornersOnly) {
  // The partial alpha shows that darkening changes the colour channels and leaves transparency as
  // it was.
  PixelCanvas c = MakeCanvas(60, 40, 1, Rgb(0xC0C0C0, 200));
  Vignette(c, 0.6);
  EXPECT_EQ(At(c, 30, 20), Rgb(0xC0C0C0, 200));
  EXPECT_LT(Red(At(c, 0, 0)), 0xC0 * 0.5);
  // The corner is farther from the centre than the middle of the left edge, so it must be the
  // darker of the two.
  EXPECT_LT(Red(At(c, 0, 0)), Red(At(c, 0, 20)));
  EXPECT_LT(Red(At(c, 0, 20)), 0xC0);
  EXPECT_EQ(Alpha(At(c, 0, 0)), 200);
}

TEST(CanvasColours, MixAndShadeClampTheirInputs) {
  // Channels mix independently, without weighting by alpha: 0xFF halves to 127.5 and rounds up to
  // 0x80, while 0x80 and 0x40 halve to 0x40 and 0x20.
  EXPECT_EQ(MixColour(Rgb(0x000000, 0), Rgb(0xFF8040), 0.5), 0x80804020u);
  EXPECT_EQ(MixColour(Rgb(0x102030), Rgb(0xFFFFFF), -2), Rgb(0x102030));
  EXPECT_EQ(MixColour(Rgb(0x102030), Rgb(0xFFFFFF), 7), Rgb(0xFFFFFF));
  // 0x80 * 1.5 is 0xC0 and 0x20 * 1.5 is 0x30, but 0xC0 * 1.5 is 288 and stops at 255. The alpha
  // of 90 is not scaled.
  EXPECT_EQ(ShadeColour(Rgb(0x80C020, 90), 1.5), Rgb(0xC0FF30, 90));
  EXPECT_EQ(ShadeColour(Rgb(0x80C020), -1), Rgb(0x000000));
}

}  // namespace
