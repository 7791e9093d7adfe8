// Hands: six hand graphics, each in twelve poses (the clip frames), hanging from the wrist with
// the thumb toward the figure's front. Poses: 1 open, 2 fist, 3 flat, 4 pointing, 5 clawed,
// 6 gripping a handle, 7 a fist gripping, 8 relaxed, 9 a chopping edge, 10 relaxed (the far
// hand), 11 thumb up, 12 spread. The `Glove` part follows the pose: a fingerless glove, a watch,
// a bracelet and ring.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/art/limb_art.h"
#include "platform/canvas.h"

namespace limb_art {

namespace {

constexpr int kPoses = 12;
constexpr uint32_t kMetal = 0xFFDADDE2, kStrap = 0xFF3A3432, kWatchFace = 0xFFE8ECEE,
                   kGold = 0xFFEAE2CC, kGlove = 0xFFDCDCD8;

enum HandWear { kBareHand, kGloved, kRobotHand };
enum Extra { kNoExtra, kFingerless, kWatch, kJewellery };

struct HandLook {
  HandWear wear;
  Extra extra;
};
const HandLook kHands[7] = {
    {kBareHand, kNoExtra}, {kBareHand, kNoExtra}, {kBareHand, kFingerless}, {kBareHand, kWatch},
    {kGloved, kNoExtra},   {kRobotHand, kNoExtra}, {kBareHand, kJewellery},
};

struct Finger {
  Path path;
  double width;
};
struct Pose {
  Path palm;
  std::vector<Finger> fingers;  // back to front
  Finger thumb;
  double knuckles = 7.2;        // where the fingers leave the palm
  bool fist = false, hole = false;
};

// Four fingers leaving the palm's end, each bent by the pose.
std::vector<Finger> Fingers(double curl, double spread, double length) {
  std::vector<Finger> out;
  for (int i = 0; i < 4; ++i) {
    const double x = -1.9 + i * 1.2;
    const double fan = (i - 1.5) * spread;
    const double l = length * (i == 0 ? 0.8 : i == 3 ? 0.92 : 1.0);
    const Pt a{x, 6.8};
    const Pt b{x + fan * 0.5 + curl * 0.8, 6.8 + l * 0.5};
    const Pt tip{x + fan + curl * 2.0, 6.8 + l * (1 - curl * 0.35)};
    const Pt end{tip.x - curl * 1.2, tip.y + curl * 0.6};
    out.push_back({curl > 0.6 ? Path{a, b, tip, end} : Path{a, b, tip}, i == 0 ? 1.7 : 2.0});
  }
  return out;
}

// The layout of a pose, small: palm, fingers and thumb.
Pose ShapeOf(int frame) {
  Pose p;
  p.palm = {{-2.6, -0.6}, {2.6, -0.6}, {3.3, 3.2}, {3.0, 7.4}, {-2.6, 7.6}, {-3.0, 3.0}};
  switch (frame) {
    case 2:
    case 7:
    case 11:
    case 6:
    case 4: {
      p.fist = true;
      p.palm = {{-2.6, -0.6}, {2.7, -0.6}, {3.8, 3.2}, {4.4, 7.4}, {3.2, 10.4},
                {-1.2, 10.8}, {-3.1, 8.0}, {-3.0, 3.0}};
      p.thumb = {{{2.8, 2.8}, {4.3, 5.6}, {2.8, 8.2}}, 1.9};
      if (frame == 7) p.thumb = {{{2.8, 2.6}, {4.6, 3.2}, {5.4, 2.0}}, 1.9};
      if (frame == 11) p.thumb = {{{2.8, 3.0}, {3.9, 0.4}, {4.0, -2.6}}, 1.9};
      if (frame == 6) p.hole = true;
      if (frame == 4) p.fingers = {{{{3.4, 6.4}, {6.4, 7.8}, {9.6, 8.4}}, 1.9}};
      break;
    }
    case 3:
    case 9:
      p.fingers = Fingers(0.0, 0.05, 6.0);
      p.thumb = frame == 9 ? Finger{{{2.4, 2.2}, {3.1, 5.0}, {2.7, 7.2}}, 1.8}
                           : Finger{{{2.7, 2.4}, {4.2, 5.2}, {4.6, 7.8}}, 1.9};
      break;
    case 5:
      p.fingers = Fingers(0.9, 0.25, 5.8);
      p.thumb = {{{2.9, 2.0}, {5.2, 3.8}, {6.0, 6.6}}, 1.9};
      break;
    case 8:
    case 10:
      p.fingers = Fingers(0.45, 0.0, 5.2);
      p.thumb = {{{2.6, 2.6}, {3.8, 5.4}, {3.9, 7.6}}, 1.85};
      break;
    case 12:
      p.fingers = Fingers(0.05, 0.85, 5.8);
      p.thumb = {{{2.8, 2.2}, {5.2, 3.8}, {7.0, 4.6}}, 1.9};
      break;
    default:
      p.fingers = Fingers(0.3, 0.1, 5.6);
      p.thumb = {{{2.7, 2.5}, {4.1, 5.4}, {4.4, 8.0}}, 1.9};
      break;
  }
  return p;
}

// A pose at the hand's drawn size: the shapes above are laid out small and scaled up here.
Pose PoseOf(int frame) {
  constexpr double k = 1.32;
  Pose p = ShapeOf(frame);
  const auto grow = [&](Path& path) {
    for (Pt& q : path) q = {q.x * k, q.y * k};
  };
  grow(p.palm);
  for (Finger& f : p.fingers) {
    grow(f.path);
    f.width *= 1.15;
  }
  grow(p.thumb.path);
  p.thumb.width *= 1.15;
  p.knuckles *= k;
  return p;
}

// Adds a pose's hand (palm and fingers) to a piece, grown for a glove.
void AddHand(Piece& piece, const Pose& p, double grow) {
  Path palm = p.palm;
  if (grow > 0) {
    for (Pt& q : palm) q = {q.x * (1 + grow / 3), q.y + (q.y > 4 ? grow * 0.4 : 0)};
  }
  piece.Blob(palm);
  for (const Finger& f : p.fingers) piece.Stroke(f.path, f.width + grow);
}

// Paints a hand in a pose: the palm, then each finger, then the thumb.
void PaintHandPose(PixelCanvas& c, const AssetEntry& e, const Pose& p, HandWear wear) {
  const uint32_t base = wear == kBareHand ? kSkin : wear == kGloved ? kCloth : kMetal;
  const double grow = wear == kGloved ? 0.6 : 0;
  const uint32_t line = Shadow(base);
  Piece hand(c, e.originX, e.originY);
  Path palm = p.palm;
  if (grow > 0) {
    for (Pt& q : palm) q = {q.x * (1 + grow / 3), q.y + (q.y > 5 ? grow * 0.4 : 0)};
  }
  hand.Blob(palm);
  hand.Fill(base);
  hand.Rim(1.6, 0.7);
  Pen in = hand.Inside();
  if (p.fist) {
    const double s = 1.32;
    for (int i = 0; i < 3; ++i) {
      const double y = (7.9 + i * 0.85) * s;
      in.Curve({{(0.6 + i * 0.25) * s, y - 0.3}, {2.6 * s, y + 0.3}, {(3.9 - i * 0.3) * s, y - 0.2}},
               0.55, kInk);
    }
    in.Curve({{-2.4 * s, 7.2 * s}, {-0.8 * s, 8.6 * s}, {0.6 * s, 9.4 * s}}, 0.5, line);
    if (p.hole) {
      in.Disc(1.3 * s, 6.4 * s, 1.6 * s, 1.6 * s, DeepShadow(base));
      in.Ring(1.3 * s, 6.4 * s, 1.6 * s, 1.6 * s, 0.55, kInk);
    }
  } else {
    in.Curve({{-2.6, 8.6}, {0.6, 9.5}, {3.6, 9.0}}, 0.45, (line & 0xFFFFFF) | 0x90000000u);
  }
  if (wear == kRobotHand) {
    in.Line(-4, 4.4, 4.4, 4.2, 0.7, DeepShadow(base));
    in.Disc(0.3, 1.8, 1.0, 1.0, DeepShadow(base));
  }
  if (wear == kGloved) {
    in.Line(-4.4, 1.6, 4.6, 1.3, 0.6, line);
    in.Curve({{-2.1, 4.2}, {0.3, 5.8}, {2.6, 4.4}}, 0.45, line);
  }
  hand.Finish(1.2);
  // Each finger is drawn on its own, the nearer over the farther.
  for (const Finger& f : p.fingers) {
    Piece finger(c, e.originX, e.originY);
    finger.Stroke(f.path, f.width + grow);
    finger.Fill(base);
    finger.Rim(0.9, 0.4);
    if (wear == kRobotHand) {
      Pen fin = finger.Inside();
      const Pt mid = f.path[f.path.size() / 2];
      fin.Disc(mid.x, mid.y, 0.6, 0.6, DeepShadow(base));
    }
    finger.Finish(0.9);
  }
  if (!p.thumb.path.empty()) {
    Piece thumb(c, e.originX, e.originY);
    thumb.Stroke(p.thumb.path, p.thumb.width + grow);
    thumb.Fill(base);
    thumb.Rim(1.0, 0.5);
    Pen tin = thumb.Inside();
    const Pt tip = p.thumb.path.back();
    tin.Disc(tip.x + 0.2, tip.y - 0.2, 0.6, 0.4, Highlight(base));
    thumb.Finish(1.0);
  }
}

// Paints a hand graphic in the pose its frame names.
void PaintHand(PixelCanvas& c, const AssetEntry& e, int frame) {
  const HandLook& h = kHands[std::clamp(e.param[0], 0, 6)];
  PaintHandPose(c, e, PoseOf(std::clamp(frame, 1, kPoses)), h.wear);
}

// The glove part in the hand's pose.
void PaintGlove(PixelCanvas& c, const AssetEntry& e, int frame) {
  const HandLook& h = kHands[std::clamp(e.param[0], 0, 6)];
  const Pose p = PoseOf(std::clamp(frame, 1, kPoses));
  if (h.extra == kFingerless) {
    Piece glove(c, e.originX, e.originY);
    AddHand(glove, p, 0.5);
    glove.BoundPoly({{-30, -1.6}, {30, -1.6}, {30, p.fist ? 11.8 : 11.2}, {-30, p.fist ? 11.8 : 11.2}});
    glove.SetBoundGrow(0);
    glove.Fill(kGlove);
    glove.Rim(1.2, 0.5);
    Pen in = glove.Inside();
    in.Line(-30, 0.6, 30, 0.6, 0.5, Highlight(kGlove));
    glove.Finish(1.0);
    if (!p.thumb.path.empty()) {
      Piece thumb(c, e.originX, e.originY);
      thumb.Stroke({p.thumb.path[0], p.thumb.path[1]}, p.thumb.width + 0.5);
      thumb.Fill(kGlove);
      thumb.Finish(0.9);
    }
    return;
  }
  if (h.extra == kWatch) {
    Piece band(c, e.originX, e.originY);
    band.Poly(Smooth({{-3.9, -0.8}, {4.0, -1.0}, {4.2, 1.8}, {-3.9, 2.0}}, true, 2));
    band.Fill(kStrap);
    band.Finish(0.9);
    Piece face(c, e.originX, e.originY);
    face.Disc(-2.8, 0.5, 1.6, 1.8);
    face.Fill(kWatchFace);
    Pen in = face.Inside();
    in.Line(-2.8, 0.5, -2.8, -0.6, 0.3, kInk);
    in.Line(-2.8, 0.5, -2.1, 0.8, 0.3, kInk);
    face.Finish(0.8);
    return;
  }
  if (h.extra == kJewellery) {
    Piece band(c, e.originX, e.originY);
    band.Poly(Smooth({{-3.8, -0.3}, {4.0, -0.5}, {4.1, 1.0}, {-3.8, 1.2}}, true, 2));
    band.Fill(kGold);
    band.Rim(0.6, 0.4);
    band.Finish(0.7);
    if (!p.fist && p.fingers.size() >= 3) {
      const Finger& f = p.fingers[2];
      const Pt a = f.path[0], b = f.path[1];
      Piece ring(c, e.originX, e.originY);
      ring.Disc(a.x + (b.x - a.x) * 0.35, a.y + (b.y - a.y) * 0.35, 1.3, 0.7);
      ring.Fill(kGold);
      ring.Finish(0.6);
    } else {
      Piece ring(c, e.originX, e.originY);
      ring.Disc(4.2, 11.4, 1.0, 1.4);
      ring.Fill(kGold);
      ring.Finish(0.6);
    }
  }
}

}  // namespace

// Registers the hand clips with their glove parts.
void RegisterHandArt(AssetCatalogue& cat) {
  static const int kNames[7] = {0, 1, 4, 5, 2, 3, 6};
  for (int g = 1; g <= 6; ++g) {
    RegisterLimbClip(cat, LimbClip(LimbGraphicName("Hand", kNames[g]), kPoses, -14, -8, 18, 24, PaintHand, g), "Glove",
                     kHands[g].extra != kNoExtra ? PaintGlove : nullptr);
  }
}

}  // namespace limb_art
