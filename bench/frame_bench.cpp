// Frame costs on the headless platform.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/headless/headless_platform.h"
#include "shell/frame.h"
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

}  // namespace

BENCHMARK_MAIN();
