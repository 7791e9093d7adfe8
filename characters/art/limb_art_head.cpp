// Heads: 103 faces in profile (facing the figure's front), their back view and the closed-eye
// view, each with the face, hair, beard and headwear parts hung on it.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters/art/limb_art.h"
#include "platform/canvas.h"

namespace limb_art {

namespace {

constexpr int kHeads = 103;
// The face parts are drawn for a face of this protrusion; each head moves them to its own.
constexpr double kFaceEyeX = 6.9, kFaceEyeY = -18.6;
// The box every head is painted in, around the neck joint.
constexpr double kLeft = -17, kTop = -37, kRight = 18, kBottom = 7;

constexpr uint32_t kEyeWhite = 0xFFF7F4EE, kIris = 0xFF3B2C22;
constexpr uint32_t kTattooInk = 0xC0283450;

// Heads of each skin group but the plain one, and each group's share of the plain skin.
struct SkinGroup {
  int heads[16];
  double r, g, b;
};
const SkinGroup kGroups[] = {
    {{2, 4, 10, 13, 41, 83, 84}, 0.70, 0.70, 0.70},
    {{29, 37, 46, 47, 60, 74, 75, 76, 78, 79, 88, 89, 102, 103}, 0.50, 0.45, 0.30},
    {{12, 58, 59, 98, 99, 100, 101}, 0.80, 0.85, 0.85},
    {{85, 86, 87}, 0.55, 0.50, 0.45},
    {{82}, 1.00, 1.30, 1.80},
};

// True when n is one of the listed numbers (lists end at the first 0).
bool InList(const int* list, int count, int n) {
  for (int i = 0; i < count && list[i] != 0; ++i)
    if (list[i] == n) return true;
  return false;
}

// True for the heads only women wear.
bool FemaleHead(int n) {
  static const int kFemale[] = {21, 22, 32, 40, 41, 44, 45, 53, 54, 55, 56, 57, 58, 59, 60, 61,
                                64, 70, 71, 74, 78, 79, 80, 81, 92, 93, 94, 95, 96};
  return InList(kFemale, static_cast<int>(std::size(kFemale)), n);
}

// Heads a minor may not have: the lined, weathered faces.
bool OldHead(int n) {
  static const int kOld[] = {4,  5,  6,  8,  9,  10, 13, 18, 26, 28, 30,
                             35, 49, 50, 51, 60, 61, 73, 80, 81};
  return InList(kOld, static_cast<int>(std::size(kOld)), n);
}

enum Mark { kNoMark, kScar, kBroken, kMole, kFreckles, kTattoo, kStitches };

struct HeadLook {
  bool female = false, old = false;
  uint32_t skin = kSkin;
  double faceDx = 0;   // the whole face forward (+) or back
  double brow = 0.3;   // brow ridge
  double slope = 0.3;  // forehead sloping back
  int nose = 0;        // nose shape
  double noseSize = 1;
  double lips = 0.4;
  double chin = 0;      // receding (-) or jutting (+)
  double chinDrop = 0;  // a longer chin
  double jaw = 0.4;     // heavy, square jaw
  double fat = 0;       // full cheeks and a double chin
  double ear = 1;
  double neck = 0.4;
  bool stubble = false;
  int mark = kNoMark;
};

// The look of head n: shapes varied by its number, kept plausible for its gender and age.
HeadLook LookOf(int n) {
  HeadLook h;
  h.female = FemaleHead(n);
  h.old = OldHead(n);
  h.skin = HeadSkin(n);
  const uint32_t s = Hash(static_cast<uint32_t>(n), 77);
  h.faceDx = HashRange(Hash(s, 1), -0.7, 0.7);
  h.brow = HashRange(Hash(s, 2), 0.0, 0.9);
  h.slope = HashRange(Hash(s, 3), 0.0, 0.9);
  h.nose = static_cast<int>(Hash(s, 4) % 7);
  h.noseSize = HashRange(Hash(s, 5), 0.85, 1.2);
  h.lips = HashRange(Hash(s, 6), 0.1, 0.8);
  h.chin = HashRange(Hash(s, 7), -0.8, 0.9);
  h.chinDrop = HashRange(Hash(s, 8), -0.6, 0.9);
  h.jaw = HashRange(Hash(s, 9), 0.0, 1.0);
  h.fat = Hash(s, 10) % 5 == 0 ? HashRange(Hash(s, 11), 0.4, 1.0) : 0.0;
  h.ear = HashRange(Hash(s, 12), 0.88, 1.15);
  h.neck = HashRange(Hash(s, 13), 0.1, 1.0);
  h.stubble = Hash(s, 14) % 3 == 0;
  const uint32_t m = Hash(s, 15) % 12;
  h.mark = m == 0 ? kScar : m == 1 ? kBroken : m == 2 ? kMole : m == 3 ? kFreckles
           : m == 4 ? kStitches : kNoMark;
  if (h.female) {
    // Softer features: a small nose, fuller lips, a light jaw and a slender neck.
    static const int kNoses[] = {1, 5, 0, 1};
    h.nose = kNoses[Hash(s, 16) % 4];
    h.noseSize = std::min(h.noseSize, 0.95);
    h.lips = std::max(h.lips, 0.6);
    h.jaw *= 0.35;
    h.brow *= 0.3;
    h.chin = std::clamp(h.chin, -0.3, 0.3);
    h.chinDrop = std::min(h.chinDrop, 0.2);
    h.neck *= 0.35;
    h.stubble = false;
    h.fat *= 0.5;
    if (h.mark == kBroken || h.mark == kStitches) h.mark = kNoMark;
  }
  if (h.old) {
    h.ear = std::max(h.ear, 1.05);
    h.noseSize = std::max(h.noseSize, 1.0);
  }
  // The gang that marks its members' faces gives them these heads.
  if (n == 58 || n == 59) h.mark = kTattoo;
  if (n == 12 || n == 100) h.mark = kScar;
  return h;
}

// Point i of a nose shape, and how many points the shape has.
Pt Nose(int type, int i, int& count) {
  static const Pt kNoseShapes[7][5] = {
      {{11.6, -17.4}, {13.0, -15.3}, {12.2, -14.2}, {11.0, -13.8}, {0, 0}},
      {{11.0, -17.5}, {12.2, -15.5}, {12.0, -14.4}, {10.9, -13.8}, {0, 0}},
      {{12.0, -17.8}, {13.2, -16.1}, {13.0, -14.6}, {11.9, -14.0}, {10.9, -13.7}},
      {{11.6, -17.6}, {13.3, -15.9}, {13.7, -14.6}, {12.6, -13.7}, {11.0, -13.6}},
      {{11.2, -17.5}, {12.4, -15.3}, {12.6, -14.0}, {11.0, -13.7}, {0, 0}},
      {{11.2, -17.6}, {12.5, -15.7}, {12.9, -15.0}, {12.0, -14.1}, {10.9, -13.8}},
      {{12.0, -17.6}, {14.0, -14.9}, {12.5, -14.1}, {11.0, -13.8}, {0, 0}},
  };
  count = kNoseShapes[type][4].x == 0 ? 4 : 5;
  return kNoseShapes[type][i];
}

// The outline of the face and jaw (the skull is a disc added apart).
Path FaceOutline(const HeadLook& h) {
  const double f = h.faceDx, cd = h.chinDrop;
  Path p = {
      {3.0, -30.5},
      {8.0 + f * 0.5 - h.slope * 1.2, -27.6},
      {9.8 + f - h.slope * 0.7, -24.0},
      {10.4 + f + h.brow * 0.6, -21.1},
      {10.0 + f + h.brow * 0.2 + (h.mark == kBroken ? 0.5 : 0), -19.4},
  };
  int count = 0;
  Nose(h.nose, 0, count);
  const Pt root{10.0 + f, -19.2};
  for (int i = 0; i < count; ++i) {
    const Pt q = Nose(h.nose, i, count);
    p.push_back({root.x + (q.x - 10.0) * h.noseSize, root.y + (q.y + 19.2) * h.noseSize});
  }
  const double jaw = h.jaw, fat = h.fat;
  const Path lower = {
      {10.6 + f, -13.3},
      {10.9 + f + h.lips * 0.45, -12.6},
      {10.5 + f, -11.7},
      {10.8 + f + h.lips * 0.4, -10.9},
      {10.0 + f + h.chin * 0.35, -9.7 + cd * 0.3},
      {10.6 + f + h.chin * 0.9, -8.2 + cd * 0.8},
      {9.4 + f + h.chin * 0.8 - fat * 0.3, -6.2 + cd},
      {6.0 + f * 0.5, -5.0 + cd * 0.8 + fat * 1.4},
      {1.5, -5.6 + fat * 1.2},
      {-3.2 - jaw * 1.4, -8.6 + jaw * 0.9},
      {-6.0 - jaw * 0.4, -13.0},
      {-8.5, -18.5},
  };
  p.insert(p.end(), lower.begin(), lower.end());
  return p;
}

// The neck, drawn behind the head so the jaw's outline crosses it.
void PaintNeck(PixelCanvas& c, const AssetEntry& e, const HeadLook& h, bool back) {
  Piece neck(c, e.originX, e.originY);
  const double w = h.neck;
  if (back) {
    const double half = 4.8 + w * 1.1;
    neck.Poly(Smooth({{-half + 0.4, -12}, {-half, 0}, {-half + 0.8, 2.4}, {half - 0.8, 2.4},
                      {half, 0}, {half - 0.4, -12}},
                     true, 4));
  } else {
    neck.Poly(Smooth({{-6.2 - w * 1.3, -14}, {-6.0 - w * 1.1, -3}, {-6.4 - w * 1.1, 1.8},
                      {-1, 2.6}, {5.0 + w * 0.6, 1.8}, {4.8 + w * 0.6, -2.0},
                      {h.female ? 4.6 : 5.4 + w * 0.5, -3.4}, {4.6, -5.6}, {2.0, -7}},
                     true, 4));
  }
  neck.Fill(h.skin);
  neck.Rim(2.0, 0.6);
  Pen in = neck.Inside();
  // The jaw's shadow falls on the throat.
  if (!back) {
    in.Blob({{-6, -9}, {5.5, -6.5}, {5.5, -4.2}, {0, -3.2}, {-6, -4.6}}, Shadow(h.skin));
    if (h.old) {
      in.Curve({{-1.5, -2.2}, {1.5, -1.2}, {4.2, -1.9}}, 0.5, Shadow(h.skin));
      in.Curve({{-2.5, -0.2}, {1.0, 0.6}, {4.0, 0.2}}, 0.5, Shadow(h.skin));
    }
    if (!h.female) in.Curve({{3.4, -4.6}, {4.3, -3.3}, {3.7, -2.0}}, 0.5, Shadow(h.skin));
  } else {
    in.Blob({{-5, -12}, {5, -12}, {4, -8}, {-4, -8}}, Shadow(h.skin));
    in.Curve({{0, -7.5}, {0, -2}}, 0.6, Shadow(h.skin));
  }
  neck.Finish();
}

// The ear in profile, or one of the two seen from behind.
void PaintEar(PixelCanvas& c, const AssetEntry& e, const HeadLook& h, double x, double y,
              double side) {
  Piece ear(c, e.originX, e.originY);
  const double s = h.ear * 0.82;
  if (side == 0) {
    ear.Blob({{x - 1.4 * s, y - 3.8 * s}, {x + 1.6 * s, y - 3.2 * s}, {x + 1.2 * s, y},
              {x + 1.0 * s, y + 2.6 * s}, {x - 0.6 * s, y + 3.4 * s}, {x - 1.9 * s, y + 1.0 * s},
              {x - 2.4 * s, y - 2.0 * s}});
  } else {
    ear.Blob({{x, y - 3.6 * s}, {x + side * 1.9 * s, y - 2.8 * s}, {x + side * 1.7 * s, y + 1.0 * s},
              {x + side * 0.2 * s, y + 3.2 * s}, {x - side * 0.6 * s, y}});
  }
  ear.Fill(h.skin);
  ear.Rim(1.1, 0.4);
  Pen in = ear.Inside();
  if (side == 0) {
    in.Curve({{x - 1.3 * s, y - 2.4 * s}, {x + 0.6 * s, y - 2.2 * s}, {x + 0.4 * s, y + 0.4 * s},
              {x - 0.3 * s, y + 1.8 * s}},
             0.55, Shadow(h.skin));
    in.Disc(x - 0.2 * s, y - 0.2 * s, 0.7 * s, 1.0 * s, Shadow(h.skin));
  } else {
    in.Curve({{x + side * 0.5 * s, y - 2.5 * s}, {x + side * 1.2 * s, y - 0.6 * s},
              {x + side * 0.5 * s, y + 1.8 * s}},
             0.5, Shadow(h.skin));
  }
  ear.Finish(1.0);
}

// The open or shut eye, with its lid.
void PaintEye(const Pen& in, const HeadLook& h, bool shut) {
  const double x = kFaceEyeX + h.faceDx * 0.7, y = kFaceEyeY;
  const uint32_t lid = Shadow(h.skin);
  in.Blob({{x - 2.4, y - 1.4}, {x + 1.2, y - 2.6}, {x + 3.0, y - 1.2}, {x + 2.4, y + 0.6},
           {x - 1.8, y + 0.9}},
          MixColour(h.skin, lid, 0.55));
  if (shut) {
    in.Curve({{x - 1.7, y - 0.1}, {x, y + 0.7}, {x + 1.8, y + 0.3}}, 0.75, kInk);
    if (h.female) in.Line(x - 1.3, y + 0.3, x - 2.1, y + 0.9, 0.5, kInk);
    return;
  }
  const Path white = Smooth({{x - 1.5, y}, {x, y - 1.25}, {x + 1.8, y + 0.1}, {x + 0.2, y + 1.0}},
                            true, 5);
  in.Poly(white, kEyeWhite);
  PixelCanvas iris = BlankLike(*in.c);
  Pen ip{&iris, in.ox, in.oy};
  ip.Disc(x + 0.75, y - 0.05, 0.85, 0.95, kIris);
  ip.Disc(x + 1.0, y - 0.35, 0.28, 0.28, 0xFFFFFFFF);
  PixelCanvas mask = BlankLike(*in.c);
  Pen mp{&mask, in.ox, in.oy};
  mp.Poly(white, 0xFFFFFFFF);
  ClipTo(iris, mask);
  Over(*in.c, iris);
  // The upper lid's line is heavier than the lower one.
  in.Curve({{x - 1.8, y + 0.1}, {x - 0.2, y - 1.35}, {x + 1.9, y + 0.1}}, h.female ? 0.85 : 0.7,
           kInk);
  in.Curve({{x - 1.0, y + 0.6}, {x + 0.5, y + 1.05}, {x + 1.6, y + 0.4}}, 0.35, lid);
  in.Curve({{x - 1.4, y - 1.2}, {x + 0.2, y - 2.0}, {x + 1.6, y - 1.1}}, 0.4, lid);
  if (h.female) {
    in.Line(x + 1.5, y - 0.3, x + 2.3, y - 0.9, 0.45, kInk);
    in.Line(x + 1.0, y - 0.8, x + 1.6, y - 1.5, 0.4, kInk);
  }
  if (h.old) in.Curve({{x - 1.0, y + 1.6}, {x + 0.6, y + 1.9}, {x + 1.5, y + 1.3}}, 0.4, lid);
}

// The face view (frame 2) or the shut-eyed one (frame 3).
void PaintFace(PixelCanvas& c, const AssetEntry& e, const HeadLook& h, bool shut) {
  PaintNeck(c, e, h, false);
  Piece head(c, e.originX, e.originY);
  head.Disc(kSkullX, kSkullY, kSkullR, kSkullR);
  head.Blob(FaceOutline(h));
  head.Fill(h.skin);
  head.Rim(2.2, 0.9);
  Pen in = head.Inside();
  const double f = h.faceDx;
  const uint32_t sh = Shadow(h.skin);
  // Cheekbone and temple shading give the face its planes.
  const uint32_t soft = (sh & 0xFFFFFF) | 0x38000000u;
  in.Blob({{3.0, -15.0}, {7.0, -14.2}, {7.4, -12.4}, {4.6, -10.4}, {1.6, -11.8}}, soft);
  if (h.stubble) {
    // A shaved beard's shadow along the jaw, the chin and the upper lip.
    const uint32_t shade = 0x2E304048;
    in.Blob({{-3.0 - h.jaw, -9.8}, {0.0, -11.6}, {4.5, -12.2}, {8.4 + f, -13.2},
             {10.6 + f, -13.4}, {11.6 + f, -12.2}, {11.4 + f + h.chin, -8.0},
             {9.6 + f + h.chin, -5.4}, {5.5 + f * 0.5, -4.6}, {0.5, -5.4}},
            shade);
  }
  if (h.fat > 0) in.Curve({{3.0, -7.0}, {6.5 + f * 0.5, -5.8 + h.fat}, {9.0 + f, -6.5}}, 0.5, sh);
  if (h.female) in.Disc(6.2 + f * 0.5, -13.2, 2.2, 1.5, 0x40E07070);
  const double nx = 10.0 + f + (h.nose == 3 ? 1.2 : 0.6) * h.noseSize;
  in.Curve({{nx - 0.6, -15.0}, {nx + 0.2, -14.7}, {nx + 0.3, -14.0}}, 0.55, sh);
  in.Disc(nx + 0.3, -14.3, 0.45, 0.3, DeepShadow(h.skin));
  in.Curve({{nx - 0.9, -14.4}, {nx - 1.4 - (h.old ? 0.4 : 0), -12.4},
            {nx - 1.0 - (h.old ? 0.5 : 0), -10.6}},
           h.old ? 0.6 : 0.4, sh);
  // The closed mouth; the open shapes are the mouth part's.
  in.Curve({{8.6 + f, -11.5}, {9.7 + f, -11.8}, {10.6 + f, -11.7}}, 0.6, DeepShadow(h.skin));
  in.Curve({{9.4 + f, -10.1}, {10.2 + f, -9.9}}, 0.4, sh);
  in.Curve({{-3.0 - h.jaw * 1.2, -9.6}, {1.0, -7.0}, {5.5 + f * 0.5, -6.2}}, 0.45,
           MixColour(h.skin, sh, 0.6));
  if (h.old) {
    in.Curve({{7.2, -26.2}, {8.4, -26.5}, {9.4, -26.0}}, 0.4, sh);
    in.Curve({{7.0, -24.8}, {8.4, -25.1}, {9.6, -24.6}}, 0.4, sh);
    const double x = kFaceEyeX + f * 0.7;
    in.Line(x - 2.3, -18.8, x - 3.3, -19.4, 0.35, sh);
    in.Line(x - 2.3, -18.2, x - 3.4, -18.0, 0.35, sh);
    in.Line(x - 2.2, -17.6, x - 3.1, -16.9, 0.35, sh);
    in.Curve({{-2.0 - h.jaw, -8.0}, {0.5, -6.2}}, 0.45, sh);
  }
  switch (h.mark) {
    case kScar:
      in.Line(3.0, -17.5, 6.8, -12.5, 0.7, MixColour(h.skin, 0xFFFFE0E0, 0.5));
      for (int i = 0; i < 4; ++i) {
        const double t = (i + 0.5) / 4;
        const double x = 3.0 + 3.8 * t, y = -17.5 + 5.0 * t;
        in.Line(x - 0.5, y + 0.35, x + 0.5, y - 0.35, 0.3, sh);
      }
      break;
    case kStitches:
      in.Curve({{6.5 + f, -23.5}, {8.0 + f, -24.6}, {9.3 + f, -24.0}}, 0.55, 0xFFB04040);
      for (int i = 0; i < 3; ++i) in.Line(7.0 + f + i, -25.0, 7.3 + f + i, -23.7, 0.3, kInk);
      break;
    case kMole:
      in.Disc(8.5 + f, -13.6, 0.45, 0.45, 0xFF5A3A2A);
      break;
    case kFreckles:
      for (int i = 0; i < 7; ++i) {
        const uint32_t q = Hash(static_cast<uint32_t>(i), 9);
        in.Disc(HashRange(q, 4.5, 9.0) + f * 0.5, HashRange(Hash(q), -16.8, -14.2), 0.28, 0.28,
                0x90A0603A);
      }
      break;
    case kTattoo:
      in.Curve({{1.5, -23.0}, {3.5, -21.5}, {4.2, -18.5}, {3.2, -15.5}}, 0.7, kTattooInk);
      in.Curve({{2.0, -20.5}, {0.5, -18.0}, {1.2, -14.5}}, 0.6, kTattooInk);
      in.Curve({{4.5, -13.5}, {6.5, -12.5}, {7.8, -10.0}}, 0.6, kTattooInk);
      in.Disc(5.4 + f * 0.5, -15.7, 0.45, 0.7, kTattooInk);
      break;
    default:
      break;
  }
  PaintEye(in, h, shut);
  head.Finish();
  PaintEar(c, e, h, -2.6, -17.8, 0);
}

// The back of the head (frame 1): no face.
void PaintBack(PixelCanvas& c, const AssetEntry& e, const HeadLook& h) {
  PaintNeck(c, e, h, true);
  PaintEar(c, e, h, -kBackSkullR + 0.4, -17.6, -1);
  PaintEar(c, e, h, kBackSkullR - 0.4, -17.6, 1);
  Piece head(c, e.originX, e.originY);
  head.Disc(kBackSkullX, kBackSkullY, kBackSkullR, kBackSkullR + 0.6);
  const double jw = 7.6 + h.jaw * 1.2 + h.fat;
  head.Blob({{-kBackSkullR + 0.2, -17}, {-jw, -10.5}, {-4.5, -7.2}, {4.5, -7.2}, {jw, -10.5},
             {kBackSkullR - 0.2, -17}});
  head.Fill(h.skin);
  head.Rim(2.2, 0.9);
  Pen in = head.Inside();
  in.Curve({{-4.5, -10.8}, {0, -9.8}, {4.5, -10.8}}, 0.5, Shadow(h.skin));
  head.Finish();
}

// Paints a head graphic: 1 the back view, 2 the face, 3 the face with shut eyes.
void PaintHead(PixelCanvas& c, const AssetEntry& e, int frame) {
  const HeadLook h = LookOf(e.param[0]);
  if (frame == 1) {
    PaintBack(c, e, h);
  } else {
    PaintFace(c, e, h, frame == 3);
  }
}

}  // namespace

// The skin colour head n is painted in.
uint32_t HeadSkin(int head) {
  for (const SkinGroup& g : kGroups) {
    if (InList(g.heads, 16, head)) return Scale3(kSkin, g.r, g.g, g.b);
  }
  return kSkin;
}

// Registers the 103 head clips with their face, hair, headwear and beard parts.
void RegisterHeadArt(AssetCatalogue& cat) {
  for (int n = 1; n <= kHeads; ++n) {
    const std::string name = (n < 10 ? "Head0" : "Head") + std::to_string(n);
    AssetEntry e = LimbClip(name, 3, kLeft, kTop, kRight, kBottom, PaintHead, n);
    // The face parts follow each face's own protrusion; hair, headwear and beard sit on the
    // skull every head shares.
    const HeadLook h = LookOf(n);
    const double dx = h.faceDx;
    e.parts = {
        {"Mouth", kMouthClip, dx, 0},       {"Beard", kBeardClip, dx * 0.6, 0},
        {"Blood", kBloodClip, dx, 0},       {"Eyebrows", kEyebrowsClip, dx * 0.7, 0},
        {"Hair", kHairClip, 0, 0},          {"Hat", kHeadwearClip, 0, 0},
    };
    RegisterAsset(cat, e);
  }
}

}  // namespace limb_art
