#include "characters/costume_generation.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "characters/compatibility.h"
#include "characters/costume.h"
#include "characters/gang_looks.h"
#include "characters/garment_colours.h"
#include "characters/hair.h"
#include "characters/roster.h"
#include "characters/skin_and_shape.h"
#include "characters/uniforms.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/trace.h"

namespace {

constexpr int kFemale = 1;
constexpr int kRefused = -1;  // a draw that one of the limb's own rules turned down

// The costume being dressed.
struct Dressing {
  int chr, coz, style;
};

// The graphic now in one slot of the costume being dressed.
int Look(const Game& g, const Dressing& d, int slot) { return g.charLimb[d.chr][d.coz][slot]; }
// Whether the wearer is a woman.
bool Woman(const Game& g, const Dressing& d) { return g.charGender[d.chr] == kFemale; }

enum Test { kTestRole, kTestGender, kTestAge, kTestFit };

// How one slot is drawn: its range, one draw of its loop (substitutions and the refusals that
// need a draw of their own), its refusals that need none, and the compatibility tests it is put
// to, in their order.
struct LimbRule {
  int slot, lo, hi;
  int (*draw)(Game& g, const Dressing& d);
  bool (*allowed)(const Game& g, const Dressing& d, int v);
  int testCount;
  Test tests[3];
};

// For limbs whose every refusal needs a draw.
bool AnyGraphic(const Game&, const Dressing&, int) { return true; }

// The bodies each warden uniform style is made of.
bool BodySuitsStyle(int body, int style) {
  if (body == 46) return style == kUniformMilitary;
  if (body == 56) return style == kUniformRobots;
  switch (style) {
    case kUniformClassicBlue: return body == 25 || body == 41;
    case kUniformBrown: return body == 25 || body == 28;
    case kUniformBlack: case kUniformDarkBlue: return body == 43;
    case kUniformBritish: return body == 44 || body == 45;
    case kUniformMilitary: case kUniformRobots: return false;
    default: return true;
  }
}

// A body's refusals by costume: no uniform among civilian clothes, and the uniform's style.
bool BodyAllowed(const Game&, const Dressing& d, int body) {
  if (d.coz == kRoleCivilian && BetweenInclusive(body, 43, 45)) return false;
  if (d.coz == kRoleWarden && !BodySuitsStyle(body, d.style)) return false;
  return true;
}

// One draw of the body loop.
int DrawBody(Game& g, const Dressing& d) {
  int body = Rnd(g, 1, 58);
  if (d.coz == kRoleInmate && Rnd(g, 0, 1) == 0) body = Woman(g, d) ? 25 : 23;
  if (OneOf(body, {21, 23, 38}) && DarkSkinned(g, d.chr, d.coz) && Rnd(g, 0, 1) == 0) {
    body = d.coz == kRoleWarden ? 41 : 22;
  }
  return BodyAllowed(g, d, body) ? body : kRefused;
}

// One draw of the hips loop.
int DrawHips(Game& g, const Dressing& d) {
  const int body = Look(g, d, kBody);
  int hips = Rnd(g, 1, 17);
  if (d.coz == kRoleInmate) {
    if (Rnd(g, 0, 1) == 0) hips = 7;
    if (body > 16) {
      if (hips == 15) hips = 3;
    } else if (Rnd(g, 0, 2) == 0) {
      hips = 15;
    }
  } else if (d.coz == kRoleCivilian) {
    if (Rnd(g, 0, 1) == 0) hips = 10;
  } else if (d.coz == kRoleWarden) {
    if (Rnd(g, 0, 1) == 0 || BetweenInclusive(body, 43, 45)) hips = 8;
    if ((body == 28 || body == 41) && Rnd(g, 0, 1) == 0) hips = 6;
  }
  if (!Woman(g, d) && (hips == 1 || hips == 2) && Rnd(g, 0, 1) == 0) return kRefused;
  return hips;
}

// Bicep 11 only goes with the lower-numbered bodies.
bool BicepAllowed(const Game& g, const Dressing& d, int bicep) {
  return !(bicep == 11 && Look(g, d, kBody) >= 43);
}

// One draw of the right bicep loop.
int DrawBicep(Game& g, const Dressing& d) {
  const int body = Look(g, d, kBody);
  int bicep = Rnd(g, 1, 17);
  if (d.coz == kRoleInmate) {
    const int r = Rnd(g, 0, 2);
    if (r == 0) bicep = 4;
    if (r == 1) bicep = 6;
    if (body == 37 && Rnd(g, 0, 1) == 0) bicep = 5;
  }
  if (d.coz == kRoleWarden && BetweenInclusive(bicep, 4, 7) && Rnd(g, 0, 1) == 0) bicep += 9;
  if (bicep == 3) bicep = 4;
  if (!BicepAllowed(g, d, bicep)) return kRefused;
  if (bicep == 1 && (Rnd(g, 0, 4) == 0 || BodyShape(body) == kShapeBroad || Woman(g, d))) bicep = 17;
  return bicep;
}

// Forearm 15 belongs to no generated costume.
bool ForearmAllowed(const Game&, const Dressing&, int forearm) { return forearm != 15; }

// One draw of the right forearm loop.
int DrawForearm(Game& g, const Dressing& d) {
  int forearm = Rnd(g, 1, 17);
  if (Rnd(g, 0, 3) > 0) {
    if (forearm == 3 || forearm == 4) forearm -= 2;
    else if (forearm == 17) forearm = 16;
  }
  if (forearm == 5 && Rnd(g, 0, 1) == 0) forearm = 7;
  return ForearmAllowed(g, d, forearm) ? forearm : kRefused;
}

// One draw of the right hand loop.
int DrawHand(Game& g, const Dressing& d) {
  const int forearm = Look(g, d, kRightForearm);
  int hand = Rnd(g, 1, 6);
  if (forearm == 3 || forearm == 4) {
    if (Rnd(g, 0, 2) > 0) hand = 1;
    if (Rnd(g, 0, 1) == 0) hand = 2;
  } else {
    if (Rnd(g, 0, 5) > 0) hand = 1;
    if (hand == 2) hand = 3;
  }
  if (hand == 1 && Rnd(g, 0, 5) == 0) hand = 6;
  if (hand == 4) hand = 1;
  if (forearm == 14) hand = 5;
  return hand;
}

// One draw of the right thigh loop.
int DrawThigh(Game& g, const Dressing& d) {
  const int bicep = Look(g, d, kRightBicep);
  const int forearm = Look(g, d, kRightForearm);
  int thigh = Rnd(g, 1, 22);
  if (d.coz == kRoleWarden && BetweenInclusive(thigh, 15, 18) && Rnd(g, 0, 1) == 0) thigh = 6;
  // Bare legs are rare, rarer on men, and rarer still under covered arms.
  if (thigh <= 4) {
    if (Rnd(g, 0, 1) == 0) return kRefused;
    if (!Woman(g, d) && Rnd(g, 0, 5) > 0) return kRefused;
    if (Rnd(g, 0, 1) == 0 && bicep > 3) return kRefused;
    if (forearm > 4 && Rnd(g, 0, 1) == 0) return kRefused;
  }
  if (Rnd(g, 0, 3) > 0 || forearm > 4) {
    if (thigh == 20) thigh = 9;
    else if (thigh == 21) thigh = 5;
    else if (thigh == 22) thigh = 6;
  }
  return thigh;
}

// One draw of the right foot loop.
int DrawFoot(Game& g, const Dressing& d) {
  const int thigh = Look(g, d, kRightThigh);
  const int body = Look(g, d, kBody);
  int foot = Rnd(g, 1, 34);
  if (d.coz == kRoleInmate) {
    if (Rnd(g, 0, 1) == 0 && foot != 18) foot = 19;
    if (foot == 8 && (Rnd(g, 0, 1) == 0 || !Woman(g, d))) foot = 7;
  }
  if (Woman(g, d)) {
    const int r = Rnd(g, 0, 6);
    if (r <= 1) foot = 34;
    else if (r == 2) foot = 3;
  }
  if (thigh == 6) {
    if (Rnd(g, 0, 1) == 0) foot = 21;
    if ((foot == 13 || foot == 32) && !BetweenInclusive(body, 43, 45)) foot = 21;
    if (foot <= 9 && Rnd(g, 0, 1) == 0) foot = 7;
  }
  return foot;
}

const LimbRule kLimbRules[] = {
    {kBody, 1, 58, DrawBody, BodyAllowed, 3, {kTestRole, kTestGender, kTestAge}},
    {kHips, 1, 17, DrawHips, AnyGraphic, 2, {kTestRole, kTestFit}},
    {kRightBicep, 1, 17, DrawBicep, BicepAllowed, 2, {kTestRole, kTestFit}},
    {kRightForearm, 1, 17, DrawForearm, ForearmAllowed, 2, {kTestRole, kTestFit}},
    {kRightHand, 1, 6, DrawHand, AnyGraphic, 2, {kTestRole, kTestFit}},
    {kRightThigh, 1, 22, DrawThigh, AnyGraphic, 3, {kTestRole, kTestFit, kTestGender}},
    {kRightFoot, 1, 34, DrawFoot, AnyGraphic, 3, {kTestRole, kTestFit, kTestGender}},
};

// The draw rule of a slot, or none.
const LimbRule* RuleFor(int slot) {
  for (const LimbRule& rule : kLimbRules) {
    if (rule.slot == slot) return &rule;
  }
  return nullptr;
}

// Puts the graphic now in the slot to the rule's tests in their order, logging the refusal.
bool PassesTests(Game& g, const Dressing& d, const LimbRule& rule) {
  const int v = Look(g, d, rule.slot);
  const std::string limb = "Limb " + std::to_string(rule.slot) + " (" + std::to_string(v) + ")";
  for (int i = 0; i < rule.testCount; ++i) {
    switch (rule.tests[i]) {
      case kTestRole:
        if (RoleCompatible(g, d.chr, d.coz, rule.slot)) break;
        Trace(g, limb + " not role compatible");
        return false;
      case kTestGender:
        if (GenderCompatible(g, d.chr, d.coz, rule.slot)) break;
        Trace(g, limb + " not gender compatible");
        return false;
      case kTestAge:
        if (AgeCompatible(g, d.chr, d.coz, rule.slot)) break;
        Trace(g, "Body " + std::to_string(v) + " not age compatible");
        return false;
      case kTestFit:
        if (CostumeCompatible(g, d.chr, d.coz, rule.slot)) break;
        Trace(g, limb + " not costume compatible");
        return false;
    }
  }
  return true;
}

// The same tests without the log, for the candidates of a loop that ran out of draws.
bool PassesQuietly(Game& g, const Dressing& d, const LimbRule& rule) {
  for (int i = 0; i < rule.testCount; ++i) {
    const Test test = rule.tests[i];
    const bool ok = test == kTestRole     ? RoleCompatible(g, d.chr, d.coz, rule.slot)
                    : test == kTestGender ? GenderCompatible(g, d.chr, d.coz, rule.slot)
                    : test == kTestAge    ? AgeCompatible(g, d.chr, d.coz, rule.slot)
                                          : CostumeFits(g, d.chr, d.coz, rule.slot);
    if (!ok) return false;
  }
  return true;
}

// Runs one slot's draw loop and stores the graphic it settles on.
int ChooseGraphic(Game& g, const Dressing& d, const LimbRule& rule) {
  int& value = g.charLimb[d.chr][d.coz][rule.slot];
  int last = rule.lo;
  for (int n = 0; n < kDrawBound; ++n) {
    const int v = rule.draw(g, d);
    if (v == kRefused) continue;
    last = v;
    value = v;
    if (PassesTests(g, d, rule)) return v;
  }
  // Some parents leave only a graphic or two that the draws seldom reach, and a costume edited
  // by hand may leave none: then draw among those that pass, or keep the last draw.
  value = DrawEligible(g, rule.lo, rule.hi, last, [&](int v) {
    value = v;
    return rule.allowed(g, d, v) && PassesQuietly(g, d, rule);
  });
  return value;
}

// The cuff and glove colours that go with the right forearm.
void ColourCuff(Game& g, const Dressing& d) {
  const int forearm = Look(g, d, kRightForearm);
  if (forearm == 3 || forearm == 4) {
    if (Rnd(g, 0, 1) == 0) GenerateColour(g, d.chr, d.coz, kSlotCuff, kColourGarment);
    else ResetColour(g, d.chr, d.coz, kSlotCuff);
    // These forearms end in a glove of the cuff's cloth.
    CopyColour(g, d.chr, d.coz, kSlotCuff, kSlotGlove);
  } else if (forearm == 16 || forearm == 17) {
    if (Rnd(g, 0, 2) > 0) SetColour(g, d.chr, d.coz, kSlotCuff, 1.2, 1, 0.75);
    else ResetColour(g, d.chr, d.coz, kSlotCuff);
  }
}

// The glove colour of hand 6.
void ColourGlove(Game& g, const Dressing& d) {
  if (Look(g, d, kRightHand) != 6) return;
  if (Rnd(g, 0, 2) > 0) SetColour(g, d.chr, d.coz, kSlotGlove, 1.2, 1, 0.75);
  else ResetColour(g, d.chr, d.coz, kSlotGlove);
}

// The shoe colour of the feet that show a shoe of their own.
void ColourShoe(Game& g, const Dressing& d) {
  const int foot = Look(g, d, kRightFoot);
  if (foot != 18 && foot != 34) return;
  GenerateColour(g, d.chr, d.coz, kSlotShoe, kColourGarment);
  if (foot == 34 && Rnd(g, 0, 1) == 0) {
    SetColour(g, d.chr, d.coz, kSlotShoe, 0.2, 0.2, 0.2);
    if (Rnd(g, 1, 3) == 1) g.charR[d.chr][d.coz][kSlotShoe] *= 2;
    if (Rnd(g, 1, 3) == 2) g.charG[d.chr][d.coz][kSlotShoe] *= 2;
    if (Rnd(g, 1, 3) == 3) g.charB[d.chr][d.coz][kSlotShoe] *= 2;
  }
}

// The shirt and trouser colours of the uniform's style.
void WardenColours(Game& g, const Dressing& d) {
  const int link = InheritColour(g, d.chr, d.coz, kBody);
  const int hips = Look(g, d, kHips);
  ResetColour(g, d.chr, d.coz, kSlotShirt);
  ResetColour(g, d.chr, d.coz, kHips);
  if (link == 2) {
    if (d.style == kUniformClassicBlue) {
      SetColour(g, d.chr, d.coz, kSlotShirt, 0.5, 0.7, 0.9);
      if (hips == 6) SetColour(g, d.chr, d.coz, kHips, 1, 0.85, 0.3);
    } else if (d.style == kUniformBrown) {
      SetColour(g, d.chr, d.coz, kSlotShirt, 0.8, 0.8, 0.6);
      if (Rnd(g, 0, 1) == 0 && hips == 8) SetColour(g, d.chr, d.coz, kHips, 1.6, 1.3, 1);
      if (hips == 6) SetColour(g, d.chr, d.coz, kHips, 0.8, 0.7, 0.3);
    }
  }
  if (d.style == kUniformDarkBlue) {
    SetColour(g, d.chr, d.coz, kSlotShirt, 0.7, 0.7, 1);
    SetColour(g, d.chr, d.coz, kHips, 1, 1, 1.75);
  }
  for (int slot : {+kRightThigh, +kRightFoot, +kLeftThigh, +kLeftFoot, kSlotShorts}) {
    CopyColour(g, d.chr, d.coz, kHips, slot);
  }
}

// Draws body, hips, arm and leg, mirrors them to the left, then headwear and uniform colours.
void DressFromScratch(Game& g, const Dressing& d) {
  Trace(g, "Creating body");
  ChooseGraphic(g, d, *RuleFor(kBody));
  Trace(g, "Creating hips");
  ChooseGraphic(g, d, *RuleFor(kHips));
  for (int slot : {kRightBicep, kRightForearm, kRightHand}) {
    Trace(g, "Creating arms (" + std::to_string(slot) + ")");
    ChooseGraphic(g, d, *RuleFor(slot));
    if (slot == kRightForearm) ColourCuff(g, d);
    if (slot == kRightHand) ColourGlove(g, d);
    CopyLimb(g, d.chr, d.coz, slot, d.coz, slot + 3, 0, 0);
  }
  for (int slot : {kRightThigh, kRightFoot}) {
    Trace(g, "Creating legs (" + std::to_string(slot) + ")");
    ChooseGraphic(g, d, *RuleFor(slot));
    if (slot == kRightFoot) ColourShoe(g, d);
    CopyLimb(g, d.chr, d.coz, slot, d.coz, slot + 2, 0, 0);
  }
  GenerateHeadwear(g, d.chr, d.coz, d.style);
  if (d.coz == kRoleWarden) WardenColours(g, d);
}

// Copies the civilian clothes of another roster character, preferring one of the same gender;
// gives the idol, or 0 when the draw settles on nobody.
int CopyIdolCostume(Game& g, int chr) {
  const int last = std::clamp(g.no_chars, 0, kMaxChars);
  for (int n = 0; n < kIdolDraws; ++n) {
    const int idol = Rnd(g, 0, last);
    if (idol == chr) continue;
    if (g.charGender[idol] != g.charGender[chr] && Rnd(g, 0, 4) > 0) continue;
    if (idol == 0) return 0;
    const auto limbs = g.charLimb[chr][kRoleCivilian];
    const auto reds = g.charR[chr][kRoleCivilian];
    const auto greens = g.charG[chr][kRoleCivilian];
    const auto blues = g.charB[chr][kRoleCivilian];
    CopyCostume(g, idol, kRoleCivilian, chr, kRoleCivilian, 0);
    // Fitting the copy to its new wearer's gender recuts only the body and biceps, so a copy
    // can still hold pieces that do not suit the wearer or no longer fit together.
    if (CostumePasses(g, chr, kRoleCivilian)) return idol;
    g.charLimb[chr][kRoleCivilian] = limbs;
    g.charR[chr][kRoleCivilian] = reds;
    g.charG[chr][kRoleCivilian] = greens;
    g.charB[chr][kRoleCivilian] = blues;
  }
  return 0;
}

// Draws the warden uniform style, which the option "Uniforms" may fix.
int DrawUniformStyle(Game& g) {
  int style = Rnd(g, 1, 6);
  if (style == kUniformMilitary && Rnd(g, 0, 1) > 0) style = Rnd(g, 1, 2);
  if (Rnd(g, 0, 4) == 0) style = kUniformBritish;
  if (Rnd(g, 0, 100) <= 1) style = kUniformJudges;
  if (g.optUniforms > 0) style = g.optUniforms;
  return style;
}

}  // namespace

void GenerateCostume(Game& g, int chr, int coz) {
  Trace(g, "Generating gender" + std::to_string(g.charGender[chr]) + " role" + std::to_string(g.charRole[chr]) +
               " at slot" + std::to_string(chr) + " (" + std::to_string(coz) + ")");
  const int idol = coz == kRoleCivilian ? CopyIdolCostume(g, chr) : 0;
  const Dressing d{chr, coz, DrawUniformStyle(g)};
  if (idol == 0) DressFromScratch(g, d);
  // The last roster slot is the judge the court seats, who goes about in a suit.
  if (coz == kRoleCivilian && chr == g.no_chars) WearSuit(g, chr, coz);
  CheckHeadwear(g, chr, coz);
  if (Rnd(g, 0, 1) > 0) RemoveTattoos(g, chr, coz);
  if (chr > 0) {
    Trace(g, "Skinning new costume");
    ConsistentSkin(g, chr, 1);
    ConsistentCostumeColours(g, chr, coz);
    ConsistentBodyShape(g, chr, g.charRole[chr]);
  }
  // The special uniforms come last so that no colour rule repaints them.
  if (idol == 0 && coz == kRoleWarden) {
    if (d.style == kUniformJudges) WearJudgeUniform(g, chr, coz);
    if (d.style == kUniformRobots) WearRobotUniform(g, chr, coz, Rnd(g, -16, 8));
  }
}

int ChooseLimbGraphic(Game& g, int chr, int coz, int slot, int style) {
  const LimbRule* rule = RuleFor(slot);
  if (!rule) return g.charLimb[chr][coz][slot];
  return ChooseGraphic(g, Dressing{chr, coz, style}, *rule);
}
