/*
 * Checks the crush moves, codes 1201 to 1214, that player 1 drops on player 2. One table test sets
 * the tick by hand and takes a single step, which finds the ticks that hit; the other plays each
 * crush through, once onto a victim and once onto bare floor, and compares the ending and its
 * cost. The remaining tests pin down single moves. All state sits in the fixture's g, so every
 * case places both players again before it starts a crush.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "strikes/strike_test_fixture.h"
#include "strikes/strikes.h"

namespace {

struct Crushes : StrikeTest {
  // Player 2 lying on its back around x, head to one side and feet to the other, `span` each way.
  void LieDown(double x, double span = 60) {
    Stand(2, x, -1);
    ChangeAnim(g, 2, kAnimLyingBack);
    g.pDT[2] = 100;
    g.pDizzy[2] = 1;
    PlaceLimb(2, 3, kFloor - 20);
    PlaceLimb(2, 5, kFloor - 10);
    // display.x includes the camera offset, so camX is added to the world position. With x 400 and
    // span 60 the two limbs lie at world 340 and 460.
    g.display.x[g.pLimb[2][3]] = x - span + g.camX;
    g.display.x[g.pLimb[2][5]] = x + span + g.camX;
  }
  // Player 1 starts `code` at tick `tick`, aimed at player 2.
  void Start(int code, int tick) {
    g.pAnim[1] = code;
    g.pOldAnim[1] = 0;
    g.pAnimTim[1] = tick;
    g.pFoc[1] = 2;
  }
  // Plays player 1's crush from its start, the button let go, until it leaves the crushes.
  void PlayOut(int code) {
    g.pControl[1] = 1;
    g.pAttack[1] = 0;
    g.pTX[1] = g.pX[1] + 10;
    Start(code, 0);
    // The range lets one crush pass into another, and the cap of 300 frames ends a crush that
    // never finishes, leaving the caller's check of pAnim to fail.
    for (int f = 0; f < 300 && g.pAnim[1] >= 1201 && g.pAnim[1] <= 1299; ++f) {
      Step(1);
      ClearLayer(1);
    }
  }
};

TEST_F(Crushes, EveryCrushHitsOnlyInItsWindow) {
  struct Case { int code, first, last; } cases[] = {
      {1201, 101, 107}, {1202, 106, 108}, {1203, 103, 105}, {1204, 107, 109}, {1205, 108, 111},
      {1206, 107, 109}, {1207, 101, 103}, {1208, 106, 110}, {1209, 106, 110}, {1210, 106, 110},
      {1211, 105, 108}, {1212, 106, 109}, {1213, 111, 115}, {1214, 107, 110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Runs two ticks past the window to catch a late hit: 1202 is tried from 101 to 110 and may
    // hit only at 106, 107 and 108.
    for (int t = 101; t <= c.last + 2; ++t) {
      Stand(1, 400, 1);
      LieDown(400);
      Start(c.code, t);
      g.pSting[1] = 1;
      Step(1);
      ClearLayer(1);
      const bool hit = g.pAnim[2] != 90;
      EXPECT_EQ(hit, t >= c.first && t <= c.last) << "tick " << t;
    }
  }
}

// How each crush ends after a hit and after a miss, and what a miss costs the attacker.
TEST_F(Crushes, EachCrushLandsAndAMissedDropCrashes) {
  struct Case { int code; std::vector<int> hitEnds, missEnds; double missHealth; } cases[] = {
      {1201, {0}, {0}, 10000},
      {1202, {0}, {68}, 9900},
      {1203, {0}, {0}, 10000},
      {1204, {96}, {53, 54, 55}, 9900},
      {1205, {90}, {90}, 9900},
      {1206, {96}, {53, 54, 55}, 9900},
      {1207, {0}, {0}, 10000},
      {1208, {92}, {53, 54, 55}, 9900},
      {1209, {92}, {50, 51, 52}, 9900},
      {1210, {92}, {50, 51, 52}, 9900},
      {1211, {55, 95}, {53, 55, 72}, 9900},
      {1212, {96}, {53, 54, 55}, 9900},
      {1213, {96}, {53, 54, 55}, 9900},
      {1214, {96}, {53, 54, 55}, 9900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Stand(1, 400, 1);
    LieDown(440, 80);
    PlayOut(c.code);
    EXPECT_LT(g.pHealth[2], 10000) << "the victim is hit";
    EXPECT_NE(std::find(c.hitEnds.begin(), c.hitEnds.end(), g.pAnim[1]), c.hitEnds.end())
        << "after a hit it ends in " << g.pAnim[1];
    EXPECT_DOUBLE_EQ(g.pHealth[1], 10000);

    Stand(1, 400, 1);
    // A thousand units away, player 2 is out of reach.
    Stand(2, 1400, -1);
    PlayOut(c.code);
    EXPECT_NE(std::find(c.missEnds.begin(), c.missEnds.end(), g.pAnim[1]), c.missEnds.end())
        << "after a miss it ends in " << g.pAnim[1];
    EXPECT_DOUBLE_EQ(g.pHealth[1], c.missHealth);
    if (c.missHealth < 10000) { EXPECT_DOUBLE_EQ(g.pMind[1], 9950); }
    if (c.code == 1202) { EXPECT_EQ(g.pHurtTim[1], 4); }
  }
}

TEST_F(Crushes, TheSplashStrikesAStandingOpponentInTheAir) {
  Stand(1, 400, 1);
  Stand(2, 440, -1);
  PlaceLimb(1, 2, kFloor - 110);
  g.pDizzy[2] = 1;
  // Tick 104 comes before the 107 to 109 window for a lying victim, so damage here must come from
  // the airborne contact.
  Start(1206, 104);
  g.pSting[1] = 1;
  Step(1);
  EXPECT_LT(g.pHealth[2], 10000);
  EXPECT_EQ(g.pSting[1], 0) << "the window for a lying victim is closed";
}

TEST_F(Crushes, TheMoonsaultTurnsItsBackYetTravelsOn) {
  Stand(1, 400, 1);
  Stand(2, 1400, -1);
  g.pControl[1] = 1;
  g.pAttack[1] = 0;
  g.pTX[1] = 500;
  Start(1204, 0);
  while (g.pAnimTim[1] < 105) {
    Step(1);
    ClearLayer(1);
  }
  EXPECT_EQ(g.pDir[1], -1);
  EXPECT_GT(g.pX[1], 410);
  EXPECT_DOUBLE_EQ(g.pStagger[1], 450);
}

TEST_F(Crushes, AnElbowDropEnteredFromADiveShowsOnlyItsHitEnding) {
  Stand(1, 400, 1);
  Stand(2, 1400, -1);
  // The state a dive such as 1307 hands over after a hit: tick 999, with pSting already spent.
  Start(1209, 999);
  g.pSting[1] = 0;
  std::vector<int> poses;
  for (int f = 0; f < 20 && g.pAnim[1] == 1209; ++f) {
    Step(1);
    poses.push_back(g.pAnimFrame[1]);
    ClearLayer(1);
  }
  EXPECT_EQ(g.pAnim[1], 92);
  EXPECT_NE(std::find(poses.begin(), poses.end(), 58), poses.end());
  EXPECT_EQ(poses.back(), 56);
  EXPECT_EQ(g.pDir[1], -1) << "it rolls over onto its knees";
}

}  // namespace
