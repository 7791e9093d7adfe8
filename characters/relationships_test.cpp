/*
 * Checks the relationship table, the roster searches and the choice of a player for an extra human
 * against small hand-built casts. Exact results are compared where the code is deterministic;
 * where it draws odds, many results are counted and compared with a margin well below the expected
 * ratio. The fixtures build on each other: the base one fixes the seed and screen, and the derived
 * one lays out a scene around the user's player.
 */
#include "characters/relationships.h"

#include <gtest/gtest.h>

#include "characters/roster.h"
#include "platform/headless/game_fixture.h"
#include "shell/screens.h"

namespace {

struct RelationshipsTest : GameTest {
  void SetUp() override {
    // The fixed seed makes the counted odds repeatable, and a screen other than the game scene
    // lets every drawn value stand.
    g.rng.Seed(2024);
    g.screen = kScreenLoading;
  }
};

TEST_F(RelationshipsTest, ChangesAreWrittenBothWaysAndTheGameSceneNeverLowersAFriendship) {
  // The pair 2 then 1 appears on two screens: saving stores the 1, while the game scene keeps the
  // 2. Values of 0 and -1 still replace a partnership there.
  struct Case { int screen, before, value, after; } cases[] = {
      {kScreenSave, 2, 1, 1},  {kScreenLoading, -1, 2, 2}, {kScreenGame, 2, 1, 2},  {kScreenGame, 1, 2, 2},
      {kScreenGame, 2, 0, 0},  {kScreenGame, 2, -1, -1},   {kScreenGame, -1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "screen " << c.screen << " " << c.before << " -> " << c.value);
    g.screen = c.screen;
    g.charRelationship[4][9] = g.charRelationship[9][4] = c.before;
    ChangeRelationship(g, 4, 9, c.value);
    EXPECT_EQ(g.charRelationship[4][9], c.after);
    EXPECT_EQ(g.charRelationship[9][4], c.after);
  }
  g.charRelationship[0][5] = g.charRelationship[5][0] = 0;
  ChangeRelationship(g, 0, 5, 1);
  ChangeRelationship(g, 5, 0, 1);
  EXPECT_EQ(g.charRelationship[0][5], 0);
  EXPECT_EQ(g.charRelationship[5][0], 0);
}

TEST_F(RelationshipsTest, ADrawnCastIsSymmetricWithEveryKindOfTie) {
  for (int c = 1; c <= kMaxChars; ++c) {
    g.charGender[c] = c % 7 == 0 ? 1 : 0;
    // Slots 97 to 122 are the wardens, a range the count of warden friendships below relies on;
    // gangs stay within the first 40 slots, where every third character has none.
    g.charRole[c] = c <= 96 ? kRoleInmate : c <= 122 ? kRoleWarden : kRoleCivilian;
    g.charGang[c] = c <= 40 ? c % 3 : 0;
  }
  for (int c = 1; c <= kMaxChars; ++c) GenerateRelationships(g, c);
  int count[4] = {};  // enemies, none, friends, partners
  for (int a = 1; a <= kMaxChars; ++a) {
    for (int b = 1; b <= kMaxChars; ++b) {
      ASSERT_EQ(g.charRelationship[a][b], g.charRelationship[b][a]) << a << " " << b;
      const int v = g.charRelationship[a][b];
      ASSERT_TRUE(v >= -1 && v <= 2) << v;
      // Shifts the values -1 to 2 onto the indexes 0 to 3.
      ++count[v + 1];
    }
  }
  for (int k = 0; k < 4; ++k) EXPECT_GT(count[k], 0) << k;
  // Wardens befriend each other on a coin at each of the pair's two turns.
  int wardenFriends = 0, wardenPairs = 0;
  for (int a = 97; a <= 122; ++a) {
    for (int b = a + 1; b <= 122; ++b) {
      ++wardenPairs;
      wardenFriends += g.charRelationship[a][b] >= 1;
    }
  }
  // 26 wardens make 325 pairs. Two coins would befriend about three quarters of them, some 244,
  // while a single coin would give only about half, so the check needs at least 163.
  EXPECT_GT(wardenFriends * 2, wardenPairs);
}

TEST_F(RelationshipsTest, FindCharacterTakesTheHighestSlotAndNeverTheScratchCharacter) {
  g.no_plays = 5;
  g.pChar = {};
  // Slots 1 and 3 both hold character 0, so the search for 0 below would find a slot if it were
  // not turned away first.
  g.pChar[1] = 0;
  g.pChar[2] = 14;
  g.pChar[4] = 14;
  g.pChar[5] = 3;
  EXPECT_EQ(FindCharacter(g, 14), 4);
  EXPECT_EQ(FindCharacter(g, 3), 5);
  EXPECT_EQ(FindCharacter(g, 0), 0);
  EXPECT_EQ(FindCharacter(g, 99), 0);
}

TEST_F(RelationshipsTest, FindBestCharByBlockOrAcrossThePrison) {
  g.no_chars = 8;
  // slot: role, home, location, strength, dead
  const int rows[9][5] = {{0, 0, 0, 0, 0},        {kRoleInmate, 3, 3, 80, 0}, {kRoleInmate, 3, 5, 88, 1},
                          {kRoleInmate, 3, 3, 88, 0}, {kRoleInmate, 3, 0, 95, 0}, {kRoleInmate, 2, 2, 90, 0},
                          {kRoleWarden, 3, 3, 89, 0}, {kRoleCivilian, 3, 7, 99, 0}, {kRoleWarden, 9, 9, 60, 0}};
  // In block 3, slot 4 has the highest strength of the inmates but location 0 keeps it out, and
  // the stronger warden in slot 6 does not count there. That leaves slots 2 and 3 tied at 88.
  for (int c = 1; c <= 8; ++c) {
    g.charRole[c] = rows[c][0];
    g.charHome[c] = rows[c][1];
    g.charLocation[c] = rows[c][2];
    g.charStat[c][kStatStrength] = rows[c][3];
    g.charDead[c] = rows[c][4];
  }
  EXPECT_EQ(FindBestChar(g, kStatStrength, 3), 2) << "ties go to the lower slot; the dead still count";
  EXPECT_EQ(FindBestChar(g, kStatStrength, 0), 5) << "inmates and wardens, no civilians";
  EXPECT_EQ(FindBestChar(g, kStatStrength, 1), 0);
  // Eligible characters exist for both of these calls, so the 0 comes from the range check on the
  // category.
  EXPECT_EQ(FindBestChar(g, 5, 0), 0);
  EXPECT_EQ(FindBestChar(g, 0, 3), 0);
}

struct IncludeHumanTest : RelationshipsTest {
  // The user's inmate at slot 1 and, after it, one computer player of each given role.
  void Scene(std::initializer_list<int> roles) {
    g.gamChar = 1;
    g.matchPlayer = 1;
    g.no_plays = 0;
    Add(kRoleInmate, 1);
    for (int role : roles) Add(role, 0);
  }
  void Add(int role, int control) {
    const int p = ++g.no_plays;
    g.pChar[p] = p;
    g.pRole[p] = role;
    g.pControl[p] = control;
    // Team 0 and a home outside the cell blocks switch off the team and block rules, leaving role,
    // regard and control to decide.
    g.pTeam[p] = 0;
    g.charHome[p] = 9;
  }
  // How often each slot is chosen over many calls.
  std::array<int, 8> Picks(int calls) {
    std::array<int, 8> picks{};
    // Index 0 counts the calls that found nobody.
    for (int n = 0; n < calls; ++n) ++picks[IncludeHuman(g)];
    return picks;
  }
};

TEST_F(IncludeHumanTest, NobodyWhenEveryPlayerIsHuman) {
  Scene({kRoleInmate, kRoleWarden});
  g.optMultiplayer = 1;
  g.pControl[2] = g.pControl[3] = 2;
  EXPECT_EQ(IncludeHuman(g), 0);
  g.no_plays = 0;
  EXPECT_EQ(IncludeHuman(g), 0);
}

TEST_F(IncludeHumanTest, VersusFavoursTheOtherSideAndCoopTheSameSide) {
  Scene({kRoleInmate, kRoleWarden});
  g.optMultiplayer = 1;
  std::array<int, 8> picks = Picks(400);
  EXPECT_EQ(picks[1], 0) << "the user's own player is human";
  // The fellow inmate passes one draw in eleven and the warden passes each time, so 400 calls
  // should give about 33 against 367.
  EXPECT_GT(picks[3], picks[2] * 4);
  g.optMultiplayer = 2;
  picks = Picks(400);
  EXPECT_GT(picks[2], picks[3] * 4);
  EXPECT_EQ(picks[0], 0);
}

TEST_F(IncludeHumanTest, VersusShunsFriendsAndCoopShunsEnemies) {
  Scene({kRoleWarden, kRoleWarden});
  // Only the candidate's regard for the user is set, because that is the direction the odds read.
  g.charRelationship[2][1] = 1;
  g.charRelationship[3][1] = -1;
  g.optMultiplayer = 1;
  std::array<int, 8> picks = Picks(400);
  EXPECT_GT(picks[3], picks[2] * 4);
  g.optMultiplayer = 2;
  picks = Picks(400);
  // Co-op refuses both wardens by role equally often, and the enemy must also pass a one in six
  // draw. The expected ratio is therefore 6 to 1, lower than the 11 to 1 in versus, hence the
  // smaller factor.
  EXPECT_GT(picks[2], picks[3] * 2);
}

}  // namespace
