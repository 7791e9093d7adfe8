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
#include <vector>

#include "animation/animation_step.h"
#include "characters/relocation.h"
#include "objects/scene_weapons.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "tools/testing/test_files.h"

struct RealGameTest : ::testing::Test {
  RealGameTest(int stageW, int stageH) : stageW_(stageW), stageH_(stageH) {}

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    root_ = MakeScratchFolder("game");
    ASSERT_FALSE(root_.empty());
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
      // The loading screen waits for the sounds, made on a thread of their own: unpaced, the
      // tests' frames would spend their limits on it, so they wait for them at once.
      if (game_->screen == kScreenLoading) platform_->AwaitSounds();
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
  // Continues the career with its character standing at (x, y) in `place` at `hour`.
  void Enter(int place, int x, int y, int hour) {
    Game& g = *game_;
    RelocateChar(g, g.gamChar, place, x, y);
    g.gamHours = hour;
    g.gamMins = 0;
    ContinueCareer();
    Run(25);
  }
  // A new career started with `seed`, back at the title to put its character where a picture
  // wants it.
  void CareerAtTitle(unsigned long seed) {
    OpenTitle(seed);
    StartNewCareer();
    ExitToTitle();
  }
  // Stands player v at (x, y), still.
  void Put(int v, double x, double y) {
    Game& g = *game_;
    g.pX[v] = g.pOldX[v] = g.pTX[v] = x;
    g.pY[v] = g.pOldY[v] = g.pGround[v] = y;
    g.pTY[v] = y - 40;
  }
  // Writes the stage as it was last drawn to `dir`/`name`.png.
  void Shot(const std::string& dir, const std::string& name) {
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(platform_->SaveScreenshot(dir + "/" + name + ".png"));
  }

  // How many stage pixels player v's figure shows as the stage is drawn now: those that change
  // when its limbs are left out, so a figure off the stage or hidden behind something shows few.
  // `alone` leaves the other figures out too, so that only the place and what lies over it count.
  int FigurePixels(int v, bool alone = false) {
    Game& g = *game_;
    std::vector<uint32_t> with, without;
    int w = 0, h = 0;
    std::vector<std::pair<int, uint8_t>> hidden;
    const auto hide = [&](int p) {
      for (int limb = 1; limb < kLimbSlots; ++limb) {
        const int sprite = g.pLimb[p][limb];
        if (!ValidHandle(g.display, sprite)) continue;
        hidden.emplace_back(sprite, g.display.visible[sprite]);
        g.display.visible[sprite] = 0;
      }
    };
    for (int p = 1; alone && p <= g.no_plays; ++p) {
      if (p != v) hide(p);
    }
    platform_->Present(g.display, g.assets);
    bool read = platform_->ReadStagePixels(with, w, h);
    hide(v);
    platform_->Present(g.display, g.assets);
    read = platform_->ReadStagePixels(without, w, h) && read;
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) g.display.visible[it->first] = it->second;
    platform_->Present(g.display, g.assets);
    if (!read || without.size() != with.size()) return 0;
    int shown = 0;
    for (size_t i = 0; i < with.size(); ++i) shown += with[i] != without[i] ? 1 : 0;
    return shown;
  }
  // Whether display object h is drawn and its picture lies wholly on the stage.
  bool WholeOnStage(int h) const {
    const Game& g = *game_;
    if (!ValidHandle(g.display, h) || g.display.asset[h] < 0) return false;
    const DrawTransform t = DisplayWorldTransform(g.display, h);
    if (!t.visible || t.alpha <= 0) return false;
    const AssetEntry& art = g.assets.entries[static_cast<size_t>(g.display.asset[h])];
    for (const double ux : {-art.originX, art.width - art.originX}) {
      for (const double uy : {-art.originY, art.height - art.originY}) {
        const double x = t.a * ux + t.c * uy + t.tx, y = t.b * ux + t.d * uy + t.ty;
        if (x < -1 || y < -1 || x > g.screenWidth + 1 || y > g.screenHeight + 1) return false;
      }
    }
    return true;
  }
  // Checks that each line of the speech bubble, as drawn now, lies inside the bubble.
  void ExpectLinesInsideTheBubble(const std::string& what) {
    Game& g = *game_;
    const int bubble = g.gSpeech;
    if (!ValidHandle(g.display, bubble) || !g.display.visible[bubble]) return;
    const AssetEntry& art = g.assets.entries[static_cast<size_t>(g.display.asset[bubble])];
    const DrawTransform t = DisplayWorldTransform(g.display, bubble);
    const double left = t.tx - art.originX * t.a, right = left + art.width * t.a;
    for (int slot : {g.menuTextCount + 1, g.menuTextCount + 2}) {
      const int text = g.textMessage[static_cast<size_t>(slot)];
      if (!ValidHandle(g.display, text) || !g.display.visible[text] || g.display.text[text].empty()) continue;
      const double width = platform_->TextWidth(g.display.font[text], g.display.textSize[text],
                                                g.display.bold[text] != 0, g.display.text[text]);
      const double x0 = g.display.centred[text] ? g.display.x[text] - width / 2 : g.display.x[text];
      EXPECT_GE(x0, left) << what << ": \"" << g.display.text[text] << "\" starts left of the bubble";
      EXPECT_LE(x0 + width, right) << what << ": \"" << g.display.text[text] << "\" runs past the bubble";
    }
  }

  // From the title: Play, then New Career (the first start takes the cast it has), then out of
  // the character editor with the back key, through the first hearing and the map into the game,
  // where the escort from the court processes the new inmate.
  // The editor is pictured into `editorShotDir` when one is named.
  void StartNewCareer(const std::string& editorShotDir = "") {
    Game& g = *game_;
    OpenNewCareer();
    if (!editorShotDir.empty()) Shot(editorShotDir, "editor");
    Tap(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntil(1500, [&] { return g.screen == kScreenGame && g.gotim > 30; })) << "screen " << g.screen;
    // The escort from the court processes the new inmate before anything else happens.
    ASSERT_TRUE(RunUntil(900, [&] { return g.matchPromo == 0 && !InductionPending(); })) << "conversation " << g.matchPromo;
  }
  // Starts the game with `seed` and waits on the title screen a moment.
  void OpenTitle(unsigned long seed) {
    Game& g = *game_;
    StartGame(g, seed);
    ASSERT_TRUE(RunUntil(200, [&] { return g.screen == kScreenTitles; })) << "screen " << g.screen;
    Run(15);
  }
  // From the title: Play, then New Career, into the character editor.
  void OpenNewCareer() {
    Game& g = *game_;
    ClickBox(1);
    Run(15);
    ClickBox(2);
    ASSERT_TRUE(RunUntil(100, [&] { return g.screen == kScreenEditor && g.gotim > 15; })) << "screen " << g.screen;
  }
  // Whether a warden still waits to process the new inmate.
  bool InductionPending() const {
    for (int c = 1; c <= game_->no_chars && c <= kMaxChars; ++c) {
      if (game_->charPromo[c] == 300) return true;
    }
    return false;
  }
  // A game started with `seed` taken through a new career into its game scene, once the
  // announcements made on entry have finished.
  void StartQuietCareer(uint64_t seed) {
    Game& g = *game_;
    StartGame(g, seed);
    ASSERT_TRUE(RunUntil(200, [&] { return g.screen == kScreenTitles; }));
    Run(15);
    StartNewCareer();
    ASSERT_TRUE(RunUntil(400, [&] { return g.matchPromo == 0; })) << "the entry announcements finish";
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
  // Player `me` mid-floor facing right with `other` `gap` ahead, facing back. Everyone else is
  // sent off to the far ends, so that nobody joins in or stands in the picture.
  void FaceOff(int me, int other, double gap) {
    Game& g = *game_;
    g.pGrappleAssist[me] = g.pGrappleAssist[other] = 0;
    for (int v = 1; v <= g.no_plays; ++v) {
      if (v == me || v == other) continue;
      g.pX[v] = g.pTX[v] = g.pStagger[v] = v % 2 ? 40 : g.arenaWidth - 40;
    }
    g.pDir[me] = 1;
    g.pTX[me] = g.pX[me] = g.arenaWidth / 2.0 - 60;
    g.pTY[me] = g.pY[me] - g.optOffsetY;
    g.pTX[other] = g.pX[other] = g.pX[me] + gap;
    g.pY[other] = g.pGround[other] = g.pY[me];
    g.pTY[other] = g.pY[other] - g.optOffsetY;
    g.pDir[other] = -1;
  }
  // A new career from a game started with `seed`, its user and an inmate of its place ready to
  // fight in a quiet room: the tannoy has had its say, everyone else waits on an idle pad, and the
  // inmate is dull and clumsy while the user is too clever to be caught out. The pair in slots
  // (0 for the inmate when none shares the user's place).
  std::pair<int, int> QuietFightingPair(uint64_t seed) {
    const auto [me, inmate] = CareerWithInmate(seed);
    if (inmate == 0) return {me, 0};
    Game& g = *game_;
    EXPECT_TRUE(RunUntil(600, [&] { return g.gotim > 20 && g.matchPromo == 0; })) << "conversation " << g.matchPromo;
    for (int v = 1; v <= g.no_plays; ++v) {
      if (v == me || v == inmate) continue;
      g.pControl[v] = 1;
      g.pGamepad[v] = 3;
    }
    FaceOff(me, inmate, 60);
    for (int stat = 1; stat <= 4; ++stat) SetStat(inmate, stat, 30);
    SetStat(me, 3, 99);
    Run(40);  // the camera follows the user over
    return {me, inmate};
  }
  // Both back on their feet and apart, whatever the last move left them doing.
  void StandBoth(int a, int b) {
    Game& g = *game_;
    for (int p : {a, b}) {
      if (g.pGrappling[p] > 0) g.pGrappler[g.pGrappling[p]] = 0;
      if (g.pGrappler[p] > 0) g.pGrappling[g.pGrappler[p]] = 0;
      g.pGrappling[p] = g.pGrappler[p] = 0;
      ChangeAnim(g, p, kAnimIdle);
      g.pHP[p] = 1000;
      g.pDT[p] = 0;
      g.pReverse[p] = 0;
      g.pRunUp[p] = 0;
    }
    Run(6);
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

  // Pictures each page and the choice of the running conversation into `dir` as `name`_..., the
  // choice answered `verdict` by a click on its line; true once the conversation has ended.
  bool PictureTalk(const std::string& dir, const std::string& name, int verdict) {
    Game& g = *game_;
    int lastPage = 0, lastStage = -1;
    const bool ended = RunUntil(3000, [&] {
      if (g.matchPromo == 0) return true;
      if (g.negStage == 1 && g.negVerdict == 0 && g.promoTim > 20) {
        ExpectLinesInsideTheBubble(name + " choice");
        Shot(dir, name + "_choice");
        Click(g.screenWidth / 2.0, g.promoY + (verdict > 0 ? -16 : 16) * g.resY);
      } else if (g.promoTim == 40 && (g.promoPage != lastPage || g.negStage != lastStage) && g.negStage != 1) {
        lastPage = g.promoPage;
        lastStage = g.negStage;
        EXPECT_FALSE(g.promoLineA.empty()) << name << " page " << lastPage;
        ExpectLinesInsideTheBubble(name + " page " + std::to_string(lastPage));
        Shot(dir, name + "_stage" + std::to_string(g.negStage) + "_page" + std::to_string(lastPage));
      }
      return false;
    });
    Run(100);
    return ended;
  }

  // The right arrow and the attack key together for a frame, then let go: an upper strike.
  void Punch() {
    Key(SDLK_RIGHT, true);
    Key(SDLK_a, true);
    Run(1);
    Key(SDLK_a, false);
    Key(SDLK_RIGHT, false);
  }
  // The first scene slot other than `me` of `role` that the computer drives, 0 none.
  int ComputerPlayer(int me, int role) const {
    const Game& g = *game_;
    for (int v = 1; v <= g.no_plays; ++v) {
      if (v != me && g.pRole[v] == role && g.pControl[v] == 0 && g.pActive[v] > 0) return v;
    }
    return 0;
  }
  // A fight in the open: the user `me` squared up to `foe` just ahead on the middle of the floor,
  // `watcher` further on looking at them both, and everyone else sent off to the far ends.
  void StageFight(int me, int foe, int watcher) {
    const Game& g = *game_;
    fightX_ = g.arenaWidth / 2;
    fightY_ = (g.arenaHorizon + g.arenaHeight) / 2;
    SendOthersAway(me, foe, watcher);
    // Bare fists: with an object in hand the attack key would swing or throw it instead.
    if (g.pHolding[me] > 0) RemoveWeapon(*game_, g.pHolding[me]);
    PlaceForFight(me, fightX_ - 60, 1);
    PlaceForFight(foe, fightX_, -1);
    PlaceForFight(watcher, fightX_ + 240, -1);
  }
  // Stands player v on the fight's floor line at x, facing `dir`. A run the computer had set off
  // on is called off, or it would carry v away from the spot.
  void PlaceForFight(int v, double x, int dir) {
    Game& g = *game_;
    g.pRun[v] = 0;
    g.pRunX[v] = g.pRunY[v] = 0;
    g.pX[v] = g.pStagger[v] = g.pTX[v] = x;
    g.pY[v] = g.pGround[v] = fightY_;
    g.pTY[v] = fightY_ - g.optOffsetY;
    g.pDir[v] = dir;
    g.pPlatform[v] = 0;
  }
  // Punches `foe` in `watcher`'s sight until the warrant goes up or `tries` punches are thrown;
  // while `foe` is down the punches go to `fallback` when one is named. The crowd is kept away,
  // and with no `fallback` so is the watcher, who only looks on from a few steps off.
  void PunchUntilWanted(int me, int foe, int watcher, int fallback, int tries) {
    Game& g = *game_;
    for (int n = 0; n < tries && g.gamWarrant == 0; ++n) {
      RunUntil(40, [&] { return g.pAnim[me] == 0 || g.pAnim[me] == 10; });
      SendOthersAway(me, foe, watcher);
      const int target = g.pAnim[foe] <= 10 || fallback == 0 ? foe : fallback;
      if (g.pAnim[target] <= 10) {
        g.pX[target] = g.pX[me] + 55;
        g.pY[target] = g.pGround[target] = g.pGround[me];
      }
      g.pDir[me] = 1;
      if (fallback == 0) PlaceForFight(watcher, g.pX[me] + 240, -1);
      g.pDir[watcher] = g.pX[watcher] > g.pX[me] ? -1 : 1;
      g.pFoc[me] = target;
      Punch();
      Run(12);
    }
  }
  // Keeps the crowd out of a fight: whoever is not one of the three goes to the far ends.
  void SendOthersAway(int a, int b, int c) {
    Game& g = *game_;
    for (int v = 1; v <= g.no_plays; ++v) {
      if (v == a || v == b || v == c) continue;
      g.pX[v] = g.pTX[v] = v % 2 ? 40 : g.arenaWidth - 40;
    }
  }

  int stageW_, stageH_;
  double fightX_ = 0, fightY_ = 0;
  std::string root_;
  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<Game> game_;
};
