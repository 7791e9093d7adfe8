/*
 * Sets one character's limb widths or costume slots to a known state, runs a weight change or an
 * outfit on it, and reads back what the game's tables hold. Widths prepares the build and Fill the
 * costume; since Fill gives the slots distinct colours, a slot that was left alone can be told
 * from one that was painted. The last test hands the dressed costumes to CostumePasses, for both
 * genders and two ages, so a change to an outfit has to satisfy that check as well.
 */
#include "characters/uniforms.h"

#include <gtest/gtest.h>

#include <array>

#include "characters/compatibility.h"
#include "characters/costume.h"
#include "platform/headless/game_fixture.h"

namespace {

constexpr int kChr = 12;

using Rgb = std::array<double, 3>;

struct UniformTest : GameTest {
  Rgb Colour(int coz, int slot) {
    return {g.charR[kChr][coz][slot], g.charG[kChr][coz][slot], g.charB[kChr][coz][slot]};
  }
  // Costume `coz` with the graphic 1 everywhere and a distinct colour in every slot.
  void Fill(int coz) {
    for (int slot = 1; slot < kCostumeSlots; ++slot) {
      g.charLimb[kChr][coz][slot] = 1;
      g.charR[kChr][coz][slot] = Own(slot)[0];
      g.charG[kChr][coz][slot] = Own(slot)[1];
      g.charB[kChr][coz][slot] = Own(slot)[2];
    }
  }
  // No two slots share a colour, and expected values come from this same function, so untouched
  // slots can be compared exactly. Slot 5, for instance, gets about {0.05, 0.1, 0.15}.
  static Rgb Own(int slot) { return {0.01 * slot, 0.02 * slot, 0.03 * slot}; }
  void Widths(int w) {
    for (int limb = 0; limb <= kNoLimbs; ++limb) g.charScale[kChr][limb] = w;
  }
  int& Width(int limb) { return g.charScale[kChr][limb]; }
};

// The limit is held against the width before the step, so one step may overshoot it: 128 gains 5
// and ends at 133, and the next gain is refused. Downwards, 71 loses 4 and ends at 67, while 70
// stays put.
TEST_F(UniformTest, WeightStopsAtItsLimitsTestedBeforeTheStep) {
  Widths(128);
  ChangeWeight(g, kChr, 5, kWeightWhole);
  for (int limb = 1; limb <= kNoLimbs; ++limb) EXPECT_EQ(Width(limb), limb == kHead ? 128 : 133) << limb;
  ChangeWeight(g, kChr, 5, kWeightWhole);
  EXPECT_EQ(Width(kBody), 133);
  // Standing above the upper limit blocks gains but not losses: 133 - 3 = 130.
  ChangeWeight(g, kChr, -3, kWeightWhole);
  EXPECT_EQ(Width(kBody), 130);
  Widths(70);
  ChangeWeight(g, kChr, -1, kWeightWhole);
  EXPECT_EQ(Width(kBody), 70);
  Widths(71);
  ChangeWeight(g, kChr, -4, kWeightUpper);  // a loss on the upper body reaches every limb
  for (int limb = 1; limb <= kNoLimbs; ++limb) EXPECT_EQ(Width(limb), limb == kHead ? 71 : 67) << limb;
}

TEST_F(UniformTest, WeightByPartAndTheLeftSideFollowingTheRight) {
  // A step of 0 only makes the left side match the right.
  Widths(100);
  // Right and left are set apart on purpose. The left hand at 90 has to come back to the right
  // hand's 100, which shows that the right side is the source even where the left is the odd one
  // out.
  Width(kRightBicep) = 111;
  Width(kRightFoot) = 95;
  Width(kLeftHand) = 90;
  ChangeWeight(g, kChr, 0, kWeightWhole);
  EXPECT_EQ(Width(kLeftBicep), 111);
  EXPECT_EQ(Width(kLeftFoot), 95);
  EXPECT_EQ(Width(kLeftHand), 100);
  EXPECT_EQ(Width(kBody), 100);

  int bodyGains = 0, forearmGains = 0;
  for (int i = 0; i < 400; ++i) {
    for (int part : {kWeightUpper, kWeightArms}) {
      Widths(100);
      ChangeWeight(g, kChr, 2, part);
      for (int limb : {+kHips, +kHead, +kRightThigh, +kRightFoot, +kLeftThigh, +kLeftFoot}) {
        ASSERT_EQ(Width(limb), 100) << "part " << part << " limb " << limb;
      }
      ASSERT_EQ(Width(kRightBicep), 102);
      ASSERT_EQ(Width(kLeftBicep), 102);
      if (part == kWeightArms) {
        ASSERT_EQ(Width(kBody), 100);
      }
      if (part == kWeightUpper && Width(kBody) == 102) ++bodyGains;
      if (Width(kRightForearm) == 102) ++forearmGains;
      // One flip serves both forearms: were the left rolled separately, the two would soon differ
      // within these rounds.
      ASSERT_EQ(Width(kLeftForearm), Width(kRightForearm));
    }
  }
  // The body, forearms and hands gain on a coin flip each.
  EXPECT_GT(bodyGains, 150);
  EXPECT_LT(bodyGains, 250);
  // Forearm gains are counted for both parts, 800 flips against the body's 400, so about 400 are
  // expected and the band is twice as wide.
  EXPECT_GT(forearmGains, 300);
  EXPECT_LT(forearmGains, 500);
  // A loss on the arms reaches every arm limb.
  Widths(100);
  ChangeWeight(g, kChr, -2, kWeightArms);
  for (int limb = 1; limb <= kNoLimbs; ++limb) EXPECT_EQ(Width(limb), limb >= kRightBicep ? 98 : 100) << limb;
}

TEST_F(UniformTest, SuitKeepsOnlyItsOwnHeadwearAndIsPlainAllOver) {
  struct Case {
    int headwear, kept;
  } cases[] = {{4, 4}, {7, 7}, {0, 0}, {5, 0}, {22, 0}, {30, 0}};
  // The costume is refilled in each round, so headwear from the round before cannot leak in. The
  // checks after the loop read the costume as its last round left it.
  for (const Case& c : cases) {
    Fill(2);
    g.charLimb[kChr][2][kSlotHeadwear] = c.headwear;
    WearSuit(g, kChr, 2);
    EXPECT_EQ(g.charLimb[kChr][2][kSlotHeadwear], c.kept);
  }
  const int graphics[][2] = {{kHips, 8}, {kBody, 31}, {kRightBicep, 8}, {kRightForearm, 12}, {kRightHand, 1},
                             {kLeftBicep, 8}, {kLeftForearm, 12}, {kLeftHand, 1}, {kRightThigh, 6},
                             {kRightFoot, 21}, {kLeftThigh, 6}, {kLeftFoot, 21}};
  for (const auto& [slot, graphic] : graphics) EXPECT_EQ(g.charLimb[kChr][2][slot], graphic) << slot;
  // The plus signs turn the limb constants into plain ints, as the braced list also holds slot
  // constants and needs one element type.
  for (int slot : {+kHips, kSlotShirt, +kRightBicep, +kRightForearm, kSlotCuff, +kLeftBicep, +kLeftForearm,
                   +kRightThigh, +kRightFoot, kSlotShoe, +kLeftThigh, +kLeftFoot}) {
    EXPECT_EQ(Colour(2, slot), (Rgb{1, 1, 1})) << slot;
  }
  EXPECT_EQ(Colour(2, kBody), Own(kBody));  // the skin under the shirt
  EXPECT_EQ(Colour(2, kLeftHand), Colour(2, kRightHand));
}

TEST_F(UniformTest, JudgeUniformAndItsBuild) {
  struct Case {
    int body, hips, biceps, bodyAfter, bicepsAfter;
  } cases[] = {
      {100, 110, 105, 115, 120}, {100, 110, 125, 115, 125}, {120, 100, 110, 120, 125}, {120, 100, 130, 120, 130}};
  // The body is raised to at least hips + 5, then the biceps to at least the new body + 5; wider
  // limbs stay. With hips 110, body 100 becomes 115 and biceps 105 become 120. Taken from the old
  // body, the biceps would have stopped at 105, so the order matters.
  for (const Case& c : cases) {
    Fill(3);
    Widths(100);
    Width(kBody) = c.body;
    Width(kHips) = c.hips;
    Width(kRightBicep) = Width(kLeftBicep) = c.biceps;
    WearJudgeUniform(g, kChr, 3);
    EXPECT_EQ(Width(kBody), c.bodyAfter);
    EXPECT_EQ(Width(kRightBicep), c.bicepsAfter);
    EXPECT_EQ(Width(kLeftBicep), c.bicepsAfter);
    EXPECT_EQ(Width(kHips), c.hips);
  }
  EXPECT_EQ(g.charLimb[kChr][3][kSlotHeadwear], 22);
  EXPECT_EQ(g.charLimb[kChr][3][kSlotHair], 0);
  EXPECT_EQ(g.charLimb[kChr][3][kBody], 56);
  EXPECT_EQ(Colour(3, kBody), (Rgb{1.65, 1.2, 0.25}));
  EXPECT_EQ(Colour(3, kRightForearm), (Rgb{0.3, 0.2, 0.3}));
  EXPECT_EQ(Colour(3, kLeftHand), (Rgb{0.1, 0.4, 0.1}));
  EXPECT_EQ(Colour(3, kSlotShoe), (Rgb{0.1, 0.4, 0.1}));
  EXPECT_EQ(Colour(3, kLeftFoot), (Rgb{1, 0.75, 1}));
  // Head, beard and the other accessories stay.
  for (int slot : {+kHead, kSlotBeard, kSlotGlove, kSlotPattern}) {
    EXPECT_EQ(g.charLimb[kChr][3][slot], 1) << slot;
    EXPECT_EQ(Colour(3, slot), Own(slot)) << slot;
  }
}

TEST_F(UniformTest, RobotUniformIsOnePaintAllOver) {
  struct Case {
    int colour;
    Rgb paint;
  } cases[] = {{-3, {1, 1, 1}}, {0, {1, 1, 1}}, {-16, {1, 1, 1}}, {2, {1.5, 1.25, 0.5}}, {5, {0.9, 0.9, 1.2}},
               {8, {0.25, 0.25, 0.25}}, {9, Own(kBody)}, {40, Own(kBody)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    // Colours above 8 take their paint from the body, so it needs its own colour back here;
    // otherwise the case for 9 would start from the paint of the case for 8.
    Fill(3);
    WearRobotUniform(g, kChr, 3, c.colour);
    for (int slot = 1; slot <= kNoLimbs; ++slot) {
      if (slot != kHead) {
        EXPECT_EQ(Colour(3, slot), c.paint) << slot;
      }
    }
    EXPECT_EQ(Colour(3, kSlotHeadwear), c.paint);
    EXPECT_EQ(Colour(3, kHead), Own(kHead));
    EXPECT_EQ(Colour(3, kSlotBeard), Own(kSlotBeard));
  }
  const int graphics[][2] = {{kSlotHeadwear, 21}, {kSlotHair, 0}, {kBody, 56}, {kRightBicep, 12},
                             {kLeftForearm, 14}, {kLeftHand, 5}, {kHips, 17}, {kLeftThigh, 19}, {kLeftFoot, 33}};
  for (const auto& [slot, graphic] : graphics) EXPECT_EQ(g.charLimb[kChr][3][slot], graphic) << slot;
}

// The outfits are handed out by costume generation, so they must pass the tests it applies,
// whoever wears them.
TEST_F(UniformTest, EveryOutfitPassesTheGenerationTests) {
  for (int gender : {0, 1}) {
    for (int age : {15, 40}) {
      g.charGender[kChr] = gender;
      g.charAge[kChr] = age;
      Fill(2);
      WearSuit(g, kChr, 2);
      EXPECT_EQ(CostumePasses(g, kChr, 2), 1) << gender << " " << age;
      Fill(3);
      WearJudgeUniform(g, kChr, 3);
      EXPECT_EQ(CostumePasses(g, kChr, 3), 1) << gender << " " << age;
      // Costume 3 still wears the judge uniform at this point. Filling it again lets the robot
      // uniform start from plain slots.
      Fill(3);
      WearRobotUniform(g, kChr, 3, 4);
      EXPECT_EQ(CostumePasses(g, kChr, 3), 1) << gender << " " << age;
    }
  }
}

}  // namespace
