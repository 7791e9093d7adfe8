// The painting kit every generated picture shares, on top of the canvas primitives: shapes built
// as paths (smoothed curves, ellipses, tapers), a pen that draws about an origin, inked pieces
// with soft two-tone shading, layers and masks, and shading tones.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"

// The outline colour and width of inked pieces: dark enough that any tint keeps them dark.
constexpr uint32_t kInk = 0xFF1D1917;
constexpr double kInkWidth = 1.5;

// ---- Tones --------------------------------------------------------------------------------
// A colour's shadow and highlight for the soft two-tone shading.
uint32_t Shadow(uint32_t c);
uint32_t DeepShadow(uint32_t c);
uint32_t Highlight(uint32_t c);
// Multiplies a colour channel by channel by its own factor.
uint32_t Scale3(uint32_t c, double r, double g, double b);

// ---- Paths --------------------------------------------------------------------------------
// A closed or open Catmull-Rom curve through the points, `steps` segments between each pair.
Path Smooth(const Path& p, bool closed, int steps = 6);
// Values carried along a closed path smoothed with the same steps.
std::vector<double> SmoothValues(const std::vector<double>& v, int steps);
// An ellipse as a polygon.
Path EllipsePath(double cx, double cy, double rx, double ry, int n = 40);
// A capsule whose two end circles differ: radius ra at a and rb at b.
Path TaperPath(Pt a, double ra, Pt b, double rb, int n = 14);
// Moves every point of a path.
Path Shifted(const Path& p, double dx, double dy);
// A path mirrored in x about 0 (for drawing the same shape facing the other way).
Path Mirrored(const Path& p);

// ---- Pen ----------------------------------------------------------------------------------
// Draws in a shape's own units onto a canvas: every coordinate is relative to the origin.
struct Pen {
  PixelCanvas* c = nullptr;
  double ox = 0, oy = 0;  // the origin, in canvas asset units

  void Poly(const Path& p, uint32_t colour) const;
  void Blob(const Path& p, uint32_t colour) const;  // smoothed closed curve
  void Disc(double x, double y, double rx, double ry, uint32_t colour) const;
  void Line(double x0, double y0, double x1, double y1, double w, uint32_t colour) const;
  void Lines(const Path& p, double w, uint32_t colour) const;  // a polyline
  void Curve(const Path& p, double w, uint32_t colour) const;  // a smoothed open curve
  // A curve whose width runs from w0 at its start to w1 at its end.
  void Brush(const Path& p, double w0, double w1, uint32_t colour) const;
  void Ring(double x, double y, double rx, double ry, double w, uint32_t colour) const;
};

// ---- Piece --------------------------------------------------------------------------------
// One inked shape: a silhouette made of polygons and strokes, filled, shaded inside itself and
// outlined as one, then laid over the target. Shading and details drawn with Inside() stay within
// the silhouette.
class Piece {
 public:
  Piece(PixelCanvas& target, double ox, double oy);

  // Silhouette shapes (local units).
  void Poly(const Path& p);
  // A polygon whose outline is weighted point by point (1 = full ink, 0.4 a fine line).
  void Poly(const Path& p, const std::vector<double>& inkWeight);
  void Blob(const Path& p);
  void Disc(double x, double y, double rx, double ry);
  void Taper(Pt a, double ra, Pt b, double rb);
  void Stroke(const Path& p, double w);  // a smoothed open curve of width w
  // Limits the piece to a region (grown by `grow`): a garment cut to the limb it covers.
  void BoundPoly(const Path& p);
  void BoundDisc(double x, double y, double rx, double ry);
  void BoundTaper(Pt a, double ra, Pt b, double rb);
  void SetBoundGrow(double grow) { boundGrow_ = grow; }

  // Fills the silhouette with its base colour; call once, after the shapes.
  void Fill(uint32_t base);
  // A shadow along the edges away from the light (up and toward the front), `depth` wide, and
  // a thin highlight on the lit edges.
  void Rim(double depth = 2.2, double highlight = 0.9);
  // A pen that draws inside the silhouette only (shading, folds, markings).
  Pen Inside();
  // Outlines the piece and lays it over the target. `ink` 0 leaves the outline off.
  void Finish(double ink = kInkWidth);

 private:
  struct Prim {
    Path pts;      // canvas units
    double w = 0;  // 0 = filled polygon, else a stroke of this width
    std::vector<double> weight;  // outline weight of the edge from each point; empty = 1
  };
  void Draw(PixelCanvas& c, const std::vector<Prim>& prims, double grow, uint32_t colour) const;
  void FlushInside();

  PixelCanvas& target_;
  double ox_, oy_;
  std::vector<Prim> prims_, bound_;
  double boundGrow_ = 0.6;
  uint32_t base_ = 0;
  PixelCanvas fill_, inside_;
  bool insideUsed_ = false;
};

// ---- Layers -------------------------------------------------------------------------------
// A blank canvas of the same size and scale.
PixelCanvas BlankLike(const PixelCanvas& c);
// Source-over of one canvas onto another of the same size.
void Over(PixelCanvas& dst, const PixelCanvas& src);
// Keeps `layer` only where `mask` is opaque (alpha multiplied).
void ClipTo(PixelCanvas& layer, const PixelCanvas& mask);
// Removes `layer` where `mask` is opaque.
void ClipOut(PixelCanvas& layer, const PixelCanvas& mask);
