// Frame costs on the headless platform.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <string>

#include "platform/headless/headless_platform.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "world/relocation.h"

namespace {

// Every allocation the program makes, so a benchmark can report how many a frame costs.
long long allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The pair of the counting operator new above, which takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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

std::string ReadShipped(const std::string& name) {
  std::ifstream in(std::string(CELLBLOCK_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A frame of the busiest game scene: the shipped cast and poses, every character gathered in
// the Main Hall so the scene takes its most players, at noon.
void BM_BusiestSceneFrame(benchmark::State& state) {
  HeadlessPlatform platform;
  platform.files["Characters.txt"] = ReadShipped("Characters.txt");
  platform.files["Frames.txt"] = ReadShipped("Frames.txt");
  auto game = std::make_unique<Game>(platform);
  Game& g = *game;
  StartGame(g, 1);
  RunFrames(g, 60);
  g.gamChar = 1;
  for (int c = 1; c <= g.no_chars; ++c) RelocateChar(g, c, 12, 0, 0);
  g.gamHours = 12;
  g.screen = kScreenGame;
  Redirect(g);
  RunFrames(g, 30);
  const long long before = allocations;
  long long frames = 0;
  for (auto _ : state) {
    RunFrames(g, 1);
    benchmark::DoNotOptimize(g.gamClock);
    ++frames;
  }
  state.counters["players"] = g.no_plays;
  state.counters["allocations_per_frame"] = frames > 0 ? static_cast<double>(allocations - before) / frames : 0;
}
BENCHMARK(BM_BusiestSceneFrame);

}  // namespace

BENCHMARK_MAIN();
