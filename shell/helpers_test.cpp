/*
 * Pins down the numeric helpers at their edges: ends of ranges, halves, zero spans, NaN and huge
 * values. The random routines are judged by the shares of many draws from a fixed seed, the rest
 * by exact or near-exact results.
 */
#include "shell/helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "platform/headless/game_fixture.h"

namespace {

struct RndTest : GameTest {
  // A fixed seed makes each run draw the same numbers, so the tolerances below cannot fail now and
  // then by chance.
  void SetUp() override { g.rng.Seed(12345); }
  // Returns the fraction of draws each value received; a value never drawn has no entry, so the
  // map's size tells how many came up.
  std::map<int, double> Shares(double min, double max, int draws) {
    std::map<int, double> counts;
    for (int i = 0; i < draws; ++i) counts[Rnd(g, min, max)] += 1.0 / draws;
    return counts;
  }
};

// Rounding r * 4 gives 0 only for r below 0.125, while 1 takes everything from 0.125 to 0.375,
// twice the width.
TEST_F(RndTest, EndsAreHalfAsLikelyAsInnerValues) {
  auto s = Shares(0, 4, 200000);
  ASSERT_EQ(s.size(), 5u);
  EXPECT_NEAR(s[0], 0.125, 0.005);
  EXPECT_NEAR(s[4], 0.125, 0.005);
  for (int v = 1; v <= 3; ++v) EXPECT_NEAR(s[v], 0.25, 0.006);
}

TEST_F(RndTest, MaxBelowMinCoversTheSameRange) {
  auto s = Shares(3, 1, 100000);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_NEAR(s[1], 0.25, 0.006);
  EXPECT_NEAR(s[2], 0.5, 0.006);
  EXPECT_NEAR(s[3], 0.25, 0.006);
  auto coin = Shares(1, 0, 100000);
  EXPECT_NEAR(coin[0], 0.5, 0.006);
  EXPECT_NEAR(coin[1], 0.5, 0.006);
}

// 2.9 is cut to 2, so 3 can never come up, and -2.9 and -2.1 both become -2, leaving a single
// value.
TEST_F(RndTest, BoundsAreTruncatedAndEmptySpansGiveMin) {
  for (int i = 0; i < 5000; ++i) {
    const int v = Rnd(g, 1, 2.9);
    EXPECT_TRUE(v == 1 || v == 2);
    EXPECT_EQ(Rnd(g, 5, 5), 5);
    EXPECT_EQ(Rnd(g, 0, 0), 0);
    EXPECT_EQ(Rnd(g, -2.9, -2.1), -2);
  }
}

TEST_F(RndTest, RandomDecimalStaysInItsHalfOpenRange) {
  // Each starts beyond the far end of the range, so the first draw replaces both.
  double lo = 10, hi = 0;
  for (int i = 0; i < 100000; ++i) {
    const double v = RandomDecimal(g, 2, 4);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 4);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    const double w = RndDec(g, 2, 4);
    ASSERT_GE(w, 2);
    ASSERT_LT(w, 4);
  }
  EXPECT_LT(lo, 2.001);
  EXPECT_GT(hi, 3.999);
  int a = 0;
  for (int i = 0; i < 10000; ++i) a += RndOr(g, 1, 2) == 1;
  EXPECT_NEAR(a / 10000.0, 0.5, 0.03);
}

TEST_F(RndTest, SameSeedRepeatsTheSameDraws) {
  g.rng.Seed(7);
  const int a = Rnd(g, 1, 1000), b = Rnd(g, 1, 1000);
  g.rng.Seed(7);
  EXPECT_EQ(Rnd(g, 1, 1000), a);
  EXPECT_EQ(Rnd(g, 1, 1000), b);
}

TEST(RoundingTest, HalvesRoundTowardPlusInfinity) {
  struct Case { double in, out; } cases[] = {{2.5, 3}, {-2.5, -2}, {-0.5, 0}, {0.49, 0}, {-7.51, -8}};
  for (auto c : cases) EXPECT_EQ(Round(c.in), c.out) << c.in;
  EXPECT_EQ(RoundOff(12.5, 5), 15);
  EXPECT_EQ(RoundOff(-7.5, 5), -5);
  EXPECT_EQ(RoundOff(12.4, 5), 10);
  EXPECT_EQ(RoundOff(12.4, 0), 12.4);  // no step: the number itself, never NaN
  EXPECT_EQ(TruncInt(2.9), 2);
  EXPECT_EQ(TruncInt(-2.9), -2);
  EXPECT_EQ(TruncInt(std::nan("")), 0);
  EXPECT_EQ(TruncInt(1e300), std::numeric_limits<int>::max());
}

TEST(AngleTest, CleanAngleBringsAnglesIntoRange) {
  struct Case { double in, out; } cases[] = {
      {-30, 330}, {725, 5}, {360, 360}, {0, 0}, {720, 360}, {-360, 0}, {-720, 0}};
  for (auto c : cases) EXPECT_DOUBLE_EQ(CleanAngle(c.in), c.out) << c.in;
  EXPECT_EQ(CleanAngle(std::nan("")), 0);
  EXPECT_EQ(CleanAngle(-std::numeric_limits<double>::infinity()), 0);
  // Angles this large would take a loop of single turns practically for ever, and only the range
  // of the result is checked.
  for (double huge : {1e300, -1e300, -1e17, 4e9}) {
    const double v = CleanAngle(huge);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 360);
  }
  const double big = CleanAngle(-1e17);
  EXPECT_GE(big, 0);
  EXPECT_LE(big, 360);
}

TEST(AngleTest, HeadingsPointClockwiseFromUp) {
  EXPECT_NEAR(AdvanceY(0, 10), -10, 1e-9);
  EXPECT_NEAR(AdvanceX(0, 10), 0, 1e-9);
  EXPECT_NEAR(AdvanceX(90, 10), 10, 1e-9);
  EXPECT_NEAR(AdvanceY(180, 10), 10, 1e-9);
  EXPECT_NEAR(AdvanceX(270, 10), -10, 1e-9);
}

TEST(GeometryTest, DistancesAndWindows) {
  EXPECT_EQ(GetDistance(0, 0, 3, -4), 4);
  EXPECT_TRUE(Reached(15, 10, 5));
  EXPECT_TRUE(Reached(5, 10, 5));
  EXPECT_FALSE(Reached(15.01, 10, 5));
  // The range 2.9 is cut to 2 but the position is not, so 12 is inside and 12.5 outside.
  EXPECT_TRUE(Reached(12, 10, 2.9));
  EXPECT_FALSE(Reached(12.5, 10, 2.9));
  EXPECT_TRUE(ReachedCord(12, 8, 10, 10, 2));
  EXPECT_FALSE(ReachedCord(12, 7, 10, 10, 2));
  EXPECT_EQ(FindHighest(3, 3), 3);
  EXPECT_EQ(FindHighest(2, 3), 3);
  EXPECT_EQ(FindLowest(2, 3), 2);
  EXPECT_EQ(GetDifference(7, 3), 4);
  EXPECT_EQ(GetDifference(3, 7), 4);
}

TEST(GeometryTest, SlantedEdgesAndZeroSpans) {
  EXPECT_DOUBLE_EQ(AngleEdgeX(0, 100, 50, 0, 50), 25);
  // The distance from the top is taken without its sign, so 50 above the top gives the same x as
  // 50 below it.
  EXPECT_DOUBLE_EQ(AngleEdgeX(0, 100, 50, 0, -50), 25);
  EXPECT_DOUBLE_EQ(AngleEdgeX(0, 100, 50, 0, 200), -50);  // extended beyond the base
  EXPECT_DOUBLE_EQ(AngleEdgeY(100, 0, 0, 50, 50), 25);
  // Both ends share one height, so the span is zero and the result must be the top corner's x
  // instead of a division by zero.
  EXPECT_TRUE(std::isfinite(AngleEdgeX(0, 10, 50, 10, 30)));
  EXPECT_TRUE(std::isfinite(AngleEdgeY(10, 0, 10, 50, 30)));
  EXPECT_EQ(GetPercent(5, 0), 0);
  EXPECT_DOUBLE_EQ(GetPercent(1, 4), 25);
  EXPECT_DOUBLE_EQ(PercentOf(200, 15), 30);
}

}  // namespace
