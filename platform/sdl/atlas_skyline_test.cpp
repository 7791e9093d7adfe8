#include "platform/sdl/atlas_skyline.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct Cell {
  int x, y, w, h;
};

bool Overlap(const Cell& a, const Cell& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Pictures of mixed heights, tall and short taking turns as a scene asks for them, all land on the
// page without overlapping, inside it, in far fewer rows than one shelf at a time would take.
TEST(AtlasSkylineTest, MixedHeightsShareThePageWithoutOverlapping) {
  AtlasSkyline skyline;
  std::vector<Cell> cells;
  const int across = 1024, down = 2048;
  long area = 0;
  for (int i = 0; i < 400; ++i) {
    const int w = 20 + (i * 37) % 90, h = i % 3 == 0 ? 100 + (i * 13) % 60 : 18 + (i * 7) % 30;
    int x = 0, y = 0;
    ASSERT_TRUE(skyline.Place(w, h, across, down, x, y)) << i;
    cells.push_back({x, y, w, h});
    area += static_cast<long>(w) * h;
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& a = cells[i];
    ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= across && a.y + a.h <= down) << i;
    for (size_t j = i + 1; j < cells.size(); ++j) ASSERT_FALSE(Overlap(a, cells[j])) << i << " and " << j;
  }
  // Most of the rows taken hold pictures.
  EXPECT_GE(static_cast<double>(area) / (static_cast<double>(across) * skyline.RowsUsed()), 0.75);
}

// Each picture goes to the lowest place it fits, leftmost among equals; what the page cannot take
// is refused and the page keeps taking what it still can.
TEST(AtlasSkylineTest, PlacesEachPictureLowestFirstAndRefusesWhatCannotFit) {
  struct Case {
    int w, h;
    int x, y;  // where it goes; -1 when refused
  };
  const Case cases[] = {
      {60, 50, 0, 0},     // the first, in the corner
      {70, 45, 60, 0},    // beside it, at the top
      {100, 80, -1, -1},  // nowhere low enough to fit above the page's foot
      {40, 30, 130, 0},   // the last of the top row
      {201, 10, -1, -1},  // wider than the page
      {0, 10, -1, -1},    // nothing to place
      {30, 50, 170, 0},   // to the page's edge
      {10, 25, 130, 30},  // on the lowest foot, under the 40-wide one
      {60, 50, 60, 45},   // on the 70-wide one, where it still fits above the foot
      {60, 10, 0, 50},    // two places as low: the leftmost
  };
  AtlasSkyline skyline;
  for (const Case& c : cases) {
    int x = -1, y = -1;
    const bool placed = skyline.Place(c.w, c.h, 200, 100, x, y);
    EXPECT_EQ(placed, c.x >= 0) << c.w << "x" << c.h;
    if (placed) EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y)) << c.w << "x" << c.h;
  }
  EXPECT_EQ(skyline.RowsUsed(), 95);
}

}  // namespace
