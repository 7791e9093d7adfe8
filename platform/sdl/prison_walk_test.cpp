// The real game on the real SDL backend, walked on foot: the user's character goes from a cell
// block through the Main Hall to the Exercise Yard and back with the arrow keys, then takes one leg
// again on a virtual game controller's d-pad. Each exit is picked from the current place's exit
// zones and steered into frame by frame from where the player stands; each arrival is checked
// against the zone's destination and arrival point, and the camera must follow the walker across
// places wider than the stage. Pictures go to the shots folder's prison_walk/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/relocation.h"
#include "platform/sdl/real_game_fixture.h"
#include "platform/sdl/virtual_pad.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "world/exits.h"

namespace {

constexpr int kStageW = 600, kStageH = 400;
// The strip this file's pictures go to.
const char* const kStrip = "prison_walk";

// Which arrows are held.
struct Arrows {
  bool left = false, right = false, up = false, down = false;
};

struct PrisonWalkTest : RealGameTest {
  PrisonWalkTest() : RealGameTest(kStageW, kStageH) {}
  void SetUp() override {
    RealGameTest::SetUp();
    // An offscreen window never has the focus SDL otherwise wants before it reports pad input.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  }
  void TearDown() override {
    if (pad_ != nullptr) SDL_JoystickClose(pad_);
    if (padIndex_ >= 0) SDL_JoystickDetachVirtual(padIndex_);
    RealGameTest::TearDown();
  }
  // Holds the wanted arrows on the keyboard or the pad's d-pad, sending only the changes.
  void Hold(const Arrows& want) {
    const std::array<bool, 4> now{want.left, want.right, want.up, want.down};
    const std::array<bool, 4> was{held_.left, held_.right, held_.up, held_.down};
    static constexpr std::array<SDL_Keycode, 4> keys{SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
    static constexpr std::array<SDL_GameControllerButton, 4> pads{
        SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_UP,
        SDL_CONTROLLER_BUTTON_DPAD_DOWN};
    for (size_t i = 0; i < 4; ++i) {
      if (now[i] == was[i]) continue;
      if (pad_ != nullptr) {
        SDL_JoystickSetVirtualButton(pad_, pads[i], now[i] ? 1 : 0);
      } else {
        Key(keys[i], now[i]);
      }
    }
    held_ = want;
  }
  void Shot(const std::string& name) {
    char num[16];
    std::snprintf(num, sizeof num, "%02d_", ++shots_);
    RealGameTest::Shot(ShotsFolder(kStrip), num + name);
    shotPaths_.push_back(ShotPath(kStrip, num + name + ".png"));
  }
  std::string PlaceName(int place) const {
    std::string name = game_->mapName[static_cast<size_t>(place)];
    for (char& c : name) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
  }

  // The places every place's exit zones lead to, read from the zones the game builds for each.
  void ReadExits() {
    Game& g = *game_;
    const int kept = g.gamLocation;
    for (int place = 1; place < static_cast<int>(exits_.size()); ++place) {
      g.gamLocation = place;
      MeasureDoors(g);
      for (int v = 1; v <= g.no_doors; ++v) exits_[static_cast<size_t>(place)].push_back(g.doorDestination[v]);
    }
    g.gamLocation = kept;
    g.no_doors = 0;
  }
  // The fewest-exits route from `from` to `to`, both ends included; empty when none leads there.
  std::vector<int> Route(int from, int to) const {
    std::array<int, 20> came{};
    came.fill(-1);
    came[static_cast<size_t>(from)] = from;
    std::deque<int> open{from};
    while (!open.empty() && came[static_cast<size_t>(to)] < 0) {
      const int at = open.front();
      open.pop_front();
      for (int next : exits_[static_cast<size_t>(at)]) {
        if (next < 1 || next >= static_cast<int>(came.size()) || came[static_cast<size_t>(next)] >= 0) continue;
        came[static_cast<size_t>(next)] = at;
        open.push_back(next);
      }
    }
    std::vector<int> route;
    if (came[static_cast<size_t>(to)] < 0) return route;
    for (int at = to; at != from; at = came[static_cast<size_t>(at)]) route.push_back(at);
    route.push_back(from);
    std::reverse(route.begin(), route.end());
    return route;
  }

  // Walks the user's player out of the current place through the exit zone that leads to
  // `next`, and waits for the scene there.
  void WalkTo(int next, const std::string& how) {
    Game& g = *game_;
    const int here = g.gamLocation;
    SCOPED_TRACE(testing::Message() << how << " from " << g.mapName[static_cast<size_t>(here)] << " to "
                                    << g.mapName[static_cast<size_t>(next)]);
    int v = 0;
    for (int z = 1; z <= g.no_doors && v == 0; ++z) v = g.doorDestination[z] == next ? z : 0;
    ASSERT_GT(v, 0) << "no exit leads there";
    const double w = g.arenaWidth, h = g.arenaHeight, hz = g.arenaHorizon;
    const double west = g.doorWest[v], east = g.doorEast[v];
    const double destX = g.doorDestinX[v], destY = g.doorDestinY[v];
    const bool back = g.doorSouth[v] <= hz, front = g.doorNorth[v] >= h;
    // The walk keeps to the middle of the floor until it lines up with the exit.
    const double aisle = hz + 0.45 * (h - hz);
    const double goalX = back || front ? std::clamp((west + east) / 2, 40.0, w - 40) : (west + east) / 2;
    const double goalY = back ? hz - 20 : front ? (g.doorNorth[v] + g.doorSouth[v]) / 2 : aisle;
    const int me = g.matchPlayer;
    ASSERT_GT(me, 0);
    // The tannoy has its say on arrival, and the rest of the room waits on an idle pad, so that
    // nobody stops the walk to talk.
    ASSERT_TRUE(RunUntil(600, [&] { return g.gotim > 20 && g.matchPromo == 0; })) << "conversation " << g.matchPromo;
    for (int p = 1; p <= g.no_plays; ++p) {
      if (p == me) continue;
      g.pControl[p] = 1;
      g.pGamepad[p] = 4;
    }
    const double startX = g.pX[me];
    double camLo = g.camX, camHi = g.camX;
    int walkLo = g.pWalkTim[me], walkHi = g.pWalkTim[me];
    int outOfView = 0, frames = 0, still = 0;
    bool midShot = false, left = false;
    int leftBy = 0;
    double lastX = g.pX[me], lastY = g.pY[me];
    while (g.screen == kScreenGame && frames < 1500 && still < 150) {
      const double x = g.pX[me], y = g.pY[me];
      const bool lined = std::fabs(x - goalX) <= 12 || (!back && !front);
      const double ty = lined ? goalY : aisle;
      Arrows want;
      want.left = x > goalX + 6;
      want.right = x < goalX - 6;
      want.up = y > ty + 6 || (lined && back);
      want.down = y < ty - 6;
      Hold(want);
      StepFrame(g);
      platform_->Present(g.display, g.assets);
      ++frames;
      // The leaving sequence may run and clear go within the very frame the zone is entered.
      left = g.go != 0 || g.screen != kScreenGame || g.gamLocation != here;
      if (left) {
        leftBy = g.go;
        break;
      }
      camLo = std::min(camLo, g.camX);
      camHi = std::max(camHi, g.camX);
      walkLo = std::min(walkLo, g.pWalkTim[me]);
      walkHi = std::max(walkHi, g.pWalkTim[me]);
      const double onStage = g.pX[me] + g.camX;
      if (g.pX[me] >= 0 && g.pX[me] <= w && (onStage < -20 || onStage > kStageW + 20)) ++outOfView;
      const bool moved = std::fabs(g.pX[me] - lastX) + std::fabs(g.pY[me] - lastY) > 0.5;
      still = moved ? 0 : still + 1;
      lastX = g.pX[me];
      lastY = g.pY[me];
      if (!midShot && std::fabs(g.pX[me] - startX) > 250) {
        midShot = true;
        Shot(PlaceName(here) + "_walking");
      }
    }
    Hold(Arrows{});
    ASSERT_TRUE(left) << "stuck at (" << g.pX[me] << ", " << g.pY[me] << ") aiming for (" << goalX << ", " << goalY
                       << ") after " << frames << " frames";
    if (leftBy != 0) {
      EXPECT_EQ(leftBy, v) << "left by another exit";
    }
    EXPECT_GT(walkHi - walkLo, 0) << "the legs never stepped";
    EXPECT_EQ(outOfView, 0) << "the camera lost the walker";
    if (w > kStageW && std::fabs(lastX - startX) > kStageW) {
      EXPECT_GT(camHi - camLo, 100) << "the camera stood still while the walker crossed the place";
    }
    ASSERT_TRUE(RunUntil(400, [&] { return g.screen == kScreenGame && g.gotim > 15 && g.gamLocation == next; }))
        << "screen " << g.screen << " at " << g.gamLocation;
    const int now = g.matchPlayer;
    ASSERT_GT(now, 0);
    EXPECT_NEAR(g.pX[now], destX, 40) << "arrived away from the exit's arrival point";
    EXPECT_NEAR(g.pGround[now], std::clamp(destY, double(g.arenaHorizon), double(g.arenaHeight)), 40);
    const double onStage = g.pX[now] + g.camX;
    EXPECT_TRUE(onStage >= -20 && onStage <= kStageW + 20) << "arrived out of view at stage x " << onStage;
    log_ += " -> " + g.mapName[static_cast<size_t>(next)] + " (" + std::to_string(frames) + " frames, x " +
            std::to_string(static_cast<int>(startX)) + ".." + std::to_string(static_cast<int>(lastX)) + ", camX " +
            std::to_string(static_cast<int>(camLo)) + ".." + std::to_string(static_cast<int>(camHi)) + ")";
    Shot(PlaceName(next));
  }
  void WalkRoute(const std::vector<int>& route, const std::string& how) {
    for (size_t i = 1; i < route.size(); ++i) {
      WalkTo(route[i], how);
      if (HasFatalFailure()) return;
    }
  }

  int padIndex_ = -1;
  SDL_Joystick* pad_ = nullptr;
  Arrows held_;
  std::array<std::vector<int>, 20> exits_{};
  int shots_ = 0;
  std::vector<std::string> shotPaths_;
  std::string log_;
};

TEST_F(PrisonWalkTest, TheUserWalksFromACellBlockToTheYardAndBackByKeysAndThenByPad) {
  Game& g = *game_;
  // The strip holds this walk's pictures only, not those of an earlier one.
  std::filesystem::remove_all(ShotsFolder(kStrip));
  ShotsFolder(kStrip);
  OpenTitle(2031);
  // A new career gives the user a character; then back to the title to put it in a cell block.
  ClickBox(1);
  Run(15);
  ClickBox(2);
  ASSERT_TRUE(RunUntil(100, [&] { return g.screen == kScreenEditor && g.gotim > 15; })) << "screen " << g.screen;
  Key(SDLK_ESCAPE, true);
  Run(2);
  Key(SDLK_ESCAPE, false);
  ASSERT_TRUE(RunUntil(1500, [&] { return g.screen == kScreenGame && g.gotim > 30; })) << "screen " << g.screen;
  ExitToTitle();

  ReadExits();
  std::vector<int> there = Route(kNorthBlock, kMainHall);
  const std::vector<int> onward = Route(kMainHall, kYard);
  const std::vector<int> home = Route(kYard, kNorthBlock);
  ASSERT_GE(there.size(), 2u);
  ASSERT_GE(onward.size(), 2u);
  ASSERT_GE(home.size(), 2u);
  there.insert(there.end(), onward.begin() + 1, onward.end());

  // Into the middle of the block's floor near its west end at noon, clear of the cells.
  const auto block = static_cast<size_t>(kNorthBlock);
  const int aisle = g.mapHorizon[block] + (g.mapHeight[block] - g.mapHorizon[block]) / 2;
  RelocateChar(g, g.gamChar, kNorthBlock, 200, aisle);
  g.gamHours = 12;
  g.gamMins = 0;
  ContinueCareer();
  ASSERT_EQ(g.gamLocation, kNorthBlock);
  log_ = g.mapName[block];
  Shot(PlaceName(kNorthBlock));
  WalkRoute(there, "keys");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(g.gamLocation, kYard);
  WalkRoute(home, "keys");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(g.gamLocation, kNorthBlock);
  const std::string byKeys = log_;

  // The same block again, now with a game controller plugged in on the title.
  ExitToTitle();
  padIndex_ = AttachVirtualController();
  ASSERT_GE(padIndex_, 0);
  pad_ = SDL_JoystickOpen(padIndex_);
  ASSERT_NE(pad_, nullptr);
  ASSERT_TRUE(RunUntil(5, [&] { return g.padConnected[1] == 1; })) << "the pad never arrived";
  Run(15);
  RelocateChar(g, g.gamChar, kNorthBlock, 200, aisle);
  g.gamHours = 12;
  ContinueCareer();
  ASSERT_EQ(g.gamLocation, kNorthBlock);
  ASSERT_GT(g.matchPlayer, 0);
  EXPECT_EQ(g.pGamepad[g.matchPlayer], 1) << "the user's player takes the pad";
  log_ = g.mapName[block];
  WalkRoute(Route(kNorthBlock, kMainHall), "pad");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(g.gamLocation, kMainHall);

  std::string shots;
  for (const std::string& p : shotPaths_) shots += "\n  " + p;
  std::printf("by keys: %s\nby pad: %s\npictures:%s\n", byKeys.c_str(), log_.c_str(), shots.c_str());
}

}  // namespace
