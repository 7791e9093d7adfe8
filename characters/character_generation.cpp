#include "characters/character_generation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "characters/compatibility.h"
#include "characters/costume.h"
#include "characters/costume_generation.h"
#include "characters/crime_words.h"
#include "characters/draw_until.h"
#include "characters/garment_colours.h"
#include "characters/hair.h"
#include "characters/names.h"
#include "characters/pose_tables.h"
#include "characters/relocation.h"
#include "characters/roster.h"
#include "characters/skin_and_shape.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/trace.h"

namespace {

constexpr int kLastInmateSlot = 96, kLastWardenSlot = 122;
// A head that every gender and age may wear, for a draw that finds nothing.
constexpr int kSafeHead = 82;
constexpr int kCellsPerBlock = 12;

// The role a slot holds when generation is not told one.
int RoleOfSlot(int chr) {
  if (chr <= kLastInmateSlot) return kRoleInmate;
  if (chr <= kLastWardenSlot) return kRoleWarden;
  return kRoleCivilian;
}

// Whether costume 1's head, as now stored, suits the character's gender, role and age.
bool HeadFits(Game& g, int chr, int head, bool logAge) {
  g.charLimb[chr][1][kHead] = head;
  const int gender = GenderCompatible(g, chr, 1, kHead);
  const int role = RoleCompatible(g, chr, 1, kHead);
  const int age = AgeCompatible(g, chr, 1, kHead);
  if (age == 0 && logAge) Trace(g, "Head " + std::to_string(head) + " not age compatible");
  return gender == 1 && role == 1 && age == 1;
}

// A model character to copy moves from: any roster slot but `chr`; 0 when the roster has none.
int DrawIdol(Game& g, int chr) {
  const auto draw = [&] { return Rnd(g, 1, g.no_chars); };
  const auto passes = [&](int v) { return v >= 1 && v <= g.no_chars && v != chr; };
  return DrawUntil(g, draw, passes, 1, g.no_chars, 0);
}

// The skin colour of costume 1's head.
void DrawSkin(Game& g, int chr) {
  double red = 1;
  switch (Rnd(g, 0, 3)) {
    case 0: red = RandomDecimal(g, 0.6, 1.25); break;
    case 1: red = RandomDecimal(g, 0.95, 1.05); break;
    default: break;
  }
  double green = red;
  switch (Rnd(g, 0, 2)) {
    case 0: green = red + RandomDecimal(g, -0.1, 0.1); break;
    case 1: green = red - RandomDecimal(g, 0, 0.1); break;
    default: break;
  }
  // Blue leans further the way green leans, so a skin is warm or cool, never both.
  double blue = green;
  if (green > red) blue = green + RandomDecimal(g, 0, 0.1);
  if (green < red) blue = green - RandomDecimal(g, 0, 0.1);
  g.charR[chr][1][kHead] = red;
  g.charG[chr][1][kHead] = green;
  g.charB[chr][1][kHead] = blue;
}

// Every appearance slot of all three costumes back to graphic 1 in its own colours, with no
// hair, headwear or beard, and the beard's colour ready as a warm brown.
void ClearCostumes(Game& g, int chr) {
  for (int coz = 1; coz < kCostumes; ++coz) {
    for (int slot = 1; slot < kCostumeSlots; ++slot) {
      const bool none = slot == kSlotHair || slot == kSlotHeadwear || slot == kSlotBeard;
      g.charLimb[chr][coz][slot] = none ? 0 : 1;
      g.charR[chr][coz][slot] = g.charG[chr][coz][slot] = g.charB[chr][coz][slot] = 1;
    }
    g.charR[chr][coz][kSlotBeard] = 0.9;
    g.charG[chr][coz][kSlotBeard] = 0.65;
    g.charB[chr][coz][kSlotBeard] = 0.4;
  }
}

// Overall size and limb widths.
void DrawScales(Game& g, int chr) {
  auto& scale = g.charScale[chr];
  const bool woman = g.charGender[chr] == 1;
  int size = Rnd(g, 98, 103);
  if (g.charAge[chr] < 18) size = Rnd(g, 70, 80) + g.charAge[chr];
  if (woman) size -= Rnd(g, 1, 5);
  const int r = Rnd(g, 0, 10);
  if (r <= 2) size += Rnd(g, -5, 5);
  else if (r == 3 || r == 4) size += Rnd(g, -5, 10);
  else if (r == 10) size = Rnd(g, 80, 120);
  scale[0] = size;
  for (int limb = 1; limb <= kLeftHand; ++limb) scale[limb] = 100;
  switch (Rnd(g, 0, 5)) {
    case 0: scale[kHead] = Rnd(g, 95, 105); break;
    case 1: scale[kBody] = Rnd(g, 90, 110); break;
    case 2: scale[kBody] = Rnd(g, 100, 130); break;
    case 3: scale[kBody] = Rnd(g, 70, 100); break;
    default: break;
  }
  int arms = scale[kBody];
  if (Rnd(g, 0, 1) == 0) arms = scale[kBody] + Rnd(g, -10, 10);
  if (woman) {
    scale[kBody] = Rnd(g, 70, 90);
    if (Rnd(g, 0, 4) == 0) scale[kBody] = Rnd(g, 80, 110);
    arms = Rnd(g, 60, scale[kBody]);
  }
  for (int limb = kRightBicep; limb <= kLeftHand; ++limb) scale[limb] = arms;
  scale[kHips] = scale[kBody];
  if (!woman) scale[kHips] -= Rnd(g, 0, 5);
  for (int limb = kRightThigh; limb <= kLeftFoot; ++limb) scale[limb] = scale[kHips];
}

// The four stats, read from the sizes the costumes left.
void DrawStats(Game& g, int chr) {
  const int size = g.charScale[chr][0];
  const int width = g.charScale[chr][kBody];
  for (int s = kStatReputation; s <= kStatAgility; ++s) {
    int stat = Rnd(g, 50, 90);
    if (s == kStatStrength) {
      stat = Rnd(g, 70, 80);
      if (g.charGender[chr] == 1) stat -= 10;
      if (size > 100) stat += Rnd(g, 0, size - 100);
      if (size < 100) stat -= Rnd(g, 0, 100 - size);
      if (width > 100) stat += Rnd(g, 0, width - 100);
      if (width < 100) stat -= Rnd(g, 0, 100 - width);
    } else if (s == kStatAgility) {
      stat = Rnd(g, 70, 90);
      if (size > 100) stat -= Rnd(g, 0, size - 100);
      if (width > 100) stat -= Rnd(g, 0, width - 100);
    }
    if (stat < 50) stat = Rnd(g, 50, 60);
    if (stat > 90) stat = Rnd(g, 90, 95);
    g.charStat[chr][s] = stat;
  }
}

// The home of a new inmate: the next block in turn and its next free cell.
void HandOutCell(Game& g, int chr) {
  g.blockRotor += 1;
  if (g.blockRotor > 4 || g.blockRotor < 1) g.blockRotor = 1;
  g.charHome[chr] = g.blockRotor;
  g.cellRotor[g.blockRotor] += 1;
  // A full block keeps the random cell, so later inmates share.
  if (g.cellRotor[g.blockRotor] <= kCellsPerBlock) g.charCell[chr] = g.cellRotor[g.blockRotor];
}

// The home of a new civilian: the yard or one of the places outside, in turn.
void HandOutOutsideHome(Game& g, int chr) {
  g.outsideRotor += 1;
  if (g.outsideRotor > 8 || (g.outsideRotor == 8 && Rnd(g, 0, 1) == 0)) g.outsideRotor = 1;
  g.charHome[chr] = g.outsideRotor == 1 ? kYard : 11 + g.outsideRotor;
}

// The beat of a new warden: the first twelve cover the prison in order, the rest a place that
// needs watching more than the quiet rooms.
void HandOutPatrol(Game& g, int chr) {
  g.patrolRotor += 1;
  if (g.patrolRotor <= kLastPrisonPlace) {
    g.charHome[chr] = g.patrolRotor;
    return;
  }
  const auto draw = [&] { return Rnd(g, 1, kLastPrisonPlace); };
  const auto passes = [](int home) { return home != kBathroom && home != kLibrary && home != kChapel && home != kWorkshop && home != kHospital; };
  g.charHome[chr] = DrawUntil(g, draw, passes, 1, kLastPrisonPlace, 1);
}

}  // namespace

void GenerateCharacter(Game& g, int chr, int role) {
  g.charRole[chr] = role > 0 ? role : RoleOfSlot(chr);
  g.charGender[chr] = Rnd(g, 0, 10) == 0 ? 1 : 0;
  g.charName[chr] = GenerateName(g, chr);
  if (Rnd(g, 0, 1) == 0 || g.charRole[chr] == kRoleWarden) g.charAge[chr] = Rnd(g, 20, 40);
  else g.charAge[chr] = Rnd(g, 13, 70);

  ClearCostumes(g, chr);
  const auto drawHead = [&] { return Rnd(g, 1, kNoHeads); };
  int tries = 0;
  const auto headFits = [&](int head) { return HeadFits(g, chr, head, ++tries <= kDrawLimit); };
  g.charLimb[chr][1][kHead] = DrawUntil(g, drawHead, headFits, 1, kNoHeads, kSafeHead);
  DrawSkin(g, chr);
  ConsistentSkin(g, chr, 1);
  GenerateHair(g, chr, 1, 1);
  for (int coz = 2; coz < kCostumes; ++coz) {
    for (int slot : {static_cast<int>(kHead), kSlotHair, kSlotBeard}) CopyLimb(g, chr, 1, slot, coz, slot, 0, 0);
  }

  DrawScales(g, chr);
  for (int coz = 1; coz < kCostumes; ++coz) GenerateCostume(g, chr, coz);
  DrawStats(g, chr);

  GenerateGimmick(g, chr);
  GenerateAttacks(g, chr);
  GenerateMoves(g, chr);
  ResetCharacter(g, chr, 1);
  Trace(g, "Generated character #" + std::to_string(chr));
}

void GenerateGimmick(Game& g, int chr) {
  int stance = Rnd(g, 1, kNoStances);
  if (g.charGender[chr] == 1) {
    if (Rnd(g, 0, 1) == 0) stance = 6;
  } else if (Rnd(g, 0, 1) == 0) {
    stance = 1;
  }
  if (stance == 5) stance = Rnd(g, 1, 4);
  g.charStance[chr] = stance;

  // Most walk the plain walk; the other two are rarer, the second rarest.
  int walk = Rnd(g, -4, kNoWalks);
  if (walk < 1) walk = 1;
  if (walk == 2 && Rnd(g, 0, 1) == 0) walk = 3;
  g.charWalk[chr] = walk;
}

void GenerateAttacks(Game& g, int chr) {
  const int strikes = DrawIdol(g, chr);
  if (strikes > 0) g.charAttack[chr] = g.charAttack[strikes];
  else g.charAttack[chr].fill(1);
  const int crushes = DrawIdol(g, chr);
  if (crushes > 0) {
    g.charCrush[chr] = g.charCrush[crushes];
  } else {
    g.charCrush[chr].fill(1);
    g.charCrush[chr][0] = 0;
  }
}

void GenerateMoves(Game& g, int chr) {
  const int standing = DrawIdol(g, chr);
  if (standing > 0) g.charMove[chr] = g.charMove[standing];
  else g.charMove[chr].fill(0);
  g.charMove[chr][7] = 0;
  g.charMove[chr][15] = Rnd(g, 1, kNoMoves - 1);
  for (int side = 1; side < kGroundSides; ++side) {
    const int ground = DrawIdol(g, chr);
    if (ground > 0) g.charGroundMove[chr][side] = g.charGroundMove[ground][side];
    else g.charGroundMove[chr][side].fill(0);
    // Slot 1 is always the side's drag-up.
    g.charGroundMove[chr][side][1] = 0;
  }
}

void ResetCharacter(Game& g, int chr, int generation) {
  g.charCell[chr] = Rnd(g, 1, kCellsPerBlock);
  if (chr == g.gamChar) g.charRole[chr] = kRoleInmate;
  if (generation > 0) {
    if (g.charRole[chr] == kRoleInmate) HandOutCell(g, chr);
    if (g.charRole[chr] == kRoleCivilian) HandOutOutsideHome(g, chr);
    if (g.charRole[chr] == kRoleWarden) HandOutPatrol(g, chr);
  }
  if (g.charHome[chr] < 0) g.charHome[chr] = 0;
  ConsistentCostumeColours(g, chr, 1);

  g.charLocation[chr] = g.charHome[chr];
  if (g.charLocation[chr] > 0 && g.charRole[chr] != kRoleCivilian && Rnd(g, 0, 1) == 0)
    g.charLocation[chr] = Rnd(g, 1, kLastPrisonPlace);
  g.charX[chr] = 0;
  g.charY[chr] = 0;
  g.charDir[chr] = 1 - 2 * Rnd(g, 0, 1);
  g.charAnim[chr] = 0;
  g.charAnimFrame[chr] = kPoseStanding;

  const int held = g.charHolding[chr];
  if (held > 0 && held < static_cast<int>(g.stock_weapHolder.size())) g.stock_weapHolder[held] = 0;
  g.charHolding[chr] = g.charCarrying[chr] = g.charPlatform[chr] = g.charSeat[chr] = 0;

  g.charHealth[chr] = Rnd(g, 1000, 10000);
  g.charHP[chr] = 1000;
  g.charDT[chr] = g.charDead[chr] = g.charBlind[chr] = g.charDizzy[chr] = 0;
  g.charBlood[chr] = g.charInjured[chr] = 0;
  const int scar = Rnd(g, 0, g.no_chars / 2);
  if (scar <= 1) g.charBlood[chr] = Rnd(g, 1, 4);
  if (scar == 1) g.charInjured[chr] = Rnd(g, 1, 4);
  g.charMind[chr] = Rnd(g, 1000, 10000);
  g.charMental[chr] = 0;
  g.charToiletTim[chr] = 0;

  g.charRelationship[chr].fill(0);
  if (generation > 0) g.charGang[chr] = 0;
  g.charAttacker[chr] = 0;
  g.charCrime[chr] = Rnd(g, 0, 3) == 0 ? Rnd(g, 1, 16) : Rnd(g, kFirstJokeCrime, 75);
  g.charPromo[chr] = 0;
  g.charPromoVariable[chr] = 0;
  RelocateChar(g, chr, g.charLocation[chr], 0, 0);
}
