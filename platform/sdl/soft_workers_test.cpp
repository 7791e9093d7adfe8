// The threads that share large fills: every row laid exactly once, fill after fill, whatever
// the number of threads and rows.
#include "platform/sdl/soft_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

struct Marks {
  std::vector<std::atomic<int>> rows;
  explicit Marks(int n) : rows(n) {}
};

void Mark(void* fill, int y0, int y1) {
  auto& m = *static_cast<Marks*>(fill);
  for (int y = y0; y < y1; ++y) m.rows[y].fetch_add(1);
}

TEST(SoftWorkers, LayEveryRowOnceFillAfterFill) {
  for (int threads : {1, 2, 6}) {
    SoftWorkers workers(threads);
    EXPECT_EQ(workers.Threads(), threads);
    // Fills close together and a frame's worth of sizes, from a single row to a tall picture.
    for (int fill = 0; fill < 400; ++fill) {
      const int rows = fill % 5 == 0 ? 1 + fill % 7 : 37 + fill * 13 % 700;
      Marks marks(rows);
      workers.Stripes(rows, &Mark, &marks);
      int wrong = 0;
      for (const auto& r : marks.rows) wrong += r.load() != 1;
      ASSERT_EQ(wrong, 0) << threads << " threads, fill " << fill << " of " << rows << " rows";
    }
  }
}

TEST(SoftWorkers, ThreadsStayFewOnLargeMachines) {
  EXPECT_EQ(SoftWorkers::ThreadsFor(0), 1);  // a machine that cannot say
  EXPECT_EQ(SoftWorkers::ThreadsFor(1), 1);
  EXPECT_EQ(SoftWorkers::ThreadsFor(4), 4);
  EXPECT_LE(SoftWorkers::ThreadsFor(64), 8);
}

}  // namespace
