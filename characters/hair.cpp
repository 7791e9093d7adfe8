/*
 * Draws a character's hair, beard and headwear from the game's random numbers, at times copying
 * another character found in the roster. Hair and beard are settled in costume 1 in a fixed order,
 * because each step reads the one before: the style limits which colours may be copied, and the
 * beard takes its colour from the hair. Only then are both copied to the later costumes. Headwear
 * is drawn for one costume at a time and reads the body stored there, so the body has to be chosen
 * first. The gender and age tests are given a slot, not a style, so a candidate is stored before
 * it is tested.
 */
#include "characters/hair.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "characters/compatibility.h"
#include "characters/costume.h"
#include "characters/garment_colours.h"
#include "characters/roster.h"
#include "characters/skin_and_shape.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/trace.h"

namespace {

constexpr int kFemale = 1;
constexpr int kOwnCostume = 1;  // head, hair and beard are chosen in the inmate costume

// Whether the two characters' inmate heads are both of the light group or both of a dark one.
bool SameSkinKind(Game& g, int a, int b) {
  return (HeadType(g, a, kOwnCostume) > 0) == (HeadType(g, b, kOwnCostume) > 0);
}

// Draws roster slots until `accept` takes one; a draw of 0 ends the search with nobody.
template <typename Accept>
int SearchIdol(Game& g, Accept accept) {
  // The clamp keeps each draw inside the roster arrays. An empty roster gives a last of 0, so the
  // first draw is 0 and nobody is found.
  const int last = std::clamp(g.no_chars, 0, kMaxChars);
  for (int n = 0; n < kIdolDraws; ++n) {
    const int idol = Rnd(g, 0, last);
    if (idol <= 0) return 0;
    if (accept(idol)) return idol;
  }
  return 0;
}

// One draw of the hairstyle loop, the draw itself and the tweaks by gender; stored in the slot.
int DrawHairstyle(Game& g, int chr) {
  const bool woman = g.charGender[chr] == kFemale;
  // Both -1 and 0 end as style 0, which makes it twice as likely as any other number in this draw.
  int h = std::max(Rnd(g, -1, 153), 0);
  if (!woman && Rnd(g, 0, 1) == 0) {
    // Half the time a man draws from his own list: the styles up to 26, and a few picked
    // numbers for the negative draws.
    h = Rnd(g, -11, 26);
    if (h >= -5 && h <= -1) {
      h = Rnd(g, 101, 105);
    } else if (h == -6 || h == -7) {
      h = Rnd(g, 109, 110);
    } else if (h == -8 || h == -9) {
      h = Rnd(g, 122, 123);
    } else if (h == -10) {
      h = static_cast<int>(RndOr(g, 127, 151));
    } else if (h == -11) {
      h = static_cast<int>(RndOr(g, 146, 147));
    }
  }
  if (woman && Rnd(g, 0, 1) == 0) h = Rnd(g, 106, 139);
  return h;
}

// The refusals of the hairstyle loop that do not depend on a draw.
bool HairstyleAllowed(Game& g, int chr, int h) {
  g.charLimb[chr][kOwnCostume][kSlotHair] = h;
  if (h < 0 || h > kNoHairstyles) return false;
  if (HairBase(h) && HeadType(g, chr, kOwnCostume) > 0) return false;
  return GenderCompatible(g, chr, kOwnCostume, kSlotHair) && AgeCompatible(g, chr, kOwnCostume, kSlotHair);
}

// Draws the hairstyle of costume 1 until one passes.
void ChooseHairstyle(Game& g, int chr) {
  auto& hair = g.charLimb[chr][kOwnCostume][kSlotHair];
  const bool woman = g.charGender[chr] == kFemale;
  int last = 0;
  for (int n = 0; n < kDrawBound; ++n) {
    const int h = DrawHairstyle(g, chr);
    last = h;
    hair = h;
    if (HairBase(h) && HeadType(g, chr, kOwnCostume) > 0) continue;
    if (!GenderCompatible(g, chr, kOwnCostume, kSlotHair)) {
      // The coin is drawn before the gender is looked at, so it uses up a random number for women
      // too. Swapping the two tests would change what a seeded run draws afterwards.
      if (Rnd(g, 0, 1) == 0 || woman) continue;
      // A man may wear most women's styles, but never these.
      if (OneOf(h, {115, 116, 124, 125, 130}) || (h >= 133 && h <= 138)) continue;
    }
    if (!AgeCompatible(g, chr, kOwnCostume, kSlotHair)) {
      Trace(g, "Hair " + std::to_string(h) + " not age compatible");
      continue;
    }
    if (h < 0 || h > kNoHairstyles) continue;
    return;
  }
  // After kDrawBound refusals the style comes from this search, where no coin lets a man into a
  // women's style. The test writes each candidate into the slot, so the result has to be assigned
  // back to it.
  hair = DrawEligible(g, 0, kNoHairstyles, std::clamp(last, 0, kNoHairstyles),
                      [&](int h) { return HairstyleAllowed(g, chr, h); });
}

// The hair colour of costume 1: another's of the same skin, or one of the palette.
void ChooseHairColour(Game& g, int chr) {
  const int hairstyle = g.charLimb[chr][kOwnCostume][kSlotHair];
  if (Rnd(g, 0, 2) == 0) {
    const int idol = SearchIdol(g, [&](int v) {
      const int theirs = g.charLimb[v][kOwnCostume][kSlotHair];
      // A dyed colour is only copied along with the style it was dyed for.
      const bool dyed = g.charR[v][kOwnCostume][kSlotHair] > 1 || g.charG[v][kOwnCostume][kSlotHair] > 1 ||
                        g.charB[v][kOwnCostume][kSlotHair] > 1;
      return SameSkinKind(g, v, chr) && theirs != 0 && !(theirs != hairstyle && dyed);
    });
    if (idol > 0) {
      SetColour(g, chr, kOwnCostume, kSlotHair, g.charR[idol][kOwnCostume][kSlotHair],
                g.charG[idol][kOwnCostume][kSlotHair], g.charB[idol][kOwnCostume][kSlotHair]);
      return;
    }
  }
  int k = Rnd(g, 1, 10);
  if (k == 10 && (Rnd(g, 0, 1) == 0 || g.charRole[chr] == kRoleWarden)) k = 1;
  if (k == 9 && g.charAge[chr] < 30) k = Rnd(g, 3, 7);
  // Skin is corrected last, so it also overrules what the two lines above chose. A dark-skinned
  // 25-year-old who draws 9 and then redraws 6 ends with 3.
  if (DarkSkinned(g, chr, kOwnCostume) && !OneOf(k, {3, 4, 9, 10})) k = 3;
  double r = 1, gr = 1, b = 1;
  switch (k) {
    case 1: case 2:
      // A base cut's red stops at 1, while other styles can reach 1.5. A red above 1 counts as
      // dyed in the search above, so it is only copied to someone with the same style.
      r = HairBase(hairstyle) ? RandomDecimal(g, 0.4, 1) : RandomDecimal(g, 0.5, 1.5);
      gr = RandomDecimal(g, 0.5, r);
      b = RandomDecimal(g, 0.25, gr);
      break;
    case 3: r = 0.35; gr = 0.3; b = 0.25; break;
    case 4: r = 0.55; gr = 0.4; b = 0.25; break;
    case 5: r = 0.8; gr = 0.6; b = 0.4; break;
    case 6: r = 1; gr = 0.65; b = 0.25; break;
    case 7: r = 1; gr = 0.8; b = 0.35; break;
    case 8: r = 1.25; gr = 1; b = 0.5; break;
    case 9: r = gr = b = 1; break;
    default:
      r = 0.1 * Rnd(g, 1, 10);
      gr = 0.1 * Rnd(g, 1, 10);
      b = 0.1 * Rnd(g, 1, 10);
      break;
  }
  SetColour(g, chr, kOwnCostume, kSlotHair, r, gr, b);
}

// The beard of costume 1: only grown men have one, and then only now and then.
void ChooseBeard(Game& g, int chr) {
  auto& beard = g.charLimb[chr][kOwnCostume][kSlotBeard];
  // Clearing the beard first also keeps the search from returning the character's own old beard,
  // since it passes over anyone whose beard is 0.
  beard = 0;
  if (Rnd(g, 0, 2) == 0 && g.charGender[chr] != kFemale && g.charAge[chr] >= kAdultAge) {
    int idol = 0;
    if (Rnd(g, 0, 2) == 0) {
      idol = SearchIdol(g, [&](int v) {
        return SameSkinKind(g, v, chr) && g.charLimb[v][kOwnCostume][kSlotBeard] != 0;
      });
    }
    beard = idol > 0 ? g.charLimb[idol][kOwnCostume][kSlotBeard] : Rnd(g, 0, kNoBeards);
  }
}

// The beard in the hair's colour; a base cut's beard shows a little lighter.
void ColourBeard(Game& g, int chr) {
  const double r = g.charR[chr][kOwnCostume][kSlotHair];
  const double gr = g.charG[chr][kOwnCostume][kSlotHair];
  const double b = g.charB[chr][kOwnCostume][kSlotHair];
  const bool lighter = HairBase(g.charLimb[chr][kOwnCostume][kSlotHair]) && r <= 1 && gr <= 1 && b <= 1;
  // Hair of 0.8, 0.6, 0.4 on a base cut gives a beard of 1, 0.75, 0.5. Hair with a channel above 1
  // is not brightened further.
  const double f = lighter ? 1.25 : 1;
  SetColour(g, chr, kOwnCostume, kSlotBeard, r * f, gr * f, b * f);
}

}  // namespace

void GenerateHair(Game& g, int chr, int colour, int beard) {
  int idol = 0;
  if (Rnd(g, 0, 2) == 0) {
    idol = SearchIdol(g, [&](int v) { return SameSkinKind(g, v, chr) && g.charGender[v] == g.charGender[chr]; });
  }
  if (idol > 0) {
    // A copied style is not tested again, so a minor can take over an adult's style that his own
    // draw would refuse.
    g.charLimb[chr][kOwnCostume][kSlotHair] = g.charLimb[idol][kOwnCostume][kSlotHair];
  } else {
    ChooseHairstyle(g, chr);
  }
  if (colour > 0) ChooseHairColour(g, chr);
  if (beard > 0) ChooseBeard(g, chr);
  if (colour > 0) ColourBeard(g, chr);
  // Colours are copied even when `colour` is 0; the later costumes then get whatever costume 1
  // already held.
  for (int coz = 2; coz < kCostumes; ++coz) {
    for (int slot : {kSlotHair, kSlotBeard}) {
      g.charLimb[chr][coz][slot] = g.charLimb[chr][kOwnCostume][slot];
      g.charR[chr][coz][slot] = g.charR[chr][kOwnCostume][slot];
      g.charG[chr][coz][slot] = g.charG[chr][kOwnCostume][slot];
      g.charB[chr][coz][slot] = g.charB[chr][kOwnCostume][slot];
    }
  }
}

int HairBase(int h) {
  if (h >= 2 && h <= 102 && h % 2 == 0) return 1;
  return OneOf(h, {105, 107, 110, 112, 114, 117, 119, 134, 135, 138, 139, 141, 142, 143, 152, 153}) ? 1 : 0;
}

void GenerateHeadwear(Game& g, int chr, int coz, int style) {
  auto& headwear = g.charLimb[chr][coz][kSlotHeadwear];
  const bool woman = g.charGender[chr] == kFemale;
  const int body = g.charLimb[chr][coz][kBody];
  auto colourBy = [&](int colourStyle) { GenerateColour(g, chr, coz, kSlotHeadwear, colourStyle); };
  auto colour = [&](double r, double gr, double b) { SetColour(g, chr, coz, kSlotHeadwear, r, gr, b); };
  headwear = 0;
  colour(1, 1, 1);

  // For a man only 0 gives 27; for a woman 0 to 2 do, and 3 to 5 give 28. This is a first choice
  // that the blocks below may replace.
  int k = Rnd(g, 0, 30);
  if (k == 0 || (woman && k <= 2)) {
    headwear = 27;
  } else if (woman && k >= 3 && k <= 5) {
    headwear = 28;
  } else if (k == 6) {
    headwear = 26;
  } else if (k == 7) {
    headwear = 4;
    colourBy(kColourGarment);
  } else if (k == 8 || (k == 9 && coz == kRoleWarden)) {
    headwear = 7;
  }

  // kRoleWarden serves here as a costume number. In the other costumes, 12 to 30 on this second
  // draw leave the first choice standing, and so does a lost coin in cases such as 4.
  if (coz != kRoleWarden) {
    k = Rnd(g, -1, 30);
    switch (k) {
      case 1: headwear = Rnd(g, 5, 6); colourBy(kColourGarment); break;
      case 2: headwear = 7; break;
      case 3: headwear = Rnd(g, 8, 10); colourBy(kColourGarment); break;
      case 4: if (Rnd(g, 0, 1) == 0) { headwear = 11; colourBy(kColourAny); } break;
      case 5: if (Rnd(g, 0, 2) == 0) { headwear = 15; colour(0.15, 0.15, 0.15); } break;
      case 6: if (Rnd(g, 0, 2) == 0) headwear = 16; break;
      case 7: if (Rnd(g, 0, 3) == 0) headwear = Rnd(g, 19, 20); break;
      case 8: headwear = Rnd(g, 23, 24); colourBy(kColourGarment); break;
      case 9: if (Rnd(g, 0, 1) == 0) { headwear = 2; colourBy(kColourGarment); } break;
      case 10: if (Rnd(g, 0, 3) == 0) headwear = 25; break;
      case 11: if (Rnd(g, 0, 3) == 0) headwear = Rnd(g, 29, 30); break;
      default:
        if (k <= 0) {
          headwear = 4;
          colourBy(kColourGarment);
        }
        break;
    }
  } else {
    k = Rnd(g, -2, 10);
    if (k <= 0) {
      headwear = 3;
    } else if (k == 1) {
      headwear = 5;
      colour(0.3, 0.35, 0.4);
    }
    // k is reused, not drawn again. The branch above left 4 to 8 free, so these hats take no
    // chances away from 3 and 5.
    if (body >= 43 && body <= 45) {
      if (k == 4) {
        headwear = 18;
        colour(0.6, 0.6, 0.6);
      } else if (k == 5 && body == 43) {
        if (Rnd(g, 0, 3) == 0 || g.optUniforms == 0) {
          headwear = 14;
          colour(0.15, 0.15, 0.15);
        }
      } else if (style == 5 && k >= 6 && k <= 8) {
        headwear = 17;
      }
    }
    if (k == 9 && Rnd(g, 0, 1) == 0) headwear = 2;
    if (style == 7) {
      headwear = 22;
      colour(1, 1, 1);
    }
  }

  // The body is looked at last and wins even over the hat of style 7. The colour is reset because
  // an earlier branch may have tinted the hat being replaced.
  if (body == 56) {
    headwear = 21;
    colour(1, 1, 1);
  } else if (body == 46 && Rnd(g, 0, 1) == 0) {
    headwear = 13;
    colour(1, 1, 1);
  }
  if ((headwear == 27 || headwear == 28) && Rnd(g, 0, 1) == 0) colour(1.2, 1, 0.75);
}
