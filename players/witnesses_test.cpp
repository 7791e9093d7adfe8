/*
 * Checks which crimes one player sees another commit, who is picked as witness, and how players
 * react to an attack or a noise. Tests write positions, roles, animations and relationships
 * straight into the game state g, then call the rules. FindCrime gives a crime number and
 * FindWitness a player number, with 0 for none, while the alert calls are judged by the fields
 * they leave in g. Values in g persist within a test, so later steps rely on earlier ones and
 * can't be reordered freely.
 */
#include <gtest/gtest.h>

#include "players/status.h"
#include "players/status_test_fixture.h"

namespace {

// Player 2 looks on at player 3 (a computer suspect) or at the user (player 1).
struct WitnessTest : StatusTest {
  void SetUp() override {
    StatusTest::SetUp();
    g.charRelationship[2][3] = 1;  // a witness who likes the suspect always looks
    g.charRelationship[2][1] = 1;
    // Direction 1 faces greater x: from 100, player 2 can see a suspect at 900, but not after
    // turning to -1.
    g.pDir[2] = 1;
    g.pX[2] = 100;
  }
};

TEST_F(WitnessTest, WhatAWitnessSeesBySuspectAndPlace) {
  struct Case {
    const char* name;
    int location, hours, role, anim, platform, control, warrant, crime;
  } cases[] = {
      {"nothing wrong", 8, 12, kRoleInmate, 0, 0, 0, 0, 0},
      {"asleep by day", 8, 12, kRoleInmate, 104, 0, 0, 0, 2},
      {"asleep by day in the Hospital", 11, 12, kRoleInmate, 104, 0, 0, 0, 0},
      {"asleep at night", 8, 23, kRoleInmate, 104, 0, 0, 0, 0},
      {"in the Park", 14, 12, kRoleInmate, 0, 0, 0, 0, 5},
      {"beyond the prison's outside", 17, 12, kRoleInmate, 0, 0, 0, 0, 0},
      {"digging", 8, 12, kRoleInmate, 110, 0, 0, 0, 5},
      {"in a tunnel", 8, 12, kRoleInmate, 113, 0, 0, 0, 5},
      {"climbing the cage", 7, 12, kRoleInmate, 0, 12, 1, 0, 5},
      {"a civilian in a block", 2, 12, kRoleCivilian, 0, 0, 0, 0, 16},
      {"a civilian at the beach", 15, 12, kRoleCivilian, 0, 0, 0, 0, 0},
      {"a warden anywhere", 14, 12, kRoleWarden, 110, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rewrites all the fields the cases vary, so a platform or animation from one row
    // can't leak into the next.
    g.gamLocation = c.location;
    g.gamHours = c.hours;
    g.pRole[3] = c.role;
    g.pAnim[3] = c.anim;
    g.pPlatform[3] = c.platform;
    g.pControl[3] = c.control;
    EXPECT_EQ(FindCrime(g, 2, 3, 0), c.crime);
  }
}

TEST_F(WitnessTest, WeaponsAndVictimsInHand) {
  g.no_weaps = 1;
  g.pHolding[3] = 1;
  // The same weapon can be judged differently by place: type 3 is crime 3 in location 8 but
  // nothing in location 7, where type 18 still counts.
  struct Case { int type, location, crime; } weapons[] = {{1, 8, 0}, {3, 8, 3}, {3, 7, 0}, {18, 7, 3}, {53, 8, 3}};
  for (const Case& c : weapons) {
    SCOPED_TRACE(c.type);
    g.weapType[1] = c.type;
    g.gamLocation = c.location;
    EXPECT_EQ(FindCrime(g, 2, 3, 0), c.crime);
  }
  // The last weapon, type 53, is itself a crime in location 8, so the hand must be emptied before
  // the hold is judged alone.
  g.pHolding[3] = 0;
  g.gamLocation = 8;
  g.pGrappling[3] = 1;
  EXPECT_EQ(FindCrime(g, 2, 3, 0), 0) << "a fair hold is no crime";
  g.pStretched[1] = 1;
  EXPECT_EQ(FindCrime(g, 2, 3, 0), 7);
}

TEST_F(WitnessTest, SightDecidesAndTheWantedUserIsAlwaysKnown) {
  g.pAnim[3] = 104;  // asleep by day: crime 2 when seen
  g.pDir[2] = -1;
  EXPECT_EQ(FindCrime(g, 2, 3, 0), 0) << "facing away";
  g.pDir[2] = 1;
  g.pX[3] = 100 + 1200;
  EXPECT_EQ(FindCrime(g, 2, 3, 0), 0) << "a screen away";
  // At 900 the suspect is 800 away and within sight, so blindness alone explains the next 0.
  g.pX[3] = 900;
  g.pBlind[2] = 10;
  EXPECT_EQ(FindCrime(g, 2, 3, 0), 0) << "blind";
  g.pBlind[2] = 0;
  EXPECT_EQ(FindCrime(g, 3, 3, 0), 0) << "nobody witnesses himself";
  // A witness who does not like the suspect sees it about one time in four.
  g.charRelationship[2][3] = 0;
  int seen = 0;
  for (int i = 0; i < 4000; ++i) seen += FindCrime(g, 2, 3, 0) == 2;
  // A quarter of 4000 is 1000, with a standard deviation of about 27, so a margin of 120 leaves
  // random failures very unlikely.
  EXPECT_NEAR(seen, 1000, 120);
  // The wanted user is known by anyone, even from behind.
  g.gamWarrant = 9;
  g.pDir[2] = -1;
  // The result is the warrant's own number, 9, not a crime worked out from what the user is doing.
  EXPECT_EQ(FindCrime(g, 2, 1, 0), 9);
  g.gamWarrant = 0;
  EXPECT_EQ(FindCrime(g, 2, 1, 0), 0);
}

TEST_F(WitnessTest, PureTestsRaiseNothingAndTheUsersCrimesRiskTheWarrant) {
  g.pAnim[1] = 104;
  g.pDir[2] = -1;
  g.pX[2] = 600;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(FindCrime(g, 2, 1, 0), 2);
  EXPECT_EQ(g.charPromo[2], 0);
  EXPECT_EQ(g.gamWarrant, 0);
  // A last argument of 1 lets the call change g, so the checks that nothing changed must come
  // before it.
  EXPECT_EQ(FindCrime(g, 2, 1, 1), 2);
  EXPECT_EQ(g.charPromo[2], 314) << "the witness wants a word about sleeping by day";
  g.gamLocation = 14;
  // Waking the user leaves the location as the only cause of crime 5, which then becomes the
  // warrant.
  g.pAnim[1] = 0;
  EXPECT_EQ(FindCrime(g, 2, 1, 1), 5);
  EXPECT_EQ(g.gamWarrant, 5) << "an escape seen outside is reported at once";
}

TEST_F(WitnessTest, TheFirstUnfriendlyWardenInSightIsTheWitness) {
  g.no_plays = 4;
  g.pChar[4] = 4;
  g.pActive[4] = 1;
  g.pX[4] = 700;
  g.pDir[4] = -1;
  g.pRole[2] = g.pRole[4] = kRoleWarden;
  EXPECT_EQ(FindWitness(g, 3, 1, 3), 0) << "warden 2 likes the actor, warden 4 looks at it";
  g.pDir[4] = 1;
  g.pX[4] = 500;
  EXPECT_EQ(FindWitness(g, 3, 1, 3), 4);
  EXPECT_EQ(platform.traces.back(), "Witness=4");
  g.pRole[3] = kRoleWarden;
  EXPECT_EQ(FindWitness(g, 3, 1, 3), 0) << "wardens do not report wardens";
  // With 0 instead of 3 as the last argument, a warden actor no longer rules out a witness. Player
  // 2 is still passed over for liking the actor, and player 1 for being the victim.
  EXPECT_EQ(FindWitness(g, 3, 1, 0), 4);
  EXPECT_EQ(FindWitness(g, 3, 4, 0), 1) << "the victim is no witness: the next in sight is";
}

TEST_F(WitnessTest, WitnessesOfAnAttackTakeSides) {
  g.no_plays = 4;
  g.pChar[4] = 4;
  g.pActive[4] = 1;
  g.pX[4] = 500;
  g.pDir[4] = 1;
  g.pRole[4] = kRoleWarden;
  g.pAnim[3] = 200;
  // SetUp made player 2 like both fighters; clearing that leaves the shared gang as its only tie
  // to player 3.
  g.charRelationship[2][3] = g.charRelationship[2][1] = 0;
  g.charGang[2] = g.charGang[3] = 4;
  g.pCarrying[4] = 0;
  AlertOthers(g, 3, 1);
  // pAnger holds the number of the player being targeted, so 3 here means player 3, not a level of
  // anger.
  EXPECT_EQ(g.pAnger[4], 3) << "the warden goes after the attacker";
  EXPECT_EQ(g.pAgenda[4], 1);
  EXPECT_EQ(g.charAttacker[1], 3);
  EXPECT_EQ(g.pAnger[2], 1) << "a gang member joins its mate against an outsider";
  // Targets from the first attack would otherwise survive and spoil the checks for the reversed
  // one.
  g.pAnger = {};
  g.pAgenda = {};
  AlertOthers(g, 1, 3);
  EXPECT_EQ(g.pAnger[2], 0) << "a neutral bystander takes no side";
  EXPECT_EQ(g.pAnger[4], 0) << "the warden has its back to the attacker";
  g.pControl[4] = 1;
  g.pAnger = {};
  AlertPlayer(g, 4, 3);
  EXPECT_EQ(g.pAnger[4], 0) << "a human player is not steered";
}

TEST_F(WitnessTest, ANoiseDrawsPlayersInOrScaresThemOff) {
  g.pRole[3] = kRoleWarden;
  g.pCarrying[2] = g.pCarrying[3] = 1;
  int moved2 = 0, moved3 = 0;
  for (int i = 0; i < 200; ++i) {
    // -1 marks "not moved". It can't be mistaken for a real target, since the inmate's lie between
    // -1100 and -500 and the warden's between 600 and 700.
    g.pTX[2] = g.pTX[3] = -1;
    AlertToLocation(g, 1, 600.7, 420.2, 1);
    if (g.pTX[2] != -1) {
      ++moved2;
      EXPECT_LE(g.pTX[2], 100 - 600) << "the inmate flees left, away from the noise";
      EXPECT_GE(g.pTX[2], 100 - 1200);
      EXPECT_EQ(g.pPickUp[2], -1);
      EXPECT_EQ(g.pAgenda[2], 0);
    }
    if (g.pTX[3] != -1) {
      ++moved3;
      EXPECT_GE(g.pTX[3], 600);
      EXPECT_LE(g.pTX[3], 700) << "the warden comes toward the noise";
      EXPECT_GE(g.pTY[3], 420 - 40 - 50);
      EXPECT_LE(g.pTY[3], 420 - 40 + 50);
    }
  }
  // For 200 fair flips the standard deviation is about 7, so 30 either side of 100 is a wide
  // margin.
  EXPECT_NEAR(moved2, 100, 30) << "each hears it on a coin flip";
  EXPECT_NEAR(moved3, 100, 30);
  g.pTX[1] = -1;
  AlertToLocation(g, 0, 0, 0, 0);
  EXPECT_EQ(g.pTX[1], -1) << "the human player is not moved";
}

}  // namespace
