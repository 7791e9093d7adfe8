/*
 * Derives skin tints and lower-body widths from what a character wears. The head graphic picks a
 * skin group, whose percentages turn the head's colour into the tint that ConsistentSkin paints on
 * bare limbs. The body graphic picks a shape, which sets the limit ConsistentBodyShape applies to
 * the hips. Both write straight into the character's arrays in Game.
 */
#include "characters/skin_and_shape.h"

#include <initializer_list>

#include "characters/costume.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

// How a bare limb's tint follows the head's colour in each skin group, in percent of R, G, B.
struct SkinGroup {
  double r, g, b;
};
// Indexed by the result of HeadType, so the rows must stay in group order and cover 0..5.
constexpr SkinGroup kSkinGroups[] = {
    {100, 100, 100}, {70, 70, 70}, {50, 45, 30}, {80, 85, 85}, {55, 50, 45}, {100, 130, 180},
};

}  // namespace

int HeadType(Game& g, int chr, int coz) {
  const int head = g.charLimb[chr][coz][kHead];
  if (OneOf(head, {2, 4, 10, 13, 41, 83, 84})) return 1;
  if (OneOf(head, {29, 37, 46, 47, 60, 74, 75, 76, 78, 79, 88, 89, 102, 103})) return 2;
  if (OneOf(head, {12, 58, 59, 98, 99, 100, 101})) return 3;
  if (OneOf(head, {85, 86, 87})) return 4;
  if (head == 82) return 5;
  return 0;
}

int DarkSkinned(Game& g, int chr, int coz) {
  // A red of exactly 0.9 in group 0 is not dark; in any other group the colour does not matter.
  return HeadType(g, chr, coz) > 0 || g.charR[chr][coz][kHead] < 0.9 ? 1 : 0;
}

int FindFlesh(int limb, int c) {
  switch (limb) {
    case kHips: return c == 1 || c == 2;
    // Bodies and hands name the graphics that are not skin, so an unlisted number counts as bare;
    // the other limbs below the head list the bare ones.
    case kBody: return c != 56;
    case kHead: return 1;
    case kRightThigh: case kLeftThigh:
      return BetweenInclusive(c, 1, 4) || BetweenInclusive(c, 15, 18) || BetweenInclusive(c, 20, 22);
    case kRightFoot: case kLeftFoot: return BetweenInclusive(c, 1, 9) || c == 34;
    case kRightBicep: case kLeftBicep: return BetweenInclusive(c, 1, 5) || OneOf(c, {9, 13, 14, 17});
    case kRightForearm: case kLeftForearm:
      return BetweenInclusive(c, 1, 4) || BetweenInclusive(c, 7, 11) || c == 16 || c == 17;
    case kRightHand: case kLeftHand: return c != 4 && c != 5;
    default: return 0;
  }
}

void ConsistentSkin(Game& g, int chr, int coz) {
  // Head 85 is in group 4, so a head colour of 1, 0.8, 0.6 gives the tint 0.55, 0.4, 0.27. Nothing
  // caps the result: group 5 turns a blue of 1 into 1.8.
  const SkinGroup& pct = kSkinGroups[HeadType(g, chr, coz)];
  const double r = g.charR[chr][coz][kHead] * pct.r / 100;
  const double gr = g.charG[chr][coz][kHead] * pct.g / 100;
  const double b = g.charB[chr][coz][kHead] * pct.b / 100;
  auto paint = [&](int k, int slot, double factor) {
    g.charR[chr][k][slot] = r * factor;
    g.charG[chr][k][slot] = gr * factor;
    g.charB[chr][k][slot] = b * factor;
  };
  for (int k = 1; k < kCostumes; ++k) {
    const auto& look = g.charLimb[chr][k];
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      // FindFlesh returns 1 for heads, so they must be skipped here. Otherwise each call would
      // tint the tint: head 4 at 0.8 would go to 0.56, then 0.392.
      if (limb == kHead) continue;
      if (FindFlesh(limb, look[limb])) paint(k, limb, 1);
      // Feet 29 and 30 show bare skin through their shoe part.
      if ((limb == kRightFoot || limb == kLeftFoot) && (look[limb] == 29 || look[limb] == 30)) {
        // One shoe slot serves both feet, so either foot is enough; the foot itself keeps its
        // colour, as FindFlesh does not list 29 or 30.
        paint(k, kSlotShoe, 1);
      }
    }
    // Headwear 26 shows as skin, a shade darker than the face.
    if (look[kSlotHeadwear] == 26) paint(k, kSlotHeadwear, 0.9);
  }
}

int BodyShape(int body) {
  if (OneOf(body, {4, 16, 19, 24})) return kShapeBroad;
  if (BetweenInclusive(body, 6, 9) || OneOf(body, {17, 18, 25})) return kShapeFemale;
  return kShapePlain;
}

void ConsistentBodyShape(Game& g, int chr, int coz) {
  // The costume comes from the character's role, which a damaged record may hold out of range.
  if (coz < 1 || coz >= kCostumes) return;
  auto& scale = g.charScale[chr];
  const int body = scale[kBody];
  int hips = scale[kHips];
  if (BodyShape(g.charLimb[chr][coz][kBody]) == kShapeBroad) {
    // With a broad body of width 100, hips of 95 become 110, but hips of 112 stay. For other
    // shapes the body's width is an upper limit instead, so 105 becomes 100 and 90 stays.
    if (hips >= body + 10) return;
    hips = body + 10;
  } else {
    if (hips <= body) return;
    hips = body;
  }
  scale[kHips] = hips;
  // Reached only when the hips had to move; otherwise the legs keep their own widths, even where
  // these differ from the hips.
  for (int limb : {kRightThigh, kRightFoot, kLeftThigh, kLeftFoot}) scale[limb] = hips;
}
