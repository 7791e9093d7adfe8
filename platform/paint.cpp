// The painting kit every generated picture shares.
#include "platform/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The light falls from above and in front of the figure.
constexpr double kLightX = 0.55, kLightY = -0.835;

// Alpha of a pixel, 0 outside the canvas.
double AlphaAt(const PixelCanvas& c, int x, int y) {
  if (x < 0 || y < c.top || x >= c.width || y >= c.End()) return 0;
  return (c.Row(y)[x] >> 24) / 255.0;
}

// A pixel offset of `units` along the light.
void LightStep(const PixelCanvas& c, double units, int& dx, int& dy) {
  dx = static_cast<int>(std::lround(kLightX * units * c.scale));
  dy = static_cast<int>(std::lround(kLightY * units * c.scale));
}

}  // namespace

// The shadow tone of a colour.
uint32_t Shadow(uint32_t c) {
  // Shadows lean warm and a touch saturated, as painted shadows do.
  const uint32_t s = ShadeColour(c, 0.80);
  return MixColour(s, Scale3(c, 0.78, 0.70, 0.70), 0.35);
}

// The darker shadow tone, for creases and the deepest folds.
uint32_t DeepShadow(uint32_t c) { return ShadeColour(Shadow(c), 0.8); }

// The tone of a lit edge.
uint32_t Highlight(uint32_t c) { return MixColour(c, 0xFFFFFFFF, 0.35); }

// A colour with each channel scaled by its own factor.
uint32_t Scale3(uint32_t c, double r, double g, double b) {
  const auto ch = [&](int s, double f) {
    return static_cast<uint32_t>(std::clamp(((c >> s) & 0xFF) * f + 0.5, 0.0, 255.0)) << s;
  };
  return (c & 0xFF000000u) | ch(16, r) | ch(8, g) | ch(0, b);
}

// A Catmull-Rom curve through a path's points.
Path Smooth(const Path& p, bool closed, int steps) {
  const int n = static_cast<int>(p.size());
  if (n < 3 || steps < 1) return p;
  Path out;
  out.reserve(static_cast<size_t>(n) * steps + 1);
  const auto at = [&](int i) {
    if (closed) return p[((i % n) + n) % n];
    return p[std::clamp(i, 0, n - 1)];
  };
  const int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    for (int k = 0; k < steps; ++k) {
      const double t = static_cast<double>(k) / steps, t2 = t * t, t3 = t2 * t;
      const auto cr = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                      (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  if (!closed) out.push_back(p.back());
  return out;
}

// Per-point values spread over a smoothed closed path's points.
std::vector<double> SmoothValues(const std::vector<double>& v, int steps) {
  const size_t n = v.size();
  if (n < 3 || steps < 1) return v;
  std::vector<double> out;
  out.reserve(n * steps);
  for (size_t i = 0; i < n; ++i) {
    for (int k = 0; k < steps; ++k) {
      const double t = static_cast<double>(k) / steps;
      out.push_back(v[i] + (v[(i + 1) % n] - v[i]) * t);
    }
  }
  return out;
}

// An ellipse as a polygon.
Path EllipsePath(double cx, double cy, double rx, double ry, int n) {
  Path out(n);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    out[i] = {cx + rx * std::cos(a), cy + ry * std::sin(a)};
  }
  return out;
}

// The outline of two circles joined by their outer tangents.
Path TaperPath(Pt a, double ra, Pt b, double rb, int n) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::max(1e-6, std::hypot(dx, dy));
  const double dir = std::atan2(dy, dx);
  // The tangent lines of two circles meet their radii at this angle off the axis.
  const double off = std::acos(std::clamp((ra - rb) / len, -1.0, 1.0));
  Path out;
  for (int i = 0; i <= n; ++i) {
    const double t = dir + off + (2 * std::numbers::pi - 2 * off) * i / n;
    out.push_back({a.x + ra * std::cos(t), a.y + ra * std::sin(t)});
  }
  for (int i = 0; i <= n; ++i) {
    const double t = dir - off + 2 * off * i / n;
    out.push_back({b.x + rb * std::cos(t), b.y + rb * std::sin(t)});
  }
  return out;
}

// A path moved by an offset.
Path Shifted(const Path& p, double dx, double dy) {
  Path out = p;
  for (Pt& q : out) q = {q.x + dx, q.y + dy};
  return out;
}

// A path mirrored about x = 0.
Path Mirrored(const Path& p) {
  Path out = p;
  for (Pt& q : out) q.x = -q.x;
  return out;
}

// ---- Pen ---------------------------------------------------------------------------------

// Fills a polygon given in the pen's units.
void Pen::Poly(const Path& p, uint32_t colour) const {
  if (p.size() < 3) return;
  FillPolygon(*c, Shifted(p, ox, oy), colour);
}

// Fills a smoothed closed shape.
void Pen::Blob(const Path& p, uint32_t colour) const { Poly(Smooth(p, true), colour); }

// Fills an ellipse.
void Pen::Disc(double x, double y, double rx, double ry, uint32_t colour) const {
  FillEllipse(*c, ox + x, oy + y, rx, ry, colour);
}

// Draws a round-capped line.
void Pen::Line(double x0, double y0, double x1, double y1, double w, uint32_t colour) const {
  StrokeLine(*c, ox + x0, oy + y0, ox + x1, oy + y1, w, colour);
}

// Draws a polyline.
void Pen::Lines(const Path& p, double w, uint32_t colour) const {
  StrokePath(*c, Shifted(p, ox, oy), false, w, colour);
}

// Draws a smoothed open curve.
void Pen::Curve(const Path& p, double w, uint32_t colour) const {
  Lines(Smooth(p, false, 5), w, colour);
}

// Draws a curve that tapers from one width to another.
void Pen::Brush(const Path& p, double w0, double w1, uint32_t colour) const {
  const Path s = Smooth(p, false, 5);
  if (s.size() < 2) return;
  // One polygon along the curve, so a semi-transparent brush does not darken at its joints.
  Path left, right;
  const size_t n = s.size();
  for (size_t i = 0; i < n; ++i) {
    const Pt a = s[i == 0 ? 0 : i - 1], b = s[i + 1 < n ? i + 1 : n - 1];
    double tx = b.x - a.x, ty = b.y - a.y;
    const double len = std::max(1e-9, std::hypot(tx, ty));
    tx /= len;
    ty /= len;
    const double w = (w0 + (w1 - w0) * static_cast<double>(i) / (n - 1)) / 2;
    left.push_back({s[i].x - ty * w, s[i].y + tx * w});
    right.push_back({s[i].x + ty * w, s[i].y - tx * w});
  }
  Path poly = left;
  for (auto it = right.rbegin(); it != right.rend(); ++it) poly.push_back(*it);
  Poly(poly, colour);
  Disc(s.front().x, s.front().y, w0 / 2, w0 / 2, colour);
  if (w1 > 0.05) Disc(s.back().x, s.back().y, w1 / 2, w1 / 2, colour);
}

// Draws an ellipse's outline.
void Pen::Ring(double x, double y, double rx, double ry, double w, uint32_t colour) const {
  StrokeEllipse(*c, ox + x, oy + y, rx, ry, w, colour);
}

// ---- Layers ------------------------------------------------------------------------------

// An empty canvas the size and scale of another.
PixelCanvas BlankLike(const PixelCanvas& c) {
  PixelCanvas out;
  out.width = c.width;
  out.height = c.height;
  out.scale = c.scale;
  out.top = c.top;
  out.rows = c.rows;
  out.pixels.assign(static_cast<size_t>(c.width) * std::max(0, c.Rows()), 0);
  return out;
}

// Lays one canvas over another.
void Over(PixelCanvas& dst, const PixelCanvas& src) {
  const size_t n = std::min(dst.pixels.size(), src.pixels.size());
  for (size_t i = 0; i < n; ++i) {
    const uint32_t s = src.pixels[i];
    const uint32_t a = s >> 24;
    if (a == 0) continue;
    if (a == 255) {
      dst.pixels[i] = s;
      continue;
    }
    BlendPixel(dst.pixels[i], s, 1.0);
  }
}

// Keeps a layer only inside a mask.
void ClipTo(PixelCanvas& layer, const PixelCanvas& mask) {
  const size_t n = std::min(layer.pixels.size(), mask.pixels.size());
  for (size_t i = 0; i < n; ++i) {
    const uint32_t p = layer.pixels[i];
    if ((p >> 24) == 0) continue;
    const uint32_t m = mask.pixels[i] >> 24;
    const uint32_t a = ((p >> 24) * m + 127) / 255;
    layer.pixels[i] = (a << 24) | (p & 0xFFFFFF);
  }
}

// Removes a layer inside a mask.
void ClipOut(PixelCanvas& layer, const PixelCanvas& mask) {
  const size_t n = std::min(layer.pixels.size(), mask.pixels.size());
  for (size_t i = 0; i < n; ++i) {
    const uint32_t p = layer.pixels[i];
    if ((p >> 24) == 0) continue;
    const uint32_t m = 255 - (mask.pixels[i] >> 24);
    const uint32_t a = ((p >> 24) * m + 127) / 255;
    layer.pixels[i] = (a << 24) | (p & 0xFFFFFF);
  }
}

// ---- Piece -------------------------------------------------------------------------------

// Starts a piece over a target canvas, its joint at (ox, oy).
Piece::Piece(PixelCanvas& target, double ox, double oy)
    : target_(target), ox_(ox), oy_(oy), fill_(BlankLike(target)), inside_(BlankLike(target)) {}

// Adds a polygon to the silhouette.
void Piece::Poly(const Path& p) {
  Prim prim;
  for (const Pt& q : p) prim.pts.push_back({ox_ + q.x, oy_ + q.y});
  prims_.push_back(std::move(prim));
}

// Adds a polygon whose outline weight varies point by point.
void Piece::Poly(const Path& p, const std::vector<double>& inkWeight) {
  Poly(p);
  if (inkWeight.size() == p.size()) prims_.back().weight = inkWeight;
}

// Adds a smoothed closed shape to the silhouette.
void Piece::Blob(const Path& p) { Poly(Smooth(p, true)); }

// Adds an ellipse to the silhouette.
void Piece::Disc(double x, double y, double rx, double ry) { Poly(EllipsePath(x, y, rx, ry)); }

// Adds a tapered capsule to the silhouette.
void Piece::Taper(Pt a, double ra, Pt b, double rb) { Poly(TaperPath(a, ra, b, rb)); }

// Adds a smoothed curve of a width to the silhouette.
void Piece::Stroke(const Path& p, double w) {
  Prim prim;
  for (const Pt& q : Smooth(p, false, 5)) prim.pts.push_back({ox_ + q.x, oy_ + q.y});
  prim.w = w;
  prims_.push_back(std::move(prim));
}

// Adds a polygon to the region the piece is cut to.
void Piece::BoundPoly(const Path& p) {
  Prim prim;
  for (const Pt& q : p) prim.pts.push_back({ox_ + q.x, oy_ + q.y});
  bound_.push_back(std::move(prim));
}

// Adds an ellipse to the region the piece is cut to.
void Piece::BoundDisc(double x, double y, double rx, double ry) {
  BoundPoly(EllipsePath(x, y, rx, ry));
}

// Adds a tapered capsule to the region the piece is cut to.
void Piece::BoundTaper(Pt a, double ra, Pt b, double rb) { BoundPoly(TaperPath(a, ra, b, rb)); }

// Draws shapes, grown by `grow` all round, in one colour.
void Piece::Draw(PixelCanvas& c, const std::vector<Prim>& prims, double grow,
                 uint32_t colour) const {
  for (const Prim& p : prims) {
    if (p.w > 0) {
      StrokePath(c, p.pts, false, p.w + 2 * grow, colour);
    } else {
      FillGrownPolygon(c, p.pts, grow, p.weight, colour);
    }
  }
}

// Fills the silhouette, cut to its bound.
void Piece::Fill(uint32_t base) {
  base_ = base;
  Draw(fill_, prims_, 0, base);
  if (!bound_.empty()) {
    PixelCanvas mask = BlankLike(fill_);
    Draw(mask, bound_, boundGrow_, 0xFFFFFFFF);
    ClipTo(fill_, mask);
  }
}

// Shades the edges facing away from the light and lights the ones facing it.
void Piece::Rim(double depth, double highlight) {
  // Bands are cut from the filled silhouette itself, so they follow every edge of it.
  const PixelCanvas& a = fill_;
  int sx, sy, mx, my, hx, hy;
  LightStep(a, depth, sx, sy);
  LightStep(a, depth * 1.7, mx, my);
  LightStep(a, highlight, hx, hy);
  const uint32_t shadow = Shadow(base_), mid = MixColour(base_, Shadow(base_), 0.45),
                 light = Highlight(base_);
  for (int y = a.top; y < a.End(); ++y) {
    for (int x = 0; x < a.width; ++x) {
      const double here = AlphaAt(a, x, y);
      if (here <= 0) continue;
      uint32_t& dst = inside_.Row(y)[x];
      // Outside the silhouette shifted toward the light lies the side facing away from it.
      if (mx != 0 || my != 0) BlendPixel(dst, mid, here * (1 - AlphaAt(a, x - mx, y - my)));
      if (sx != 0 || sy != 0) BlendPixel(dst, shadow, here * (1 - AlphaAt(a, x - sx, y - sy)));
      if (highlight > 0 && (hx != 0 || hy != 0))
        BlendPixel(dst, light, 0.8 * here * (1 - AlphaAt(a, x + hx, y + hy)));
    }
  }
  insideUsed_ = true;
}

// A pen onto the layer that is cut to the silhouette.
Pen Piece::Inside() {
  insideUsed_ = true;
  return Pen{&inside_, ox_, oy_};
}

// Lays what was drawn inside onto the fill, cut to the silhouette.
void Piece::FlushInside() {
  if (!insideUsed_) return;
  ClipTo(inside_, fill_);
  Over(fill_, inside_);
  std::fill(inside_.pixels.begin(), inside_.pixels.end(), 0u);
  insideUsed_ = false;
}

// Outlines the piece and lays it onto the target.
void Piece::Finish(double ink) {
  FlushInside();
  if (ink > 0) {
    PixelCanvas line = BlankLike(fill_);
    Draw(line, prims_, ink, kInk);
    if (!bound_.empty()) {
      PixelCanvas mask = BlankLike(fill_);
      Draw(mask, bound_, boundGrow_ + ink, 0xFFFFFFFF);
      ClipTo(line, mask);
    }
    Over(target_, line);
  }
  Over(target_, fill_);
}
