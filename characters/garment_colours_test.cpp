#include "characters/garment_colours.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "characters/costume.h"
#include "platform/headless/game_fixture.h"

namespace {

constexpr int kChr = 9;

using Rgb = std::array<double, 3>;

struct GarmentColourTest : GameTest {
  Rgb Colour(int coz, int slot) {
    return {g.charR[kChr][coz][slot], g.charG[kChr][coz][slot], g.charB[kChr][coz][slot]};
  }
  void SetColour(int coz, int slot, Rgb c) {
    g.charR[kChr][coz][slot] = c[0];
    g.charG[kChr][coz][slot] = c[1];
    g.charB[kChr][coz][slot] = c[2];
  }
  // A costume with the given right-side graphics mirrored to the left, every slot coloured with
  // its own distinct colour so that any copy shows where it came from.
  void Dress(int coz, int hips, int body, int thigh, int foot, int bicep, int forearm) {
    const int limbs[] = {0, hips, body, 1, thigh, foot, thigh, foot, bicep, forearm, 1, bicep, forearm, 1};
    for (int slot = 1; slot < kCostumeSlots; ++slot) {
      g.charLimb[kChr][coz][slot] = slot <= kNoLimbs ? limbs[slot] : 1;
      SetColour(coz, slot, Distinct(slot));
    }
  }
  static Rgb Distinct(int slot) { return {0.01 * slot, 0.02 * slot, 0.03 * slot}; }
};

constexpr Rgb kOrange{1, 0.5, 0.05}, kGreen{0.3, 0.6, 0.3}, kBlue{0.3, 0.4, 0.6}, kGrey{0.5, 0.5, 0.5};
constexpr Rgb kPlain{1, 1, 1};

TEST_F(GarmentColourTest, ColourLinksByGraphicAndTheGarmentUnder) {
  struct Case {
    int coz, limb, graphic, body, link;
  } cases[] = {
      {2, kBody, 6, 0, 1},     {2, kBody, 58, 0, 1},    {2, kBody, 21, 0, 2},     {2, kBody, 42, 0, 2},
      {3, kBody, 56, 0, -2},   {3, kBody, 26, 0, 0},    {1, kBody, 5, 0, 0},
      {1, kRightBicep, 4, 17, 2}, {1, kLeftBicep, 6, 17, -2}, {2, kRightBicep, 15, 57, -2},
      {2, kRightBicep, 13, 21, 1}, {2, kRightBicep, 6, 44, -1}, {2, kRightBicep, 4, 30, 0},
      {2, kRightBicep, 5, 38, 1}, {2, kRightBicep, 14, 38, 1}, {2, kRightBicep, 6, 38, -1},
      {2, kRightBicep, 5, 37, 0}, {2, kRightBicep, 10, 1, -1}, {2, kRightBicep, 11, 1, 2},
      {2, kRightBicep, 12, 56, -2},
      {3, kRightForearm, 7, 0, 2}, {3, kLeftForearm, 13, 0, 2}, {3, kRightForearm, 14, 0, -2},
      {3, kRightForearm, 3, 0, 0},
      // Trousers and shoes are tied to the rest in the prison clothes only.
      {1, kHips, 3, 0, -2},    {1, kHips, 15, 5, 1},    {1, kHips, 15, 6, 2},     {2, kHips, 3, 0, 0},
      {1, kRightThigh, 2, 0, 2}, {1, kLeftThigh, 7, 0, -2}, {1, kRightThigh, 14, 3, 1},
      {1, kRightThigh, 14, 23, 2}, {3, kRightThigh, 2, 0, 0},
      {1, kRightFoot, 19, 0, -2}, {1, kLeftFoot, 31, 0, -2}, {1, kRightFoot, 20, 0, 0}, {2, kRightFoot, 19, 0, 0},
      {1, kHead, 5, 0, 0},     {1, kRightHand, 4, 0, 0},
  };
  for (const Case& c : cases) {
    g.charLimb[kChr][c.coz][kBody] = c.body;
    g.charLimb[kChr][c.coz][c.limb] = c.graphic;
    EXPECT_EQ(InheritColour(g, kChr, c.coz, c.limb), c.link)
        << "costume " << c.coz << " limb " << c.limb << " graphic " << c.graphic << " body " << c.body;
  }
}

TEST_F(GarmentColourTest, PrisonColourByHomeBlock) {
  struct Case {
    int home;
    Rgb colour;
  } cases[] = {{1, kOrange}, {2, kGreen}, {3, kBlue}, {4, kGrey}, {0, kOrange}, {5, kOrange}, {12, kOrange}};
  for (const Case& c : cases) {
    g.charHome[kChr] = c.home;
    ApplyPrisonColours(g, kChr, 2, kSlotShirt);
    EXPECT_EQ(Colour(2, kSlotShirt), c.colour) << c.home;
  }
}

TEST_F(GarmentColourTest, PrisonClothesTakeTheNewBlocksColourAfterAMove) {
  // Body 23 with its shirt, sleeves 4 and cuffs 7 from the shirt; hips 7, thighs 5, feet 19,
  // each drawn in its own limb and taking the colour of the one above.
  Dress(1, 7, 23, 5, 19, 4, 7);
  for (int home : {1, 3, 2}) {
    SCOPED_TRACE(home);
    g.charHome[kChr] = home;
    ConsistentCostumeColours(g, kChr, 1);
    const Rgb prison = home == 1 ? kOrange : home == 2 ? kGreen : kBlue;
    for (int slot : {kSlotShirt, +kHips, +kRightThigh, +kLeftThigh, +kRightFoot, +kLeftFoot, kSlotSleeve, kSlotCuff}) {
      EXPECT_EQ(Colour(1, slot), prison) << slot;
    }
    EXPECT_EQ(Colour(1, kBody), Distinct(kBody));  // the skin under the shirt
    EXPECT_EQ(Colour(1, kRightBicep), Distinct(kRightBicep));
  }
}

TEST_F(GarmentColourTest, PlainGarmentsResetAndBareSleevesTakeTheSkin) {
  struct Case {
    int body, bicep, forearm;
    Rgb sleeve, cuff;
  } cases[] = {
      // Body 21 and bicep 13: a plain sleeve under a shirt that takes a colour; the reset then
      // shows the skin of the body; forearm 7 follows the sleeve.
      {21, 13, 7, Distinct(kBody), Distinct(kBody)},
      // Body 30 has no link: sleeve and cuff keep what they had.
      {30, 4, 7, Distinct(kSlotSleeve), Distinct(kSlotCuff)},
      // Body 44 takes a plain sleeve 13, and the linked cuff 7 under that sleeve resets too.
      {44, 13, 7, kPlain, kPlain},
      // Body 10 is plain: the linked sleeve 11 is reset and then takes the shirt.
      {10, 11, 1, Distinct(kSlotShirt), Distinct(kSlotCuff)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Dress(2, 8, c.body, 6, 21, c.bicep, c.forearm);
    ConsistentCostumeColours(g, kChr, 2);
    EXPECT_EQ(Colour(2, kSlotSleeve), c.sleeve);
    EXPECT_EQ(Colour(2, kSlotCuff), c.cuff);
  }
  // A bicep 11 is drawn in the body's colour and its forearm in the right bicep's.
  Dress(2, 8, 23, 6, 21, 11, 5);
  ConsistentCostumeColours(g, kChr, 2);
  EXPECT_EQ(Colour(2, kRightBicep), Distinct(kBody));
  EXPECT_EQ(Colour(2, kLeftBicep), Distinct(kBody));
  EXPECT_EQ(Colour(2, kRightForearm), Distinct(kBody));
  EXPECT_EQ(Colour(2, kLeftForearm), Distinct(kBody));
}

TEST_F(GarmentColourTest, LegsOutsidePrisonKeepTheirColoursUnlessTiedToTheHips) {
  Dress(2, 8, 31, 6, 21, 8, 12);
  ConsistentCostumeColours(g, kChr, 2);
  for (int slot : {+kHips, +kRightThigh, +kRightFoot, +kLeftThigh, +kLeftFoot, kSlotShorts, kSlotShoe, kSlotPattern}) {
    EXPECT_EQ(Colour(2, slot), Distinct(slot)) << slot;
  }
  // Hips 15 with thigh 14 (worn as 5 on the left): the thighs and both feet take the hips.
  Dress(2, 15, 31, 14, 19, 8, 12);
  g.charLimb[kChr][2][kLeftThigh] = 5;
  ConsistentCostumeColours(g, kChr, 2);
  for (int slot : {+kRightThigh, +kLeftThigh, +kRightFoot, +kLeftFoot}) {
    EXPECT_EQ(Colour(2, slot), Distinct(kHips)) << slot;
  }
  EXPECT_EQ(Colour(2, kSlotShorts), Distinct(kSlotPattern));
}

TEST_F(GarmentColourTest, DarkBlueUniformKeepsItsTrim) {
  Dress(3, 8, 43, 6, 21, 7, 8);
  SetColour(3, kSlotShirt, {0.7, 0.7, 1});
  SetColour(3, kHips, {0.2, 0.3, 0.4});
  ConsistentCostumeColours(g, kChr, 3);
  EXPECT_EQ(Colour(3, kHips), (Rgb{1, 1, 1.75}));
  EXPECT_EQ(Colour(3, kRightBicep), (Rgb{1, 1, 2}));
  EXPECT_EQ(Colour(3, kSlotCuff), (Rgb{1, 1, 2}));
  Dress(3, 8, 43, 6, 21, 5, 6);
  SetColour(3, kSlotShirt, {0.7, 0.7, 1});
  ConsistentCostumeColours(g, kChr, 3);
  EXPECT_EQ(Colour(3, kSlotSleeve), (Rgb{1, 1, 2}));
  EXPECT_EQ(Colour(3, kRightForearm), (Rgb{1, 1, 2}));
  // Another shirt colour is not the dark-blue uniform.
  Dress(3, 8, 43, 6, 21, 7, 8);
  SetColour(3, kSlotShirt, {0.8, 0.7, 1});
  ConsistentCostumeColours(g, kChr, 3);
  EXPECT_EQ(Colour(3, kHips), Distinct(kHips));
  EXPECT_EQ(Colour(3, kRightBicep), Distinct(kRightBicep));
}

TEST_F(GarmentColourTest, DrawnGarmentColoursStayInTheirKinds) {
  g.rng.Seed(11);
  auto sameChannels = [](Rgb c) { return c[0] == c[1] && c[1] == c[2]; };
  // Greys are drawn in steps of 0.05 and colours in steps of 0.1: an odd step is only a grey.
  auto greyOnly = [&](Rgb c) { return sameChannels(c) && c[0] <= 0.5 && std::lround(c[0] * 20) % 2 == 1; };
  int greys = 0, plain = 0, coloured = 0, brownShoes = 0;
  for (int i = 0; i < 2000; ++i) {
    for (int coz = 1; coz <= 3; ++coz) {
      GenerateColour(g, kChr, coz, kSlotShoe, kColourGarment);
      const Rgb shoe = Colour(coz, kSlotShoe);
      EXPECT_FALSE(greyOnly(shoe));
      if (coz == 3) {
        EXPECT_EQ(shoe, kPlain);
      }
      if (shoe == (Rgb{0.4, 0.3, 0.2})) ++brownShoes;
      GenerateColour(g, kChr, coz, kSlotShirt, kColourGarment);
      const Rgb shirt = Colour(coz, kSlotShirt);
      if (coz == 3) {
        EXPECT_TRUE(shirt == kPlain || (sameChannels(shirt) && shirt[0] >= 0.15 - 1e-9 && shirt[0] <= 0.5 + 1e-9));
        continue;
      }
      if (shirt == kPlain) ++plain;
      else if (greyOnly(shirt)) ++greys;
      else if (!sameChannels(shirt)) ++coloured;
      for (double v : shirt) EXPECT_TRUE(v > 0 && v <= 1 + 1e-9) << v;
    }
  }
  EXPECT_GT(brownShoes, 0);
  EXPECT_GT(greys, 0);
  EXPECT_GT(plain, 0);
  EXPECT_GT(coloured, 0);
  // Any colour: each channel within 0.05..1.
  for (int i = 0; i < 500; ++i) {
    GenerateColour(g, kChr, 2, kSlotHeadwear, kColourAny);
    for (double v : Colour(2, kSlotHeadwear)) EXPECT_TRUE(v >= 0.05 - 1e-9 && v <= 1 + 1e-9) << v;
  }
}

}  // namespace
