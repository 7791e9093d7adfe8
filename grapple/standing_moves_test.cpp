#include "grapple/standing_moves.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "grapple/grapple_test_fixture.h"
#include "grapple/grapple_tables.h"
#include "grapple/move_catalogue.h"

namespace {

struct StandingMovesTest : GrappleTest {};

TEST_F(StandingMovesTest, EveryNamedMoveHasExactlyOneFamilyAndAFamilysRowsStandTogether) {
  LoadMoves(g);
  std::map<int, int> owners;
  std::set<void (*)(Game&, int, int)> seen;
  void (*previous)(Game&, int, int) = nullptr;
  for (const StandingMoveRow& row : StandingMoveRows()) {
    EXPECT_LE(row.first, row.last);
    for (int code = row.first; code <= row.last; ++code) ++owners[code];
    if (row.family != previous) {
      EXPECT_TRUE(seen.insert(row.family).second) << "a family's rows are split at " << row.first;
    }
    previous = row.family;
  }
  for (int code = 200; code <= 399; ++code) {
    const int i = code - kFirstMoveName;
    const bool named = i < kMoveNames && !g.textMove[i].empty();
    if (named) {
      EXPECT_EQ(owners[code], 1) << "move " << code << " " << g.textMove[i];
    } else if (owners[code] > 0) {
      // Only the tie-up, the social contacts and the parry catch play codes with no move name.
      EXPECT_TRUE(code >= 201 && code <= 209) << code;
    }
  }
}

TEST_F(StandingMovesTest, AComputerLungeGrabsAndLocksIntoTheTieUpAtTick106) {
  // Ticks 0-3 wind up, the lunge starts at 101 and grabs at once; tick 106 locks the pair.
  g.pAnger[1] = 2;
  ChangeAnim(g, 1, kAnimGrab);
  std::vector<int> poses;
  for (int f = 0; f < 4; ++f) {
    Frame();
    poses.push_back(g.pAnimFrame[1]);
  }
  EXPECT_EQ(poses, (std::vector<int>{31, 31, 31, 31}));
  EXPECT_EQ(g.pAnimTim[1], 101);
  Frame();
  EXPECT_EQ(g.pAnimFrame[1], 32);
  EXPECT_EQ(g.pGrappling[1], 2);
  EXPECT_EQ(g.pAnim[2], 60) << "the grabbed player reels in";
  EXPECT_EQ(g.pSell[2], 29);
  EXPECT_EQ(g.pAcknowledge[1][2], 0);
  while (g.pAnim[1] == 200 && g.pAnimTim[1] <= 106) Frame();
  EXPECT_EQ(g.pAnim[1], 201);
  EXPECT_EQ(g.pAnimTim[1], 1) << "the tie-up ran its tick 0 in the lock's frame";
  EXPECT_EQ(g.pAnim[2], -1);
  EXPECT_EQ(g.pAcknowledge[1][2], 2);
}

TEST_F(StandingMovesTest, AButtonGrapplerWindsUpWhileHeldAndALungeThatMissesStandsIdleAt111) {
  g.pControl[1] = 1;
  g.pX[2] = 2000;  // nobody in reach
  ChangeAnim(g, 1, kAnimGrab);
  for (int f = 0; f < 20; ++f) {
    g.pGrapple[1] = 1;
    Frame();
  }
  EXPECT_EQ(g.pAnimFrame[1], 31);
  EXPECT_LT(g.pAnimTim[1], 100);
  g.pGrapple[1] = 0;
  Frame();
  EXPECT_EQ(g.pAnimTim[1], 101) << "letting go of the button lunges in the next frame";
  while (g.pAnimTim[1] < 107) Frame();
  Frame();
  EXPECT_EQ(g.pAnimFrame[1], 1);
  while (g.pAnim[1] == 200) Frame();
  EXPECT_EQ(g.pAnim[1], 0);
  EXPECT_EQ(g.pOldAnim[1], 200);
  EXPECT_EQ(g.pGrappling[1], 0);
}

TEST_F(StandingMovesTest, AFriendsFirstGrabIsAHugAndAVictimRunningAtTheGrapplerLocksAtOnce) {
  g.charRelationship[1][2] = 1;
  g.pFoc[1] = 2;  // a friend is grabbed only when aimed at
  ChangeAnim(g, 1, kAnimGrab);
  g.pAnimTim[1] = 101;
  g.pSting[1] = 1;
  g.pRunUp[2] = 1;
  Frame();
  EXPECT_TRUE(g.pAnim[1] == 203 || g.pAnim[1] == 204) << g.pAnim[1];
  EXPECT_EQ(g.pGrappling[1], 2);
  EXPECT_EQ(g.pGrappler[2], 1);
}

// Two lunges meeting lock hands in a test of strength, unless the one reached is running in:
// then the pair is tied up in the same frame.
TEST_F(StandingMovesTest, LungesMeetingTestStrengthUnlessTheVictimRunsIn) {
  for (const int runUp : {0, 2}) {
    SCOPED_TRACE(runUp);
    std::destroy_at(game.get());
    std::construct_at(game.get(), platform);
    SetUp();
    g.pAnger[1] = 2;
    g.pDir[2] = -1;
    ChangeAnim(g, 1, kAnimGrab);
    g.pAnimTim[1] = 101;
    g.pSting[1] = 1;
    ChangeAnim(g, 2, kAnimGrab);
    g.pAnimTim[2] = 101;
    g.pAnimFrame[2] = 32;
    g.pRunUp[2] = runUp;
    ManageAnimations(g, 1);
    EXPECT_EQ(g.pGrappling[1], 2);
    EXPECT_EQ(g.pAnim[2], -1);
    if (runUp == 0) {
      EXPECT_EQ(g.pAnim[1], 361);
      EXPECT_EQ(g.pOldAnim[1], 200);
    } else {
      // The tie-up ran its first frame at once and took the running victim into a move.
      EXPECT_NE(g.pAnim[1], 361);
      EXPECT_EQ(g.pOldAnim[1], 201);
    }
  }
}

TEST_F(StandingMovesTest, TheTieUpWalksThroughItsFourStepsByTheWalkTimer) {
  struct Case { int w, grappler, victim, next; } cases[] = {
      {0, 36, 37, 1},  {5, 36, 37, 6},  {6, 35, 34, 7},   {10, 35, 34, 11},
      {11, 37, 36, 12}, {15, 37, 36, 16}, {16, 34, 35, 17}, {20, 34, 35, 21}, {21, 34, 35, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    Pair(201, 0);
    g.pWalkTim[1] = c.w;
    Step(1);
    EXPECT_EQ(g.pAnimFrame[1], c.grappler);
    EXPECT_EQ(g.pAnimFrame[2], c.victim);
    EXPECT_EQ(g.pTransition[1], 5);
    EXPECT_EQ(g.pWalkTim[1], c.next);
  }
}

TEST_F(StandingMovesTest, TheTieUpHoldsTheVictimAheadAndAWallPullsTheGrapplerIn) {
  Pair(201, 0);
  g.pDir[1] = 1;
  g.pX[2] = g.pX[1] + 200;
  g.pDir[2] = 1;
  Step(1);
  EXPECT_EQ(g.pDir[2], -1) << "the victim faces its grappler";
  EXPECT_NEAR(g.pX[2], 400 + 50 + 150 * 2.0 / 3, 1e-9) << "a third of the way to half the mean scale ahead";
  EXPECT_EQ(g.pOverrideZ[2], g.pZ[1] + 2);
  EXPECT_EQ(g.pLimbZ[1][9], 5000);
  EXPECT_EQ(g.pLimbZ[2][12], -5000);

  const double before = g.pX[1];
  g.pFrictionX[2] = 2;
  Step(1);
  EXPECT_GT(g.pX[1], before) << "pinned against a wall, the victim draws the grappler to it";
}

TEST_F(StandingMovesTest, SteeringTheTieUpStepsTheLegsOfBoth) {
  Pair(201, 0);
  g.pWalkTim[1] = 16;  // grappler pose 34
  g.pTX[1] = g.pX[1] + 100;
  Step(1);
  EXPECT_EQ(g.pX[1], 402);
  EXPECT_EQ(g.pLimbOffsetA[1][5], 45);
  EXPECT_EQ(g.pLimbOffsetA[1][4], -25);
  EXPECT_EQ(g.pLimbOffsetA[2][7], 45);
  EXPECT_EQ(g.pLimbOffsetA[2][6], -25);
}

TEST_F(StandingMovesTest, AReversalRewindsTheMoveAndSwapsTheRoles) {
  // A reversal rolled at tick 12 has already taken 2 off: the rewinding frames show 9, 8, .. 1;
  // one rolled at tick 3 swaps in its own frame.
  struct Case {
    int after;
    std::vector<int> ticks;
  } cases[] = {{10, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}, {1, {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    Pair(250, c.after);
    g.pReverse[2] = 1;
    std::vector<int> ticks;
    for (int f = 0; f < 20 && g.pAnim[1] == 250; ++f) {
      ticks.push_back(g.pAnimTim[1]);
      Step(1);
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(g.pAnim[1], -1);
    EXPECT_EQ(g.pAnim[2], 201);
    EXPECT_EQ(g.pGrappler[1], 2);
    EXPECT_EQ(g.pGrappling[2], 1);
    EXPECT_EQ(g.pGrappling[1], 0);
    EXPECT_EQ(g.pDir[1], -g.pDir[2]);
    EXPECT_EQ(g.pReverse[2], 1) << "the mark goes with the new grappler into its tie-up";
    // Its first tie-up frame draws a move at once (one with no block yet lets both stand free).
    Step(2);
    EXPECT_EQ(g.pReverse[2], 0);
    EXPECT_TRUE(g.pAnim[2] >= 210 || g.pOldAnim[2] >= 210) << g.pAnim[2];
    ChangeAnim(g, 1, kAnimIdle);
    ChangeAnim(g, 2, kAnimIdle);
    g.pGrappling[2] = g.pGrappler[1] = g.pGrappling[1] = g.pGrappler[2] = 0;
  }
}

TEST_F(StandingMovesTest, AnAssistantCopiesItsGrapplerAndFollowsItOutOfTheGrapple) {
  g.no_plays = 3;
  g.pChar[3] = 3;
  g.pScale[3] = 100;
  g.pX[3] = 300;
  g.pY[3] = g.pGround[3] = 300;
  g.pAnger[1] = 2;
  ChangeAnim(g, 1, kAnimGrab);
  g.pAnimTim[1] = 102;
  g.pGrappling[1] = 2;
  g.pGrappler[2] = 1;
  g.pGrappleAssist[1] = 3;
  ChangeAnim(g, 3, kAnimHeld);
  g.pDir[1] = -1;
  g.pZ[1] = 300;
  Frame();
  EXPECT_EQ(g.pAnim[3], -1) << "linked to its grappler, the assistant stays held";
  EXPECT_EQ(g.pAnimFrame[3], 32);
  EXPECT_EQ(g.pDir[3], -1);
  EXPECT_EQ(g.pOverrideZ[3], 299) << "drawn just behind its grappler";
  // The double team picks a move in the first tie-up frame and plays it out; once the grappler
  // is out of the grapple the assistant takes its code and tick with it.
  for (int f = 0; f < 300 && (g.pAnim[1] < 0 || (g.pAnim[1] >= 200 && g.pAnim[1] <= 499)); ++f) Frame();
  EXPECT_LT(g.pAnim[1], 200);
  EXPECT_EQ(g.pAnim[3], g.pAnim[1]);
  EXPECT_EQ(g.pGrappleAssist[1], 0);
  EXPECT_EQ(g.pAnimTim[3], g.pAnimTim[1]);
}

}  // namespace
