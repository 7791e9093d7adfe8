// Frame costs on the headless platform.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/headless/headless_platform.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "world/relocation.h"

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
  for (auto _ : state) {
    RunFrames(g, 1);
    benchmark::DoNotOptimize(g.gamClock);
  }
  state.counters["players"] = g.no_plays;
}
BENCHMARK(BM_BusiestSceneFrame);

}  // namespace

BENCHMARK_MAIN();
