/*
 * Runs character generation and the background reset on a headless game with a fixed random seed,
 * and checks mostly ranges, rotor results and copies rather than exact draws. GenerationTest does
 * the loading and can build a full cast of 150; ResetTest adds one generated character copied over
 * slots 2 to 20, so that its tests can call the reset by itself. The rotors live in the game state
 * and carry over from call to call, so a test that predicts a home either saves them in RotorState
 * before generating or sets them to a known value first.
 */
#include "characters/character_generation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/compatibility.h"
#include "characters/costume.h"
#include "characters/limb_table.h"
#include "characters/names.h"
#include "characters/roster.h"
#include "platform/headless/game_fixture.h"
#include "shell/location_table.h"
#include "shell/screens.h"

namespace {

constexpr int kHeadSlot = 3;

// The role the generator gives a slot of its own accord.
int ExpectedRole(int slot) {
  // Slot 0 falls in this range too, so the scratch slot counts as an inmate. Slot 97 is the first
  // warden and 123 the first civilian.
  if (slot <= 96) return kRoleInmate;
  if (slot <= 122) return kRoleWarden;
  return kRoleCivilian;
}

struct GenerationTest : GameTest {
  void SetUp() override {
    g.rng.Seed(31337);
    LoadLocations(g);
    LoadNames(g);
    LoadLimbs(g);
    ResetRoster(g);
    g.screen = kScreenLoading;
    // Slot 5 is an inmate by its number, so the reset's rule that the user's character is an
    // inmate agrees with ExpectedRole.
    g.gamChar = 5;
  }

  // A cast built the way the loading chain builds one: each slot generated while the roster
  // holds only the slots before it, then every move slot given an index a generated character
  // never keeps, as a cast file may.
  void BuildCast() {
    for (int c = 1; c <= kMaxChars; ++c) {
      // For slot 1 the roster size is 1 and the only candidate is slot 1 itself, so it finds
      // nobody to copy and takes the default moves. Slot 2 can then copy only slot 1.
      g.no_chars = std::max(1, c - 1);
      GenerateCharacter(g, c, 0);
    }
    g.no_chars = kMaxChars;
    for (int c = 1; c <= kMaxChars; ++c) {
      // Gives 1 to 169, never 0: character 2 gets 1 + (14 + 7) % 169 = 22 in slot 7. A copied
      // value left in a slot that generation must clear therefore shows up.
      for (int k = 1; k < kMoveSlots; ++k) g.charMove[c][k] = 1 + (c * 7 + k) % 169;
      for (int side = 1; side < kGroundSides; ++side) {
        for (int k = 1; k < kGroundSlots; ++k) g.charGroundMove[c][side][k] = 1 + (c + k) % 11;
      }
    }
  }
};

// What the rotors must hand out next, read from their values before the generation.
struct RotorState {
  int block, patrol, outside;
  std::array<int, 5> cells;
  explicit RotorState(const Game& g)
      : block(g.blockRotor), patrol(g.patrolRotor), outside(g.outsideRotor), cells(g.cellRotor) {}
};

// The ASSERT macros need a function returning void, and a failure here leaves only this helper;
// the calling test goes on with its next check.
void ExpectHomeFromRotors(const Game& g, int c, const RotorState& before) {
  const int home = g.charHome[c];
  switch (g.charRole[c]) {
    case kRoleInmate: {
      // Steps 1, 2, 3, 4 and back to 1: a rotor at 4 gives 4 % 4 + 1 = 1.
      const int block = before.block % 4 + 1;
      ASSERT_EQ(home, block);
      ASSERT_EQ(g.blockRotor, block);
      ASSERT_EQ(g.cellRotor[block], before.cells[block] + 1);
      // The counter keeps growing past 12. From 13 on the cell is the random one drawn at the
      // start of the reset, so only its range can be checked.
      if (g.cellRotor[block] <= 12) {
        ASSERT_EQ(g.charCell[c], g.cellRotor[block]);
      }
      ASSERT_GE(g.charCell[c], 1);
      ASSERT_LE(g.charCell[c], 12);
      break;
    }
    case kRoleWarden:
      ASSERT_EQ(g.patrolRotor, before.patrol + 1);
      if (g.patrolRotor <= 12) {
        ASSERT_EQ(home, g.patrolRotor);
      } else {
        // These are the twelve prison places without the five quiet ones, 5, 6, 9, 10 and 11.
        ASSERT_TRUE(home == 1 || home == 2 || home == 3 || home == 4 || home == 7 || home == 8 || home == 12)
            << home;
      }
      break;
    case kRoleCivilian: {
      const int next = before.outside + 1;
      if (next < 8) {
        ASSERT_EQ(g.outsideRotor, next);
      }
      // At 8 a coin toss decides: the rotor either stays there, for home 19, or wraps at once to
      // 1, the yard.
      if (next == 8) {
        ASSERT_TRUE(g.outsideRotor == 8 || g.outsideRotor == 1) << g.outsideRotor;
      }
      if (next > 8) {
        ASSERT_EQ(g.outsideRotor, 1);
      }
      ASSERT_EQ(home, g.outsideRotor == 1 ? 7 : 11 + g.outsideRotor);
      break;
    }
    default: FAIL() << "no role";
  }
}

TEST_F(GenerationTest, ThousandsOfGeneratedCharactersKeepEveryRule) {
  BuildCast();
  for (int round = 0; round < 20; ++round) {
    for (int c = 1; c <= kMaxChars; ++c) {
      SCOPED_TRACE(testing::Message() << "round " << round << " slot " << c);
      const RotorState before(g);
      // Filled with ones so that the zeros checked at the end can only come from the reset.
      g.charRelationship[c].fill(1);
      GenerateCharacter(g, c, 0);

      ASSERT_EQ(g.charRole[c], ExpectedRole(c));
      ASSERT_FALSE(g.charName[c].empty());
      ASSERT_TRUE(g.charGender[c] == 0 || g.charGender[c] == 1);
      ASSERT_GE(g.charAge[c], g.charRole[c] == kRoleWarden ? 20 : 13);
      ASSERT_LE(g.charAge[c], g.charRole[c] == kRoleWarden ? 40 : 70);
      ExpectHomeFromRotors(g, c, before);
      const int location = g.charLocation[c];
      if (g.charRole[c] == kRoleCivilian) {
        ASSERT_EQ(location, g.charHome[c]);
      } else {
        // An inmate or warden has an even chance of starting at a random prison place instead of
        // at home; a civilian starts at home.
        ASSERT_TRUE(location == g.charHome[c] || (location >= 1 && location <= 12)) << location;
      }

      ASSERT_GE(g.charStance[c], 1);
      ASSERT_LE(g.charStance[c], 6);
      // A drawn stance of 5 is replaced by one from 1 to 4.
      ASSERT_NE(g.charStance[c], 5);
      ASSERT_GE(g.charWalk[c], 1);
      ASSERT_LE(g.charWalk[c], 3);
      ASSERT_EQ(g.charMove[c][7], 0);
      ASSERT_GE(g.charMove[c][15], 1);
      ASSERT_LE(g.charMove[c][15], 169);
      ASSERT_EQ(g.charGroundMove[c][1][1], 0);
      ASSERT_EQ(g.charGroundMove[c][2][1], 0);
      for (int s = kStatReputation; s <= kStatAgility; ++s) {
        // A stat below 50 is redrawn from 50 to 60 and one above 90 from 90 to 95. A woman of size
        // 80 can fall to 70 - 10 - 20 = 40 in strength before this happens.
        ASSERT_GE(g.charStat[c][s], 50) << s;
        ASSERT_LE(g.charStat[c][s], 95) << s;
      }

      ASSERT_EQ(GenderCompatible(g, c, 1, kHeadSlot), 1);
      ASSERT_EQ(AgeCompatible(g, c, 1, kHeadSlot), 1);
      for (int coz = 1; coz <= 3; ++coz) ASSERT_EQ(CostumePasses(g, c, coz), 1) << "costume " << coz;

      const int crime = g.charCrime[c];
      // One draw in four comes from the low range and the rest from the high one, so 17 to 29 must
      // not appear.
      ASSERT_TRUE((crime >= 1 && crime <= 16) || (crime >= 30 && crime <= 75)) << crime;
      ASSERT_GE(g.charHealth[c], 1000);
      ASSERT_GE(g.charMind[c], 1000);
      ASSERT_EQ(g.charHP[c], 1000);
      ASSERT_EQ(g.charGang[c], 0);
      ASSERT_TRUE(g.charDir[c] == 1 || g.charDir[c] == -1);
      ASSERT_TRUE(std::all_of(g.charRelationship[c].begin(), g.charRelationship[c].end(), [](int v) { return v == 0; }));
    }
  }
  EXPECT_TRUE(platform.HasTrace("Generated character #150"));
}

TEST_F(GenerationTest, MovesAreCopiedWholeFromTheOtherCharacter) {
  BuildCast();
  // With two characters in the roster, slot 2 is the only model slot 1 can draw, so each separate
  // draw for strikes, crushes, standing moves and ground sides leads to the same source.
  g.no_chars = 2;
  g.charMove[1].fill(0);
  g.charGroundMove[1] = {};
  GenerateCharacter(g, 1, 0);
  for (int k = 1; k < kMoveSlots; ++k) {
    if (k != 7 && k != 15) {
      EXPECT_EQ(g.charMove[1][k], g.charMove[2][k]) << k;
    }
  }
  // The source still holds 22 here, which shows that clearing slot 7 touches the copy alone.
  EXPECT_NE(g.charMove[2][7], 0);
  for (int side = 1; side <= 2; ++side) {
    for (int k = 2; k < kGroundSlots; ++k) EXPECT_EQ(g.charGroundMove[1][side][k], g.charGroundMove[2][side][k]);
  }
  EXPECT_EQ(g.charAttack[1], g.charAttack[2]);
  EXPECT_EQ(g.charCrush[1], g.charCrush[2]);
}

TEST_F(GenerationTest, ALoneCharacterHasNobodyToCopyAndStillEndsWithAFullMoveSet) {
  g.no_chars = 1;
  GenerateCharacter(g, 1, 0);
  for (int slot = 0; slot <= 5; ++slot) EXPECT_EQ(g.charAttack[1][slot], 1) << slot;
  // Starts at 1 because the default crush set puts 0 in slot 0.
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(g.charCrush[1][slot], 1) << slot;
  EXPECT_EQ(g.charMove[1][7], 0);
  EXPECT_GE(g.charMove[1][15], 1);
  EXPECT_TRUE(platform.HasTrace("Generated character #1"));
}

TEST_F(GenerationTest, GivenRolesAndTheScratchSlot) {
  BuildCast();
  GenerateCharacter(g, 0, 0);
  EXPECT_EQ(g.charRole[0], kRoleInmate);
  for (int role : {kRoleInmate, kRoleCivilian, kRoleWarden}) {
    // Slot 130 would be a civilian by its number, so the inmate and warden passes show that a
    // given role wins over the slot.
    GenerateCharacter(g, 130, role);
    EXPECT_EQ(g.charRole[130], role);
  }
  // Slot 110 first gets the warden role from its number; the reset at the end of generation then
  // turns it into an inmate because it is now the user's.
  GenerateCharacter(g, g.gamChar = 110, 0);
  EXPECT_EQ(g.charRole[110], kRoleInmate) << "the user's character is always an inmate";
}

struct ResetTest : GenerationTest {
  void SetUp() override {
    GenerationTest::SetUp();
    g.no_chars = 1;
    GenerateCharacter(g, 1, 0);
    g.no_chars = kMaxChars;
    for (int c = 2; c <= 20; ++c) CopyCharacter(g, 1, c);
  }
  int ResetAs(int c, int role) {
    // The role must be set before the call, since the reset picks the rotor by it. Slot 5 would
    // come out an inmate whatever role is passed.
    g.charRole[c] = role;
    ResetCharacter(g, c, 1);
    return g.charHome[c];
  }
};

TEST_F(ResetTest, CiviliansGoRoundTheYardAndTheTown) {
  g.outsideRotor = 7;
  const int home = ResetAs(2, kRoleCivilian);
  EXPECT_TRUE(home == 19 || home == 7) << home;
  if (home == 19) {
    EXPECT_EQ(ResetAs(3, kRoleCivilian), 7);
  }
  // Both outcomes above leave the rotor at 1, so the next step is 2 and the home 11 + 2 = 13.
  EXPECT_EQ(ResetAs(4, kRoleCivilian), 13);
  int yard = 0, last = 0;
  for (int n = 0; n < 400; ++n) {
    g.outsideRotor = 7;
    yard += ResetAs(8, kRoleCivilian) == 7;
    last = g.charLocation[8];
  }
  // An even toss gives about 200 yards in 400 tries with a standard deviation of 10, so the limits
  // lie six deviations out on either side.
  EXPECT_GT(yard, 140);
  EXPECT_LT(yard, 260);
  EXPECT_EQ(last, g.charHome[8]);
}

TEST_F(ResetTest, AFullBlockSharesCellsAndLateWardensSkipTheQuietRooms) {
  // The next step wraps to block 1, whose count goes from 12 to 13, so the inmate keeps a random
  // cell.
  g.blockRotor = 4;
  g.cellRotor[1] = 12;
  ResetAs(2, kRoleInmate);
  EXPECT_EQ(g.charHome[2], 1);
  EXPECT_EQ(g.cellRotor[1], 13);
  EXPECT_GE(g.charCell[2], 1);
  EXPECT_LE(g.charCell[2], 12);

  g.patrolRotor = 0;
  // The rotor counts calls, not characters, so resetting the same slot twelve times walks the
  // whole beat.
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(ResetAs(3, kRoleWarden), n);
  for (int n = 0; n < 300; ++n) {
    const int home = ResetAs(3, kRoleWarden);
    ASSERT_TRUE(home != 5 && home != 6 && home != 9 && home != 10 && home != 11 && home >= 1 && home <= 12) << home;
  }
}

TEST_F(ResetTest, AReadCharacterKeepsHomeAndGangAndLosesWhatItHeld) {
  g.charRole[6] = kRoleWarden;
  g.charHome[6] = 12;
  g.charGang[6] = 4;
  g.stock_weapHolder.assign(g.stock_weapHolder.size(), 0);
  // Holder and weapon point at each other, and the reset has to clear both ends.
  g.stock_weapHolder[8] = 6;
  g.charHolding[6] = 8;
  g.charSeat[6] = 3;
  g.charPromo[6] = 120;
  const int block = g.blockRotor, patrol = g.patrolRotor;
  ResetCharacter(g, 6, 0);
  EXPECT_EQ(g.charHome[6], 12);
  EXPECT_EQ(g.charGang[6], 4);
  EXPECT_EQ(g.blockRotor, block);
  EXPECT_EQ(g.patrolRotor, patrol);
  EXPECT_EQ(g.stock_weapHolder[8], 0);
  EXPECT_EQ(g.charHolding[6], 0);
  EXPECT_EQ(g.charSeat[6], 0);
  EXPECT_EQ(g.charPromo[6], 0);

  g.charRole[7] = kRoleCivilian;
  // A negative home is raised to 0, and the random prison place is drawn only for a home above 0,
  // so the location stays 0.
  g.charHome[7] = -3;
  ResetCharacter(g, 7, 0);
  EXPECT_EQ(g.charHome[7], 0);
  EXPECT_EQ(g.charLocation[7], 0) << "no home, out of the world";

  g.charRole[g.gamChar] = kRoleWarden;
  ResetCharacter(g, g.gamChar, 0);
  EXPECT_EQ(g.charRole[g.gamChar], kRoleInmate);
}

TEST_F(ResetTest, TheUsersNextSceneOpensWhereTheResetPutItOnceLoadingIsOver) {
  g.gamLocation = 12;
  // Home 0 makes the character's new location 0, which differs from 12, so a change to the user's
  // location during loading would be noticed.
  g.charHome[g.gamChar] = 0;
  g.charRole[g.gamChar] = kRoleInmate;
  ResetCharacter(g, g.gamChar, 0);
  EXPECT_EQ(g.gamLocation, 12) << "loading leaves the career's location alone";
  g.screen = kScreenEditor;
  g.screenWidth = 600;
  g.screenHeight = 400;
  ResetCharacter(g, g.gamChar, 1);
  EXPECT_EQ(g.gamLocation, g.charLocation[g.gamChar]);
  // Half of the 600 by 400 screen is 300 and 200; the camera is aimed 85 above the character's y.
  EXPECT_EQ(g.gamCamX, static_cast<int>(300 - g.charX[g.gamChar]));
  EXPECT_EQ(g.gamCamY, static_cast<int>(200 - (g.charY[g.gamChar] - 85)));
}

}  // namespace
