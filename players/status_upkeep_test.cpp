/*
 * Runs MonitorStatus for many frames from a seeded generator and checks ranges or end states
 * rather than single draws; RiskHeadDamage and RiskInjury get risks so large or so small that the
 * outcome is settled. The rows of a table share one game state, so each row either calls SetUp
 * again or sets the fields it depends on.
 */
#include <gtest/gtest.h>

#include "players/status.h"
#include "players/status_test_fixture.h"

namespace {

void Frames(Game& g, int p, int n) {
  for (int i = 0; i < n; ++i) MonitorStatus(g, p);
}

TEST_F(StatusTest, UpkeepDrainsHealsAndSparesByState) {
  // Each row: the state of player p, then its health and mind after 1000 frames.
  struct Case {
    // From 8000, health and a human's mind lose about 500 in 1000 frames and a computer player's
    // mind about 250, give or take 80. Dizziness on foot takes 1000 more from each, so health ends
    // near 8000 - 500 - 1000 = 6500.
    const char* name;
    int p, anim, location, role, seat, dizzy;
    double healthLo, healthHi, mindLo, mindHi;
  } cases[] = {
      {"standing human", 1, 0, 8, kRoleInmate, 0, 0, 7420, 7580, 7420, 7580},
      {"standing computer", 2, 0, 8, kRoleInmate, 0, 0, 7420, 7580, 7680, 7820},
      {"asleep", 2, 104, 8, kRoleInmate, 0, 0, 8000, 8000, 8000, 8000},
      {"seated", 2, 4, 8, kRoleInmate, 0, 0, 8000, 8000, 7680, 7820},
      {"inmate outside", 2, 0, 14, kRoleInmate, 0, 0, 7420, 7580, 9000, 9000},
      {"warden outside", 2, 0, 14, kRoleWarden, 0, 0, 7420, 7580, 7680, 7820},
      {"dizzy seated on an item", 2, 4, 8, kRoleInmate, 1, 5000, 8000, 8000, 7680, 7820},
      {"dizzy standing", 2, 0, 8, kRoleInmate, 0, 5000, 6420, 6580, 6680, 6820},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Besides restoring health and mind, this seeds the generator again, so a row's draws do not
    // depend on the rows before it.
    SetUp();
    g.no_items = 1;
    g.gamLocation = c.location;
    g.pRole[c.p] = c.role;
    g.pAnim[c.p] = c.anim;
    g.pSeat[c.p] = c.seat;
    // The timer loses one a frame, so 5000 outlasts the 1000 frames.
    g.pDizzy[c.p] = c.dizzy;
    Frames(g, c.p, 1000);
    EXPECT_GE(g.pHealth[c.p], c.healthLo);
    EXPECT_LE(g.pHealth[c.p], c.healthHi);
    EXPECT_GE(g.pMind[c.p], c.mindLo);
    EXPECT_LE(g.pMind[c.p], c.mindHi);
  }
}

TEST_F(StatusTest, BalanceGrowsToItsCapAndVanishesWithHealth) {
  struct Case { double health; int dead; double cap; } cases[] = {
      {500, 0, 100}, {5000, 0, 500}, {12000, 0, 1000}, {4000, 1, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    g.pAnim[2] = 104;  // asleep: no drain to blur the cap
    g.pHealth[2] = c.health;
    g.pDead[2] = c.dead;
    // Balance at zero does not grow, so it starts at 1; 1200 frames are enough to pass the largest
    // cap, 1000.
    g.pHP[2] = 1;
    Frames(g, 2, 1200);
    EXPECT_EQ(g.pHP[2], c.cap);
    EXPECT_LE(g.pHealth[2], 10000);
    if (c.dead) {
      EXPECT_EQ(g.pHealth[2], 0);
      EXPECT_EQ(g.pMind[2], 0) << "the dead lose their mind fast";
    }
  }
}

TEST_F(StatusTest, DownTimeShortensAndNeverGoesBelowZero) {
  g.pDT[2] = 400;
  g.pInjured[2] = 4;
  g.pAnim[2] = 96;
  double last = g.pDT[2];
  // At the injured pace of about half a point a frame, 400 could take some 800 frames; 2000 leaves
  // room and still ends the loop if down time never runs out.
  for (int i = 0; i < 2000 && g.pDT[2] > 0; ++i) {
    MonitorStatus(g, 2);
    EXPECT_LE(g.pDT[2], last);
    last = g.pDT[2];
  }
  EXPECT_EQ(g.pDT[2], 0);
  Frames(g, 2, 5);
  EXPECT_EQ(g.pDT[2], 0);
}

TEST_F(StatusTest, AMentalBreakEndsInAFall) {
  g.pMental[2] = 3;
  g.pMind[2] = 0;
  // Each frame adds 10 and may take 1, so two frames leave at least 18.
  Frames(g, 2, 2);
  EXPECT_EQ(g.pMental[2], 1);
  EXPECT_GT(g.pMind[2], 15) << "a break restores mind";
  EXPECT_GT(g.pHP[2], 0);
  MonitorStatus(g, 2);
  EXPECT_EQ(g.pMental[2], 0);
  EXPECT_EQ(g.pHP[2], 0);
  EXPECT_EQ(g.pReaction[2], 92);
  EXPECT_GT(g.pDT[2], 0) << "a player on its feet goes down";
}

TEST_F(StatusTest, WorkingStatsWeakenWithHealth) {
  g.charStat[2] = {0, 80, 80, 80, 80};
  g.pAnim[2] = 104;
  // No health gives a factor of 0.75, so 80 works as 60 for Strength and Agility, while stats 1
  // and 3 stay whole.
  g.pHealth[2] = 0;
  MonitorStatus(g, 2);
  EXPECT_DOUBLE_EQ(g.pStat[2][1], 80);
  EXPECT_DOUBLE_EQ(g.pStat[2][2], 60);
  EXPECT_DOUBLE_EQ(g.pStat[2][3], 80);
  EXPECT_DOUBLE_EQ(g.pStat[2][4], 60);
}

TEST_F(StatusTest, AWardenStaysAngryAtTheWantedUser) {
  g.pRole[2] = kRoleWarden;
  g.pAnger[2] = 1;
  g.pAnger[3] = 1;
  g.gamWarrant = 5;
  // At 1 chance or more in 100 a frame, 3000 frames all but ensure that anger with nothing to keep
  // it ends.
  for (int i = 0; i < 3000; ++i) {
    MonitorStatus(g, 2);
    MonitorStatus(g, 3);
  }
  EXPECT_EQ(g.pAnger[2], 1) << "the warrant keeps the warden on the user";
  EXPECT_EQ(g.pAnger[3], 0) << "an inmate's anger fades";
  g.gamWarrant = 0;
  Frames(g, 2, 3000);
  EXPECT_EQ(g.pAnger[2], 0) << "once the warrant is cleared the warden calms down";
}

TEST_F(StatusTest, HeadBlowsBleedBlindAndDaze) {
  // Risk 1000 beats every draw over a Reputation of 70; risk -1 none.
  struct Case { int gore, blood, risk, bloodAfter; bool hurt; } cases[] = {
      {1, 0, 1000, 1, true}, {1, 4, 1000, 4, true}, {0, 0, 1000, 0, true}, {1, 2, -1, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gore * 100 + c.blood * 10 + c.risk);
    g.optGore = c.gore;
    g.pBlood[2] = c.blood;
    g.pBlind[2] = g.pDizzy[2] = 0;
    g.pMind[2] = 8000;
    platform.sounds.clear();
    RiskHeadDamage(g, 2, c.risk);
    EXPECT_EQ(g.pBlood[2], c.bloodAfter);
    EXPECT_EQ(g.pBlind[2] >= 50 && g.pBlind[2] < 200, c.hurt);
    EXPECT_EQ(g.pDizzy[2] >= 50 && g.pDizzy[2] < 200, c.hurt);
    // Mind pays 100 only when a level of blood is added; with blood at 4 or gore off the victim is
    // still blinded and dazed.
    EXPECT_EQ(g.pMind[2], c.bloodAfter > c.blood ? 7900 : 8000);
  }
  RiskHeadDamage(g, 0, 1000);  // no victim
}

TEST_F(StatusTest, InjuriesCostTheRosterAndTheUsersStat) {
  struct Case { int part, stat; } cases[] = {{1, 3}, {2, 2}, {3, 2}, {4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    SetUp();
    // SetUp leaves the injury and the meter timers as the previous row set them, and a standing
    // injury would block the next one.
    g.pInjured[1] = 0;
    g.meterStatTim = {};
    RiskInjury(g, 1, c.part, 100000);
    EXPECT_EQ(g.pInjured[1], c.part);
    EXPECT_EQ(g.pHealth[1], 4000);
    EXPECT_EQ(g.pMind[1], 4000);
    EXPECT_EQ(g.pHP[1], 0);
    for (int s = 1; s <= 4; ++s) {
      // For part 2, Strength ends at 70 - 1 - 5 = 64, stats 1 and 4 at 69, and stat 3 at 70.
      const int expected = 70 - (s != 3 ? 1 : 0) - (s == c.stat ? 5 : 0);
      EXPECT_EQ(g.charStat[1][s], expected) << "stat " << s;
    }
    EXPECT_EQ(g.meterStatTim[1], -50);
    EXPECT_EQ(g.meterStatTim[c.stat], -50);
  }
  RiskInjury(g, 1, 2, 100000);
  EXPECT_EQ(g.pInjured[1], 4) << "an injured player is never injured again";
  EXPECT_EQ(g.pHealth[1], 4000);
  RiskInjury(g, 2, 0, -1);
  EXPECT_EQ(g.pInjured[2], 0) << "a rare injury needs a draw of 0 in 3500";
  RiskInjury(g, 2, 0, 100000);
  EXPECT_GE(g.pInjured[2], 1);
  EXPECT_EQ(g.charStat[2][3], 70) << "the stat cost of an injury is the user's alone";
}

}  // namespace
