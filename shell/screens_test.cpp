/*
 * Tests the screen table, the dispatcher and the per-frame counters on a headless game.
 * CountingSetup stands in for a real set-up: it counts its calls in `opened` and runs the
 * prologue, so a test can see both that a screen opened and what its row did.
 */
#include "shell/screens.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"

namespace {

int opened = 0;
void CountingSetup(Game& g) {
  ++opened;
  ScreenPrologue(g, g.screen);
}

struct ScreensTest : GameTest {
  // `opened` is a global shared by the tests, so each one starts it from 0.
  void SetUp() override { opened = 0; }
};

TEST_F(ScreensTest, PrologueFollowsEachScreensRow) {
  struct Case { int code; bool setsScreen, clearsGo, recordsOld, clearsCamera; } cases[] = {
      {-1, true, false, false, true}, {1, true, false, true, true},   {2, false, true, true, true},
      {3, false, true, true, true},   {8, false, true, false, true},  {9, false, true, false, true},
      {50, false, true, true, false}, {60, false, true, true, true},  {61, false, true, true, true},
      {71, false, true, true, true},  {90, false, true, false, true}, {91, false, true, false, true},
  };
  for (const Case& c : cases) {
    g.screen = 77;  // what the leaving screen left behind
    g.oldScreen = 55;
    g.go = 5;
    g.gotim = 40;
    g.keytim = 0;
    g.camX = g.camY = 12;
    ScreenPrologue(g, c.code);
    SCOPED_TRACE(c.code);
    EXPECT_EQ(g.screen, c.setsScreen ? c.code : 77);
    EXPECT_EQ(g.go, c.clearsGo ? 0 : 5);
    EXPECT_EQ(g.gotim, 0);
    EXPECT_EQ(g.keytim, 10);
    // The expected value is `screen` after the prologue: 1 for Titles, which writes its own code
    // first, but the leftover 77 for Options.
    EXPECT_EQ(g.oldScreen, c.recordsOld ? g.screen : 55);
    EXPECT_EQ(g.camX, c.clearsCamera ? 0 : 12);
  }
}

// The map's row does not record, so the game's code survives as the screen to return to.
TEST_F(ScreensTest, SaveAndMapScreensKeepTheSenderAsOldScreen) {
  g.screen = kScreenGame;
  ScreenPrologue(g, kScreenGame);
  g.screen = kScreenMap;
  ScreenPrologue(g, kScreenMap);
  EXPECT_EQ(g.oldScreen, kScreenGame);
}

TEST_F(ScreensTest, RedirectClearsTheClickAndOpensTheScreen) {
  RegisterScreen(g, kScreenOptions, CountingSetup);
  g.screen = kScreenOptions;
  g.cClick = -1;
  Redirect(g);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(g.cClick, 0);
  // Shows that the set-up ran its prologue, since Redirect itself never writes `oldScreen`.
  EXPECT_EQ(g.oldScreen, kScreenOptions);
}

TEST_F(ScreensTest, UnknownScreenOpensNothingAndLeavesATrace) {
  RegisterScreen(g, kScreenOptions, CountingSetup);
  // 4, 1000 and -7 have no row; 0 is Loading, which has one but is refused.
  for (int code : {4, 0, 1000, -7}) {
    g.screen = code;
    g.cClick = 1;
    Redirect(g);
    EXPECT_EQ(g.cClick, 0);
  }
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(platform.HasTrace("No screen to open for screen #4"));
  EXPECT_FALSE(FindScreen(4));
  EXPECT_STREQ(FindScreen(61)->name, "EditSelect");
}

TEST_F(ScreensTest, OneHandlerAtATimeAndNoneRunsInTheBackground) {
  // Only the address matters here; the handler is never called.
  AttachHandler(g, CountingSetup);
  EXPECT_EQ(g.screenHandler, &CountingSetup);
  DetachHandler(g);
  EXPECT_EQ(g.screenHandler, nullptr);
  g.keytim = 2;
  g.gotim = 0;
  g.screenPaused = 1;
  EXPECT_FALSE(ScreenFrameBegins(g));
  EXPECT_EQ(g.gotim, 0);
  g.screenPaused = 0;
  EXPECT_TRUE(ScreenFrameBegins(g));
  EXPECT_TRUE(ScreenFrameBegins(g));
  EXPECT_TRUE(ScreenFrameBegins(g));
  // Three frames count `keytim` from 2 to 1 to 0 and then hold it there, while `gotim` reaches 3.
  EXPECT_EQ(g.keytim, 0);
  EXPECT_EQ(g.gotim, 3);
}

}  // namespace
