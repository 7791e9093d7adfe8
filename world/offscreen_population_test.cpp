#include "world/offscreen_population.h"

#include <gtest/gtest.h>

#include "characters/started_cast_fixture.h"

namespace {

struct PopulationTest : StartedCastTest {
  // Inmates in the world.
  int Inmates() const {
    int n = 0;
    for (int c = 1; c <= kMaxChars; ++c) n += g.charRole[c] == kRoleInmate && g.charLocation[c] > 0;
    return n;
  }
};

TEST_F(PopulationTest, AtNightTheLivingGoHomeAndTheDeadLeave) {
  g.screen = kScreenMap;
  g.gamHours = 23;
  g.gamChar = 1;
  g.charLocation[1] = 9;
  g.charPromo[2] = 300;  // waits to escort the user
  g.charLocation[2] = 9;
  for (int c = 3; c <= kMaxChars; ++c) {
    g.charLocation[c] = 9;
    g.charDead[c] = c % 10 == 0;
  }
  RelocateChars(g, 400);
  EXPECT_EQ(g.charLocation[1], 9);
  EXPECT_EQ(g.charLocation[2], 9);
  int moved = 0;
  for (int c = 3; c <= kMaxChars; ++c) {
    if (g.charLocation[c] == 9) continue;  // never drawn, or at home there
    ++moved;
    if (g.charDead[c]) EXPECT_EQ(g.charLocation[c], 0) << c;
    else EXPECT_EQ(g.charLocation[c], g.charHome[c]) << c;
    EXPECT_GE(g.charStat[c][2], 50);
    EXPECT_LE(g.charStat[c][2], 99);
  }
  EXPECT_GT(moved, 50);
  EXPECT_EQ(g.gamFatality % 10, 0);
  EXPECT_GT(g.gamFatality, 0);

  // The victims the user is wanted for are no news.
  g.gamFatality = 0;
  g.gamWarrant = 14;
  for (int c = 3; c <= kMaxChars; ++c) g.charLocation[c] = 9;
  RelocateChars(g, 400);
  EXPECT_EQ(g.gamFatality, 0);
}

TEST_F(PopulationTest, HoldsTheInmatesToThePopulationOption) {
  g.gamChar = 5;
  for (int c = 1; c <= kMaxChars; ++c) {
    if (g.charRole[c] == kRoleInmate) g.charLocation[c] = std::max(1, g.charHome[c]);
  }
  g.optPopulation = 25;
  RelocateChars(g, 0);
  EXPECT_EQ(Inmates(), 24);
  EXPECT_GT(g.charLocation[g.gamChar], 0);
}

}  // namespace
