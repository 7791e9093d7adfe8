#include "characters/skin_and_shape.h"

#include <gtest/gtest.h>

#include "characters/costume.h"
#include "platform/headless/game_fixture.h"

namespace {

constexpr int kChr = 4;

struct SkinTest : GameTest {
  void SetColour(int coz, int slot, double r, double gr, double b) {
    g.charR[kChr][coz][slot] = r;
    g.charG[kChr][coz][slot] = gr;
    g.charB[kChr][coz][slot] = b;
  }
  void ExpectColour(int coz, int slot, double r, double gr, double b) {
    SCOPED_TRACE(testing::Message() << "costume " << coz << " slot " << slot);
    EXPECT_NEAR(g.charR[kChr][coz][slot], r, 1e-9);
    EXPECT_NEAR(g.charG[kChr][coz][slot], gr, 1e-9);
    EXPECT_NEAR(g.charB[kChr][coz][slot], b, 1e-9);
  }
  // Every slot of every costume coloured 0.5, 0.5, 0.5, with the limbs given below.
  void Dress(int coz, int head, int hips, int body, int thigh, int foot, int bicep, int forearm, int hand) {
    const int limbs[] = {0, hips, body, head, thigh, foot, thigh, foot, bicep, forearm, hand, bicep, forearm, hand};
    for (int slot = 1; slot < kCostumeSlots; ++slot) {
      g.charLimb[kChr][coz][slot] = slot <= kNoLimbs ? limbs[slot] : 1;
      SetColour(coz, slot, 0.5, 0.5, 0.5);
    }
  }
};

TEST_F(SkinTest, HeadGroupsAndTheDarkSkinTest) {
  struct Case {
    int head;
    double red;
    int group, dark;
  } cases[] = {{1, 1, 0, 0}, {1, 0.89, 0, 1}, {1, 0.9, 0, 0}, {2, 1, 1, 1},  {84, 1.2, 1, 1},
               {29, 1, 2, 1}, {103, 1, 2, 1},  {12, 1, 3, 1},  {101, 1, 3, 1}, {87, 1, 4, 1},
               {82, 1, 5, 1}, {83, 1, 1, 1},   {81, 1, 0, 0}};
  for (const Case& c : cases) {
    g.charLimb[kChr][2][kHead] = c.head;
    g.charR[kChr][2][kHead] = c.red;
    EXPECT_EQ(HeadType(g, kChr, 2), c.group) << c.head;
    EXPECT_EQ(DarkSkinned(g, kChr, 2), c.dark) << c.head << " " << c.red;
  }
}

TEST_F(SkinTest, BareLimbsOfEveryCostumeTakeTheTintOfTheHeadsGroup) {
  struct Case {
    int head;
    double r, gr, b;       // head colour
    double tr, tg, tb;     // the tint every bare limb gets
  } cases[] = {
      {1, 1, 1, 1, 1, 1, 1},
      {82, 1, 1, 1, 1, 1.3, 1.8},
      {4, 0.8, 0.8, 0.8, 0.56, 0.56, 0.56},
      {29, 1, 1, 1, 0.5, 0.45, 0.3},
      {85, 1, 0.8, 0.6, 0.55, 0.4, 0.27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    // Costume 1 all bare skin; costume 2 all garments; costume 3 mixed, with a body 56.
    Dress(1, 5, 1, 10, 1, 34, 17, 16, 1);
    Dress(2, c.head, 3, 56, 5, 29, 6, 5, 4);
    Dress(3, 7, 2, 56, 19, 30, 9, 12, 5);
    SetColour(2, kHead, c.r, c.gr, c.b);
    g.charLimb[kChr][1][kSlotHeadwear] = 26;
    ConsistentSkin(g, kChr, 2);
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      if (limb == kHead) continue;
      ExpectColour(1, limb, c.tr, c.tg, c.tb);
      ExpectColour(2, limb, 0.5, 0.5, 0.5);
    }
    // Heads are never re-tinted, not even the one the tint was taken from.
    ExpectColour(1, kHead, 0.5, 0.5, 0.5);
    ExpectColour(2, kHead, c.r, c.gr, c.b);
    ExpectColour(1, kSlotHeadwear, c.tr * 0.9, c.tg * 0.9, c.tb * 0.9);
    ExpectColour(2, kSlotHeadwear, 0.5, 0.5, 0.5);
    // Foot 29 (costume 2) and 30 (costume 3) keep their own colour and pass the tint to the shoe.
    ExpectColour(2, kSlotShoe, c.tr, c.tg, c.tb);
    ExpectColour(3, kSlotShoe, c.tr, c.tg, c.tb);
    ExpectColour(3, kRightFoot, 0.5, 0.5, 0.5);
    ExpectColour(1, kSlotShoe, 0.5, 0.5, 0.5);
    // Costume 3: bare hips 2 and bicep 9; garment body 56, thigh 19, forearm 12 and hand 5.
    ExpectColour(3, kHips, c.tr, c.tg, c.tb);
    ExpectColour(3, kLeftBicep, c.tr, c.tg, c.tb);
    ExpectColour(3, kBody, 0.5, 0.5, 0.5);
    ExpectColour(3, kLeftThigh, 0.5, 0.5, 0.5);
    ExpectColour(3, kRightForearm, 0.5, 0.5, 0.5);
    ExpectColour(3, kLeftHand, 0.5, 0.5, 0.5);
    ExpectColour(3, kSlotShirt, 0.5, 0.5, 0.5);
  }
}

TEST_F(SkinTest, HipsAndLegsFollowTheBodysCut) {
  struct Case {
    int body, bodyWidth, hips, expected;
  } cases[] = {
      {4, 100, 95, 110},   // broad: hips at least ten wider than the chest
      {24, 100, 110, 110}, {19, 100, 112, 112},
      {1, 100, 105, 100},  // plain or a woman's cut: hips no wider than the chest
      {25, 100, 105, 100}, {7, 120, 130, 120},
      {1, 100, 90, 90},    {25, 100, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "body " << c.body << " hips " << c.hips);
    g.charLimb[kChr][3][kBody] = c.body;
    g.charLimb[kChr][1][kBody] = 4;  // only the costume asked about counts
    for (int limb = 1; limb <= kNoLimbs; ++limb) g.charScale[kChr][limb] = 80 + limb;
    g.charScale[kChr][kBody] = c.bodyWidth;
    g.charScale[kChr][kHips] = c.hips;
    ConsistentBodyShape(g, kChr, 3);
    EXPECT_EQ(g.charScale[kChr][kHips], c.expected);
    const bool changed = c.expected != c.hips;
    for (int limb : {kRightThigh, kRightFoot, kLeftThigh, kLeftFoot}) {
      EXPECT_EQ(g.charScale[kChr][limb], changed ? c.expected : 80 + limb) << limb;
    }
    EXPECT_EQ(g.charScale[kChr][kBody], c.bodyWidth);
    EXPECT_EQ(g.charScale[kChr][kRightBicep], 80 + kRightBicep);
  }
}

}  // namespace
