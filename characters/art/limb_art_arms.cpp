// Arms: biceps (shoulder joint to elbow, 23 units, the shoulder's cap round the joint) with
// their `Sleeve`, and forearms (elbow to wrist, 22 units) with theirs: a cuff, a rolled sleeve, a
// wristband or a bracelet. View 1 of a bicep shows the arm from the front, view 2 from behind;
// both keep the shoulder's outside toward -x, so a mirrored arm turns its outside the other way.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters/art/limb_art.h"
#include "platform/canvas.h"

namespace limb_art {

namespace {

// Heights measured down from the limb's own joint. The outlines run on past them, by 2.6 at the
// elbow and 1.6 at the wrist, so the next limb overlaps the end and no gap opens when the joint
// bends.
constexpr double kElbow = 23, kWrist = 22;
// Colours are 0xAARRGGBB. The tattoo ink alone is not opaque: 0xB0 is 176 of 255, about 69
// percent, so the skin's shading shows through.
constexpr uint32_t kWhite = 0xFFF4F4F1, kMetal = 0xFFDADDE2, kCharcoal = 0xFF4A4E56,
                   kSuit = 0xFF2E2F38, kCamo = 0xFF6C7046, kUniformDark = 0xFF2C2F38,
                   kTattooInk = 0xB0283452, kGold = 0xFFEAE2CC, kPatch = 0xFF2E3A66;

// ---- Biceps ------------------------------------------------------------------------------

enum ArmWear { kBareArm, kSleeveArm, kRobotArm };
// Only kNoSleeve has an effect outside the painting: RegisterArmArt then gives the limb no overlay
// recipe.
enum SleeveKind { kNoSleeve, kShortSleeve, kRolledSleeve, kShoulderPad };

// On a bare arm the limb is painted in kSkin and `colour` goes to the separate part; on a sleeved
// or robot arm `colour` fills the limb itself. The flags default to false, so a row names them
// only up to the last one it needs.
struct BicepLook {
  ArmWear wear;
  uint32_t colour;   // the sleeve's own colour (on the limb or on the part)
  SleeveKind sleeve;
  bool tattoo = false, patch = false, smooth = false;
};

// Indexed by the variant number that RegisterArmArt puts in param[0]. Row 0 is a filler, as
// registration starts at 1. A new row also needs an entry in kBicepNames, a higher loop limit
// there and higher clamps in PaintBicep and PaintSleeve.
const BicepLook kBiceps[18] = {
    {kBareArm, 0, kNoSleeve},
    {kBareArm, 0, kNoSleeve},
    {kBareArm, 0, kNoSleeve, true},
    {kBareArm, 0, kNoSleeve},
    {kBareArm, kCloth, kShortSleeve},
    {kBareArm, kCloth, kRolledSleeve},
    {kSleeveArm, kCloth, kNoSleeve},
    {kSleeveArm, kCharcoal, kNoSleeve},
    {kSleeveArm, kSuit, kNoSleeve},
    {kBareArm, kCamo, kRolledSleeve},
    {kSleeveArm, kCamo, kNoSleeve},
    {kBareArm, kCloth, kShoulderPad},
    {kRobotArm, kMetal, kNoSleeve},
    {kBareArm, kCloth, kShortSleeve, false, true},
    {kBareArm, kCloth, kRolledSleeve, false, true},
    {kSleeveArm, kCloth, kNoSleeve, false, true},
    {kSleeveArm, kUniformDark, kNoSleeve, false, true},
    {kBareArm, 0, kNoSleeve, false, false, true},
};

// The upper arm: the shoulder's cap round the joint, tapering to the elbow.
Path BicepOutline(int view, double grow, bool smooth) {
  // The swell goes to the right edge in view 1 and the left edge in view 2. At y = 9 with no
  // `grow`, the front's right edge is 4.6 + 0.8 = 5.4 and the back's left edge is -5.2 - 0.8 =
  // -6.0. `grow` moves only the sides, so a sleeve gets wider and no longer.
  const double b = smooth ? 0.3 : 0.8;  // how far the biceps or triceps swell
  if (view == 2) {
    return ProfilePath({{-6.3, -3.6 - grow, 3.8 + grow},
                        {-3.5, -6.0 - grow, 5.6 + grow},
                        {2.5, -6.3 - grow, 5.4 + grow},
                        {9, -5.2 - b - grow, 4.6 + grow},
                        {16, -4.5 - b * 0.6 - grow, 4.0 + grow},
                        {kElbow, -4.0 - grow, 3.6 + grow},
                        {kElbow + 2.6, -3.6 - grow, 3.3 + grow}});
  }
  return ProfilePath({{-6.3, -3.8 - grow, 3.6 + grow},
                      {-3.5, -6.2 - grow, 5.4 + grow},
                      {2.5, -6.4 - grow, 5.2 + grow},
                      {9, -5.0 - grow, 4.6 + b + grow},
                      {16, -4.3 - grow, 4.2 + b * 0.7 + grow},
                      {kElbow, -3.9 - grow, 3.6 + grow},
                      {kElbow + 2.6, -3.5 - grow, 3.3 + grow}});
}

// A uniform's shoulder patch.
void PaintPatch(const Pen& in, double x, double y) {
  // A dark shield first, then a smaller gold one over it, which leaves a dark border of about 0.7
  // at the sides. The order matters: swapped, the dark one would cover the gold.
  in.Poly({{x - 2.0, y - 1.8}, {x + 2.0, y - 1.8}, {x + 2.0, y + 1.0}, {x, y + 2.6}, {x - 2.0, y + 1.0}},
          kPatch);
  in.Poly({{x - 1.3, y - 1.2}, {x + 1.3, y - 1.2}, {x + 1.3, y + 0.6}, {x, y + 1.7}, {x - 1.3, y + 0.6}},
          0xFFD8B040);
}

// Paints an upper arm in one of its two views.
void PaintBicep(PixelCanvas& c, const AssetEntry& e, int frame) {
  // The clamp keeps the lookup inside the 18 rows for any variant number; its upper bound must
  // follow the table's size.
  const BicepLook& b = kBiceps[std::clamp(e.param[0], 0, 17)];
  const int view = std::clamp(frame, 1, 2);
  Piece arm(c, e.originX, e.originY);
  const bool sleeve = b.wear == kSleeveArm;
  // A full sleeve is the arm itself drawn 0.8 wider on each side, so cloth looks thicker than
  // skin.
  const Path outline = BicepOutline(view, sleeve ? 0.8 : 0, b.smooth);
  // The outline thins just past the elbow, from y = 23.5, and more for cloth (0.35) than for skin
  // (0.55), so the tucked end does not draw a hard line across the joint.
  arm.Poly(outline, WeightsBelow(outline, kElbow + 0.5, sleeve ? 0.35 : 0.55));
  const uint32_t base = b.wear == kBareArm ? kSkin : b.colour;
  arm.Fill(base);
  arm.Rim(2.2, 0.9);
  Pen in = arm.Inside();
  // `soft` keeps the fold's colour but replaces its alpha with 0x90, 144 of 255 or about 56
  // percent, for muscle lines fainter than cloth folds.
  const uint32_t fold = Shadow(base), soft = (fold & 0xFFFFFF) | 0x90000000u;
  if (b.wear == kRobotArm) {
    // Pivots at the shoulder and the elbow, each a disc with a darker centre, and a tapering rod
    // between them from y = 6 to 19.
    in.Disc(0, 0, 4.6, 4.6, Shadow(base));
    in.Disc(0, 0, 2.0, 2.0, DeepShadow(base));
    in.Poly(TaperPath({0, 6}, 2.0, {0, 19}, 1.6), Shadow(base));
    in.Disc(0, kElbow, 3.0, 3.0, Shadow(base));
    in.Disc(0, kElbow, 1.3, 1.3, DeepShadow(base));
  } else if (b.wear == kBareArm) {
    in.Curve({{-5.6, 4.5}, {-2.5, 7.5}, {1.0, 6.0}}, 0.5, soft);
    if (!b.smooth) {
      // The muscle line follows the side that BicepOutline swells: right in view 1, left in view
      // 2. The two must change together.
      if (view == 1) {
        in.Curve({{2.4, 9}, {3.6, 14}, {2.6, 19}}, 0.5, soft);
      } else {
        in.Curve({{-3.8, 10}, {-4.6, 15}, {-3.2, 20}}, 0.5, soft);
      }
    }
    in.Curve({{-2.0, kElbow + 0.5}, {0.0, kElbow + 1.5}, {2.0, kElbow + 0.8}}, 0.45, soft);
    if (b.tattoo) {
      in.Line(-1.6, 8, -1.6, 16, 0.8, kTattooInk);
      in.Line(-3.6, 10, 0.4, 10, 0.7, kTattooInk);
      in.Curve({{-4.0, 14}, {-1.6, 17}, {0.8, 14}}, 0.7, kTattooInk);
      in.Ring(-1.6, 7.2, 0.9, 0.9, 0.5, kTattooInk);
    }
  } else {
    in.Curve({{2.5, 3}, {3.6, 8}, {3.0, 12}}, 0.5, fold);
    in.Curve({{-3.4, 19}, {-0.5, 20.5}, {2.8, 19.5}}, 0.5, fold);
    in.Curve({{-3.0, 22.8}, {0.0, 24.2}, {3.0, 23.0}}, 0.45, fold);
    if (b.colour == kCamo) {
      static const uint32_t kBlots[3] = {0xFF4E5432, 0xFF8C8458, 0xFF3E3A2C};
      for (int i = 0; i < 6; ++i) {
        // Places come from hashing the index with a fixed number, so the blots stay put from one
        // painting to the next and match in both views; a random draw would make them flicker. Six
        // blots over three colours give two of each.
        const uint32_t q = Hash(static_cast<uint32_t>(i), 1001);
        const double x = HashRange(q, -5, 5), y = HashRange(Hash(q), -4, 24);
        in.Blob({{x - 1.8, y}, {x, y - 1.1}, {x + 2.0, y}, {x + 0.4, y + 1.2}}, kBlots[i % 3]);
      }
    }
  }
  // Only a full sleeve carries its patch on the limb. Rows 13 and 14 are bare arms under a sleeve
  // part, and PaintSleeve draws theirs; painted here it would sit on skin.
  if (b.patch && b.wear == kSleeveArm) PaintPatch(in, -2.0, 5.5);
  arm.Finish();
}

// The sleeve over a bare upper arm: a t-shirt's, a rolled one, or a shoulder pad.
void PaintSleeve(PixelCanvas& c, const AssetEntry& e, int frame) {
  const BicepLook& b = kBiceps[std::clamp(e.param[0], 0, 17)];
  const int view = std::clamp(frame, 1, 2);
  const uint32_t col = b.colour;
  // The pad has a shape of its own, the same in both views, and returns before the hem and fold
  // work, which suits cloth only.
  if (b.sleeve == kShoulderPad) {
    Piece pad(c, e.originX, e.originY);
    pad.Blob({{-7.8, 2}, {-6.6, -4.6}, {-1.0, -7.6}, {5.2, -6.0}, {7.2, 0}, {5.6, 4.2}, {0, 3.0}, {-5.6, 5.0}});
    pad.Fill(col);
    pad.Rim(1.6, 0.9);
    Pen in = pad.Inside();
    in.Curve({{-6.4, -1}, {-1.0, -3.6}, {5.4, -2.0}}, 0.5, Shadow(col));
    in.Curve({{-6.8, 1.8}, {-1.0, -0.6}, {6.0, 1.2}}, 0.5, Shadow(col));
    pad.Finish();
    return;
  }
  Piece s(c, e.originX, e.originY);
  // How far down the sleeve reaches out of the 23 units to the elbow: 9.5 for a short one, 17 for
  // a rolled one.
  const double hem = b.sleeve == kShortSleeve ? 9.5 : 17.0;
  // The sleeve is the whole arm's outline, grown so that it covers the skin beneath, then cut off
  // at the hem by the bound. Using the same view and `smooth` as the limb keeps the two shapes in
  // step.
  s.Poly(BicepOutline(view, b.sleeve == kShortSleeve ? 1.3 : 0.9, b.smooth));
  // The bound reaches 30 to each side, far beyond the arm, so only its lower edge cuts. That edge
  // tilts by 0.8 over 60 units, one way in view 1 and the other in view 2; for a rolled sleeve its
  // left end lies at 16.2 or 17.8.
  s.BoundPoly({{-30, -20}, {30, -20}, {30, hem}, {-30, hem + (view == 2 ? 0.8 : -0.8)}});
  s.SetBoundGrow(0);
  s.Fill(col);
  s.Rim(2.0, 0.8);
  Pen in = s.Inside();
  const uint32_t fold = Shadow(col);
  in.Curve({{2.5, 1}, {3.6, 5}, {3.2, 8}}, 0.5, fold);
  if (b.sleeve == kRolledSleeve) {
    // The turned-up band starts 3.4 above the hem, at 13.6, and is drawn 2 past it so that no
    // strip of plain sleeve is left at the slanting edge. The lines below follow the same tilt.
    in.Poly({{-30, hem - 3.4}, {30, hem - 3.4 + (view == 2 ? 0.8 : -0.8)}, {30, hem + 2}, {-30, hem + 2}},
            Highlight(col));
    in.Line(-30, hem - 3.4, 30, hem - 3.4 + (view == 2 ? 0.8 : -0.8), 0.5, fold);
    in.Line(-30, hem - 1.6, 30, hem - 1.6 + (view == 2 ? 0.8 : -0.8), 0.4, fold);
  } else {
    in.Line(-30, hem - 1.4, 30, hem - 1.4 + (view == 2 ? 0.8 : -0.8), 0.45, fold);
  }
  if (col == kCamo) {
    static const uint32_t kBlots[3] = {0xFF4E5432, 0xFF8C8458, 0xFF3E3A2C};
    for (int i = 0; i < 4; ++i) {
      const uint32_t q = Hash(static_cast<uint32_t>(i), 1002);
      // The lowest blot centre is at hem - 4, which is 13 on a rolled sleeve and so just above the
      // band at 13.6. This matters because the blots are painted after the band and would cover
      // it.
      const double x = HashRange(q, -5, 5), y = HashRange(Hash(q), -4, hem - 4);
      in.Blob({{x - 1.8, y}, {x, y - 1.1}, {x + 2.0, y}, {x + 0.4, y + 1.2}}, kBlots[i % 3]);
    }
  }
  if (b.patch) PaintPatch(in, -2.0, 4.0);
  s.Finish();
}

// ---- Forearms ----------------------------------------------------------------------------

enum Cuff { kNoCuff, kWristband, kShirtCuff, kRolledCuff, kGauntlet, kBracelet };

// PaintForearm fills a sleeved or robot arm with `colour`, and PaintCuff takes `cuffColour` alone,
// so a rolled sleeve on a bare arm is recoloured through `cuffColour`.
struct ForearmLook {
  ArmWear wear;
  uint32_t colour;  // the sleeve's colour
  Cuff cuff;
  uint32_t cuffColour;
  bool tattoo = false;
};

// Indexed by variant number, with row 0 a filler. Rows 7 and 11 look alike but are registered
// under different numbers, 6 and 11, so neither can be removed.
const ForearmLook kForearms[18] = {
    {kBareArm, 0, kNoCuff, 0},
    {kBareArm, 0, kNoCuff, 0},
    {kBareArm, 0, kNoCuff, 0, true},
    {kBareArm, 0, kWristband, kCloth},
    {kBareArm, 0, kWristband, kCloth, true},
    {kSleeveArm, kCloth, kNoCuff, 0},
    {kSleeveArm, kCharcoal, kShirtCuff, kWhite},
    {kBareArm, kCloth, kRolledCuff, kCloth},
    {kBareArm, kCharcoal, kRolledCuff, kCharcoal},
    {kBareArm, kCamo, kRolledCuff, kCamo},
    {kBareArm, kUniformDark, kRolledCuff, kUniformDark},
    {kBareArm, kCloth, kRolledCuff, kCloth},
    {kSleeveArm, kSuit, kShirtCuff, kWhite},
    {kSleeveArm, kCloth, kShirtCuff, kCloth},
    {kRobotArm, kMetal, kNoCuff, 0},
    {kSleeveArm, kCloth, kGauntlet, kCloth},
    {kBareArm, 0, kBracelet, kGold},
    {kBareArm, 0, kBracelet, kGold, true},
};

// The forearm from the elbow to the wrist, the muscle full near the elbow.
Path ForearmOutline(double grow) {
  // Widest just below the elbow, 8.6 units at y = 3, and 5.1 at the end. PaintCuff reuses this
  // outline with a larger `grow`, so cuffs follow any change made here.
  return ProfilePath({{-3.4, -3.9 - grow, 3.8 + grow},
                      {3, -4.3 - grow, 4.3 + grow},
                      {10, -3.6 - grow, 3.6 + grow},
                      {17, -2.9 - grow, 2.8 + grow},
                      {kWrist + 1.6, -2.6 - grow, 2.5 + grow}});
}

// Paints a forearm.
void PaintForearm(PixelCanvas& c, const AssetEntry& e, int) {
  const ForearmLook& f = kForearms[std::clamp(e.param[0], 0, 17)];
  Piece arm(c, e.originX, e.originY);
  const bool sleeve = f.wear == kSleeveArm;
  // The 0.8 for a sleeve must stay below the 1.0 PaintCuff uses for a shirt cuff, or the cuff
  // would no longer stand out around the sleeve.
  arm.Poly(ForearmOutline(sleeve ? 0.8 : 0));
  const uint32_t base = f.wear == kBareArm ? kSkin : f.colour;
  arm.Fill(base);
  arm.Rim(2.0, 0.8);
  Pen in = arm.Inside();
  const uint32_t fold = Shadow(base), soft = (fold & 0xFFFFFF) | 0x90000000u;
  // Only the elbow pivot is drawn at a joint here; the wrist gets a plain seam at 20.5, just short
  // of its joint at 22.
  if (f.wear == kRobotArm) {
    in.Disc(0, 0, 3.0, 3.0, Shadow(base));
    in.Disc(0, 0, 1.3, 1.3, DeepShadow(base));
    in.Poly(TaperPath({0, 5}, 1.8, {0, 18}, 1.2), Shadow(base));
    in.Line(-3, 20.5, 3, 20.5, 0.6, DeepShadow(base));
  } else if (f.wear == kBareArm) {
    in.Curve({{-3.0, 3}, {-2.2, 9}, {-1.0, 15}}, 0.45, soft);
    in.Curve({{1.2, kWrist - 0.6}, {1.8, kWrist + 0.4}}, 0.4, soft);
    if (f.tattoo) {
      in.Line(0.2, 5, 0.6, 15, 0.9, kTattooInk);
      in.Line(-1.8, 7.2, 2.4, 7.0, 0.7, kTattooInk);
      in.Poly({{0.2, 15}, {1.0, 15}, {0.7, 17.6}}, kTattooInk);
    }
  } else {
    in.Curve({{-3.0, 1}, {-0.5, 2.5}, {3.0, 1.2}}, 0.5, fold);
    in.Curve({{2.0, 8}, {3.0, 12}}, 0.45, fold);
    in.Curve({{-2.4, 14}, {-1.2, 17}}, 0.45, fold);
    if (f.colour == kCamo) {
      static const uint32_t kBlots[3] = {0xFF4E5432, 0xFF8C8458, 0xFF3E3A2C};
      for (int i = 0; i < 5; ++i) {
        const uint32_t q = Hash(static_cast<uint32_t>(i), 1003);
        const double x = HashRange(q, -4, 4), y = HashRange(Hash(q), -2, 22);
        in.Blob({{x - 1.6, y}, {x, y - 1.0}, {x + 1.8, y}, {x + 0.4, y + 1.1}}, kBlots[i % 3]);
      }
    }
  }
  arm.Finish();
}

// The forearm's part: a shirt cuff at the wrist, a rolled sleeve at the elbow, a wristband.
void PaintCuff(PixelCanvas& c, const AssetEntry& e, int) {
  const ForearmLook& f = kForearms[std::clamp(e.param[0], 0, 17)];
  const uint32_t col = f.cuffColour;
  Piece p(c, e.originX, e.originY);
  // Each case sets the shape, and for most of them the bound that cuts the forearm's outline down
  // to a band; the filling and shading after the switch are shared.
  switch (f.cuff) {
    case kRolledCuff:
      p.Poly(ForearmOutline(1.3));
      // Keeps only the elbow end, down to about y = 4, since the cloth is pushed up the arm.
      p.BoundPoly({{-30, -20}, {30, -20}, {30, 3.8}, {-30, 4.6}});
      break;
    case kShirtCuff:
      p.Poly(ForearmOutline(1.0));
      // Leaves a band from about 18.6 to 22.6, so the cuff runs slightly past the wrist at 22 and
      // meets the hand.
      p.BoundPoly({{-30, kWrist - 3.2}, {30, kWrist - 3.6}, {30, kWrist + 0.6}, {-30, kWrist + 0.6}});
      break;
    case kGauntlet:
      // A gauntlet flares away from the arm, 9 units wide at the top and 7 at the wrist, so it has
      // its own polygon and needs no bound.
      p.Poly({{-4.4, kWrist - 9}, {4.6, kWrist - 9.5}, {3.6, kWrist + 1}, {-3.4, kWrist + 1}});
      break;
    case kBracelet:
      p.Poly(ForearmOutline(0.5));
      p.BoundPoly({{-30, kWrist - 1.9}, {30, kWrist - 2.3}, {30, kWrist}, {-30, kWrist + 0.2}});
      break;
    // This is the wristband. kNoCuff would land here too, but RegisterArmArt gives such forearms
    // no PaintCuff.
    default:
      p.Poly(ForearmOutline(0.6));
      p.BoundPoly({{-30, kWrist - 4.4}, {30, kWrist - 4.6}, {30, kWrist + 0.3}, {-30, kWrist + 0.3}});
      break;
  }
  p.SetBoundGrow(0);
  p.Fill(col);
  p.Rim(1.2, 0.8);
  Pen in = p.Inside();
  if (f.cuff == kRolledCuff) {
    in.Line(-30, 1.0, 30, 0.6, 0.45, Shadow(col));
    in.Line(-30, -1.8, 30, -2.2, 0.4, Shadow(col));
  } else if (f.cuff == kWristband) {
    // Ribs 1.2 apart, starting at x = -3, then -1.8, -0.6 and on toward 3. They run from y = 18 to
    // 22, inside the band's 17.5 to 22.3.
    for (double x = -3; x <= 3; x += 1.2) in.Line(x, kWrist - 4, x, kWrist, 0.3, Shadow(col));
  } else if (f.cuff == kGauntlet) {
    in.Line(-4, kWrist - 6.5, 4.4, kWrist - 7, 0.5, Shadow(col));
  } else if (f.cuff == kShirtCuff) {
    in.Disc(-1.8, kWrist - 1.4, 0.5, 0.5, Shadow(col));
  } else if (f.cuff == kBracelet) {
    in.Disc(1.0, kWrist - 1.0, 0.7, 0.6, Highlight(col));
  }
  p.Finish(f.cuff == kBracelet ? 0.8 : 1.1);
}

}  // namespace

// Registers the bicep and forearm clips with their sleeve parts.
void RegisterArmArt(AssetCatalogue& cat) {
  // Maps a row of kBiceps to the number in the clip's name: row 2, the tattooed arm, becomes
  // "Bicep07". Changing a number renames the clip, so anything that asks for it by name must
  // follow.
  static const int kBicepNames[18] = {0, 1, 7, 3, 2, 6, 4, 5, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  for (int g = 1; g <= 17; ++g) {
    const int n = kBicepNames[g];
    // The two frames are the front and back views, and `g` travels as the variant that both
    // painters look up. The box must hold the part as well as the limb, as both share it: the
    // outline ends at 25.6 and the pad rises to -7.6, within 33 and -13.
    RegisterLimbClip(cat, LimbClip(LimbGraphicName("Bicep", n), 2, -14, -13, 14, 33, PaintBicep, g), "Sleeve",
                     kBiceps[g].sleeve != kNoSleeve ? PaintSleeve : nullptr);
  }
  // The order differs from the biceps' list, so the same row number does not mean a matching pair.
  // Row 1 has the number 0 and is named "Forearm00".
  static const int kForearmNames[18] = {0, 0, 9, 1, 4, 2, 3, 6, 5, 7, 10, 11, 12, 13, 14, 15, 16, 17};
  for (int g = 1; g <= 17; ++g) {
    const int n = kForearmNames[g];
    // One frame serves every view, which is why PaintForearm and PaintCuff ignore their frame
    // argument. The overlay depends on `cuff` here, not on whether the arm is sleeved: row 6 has
    // both a sleeve and a shirt cuff.
    RegisterLimbClip(cat, LimbClip(LimbGraphicName("Forearm", n), 1, -12, -11, 12, 30, PaintForearm, g), "Sleeve",
                     kForearms[g].cuff != kNoCuff ? PaintCuff : nullptr);
  }
}

}  // namespace limb_art
