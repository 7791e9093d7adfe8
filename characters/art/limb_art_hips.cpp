// Hips: the pelvis of every hips graphic in its three views (front, side, back), in front of the
// thighs' tops. Bare hips wear their underwear as the `Pattern` part; trousers carry a belt or
// a waistband there; the striped prison trousers their stripes.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters/art/limb_art.h"
#include "platform/canvas.h"

namespace limb_art {

namespace {

constexpr double kLeft = -20, kTop = -12, kRight = 20, kBottom = 24;
constexpr uint32_t kWhite = 0xFFF4F4F1, kMetal = 0xFFDADDE2, kLeather = 0xFF4A3324,
                   kBuckle = 0xFFE2E4E6;

enum Wear { kSkinHips, kTrousers, kRobot };
enum Mark { kNone, kBriefs, kSwim, kBelt, kWaistband, kStripes, kCamo, kSideStripe };

struct HipsLook {
  Wear wear;
  uint32_t colour;
  Mark pattern;
  uint32_t patternColour;
};

const HipsLook kHips[18] = {
    {kSkinHips, 0, kBriefs, kWhite},
    {kSkinHips, 0, kBriefs, kWhite},
    {kSkinHips, 0, kSwim, 0xFF2D4A8A},
    {kTrousers, kCloth, kWaistband, kCloth},
    {kTrousers, 0xFF4B4F58, kBelt, kLeather},
    {kTrousers, kCloth, kNone, 0},
    {kTrousers, 0xFFE6DFCC, kBelt, kLeather},
    {kTrousers, kCloth, kWaistband, kCloth},
    {kTrousers, 0xFF474B55, kBelt, 0xFF1E1E22},
    {kTrousers, 0xFF4E6D9C, kBelt, kLeather},
    {kTrousers, 0xFF3F5A86, kBelt, 0xFF2A2420},
    {kTrousers, 0xFF7A5A3E, kBelt, 0xFF2E2A26},
    {kTrousers, 0xFF6C7046, kCamo, 0xFF4A4A30},
    {kTrousers, 0xFF2F3136, kSideStripe, kWhite},
    {kTrousers, 0xFF474B55, kBelt, 0xFF1E1E22},
    {kTrousers, kCloth, kStripes, 0xFF3A3A3E},
    {kTrousers, 0xFFD8D8D8, kWaistband, 0xFFB03030},
    {kRobot, kMetal, kNone, 0},
};

// The thigh joints in each view, as the limb table places them.
const Pt kJoints[4][2] = {{{0, 0}, {0, 0}},
                          {{-5.16, 7.37}, {4.5, 7.79}},
                          {{-0.56, 7.98}, {1.11, 7.92}},
                          {{7.82, 10.38}, {-4.5, 11.13}}};

// The pelvis outline in a view: waist, hip bones, the tops of the thighs and the crotch.
Path PelvisOf(int view) {
  if (view == 2) {
    return Smooth({{-9.6, -5}, {9.4, -5}, {9.8, 2}, {8.2, 9.5}, {5.0, 13.5}, {-2.5, 14.5},
                   {-8.8, 12.0}, {-11.2, 5.0}},
                  true, 5);
  }
  // The bottom edge runs across the tops of the thighs with only a shallow notch at the crotch.
  const double m = view == 3 ? -1 : 1;
  Path p = {{-12.2 * m, -5},  {11.4 * m, -5},  {12.6 * m, 2},  {11.8 * m, 9.5},
            {9.6 * m, 12.8},  {4.6 * m, 13.6}, {0.4, 12.4},    {-4.6 * m, 13.6},
            {-10.6 * m, 13.0}, {-13.0 * m, 9.5}, {-13.4 * m, 2}};
  if (view == 3) {
    for (Pt& q : p) q.x += 0.8;
  }
  return Smooth(p, true, 5);
}

// Adds the pelvis to a piece, as a shape or as a garment's bound.
void AddPelvis(Piece& p, int view, bool bound) {
  const Path o = PelvisOf(view);
  if (bound) {
    p.BoundPoly(o);
  } else {
    p.Poly(o);
  }
}

// Paints a hips graphic in one of its three views.
void PaintHips(PixelCanvas& c, const AssetEntry& e, int frame) {
  const HipsLook& h = kHips[std::clamp(e.param[0], 0, 17)];
  const int view = std::clamp(frame, 1, 3);
  Piece hips(c, e.originX, e.originY);
  {
    const Path o = PelvisOf(view);
    hips.Poly(o, WeightsBelow(o, 9.0, h.wear == kSkinHips ? 0.6 : 0.35));
  }
  const uint32_t base = h.wear == kSkinHips ? kSkin : h.colour;
  hips.Fill(base);
  hips.Rim(2.2, 0.8);
  Pen in = hips.Inside();
  const uint32_t fold = Shadow(base);
  const Pt r = kJoints[view][0], l = kJoints[view][1];
  if (h.wear == kRobot) {
    in.Poly({{-30, -1}, {30, -1}, {30, 1.2}, {-30, 1.2}}, DeepShadow(base));
    in.Disc(r.x, r.y, 3.4, 3.4, Shadow(base));
    in.Disc(l.x, l.y, 3.2, 3.2, Shadow(base));
    in.Disc(r.x, r.y, 1.4, 1.4, DeepShadow(base));
    in.Disc(l.x, l.y, 1.3, 1.3, DeepShadow(base));
  } else if (view == 2) {
    in.Curve({{-8.5, 2}, {-9.6, 7}, {-7.0, 12.5}}, 0.6, fold);
    if (h.wear == kTrousers) in.Curve({{7.6, -3}, {8.4, 4}, {6.0, 11}}, 0.5, fold);
  } else if (view == 3) {
    in.Curve({{0.8, -2}, {0.6, 6}, {0.4, 12}}, 0.6, fold);
    in.Curve({{-9.0, 9.5}, {-4.6, 12.0}, {0.2, 10.5}}, 0.55, fold);
    in.Curve({{1.4, 10.5}, {6.2, 12.0}, {10.2, 9.5}}, 0.55, fold);
  } else {
    const uint32_t soft = (fold & 0xFFFFFF) | 0x90000000u;
    in.Curve({{-7.0, 6.5}, {-3.6, 9.6}, {-0.6, 11.2}}, 0.45, soft);
    in.Curve({{6.6, 6.5}, {3.4, 9.6}, {1.2, 11.2}}, 0.45, soft);
    if (h.wear == kTrousers) in.Curve({{1.6, -1}, {1.8, 5}, {0.8, 10}}, 0.5, DeepShadow(base));
    if (h.wear == kSkinHips) in.Disc(0.5, -3.0, 0.5, 0.7, fold);
  }
  if (h.wear == kTrousers && h.pattern == kCamo) {
    static const uint32_t kBlots[3] = {0xFF4E5432, 0xFF8C8458, 0xFF3E3A2C};
    for (int i = 0; i < 10; ++i) {
      const uint32_t q = Hash(static_cast<uint32_t>(i), 808);
      const double x = HashRange(q, -12, 12), y = HashRange(Hash(q), -4, 14);
      in.Blob({{x - 2, y}, {x, y - 1.3}, {x + 2.4, y}, {x + 0.6, y + 1.5}}, kBlots[i % 3]);
    }
  }
  hips.Finish();
}

// The hips' pattern part: underwear on bare hips, a belt or waistband on trousers.
void PaintPattern(PixelCanvas& c, const AssetEntry& e, int frame) {
  const HipsLook& h = kHips[std::clamp(e.param[0], 0, 17)];
  const int view = std::clamp(frame, 1, 3);
  const uint32_t col = h.patternColour;
  Piece p(c, e.originX, e.originY);
  switch (h.pattern) {
    case kBriefs:
    case kSwim: {
      if (view == 2) {
        p.Poly({{-30, -1.5}, {30, -1.5}, {30, 11}, {6.5, 13.5}, {-1, 14.5}, {-30, 11}});
      } else {
        const double m = view == 3 ? -1 : 1;
        p.Poly({{-30, -1.2}, {30, -1.2}, {30, 4}, {9.5 * m, 5.5}, {3.2 * m, 12.8}, {0.4, 14},
                {-2.8 * m, 12.8}, {-9.8 * m, 5.5}, {-30, 4}});
      }
      AddPelvis(p, view, true);
      p.SetBoundGrow(0.5);
      p.Fill(col);
      p.Rim(1.6, 0.6);
      Pen in = p.Inside();
      in.Poly({{-30, -1.2}, {30, -1.2}, {30, 0.6}, {-30, 0.6}},
              h.pattern == kSwim ? 0xFFF0F0F0 : Shadow(col));
      p.Finish(1.1);
      return;
    }
    case kWaistband:
      if (h.patternColour == kCloth) {
        // An elastic waist gathered in the trousers' own cloth: shading only, so it takes
        // whatever colour the trousers are.
        PixelCanvas band = BlankLike(c), mask = BlankLike(c);
        const Pen bp{&band, e.originX, e.originY}, mp{&mask, e.originX, e.originY};
        bp.Poly({{-30, -5.5}, {30, -5.5}, {30, -2.2}, {-30, -2.2}}, 0x26000000);
        for (double x = -13; x < 13; x += 1.5) bp.Line(x, -5.2, x + 0.25, -2.5, 0.35, 0x50000000);
        bp.Line(-30, -2.2, 30, -2.2, 0.5, 0x70000000);
        mp.Poly(PelvisOf(view), 0xFFFFFFFF);
        ClipTo(band, mask);
        Over(c, band);
        return;
      }
      [[fallthrough]];
    case kBelt:
    case kCamo: {
      const double top = -5.5, bottom = h.pattern == kWaistband ? -2.2 : -2.6;
      p.Poly({{-30, top}, {30, top}, {30, bottom}, {-30, bottom}});
      AddPelvis(p, view, true);
      p.SetBoundGrow(0.6);
      p.Fill(col);
      p.Rim(0.9, 0.4);
      Pen in = p.Inside();
      if (h.pattern == kWaistband) {
        for (double x = -13; x < 13; x += 1.6) in.Line(x, top + 0.4, x + 0.2, bottom - 0.3, 0.3, Shadow(col));
        if (view == 1) {
          in.Brush({{0.0, bottom}, {-0.6, bottom + 3.0}}, 0.45, 0.35, Shadow(col));
          in.Brush({{1.4, bottom}, {2.0, bottom + 3.2}}, 0.45, 0.35, Shadow(col));
        }
      } else {
        const double bx = view == 2 ? 8.2 : 0.6;
        if (view != 3) {
          in.Poly({{bx - 1.8, top + 0.2}, {bx + 1.8, top + 0.2}, {bx + 1.8, bottom - 0.2},
                   {bx - 1.8, bottom - 0.2}},
                  kBuckle);
          in.Poly({{bx - 1.0, top + 0.9}, {bx + 1.0, top + 0.9}, {bx + 1.0, bottom - 0.9},
                   {bx - 1.0, bottom - 0.9}},
                  col);
        }
        for (double x : {-9.0, 9.0}) in.Line(x, top - 0.3, x, bottom + 0.3, 0.7, Shadow(h.colour));
      }
      p.Finish(1.0);
      return;
    }
    case kStripes:
    case kSideStripe: {
      if (h.pattern == kStripes) {
        for (double y = -5; y < 16; y += 4.2) p.Poly({{-30, y}, {30, y}, {30, y + 1.8}, {-30, y + 1.8}});
      } else {
        const double x = view == 2 ? -1.5 : view == 3 ? 12.6 : -12.4;
        p.Poly({{x, -6}, {x + 1.6, -6}, {x + 1.6, 20}, {x, 20}});
        const double x2 = view == 3 ? -11.6 : 11.0;
        if (view != 2) p.Poly({{x2, -6}, {x2 + 1.6, -6}, {x2 + 1.6, 20}, {x2, 20}});
      }
      AddPelvis(p, view, true);
      p.SetBoundGrow(0.15);
      p.Fill(col);
      p.Finish(0);
      return;
    }
    default:
      return;
  }
}

}  // namespace

// Registers the hips clips, each with its pattern part where it has one.
void RegisterHipsArt(AssetCatalogue& cat) {
  static const int kNames[18] = {0, 20, 21, 1, 2, 18, 17, 16, 14, 15, 3, 9, 7, 19, 22, 23, 29, 30};
  for (int g = 0; g <= 17; ++g) {
    const int n = kNames[g];
    RegisterLimbClip(cat, LimbClip(LimbGraphicName("Hips", n), 3, kLeft, kTop, kRight, kBottom, PaintHips, g), "Pattern",
                     kHips[g].pattern != kNone ? PaintPattern : nullptr);
  }
}

}  // namespace limb_art
