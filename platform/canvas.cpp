// The painting primitives over cairo. Sections: cairo helpers; the block face; then the
// routines the header declares.
#include "platform/canvas.h"

#include <cairo.h>
#include <numbers>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Pixel coordinates further out than this are pulled in: cairo's fixed-point numbers reach
// about eight million, and no real picture is anywhere near this size.
constexpr double kFar = 1 << 20;

// True when the canvas can be painted at all.
bool Paintable(const PixelCanvas& c) {
  return c.width > 0 && c.height > 0 && c.top >= 0 && c.Rows() > 0 && c.End() <= c.height &&
         std::isfinite(c.scale) && c.scale > 0 &&
         c.pixels.size() >= static_cast<size_t>(c.width) * static_cast<size_t>(c.Rows());
}

// True when every value is a finite number.
template <typename... T>
bool AllFinite(T... v) {
  return (std::isfinite(v) && ...);
}

// A finite pixel coordinate pulled into the range cairo holds.
double Near(double v) { return std::clamp(v, -kFar, kFar); }

// Rounds and clamps a channel value to 0..255.
uint32_t Channel(double v) {
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return static_cast<uint32_t>(v + 0.5);
}

// Composites `colour` over one pixel with the given coverage ("source over", straight alpha).
void Blend(uint32_t& dst, uint32_t colour, double coverage) {
  if (!(coverage > 0)) return;
  if (coverage > 1) coverage = 1;
  const double sa = (colour >> 24) / 255.0 * coverage;
  if (sa <= 0) return;
  if (sa >= 1) {
    dst = colour | 0xFF000000u;
    return;
  }
  const double da = (dst >> 24) / 255.0;
  const double keep = da * (1 - sa);
  const double oa = sa + keep;
  if (oa <= 0) return;
  const auto mix = [&](int shift) {
    const double s = (colour >> shift) & 0xFF;
    const double d = (dst >> shift) & 0xFF;
    return Channel((s * sa + d * keep) / oa);
  };
  dst = (Channel(oa * 255) << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

// The pixel range [lo, hi) that a span of pixel coordinates [a, b) touches, clipped to [0, n).
void PixelRange(double a, double b, int n, int& lo, int& hi) {
  lo = static_cast<int>(std::floor(std::clamp(a, 0.0, static_cast<double>(n))));
  hi = static_cast<int>(std::ceil(std::clamp(b, 0.0, static_cast<double>(n))));
}

// The pixels a shape may touch: a box clipped to the canvas.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The box around pixel coordinates x0..x1, y0..y1, a pixel wider all round for the soft edge.
Box BoxAround(const PixelCanvas& c, double x0, double y0, double x1, double y1) {
  Box b;
  PixelRange(x0 - 1, x1 + 1, c.width, b.x0, b.x1);
  // Rows outside the canvas's band are left off.
  PixelRange(y0 - 1, y1 + 1, c.End(), b.y0, b.y1);
  b.y0 = std::max(b.y0, c.top);
  b.y1 = std::max(b.y1, b.y0);
  return b;
}

// The box around a set of pixel points, grown by `pad`.
Box BoxAround(const PixelCanvas& c, const Path& px, double pad) {
  if (px.empty()) return {};
  double x0 = px[0].x, x1 = x0, y0 = px[0].y, y1 = y0;
  for (const Pt& q : px) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return BoxAround(c, x0 - pad, y0 - pad, x1 + pad, y1 + pad);
}

// Fills the traced outline, even-odd or non-zero.
void FillTraced(cairo_t* cr, bool nonZero = false) {
  cairo_set_fill_rule(cr, nonZero ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
}

// Strokes the traced outline `width` pixels wide with round joins and ends.
void StrokeTraced(cairo_t* cr, double width) {
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Has cairo rasterise what `paint` traces and fills or strokes (pixel coordinates) into a
// coverage mask over the box, then composites through it the colour `colourAt` gives each pixel
// row. Cairo only measures coverage; compositing stays ours, so the canvas keeps straight alpha.
template <typename Paint, typename ColourAt>
void Cover(PixelCanvas& c, Box b, Paint paint, ColourAt colourAt) {
  if (b.x0 >= b.x1 || b.y0 >= b.y1) return;
  const int w = b.x1 - b.x0, h = b.y1 - b.y0;
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, w);
  std::vector<unsigned char> mask(static_cast<size_t>(stride) * h, 0);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(mask.data(), CAIRO_FORMAT_A8, w, h, stride);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, -b.x0, -b.y0);
  paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  for (int py = b.y0; py < b.y1; ++py) {
    const uint32_t colour = colourAt(py);
    if ((colour >> 24) == 0) continue;
    const bool opaque = (colour >> 24) == 255;
    const unsigned char* m = mask.data() + static_cast<size_t>(py - b.y0) * stride;
    uint32_t* row = c.Row(py) + b.x0;
    for (int i = 0; i < w; ++i) {
      if (m[i] == 0) continue;
      if (m[i] == 255 && opaque) {
        row[i] = colour;
      } else {
        Blend(row[i], colour, m[i] / 255.0);
      }
    }
  }
}

// One colour for every row.
auto Flat(uint32_t colour) {
  return [colour](int) { return colour; };
}

// Traces a closed outline of pixel points.
void TraceOutline(cairo_t* cr, const Pt* pts, int n) {
  if (n < 1) return;
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (int i = 1; i < n; ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_close_path(cr);
}

// Traces the pixel points [from, to] of a path (to wrapping round to the start) as an open or
// closed line; a single point still leaves a round dot when stroked.
void TraceLine(cairo_t* cr, const Path& px, size_t from, size_t to, bool closed) {
  const size_t n = px.size();
  cairo_move_to(cr, px[from % n].x, px[from % n].y);
  if (to == from) cairo_line_to(cr, px[from % n].x, px[from % n].y);
  for (size_t i = from + 1; i <= to && i < from + n + 1; ++i) cairo_line_to(cr, px[i % n].x, px[i % n].y);
  if (closed && n > 2) cairo_close_path(cr);
}

// Traces a rounded rectangle in pixels; the radius is already clamped to fit.
void TraceRoundRect(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1 - r, y0 + r, r, -std::numbers::pi / 2, 0);
  cairo_arc(cr, x1 - r, y1 - r, r, 0, std::numbers::pi / 2);
  cairo_arc(cr, x0 + r, y1 - r, r, std::numbers::pi / 2, std::numbers::pi);
  cairo_arc(cr, x0 + r, y0 + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
  cairo_close_path(cr);
}

// Traces an axis-aligned ellipse in pixels.
void TraceEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  // The path keeps the scaled shape; a stroke after this is as wide all round.
  cairo_restore(cr);
}

// A rectangle in asset units as pixels; false when it is not a finite, non-empty box.
bool RectPixels(const PixelCanvas& c, double x, double y, double w, double h, double& x0,
                double& y0, double& x1, double& y1) {
  const double s = c.scale;
  x0 = x * s;
  y0 = y * s;
  x1 = (x + w) * s;
  y1 = (y + h) * s;
  if (!AllFinite(x0, y0, x1, y1) || !(x1 > x0) || !(y1 > y0)) return false;
  x0 = Near(x0);
  y0 = Near(y0);
  x1 = Near(x1);
  y1 = Near(y1);
  return true;
}

// Points in asset units as pixels; false when any is not a number.
bool ToPixels(const PixelCanvas& c, const Pt* pts, int n, Path& out) {
  out.resize(n);
  for (int i = 0; i < n; ++i) {
    const double x = pts[i].x * c.scale, y = pts[i].y * c.scale;
    if (!AllFinite(x, y)) return false;
    out[i] = {Near(x), Near(y)};
  }
  return true;
}

// Fills a polygon of pixel points, even-odd.
void FillPixelPolygon(PixelCanvas& c, const Path& px, uint32_t colour) {
  Cover(c, BoxAround(c, px, 0), [&](cairo_t* cr) {
    TraceOutline(cr, px.data(), static_cast<int>(px.size()));
    FillTraced(cr);
  }, Flat(colour));
}

// ---- The block face -------------------------------------------------------------------------
// Glyphs sit in a box 7 units tall; strokes are kW thick. A stroke is either a rectangle
// (n == 2: x0, y0, x1, y1) or a polygon of n points.

struct Stroke {
  int n;
  double v[8];
};

// One character: its advance in glyph units and its strokes (unused ones have n == 0).
struct Glyph {
  char ch;
  double width;
  std::array<Stroke, 8> strokes;
};

// clang-format off
constexpr double kW = 1.3;                 // stroke weight
constexpr double kGap = 0.4;               // stencil bridge gap
constexpr double kChamfer = 0.34;          // corner cut on exposed rectangle corners
constexpr double kL = kW, kR = 5 - kW;     // inner edges of the left and right stems
constexpr double kT = kW, kB = 7 - kW;     // inner edges of the top and bottom bars
constexpr double kM0 = 3.5 - kW / 2, kM1 = 3.5 + kW / 2;  // the middle bar
constexpr double kC0 = 2.5 - kW / 2, kC1 = 2.5 + kW / 2;  // a centred stem
constexpr double kGl = 2.5 - kGap / 2, kGr = 2.5 + kGap / 2;  // sides of a centred gap
// clang-format on

// A rectangular stroke.
constexpr Stroke R(double x0, double y0, double x1, double y1) {
  return {2, {x0, y0, x1, y1, 0, 0, 0, 0}};
}
// A slanted stroke with a horizontal top edge [tx0, tx1] at ty and bottom edge [bx0, bx1] at by.
constexpr Stroke Slant(double tx0, double tx1, double ty, double bx0, double bx1, double by) {
  return {4, {tx0, ty, tx1, ty, bx1, by, bx0, by}};
}
// A triangular stroke.
constexpr Stroke Tri(double x0, double y0, double x1, double y1, double x2, double y2) {
  return {3, {x0, y0, x1, y1, x2, y2, 0, 0}};
}
// A four-cornered stroke.
constexpr Stroke Quad(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                      double y3) {
  return {4, {x0, y0, x1, y1, x2, y2, x3, y3}};
}

// clang-format off
constexpr Glyph kGlyphs[] = {
    {' ', 3, {}},
    {'A', 5, {R(0, 0, kL, 7), R(kR, 0, 5, 7), R(kL, 0, kGl, kT), R(kGr, 0, kR, kT),
              R(kL, kM0, kR, kM1)}},
    {'B', 5, {R(0, 0, kL, 7), R(kL + kGap, 0, 4.6, kT), R(3.3, kT, 4.6, kM0),
              R(kL + kGap, kM0, 5, kM1), R(kR, kM1, 5, kB), R(kL + kGap, kB, 5, 7)}},
    {'C', 5, {R(0, 0, kL, 7), R(kL, 0, 5, kT), R(kL, kB, 5, 7), R(kR, kT, 5, 2.3),
              R(kR, 4.7, 5, kB)}},
    {'D', 5, {R(0, 0, kL, 7), R(kL + kGap, 0, kR, kT), Tri(kR, 0, 5, kT, kR, kT),
              R(kR, kT, 5, kB), Tri(kR, kB, 5, kB, kR, 7), R(kL + kGap, kB, kR, 7)}},
    {'E', 5, {R(0, 0, kL, 7), R(kL, 0, 5, kT), R(kL, kM0, 4.2, kM1), R(kL, kB, 5, 7)}},
    {'F', 5, {R(0, 0, kL, 7), R(kL, 0, 5, kT), R(kL, kM0, 4.2, kM1)}},
    {'G', 5, {R(0, 0, kL, 7), R(kL, 0, 5, kT), R(kR, kT, 5, 2.3), R(kL, kB, 5, 7),
              R(kR, kM0, 5, kB), R(2.6, kM0, kR, kM1)}},
    {'H', 5, {R(0, 0, kL, 7), R(kR, 0, 5, 7), R(kL, kM0, kR, kM1)}},
    {'I', 3.3, {R(0, 0, 3.3, kT), R(1, kT, 2.3, kB), R(0, kB, 3.3, 7)}},
    {'J', 5, {R(kR, 0, 5, 7), R(0, kB, kR, 7), R(0, 4.6, kL, kB)}},
    {'K', 5, {R(0, 0, kL, 7), Quad(3.3, 0, 5, 0, 0.5, 5.43, 0.5, 3.38),
              Quad(0.5, 1.57, 5, 7, 3.3, 7, 0.5, 3.62)}},
    {'L', 4.6, {R(0, 0, kL, 7), R(kL, kB, 4.6, 7)}},
    {'M', 5, {R(0, 0, kL, 7), R(kR, 0, 5, 7), Slant(0, 1.6, 0, 1.7, 3.3, 5),
              Slant(3.4, 5, 0, 1.7, 3.3, 5)}},
    {'N', 5, {R(0, 0, kL, 7), R(kR, 0, 5, 7), Slant(0, 1.6, 0, 3.4, 5, 7)}},
    {'O', 5, {R(0, 0, kL, 7), R(kR, 0, 5, 7), R(kL, 0, kGl, kT), R(kGr, 0, kR, kT),
              R(kL, kB, kGl, 7), R(kGr, kB, kR, 7)}},
    {'P', 5, {R(0, 0, kL, 7), R(kL + kGap, 0, 5, kT), R(kR, kT, 5, kM0),
              R(kL + kGap, kM0, 5, kM1)}},
    {'Q', 5, {R(0, 0, kL, 7), R(kR, 0, 5, kB), R(kL, 0, kGl, kT), R(kGr, 0, kR, kT),
              R(kL, kB, 3.6, 7), Slant(2.3, 3.8, 4.3, 3.5, 5, 7)}},
    {'R', 5, {R(0, 0, kL, 7), R(kL + kGap, 0, 5, kT), R(kR, kT, 5, kM0),
              R(kL + kGap, kM0, 5, kM1), Slant(2.3, 3.8, kM1, 3.5, 5, 7)}},
    {'S', 5, {R(0, 0, 5, kT), R(kR, kT, 5, 2.1), R(0, kT, kL, kM0), R(0, kM0, 5, kM1),
              R(kR, kM1, 5, kB), R(0, 4.9, kL, kB), R(0, kB, 5, 7)}},
    {'T', 5, {R(0, 0, 5, kT), R(kC0, kT, kC1, 7)}},
    {'U', 5, {R(0, 0, kL, 7), R(kR, 0, 5, 7), R(kL, kB, kR, 7)}},
    {'V', 5, {Slant(0, 1.5, 0, 1.75, 3.25, 7), Slant(3.5, 5, 0, 1.75, 3.25, 7)}},
    {'W', 5, {R(0, 0, kL, 7), R(kR, 0, 5, 7), Slant(1.7, 3.3, 2, 0, 1.6, 7),
              Slant(1.7, 3.3, 2, 3.4, 5, 7)}},
    {'X', 5, {Slant(0, 1.6, 0, 3.4, 5, 7), Slant(3.4, 5, 0, 0, 1.6, 7)}},
    {'Y', 5, {Slant(0, 1.5, 0, 1.75, 3.25, 3.8), Slant(3.5, 5, 0, 1.75, 3.25, 3.8),
              R(1.75, 3.8, 3.25, 7)}},
    {'Z', 5, {R(0, 0, 5, kT), Slant(3.4, 5, kT, 0, 1.6, kB), R(0, kB, 5, 7)}},
    {'0', 5, {R(0, 0, kL, 7), R(kR, 0, 5, 7), R(kL, 0, kGl, kT), R(kGr, 0, kR, kT),
              R(kL, kB, kGl, 7), R(kGr, kB, kR, 7), R(kC0, 2.9, kC1, 4.1)}},
    {'1', 4, {R(1.35, 0, 2.65, kB), R(0.2, 0, 1.35, kT), R(0, kB, 4, 7)}},
    {'2', 5, {R(0, 0, 5, kT), R(0, kT, kL, 2.1), R(kR, kT, 5, kM0), R(0, kM0, 5, kM1),
              R(0, kM1, kL, kB), R(0, kB, 5, 7)}},
    {'3', 5, {R(0, 0, kR, kT), R(kR, 0, 5, 7), R(1.2, kM0, kR, kM1), R(0, kB, kR, 7)}},
    {'4', 5, {R(0, 0, kL, kM1), R(kL, kM0, 5, kM1), R(3.0, 0, 4.3, 7)}},
    {'5', 5, {R(0, 0, 5, kT), R(0, kT, kL, kM0), R(0, kM0, 5, kM1), R(kR, kM1, 5, kB),
              R(0, 4.9, kL, kB), R(0, kB, 5, 7)}},
    {'6', 5, {R(0, 0, kL, 7), R(kL, 0, 5, kT), R(kL, kM0, 5, kM1), R(kR, kM1, 5, kB),
              R(kL, kB, 5, 7)}},
    {'7', 5, {R(0, 0, 5, kT), Slant(3.5, 5, kT, 1.2, 2.7, 7)}},
    {'8', 5, {R(0, 0, kL, 7), R(kR, 0, 5, 7), R(kL, 0, kR, kT), R(kL, kM0, kR, kM1),
              R(kL, kB, kR, 7)}},
    {'9', 5, {R(0, 0, 5, kT), R(0, kT, kL, kM0), R(kR, kT, 5, 7), R(0, kM0, kR, kM1),
              R(0, kB, kR, 7)}},
    {'.', kW, {R(0, kB, kW, 7)}},
    {',', kW, {R(0, kB, kW, 7), Tri(0, 7, kW, 7, 0, 8.1)}},
    {'!', kW, {R(0, 0, kW, 4.7), R(0, kB, kW, 7)}},
    {'?', 5, {R(0, 0, 5, kT), R(0, kT, kL, 2.1), R(kR, kT, 5, kM1), R(kC0, kM0, kR, kM1),
              R(kC0, kM1, kC1, 4.9), R(kC0, kB, kC1, 7)}},
    {'-', 3.6, {R(0, kM0, 3.6, kM1)}},
    {'\'', kW, {R(0, 0, kW, 2.4)}},
    {':', kW, {R(0, 1.7, kW, 3.0), R(0, kB, kW, 7)}},
    {'/', 4, {Slant(2.5, 4, 0, 0, 1.5, 7)}},
    {'%', 5, {Slant(3.5, 5, 0, 0, 1.5, 7), R(0, 0, 1.7, 1.7), R(3.3, 5.3, 5, 7)}},
};
// clang-format on

// The glyph for one character: lower case as capitals, anything unknown as a space.
const Glyph& GlyphFor(char ch) {
  const char up = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
  for (const Glyph& g : kGlyphs) {
    if (g.ch == up) return g;
  }
  return kGlyphs[0];
}

// The glyphs of a string in order; a UTF-8 sequence counts as one unknown character.
std::vector<const Glyph*> GlyphsOf(const std::string& text) {
  std::vector<const Glyph*> out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x80 && byte < 0xC0) continue;
    out.push_back(&GlyphFor(ch));
  }
  return out;
}

// True when a glyph-space point lies strictly inside a stroke.
bool StrokeContains(const Stroke& p, double x, double y) {
  if (p.n == 2) return x > p.v[0] && x < p.v[2] && y > p.v[1] && y < p.v[3];
  bool inside = false;
  for (int i = 0, j = p.n - 1; i < p.n; j = i++) {
    const double xi = p.v[2 * i], yi = p.v[2 * i + 1], xj = p.v[2 * j], yj = p.v[2 * j + 1];
    if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi)) inside = !inside;
  }
  return inside;
}

// True when a point is inside any stroke of the glyph other than `self`.
bool OthersContain(const Glyph& g, int self, double x, double y) {
  for (int i = 0; i < static_cast<int>(g.strokes.size()); ++i) {
    if (i != self && g.strokes[i].n != 0 && StrokeContains(g.strokes[i], x, y)) return true;
  }
  return false;
}

// Adds the outlines of one glyph at pixel origin (ox, oy), `unit` pixels per glyph unit. A
// rectangle's corner is cut when nothing else of the glyph touches it, which bevels the outer
// corners and the ends of the stencil bridges.
void AddGlyph(cairo_t* cr, const Glyph& g, double ox, double oy, double unit) {
  constexpr double e = 0.05;
  Path pts;
  for (int i = 0; i < static_cast<int>(g.strokes.size()); ++i) {
    const Stroke& p = g.strokes[i];
    if (p.n == 0) continue;
    pts.clear();
    if (p.n == 2) {
      const double x0 = p.v[0], y0 = p.v[1], x1 = p.v[2], y1 = p.v[3];
      const double cut = std::min(kChamfer, 0.45 * std::min(x1 - x0, y1 - y0));
      // Corners clockwise from the top left, each with its outward direction.
      const double cx[4] = {x0, x1, x1, x0}, cy[4] = {y0, y0, y1, y1};
      const double dx[4] = {-1, 1, 1, -1}, dy[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        // Probing a little further inwards than outwards keeps a neighbour whose slanted edge
        // starts exactly at the corner from reading as a gap.
        const bool exposed = !OthersContain(g, i, cx[k] + dx[k] * e, cy[k] + dy[k] * e) &&
                             !OthersContain(g, i, cx[k] + dx[k] * e, cy[k] - dy[k] * 2 * e) &&
                             !OthersContain(g, i, cx[k] - dx[k] * 2 * e, cy[k] + dy[k] * e);
        if (!exposed) {
          pts.push_back({cx[k], cy[k]});
        } else if (k % 2 == 0) {
          // Arriving along a vertical side at the top-left and bottom-right corners.
          pts.push_back({cx[k], cy[k] - dy[k] * cut});
          pts.push_back({cx[k] - dx[k] * cut, cy[k]});
        } else {
          pts.push_back({cx[k] - dx[k] * cut, cy[k]});
          pts.push_back({cx[k], cy[k] - dy[k] * cut});
        }
      }
    } else {
      for (int k = 0; k < p.n; ++k) pts.push_back({p.v[2 * k], p.v[2 * k + 1]});
    }
    // Every outline must wind the same way for the non-zero union to hold.
    double area = 0;
    for (size_t k = 0; k < pts.size(); ++k) {
      const Pt& a = pts[k];
      const Pt& b = pts[(k + 1) % pts.size()];
      area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(pts.begin(), pts.end());
    for (Pt& q : pts) q = {ox + q.x * unit, oy + q.y * unit};
    TraceOutline(cr, pts.data(), static_cast<int>(pts.size()));
  }
}

// Width of a run of glyphs in asset units.
double GlyphRunWidth(const std::vector<const Glyph*>& glyphs, double height, double spacing) {
  if (glyphs.empty() || !std::isfinite(height) || height <= 0) return 0;
  if (!std::isfinite(spacing)) spacing = 0;
  double w = spacing * static_cast<double>(glyphs.size() - 1);
  for (const Glyph* g : glyphs) w += g->width * height / 7;
  return w;
}

}  // namespace

// Blends two colours channel by channel, alpha included.
void BlendPixel(uint32_t& dst, uint32_t colour, double coverage) { Blend(dst, colour, coverage); }

uint32_t MixColour(uint32_t a, uint32_t b, double t) {
  if (!(t > 0)) return a;
  if (t >= 1) return b;
  const auto mix = [&](int shift) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    return Channel(ca + (cb - ca) * t) << shift;
  };
  return mix(24) | mix(16) | mix(8) | mix(0);
}

// Darkens or brightens a colour, keeping its alpha.
uint32_t ShadeColour(uint32_t c, double f) {
  const auto shade = [&](int shift) { return Channel(((c >> shift) & 0xFF) * f) << shift; };
  return (c & 0xFF000000u) | shade(16) | shade(8) | shade(0);
}

// Sets every pixel to one colour, replacing what was there.
void ClearCanvas(PixelCanvas& c, uint32_t colour) {
  if (!Paintable(c)) return;
  std::fill(c.pixels.begin(), c.pixels.begin() + static_cast<size_t>(c.width) * c.Rows(), colour);
}

// Fills an axis-aligned rectangle.
void FillRect(PixelCanvas& c, double x, double y, double w, double h, uint32_t colour) {
  FillGradientRect(c, x, y, w, h, colour, colour);
}

// Fills a rectangle with a colour running from `top` to `bottom`.
void FillGradientRect(PixelCanvas& c, double x, double y, double w, double h, uint32_t top,
                      uint32_t bottom) {
  FillGradientRoundRect(c, x, y, w, h, 0, top, bottom);
}

// Fills a rectangle with circular corners.
void FillRoundRect(PixelCanvas& c, double x, double y, double w, double h, double radius,
                   uint32_t colour) {
  FillGradientRoundRect(c, x, y, w, h, radius, colour, colour);
}

// Fills a rectangle, its corners rounded, with a colour running from `top` to `bottom`.
void FillGradientRoundRect(PixelCanvas& c, double x, double y, double w, double h, double radius,
                           uint32_t top, uint32_t bottom) {
  double x0, y0, x1, y1;
  if (!Paintable(c) || !RectPixels(c, x, y, w, h, x0, y0, x1, y1)) return;
  const double rr = radius * c.scale;
  if (!std::isfinite(rr)) return;
  const double r = std::clamp(rr, 0.0, std::min(x1 - x0, y1 - y0) / 2);
  const double span = y1 - y0;
  Cover(c, BoxAround(c, x0, y0, x1, y1), [&](cairo_t* cr) {
    if (r > 0) {
      TraceRoundRect(cr, x0, y0, x1, y1, r);
    } else {
      cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    }
    FillTraced(cr);
  }, [&](int py) { return top == bottom ? top : MixColour(top, bottom, (py + 0.5 - y0) / span); });
}

// Fills an axis-aligned ellipse.
void FillEllipse(PixelCanvas& c, double cx, double cy, double rx, double ry, uint32_t colour) {
  if (!Paintable(c)) return;
  const double s = c.scale;
  const double pcx = cx * s, pcy = cy * s, prx = rx * s, pry = ry * s;
  if (!AllFinite(pcx, pcy, prx, pry) || !(prx > 0) || !(pry > 0)) return;
  const double x = Near(pcx), y = Near(pcy), ex = std::min(prx, kFar), ey = std::min(pry, kFar);
  Cover(c, BoxAround(c, x - ex, y - ey, x + ex, y + ey), [&](cairo_t* cr) {
    TraceEllipse(cr, x, y, ex, ey);
    FillTraced(cr);
  }, Flat(colour));
}

// Fills a polygon by the even-odd rule.
void FillPolygon(PixelCanvas& c, const double* xy, int n, uint32_t colour) {
  if (xy == nullptr || n < 3) return;
  Path pts(n);
  for (int i = 0; i < n; ++i) pts[i] = {xy[2 * i], xy[2 * i + 1]};
  FillPolygon(c, pts, colour);
}

void FillPolygon(PixelCanvas& c, const Pt* pts, int n, uint32_t colour) {
  if (!Paintable(c) || pts == nullptr || n < 3) return;
  Path px;
  if (!ToPixels(c, pts, n, px)) return;
  FillPixelPolygon(c, px, colour);
}

void FillPolygon(PixelCanvas& c, const Path& p, uint32_t colour) {
  FillPolygon(c, p.data(), static_cast<int>(p.size()), colour);
}

// Draws a round-capped line.
void StrokeLine(PixelCanvas& c, double x0, double y0, double x1, double y1, double width,
                uint32_t colour) {
  StrokePath(c, {{x0, y0}, {x1, y1}}, false, width, colour);
}

// Draws a polyline with round joins and ends as one shape.
void StrokePath(PixelCanvas& c, const Path& p, bool closed, double width, uint32_t colour) {
  if (!Paintable(c) || p.empty()) return;
  const double half = width * c.scale / 2;
  if (!std::isfinite(half) || !(half > 0)) return;
  Path px;
  if (!ToPixels(c, p.data(), static_cast<int>(p.size()), px)) return;
  Cover(c, BoxAround(c, px, half), [&](cairo_t* cr) {
    TraceLine(cr, px, 0, px.size() - 1, closed);
    StrokeTraced(cr, 2 * half);
  }, Flat(colour));
}

// Fills a polygon and the band its outline's stroke adds round it, in one mask.
void FillGrownPolygon(PixelCanvas& c, const Path& p, double grow, const std::vector<double>& weights,
                      uint32_t colour) {
  if (!Paintable(c) || p.size() < 3) return;
  Path px;
  if (!ToPixels(c, p.data(), static_cast<int>(p.size()), px)) return;
  const double g = grow * c.scale;
  if (!std::isfinite(g)) return;
  const bool weighted = weights.size() == px.size();
  const size_t n = px.size();
  const auto edgeWeight = [&](size_t i) { return std::min(weights[i], weights[(i + 1) % n]); };
  Cover(c, BoxAround(c, px, std::max(g, 0.0)), [&](cairo_t* cr) {
    TraceOutline(cr, px.data(), static_cast<int>(n));
    FillTraced(cr);
    if (!(g > 0)) return;
    if (!weighted) {
      TraceOutline(cr, px.data(), static_cast<int>(n));
      StrokeTraced(cr, 2 * g);
      return;
    }
    // Runs of edges that share a weight are stroked as one line each.
    for (size_t i = 0; i < n;) {
      const double w = edgeWeight(i);
      size_t k = i + 1;
      while (k < n && edgeWeight(k) == w) ++k;
      if (w > 0) {
        TraceLine(cr, px, i, k, false);
        StrokeTraced(cr, 2 * g * w);
      }
      i = k;
    }
  }, Flat(colour));
}

// Draws the border of a rounded rectangle, centred on its outline.
void StrokeRoundRect(PixelCanvas& c, double x, double y, double w, double h, double radius,
                     double width, uint32_t colour) {
  double x0, y0, x1, y1;
  if (!Paintable(c) || !RectPixels(c, x, y, w, h, x0, y0, x1, y1)) return;
  const double rr = radius * c.scale, half = width * c.scale / 2;
  if (!AllFinite(rr, half) || !(half > 0)) return;
  const double r = std::clamp(rr, 0.0, std::min(x1 - x0, y1 - y0) / 2);
  Cover(c, BoxAround(c, x0 - half, y0 - half, x1 + half, y1 + half), [&](cairo_t* cr) {
    TraceRoundRect(cr, x0, y0, x1, y1, r);
    StrokeTraced(cr, 2 * half);
  }, Flat(colour));
}

// Draws the border of an ellipse, centred on its outline.
void StrokeEllipse(PixelCanvas& c, double cx, double cy, double rx, double ry, double width,
                   uint32_t colour) {
  if (!Paintable(c)) return;
  const double s = c.scale;
  const double pcx = cx * s, pcy = cy * s, prx = rx * s, pry = ry * s, half = width * s / 2;
  if (!AllFinite(pcx, pcy, prx, pry, half) || !(prx > 0) || !(pry > 0) || !(half > 0)) return;
  const double x = Near(pcx), y = Near(pcy), ex = std::min(prx, kFar), ey = std::min(pry, kFar);
  const double padX = ex + half, padY = ey + half;
  Cover(c, BoxAround(c, x - padX, y - padY, x + padX, y + padY), [&](cairo_t* cr) {
    TraceEllipse(cr, x, y, ex, ey);
    StrokeTraced(cr, 2 * half);
  }, Flat(colour));
}

// Draws a line of the block face as one filled outline so touching strokes show no seams.
double DrawBlockText(PixelCanvas& c, const std::string& text, double x, double y, double height,
                     double spacing, uint32_t colour) {
  const std::vector<const Glyph*> glyphs = GlyphsOf(text);
  const double width = GlyphRunWidth(glyphs, height, spacing);
  if (width == 0 || !Paintable(c)) return width;
  const double s = c.scale;
  if (!std::isfinite(spacing)) spacing = 0;
  const double unit = height / 7;
  // The comma's tail reaches below the line.
  const double x0 = x * s, y0 = y * s, x1 = (x + width) * s, y1 = (y + height * 1.2) * s;
  if (!AllFinite(x0, y0, x1, y1)) return width;
  Cover(c, BoxAround(c, Near(x0), Near(y0), Near(x1), Near(y1)), [&](cairo_t* cr) {
    double pen = x;
    for (const Glyph* g : glyphs) {
      AddGlyph(cr, *g, Near(pen * s), Near(y * s), unit * s);
      pen += g->width * unit + spacing;
    }
    FillTraced(cr, true);
  }, Flat(colour));
  return width;
}

// Width a line of the block face takes, without drawing it.
double BlockTextWidth(const std::string& text, double height, double spacing) {
  return GlyphRunWidth(GlyphsOf(text), height, spacing);
}

// Mixes up to three numbers into one well-spread hash.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ c * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// A hash spread over a range.
double HashRange(uint32_t h, double lo, double hi) {
  return lo + (hi - lo) * ((h & 0xFFFFFF) / static_cast<double>(0xFFFFFF));
}

// Darkens the canvas towards its edges and corners.
void Vignette(PixelCanvas& c, double strength) {
  if (!Paintable(c) || !(strength > 0)) return;
  strength = std::min(strength, 1.0);
  const double hw = c.width / 2.0, hh = c.height / 2.0;
  for (int py = c.top; py < c.End(); ++py) {
    const double ny = (py + 0.5 - hh) / hh;
    uint32_t* row = c.Row(py);
    for (int px = 0; px < c.width; ++px) {
      const double nx = (px + 0.5 - hw) / hw;
      // Normalised so the corners are 1; the centre third is left alone.
      const double r = std::sqrt((nx * nx + ny * ny) / 2);
      double t = std::clamp((r - 0.35) / 0.65, 0.0, 1.0);
      t = t * t * (3 - 2 * t);
      if (t > 0) row[px] = ShadeColour(row[px], 1 - strength * t);
    }
  }
}

// Adds film grain to the opaque pixels, the same pattern for the same seed.
void Grain(PixelCanvas& c, double amount, uint32_t seed) {
  if (!Paintable(c) || !std::isfinite(amount) || amount == 0) return;
  for (int py = c.top; py < c.End(); ++py) {
    uint32_t* row = c.Row(py);
    for (int px = 0; px < c.width; ++px) {
      uint32_t& p = row[px];
      if ((p >> 24) != 255) continue;
      // One offset for all three channels keeps the grain grey rather than speckled colour.
      const double n = (Hash(px, py, seed) >> 8) / 8388607.5 - 1;
      const double delta = n * amount;
      const auto add = [&](int shift) { return Channel(((p >> shift) & 0xFF) + delta) << shift; };
      p = 0xFF000000u | add(16) | add(8) | add(0);
    }
  }
}
