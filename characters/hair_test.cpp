/*
 * Runs the hair and headwear draws many times from fixed seeds and checks the rules that each
 * result must keep, since a single result is random. Person resets a character between runs so
 * that nothing carries over, and the checks then read the costume slots the generators wrote.
 * Counters and sets of seen values show that the rarer branches were reached, so a rule cannot
 * pass merely because its case did not come up.
 */
#include "characters/hair.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "characters/compatibility.h"
#include "characters/costume.h"
#include "characters/roster.h"
#include "characters/skin_and_shape.h"
#include "platform/headless/game_fixture.h"

namespace {

using Rgb = std::array<double, 3>;

struct HairTest : GameTest {
  Rgb Colour(int chr, int coz, int slot) {
    return {g.charR[chr][coz][slot], g.charG[chr][coz][slot], g.charB[chr][coz][slot]};
  }
  // Only the red channel of the head is set. Hair and beard go back to 0 in all three costumes, so
  // a style found there later was written by the call under test.
  void Person(int chr, int gender, int age, int head, double red, int role) {
    g.charGender[chr] = gender;
    g.charAge[chr] = age;
    g.charRole[chr] = role;
    for (int coz = 1; coz <= 3; ++coz) {
      g.charLimb[chr][coz][kHead] = head;
      g.charR[chr][coz][kHead] = red;
      g.charLimb[chr][coz][kSlotHair] = 0;
      g.charLimb[chr][coz][kSlotBeard] = 0;
    }
  }
};

// The slack is needed because 0.1 * 3 is not exactly 0.3 in binary. A channel of 0.35 gives 3.5,
// which is half a step off, and fails.
bool Tenths(Rgb c) {
  for (double v : c) {
    if (std::fabs(v * 10 - std::round(v * 10)) > 1e-9) return false;
  }
  return true;
}

TEST_F(HairTest, BaseHairstyles) {
  for (int h : {2, 4, 50, 102, 105, 107, 110, 112, 114, 117, 119, 134, 135, 138, 139, 141, 142, 143, 152, 153}) {
    EXPECT_EQ(HairBase(h), 1) << h;
  }
  for (int h : {0, 1, 3, 101, 103, 104, 106, 108, 116, 118, 136, 137, 140, 144, 151}) EXPECT_EQ(HairBase(h), 0) << h;
}

// With nobody in the roster to copy, every hairstyle and colour comes from the draws.
TEST_F(HairTest, DrawnHairFollowsGenderAgeAndSkin) {
  g.rng.Seed(5);
  g.no_chars = 0;
  const Rgb darkColours[] = {{0.35, 0.3, 0.25}, {0.55, 0.4, 0.25}, {1, 1, 1}};
  const std::set<int> neverOnMen = {115, 116, 124, 125, 130, 133, 134, 135, 136, 137, 138};
  int menInWomensStyles = 0, beards = 0;
  for (int i = 0; i < 3000; ++i) {
    const int gender = i % 3 == 0 ? 1 : 0;
    const int age = 14 + i % 40;
    // Gender and role both follow i % 3, so the women all have role 1 and the men roles 2 and 3.
    // The ages run from 14 to 53.
    const int role = 1 + i % 3;
    const bool darkHead = i % 4 == 0;
    const double red = i % 4 == 1 ? 0.85 : 1;  // a dark colour on a light head
    Person(5, gender, age, darkHead ? 29 : 1, red, role);
    GenerateHair(g, 5, 1, 1);
    const int h = g.charLimb[5][1][kSlotHair];
    SCOPED_TRACE(testing::Message() << "gender " << gender << " age " << age << " hair " << h);
    ASSERT_TRUE(h >= 0 && h <= kNoHairstyles);
    EXPECT_EQ(AgeCompatible(g, 5, 1, kSlotHair), 1);
    if (gender == 1) {
      EXPECT_EQ(GenderCompatible(g, 5, 1, kSlotHair), 1);
    }
    // A man can end with a style that fails the gender test, through the coin in ChooseHairstyle,
    // but not with one from the excluded list.
    if (gender == 0 && !GenderCompatible(g, 5, 1, kSlotHair)) {
      ++menInWomensStyles;
      EXPECT_EQ(neverOnMen.count(h), 0u);
    }
    if (darkHead) {
      EXPECT_EQ(HairBase(h), 0);
    }

    const Rgb hair = Colour(5, 1, kSlotHair);
    if (DarkSkinned(g, 5, 1)) {
      bool fixed = false;
      for (const Rgb& c : darkColours) fixed = fixed || hair == c;
      // A colour outside the three fixed ones has to come from the draw in tenths, which wardens
      // are denied.
      EXPECT_TRUE(fixed || (Tenths(hair) && role != kRoleWarden));
      if (hair == darkColours[2]) {
        EXPECT_GE(age, 30);
      }
    }
    if (role == kRoleWarden) {
      // No dyed colour: a fixed shade, or drawn at random between two bounds.
      const Rgb shades[] = {{0.35, 0.3, 0.25}, {0.55, 0.4, 0.25}, {0.8, 0.6, 0.4}, {1, 0.65, 0.25},
                            {1, 0.8, 0.35},    {1.25, 1, 0.5},    {1, 1, 1}};
      bool shade = false;
      for (const Rgb& c : shades) shade = shade || hair == c;
      EXPECT_TRUE(shade || !Tenths(hair));
    }

    const int beard = g.charLimb[5][1][kSlotBeard];
    if (gender == 1 || age <= 18) {
      EXPECT_EQ(beard, 0);
    }
    if (beard > 0) ++beards;
    // The lightening rule is worked out again from the finished hair colour, so the check does not
    // lean on the generator's own factor.
    const double f = HairBase(h) && hair[0] <= 1 && hair[1] <= 1 && hair[2] <= 1 ? 1.25 : 1;
    const Rgb beardColour = Colour(5, 1, kSlotBeard);
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(beardColour[k], hair[k] * f);
    for (int coz : {2, 3}) {
      EXPECT_EQ(g.charLimb[5][coz][kSlotHair], h);
      EXPECT_EQ(g.charLimb[5][coz][kSlotBeard], beard);
      EXPECT_EQ(Colour(5, coz, kSlotHair), hair);
      EXPECT_EQ(Colour(5, coz, kSlotBeard), beardColour);
    }
  }
  EXPECT_GT(menInWomensStyles, 0);
  EXPECT_GT(beards, 0);
}

TEST_F(HairTest, CopiedHairstyleIsTakenAsItIs) {
  g.rng.Seed(9);
  // A roster of light-skinned men in hairstyle 4, which a minor may not draw.
  for (int c = 1; c <= kMaxChars; ++c) {
    Person(c, 0, 30, 1, 1, 1);
    g.charLimb[c][1][kSlotHair] = 4;
  }
  int copied = 0;
  for (int i = 0; i < 300; ++i) {
    // The style is 0 again on each pass, so a 4 afterwards is a fresh copy. About one pass in
    // three looks for someone to copy, and the threshold of 30 stays well below that.
    Person(7, 0, 15, 1, 1, 1);
    GenerateHair(g, 7, 0, 0);
    if (g.charLimb[7][1][kSlotHair] == 4) ++copied;
  }
  EXPECT_GT(copied, 30);
  // Without colour and beard nothing but the hairstyle moves.
  EXPECT_EQ(g.charLimb[7][1][kSlotBeard], 0);
}

TEST_F(HairTest, HeadwearByCostumeBodyAndStyle) {
  g.rng.Seed(3);
  struct Case {
    int coz, body, style, gender;
    std::set<int> allowed, mustAppear;
  } cases[] = {
      {1, 1, 1, 0, {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 19, 20, 23, 24, 25, 26, 27, 29, 30}, {0, 4, 7, 26, 27, 30}},
      {2, 20, 3, 1, {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 19, 20, 23, 24, 25, 26, 27, 28, 29, 30}, {28}},
      {3, 25, 1, 0, {0, 2, 3, 4, 5, 7, 26, 27}, {2, 3, 5}},
      {3, 43, 3, 1, {0, 2, 3, 4, 5, 7, 14, 18, 26, 27, 28}, {14, 18}},
      {3, 44, 5, 0, {0, 2, 3, 4, 5, 7, 17, 18, 26, 27}, {17, 18}},
      {3, 25, 7, 0, {22}, {22}},
      {3, 56, 8, 0, {21}, {21}},
      {1, 56, 1, 1, {21}, {21}},
      {3, 46, 6, 0, {0, 2, 3, 4, 5, 7, 13, 26, 27}, {13, 3}},
  };
  // The rarest value asked of the first row is 30: it needs 1 in 31, then 1 in 4, then 1 in 2,
  // which comes to about 12 times in 3000 draws.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "costume " << c.coz << " body " << c.body << " style " << c.style);
    g.charGender[2] = c.gender;
    g.charLimb[2][c.coz][kBody] = c.body;
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
      GenerateHeadwear(g, 2, c.coz, c.style);
      const int headwear = g.charLimb[2][c.coz][kSlotHeadwear];
      seen.insert(headwear);
      const Rgb colour = Colour(2, c.coz, kSlotHeadwear);
      // Bare heads are white because a branch that tints also puts a hat on; 13, 21 and 22 are
      // white because their own branches reset the colour.
      if (headwear == 21 || headwear == 22 || headwear == 13 || headwear == 0) {
        EXPECT_EQ(colour, (Rgb{1, 1, 1}));
      }
      if (headwear == 15) {
        EXPECT_EQ(colour, (Rgb{0.15, 0.15, 0.15}));
      }
      if (headwear == 27 || headwear == 28) {
        EXPECT_TRUE(colour == (Rgb{1, 1, 1}) || colour == (Rgb{1.2, 1, 0.75}));
      }
    }
    for (int h : seen) EXPECT_EQ(c.allowed.count(h), 1u) << "headwear " << h;
    for (int h : c.mustAppear) EXPECT_EQ(seen.count(h), 1u) << "headwear " << h;
  }
}

}  // namespace
