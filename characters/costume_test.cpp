/*
 * Checks the small costume operations one at a time, mostly with tables of inputs and expected
 * results. Fill gives each slot a value and colours that reveal which costume and slot they came
 * from, so a copy that takes too much, too little or the wrong slot shows up. The cases write
 * straight into the character arrays, call one operation and read the same arrays back. Each case
 * therefore sets every slot its operation depends on, since earlier cases leave their results
 * behind.
 */
#include "characters/costume.h"

#include <gtest/gtest.h>

#include <set>

#include "characters/limb_table.h"
#include "platform/headless/game_fixture.h"

namespace {

struct CostumeTest : GameTest {
  // A costume whose every slot holds a distinct value and colour.
  void Fill(int chr, int coz, int base) {
    // Base 200 gives slot 14 the graphic 214, red 200.14, green 200.28 and blue 200.42. These are
    // markers for telling copies apart, not graphics or colours meant to be drawn.
    for (int slot = 1; slot < kCostumeSlots; ++slot) {
      g.charLimb[chr][coz][slot] = base + slot;
      g.charR[chr][coz][slot] = base + slot * 0.01;
      g.charG[chr][coz][slot] = base + slot * 0.02;
      g.charB[chr][coz][slot] = base + slot * 0.03;
    }
  }
};

TEST_F(CostumeTest, HeadwearGivesWayToHairThatDoesNotFitUnderIt) {
  // A clash is settled by clearing one side: the headwear normally, the hair when the headwear is
  // 14 or 22. Hair 139 and 140 stand on either side of the rule for headwear 30, as only 139 is
  // too big.
  struct Case { int hair, headwear, hairAfter, headwearAfter; } cases[] = {
      {30, 5, 30, 0},     // a hat over hair too big for it goes
      {30, 22, 0, 22},    // headwear that replaces the hair takes its place instead
      {139, 14, 0, 14},
      {10, 5, 10, 5},     // hair that fits keeps the hat
      {0, 1, 0, 1},       // bald fits anything
      {30, 4, 30, 4},     // headwear that does not sit on the hair
      {139, 30, 139, 0},
      {140, 30, 140, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hair " << c.hair << " headwear " << c.headwear);
    g.charLimb[3][2][kSlotHair] = c.hair;
    g.charLimb[3][2][kSlotHeadwear] = c.headwear;
    CheckHeadwear(g, 3, 2);
    EXPECT_EQ(g.charLimb[3][2][kSlotHair], c.hairAfter);
    EXPECT_EQ(g.charLimb[3][2][kSlotHeadwear], c.headwearAfter);
  }
}

TEST_F(CostumeTest, HatHairFollowsTheSetOfHairstylesTooBigForAHat) {
  const std::set<int> tooBig = {13, 14, 15, 16, 17, 18, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 47, 48,
                                51, 52, 53, 54, 55, 56, 61, 62, 63, 64, 75, 76, 83, 84, 85, 86, 87, 88,
                                89, 90, 117, 118, 119, 120, 124, 127, 128, 131, 132, 133, 134, 135, 137, 139};
  // The sweep starts at 0, so baldness is checked too and must count as fitting.
  for (int h = 0; h <= kNoHairstyles; ++h) EXPECT_EQ(HatHair(h), tooBig.count(h) ? 0 : 1) << h;
}

TEST_F(CostumeTest, GenderConformingRecutsBodyAndBiceps) {
  // The bicep rule is separate from the body rule: a woman's bicep 1 becomes 17 even where her
  // body stays, as with body 25, while 2, 3 and 4 are kept. A man's biceps stay as they are.
  struct Case { int gender, body, bicep, bodyAfter, bicepAfter; } cases[] = {
      {1, 10, 1, 8, 17}, {1, 16, 2, 8, 2},  {1, 13, 1, 9, 17}, {1, 57, 3, 18, 3}, {1, 20, 1, 18, 17},
      {1, 36, 1, 25, 17}, {1, 22, 1, 25, 17},
      {1, 25, 1, 25, 17},  // already a woman's cut: no row matches twice
      {1, 30, 4, 30, 4},   {0, 6, 1, 10, 1},  {0, 9, 1, 11, 1},  {0, 18, 1, 20, 1}, {0, 25, 1, 27, 1},
      {0, 3, 1, 3, 1},     {0, 27, 1, 27, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gender " << c.gender << " body " << c.body);
    g.charGender[4] = c.gender;
    g.charLimb[4][1][kBody] = c.body;
    g.charLimb[4][1][kRightBicep] = c.bicep;
    g.charLimb[4][1][kLeftBicep] = c.bicep;
    ConformToGender(g, 4, 1);
    EXPECT_EQ(g.charLimb[4][1][kBody], c.bodyAfter);
    EXPECT_EQ(g.charLimb[4][1][kRightBicep], c.bicepAfter);
    EXPECT_EQ(g.charLimb[4][1][kLeftBicep], c.bicepAfter);
  }
  // A man's shirt on a woman becomes one of her two cuts, each drawn in turn.
  std::set<int> seen;
  g.charGender[4] = 1;
  // Sixty rounds give each of the bodies 0 to 5 ten turns. The set must come out as exactly 6 and
  // 7, so both cuts have to be drawn and no other may appear.
  for (int i = 0; i < 60; ++i) {
    g.charLimb[4][1][kBody] = i % 6;
    ConformToGender(g, 4, 1);
    seen.insert(g.charLimb[4][1][kBody]);
  }
  EXPECT_EQ(seen, (std::set<int>{6, 7}));
}

TEST_F(CostumeTest, CostumeCopyWithoutAppearanceKeepsTheWearersFaceAndSuitsIt) {
  g.charName[5] = "Ann Smith";
  g.charName[6] = "Rita Bell";
  Fill(5, 1, 100);
  Fill(6, 2, 200);
  g.charLimb[5][1][kBody] = 3;             // a man's cut
  g.charLimb[5][1][kSlotHeadwear] = 5;     // a hat that needs small hair
  g.charLimb[6][2][kSlotHair] = 30;        // the target's hair is too big for it
  g.charGender[6] = 1;

  // The copy comes first and the fitting second: the hat arrives, meets the wearer's own hair 30
  // and is taken off, and body 3 is recut for a woman.
  CopyCostume(g, 5, 1, 6, 2, 0);
  EXPECT_TRUE(platform.HasTrace("Copying Ann Smith's #1 costume to Rita Bell"));
  for (int slot = 1; slot < kCostumeSlots; ++slot) {
    SCOPED_TRACE(slot);
    const bool face = slot == kHead || slot == kSlotHair || slot == kSlotBeard;
    // These two slots are changed by the fitting and are checked after the loop. The biceps need
    // no exception, because their copied values, 108 and 111, are not the 1 that gets recut.
    if (slot == kBody || slot == kSlotHeadwear) continue;
    EXPECT_EQ(g.charLimb[6][2][slot], face ? (slot == kSlotHair ? 30 : 200 + slot) : 100 + slot);
    EXPECT_EQ(g.charR[6][2][slot], face ? 200 + slot * 0.01 : 100 + slot * 0.01);
    EXPECT_EQ(g.charB[6][2][slot], face ? 200 + slot * 0.03 : 100 + slot * 0.03);
  }
  EXPECT_EQ(g.charLimb[6][2][kSlotHeadwear], 0);
  EXPECT_TRUE(g.charLimb[6][2][kBody] == 6 || g.charLimb[6][2][kBody] == 7);
  EXPECT_EQ(g.charR[6][2][kSlotHeadwear], 100 + kSlotHeadwear * 0.01);  // colours stay

  // From the scratch character, or with the appearance, the copy is taken as it is.
  struct Case { int source, appearance; } cases[] = {{0, 0}, {0, 1}, {5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "source " << c.source << " appearance " << c.appearance);
    Fill(c.source, 1, 100);
    g.charLimb[c.source][1][kBody] = 3;
    g.charLimb[c.source][1][kSlotHeadwear] = 5;
    // The target is refilled for each case, as the previous copy has overwritten it.
    Fill(6, 2, 200);
    g.charLimb[6][2][kSlotHair] = 30;
    CopyCostume(g, c.source, 1, 6, 2, c.appearance);
    EXPECT_EQ(g.charLimb[6][2][kBody], 3);
    // With source 0 and no appearance, hat 5 stays even over the target's own hair 30, which shows
    // that the fitting step was skipped.
    EXPECT_EQ(g.charLimb[6][2][kSlotHeadwear], 5);
    // The appearance flag alone decides the head, whatever the source: 103 when it is copied, 203
    // when it is kept.
    EXPECT_EQ(g.charLimb[6][2][kHead], c.appearance ? 100 + kHead : 200 + kHead);
  }
}

TEST_F(CostumeTest, CopyLimbWearsTwoRightThighCutsAsTheirLeftTwins) {
  // The change of cut runs one way only: 13 becomes 6 from right thigh to left, but stays 13 from
  // left to right, and bicep 14 is no thigh and stays 14.
  struct Case { int from, to, value, copied; bool replace; } cases[] = {
      {kRightThigh, kLeftThigh, 13, 6, false}, {kRightThigh, kLeftThigh, 14, 5, true},
      {kRightThigh, kLeftThigh, 7, 7, true},   {kLeftThigh, kRightThigh, 13, 13, false},
      {kRightBicep, kLeftBicep, 14, 14, true}, {kSlotShirt, kSlotSleeve, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " value " << c.value);
    g.charLimb[2][1][c.from] = c.value;
    g.charR[2][1][c.from] = 0.4;
    g.charG[2][1][c.from] = 0.5;
    g.charB[2][1][c.from] = 0.6;
    // The target starts at 1 in each channel, so 0.4, 0.5 and 0.6 can only have come from the
    // copy.
    ResetColour(g, 2, 3, c.to);
    g.charScale[2].fill(70);
    // Widths exist for limbs only, so the shirt slot, 27, must not be used as an index here. The
    // odd 60 among the 70s shows whether a width was carried over.
    if (c.from <= kNoLimbs) g.charScale[2][c.from] = 60;
    const auto widths = g.charScale[2];
    CopyLimb(g, 2, 1, c.from, 3, c.to, c.replace ? 1 : 0, 0);
    EXPECT_EQ(g.charLimb[2][3][c.to], c.copied);
    EXPECT_EQ(g.charR[2][3][c.to], 0.4);
    EXPECT_EQ(g.charG[2][3][c.to], 0.5);
    EXPECT_EQ(g.charB[2][3][c.to], 0.6);
    // Only a limb rebuilt as a sprite takes its twin's width; an accessory has none.
    if (c.replace && c.to <= kNoLimbs) {
      // Widths belong to the character and not to a costume, so this copy into costume 3 changes
      // the limb's width in all three.
      EXPECT_EQ(g.charScale[2][c.to], 60);
    } else {
      EXPECT_EQ(g.charScale[2], widths);
    }
  }
}

TEST_F(CostumeTest, ColourCopyAndReset) {
  Fill(1, 2, 0);
  CopyColour(g, 1, 2, kSlotShirt, kSlotSleeve);
  EXPECT_EQ(g.charG[1][2][kSlotSleeve], kSlotShirt * 0.02);
  // Only the colour moves; the sleeve keeps its own graphic, 15.
  EXPECT_EQ(g.charLimb[1][2][kSlotSleeve], kSlotSleeve);
  ResetColour(g, 1, 2, kSlotShirt);
  EXPECT_EQ(g.charR[1][2][kSlotShirt], 1);
  EXPECT_EQ(g.charG[1][2][kSlotShirt], 1);
  EXPECT_EQ(g.charB[1][2][kSlotShirt], 1);
  // The sleeve holds its own copy of the colour, so resetting the shirt leaves it at 0.27.
  EXPECT_EQ(g.charR[1][2][kSlotSleeve], kSlotShirt * 0.01);
}

TEST_F(CostumeTest, TheFilesCarryTheTwentyThreeSlotsThatAreNotRemoved) {
  std::set<int> kept;
  for (int slot = 1; slot < kCostumeSlots; ++slot) {
    if (RemovedAccessory(slot) == 0) kept.insert(slot);
  }
  // Comparing sets catches a slot missing from either side, but would hide a slot listed twice in
  // kKeptSlots; the count of 23 below rules that out.
  EXPECT_EQ(kept, std::set<int>(std::begin(kKeptSlots), std::end(kKeptSlots)));
  EXPECT_EQ(kept.size(), 23u);
  // The other eight of the 31 slots must each answer 1, so that the sum is also their number.
  EXPECT_EQ(RemovedAccessory(16) + RemovedAccessory(17) + RemovedAccessory(19) + RemovedAccessory(20) +
                RemovedAccessory(21) + RemovedAccessory(23) + RemovedAccessory(25) + RemovedAccessory(29),
            8);
}

}  // namespace
