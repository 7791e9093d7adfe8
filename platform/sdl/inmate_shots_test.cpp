// Inmates' conversations in a real window: a rival gang's pitch, a protection racket, another
// block's claim and an expulsion with the recruit's mugshot, each page and choice pictured into
// the shots folder's inmates/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "conversations/conversations.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

std::string ShotDir() { return ShotsFolder("inmates"); }

struct InmateShotsTest : RealGameTest {
  InmateShotsTest() : RealGameTest(900, 600) {}
  // Runs `promo` from `speaker`, picturing every page and the choice, answering `verdict`.
  void Picture(int speaker, int promo, int verdict, int param = 0) {
    Game& g = *game_;
    const int me = g.matchPlayer;
    g.charPromoVariable[g.pChar[speaker]] = param;
    g.pX[speaker] = g.pX[me] + 120;
    TriggerPromo(g, speaker, me, promo);
    EXPECT_TRUE(PictureTalk(ShotDir(), std::to_string(promo), verdict)) << promo;
  }
};

TEST_F(InmateShotsTest, PagesAndChoicesFitTheBubble) {
  Game& g = *game_;
  const auto [me, speaker] = CareerWithInmate(2039);
  ASSERT_GT(speaker, 0);
  ASSERT_TRUE(RunUntil(400, [&] { return g.matchPromo == 0; })) << "the entry announcements finish";
  const int user = g.pChar[me], other = g.pChar[speaker];
  int recruit = 1;
  while (recruit == user || recruit == other) ++recruit;

  g.charGang[user] = 1;
  g.charGang[other] = 3;
  Picture(speaker, 110, -1);

  g.gamBank = 12345;
  Picture(speaker, 135, 1);

  g.gamBank = 4000;
  g.charHome[other] = g.charHome[user] == 1 ? 3 : 1;
  Picture(speaker, 150, -1);

  g.charGang[user] = g.charGang[other] = g.charGang[recruit] = 5;
  Picture(speaker, 130, 0, recruit);
  EXPECT_EQ(g.charGang[user], 0) << "thrown out";
}

}  // namespace
