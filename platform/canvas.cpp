#include "platform/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Vertices further out than this many pixels are pulled in so slope arithmetic cannot overflow;
// no real picture is anywhere near that size.
constexpr double kFar = 1e9;
// Sub-scanlines per pixel row when filling polygons; each one is covered exactly along x.
constexpr int kSubRows = 16;

struct Point {
  double x, y;
};

// True when the canvas can be painted at all.
bool Paintable(const PixelCanvas& c) {
  return c.width > 0 && c.height > 0 && std::isfinite(c.scale) && c.scale > 0 &&
         c.pixels.size() >= static_cast<size_t>(c.width) * static_cast<size_t>(c.height);
}

// True when every value is a finite number.
template <typename... T>
bool AllFinite(T... v) {
  return (std::isfinite(v) && ...);
}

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

// How much of the unit interval [i, i + 1] lies inside [a, b].
double Overlap(int i, double a, double b) {
  return std::max(0.0, std::min(i + 1.0, b) - std::max(static_cast<double>(i), a));
}

// How much of the pixel-wide window centred on signed distance d lies inside the shape.
double FillCoverage(double d) { return std::clamp(0.5 - d, 0.0, 1.0); }

// How much of the pixel-wide window centred on signed distance d lies inside a band of
// half-width h around the outline.
double BandCoverage(double d, double h) {
  return std::clamp(std::min(d + 0.5, h) - std::max(d - 0.5, -h), 0.0, 1.0);
}

// Signed distance in pixels from p to a rounded box centred at the origin.
double RoundBoxDistance(double px, double py, double hw, double hh, double r) {
  const double qx = std::abs(px) - (hw - r);
  const double qy = std::abs(py) - (hh - r);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

// Approximate signed distance in pixels from p to an ellipse centred at the origin; exact for
// circles and within a small fraction of a pixel near the outline otherwise.
double EllipseDistance(double px, double py, double rx, double ry) {
  if (rx == ry) return std::sqrt(px * px + py * py) - rx;
  const double ux = px / rx, uy = py / ry;
  const double k0 = std::sqrt(ux * ux + uy * uy);
  const double vx = ux / rx, vy = uy / ry;
  const double k1 = std::sqrt(vx * vx + vy * vy);
  if (k1 <= 0) return -std::min(rx, ry);
  return k0 * (k0 - 1) / k1;
}

// Runs `coverage(px, py)` over every pixel of a clipped box and composites the colour with it.
template <typename F>
void PaintBox(PixelCanvas& c, double x0, double y0, double x1, double y1, uint32_t colour,
              F coverage) {
  int ix0, ix1, iy0, iy1;
  PixelRange(x0, x1, c.width, ix0, ix1);
  PixelRange(y0, y1, c.height, iy0, iy1);
  for (int py = iy0; py < iy1; ++py) {
    uint32_t* row = c.pixels.data() + static_cast<size_t>(py) * c.width;
    for (int px = ix0; px < ix1; ++px) Blend(row[px], colour, coverage(px + 0.5, py + 0.5));
  }
}

struct Edge {
  double x0, y0, x1, y1;  // y0 < y1
  int dir;                // +1 when the outline runs downwards there
};

// Adds the edges of one closed outline (pixel coordinates) to a list.
void AddOutline(std::vector<Edge>& edges, const Point* pts, int n) {
  for (int i = 0; i < n; ++i) {
    Point a = pts[i], b = pts[(i + 1) % n];
    if (a.y == b.y) continue;
    if (a.y < b.y) {
      edges.push_back({a.x, a.y, b.x, b.y, 1});
    } else {
      edges.push_back({b.x, b.y, a.x, a.y, -1});
    }
  }
}

// Fills the region bounded by a set of edges, even-odd or non-zero, with exact horizontal
// coverage on kSubRows sub-scanlines per row; interiors cost one add per pixel.
void FillEdges(PixelCanvas& c, std::vector<Edge>& edges, bool nonZero, uint32_t colour) {
  if (edges.empty() || (colour >> 24) == 0) return;
  double minX = edges[0].x0, maxX = minX, minY = edges[0].y0, maxY = edges[0].y1;
  for (const Edge& e : edges) {
    minX = std::min({minX, e.x0, e.x1});
    maxX = std::max({maxX, e.x0, e.x1});
    minY = std::min(minY, e.y0);
    maxY = std::max(maxY, e.y1);
  }
  int bx0, bx1, by0, by1;
  PixelRange(minX, maxX, c.width, bx0, bx1);
  PixelRange(minY, maxY, c.height, by0, by1);
  if (bx0 >= bx1 || by0 >= by1) return;
  const int nx = bx1 - bx0;
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  std::vector<double> cover(nx + 1), step(nx + 2);
  std::vector<const Edge*> active;
  struct Crossing {
    double x;
    int dir;
  };
  std::vector<Crossing> crossings;
  size_t next = 0;
  const double weight = 1.0 / kSubRows;
  const auto span = [&](double a, double b) {
    a = std::clamp(a - bx0, 0.0, static_cast<double>(nx));
    b = std::clamp(b - bx0, 0.0, static_cast<double>(nx));
    if (!(b > a)) return;
    const int ia = static_cast<int>(a), ib = static_cast<int>(b);
    if (ia == ib) {
      cover[ia] += (b - a) * weight;
      return;
    }
    cover[ia] += (ia + 1 - a) * weight;
    step[ia + 1] += weight;
    step[ib] -= weight;
    cover[ib] += (b - ib) * weight;
  };
  for (int py = by0; py < by1; ++py) {
    while (next < edges.size() && edges[next].y0 < py + 1) active.push_back(&edges[next++]);
    std::erase_if(active, [py](const Edge* e) { return e->y1 <= py; });
    if (active.empty()) continue;
    std::fill(cover.begin(), cover.end(), 0.0);
    std::fill(step.begin(), step.end(), 0.0);
    for (int k = 0; k < kSubRows; ++k) {
      const double sy = py + (k + 0.5) * weight;
      crossings.clear();
      for (const Edge* e : active) {
        if (sy < e->y0 || sy >= e->y1) continue;
        const double t = (sy - e->y0) / (e->y1 - e->y0);
        crossings.push_back({e->x0 + t * (e->x1 - e->x0), e->dir});
      }
      std::sort(crossings.begin(), crossings.end(),
                [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
      if (nonZero) {
        int winding = 0;
        double start = 0;
        for (const Crossing& x : crossings) {
          const int before = winding;
          winding += x.dir;
          if (before == 0 && winding != 0) start = x.x;
          if (before != 0 && winding == 0) span(start, x.x);
        }
      } else {
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
          span(crossings[i].x, crossings[i + 1].x);
      }
    }
    uint32_t* row = c.pixels.data() + static_cast<size_t>(py) * c.width + bx0;
    double run = 0;
    for (int i = 0; i < nx; ++i) {
      run += step[i];
      const double a = cover[i] + run;
      if (a > 1e-9) Blend(row[i], colour, a > 0.9999 ? 1.0 : a);
    }
  }
}

// Converts outline points in asset units to pixels; false when any is not a number.
bool ToPixels(const PixelCanvas& c, const double* xy, int n, std::vector<Point>& out) {
  out.resize(n);
  for (int i = 0; i < n; ++i) {
    const double x = xy[2 * i] * c.scale, y = xy[2 * i + 1] * c.scale;
    if (!AllFinite(x, y)) return false;
    out[i] = {std::clamp(x, -kFar, kFar), std::clamp(y, -kFar, kFar)};
  }
  return true;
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
void AddGlyph(std::vector<Edge>& edges, const Glyph& g, double ox, double oy, double unit) {
  constexpr double e = 0.05;
  std::vector<Point> pts;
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
      const Point& a = pts[k];
      const Point& b = pts[(k + 1) % pts.size()];
      area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(pts.begin(), pts.end());
    for (Point& q : pts) q = {ox + q.x * unit, oy + q.y * unit};
    AddOutline(edges, pts.data(), static_cast<int>(pts.size()));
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

// A small integer hash of a pixel position and a seed.
uint32_t PixelHash(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = x * 0x9E3779B1u ^ (y + 0x7F4A7C15u) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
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
  std::fill(c.pixels.begin(), c.pixels.begin() + static_cast<size_t>(c.width) * c.height, colour);
}

// Fills an axis-aligned rectangle with exact edge coverage.
void FillRect(PixelCanvas& c, double x, double y, double w, double h, uint32_t colour) {
  FillGradientRect(c, x, y, w, h, colour, colour);
}

// Fills a rectangle with a colour running from `top` to `bottom`.
void FillGradientRect(PixelCanvas& c, double x, double y, double w, double h, uint32_t top,
                      uint32_t bottom) {
  if (!Paintable(c)) return;
  const double s = c.scale;
  const double x0 = x * s, y0 = y * s, x1 = (x + w) * s, y1 = (y + h) * s;
  if (!AllFinite(x0, y0, x1, y1) || !(x1 > x0) || !(y1 > y0)) return;
  int ix0, ix1, iy0, iy1;
  PixelRange(x0, x1, c.width, ix0, ix1);
  PixelRange(y0, y1, c.height, iy0, iy1);
  if (ix0 >= ix1 || iy0 >= iy1) return;
  // Coverage is separable: a column share times a row share.
  std::vector<double> colCover(ix1 - ix0);
  for (int px = ix0; px < ix1; ++px) colCover[px - ix0] = Overlap(px, x0, x1);
  for (int py = iy0; py < iy1; ++py) {
    const double rowCover = Overlap(py, y0, y1);
    const uint32_t colour = MixColour(top, bottom, (py + 0.5 - y0) / (y1 - y0));
    uint32_t* row = c.pixels.data() + static_cast<size_t>(py) * c.width;
    if (rowCover >= 1 && (colour >> 24) == 255) {
      for (int px = ix0; px < ix1; ++px) {
        const double a = colCover[px - ix0];
        if (a >= 1) {
          row[px] = colour;
        } else {
          Blend(row[px], colour, a);
        }
      }
      continue;
    }
    for (int px = ix0; px < ix1; ++px) Blend(row[px], colour, colCover[px - ix0] * rowCover);
  }
}

// Fills a rectangle with circular corners.
void FillRoundRect(PixelCanvas& c, double x, double y, double w, double h, double radius,
                   uint32_t colour) {
  if (!Paintable(c)) return;
  const double s = c.scale;
  const double x0 = x * s, y0 = y * s, x1 = (x + w) * s, y1 = (y + h) * s, rr = radius * s;
  if (!AllFinite(x0, y0, x1, y1, rr) || !(x1 > x0) || !(y1 > y0)) return;
  const double hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
  const double cx = x0 + hw, cy = y0 + hh;
  const double r = std::clamp(rr, 0.0, std::min(hw, hh));
  PaintBox(c, x0, y0, x1, y1, colour, [&](double px, double py) {
    const double d = RoundBoxDistance(px - cx, py - cy, hw, hh, r);
    if (d < -0.5) return 1.0;
    // The box share caps the distance estimate for shapes thinner than a pixel.
    const double box =
        Overlap(static_cast<int>(px), x0, x1) * Overlap(static_cast<int>(py), y0, y1);
    return std::min(FillCoverage(d), box);
  });
}

// Fills an axis-aligned ellipse.
void FillEllipse(PixelCanvas& c, double cx, double cy, double rx, double ry, uint32_t colour) {
  if (!Paintable(c)) return;
  const double s = c.scale;
  const double pcx = cx * s, pcy = cy * s, prx = rx * s, pry = ry * s;
  if (!AllFinite(pcx, pcy, prx, pry) || !(prx > 0) || !(pry > 0)) return;
  const double x0 = pcx - prx, x1 = pcx + prx, y0 = pcy - pry, y1 = pcy + pry;
  PaintBox(c, x0, y0, x1, y1, colour, [&](double px, double py) {
    const double d = EllipseDistance(px - pcx, py - pcy, prx, pry);
    if (d < -0.5) return 1.0;
    const double box =
        Overlap(static_cast<int>(px), x0, x1) * Overlap(static_cast<int>(py), y0, y1);
    return std::min(FillCoverage(d), box);
  });
}

// Fills a polygon by the even-odd rule.
void FillPolygon(PixelCanvas& c, const double* xy, int n, uint32_t colour) {
  if (!Paintable(c) || xy == nullptr || n < 3) return;
  std::vector<Point> pts;
  if (!ToPixels(c, xy, n, pts)) return;
  std::vector<Edge> edges;
  AddOutline(edges, pts.data(), n);
  FillEdges(c, edges, false, colour);
}

// Draws a round-capped line.
void StrokeLine(PixelCanvas& c, double x0, double y0, double x1, double y1, double width,
                uint32_t colour) {
  if (!Paintable(c)) return;
  const double s = c.scale;
  const double ax = x0 * s, ay = y0 * s, bx = x1 * s, by = y1 * s, half = width * s / 2;
  if (!AllFinite(ax, ay, bx, by, half) || !(half > 0)) return;
  const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  const double pad = half + 1;
  PaintBox(c, std::min(ax, bx) - pad, std::min(ay, by) - pad, std::max(ax, bx) + pad,
           std::max(ay, by) + pad, colour, [&](double px, double py) {
             const double t =
                 len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0.0;
             const double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
             return BandCoverage(std::sqrt(ex * ex + ey * ey), half);
           });
}

// Draws the border of a rounded rectangle, centred on its outline.
void StrokeRoundRect(PixelCanvas& c, double x, double y, double w, double h, double radius,
                     double width, uint32_t colour) {
  if (!Paintable(c)) return;
  const double s = c.scale;
  const double x0 = x * s, y0 = y * s, x1 = (x + w) * s, y1 = (y + h) * s, rr = radius * s;
  const double half = width * s / 2;
  if (!AllFinite(x0, y0, x1, y1, rr, half) || !(x1 > x0) || !(y1 > y0) || !(half > 0)) return;
  const double hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
  const double cx = x0 + hw, cy = y0 + hh;
  const double r = std::clamp(rr, 0.0, std::min(hw, hh));
  const double pad = half + 1;
  PaintBox(c, x0 - pad, y0 - pad, x1 + pad, y1 + pad, colour, [&](double px, double py) {
    return BandCoverage(RoundBoxDistance(px - cx, py - cy, hw, hh, r), half);
  });
}

// Draws the border of an ellipse, centred on its outline.
void StrokeEllipse(PixelCanvas& c, double cx, double cy, double rx, double ry, double width,
                   uint32_t colour) {
  if (!Paintable(c)) return;
  const double s = c.scale;
  const double pcx = cx * s, pcy = cy * s, prx = rx * s, pry = ry * s, half = width * s / 2;
  if (!AllFinite(pcx, pcy, prx, pry, half) || !(prx > 0) || !(pry > 0) || !(half > 0)) return;
  const double padX = prx + half + 1, padY = pry + half + 1;
  PaintBox(c, pcx - padX, pcy - padY, pcx + padX, pcy + padY, colour, [&](double px, double py) {
    return BandCoverage(EllipseDistance(px - pcx, py - pcy, prx, pry), half);
  });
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
  if (!AllFinite(x * s, y * s, (x + width) * s, (y + height) * s)) return width;
  std::vector<Edge> edges;
  double pen = x;
  for (const Glyph* g : glyphs) {
    AddGlyph(edges, *g, std::clamp(pen * s, -kFar, kFar), std::clamp(y * s, -kFar, kFar), unit * s);
    pen += g->width * unit + spacing;
  }
  FillEdges(c, edges, true, colour);
  return width;
}

// Width a line of the block face takes, without drawing it.
double BlockTextWidth(const std::string& text, double height, double spacing) {
  return GlyphRunWidth(GlyphsOf(text), height, spacing);
}

// Darkens the canvas towards its edges and corners.
void Vignette(PixelCanvas& c, double strength) {
  if (!Paintable(c) || !(strength > 0)) return;
  strength = std::min(strength, 1.0);
  const double hw = c.width / 2.0, hh = c.height / 2.0;
  for (int py = 0; py < c.height; ++py) {
    const double ny = (py + 0.5 - hh) / hh;
    uint32_t* row = c.pixels.data() + static_cast<size_t>(py) * c.width;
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
  for (int py = 0; py < c.height; ++py) {
    uint32_t* row = c.pixels.data() + static_cast<size_t>(py) * c.width;
    for (int px = 0; px < c.width; ++px) {
      uint32_t& p = row[px];
      if ((p >> 24) != 255) continue;
      // One offset for all three channels keeps the grain grey rather than speckled colour.
      const double n = (PixelHash(px, py, seed) >> 8) / 8388607.5 - 1;
      const double delta = n * amount;
      const auto add = [&](int shift) { return Channel(((p >> shift) & 0xFF) + delta) << shift; };
      p = 0xFF000000u | add(16) | add(8) | add(0);
    }
  }
}
