// The busiest scene, once it has settled, runs its frames without a single allocation of the
// game's own: the counting operator new of the benchmarks sees every one.
#include <gtest/gtest.h>

#include <memory>

#include "bench/allocation_count.h"
#include "bench/busiest_scene.h"
#include "bench/shipped_data.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"

TEST(SteadyFrames, TheBusiestSceneAllocatesNothingOnceSettled) {
  HeadlessPlatform platform;
  GiveShippedCast(platform);
  auto game = std::make_unique<Game>(platform);
  Game& g = *game;
  ASSERT_TRUE(EnterBusiestScene(g, [&] { RunFrames(g, 1); }));
  RunFrames(g, 60);
  const long long before = AllocationCount();
  RunFrames(g, 300);
  const long long made = AllocationCount() - before;
  ASSERT_EQ(g.screen, kScreenGame);
  EXPECT_EQ(g.gamLocation, kBusiestLocation);
  EXPECT_EQ(made, 0) << "allocations in 300 frames of " << g.no_plays << " players";
}
