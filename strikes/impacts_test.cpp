/*
 * Plays single blows between numbered players in a shared Game and reads the outcome back from its
 * arrays. The tests place the pair with Stand, set the striker's code and sting by hand and call
 * FindImpacts directly, so the tick windows of the strikes play no part. A hit shows as pSting
 * falling to 0 and, on a standing victim, as reaction code 60. Victims of these searches are made
 * dizzy first, because a dizzy player cannot catch the strike and turn it into a hold. Outcomes
 * that hang on a random roll are repeated many times and judged by their share or range.
 */
#include "strikes/impacts.h"

#include <gtest/gtest.h>

#include <set>

#include "animation/sells.h"
#include "shell/helpers.h"
#include "strikes/strike_test_fixture.h"
#include "world/cells.h"

namespace {

using Impacts = StrikeTest;

// Heights are y values that shrink upward, so this lies 120 units above the feet of a player on
// the floor line.
constexpr double kChest = StrikeTest::kFloor - 120;

// Player 1 throws a punch (code 1001) whose hit is live.
void Punching(Game& g, int p = 1) {
  // A hit uses up the sting, so it is set anew for each blow; the tests then read 0 as landed and
  // 1 as missed.
  g.pAnim[p] = 1001;
  g.pAnimTim[p] = 103;
  g.pSting[p] = 1;
}

TEST_F(Impacts, TheVictimIsTheFocusOrElseTheHighestSlotInReach) {
  struct Case { const char* what; int focus, anger; bool mental; int expected; } cases[] = {
      {"two foes in reach: the higher slot", 0, 0, false, 6},
      {"the focus wins", 3, 0, false, 3},
      {"the anger target wins", 0, 3, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Players 3 and 6 stand 50 units from the striker, inside its reach of 80; the others are at
    // 1200 or further, so these two alone compete for the blow. The loop also moves player 1,
    // which is why it is placed again afterwards.
    for (int p = 1; p <= 6; ++p) Stand(p, p == 3 || p == 6 ? 450 : 1000 + 100 * p, -1);
    Stand(1, 400, 1);
    for (int p = 2; p <= 6; ++p) g.pDizzy[p] = 1;
    g.pFoc[1] = c.focus;
    g.pAnger[1] = c.anger;
    Punching(g);
    FindImpacts(g, 1, 1, 80, kChest, 100, 0);
    EXPECT_EQ(g.pSting[1], 0);
    // Both candidates are checked: the expected one must react and the other must not, so one blow
    // has one victim.
    for (int v : {3, 6}) EXPECT_EQ(g.pAnim[v] == 60, v == c.expected) << v;
  }
}

// The rows vary a foe standing 60 units ahead. Reach is 80 percent of size 100, so a foe at 460 is
// hit and one at 481, 81 units away, is missed.
TEST_F(Impacts, WhoCanBeHit) {
  struct Case {
    const char* what;
    double x, groundY;
    int team, relation, anim;
    bool mental, hit;
  } cases[] = {
      {"a foe in reach", 460, StrikeTest::kFloor, 0, 0, 0, false, true},
      {"reach is a share of the striker's size: 80 of 100", 481, StrikeTest::kFloor, 0, 0, 0, false, false},
      {"4 units behind counts as in front", 396, StrikeTest::kFloor, 0, 0, 0, false, true},
      {"6 units behind does not", 394, StrikeTest::kFloor, 0, 0, 0, false, false},
      {"a team-mate is spared", 460, StrikeTest::kFloor, 1, 0, 0, false, false},
      {"a friend is spared", 460, StrikeTest::kFloor, 0, 1, 0, false, false},
      {"unless the striker is in a mental break", 460, StrikeTest::kFloor, 1, 0, 0, true, true},
      {"off the depth line by 11", 460, StrikeTest::kFloor + 11, 0, 0, 0, false, false},
      {"on the line within 10", 460, StrikeTest::kFloor + 10, 0, 0, 0, false, true},
      {"lying on the floor", 460, StrikeTest::kFloor, 0, 0, 90, false, false},
      {"dying", 460, StrikeTest::kFloor, 0, 0, 100, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stand(1, 400, 1);
    Stand(2, c.x, -1);
    g.pDizzy[2] = 1;
    // The drawn height and the ground line move together, so the row tests the depth line and not
    // a victim in the air.
    g.pY[2] = g.pGround[2] = c.groundY;
    if (c.team) g.pTeam[2] = g.pTeam[1];
    g.charRelationship[1][2] = c.relation;
    g.pMental[1] = c.mental ? 100 : 0;
    if (c.anim) ChangeAnim(g, 2, c.anim);
    Punching(g);
    FindImpacts(g, 1, 1, 80, kChest, 100, 0);
    EXPECT_EQ(g.pSting[1] == 0, c.hit);
  }
}

TEST_F(Impacts, AHitLandsBetweenTheHeadAndTheShins) {
  // The victim's head is drawn 150 above its feet.
  struct Case { const char* what; int code, posture; double above; int contact; } cases[] = {
      {"on the head", 1001, 1, 140, 1},
      {"up to 20 above the head limb", 1001, 1, 169, 1},
      {"more than 20 above it misses", 1001, 1, 171, 0},
      {"the body", 1001, 1, 100, 2},
      {"at 10 above the feet misses", 1001, 1, 10, 0},
      {"a big attack reaches 150 up a bent-low body", 1104, 2, 149, 1},
  };
  // The head sets the upper limit at 150 + 20 = 170, hence the pair of rows at 169 and 171.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stand(1, 400, 1);
    Stand(2, 450, -1);
    g.pDizzy[2] = 1;
    if (c.posture == 2) {
      ChangeAnim(g, 2, kAnimRising);  // rising: bent low
      // The bent body's limbs go to 60 and 40 above the floor. The ordinary limit would then be 60
      // + 20 = 80, so landing at 149 depends on the wider limit of a big attack.
      PlaceLimb(2, 3, StrikeTest::kFloor - 60);
      PlaceLimb(2, 2, StrikeTest::kFloor - 40);
    }
    g.pAnim[1] = c.code;
    g.pSting[1] = 1;
    FindImpacts(g, 1, 1, 80, StrikeTest::kFloor - c.above, 100, 0);
    EXPECT_EQ(g.pSting[1] == 0, c.contact != 0);
    // The chosen reaction identifies a head hit, since head and body hits spend the sting alike.
    if (c.contact == 1) { EXPECT_EQ(g.pSell[2], GetSellAnim(g, 2, 1)); }
  }
}

TEST_F(Impacts, ABodyLyingOnATableIsHitAtContactFour) {
  Stand(1, 400, 1);
  Stand(2, 450, -1);
  ChangeAnim(g, 2, kAnimLyingBack);
  g.pPlatform[2] = 101;
  // The body is raised by 60 while its ground line is left alone, so the striker on the floor
  // still shares its depth line and the height of the blow decides.
  g.pY[2] = StrikeTest::kFloor - 60;
  PlaceLimb(2, 3, StrikeTest::kFloor - 70);
  g.pDizzy[2] = 1;
  Punching(g);
  FindImpacts(g, 1, 1, 80, StrikeTest::kFloor - 80, 100, 0);
  EXPECT_EQ(g.pSting[1], 0);
  EXPECT_EQ(g.pAnim[2], 68);  // a body on its back reacts on its back
}

// Strength 80, pain 100: 80; with a run-up 100; a critical roll doubles either.
TEST_F(Impacts, PainScalesWithStrengthRunUpAndACriticalRoll) {
  // The critical shares follow 2 / (75 - strength / 2): 80 gives 2 / 35 and 99 gives 2 / 25.5. A
  // run-up of 3 adds a quarter to the pain and leaves the share unchanged.
  struct Case { double strength; int runUp; double pain; double critShare; } cases[] = {
      {80, 0, 80, 2.0 / 35}, {80, 3, 100, 2.0 / 35}, {50, 0, 50, 2.0 / 50}, {99, 0, 99, 2.0 / 25.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    int crits = 0;
    const int runs = 3000;
    for (int run = 0; run < runs; ++run) {
      Stand(1, 400, 1);
      Stand(2, 450, -1);
      g.pDizzy[2] = 1;
      g.pStat[1][2] = c.strength;
      g.pRunUp[1] = c.runUp;
      Punching(g);
      FindImpacts(g, 1, 1, 80, kChest, 100, 0);
      const double lost = 10000 - g.pHealth[2];
      // Health falls by 1.5 times the pain: 80 costs 120, or 240 when doubled. The loss alone
      // therefore tells which roll came up.
      const bool crit = lost == TruncInt(c.pain * 2) * 1.5;
      ASSERT_TRUE(crit || lost == c.pain * 1.5) << lost;
      // The striker's pMind rises by half the pain dealt, 40 for a plain blow of 80.
      EXPECT_DOUBLE_EQ(g.pMind[1], 10000 + (crit ? TruncInt(c.pain * 2) : c.pain) / 2);
      crits += crit;
    }
    EXPECT_NEAR(crits / static_cast<double>(runs), c.critShare, 0.015);
  }
}

TEST_F(Impacts, SoundsHurtTimeAndPushFollowThePain) {
  struct Case { double strength, pain; int runUp; const char* sound; int hurtTim; } cases[] = {
      {100, 150, 0, "LowImpact0", 2}, {100, 250, 0, "LowImpact0", 5}, {100, 500, 0, "LowImpact05", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pain);
    Stand(1, 400, 1);
    Stand(2, 450, -1);
    g.pDizzy[2] = 1;
    g.pStat[1][2] = c.strength;
    Punching(g);
    // Sounds pile up from row to row, so the list is emptied to hear this blow alone.
    platform.sounds.clear();
    FindImpacts(g, 1, 1, 80, kChest, c.pain, 0);
    bool heard = false;
    // Searching at position 0 only is a test for how the name starts, so the shorter text accepts
    // several numbered variants.
    for (const auto& [name, vol] : platform.sounds) heard |= name.rfind(c.sound, 0) == 0;
    EXPECT_TRUE(heard);
    EXPECT_GE(g.pHurtTim[2], c.hurtTim);  // a critical roll may lengthen a short one
    // The push is 1.5 times the reach left over: 80 - 50 = 30, so the victim's target is 450 + 45
    // = 495.
    EXPECT_DOUBLE_EQ(g.pStagger[2], 450 + (80 - 50) * 1.5);
  }
}

TEST_F(Impacts, BigAttacksAlwaysKnockDownAndBalanceFallsByToughness) {
  Stand(1, 400, 1);
  Stand(2, 450, -1);
  g.pDizzy[2] = 1;
  g.pAnim[1] = 1104;
  g.pSting[1] = 1;
  FindImpacts(g, 1, 1, 80, kChest, 100, 0);
  EXPECT_EQ(g.pHP[2], 0);
  // A punch takes pain / 50 x (150 - Reputation) unless a knock-down roll comes up.
  int knocked = 0;
  for (int run = 0; run < 400; ++run) {
    Stand(1, 400, 1);
    Stand(2, 450, -1);
    g.pDizzy[2] = 1;
    g.pStat[1][2] = 100;
    Punching(g);
    FindImpacts(g, 1, 1, 80, kChest, 100, 0);
    // A knock-down empties the balance and hides the ordinary loss, so these runs are only
    // counted.
    if (g.pHP[2] == 0) {
      ++knocked;
      continue;
    }
    // A health loss of 150 means a plain pain of 100 and a balance of 1000 - 2 x 80 = 840; a
    // critical blow has pain 200 and leaves 680.
    const double pain = 10000 - g.pHealth[2] == 150 ? 100 : 200;
    EXPECT_DOUBLE_EQ(g.pHP[2], 1000 - pain / 50 * (150 - 70));
  }
  EXPECT_GT(knocked, 0);
  EXPECT_LT(knocked, 60);
}

TEST_F(Impacts, DownTimeGrowsAsHealthRunsOut) {
  struct Case { double health, pain; int lo, hi; } cases[] = {
      {10000, 75, 16, 27}, {0, 100, 37, 62}, {5000, 100, 30, 49},
  };
  for (const Case& c : cases) {
    g.pHealth[1] = c.health;
    // The set is ordered, so its first and last members are the shortest and longest time drawn.
    // The widest range has 26 values, so 500 draws are very unlikely to miss an end.
    std::set<int> seen;
    for (int run = 0; run < 500; ++run) seen.insert(GetDT(g, 1, c.pain));
    EXPECT_EQ(*seen.begin(), c.lo) << c.health;
    EXPECT_EQ(*seen.rbegin(), c.hi) << c.health;
  }
}

TEST_F(Impacts, InLineTolerances) {
  struct Case {
    const char* what;
    int platA, platB;
    double groundA, groundB;
    int range;
    bool expected;
  } cases[] = {
      {"one floor line", 0, 0, 300, 300, 10, true},
      {"10 apart at 10", 0, 0, 300, 310, 10, true},
      {"11 apart at 10", 0, 0, 300, 311, 10, false},
      {"from the floor at a crate within 25", 0, 101, 300, 324, 10, true},
      {"from the crate at the floor", 101, 0, 324, 300, 10, false},
      {"both on the crate, any lines", 101, 101, 300, 360, 10, true},
      {"at a cage face from the floor within 25", 0, 12, 300, 324, 10, true},
      {"at a cage face from the floor 26 off", 0, 12, 300, 326, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.pPlatform[1] = c.platA;
    g.pPlatform[2] = c.platB;
    g.pGround[1] = g.pY[1] = c.groundA;
    g.pGround[2] = g.pY[2] = c.groundB;
    EXPECT_EQ(InLine(g, 1, 2, c.range), c.expected);
  }
}

TEST_F(Impacts, AShutCellDoorStandsBetweenTwoPlayers) {
  g.no_cells = 12;
  g.cellX[1] = 184;
  g.cellY[1] = 210;
  g.cellWidth = 150;
  // The ground lines are 40 apart, inside the range of 50, so the door alone decides the result.
  g.pX[1] = 184;
  g.pY[1] = g.pGround[1] = 230;
  g.pX[2] = 190;
  g.pY[2] = g.pGround[2] = 270;
  ASSERT_NE(InsideCell(g, g.pX[1], g.pGround[1]), InsideCell(g, g.pX[2], g.pGround[2])) << "one inside, one out";
  g.cellLocked[1] = 100;
  EXPECT_FALSE(InLine(g, 1, 2, 50));
  g.cellLocked[1] = 40;
  EXPECT_TRUE(InLine(g, 1, 2, 50));
}

TEST_F(Impacts, ImpactChecksTurnTheVictimOnItsAttackerExceptAgainstAWarden) {
  // No attacker: grapples break but nobody is blamed.
  ChangeAnim(g, 2, 250);
  ChangeAnim(g, 3, kAnimHeld);
  g.pGrappling[2] = 3;
  g.pGrappler[3] = 2;
  ImpactChecks(g, 0, 2);
  EXPECT_EQ(g.pGrappling[2], 0);
  EXPECT_EQ(g.pGrappler[3], 0);
  EXPECT_EQ(g.pAttacker[2], 0);
  EXPECT_EQ(g.pFoc[2], 0);
  // An inmate turns on an inmate who hits it, but not on a warden.
  g.pRole[1] = kRoleInmate;
  ImpactChecks(g, 1, 2);
  EXPECT_EQ(g.pAttacker[2], 1);
  EXPECT_EQ(g.pFoc[2], 1);
  EXPECT_EQ(g.pAnger[2], 1);
  EXPECT_EQ(g.pAcknowledge[1][2], 2);
  g.pRole[4] = kRoleWarden;
  g.pRole[5] = kRoleInmate;
  ImpactChecks(g, 4, 5);
  // The warden is still recorded as the attacker; only focus and anger are held back.
  EXPECT_EQ(g.pAttacker[5], 4);
  EXPECT_EQ(g.pFoc[5], 0);
  EXPECT_EQ(g.pAnger[5], 0);
}

TEST_F(Impacts, AGrabLinksThePairAndDoesNoHarm) {
  Stand(1, 400, 1);
  Stand(2, 460, 1);
  g.pDizzy[2] = 1;
  ChangeAnim(g, 1, kAnimGrab);
  g.pSting[1] = 1;
  FindImpacts(g, 1, 1, 85, kChest, 0, 0);
  // A hold is stored on both sides, and the two entries must name each other.
  EXPECT_EQ(g.pGrappling[1], 2);
  EXPECT_EQ(g.pGrappler[2], 1);
  EXPECT_EQ(g.pAnim[2], 60);
  EXPECT_EQ(g.pSell[2], 29);
  EXPECT_DOUBLE_EQ(g.pHealth[2], 10000);
  // The target is counted from the grabber's place, 400 + 75 = 475, whereas a blow counts from the
  // victim's own.
  EXPECT_DOUBLE_EQ(g.pStagger[2], 400 + 0.75 * 100);
}

TEST_F(Impacts, AStrikeMeetingALiveStrikeMayHitBack) {
  int back = 0;
  for (int run = 0; run < 2000; ++run) {
    Stand(1, 400, 1);
    Stand(2, 450, -1);
    g.pStat[1][1] = 50;  // the attacker's Reputation: one time in five
    // The victim's strike has to be live as well: tick 104 lies within the hit ticks 103 to 105 of
    // code 1003.
    g.pAnim[2] = 1003;
    g.pAnimTim[2] = 104;
    g.pSting[2] = 1;
    g.pFoc[2] = 1;
    DoubleImpact(g, 1, 2);
    if (g.pAnim[1] == 60) {
      ++back;
      // The return blow costs 70 x 1.5 = 105 health, and the player who struck back still loses
      // all its balance.
      EXPECT_DOUBLE_EQ(g.pHealth[1], 10000 - 70 * 1.5);
      EXPECT_EQ(g.pHP[2], 0);
    }
  }
  EXPECT_NEAR(back / 2000.0, 0.2, 0.03);
}

}  // namespace
