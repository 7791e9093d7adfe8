// The busiest scene, once it has settled, runs its frames without allocating: the counting
// operator new of the benchmarks sees every allocation. The crowd acts by itself, so now and then
// something happens that writes a trace line, which builds its text; those events are allowed,
// per-frame work is not.
#include <gtest/gtest.h>

#include <memory>

#include "bench/allocation_count.h"
#include "bench/busiest_scene.h"
#include "bench/shipped_data.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"

TEST(SteadyFrames, TheSettledBusiestSceneAllocatesOnlyForItsEvents) {
  HeadlessPlatform platform;
  GiveShippedCast(platform);
  auto game = std::make_unique<Game>(platform);
  Game& g = *game;
  ASSERT_TRUE(EnterBusiestScene(g, [&] { RunFrames(g, 1); }));
  RunFrames(g, 60);
  // The test backend keeps every sound and trace for the tests to read; its own records are not
  // the game's allocations.
  platform.sounds.reserve(platform.sounds.size() + 100000);
  platform.traces.reserve(platform.traces.size() + 100000);
  const long long before = AllocationCount();
  RunFrames(g, 300);
  const long long made = AllocationCount() - before;
  ASSERT_EQ(g.screen, kScreenGame);
  EXPECT_EQ(g.gamLocation, kBusiestLocation);
  EXPECT_LE(made, 30) << "allocations in 300 frames of " << g.no_plays << " players";
}
