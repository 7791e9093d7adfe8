#include "world/exits.h"

#include "world/place_test_fixture.h"

namespace {

struct ExitsTest : PlaceTest {
  void SetUp() override {
    PlaceTest::SetUp();
    g.no_plays = 1;
    g.matchPlayer = 1;
    g.pActive[1] = 1;
    g.pDir[1] = 1;
  }
  // Puts the user's player at (x, y), pushing north when `push`, and runs the exit check.
  int Probe(double x, double y, bool push = false, int gotim = 11) {
    g.go = 0;
    g.gotim = gotim;
    g.pX[1] = x;
    g.pY[1] = y;
    g.pFrictionY[1] = push ? 11 : 0;
    FindExits(g, 1);
    return g.go;
  }
};

TEST_F(ExitsTest, EveryExitLeadsToItsPlaceAndArrivalPoint) {
  struct Zone { int location, zone, to, x, y, dir; bool scurry; } zones[] = {
      {1, 1, 9, 470, 400, 0, false},   {1, 2, 10, 25, 320, 0, false},   {1, 3, 12, 1022, 220, 0, false},
      {1, 4, 5, 900, 320, 0, false},   {2, 1, 10, 985, 320, -1, false}, {2, 2, 6, 602, 215, 0, false},
      {2, 3, 12, 1775, 320, 0, false}, {3, 1, 12, 900, 400, 0, false},  {3, 2, 6, 25, 350, 0, false},
      {3, 3, 7, 897, 235, 0, false},   {3, 4, 11, 1044, 320, 0, false}, {4, 1, 8, 50, 390, 1, false},
      {4, 2, 12, 25, 320, 0, false},   {4, 3, 11, 560, 205, 0, false},  {5, 1, 1, 25, 350, 0, false},
      {5, 2, 12, 528, 220, 0, false},  {5, 3, 8, 1400, 320, 0, false},  {6, 1, 2, 1200, 600, 0, false},
      {6, 2, 7, 1189, 235, 0, false},  {6, 3, 7, 1189, 235, 0, false},  {6, 4, 3, 2375, 350, 0, false},
      {7, 1, 3, 1200, 600, 0, false},  {7, 2, 11, 534, 400, 0, false},  {7, 3, 6, 513, 400, 0, false},
      {7, 4, 15, 25, 320, 0, true},    {7, 5, 13, 1110, 215, 0, false}, {7, 6, 13, 90, 215, 0, false},
      {7, 7, 14, 1175, 315, 0, true},  {8, 1, 5, 25, 320, 0, false},    {8, 2, 12, 182, 220, 0, false},
      {8, 3, 4, 1200, 165, 1, false},  {8, 4, 4, 1200, 165, 0, false},  {9, 1, 1, 1200, 165, 0, false},
      {10, 1, 2, 1200, 165, 0, false}, {10, 2, 12, 1586, 220, 0, false}, {10, 3, 1, 2375, 350, 0, false},
      {11, 1, 4, 1200, 600, 0, false}, {11, 2, 3, 25, 350, 0, false},   {11, 3, 7, 466, 235, 0, false},
      {11, 4, 7, 466, 235, 0, false},  {12, 1, 2, 25, 350, 0, false},   {12, 2, 3, 1200, 165, 0, false},
      {12, 3, 4, 2375, 350, 0, false}, {12, 4, 8, 1000, 400, 0, false}, {12, 5, 5, 462, 400, 0, false},
      {12, 6, 1, 1200, 600, 0, false}, {12, 7, 10, 507, 400, 0, false}, {13, 1, 7, 200, 500, 0, false},
      {13, 2, 7, 1490, 500, 0, false}, {13, 3, 15, 25, 320, 0, true},   {13, 4, 14, 1175, 320, 0, true},
      {14, 1, 7, 25, 320, 0, true},    {14, 2, 15, 600, 205, 0, true},  {14, 3, 18, 1323, 320, 0, true},
      {15, 1, 16, 25, 315, 0, true},   {15, 2, 14, 600, 200, 0, true},  {15, 3, 7, 1663, 320, 0, true},
      {16, 1, 17, 25, 360, 0, true},   {16, 2, 17, 750, 500, 0, true},  {16, 3, 15, 1175, 320, 0, true},
      {16, 4, 18, 674, 400, 0, true},  {17, 1, 18, 25, 260, 0, true},   {17, 2, 14, 600, 200, 0, true},
      {17, 3, 16, 1168, 260, 0, true}, {17, 4, 19, 365, 400, 0, false}, {18, 1, 14, 25, 320, 0, true},
      {18, 2, 16, 345, 210, 0, true},  {18, 3, 17, 1475, 360, 0, true}, {19, 1, 17, 450, 270, 0, false},
      {19, 2, 17, 450, 270, 0, false}, {19, 3, 17, 450, 270, 0, false},
  };
  const int counts[] = {0, 4, 3, 4, 3, 3, 4, 7, 4, 1, 3, 4, 7, 4, 3, 3, 4, 4, 3, 3};
  int entered = 0;
  for (const Zone& z : zones) {
    SCOPED_TRACE(testing::Message() << "location " << z.location << " zone " << z.zone);
    if (z.location != entered) {
      if (entered) RemoveWorld(g);
      Enter(z.location);
      entered = z.location;
      EXPECT_EQ(g.no_doors, counts[z.location]);
    }
    const int v = z.zone;
    EXPECT_EQ(g.doorDestination[v], z.to);
    EXPECT_EQ(static_cast<int>(g.doorDestinX[v]), z.x);
    EXPECT_EQ(static_cast<int>(g.doorDestinY[v]), z.y);
    EXPECT_EQ(g.doorDestinDir[v], z.dir);
    EXPECT_EQ(g.doorSound[v], z.scurry ? g.sScurry : g.sDoor);
    // The middle of the zone takes the player out through it, pushing north at a back door.
    const bool back = g.doorSouth[v] <= g.arenaHorizon;
    EXPECT_EQ(Probe((g.doorWest[v] + g.doorEast[v]) / 2, (g.doorNorth[v] + g.doorSouth[v]) / 2, back), v);
  }
}

TEST_F(ExitsTest, ZonesSitBeyondTheFloorByKind) {
  Enter(1);
  EXPECT_EQ(g.doorNorth[1], 0);
  EXPECT_EQ(g.doorSouth[1], 165);  // back door up to the horizon
  EXPECT_EQ(g.doorWest[2], 2425);  // east side
  EXPECT_EQ(g.doorEast[2], 2500);
  EXPECT_EQ(g.doorSouth[2], 600);  // a block's side exits stop at its front edge
  EXPECT_EQ(g.doorNorth[3], 650);  // front exit
  EXPECT_EQ(g.doorSouth[3], 700);
  EXPECT_EQ(g.doorWest[4], -100);
  EXPECT_EQ(g.doorEast[4], -25);
  RemoveWorld(g);
  Enter(5);
  EXPECT_EQ(g.doorSouth[1], 450);  // elsewhere they reach past it
  EXPECT_EQ(g.doorWest[2], -25);
  EXPECT_EQ(g.doorEast[2], 950);
}

TEST_F(ExitsTest, NoExitFiresEarlyInASceneOrDuringAConversation) {
  Enter(12);
  EXPECT_EQ(Probe(1850, 300, false, 10), 0);
  EXPECT_EQ(Probe(1850, 300, false, 0), 0);
  EXPECT_EQ(Probe(1850, 300, false, 11), 1);
  EXPECT_TRUE(platform.HasTrace("Leaving through door 1"));
  g.matchPromo = 5;
  EXPECT_EQ(Probe(1850, 300), 0);
  g.matchPromo = 0;
  g.no_doors = 0;
  EXPECT_EQ(Probe(1850, 300), 0);
}

TEST_F(ExitsTest, EdgesBackDoorsAndOverlapsDecideTheZone) {
  Enter(12);
  struct Case { double x, y; bool push; int go; } cases[] = {
      {1825, 0, false, 1},     {1900, 450, false, 1},  {1824.9, 300, false, 0},  // east edge inclusive
      {-25, 450, false, 3},    {-24.9, 300, false, 0}, {-25, 450.1, false, 2},   // front band starts at H+50
      {200, 220, false, 0},    {200, 220, true, 4},    {90, 220, true, 0},       // back door needs a push
      {1675, 220, true, 7},    {1000, 300, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(Probe(c.x, c.y, c.push), c.go);
  }
  RemoveWorld(g);
  Enter(8);  // both front exits hold x 675: the later one, to the West Block, wins
  EXPECT_EQ(Probe(675, 460), 4);
  RemoveWorld(g);
  Enter(5);  // the east side exit and the front exit overlap at the corner
  EXPECT_EQ(Probe(950, 450), 2);
}

TEST_F(ExitsTest, TouchSteeringWidensZonesAndNeedsTheFacing) {
  g.optControl = 2;
  g.optDevice = 3;
  g.optGamepad = -1;
  Enter(12);
  EXPECT_EQ(g.doorWest[1], 1770);
  EXPECT_EQ(g.doorEast[3], 30);
  EXPECT_EQ(g.doorNorth[2], 405);
  EXPECT_EQ(g.doorWest[4], 98);  // back doors keep their size
  g.pDir[1] = -1;  // walking backward off the east edge
  EXPECT_EQ(Probe(1780, 300), 0);
  g.pDir[1] = 1;
  EXPECT_EQ(Probe(1780, 300), 1);
  EXPECT_EQ(Probe(20, 300), 0);  // facing away from the west exit
  g.pDir[1] = -1;
  EXPECT_EQ(Probe(1780, 400), 1);  // at the front edge the facing no longer matters
  EXPECT_EQ(Probe(20, 300), 3);
  RemoveWorld(g);

  g.optGamepad = 0;  // a gamepad was seen: plain zones whatever the control option
  Enter(12);
  EXPECT_EQ(g.doorWest[1], 1825);
  EXPECT_EQ(g.doorNorth[2], 450);
  RemoveWorld(g);
  g.optGamepad = -1;
  g.optDevice = 1;  // desktop
  Enter(14);
  EXPECT_EQ(g.doorNorth[2], 450);
}

TEST_F(ExitsTest, ZonesOfAnEarlierPlaceDoNotCarryOver) {
  Enter(7);
  EXPECT_EQ(g.doorSound[4], g.sScurry);
  RemoveWorld(g);
  Enter(12);
  for (int v = 1; v <= 7; ++v) EXPECT_EQ(g.doorSound[v], g.sDoor);
  RemoveWorld(g);
  Enter(9);
  EXPECT_EQ(g.no_doors, 1);
  EXPECT_EQ(g.doorDestinDir[1], 0);
  EXPECT_EQ(Probe(1850, 300), 0);  // the hall's east exit is gone
}

}  // namespace
