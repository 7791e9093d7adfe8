// Frame costs on the headless platform.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/allocation_count.h"
#include "bench/busiest_scene.h"
#include "bench/shipped_data.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"

namespace {

// A frame of the screen the game shows after start-up.
void BM_StartScreenFrame(benchmark::State& state) {
  HeadlessPlatform platform;
  auto game = std::make_unique<Game>(platform);
  StartGame(*game, 1);
  for (auto _ : state) {
    RunFrames(*game, 1);
    benchmark::DoNotOptimize(game->gotim);
  }
}
BENCHMARK(BM_StartScreenFrame);

// A frame of the busiest game scene (see busiest_scene.h).
void BM_BusiestSceneFrame(benchmark::State& state) {
  HeadlessPlatform platform;
  GiveShippedCast(platform);
  auto game = std::make_unique<Game>(platform);
  Game& g = *game;
  if (!EnterBusiestScene(g, [&] { RunFrames(g, 1); })) {
    state.SkipWithError("the busiest scene did not open");
    return;
  }
  const long long before = AllocationCount();
  long long frames = 0;
  for (auto _ : state) {
    RunFrames(g, 1);
    benchmark::DoNotOptimize(g.gamClock);
    ++frames;
  }
  state.counters["players"] = g.no_plays;
  state.counters["display_objects"] = g.display.live;
  state.counters["allocations_per_frame"] = frames > 0 ? static_cast<double>(AllocationCount() - before) / frames : 0;
}
BENCHMARK(BM_BusiestSceneFrame);

}  // namespace

BENCHMARK_MAIN();
