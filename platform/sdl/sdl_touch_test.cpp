// Fingers on the real SDL backend reach the game as touch slots and gestures, and the first
// finger also clicks.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "platform/sdl/sdl_platform.h"
#include "players/input/input_state.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "tools/testing/test_files.h"

namespace {

class SdlTouchTest : public ::testing::Test {
 protected:
  // A 200 x 200 stage in a window of the same size, so window shares map straight to the stage.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    root_ = MakeScratchFolder("sdl_touch");
    ASSERT_FALSE(root_.empty());
    settings_.stageWidth = 200;
    settings_.stageHeight = 200;
    settings_.prefPath = root_ + "/pref";
    settings_.assetDirs = {root_ + "/assets"};
    settings_.dataDirs = {root_ + "/data"};
    platform_ = std::make_unique<SdlPlatform>(settings_);
    ASSERT_TRUE(platform_->Ok());
    game_ = std::make_unique<Game>(*platform_);
    game_->optControl = 2;  // touch gestures: the second finger takes slot 2
  }

  void TearDown() override {
    game_.reset();
    platform_.reset();
    std::filesystem::remove_all(root_);
  }

  // Pushes one finger event at a share of the window.
  static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.touchId = 1;
    ev.tfinger.fingerId = id;
    ev.tfinger.x = x;
    ev.tfinger.y = y;
    SDL_PushEvent(&ev);
  }

  // Hands every pending platform event to the game, as a frame does.
  void Deliver() {
    std::vector<PlatformEvent> events;
    platform_->PollEvents(events);
    for (const PlatformEvent& e : events) HandleEvent(*game_, e);
  }

  std::string root_;
  SdlSettings settings_;
  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<Game> game_;
};

TEST_F(SdlTouchTest, TwoFingersClosingReadAsAPinchAndTheFirstClicks) {
  Game& g = *game_;
  Finger(SDL_FINGERDOWN, 901, 0.10f, 0.5f);
  Finger(SDL_FINGERDOWN, 902, 0.90f, 0.5f);
  Deliver();
  ASSERT_GT(g.cTouch[1], 0);
  ASSERT_GT(g.cTouch[2], 0);
  EXPECT_NEAR(g.cTouchX[1], 20, 1);
  EXPECT_NEAR(g.cTouchX[2], 180, 1);
  EXPECT_EQ(g.cClick, 1);
  EXPECT_NEAR(g.cMouseX, 20, 1);
  Finger(SDL_FINGERMOTION, 902, 0.55f, 0.5f);  // 160 apart close to 90
  Deliver();
  FindGestures(g);
  EXPECT_EQ(g.cPinch, 1);
  Finger(SDL_FINGERUP, 902, 0.55f, 0.5f);
  Deliver();
  EXPECT_EQ(g.cTouch[2], 0);
  EXPECT_EQ(g.cClick, 1) << "only the first finger clicks";
  FindGestures(g);
  EXPECT_EQ(g.cPinch, 2);
  Finger(SDL_FINGERUP, 901, 0.10f, 0.5f);
  Deliver();
  EXPECT_EQ(g.cTouch[1], 0);
  EXPECT_EQ(g.cClick, -1);
}

TEST_F(SdlTouchTest, AFingerDraggedDownThenUpReadsAZigZag) {
  Game& g = *game_;
  Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
  Deliver();
  Finger(SDL_FINGERMOTION, 5, 0.5f, 0.8f);  // 60 down
  Deliver();
  FindGestures(g);
  EXPECT_EQ(g.cZigZag, 11);
  Finger(SDL_FINGERMOTION, 5, 0.5f, 0.2f);  // 60 up from where it began
  Deliver();
  FindGestures(g);
  EXPECT_EQ(g.cZigZag, -12);
}

}  // namespace
