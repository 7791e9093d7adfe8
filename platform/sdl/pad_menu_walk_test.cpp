// The real game on the real SDL backend, walked from its title menu with a virtual game
// controller: the pad takes over the menu as it arrives, its d-pad moves the focus and its
// proceed button opens the focused entry.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/virtual_pad.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

struct PadMenuWalkTest : RealGameTest {
  PadMenuWalkTest() : RealGameTest(600, 400) {}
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
  // Presses or lets go of one button of the virtual pad.
  void Hold(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(pad_, button, down ? 1 : 0);
  }

  int padIndex_ = -1;
  SDL_Joystick* pad_ = nullptr;
};

TEST_F(PadMenuWalkTest, DpadWalksTheTitleMenuAndTheProceedButtonOpensOptions) {
  Game& g = *game_;
  StartGame(g, 2027);
  ASSERT_TRUE(RunUntil(120, [&] { return g.screen == kScreenTitles; })) << "screen " << g.screen;

  padIndex_ = AttachVirtualController();
  ASSERT_GE(padIndex_, 0);
  pad_ = SDL_JoystickOpen(padIndex_);
  ASSERT_NE(pad_, nullptr);
  ASSERT_TRUE(RunUntil(5, [&] { return g.padConnected[1] == 1; })) << "the pad never arrived";
  EXPECT_GT(g.optGamepad, 0) << "an arriving pad takes over the menus";
  ASSERT_EQ(g.foc, 1);

  // The title holds its input for a moment after it opens; let that pass before walking.
  ASSERT_TRUE(RunUntil(30, [&] { return g.gotim > 10 && g.keytim <= 0; }));
  for (int want : {2, 3}) {
    SCOPED_TRACE(testing::Message() << "down to entry " << want);
    Hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    ASSERT_TRUE(RunUntil(3, [&] { return g.foc != want - 1; }));
    EXPECT_EQ(g.foc, want);
    Hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    ASSERT_TRUE(RunUntil(10, [&] { return g.padDown[1] == 0 && g.keytim <= 0; }));
    EXPECT_EQ(g.foc, want) << "a released d-pad leaves the focus where it is";
  }
  EXPECT_EQ(g.screen, kScreenTitles);

  Hold(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_TRUE(RunUntil(5, [&] { return g.screen == kScreenOptions; })) << "screen " << g.screen;
  Hold(SDL_CONTROLLER_BUTTON_A, false);
}

}  // namespace
