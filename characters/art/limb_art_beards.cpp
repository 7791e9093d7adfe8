// Beards 1..35 and their back view (frame 100), drawn on the jaw every head shares: stubble,
// goatees, moustaches, chin straps, sideburns and full beards, longer each time round the kinds.
#include <cmath>
#include <numbers>

#include "characters/art/limb_art.h"
#include "platform/canvas.h"

namespace limb_art {

namespace {

constexpr int kBeards = 35;

enum BeardKind { kStubble, kGoatee, kMoustache, kFull, kChinstrap, kSideburns, kSoulPatch,
                 kHandlebar, kHorseshoe, kMuttonChops };

struct BeardLook {
  BeardKind kind = kFull;
  double length = 1;  // how far below the chin a full beard hangs
  bool moustache = true;
  double bush = 0.5;
};

// The kind and length of beard n: twelve kinds, each longer the next time round.
BeardLook BeardOf(int n) {
  BeardLook b;
  static const BeardKind kKinds[] = {kStubble, kGoatee, kMoustache, kFull, kChinstrap,
                                     kSideburns, kSoulPatch, kHandlebar, kHorseshoe, kMuttonChops,
                                     kFull, kGoatee};
  b.kind = kKinds[(n - 1) % 12];
  const int cycle = (n - 1) / 12;  // 0, 1, 2: longer and fuller each time round
  b.length = 0.5 + cycle * 2.4 + HashRange(Hash(static_cast<uint32_t>(n), 5), 0, 1.2);
  b.bush = 0.3 + cycle * 0.3;
  b.moustache = b.kind == kFull || b.kind == kGoatee || b.kind == kMoustache ||
                b.kind == kHandlebar || b.kind == kHorseshoe || (b.kind == kStubble);
  if (n == 11 || n == 23) b.moustache = false;
  return b;
}

// Paints a frame of the beard clip: beards 1..35, and 100 from behind.
void PaintBeard(PixelCanvas& c, const AssetEntry& e, int frame) {
  const Pen pen = JointPen(c, e);
  const uint32_t base = kHair;
  if (frame == 100) {
    // From behind only the beard's edges show beside the jaw.
    pen.Blob({{-8.6, -12.5}, {-7.2, -8.0}, {-5.0, -6.6}, {-6.4, -10.5}}, MixColour(base, Shadow(base), 0.3));
    pen.Blob({{8.6, -12.5}, {7.2, -8.0}, {5.0, -6.6}, {6.4, -10.5}}, MixColour(base, Shadow(base), 0.3));
    return;
  }
  if (frame < 1 || frame > kBeards) return;
  const BeardLook b = BeardOf(frame);
  if (b.kind == kStubble) {
    // Stubble is a stipple over the jaw, the chin and the lip.
    for (int i = 0; i < 140; ++i) {
      const uint32_t q = Hash(static_cast<uint32_t>(i), static_cast<uint32_t>(frame));
      const double t = HashRange(q, 0, 1);
      const double x = -3.5 + 14.5 * t;
      const double lo = -5.4 - 0.8 * std::sin(t * std::numbers::pi), hi = t > 0.72 ? -13.5 : -10.5 + 4 * (0.72 - t);
      const double y = HashRange(Hash(q), hi, lo);
      if (t > 0.82 && y < -12.9 && y > -11.3) continue;
      pen.Disc(x, y, 0.26, 0.26, 0xB8554D45);
    }
    return;
  }
  Piece beard(c, e.originX, e.originY);
  const double L = b.length, bush = b.bush;
  switch (b.kind) {
    case kFull:
      beard.Blob({{-3.4, -15.5}, {-1.0, -11.5}, {3.6, -10.8}, {8.2, -10.4}, {11.4 + bush, -9.6},
                  {11.6 + bush, -7.0 - L * 0.2}, {10.2 + bush * 0.6, -5.2 + L},
                  {7.2, -3.6 + L * 0.8}, {3.0, -4.4 + L * 0.3}, {-1.6, -5.8}, {-4.6 - bush, -10.0}});
      break;
    case kGoatee:
      beard.Blob({{8.0, -10.6}, {11.2 + bush * 0.5, -9.8}, {11.4 + bush, -7.2},
                  {10.4 + bush * 0.5, -5.0 + L * 0.8}, {7.8, -4.4 + L * 0.5}, {7.0, -7.8}});
      break;
    case kChinstrap:
      beard.Blob({{-3.6, -15.5}, {-2.2, -11.0}, {2.0, -6.8}, {7.0, -7.0}, {10.4, -8.6},
                  {11.2, -7.2}, {10.0, -5.0}, {6.5, -4.2}, {1.0, -4.8}, {-4.4, -9.0}});
      break;
    case kSideburns:
      beard.Blob({{-0.6, -19.6}, {1.2, -19.4}, {1.8, -13.2}, {0.6, -12.0}, {-0.8, -13.0}});
      break;
    case kSoulPatch:
      beard.Blob({{9.4, -10.2}, {10.5, -10.2}, {10.2, -8.6}, {9.5, -8.7}});
      break;
    case kMuttonChops:
      beard.Blob({{-0.6, -19.6}, {1.4, -19.4}, {4.8, -13.6}, {6.6, -11.8}, {5.0, -8.6},
                  {1.0, -7.2}, {-2.8, -9.0}, {-2.2, -14.0}});
      break;
    case kHorseshoe:
      beard.Blob({{8.8, -13.6}, {11.4, -13.2}, {11.2, -11.8}, {10.2, -11.9}, {10.1, -8.0 + L * 0.3},
                  {9.0, -6.8 + L * 0.5}, {8.4, -11.4}});
      break;
    default:
      break;
  }
  if (b.moustache || b.kind == kMoustache || b.kind == kHandlebar) {
    const double bigger = b.kind == kMoustache ? 0.6 : 0.0;
    if (b.kind == kHandlebar) {
      beard.Blob({{8.3, -13.2}, {11.6, -13.4}, {11.5, -12.2}, {9.6, -11.9}, {8.0, -11.4},
                  {7.0, -12.8}, {6.6, -14.2}, {7.3, -13.9}});
    } else {
      beard.Blob({{8.0, -13.4}, {10.6, -13.7}, {11.7 + bigger, -12.8}, {11.4 + bigger, -11.8},
                  {9.6, -12.0}, {8.0, -11.3 - bigger}});
    }
  }
  beard.Fill(base);
  beard.Rim(1.4, 0.6);
  Pen in = beard.Inside();
  for (int i = 0; i < 16; ++i) {
    const uint32_t q = Hash(static_cast<uint32_t>(i), static_cast<uint32_t>(frame) + 100);
    const double x = HashRange(q, -3, 11.5), y = HashRange(Hash(q), -14, -4 + L);
    in.Line(x, y, x - 0.2, y + 1.1, 0.35, Shadow(base));
  }
  beard.Finish(1.1);
}

}  // namespace

// Registers the shared beard clip.
void RegisterBeardArt(AssetCatalogue& cat) {
  RegisterAsset(cat, LimbClip(kBeardClip, 100, -17, -37, 18, 12, PaintBeard, 0));
}

}  // namespace limb_art
