/*
 * Checks who a gang admits and how joining or leaving it changes costumes, stance and
 * relationships. Each test starts from twelve identical inmates dressed by the fixture, changes
 * the few fields a rule reads, and calls the gang functions directly. The results are read back
 * from the roster arrays in the shared game state. Within a test the calls build on each other, so
 * the order of joins decides who befriends or resents whom.
 */
#include "characters/gang_looks.h"

#include <gtest/gtest.h>

#include "characters/costume.h"
#include "characters/relationships.h"
#include "characters/roster.h"
#include "characters/skin_and_shape.h"
#include "platform/headless/game_fixture.h"
#include "shell/screens.h"

namespace {

constexpr int kBody = 2, kHeadSlot = 3, kRightBicep = 8, kRightForearm = 9, kLeftBicep = 11, kLeftForearm = 12;

struct GangLooksTest : GameTest {
  void SetUp() override {
    g.rng.Seed(77);
    LoadGangNames(g);
    // Away from the game scene JoinGang returns after the friendships, so no stat, morale or scene
    // figure changes and no player has to be loaded.
    g.screen = kScreenSave;  // off the game scene
    g.no_chars = 12;
    for (int c = 1; c <= g.no_chars; ++c) Dress(c, 0, kRoleInmate);
  }

  // A plain character: a man of the given role in graphic 1 everywhere, hair 5, no headwear.
  void Dress(int c, int gender, int role) {
    g.charGender[c] = gender;
    g.charRole[c] = role;
    g.charGang[c] = 0;
    g.charStance[c] = 1;
    for (int coz = 1; coz <= 3; ++coz) {
      for (int slot = 1; slot < kCostumeSlots; ++slot) {
        g.charLimb[c][coz][slot] = 1;
        g.charR[c][coz][slot] = g.charG[c][coz][slot] = g.charB[c][coz][slot] = 1;
      }
      g.charLimb[c][coz][kSlotHair] = 5;
      g.charLimb[c][coz][kSlotHeadwear] = 0;
      g.charLimb[c][coz][kSlotBeard] = 0;
    }
  }
};

TEST_F(GangLooksTest, AdmissionBySkinAndGender) {
  // The reds 0.89 and 0.9 sit on either side of the second gang's limit, which refuses values
  // below 0.9. Gang 0 and gangs without a rule admit anyone.
  struct Case { int gang, gender, head; double red; int viable; } cases[] = {
      {7, 1, 1, 1.0, 0},   {7, 0, 1, 1.0, 1},  {2, 0, 1, 0.89, 0}, {2, 0, 1, 0.9, 1}, {2, 0, 2, 1.0, 0},
      {3, 0, 1, 1.0, 0},   {3, 0, 29, 1.0, 1}, {1, 1, 85, 0.5, 1}, {5, 1, 1, 0.5, 1}, {0, 1, 1, 0.5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gang " << c.gang << " head " << c.head << " red " << c.red);
    g.charGender[1] = c.gender;
    g.charLimb[1][1][kHeadSlot] = c.head;
    g.charR[1][1][kHeadSlot] = c.red;
    EXPECT_EQ(GangViable(g, 1, c.gang), c.viable);
  }
}

TEST_F(GangLooksTest, TattoosSwapTorsoAndArmsAndTheLeftArmFollowsOnlyAChange) {
  struct Case { int gender, body, bicep, forearm, inkedBody, inkedBicep, inkedForearm, plainBody, plainBicep, plainForearm; };
  // Removing ink does not undo applying it, because several plain graphics share one tattooed
  // form. In the first row body 10 becomes 14 and comes back as 12, and bicep 3 becomes 2 and
  // comes back as 1.
  const Case cases[] = {
      {0, 10, 3, 16, 14, 2, 17, 12, 1, 16},
      {0, 0, 17, 3, 3, 2, 4, 1, 1, 3},
      {0, 11, 5, 5, 15, 5, 5, 13, 5, 5},
      {1, 3, 1, 1, 3, 2, 2, 1, 1, 1},  // a woman's torso is never inked but loses ink it has
      {1, 10, 2, 2, 10, 2, 2, 10, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "body " << c.body << " gender " << c.gender);
    g.charGender[1] = c.gender;
    auto& limb = g.charLimb[1][2];
    limb[kBody] = c.body;
    limb[kRightBicep] = c.bicep;
    limb[kRightForearm] = c.forearm;
    // No swap produces 9, so a left arm still holding it proves that the right arm's graphic
    // matched no case and neither side was written.
    limb[kLeftBicep] = 9;
    limb[kLeftForearm] = 9;
    ApplyTattoos(g, 1, 2);
    EXPECT_EQ(limb[kBody], c.inkedBody);
    EXPECT_EQ(limb[kRightBicep], c.inkedBicep);
    EXPECT_EQ(limb[kRightForearm], c.inkedForearm);
    EXPECT_EQ(limb[kLeftBicep], c.inkedBicep != c.bicep ? c.inkedBicep : 9);
    EXPECT_EQ(limb[kLeftForearm], c.inkedForearm != c.forearm ? c.inkedForearm : 9);
    RemoveTattoos(g, 1, 2);
    EXPECT_EQ(limb[kBody], c.plainBody);
    EXPECT_EQ(limb[kRightBicep], c.plainBicep);
    EXPECT_EQ(limb[kRightForearm], c.plainForearm);
    EXPECT_EQ(g.charLimb[1][1][kBody], 1) << "other costumes untouched";
  }
}

TEST_F(GangLooksTest, HeadwearGangSignsComeAndGoOnTheConformedCostumes) {
  // The second gang shaves costume 1 and hats it; the civilian clothes wait for release.
  JoinGang(g, 1, 2);
  EXPECT_EQ(g.charGang[1], 2);
  EXPECT_EQ(g.charLimb[1][1][kSlotHair], 0);
  EXPECT_EQ(g.charLimb[1][1][kSlotHeadwear], 7);
  EXPECT_EQ(g.charLimb[1][2][kSlotHair], 5);
  EXPECT_EQ(g.charLimb[1][2][kSlotHeadwear], 0);
  // Tattoos go on all three costumes even for an inmate, while the headwear and shaving stop at
  // costume 1.
  for (int coz = 1; coz <= 3; ++coz) EXPECT_EQ(g.charLimb[1][coz][kBody], 3) << coz;
  JoinGang(g, 1, 0);
  EXPECT_EQ(g.charGang[1], 0);
  // The shaved hair is not stored anywhere, so leaving removes the headwear but cannot bring style
  // 5 back.
  EXPECT_EQ(g.charLimb[1][1][kSlotHair], 0);
  EXPECT_EQ(g.charLimb[1][1][kSlotHeadwear], 0);
  for (int coz = 1; coz <= 3; ++coz) EXPECT_EQ(g.charLimb[1][coz][kBody], 1) << coz;

  // A warden of the fourth gang wears its headwear in both costumes 1 and 2, never in uniform.
  Dress(2, 0, kRoleWarden);
  JoinGang(g, 2, 4);
  EXPECT_EQ(g.charLimb[2][1][kSlotHeadwear], 16);
  EXPECT_EQ(g.charLimb[2][2][kSlotHeadwear], 16);
  EXPECT_EQ(g.charLimb[2][3][kSlotHeadwear], 0);
}

TEST_F(GangLooksTest, LegSignsByRoleAndTheStanceThatGoesWithThem) {
  Dress(3, 0, kRoleCivilian);
  JoinGang(g, 3, 7);
  EXPECT_EQ(g.charLimb[3][1][1], 7);
  EXPECT_EQ(g.charLimb[3][1][4], 2);
  EXPECT_EQ(g.charLimb[3][1][6], 2);
  EXPECT_EQ(g.charLimb[3][2][1], 10);
  EXPECT_EQ(g.charLimb[3][2][4], 4);
  EXPECT_EQ(g.charStance[3], 6);
  JoinGang(g, 4, 7);
  EXPECT_EQ(g.charLimb[4][1][1], 7);
  EXPECT_EQ(g.charLimb[4][2][1], 1) << "an inmate's civilian clothes stay plain";
  RemoveGangSigns(g, 3, 7);
  EXPECT_EQ(g.charLimb[3][1][1], 7);
  // Removal puts on a fixed leg set instead of the earlier one: the lower legs were 1 before and
  // during membership, and are 19 now.
  EXPECT_EQ(g.charLimb[3][1][5], 19);
  EXPECT_EQ(g.charLimb[3][1][7], 19);
  EXPECT_EQ(g.charLimb[3][2][6], 9);
  EXPECT_EQ(g.charStance[3], 1);
}

TEST_F(GangLooksTest, DyedHairReachesCostumeTwoAndLeavingLeavesBothBald) {
  g.charLimb[5][1][kSlotHair] = 0;
  JoinGang(g, 5, 8);
  const int style = g.charLimb[5][1][kSlotHair];
  EXPECT_TRUE(style == 115 || style == 116) << style;
  // An inmate's signs stop at costume 1, but the eighth gang's step copies the finished hair to
  // costume 2 itself, replacing style 5 there.
  EXPECT_EQ(g.charLimb[5][2][kSlotHair], style);
  EXPECT_EQ(g.charR[5][2][kSlotHair], g.charR[5][1][kSlotHair]);
  JoinGang(g, 5, 0);
  for (int coz = 1; coz <= 2; ++coz) {
    EXPECT_EQ(g.charLimb[5][coz][kSlotHair], 0);
    EXPECT_EQ(g.charR[5][coz][kSlotHair], 1);
  }
}

TEST_F(GangLooksTest, MembersBefriendTheJoinerAndTurnOnTheDeserter) {
  g.gamChar = 1;
  JoinGang(g, 2, 7);
  JoinGang(g, 3, 7);
  JoinGang(g, 1, 7);
  // The seventh gang passes 2 to ChangeRelationship where the others pass 1, hence partners here
  // and plain friends in the first gang below.
  EXPECT_EQ(g.charRelationship[1][2], kPartner);
  EXPECT_EQ(g.charRelationship[3][1], kPartner);
  EXPECT_EQ(g.charRelationship[1][1], 0) << "the joiner is not its own partner";
  JoinGang(g, 4, 1);
  JoinGang(g, 4, 1);  // re-joining repeats the friendship, not the leaving
  EXPECT_EQ(g.charRelationship[4][4], 0);

  // Any value other than 0 counts as a pending conversation, which the deserter's code 129 must
  // not overwrite.
  g.charPromo[3] = 500;
  JoinGang(g, 1, 1);  // the user deserts the seventh gang for the first
  EXPECT_EQ(g.charRelationship[2][1], -1);
  EXPECT_EQ(g.charRelationship[1][2], kPartner) << "the deserter's own view stays";
  EXPECT_EQ(g.charPromo[2], 129);
  EXPECT_EQ(g.charPromo[3], 500) << "a member with something to say keeps it";
  EXPECT_EQ(g.charRelationship[1][4], 1);
  EXPECT_EQ(g.charRelationship[4][1], 1);

  // With nothing pending, only the expulsion code can keep this member silent; the goodwill is
  // still lost.
  g.charPromo[4] = 0;
  g.matchPromo = 130;  // thrown out by the gang itself: nobody confronts the user
  JoinGang(g, 1, 0);
  EXPECT_EQ(g.charRelationship[4][1], -1);
  EXPECT_EQ(g.charPromo[4], 0);
}

}  // namespace
