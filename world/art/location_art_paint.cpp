// The parts the place pictures are made of.
#include "world/art/location_art_paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace place_art {

// The floor from the back-wall line to the bottom of the picture.
void Floor(PixelCanvas& c, const PlaceSize& p, uint32_t far, uint32_t near) {
  const double frontBand = p.height - p.horizon;
  FillGradientRect(c, 0, p.horizon, p.width, frontBand, Rgb(far), Rgb(near));
  FillRect(c, 0, p.height, p.width, kBackgroundHeight - p.height, Rgb(near));
}

// Seams of tiles or boards, rows deepening toward the viewer.
void FloorSeams(PixelCanvas& c, const PlaceSize& p, double row, double joint, uint32_t seam) {
  double y = p.horizon;
  int n = 0;
  while (y < kBackgroundHeight) {
    // Rows nearer the viewer look deeper.
    const double depth = row * (1.0 + 0.9 * (y - p.horizon) / std::max(1, p.height - p.horizon));
    FillRect(c, 0, y, p.width, 1.2, Rgb(seam, 150));
    if (joint > 0) {
      const double offset = (n % 2) * joint / 2;
      for (double x = offset; x < p.width; x += joint) FillRect(c, x, y, 1.2, depth, Rgb(seam, 90));
    }
    y += depth;
    ++n;
  }
}

// The back wall with its skirting.
void BackWall(PixelCanvas& c, const PlaceSize& p, uint32_t top, uint32_t bottom, uint32_t skirting) {
  FillGradientRect(c, 0, 0, p.width, p.horizon, Rgb(top), Rgb(bottom));
  FillRect(c, 0, p.horizon - 9, p.width, 9, Rgb(skirting));
  FillRect(c, 0, p.horizon - 1, p.width, 1.5, Rgb(ShadeColour(skirting, 0.7)));
}

// A sky gradient.
void Sky(PixelCanvas& c, const PlaceSize& p, double bottom, uint32_t top, uint32_t low) {
  FillGradientRect(c, 0, 0, p.width, bottom, Rgb(top), Rgb(low));
}

// The floor below the front edge.
void BeyondFront(PixelCanvas& c, const PlaceSize& p, uint32_t colour) {
  FillRect(c, 0, p.height, p.width, kBackgroundHeight - p.height, Rgb(colour, 110));
}

// A block raised from its floor corners.
void SolidBlock(PixelCanvas& c, const Pt corner[4], double height, uint32_t front, uint32_t side,
                uint32_t top) {
  const Pt& ne = corner[0];
  const Pt& se = corner[1];
  const Pt& sw = corner[2];
  const Pt& nw = corner[3];
  const auto up = [height](const Pt& q) { return Pt{q.x, q.y - height}; };
  // Back face first: whatever faces the viewer is painted over it.
  const Pt back[4] = {nw, ne, up(ne), up(nw)};
  FillPolygon(c, back, 4, Rgb(ShadeColour(side, 0.8)));
  const Pt west[4] = {nw, sw, up(sw), up(nw)};
  const Pt east[4] = {ne, se, up(se), up(ne)};
  // The side nearer the middle of the view shows; painting both in order keeps the edge crisp.
  FillPolygon(c, west, 4, Rgb(ShadeColour(side, 0.9)));
  FillPolygon(c, east, 4, Rgb(side));
  const Pt south[4] = {sw, se, up(se), up(sw)};
  FillPolygon(c, south, 4, Rgb(front));
  const Pt lid[4] = {up(ne), up(se), up(sw), up(nw)};
  FillPolygon(c, lid, 4, Rgb(top));
  StrokeLine(c, up(sw).x, up(sw).y, up(se).x, up(se).y, 1.5, Rgb(MixColour(top, 0xFFFFFFFF, 0.4)));
  StrokeLine(c, sw.x, sw.y, se.x, se.y, 1.5, Rgb(ShadeColour(front, 0.6)));
}

// A door in its frame.
void Door(PixelCanvas& c, double x0, double x1, double floorY, double height, DoorKind kind,
          uint32_t leaf, uint32_t frame) {
  const double w = x1 - x0, top = floorY - height;
  const double f = std::clamp(w * 0.07, 4.0, 9.0);
  FillRect(c, x0 - f, top - f, w + 2 * f, height + f, Rgb(frame));
  FillRect(c, x0 - f, top - f, w + 2 * f, 2, Rgb(MixColour(frame, 0xFFFFFFFF, 0.3)));
  switch (kind) {
    case DoorKind::Open:
    case DoorKind::Gate:
      // A way through: a dim passage beyond.
      FillGradientRect(c, x0, top, w, height, Rgb(ShadeColour(leaf, 0.45)), Rgb(ShadeColour(leaf, 0.7)));
      if (kind == DoorKind::Gate) {
        for (double x = x0 + 6; x < x1 - 2; x += 12) FillRect(c, x, top, 3, height, Rgb(frame));
        FillRect(c, x0, top + height * 0.15, w, 4, Rgb(frame));
        FillRect(c, x0, top + height * 0.8, w, 4, Rgb(frame));
      }
      break;
    case DoorKind::Bars:
      FillRect(c, x0, top, w, height, Rgb(ShadeColour(leaf, 0.5)));
      for (double x = x0 + 5; x < x1 - 2; x += 11) FillRect(c, x, top, 3.5, height, Rgb(kSteel));
      FillRect(c, x0, top + height * 0.45, w, 5, Rgb(kSteel));
      break;
    case DoorKind::Glass:
      FillRect(c, x0, top, w, height, Rgb(leaf));
      Window(c, x0 + 5, top + 6, w - 10, height * 0.72, leaf, 0xBFD9E6, 0x86A9BD, 0, false);
      FillRect(c, x0 + w / 2 - 1, top, 2, height, Rgb(ShadeColour(leaf, 0.7)));
      break;
    case DoorKind::Steel:
    case DoorKind::Wood: {
      // Double doors when wide, one leaf otherwise.
      const int leaves = w > 110 ? 2 : 1;
      const double lw = w / leaves;
      for (int i = 0; i < leaves; ++i) {
        const double lx = x0 + i * lw;
        FillGradientRect(c, lx + 1, top, lw - 2, height, Rgb(MixColour(leaf, 0xFFFFFFFF, 0.12)),
                         Rgb(ShadeColour(leaf, 0.85)));
        if (kind == DoorKind::Wood) {
          StrokeRoundRect(c, lx + lw * 0.18, top + height * 0.08, lw * 0.64, height * 0.36, 2, 1.5,
                          Rgb(ShadeColour(leaf, 0.7)));
          StrokeRoundRect(c, lx + lw * 0.18, top + height * 0.52, lw * 0.64, height * 0.4, 2, 1.5,
                          Rgb(ShadeColour(leaf, 0.7)));
        } else {
          Window(c, lx + lw * 0.3, top + height * 0.12, lw * 0.4, height * 0.22, kSteelDark, 0x9FB8C8,
                 0x6E8797, 2, false);
          FillRect(c, lx + 3, top + height * 0.62, lw - 6, 3, Rgb(ShadeColour(leaf, 0.75)));
        }
        const double hx = leaves == 2 ? (i == 0 ? lx + lw - 9 : lx + 5) : lx + lw - 12;
        FillRoundRect(c, hx, top + height * 0.52, 4, 10, 2, Rgb(0xC9C3A8));
      }
      break;
    }
  }
  FillRect(c, x0 - f - 2, floorY - 2, w + 2 * f + 4, 3, Rgb(ShadeColour(frame, 0.7)));
}

// A name plate fitted to its text.
void Sign(PixelCanvas& c, const std::string& text, double cx, double y, double textH, uint32_t plate,
          uint32_t ink) {
  const double gap = textH * 0.18;
  const double tw = BlockTextWidth(text, textH, gap);
  const double pad = textH * 0.45;
  FillRoundRect(c, cx - tw / 2 - pad, y, tw + 2 * pad, textH + 2 * pad, pad * 0.6,
                Rgb(ShadeColour(plate, 0.7)));
  FillRoundRect(c, cx - tw / 2 - pad + 1, y + 1, tw + 2 * pad - 2, textH + 2 * pad - 2, pad * 0.5,
                Rgb(plate));
  DrawBlockText(c, text, cx - tw / 2, y + pad, textH, gap, Rgb(ink));
}

// A sign with an arrow.
void ArrowSign(PixelCanvas& c, const std::string& text, double cx, double y, double textH, Side side,
               uint32_t plate, uint32_t ink) {
  const double gap = textH * 0.18;
  const double tw = BlockTextWidth(text, textH, gap);
  const double pad = textH * 0.45, arrow = textH * 1.6;
  const double w = tw + arrow + 3 * pad, h = textH + 2 * pad;
  const double x0 = cx - w / 2;
  FillRoundRect(c, x0, y, w, h, pad * 0.6, Rgb(ShadeColour(plate, 0.7)));
  FillRoundRect(c, x0 + 1, y + 1, w - 2, h - 2, pad * 0.5, Rgb(plate));
  const double ax = side == Side::West ? x0 + pad : x0 + w - pad - arrow;
  const double tx = side == Side::West ? ax + arrow + pad : x0 + pad;
  const double my = y + h / 2, s = side == Side::West ? -1 : 1;
  const double tip = side == Side::West ? ax : ax + arrow, tail = side == Side::West ? ax + arrow : ax;
  const Pt head[3] = {{tip, my}, {tip - s * textH * 0.8, my - textH * 0.55}, {tip - s * textH * 0.8, my + textH * 0.55}};
  FillPolygon(c, head, 3, Rgb(ink));
  FillRect(c, std::min(tail, tip - s * textH * 0.8), my - textH * 0.17, std::abs(tail - (tip - s * textH * 0.8)),
           textH * 0.34, Rgb(ink));
  DrawBlockText(c, text, tx, y + pad, textH, gap, Rgb(ink));
}

// An arrow pointing down.
void DownArrow(PixelCanvas& c, double cx, double cy, double size, uint32_t colour) {
  FillRect(c, cx - size * 0.18, cy - size * 0.5, size * 0.36, size * 0.5, colour);
  const Pt head[3] = {{cx - size * 0.45, cy}, {cx + size * 0.45, cy}, {cx, cy + size * 0.5}};
  FillPolygon(c, head, 3, colour);
}

// A window with its glass, bars and cross.
void Window(PixelCanvas& c, double x, double y, double w, double h, uint32_t frame, uint32_t glassTop,
            uint32_t glassBottom, int bars, bool cross) {
  const double f = std::clamp(std::min(w, h) * 0.08, 2.0, 6.0);
  FillRect(c, x - f, y - f, w + 2 * f, h + 2 * f, Rgb(frame));
  FillGradientRect(c, x, y, w, h, Rgb(glassTop), Rgb(glassBottom));
  // A pale streak of reflected light across the glass.
  const Pt glint[4] = {{x + w * 0.15, y + h}, {x + w * 0.35, y + h}, {x + w * 0.75, y}, {x + w * 0.55, y}};
  FillPolygon(c, glint, 4, Rgb(0xFFFFFF, 40));
  if (cross) {
    FillRect(c, x + w / 2 - f / 2, y, f, h, Rgb(frame));
    FillRect(c, x, y + h / 2 - f / 2, w, f, Rgb(frame));
  }
  for (int i = 1; i <= bars; ++i) {
    const double bx = x + w * i / (bars + 1);
    FillRect(c, bx - 1.5, y, 3, h, Rgb(kSteelDark));
  }
  FillRect(c, x - f - 2, y + h + f, w + 2 * f + 4, 3, Rgb(ShadeColour(frame, 0.75)));
}

// A broad arrow painted on the floor, pointing out through a way at a side.
void FloorArrow(PixelCanvas& c, double cx, double cy, Side side) {
  const double s = side == Side::West ? -1 : 1;
  const Pt arrow[7] = {{cx - s * 40, cy - 8}, {cx + s * 5, cy - 8}, {cx + s * 5, cy - 20}, {cx + s * 40, cy},
                       {cx + s * 5, cy + 20}, {cx + s * 5, cy + 8}, {cx - s * 40, cy + 8}};
  FillPolygon(c, arrow, 7, Rgb(kExitGreen, 170));
}

// A way out at the edge of an indoor place. The walker leaves by stepping off the edge of the
// floor, so the way is painted on the floor along the edge over the whole depth it can be reached
// at, from the foot of the wall that stands there to the front edge; nothing is painted on the
// wall, which a walker cannot pass.
void SideExitIndoor(PixelCanvas& c, const PlaceSize& p, Side side, double wallFootY,
                    const std::string& to, uint32_t frame) {
  const double edge = side == Side::West ? 0 : p.width;
  const double s = side == Side::West ? 1 : -1;  // into the room
  // The floor darkens toward the edge, where the passage beyond begins.
  const double fw = 120;
  for (int i = 0; i < 8; ++i) {
    const double w = fw * (8 - i) / 8;
    FillRect(c, side == Side::West ? 0 : p.width - w, wallFootY, w, p.height - wallFootY, Rgb(0x2E3034, 26));
  }
  // The kerb where the wall ends, so the way reads as starting there.
  FillRect(c, side == Side::West ? 0 : p.width - fw, wallFootY - 1, fw, 3, Rgb(frame));
  FloorArrow(c, edge + s * 55, (wallFootY + p.height) / 2, side);
  // The sign stands over the way, reaching into the room from the edge.
  const double textH = 10, pad = textH * 0.45;
  const double signW = BlockTextWidth(to, textH, textH * 0.18) + textH * 1.6 + 3 * pad;
  const double sx = side == Side::West ? signW / 2 + 2 : p.width - signW / 2 - 2;
  ArrowSign(c, to, sx, wallFootY - 2 * textH - 14, textH, side, kExitGreen, kWhite);
}

// A way out at the front edge.
void FrontExit(PixelCanvas& c, const PlaceSize& p, double x0, double x1, uint32_t strip) {
  x0 = std::max(0.0, x0);
  x1 = std::min<double>(p.width, x1);
  FillRect(c, x0, p.height - 26, x1 - x0, 26, Rgb(strip, 120));
  FillRect(c, x0, p.height - 26, x1 - x0, 2, Rgb(strip, 200));
  for (double x = x0 + 30; x < x1 - 20; x += 90) DownArrow(c, x, p.height - 14, 16, Rgb(kWhite, 150));
}

// A chain-link mesh over an upright panel.
void ChainLink(PixelCanvas& c, Pt a, Pt b, double height, double spacing, uint32_t wire) {
  if (c.width <= 0 || c.height <= 0 || std::abs(b.x - a.x) < 1e-6 || height <= 0 || spacing <= 0) return;
  const double k = c.scale;
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  const double y0 = std::min(a.y, b.y) - height, y1 = std::max(a.y, b.y);
  const int px0 = std::max(0, static_cast<int>(std::floor(x0 * k))), px1 = std::min(c.width, static_cast<int>(std::ceil(x1 * k)));
  const int py0 = std::max(c.top, static_cast<int>(std::floor(y0 * k))), py1 = std::min(c.End(), static_cast<int>(std::ceil(y1 * k)));
  // Half the wire's width in pixels, never thinner than a faint hair.
  const double half = std::max(0.35, 0.6 * k);
  for (int py = py0; py < py1; ++py) {
    for (int px = px0; px < px1; ++px) {
      const double x = (px + 0.5) / k, y = (py + 0.5) / k;
      const double t = (x - a.x) / (b.x - a.x);
      if (t < 0 || t > 1) continue;
      const double v = (a.y + t * (b.y - a.y)) - y;
      if (v < 0 || v > height) continue;
      const double u = t * len;
      const auto gap = [spacing](double w) {
        const double m = std::fmod(std::abs(w), spacing);
        return std::min(m, spacing - m);
      };
      // The panel's pattern squeezes with its slant, so distances are measured on screen.
      const double squeeze = std::abs(b.x - a.x) / len;
      const double d = std::min(gap(u + v), gap(u - v)) * k * std::max(0.3, squeeze);
      const double cover = std::clamp(half + 0.5 - d, 0.0, 1.0);
      if (cover > 0) BlendPixel(c.Row(py)[px], wire, cover);
    }
  }
}

// A signpost at the edge of an outdoor place.
void Signpost(PixelCanvas& c, double x, double footY, const std::string& to, Side side) {
  FillRect(c, x - 3, footY - 150, 6, 150, Rgb(0x6B5A45));
  FillEllipse(c, x, footY, 10, 3, Rgb(0x000000, 50));
  ArrowSign(c, to, x, footY - 160, 11, side, 0x2F6E9E, kWhite);
}

}  // namespace place_art
