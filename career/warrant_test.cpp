#include "career/warrant.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"

namespace {

struct WarrantTest : GameTest {
  void SetUp() override { g.rng.Seed(11); }
  // Opens `crime` as the warrant, with an object and as announced.
  void Wanted(int crime) {
    g.gamWarrant = crime;
    g.gamWarrantVariable = 77;
    g.gamWarrantAnnounced = 1;
  }
};

TEST_F(WarrantTest, AnyCrimeBecomesTheWarrantOfAUserWantedForNothing) {
  for (int crime : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19}) {
    SCOPED_TRACE(crime);
    Wanted(0);
    RiskArrest(g, crime, 5, 0);
    EXPECT_EQ(g.gamWarrant, crime);
    EXPECT_EQ(g.gamWarrantVariable, 5);
    EXPECT_EQ(g.gamWarrantAnnounced, 0);
  }
}

TEST_F(WarrantTest, OnlyAGraverCrimeReplacesTheOpenWarrant) {
  struct Case { int open, crime, after; } cases[] = {
      {5, 9, 9},    // assault outranks escaping
      {9, 5, 9},    // escaping does not outrank assault
      {12, 15, 12}, {13, 15, 13}, {14, 15, 14},  // terrorism ranks 11
      {15, 11, 15},                              // grievous bodily harm only equals it
      {15, 12, 12},
      {5, 16, 5},   // trespassing ranks 5, as escaping
      {3, 19, 3}, {3, 17, 3},  // urination and dealing rank 3, as possession
      {2, 17, 17},
      {13, 13, 14},  // a second murder is serial murder
      {14, 13, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open * 100 + c.crime);
    Wanted(c.open);
    RiskArrest(g, c.crime, 5, 0);
    EXPECT_EQ(g.gamWarrant, c.after);
    const bool replaced = c.after != c.open;
    EXPECT_EQ(g.gamWarrantVariable, replaced ? 5 : 77) << "a crime that does not replace the warrant leaves its object";
    EXPECT_EQ(g.gamWarrantAnnounced, replaced ? 0 : 1);
  }
}

// Every witness of a body raises murder on every frame it lies there: only another victim makes
// the killing a series.
TEST_F(WarrantTest, OnlyASecondVictimMakesMurderSerial) {
  Wanted(0);
  for (int sighting = 0; sighting < 5; ++sighting) RiskArrest(g, 13, 5, 0);
  EXPECT_EQ(g.gamWarrant, 13) << "one killing seen again stays murder";
  EXPECT_EQ(g.gamWarrantVariable, 5);
  RiskArrest(g, 13, 6, 0);
  EXPECT_EQ(g.gamWarrant, 14);
  EXPECT_EQ(g.gamWarrantVariable, 6);
  RiskArrest(g, 13, 5, 0);
  EXPECT_EQ(g.gamWarrant, 14) << "serial murder stands";
}

TEST_F(WarrantTest, RanksFollowTheTable) {
  struct Case { int crime, rank; } cases[] = {{0, 0}, {1, 1}, {9, 9}, {14, 14}, {15, 11}, {16, 5}, {17, 3}, {19, 3}};
  for (const Case& c : cases) EXPECT_EQ(RankCrime(g, c.crime), c.rank) << c.crime;
}

TEST_F(WarrantTest, AJokeCrimeRanksAfreshAtEveryCall) {
  int low = 0, high = 0;
  for (int n = 0; n < 400; ++n) {
    const int rank = RankCrime(g, 30 + n % 46);
    ASSERT_GE(rank, 1);
    ASSERT_LE(rank, 14);
    if (rank == 1) ++low;
    if (rank == 14) ++high;
  }
  EXPECT_GT(low, 0);
  EXPECT_GT(high, 0);
  // So the same pair compares either way.
  int replaced = 0;
  for (int n = 0; n < 200; ++n) {
    Wanted(40);
    RiskArrest(g, 50, 5, 0);
    if (g.gamWarrant == 50) ++replaced;
  }
  EXPECT_GT(replaced, 0);
  EXPECT_LT(replaced, 200);
}

TEST_F(WarrantTest, TheChanceDecidesHowOftenAWarrantRises) {
  int raised = 0;
  for (int n = 0; n < 4000; ++n) {
    Wanted(0);
    RiskArrest(g, 9, 5, 2);  // 1 in 4
    if (g.gamWarrant == 9) ++raised;
    else EXPECT_EQ(g.gamWarrantAnnounced, 1) << "a failed draw changes nothing";
  }
  EXPECT_NEAR(raised / 4000.0, 0.25, 0.03);
}

}  // namespace
