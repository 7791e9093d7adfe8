// The user's status on the real SDL backend: the meter over a scene with its bars, a money
// message rising, the user's face blinking and frowning, and the key prompts lit by the keys.
// Pictures go to the shots folder's status/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/real_game_fixture.h"
#include "players/status.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "status";

struct StatusShotsTest : RealGameTest {
  StatusShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder(kStrip), name); }
};

TEST_F(StatusShotsTest, TheMeterMoneyFaceAndPromptsOverAScene) {
  Game& g = *game_;
  OpenTitle(2031);
  ClickBox(1);
  Run(15);
  ClickBox(2);
  ASSERT_TRUE(RunUntil(100, [&] { return g.screen == kScreenEditor && g.gotim > 15; }));
  Tap(SDLK_ESCAPE);
  ASSERT_TRUE(RunUntil(1500, [&] { return g.screen == kScreenGame && g.gotim > 30; }));
  ASSERT_TRUE(RunUntil(900, [&] { return g.matchPromo == 0 && !InductionPending(); }));
  const int me = g.matchPlayer;
  ASSERT_GT(me, 0);
  ASSERT_NE(g.meterClip, 0);
  EXPECT_EQ(g.no_keys, 11) << "a desktop player on the keyboard gets the key prompts";

  // The meter: health dropping, an injury flickering, an urge running.
  g.pHealth[me] = 4500;
  g.pMind[me] = 6000;
  g.pToiletTim[me] = 380;
  Run(3);
  Shot("meter_easing");
  Run(40);
  Run(20);
  EXPECT_EQ(g.pShowHealth[me], g.pHealth[me]) << "the bar lands on the true value";
  Shot("meter");
  EXPECT_TRUE(WholeOnStage(g.meterClip)) << "the meter is drawn whole over the scene";

  // Money rising over the user.
  EarnMoney(g, 1500);
  for (int i = 0; i < 3; ++i) {
    Run(i == 0 ? 1 : 12);
    Shot("money" + std::to_string(i));
  }

  // The face: open, blinking, frowning.
  g.pFoc[me] = 0;
  Run(2);
  Shot("face_open");
  g.pBlinkTim[me] = 6;
  Run(2);
  Shot("face_blink");
  g.pAnger[me] = me;
  g.pBlinkTim[me] = 0;
  g.pSpeaking[me] = 1;
  Run(1);
  Shot("face_frown");
  g.pAnger[me] = 0;
  g.pBlood[me] = 3;
  Run(2);
  Shot("face_blood");

  // The key prompts: an arrow and the attack key held together.
  Key(SDLK_LEFT, true);
  Key(SDLK_a, true);
  Run(4);
  EXPECT_EQ(g.keyMessage, "Attack (High)");
  Shot("prompts");
  for (int k = 1; k <= g.no_keys; ++k) EXPECT_TRUE(WholeOnStage(g.gKey[static_cast<size_t>(k)])) << "key prompt " << k;
  Key(SDLK_LEFT, false);
  Key(SDLK_a, false);
  Run(4);
}

}  // namespace
