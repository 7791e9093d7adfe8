#include "players/input/targets.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"

namespace {

// Player 1 faces right from x 500 on ground line 300; the others stand where each case puts them.
struct TargetsTest : GameTest {
  void SetUp() override {
    g.screenWidth = 1200;
    g.no_plays = 4;
    for (int v = 1; v <= 4; ++v) {
      g.pActive[v] = 1;
      g.pChar[v] = v;
      g.pTeam[v] = v;
      g.pRole[v] = 1;
      g.pX[v] = 0;
      g.pY[v] = g.pGround[v] = 300;
      g.pDir[v] = -1;
      g.pAnim[v] = 0;
      g.pDead[v] = 0;
      g.pPlatform[v] = 0;
    }
    g.charRelationship[1].fill(0);
    g.pX[1] = 500;
    g.pDir[1] = 1;
  }
  void Place(int v, double x, double ground) {
    g.pX[v] = x;
    g.pY[v] = g.pGround[v] = ground;
  }
};

TEST_F(TargetsTest, NearestOpponentWeighsBehindDownedFriendsAndDead) {
  struct Case {
    const char* what;
    double x2, ground2;
    int anim2, dead2, friend2;
    double x3;
    int enemy, expected;
  } cases[] = {
      {"nearer ahead wins", 560, 300, 0, 0, 0, 580, 0, 2},
      {"depth counts five times", 560, 310, 0, 0, 0, 600, 0, 3},          // 110 against 100
      {"standing behind counts ten times", 450, 300, 0, 0, 0, 990, 0, 3},  // 500 against 490
      {"downed behind counts eight times", 450, 300, 90, 0, 0, 899, 0, 3},  // 400 against 399
      {"downed behind, just nearer", 450, 300, 90, 0, 0, 901, 0, 2},
      {"a friend counts four times with enemy 1", 550, 300, 0, 0, 1, 690, 1, 3},  // 200 against 190
      {"a friend counts plainly with enemy 0", 550, 300, 0, 0, 1, 690, 0, 2},
      {"the dead count four times", 550, 300, 0, 1, 0, 690, 0, 3},
      {"a tie goes to the lower slot", 600, 300, 0, 0, 0, 600, 0, 2},
      {"a near tie under one unit goes to the lower slot", 600.6, 300, 0, 0, 0, 600.2, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    g.no_plays = 3;
    Place(2, c.x2, c.ground2);
    Place(3, c.x3, 300);
    g.pAnim[2] = c.anim2;
    g.pDead[2] = c.dead2;
    g.charRelationship[1][2] = c.friend2;
    EXPECT_EQ(NearestOpponent(g, 1, g.pX[1], g.pGround[1], c.enemy), c.expected);
  }
}

TEST_F(TargetsTest, NearestOpponentOnAPlatformAndAlone) {
  // On a platform everyone first counts 250 plus half the gap, and behind ten times that.
  g.no_plays = 3;
  g.pPlatform[1] = 105;
  Place(2, 400, 300);   // behind: (100 + 500) / 2 x 10 = 3000
  Place(3, 1000, 300);  // ahead: (500 + 500) / 2 = 500
  EXPECT_EQ(NearestOpponent(g, 1, 500, 300, 0), 3);
  // Sharing the item divides by ten.
  g.pPlatform[2] = 105;
  EXPECT_EQ(NearestOpponent(g, 1, 500, 300, 0), 2);

  // Never the asking player; nobody else active gives 0.
  SetUp();
  g.pActive[2] = g.pActive[3] = g.pActive[4] = 0;
  EXPECT_EQ(NearestOpponent(g, 1, 500, 300, 1), 0);
  g.no_plays = 1;
  EXPECT_EQ(NearestOpponent(g, 1, 500, 300, 1), 0);
}

TEST_F(TargetsTest, SightNeedsOpenEyesFacingAndNoCellWall) {
  Place(2, 700, 300);
  EXPECT_EQ(LineOfSight(g, 1, 2), 1);
  g.pBlinkTim[1] = 2;
  EXPECT_EQ(LineOfSight(g, 1, 2), 0);
  g.pBlinkTim[1] = 0;
  Place(2, 500, 300);  // the same x is not in front
  EXPECT_EQ(LineOfSight(g, 1, 2), 0);

  // In a cell block, a player in cell 1 (x 184) sees out only within 200 of the cell's centre.
  g.no_cells = 12;
  Place(1, 184, 200);
  Place(2, 384, 380);
  EXPECT_EQ(LineOfSight(g, 1, 2), 1);
  Place(2, 385, 380);
  EXPECT_EQ(LineOfSight(g, 1, 2), 0);
  EXPECT_EQ(InProximity(g, 1, 2, 300, 200, 0), 1);
  EXPECT_EQ(InProximity(g, 1, 2, 300, 200, 1), 0);
  EXPECT_EQ(InProximity(g, 1, 2, 201, 180, 0), 0);  // both ranges are strict
}

TEST_F(TargetsTest, FocusAndAttackSense) {
  g.pControl[1] = 1;
  g.pAnim[1] = 1001;
  g.pAnimTim[1] = 99;
  EXPECT_EQ(FocViable(g, 1), 1);  // a human keeps choosing through the wind-up
  g.pAnimTim[1] = 100;
  EXPECT_EQ(FocViable(g, 1), 0);
  g.pControl[1] = 0;
  g.pAnimTim[1] = 0;
  EXPECT_EQ(FocViable(g, 1), 0);  // the computer holds its focus through any strike

  Place(2, 560, 300);
  g.charRelationship[1][2] = -1;
  EXPECT_EQ(AttackSensible(g, 1, 2), 1);
  g.pRole[2] = 3;
  EXPECT_EQ(AttackSensible(g, 1, 2), 0);  // a warden, while not angry at it
  g.pAnger[1] = 2;
  EXPECT_EQ(AttackSensible(g, 1, 2), 1);
  EXPECT_EQ(AttackSensible(g, 1, 1), 0);

  // A friend's captive is left alone, anger or not.
  g.charRelationship[1][3] = 1;
  g.pGrappler[2] = 3;
  EXPECT_EQ(AttackSensible(g, 1, 2), 0);

  // A stranger passes about once in two hundred draws.
  g.pAnger[1] = 0;
  g.pGrappler[2] = 0;
  g.pRole[2] = 1;
  g.charRelationship[1][2] = 0;
  int passed = 0;
  for (int i = 0; i < 4000; ++i) passed += AttackSensible(g, 1, 2);
  EXPECT_GT(passed, 5);
  EXPECT_LT(passed, 50);
}

}  // namespace
