// The real game on the real SDL backend with a virtual game controller plugged in mid-scene, used
// to walk, pulled out and plugged in again: the user's character answers the pad while it is in,
// the keyboard the moment it is out, and the pad again once it is back. The title and the
// controls screen then show what is connected now. Pictures go to the shots folder.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/virtual_pad.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

constexpr int kStageW = 600, kStageH = 400;

struct PadPullTest : RealGameTest {
  PadPullTest() : RealGameTest(kStageW, kStageH) {}
  void SetUp() override {
    RealGameTest::SetUp();
    // An offscreen window never has the focus SDL otherwise wants before it reports pad input.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  }
  void TearDown() override {
    Pull();
    RealGameTest::TearDown();
  }
  void Plug() {
    padIndex_ = AttachVirtualController();
    ASSERT_GE(padIndex_, 0) << SDL_GetError();
    pad_ = SDL_JoystickOpen(padIndex_);
    ASSERT_NE(pad_, nullptr);
  }
  void Pull() {
    if (pad_ != nullptr) SDL_JoystickClose(pad_);
    if (padIndex_ >= 0) SDL_JoystickDetachVirtual(padIndex_);
    pad_ = nullptr;
    padIndex_ = -1;
  }
  // How far the user's player walks right in `frames` frames with the pad's d-pad (or the
  // keyboard's arrow) held, the input let go afterwards.
  double WalkRight(bool byPad, int frames) {
    Game& g = *game_;
    const int me = g.matchPlayer;
    const double from = g.pX[me];
    if (byPad) SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    else Key(SDLK_RIGHT, true);
    Run(frames);
    const double walked = g.pX[me] - from;
    if (byPad) SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0);
    else Key(SDLK_RIGHT, false);
    Run(4);
    return walked;
  }
  // Brings the user back to the left of the floor, so that each walk has room.
  void BackToTheLeft() {
    Game& g = *game_;
    const int me = g.matchPlayer;
    g.pX[me] = g.pTX[me] = 120;
    Run(2);
  }
  SDL_Joystick* pad_ = nullptr;
  int padIndex_ = -1;
};

TEST_F(PadPullTest, APulledPadHandsTheUserBackToTheKeyboardAtOnceAndBackToThePadWhenPluggedAgain) {
  Game& g = *game_;
  StartQuietCareer(2031);
  ASSERT_FALSE(HasFatalFailure());
  const int me = g.matchPlayer;
  ASSERT_GT(me, 0);
  const std::string strip = "pad_pull";

  Plug();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil(5, [&] { return g.padConnected[1] == 1; })) << "the pad never arrived";
  EXPECT_EQ(g.pGamepad[me], 1) << "the user takes the pad as it arrives";
  BackToTheLeft();
  EXPECT_GT(WalkRight(true, 20), 20) << "the pad walks the user";
  EXPECT_LT(WalkRight(false, 20), 1) << "the keyboard does not while the pad drives";
  Shot(ShotsFolder(strip), "1_pad_in");

  // Pulled with the d-pad held: the keyboard walks the user in the very next frames.
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  Run(3);
  Pull();
  Run(1);
  EXPECT_EQ(g.padConnected[1], 0);
  EXPECT_EQ(g.pGamepad[me], 0) << "the user is back on the keyboard";
  const double coasted = g.pX[me];
  Run(10);
  EXPECT_LT(g.pX[me] - coasted, 1) << "the d-pad held as the pad went does not stay held";
  BackToTheLeft();
  EXPECT_GT(WalkRight(false, 20), 20) << "the keyboard walks the user at once";
  Shot(ShotsFolder(strip), "2_pad_pulled");

  Plug();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil(5, [&] { return g.padConnected[1] == 1; })) << "the pad never came back";
  EXPECT_EQ(g.pGamepad[me], 1);
  BackToTheLeft();
  EXPECT_GT(WalkRight(true, 20), 20) << "the pad walks the user again";
  Shot(ShotsFolder(strip), "3_pad_back");

  // Pulled again, the title and the controls screen show no pad.
  Pull();
  ExitToTitle();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(g.optGamepad, 0);
  EXPECT_EQ(g.optControl, 1);
  Shot(ShotsFolder(strip), "4_title_no_pad");
  g.newScreen = kScreenControls;
  g.screen = kScreenControls;
  DetachHandler(g);
  Redirect(g);
  Run(20);
  Shot(ShotsFolder(strip), "5_controls_no_pad");
  EXPECT_EQ(g.menuVariable[1], "Keyboard");
  EXPECT_EQ(g.menuActive[4], 0) << "no calibration without a pad";
  Plug();
  ASSERT_FALSE(HasFatalFailure());
  Run(20);
  EXPECT_EQ(g.menuVariable[1], "Gamepad");
  EXPECT_EQ(g.menuActive[4], 1);
  Shot(ShotsFolder(strip), "6_controls_pad_back");
}

}  // namespace
