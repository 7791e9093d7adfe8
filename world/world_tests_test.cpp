#include "world/world_tests.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/game_fixture.h"

namespace {

struct WorldTestsTest : GameTest {
  void SetUp() override {
    g.screenWidth = 600;
    g.screenHeight = 400;
    g.camX = -200;
    g.camY = -100;
    g.no_plays = 1;
    g.pActive[1] = 100;
    g.pChar[1] = 1;
    g.pX[1] = 500;
    g.pDir[1] = 1;
    g.pHP[1] = 300;
    g.pMind[1] = 5000;
  }
};

TEST_F(WorldTestsTest, OnScreenCountsTheEdgesAndWidensByTheOffset) {
  struct Case {
    double x, y, offset;
    int expected;
  };
  // The view shows x 200..800 and y 100..500.
  const Case cases[] = {
      {200, 100, 0, 1}, {800, 500, 0, 1}, {500, 300, 0, 1},    {199.5, 300, 0, 0},
      {800.5, 300, 0, 0}, {500, 99, 0, 0}, {500, 501, 0, 0},   {150, 300, 50, 1},
      {149, 300, 50, 0},  {500, 550, 50, 1}, {500, 551, 50, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OnScreen(g, c.x, c.y, c.offset), c.expected) << c.x << "," << c.y << " +" << c.offset;
  }
}

TEST_F(WorldTestsTest, ShowerViableOnlyUnderTheBathroomShowers) {
  struct Case {
    int location;
    double x, y;
    int expected;
  };
  const Case cases[] = {
      {5, 100, 200, 1}, {5, 249.9, 215, 1}, {5, 250, 200, 0}, {5, 100, 215.1, 0},
      {5, -10, 0, 1},   {7, 100, 200, 0},   {12, 100, 200, 0}, {1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    g.gamLocation = c.location;
    EXPECT_EQ(ShowerViable(g, c.x, c.y), c.expected) << c.location << " " << c.x << "," << c.y;
  }
}

TEST_F(WorldTestsTest, OpenSpaceCallsEveryPointFree) {
  EXPECT_EQ(OpenSpace(g, 0, 0), 1);
  EXPECT_EQ(OpenSpace(g, -500, 9000), 1);
}

// A slip happens when the draw from 0 to C - 1 gives 0 or 1. Each trial starts from its own seed,
// so a twin generator says exactly which trials must slip: the count checks C itself.
TEST_F(WorldTestsTest, RiskSlipOddsFollowIntelligenceAndRunning) {
  struct Case {
    double intelligence;
    int anim, chance;
  };
  const Case cases[] = {{50, 10, 500}, {99, 10, 990}, {50, 0, 100}, {99, 30, 198}, {73.6, 32, 147}, {73.6, 10, 735}};
  constexpr int kTrials = 20000;
  for (const Case& c : cases) {
    int slips = 0, expected = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
      g.pStat[1][3] = c.intelligence;
      g.pAnim[1] = c.anim;
      g.pHP[1] = 300;
      g.rng.Seed(trial);
      Random twin;
      twin.Seed(trial);
      if (twin.Below(c.chance) <= 1) ++expected;
      RiskSlip(g, 1);
      if (g.pHP[1] == 0) ++slips;
    }
    EXPECT_EQ(slips, expected) << "chance " << c.chance;
    // And the rate is the 2 in C it should be, give or take the noise of 20,000 trials.
    const double rate = 2.0 * kTrials / c.chance;
    EXPECT_NEAR(slips, rate, 5 * std::sqrt(rate)) << "chance " << c.chance;
  }
}

// The first seed whose draw from 0 to chance - 1 gives `draw`.
uint64_t SeedDrawing(int chance, int draw) {
  for (uint64_t seed = 0;; ++seed) {
    Random r;
    r.Seed(seed);
    if (r.Below(chance) == draw) return seed;
  }
}

TEST_F(WorldTestsTest, ASlipTakesBalanceAndMoraleAndSendsThePlayerStumbling) {
  g.pStat[1][3] = 50;

  // A runner stumbles 50 ahead and keeps its facing.
  g.pAnim[1] = 10;
  g.pDir[1] = -1;
  g.rng.Seed(SeedDrawing(500, 0));
  RiskSlip(g, 1);
  EXPECT_EQ(g.pHP[1], 0);
  EXPECT_EQ(g.pMind[1], 4975);
  EXPECT_EQ(g.pStagger[1], 450);
  EXPECT_EQ(g.pDir[1], -1);

  // Off a platform, a draw of 0 turns the player around; a draw of 1 does not.
  g.pAnim[1] = 32;
  for (int draw : {0, 1}) {
    g.pDir[1] = 1;
    g.pHP[1] = 300;
    g.rng.Seed(SeedDrawing(100, draw));
    RiskSlip(g, 1);
    EXPECT_EQ(g.pHP[1], 0);
    EXPECT_GE(g.pStagger[1], 450);
    EXPECT_LE(g.pStagger[1], 550);
    EXPECT_EQ(g.pDir[1], draw == 0 ? -1 : 1);
  }

  // No slip leaves everything as it was; morale never drops below nothing.
  g.pHP[1] = 300;
  g.pStagger[1] = 0;
  g.rng.Seed(SeedDrawing(100, 2));
  RiskSlip(g, 1);
  EXPECT_EQ(g.pHP[1], 300);
  EXPECT_EQ(g.pStagger[1], 0);
  g.pMind[1] = 10;
  g.rng.Seed(SeedDrawing(100, 1));
  RiskSlip(g, 1);
  EXPECT_EQ(g.pMind[1], 0);
}

TEST_F(WorldTestsTest, RiskSlipIgnoresSlotsOutsideTheTable) {
  RiskSlip(g, 0);
  RiskSlip(g, -3);
  RiskSlip(g, kMaxPlayers + 1);
  EXPECT_EQ(g.pHP[0], 0);
}

}  // namespace
