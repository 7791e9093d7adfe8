// Frame costs of the busiest scene on the real SDL backend, for each renderer this machine has,
// in two forms: stirred (scene_stir.h), held still to compare renderers, and living
// (living_scene.h), as a player meets it. For each: the game's logic a frame (median, 99th
// percentile and worst), the drawing a frame, the whole frame by the wall clock and by the
// processor time of every thread of the process, the draw calls a frame (median and most), the
// allocations a frame and the peak memory. Each renderer and scene runs in a process of its own,
// so its peak memory is its own.
//
//   cellblock_draw_bench [--frames N] [--shots DIR]     every renderer and scene, one line each
//   cellblock_draw_bench --scene living|stirred [...]   one scene
//   cellblock_draw_bench --renderer NAME [...]          one renderer
//   cellblock_draw_bench --effects 0 [...]              the same without the splashes, spurts,
//                                                       puffs and puddles kept on screen
//   cellblock_draw_bench --empty 1 [...]                frames with nothing on them: what clearing
//                                                       and showing a frame costs the renderer alone
//   cellblock_draw_bench --side-by-side A.png B.png OUT.png
//       writes A and B side by side with a map of where they differ, and reports how many do
#include <SDL.h>
#include <SDL_image.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/busiest_scene.h"
#include "bench/living_scene.h"
#include "bench/scene_stir.h"
#include "platform/assets.h"
#include "platform/display_list.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "tools/testing/test_files.h"

extern char** environ;

namespace {

constexpr int kStageW = 900, kStageH = 600;
constexpr int kSettleFrames = 60;  // after the scene opens, before the picture and the timing

struct Options {
  int frames = 600;
  std::string renderer;  // empty: every renderer, each in a child process
  std::string shots;     // folder for a picture of the scene, per renderer
  bool effects = true;   // keep every effect pool busy in view
  bool empty = false;    // time empty frames instead of the scene
  std::string scene;     // "stirred" or "living"; empty: both, each in a child process
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
  return v[i];
}

double Millis(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The processor time this thread, or every thread of the process, has used, in milliseconds.
double CpuMillis(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Plays the busiest scene on one renderer and prints its figures on one line.
int RunOne(const Options& o) {
  setenv("SDL_RENDER_DRIVER", o.renderer.c_str(), 1);
  // The backend's user folder, of this run alone, goes when the run ends.
  const ScratchFolder scratch("bench");
  if (scratch.path.empty()) {
    std::printf("%-10s no scratch folder\n", o.renderer.c_str());
    return 1;
  }
  int status = 0;
  {
    SdlPlatform platform(ScratchSettings(scratch.path, kStageW, kStageH));
    if (!platform.Ok() || platform.RendererName() != o.renderer) {
      std::printf("%-10s unavailable\n", o.renderer.c_str());
      return 0;
    }
    if (o.empty) {
      // The floor under every frame: the renderer clears the stage and shows it.
      const DisplayList nothing;
      const AssetCatalogue none;
      std::vector<double> draw;
      draw.reserve(o.frames);
      for (int i = 0; i < kSettleFrames + o.frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        platform.Present(nothing, none);
        if (i >= kSettleFrames) draw.push_back(Millis(std::chrono::steady_clock::now() - t0));
      }
      std::printf("%-10s empty frames  draw ms median %.3f p99 %.3f\n", o.renderer.c_str(), Percentile(draw, 0.5),
                  Percentile(draw, 0.99));
      return 0;
    }
    auto game = std::make_unique<Game>(platform);
    Game& g = *game;
    platform.UseCatalogue(g.assets);
    const bool living = o.scene == "living";
    SceneStir stir;
    LivingScene life;
    const auto liven = [&] { living ? Live(g, life) : Stir(g, stir); };
    const auto frame = [&] {
      liven();
      StepFrame(g);
      platform.Present(g.display, g.assets);
      // The loading screen waits for every sound to be made; unpaced, its frames would spend the
      // limit the scene is entered within, so they wait for the sounds at once.
      if (g.screen == kScreenLoading) platform.AwaitSounds();
    };
    const char* name = living ? "living" : "stirred";
    if (!EnterBusiestScene(g, frame)) {
      std::printf("%-10s %-7s the busiest scene did not open (screen %d)\n", o.renderer.c_str(), name, g.screen);
      status = 1;
    } else {
      int soundsMade = 0, sounds = 0;
      platform.SoundsMade(soundsMade, sounds);
      living ? StartLiving(g, life) : StartStir(g, stir);
      const bool effects = o.effects && !living;
      for (int i = 0; i < kSettleFrames; ++i) {
        if (effects) KeepEffectsGoing(g, i, kStageW);
        frame();
      }
      if (!o.shots.empty()) {
        std::filesystem::create_directories(o.shots);
        platform.SaveScreenshot(o.shots + "/busiest_" + o.renderer + "_" + name + (effects ? "_effects" : "") + ".png");
      }
      // Logic and draw by the wall clock, and the draw by the processor time of this thread too,
      // which other programs on a shared machine disturb less; the whole frame by the processor
      // time of every thread, the renderer's and the mixer's included.
      std::vector<double> logic, draw, drawCpu, wall, cpu, calls;
      for (auto* v : {&logic, &draw, &drawCpu, &wall, &cpu, &calls}) v->reserve(o.frames);
      int mostCalls = 0, away = 0;
      const long long before = AllocationCount();
      const long long grapplingBefore = stir.grappling, conversingBefore = life.conversing, burningBefore = life.burning,
                      thrownBefore = life.thrown;
      for (int i = 0; i < o.frames; ++i) {
        const double p0 = CpuMillis(CLOCK_PROCESS_CPUTIME_ID);
        const auto t0 = std::chrono::steady_clock::now();
        if (effects) KeepEffectsGoing(g, kSettleFrames + i, kStageW);
        StepFrame(g);
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = CpuMillis(CLOCK_THREAD_CPUTIME_ID);
        platform.Present(g.display, g.assets);
        const double c2 = CpuMillis(CLOCK_THREAD_CPUTIME_ID);
        const auto t2 = std::chrono::steady_clock::now();
        const double p2 = CpuMillis(CLOCK_PROCESS_CPUTIME_ID);
        drawCpu.push_back(c2 - c1);
        logic.push_back(Millis(t1 - t0));
        draw.push_back(Millis(t2 - t1));
        wall.push_back(Millis(t2 - t0));
        cpu.push_back(p2 - p0);
        calls.push_back(platform.DrawCalls());
        mostCalls = std::max(mostCalls, platform.DrawCalls());
        away += g.screen != kScreenGame || g.gamLocation != kBusiestLocation ? 1 : 0;
        liven();  // for the next frame, outside its timing
      }
      const double allocs = static_cast<double>(AllocationCount() - before) / o.frames;
      rusage use{};
      getrusage(RUSAGE_SELF, &use);
      const double share = 100.0 / o.frames;
      char what[96];
      if (living) {
        std::snprintf(what, sizeof what, "talking %.0f%% burning %.0f%% throws %lld",
                      share * static_cast<double>(life.conversing - conversingBefore),
                      share * static_cast<double>(life.burning - burningBefore), life.thrown - thrownBefore);
      } else {
        std::snprintf(what, sizeof what, "grappling %.0f%%", share * static_cast<double>(stir.grappling - grapplingBefore));
      }
      std::printf("%-10s %-7s players %d objects %d %s%s | logic ms median %.3f p99 %.3f worst %.3f | draw ms median %.3f "
                  "p99 %.3f (this thread's cpu %.3f) | frame ms median %.3f, cpu of all threads %.3f | draw calls median %.0f "
                  "most %d | allocations a frame %.1f | peak memory %.1f MB | sounds made on entry %d of %d\n",
                  o.renderer.c_str(), name, g.no_plays, g.no_weaps, what, away > 0 ? " (LEFT THE SCENE)" : "",
                  Percentile(logic, 0.5), Percentile(logic, 0.99), Percentile(logic, 1.0), Percentile(draw, 0.5),
                  Percentile(draw, 0.99), Percentile(drawCpu, 0.5), Percentile(wall, 0.5), Percentile(cpu, 0.5),
                  Percentile(calls, 0.5), mostCalls, allocs, use.ru_maxrss / 1024.0, soundsMade, sounds);
      if (away > 0) status = 1;
    }
  }
  return status;
}

// Runs this program again for each renderer SDL offers.
int RunAll(const Options& o, const char* self) {
  int status = 0;
  std::vector<std::string> scenes = {"stirred", "living"};
  if (!o.scene.empty()) scenes = {o.scene};
  if (o.empty) scenes = {"stirred"};
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) for (const std::string& scene : scenes) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) != 0 || !info.name) continue;
    const std::string frames = std::to_string(o.frames);
    std::vector<std::string> args = {self, "--renderer", info.name, "--frames", frames, "--scene", scene};
    if (!o.shots.empty()) {
      args.push_back("--shots");
      args.push_back(o.shots);
    }
    args.push_back("--effects");
    args.push_back(o.effects ? "1" : "0");
    args.push_back("--empty");
    args.push_back(o.empty ? "1" : "0");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv.data(), environ) != 0) return 1;
    int child = 0;
    waitpid(pid, &child, 0);
    if (!WIFEXITED(child) || WEXITSTATUS(child) != 0) status = 1;
  }
  return status;
}

// A 0xAARRGGBB copy of a PNG file, empty when it cannot be read.
SDL_Surface* LoadArgb(const char* path) {
  SDL_Surface* loaded = IMG_Load(path);
  if (!loaded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

// Two pictures side by side in one file with a map of their differences, and the count of
// pixels in which they differ.
int SideBySide(const char* a, const char* b, const char* out) {
  SDL_Surface* left = LoadArgb(a);
  SDL_Surface* right = LoadArgb(b);
  int status = 1;
  if (left && right && left->w == right->w && left->h == right->h) {
    long differ = 0;
    for (int y = 0; y < left->h; ++y) {
      const auto* pl = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(left->pixels) + y * left->pitch);
      const auto* pr = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(right->pixels) + y * right->pitch);
      for (int x = 0; x < left->w; ++x) differ += pl[x] != pr[x] ? 1 : 0;
    }
    // Left, right, and a third panel showing where they differ: magenta on a faded copy.
    const int gap = 8;
    SDL_Surface* both = SDL_CreateRGBSurfaceWithFormat(0, left->w * 3 + gap * 2, left->h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(both, nullptr, 0xFFFFFFFF);
    SDL_Rect at{0, 0, left->w, left->h};
    SDL_BlitSurface(left, nullptr, both, &at);
    at.x = left->w + gap;
    SDL_BlitSurface(right, nullptr, both, &at);
    for (int y = 0; y < left->h; ++y) {
      const auto* pl = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(left->pixels) + y * left->pitch);
      const auto* pr = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(right->pixels) + y * right->pitch);
      auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(both->pixels) + y * both->pitch) + 2 * (left->w + gap);
      for (int x = 0; x < left->w; ++x) {
        out[x] = pl[x] != pr[x] ? 0xFFFF00FFu : 0xFF000000u | (((pl[x] >> 2) & 0x3F3F3Fu) + 0x808080u);
      }
    }
    status = IMG_SavePNG(both, out) == 0 ? 0 : 1;
    SDL_FreeSurface(both);
    std::printf("%ld of %d pixels differ\n", differ, left->w * left->h);
  } else {
    std::printf("the pictures could not be read or differ in size\n");
  }
  if (left) SDL_FreeSurface(left);
  if (right) SDL_FreeSurface(right);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--side-by-side") == 0) return SideBySide(argv[2], argv[3], argv[4]);
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--frames") o.frames = std::max(1, std::atoi(argv[i + 1]));
    if (key == "--renderer") o.renderer = argv[i + 1];
    if (key == "--shots") o.shots = argv[i + 1];
    if (key == "--effects") o.effects = std::atoi(argv[i + 1]) != 0;
    if (key == "--empty") o.empty = std::atoi(argv[i + 1]) != 0;
    if (key == "--scene") o.scene = argv[i + 1];
  }
  // Without a display the off-screen driver still runs the renderers that need none.
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!o.scene.empty() && o.scene != "living" && o.scene != "stirred") {
    std::printf("--scene is living or stirred\n");
    return 1;
  }
  if (o.scene.empty() && !o.renderer.empty()) o.scene = "stirred";
  return o.renderer.empty() ? RunAll(o, argv[0]) : RunOne(o);
}
