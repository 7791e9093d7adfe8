#include "grapple/holds.h"

#include <gtest/gtest.h>

#include "grapple/grapple_test_fixture.h"

namespace {

struct HoldsTest : GrappleTest {
  void SetUp() override {
    GrappleTest::SetUp();
    g.pStat[2][1] = 50;
  }
  // Player 1 holds player 2 in the sleeper hold's loop at G tick `tick`, stretch `stretch`.
  void InHold(int tick, int stretch) {
    Pair(224, tick);
    g.pStretched[2] = stretch;
    g.pStretchTim[2] = 0;
    g.pReleaseAnim[1] = g.pReleaseAnim[2] = 0;
  }
  bool Held() const { return g.pGrappling[1] == 2 && g.pGrappler[2] == 1; }
};

TEST_F(HoldsTest, AComputerHoldRocksEveryTwentyOneFramesAndHurtsMoreInItsTighterHalf) {
  g.screen = kScreenEditor;  // no counters or passing on to other holds
  Pair(224, 0);
  for (int i = 0; i < 10; ++i) Frame();  // the set-up: ticks 0..9
  ASSERT_EQ(g.pAnimTim[1], 101);
  int lowest[2] = {100, 100}, highest[2] = {0, 0};
  for (int cycle = 0; cycle < 3; ++cycle) {
    for (int tick = 101; tick <= 121; ++tick) {
      ASSERT_EQ(g.pAnimTim[1], tick);
      g.pStretchTim[2] = 0;  // keep the release rolls away
      g.pHealth[2] = 10000;
      const double before = g.pHealth[2];
      Frame();
      const bool tighter = g.pStretched[2] < 0;
      EXPECT_EQ(tighter, tick <= 110) << "tick " << tick;
      const int hurt = static_cast<int>(before - g.pHealth[2]);
      lowest[tighter] = std::min(lowest[tighter], hurt);
      highest[tighter] = std::max(highest[tighter], hurt);
      EXPECT_EQ(g.pAnimFrame[1], tighter ? 293 : 291);
      EXPECT_EQ(g.pAnimFrame[2], tighter ? 294 : 292);
    }
  }
  EXPECT_EQ(lowest[1], 2);
  EXPECT_EQ(highest[1], 4);
  EXPECT_EQ(lowest[0], 1);
  EXPECT_EQ(highest[0], 2);
}

TEST_F(HoldsTest, AHumanGrapplerHoldsEitherHalfOfTheRockingByPullingOrPushing) {
  g.pControl[1] = 1;
  for (const auto& [ahead, tick, sign] : {std::tuple{-50, 109, -1}, std::tuple{50, 119, 1}}) {
    InHold(105, 1);
    g.pTX[1] = g.pX[1] + g.pDir[1] * ahead;
    HoldEffects(g, 1, 2, 0.2, 5, 1, -1, 1);
    EXPECT_EQ(g.pAnimTim[1], tick);
    EXPECT_EQ(g.pStretched[2] > 0 ? 1 : -1, sign);
  }
}

TEST_F(HoldsTest, SubmissionNeedsALivingVictimInTheHoldAndAnEmptyHealthAlwaysGivesIn) {
  struct Case {
    const char* what;
    double health;
    int dead, tick, stretched, after;
  };
  // Below no health the roll's range would vanish: it stays one, so the victim submits at once.
  const Case cases[] = {
      {"beaten past its health", -5000, 0, 115, 1, 2},
      {"the other phase", -5000, 0, 105, -1, -2},
      {"dead", -5000, 1, 115, 1, 1},
      {"already tapping", -5000, 0, 115, 2, 2},
      {"in no hold", -5000, 0, 115, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InHold(c.tick, c.stretched);
    g.pHealth[2] = c.health;
    g.pDead[2] = c.dead;
    HoldEffects(g, 1, 2, 0.2, 5, 1, -1, 1);
    EXPECT_EQ(g.pStretched[2], c.after);
  }
}

TEST_F(HoldsTest, SubmissionAndEscapeOddsFollowHealthReputationAndIntelligence) {
  // No health and Reputation 50: a range of 25 x 50; power 1 in the looser half, 2 chances in 1250.
  int submitted = 0;
  constexpr int kTries = 100000;
  for (int i = 0; i < kTries; ++i) {
    InHold(115, 1);
    g.pHealth[2] = 0;
    g.pInjured[2] = 0;  // a submission may injure, which would halve the range
    HoldEffects(g, 1, 2, 0.2, 5, 1, -1, 1);
    submitted += g.pStretched[2] == 2;
  }
  EXPECT_NEAR(static_cast<double>(submitted) / kTries, 2.0 / 1250, 0.0004);
  // Intelligence 75: a range of 475, and a risk of 2 escapes on 3 of it.
  int escaped = 0;
  for (int i = 0; i < 50000; ++i) {
    InHold(115, 1);
    g.pHP[1] = 1000;
    ReleaseHold(g, 1, 2, 2);
    escaped += !Held() && g.pHP[1] == 0;
  }
  EXPECT_NEAR(escaped / 50000.0, 3.0 / 475, 0.0012);
}

TEST_F(HoldsTest, ButtonGrapplerLetsGoOnTheTwentyFirstHoldFrameIntoBothReleaseCodes) {
  g.pControl[1] = 1;
  g.pGrapple[1] = 1;
  InHold(105, 1);
  g.pReleaseAnim[2] = 96;
  for (int frame = 1; frame <= 20; ++frame) {
    HoldEffects(g, 1, 2, 0.2, 5, 1, -1, 1);
    ASSERT_TRUE(Held()) << "frame " << frame;
  }
  HoldEffects(g, 1, 2, 0.2, 5, 1, -1, 1);
  EXPECT_FALSE(Held());
  EXPECT_EQ(g.pAnim[1], 0);
  EXPECT_EQ(g.pAnimTim[1], -5);
  EXPECT_EQ(g.pAnim[2], 96);
  EXPECT_EQ(g.pHurtTim[2], 3);
  EXPECT_NE(g.pStretched[2], 0) << "the stretch outlives the release";
}

TEST_F(HoldsTest, AWardenHoldsTheWantedUserUntilTheArrestTalkLetsGo) {
  g.pRole[1] = 3;
  g.matchPlayer = 2;
  g.gamWarrant = 4;
  g.pControl[1] = 1;
  g.pGrapple[1] = 1;
  struct Case {
    int promo, page, stage, verdict;
    bool freed;
  };
  const Case cases[] = {
      {310, 1, 0, 0, false},  // the arrest itself: not even an escape ends it
      {331, 1, 1, 0, false},
      {331, 1, 2, 1, true},   // the bribe taken
      {332, 1, 0, 0, false},
      {332, 2, 0, 0, true},   // let off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.promo * 10 + c.page);
    g.matchPromo = c.promo;
    g.promoPage = c.page;
    g.negStage = c.stage;
    g.negVerdict = c.verdict;
    InHold(115, 1);
    ReleaseHold(g, 1, 2, 1000);
    EXPECT_EQ(!Held(), c.freed);
  }
}

TEST_F(HoldsTest, ASeamlessHoldSwitchesOneTimeInEightForAComputerLackingTheMove) {
  g.pControl[1] = 0;
  const auto rate = [&](int tries) {
    int switched = 0;
    for (int i = 0; i < tries; ++i) {
      Pair(211, 21);
      SeamlessHold(g, 1, 2, 427, 0, 1);
      switched += g.pAnim[1] == 427;
    }
    return static_cast<double>(switched) / tries;
  };
  EXPECT_NEAR(rate(40000), 1.0 / 8, 0.01);
  // With the move among its own, the switch comes whenever it applies.
  g.libGroundMove[1][3] = 427;
  g.charGroundMove[1][1][2] = 3;
  EXPECT_NEAR(rate(20000), 1.0 / 4, 0.015);
  // A second victim leaves no room for it.
  g.pGrappleAssist[2] = 3;
  EXPECT_EQ(rate(200), 0);
}

TEST_F(HoldsTest, MoveInArsenalKnowsTheMovesEveryoneHasAndLooksInTheSlots) {
  struct Case {
    int code;
    bool has;
  };
  // Slots 1..16 of the fixture hold codes 211..216 and 218..227.
  const Case cases[] = {{428, true}, {402, true}, {201, true}, {210, true}, {410, false},
                        {216, true}, {227, true}, {228, false}, {420, false}};
  for (const Case& c : cases) EXPECT_EQ(MoveInArsenal(g, 1, c.code), c.has) << c.code;
  EXPECT_FALSE(MoveInArsenal(g, -3, 300)) << "a character outside the roster has no moves";
  EXPECT_EQ(ReleasePin(g, 1, 2), 1);
}

}  // namespace
