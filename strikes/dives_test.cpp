#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "strikes/dive_test_fixture.h"
#include "strikes/strikes.h"

namespace {

struct Dives : DiveTest {
  void SetUp() override {
    DiveTest::SetUp();
    Stand(2, 2000, -1);  // out of the way unless a test places it
  }
  // Steps player 1 until it leaves the take-off or `limit` frames pass; the frames it took.
  int Crouch(int limit = 40) {
    int frames = 0;
    while (g.pAnim[1] == 1300 && frames < limit) {
      Step(1);
      ClearLayer(1);
      ++frames;
    }
    return frames;
  }
  // Player 1 hanging on cage face `face` at x, its feet `up` over the floor, aiming at player 2.
  void OnCage(int face, double x, double up, int from = 35) {
    Stand(1, x, 1);
    g.pPlatform[1] = face;
    g.pPlatformZ[1] = g.pGround[1] - 1;
    g.pY[1] = g.pGround[1] - up;
    g.pAnim[1] = from;
    ChangeAnim(g, 1, kAnimLeapAim);
    g.pFoc[1] = 2;
  }
};

// The launch's speeds: a twelfth of the way to the landing point within 5 and Agility / 6, an
// eighth less at a standing target, flown the way the leaper faces, up at 12 + Agility / 10.
TEST_F(Dives, TheLaunchSetsItsSpeedsFromTheDistanceAndAgility) {
  struct Case { const char* name; int agility; double dx; bool lying, target; double flight, gravity; } cases[] = {
      {"far, standing", 50, 600, false, true, 50.0 / 6 * 7 / 8, -17},
      {"far, lying", 99, 600, true, true, 16.5, -21.9},
      {"near, standing", 80, 30, false, true, 5 * 7.0 / 8, -20},
      {"near, lying", 80, 30, true, true, 5, -20},
      {"to the left", 80, -120, false, true, -10 * 7.0 / 8, -20},
      {"no target: the old point", 80, 240, false, false, 80.0 / 6 * 7 / 8, -20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnCrate(400);
    g.pStat[1][4] = c.agility;
    Stand(2, 400 + c.dx, -1);
    if (c.lying) LieDown(2, 400 + c.dx);
    if (!c.target) {
      g.pFoc[1] = 0;
      g.pLandX[1] = 400 + c.dx;
      g.pLandY[1] = kFloor;
    }
    g.pTX[1] = 400 + c.dx;
    Crouch();
    EXPECT_NEAR(g.pFlight[1], c.flight, 1e-9);
    EXPECT_NEAR(g.pGravity[1], c.gravity + 4, 1e-9) << "the launch frame has flown once";
    EXPECT_EQ(g.pPlatform[1], 0);
    EXPECT_EQ(g.pLandX[1], 400 + c.dx);
  }
}

// Gravity takes 4 a frame: with Agility 80 the body rises for five frames and first falls in the sixth.
TEST_F(Dives, TheDiveRisesThenFalls) {
  OnCrate(400);
  g.pStat[1][4] = 80;
  Stand(2, 520, -1);
  g.pTX[1] = 520;
  Crouch();
  const double speeds[] = {-16, -12, -8, -4, 0, 4};
  for (double speed : speeds) {
    EXPECT_EQ(g.pGravity[1], speed);
    Step(1);
    ClearLayer(1);
  }
}

// A button player crouches as long as the attack is held and leaps on the first frame after it
// is let go, never before timer 3; a climber on a cage face leaps at timer 3 whatever the input.
TEST_F(Dives, TheCrouchWaitsForTheAttackToBeLetGo) {
  struct Case { int letGo, launchedAt; } cases[] = {{0, 3}, {1, 3}, {8, 8}, {20, 20}};
  for (const Case& c : cases) {
    OnCrate(400);
    g.pControl[1] = 1;
    Stand(2, 520, -1);
    int t = 0;
    while (g.pAnim[1] == 1300 && t < 40) {
      t = g.pAnimTim[1];
      g.pAttack[1] = t < c.letGo ? 1 : 0;
      Step(1);
      ClearLayer(1);
    }
    EXPECT_EQ(t, c.launchedAt) << "let go at " << c.letGo;
  }

  OnCage(11, 800, 100);
  g.pControl[1] = 1;
  g.pAttack[1] = 1;
  Stand(2, 700, 1);  // on its left, toward the fence
  const int frames = Crouch();
  EXPECT_EQ(frames, 4) << "launched at timer 3";
  EXPECT_EQ(g.pLandX[1], 900);
  EXPECT_GT(g.pFlight[1], 0);
  EXPECT_EQ(g.pDir[1], 1);
}

// Off the front fence the landing line keeps to the climber's side of it; from a perch it need not.
TEST_F(Dives, TheLandingLineKeepsToTheFenceSide) {
  g.arenaHeight = 700;
  const double fence = g.cageY[3];
  struct Case { int face, from; double target, line; } cases[] = {
      {13, 35, fence + 30, fence - 5}, {13, 31, fence + 30, fence + 30},
      {23, 35, fence - 30, fence + 15}, {23, 31, fence - 30, fence - 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "face " << c.face << " from " << c.from);
    Stand(1, 800, 1);
    g.pY[1] = g.pGround[1] = fence;
    OnCage(c.face, 800, 100, c.from);
    g.pY[1] = fence - 100;
    g.pGround[1] = fence;
    g.pStat[1][4] = 80;
    Stand(2, 900, -1);
    g.pY[2] = g.pGround[2] = c.target;
    Crouch();
    EXPECT_EQ(g.pLandY[1], c.line);
  }
}

// Which dive the leap makes: the character's own by the target's posture, the axe-handle with a
// weapon in the hand at a standing or no target.
TEST_F(Dives, TheDiveSuitsTheTargetAndTheHand) {
  struct Case { const char* name; int target, wear; bool aim; int code; } cases[] = {
      {"standing", 0, -1, true, 1304},   {"in hand", 0, 0, true, 1303},  {"worn", 0, 1, true, 1304},
      {"lying, in hand", 90, 0, true, 1301}, {"on all fours", 79, -1, true, 1301}, {"no target, in hand", 0, 0, false, 1303},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnCrate(400);
    g.charAttack[1][5] = 3;
    g.charCrush[1][5] = 1;
    g.pHolding[1] = 0;
    if (c.wear >= 0) {
      Hold(1, 1);
      g.no_weaps = 1;
      g.weapWear[1] = c.wear;
    }
    Stand(2, 500, -1);
    ChangeAnim(g, 2, c.target);
    if (!c.aim) g.pFoc[1] = 0;
    Step(1);
    Step(1);
    Step(1);
    Step(1);
    EXPECT_EQ(g.pAnim[1], c.code);
  }
}

// A conversation at the launch keeps the leaper where it was, a climber turned to its fence.
TEST_F(Dives, AConversationCallsTheLeapOff) {
  g.matchPromo = 5;
  OnCrate(400);
  Stand(2, 500, -1);
  Crouch();
  EXPECT_EQ(g.pAnim[1], 0);
  EXPECT_EQ(g.pPlatform[1], 101);
  OnCage(12, 800, 100);
  Stand(2, 700, 1);
  g.pDir[1] = -1;
  Crouch();
  EXPECT_EQ(g.pAnim[1], 35);
  EXPECT_EQ(g.pDir[1], 1);
}

// A touch leap aims where the swipe ended, at the body nearest there; a short swipe calls it off.
TEST_F(Dives, ATouchLeapAimsByTheSwipe) {
  g.resX = 1;
  struct Case { double length; int code; } cases[] = {{60, 0}, {200, 1304}};
  for (const Case& c : cases) {
    OnCrate(400);
    g.pOldAnim[1] = 0;
    g.charAttack[1][5] = 3;
    g.pControl[1] = 2;
    g.pLandX[1] = g.pLandY[1] = 0;
    Stand(3, 400 + c.length, -1);
    g.cTouch[1] = 0;
    g.cTouchSX[1] = 400 + g.camX;
    g.cTouchSY[1] = kCrateTop + g.camY;
    g.cTouchX[1] = 400 + c.length + g.camX;
    g.cTouchY[1] = kCrateTop + g.camY;
    Crouch();
    EXPECT_EQ(g.pAnim[1], c.code) << "swipe " << c.length;
    if (c.code != 0) {
      EXPECT_EQ(g.pFoc[1], 3);
    }
  }
}

// The swing sound: on the launch frame for the dives whose timer is raised, a frame later for the rest.
TEST_F(Dives, TheSwingSoundsOnTheDivesFirstTick) {
  const std::set<int> late = {1301, 1302, 1303, 1313, 1317, 1318, 1319};
  for (int code = 1301; code <= 1319; ++code) {
    SCOPED_TRACE(code);
    Airborne(code, 400, 100, 3, -10);
    const int before = platform.soundsPlayed("SwingSound");
    Step(1);
    ClearLayer(1);
    EXPECT_EQ(platform.soundsPlayed("SwingSound") - before, late.count(code) ? 0 : 1);
    Step(1);
    ClearLayer(1);
    EXPECT_EQ(platform.soundsPlayed("SwingSound") - before, 1);
  }
}

// Where each dive ends after a hit and after a miss, and what a miss costs.
TEST_F(Dives, EachDiveLandsByItsBranch) {
  const std::set<int> back = {50, 51, 52}, front = {53, 54, 55};
  struct Case { int code; std::set<int> hitEnds, missEnds; } cases[] = {
      {1301, {93}, {68}},         {1302, {93}, {69}},          {1303, {0}, {0}},
      {1304, {93}, front},        {1305, {90}, {90}},          {1306, {93}, front},
      {1307, {1209}, back},       {1308, {1209}, back},        {1309, {55}, {53, 55, 72}},
      {1310, {93}, front},        {1311, {93}, front},         {1312, {93}, front},
      {1313, {93}, {53, 55, 69}}, {1314, {93}, front},         {1315, {90}, {90}},
      {1316, {93}, {68}},         {1317, {93}, {53, 55, 69}},  {1318, {96}, back},
      {1319, {68}, back},
  };
  for (const Case& c : cases) {
    for (int hit = 0; hit <= 1; ++hit) {
      SCOPED_TRACE(testing::Message() << c.code << (hit ? " hit" : " missed"));
      for (int run = 0; run < 8; ++run) {
        Airborne(c.code, 400, 100, 3, -10);
        g.pInjured[1] = 0;
        g.pSting[1] = hit ? 0 : 1;
        int lastTim = 0;
        for (int f = 0; f < 200 && g.pAnim[1] >= 1301 && g.pAnim[1] <= 1319; ++f) {
          lastTim = g.pAnimTim[1];
          Step(1);
          ClearLayer(1);
        }
        const auto& ends = hit ? c.hitEnds : c.missEnds;
        EXPECT_TRUE(ends.count(g.pAnim[1])) << "ended in " << g.pAnim[1];
        // A hard touchdown may injure the diver, which halves what health it has left.
        const double health = hit ? 10000 : 9750;
        EXPECT_EQ(g.pHealth[1], g.pInjured[1] > 0 ? health / 2 : health);
        if (c.code == 1303) {
          EXPECT_EQ(lastTim, hit ? 1006 : 1001) << "stands up";
        }
      }
    }
  }
}

}  // namespace
