#include "characters/gang_looks.h"

#include <algorithm>

#include "characters/costume.h"
#include "characters/crime_words.h"
#include "characters/figure_renderer.h"
#include "characters/garment_colours.h"
#include "characters/hair.h"
#include "characters/relationships.h"
#include "characters/roster.h"
#include "characters/scene_calls.h"
#include "characters/skin_and_shape.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"

namespace {

// The conversations in which the gang itself throws the user out: nobody confronts the deserter.
constexpr int kPromoExpelled = 130, kPromoMissionExpelled = 584;
constexpr int kPromoDeserter = 129;

// Gives the right bicep graphic `graphic`, and the left one with it.
void SetBiceps(Game& g, int chr, int coz, int graphic) {
  g.charLimb[chr][coz][kRightBicep] = graphic;
  g.charLimb[chr][coz][kLeftBicep] = graphic;
}

// Gives the right forearm graphic `graphic`, and the left one with it.
void SetForearms(Game& g, int chr, int coz, int graphic) {
  g.charLimb[chr][coz][kRightForearm] = graphic;
  g.charLimb[chr][coz][kLeftForearm] = graphic;
}

// Dresses both legs in one hips, thigh and lower-leg set.
void SetLegs(Game& g, int chr, int coz, int hips, int thigh, int foot) {
  g.charLimb[chr][coz][kHips] = hips;
  g.charLimb[chr][coz][kRightThigh] = thigh;
  g.charLimb[chr][coz][kLeftThigh] = thigh;
  g.charLimb[chr][coz][kRightFoot] = foot;
  g.charLimb[chr][coz][kLeftFoot] = foot;
}

// Puts headwear `headwear` on in the graphic's own colours.
void PutOnHeadwear(Game& g, int chr, int coz, int headwear) {
  g.charLimb[chr][coz][kSlotHeadwear] = headwear;
  ResetColour(g, chr, coz, kSlotHeadwear);
}

// Takes headwear off when it is one of the gang's.
void TakeOffHeadwear(Game& g, int chr, int coz, int headwearA, int headwearB) {
  int& headwear = g.charLimb[chr][coz][kSlotHeadwear];
  if (headwear == headwearA || headwear == headwearB) headwear = 0;
}

// Scales the three multipliers of one slot.
void ScaleColour(Game& g, int chr, int coz, int slot, double factor) {
  g.charR[chr][coz][slot] *= factor;
  g.charG[chr][coz][slot] *= factor;
  g.charB[chr][coz][slot] *= factor;
}

// The first gang's signs: headwear and, for a clean-shaven man, a beard in his hair's colour.
void ConformToFirstGang(Game& g, int chr) {
  if (HatHair(g.charLimb[chr][1][kSlotHair]) == 0) return;
  PutOnHeadwear(g, chr, 1, Rnd(g, 0, 2) <= 1 ? 23 : 12);
  if (g.charRole[chr] != kRoleInmate) CopyLimb(g, chr, 1, kSlotHeadwear, 2, kSlotHeadwear, 0, 0);
  if (g.charGender[chr] != 0 || g.charLimb[chr][1][kSlotBeard] != 0) return;
  g.charLimb[chr][1][kSlotBeard] = Rnd(g, 1, 30);
  CopyColour(g, chr, 1, kSlotHair, kSlotBeard);
  // A base style's colour is drawn darker than its beard shows, so the beard is lifted to match.
  if (HairBase(g.charLimb[chr][1][kSlotHair]) == 1 && g.charR[chr][1][kSlotBeard] <= 1 &&
      g.charG[chr][1][kSlotBeard] <= 1 && g.charB[chr][1][kSlotBeard] <= 1)
    ScaleColour(g, chr, 1, kSlotBeard, 1.25);
  CopyLimb(g, chr, 1, kSlotBeard, 2, kSlotBeard, 0, 0);
}

// The eighth gang's signs: dyed hair, a bald member getting a dyed style first.
void ConformToEighthGang(Game& g, int chr) {
  int& hair = g.charLimb[chr][1][kSlotHair];
  if (hair == 0) hair = Rnd(g, 115, 116);
  double r = 0.1, gr = 0.1, b = 0.1;
  switch (Rnd(g, 1, 4)) {
    case 1: r = 0.1 * Rnd(g, 5, 10); break;
    case 2: gr = 0.1 * Rnd(g, 5, 10); break;
    case 3: b = 0.1 * Rnd(g, 5, 10); break;
    default:
      r = 0.1 * Rnd(g, 6, 10);
      gr = 0.1 * Rnd(g, 1, 5);
      b = 0.1 * Rnd(g, 6, 10);
      break;
  }
  g.charR[chr][1][kSlotHair] = r;
  g.charG[chr][1][kSlotHair] = gr;
  g.charB[chr][1][kSlotHair] = b;
  if (HairBase(hair) == 0) ScaleColour(g, chr, 1, kSlotHair, 1.5);
  CopyLimb(g, chr, 1, kSlotHair, 2, kSlotHair, 0, 0);
}

// The signs of `gang` on one conformed costume.
void PutOnGangSigns(Game& g, int chr, int coz, int gang) {
  auto& limb = g.charLimb[chr][coz];
  switch (gang) {
    case 1:
      if (coz == 1) ConformToFirstGang(g, chr);
      break;
    case 2:
      limb[kSlotHair] = 0;
      PutOnHeadwear(g, chr, coz, 7);
      break;
    case 4: PutOnHeadwear(g, chr, coz, 16); break;
    case 5:
      if (coz != 1) break;
      limb[kBody] = 37;
      limb[kRightBicep] = 5;
      ResetColour(g, chr, coz, kSlotSleeve);
      if (limb[kRightForearm] > 4) limb[kRightForearm] = 2;
      limb[kLeftBicep] = limb[kRightBicep];
      limb[kLeftForearm] = limb[kRightForearm];
      break;
    case 6:
      limb[kSlotHeadwear] = 11;
      GenerateColour(g, chr, coz, kSlotHeadwear, 1);
      break;
    case 7:
      limb[kHips] = coz == 1 ? 7 : 10;
      limb[kRightThigh] = coz == 1 ? 2 : 4;
      if (limb[kRightFoot] > 8) limb[kRightFoot] = Rnd(g, 1, 8);
      limb[kLeftThigh] = limb[kRightThigh];
      limb[kLeftFoot] = limb[kRightFoot];
      g.charStance[chr] = 6;
      break;
    case 8:
      if (coz == 1) ConformToEighthGang(g, chr);
      break;
    case 9: {
      const int type = HeadType(g, chr, coz);
      limb[kHead] = (type == 2 || type == 4) ? 59 : 58;
      break;
    }
    default: break;
  }
}

// The removal of `gang`'s own signs from one costume.
void TakeOffGangSigns(Game& g, int chr, int coz, int gang) {
  auto& limb = g.charLimb[chr][coz];
  switch (gang) {
    case 1: TakeOffHeadwear(g, chr, coz, 23, 12); break;
    case 2: TakeOffHeadwear(g, chr, coz, 7, 7); break;
    case 4: TakeOffHeadwear(g, chr, coz, 16, 16); break;
    case 5:
      if (coz != 1) break;
      if (limb[kBody] == 37) limb[kBody] = 22;
      if (limb[kRightBicep] == 5) SetBiceps(g, chr, coz, 4);
      break;
    case 6: TakeOffHeadwear(g, chr, coz, 11, 11); break;
    case 7:
      if (coz == 1) SetLegs(g, chr, coz, 7, 5, 19);
      else SetLegs(g, chr, coz, 10, 9, 23);
      g.charStance[chr] = 1;
      break;
    case 8:
      limb[kSlotHair] = 0;
      ResetColour(g, chr, coz, kSlotHair);
      break;
    default: break;
  }
}

}  // namespace

void LoadGangNames(Game& g) {
  g.no_gangs = 7;
  g.textGang = {"None",   "The Ummah",   "The Suns Of God", "The Dark Side", "One Eye Open",
                "Road Kill", "Los Enemigos", "Gang Bang",     "Hair Die",      "War Paint"};
}

int GangViable(Game& g, int chr, int gang) {
  const int skin = HeadType(g, chr, 1);
  if (gang == 2 && (skin != 0 || g.charR[chr][1][kHead] < 0.9)) return 0;
  if (gang == 3 && skin == 0) return 0;
  if (gang == 7 && g.charGender[chr] == 1) return 0;
  return 1;
}

void JoinGang(Game& g, int chr, int gang) {
  const int old = g.charGang[chr];
  const bool gameScreen = g.screen == kScreenGame;
  const bool user = chr == g.gamChar;
  if (old > 0 && old != gang) {
    RemoveGangSigns(g, chr, old);
    const bool expelled = g.matchPromo == kPromoExpelled || g.matchPromo == kPromoMissionExpelled;
    for (int m = 1; m <= g.no_chars; ++m) {
      if (m == chr || g.charGang[m] != old) continue;
      // Only the members' view changes: the leaver may still think well of them.
      g.charRelationship[m][chr] = -1;
      if (user && !expelled && g.charPromo[m] == 0) g.charPromo[m] = kPromoDeserter;
    }
    if (gameScreen && user) {
      // The old gang's members in the scene turn on the deserter.
      for (int p = 1; p <= g.no_plays; ++p) {
        if (p != g.matchPlayer && CharOf(g, p) != chr && g.charGang[CharOf(g, p)] == old) AlertPlayer(g, p, g.matchPlayer);
      }
      if (gang == 0 && g.matchPlayer > 0) UpdateCostume(g, g.matchPlayer, g.gamChar, g.charRole[g.gamChar]);
    }
  }
  g.charGang[chr] = gang;
  if (gang <= 0) return;
  ConformToGang(g, chr, gang);
  for (int m = 1; m <= g.no_chars; ++m) {
    if (m != chr && g.charGang[m] == gang) ChangeRelationship(g, m, chr, gang == 7 ? 2 : 1);
  }
  if (!gameScreen) return;
  if (user && g.matchPlayer > 0) UpdateCostume(g, g.matchPlayer, g.gamChar, g.charRole[g.gamChar]);
  ChangeStat(g, chr, 1, 1);
  // Morale tops out at 10000, and a member in the scene feels the lift at once.
  g.charMind[chr] = std::min(g.charMind[chr] + 1000, 10000);
  const int p = FindCharacter(g, chr);
  if (p > 0) g.pMind[p] = std::min(g.pMind[p] + 1000, 10000.0);
}

void ConformToGang(Game& g, int chr, int gang) {
  if (gang > 1 && gang != 7) {
    for (int coz = 1; coz <= 3; ++coz) ApplyTattoos(g, chr, coz);
  }
  // The warden uniform never carries a gang's signs; an inmate's civilian clothes wait for release.
  const int lastCoz = g.charRole[chr] == kRoleInmate ? 1 : 2;
  for (int coz = 1; coz <= lastCoz; ++coz) {
    PutOnGangSigns(g, chr, coz, gang);
    ConsistentSkin(g, chr, coz);
  }
  ConsistentCostumeColours(g, chr, 1);
}

void RemoveGangSigns(Game& g, int chr, int gang) {
  for (int coz = 1; coz <= 3; ++coz) RemoveTattoos(g, chr, coz);
  for (int coz = 1; coz <= 2; ++coz) {
    TakeOffGangSigns(g, chr, coz, gang);
    ConsistentSkin(g, chr, coz);
  }
  ConsistentCostumeColours(g, chr, 1);
}

void ApplyTattoos(Game& g, int chr, int coz) {
  auto& limb = g.charLimb[chr][coz];
  if (g.charGender[chr] == 0) {
    switch (limb[kBody]) {
      case 0: case 1: case 2: case 4: case 5: limb[kBody] = 3; break;
      case 10: case 12: case 16: limb[kBody] = 14; break;
      case 11: case 13: limb[kBody] = 15; break;
      default: break;
    }
  }
  const int bicep = limb[kRightBicep];
  if (bicep == 1 || bicep == 3 || bicep == 17) SetBiceps(g, chr, coz, 2);
  switch (limb[kRightForearm]) {
    case 1: SetForearms(g, chr, coz, 2); break;
    case 3: SetForearms(g, chr, coz, 4); break;
    case 16: SetForearms(g, chr, coz, 17); break;
    default: break;
  }
}

void RemoveTattoos(Game& g, int chr, int coz) {
  auto& limb = g.charLimb[chr][coz];
  switch (limb[kBody]) {
    case 3: limb[kBody] = 1; break;
    case 14: limb[kBody] = 12; break;
    case 15: limb[kBody] = 13; break;
    default: break;
  }
  if (limb[kRightBicep] == 2) SetBiceps(g, chr, coz, 1);
  switch (limb[kRightForearm]) {
    case 2: SetForearms(g, chr, coz, 1); break;
    case 4: SetForearms(g, chr, coz, 3); break;
    case 17: SetForearms(g, chr, coz, 16); break;
    default: break;
  }
}
