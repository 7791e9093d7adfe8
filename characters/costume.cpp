/*
 * Copies outfits, single limbs and colours within the game state, and repairs combinations that do
 * not go together. Graphics and colours lie in parallel arrays indexed by character, costume and
 * slot, so a garment that moves has to take its three colour channels along. CopyCostume copies a
 * whole outfit and, when the wearer keeps their own face, passes the result through CheckHeadwear
 * and ConformToGender, which change the target in place.
 */
#include "characters/costume.h"

#include "characters/dressing.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/trace.h"

namespace {

constexpr int kFemale = 1;

// Headwear that takes the place of the hair.
bool ReplacesHair(int headwear) { return headwear == 14 || headwear == 21 || headwear == 22; }

// Headwear that sits on the hair, so the hairstyle must fit under it.
bool NeedsHatHair(int headwear) {
  switch (headwear) {
    case 1: case 2: case 3: case 5: case 6: case 8: case 12: case 13: case 14:
    case 17: case 18: case 21: case 22: case 23: case 30:
      return true;
    default:
      return false;
  }
}

// The limb graphic a right-thigh graphic becomes on the left thigh: two cuts are drawn as
// separate left-hand graphics.
int LeftThighGraphic(int graphic) {
  // FootFitsThigh gives 13 and 6 the same feet, and likewise 14 and 5, so a foot that suited the
  // right leg still fits the left.
  if (graphic == 13) return 6;
  if (graphic == 14) return 5;
  return graphic;
}

}  // namespace

void CopyCostume(Game& g, int sourceChar, int sourceCoz, int targetChar, int targetCoz, int appearance) {
  Trace(g, "Copying " + g.charName[sourceChar] + "'s #" + std::to_string(sourceCoz) + " costume to " +
               g.charName[targetChar]);
  // Slot 0 is not copied.
  for (int slot = 1; slot < kCostumeSlots; ++slot) {
    // The wearer's own face stays: head, hair and beard belong to the body, not the outfit.
    if (appearance == 0 && (slot == kHead || slot == kSlotHair || slot == kSlotBeard)) continue;
    g.charLimb[targetChar][targetCoz][slot] = g.charLimb[sourceChar][sourceCoz][slot];
    g.charR[targetChar][targetCoz][slot] = g.charR[sourceChar][sourceCoz][slot];
    g.charG[targetChar][targetCoz][slot] = g.charG[sourceChar][sourceCoz][slot];
    g.charB[targetChar][targetCoz][slot] = g.charB[sourceChar][sourceCoz][slot];
  }
  // A copy from the editor's scratch character is taken as the user made it.
  if (appearance == 0 && sourceChar != 0) {
    // The wearer's kept hair may not fit under the copied hat: headwear 5 arriving over hairstyle
    // 13 is taken off again.
    CheckHeadwear(g, targetChar, targetCoz);
    ConformToGender(g, targetChar, targetCoz);
  }
}

void CopyColour(Game& g, int chr, int coz, int sourceLimb, int targetLimb) {
  g.charR[chr][coz][targetLimb] = g.charR[chr][coz][sourceLimb];
  g.charG[chr][coz][targetLimb] = g.charG[chr][coz][sourceLimb];
  g.charB[chr][coz][targetLimb] = g.charB[chr][coz][sourceLimb];
}

void ResetColour(Game& g, int chr, int coz, int limb) {
  g.charR[chr][coz][limb] = 1;
  g.charG[chr][coz][limb] = 1;
  g.charB[chr][coz][limb] = 1;
}

void CopyLimb(Game& g, int chr, int sourceCoz, int sourceLimb, int targetCoz, int targetLimb,
              int replaceSprite, int player) {
  int value = g.charLimb[chr][sourceCoz][sourceLimb];
  // Applies from right to left only; a copy from left to right keeps the graphic as it is.
  if (sourceLimb == kRightThigh && targetLimb == kLeftThigh) value = LeftThighGraphic(value);
  g.charLimb[chr][targetCoz][targetLimb] = value;
  // The scale has no costume index, so it changes for the character as a whole. ReplaceLimb is
  // called only for a player number above 0 and gets the graphic after the left-thigh change.
  if (replaceSprite > 0 && sourceLimb <= kNoLimbs && targetLimb <= kNoLimbs) {
    g.charScale[chr][targetLimb] = g.charScale[chr][sourceLimb];
    if (player > 0) ReplaceLimb(g, player, targetLimb, value);
  }
  g.charR[chr][targetCoz][targetLimb] = g.charR[chr][sourceCoz][sourceLimb];
  g.charG[chr][targetCoz][targetLimb] = g.charG[chr][sourceCoz][sourceLimb];
  g.charB[chr][targetCoz][targetLimb] = g.charB[chr][sourceCoz][sourceLimb];
}

int RemovedAccessory(int limb) {
  switch (limb) {
    case 16: case 17: case 19: case 20: case 21: case 23: case 25: case 29:
      return 1;
    default:
      return 0;
  }
}

int HatHair(int h) {
  // Names the styles that do not fit, so any other number passes, including 0 for cleared hair.
  // Styles 12 and 19, on either side of the first run, both pass.
  const bool tooBig = BetweenInclusive(h, 13, 18) || BetweenInclusive(h, 23, 32) || h == 47 || h == 48 || BetweenInclusive(h, 51, 56) ||
                      BetweenInclusive(h, 61, 64) || h == 75 || h == 76 || BetweenInclusive(h, 83, 90) || BetweenInclusive(h, 117, 120) ||
                      h == 124 || h == 127 || h == 128 || BetweenInclusive(h, 131, 135) || h == 137 || h == 139;
  return tooBig ? 0 : 1;
}

void CheckHeadwear(Game& g, int chr, int coz) {
  auto& look = g.charLimb[chr][coz];
  // Must come before the fit check. With headwear 14 over hairstyle 15 the hair becomes 0, which
  // fits, and the hat stays; in the other order the hat would be removed.
  if (ReplacesHair(look[kSlotHeadwear])) look[kSlotHair] = 0;
  if (NeedsHatHair(look[kSlotHeadwear]) && HatHair(look[kSlotHair]) == 0) look[kSlotHeadwear] = 0;
}

void ConformToGender(Game& g, int chr, int coz) {
  auto& look = g.charLimb[chr][coz];
  const int body = look[kBody];
  if (g.charGender[chr] == kFemale) {
    // BicepFits accepts 17 under the same bodies as 1, and both take the same forearms, so the
    // swap does not upset the fit.
    if (look[kRightBicep] == 1) look[kRightBicep] = 17;
    if (look[kLeftBicep] == 1) look[kLeftBicep] = 17;
    if (BetweenInclusive(body, 0, 5)) {
      look[kBody] = Rnd(g, 6, 7);
    } else if (body == 10 || body == 12 || body == 14 || body == 16) {
      // Several bodies fall together here, so conforming is not reversible: 12 becomes 8 for a
      // woman, and 8 becomes 10 for a man.
      look[kBody] = 8;
    } else if (body == 11 || body == 13 || body == 15) {
      look[kBody] = 9;
    } else if (body == 19 || body == 20 || body == 57) {
      look[kBody] = 18;
    } else if (BetweenInclusive(body, 22, 24) || body == 27 || body == 36) {
      look[kBody] = 25;
    }
  } else {
    if (body == 6 || body == 8) {
      look[kBody] = 10;
    } else if (body == 7 || body == 9) {
      look[kBody] = 11;
    } else if (body == 17 || body == 18) {
      look[kBody] = 20;
    } else if (body == 25) {
      look[kBody] = 27;
    }
  }
}

bool OneOf(int v, std::initializer_list<int> set) {
  for (int x : set) {
    if (v == x) return true;
  }
  return false;
}


// Stores the channels as given, without limiting them to a range.
void SetColour(Game& g, int chr, int coz, int slot, double r, double gr, double b) {
  g.charR[chr][coz][slot] = r;
  g.charG[chr][coz][slot] = gr;
  g.charB[chr][coz][slot] = b;
}
