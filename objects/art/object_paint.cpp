/*
 * Draws inked shapes for the object pictures and makes damaged or turned copies of finished
 * canvases. The Kit methods add their origin to local coordinates and pass the work on to the
 * platform's fill and stroke calls. WreckPicture either draws cracks over a picture or masks it
 * into two halves along CrackX, and moves pieces with TurnedOver, which reads its source through
 * Sample and blends it onto the target. Callers give units, while CrackX and Sample work in
 * pixels.
 */
#include "objects/art/object_paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace object_art {

namespace {

// One pixel of a straight-alpha canvas, sampled between pixels (transparent outside).
uint32_t Sample(const PixelCanvas& c, double x, double y) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  double acc[4] = {0, 0, 0, 0};
  double weight = 0;
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) {
      const int px = x0 + i, py = y0 + j;
      const double k = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
      if (px < 0 || py < 0 || px >= c.width || py >= c.height || k <= 0) continue;
      const uint32_t v = c.pixels[static_cast<size_t>(py) * c.width + px];
      // Colour is weighted by alpha as well as by nearness, so transparent neighbours lend no tint
      // to an edge. Halfway between an opaque red pixel and an empty one, acc[0] is 127.5 and
      // acc[1] is 255 * 127.5, giving alpha 127 with red still 255.
      const double a = ((v >> 24) & 0xFF) * k;
      acc[0] += a;
      acc[1] += ((v >> 16) & 0xFF) * a;
      acc[2] += ((v >> 8) & 0xFF) * a;
      acc[3] += (v & 0xFF) * a;
      weight += k;
    }
  }
  // With no alpha gathered there is no colour to recover, and the division by acc[0] below must
  // not run.
  if (acc[0] <= 0 || weight <= 0) return 0;
  const auto ch = [&](double v) { return static_cast<uint32_t>(std::clamp(v / acc[0], 0.0, 255.0)); };
  const uint32_t alpha = static_cast<uint32_t>(std::clamp(acc[0], 0.0, 255.0));
  return (alpha << 24) | (ch(acc[1]) << 16) | (ch(acc[2]) << 8) | ch(acc[3]);
}

// Where a jagged crack crosses row y (pixels): a zigzag about splitX.
double CrackX(double splitX, double y, double scale, uint32_t seed) {
  // The zigzag has a corner at each multiple of 7 units. Neighbouring stretches hash the same
  // shared corner, so the line does not jump between them.
  const double step = 7 * scale;
  const int k = static_cast<int>(std::floor(y / step));
  const double f = y / step - k;
  const double a = HashRange(Hash(seed, k), -4, 4) * scale;
  const double b = HashRange(Hash(seed, k + 1), -4, 4) * scale;
  return splitX + a + (b - a) * f;
}

}  // namespace

void Kit::Box(double x, double y, double w, double h, uint32_t colour, double radius) const {
  const double s = 1;
  (void)s;
  FillRoundRect(*c, ox + x, oy + y, w, h, radius, colour);
  // Both strips thin out with the box: at height 4 the lit one is 1 unit and the shaded one 1.33,
  // so they do not meet. The ink goes on last, over the edges of the fills.
  FillRect(*c, ox + x + 1, oy + y + 1, w - 2, std::min(2.0, h / 4), Highlight(colour));
  FillRect(*c, ox + x + 1, oy + y + h - std::min(3.0, h / 3) - 0.5, w - 2, std::min(3.0, h / 3), Shadow(colour));
  StrokeRoundRect(*c, ox + x, oy + y, w, h, radius, kInkWidth, kInk);
}

void Kit::Flat(double x, double y, double w, double h, uint32_t colour) const {
  FillRect(*c, ox + x, oy + y, w, h, colour);
}

void Kit::Disc(double x, double y, double rx, double ry, uint32_t colour) const {
  FillEllipse(*c, ox + x, oy + y, rx, ry, colour);
  StrokeEllipse(*c, ox + x, oy + y, rx, ry, kInkWidth, kInk);
}

void Kit::Line(double x0, double y0, double x1, double y1, double w, uint32_t colour) const {
  StrokeLine(*c, ox + x0, oy + y0, ox + x1, oy + y1, w, colour);
}

void Kit::Shape(const Path& p, uint32_t colour) const {
  const Path q = Shifted(p, ox, oy);
  FillPolygon(*c, q, colour);
  StrokePath(*c, q, true, kInkWidth, kInk);
}

void Kit::Ring(double x, double y, double rx, double ry, double w, uint32_t colour) const {
  StrokeEllipse(*c, ox + x, oy + y, rx, ry, w, colour);
}

void WreckPicture(PixelCanvas& out, const PixelCanvas& whole, int w, double splitX, double baseY,
                  uint32_t debris, uint32_t seed) {
  // `out` must be a different canvas from `whole`, since it is overwritten here and then painted
  // from `whole` again below.
  out = whole;
  const double s = whole.scale;
  if (w == kWhole) return;
  if (w == kCracked || w == kLurch) {
    if (w == kLurch) {
      out = BlankLike(whole);
      TurnedOver(out, whole, splitX, baseY, splitX + 2, baseY, 9);
    }
    // Cracks run from the split line out over the picture.
    PixelCanvas cracks = BlankLike(whole);
    for (int n = 0; n < 5; ++n) {
      const double y0 = HashRange(Hash(seed, n, 1), 0.15, 0.9) * whole.height / s;
      double x = splitX, y = y0;
      for (int k = 0; k < 4; ++k) {
        const double nx = x + HashRange(Hash(seed, n, k + 7), -9, 9), ny = y + HashRange(Hash(seed, n, k + 3), -6, 6);
        StrokeLine(cracks, x, y, nx, ny, 1.1, Rgb(0x1D1917, 230));
        x = nx;
        y = ny;
      }
    }
    // The mask is `out`, not `whole`, because a lurched picture has already been turned by now.
    ClipTo(cracks, out);
    Over(out, cracks);
    return;
  }
  // Broken: each half falls away from the crack about its outer foot.
  const double tilt = w == kBroken ? 9 : 17;
  const double drop = w == kBroken ? 2 : 4;
  out = BlankLike(whole);
  const double cx = splitX * s, by = baseY * s;
  for (int side = -1; side <= 1; side += 2) {
    PixelCanvas half = whole;
    for (int y = 0; y < half.height; ++y) {
      const double crack = CrackX(cx, y, s, seed);
      for (int x = 0; x < half.width; ++x) {
        // Both halves lose the pixels within 1.2 units of the crack, which leaves a gap 2.4 units
        // wide before they tilt.
        const bool left = x < crack - 1.2 * s, right = x > crack + 1.2 * s;
        if ((side < 0 && !left) || (side > 0 && !right)) half.pixels[static_cast<size_t>(y) * half.width + x] = 0;
      }
    }
    // The outer foot of the half: where its picture meets the base line farthest from the crack.
    double foot = splitX;
    // Columns are searched from the outer side inwards, and alpha of 40 or less is passed over so
    // a faint fringe does not count as the foot. A half with nothing left keeps splitX.
    for (int x = 0; x < half.width; ++x) {
      const int xx = side < 0 ? x : half.width - 1 - x;
      bool any = false;
      for (int y = 0; y < half.height && !any; ++y) any = (half.pixels[static_cast<size_t>(y) * half.width + xx] >> 24) > 40;
      if (any) {
        foot = xx / s;
        break;
      }
    }
    // The sign of `side` tilts the left half anticlockwise and the right half clockwise, so their
    // tops part.
    TurnedOver(out, half, foot, baseY, foot + side * 1.5, baseY + drop * 0.3, side * tilt);
    (void)by;
  }
  // Splinters and shards at the feet of the wreck.
  for (int n = 0; n < (w == kBroken ? 6 : 11); ++n) {
    const double x = splitX + HashRange(Hash(seed, n, 21), -26, 26);
    const double y = baseY - HashRange(Hash(seed, n, 22), 0.5, 4);
    const double len = HashRange(Hash(seed, n, 23), 3, 8);
    const double a = HashRange(Hash(seed, n, 24), 0, std::numbers::pi);
    // The angle stays within half a turn, so splinters never point downwards. The thinner second
    // stroke leaves 0.5 units of ink showing on either side.
    StrokeLine(out, x, y, x + std::cos(a) * len, y - std::sin(a) * len * 0.3, 2.2, kInk);
    StrokeLine(out, x, y, x + std::cos(a) * len, y - std::sin(a) * len * 0.3, 1.2, debris);
  }
}

void TurnedOver(PixelCanvas& dst, const PixelCanvas& src, double sx, double sy, double dx, double dy,
                double degrees) {
  // Walking the destination and turning backwards leaves no holes, as a forward copy of turned
  // pixels could. The two canvases may have different scales, but must not be the same canvas.
  const double s = dst.scale;
  const double a = degrees * std::numbers::pi / 180, ca = std::cos(a), sa = std::sin(a);
  for (int y = 0; y < dst.height; ++y) {
    for (int x = 0; x < dst.width; ++x) {
      // Back from the destination pixel to the source point it shows.
      const double ux = (x + 0.5) / s - dx, uy = (y + 0.5) / s - dy;
      const double vx = ca * ux + sa * uy, vy = -sa * ux + ca * uy;
      const double px = (vx + sx) * src.scale - 0.5, py = (vy + sy) * src.scale - 0.5;
      if (px < -1 || py < -1 || px > src.width || py > src.height) continue;
      const uint32_t v = Sample(src, px, py);
      if ((v >> 24) == 0) continue;
      // The sampled alpha is passed as the blend amount, so the colour is made opaque first to
      // keep alpha from counting twice.
      BlendPixel(dst.pixels[static_cast<size_t>(y) * dst.width + x], v | 0xFF000000u, ((v >> 24) & 0xFF) / 255.0);
    }
  }
}

}  // namespace object_art
