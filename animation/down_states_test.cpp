#include "animation/down_states.h"

#include <gtest/gtest.h>

#include <vector>

#include "animation/animation_test_fixture.h"

namespace {

using DownStates = AnimTest;

// Player 1 lying in `code` at `tick` with down time `dt`; computer-driven, so it always wants up.
void Lie(Game& g, int code, int tick, double dt, int sell = 0) {
  ChangeAnim(g, 1, code);
  g.pAnimTim[1] = tick;
  g.pDT[1] = dt;
  g.pSell[1] = sell;
  g.pX[1] = g.pStagger[1] = 400;
  g.pDir[1] = 1;
  g.pGrappler[1] = 0;
}

TEST_F(DownStates, FromTheBackToTheFeetByWayOfTheKnees) {
  g.pStat[1][4] = 50;  // too slow to kip up
  Lie(g, 90, 0, 0);
  g.pSatisfied[1] = 10;
  std::vector<int> road{90};
  for (int i = 0; i < 80 && g.pAnim[1] != 0; ++i) {
    ClearLayer(1);
    Step(1);
    if (road.back() != g.pAnim[1]) road.push_back(g.pAnim[1]);
  }
  EXPECT_EQ(road, (std::vector<int>{90, 92, 93, 95, 96, 97, 0}));
  EXPECT_EQ(g.pDir[1], -1);  // rolled over onto the knees
  EXPECT_GE(g.pHP[1], 100);
}

TEST_F(DownStates, OnlyTheAgileKipUpAndSomeFail) {
  struct Case {
    int agility;
    double share;
  } cases[] = {{99, 38.5 / 199}, {60, 0}};
  for (const Case& c : cases) {
    g.pStat[1][4] = c.agility;
    int kips = 0;
    for (int run = 0; run < 4000; ++run) {
      Lie(g, 90, 5, 20, 54);
      Step(1);
      kips += g.pAnim[1] == 99;
    }
    EXPECT_NEAR(kips / 4000.0, c.share, 0.02) << "agility " << c.agility;
  }
  // With more down time left than half the crawl time, never.
  g.pStat[1][4] = 99;
  for (int run = 0; run < 400; ++run) {
    Lie(g, 90, 5, 25, 54);
    Step(1);
    EXPECT_EQ(g.pAnim[1], 92);
  }
  // At tick 12 the landing fails when Rnd(0, Agility) is at most 10.
  g.pStat[1][4] = 80;
  int fails = 0;
  for (int run = 0; run < 4000; ++run) {
    Lie(g, 99, 12, 0);
    Step(1);
    if (g.pAnim[1] != 99) {
      ++fails;
      EXPECT_GE(g.pAnim[1], 71);
      EXPECT_LE(g.pAnim[1], 73);
      EXPECT_GT(g.pDT[1], 0);
    }
  }
  EXPECT_NEAR(fails / 4000.0, 10.5 / 80, 0.015);
}

TEST_F(DownStates, AKipUpLandsOnItsFeetAndKicksWhoIsInFront) {
  g.pStat[1][4] = 99;
  g.pX[2] = 450;
  g.pStat[1][2] = 80;
  PlaceLimb(1, 7, g.pY[1] - 50);  // the kicking foot at shin height
  int landed = 0;
  for (int run = 0; run < 20 && landed == 0; ++run) {
    Lie(g, 99, 0, 0);
    const double health = g.pHealth[2];
    int ticks = 0;
    while (g.pAnim[1] == 99 && ticks++ < 30) Step(1);
    if (g.pAnim[1] != 0) continue;  // this one failed and fell
    landed = ticks;
    EXPECT_LT(g.pHealth[2], health);
    EXPECT_EQ(g.pAnimFrame[1], 134);
    EXPECT_EQ(g.pSting[1], 0);  // one blow per kip-up
  }
  EXPECT_EQ(landed, 18);  // idle from tick 17
}

TEST_F(DownStates, TheDeadLieStillUntilAGrabTurnsThem) {
  g.pDead[1] = 1;
  Lie(g, 90, 0, 0);
  for (int i = 0; i < 1500; ++i) Step(1);
  EXPECT_EQ(g.pAnim[1], 90);
  EXPECT_EQ(g.pTransition[1], 5);
  Lie(g, 91, 0, 0);
  for (int i = 0; i < 500; ++i) Step(1);
  EXPECT_EQ(g.pAnim[1], 91);
  g.pGrappler[1] = 2;
  Step(1);
  EXPECT_EQ(g.pAnim[1], 90);
}

TEST_F(DownStates, ALyingPlayerWithNoHealthLeftBeginsToDie) {
  g.pHealth[1] = 0;
  Lie(g, 91, 1, 500);
  Step(1);
  EXPECT_EQ(platform.soundsPlayed(g.sDeath[1]), 1);
  EXPECT_NE(g.pAnim[1], 91);
  // Held by a grappler, nobody dies: it is turned onto its back instead.
  Lie(g, 90, 1, 500);
  g.pGrappler[1] = 2;
  for (int i = 0; i < 20; ++i) Step(1);
  EXPECT_EQ(g.pAnim[1], 90);
}

TEST_F(DownStates, TheRestlessPairRollsOftenAndWaitsLonger) {
  int rolls = 0;
  for (int run = 0; run < 3000; ++run) {
    Lie(g, 90, 10, 1000, 864);
    Step(1);
    if (g.pAnim[1] == 91) {
      ++rolls;
      EXPECT_EQ(g.pSell[1], 863);
      EXPECT_EQ(g.pAnimTim[1], 3);  // entered at 2 so that it keeps its pose
    }
  }
  EXPECT_NEAR(rolls / 3000.0, 0.01, 0.006);
  // Face down in 863 it may get up only from tick 10.
  Lie(g, 91, 2, 0, 863);
  while (g.pAnimTim[1] < 10) {
    Step(1);
    ASSERT_EQ(g.pAnim[1], 91);
  }
  EXPECT_EQ(g.pSell[1], 863);
  Step(1);
  EXPECT_EQ(g.pAnim[1], 92);
}

TEST_F(DownStates, CrawlingToTheTargetAndTurning) {
  // A human player off its target crawls toward it, and stops inside the window.
  g.pControl[1] = 1;
  Lie(g, 93, 5, 100);
  g.pTX[1] = 470;
  g.pTY[1] = g.pY[1] - g.optOffsetY;
  Step(1);
  EXPECT_EQ(g.pAnim[1], 94);
  for (int i = 0; i < 60 && g.pAnim[1] == 94; ++i) Step(1);
  EXPECT_EQ(g.pAnim[1], 93);
  EXPECT_EQ(g.pSatisfied[1], 10);
  EXPECT_LE(std::abs(g.pX[1] - 470), 50);
  EXPECT_GT(g.pX[1], 405);

  // A target behind turns the crawler round first.
  Lie(g, 93, 5, 100);
  g.pTX[1] = 200;
  Step(1);
  EXPECT_EQ(g.pAnim[1], 98);
  for (int i = 0; i < 6; ++i) Step(1);
  EXPECT_EQ(g.pDir[1], -1);
  EXPECT_EQ(g.pAnim[1], 94);

  // A computer player that has just arrived stays put while satisfied, and rises at once.
  g.pControl[1] = 0;
  Lie(g, 93, 0, 40);
  g.pOldAnim[1] = 94;
  g.pTX[1] = 900;
  g.pSatisfied[1] = 5;
  Step(1);
  EXPECT_EQ(g.pAnim[1], 95);
}

TEST_F(DownStates, TheGroggyStraightenDizzyEvenWhenTheyWouldCollapse) {
  int dizzy = 0;
  for (int run = 0; run < 20000; ++run) {
    Lie(g, 96, 5, 60);
    g.pDizzy[1] = 0;
    Step(1);
    if (g.pAnim[1] == 97) {
      ++dizzy;
      EXPECT_GE(g.pDizzy[1], 25);
    } else {
      EXPECT_EQ(g.pAnim[1], 79);
    }
  }
  EXPECT_NEAR(dizzy / 20000.0, 1 / 200.0, 0.002);
}

}  // namespace
