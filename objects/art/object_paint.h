// The shared kit of the object pictures: inked boxes, discs and shapes drawn about an item's
// base point, the breaking of a whole picture into its wrecked frames, and rotated copies for
// the held views of hand-held objects.
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/paint.h"

namespace object_art {

// Draws inked shapes in local units about an origin (an item's base point, an object's grip).
struct Kit {
  PixelCanvas* c = nullptr;
  double ox = 0, oy = 0;

  // A filled rectangle with its ink outline and a lit top edge.
  void Box(double x, double y, double w, double h, uint32_t colour, double radius = 1.5) const;
  // A plain fill without ink.
  void Flat(double x, double y, double w, double h, uint32_t colour) const;
  void Disc(double x, double y, double rx, double ry, uint32_t colour) const;
  void Line(double x0, double y0, double x1, double y1, double w, uint32_t colour) const;
  // A filled polygon with its ink outline.
  void Shape(const Path& p, uint32_t colour) const;
  void Ring(double x, double y, double rx, double ry, double w, uint32_t colour) const;
};

inline Kit KitAt(PixelCanvas& c, double ox, double oy) { return Kit{&c, ox, oy}; }

// How far a picture is wrecked: 0 whole, 1 cracked, 2 broken apart, 3 battered, and a ladder's
// first lurch.
enum Wreck { kWhole = 0, kCracked = 1, kBroken = 2, kBattered = 3, kLurch = 4 };

// Breaks a whole picture painted in `whole` into `out` at wreck level `w`: cracks drawn over it,
// or its two halves split at a jagged line through x `splitX` and fallen apart about the base
// line `baseY` (canvas units), with splinters of `debris` colour at their feet.
void WreckPicture(PixelCanvas& out, const PixelCanvas& whole, int w, double splitX, double baseY,
                  uint32_t debris, uint32_t seed);

// Lays `src` over `dst` turned by `degrees` (clockwise) about the source point (sx, sy), which
// lands on the destination point (dx, dy); all in asset units.
void TurnedOver(PixelCanvas& dst, const PixelCanvas& src, double sx, double sy, double dx, double dy,
                double degrees);

}  // namespace object_art
