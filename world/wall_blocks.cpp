#include "world/wall_blocks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "shell/game.h"
#include "world/cells.h"

namespace {

// A corner coordinate: a number, or a number added to the place's width, height or horizon.
enum Ref : char { kAbs, kW, kH, kZ };
struct Value {
  Ref ref;
  int add;
};
struct Corner {
  Value x, y;
};
struct BlockRow {
  int location;
  std::array<Corner, 4> corner;  // north-east, south-east, south-west, north-west
};

constexpr Value A(int v) { return {kAbs, v}; }
constexpr Value W(int v) { return {kW, v}; }
constexpr Value H(int v) { return {kH, v}; }
constexpr Value Z(int v) { return {kZ, v}; }

// The blocks of every place that is not a cell block and not the yard, in slot order.
constexpr BlockRow kBlockRows[] = {
    // Bathroom: the slanting west wall.
    {5, {{{A(40), Z(-1)}, {A(0), A(270)}, {A(-1000), A(270)}, {A(-1000), Z(-1)}}}},
    // Library: slanting west and east walls.
    {6, {{{A(250), Z(-1)}, {A(70), A(305)}, {A(-1000), A(305)}, {A(-1000), Z(-1)}}}},
    {6, {{{W(1000), Z(-1)}, {W(1000), A(305)}, {W(-70), A(305)}, {W(-250), Z(-1)}}}},
    // Cafeteria: the slanting east wall.
    {8, {{{W(100), Z(-1)}, {W(100), A(243)}, {A(1348), A(243)}, {A(1292), Z(-1)}}}},
    // Chapel: slanting walls, the thin bar at the back and both ends at full depth.
    {9, {{{A(100), Z(-1)}, {A(10), A(315)}, {A(-1000), A(315)}, {A(-1000), Z(-1)}}}},
    {9, {{{W(1000), Z(-1)}, {W(1000), A(270)}, {A(882), A(270)}, {A(795), Z(-1)}}}},
    {9, {{{A(250), A(224)}, {A(250), A(235)}, {A(165), A(235)}, {A(165), A(224)}}}},
    {9, {{{A(0), A(224)}, {A(0), A(500)}, {A(-1000), A(500)}, {A(-1000), A(224)}}}},
    {9, {{{A(1940), A(224)}, {A(1940), A(500)}, {A(940), A(500)}, {A(940), A(224)}}}},
    // Workshop: two corner triangles, each with one edge of zero length.
    {10, {{{A(120), Z(-1)}, {A(120), A(189)}, {A(-50), A(250)}, {A(-50), A(189)}}}},
    {10, {{{W(50), A(189)}, {W(50), A(220)}, {A(880), A(189)}, {A(880), A(189)}}}},
    // Arena: the central block and the closer along the front.
    {13, {{{A(905), Z(-1)}, {A(955), A(425)}, {A(295), A(425)}, {A(340), A(214)}}}},
    {13, {{{W(100), H(0)}, {W(100), H(100)}, {A(-100), H(100)}, {A(-100), H(0)}}}},
    // Bedroom: slanting west and east walls.
    {19, {{{A(165), Z(-1)}, {A(0), A(320)}, {A(-1000), A(320)}, {A(-1000), A(219)}}}},
    {19, {{{W(1000), A(219)}, {W(1000), A(310)}, {W(0), A(310)}, {A(550), A(219)}}}},
};

// A corner coordinate in the current arena.
int Resolve(const Game& g, Value v) {
  switch (v.ref) {
    case kW: return g.arenaWidth + v.add;
    case kH: return g.arenaHeight + v.add;
    case kZ: return g.arenaHorizon + v.add;
    default: return v.add;
  }
}

// Appends a block from its four corners (north-east first); the table never overflows, but a
// full table keeps its blocks rather than writing past its end.
void AddBlock(Game& g, int neX, int neY, int seX, int seY, int swX, int swY, int nwX, int nwY) {
  if (g.no_blocks >= kMaxBlocks) return;
  const int v = ++g.no_blocks;
  g.blockX[v] = {0, neX, seX, swX, nwX};
  g.blockY[v] = {0, neY, seY, swY, nwY};
}

// The partition on the west side of a cell centred at cx, between the row's top and bottom.
void WestPartition(Game& g, int cx, int top, int bottom) {
  AddBlock(g, cx - 85, top, cx - 118, bottom, cx - 200, bottom, cx - 235, top);
}

// The partition on the east side of a cell centred at cx.
void EastPartition(Game& g, int cx, int top, int bottom) {
  AddBlock(g, cx + 235, top, cx + 200, bottom, cx + 118, bottom, cx + 85, top);
}

// The partitions of both cell rows, the floor closers and the end wall of a cell block.
void CellBlockBlocks(Game& g, int location) {
  constexpr int kUpperTop = 164, kUpperBottom = 265, kLowerTop = 500, kLowerBottom = 610;
  const auto& cx = g.cellX;
  WestPartition(g, cx[1], kUpperTop, kUpperBottom);
  EastPartition(g, cx[1], kUpperTop, kUpperBottom);
  WestPartition(g, cx[7], kLowerTop, kLowerBottom);
  EastPartition(g, cx[7], kLowerTop, kLowerBottom);
  EastPartition(g, cx[2], kUpperTop, kUpperBottom);
  EastPartition(g, cx[8], kLowerTop, kLowerBottom);
  EastPartition(g, cx[3], kUpperTop, kUpperBottom);
  EastPartition(g, cx[9], kLowerTop, kLowerBottom);
  WestPartition(g, cx[4], kUpperTop, kUpperBottom);
  EastPartition(g, cx[4], kUpperTop, kUpperBottom);
  WestPartition(g, cx[10], kLowerTop, kLowerBottom);
  EastPartition(g, cx[10], kLowerTop, kLowerBottom);
  EastPartition(g, cx[5], kUpperTop, kUpperBottom);
  EastPartition(g, cx[11], kLowerTop, kLowerBottom);
  EastPartition(g, cx[6], kUpperTop, kUpperBottom);
  EastPartition(g, cx[12], kLowerTop, kLowerBottom);
  // The floor south of 600 stays closed but for the opening between the two middle partitions.
  const int gapWest = g.blockX[7][2], gapEast = g.blockX[11][3];
  AddBlock(g, gapWest, 600, gapWest, 1000, -1000, 1000, -1000, 600);
  const int far = g.arenaWidth + 1000;
  AddBlock(g, far, 600, far, 1000, gapEast, 1000, gapEast, 600);
  if (location == kEastBlock) {
    const int w = g.arenaWidth;
    AddBlock(g, w + 100, 260, w + 100, 501, w, 501, cx[6] + 120, 260);
  } else if (location == kWestBlock) {
    AddBlock(g, cx[1] - 120, 260, 0, 501, -100, 501, -100, 260);
  }
}

// The two cage sides and the front fence, from the cage's rest positions.
void YardBlocks(Game& g) {
  const int left = g.cageX[1], right = g.cageX[2], h = YardFloorLine(g);
  AddBlock(g, left + 75, 234, left - 17, h + 15, left - 75, h + 15, left + 25, 234);
  AddBlock(g, right - 25, 234, right + 67, h + 15, right + 25, h + 15, right - 75, 234);
  AddBlock(g, right + 42, h, right + 42, h + 15, left - 42, h + 15, left - 42, h);
}

}  // namespace

void MeasureBlocks(Game& g) {
  g.no_blocks = 0;
  const int location = g.gamLocation;
  if (location >= kNorthBlock && location <= kLastBlock) {
    CellBlockBlocks(g, location);
  } else if (location == kYard) {
    YardBlocks(g);
  } else {
    for (const BlockRow& row : kBlockRows) {
      if (row.location != location) continue;
      const auto& c = row.corner;
      AddBlock(g, Resolve(g, c[0].x), Resolve(g, c[0].y), Resolve(g, c[1].x), Resolve(g, c[1].y),
               Resolve(g, c[2].x), Resolve(g, c[2].y), Resolve(g, c[3].x), Resolve(g, c[3].y));
    }
  }
}

bool InsideBlock(const Game& g, int v, double x, double y) {
  if (v < 1 || v > kMaxBlocks) return false;
  // Round the corners north-west, north-east, south-east, south-west: inside is on the same side
  // of every edge; an edge of no length is the point of a triangle.
  static constexpr int kRound[4] = {4, 1, 2, 3};
  int sign = 0;
  for (int k = 0; k < 4; ++k) {
    const int a = kRound[k], b = kRound[(k + 1) % 4];
    const double ax = g.blockX[v][a], ay = g.blockY[v][a], bx = g.blockX[v][b], by = g.blockY[v][b];
    if (ax == bx && ay == by) continue;
    const double cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
    if (std::abs(cross) < 1e-9) return false;
    const int s = cross > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

bool InsideAnyBlock(const Game& g, double x, double y) {
  for (int v = 1; v <= std::min(g.no_blocks, kMaxBlocks); ++v) {
    if (InsideBlock(g, v, x, y)) return true;
  }
  return false;
}
