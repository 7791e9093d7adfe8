// What painting the game's generated art costs: every frame of every picture of a family, at the
// art scale of a window the size of the design stage (1) and of one twice as large (2).
#include <benchmark/benchmark.h>

#include <memory>

#include "characters/art/limb_art.h"
#include "platform/assets.h"
#include "platform/headless/headless_platform.h"
#include "shell/asset_registry.h"
#include "shell/game.h"
#include "world/art/location_art.h"

namespace {

// Paints every frame of every picture in a catalogue; returns how many frames it painted.
long long PaintEvery(const AssetCatalogue& cat, double scale) {
  PixelCanvas canvas;
  long long frames = 0;
  for (const AssetEntry& e : cat.entries) {
    if (e.draw == nullptr) continue;
    for (int f = 1; f <= e.frames; ++f) {
      PaintAsset(canvas, e, f, scale);
      benchmark::DoNotOptimize(canvas.pixels.data());
      ++frames;
    }
  }
  return frames;
}

// Runs the benchmark over the catalogue a registration routine fills.
void PaintFamily(benchmark::State& state, void (*reg)(AssetCatalogue&)) {
  AssetCatalogue cat;
  reg(cat);
  const double scale = static_cast<double>(state.range(0));
  long long frames = 0;
  for (auto _ : state) frames = PaintEvery(cat, scale);
  state.counters["frames"] = static_cast<double>(frames);
}

void BM_PaintLimbArt(benchmark::State& state) { PaintFamily(state, RegisterLimbArt); }
void BM_PaintPlaceArt(benchmark::State& state) { PaintFamily(state, RegisterLocationArt); }

// Everything else the game registers: the interface, the map, the title, the controls.
void RegisterTheRest(AssetCatalogue& cat) {
  HeadlessPlatform platform;
  auto game = std::make_unique<Game>(platform);
  RegisterAssets(*game);
  const AssetCatalogue& all = game->assets;
  AssetCatalogue limbs, places;
  RegisterLimbArt(limbs);
  RegisterLocationArt(places);
  for (const AssetEntry& e : all.entries) {
    if (FindAsset(limbs, e.name) < 0 && FindAsset(places, e.name) < 0) RegisterAsset(cat, e);
  }
}
void BM_PaintInterfaceArt(benchmark::State& state) { PaintFamily(state, RegisterTheRest); }

BENCHMARK(BM_PaintLimbArt)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintPlaceArt)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintInterfaceArt)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
