#include "world/wall_blocks.h"

#include "world/place_test_fixture.h"

namespace {

struct WallBlocksTest : PlaceTest {
  // The side of the line a->b on which p lies (the cross product's sign).
  static double Side(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  }
  // Whether a point lies strictly inside block v: south of its north edge, west of its east
  // edge, north of its south edge and east of its west edge.
  bool Inside(int v, double x, double y) const {
    const auto& X = g.blockX[v];
    const auto& Y = g.blockY[v];
    // An edge of zero length (a triangle's) bounds nothing.
    auto leftOf = [&](int a, int b) {
      return (X[a] == X[b] && Y[a] == Y[b]) || Side(X[a], Y[a], X[b], Y[b], x, y) > 0;
    };
    // Corners run north-east, south-east, south-west, north-west: clockwise on screen.
    return leftOf(1, 2) && leftOf(2, 3) && leftOf(3, 4) && leftOf(4, 1);
  }
  int BlockAt(double x, double y) const {
    for (int v = 1; v <= g.no_blocks; ++v) {
      if (Inside(v, x, y)) return v;
    }
    return 0;
  }
};

TEST_F(WallBlocksTest, EachPlaceHasItsCountOfBlocks) {
  const int counts[] = {0, 18, 19, 18, 19, 1, 2, 3, 1, 5, 2, 0, 0, 2, 0, 0, 0, 0, 0, 2};
  for (int location = 1; location <= 19; ++location) {
    SCOPED_TRACE(location);
    Enter(location);
    EXPECT_EQ(g.no_blocks, counts[location]);
    RemoveWorld(g);
  }
}

TEST_F(WallBlocksTest, ProbePointsFallInsideTheRightBlock) {
  struct Probe { int location; double x, y; int block; } probes[] = {
      // Cell partitions, the lower floor band and its one opening.
      {1, 20, 200, 1}, {1, 344, 200, 2}, {1, 344, 260, 2}, {1, 184, 200, 0}, {1, 344, 270, 0},
      {1, 1416, 550, 11}, {1, 2375, 550, 16}, {1, 1000, 700, 17}, {1, 1400, 700, 18},
      {1, 1200, 700, 0}, {1, 1030, 605, 0}, {1, 2450, 400, 0},
      {2, 2450, 400, 19}, {2, 2350, 265, 19}, {2, 2330, 265, 0}, {4, 0, 400, 19},
      {4, 20, 300, 19}, {4, 55, 300, 0}, {4, 70, 262, 0}, {3, 50, 400, 0},
      // Slanting walls of the rooms.
      {5, 10, 210, 1}, {5, 10, 260, 0}, {6, 200, 230, 1}, {6, 960, 300, 2}, {6, 513, 300, 0},
      {8, 1400, 230, 1}, {8, 1300, 240, 0}, {9, 200, 230, 3}, {9, 200, 240, 0},
      {9, -10, 450, 4}, {9, 950, 450, 5}, {9, 900, 260, 2},
      // Workshop triangles: the south edges rise from (-50, 250) and fall to (1065, 220).
      {10, 0, 230, 1}, {10, 100, 230, 0}, {10, 1000, 200, 2}, {10, 900, 200, 0},
      // Arena: the central block and the front closer; Bedroom's walls.
      {13, 600, 300, 1}, {13, 300, 300, 0}, {13, 600, 560, 2}, {19, 20, 300, 1},
      {19, 700, 250, 2}, {19, 360, 300, 0},
      // The yard cage: sides along their slants and the front fence.
      {7, 340, 240, 1}, {7, 240, 510, 1}, {7, 1360, 300, 2}, {7, 843, 510, 3}, {7, 843, 400, 0},
      {7, 300, 240, 0},
  };
  int entered = 0;
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << p.location << " (" << p.x << ", " << p.y << ")");
    if (p.location != entered) {
      if (entered) RemoveWorld(g);
      Enter(p.location);
      entered = p.location;
    }
    EXPECT_EQ(BlockAt(p.x, p.y), p.block);
  }
}

TEST_F(WallBlocksTest, CornersMatchTheirNamedPlaces) {
  Enter(1);
  EXPECT_EQ(g.blockX[1], (std::array<int, 5>{0, 99, 66, -16, -51}));
  EXPECT_EQ(g.blockX[16], (std::array<int, 5>{0, 2451, 2416, 2334, 2301}));
  EXPECT_EQ(g.blockY[16], (std::array<int, 5>{0, 500, 610, 610, 500}));
  EXPECT_EQ(g.blockX[17], (std::array<int, 5>{0, 1024, 1024, -1000, -1000}));
  EXPECT_EQ(g.blockX[18], (std::array<int, 5>{0, 3400, 3400, 1376, 1376}));
  RemoveWorld(g);
  Enter(2);
  EXPECT_EQ(g.blockX[19], (std::array<int, 5>{0, 2500, 2500, 2400, 2336}));
  RemoveWorld(g);
  Enter(7);
  EXPECT_EQ(g.blockX[1], (std::array<int, 5>{0, 378, 286, 228, 328}));
  EXPECT_EQ(g.blockX[2], (std::array<int, 5>{0, 1358, 1450, 1408, 1308}));
  EXPECT_EQ(g.blockY[3], (std::array<int, 5>{0, 500, 515, 515, 500}));
  RemoveWorld(g);
}

// The yard's cage stays on the fence lines it is drawn on: its floor only widens south of it.
TEST_F(WallBlocksTest, ATallScreenMovesTheFrontBlocksSouthButNotTheYardCage) {
  g.screenHeight = 620;
  Enter(7);
  EXPECT_EQ(g.blockY[1][2], 515);
  EXPECT_EQ(g.blockY[3][1], 500);
  EXPECT_EQ(g.blockY[3][3], 515);
  RemoveWorld(g);
  Enter(13);
  EXPECT_EQ(g.blockY[2], (std::array<int, 5>{0, 620, 720, 720, 620}));
  RemoveWorld(g);
  Enter(9);  // the Chapel's full-depth ends are fixed, whatever the screen
  EXPECT_EQ(g.blockY[4][2], 500);
}

}  // namespace
