// Painting primitives for the game's generated art: the one set of fills, strokes, paths and
// finishes every picture is drawn with, rasterised by cairo. All coordinates and sizes are in
// asset units (the canvas multiplies by its scale); edges are anti-aliased; colours are
// 0xAARRGGBB and are composited over what is already there, and the canvas keeps its pixels in
// straight (not premultiplied) alpha. platform/paint.h builds shapes, pens, inked pieces and
// layers on these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets.h"

// A point and an outline of points, in asset units.
struct Pt {
  double x = 0, y = 0;
};
using Path = std::vector<Pt>;

constexpr uint32_t Rgb(uint32_t rgb, uint32_t a = 255) { return (a << 24) | (rgb & 0xFFFFFF); }
// Composites `colour` over one pixel with the given coverage ("source over", straight alpha).
void BlendPixel(uint32_t& dst, uint32_t colour, double coverage);
// Mixes two colours: t = 0 gives a, t = 1 gives b (alpha mixed too).
uint32_t MixColour(uint32_t a, uint32_t b, double t);
// Scales a colour's red, green and blue by f (alpha kept), clamped.
uint32_t ShadeColour(uint32_t c, double f);

void ClearCanvas(PixelCanvas& c, uint32_t colour);
void FillRect(PixelCanvas& c, double x, double y, double w, double h, uint32_t colour);
void FillRoundRect(PixelCanvas& c, double x, double y, double w, double h, double radius,
                   uint32_t colour);
// A vertical gradient from `top` to `bottom`, in a plain or a rounded rectangle.
void FillGradientRect(PixelCanvas& c, double x, double y, double w, double h, uint32_t top,
                      uint32_t bottom);
void FillGradientRoundRect(PixelCanvas& c, double x, double y, double w, double h, double radius,
                           uint32_t top, uint32_t bottom);
void FillEllipse(PixelCanvas& c, double cx, double cy, double rx, double ry, uint32_t colour);
// A convex or concave polygon (even-odd rule): `n` points given as x0, y0, x1, y1, ..., as
// points, or as a path.
void FillPolygon(PixelCanvas& c, const double* xy, int n, uint32_t colour);
void FillPolygon(PixelCanvas& c, const Pt* pts, int n, uint32_t colour);
void FillPolygon(PixelCanvas& c, const Path& p, uint32_t colour);
// A line of the given width with round ends.
void StrokeLine(PixelCanvas& c, double x0, double y0, double x1, double y1, double width,
                uint32_t colour);
// A polyline (closed: a loop back to its first point) of the given width with round joins and
// ends, laid as one shape so a see-through colour does not darken where its segments meet.
void StrokePath(PixelCanvas& c, const Path& p, bool closed, double width, uint32_t colour);
// A polygon (even-odd) grown all round by a band `grow` wide with round corners, both in one
// shape: a silhouette with its outline. With a weight for each point, the edge from point i is
// grown by `grow` times the smaller weight of its two ends (0: not at all).
void FillGrownPolygon(PixelCanvas& c, const Path& p, double grow, const std::vector<double>& weights,
                      uint32_t colour);
// Outlines: a rounded rectangle's and an ellipse's border of the given width.
void StrokeRoundRect(PixelCanvas& c, double x, double y, double w, double h, double radius,
                     double width, uint32_t colour);
void StrokeEllipse(PixelCanvas& c, double cx, double cy, double rx, double ry, double width,
                   uint32_t colour);
// Capital letters, digits and a few marks in a blocky stencil face, `height` units tall, starting
// at (x, y) top-left; `spacing` is the gap between letters. Returns the width drawn.
double DrawBlockText(PixelCanvas& c, const std::string& text, double x, double y, double height,
                     double spacing, uint32_t colour);
double BlockTextWidth(const std::string& text, double height, double spacing);
// A small deterministic hash for varying details by number (a graphic, a brick, a pixel), and a
// value in [lo, hi] from one.
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
double HashRange(uint32_t h, double lo, double hi);
// Darkens pixels toward the edges of the canvas (a vignette): strength 0..1.
void Vignette(PixelCanvas& c, double strength);
// Adds a deterministic fine grain of +/- amount to every opaque pixel (seed picks the pattern).
void Grain(PixelCanvas& c, double amount, uint32_t seed);
