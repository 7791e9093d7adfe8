// A game started on the headless platform as a player finds it: a small default cast file whose
// first characters the chain completes to a full roster, the pose library, the stores empty,
// the save and transit-map screens and the map's art registered, and the title open.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/cast_file.h"
#include "characters/character_generation.h"
#include "characters/limb_table.h"
#include "characters/names.h"
#include "characters/pose_library.h"
#include "characters/roster.h"
#include "platform/headless/game_fixture.h"
#include "platform/headless/started_game.h"
#include "shell/art/game_scene_art.h"
#include "shell/art/map_art.h"
#include "shell/frame.h"
#include "shell/frontend/map_screen.h"
#include "shell/location_table.h"
#include "shell/screens.h"

struct StartedCastTest : GameTest {
  void SetUp() override { ASSERT_TRUE(StartToTitles(g, platform)) << g.loaderMessage; }

  // Sends the program to `screen` as a leaving screen would, with the save screen's next screen
  // and reason.
  void GoTo(int screen, int next, int agenda) {
    g.screen = screen;
    g.newScreen = next;
    g.screenAgenda = agenda;
    DetachHandler(g);
    Redirect(g);
  }

  // Makes `user` the user's character, a living inmate, with the game scene's art registered.
  void PlayAsInmate(int user) {
    RegisterGameSceneArt(g.assets);
    g.gamChar = user;
    g.charRole[user] = 1;
    g.charDead[user] = 0;
  }

  // Opens a game scene in `location` holding `user`, the user's character, alone.
  void EnterSceneAlone(int user, int location) {
    for (int c = 1; c <= kMaxChars; ++c) {
      if (g.charLocation[c] == location) g.charLocation[c] = 0;
    }
    g.charLocation[user] = location;
    GoTo(kScreenGame, 0, 0);
  }

  // The traces written from `from` on, in order.
  std::vector<std::string> TracesSince(size_t from) const {
    return {platform.traces.begin() + static_cast<long>(from), platform.traces.end()};
  }

  // The "Saving ..." lines of the stores among the traces written from `from` on.
  std::vector<std::string> StoresSaved(size_t from) const {
    static const std::vector<std::string> kStoreLines = {"Saving progress", "Saving characters to device",
                                                         "Saving item stock", "Saving weapon stock",
                                                         "Saving tunnel stock"};
    std::vector<std::string> saved;
    for (const std::string& line : TracesSince(from)) {
      for (const std::string& store : kStoreLines) {
        if (line == store) saved.push_back(line);
      }
    }
    return saved;
  }

  // Whether every holding names a weapon of the stock held by that character, and back.
  bool HoldingsAgree() const {
    for (int c = 1; c <= kMaxChars; ++c) {
      const int w = g.charHolding[c];
      if (w != 0 && (w < 0 || w > g.weapStock || g.stock_weapHolder[w] != c)) return false;
    }
    for (int w = 1; w <= g.weapStock; ++w) {
      const int c = g.stock_weapHolder[w];
      if (c != 0 && (c < 1 || c > kMaxChars || g.charHolding[c] != w)) return false;
    }
    return true;
  }
};
