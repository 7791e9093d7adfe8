// The game killed in the middle of its saves and its changes of scene, as a crash or a pulled
// plug kills it, driven by tools/kill_soak/kill_soak.sh:
//   cellblock_kill_soak play <folder> <seed>  plays a career with its stores in <folder>: a new
//       one on the first start, the stored one after; every trace goes to stdout the moment it is
//       written, so that the script can kill the game inside a save; the first line tells what the
//       start found ("start active=A day=D generation=G troubles=T").
//   cellblock_kill_soak check <folder>        checks the stores the kill left: each store and
//       each last good copy whole, and the career's stores each of the career's generation or
//       the one after it (written by a save killed before it wrote "Progress"); prints a line of
//       figures and fails when a store is torn.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "characters/roster.h"
#include "platform/file_io.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/started_game.h"
#include "platform/keys.h"
#include "platform/store.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

// The headless platform with its traces written out at once.
struct EchoPlatform : HeadlessPlatform {
  void Trace(const std::string& line) override {
    const std::string out = line + "\n";
    ssize_t ignored = ::write(1, out.data(), out.size());
    (void)ignored;
  }
};

struct Player {
  EchoPlatform& p;
  Game& g;
  std::array<bool, 4> held{};

  bool Press(const std::string& title) { return PressMenuBox(g, title); }
  void Tap(int key) { TapKey(g, p, key); }
  // From the title into a scene of the stored career, or of a new one when none is stored.
  void IntoTheGame() {
    const bool stored = g.gamActive > 0;
    for (int step = 0; step < 60 && g.screen != kScreenGame; ++step) {
      if (g.screen == kScreenEditor && !Press(">>> Start >>>")) {
        Tap(kKeyEscape);
        continue;
      }
      if (stored && (Press("Play") || Press("Continue"))) continue;
      if (!Press("Play") && !Press("Start New") && !Press("Yes") && !Press("Inherit Universe")) RunFrames(g, 30);
    }
  }
  int User() const {
    for (int v = 1; v <= g.no_plays && v <= kMaxPlayers; ++v) {
      if (g.pChar[v] == g.gamChar) return v;
    }
    return 0;
  }
  void Hold(std::array<bool, 4> keys) {
    static constexpr std::array<int, 4> kArrows = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown};
    for (int k = 0; k < 4; ++k) {
      if (keys[k] == held[k]) continue;
      if (keys[k]) p.PressKey(kArrows[k]);
      else p.ReleaseKey(kArrows[k]);
      held[k] = keys[k];
    }
  }
  // Plays scene after scene: a few frames in each, then the user is set inside an exit's zone,
  // pushing out through it, so that the scene changes and the career is saved.
  void Play(unsigned seed) {
    std::srand(seed);
    int place = -1, frames = 0, wait = 0;
    for (int total = 0; total < 60000; ++total) {
      if (g.screen == kScreenTitles) IntoTheGame();
      if (g.matchPromo > 0 && g.negStage == 1 && g.negVerdict == 0 && g.promoTim > 20) {
        Hold({});
        Tap(kKeyEscape);
      }
      RunFrames(g, 1);
      if (g.screen != kScreenGame || g.no_doors < 1) continue;
      if (g.gamLocation != place) {
        place = g.gamLocation;
        frames = 0;
        wait = 10 + std::rand() % 40;
      }
      const int v = User();
      if (v == 0 || ++frames < wait) continue;
      const int d = 1 + (place + frames / 200) % g.no_doors;
      g.pX[v] = (g.doorWest[d] + g.doorEast[d]) / 2;
      g.pY[v] = (g.doorNorth[d] + g.doorSouth[d]) / 2;
      const bool back = g.doorSouth[d] <= g.arenaHorizon;
      if (back) {
        g.pY[v] = g.doorSouth[d];
        g.pFrictionY[v] = 11;
      }
      Hold({false, false, back, !back});
      g.pHealth[v] = g.pMind[v] = kHealthMax;
    }
  }
};

int Play(std::string folder, unsigned seed) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  auto platform = std::make_unique<EchoPlatform>();
  platform->UseStoreFolder(folder);
  RemoveStaleTemporaries(folder);
  auto game = std::make_unique<Game>(*platform);
  Game& g = *game;
  if (!StartToTitles(g, *platform, seed)) {
    std::printf("start failed: %s\n", g.loaderMessage.c_str());
    return 1;
  }
  g.optSaving = 1;  // the career saved at every change of scene
  g.optFrameRate = 30;
  char line[160];
  std::snprintf(line, sizeof line, "start active=%d day=%d generation=%d troubles=%zu\n", g.gamActive, g.gamDay,
                g.gamSaveGeneration, g.troubleNotice.size());
  ssize_t ignored = ::write(1, line, std::strlen(line));
  (void)ignored;
  Player{*platform, g}.Play(seed);
  return 0;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* e = readdir(dir)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

int Check(const std::string& folder) {
  int stores = 0, copies = 0, torn = 0, leftovers = 0, damaged = 0, ahead = 0;
  int career = -1;
  std::vector<std::pair<std::string, int>> generations;
  for (const std::string& name : FilesIn(folder)) {
    const bool store = name.size() > 6 && name.compare(name.size() - 6, 6, ".store") == 0;
    const bool copy = name.size() > 10 && name.compare(name.size() - 10, 10, ".store.bak") == 0;
    if (name.find(".tmp") != std::string::npos) ++leftovers;
    if (name.find(".damaged") != std::string::npos) ++damaged;
    if (!store && !copy) continue;
    std::string text;
    ReadWholeFile(folder + "/" + name, text);
    if (!StoreWhole(text)) {
      std::printf("torn: %s\n", name.c_str());
      ++torn;
      continue;
    }
    (copy ? copies : stores) += 1;
    if (!store) continue;
    int generation = 0;
    if (!StoreGetInt(ParseStore(text), "gamSaveGeneration", generation)) continue;
    const std::string base = name.substr(0, name.size() - 6);
    if (base == "Progress") career = generation;
    else generations.emplace_back(base, generation);
  }
  int wrong = 0;
  for (const auto& [base, generation] : generations) {
    if (career < 0 || generation == career) continue;
    if (generation == career + 1) {
      ++ahead;
    } else {
      std::printf("store %s of generation %d beside a career of %d\n", base.c_str(), generation, career);
      ++wrong;
    }
  }
  std::printf("check generation=%d stores=%d copies=%d torn=%d ahead=%d leftovers=%d damaged=%d\n", career, stores,
              copies, torn, ahead, leftovers, damaged);
  return torn == 0 && wrong == 0 && damaged == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "play") return Play(argv[2], static_cast<unsigned>(std::atoi(argv[3])));
  if (argc >= 3 && std::string(argv[1]) == "check") return Check(argv[2]);
  std::fprintf(stderr, "usage: %s play <folder> <seed> | check <folder>\n", argv[0]);
  return 2;
}
