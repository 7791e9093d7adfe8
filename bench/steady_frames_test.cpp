// The busiest scene, objects strewn and a grapple going, once it has settled runs its frames
// without allocating: the counting operator new of the benchmarks sees every allocation. The
// crowd acts by itself, so now and then something happens that writes a trace line, which builds
// its text (a counter in the grapple, an object bouncing, a walker getting nowhere); those events
// are allowed, per-frame work is not.
#include <gtest/gtest.h>

#include <memory>

#include "bench/allocation_count.h"
#include "bench/busiest_scene.h"
#include "bench/scene_stir.h"
#include "bench/shipped_data.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"

TEST(SteadyFrames, TheSettledBusiestSceneAllocatesOnlyForItsEvents) {
  HeadlessPlatform platform;
  GiveShippedCast(platform);
  auto game = std::make_unique<Game>(platform);
  Game& g = *game;
  ASSERT_TRUE(EnterBusiestScene(g, [&] { RunFrames(g, 1); }));
  SceneStir stir;
  StartStir(g, stir);
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      Stir(g, stir);
      RunFrames(g, 1);
    }
  };
  frames(60);
  // The test backend keeps every sound and trace for the tests to read; its own records are not
  // the game's allocations.
  platform.sounds.reserve(platform.sounds.size() + 100000);
  platform.traces.reserve(platform.traces.size() + 100000);
  const long long before = AllocationCount();
  frames(300);
  const long long made = AllocationCount() - before;
  ASSERT_EQ(g.screen, kScreenGame);
  EXPECT_EQ(g.gamLocation, kBusiestLocation);
  EXPECT_GT(stir.grappling, 300) << "frames of 360 in a grapple";
  // A frame's own work allocating would pass 300; the crowd's events, a few allocations each,
  // come and go with its draws (a character stuck on its way to talk to the user writes a line
  // every few frames).
  EXPECT_LE(made, 80) << "allocations in 300 frames of " << g.no_plays << " players";
}

// The effect pools are made when the scene opens: splashes, spurts, puffs and puddles asked for
// every frame take their slots round robin and allocate nothing, and the frames that play them
// out allocate no more than the scene's own events do.
TEST(SteadyFrames, EffectsKeptGoingAllocateNothing) {
  HeadlessPlatform platform;
  GiveShippedCast(platform);
  auto game = std::make_unique<Game>(platform);
  Game& g = *game;
  ASSERT_TRUE(EnterBusiestScene(g, [&] { RunFrames(g, 1); }));
  ASSERT_GT(g.no_explosions, 0);
  ASSERT_GT(g.no_spurts, 0);
  ASSERT_GT(g.no_pools, 0);
  for (int i = 0; i < 60; ++i) {
    KeepEffectsGoing(g, i, g.screenWidth);
    RunFrames(g, 1);
  }
  platform.sounds.reserve(platform.sounds.size() + 100000);
  platform.traces.reserve(platform.traces.size() + 100000);
  long long asking = 0;
  const long long before = AllocationCount();
  for (int i = 60; i < 360; ++i) {
    const long long a = AllocationCount();
    KeepEffectsGoing(g, i, g.screenWidth);
    asking += AllocationCount() - a;
    RunFrames(g, 1);
  }
  EXPECT_EQ(asking, 0);
  EXPECT_LE(AllocationCount() - before, 30) << "allocations in 300 frames of " << g.no_plays << " players";
}
