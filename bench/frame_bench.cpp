// Frame costs on the headless platform.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/allocation_count.h"
#include "bench/busiest_scene.h"
#include "bench/scene_stir.h"
#include "bench/shipped_data.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "characters/roster_store.h"
#include "platform/store.h"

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

// The roster's store as a scene change writes it, then written out whole and read back: the
// largest store, and the one every scene change rewrites.
struct RosterStore {
  HeadlessPlatform platform;
  std::unique_ptr<Game> game = std::make_unique<Game>(platform);
  RosterStore() {
    GiveShippedCast(platform);
    EnterMainHall(*game, [&] { RunFrames(*game, 1); }, [&](int c) { return c == game->gamChar; });
    SaveDeviceChars(*game, 0);
  }
  const StoreData& Data() { return game->stores["Characters"]; }
};

void BM_StoreWrite(benchmark::State& state) {
  RosterStore roster;
  const StoreData& data = roster.Data();
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = SerialiseStore(data);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond);

void BM_StoreRead(benchmark::State& state) {
  RosterStore roster;
  const std::string text = SerialiseStore(roster.Data());
  for (auto _ : state) {
    StoreData back = ParseStore(text);
    benchmark::DoNotOptimize(back.size());
  }
}
BENCHMARK(BM_StoreRead)->Unit(benchmark::kMicrosecond);

// The roster saved as every scene change saves it: its values written into its store, the store
// flushed, one character moved each time so the store has changed.
void BM_RosterSave(benchmark::State& state) {
  RosterStore roster;
  Game& g = *roster.game;
  for (auto _ : state) {
    g.charX[1] = g.charX[1] > 500 ? 100 : g.charX[1] + 1;
    SaveDeviceChars(g, 0);
  }
}
BENCHMARK(BM_RosterSave)->Unit(benchmark::kMicrosecond);

// A game day at the fastest clock, two game minutes a frame as when the user sleeps at the fast
// setting, from noon in the Main Hall with the crowd gathered in the blocks: with arg 1 the user
// walks out by a door at the turn of every hour, with the scene change that follows (the stores
// written, the next scene built), with arg 0 the same day without them.
void BM_GameDay(benchmark::State& state) {
  const bool changes = state.range(0) != 0;
  HeadlessPlatform platform;
  GiveShippedCast(platform);
  auto game = std::make_unique<Game>(platform);
  Game& g = *game;
  EnterMainHall(g, [&] { RunFrames(g, 1); }, [&](int c) { return c == g.gamChar; });
  if (g.screen != kScreenGame) {
    state.SkipWithError("the game scene did not open");
    return;
  }
  platform.traces.reserve(platform.traces.size() + 1000000);
  long long sceneChanges = 0, frames = 0;
  for (auto _ : state) {
    const int startDay = g.gamDay, startHour = g.gamHours;
    int lastHour = g.gamHours;
    for (int f = 0; f < 20000 && !(g.gamDay > startDay && g.gamHours >= startHour && g.screen == kScreenGame); ++f) {
      if (g.screen == kScreenGame && g.gotim > 10) {
        // Every frame a minute's tick: the clock adds its own second minute.
        g.gamClock = 14;
        ++g.gamMins;
        if (changes && g.gamHours != lastHour && g.no_doors > 0 && g.go == 0) {
          g.go = 1;
          ++sceneChanges;
        }
        lastHour = g.gamHours;
      }
      RunFrames(g, 1);
      ++frames;
    }
  }
  state.counters["scene_changes_a_day"] = benchmark::Counter(static_cast<double>(sceneChanges), benchmark::Counter::kAvgIterations);
  state.counters["frames_a_day"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
