#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "objects/object_tables.h"
#include "objects/scene_objects.h"
#include "objects/weapon_stock.h"
#include "strikes/strike_test_fixture.h"
#include "strikes/strikes.h"

namespace {

struct BigAttacks : StrikeTest {
  void SetUp() override {
    StrikeTest::SetUp();
    for (int p = 1; p <= 2; ++p) ShowArms(p);
  }
  // The forearms at the height of a body blow too (the fixture places hands, feet and head).
  void ShowArms(int p) {
    for (int limb : {9, 12}) PlaceLimb(p, limb, kFloor - 120);
  }
  // Player 1 starts `code` at tick `tick`, aimed at player 2.
  void Start(int code, int tick) {
    g.pAnim[1] = code;
    g.pOldAnim[1] = 0;
    g.pAnimTim[1] = tick;
    g.pFoc[1] = 2;
    g.pTX[1] = g.pX[2];
  }
  // Player 2 `gap` units ahead of player 1 (behind it for a negative gap), facing it, not catching.
  void Victim(double gap) {
    Stand(2, 400 + gap, gap > 0 ? -1 : 1);
    ShowArms(2);
    g.pDizzy[2] = 1;
  }
  // One frame of player 1's code at `tick`, its hit still to find.
  void StepAt(int code, int tick) {
    Start(code, tick);
    g.pSting[1] = 1;
    Step(1);
  }
  // Plays player 1's code from its start until it changes, the button let go; the frames it took.
  int PlayOut(int code) {
    g.pControl[1] = 1;
    g.pAttack[1] = 0;
    Start(code, 0);
    int frames = 0;
    while (g.pAnim[1] == code && frames < 300) {
      Step(1);
      ClearLayer(1);
      ++frames;
    }
    return frames;
  }
};

// Each code's hit window: a victim `gap` ahead is struck on exactly the window's ticks.
TEST_F(BigAttacks, EveryCodeHitsOnlyInItsWindow) {
  struct Case { int code, first, last; double gap; } cases[] = {
      {1101, 105, 110, -60},  // the leap has turned: it strikes behind its new facing
      {1102, 102, 105, 50},  {1103, 103, 107, 50}, {1104, 106, 109, 50}, {1105, 102, 107, 50},
      {1106, 104, 109, 50},  {1107, 103, 109, 50}, {1108, 103, 111, 50}, {1109, 6, 11, 50},
      {1110, 105, 109, 50},  {1111, 103, 107, 50}, {1112, 102, 106, 40}, {1114, 105, 109, 50},
      {1117, 103, 107, 50},  {1118, 105, 110, 50},
      // The growing reaches: a victim this far off is reached only on the window's last tick.
      {1113, 105, 105, 70},  {1115, 104, 104, 75}, {1116, 105, 105, 80},
      {1190, 103, 105, 50},  {1191, 101, 103, 50}, {1193, 102, 105, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const int from = c.first < 100 ? 2 : 100;
    for (int t = from; t <= c.last + 2; ++t) {
      Stand(1, 400, 1);
      ShowArms(1);
      Victim(c.gap);
      StepAt(c.code, t);
      ClearLayer(1);
      const bool hit = g.pAnim[2] != 0;
      EXPECT_EQ(hit, t >= c.first && t <= c.last) << "tick " << t;
    }
  }
}

// What a strike that finds nobody ends in, and what it costs the striker.
TEST_F(BigAttacks, AMissPlaysOutAndTheLeapsPayOnLanding) {
  struct Case { int code; std::vector<int> ends; double health; } cases[] = {
      {1101, {69}, 9900},            // face down, hurt
      {1102, {0}, 10000},       {1103, {0}, 10000},       {1104, {0}, 10000},  {1105, {0}, 10000},
      {1106, {53, 55, 69}, 9900},  // onto the front
      {1107, {53, 55, 69}, 9900},  {1108, {50, 51, 52}, 9900},  // onto the back
      {1109, {0}, 10000},
      {1110, {60}, 9900},  // a hurt stagger
      {1111, {0}, 10000},       {1112, {53, 55, 69}, 9900}, {1113, {0}, 10000},  {1114, {60}, 9900},
      {1115, {0}, 10000},       {1116, {0}, 10000},       {1117, {0}, 10000},  {1118, {50, 51, 52}, 9900},
      {1190, {0}, 10000},       {1191, {0}, 10000},       {1192, {0}, 10000},  {1193, {0}, 10000},
      {1194, {0}, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Stand(1, 400, 1);
    Victim(900);  // far out of reach
    PlayOut(c.code);
    EXPECT_NE(std::find(c.ends.begin(), c.ends.end(), g.pAnim[1]), c.ends.end()) << "ends in " << g.pAnim[1];
    EXPECT_DOUBLE_EQ(g.pHealth[1], c.health);
    if (c.code == 1101) { EXPECT_DOUBLE_EQ(g.pMind[1], 9950); }
  }
}

TEST_F(BigAttacks, TheLeapsThatHitLandAndHandOver) {
  struct Case { int code, end; } cases[] = {
      {1101, 0}, {1106, 93}, {1108, 96}, {1110, 0}, {1114, 0}, {1118, 90}, {1111, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Stand(1, 400, 1);
    Victim(c.code == 1101 ? -60 : 50);
    g.pY[2] = g.pGround[2] = kFloor + 200;  // off the line until the strike is under way
    g.pControl[1] = 1;
    g.pAttack[1] = 0;
    Start(c.code, 0);
    int frames = 0;
    while (g.pAnim[1] == c.code && frames < 300) {
      if (g.pAnimTim[1] > 100) g.pY[2] = g.pGround[2] = kFloor;
      Step(1);
      ClearLayer(1);
      ++frames;
    }
    EXPECT_EQ(g.pAnim[1], c.end);
    EXPECT_DOUBLE_EQ(g.pHealth[1], 10000) << "a landing after a hit costs nothing";
    EXPECT_LT(g.pHealth[2], 10000);
    if (c.code == 1101) { EXPECT_EQ(g.pDir[1], -1) << "it stands up facing the way it first faced"; }
  }
}

TEST_F(BigAttacks, TheMissedLandingsSlideOnAndTheDropkickBounces) {
  Stand(1, 400, 1);
  Victim(900);
  g.pControl[1] = 1;
  g.pAttack[1] = 0;
  StepAt(1110, 110);
  ClearLayer(1);
  EXPECT_EQ(g.pAnim[1], 60);
  EXPECT_DOUBLE_EQ(g.pStagger[1], g.pX[1] + 20);
  // The dropkick that missed bounces where it lies.
  Stand(1, 400, 1);
  StepAt(1101, 112);
  EXPECT_EQ(g.pAnim[1], 69);
  EXPECT_EQ(g.pBounceState[1], 1);
  EXPECT_EQ(g.pHurtTim[1], 4);
}

TEST_F(BigAttacks, TheKicksWithoutAWindUpSetTheirOwnTravel) {
  struct Case { int code; int runUp; double agility, stagger; } cases[] = {
      {1103, 0, 80, 450}, {1103, 1, 80, 530}, {1109, 0, 80, 475}, {1109, 1, 80, 515},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " run-up " << c.runUp);
    Stand(1, 400, -1);
    Victim(900);
    g.pStat[1][4] = c.agility;
    g.pRunUp[1] = c.runUp;
    Start(c.code, 0);
    Step(1);
    EXPECT_EQ(g.pDir[1], 1) << "it turns to its target";
    EXPECT_DOUBLE_EQ(g.pStagger[1], c.stagger);
    EXPECT_EQ(g.pAnimTim[1], c.code == 1103 ? 99 : 2);
  }
}

// The pose a catch sees is the one shown before a band that starts on the search's tick.
TEST_F(BigAttacks, ACatchSeesThePoseOfTheSearch) {
  struct Case { int code, tick; bool caught; } cases[] = {
      {1102, 105, true},   // still the swing, though the recovery shows from this tick
      {1105, 105, true},  {1105, 106, false}, {1101, 106, false}, {1112, 103, false},
      {1193, 105, true},  {1190, 104, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " at " << c.tick);
    Stand(1, 400, 1);
    ShowArms(1);
    Victim(50);
    g.pDizzy[2] = 0;
    g.pStat[2][3] = 150;  // sharp enough to catch anything that can be caught
    g.pY[2] = g.pGround[2] = kFloor + 200;  // off the line until the tick
    Start(c.code, 101);
    g.pSting[1] = 1;
    while (g.pAnimTim[1] < c.tick) {
      Step(1);
      ClearLayer(1);
    }
    g.pY[2] = g.pGround[2] = kFloor;
    g.pX[1] = 400;
    Step(1);
    EXPECT_EQ(g.pAnim[1] == -1, c.caught) << "code now " << g.pAnim[1];
  }
}

TEST_F(BigAttacks, SwingsReachByTheObjectsWidth) {
  // A one-handed swing reaches 80 plus the object's width, in percent of the swinger's size.
  struct Case { int width; double gap; bool hit; } cases[] = {
      {45, 124, true}, {45, 126, false}, {60, 139, true}, {18, 97, true}, {18, 99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " gap " << c.gap);
    Stand(1, 400, 1);
    ShowArms(1);
    Victim(c.gap);
    Hold(1, 40);
    g.no_weaps = 1;
    g.weapWidth[40] = c.width;
    StepAt(1193, 103);
    EXPECT_EQ(g.pAnim[2] != 0, c.hit);
  }
}

TEST_F(BigAttacks, AFloorSwingThatMissesSoundsTheObjectOnTheFloor) {
  struct Case { int code; bool missed; int objectSounds; } cases[] = {
      {1194, true, 1}, {1192, true, 1}, {1192, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << (c.missed ? " missed" : " hit"));
    Stand(1, 400, 1);
    Victim(900);
    Hold(1, 40);
    g.no_weaps = 1;
    g.weapSound[40] = "Sound" + std::to_string(c.code) + (c.missed ? "Missed" : "Hit");
    Start(c.code, 105);
    g.pSting[1] = c.missed ? 1 : 0;
    Step(1);
    EXPECT_EQ(platform.soundsPlayed(g.weapSound[40]), c.objectSounds);
  }
}

TEST_F(BigAttacks, TheSpitIsTheHeldDrinkOrGreen) {
  LoadWeaponTypes(g);
  g.no_spurts = 4;
  LoadSpurts(g);
  struct Case { int held, style; } cases[] = {{0, 7}, {kWeapWaterBottle, 3}, {kWeapBeerBottle, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    Stand(1, 400, 1);
    Victim(50);
    g.pHolding[1] = 0;
    if (c.held > 0) Hold(1, c.held);
    g.no_weaps = 1;
    StepAt(1117, 102);
    ASSERT_GT(g.spurtRotor, 0);
    EXPECT_EQ(g.spurtType[g.spurtRotor], c.style);
    // The victim is blinded and staggered but loses no health.
    ClearLayer(1);
    StepAt(1117, 103);
    EXPECT_EQ(g.pAnim[2], 60);
    EXPECT_GT(g.pBlind[2], 0);
    EXPECT_DOUBLE_EQ(g.pHealth[2], 10000);
  }
}

// Out of a run the headbutt and the spit carry the striker well past where it let go; it stops
// where its chest meets the foe's (40 hips to hips at these sizes) and never comes nearer, and a
// striker that let go closer than that stays where it stood. The blow still lands.
TEST_F(BigAttacks, OutOfARunTheHeadbuttAndTheSpitStopWhereTheBodiesMeet) {
  struct Case { int code; double gap, nearest; } cases[] = {
      {1113, 120, 40}, {1117, 120, 40}, {1113, 30, 30}, {1117, 30, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " from " << c.gap);
    Stand(1, 400, 1);
    ShowArms(1);
    Victim(c.gap);
    g.pRunUp[1] = 1;
    g.pControl[1] = 1;
    g.pAttack[1] = 0;
    Start(c.code, 0);
    double nearest = 1e9;
    bool hit = false;
    for (int f = 0; f < 40 && g.pAnim[1] == c.code; ++f) {
      Step(1);
      ClearLayer(1);
      nearest = std::min(nearest, g.pX[2] - g.pX[1]);
      Step(2);
      hit = hit || g.pAnim[2] == 60;
    }
    EXPECT_TRUE(hit);
    EXPECT_NEAR(nearest, c.nearest, 0.5);
  }
}

}  // namespace
