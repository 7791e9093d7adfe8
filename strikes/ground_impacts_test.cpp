/*
 * Checks the floor blows against the shared strike fixture: the reaction table, the shield of
 * rising players, the choice of victim, the damage sums and the ground grab. LieDown sets up the
 * bodies. The blow tests arm the attacker by writing its code and pSting directly, then call
 * FindGroundImpacts without running any frames.
 */
#include "strikes/ground_impacts.h"

#include <gtest/gtest.h>

#include "strikes/impacts.h"
#include "strikes/strike_test_fixture.h"

namespace {

using GroundImpacts = StrikeTest;

TEST_F(GroundImpacts, TheReactionBySideTheBodyLiesOn) {
  // Codes 50, 53 and 55 appear on both sides of the tick where the reaction changes, such as ticks
  // 5 and 6 for code 50.
  struct Case { int code, tick, expected; } cases[] = {
      {-1, 0, 68},  {50, 5, 68},  {50, 6, 69},  {51, 0, 68},   {52, 9, 68},   {53, 5, 69},   {53, 6, 68},
      {55, 7, 69},  {55, 8, 68},  {68, 0, 68},  {90, 30, 68},  {100, 0, 68},  {1205, 0, 68}, {1208, 0, 68},
      {1301, 0, 68}, {96, 0, 79}, {91, 0, 69},  {93, 0, 69},   {101, 0, 69},  {54, 0, 69},
  };
  for (const Case& c : cases) {
    g.pAnim[1] = c.code;
    g.pAnimTim[1] = c.tick;
    g.pX[1] = 123;
    // A slide target away from the body, so the check below proves that the reaction moved it to
    // pX.
    g.pStagger[1] = 456;
    EXPECT_EQ(GroundReaction(g, 1), c.expected) << c.code << " at " << c.tick;
    EXPECT_DOUBLE_EQ(g.pStagger[1], 123);
  }
}

TEST_F(GroundImpacts, RisingPlayersAreShielded) {
  struct Case { const char* what; int control, anim; double dt; bool act, shielded; } cases[] = {
      {"a computer lying with no down time left", 0, 90, 0, false, true},
      {"a computer still down", 0, 90, 20, false, false},
      {"a computer kipping up", 0, 99, 0, false, false},
      {"a still human lying", 1, 90, 0, false, false},
      {"a human pressing to rise", 1, 90, 0, true, true},
      {"a human on all fours pressing an action", 1, 93, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.pControl[2] = c.control;
    ChangeAnim(g, 2, c.anim);
    g.pDT[2] = c.dt;
    g.pRun[2] = c.act ? 1 : 0;
    EXPECT_EQ(RisingImmunity(g, 2) == 1, c.shielded);
  }
}

// Player 2 lying on its back at x, still down; its head and right foot drawn either side.
void LieDown(StrikeTest& t, int p, double x) {
  Game& g = t.g;
  t.Stand(p, x, 1);
  ChangeAnim(g, p, kAnimLyingBack);
  // Down time left over keeps RisingImmunity from shielding the body.
  g.pDT[p] = 100;
  t.PlaceLimb(p, 3, StrikeTest::kFloor - 20);
  g.pLimb[p][5] = g.pLimb[p][3];  // a lying body: head and foot at one height here
  g.display.x[g.pLimb[p][3]] = x - 60 + g.camX;
}

TEST_F(GroundImpacts, AStompHurtsTheHigherSlotUnlessTheFocusLiesThere) {
  for (int focus : {0, 3}) {
    SCOPED_TRACE(focus);
    Stand(1, 400, 1);
    LieDown(*this, 3, 440);
    LieDown(*this, 4, 440);
    g.pAnim[1] = 1201;
    g.pSting[1] = 1;
    // With no focus the scan passes slot 3 and settles on 4; with focus 3 it stops before looking
    // at 4.
    g.pFoc[1] = focus;
    FindGroundImpacts(g, 1, 430, 20, 100, 0);
    EXPECT_EQ(g.pAnim[focus == 3 ? 3 : 4], 68);
    EXPECT_EQ(g.pAnim[focus == 3 ? 4 : 3], 90);
    EXPECT_EQ(g.pSting[1], 0);
  }
}

TEST_F(GroundImpacts, AStompWithARunUpAddsAQuarter) {
  Stand(1, 400, 1);
  LieDown(*this, 2, 440);
  g.pStat[1][2] = 80;
  g.pRunUp[1] = 3;
  g.pAnim[1] = 1201;
  g.pSting[1] = 1;
  FindGroundImpacts(g, 1, 430, 50, 100, 0);
  // 100 x 80 / 100 is 80, and a quarter more is 100. The loss of 150 shows a pain option of 1.5,
  // which the attacker's gain of 100 / 2 does not use.
  EXPECT_DOUBLE_EQ(g.pHealth[2], 10000 - 150);
  EXPECT_DOUBLE_EQ(g.pMind[2], 10000 - 150);
  EXPECT_DOUBLE_EQ(g.pMind[1], 10000 + 50);
  EXPECT_EQ(g.pHurtTim[2], 2);
  EXPECT_DOUBLE_EQ(g.pDT[2], 100) << "a ground blow sets no down time";
  // Far from the body the blow touches nothing, whatever the range argument.
  LieDown(*this, 2, 440);
  g.pSting[1] = 1;
  FindGroundImpacts(g, 1, 600, 20, 100, 0);
  EXPECT_EQ(g.pSting[1], 1);
  FindGroundImpacts(g, 1, 600, 50, 100, 0);
  EXPECT_EQ(g.pSting[1], 1);
}

TEST_F(GroundImpacts, TheGroundGrabRevivesADyingBodyAndPairsUp) {
  Stand(1, 400, 1);
  LieDown(*this, 2, 440);
  ChangeAnim(g, 2, kAnimDyingBack);
  g.pDead[2] = 1;
  g.pHealth[2] = 0;
  g.pAnim[1] = 400;
  g.pSting[1] = 1;
  FindGroundImpacts(g, 1, 430, 20, 0, 0);
  EXPECT_EQ(g.pDead[2], 0);
  // The blow has no pain, so health is still 0 when the minimum of 2500 lifts it.
  EXPECT_DOUBLE_EQ(g.pHealth[2], 2500);
  EXPECT_EQ(g.charRelationship[1][2], 1);
  EXPECT_EQ(g.charRelationship[2][1], 1);
  EXPECT_EQ(g.pGrappling[1], 2);
  EXPECT_EQ(g.pGrappler[2], 1);
  EXPECT_EQ(g.pAnim[1], 401);
  EXPECT_EQ(g.pAnim[2], 68);
}

}  // namespace
