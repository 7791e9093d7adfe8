#include "world/cells.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "world/place_test_fixture.h"

namespace {

struct CellsTest : PlaceTest {
  // Enters a block at night and counts frames from 1, as the main loop does.
  void NightIn(int location) {
    Enter(location, 23);
    g.gotim = 1;
  }
  // Adds a live player standing with its feet and ground line at (x, y).
  int AddPlayer(double x, double y, int role = 1, int character = 0) {
    const int p = ++g.no_plays;
    g.pActive[p] = 1;
    g.pRole[p] = role;
    g.pChar[p] = character;
    g.pX[p] = x;
    g.pY[p] = g.pGround[p] = y;
    return p;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ManageCells(g);
      ++g.gotim;
    }
  }
  // Opens every door at once, as by day, while the clock says night.
  void OpenAll() {
    for (int n = 1; n <= 12; ++n) g.cellLocked[n] = 0;
  }
};

TEST_F(CellsTest, PointsFindTheirCellAndDoorway) {
  Enter(1);
  struct Probe { double x, y; int cell, doorway; } probes[] = {
      {184, 210, 1, 0},   {184, 0, 1, 0},     {184, 260, 1, 1},   {184, 255, 1, 0},
      {184, 265, 0, 0},   {34, 200, 0, 0},    {35, 200, 1, 0},    {344, 200, 0, 0},
      {824, 200, 3, 0},   {1000, 200, 0, 0},  {1200, 200, 0, 0},  {1426, 200, 0, 0},
      {1576, 200, 4, 0},  {2216, 510, 12, 12}, {2216, 515, 12, 0}, {504, 700, 8, 0},
      {504, 500, 0, 0},   {504, 400, 0, 0},   {-5000, 200, 0, 0},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
    EXPECT_EQ(InsideCell(g, p.x, p.y), p.cell);
    EXPECT_EQ(InsideCellDoor(g, p.x, p.y), p.doorway);
  }
  RemoveWorld(g);
  Enter(12);  // no cells: every point is in none
  EXPECT_EQ(InsideCell(g, 184, 210), 0);
  EXPECT_EQ(InsideCellDoor(g, 184, 260), 0);
}

TEST_F(CellsTest, NightShutsOpenDoorsInFiveFramesWithOneSoundEach) {
  NightIn(3);
  OpenAll();
  Frames(4);
  EXPECT_EQ(g.cellLocked[5], 80);
  EXPECT_EQ(platform.soundsPlayed(g.sCellDoor), 0);
  Frames(1);
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(g.cellLocked[n], 100);
    EXPECT_EQ(g.cellLockSpeed[n], 0);
  }
  EXPECT_EQ(platform.soundsPlayed(g.sCellDoor), 12);
  Frames(20);
  EXPECT_EQ(platform.soundsPlayed(g.sCellDoor), 12);
  EXPECT_EQ(g.display.y[g.cellSprite[3]], 49);
}

TEST_F(CellsTest, AShutDoorSpringsBackToRest) {
  NightIn(1);
  OpenAll();
  Frames(5);
  std::vector<double> offsets;
  for (int i = 0; i < 40; ++i) {
    offsets.push_back(g.cellShakeY[1]);
    Frames(1);
  }
  // It swings up to -2, back past the rest line, and comes to rest at 0.
  EXPECT_NEAR(offsets[0], -2.0 / 3, 1e-9);
  double lowest = 0, highest = 0;
  for (double o : offsets) {
    lowest = std::min(lowest, o);
    highest = std::max(highest, o);
  }
  EXPECT_NEAR(lowest, -2, 1e-9);
  EXPECT_GT(highest, 0.5);
  EXPECT_EQ(g.cellShakeY[1], 0);
  EXPECT_EQ(g.cellShakeSpeed[1], 0);
  EXPECT_EQ(g.display.y[g.cellSprite[1]], 49);
}

TEST_F(CellsTest, HoldersKeepADoorOpenAtNight) {
  g.charHome[4] = 2;
  g.charCell[4] = 2;
  struct Case {
    const char* what;
    double x, y;
    int role, character, dead, anim;
    int cell;
    bool open;
  } cases[] = {
      {"owner outside and alive", 1200, 400, 1, 4, 0, 0, 2, true},
      {"owner outside but dead", 1200, 400, 1, 4, 1, 0, 2, false},
      {"owner inside", 504, 200, 1, 4, 0, 0, 2, false},
      {"stranger inside, even dead", 504, 200, 1, 5, 1, 0, 2, true},
      {"warden inside", 504, 200, 2, 4, 0, 0, 2, true},
      {"anyone in the doorway", 504, 260, 1, 4, 0, 0, 2, true},
      {"nobody near the next cell", 1200, 400, 1, 4, 0, 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.no_plays = 0;
    NightIn(2);
    OpenAll();
    const int p = AddPlayer(c.x, c.y, c.role, c.character);
    g.pDead[p] = c.dead;
    Frames(6);
    EXPECT_EQ(g.cellLocked[c.cell], c.open ? 0 : 100);
    RemoveWorld(g);
  }
}

TEST_F(CellsTest, ADoorwayReopensAClosingDoorAndAClimberStopsIt) {
  NightIn(1);
  OpenAll();
  Frames(2);
  EXPECT_EQ(g.cellLocked[7], 40);
  const int p = AddPlayer(184, 510);  // caught in cell 7's doorway
  Frames(1);
  EXPECT_EQ(g.cellLockSpeed[7], -20);
  EXPECT_EQ(g.cellLocked[7], 20);
  g.pAnim[p] = 32;  // climbing down: the door stops where it is, also after the holder leaves
  Frames(1);
  EXPECT_EQ(g.cellLocked[7], 20);
  g.pX[p] = 1200;
  g.pAnim[p] = 0;
  Frames(3);
  EXPECT_EQ(g.cellLocked[7], 20);
  EXPECT_DOUBLE_EQ(g.display.scaleY[g.cellSprite[7]], 0.37 + 0.63 * 0.2);
}

TEST_F(CellsTest, DayOpensDoorsAndAStillClockMovesNothing) {
  NightIn(4);
  g.gamHours = 9;
  Frames(5);
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(g.cellLocked[n], 0);
  Frames(30);  // the shake settles
  EXPECT_EQ(g.display.y[g.cellSprite[1]], -143);
  EXPECT_EQ(platform.soundsPlayed(g.sCellDoor), 12);
  // A conversation at scene start keeps gotim at 0: no locking, unlocking or sound.
  g.gamHours = 23;
  g.gotim = 0;
  for (int i = 0; i < 10; ++i) ManageCells(g);
  EXPECT_EQ(g.cellLocked[1], 0);
  EXPECT_EQ(platform.soundsPlayed(g.sCellDoor), 12);
}

TEST_F(CellsTest, CageSpringsThroughItsOffsets) {
  Enter(7);
  struct Case { double target; std::vector<int> offsets; } cases[] = {
      {3, {1, 2, 2, 1, 0, -1, -2, -1, 0}},
      {-3, {-1, -2, -3, -2, -1, 0, 1, 1, 0}},
      {1, {0, 0}},
      {-1, {-1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    g.cageShakeX[1] = 0;
    g.cageShakeTX[1] = c.target;
    for (int expected : c.offsets) {
      CageCycle(g);
      EXPECT_EQ(g.cageShakeX[1], expected);
      EXPECT_EQ(g.display.x[g.cage[1]], g.camX + 303 + expected);
    }
  }
}

TEST_F(CellsTest, ShakingACageFaceShakesItsPiece) {
  Enter(7);
  for (int i = 0; i < 200; ++i) {
    g.cageShakeTX.fill(0);
    ShakeCage(g, 22, 5, 5);  // the right side's outer face
    EXPECT_EQ(g.cageShakeTX[1], 0);
    EXPECT_EQ(g.cageShakeTX[3], 0);
    EXPECT_NE(g.cageShakeTX[2], 0);
    EXPECT_LE(std::abs(g.cageShakeTX[2]), 3);
    EXPECT_LE(std::abs(g.cageShakeTY[2]), 3);
  }
  ShakeCage(g, 13, 0, 0);  // no x amount: the piece holds still rather than drawing forever
  EXPECT_EQ(g.cageShakeTX[3], 0);
  // A second step mid-swing springs on from the present offset.
  g.cageShakeX[1] = 2;
  ShakeCage(g, 11, 5, 5);
  EXPECT_EQ(g.cageShakeX[1], 2);
}

// The fence lines hold on any screen: one taller than the yard only widens its floor to the south.
TEST_F(CellsTest, BeyondWallsTellsTheSideOfTheFences) {
  for (int screen : {400, 800}) {
    SCOPED_TRACE(screen);
    g.screenHeight = screen;
    Enter(7);
    struct Probe { double x, y; int side; } probes[] = {
        {290, 400, 1},  {300, 400, 0},  {1356, 300, 2}, {1355, 300, 0}, {352, 234, 1},
        {261, 514, 1},  {100, 515, 0},  {1425, 100, 2}, {843, 300, 0},  {353, 234, 0},
    };
    for (const Probe& p : probes) {
      SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
      EXPECT_EQ(BeyondWalls(g, p.x, p.y), p.side);
    }
    RemoveWorld(g);
  }
  Enter(13);
  EXPECT_EQ(BeyondWalls(g, 100, 300), 0);
}

}  // namespace
