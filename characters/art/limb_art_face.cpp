// The face parts every head carries: eyebrows (5 - expression), the mouth (5 - shape) and the
// face's blood (5 - level). Frame 5 of the mouth and of the blood draws nothing: the shut mouth
// is painted on the head itself.
#include <cmath>

#include "characters/art/limb_art.h"
#include "platform/canvas.h"

namespace limb_art {

namespace {

constexpr double kLeft = -17, kTop = -37, kRight = 18, kBottom = 7;
constexpr double kEyeX = 6.9, kEyeY = -18.6;
constexpr double kMouthX = 10.5, kMouthY = -11.7;
constexpr uint32_t kBrow = 0xFF463629;
constexpr uint32_t kMouthInside = 0xFF4A1C1C, kTeeth = 0xFFF6F2E8, kTongue = 0xFFC05A5A;
constexpr uint32_t kBlood = 0xFFA3120F, kBloodDark = 0xFF6E0A08, kBloodShine = 0xFFE0504A;

// Frames: 1 raised in surprise, 2 friendly, 3 neutral, 4 hostile, 5 worried.
void PaintEyebrows(PixelCanvas& c, const AssetEntry& e, int frame) {
  const Pen pen = JointPen(c, e);
  const double x = kEyeX, y = kEyeY - 2.7;
  Path brow;
  switch (frame) {
    case 1:
      brow = {{x - 1.9, y - 0.6}, {x + 0.4, y - 2.2}, {x + 2.6, y - 1.3}};
      break;
    case 2:
      brow = {{x - 2.0, y + 0.3}, {x + 0.4, y - 1.3}, {x + 2.8, y - 0.5}};
      break;
    case 4:
      brow = {{x - 2.0, y - 1.4}, {x + 0.6, y - 0.1}, {x + 3.0, y + 1.7}};
      break;
    case 5:
      brow = {{x - 1.9, y + 0.5}, {x + 0.4, y - 0.1}, {x + 2.5, y - 1.0}};
      break;
    default:
      brow = {{x - 1.9, y + 0.1}, {x + 0.4, y - 0.5}, {x + 2.7, y + 0.1}};
      break;
  }
  // Thick toward the nose, thinning toward the temple.
  // Drawn bold enough to read on a figure at play size.
  pen.Brush(brow, 1.3, frame == 4 ? 2.4 : 1.9, kBrow);
  if (frame == 4) pen.Curve({{x + 1.8, y + 1.2}, {x + 2.7, y + 2.6}}, 0.6, Shadow(kSkin));
}

// Frames 4..1 open the mouth wider; 5 is the shut mouth, painted on the head.
void PaintMouth(PixelCanvas& c, const AssetEntry& e, int frame) {
  if (frame >= 5) return;
  const Pen pen = JointPen(c, e);
  const double open = (5 - frame) * 1.0;  // 1 .. 4
  const double x = kMouthX, y = kMouthY;
  Piece m(c, e.originX, e.originY);
  m.Blob({{x - 2.2, y - 0.1}, {x - 0.6, y - 0.45 - open * 0.2}, {x + 0.55, y - 0.5 - open * 0.25},
          {x + 0.7, y + open * 0.55}, {x - 0.4, y + open * 0.75}, {x - 1.8, y + open * 0.35}});
  m.Fill(kMouthInside);
  Pen in = m.Inside();
  if (open > 1) {
    in.Poly({{x - 1.6, y - 1.5}, {x + 1.0, y - 1.5}, {x + 1.0, y - 0.05}, {x - 1.6, y + 0.05}},
            kTeeth);
    in.Disc(x - 0.4, y + open * 0.85, 1.6, open * 0.35, kTongue);
  }
  m.Finish(0.55);
  // The lower lip, pushed down by the open jaw.
  pen.Curve({{x - 0.7, y + open * 0.8 + 0.3}, {x + 0.3, y + open * 0.7 + 0.45}}, 0.5,
            Shadow(kSkin));
}

// A drop of blood running down from a point.
void Drip(const Pen& pen, double x, double y, double len, double w) {
  pen.Brush({{x, y}, {x - 0.1, y + len * 0.5}, {x + 0.05, y + len}}, w, w * 0.7, kBlood);
  pen.Disc(x + 0.05, y + len, w * 0.55, w * 0.65, kBlood);
  pen.Line(x + w * 0.15, y + 0.2, x + w * 0.1, y + len * 0.6, w * 0.25, kBloodShine);
}

// Frames 4..1 are ever heavier bleeding; 5 none.
void PaintBlood(PixelCanvas& c, const AssetEntry& e, int frame) {
  if (frame >= 5) return;
  const Pen pen = JointPen(c, e);
  const int level = 5 - frame;  // 1..4
  // A nosebleed first, then a split lip, a cut brow and a gash.
  pen.Disc(11.1, -13.9, 0.9, 0.5, kBlood);
  Drip(pen, 11.0, -13.8, 1.8 + level * 0.6, 0.8);
  if (level >= 2) {
    pen.Disc(10.8, -11.0, 0.7, 0.45, kBlood);
    Drip(pen, 10.6, -10.9, 1.5 + level * 0.5, 0.6);
  }
  if (level >= 3) {
    pen.Curve({{8.2, -21.6}, {9.3, -21.0}, {10.0, -20.0}}, 0.8, kBloodDark);
    Drip(pen, 9.4, -20.6, 2.6, 0.6);
    pen.Disc(9.9, -7.4, 0.7, 0.5, kBlood);
  }
  if (level >= 4) {
    pen.Curve({{3.5, -27.5}, {5.5, -26.0}, {7.0, -25.8}}, 1.0, kBloodDark);
    Drip(pen, 5.0, -26.2, 5.5, 0.8);
    Drip(pen, 6.6, -25.6, 3.5, 0.6);
    pen.Blob({{4.0, -14.5}, {6.5, -15.2}, {7.6, -13.2}, {5.0, -12.2}}, 0x80A3120F);
  }
}

}  // namespace

// Registers the shared eyebrow, mouth and blood clips.
void RegisterFaceArt(AssetCatalogue& cat) {
  RegisterAsset(cat, LimbClip(kEyebrowsClip, 5, kLeft, kTop, kRight, kBottom, PaintEyebrows, 0));
  RegisterAsset(cat, LimbClip(kMouthClip, 5, kLeft, kTop, kRight, kBottom, PaintMouth, 0));
  RegisterAsset(cat, LimbClip(kBloodClip, 5, kLeft, kTop, kRight, kBottom, PaintBlood, 0));
}

}  // namespace limb_art
