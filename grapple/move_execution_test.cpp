/*
 * Checks starting a move and its landing, throw-out and turning events against a pair set up by
 * the fixture. Exact results are compared field by field, while events left to chance are repeated
 * thousands of times and their share compared within a tolerance. Tests that need a third or
 * fourth player raise no_plays and fill in pChar first, so that those players count as part of the
 * scene.
 */
#include "grapple/move_execution.h"

#include <gtest/gtest.h>

#include "grapple/grapple_test_fixture.h"

namespace {

struct MoveExecutionTest : GrappleTest {
  void SetUp() override {
    GrappleTest::SetUp();
    g.pDT[2] = 0;
    Pair(250, 20);
  }
};

// Strength 99 at level 8 gives 99.5 * 8 = 796, so the half point of Strength must survive. Level
// 10 gives the same 796 because of the cap.
TEST_F(MoveExecutionTest, ImpactPainGrowsWithStrengthAndLevelUpToEight) {
  struct Case { int strength, level, runUp, assistant, pain; } cases[] = {
      {99, 8, 0, 0, 796}, {50, 8, 0, 0, 600}, {99, 10, 0, 0, 796}, {50, 2, 0, 0, 150},
      {50, 8, 0, 1, 720}, {50, 8, 1, 0, 660}, {50, 8, 1, 1, 792},
  };
  g.no_plays = 3;
  g.pChar[3] = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.strength << " " << c.level << " " << c.runUp << c.assistant);
    g.pStat[1][2] = c.strength;
    g.pStat[1][4] = 1000;  // keep the thrower on its feet
    g.pRunUp[2] = c.runUp;
    g.pGrappleAssist[1] = c.assistant > 0 ? 3 : 0;
    g.pHealth[2] = 9000;
    g.pMind[1] = g.pMind[2] = 5000;
    // Several rows share a pain figure, so an old trace could satisfy the check for a later row.
    platform.traces.clear();
    MoveImpact(g, 1, 2, 1, c.level, 0);
    EXPECT_TRUE(platform.HasTrace("Pain=" + std::to_string(c.pain)));
    // The fixture's pain option is 1.5, so 600 pain costs 900 health, while the thrower gains half
    // of the unscaled 600.
    EXPECT_DOUBLE_EQ(g.pHealth[2], 9000 - c.pain * 1.5);
    EXPECT_DOUBLE_EQ(g.pMind[1], 5000 + c.pain / 2.0);
  }
  EXPECT_GT(g.pDT[2], 0);
}

TEST_F(MoveExecutionTest, AnImpactHitsTheSecondVictimTooAndNothingWithoutAVictim) {
  g.no_plays = 3;
  g.pChar[3] = 3;
  g.pGrappleAssist[2] = 3;
  g.pHealth[3] = 9000;
  g.pHP[3] = 500;
  g.pStat[1][2] = 50;
  MoveImpact(g, 1, 2, 2, 8, 0);
  EXPECT_DOUBLE_EQ(g.pHealth[3], 9000 - 600 * 1.5);
  EXPECT_EQ(g.pHP[3], 0);
  // The argument still names player 2, so unchanged health shows that the call went by the cleared
  // link.
  g.pGrappling[1] = 0;
  const double health = g.pHealth[2];
  MoveImpact(g, 1, 2, 2, 8, 0);
  EXPECT_EQ(g.pHealth[2], health) << "the victim comes from the pairing, not the argument";
}

TEST_F(MoveExecutionTest, ThrowOutsHappenOnlyOffAnItemOneTimeInFour) {
  int thrown = 0;
  for (int i = 0; i < 400; ++i) {
    MoveThrowOuts(g, 1, 2, 1, 81);
    thrown += g.pGrappling[1] == 0;
  }
  EXPECT_EQ(thrown, 0) << "from the floor nobody is thrown out";
  PlaceItem(1, 3, g.pX[1], 300, 0);
  g.pPlatform[1] = 101;
  g.pPlatform[2] = 101;
  thrown = 0;
  for (int i = 0; i < 4000; ++i) {
    // A successful throw ends the pairing and takes the victim off the item, so both are restored
    // before each try.
    Pair(250, 20);
    g.pPlatform[2] = 101;
    MoveThrowOuts(g, 1, 2, -1, 81);
    if (g.pGrappling[1] == 0) {
      ++thrown;
      EXPECT_EQ(g.pAnim[2], 81);
      EXPECT_EQ(g.pPlatform[2], 0);
      EXPECT_EQ(g.pLandX[2], g.pX[2] - 200);
      // The landing line is random, so only its lower bound, the horizon, can be checked.
      EXPECT_GE(g.pLandY[2], g.arenaHorizon);
      EXPECT_EQ(g.pItemSting[2][1], -1);
    }
  }
  EXPECT_NEAR(thrown / 4000.0, 0.25, 0.025);
}

// The grappler faces right with the victim 50 to its right and the target to its left. Turning
// toward the target must put the victim 50 to the left, facing the other way.
TEST_F(MoveExecutionTest, SteeringTurnsThePairAndMirrorsTheVictim) {
  g.pControl[1] = 1;
  g.pDir[1] = 1;
  g.pDir[2] = -1;
  g.pX[2] = g.pX[1] + 50;
  g.pTX[1] = g.pX[1] - 100;
  DirectMove(g, 1, 2, 1);
  EXPECT_EQ(g.pDir[1], -1);
  EXPECT_EQ(g.pDir[2], 1);
  EXPECT_EQ(g.pX[2], g.pX[1] - 50);
  DirectMove(g, 1, 2, -1);
  EXPECT_EQ(g.pDir[1], 1) << "steering away turns from the target";
  // Facing right with the target on the left, this call would turn the pair if the reversal did
  // not block it.
  g.pReverse[2] = 1;
  DirectMove(g, 1, 2, 1);
  EXPECT_EQ(g.pDir[1], 1) << "a reversing victim cannot be turned";
  g.pReverse[2] = 0;
  // A computer grappler takes the chance one time in six.
  g.pControl[1] = 0;
  int turns = 0;
  for (int i = 0; i < 3000; ++i) {
    // Facing away from the target again makes each chance taken show up as a turn.
    g.pDir[1] = 1;
    DirectMove(g, 1, 2, 1);
    turns += g.pDir[1] == -1;
  }
  EXPECT_NEAR(turns / 3000.0, 1.0 / 6, 0.025);
}

// Player 1 is holding player 4 when player 3, who holds player 2, takes it. Both old victims must
// be freed, and player 1 must stop being a grappler as it becomes a victim.
TEST_F(MoveExecutionTest, ExecuteMoveLetsGoOfEarlierPartnersFirst) {
  g.no_plays = 4;
  for (int p : {3, 4}) g.pChar[p] = p;
  // Player 3 holds player 2, and player 1 holds player 4; then 3 starts a move on 1.
  ExecuteMove(g, 3, 2, 250, 0);
  ExecuteMove(g, 1, 4, 250, 0);
  ExecuteMove(g, 3, 1, 262, 7);
  EXPECT_EQ(g.pGrappling[3], 1);
  EXPECT_EQ(g.pGrappler[1], 3);
  EXPECT_EQ(g.pAnim[3], 262);
  EXPECT_EQ(g.pAnimTim[3], 7);
  EXPECT_EQ(g.pAnim[1], -1);
  EXPECT_EQ(g.pGrappler[2], 0) << "the earlier victim is nobody's";
  EXPECT_EQ(g.pGrappling[1], 0);
  EXPECT_EQ(g.pGrappler[4], 0);
}

}  // namespace
