/*
 * Checks the clamping of a character's numbers by CheckStatLimits and the partial copy made by
 * CopyCharacter. Both tests write fields of g directly, make the call and read the fields back.
 */
#include "characters/roster.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"

namespace {

using RosterTest = GameTest;

// Stats are held to 50..99, while health and mind share the wider range 0..10000. So 120 becomes
// 99 as a stat but stays 120 as health, and -30 becomes 50 and 0.
TEST_F(RosterTest, StatLimitsBringStatsHealthAndMindIntoRange) {
  struct Case { int value, stat, health; } cases[] = {
      {120, 99, 120}, {-30, 50, 0}, {49, 50, 49}, {50, 50, 50}, {99, 99, 99}, {10001, 99, 10000}, {12000, 99, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    for (int s = kStatReputation; s <= kStatAgility; ++s) g.charStat[9][s] = c.value;
    g.charHealth[9] = c.value;
    g.charMind[9] = c.value;
    CheckStatLimits(g, 9);
    for (int s = kStatReputation; s <= kStatAgility; ++s) EXPECT_EQ(g.charStat[9][s], c.stat);
    EXPECT_EQ(g.charHealth[9], c.health);
    EXPECT_EQ(g.charMind[9], c.health);
  }
}

TEST_F(RosterTest, CopyCharacterCopiesTheEditablePartOnly) {
  g.charName[7] = "Vic Moss";
  // The target gets a name of its own so that the trace check at the end can tell when it was
  // replaced.
  g.charName[0] = "Scratch";
  g.charGender[7] = 1;
  g.charAge[7] = 44;
  g.charRole[7] = kRoleWarden;
  g.charGang[7] = 3;
  g.charHome[7] = 9;
  g.charStat[7][kStatAgility] = 88;
  g.charScale[7][0] = 110;
  g.charScale[7][13] = 95;
  g.charLimb[7][3][3] = 42;  // the head is copied with the rest
  g.charB[7][2][31] = 0.25;
  g.charStance[7] = 4;
  g.charWalk[7] = 2;
  g.charAttack[7][0] = 6;
  g.charCrush[7][5] = 3;
  g.charMove[7][16] = 160;
  g.charGroundMove[7][2][4] = 8;
  g.charCrime[7] = 12;
  g.charCell[7] = 5;
  g.charRelationship[7][20] = 2;
  g.charPromo[7] = 300;
  g.charLocation[7] = 4;
  g.charHealth[7] = 5000;
  // The target's cell and relationship differ from the source's 5 and 2, so a field copied by
  // mistake cannot pass as one that was kept.
  g.charCell[0] = 11;
  g.charRelationship[0][20] = -1;

  CopyCharacter(g, 7, 0);
  EXPECT_EQ(g.charName[0], "Vic Moss");
  EXPECT_EQ(g.charGender[0], 1);
  EXPECT_EQ(g.charAge[0], 44);
  EXPECT_EQ(g.charRole[0], kRoleWarden);
  EXPECT_EQ(g.charGang[0], 3);
  EXPECT_EQ(g.charHome[0], 9);
  EXPECT_EQ(g.charStat[0][kStatAgility], 88);
  // Compares the whole row, index 0 included, not just the two widths set above.
  EXPECT_EQ(g.charScale[0], g.charScale[7]);
  EXPECT_EQ(g.charLimb[0], g.charLimb[7]);
  EXPECT_EQ(g.charB[0], g.charB[7]);
  EXPECT_EQ(g.charStance[0], 4);
  EXPECT_EQ(g.charWalk[0], 2);
  EXPECT_EQ(g.charAttack[0][0], 6);
  EXPECT_EQ(g.charCrush[0][5], 3);
  EXPECT_EQ(g.charMove[0][16], 160);
  EXPECT_EQ(g.charGroundMove[0][2][4], 8);
  // Crime, cell, relationships, the pending conversation and the scene state stay the target's.
  EXPECT_EQ(g.charCrime[0], 0);
  EXPECT_EQ(g.charCell[0], 11);
  EXPECT_EQ(g.charRelationship[0][20], -1);
  EXPECT_EQ(g.charPromo[0], 0);
  EXPECT_EQ(g.charLocation[0], 0);
  EXPECT_EQ(g.charHealth[0], 0);
  for (int coz = 1; coz <= 3; ++coz) {
    // Both names read Vic Moss because the name is copied before the costume lines are traced; in
    // the other order they would end in Scratch.
    EXPECT_TRUE(platform.HasTrace("Copying Vic Moss's #" + std::to_string(coz) + " costume to Vic Moss"));
  }
}

}  // namespace
