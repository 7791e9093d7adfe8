/*
 * Plays strikes of player 1 and checks when the wind-up releases, where the slide ends, on which
 * ticks the blow lands and which state follows. Start puts the striker straight onto a code and
 * tick; then CockAttack is called directly for a single wind-up frame, or Step runs whole frames.
 * Input, run-up and scale are written by hand before those calls, and Stand resets a player where
 * a case must not inherit the one before.
 */
#include <gtest/gtest.h>

#include "strikes/strike_test_fixture.h"
#include "strikes/strikes.h"

namespace {

using StandingStrikes = StrikeTest;

// Starts `code` on player 1 at tick `tick`, aimed at player 2.
void Start(Game& g, int code, int tick, int oldAnim = 0) {
  g.pAnim[1] = code;
  // The state before the strike picks the branch in CockAttack: 96, the groggy crouch, quarters
  // the travel, and -1 marks a counter strike that releases at once.
  g.pOldAnim[1] = oldAnim;
  g.pAnimTim[1] = tick;
  g.pFoc[1] = 2;
}

TEST_F(StandingStrikes, ReleaseTimingByWhoStrikes) {
  // Frames shown before the first strike frame (tick 101), by who drives the striker.
  struct Case { const char* who; int control, attack, runUp, oldAnim, minFrames, maxFrames; } cases[] = {
      {"a button held down winds up to tick 100 by itself", 1, 1, 0, 0, 101, 101},
      {"a button let go releases after the minimum", 1, 0, 0, 0, 2, 2},
      {"a run-up releases after the minimum", 1, 1, 3, 0, 2, 2},
      {"a counter strike releases on its first frame", 1, 1, 0, -1, 1, 1},
      {"a computer releases one frame in two from the second", 0, 0, 0, 0, 2, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    int least = 1000, most = 0;
    // Sixty runs give the computer's coin toss room to show its earliest release, frame 2; the
    // human cases toss no coin.
    for (int run = 0; run < 60; ++run) {
      Stand(1, 400, 1);
      Start(g, 1003, 0, c.oldAnim);
      g.pControl[1] = c.control;
      int frames = 0;
      // Frame 1 plays tick 0, which is not past the minimum; frame 2 plays tick 1, jumps to 100
      // and leaves 101, hence a count of 2. A held button plays ticks 0 to 100, hence 101. The cap
      // ends the loop if no release comes.
      while (g.pAnimTim[1] < 101 && frames < 200) {
        g.pAttack[1] = c.attack;
        g.pRunUp[1] = c.runUp;
        Step(1);
        ClearLayer(1);
        ++frames;
      }
      least = std::min(least, frames);
      most = std::max(most, frames);
    }
    EXPECT_EQ(least, c.minFrames);
    EXPECT_LE(most, c.maxFrames);
  }
}

TEST_F(StandingStrikes, TheWindUpSetsTheSlidePoint) {
  // The target lies behind the striker at x 100: every strike but the one behind turns to it.
  struct Case { const char* what; int code, oldAnim, runUp, travel; double agility; int dir; double stagger; } cases[] = {
      {"heavy punch: 20 toward the target", 1003, 0, 0, 20, 70, -1, 380},
      {"from the crouch a quarter, cut: 10 gives 2", 1005, 96, 0, 10, 70, -1, 398},
      {"a run-up adds the agility: 20 + 80", 1003, 0, 3, 20, 80, -1, 300},
      {"the strike behind keeps its facing and slides backward", 1019, 96, 0, 10, 70, 1, 398},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stand(1, 400, 1);
    g.pControl[1] = 1;
    g.pAttack[1] = 1;
    g.pTX[1] = 100;
    g.pRunUp[1] = c.runUp;
    g.pStat[1][4] = c.agility;
    Start(g, c.code, 0, c.oldAnim);
    // From x 400 facing left, a travel of 20 ends at 380, and 10 / 4 = 2.5 is cut to 2 and ends at
    // 398. Code 1019 still faces right but subtracts its 2, so it ends at 398 too.
    CockAttack(g, 1, 0, c.travel);
    EXPECT_EQ(g.pDir[1], c.dir);
    EXPECT_DOUBLE_EQ(g.pStagger[1], c.stagger);
    EXPECT_EQ(g.pSting[1], 1);
  }
}

TEST_F(StandingStrikes, AHumanSwitchesToTheBigAttackOrTheSpitDuringTheWindUp) {
  g.charAttack[1][3] = 4;  // the spinning punch
  g.pControl[1] = 1;
  Start(g, 1001, 5);
  g.pAttack[1] = 3;
  CockAttack(g, 1, 0, 20);
  EXPECT_EQ(g.pAnim[1], 1104);
  EXPECT_EQ(g.pOldAnim[1], 1001);
  EXPECT_EQ(g.pAnimTim[1], 0);
  Hold(1, 16);  // a beer bottle
  Start(g, 1001, 5);
  // With a bottle in hand the switch goes to the big attack first and then on to the spit, so 1117
  // is what remains.
  CockAttack(g, 1, 0, 20);
  EXPECT_EQ(g.pAnim[1], 1117);
  // A computer never switches.
  g.pControl[1] = 0;
  Start(g, 1001, 5);
  CockAttack(g, 1, 0, 20);
  EXPECT_EQ(g.pAnim[1], 1001);
}

// Every strike's hit window, end tick and follow-on, standing and out of the groggy crouch.
TEST_F(StandingStrikes, EveryStrikeHitsInItsWindowAndHandsOver) {
  struct Case { int code, first, last, end, follow, followCrouched; } cases[] = {
      {1001, 103, 105, 108, 0, 96}, {1002, 104, 106, 110, 0, 0},   {1003, 103, 105, 108, 0, 96},
      {1004, 103, 105, 108, 0, 96}, {1005, 101, 103, 106, 0, 96},  {1006, 101, 104, 107, 0, 96},
      {1007, 102, 104, 110, 0, 96}, {1008, 101, 103, 109, 0, 0},   {1009, 101, 103, 107, 0, 0},
      {1010, 103, 105, 108, 0, 96}, {1011, 101, 103, 107, 0, 96},  {1012, 101, 103, 109, 0, 0},
      {1013, 102, 105, 107, 0, 0},  {1014, 102, 105, 107, 0, 0},   {1015, 101, 104, 106, 0, 96},
      {1016, 102, 104, 106, 0, 96}, {1017, 101, 103, 104, 0, 96},  {1018, 101, 103, 104, 0, 96},
      {1019, 102, 104, 107, 96, 96}, {1020, 101, 104, 108, 93, 93},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const bool behind = c.code >= 1019;
    // Both players are set up afresh for each tick, so one tick's hit can't carry into the next.
    // For 1001, ticks 100 to 102 miss, 103 to 105 hit, and 108 hands over to state 0.
    for (int t = 100; t <= c.end; ++t) {
      Stand(1, 400, 1);
      Stand(2, behind ? 350 : 450, -1);
      g.pDizzy[2] = 1;  // no catching
      Start(g, c.code, t);
      // Starting this late skips the wind-up frames that arm the blow, so it is armed by hand.
      g.pSting[1] = 1;
      Step(1);
      ClearLayer(1);
      const bool hit = g.pAnim[2] == 60;
      EXPECT_EQ(hit, t >= c.first && t <= c.last) << "tick " << t;
      if (t == c.end) { EXPECT_EQ(g.pAnim[1], c.follow); }
      if (t == c.end - 1) { EXPECT_EQ(g.pAnim[1], c.code); }
    }
    // Out of the crouch.
    Stand(1, 400, 1);
    Start(g, c.code, c.end, 96);
    Step(1);
    EXPECT_EQ(g.pAnim[1], c.followCrouched);
    if (c.followCrouched == 96 && c.code != 1019) { EXPECT_EQ(g.pAnimFrame[1], 10); }
  }
}

TEST_F(StandingStrikes, TheHeavyPunchFromTheCrouchKeepsItsLegsAndSlidesAQuarter) {
  g.pControl[1] = 1;
  Start(g, 1003, 0, 96);
  g.pAttack[1] = 0;
  Step(1);
  EXPECT_EQ(g.pLowerFrame[1], 10);
  ClearLayer(1);
  Step(1);
  EXPECT_EQ(g.pAnimTim[1], 101);  // let go on its second frame
  EXPECT_DOUBLE_EQ(g.pStagger[1], 405);
  // The low punch shows standing legs but goes back to the crouch.
  ClearLayer(1);
  Start(g, 1010, 103, 96);
  Step(1);
  EXPECT_EQ(g.pLowerFrame[1], 0);
}

TEST_F(StandingStrikes, TheStrikerLeansOverASmallerFocus) {
  struct Case { int code; double scale; int limb; double lean; } cases[] = {
      {1003, 120, 2, 20}, {1003, 80, 2, 0}, {1001, 80, 2, -20}, {1008, 120, 6, 20}, {1010, 80, 8, -20}, {1002, 120, 2, 0},
  };
  // Player 2 stays at scale 100, so a striker of 120 leans by 20 and one of 80 by -20. The code
  // matters too: 1003 ignores a bigger focus, and 1002 doesn't lean at 120.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Stand(1, 400, 1);
    g.pScale[1] = c.scale;
    Start(g, c.code, 101);
    ClearLayer(1);
    Step(1);
    EXPECT_DOUBLE_EQ(g.pLimbOffsetA[1][c.limb], c.lean);
  }
}

TEST_F(StandingStrikes, TheKickSwingsItsLeftSideBehindAndTheUppercutCurlsBack) {
  // Tick 104 is the kick's first hit tick; the uppercut below is looked at on 106, just after its
  // last.
  Start(g, 1002, 104);
  Step(1);
  EXPECT_EQ(g.pAnimFrame[1], 119);
  EXPECT_EQ(g.pTransition[1], 3);
  EXPECT_DOUBLE_EQ(g.pLimbZ[1][6], -1000);
  ClearLayer(1);
  Start(g, 1013, 106);
  Step(1);
  EXPECT_DOUBLE_EQ(g.pLimbOffsetA[1][9], -60);
  ClearLayer(1);
  Start(g, 1001, 104);
  Step(1);
  EXPECT_DOUBLE_EQ(g.pLimbZ[1][10], 5000);
}

}  // namespace
