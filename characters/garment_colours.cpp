#include "characters/garment_colours.h"

#include <cstdlib>
#include <initializer_list>

#include "characters/costume.h"
#include "characters/roster.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

// The colour link of a body graphic.
int BodyLink(int body) {
  if (BetweenInclusive(body, 6, 20) || BetweenInclusive(body, 43, 46) || OneOf(body, {49, 57, 58})) return 1;
  if (BetweenInclusive(body, 21, 25) || BetweenInclusive(body, 27, 29) || BetweenInclusive(body, 36, 38) || body == 41 || body == 42) return 2;
  if (body == 56) return -2;
  return 0;
}

// The colour link of a bicep graphic under the body.
int BicepLink(int bicep, int body) {
  if (body == 38 && OneOf(bicep, {4, 5, 13, 14})) return 1;
  if (OneOf(bicep, {4, 6, 13, 15})) {
    int link = 0;
    if (BetweenInclusive(body, 17, 20) || BetweenInclusive(body, 22, 25) || BetweenInclusive(body, 27, 29) ||
        OneOf(body, {36, 37, 41, 42, 57})) {
      link = 2;
    } else if (OneOf(body, {21, 38, 44, 45})) {
      link = 1;
    }
    // These two sleeves are drawn into the bicep itself rather than as a sleeve part.
    return bicep == 6 || bicep == 15 ? -link : link;
  }
  if (bicep == 10) return -1;
  if (bicep == 11) return 2;
  if (bicep == 12) return -2;
  return 0;
}

// The colour link of a forearm graphic.
int ForearmLink(int forearm) {
  if (OneOf(forearm, {7, 11, 13})) return 2;
  if (OneOf(forearm, {5, 14, 15})) return -2;
  return 0;
}

// The colour link of prison hips under the body.
int HipsLink(int hips, int body) {
  if (OneOf(hips, {3, 5, 7})) return -2;
  if (hips == 15) return body <= 5 ? 1 : 2;
  return 0;
}

// The colour link of a prison thigh.
int ThighLink(int thigh, int body) {
  if (OneOf(thigh, {2, 17, 18, 21})) return 2;
  if (thigh == 5 || thigh == 7) return -2;
  if (thigh == 14) return body <= 5 ? 1 : 2;
  return 0;
}

// The colour link of a prison foot.
int FootLink(int foot) { return OneOf(foot, {10, 11, 14, 15, 18, 19, 30, 31}) ? -2 : 0; }

// The slot that holds a garment's colour: its garment part for a link above 0, else the limb.
int PaintTarget(int limb, int link) {
  if (link <= 0) return limb;
  switch (limb) {
    case kBody: return kSlotShirt;
    case kHips: return kSlotPattern;
    case kRightBicep: case kLeftBicep: return kSlotSleeve;
    case kRightForearm: case kLeftForearm: return kSlotCuff;
    case kRightThigh: case kLeftThigh: return kSlotShorts;
    case kRightFoot: case kLeftFoot: return kSlotShoe;
    default: return limb;
  }
}

// A plain garment next to a linked one shows its own colours, and so does a linked garment
// under a plain one.
bool ResetRule(int link, int parentLink) {
  return (link != 0 && std::abs(parentLink) == 1) || (std::abs(link) == 1 && parentLink != 0);
}

// Whether a link takes its colour from the garment above.
bool Linked(int link) { return std::abs(link) == 2; }

// The warden uniform whose blue trim the pass must keep.
bool DarkBlueUniform(const Game& g, int chr, int coz) {
  return g.charLimb[chr][coz][kBody] == 43 && g.charR[chr][coz][kSlotShirt] == 0.7 &&
         g.charG[chr][coz][kSlotShirt] == 0.7 && g.charB[chr][coz][kSlotShirt] == 1;
}

// The hips' colours: the uniform's trousers, or prison cloth.
void PaintHips(Game& g, int chr, int coz) {
  const auto& look = g.charLimb[chr][coz];
  if (look[kBody] == 43 && g.charR[chr][coz][kSlotShirt] == 0.7) {
    SetColour(g, chr, coz, kHips, 1, 1, 1.75);
    return;
  }
  const int link = InheritColour(g, chr, coz, kHips);
  const int target = PaintTarget(kHips, link);
  if (std::abs(link) == 1) ResetColour(g, chr, coz, target);
  if (Linked(link)) ApplyPrisonColours(g, chr, coz, target);
  if (coz == kRoleInmate && look[kHips] == 15) ApplyPrisonColours(g, chr, coz, kHips);
}

// The shirt of the prison clothes.
void PaintBody(Game& g, int chr, int coz) {
  if (coz != kRoleInmate) return;
  const int link = InheritColour(g, chr, coz, kBody);
  if (link == 1 && g.charLimb[chr][coz][kBody] != 43) ResetColour(g, chr, coz, kSlotShirt);
  if (link == 2) ApplyPrisonColours(g, chr, coz, kSlotShirt);
}

// A thigh's colours from the hips.
void PaintThigh(Game& g, int chr, int coz, int thigh) {
  const auto& look = g.charLimb[chr][coz];
  const int link = InheritColour(g, chr, coz, thigh);
  const int p = InheritColour(g, chr, coz, kHips);
  const int target = PaintTarget(thigh, link);
  if (ResetRule(link, p)) ResetColour(g, chr, coz, target);
  if (Linked(link)) {
    if (p == 2) CopyColour(g, chr, coz, kSlotPattern, target);
    if (p == -2) CopyColour(g, chr, coz, kHips, target);
  }
  // These shorts are cut from the hips' cloth.
  if (look[thigh] == 14 || look[kHips] == 15) {
    CopyColour(g, chr, coz, kHips, thigh);
    CopyColour(g, chr, coz, kSlotPattern, kSlotShorts);
  }
}

// A foot's colours from the thigh above.
void PaintFoot(Game& g, int chr, int coz, int foot) {
  const auto& look = g.charLimb[chr][coz];
  const int above = foot - 1;
  const int link = InheritColour(g, chr, coz, foot);
  const int p = InheritColour(g, chr, coz, above);
  const int target = PaintTarget(foot, link);
  if (ResetRule(link, p)) ResetColour(g, chr, coz, target);
  if (Linked(link)) {
    if (p == 2) CopyColour(g, chr, coz, kSlotShorts, target);
    if (p == -2) CopyColour(g, chr, coz, above, target);
  }
  // The left thigh wears thigh 14 as its own left-hand graphic, so both feet ask the right thigh.
  if (look[above] == 14 || look[kRightThigh] == 14) CopyColour(g, chr, coz, above, foot);
}

// A bicep's colours from the shirt and the body.
void PaintBicep(Game& g, int chr, int coz, int bicep) {
  const auto& look = g.charLimb[chr][coz];
  const int body = look[kBody];
  const int link = InheritColour(g, chr, coz, bicep);
  const int p = InheritColour(g, chr, coz, kBody);
  const int target = PaintTarget(bicep, link);
  if (ResetRule(link, p)) {
    ResetColour(g, chr, coz, target);
    // Under these bodies the sleeve is bare arm.
    if (OneOf(body, {21, 23, 38})) CopyColour(g, chr, coz, kBody, target);
  }
  if (Linked(link) && p > 0) CopyColour(g, chr, coz, kSlotShirt, target);
  if ((look[bicep] == 11 && body != 56) || (look[bicep] == 12 && body == 56)) {
    CopyColour(g, chr, coz, kBody, bicep);
  }
  if (DarkBlueUniform(g, chr, coz)) {
    if (OneOf(look[bicep], {7, 8, 16})) SetColour(g, chr, coz, bicep, 1, 1, 2);
    if (look[bicep] == 5 || look[bicep] == 14) SetColour(g, chr, coz, kSlotSleeve, 1, 1, 2);
  }
}

// A forearm's colours from the bicep above and the body.
void PaintForearm(Game& g, int chr, int coz, int forearm) {
  const auto& look = g.charLimb[chr][coz];
  const int body = look[kBody];
  const int above = forearm - 1;
  const int link = InheritColour(g, chr, coz, forearm);
  const int p = InheritColour(g, chr, coz, above);
  const int target = PaintTarget(forearm, link);
  if (ResetRule(link, p)) {
    ResetColour(g, chr, coz, target);
    if (OneOf(body, {21, 23, 38})) CopyColour(g, chr, coz, kBody, target);
  }
  if (Linked(link)) {
    if (p == 2) CopyColour(g, chr, coz, kSlotSleeve, target);
    if (p == -2) CopyColour(g, chr, coz, above, target);
  }
  if (look[above] == 11) CopyColour(g, chr, coz, kRightBicep, target);
  if (OneOf(body, {23, 38, 40}) && (look[forearm] == 12 || look[forearm] == 13)) {
    CopyColour(g, chr, coz, kBody, forearm);
  }
  if (DarkBlueUniform(g, chr, coz)) {
    if (look[forearm] == 6) SetColour(g, chr, coz, forearm, 1, 1, 2);
    if (look[forearm] == 8 || look[forearm] == 10) SetColour(g, chr, coz, kSlotCuff, 1, 1, 2);
  }
}

// The shade rule of a drawn colour: a strong red may lose its green and blue, or warm down.
void Shade(Game& g, int j, double& r, double& gr, double& b) {
  if (j == 0 && r > gr + b) {
    gr = b = 0.05;
  } else if (j == 1 && r > gr) {
    b = 0.05;
  } else if (j == 2 && r >= 0.5) {
    gr = RandomDecimal(g, 0.05, r);
    b = RandomDecimal(g, 0.05, gr);
  }
}

// A drawn grey level.
double Grey(Game& g) { return 0.05 * Rnd(g, 3, 10); }

}  // namespace

int InheritColour(Game& g, int chr, int coz, int limb) {
  const auto& look = g.charLimb[chr][coz];
  const int c = look[limb];
  const int body = look[kBody];
  switch (limb) {
    case kBody: return BodyLink(c);
    case kRightBicep: case kLeftBicep: return BicepLink(c, body);
    case kRightForearm: case kLeftForearm: return ForearmLink(c);
    // Only prison clothes tie the trousers and shoes to the rest.
    case kHips: return coz == kRoleInmate ? HipsLink(c, body) : 0;
    case kRightThigh: case kLeftThigh: return coz == kRoleInmate ? ThighLink(c, body) : 0;
    case kRightFoot: case kLeftFoot: return coz == kRoleInmate ? FootLink(c) : 0;
    default: return 0;
  }
}

void ConsistentCostumeColours(Game& g, int chr, int coz) {
  PaintHips(g, chr, coz);
  PaintBody(g, chr, coz);
  for (int limb = kRightThigh; limb <= kNoLimbs; ++limb) {
    switch (limb) {
      case kRightThigh: case kLeftThigh: PaintThigh(g, chr, coz, limb); break;
      case kRightFoot: case kLeftFoot: PaintFoot(g, chr, coz, limb); break;
      case kRightBicep: case kLeftBicep: PaintBicep(g, chr, coz, limb); break;
      case kRightForearm: case kLeftForearm: PaintForearm(g, chr, coz, limb); break;
      default: break;
    }
  }
}

void ApplyPrisonColours(Game& g, int chr, int coz, int limb) {
  switch (g.charHome[chr]) {
    case 2: SetColour(g, chr, coz, limb, 0.3, 0.6, 0.3); break;
    case 3: SetColour(g, chr, coz, limb, 0.3, 0.4, 0.6); break;
    case 4: SetColour(g, chr, coz, limb, 0.5, 0.5, 0.5); break;
    default: SetColour(g, chr, coz, limb, 1, 0.5, 0.05); break;
  }
}

void GenerateColour(Game& g, int chr, int coz, int limb, int style) {
  double r = 0, gr = 0, b = 0;
  if (style == kColourAny) {
    r = 0.1 * Rnd(g, 1, 10);
    gr = 0.1 * Rnd(g, 1, 10);
    b = 0.1 * Rnd(g, 1, 10);
    const int j = Rnd(g, 0, 5);
    if (j == 0) {
      r = gr = b = Grey(g);
    } else if (j == 1) {
      r = gr = b = 1;
    } else if (j >= 2 && j <= 4) {
      Shade(g, j - 2, r, gr, b);
    }
    SetColour(g, chr, coz, limb, r, gr, b);
    return;
  }
  const bool shoe = limb == kSlotShoe;
  int k = coz == kRoleWarden ? Rnd(g, 0, 1) : Rnd(g, 0, 3);
  // Shoes come plain or coloured, never grey.
  if (shoe && k != 1 && k != 2) k = 1;
  if (k <= 0) {
    r = gr = b = Grey(g);
  } else if (k == 1) {
    r = gr = b = 1;
  } else {
    r = 0.1 * Rnd(g, 1, 10);
    gr = 0.1 * Rnd(g, 1, 10);
    b = 0.1 * Rnd(g, 1, 10);
    if (shoe && Rnd(g, 0, 1) == 0) {
      r = 0.4;
      gr = 0.3;
      b = 0.2;
    }
    Shade(g, Rnd(g, 0, 3), r, gr, b);
  }
  SetColour(g, chr, coz, limb, r, gr, b);
}
