#include "animation/sells.h"

#include <gtest/gtest.h>

#include <map>

#include "animation/animation_test_fixture.h"
#include "characters/pose_tables.h"

namespace {

using Sells = AnimTest;

constexpr int kDraws = 24000;

// How often each pose comes out of n draws for player 1 in its current state.
std::map<int, int> Tally(Game& g, int guarantee, int n = kDraws) {
  std::map<int, int> seen;
  for (int i = 0; i < n; ++i) ++seen[GetSellAnim(g, 1, guarantee)];
  return seen;
}

// Each pose's share against its expected odds, within a tolerance that the seeded draws meet.
void ExpectShares(const std::map<int, int>& seen, const std::map<int, double>& odds) {
  int total = 0;
  for (const auto& [pose, n] : seen) total += n;
  double covered = 0;
  for (const auto& [pose, share] : odds) {
    const double got = seen.count(pose) ? static_cast<double>(seen.at(pose)) / total : 0;
    EXPECT_NEAR(got, share, 0.012) << "pose " << pose;
    covered += share;
  }
  EXPECT_NEAR(covered, 1.0, 1e-9);
  for (const auto& [pose, n] : seen) EXPECT_TRUE(odds.count(pose)) << "unexpected pose " << pose;
}

TEST_F(Sells, LyingPosesComeOutWithTheirOdds) {
  g.pAnim[1] = 90;
  ExpectShares(Tally(g, 1), {{54, 1 / 8.0}, {58, 1 / 6.0}, {59, 1 / 12.0}, {61, 1 / 12.0}, {62, 1 / 12.0},
                             {63, 1 / 12.0}, {65, 1 / 12.0}, {66, 1 / 12.0}, {67, 1 / 12.0}, {60, 1 / 12.0},
                             {864, 1 / 24.0}});
  g.pAnim[1] = 91;
  ExpectShares(Tally(g, 1), {{56, 3 / 11.0}, {68, 1 / 11.0}, {72, 1 / 11.0}, {73, 1 / 11.0}, {74, 1 / 11.0},
                             {75, 1 / 11.0}, {71, 1 / 11.0}, {70, 1 / 11.0}, {57, 1 / 22.0}, {863, 1 / 22.0}});
  g.pDead[1] = 1;
  g.pAnim[1] = 90;
  ExpectShares(Tally(g, 1), {{54, 1 / 12.0}, {67, 1 / 12.0}, {58, 1 / 6.0}, {59, 1 / 6.0}, {60, 1 / 6.0},
                             {63, 1 / 6.0}, {64, 1 / 6.0}});
}

TEST_F(Sells, GroggySellsAreRareAndInjuriesFixThem) {
  g.pAnim[1] = 96;
  const auto seen = Tally(g, 10);
  EXPECT_NEAR(1.0 - static_cast<double>(seen.at(0)) / kDraws, 7.5 / 70, 0.01);
  g.pInjured[1] = 1;
  for (const auto& [pose, n] : Tally(g, 10, 200)) EXPECT_TRUE(pose == 153 || pose == 154) << pose;
  g.pBlind[1] = 60;
  EXPECT_EQ(Tally(g, 10, 200).at(237), 200);
}

// Blind, a player gropes in every drawn sell, and lying it gropes from the floor: the standing
// sway would stand a lying body up. A dead body keeps its dead pose.
TEST_F(Sells, ABlindPlayerGropesInItsOwnPostureAndTheDeadLieStill) {
  g.pBlind[1] = 60;
  const struct {
    int anim, pose;
  } cases[] = {{90, kPoseBlindOnTheBack}, {91, kPoseBlindFaceDown}, {96, kPoseBlindOther}, {97, kPoseBlindOther}};
  for (const auto& c : cases) {
    g.pAnim[1] = c.anim;
    EXPECT_EQ(Tally(g, 1, 50).at(c.pose), 50) << c.anim;
  }
  g.pAnim[1] = 90;
  g.pDead[1] = 1;
  for (const auto& [pose, n] : Tally(g, 1, 200)) EXPECT_NE(pose, kPoseBlindOnTheBack);
}

TEST_F(Sells, InjuryRulesComeAfterTheMentalBreak) {
  g.pMental[1] = 100;
  g.pInjured[1] = 2;
  g.pAnim[1] = 90;
  EXPECT_EQ(GetSellAnim(g, 1, 1), 58);
  g.pAnim[1] = 95;
  EXPECT_EQ(GetSellAnim(g, 1, 1), 97);
  g.pInjured[1] = 4;  // a leg injury leaves the rising sell to the mental break
  EXPECT_EQ(GetSellAnim(g, 1, 1), 92);
}

TEST_F(Sells, HurtSellsFollowTheBlowAndTheStaggerSide) {
  struct Case {
    double stagger;
    int dir, height, pose;
  } cases[] = {
      {450, 1, 1, 100}, {450, 1, 2, 101}, {350, 1, 1, 29}, {350, 1, 2, 28},
      {350, -1, 1, 100}, {400, 1, 2, 28}, {400, 1, 1, 29},
  };
  g.pAnim[1] = 60;
  for (const Case& c : cases) {
    g.pStagger[1] = c.stagger;
    g.pDir[1] = c.dir;
    EXPECT_EQ(GetSellAnim(g, 1, c.height), c.pose) << "stagger " << c.stagger << " height " << c.height;
  }
  g.pAnim[1] = 0;
  EXPECT_EQ(GetSellAnim(g, 1, 1), 0);
}

TEST_F(Sells, ASellSetFillsTheBodyOrTheArms) {
  g.pAnim[1] = 0;  // nothing to sell: only the rare left-arm sell
  int leftArm = 0;
  for (int i = 0; i < 4000; ++i) {
    GetSellSet(g, 1);
    EXPECT_EQ(g.pSell[1], 0);
    EXPECT_EQ(g.pRightSell[1], 0);
    EXPECT_GE(g.pSellTim[1], 25);
    EXPECT_LT(g.pSellTim[1], 75);
    if (g.pLeftSell[1] == 154) ++leftArm;
  }
  EXPECT_NEAR(leftArm / 4000.0, 1 / 20.0, 0.012);

  g.pAnim[1] = 96;
  int bodySells = 0, armSells = 0;
  for (int i = 0; i < 4000; ++i) {
    GetSellSet(g, 1);
    if (g.pSell[1] != 0) {
      ++bodySells;
      EXPECT_EQ(g.pLeftSell[1] + g.pRightSell[1], 0);
    }
    // The crutch sells never go on one arm, nor the head-holding ones on the right.
    EXPECT_NE(g.pLeftSell[1], 93);
    EXPECT_NE(g.pLeftSell[1], 94);
    for (int banned : {93, 94, 153, 154}) EXPECT_NE(g.pRightSell[1], banned);
    if (g.pRightSell[1] != 0) ++armSells;
  }
  EXPECT_GT(bodySells, 300);
  EXPECT_GT(armSells, 200);
  g.pAnim[1] = 0;  // with no body sell to show, a head injury always holds the head
  g.pInjured[1] = 1;
  GetSellSet(g, 1);
  EXPECT_EQ(g.pLeftSell[1], 154);
}

}  // namespace
