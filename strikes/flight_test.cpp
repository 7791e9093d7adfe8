#include "strikes/flight.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "strikes/dive_test_fixture.h"

namespace {

using Flight = DiveTest;

// The ground line eases a fifth of the way toward a landing line in front, and jumps to one behind.
TEST_F(Flight, TheGroundLineClosesOnTheLandingLine) {
  Airborne(1305, 400, 200, 0, -40);
  g.pLandY[1] = kFloor + 50;
  const double gaps[] = {40, 32, 25.6};
  for (double gap : gaps) {
    FlightPhysics(g, 1);
    EXPECT_NEAR(g.pLandY[1] - g.pGround[1], gap, 1e-9);
  }
  int frames = 3;
  while (g.pGround[1] != g.pLandY[1] && frames < 30) {
    FlightPhysics(g, 1);
    ++frames;
  }
  EXPECT_EQ(frames, 12);
  EXPECT_EQ(g.pOverrideZ[1], g.pGround[1]);  // drawn at its ground line while it flies

  Airborne(1305, 400, 200, 0, -40);
  g.pLandY[1] = kFloor - 50;
  FlightPhysics(g, 1);
  EXPECT_EQ(g.pGround[1], kFloor - 50);
}

// Coming down: the body lands on its line, slows, bounces and breathes hard; one that hit nobody
// crashes for a fixed amount whatever the pain option.
TEST_F(Flight, ALiveLandingCrashes) {
  struct Case { int code, sting; double loss; } cases[] = {
      {1305, 1, 250}, {1302, 1, 250}, {1305, 0, 0}, {80, 1, 500}, {82, 1, 500}, {82, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Airborne(c.code, 400, 2, 6, 3, 20);
    g.pSting[1] = c.sting;
    g.pHP[1] = 1000;
    g.pDT[1] = 7;
    g.optPain = 3;
    FlightPhysics(g, 1);
    EXPECT_EQ(g.pAnimTim[1], 1000);
    EXPECT_EQ(g.pY[1], kFloor);
    EXPECT_EQ(g.pFlight[1], 3);
    EXPECT_EQ(g.pBounceTarget[1], 16);
    EXPECT_GE(g.pBreatheSpeed[1], 10);
    EXPECT_LE(g.pBreatheSpeed[1], 19);
    EXPECT_EQ(g.pHealth[1], 10000 - c.loss);
    EXPECT_EQ(g.pHP[1], c.sting ? 0 : 1000);
    if (c.sting) {
      EXPECT_GT(g.pDT[1], 7) << "the crash adds down time";
    }
    // After touchdown the body only slides on.
    FlightPhysics(g, 1);
    EXPECT_EQ(g.pX[1], 409);
    EXPECT_EQ(g.pY[1], kFloor);
  }
}

// The throws 81 and 83 rest on the ground line until their timer passes 10.
TEST_F(Flight, AThrowThatComesDownEarlyRestsUntilItsPosesHaveShown) {
  Airborne(81, 400, 2, 0, 3, 6);
  for (int t = 6; t <= 10; ++t) {
    g.pAnimTim[1] = t;
    FlightPhysics(g, 1);
    EXPECT_EQ(g.pAnimTim[1], t) << "no landing at timer " << t;
    EXPECT_EQ(g.pY[1], kFloor);
  }
  g.pAnimTim[1] = 11;
  FlightPhysics(g, 1);
  EXPECT_EQ(g.pAnimTim[1], 1000);
}

// In the character editor the figure stays put and the dive skips to its landing at timer 11.
TEST_F(Flight, OnTheEditorADiveGoesStraightToItsLanding) {
  g.screen = kScreenEditor;
  Stand(2, 420, -1);
  g.pTeam[2] = g.pTeam[1];
  Airborne(1305, 400, 0, 0, 5);
  int landedAt = 0;
  for (int f = 0; f < 20 && landedAt == 0; ++f) {
    const int t = g.pAnimTim[1];
    Step(1);
    ClearLayer(1);
    if (g.pAnimTim[1] > 1000) landedAt = t;
  }
  EXPECT_EQ(landedAt, 11);
  EXPECT_EQ(g.pY[1], kFloor);
  EXPECT_EQ(g.pAnim[2], 0) << "no hit test on the editor";
}

struct FlyingImpacts : DiveTest {
  void SetUp() override {
    DiveTest::SetUp();
    // The diver's feet just above the victims' heads' reach, within 30 of their feet, so that
    // no follow-up move takes the diver over.
    Airborne(1305, 400, 20, 8, 4, 5);
    g.pStat[1][2] = 80;
  }
  // Player v standing at x as a team-mate of the diver, who is hit but never catches.
  void Mate(int v, double x) {
    Stand(v, x, -1);
    g.pTeam[v] = g.pTeam[1];
  }
  void Dive(int style, double pain = 750) { FindFlyingImpacts(g, 1, 75, pain, style, 2); }
};

// Pain is the base pain by the diver's Strength, halved on a standing body by a style 2 dive; each
// body is hit once, in the same frame or a later one, and the diver flies on slower.
TEST_F(FlyingImpacts, EveryBodyInReachIsHitOnce) {
  Mate(2, 430);
  Mate(3, 370);
  LieDown(4, 450);
  g.pTeam[4] = g.pTeam[1];
  g.no_plays = 5;
  Dive(2);
  EXPECT_EQ(g.pHealth[2], 10000 - 450);
  EXPECT_EQ(g.pHealth[3], 10000 - 450);
  EXPECT_EQ(g.pHealth[4], 10000 - 900);
  EXPECT_EQ(g.pAnim[2], 60);
  EXPECT_EQ(g.pHP[2], 0);
  EXPECT_EQ(g.pStagger[3], 270) << "pushed 100 away from the diver";
  EXPECT_TRUE(g.pAnim[4] == 68 || g.pAnim[4] == 69 || g.pAnim[4] == 79) << g.pAnim[4];
  EXPECT_EQ(g.pSting[1], 0);
  EXPECT_EQ(g.pFlight[1], 2) << "8 quartered by the first standing hit, slow enough after";
  EXPECT_EQ(g.pMind[1], 10000 + 300 / 2 * 2 + 600 / 2);

  // Nobody is hit twice; somebody new in reach a frame later is hit alike.
  Mate(5, 420);
  ChangeAnim(g, 2, kAnimIdle);
  Dive(2);
  EXPECT_EQ(g.pHealth[2], 10000 - 450);
  EXPECT_EQ(g.pHealth[5], 10000 - 450);
}

TEST_F(FlyingImpacts, AStyleOneDivePassesOverLyingBodies) {
  LieDown(2, 430);
  Mate(3, 440);
  Dive(1, 600);
  EXPECT_EQ(g.pHealth[2], 10000);
  EXPECT_EQ(g.pAnim[2], 90);
  EXPECT_EQ(g.pHealth[3], 10000 - 480 * 1.5);
}

// Out of reach, off the line, too high, too low, or behind without being close: no contact.
TEST_F(FlyingImpacts, ContactNeedsReachLineHeightAndFacing) {
  struct Case { const char* name; double x, feet, line; int dir; bool hit; } cases[] = {
      {"in reach ahead", 470, 280, kFloor, 1, true},
      {"at the reach", 475, 280, kFloor, 1, false},
      {"line 15 behind", 430, 280, kFloor - 15, 1, true},
      {"line 16 behind", 430, 280, kFloor - 16, 1, false},
      {"feet at head + 20", 430, kFloor - 130, kFloor, 1, true},
      {"feet over the head", 430, kFloor - 131, kFloor, 1, false},
      {"feet below the victim's", 430, kFloor + 1, kFloor, 1, false},
      {"behind, close", 363, 280, kFloor, 1, true},
      {"behind, beyond half the reach", 362, 280, kFloor, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Airborne(1305, 400, kFloor - c.feet, 8 * c.dir, 4, 5);
    g.pGround[1] = c.line;
    Mate(2, c.x);
    Dive(2);
    EXPECT_EQ(g.pAnim[2] == 60, c.hit);
  }
}

// The odds of a catch by the catcher's Intelligence, halved in its own grab attempt.
TEST_F(FlyingImpacts, CatchOddsFallWithIntelligence) {
  struct Case { int intelligence, code; double share; } cases[] = {
      {50, 0, 5.5 / 50}, {99, 0, 5.5 / 25}, {50, 200, 5.5 / 25}, {99, 200, 5.5 / 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.intelligence << " in " << c.code);
    int caught = 0;
    const int runs = 3000;
    for (int run = 0; run < runs; ++run) {
      Airborne(1302, 400, 20, 8, 4, 5);
      Stand(2, 430, -1);
      g.pStat[2][3] = c.intelligence;
      g.pAnim[2] = c.code;
      Dive(1, 600);
      if (g.pAnim[1] == -1) ++caught;
    }
    EXPECT_NEAR(static_cast<double>(caught) / runs, c.share, 0.025);
  }
}

// Team-mates, wardens and climbers on the cage are hit but never catch.
TEST_F(FlyingImpacts, SomeBodiesNeverCatch) {
  struct Case { const char* name; int team, role, platform; } cases[] = {
      {"team-mate", 1, kRoleInmate, 0}, {"warden", 2, kRoleWarden, 0}, {"on the cage", 2, kRoleInmate, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int run = 0; run < 200; ++run) {
      Airborne(1302, 400, 20, 8, 4, 5);
      Stand(2, 430, -1);
      g.pTeam[2] = c.team;
      g.pRole[2] = c.role;
      g.pPlatform[2] = c.platform;
      g.pStat[2][3] = 150;  // a catch every time, were it allowed
      Dive(1, 600);
      ASSERT_EQ(g.pAnim[1], 1302);
      ASSERT_EQ(g.pAnim[2], 60);
    }
  }
}

// Every catch starts one of its table's moves at that move's tick, the catcher facing by the
// table; the dives taken flat draw only from the flat catches.
TEST_F(FlyingImpacts, ACatchStartsACounterMove) {
  enum Turn { As, Reverse, Same };
  struct Row { int tick; Turn turn; };
  const std::map<int, Row> upright = {
      {231, {6, As}},      {337, {13, Same}},   {212, {14, Reverse}}, {213, {14, Reverse}},
      {214, {14, Reverse}}, {215, {14, Reverse}}, {229, {5, As}},     {281, {14, Same}},
      {286, {10, Reverse}}, {225, {14, Reverse}}, {228, {13, As}},    {341, {4, Same}},
      {219, {11, Reverse}}, {295, {4, Reverse}},  {285, {6, Reverse}}, {319, {6, As}},
      {324, {9, As}},      {359, {6, Reverse}},  {360, {6, Reverse}}, {375, {6, Reverse}}};
  const std::map<int, Row> flat = {
      {369, {6, Reverse}}, {364, {10, Reverse}}, {365, {10, Reverse}}, {366, {10, Reverse}}, {362, {14, As}}};
  for (int code : {1302, 1305}) {
    const auto& table = code == 1305 ? flat : upright;
    std::set<int> seen;
    for (int run = 0; run < 600; ++run) {
      SCOPED_TRACE(testing::Message() << code << " run " << run);
      Airborne(code, 400, 20, 8, 4, 5);
      Stand(2, 430, run % 2 ? 1 : -1);
      g.pY[2] = g.pGround[2] = kFloor + 3;
      g.pStat[2][3] = 150;
      Dive(code == 1305 ? 2 : 1);
      ASSERT_EQ(g.pAnim[1], -1);
      ASSERT_EQ(g.pGrappling[2], 1);
      const auto row = table.find(g.pAnim[2]);
      ASSERT_NE(row, table.end()) << "move " << g.pAnim[2];
      seen.insert(row->first);
      EXPECT_EQ(g.pAnimTim[2], row->second.tick);
      const int expected = row->second.turn == As ? 1 : row->second.turn == Reverse ? -1 : (run % 2 ? 1 : -1);
      EXPECT_EQ(g.pDir[2], expected);
      EXPECT_EQ(g.pY[1], kFloor + 3) << "the diver is taken onto the catcher's line";
      EXPECT_EQ(g.pHealth[2], 10000) << "a catch does not hurt the catcher";
    }
    EXPECT_EQ(seen.size(), table.size());
  }
}

// Once the diver is caught, or has gone on into a move off its hit, nobody later in the pass meets it.
TEST_F(FlyingImpacts, NobodyMeetsADiverAlreadyTakenInThatPass) {
  Stand(2, 430, -1);
  g.pStat[2][3] = 150;
  Mate(3, 440);
  Dive(1, 600);
  EXPECT_EQ(g.pGrappling[2], 1);
  EXPECT_EQ(g.pHealth[3], 10000);
  EXPECT_EQ(g.pAnim[3], 0);

  // A splash that lands from high on a standing body goes on into the flying crossbody.
  Airborne(1306, 400, 80, 8, 4, 5);
  Mate(2, 430);
  Mate(3, 440);
  g.pScale[1] = 100;
  Dive(2);
  EXPECT_EQ(g.pAnim[1], 378);
  EXPECT_EQ(g.pAnim[2], -1);
  EXPECT_EQ(g.pHealth[3], 10000);
}

}  // namespace
