// What every fuzz target shares: a game started once on the headless platform, tables put back
// as they stood before each input, and a check that stops the run with a message.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/headless/headless_platform.h"
#include "platform/headless/started_game.h"
#include "platform/headless/store_readers.h"
#include "shell/game.h"

// A failed expectation about what a reader gave: libFuzzer records the input that caused it.
inline void FuzzCheck(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

// Two games started alike: `pristine` as the title left it, and `g`, the one each input runs
// on, whose tables are put back from `pristine` before each input.
struct FuzzGames {
  HeadlessPlatform pristinePlatform, platform;
  std::unique_ptr<Game> pristineGame = std::make_unique<Game>(pristinePlatform);
  std::unique_ptr<Game> game = std::make_unique<Game>(platform);
  Game& pristine = *pristineGame;
  Game& g = *game;

  FuzzGames() {
    FuzzCheck(StartToTitles(pristine, pristinePlatform) && StartToTitles(g, platform), "the game reaches its title");
    // The traces of a million inputs would fill the memory.
    pristinePlatform.traces.clear();
    platform.traces.clear();
  }

  // Puts back the tables named, from the started game.
  template <class... Tables>
  void Restore() {
    RestoreTables<Tables...>(g, pristine);
    platform.traces.clear();
  }
};

// The one pair of started games of a fuzz run.
inline FuzzGames& Games() {
  static FuzzGames* games = new FuzzGames();
  return *games;
}
