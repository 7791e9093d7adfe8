// The real game on the real SDL backend, for the tests that play it: an off-screen window of a
// fixed stage size, a scratch user folder (so no store or saved file of the machine is read or
// touched), the shipped data, the generated art, and helpers that step frames and send the mouse
// and the keys through SDL's own event queue as a player's hand would.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "platform/sdl/sdl_platform.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/screens.h"

struct RealGameTest : ::testing::Test {
  RealGameTest(int stageW, int stageH) : stageW_(stageW), stageH_(stageH) {}

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char pattern[] = "/tmp/cellblock_gameXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    platform_ = std::make_unique<SdlPlatform>(ScratchSettings(root_, stageW_, stageH_));
    ASSERT_TRUE(platform_->Ok());
    game_ = std::make_unique<Game>(*platform_);
  }
  void TearDown() override {
    game_.reset();
    platform_.reset();
    std::filesystem::remove_all(root_);
  }

  // Runs up to `limit` frames, stopping after the one at which `done` first holds.
  template <typename Done>
  bool RunUntil(int limit, Done done) {
    for (int i = 0; i < limit; ++i) {
      StepFrame(*game_);
      platform_->Present(game_->display, game_->assets);
      if (done()) return true;
    }
    return false;
  }
  void Run(int frames) {
    RunUntil(frames, [] { return false; });
  }

  // A left-button press and release at a stage point, a few frames apart.
  void Click(double x, double y) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = static_cast<int>(x);
    e.button.y = static_cast<int>(y);
    SDL_PushEvent(&e);
    Run(2);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    Run(2);
  }
  // Clicks menu box `box` of the current screen where it is drawn (its place is in stage pixels).
  void ClickBox(int box) { Click(game_->menuX[box], game_->menuY[box]); }
  // Presses or lets go of a key.
  void Key(SDL_Keycode key, bool down) {
    SDL_Event e;
    SDL_zero(e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
  }
  // A press and release of a key, a few frames apart.
  void Tap(SDL_Keycode key) {
    Key(key, true);
    Run(2);
    Key(key, false);
  }
  // Writes the stage as it was last drawn to `dir`/`name`.png.
  void Shot(const std::string& dir, const std::string& name) {
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(platform_->SaveScreenshot(dir + "/" + name + ".png"));
  }

  // From the title: Play, then New Career (the first start takes the cast it has), then out of
  // the character editor with the back key, through the first hearing and the map into the game,
  // where the escort from the court processes the new inmate.
  // The editor is pictured into `editorShotDir` when one is named.
  void StartNewCareer(const std::string& editorShotDir = "") {
    Game& g = *game_;
    ClickBox(1);
    Run(15);
    ClickBox(2);
    ASSERT_TRUE(RunUntil(100, [&] { return g.screen == kScreenEditor && g.gotim > 15; })) << "screen " << g.screen;
    if (!editorShotDir.empty()) Shot(editorShotDir, "editor");
    Tap(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntil(1500, [&] { return g.screen == kScreenGame && g.gotim > 30; })) << "screen " << g.screen;
    // The escort from the court processes the new inmate before anything else happens.
    ASSERT_TRUE(RunUntil(900, [&] { return g.matchPromo == 0 && !InductionPending(); })) << "conversation " << g.matchPromo;
  }
  // Whether a warden still waits to process the new inmate.
  bool InductionPending() const {
    for (int c = 1; c <= game_->no_chars && c <= kMaxChars; ++c) {
      if (game_->charPromo[c] == 300) return true;
    }
    return false;
  }
  // A new career from the title of a game started with `seed`: the user's slot and the last living
  // inmate beside it (0 when none shares the user's place).
  std::pair<int, int> CareerWithInmate(uint64_t seed) {
    Game& g = *game_;
    StartGame(g, seed);
    EXPECT_TRUE(RunUntil(200, [&] { return g.screen == kScreenTitles; }));
    Run(15);
    StartNewCareer();
    const int me = g.matchPlayer;
    int inmate = 0;
    for (int v = 1; v <= g.no_plays; ++v) {
      if (v != me && g.pRole[v] == 1 && g.pDead[v] == 0) inmate = v;
    }
    return {me, inmate};
  }
  // Sets a stat of the player's character, which its working stat follows every frame.
  void SetStat(int p, int stat, int value) {
    game_->charStat[game_->pChar[p]][stat] = value;
    game_->pStat[p][stat] = value;
  }
  // Play, then Continue: the career goes on where its character now stands.
  void ContinueCareer() {
    Game& g = *game_;
    ClickBox(1);
    Run(15);
    ClickBox(1);
    ASSERT_TRUE(RunUntil(150, [&] { return g.screen == kScreenGame && g.gotim > 15; })) << "screen " << g.screen;
  }
  // Leaves the scene as its exit command does and waits for the title.
  void ExitToTitle() {
    Game& g = *game_;
    g.go = -1;
    ASSERT_TRUE(RunUntil(200, [&] { return g.screen == kScreenTitles; })) << "screen " << g.screen;
    Run(15);
  }

  int stageW_, stageH_;
  std::string root_;
  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<Game> game_;
};
