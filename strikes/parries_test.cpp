/*
 * Checks when a strike is caught, what the catch does to both players and how a striker's stats
 * change. Players 1 and 2 are the striker and the victim throughout. Intelligence 148 with equal
 * sizes and bare hands gives a chance value of 150 - 148 = 2, so the draw cannot fail and the
 * remaining conditions decide. A caught striker shows code -1, while one left alone keeps its
 * attack code.
 */
#include "strikes/parries.h"

#include <gtest/gtest.h>

#include "strikes/impacts.h"
#include "strikes/stat_effects.h"
#include "strikes/strike_test_fixture.h"

namespace {

using Parries = StrikeTest;

TEST_F(Parries, TheChanceValueByWitSizeAndWeapon) {
  struct Case { const char* what; double wit, attackerScale, victimScale; bool armed; int chance; } cases[] = {
      {"wit 90, equal sizes, bare hands", 90, 100, 100, false, 60},
      {"the same against an armed attacker", 90, 100, 100, true, 30},
      {"a victim twice as far above 50 halves it", 90, 75, 100, false, 30},
      {"a smaller victim catches less often", 50, 100, 75, false, 200},
      {"a victim of size 50 has nothing to divide by", 90, 100, 50, false, kNoParry},
  };
  // The row for the smaller victim works out as (150 - 50) x (50 / 25) = 200.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.pStat[2][3] = c.wit;
    g.pScale[1] = c.attackerScale;
    g.pScale[2] = c.victimScale;
    // The hand is emptied first, because a weapon from an earlier row would otherwise halve this
    // one too.
    g.pHolding[1] = 0;
    if (c.armed) Hold(1, 10);
    EXPECT_EQ(ParryChance(g, 1, 2), c.chance);
  }
}

// Player 1 faces player 2 and strikes in pose f; returns whether 2 caught it.
bool Caught(StrikeTest& t, int f, int role = kRoleInmate) {
  Game& g = t.g;
  t.Stand(1, 400, 1);
  t.Stand(2, 450, -1);
  g.pRole[1] = role;
  g.pStat[2][3] = 148;  // a chance value of 2: every draw is a catch
  g.pAnim[1] = 1001;
  g.pAnimFrame[1] = f;
  RiskParry(g, 1, 2);
  return g.pAnim[1] == -1;
}

TEST_F(Parries, OnlyStrikingPosesAreCaught) {
  // Pose 26 is a hand strike and is met with the high catch, 652. Pose 321 below is a kick, so the
  // catch is the low one, 653, and the striker is shown in pose 119; 314 keeps its own pose.
  EXPECT_TRUE(Caught(*this, 26));
  EXPECT_EQ(g.pAnim[2], 209);
  EXPECT_EQ(g.pAnimFrame[2], 652);
  EXPECT_EQ(g.pGrappling[2], 1);
  EXPECT_TRUE(Caught(*this, 321));
  EXPECT_EQ(g.pAnimFrame[2], 653);
  EXPECT_EQ(g.pAnimFrame[1], 119);
  EXPECT_TRUE(Caught(*this, 314));
  EXPECT_EQ(g.pAnimFrame[1], 314);
  // Code 1001 shows pose 25 on ticks 101 and 102, before the striking pose 26.
  EXPECT_FALSE(Caught(*this, 25)) << "the arm still on its way";
  EXPECT_FALSE(Caught(*this, 26, kRoleWarden)) << "a warden's strikes are never caught";
}

TEST_F(Parries, NoCatchWhenTheVictimCannot) {
  // The number picks which single handicap is applied. All else favours a certain catch, so a
  // strike that goes on is owed to that handicap.
  struct Case { const char* what; int field; } cases[] = {{"dizzy", 0}, {"blind", 1}, {"in a timed run", 2}, {"lying", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stand(1, 400, 1);
    Stand(2, 450, -1);
    g.pStat[2][3] = 148;
    g.pAnim[1] = 1001;
    g.pAnimFrame[1] = 26;
    if (c.field == 0) g.pDizzy[2] = 10;
    if (c.field == 1) g.pBlind[2] = 10;
    if (c.field == 2) g.pRun[2] = 5;
    if (c.field == 3) ChangeAnim(g, 2, kAnimLyingBack);
    RiskParry(g, 1, 2);
    EXPECT_EQ(g.pAnim[1], 1001);
  }
}

TEST_F(Parries, TheStrikeBehindIsCaughtOnlyFromBehind) {
  // Both players face left, so the victim on the right looks at the striker's back and the
  // face-to-face branch is passed over.
  Stand(1, 400, -1);  // striking behind itself at player 2
  Stand(2, 450, -1);  // who faces its back
  g.pStat[2][3] = 148;
  g.pAnim[1] = 1019;
  g.pAnimFrame[1] = 981;
  RiskParry(g, 1, 2);
  // The hold is drawn at random from two moves, so either is accepted.
  EXPECT_TRUE(g.pAnim[2] == 317 || g.pAnim[2] == 318);
  Stand(1, 400, -1);
  // With the victim turned away neither branch applies, and the strike keeps its code even though
  // the draw succeeds.
  Stand(2, 450, 1);  // facing away
  g.pAnim[1] = 1019;
  RiskParry(g, 1, 2);
  EXPECT_EQ(g.pAnim[1], 1019);
}

TEST_F(Parries, ACaughtPunchMayHandTheWeaponOverAndDoesNoDamage) {
  int taken = 0;
  for (int run = 0; run < 200; ++run) {
    Stand(1, 400, 1);
    Stand(2, 450, -1);
    Hold(1, 10);
    // The weapon's own record must name the striker as well, so that the later check can see it
    // change hands.
    g.weapHolder[1] = 1;
    g.pStat[2][3] = 148;
    g.pAnim[1] = 1001;
    g.pAnimTim[1] = 103;
    g.pAnimFrame[1] = 26;
    g.pSting[1] = 1;
    FindImpacts(g, 1, 1, 80, StrikeTest::kFloor - 120, 100, 1);
    // The catch is certain even though the weapon halves the chance value from 2 to 1.
    ASSERT_EQ(g.pAnim[1], -1);
    // Full health shows that the catch is settled before any damage is dealt.
    EXPECT_DOUBLE_EQ(g.pHealth[2], 10000);
    if (g.pHolding[2] == 1) {
      ++taken;
      EXPECT_EQ(g.weapHolder[1], 2);
      EXPECT_EQ(g.pHolding[1], 0);
    }
  }
  // Rnd(0, 148) > 50 about two times in three.
  EXPECT_GT(taken, 100);
  // The expected count is 200 x 98 / 149, about 132, and the bounds leave ample room on both sides
  // for chance.
  EXPECT_LT(taken, 160);
}

TEST_F(Parries, TheSpearAlwaysBecomesTheSpearMove) {
  // This code needs neither a draw nor opposite facing, so one call settles it.
  g.pAnim[1] = 1112;
  AttackMoves(g, 1, 2);
  EXPECT_EQ(g.pAnim[1], 338);
  EXPECT_EQ(g.pGrappling[1], 2);
}

TEST_F(Parries, OnlyTheUsersStatsChangeAndTwiceAsOftenInAGrapple) {
  // The expected shares add two stats, each changing about once in 50 attacks, or once in 25 while
  // grappling.
  struct Case { int grappling; double expected; } cases[] = {{0, 2.0 / 50}, {3, 2.0 / 25}};
  for (const Case& c : cases) {
    g.gamChar = 1;
    g.charStat[1][1] = g.charStat[1][2] = 70;
    g.charStat[2][1] = g.charStat[2][2] = 70;
    g.pGrappling[1] = c.grappling;
    g.pAnim[1] = 1001;
    g.screen = kScreenGame;
    g.matchPlayer = 1;
    int changes = 0;
    const int runs = 6000;
    for (int run = 0; run < runs; ++run) {
      const double before = g.charStat[1][1] + g.charStat[1][2];
      AttackStatEffects(g, 1, 2);
      changes += g.charStat[1][1] + g.charStat[1][2] != before;
      // Both stats go back to 70 after each attack, so one gain cannot alter the odds of the next.
      g.charStat[1][1] = g.charStat[1][2] = 70;
    }
    // Reputation at 1, Strength at 2 (a Strength gain may cost Agility, not counted here).
    EXPECT_NEAR(changes / static_cast<double>(runs), c.expected, 0.01);
    // The victim's character must come through all 6000 attacks unchanged.
    EXPECT_EQ(g.charStat[2][1], 70);
  }
}

}  // namespace
