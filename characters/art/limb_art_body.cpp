// Bodies: the torso of every body graphic in its three views (1 the front, turned a little
// toward the figure's facing; 2 the side; 3 the back), bare skin painted on the limb and the
// garment on its `Shirt` part. Long garments hang their skirts to the knees or below.
// Sections: shape helpers; the bare torso; garments; then the routines the header declares.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters/art/limb_art.h"
#include "platform/canvas.h"

namespace limb_art {

namespace {

// Coordinates are relative to the clip's origin with y growing downward: the neck starts at -54,
// the waist is near -10 and the hips near 5. In the side view +x is the way the figure faces.
// These bounds must hold the widest shapes below: the broad build's upper arm reaches x -17.4 -
// 8.4 - 0.68, about -26.5, and the longest skirt, length 52, dips to 53.2 at the middle of its
// hem, so it needs the deeper of the two bottoms.
constexpr double kLeft = -33, kRight = 33, kTop = -59, kShortBottom = 12, kLongBottom = 66;
// The top byte is opacity, so these two are translucent and let the skin's shading show through,
// while the colours below are solid.
constexpr uint32_t kTattooInk = 0xB0283452, kChestHair = 0xC0483628;
constexpr uint32_t kWhite = 0xFFF4F4F1, kMetal = 0xFFDADDE2, kSilver = 0xFFE6E8EA;

// The build sets the torso's size through SizeOf and picks which anatomy PaintMuscles draws.
// kAverage has no case of its own in SizeOf and takes the default.
enum Build { kAverage, kLean, kBroad, kFat, kFemale };
// The top decides the neckline, the armholes and most seams. Values are compared by name and never
// by order. kBare and kArmour get no garment part: PaintBody draws them whole.
enum Top {
  kBare, kSportsBra, kBikini, kTank, kSinglet, kCrop, kTee, kVee, kJumpsuit, kShirt, kPolo,
  kUniform, kTunic, kJacket, kTracksuit, kHoodie, kPuffer, kHiVis, kArmour, kCamo, kFlannel,
  kBowling, kBikerVest, kHenley, kSweat, kCoat, kRobe, kDress, kCassock, kLabCoat, kSmock
};
// Bits to be or-ed together. What a flag draws depends on the top as well as the view, so setting
// one is no promise of a mark: a jacket with kPocket shows a pocket from the side but not from the
// front. Some tops also draw details without their flag, as kPolo does with its three buttons.
enum Flag : int {
  kTattoo = 1, kHairy = 2, kNumber = 4, kBadge = 8, kTie = 16, kCollarBand = 32, kPocket = 64,
  kButtons = 128, kStripes = 256, kEpaulettes = 512, kBelt = 1024, kPrints = 2048, kCheck = 4096
};

// Rows of kBodies fill these fields in order and may stop early, so a row that needs `trim` must
// also spell out a length, 0 for a short garment.
struct BodyLook {
  Build build;
  Top top;
  uint32_t colour;    // the garment's own colour (light cloth where the costume tints it)
  int flags;
  double length = 0;  // how far a long garment's skirt reaches below the waist
  uint32_t trim = kWhite;  // a second colour: the shirt under a jacket, a vest's back panel
};

constexpr uint32_t kC = kCloth;
// The row number is the clip's param[0], and kBodyNames in RegisterBodyArt runs parallel to this
// table. Adding a row means changing the size here and there, the loop's bound, and the clamp to
// 58 in both PaintBody and PaintShirt. Without the clamps raised, a new last row would be painted
// as row 58.
const BodyLook kBodies[59] = {
    {kLean, kBare, 0, 0},
    {kAverage, kBare, 0, 0},
    {kAverage, kBare, 0, kHairy},
    {kAverage, kBare, 0, kTattoo},
    {kBroad, kBare, 0, 0},
    {kFat, kBare, 0, kHairy},
    {kFemale, kSportsBra, 0xFFF2F2F0, 0},
    {kFemale, kBikini, 0xFF3C3C4E, 0},
    {kFemale, kTank, kWhite, 0},
    {kFemale, kCrop, 0xFFCACCCE, 0},
    {kAverage, kTank, kWhite, 0},
    {kAverage, kSinglet, 0xFFD8D9DA, 0},
    {kLean, kTank, kWhite, 0},
    {kLean, kSinglet, kWhite, 0},
    {kLean, kTank, kWhite, kTattoo},
    {kLean, kSinglet, kWhite, kTattoo},
    {kBroad, kTank, kWhite, 0},
    {kFemale, kTee, kWhite, 0},
    {kFemale, kVee, 0xFFD0D3D7, 0},
    {kBroad, kTee, 0xFFC2C6CB, 0},
    {kAverage, kVee, 0xFFE9E9E7, 0},
    {kAverage, kJumpsuit, kC, kPocket},
    {kAverage, kTee, kC, 0},
    {kAverage, kTee, kC, kNumber},
    {kBroad, kTee, kC, kNumber},
    {kFemale, kShirt, kC, kPocket | kButtons},
    {kAverage, kJacket, 0xFF4C3529, 0, 0, kWhite},
    {kAverage, kShirt, kC, kPocket | kButtons},
    {kAverage, kUniform, kC, kBadge | kPocket | kEpaulettes | kButtons},
    {kAverage, kPolo, kC, 0},
    {kAverage, kCoat, 0xFFB48E5E, 0, 38, kWhite},
    {kAverage, kCoat, 0xFF2E2F38, kTie, 40, kWhite},
    {kAverage, kJacket, 0xFF5272A2, kPocket, 0, kWhite},
    {kAverage, kTracksuit, 0xFF2D3F6F, kStripes},
    {kAverage, kHoodie, 0xFF8E9197, kPocket},
    {kBroad, kJacket, 0xFF2A3452, kTie | kButtons, 0, kWhite},
    {kFat, kShirt, kC, kPocket | kButtons},
    {kAverage, kBikerVest, kC, 0, 0, 0xFF8C8C8C},
    {kAverage, kHenley, kC, kButtons},
    {kAverage, kFlannel, 0xFFB04C3E, kCheck | kPocket | kButtons},
    {kAverage, kBowling, 0xFF2F8C8A, kPrints | kButtons},
    {kAverage, kUniform, kC, kBadge | kPocket | kEpaulettes | kTie},
    {kAverage, kShirt, kC, kTie | kButtons},
    {kAverage, kTunic, 0xFF2C2F38, kBadge | kButtons | kBelt | kPocket},
    {kBroad, kTunic, 0xFF24262E, kButtons | kEpaulettes | kBelt},
    {kAverage, kHiVis, 0xFFD9E13C, 0, 0, 0xFF2C2E34},
    {kBroad, kCamo, 0xFF737848, kPocket | kButtons},
    {kAverage, kCamo, 0xFF6C7046, 0},
    {kAverage, kPuffer, 0xFF3F5C48, 0},
    {kFat, kSweat, 0xFFB8B8B4, 0},
    {kAverage, kCoat, 0xFFC6AC7C, kBelt | kButtons, 40, kWhite},
    {kAverage, kRobe, 0xFF7E303E, kBelt, 46},
    {kAverage, kCoat, 0xFF2C2826, 0, 48, 0xFF3A3A3A},
    {kFemale, kDress, 0xFF4F6DAC, kPrints, 44},
    {kAverage, kCassock, 0xFF232329, kCollarBand | kButtons, 52},
    {kAverage, kLabCoat, 0xFFF4F4F2, kPocket, 40, 0xFFD8E0EA},
    {kBroad, kArmour, kMetal, 0},
    {kFat, kSmock, 0xFFE6E2D4, kPocket, 42},
    {kAverage, kCoat, 0xFF6E7276, kButtons | kBelt, 44, kWhite},
};

// The length does double duty: above zero it makes PaintShirt add a skirt and RegisterBodyArt give
// the clip the deeper bottom. The two must agree, or a skirt would run past the clip's bounds.
bool Long(const BodyLook& b) { return b.length > 0; }

// The torso's frame for one build and view: its outline, its shoulder joints and their caps.
struct Torso {
  // Control points, not the final edge: AddTorso smooths them into the curve that is painted.
  Path outline;
  Pt shoulder[2];  // the figure's right, then left
  double cap = 6.5;
  double waistL = -11, waistR = 10;  // x of the waist's two sides at y -10
  // x of the chest's two sides at y -23.5 in the front view. Seams, stripes and ribs are placed
  // from these, so they follow the build. L stays the smaller x in each view, the back included.
  double chestL = -13.6, chestR = 12.2;
  bool fat = false;
  int view = 1;
};

// Amounts added to the average torso, except `cap`, which is the shoulder's full radius. `drop`
// lowers the shoulders when positive and raises them when negative. `belly` and `bust` push out
// the front of the side view's outline; the front view's outline doesn't read them.
struct BuildSize {
  double chest, waist, hip, cap, drop, belly, bust;
};
// How far each build widens or narrows the average torso.
BuildSize SizeOf(Build b) {
  switch (b) {
    case kLean:
      return {-0.8, -0.9, -0.5, 5.6, 0.3, 0, 0};
    case kBroad:
      return {3.4, 0.8, 0.8, 8.4, -0.6, 0, 0};
    case kFat:
      return {2.0, 4.6, 3.6, 7.2, 0.6, 4.5, 0};
    case kFemale:
      return {-1.6, -1.8, 0.6, 5.2, 1.0, 0, 3.6};
    default:
      return {0, 0, 0, 6.6, 0, 0, 0};
  }
}

// The torso outline in a view. The front and back views are nearly mirror images, as the
// shoulder joints of the limb table are.
Torso TorsoOf(Build build, int view) {
  const BuildSize s = SizeOf(build);
  Torso t;
  t.cap = s.cap;
  t.fat = build == kFat;
  t.view = view;
  // The side view has its own outline, running down the back, along the hips and up the front, and
  // returns early because none of the front's points apply. Both shoulders share one joint, so
  // AddTorso lays the two caps on top of each other.
  if (view == 2) {
    t.shoulder[0] = t.shoulder[1] = {-0.6, -38};
    t.outline = {
        {-4.4, -54},        {-4.4, -47.4},        {-8.4 - s.chest * 0.3, -43.5},
        {-10.0 - s.chest * 0.4, -36}, {-9.8 - s.chest * 0.3, -25}, {-8.4 - s.waist * 0.4, -13},
        {-9.0 - s.hip * 0.5, -3}, {-9.6 - s.hip * 0.6, 5}, {0, 6.2},
        {8.6 + s.hip * 0.3, 5}, {8.8 + s.belly * 1.1 + s.waist * 0.3, -6 + s.belly * 0.3},
        {8.4 + s.belly * 0.6 + s.waist * 0.3, -15}, {10.2 + s.chest * 0.5 + s.bust * 0.6, -27},
        {10.0 + s.chest * 0.4 + s.bust * 0.5, -32}, {9.2 + s.chest * 0.3, -39},
        {5.2, -47.4},       {5.2, -54},
    };
    // The waist follows the build here, but the chest sides stay at the average figures whatever
    // the build.
    t.waistL = -8.4 - s.waist * 0.4;
    t.waistR = 8.4 + s.waist * 0.3;
    t.chestL = -9.8;
    t.chestR = 10.2;
    return t;
  }
  // The full drop goes to the points between neck and shoulder and half of it to the outer arm, so
  // the slope of the shoulder changes as well as its height. The points from the chest down don't
  // move with it.
  const double d = s.drop;
  // The front view; the back view is its mirror image.
  Path p = {
      {-4.6, -54},
      {-5.0, -47.4},
      {-10.6 - s.chest * 0.3, -44.0 + d},
      {-16.0 - s.chest * 0.4, -42.0 + d},
      {-17.4 - s.cap - s.chest * 0.2, -36.0 + d * 0.5},
      {-14.0 - s.chest, -29.0},
      {-13.6 - s.chest, -23.5},
      {-11.3 - s.waist, -10.0},
      {-11.8 - s.hip, 0},
      {-11.6 - s.hip, 5.4},
      {0.2, 6.2},
      {10.8 + s.hip, 5.4},
      {11.0 + s.hip, 0},
      {10.4 + s.waist, -10.0},
      {12.2 + s.chest, -23.5},
      {12.6 + s.chest, -28.6},
      {14.8 + s.cap + s.chest * 0.2, -35.0 + d * 0.5},
      {13.6 + s.chest * 0.4, -41.0 + d},
      {8.8 + s.chest * 0.3, -44.0 + d},
      {6.4, -47.4},
      {6.0, -54},
  };
  // The joints are the same for each build, since only the cap's radius varies. They are not
  // symmetrical about the neck because the figure is turned a little.
  t.shoulder[0] = {-16.9, -36.25};
  t.shoulder[1] = {14.24, -35.23};
  // These repeat the outline's own sums and must change with them. A broad front waist runs from
  // -11.3 - 0.8 = -12.1 to 10.4 + 0.8 = 11.2.
  t.waistL = -11.3 - s.waist;
  t.waistR = 10.4 + s.waist;
  t.chestL = -13.6 - s.chest;
  t.chestR = 12.2 + s.chest;
  // Mirroring is about x 0.4, so x becomes 0.8 - x. The shoulder joints are set outright because
  // the back's joints are not exact mirrors: -16.9 would give 17.7, not 16.9.
  if (view == 3) {
    for (Pt& q : p) q.x = -q.x + 0.8;
    t.shoulder[0] = {16.9, -36.25};
    t.shoulder[1] = {-11.43, -35.19};
    // A mirror exchanges the sides, so L and R are swapped before they are negated. The average
    // waist of -11.3 and 10.4 becomes -9.6 and 12.1. Without the swap L would be the larger, and
    // widths taken as R - L, as in Belly, would come out negative.
    std::swap(t.waistL, t.waistR);
    t.waistL = -t.waistL + 0.8;
    t.waistR = -t.waistR + 0.8;
    std::swap(t.chestL, t.chestR);
    t.chestL = -t.chestL + 0.8;
    t.chestR = -t.chestR + 0.8;
  }
  t.outline = p;
  return t;
}

// The round belly a fat build carries in front of its waist.
Path Belly(const Torso& t, int view) {
  if (view == 2) return EllipsePath(4.0, -8.5, 7.6, 10.0);
  // The ellipse is centred on the waist and reaches 2.6 past each side. From the front a fat waist
  // of -15.9 to 15.0 gives a centre of -0.45 and a half width of 18.05.
  const double mid = (t.waistL + t.waistR) / 2;
  return EllipsePath(mid, -8.5, (t.waistR - t.waistL) / 2 + 2.6, 12.5);
}

// Adds the torso's silhouette to a piece, as a shape or as the garment's bound.
void AddTorso(Piece& p, const Torso& t, bool bound) {
  // The skin and the cloth over it are built from this one silhouette. Keep the two branches
  // alike, shape for shape: anything added as a shape but not as a bound would leave bare skin
  // sticking out of the garment.
  const Path o = Smooth(t.outline, true, 5);
  if (t.fat) {
    if (bound) {
      p.BoundPoly(Belly(t, t.view));
    } else {
      p.Poly(Belly(t, t.view));
    }
  }
  if (bound) {
    p.BoundPoly(o);
    p.BoundDisc(t.shoulder[0].x, t.shoulder[0].y, t.cap, t.cap);
    p.BoundDisc(t.shoulder[1].x, t.shoulder[1].y, t.cap * 0.95, t.cap * 0.95);
  } else {
    p.Poly(o);
    p.Disc(t.shoulder[0].x, t.shoulder[0].y, t.cap, t.cap);
    p.Disc(t.shoulder[1].x, t.shoulder[1].y, t.cap * 0.95, t.cap * 0.95);
  }
}

// x of a point mirrored for the back view.
double Mx(int view, double x) { return view == 3 ? -x + 0.8 : x; }

// ---- The bare torso ----------------------------------------------------------------------

// The bare torso's anatomy: collarbones, chest, belly, or the back's spine and blades.
void PaintMuscles(const Pen& in, const BodyLook& b, const Torso& t, int view) {
  // `soft` is the shadow colour with its opacity cut to 0x70, a bit under half, for creases that
  // should read fainter than the main lines.
  const uint32_t line = Shadow(kSkin), soft = (Shadow(kSkin) & 0xFFFFFF) | 0x70000000u;
  const BuildSize s = SizeOf(b.build);
  if (view == 2) {
    in.Curve({{9.0, -38}, {9.8 + s.chest * 0.4, -31}, {7.6, -27.5}}, 0.55, line);
    if (b.build == kFemale) in.Curve({{9.5, -33}, {11.5, -28}, {8.5, -26}}, 0.6, line);
    if (b.build != kFat) {
      in.Curve({{7.6, -22}, {8.0, -16}}, 0.45, soft);
      in.Curve({{-8.5, -34}, {-7.0, -27}}, 0.45, soft);
    }
    in.Disc(8.3 + s.belly * 0.8, -8.5, 0.5, 0.7, line);
    return;
  }
  // The back's points are written in front-view terms and mirrored one by one, to match the
  // mirrored outline.
  const auto X = [&](double x) { return Mx(view, x); };
  if (view == 3) {
    in.Curve({{X(0.8), -46}, {X(0.7), -30}, {X(0.9), -8}}, 0.55, line);
    in.Curve({{X(-3.5), -38}, {X(-8.5), -36}, {X(-9.5), -29}, {X(-5.0), -27}}, 0.5, soft);
    in.Curve({{X(4.5), -38}, {X(9.0), -36}, {X(9.8), -29}, {X(5.5), -27}}, 0.5, soft);
    in.Curve({{X(-4), -4}, {X(0.8), -2}, {X(5), -4}}, 0.45, soft);
    return;
  }
  in.Curve({{-3.5, -45.3}, {-8, -43.6}, {-13.0, -42.6}}, 0.5, soft);
  in.Curve({{5.0, -45.3}, {8.5, -43.8}, {11.5, -42.4}}, 0.5, soft);
  if (b.build == kFemale) {
    in.Curve({{-12.0, -31}, {-7.5, -26.2}, {-2.0, -28.8}}, 0.6, line);
    in.Curve({{2.6, -29}, {7.0, -26.4}, {11.0, -31}}, 0.6, line);
    return;
  }
  // A larger value puts the lower edge of the chest muscle further down: y -28.6 + 1.2 = -27.4 on
  // a broad build against -28.0 on a lean one. A fat build takes the 0.9 of the average.
  const double pec = b.build == kBroad ? 1.2 : b.build == kLean ? 0.6 : 0.9;
  in.Curve({{t.chestL + 1.2, -30}, {-8.0, -28.6 + pec}, {-1.2, -29.8}, {0.4, -37}}, 0.6, line);
  in.Curve({{1.4, -37}, {2.4, -30}, {7.5, -28.9 + pec}, {t.chestR - 1.0, -30.5}}, 0.6, line);
  in.Disc(-7.6, -32.2, 0.55, 0.55, line);
  in.Disc(7.2, -32.4, 0.55, 0.55, line);
  // A fat belly replaces the muscle lines below rather than adding to them, hence the early
  // return. It also places its own navel, lower and larger than the one at the end.
  if (b.build == kFat) {
    in.Curve({{t.waistL, -13}, {-6, -20.5}, {0.6, -21.5}, {7, -20.5}, {t.waistR, -13}}, 0.55, soft);
    in.Curve({{t.waistL + 0.5, 1.0}, {0.5, 4.2}, {t.waistR - 0.5, 1.0}}, 0.7, line);
    in.Disc(0.6, -6.0, 0.8, 1.0, line);
    in.Disc(-2.5, -13.5, 4.5, 3.5, (Highlight(kSkin) & 0xFFFFFF) | 0x60000000u);
    return;
  }
  in.Curve({{0.7, -27}, {0.6, -17}, {0.6, -11}}, 0.45, soft);
  // Lean builds show three short rib lines on each side, at y -26.5, -24.1 and -21.7, in place of
  // the two creases across the stomach.
  if (b.build != kLean) {
    in.Curve({{-4.2, -22.6}, {0.6, -22.0}, {5.2, -22.6}}, 0.45, soft);
    in.Curve({{-4.0, -17.2}, {0.6, -16.6}, {5.0, -17.2}}, 0.45, soft);
  } else {
    for (int i = 0; i < 3; ++i) {
      in.Curve({{t.chestL + 1.2, -26.5 + i * 2.4}, {t.chestL + 3.2, -25.3 + i * 2.4}}, 0.4, soft);
      in.Curve({{t.chestR - 1.2, -26.5 + i * 2.4}, {t.chestR - 3.0, -25.3 + i * 2.4}}, 0.4, soft);
    }
  }
  in.Curve({{t.waistL + 1.2, -21}, {t.waistL + 2.8, -11}, {t.waistL + 4.5, -2}}, 0.5, soft);
  in.Curve({{t.waistR - 1.2, -21}, {t.waistR - 2.8, -11}, {t.waistR - 4.5, -2}}, 0.5, soft);
  in.Disc(0.5, -8.0, 0.55, 0.75, line);
}

// Hair on the chest and down the belly.
void PaintChestHair(const Pen& in, int view) {
  // Positions come from hashes of the index with a fixed seed, so the hairs fall in the same
  // places on each repaint and on each hairy body. The first 30 cover the chest and the other 16
  // make a narrow line down the belly.
  for (int i = 0; i < 46; ++i) {
    const uint32_t q = Hash(static_cast<uint32_t>(i), 404);
    double x, y;
    if (i < 30) {
      x = HashRange(q, -6.5, 7.0);
      // Hashing q again keeps y from being tied to x. The lower limit drops with distance from the
      // middle, from -28 at x 0 to -25.2 at x 7, so the patch hangs lower toward the sides.
      y = HashRange(Hash(q), -37, -28 + std::fabs(x) * 0.4);
    } else {
      x = HashRange(q, -1.2, 2.2);
      y = HashRange(Hash(q), -26, -7);
    }
    // Seen from the side the patch is squeezed against the front edge: x -6.5 to 7.0 becomes about
    // 3.7 to 8.5. The back view draws no hair.
    if (view == 2) x = 6.0 + x * 0.35;
    if (view == 3) continue;
    in.Line(x, y, x + 0.3, y + 0.9, 0.4, kChestHair);
  }
}

// The tattooed torso's markings.
void PaintTattoos(const Pen& in, int view) {
  if (view == 3) {
    in.Line(0.8, -42, 0.8, -28, 1.0, kTattooInk);
    in.Line(-3.4, -38, 5.0, -38, 1.0, kTattooInk);
    return;
  }
  if (view == 2) {
    in.Curve({{4.5, -36}, {7.0, -34}, {8.5, -30}}, 0.9, kTattooInk);
    return;
  }
  in.Curve({{-1.0, -36.5}, {-5.0, -38.8}, {-10.5, -37.0}, {-8.5, -34.0}, {-4.0, -34.5}}, 0.8,
           kTattooInk);
  in.Curve({{2.2, -36.5}, {6.0, -38.8}, {10.5, -37.0}, {8.5, -34.0}, {4.2, -34.5}}, 0.8,
           kTattooInk);
  in.Disc(0.6, -35.5, 1.4, 1.8, kTattooInk);
  in.Curve({{-6.5, -36.8}, {-5.0, -35.6}}, 0.5, kTattooInk);
  in.Curve({{7.2, -36.8}, {5.8, -35.6}}, 0.5, kTattooInk);
}

// The armoured torso, a garment all through.
void PaintArmour(PixelCanvas& c, const AssetEntry& e, const Torso& t, int view) {
  // Shapes go in first, then the fill and rim, then the marks through Inside(), with Finish last.
  // The other pieces in this code keep the same order. The armour is built on the body's
  // silhouette in place of skin, so nothing is painted beneath it.
  Piece plate(c, e.originX, e.originY);
  AddTorso(plate, t, false);
  plate.Fill(kMetal);
  plate.Rim(2.6, 1.2);
  Pen in = plate.Inside();
  const uint32_t line = Shadow(kMetal), deep = DeepShadow(kMetal);
  if (view == 2) {
    in.Curve({{-9, -26}, {0, -25}, {10, -27}}, 0.7, deep);
    for (int i = 0; i < 3; ++i) {
      const double y = -19.0 + i * 6;
      in.Curve({{-9, y}, {0, y + 1}, {9, y}}, 0.6, line);
    }
    in.Disc(6.0, -35, 2.4, 2.0, Highlight(kMetal));
  } else {
    const auto X = [&](double x) { return Mx(view, x); };
    in.Curve({{X(-12.5), -27}, {X(-5), -24.5}, {X(0.6), -26}, {X(6), -24.5}, {X(11.5), -27}}, 0.7,
             deep);
    in.Line(X(0.6), -44, X(0.6), -26, 0.6, line);
    for (int i = 0; i < 3; ++i) {
      const double y = -19.0 + i * 6;
      in.Curve({{X(-10.5), y}, {X(0.6), y + 1.5}, {X(10), y}}, 0.6, line);
    }
    in.Disc(X(-6.5), -36, 3.2, 2.4, Highlight(kMetal));
    if (view == 1) {
      in.Disc(0.6, -33.5, 1.8, 1.8, deep);
      in.Disc(0.6, -33.5, 1.0, 1.0, 0xFFE8EEF4);
    }
    // The joints in `t` already belong to this view, so they must not go through X, which would
    // mirror the back's a second time.
    in.Disc(t.shoulder[0].x, t.shoulder[0].y, t.cap - 1.2, t.cap - 1.2, line);
    in.Disc(t.shoulder[1].x, t.shoulder[1].y, t.cap - 1.4, t.cap - 1.4, line);
  }
  plate.Finish();
}

// Paints a body graphic's torso in one of its three views.
void PaintBody(PixelCanvas& c, const AssetEntry& e, int frame) {
  // An index outside the table falls back to its nearest row and a frame outside 1 to 3 to its
  // nearest view, so something is painted for any input. PaintShirt clamps in the same way, which
  // keeps skin and garment on the same build and view.
  const BodyLook& b = kBodies[std::clamp(e.param[0], 0, 58)];
  const int view = std::clamp(frame, 1, 3);
  const Torso t = TorsoOf(b.build, view);
  if (b.top == kArmour) {
    PaintArmour(c, e, t, view);
    return;
  }
  Piece torso(c, e.originX, e.originY);
  AddTorso(torso, t, false);
  torso.Fill(kSkin);
  torso.Rim(2.4, 1.0);
  Pen in = torso.Inside();
  // The neck's base is in the head's shadow.
  in.Blob({{-5.5, -56}, {6.5, -56}, {6.5, -47.5}, {0.6, -46.0}, {-5.5, -47.5}}, Shadow(kSkin));
  // Later marks lie over earlier ones, so hair and ink come after the muscles. The anatomy is
  // painted in full even where a garment will cover it, because the garment is a separate part.
  PaintMuscles(in, b, t, view);
  if (b.flags & kHairy) PaintChestHair(in, view);
  if (b.flags & kTattoo) PaintTattoos(in, view);
  torso.Finish();
}

// ---- Garments ----------------------------------------------------------------------------

// The region a garment covers before it is cut to the torso: the neckline and the armholes.
Path Coverage(Top top, int view, double neckDrop) {
  // The polygon is far larger than the torso, out to x 30 and down to y 70, and counts on the
  // bound from AddTorso to trim it. What matters in it is the neckline and the armholes. A
  // positive drop lowers the neck: 1.6 moves the middle of a plain front neckline from -45.4 to
  // -43.8.
  const double n = neckDrop;
  const bool straps =
      top == kTank || top == kSinglet || top == kSportsBra || top == kBikini || top == kHiVis;
  if (view == 2) {
    const double front = top == kVee ? -42 : straps ? -41.5 : -46.5 + n;
    if (straps) {
      // Straps leave the shoulder bare.
      return {{-30, 70},  {-30, -60},  {-3.8, -60}, {-3.8, -47.8}, {-1.8, -46.6},
              {-6.2, -40.5}, {-5.2, -30}, {1.8, -30}, {5.4, -39.5}, {7.5, front},
              {30, -60},  {30, 70}};
    }
    return {{-30, 70}, {-30, -60}, {-4.8, -60}, {-4.6, -48.4}, {0.5, -47.8},
            {4.6, front}, {8, front + 1.5}, {30, -60}, {30, 70}};
  }
  // Built as the front view; the back view is its mirror image with a higher neckline.
  Path neck;
  // The neck points run from left to right, because they are spliced between the left and right
  // halves below; listed the other way the outline would cross itself. The back is tested first,
  // so its neckline doesn't depend on the top.
  if (view == 3) {
    neck = {{-5.6, -48.2}, {0.8, -47.2}, {7.2, -48.2}};
  } else if (top == kVee) {
    neck = {{-5.2, -47.6}, {0.8, -39.6}, {6.8, -47.6}};
  } else if (straps && top != kHiVis) {
    neck = {{-5.2, -46.5}, {-3.2, -41.6}, {0.8, -40.4}, {4.8, -41.6}, {6.8, -46.5}};
  } else if (top == kJacket || top == kCoat || top == kLabCoat) {
    neck = {{-5.6, -47.8}, {-2.6, -45.2}, {0.8, -44.8 + n}, {4.2, -45.2}, {7.2, -47.8}};
  } else {
    neck = {{-5.6, -47.8}, {-3.0, -45.8}, {0.8, -45.4 + n}, {4.6, -45.8}, {7.2, -47.8}};
  }
  Path p;
  // `deep` is the y where the armhole ends and `out` is how far the strap reaches toward the
  // shoulder. A singlet has the deepest holes and thinnest straps: its left strap's outer point is
  // at -5.6 - 3.2 = -8.8, against -9.8 for a tank. The high-visibility vest has the shallowest
  // holes and widest straps.
  if (straps) {
    // Straps over the shoulders; the armholes bare the shoulder caps.
    const double deep = top == kSinglet ? -21.5 : top == kHiVis ? -30 : -26.5;
    const double out = top == kSinglet ? 3.2 : top == kHiVis ? 5.0 : 4.2;
    p = {{-30, 70}, {-30, deep + 2}, {-13.6, deep}, {-11.0, -33}, {-5.6 - out, -44.4},
         {-5.4, -47.2}};
    p.insert(p.end(), neck.begin(), neck.end());
    const Path right = {{6.8, -47.2}, {6.8 + out, -44.2}, {10.0, -32.5}, {12.2, deep},
                        {30, deep + 2}, {30, 70}};
    p.insert(p.end(), right.begin(), right.end());
  } else {
    // Without straps the shape rises at full width to y -60, above the shoulders, so the caps are
    // covered and the bound alone decides the sleeve edge.
    p = {{-30, 70}, {-30, -60}, {-6.0, -60}};
    p.insert(p.end(), neck.begin(), neck.end());
    const Path right = {{7.6, -60}, {30, -60}, {30, 70}};
    p.insert(p.end(), right.begin(), right.end());
  }
  if (view == 3) {
    for (Pt& q : p) q.x = Mx(3, q.x);
  }
  return p;
}

// A row of buttons down a line.
void Buttons(const Pen& in, double x, double y0, double y1, int n, uint32_t colour) {
  // The ends are included: six buttons from -42.5 to 3.5 sit 9.2 apart. Taking at least 1 as the
  // divisor avoids dividing by zero for a single button, which then sits at y0.
  for (int i = 0; i < n; ++i) {
    const double y = y0 + (y1 - y0) * i / std::max(1, n - 1);
    in.Disc(x, y, 0.75, 0.75, colour);
    in.Ring(x, y, 0.75, 0.75, 0.3, kInk);
  }
}

// A pocket with its flap.
void Pocket(const Pen& in, double x, double y, double w, double h, uint32_t colour) {
  in.Poly({{x - w / 2, y}, {x + w / 2, y}, {x + w / 2 - 0.3, y + h}, {x - w / 2 + 0.3, y + h}},
          Shadow(colour));
  in.Poly({{x - w / 2 + 0.25, y + 0.3}, {x + w / 2 - 0.25, y + 0.3}, {x + w / 2 - 0.5, y + h - 0.3},
           {x - w / 2 + 0.5, y + h - 0.3}},
          colour);
  in.Lines({{x - w / 2, y}, {x + w / 2, y}, {x + w / 2 - 0.3, y + h}, {x - w / 2 + 0.3, y + h},
            {x - w / 2, y}},
           0.4, DeepShadow(colour));
  in.Line(x - w / 2, y + h * 0.35, x + w / 2, y + h * 0.35, 0.4, DeepShadow(colour));
}

// A shield-shaped badge.
void Badge(const Pen& in, double x, double y) {
  // The silver shield is smaller than the ink one under it, so the difference, 0.55 at the sides,
  // serves as the outline.
  in.Poly({{x - 1.6, y - 1.8}, {x + 1.6, y - 1.8}, {x + 1.6, y + 0.4}, {x, y + 2.2}, {x - 1.6, y + 0.4}},
          kInk);
  in.Poly({{x - 1.05, y - 1.3}, {x + 1.05, y - 1.3}, {x + 1.05, y + 0.2}, {x, y + 1.5},
           {x - 1.05, y + 0.2}},
          kSilver);
  in.Disc(x, y - 0.2, 0.45, 0.45, Shadow(kSilver));
}

// A tie knotted at the collar.
void Tie(const Pen& in, double x, double top, double bottom, uint32_t colour) {
  // `bottom` is the tip, and the blade is widest 2 above it. The blade starts 0.2 above the end of
  // the knot so no gap shows between them. The tie must be longer than 3.6, or the blade would
  // fold back over itself.
  in.Poly({{x - 1.2, top}, {x + 1.2, top}, {x + 0.7, top + 1.8}, {x - 0.7, top + 1.8}}, colour);
  in.Poly({{x - 0.6, top + 1.6}, {x + 0.6, top + 1.6}, {x + 1.6, bottom - 2}, {x, bottom},
           {x - 1.6, bottom - 2}},
          colour);
  in.Lines({{x - 0.6, top + 1.6}, {x - 1.6, bottom - 2}, {x, bottom}, {x + 1.6, bottom - 2},
            {x + 0.6, top + 1.6}},
           0.4, kInk);
}

// A pointed shirt collar either side of the neck.
void Collar(PixelCanvas& c, const AssetEntry& e, int view, uint32_t colour, bool high) {
  // This is a piece of its own, laid over a garment that is already finished. `high` raises the
  // front points by 1.4, from -50.6 to -52.0; the side and back shapes ignore it.
  Piece col(c, e.originX, e.originY);
  if (view == 2) {
    col.Poly(Smooth({{-4.8, -50.5}, {-1.0, -49.8}, {4.2, -48.6}, {6.6, -44.8}, {5.2, -44.2},
                     {2.0, -46.4}, {-4.4, -47.0}},
                    true, 3));
  } else if (view == 3) {
    col.Poly(Smooth({{-6.6, -47.2}, {-6.0, -50.6}, {0.8, -50.2}, {7.6, -50.6}, {8.2, -47.2},
                     {0.8, -47.6}},
                    true, 3));
  } else {
    const double h = high ? 1.4 : 0;
    col.Poly({{-6.4, -50.6 - h}, {-6.8, -47.0}, {-4.8, -42.6}, {0.6, -45.2}, {-4.2, -47.8}});
    col.Poly({{8.0, -50.6 - h}, {8.4, -47.0}, {6.4, -42.6}, {1.0, -45.2}, {5.8, -47.8}});
  }
  col.Fill(colour);
  col.Rim(0.8, 0.4);
  col.Finish(1.0);
}

// The skirt of a long garment, from the waist down.
void PaintSkirt(PixelCanvas& c, const AssetEntry& e, const BodyLook& b, const Torso& t, int view) {
  // The length is used directly as the hem's y, with no waist offset added.
  Piece skirt(c, e.originX, e.originY);
  const double L = b.length;
  const bool dress = b.top == kDress;
  const bool open = b.top == kCoat || b.top == kLabCoat;
  // The flare is how far the hem spreads beyond the waist, so a dress swings widest and a robe or
  // cassock hangs straightest.
  const double flare = dress ? 7.0 : b.top == kRobe || b.top == kCassock ? 3.6 : 5.0;
  // The top edge is hidden under the torso's garment, so it carries no outline.
  const auto panel = [&](const Path& p) {
    // The zero belongs to the edge that closes the shape, from the last point back to the first. A
    // panel must therefore begin and end on its top edge at y -6, or the outline would vanish from
    // the wrong side. The skirt is painted over the finished cloth, so a line there would cut
    // across the waist. An empty path is not allowed.
    std::vector<double> w(p.size(), 1.0);
    w.back() = 0;
    const Path s = Smooth(p, true, 4);
    // The widths are subdivided by the same 4 as the path so that they match it point for point.
    // Smoothing also leaves in-between values beside the zero; the loop clears each one that is
    // followed by another below 1, so no thin tapering line remains.
    std::vector<double> sw = SmoothValues(w, 4);
    for (size_t i = 0; i + 1 < sw.size(); ++i) {
      if (sw[i] < 1 && sw[i + 1] < 1) sw[i] = 0;
    }
    skirt.Poly(s, sw);
  };
  double mid = (t.waistL + t.waistR) / 2;
  if (view == 2) {
    mid = 9.0;
    if (open) {
      panel({{-9.2, -6}, {-10.4 - flare * 0.6, L * 0.5}, {-11.4 - flare, L}, {9.6 + flare * 0.5, L},
             {9.4 + flare * 0.25, L * 0.45}, {8.9, -6}});
    } else {
      panel({{-9.2, -6}, {-10.4 - flare * 0.6, L * 0.5}, {-11.2 - flare, L}, {9.8 + flare * 0.7, L},
             {9.4 + flare * 0.3, L * 0.45}, {8.8, -6}});
    }
  } else if (open) {
    // An open coat parts below the waist, the legs showing between its panels.
    const double split = L * 0.35;
    // The inner edges meet at the waist, are 0.6 apart at the split and 5.0 apart at the hem. A
    // length of 40 puts the split at y 14. The front and the back both come through here.
    panel({{t.waistL - 0.6, -6}, {t.waistL - 1.6 - flare * 0.4, L * 0.5},
           {t.waistL - 2.4 - flare, L}, {mid - 2.4, L + 0.6}, {mid - 0.3, split}, {mid, -6}});
    panel({{mid, -6}, {mid + 0.3, split}, {mid + 2.6, L + 0.6}, {t.waistR + 2.4 + flare, L},
           {t.waistR + 1.6 + flare * 0.4, L * 0.5}, {t.waistR + 0.6, -6}});
  } else {
    panel({{t.waistL - 0.6, -6}, {t.waistL - 1.6 - flare * 0.4, L * 0.5},
           {t.waistL - 2.4 - flare, L}, {mid, L + 1.2}, {t.waistR + 2.4 + flare, L},
           {t.waistR + 1.6 + flare * 0.4, L * 0.5}, {t.waistR + 0.6, -6}});
  }
  skirt.Fill(b.colour);
  skirt.Rim(2.4, 0);
  Pen in = skirt.Inside();
  const uint32_t fold = Shadow(b.colour);
  // Five folds fan out from the middle, each leaning further the further out it starts. On an
  // average front the middle is -0.45, so the last fold starts at x 8.75 and ends near 12.0 at the
  // hem.
  for (int i = -2; i <= 2; ++i) {
    const double x = (view == 2 ? 0.0 : mid) + i * (view == 2 ? 3.6 : 4.6);
    in.Curve({{x, 6}, {x * 1.04 + i * 0.4, L * 0.5}, {x * 1.1 + i * 1.2, L - 1}}, 0.5, fold);
  }
  // The end of this line is the hem's front corner from the open side panel above, so the two have
  // to be changed together.
  if (open && view == 2) in.Line(9.0, 0, 9.6 + flare * 0.5, L, 0.6, kInk);
  if ((b.flags & kPocket) && view == 1 && open) {
    Pocket(in, t.waistL + 2.5, 10, 5, 4.5, b.colour);
    Pocket(in, t.waistR - 2.5, 10, 5, 4.5, b.colour);
  }
  if (b.flags & kPrints) {
    for (int i = 0; i < 24; ++i) {
      const uint32_t q = Hash(static_cast<uint32_t>(i), 707);
      const double x = HashRange(q, -18, 18), y = HashRange(Hash(q), -2, L);
      in.Disc(x, y, 0.8, 0.8, 0xFFF2E6A0);
      in.Disc(x, y, 0.35, 0.35, 0xFFD05A5A);
    }
  }
  if (b.top == kCassock && view == 1) Buttons(in, mid + 0.3, 0, L - 4, 8, kInk);
  // The tail takes the colour GarmentDetails gives a coat's belt, so the two match. `&` binds
  // tighter than `&&`, so the flag is tested on its own here.
  if (b.flags & kBelt && b.top == kCoat && view != 3) {
    in.Brush({{mid + 1.0, -1}, {mid + 2.2, 8}, {mid + 1.6, 14}}, 1.2, 0.9, DeepShadow(b.colour));
  }
  in.Line(-30, L - 0.9, 30, L - 0.9, 0.5, fold);
  skirt.Finish();
}

// The garment's surface markings on the torso: seams, plackets, prints.
void GarmentDetails(const AssetEntry& e, Pen& in, const BodyLook& b,
                    const Torso& t, int view) {
  // Order is layering: creases first, then patterns, then zips, plackets and pockets, with badges,
  // belts and numbers on top. Moving a pattern later would paint it across the buttons. Bands are
  // drawn from -30 to 30 and rely on the inside pen to keep them within the cloth.
  const uint32_t col = b.colour, fold = Shadow(col), deep = DeepShadow(col);
  const bool front = view == 1, side = view == 2;
  // x of the garment's centre line: 0.8 from the front, its mirror 0 from behind, and near the
  // front edge from the side.
  const double mid = side ? 7.5 : Mx(view, 0.8);
  if (!side) {
    in.Curve({{t.chestL + 1, -27}, {t.chestL + 3.5, -24}, {t.chestL + 4.5, -19}}, 0.5, fold);
    in.Curve({{t.chestR - 1, -27}, {t.chestR - 3.2, -24}, {t.chestR - 4.2, -19}}, 0.5, fold);
    in.Curve({{t.waistL + 2, -4}, {mid, -2.2}, {t.waistR - 2, -4}}, 0.5, fold);
  } else {
    in.Curve({{-6, -30}, {-3, -22}, {-2, -14}}, 0.5, fold);
  }
  // The dark bands are translucent, so they deepen where they cross, which gives the check. The
  // pale lines come at twice the spacing, 6.4, and start at -26.4, halfway between the bands at
  // -28 and -24.8.
  if (b.flags & kCheck) {
    const uint32_t a = (deep & 0xFFFFFF) | 0x90000000u, l = 0x50FFFFFF;
    for (double x = -28; x < 28; x += 3.2) in.Line(x, -60, x, 70, 1.1, a);
    for (double y = -56; y < 70; y += 3.2) in.Line(-30, y, 30, y, 1.1, a);
    for (double x = -26.4; x < 28; x += 6.4) in.Line(x, -60, x, 70, 0.35, l);
  }
  // A dress is left out because its prints are put on by PaintSkirt.
  if (b.flags & kPrints && b.top != kDress) {
    for (int i = 0; i < 18; ++i) {
      const uint32_t q = Hash(static_cast<uint32_t>(i), 505);
      const double x = HashRange(q, -15, 14), y = HashRange(Hash(q), -44, 2);
      for (int k = 0; k < 5; ++k) {
        // 1.2566 radians is a fifth of a turn, which spaces the five petals evenly round the
        // centre dot.
        const double a = k * 1.2566;
        in.Disc(x + 1.0 * std::cos(a), y + 1.0 * std::sin(a), 0.7, 0.7, 0xFFF3E7B0);
      }
      in.Disc(x, y, 0.45, 0.45, 0xFFE07040);
    }
  }
  if (b.top == kCamo) {
    static const uint32_t kBlots[3] = {0xFF4E5432, 0xFF8C8458, 0xFF3E3A2C};
    for (int i = 0; i < 26; ++i) {
      const uint32_t q = Hash(static_cast<uint32_t>(i), 606);
      const double x = HashRange(q, -18, 17), y = HashRange(Hash(q), -50, 5);
      const double r = HashRange(Hash(q, 2), 1.2, 2.8);
      in.Blob({{x - r, y}, {x, y - r * 0.7}, {x + r * 1.3, y - 0.2}, {x + r * 0.4, y + r * 0.8}},
              kBlots[i % 3]);
    }
  }
  if (b.top == kHiVis) {
    const uint32_t band = 0xFFD8DCDE;
    in.Poly({{-30, -15}, {30, -15}, {30, -12.6}, {-30, -12.6}}, band);
    in.Poly({{-30, -6}, {30, -6}, {30, -3.6}, {-30, -3.6}}, band);
    if (!side) {
      in.Line(mid, -40, mid, 6, 0.5, deep);
    }
  }
  // Three of these tops share the front zip. The hoodie is excluded from it and gets a pouch and
  // two cords instead. Quilting on a puffer shows in each view, in nine rows from y -40 to 0.
  if (b.top == kTracksuit || b.top == kJumpsuit || b.top == kPuffer || b.top == kHoodie) {
    if (front && b.top != kHoodie) {
      in.Line(mid, -45, mid, 6, 0.6, deep);
      for (double y = -44; y < 5; y += 1.4) in.Line(mid - 0.5, y, mid + 0.5, y, 0.25, deep);
      in.Disc(mid, -44.2, 0.7, 0.9, kSilver);
    }
    if (b.top == kPuffer) {
      for (double y = -40; y < 4; y += 5) {
        in.Curve({{t.chestL - 2, y}, {mid, y + 1.2}, {t.chestR + 2, y}}, 0.6, fold);
      }
    }
    if (b.top == kHoodie && front) {
      in.Poly({{-6.5, -14}, {7.5, -14}, {9.5, -3}, {-8.5, -3}}, fold);
      in.Poly({{-6.0, -13.4}, {7.0, -13.4}, {8.8, -3.6}, {-7.8, -3.6}}, col);
      in.Line(-1.6, -45, -2.0, -36, 0.45, kWhite);
      in.Line(3.2, -45, 3.6, -36, 0.45, kWhite);
    }
    if (b.top == kJumpsuit && front) {
      Pocket(in, -7.5, -37, 5, 4.8, col);
    }
  }
  // The stripes run from the chest's sides to the waist's, so they narrow and widen with the
  // build.
  if (b.flags & kStripes) {
    if (!side) {
      in.Line(t.chestL + 0.8, -38, t.waistL + 0.6, 4, 1.0, kWhite);
      in.Line(t.chestR - 0.8, -38, t.waistR - 0.6, 4, 1.0, kWhite);
    } else {
      in.Line(-0.8, -34, -1.2, 4, 1.0, kWhite);
    }
  }
  // Camouflage counts as a button front only when its row asks for buttons, since one of its two
  // rows has none.
  if (b.top == kShirt || b.top == kUniform || b.top == kFlannel || b.top == kBowling ||
      b.top == kPolo || b.top == kHenley || (b.top == kCamo && (b.flags & kButtons))) {
    if (front) {
      // A polo or henley opens part of the way: its three buttons fall at -42.5, -40.0 and -37.5,
      // where a shirt's six run down to 3.5.
      const double bottom = b.top == kPolo || b.top == kHenley ? -36 : 5;
      in.Line(mid - 0.9, -45, mid - 0.9, bottom, 0.45, fold);
      in.Line(mid + 0.9, -45, mid + 0.9, bottom, 0.45, fold);
      Buttons(in, mid, -42.5, bottom - 1.5, b.top == kPolo || b.top == kHenley ? 3 : 6, kWhite);
    } else if (side) {
      Buttons(in, 9.4, -42, 0, 5, kWhite);
    } else {
      in.Curve({{t.chestL + 2, -41}, {mid, -39.5}, {t.chestR - 2, -41}}, 0.5, fold);
    }
  }
  if (b.top == kTunic) {
    if (front) {
      in.Line(mid + 0.6, -46, mid + 0.6, 6, 0.5, deep);
      Buttons(in, mid + 2.0, -43, -3, 5, kSilver);
    } else if (side) {
      Buttons(in, 9.2, -42, -4, 5, kSilver);
    }
  }
  // Shirts and flannels have one chest pocket and the others here have two. The second starts at y
  // -36.6, just under a badge, whose point ends at -37.3.
  if ((b.flags & kPocket) && front &&
      (b.top == kShirt || b.top == kUniform || b.top == kFlannel || b.top == kTunic ||
       b.top == kCamo)) {
    Pocket(in, -7.6, -37, 5.2, 5.4, col);
    if (b.top != kShirt && b.top != kFlannel) Pocket(in, 8.6, -36.6, 4.8, 5.2, col);
  }
  if ((b.flags & kPocket) && side && b.top != kHoodie) Pocket(in, 6.4, -36, 3.6, 5, col);
  if ((b.flags & kBadge) && front) Badge(in, 8.6, -39.5);
  if ((b.flags & kBadge) && side) Badge(in, 7.0, -38.0);
  // The belt comes after the buttons so that it covers the ones it crosses. The buckle is a silver
  // plate with a smaller belt-coloured one on top, which leaves a frame. A robe is skipped because
  // it has a sash of its own.
  if ((b.flags & kBelt) && b.top != kRobe) {
    const uint32_t belt = b.top == kTunic ? 0xFF1B1C20 : DeepShadow(col);
    in.Poly({{-30, -3.8}, {30, -3.8}, {30, -0.6}, {-30, -0.6}}, belt);
    const double bx = side ? 8.4 : mid;
    in.Poly({{bx - 1.4, -4.3}, {bx + 1.4, -4.3}, {bx + 1.4, -0.1}, {bx - 1.4, -0.1}}, kSilver);
    in.Poly({{bx - 0.7, -3.5}, {bx + 0.7, -3.5}, {bx + 0.7, -0.9}, {bx - 0.7, -0.9}}, belt);
  }
  if (b.top == kRobe) {
    in.Poly({{-30, -5.5}, {30, -5.5}, {30, -1.5}, {-30, -1.5}}, Highlight(col));
    if (front) {
      in.Curve({{mid - 6, -46}, {mid - 1, -24}, {mid + 1, -4}}, 0.8, deep);
      in.Brush({{mid + 3, -2}, {mid + 4.2, 6}, {mid + 3.2, 12}}, 1.4, 1.0, Highlight(col));
    }
  }
  if ((b.flags & kNumber) && view != 2) {
    // The hash of the graphic's index gives the same number in each view and repaint. Taking it
    // modulo 9000 and adding 1000 keeps it between 1000 and 9999, so it has four digits and needs
    // no padding.
    const std::string number = "A" + std::to_string(1000 + static_cast<int>(Hash(e.param[0]) % 9000));
    const double h = view == 3 ? 4.2 : 2.4;
    const double w = BlockTextWidth(number, h, 0.4);
    const double x = view == 3 ? mid - w / 2 : -9.0;
    const double y = view == 3 ? -38 : -38.5;
    // The text goes straight to the canvas and not through the pen, so the pen's origin has to be
    // added by hand. The back's number is larger and centred by its measured width; the front's is
    // small and starts at a fixed x on the chest.
    DrawBlockText(*in.c, number, in.ox + x, in.oy + y, h, 0.4, (deep & 0xFFFFFF) | 0xE0000000u);
  }
}

// Jackets, coats and vests open over a shirt: the lapels and the shirt between them.
void OpenFront(Pen& in, const BodyLook& b, int view) {
  // From the side the opening is one line near the front edge, and from behind there is nothing to
  // draw.
  if (view != 1) {
    if (view == 2) in.Line(9.0, -44, 9.6, 6, 0.7, kInk);
    return;
  }
  const double mid = 0.8;
  const bool vest = b.top == kBikerVest;
  // Half the opening's width at the neck; it narrows to 60 percent at the hem, so a jacket goes
  // from 3.6 to 2.16 either side of the middle.
  const double gap = vest ? 5.5 : 3.6;
  const Path shirt = {{mid - gap, -47}, {mid + gap, -47}, {mid + gap * 0.6, 6}, {mid - gap * 0.6, 6}};
  // The strip is white when the trim is white and the garment is not a vest. A vest uses its trim
  // for the two side panels and keeps its own colour for the middle. A coat with another trim also
  // fills the strip with its own colour.
  in.Poly(shirt, b.trim == kWhite && !vest ? kWhite : b.colour);
  if (vest) {
    in.Poly({{-30, -60}, {mid - gap, -60}, {mid - gap, 6}, {-30, 6}}, b.trim);
    in.Poly({{mid + gap, -60}, {30, -60}, {30, 6}, {mid + gap, 6}}, b.trim);
    in.Line(mid - gap, -47, mid - gap * 0.6, 6, 0.7, kInk);
    in.Line(mid + gap, -47, mid + gap * 0.6, 6, 0.7, kInk);
    return;
  }
  // A jacket's tie belongs to this layer, before the lapels, which is why PaintShirt leaves
  // jackets out when it draws ties.
  if (b.flags & kTie) Tie(in, mid, -46.5, -24, 0xFF8A2A30);
  const uint32_t lap = Shadow(b.colour);
  in.Poly({{mid - gap - 0.2, -47.5}, {mid - gap - 3.4, -44}, {mid - gap - 1.2, -36}, {mid - gap * 0.8, -27}},
          lap);
  in.Poly({{mid + gap + 0.2, -47.5}, {mid + gap + 3.4, -44}, {mid + gap + 1.2, -36}, {mid + gap * 0.8, -27}},
          lap);
  in.Lines({{mid - gap - 0.2, -47.5}, {mid - gap - 3.4, -44}, {mid - gap - 1.2, -36},
            {mid - gap * 0.8, -27}, {mid - gap * 0.62, 6}},
           0.6, kInk);
  in.Lines({{mid + gap + 0.2, -47.5}, {mid + gap + 3.4, -44}, {mid + gap + 1.2, -36},
            {mid + gap * 0.8, -27}, {mid + gap * 0.62, 6}},
           0.6, kInk);
  if (b.flags & kButtons) Buttons(in, mid - gap - 1.6, -24, -6, 3, DeepShadow(b.colour));
}

// Paints a body graphic's garment, its `Shirt` part, in one of the three views.
void PaintShirt(PixelCanvas& c, const AssetEntry& e, int frame) {
  // The garment is built up in pieces from back to front: a hood if there is one, the cloth, the
  // collar, the skirt and last the collar band. Each is finished before the next begins, so later
  // pieces overlap earlier ones.
  const BodyLook& b = kBodies[std::clamp(e.param[0], 0, 58)];
  const int view = std::clamp(frame, 1, 3);
  const Torso t = TorsoOf(b.build, view);
  if (b.top == kHoodie && view != 1) {
    // The hood lies folded behind the neck.
    Piece hood(c, e.originX, e.originY);
    if (view == 2) {
      hood.Blob({{-4.8, -52}, {-9.6, -49}, {-10.6, -43}, {-7.0, -40.5}, {-3.0, -45}});
    } else {
      hood.Blob({{-7.5, -49}, {0.8, -52}, {9.0, -49}, {8.0, -41}, {0.8, -38}, {-6.5, -41}});
    }
    hood.Fill(b.colour);
    hood.Rim(1.2, 0.5);
    hood.Finish(1.1);
  }
  Piece cloth(c, e.originX, e.originY);
  const double neckDrop = b.top == kHenley ? 1.6 : 0;
  // These two are drawn as shapes of their own, since they cover too little for the cut-out
  // polygon from Coverage. Points that reach x -30 or 30 run past the torso on purpose and are
  // trimmed by the bound.
  if (b.top == kSportsBra || b.top == kBikini) {
    const auto X = [&](double x) { return Mx(view, x); };
    if (view == 2) {
      cloth.Poly(Smooth({{-9.8, -35}, {-9.4, -28}, {5, -25}, {11.5, -27}, {11, -33}, {6, -37},
                         {3, -44}, {1.5, -44}, {1, -36}, {-4, -34}},
                        true, 3));
    } else if (b.top == kSportsBra) {
      cloth.Poly({{-30, -34}, {X(-5.5), -34}, {X(-8.5), -44.8}, {X(-6.5), -45.8}, {X(-1.5), -35},
                  {X(3.5), -35}, {X(8.0), -45.6}, {X(10.0), -44.8}, {X(7.5), -34}, {30, -34},
                  {30, -24}, {-30, -24}});
    } else {
      cloth.Blob({{X(-12.0), -31}, {X(-9.0), -36}, {X(-3.5), -33}, {X(-2.2), -27.5}, {X(-7.8), -25.8}});
      cloth.Blob({{X(3.0), -33}, {X(8.8), -36}, {X(11.4), -31}, {X(9.0), -25.8}, {X(3.8), -27.5}});
      cloth.Stroke({{X(-2.5), -31}, {X(0.8), -30.2}, {X(3.5), -31}}, 0.7);
      cloth.Stroke({{X(-9), -36}, {X(-6.5), -46}}, 0.6);
      cloth.Stroke({{X(8.8), -36}, {X(7.8), -46}}, 0.6);
      cloth.Stroke({{X(-12.0), -31}, {-30, -31}}, 0.6);
      cloth.Stroke({{X(11.4), -31}, {30, -31}}, 0.6);
    }
  } else {
    Path cover = Coverage(b.top, view, neckDrop);
    if (b.top == kCrop) {
      // Lower points are pulled up to the hem: the corners at y 70 become -22, while the neckline
      // at about -45 is already above it and stays put.
      for (Pt& q : cover) q.y = std::min(q.y, -22.0);
    }
    cloth.Poly(cover);
  }
  AddTorso(cloth, t, true);
  // The cloth may reach 0.7 past the body's silhouette, so that it lies just outside the edge of
  // the skin it covers.
  cloth.SetBoundGrow(0.7);
  const uint32_t col = b.colour;
  cloth.Fill(col);
  cloth.Rim(2.4, 1.0);
  Pen in = cloth.Inside();
  // The side panels go on before GarmentDetails so that the pale bands run across them as well as
  // the vest.
  if (b.top == kHiVis) {
    // The vest is open at the sides, where the shirt under it shows.
    if (view == 1) {
      in.Poly({{-30, -60}, {t.chestL + 3.2, -60}, {t.waistL + 3.5, 8}, {-30, 8}}, b.trim);
      in.Poly({{t.chestR - 3.2, -60}, {30, -60}, {30, 8}, {t.waistR - 3.5, 8}}, b.trim);
    }
  }
  // The opening is laid down before the details, so that seams and belts fall on top of the shirt
  // strip and the lapels.
  if (b.top == kJacket || b.top == kBikerVest || b.top == kCoat || b.top == kLabCoat) {
    OpenFront(in, b, view);
  }
  GarmentDetails(e, in, b, t, view);
  if (b.top == kCassock && view == 1) {
    in.Poly({{-0.8, -47.4}, {2.4, -47.4}, {2.4, -45.2}, {-0.8, -45.2}}, kWhite);
  }
  if ((b.flags & kTie) && b.top != kJacket && b.top != kCoat && view == 1) {
    Tie(in, 0.8, -46.5, -22, b.top == kUniform ? 0xFF2A2F40 : 0xFF8A2A30);
  }
  if ((b.flags & kTie) && b.top == kCoat && view == 1) {
    Tie(in, 0.8, -46.5, -30, 0xFF6A1E24);
  }
  if ((b.flags & kEpaulettes) && view != 2) {
    // The strap starts 4.5 inward from the joint and ends 1.0 outward. From behind the joints
    // change sides, so the sign flips: the first strap's inner end is at x -12.4 from the front
    // and 12.4 from the back. The other shoulder uses the opposite signs.
    in.Poly(TaperPath({t.shoulder[0].x + 4.5 * (view == 3 ? -1 : 1), t.shoulder[0].y - 5.2}, 1.2,
                      {t.shoulder[0].x - 1.0 * (view == 3 ? -1 : 1), t.shoulder[0].y - 5.0}, 1.2),
            DeepShadow(col));
    in.Poly(TaperPath({t.shoulder[1].x - 4.5 * (view == 3 ? -1 : 1), t.shoulder[1].y - 5.0}, 1.1,
                      {t.shoulder[1].x + 1.0 * (view == 3 ? -1 : 1), t.shoulder[1].y - 4.8}, 1.1),
            DeepShadow(col));
  }
  cloth.Finish();
  const bool collared = b.top == kShirt || b.top == kUniform || b.top == kPolo ||
                        b.top == kFlannel || b.top == kBowling || b.top == kTunic ||
                        b.top == kJacket || b.top == kCoat || b.top == kLabCoat ||
                        b.top == kJumpsuit || (b.top == kCamo && (b.flags & kButtons));
  if (collared) {
    // With a jacket or a white-trimmed coat the collar is that of the shirt beneath, so it takes
    // the trim. A coat with any other trim has a collar in its own colour, and so do the remaining
    // tops.
    const uint32_t collar = (b.top == kJacket || b.top == kCoat) ? b.trim : col;
    Collar(c, e, view, b.top == kCoat && b.trim != kWhite ? col : collar, b.top == kTunic);
  }
  // The skirt starts at y -6 and the torso's cloth ends near y 6, so the overlap joins them
  // without a gap.
  if (Long(b)) PaintSkirt(c, e, b, t, view);
  if ((b.flags & kCollarBand) && view == 1) {
    Piece band(c, e.originX, e.originY);
    band.Poly({{-5.4, -49.5}, {7.0, -49.5}, {7.2, -46.5}, {-5.6, -46.5}});
    band.Fill(b.colour);
    band.Finish(0.9);
  }
}

}  // namespace

// Registers the body clips, each garment with its shirt part.
void RegisterBodyArt(AssetCatalogue& cat) {
  // The number in each graphic's name, listed in the order of kBodies. Entry 2 is 47, so the
  // graphic numbered 47 is painted from row 2, the average build with chest hair. Moving an entry
  // in one table without the other gives a graphic the wrong body.
  static const int kBodyNames[59] = {0,  1,  47, 5,  9,  6,  7,  34, 11, 35, 4,  10, 63, 64, 12,
                                     13, 72, 71, 70, 73, 2,  68, 66, 67, 74, 69, 30, 16, 17, 18,
                                     21, 20, 23, 22, 24, 25, 32, 31, 58, 29, 33, 49, 50, 77, 76,
                                     75, 56, 57, 60, 3,  19, 36, 38, 37, 40, 39, 78, 79, 80};
  for (int g = 0; g <= 58; ++g) {
    const int n = kBodyNames[g];
    const BodyLook& b = kBodies[g];
    const double bottom = Long(b) ? kLongBottom : kShortBottom;
    // The clip has three frames, one for each view, and carries g so the painters can find their
    // row again. Bare and armoured bodies pass a null painter because they have no garment to lay
    // over the body.
    RegisterLimbClip(cat, LimbClip(LimbGraphicName("Body", n), 3, kLeft, kTop, kRight, bottom, PaintBody, g), "Shirt",
                     b.top != kBare && b.top != kArmour ? PaintShirt : nullptr);
  }
}

}  // namespace limb_art
