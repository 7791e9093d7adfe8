/*
 * Drives TouchInput by writing finger positions, touch timers and pinch state straight into the
 * game object, then reads back the walk target, focus, attack, grapple, pick-up and run end of
 * player 1. TouchTest gives the players drawn heads at known places, and a test moves a body and
 * its head together before it touches. The last test needs no game: it checks the direction
 * numbering of NearestPoint.
 */
#include "players/input/touch_input.h"

#include <gtest/gtest.h>

#include "animation/animation_codes.h"
#include "objects/object_tables.h"
#include "players/status_test_fixture.h"

namespace {

// Player 1 is touch-steered at x 300; 2 and 3 stand at 600 and 900 on its ground line 400. Each
// head is a drawn sprite 150 above the feet, and the camera sits at the world's origin.
struct TouchTest : StatusTest {
  void SetUp() override {
    StatusTest::SetUp();
    InitDisplayList(g.display, 64);
    g.pControl[1] = 2;
    g.camX = g.camY = 0;
    for (int p = 1; p <= 3; ++p) {
      g.pScale[p] = 100;
      g.pLimb[p][kLimbHead] = DisplayAddText(g.display);
      g.display.x[g.pLimb[p][kLimbHead]] = g.pX[p];
      g.display.y[g.pLimb[p][kLimbHead]] = g.pY[p] - 150;
    }
  }
  // The stroke's start equals its current point, so a resting finger has zero length and cannot
  // pass for a swipe.
  void Finger(double x, double y) {
    g.cTouch[1] = 1;
    g.cTouchX[1] = g.cTouchSX[1] = x;
    g.cTouchY[1] = g.cTouchSY[1] = y;
  }
};

// The target's y lies 40 above the feet: a body standing at 400 gives 360, whether the finger
// rests on its legs at 380 or its chest at 290. Player 1 at 300 cannot reach a body at 600 but can
// reach one at 360.
TEST_F(TouchTest, AFingerSteersAndStrikesByWhereItRests) {
  struct Case {
    const char* what;
    double p2x;    // where player 2 stands
    double x, y;   // the finger
    double tx, ty; // the walk target
    int foc, attack;
  };
  const Case cases[] = {
      {"empty floor: the feet stop 40 below the finger", 600, 450, 330, 450, 330, 0, 0},
      {"a body out of reach: walk up to it", 600, 600, 380, 600, 360, 2, 0},
      {"its legs in reach: a lower strike", 360, 360, 380, 360, 360, 2, 2},
      {"its chest from the far side: an upper strike", 360, 370, 290, 360, 360, 2, 1},
      {"its chest from the near side: the near-side strike", 360, 350, 290, 360, 360, 2, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    g.pX[2] = c.p2x;
    // The head sprite does not follow pX by itself, so it is moved too; otherwise the body would
    // be at one place and its head at another.
    g.display.x[g.pLimb[2][kLimbHead]] = c.p2x;
    Finger(c.x, c.y);
    g.pAttack[1] = 0;
    TouchInput(g, 1);
    EXPECT_DOUBLE_EQ(g.pTX[1], c.tx);
    EXPECT_DOUBLE_EQ(g.pTY[1], c.ty);
    EXPECT_EQ(g.pFoc[1], c.foc);
    EXPECT_EQ(g.pAttack[1], c.attack);
  }
}

TEST_F(TouchTest, LiftingTheFingerStopsExceptOnAForcedRun) {
  g.pTX[1] = 800;
  TouchInput(g, 1);
  EXPECT_DOUBLE_EQ(g.pTX[1], g.pX[1]);
  // The first call pulled the target back to the player's own x, so it is set again before the
  // forced run is tried.
  g.pTX[1] = 800;
  g.pRun[1] = 5;
  TouchInput(g, 1);
  EXPECT_DOUBLE_EQ(g.pTX[1], 800);
}

TEST_F(TouchTest, APinchGrabsABodyOrPicksTheNearestObject) {
  g.pX[2] = 360;
  g.display.x[g.pLimb[2][kLimbHead]] = 360;
  g.cTouchX[1] = g.cTouchX[2] = 360;
  g.cTouchY[1] = g.cTouchY[2] = 370;
  g.cPinch = 2;
  TouchInput(g, 1);
  EXPECT_EQ(g.pGrapple[1], 2);
  EXPECT_EQ(g.pFoc[1], 2);

  // On the floor beside a weapon: it is asked for and walked to.
  g.pGrapple[1] = 0;
  // Player 2 goes far away so that no body lies under the pinch and the weapon is found instead.
  g.pX[2] = 2000;
  g.no_weaps = 1;
  g.weapType[1] = kWeapBaseballBat;
  g.weapWidth[kWeapBaseballBat] = 30;
  g.weapDepth[kWeapBaseballBat] = 20;
  g.weapX[1] = 500;
  g.weapY[1] = g.weapGround[1] = 400;
  g.cTouchX[1] = g.cTouchX[2] = 505;
  g.cTouchY[1] = g.cTouchY[2] = 400;
  TouchInput(g, 1);
  EXPECT_EQ(g.pGrapple[1], 0);
  EXPECT_EQ(g.pPickUp[1], 101);
  EXPECT_DOUBLE_EQ(g.pTX[1], 500);
  EXPECT_DOUBLE_EQ(g.pTY[1], 360);
}

TEST_F(TouchTest, AQuickSwipeFromTheBodyRunsToItsEnd) {
  g.cTouch[1] = 0;
  g.cTouchTim[1] = 5;
  g.cTouchSX[1] = g.pX[1];
  g.cTouchSY[1] = g.pY[1] - 40;
  g.cTouchX[1] = g.pX[1] + 400;
  g.cTouchY[1] = g.pY[1] - 40;
  TouchInput(g, 1);
  EXPECT_DOUBLE_EQ(g.pRunX[1], g.pX[1] + 400);
  EXPECT_DOUBLE_EQ(g.cTouchSX[1], g.cTouchX[1]) << "the stroke is used up";
  // Held too long, it is no swipe.
  g.pRunX[1] = 0;
  // The first swipe moved the start up to the end point, so the stroke is drawn again and only the
  // longer hold can reject it.
  g.cTouchSX[1] = g.pX[1];
  g.cTouchTim[1] = 10;
  TouchInput(g, 1);
  EXPECT_DOUBLE_EQ(g.pRunX[1], 0);
}

// Points run clockwise from straight up, with y growing downward. With eight points the diagonals
// take the even numbers.
TEST(TouchPoints, NearestPointReadsTheCompass) {
  struct Case {
    double x, y;
    int points, expected;
  };
  const Case cases[] = {
      {0, -150, 8, 1}, {150, 0, 8, 3}, {0, 150, 8, 5}, {-150, 0, 8, 7},
      {120, -120, 8, 2}, {120, 120, 8, 4}, {-120, 120, 8, 6}, {-120, -120, 8, 8},
      {120, -120, 4, 1},  // four points: a tie between up and right goes to the earlier
      {100, -100, 4, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestPoint(0, 0, c.x, c.y, c.points), c.expected) << c.x << "," << c.y;
}

}  // namespace
