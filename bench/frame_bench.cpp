// Frame costs on the headless platform.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/allocation_count.h"
#include "bench/busiest_scene.h"
#include "bench/scene_stir.h"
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

// A frame of the busiest game scene (see busiest_scene.h), stirred and with its effects kept going.
void BM_BusiestSceneFrame(benchmark::State& state) {
  HeadlessPlatform platform;
  GiveShippedCast(platform);
  auto game = std::make_unique<Game>(platform);
  Game& g = *game;
  if (!EnterBusiestScene(g, [&] { RunFrames(g, 1); })) {
    state.SkipWithError("the busiest scene did not open");
    return;
  }
  SceneStir stir;
  StartStir(g, stir);
  const long long before = AllocationCount();
  long long frames = 0, away = 0;
  for (auto _ : state) {
    Stir(g, stir);
    KeepEffectsGoing(g, static_cast<int>(frames), g.screenWidth);
    RunFrames(g, 1);
    benchmark::DoNotOptimize(g.gamClock);
    ++frames;
    away += g.screen != kScreenGame || g.gamLocation != kBusiestLocation ? 1 : 0;
  }
  // A frame of another screen costs far less and would hide the scene's cost.
  if (away > 0) state.SkipWithError("the game left the busiest scene");
  state.counters["players"] = g.no_plays;
  state.counters["objects"] = g.no_weaps;
  state.counters["grappling_share"] = frames > 0 ? static_cast<double>(stir.grappling) / frames : 0;
  state.counters["display_objects"] = g.display.live;
  state.counters["allocations_per_frame"] = frames > 0 ? static_cast<double>(AllocationCount() - before) / frames : 0;
}
// The scene's frames of a minute and a half of play: in a longer run the day moves on and the
// crowd leaves.
BENCHMARK(BM_BusiestSceneFrame)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
