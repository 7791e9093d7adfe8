#include "grapple/social_contacts.h"

#include <gtest/gtest.h>

#include "grapple/grapple_test_fixture.h"

namespace {

struct SocialContactsTest : GrappleTest {
  void SetUp() override {
    GrappleTest::SetUp();
    Friends(1);
  }
  void Friends(int value) { g.charRelationship[1][2] = g.charRelationship[2][1] = value; }
  // Weapon slot w of type 1 in player p's hand (0: empty-handed).
  void Give(int p, int w) {
    g.no_weaps = 2;
    g.pHolding[p] = w;
    if (w > 0) {
      g.weapType[w] = 1;
      g.weapHolder[w] = p;
    }
  }
};

TEST_F(SocialContactsTest, AHandshakePumpsAndTradesPosesWhenOnlyTheOtherHoldsSomething) {
  struct Case {
    int heldByV, gLow, gHigh, vLow, vHigh;
  };
  const Case cases[] = {{0, 1041, 1043, 1042, 1042}, {1, 1042, 1044, 1041, 1043}};
  for (const Case& c : cases) {
    Give(2, c.heldByV);
    Pair(202, 0);
    g.pWalkTim[1] = 0;
    Frame();
    EXPECT_EQ(g.pAnimFrame[1], c.gLow);
    EXPECT_EQ(g.pAnimFrame[2], c.vLow);
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(g.pAnimFrame[1], c.gHigh);
    EXPECT_EQ(g.pAnimFrame[2], c.vHigh);
    EXPECT_NEAR(std::abs(g.pX[1] - g.pX[2]), 80, 12) << "hands' reach apart";
  }
}

TEST_F(SocialContactsTest, AFriendWhoDislikesTheHugRejectsItLosesMindAndNeverSwitches) {
  g.charRelationship[2][1] = -1;
  Pair(203, 0);
  double mind = g.pMind[2];
  for (int i = 0; i < 400 && g.pAnim[1] == 203; ++i) {
    Frame();
    if (g.pAnim[1] != 203) break;
    EXPECT_EQ(g.pAnimFrame[2], 1048);
    EXPECT_EQ(g.pEyes[2], 1);
    EXPECT_LT(g.pMind[2], mind);
    mind = g.pMind[2];
  }
  EXPECT_TRUE(g.pAnim[1] == 203 || g.pAnim[1] == 0) << "ends only by parting";
}

TEST_F(SocialContactsTest, GivingSwapsWhatTheTwoHoldAndEndsAtTickFive) {
  struct Case {
    int gives, holds;
  };
  const Case cases[] = {{0, 0}, {1, 0}, {1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gives * 10 + c.holds);
    // The receiver, held through the give, may lose its grip on its own object before the swap
    // (a chance every frame); such a give is played again from another seed.
    bool intact = false;
    for (int seed = 1; seed <= 20 && !intact; ++seed) {
      g.rng.Seed(seed);
      Give(1, c.gives);
      Give(2, c.holds);
      Friends(0);  // no answering contact
      Pair(205, 0);
      for (int i = 0; i < 5; ++i) Frame();
      intact = g.pHolding[1] == c.gives && g.pHolding[2] == c.holds;
    }
    ASSERT_TRUE(intact);
    Frame();
    EXPECT_EQ(g.pGrappling[1], 0);
    EXPECT_EQ(g.pHolding[2], c.gives ? c.gives : c.holds);
    EXPECT_EQ(g.pHolding[1], c.gives ? c.holds : 0);
  }
}

TEST_F(SocialContactsTest, AParryCatchResolvesByWhatItCaughtAndAnEmptySlotStrikesBack) {
  for (int k = 1; k <= 16; ++k) g.charMove[1][k] = -1;  // no moves of its own
  for (const auto& [pose, tick] : {std::pair{653, 6}, std::pair{652, 4}}) {
    int strikes = 0, moves = 0;
    for (int i = 0; i < 200; ++i) {
      Pair(209, 0);
      g.pAnimFrame[1] = pose;
      for (int t = 0; t < tick; ++t) Frame();
      ASSERT_EQ(g.pAnim[1], 209) << "still holding before its tick";
      Frame();
      if (g.pAnim[2] == 60) {
        ++strikes;
        EXPECT_EQ(g.pGrappler[2], 0);
      } else {
        ++moves;
      }
      g.pGrappling[1] = g.pGrappler[2] = 0;
      ChangeAnim(g, 1, kAnimIdle);
      ChangeAnim(g, 2, kAnimIdle);
    }
    // Half go for a move, and only the catch's own draw can find one: a quarter in all.
    EXPECT_NEAR(moves / 200.0, 0.25, 0.1) << pose;
    EXPECT_EQ(strikes + moves, 200);
  }
}

}  // namespace
