// Legs: thighs (hip joint to knee, 27 units) with their `Shorts`, and shins (knee to sole, the
// foot pointing to the figure's front) with their `Shoe`. View 1 is the leg seen from the front,
// turned a little; view 2 the leg in profile.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters/art/limb_art.h"
#include "platform/canvas.h"

namespace limb_art {

namespace {

// Draws the leg in two separate clips, thigh and shin, each a base painter with an optional second
// painter over it for shorts, stripes or footwear. RegisterLegArt ties a table row to each clip,
// and both painters of a clip look that row up through e.param[0], so base and overlay must agree
// on outline and colour. A piece is built in a fixed order: shapes and bounds, fill, rim where
// wanted, inner detail through Inside(), then Finish. Each clip has its own origin, with y running
// down: kKnee is measured from the hip joint, but kSole from the knee.
constexpr double kKnee = 27, kSole = 51;
// Colours are ARGB with alpha in the top byte. kDenim, kCord, kCamo and kTrack double as material
// keys: the painters compare a look's colour with them to decide on seams, ribs, blots or a
// stripe, so a garment given one of these values takes on that detail too.
constexpr uint32_t kWhite = 0xFFF4F4F1, kMetal = 0xFFDADDE2, kDenim = 0xFF4E6D9C,
                   kDark = 0xFF474B55, kChino = 0xFFE6DFCC, kCord = 0xFF7A5A3E,
                   kCamo = 0xFF6C7046, kTrack = 0xFF2F3136, kLeather = 0xFF2A2624,
                   kBrown = 0xFF6A4630, kSoleColour = 0xFF3A3634, kSockColour = 0xFFF0F0EE;

// ---- Thighs ------------------------------------------------------------------------------

enum ThighWear { kBareThigh, kTrouser, kRobotThigh };
// kNoShort leaves the clip without a second part. kStripe is no garment of its own: it sends
// PaintShorts down a separate path that bands the trousers.
enum Short { kNoShort, kKneeShorts, kMidShorts, kCutOffs, kShortShorts, kSkirt, kStripe };

// On a bare thigh PaintThigh ignores `colour` and uses kSkin, while PaintShorts uses it for the
// garment. `extra` is read only for kTrouser, so it has no effect on bare or robot thighs.
struct ThighLook {
  ThighWear wear;
  uint32_t colour;  // the trousers' colour, or the shorts'
  Short shorts;
  int extra;        // 1 a side pocket, 2 a holster, 3 a crease, 4 a side stripe
};

// Row order is tied to kThighNames: row 14, the striped trousers, is registered under number 17.
// Adding a row means changing this size, the upper clamp of 22 in both thigh painters, kThighNames
// and the registration loop together.
const ThighLook kThighs[23] = {
    {kBareThigh, 0, kNoShort, 0},
    {kBareThigh, 0, kNoShort, 0},
    {kBareThigh, kCloth, kKneeShorts, 0},
    {kBareThigh, kDark, kMidShorts, 0},
    {kBareThigh, kDenim, kCutOffs, 0},
    {kTrouser, kCloth, kNoShort, 0},
    {kTrouser, kDark, kNoShort, 3},
    {kTrouser, kCloth, kNoShort, 1},
    {kTrouser, kChino, kNoShort, 3},
    {kTrouser, kDenim, kNoShort, 0},
    {kTrouser, kCord, kNoShort, 0},
    {kTrouser, kCamo, kNoShort, 1},
    {kTrouser, kTrack, kNoShort, 4},
    {kTrouser, kDark, kNoShort, 2},
    {kTrouser, kCloth, kStripe, 0},
    {kBareThigh, 0xFFD8D8D8, kShortShorts, 0},
    {kBareThigh, kDenim, kSkirt, 0},
    {kBareThigh, kCloth, kShortShorts, 0},
    {kBareThigh, kDark, kSkirt, 0},
    {kRobotThigh, kMetal, kNoShort, 0},
    {kBareThigh, kDenim, kKneeShorts, 0},
    {kBareThigh, kCloth, kMidShorts, 0},
    {kBareThigh, kDark, kKneeShorts, 0},
};

// A thigh's outline: full at the hip, slimmer at the knee; in profile the front of the thigh
// swells.
Path ThighOutline(int view, double grow) {
  // Each row is y, left edge, right edge. The outline starts 2 above the hip and runs 2 past the
  // knee, while the shin starts 2.5 above it, so on a straight leg they overlap by 4.5 units and
  // leave no gap at the joint. `grow` moves only the sides: 0.6 turns the top row's -6.6 and 6.8
  // into -7.2 and 7.4.
  if (view == 2) {
    return ProfilePath({{-2, -6.6 - grow, 6.8 + grow},
                        {6, -6.2 - grow, 7.0 + grow},
                        {16, -5.2 - grow, 6.0 + grow},
                        {24, -4.4 - grow, 5.0 + grow},
                        {kKnee + 2, -4.2 - grow, 4.6 + grow}});
  }
  return ProfilePath({{-2, -6.8 - grow, 6.6 + grow},
                      {7, -6.6 - grow, 6.2 + grow},
                      {17, -5.4 - grow, 5.0 + grow},
                      {25, -4.6 - grow, 4.3 + grow},
                      {kKnee + 2, -4.4 - grow, 4.2 + grow}});
}

// Paints a thigh in one of its two views.
void PaintThigh(PixelCanvas& c, const AssetEntry& e, int frame) {
  // The clamps keep a stray index or frame inside the table and the two views: frame 0 paints view
  // 1, and anything above 2 paints view 2.
  const ThighLook& t = kThighs[std::clamp(e.param[0], 0, 22)];
  const int view = std::clamp(frame, 1, 2);
  Piece leg(c, e.originX, e.originY);
  // Cloth stands 0.6 off the skin on each side. PaintShorts bounds its stripes with the same 0.6,
  // so the two values have to change together.
  const Path outline = ThighOutline(view, t.wear == kTrouser ? 0.6 : 0);
  leg.Poly(outline, WeightsBelow(outline, kKnee + 0.5, t.wear == kTrouser ? 0.3 : 0.55));
  const uint32_t base = t.wear == kBareThigh ? kSkin : t.colour;
  leg.Fill(base);
  leg.Rim(2.2, 0.9);
  Pen in = leg.Inside();
  const uint32_t fold = Shadow(base);
  if (t.wear == kBareThigh) {
    if (view == 1) {
      // Masking off the top byte and putting 0x90 there keeps the fold's colour but draws it at
      // 144/255, about 56% opacity, so the muscle line stays softer than the full-strength crease
      // at the knee.
      in.Curve({{-3.5, 8}, {-1.2, 17}, {0.6, 24.5}}, 0.5, (fold & 0xFFFFFF) | 0x90000000u);
      in.Curve({{-2.0, 25.6}, {0.2, 24.6}, {2.4, 25.6}}, 0.5, fold);
    } else {
      // In profile +x is the front of the leg. The line at the back gets alpha 0x70, fainter than
      // the 0x90 of the front one.
      in.Curve({{5.0, 6}, {6.2, 15}, {3.8, 24}}, 0.5, (fold & 0xFFFFFF) | 0x90000000u);
      in.Curve({{-4.6, 10}, {-4.0, 20}}, 0.45, (fold & 0xFFFFFF) | 0x70000000u);
    }
  } else if (t.wear == kRobotThigh) {
    in.Poly(TaperPath({0, 2}, 2.2, {0, 22}, 1.6), Shadow(base));
    in.Line(-4, 12, 4, 12, 0.6, DeepShadow(base));
    // The joint disc is centred on the knee, where PaintShin draws its own robot disc at its
    // origin, so the two meet as one hinge.
    in.Disc(0, kKnee, 3.8, 3.8, Shadow(base));
    in.Disc(0, kKnee, 1.8, 1.8, DeepShadow(base));
  } else {
    in.Curve({{-4.5, 4}, {-2.0, 6.5}, {1.5, 6.2}}, 0.5, fold);
    in.Curve({{-3.4, 24.5}, {-1.0, 23.2}, {1.8, 24.2}}, 0.5, fold);
    in.Curve({{-3.0, 27.6}, {0.0, 26.0}, {3.0, 27.2}}, 0.45, fold);
    // A crease down the front sits near the middle in view 1 but moves to x 3.5 in profile, close
    // to the front edge.
    if (t.extra == 3) in.Line(view == 2 ? 3.5 : 0.4, 4, view == 2 ? 2.6 : 0.2, kKnee + 2, 0.4, fold);
    if (t.extra == 1) {
      // The pocket's border is made by laying a smaller rectangle in the trouser colour over a
      // darker one, which leaves an edge 0.3 to 0.4 wide. Drawn the other way round, the dark
      // rectangle would hide the inner one.
      in.Poly({{-6.6, 11}, {-1.8, 11}, {-1.8, 18}, {-6.6, 18}}, fold);
      in.Poly({{-6.3, 11.4}, {-2.2, 11.4}, {-2.2, 17.6}, {-6.3, 17.6}}, base);
      in.Line(-6.3, 13, -2.2, 13, 0.45, DeepShadow(base));
    }
    if (t.extra == 2) {
      in.Poly({{-7, 4}, {-2.5, 4}, {-2.8, 15}, {-7, 15}}, 0xFF2A2622);
      in.Poly({{-6.2, 5}, {-3.4, 5}, {-3.6, 9}, {-6.2, 9}}, 0xFF5A5A5E);
      in.Line(-7, 12.5, 6, 13.5, 1.0, 0xFF2A2622);
    }
    // The side stripe lies along the left edge in view 1 and near the middle in profile, where the
    // side of the leg faces the viewer. PaintShin carries it on below the knee, but decides by the
    // kTrack colour and not by `extra`.
    if (t.extra == 4) in.Line(view == 2 ? 0.2 : -5.6, -2, view == 2 ? 0.0 : -4.2, kKnee + 2, 1.1, kWhite);
    if (t.colour == kDenim) {
      in.Curve({{-4, 8}, {-3, 9.5}}, 0.4, Highlight(base));
      in.Line(view == 2 ? -4.6 : -5.8, 0, view == 2 ? -3.8 : -4.6, kKnee + 2, 0.35, 0xFFD8A850);
    }
    if (t.colour == kCamo) {
      static const uint32_t kBlots[3] = {0xFF4E5432, 0xFF8C8458, 0xFF3E3A2C};
      for (int i = 0; i < 8; ++i) {
        // Only the blot's index and a constant seed the position, so neither view nor frame shifts
        // the pattern. The second Hash gives y its own value; without it x and y would rise
        // together along a diagonal.
        const uint32_t q = Hash(static_cast<uint32_t>(i), 909);
        const double x = HashRange(q, -6, 6), y = HashRange(Hash(q), 0, 28);
        in.Blob({{x - 2, y}, {x, y - 1.2}, {x + 2.2, y}, {x + 0.5, y + 1.4}}, kBlots[i % 3]);
      }
    }
    if (t.colour == kCord) {
      // Eleven ribs start from x -6 to 6, and scaling the lower end by 0.8 draws them together as
      // the leg narrows: the outermost goes from -6 to -4.8.
      for (double x = -6; x < 7; x += 1.2) in.Line(x, -2, x * 0.8, kKnee + 2, 0.25, fold);
    }
  }
  leg.Finish();
}

// The shorts or skirt over a bare thigh, or the stripes down striped trousers.
void PaintShorts(PixelCanvas& c, const AssetEntry& e, int frame) {
  const ThighLook& t = kThighs[std::clamp(e.param[0], 0, 22)];
  const int view = std::clamp(frame, 1, 2);
  Piece s(c, e.originX, e.originY);
  const uint32_t col = t.colour;
  if (t.shorts == kStripe) {
    // Bands 1.8 deep repeat every 4.2, leaving 2.4 of trouser between them: y -1, 3.2, 7.4 and so
    // on to 28.4. They are drawn far wider than the leg and rely on the bound to cut them to the
    // trouser outline.
    for (double y = -1; y < kKnee + 3; y += 4.2) s.Poly({{-30, y}, {30, y}, {30, y + 1.8}, {-30, y + 1.8}});
    s.BoundPoly(ThighOutline(view, 0.6));
    s.SetBoundGrow(0.1);
    s.Fill(0xFF3A3A3E);
    s.Finish(0);
    return;
  }
  // The hem is a distance down from the hip joint, so knee shorts at 21 stop 6 units above the
  // knee. Every garment in the switch sets its own hem; 11 remains only for a kind it doesn't
  // name. The flare of 0.8 holds for all but the skirt.
  double hem = 11;
  double flare = 0.8;
  switch (t.shorts) {
    case kKneeShorts:
      hem = 21;
      break;
    case kMidShorts:
      hem = 15;
      break;
    case kCutOffs:
      hem = 13;
      break;
    case kShortShorts:
      hem = 7;
      break;
    case kSkirt:
      hem = 14;
      flare = 3.4;
      break;
    default:
      break;
  }
  // The legs of shorts stand off the thigh a little and widen toward the hem.
  s.Poly({{-7.4, -3}, {7.4, -3}, {6.0 + flare, hem}, {-6.4 - flare, hem + (view == 2 ? -0.6 : 0.4)}});
  s.Fill(col);
  s.Rim(1.8, 0.7);
  Pen in = s.Inside();
  const uint32_t fold = Shadow(col);
  in.Curve({{-4.5, 3}, {-2.0, 5.5}, {1.5, 5.0}}, 0.5, fold);
  in.Line(-8, hem - 1.4, 8, hem - 1.4, 0.45, fold);
  if (t.shorts == kCutOffs) {
    // Eleven short light strokes straddle the hem line, from 0.3 above it to 0.7 below, to fray
    // the cut edge.
    for (double x = -6.5; x < 7; x += 1.3) in.Line(x, hem - 0.3, x + 0.3, hem + 0.7, 0.4, Highlight(col));
  }
  if (t.shorts == kSkirt) {
    in.Curve({{-2, 0}, {-3.5, hem}}, 0.5, fold);
    in.Curve({{3, 0}, {4.5, hem}}, 0.5, fold);
  }
  // The seam's lower end uses the same flare as the hem corner and stays 0.4 inside it, so it
  // follows the slant of a skirt as well as of shorts.
  if (col == kDenim) in.Line(-6.6, 0, -6.0 - flare, hem, 0.35, 0xFFD8A850);
  s.Finish();
}

// ---- Shins and feet ----------------------------------------------------------------------

enum ShinWear { kBareShin, kTrouserLeg, kRobotShin };
// kBarefoot and kBareFoot differ only in the case of one letter but mean different things.
// kBarefoot registers no shoe part at all; kBareFoot makes PaintShoe draw a skin-coloured foot,
// which trouser legs need because PaintShin gives them none.
enum Foot {
  kBarefoot, kTrainer, kFlat, kSandal, kWorkBoot, kSockTrainer, kPlimsoll, kFlipFlop, kHighSock,
  kSlipper, kBoot, kShoe, kBareFoot, kSock, kHeel, kSlider, kCombat
};

// `colour` is read only for trouser legs; bare legs use kSkin and the robot kMetal. `shoe` is
// ignored by kBareFoot and kSlider, which paint in fixed colours.
struct ShinLook {
  ShinWear wear;
  uint32_t colour;  // the trouser leg's colour
  Foot foot;
  uint32_t shoe;    // the footwear's own colour
};

// Row order is tied to kShinNames: row 10, the slipper, is registered under number 3. A trouser
// row must not use kBarefoot, since it would then get neither foot nor hem. kSandal and kFlipFlop
// draw no foot either and rely on a bare leg beneath them.
const ShinLook kShins[35] = {
    {kBareShin, 0, kBarefoot, 0},
    {kBareShin, 0, kBarefoot, 0},
    {kBareShin, 0, kTrainer, kWhite},
    {kBareShin, 0, kFlat, 0xFFE8E4E2},
    {kBareShin, 0, kSandal, kBrown},
    {kBareShin, 0, kWorkBoot, 0xFF8A6A44},
    {kBareShin, 0, kSockTrainer, kWhite},
    {kBareShin, 0, kPlimsoll, kWhite},
    {kBareShin, 0, kFlipFlop, 0xFFE8E4E2},
    {kBareShin, 0, kHighSock, kWhite},
    {kTrouserLeg, kCloth, kSlipper, kWhite},
    {kTrouserLeg, kCloth, kTrainer, kWhite},
    {kTrouserLeg, kDark, kBoot, kLeather},
    {kTrouserLeg, kDark, kBoot, kLeather},
    {kTrouserLeg, kCloth, kWorkBoot, 0xFF3A3430},
    {kTrouserLeg, kCloth, kTrainer, kWhite},
    {kTrouserLeg, kChino, kShoe, kBrown},
    {kTrouserLeg, kChino, kBoot, 0xFF5A3C28},
    {kTrouserLeg, kCloth, kTrainer, kWhite},
    {kTrouserLeg, kCloth, kPlimsoll, kWhite},
    {kTrouserLeg, kDark, kTrainer, kWhite},
    {kTrouserLeg, kDark, kShoe, kLeather},
    {kTrouserLeg, kDenim, kTrainer, kWhite},
    {kTrouserLeg, kDenim, kWorkBoot, 0xFF8A6A44},
    {kTrouserLeg, kCord, kShoe, kBrown},
    {kTrouserLeg, kCamo, kCombat, kLeather},
    {kTrouserLeg, kCamo, kCombat, 0xFF5A4A34},
    {kTrouserLeg, kTrack, kTrainer, kWhite},
    {kTrouserLeg, kTrack, kSlider, kWhite},
    {kTrouserLeg, kDark, kBareFoot, kSkin},
    {kTrouserLeg, kCloth, kBareFoot, kSkin},
    {kTrouserLeg, kCloth, kSock, kSockColour},
    {kTrouserLeg, kDark, kCombat, kLeather},
    {kRobotShin, kMetal, kBarefoot, 0},
    {kBareShin, 0, kHeel, 0xFFE8E4E2},
};

// The foot's shape: heel, sole and toe, in the view's length.
struct FootShape {
  double heel, toe, ankle;  // x of the heel and toe, y of the ankle
};
// The foot is longer in profile, 15.2 units from heel to toe against 12 in view 1, while the ankle
// is at y 45 in both.
FootShape FootOf(int view) { return view == 2 ? FootShape{-3.8, 11.4, kSole - 6} : FootShape{-3.4, 8.6, kSole - 6}; }

// The calf and ankle down to the ankle, as the leg is wide at the knee and narrows.
Path ShinOutline(int view, double grow) {
  // The outline ends at y 46, one unit below the ankle. BareFoot begins at 42, so leg and foot
  // overlap by 4 units and join without a seam. In profile the calf bulges to the back, -x, at y
  // 8.
  if (view == 2) {
    return ProfilePath({{-2.5, -4.4 - grow, 4.4 + grow},
                        {8, -5.2 - grow, 3.8 + grow},
                        {20, -4.0 - grow, 3.2 + grow},
                        {34, -2.8 - grow, 2.6 + grow},
                        {kSole - 5, -2.6 - grow, 2.6 + grow}});
  }
  return ProfilePath({{-2.5, -4.4 - grow, 4.2 + grow},
                      {8, -4.8 - grow, 4.0 + grow},
                      {20, -3.8 - grow, 3.3 + grow},
                      {34, -2.7 - grow, 2.5 + grow},
                      {kSole - 5, -2.6 - grow, 2.5 + grow}});
}

// A bare foot.
Path BareFoot(int view) {
  const FootShape f = FootOf(view);
  // The points run from the ankle down the instep to the toe, back along the sole at y 51, then up
  // round the heel. The slider's sock is built from this outline too.
  return Smooth({{-2.4, f.ankle - 3}, {2.4, f.ankle - 3}, {f.toe - 3.2, kSole - 3.0},
                 {f.toe - 0.3, kSole - 1.8}, {f.toe, kSole - 0.4}, {f.toe - 1.0, kSole},
                 {0.0, kSole}, {f.heel + 0.3, kSole - 0.2}, {f.heel - 0.1, kSole - 2.6},
                 {-2.6, f.ankle - 1}},
                true, 4);
}

// Paints a shin and, for bare legs, the foot in one of its two views.
void PaintShin(PixelCanvas& c, const AssetEntry& e, int frame) {
  const ShinLook& s = kShins[std::clamp(e.param[0], 0, 34)];
  const int view = std::clamp(frame, 1, 2);
  const FootShape f = FootOf(view);
  if (s.wear == kRobotShin) {
    // The robot's leg and foot are one piece, and its row uses kBarefoot, so no shoe part is drawn
    // over it. That is why this branch finishes the whole limb and returns.
    Piece leg(c, e.originX, e.originY);
    leg.Poly(ShinOutline(view, 0.8));
    leg.Poly(Smooth({{-3.6, kSole - 8}, {3.6, kSole - 8}, {f.toe + 0.6, kSole - 2.5},
                     {f.toe + 0.6, kSole}, {f.heel - 0.6, kSole}, {f.heel - 0.6, kSole - 3}},
                    true, 2));
    leg.Fill(kMetal);
    leg.Rim(2.2, 1.0);
    Pen in = leg.Inside();
    in.Disc(0, 0, 3.6, 3.6, Shadow(kMetal));
    in.Disc(0, 0, 1.6, 1.6, DeepShadow(kMetal));
    in.Poly(TaperPath({-0.5, 8}, 1.6, {-0.3, 36}, 1.0), Shadow(kMetal));
    in.Line(-4, 40, 4, 40, 0.6, DeepShadow(kMetal));
    // The sole plate is drawn a unit beyond heel, toe and ground, so that it covers the full width
    // of the foot's lower edge.
    in.Poly({{f.heel - 1, kSole - 1.2}, {f.toe + 1, kSole - 1.2}, {f.toe + 1, kSole + 1},
             {f.heel - 1, kSole + 1}},
            DeepShadow(kMetal));
    leg.Finish();
    return;
  }
  Piece leg(c, e.originX, e.originY);
  const bool trousers = s.wear == kTrouserLeg;
  leg.Poly(ShinOutline(view, trousers ? 0.8 : 0));
  // Bare legs end in a foot; trouser legs end in a hem over the footwear, and the foot under it
  // is the shoe part's.
  if (!trousers) leg.Poly(BareFoot(view));
  const uint32_t base = trousers ? s.colour : kSkin;
  leg.Fill(base);
  leg.Rim(2.0, 0.8);
  Pen in = leg.Inside();
  const uint32_t fold = Shadow(base);
  if (trousers) {
    in.Curve({{-4.0, 30}, {-1.0, 33}, {3.0, 31}}, 0.5, fold);
    in.Curve({{-3.6, 40}, {0.0, 41.5}, {3.6, 40.5}}, 0.5, fold);
    if (s.colour == kDenim) in.Line(-4.6, 0, -3.4, kSole - 5, 0.35, 0xFFD8A850);
    // Continues the thigh's side stripe across the knee: in view 1 the thigh's ends at x -4.2 and
    // this one starts at -4.0.
    if (s.colour == kTrack) in.Line(view == 2 ? -0.2 : -4.0, -2, view == 2 ? 0.0 : -2.8, kSole - 5, 1.1, kWhite);
    if (s.colour == kCord) {
      // Nine ribs, drawn in more strongly than on the thigh because the shin narrows further: the
      // one at -4.5 ends at -3.15.
      for (double x = -4.5; x < 5; x += 1.1) in.Line(x, -2, x * 0.7, kSole - 5, 0.25, fold);
    }
  } else {
    in.Curve({{-2.0, 1.5}, {0.2, 3.2}, {2.2, 1.5}}, 0.5, fold);
    in.Curve({{-4.4, 8}, {-4.6, 14}, {-3.4, 20}}, 0.45, (fold & 0xFFFFFF) | 0x80000000u);
    in.Curve({{-1.0, kSole - 5}, {-1.6, kSole - 3.6}}, 0.45, fold);
    // Toe marks are placed from f.toe, so they move with the foot's length: the line starts at x
    // 6.0 in view 1 and 8.8 in profile.
    in.Curve({{f.toe - 2.6, kSole - 1.2}, {f.toe - 2.2, kSole - 0.2}}, 0.4, fold);
  }
  leg.Finish();
}

// The footwear: shoe, boot, trainer or sandal over the foot, with the hem of a trouser leg.
void PaintShoe(PixelCanvas& c, const AssetEntry& e, int frame) {
  const ShinLook& s = kShins[std::clamp(e.param[0], 0, 34)];
  const int view = std::clamp(frame, 1, 2);
  const FootShape f = FootOf(view);
  const uint32_t col = s.shoe;
  // Footwear reaches 0.8 past the toe and 0.5 behind the heel, enough to cover a bare foot drawn
  // by PaintShin.
  const double toe = f.toe + 0.8, heel = f.heel - 0.5;
  // `top` is the y of the collar and `height` how far the instep rises above the sole. A trainer
  // in profile has top 43.5 and height 4.6: its instep leaves the ankle at (3.2, 46.4) and comes
  // down to (9.7, 47.55) before the toe.
  const auto shoeShape = [&](double top, double height) {
    return Smooth({{-3.2, top}, {3.0, top}, {3.2, kSole - height}, {toe - 2.5, kSole - height * 0.75},
                   {toe, kSole - 2.0}, {toe + 0.2, kSole}, {heel, kSole}, {heel - 0.2, kSole - 3.5},
                   {-3.4, top + 2}},
                  true, 4);
  };
  switch (s.foot) {
    case kBareFoot: {
      Piece p(c, e.originX, e.originY);
      p.Poly(BareFoot(view));
      p.Fill(kSkin);
      p.Rim(1.6, 0.6);
      Pen in = p.Inside();
      in.Curve({{f.toe - 2.6, kSole - 1.2}, {f.toe - 2.2, kSole - 0.2}}, 0.4, Shadow(kSkin));
      p.Finish();
      break;
    }
    case kSandal:
    case kFlipFlop:
    case kSlider: {
      // Open footwear is laid down from the bottom up: sole, then the slider's sock, then the
      // straps. The strap has to come last or the sock would cover it.
      Piece sole(c, e.originX, e.originY);
      sole.Poly({{heel, kSole - 1.2}, {toe, kSole - 1.2}, {toe + 0.4, kSole + 0.4}, {heel, kSole + 0.4}});
      sole.Fill(s.foot == kSlider ? 0xFF2A2A2E : DeepShadow(col));
      sole.Finish(0.9);
      if (s.foot == kSlider) {
        Piece sock(c, e.originX, e.originY);
        sock.Poly(BareFoot(view));
        sock.Fill(kSockColour);
        sock.Rim(1.4, 0.5);
        sock.Finish(1.0);
      }
      Piece strap(c, e.originX, e.originY);
      if (s.foot == kSandal) {
        strap.Stroke({{-2.6, kSole - 3.2}, {0.2, kSole - 4.6}, {2.6, kSole - 3.4}}, 1.2);
        strap.Stroke({{f.toe - 4.5, kSole - 2.6}, {f.toe - 3.0, kSole - 3.4}, {f.toe - 1.5, kSole - 2.2}}, 1.2);
      } else if (s.foot == kSlider) {
        strap.Poly({{1.0, kSole - 4.5}, {f.toe - 1.5, kSole - 3.2}, {f.toe - 1.0, kSole - 1.2},
                    {0.8, kSole - 1.2}});
      } else {
        strap.Stroke({{-0.6, kSole - 1.4}, {f.toe - 4.0, kSole - 3.4}, {f.toe - 2.6, kSole - 1.4}}, 0.8);
      }
      strap.Fill(s.foot == kSlider ? 0xFF2A2A2E : col);
      strap.Finish(0.8);
      break;
    }
    case kHeel: {
      // Two shapes share one piece, so upper and heel take the same fill and rim. The upper's
      // underside arches up to y 46.8 behind the ball of the foot, and the narrow spike fills the
      // space down to the ground at the back.
      Piece p(c, e.originX, e.originY);
      p.Poly(Smooth({{-2.4, kSole - 8.5}, {2.2, kSole - 8.0}, {toe - 2.0, kSole - 2.6},
                     {toe, kSole - 1.4}, {toe - 0.5, kSole}, {2.0, kSole - 1.6}, {0.0, kSole - 4.2},
                     {-2.6, kSole - 5.6}},
                    true, 3));
      p.Poly({{-2.8, kSole - 6.2}, {-1.6, kSole - 5.8}, {-1.8, kSole}, {-2.6, kSole}});
      p.Fill(col);
      p.Rim(1.4, 0.8);
      p.Finish(1.1);
      break;
    }
    default: {
      // These defaults serve the trainers, the plimsoll and the shoe worn with a high sock. Boots
      // raise only the collar, to y 34, or 39 for a work boot, and keep the instep.
      double top = kSole - 7.5, height = 4.6;
      if (s.foot == kBoot || s.foot == kCombat) top = kSole - 17;
      if (s.foot == kWorkBoot) top = kSole - 12;
      // The comma joins both assignments into the one statement under the `if`, so top and height
      // change together or not at all.
      if (s.foot == kShoe || s.foot == kFlat) top = kSole - 6.0, height = 3.6;
      if (s.foot == kSlipper || s.foot == kSock) top = kSole - 6.5, height = 3.8;
      if (s.foot == kHighSock) {
        // The sock goes down before the shoe so that the collar overlaps its lower end. The bound
        // starts at y 24, leaving the knee and upper calf bare; its lower edge of 80 is far below
        // the sole and cuts nothing. The 0.3 of growth covers the skin's edge.
        Piece sock(c, e.originX, e.originY);
        sock.Poly(ShinOutline(view, 0.3));
        sock.BoundPoly({{-30, 24}, {30, 24}, {30, 80}, {-30, 80}});
        sock.SetBoundGrow(0);
        sock.Fill(kSockColour);
        Pen in = sock.Inside();
        in.Line(-6, 26, 6, 26, 0.7, 0xFFB03030);
        in.Line(-6, 28, 6, 28, 0.7, 0xFF3050A0);
        sock.Finish(1.0);
      }
      if (s.foot == kSockTrainer) {
        Piece sock(c, e.originX, e.originY);
        sock.Poly(ShinOutline(view, 0.3));
        // Starts at y 40, so only about 3.5 units of sock show above the trainer's collar at 43.5.
        sock.BoundPoly({{-30, kSole - 11}, {30, kSole - 11}, {30, 80}, {-30, 80}});
        sock.SetBoundGrow(0);
        sock.Fill(kSockColour);
        sock.Finish(1.0);
      }
      Piece shoe(c, e.originX, e.originY);
      shoe.Poly(shoeShape(top, height));
      shoe.Fill(col);
      shoe.Rim(1.6, 0.8);
      Pen in = shoe.Inside();
      const uint32_t line = Shadow(col), deep = DeepShadow(col);
      // kHighSock counts as sporty because the shoe drawn with it is a trainer. The flag sets the
      // pale sole, its thickness and the laces.
      const bool sporty = s.foot == kTrainer || s.foot == kSockTrainer || s.foot == kPlimsoll ||
                          s.foot == kHighSock;
      const uint32_t soleColour = sporty ? 0xFFE8E6E0 : s.foot == kSock ? line : kSoleColour;
      const double soleH = sporty ? 1.9 : s.foot == kCombat || s.foot == kWorkBoot ? 2.0 : 1.1;
      // The sole is a band wider than the shoe, drawn with the inside pen. Its upper edge is at y
      // 49.1 for sporty shoes, 49 for combat and work boots and 49.9 for the rest. A sock has no
      // sole of its own, so it takes just a darker shade of its colour.
      in.Poly({{-30, kSole - soleH}, {30, kSole - soleH}, {30, kSole + 1}, {-30, kSole + 1}}, soleColour);
      in.Line(-30, kSole - soleH, 30, kSole - soleH, 0.45, sporty ? 0xFF9A9894 : deep);
      if (sporty || s.foot == kCombat || s.foot == kWorkBoot) {
        const double from = s.foot == kCombat ? top + 1.5 : s.foot == kWorkBoot ? top + 1.2 : kSole - 6.8;
        // Laces step down the front, moving 0.45 forward for each unit of y to follow the instep.
        // A combat boot starts at y 35.5 and gets nine, their centres going from x 2.2 to about
        // 6.9. The limit stops them above the toe cap.
        for (double y = from; y < kSole - 4.2; y += 1.3) {
          const double x = 2.2 + (y - from) * 0.45;
          in.Line(x - 0.9, y, x + 0.9, y + 0.5, 0.4, deep);
        }
      }
      if (sporty && s.foot != kPlimsoll) in.Curve({{0.5, kSole - 3.2}, {3.5, kSole - 2.8}, {6.5, kSole - 3.6}}, 0.7, 0xFF5A7AB8);
      if (s.foot == kShoe || s.foot == kBoot) in.Disc(toe - 2.0, kSole - 3.2, 1.2, 0.6, Highlight(col));
      if (s.foot == kBoot) in.Line(-3, top + 1.0, 3, top + 1.0, 0.45, line);
      if (s.foot == kSlipper) in.Curve({{1.2, kSole - 5.2}, {4.0, kSole - 4.2}, {toe - 1.5, kSole - 2.6}}, 0.45, line);
      shoe.Finish(1.2);
      break;
    }
  }
  if (s.wear == kTrouserLeg) {
    // The trouser hem falls over the top of the footwear.
    Piece hem(c, e.originX, e.originY);
    const double y = s.foot == kBoot || s.foot == kCombat ? kSole - 14 : kSole - 5.6;
    // Boots and combat boots get no hem: their shaft rises to y 34 and is painted over the trouser
    // leg, as if it were tucked in. Other footwear gets a short cuff from y 39.4 to 45.4, drawn
    // last so that it covers the collar, such as a trainer's at 43.5.
    if (s.foot != kBoot && s.foot != kCombat) {
      hem.Poly({{-3.6, y - 6}, {3.6, y - 6}, {3.9, y}, {0.2, y + 0.8}, {-3.9, y}});
      hem.Fill(s.colour);
      hem.Rim(1.2, 0.4);
      hem.Finish(1.1);
    }
  }
}

}  // namespace

// Registers the thigh and shin clips with their shorts and shoe parts.
void RegisterLegArt(AssetCatalogue& cat) {
  // Maps a table row to the number in the graphic's name; row 3 becomes number 5. The numbers are
  // neither in order nor without gaps, so a new row needs its own entry here at the same index.
  static const int kThighNames[23] = {0,  1,  2,  5,  7,  3,  4,  14, 13, 6,  9, 8,
                                      15, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27};
  // Starts at 1, so row 0 gets no clip; it repeats row 1 and is what an index below zero clamps
  // to.
  for (int g = 1; g <= 22; ++g) {
    const int n = kThighNames[g];
    // Two frames, one for each view, in a box from (-14, -10) to (14, 36) round the hip joint. It
    // has to hold the lowest drawing, the robot's knee disc, which reaches y 30.8. A null painter
    // means the clip has no Shorts part.
    RegisterLimbClip(cat, LimbClip(LimbGraphicName("Thigh", n), 2, -14, -10, 14, 36, PaintThigh, g), "Shorts",
                     kThighs[g].shorts != kNoShort ? PaintShorts : nullptr);
  }
  // Same scheme as kThighNames, with one entry for each row of kShins.
  static const int kShinNames[35] = {0,  13, 14, 26, 2,  24, 5,  7,  1,  6,  3,  15,
                                     4,  25, 22, 23, 20, 21, 18, 9,  17, 8,  16, 10,
                                     12, 11, 19, 27, 28, 32, 33, 31, 34, 35, 36};
  for (int g = 1; g <= 34; ++g) {
    const int n = kShinNames[g];
    // The box stretches to x 24 on the right because the foot points that way, with a shoe's toe
    // reaching about 12.4 in profile, and to y 56 to clear the sole at 51. Both kBarefoot on bare
    // legs and the robot's foot leave the Shoe part out.
    RegisterLimbClip(cat, LimbClip(LimbGraphicName("Shin", n), 2, -14, -10, 24, 56, PaintShin, g), "Shoe",
                     kShins[g].foot != kBarefoot ? PaintShoe : nullptr);
  }
}

}  // namespace limb_art
