/*
 * Sets player 1's state code, timer and partner links directly in the game state, then compares
 * what the posture queries answer with tables of expected values. Player 2 serves as the partner
 * where a grapple is needed. The rows of a table share one game, so each loop rewrites the fields
 * its rows vary before it calls the query, and the checks after a loop build on what its last row
 * left behind.
 */
#include "animation/posture.h"

#include <gtest/gtest.h>

#include "animation/animation_test_fixture.h"

namespace {

using Posture = AnimTest;

TEST_F(Posture, ChangeAnimRestartsEvenTheSameCode) {
  ChangeAnim(g, 1, kAnimLyingBack);
  // A timer of 40 gives the second call something to clear: if an unchanged code were ignored, 40
  // would still be there.
  g.pAnimTim[1] = 40;
  ChangeAnim(g, 1, kAnimLyingBack);
  EXPECT_EQ(g.pAnimTim[1], 0);
  EXPECT_EQ(g.pOldAnim[1], 90);
}

// Player 1 in `code` at `tick`; player 2 its partner in `partner` (a grappler for a held player,
// a victim for a grappler), with the victim's stretch state `stretched`; lower body layer `lower`.
struct PostureCase {
  // `partner` has two readings. With code -1 it is the code of the grappler holding player 1; with
  // any other code, -1 makes player 1 the grappler of player 2 and 0 means no partner.
  int code, tick, partner, stretched, lower, posture;
};

TEST_F(Posture, AttackViableOnATableOfStates) {
  // Several states appear more than once to pin what splits them. Code 1005 at tick 50 is class 2
  // with lower layer 10 but class 1 with layer 0. Code 103 goes down with time, 2 at tick 3, 3 at
  // tick 4 and 4 at tick 8, while 105 comes up through 3, 2 and 1.
  const PostureCase cases[] = {
      {0, 0, 0, 0, 0, 1},       {60, 3, 0, 0, 0, 1},       {97, 0, 0, 0, 0, 1},
      {95, 0, 0, 0, 0, 2},      {96, 9, 0, 0, 0, 2},       {107, 0, 0, 0, 0, 2},
      {1005, 50, 0, 0, 10, 2},  {1005, 50, 0, 0, 0, 1},    {1019, 0, 0, 0, 0, 2},
      {1020, 0, 0, 0, 10, 3},   {93, 0, 0, 0, 0, 3},       {79, 0, 0, 0, 0, 3},
      {55, 0, 0, 0, 0, 4},      {69, 0, 0, 0, 0, 4},       {91, 0, 0, 0, 0, 4},
      {101, 0, 0, 0, 0, 4},     {71, 0, 0, 0, 0, 0},       {82, 0, 0, 0, 0, 0},
      {103, 3, 0, 0, 0, 2},     {103, 4, 0, 0, 0, 3},      {103, 8, 0, 0, 0, 4},
      {105, 0, 0, 0, 0, 3},     {105, 4, 0, 0, 0, 2},      {105, 8, 0, 0, 0, 1},
      // A big attack at exactly tick 1000 is in neither band and keeps the crouched-legs class.
      {1101, 1000, 0, 0, 10, 2}, {1101, 1000, 0, 0, 0, 1}, {1101, 500, 0, 0, 0, 0},
      {1106, 1001, 0, 0, 0, 4}, {1108, 101, 0, 0, 0, 0},   {1202, 500, 0, 0, 0, 0},
      {1203, 500, 0, 0, 0, 1},  {1305, 0, 0, 0, 0, 0},     {30, 0, 0, 0, 0, 0},
      {102, 0, 0, 0, 0, 0},     {200, 0, 0, 0, 0, 1},      {400, 0, 0, 0, 0, 1},
      // Grapplers, by their victim's stretch state.
      {250, 0, -1, 0, 0, 0},    {250, 0, -1, 1, 0, 1},     {424, 0, -1, 99, 0, 2},
      {426, 0, -1, 99, 0, 4},   {426, 0, -1, 0, 0, 0},
      // Held players, by their grappler's code.
      {-1, 0, 201, 0, 0, 1},    {-1, 0, 402, 0, 0, 4},     {-1, 0, 250, 0, 0, 0},
      {-1, 0, 250, 2, 0, 1},    {-1, 0, 420, 1, 0, 4},     {-1, 0, 420, 0, 0, 0},
  };
  for (const PostureCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " tick " << c.tick << " partner " << c.partner);
    g.pAnim[1] = c.code;
    g.pAnimTim[1] = c.tick;
    g.pLowerFrame[1] = c.lower;
    // Links and stretch states are cleared for both roles first, or a held row would pass its
    // grappler on to the row after it.
    g.pGrappling[1] = g.pGrappler[1] = g.pStretched[1] = g.pStretched[2] = 0;
    g.pAnim[2] = 0;
    if (c.code == -1) {
      g.pGrappler[1] = 2;
      g.pAnim[2] = c.partner;
      // The stretch state belongs to whoever is held: player 1 here, player 2 in the branch below.
      g.pStretched[1] = c.stretched;
    } else if (c.partner == -1) {
      g.pGrappling[1] = 2;
      g.pAnim[2] = -1;
      g.pStretched[2] = c.stretched;
    }
    EXPECT_EQ(AttackViable(g, 1), c.posture);
  }
}

TEST_F(Posture, TheKipUpPassesThroughEveryClass) {
  // Indexed by tick: lying for 0 to 4, out of reach for 5 to 11, bent low for 12 to 14 and
  // standing at 15.
  const int expected[] = {4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 1};
  g.pAnim[1] = 99;
  for (int t = 0; t <= 15; ++t) {
    g.pAnimTim[1] = t;
    EXPECT_EQ(AttackViable(g, 1), expected[t]) << "tick " << t;
  }
}

TEST_F(Posture, KnockCollapseAndGrimaceOnATable) {
  struct Case {
    // `grapplerCode` matters only for code -1. Paired rows mark the ticks where an answer flips:
    // 201 may collapse from tick 4, 90 stops straining after tick 10, and 200 starts straining at
    // tick 100.
    int code, tick, grapplerCode, knock, collapse, grimace;
  } cases[] = {
      {0, 0, 0, 0, 1, 0},      {6, 0, 0, 1, 1, 1},       {81, 0, 0, 1, 0, 1},    {250, 0, 0, 1, 0, 1},
      {420, 0, 0, 1, 0, 1},    {-1, 0, 250, 1, 0, 1},    {-1, 0, 203, 0, 0, 0},  {-1, 0, 201, 0, 0, 1},
      {201, 3, 0, 0, 0, 1},    {201, 4, 0, 0, 1, 1},     {90, 10, 0, 0, 0, 1},   {90, 11, 0, 0, 0, 0},
      {96, 0, 0, 0, 1, 0},     {93, 0, 0, 0, 0, 0},      {200, 99, 0, 0, 1, 0},  {200, 100, 0, 0, 1, 1},
      {1005, 50, 0, 0, 1, 0},  {1005, 150, 0, 0, 1, 1},  {1108, 150, 0, 0, 0, 1}, {60, 0, 0, 0, 1, 1},
      {404, 0, 0, 0, 1, 1},    {402, 0, 0, 0, 0, 0},     {1300, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " tick " << c.tick);
    g.pAnim[1] = c.code;
    g.pAnimTim[1] = c.tick;
    // The link is rewritten for every row, so a free player is never judged by the grappler of an
    // earlier row.
    g.pGrappler[1] = c.code == -1 ? 2 : 0;
    g.pAnim[2] = c.grapplerCode;
    EXPECT_EQ(KnockViable(g, 1), c.knock);
    EXPECT_EQ(CollapseViable(g, 1), c.collapse);
    EXPECT_EQ(GrimaceViable(g, 1), c.grimace);
  }
  // The ground grab may fall only while it holds nobody; a dead face never strains.
  g.pAnim[1] = 400;
  g.pGrappling[1] = 2;
  EXPECT_EQ(CollapseViable(g, 1), 0);
  g.pAnim[1] = 60;
  // The table gave code 60 a straining face at tick 0, and the timer is still 0 from the last row,
  // so only the death flag can change the answer.
  g.pDead[1] = 1;
  EXPECT_EQ(GrimaceViable(g, 1), 0);
  // Held in a ground hold, the face goes still once down time passes the lying time.
  g.pDead[1] = 0;
  g.pAnim[1] = -1;
  g.pGrappler[1] = 2;
  g.pAnim[2] = 402;
  // The limit itself still counts as straining; one frame more ends it.
  g.pDT[1] = g.optLieTim;
  EXPECT_EQ(GrimaceViable(g, 1), 1);
  g.pDT[1] = g.optLieTim + 1;
  EXPECT_EQ(GrimaceViable(g, 1), 0);
}

TEST_F(Posture, TauntAndPrayerPlaces) {
  struct Case {
    int code, run, gun, dt, dizzy, taunt;
  } cases[] = {
      {0, 0, 0, 0, 0, 1},  {4, 0, 0, 0, 0, 2},  {10, 0, 0, 0, 0, 2}, {10, 1, 0, 0, 0, 0}, {10, 1, 2, 0, 0, 2},
      {31, 0, 0, 0, 0, 1}, {96, 0, 0, 0, 0, 2}, {96, 0, 0, 5, 0, 0}, {0, 0, 0, 0, 9, 0}, {60, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " run " << c.run << " gun " << c.gun);
    g.pAnim[1] = c.code;
    g.pRun[1] = c.run;
    // Emptying the hand first keeps the gun of one row from excusing a run in the next.
    g.pHolding[1] = 0;
    if (c.gun > 0) {
      Hold(1, 9);
      // `weapGun` is set at the same number that Hold was given, which makes the held object count
      // as a gun. That turns running code 10 from no taunt into an upper-body one.
      g.weapGun[9] = c.gun;
    }
    g.pDT[1] = c.dt;
    g.pDizzy[1] = c.dizzy;
    EXPECT_EQ(TauntViable(g, 1), c.taunt);
  }

  // The gang is looked up through the player's character number, not the player number.
  g.charGang[g.pChar[1]] = 1;
  g.pHolding[1] = 0;
  EXPECT_EQ(PrayerViable(g, 1), 3);
  Hold(1, 3);
  EXPECT_EQ(PrayerViable(g, 1), 0);  // outside the Chapel a gang member prays only empty-handed
  // The object from the check above stays in hand, so these cases also show that praying in the
  // Chapel does not need empty hands.
  g.gamLocation = kChapel;
  g.pGround[1] = 279;
  // The middle position includes both its edges, 375 and 625; one unit outside them gives position
  // 1 or 3.
  const double xs[] = {374, 375, 625, 626};
  const int positions[] = {1, 2, 2, 3};
  for (int i = 0; i < 4; ++i) {
    g.pX[1] = xs[i];
    EXPECT_EQ(PrayerViable(g, 1), positions[i]) << "x " << xs[i];
  }
  g.pGround[1] = 280;
  EXPECT_EQ(PrayerViable(g, 1), 0);
}

}  // namespace
