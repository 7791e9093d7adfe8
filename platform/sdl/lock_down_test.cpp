// Lock-down on the real SDL backend: an inmate loiters on his block's landing at 21:59; at 22:00
// the tannoy slides in and calls every inmate to his cell, slides out again, and a warden walks up
// and orders the user back to his cell. Pictures go to the shots folder's orders/ strip for looking
// at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "characters/relationships.h"
#include "characters/relocation.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "shell/text.h"

namespace {

constexpr int kLockDown = 5, kBackToTheBlock = 309, kBackToTheCell = 311;

struct LockDownTest : RealGameTest {
  LockDownTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder("orders"), name); }
  // Turns down any choice put to the user, so whoever comes up to talk has his say and goes.
  void SayNo() {
    Game& g = *game_;
    if (g.matchPromo != 0 && g.negStage == 1 && g.negVerdict == 0 && g.promoTim > 10) g.negVerdict = -1;
  }
};

TEST_F(LockDownTest, AtTenTheTannoyCallsTheInmatesInAndAWardenSendsTheUserToHisCell) {
  Game& g = *game_;
  OpenTitle(3131);
  StartNewCareer();
  ExitToTitle();

  // The user on the landing of his own block, well away from his cell, with the first warden of
  // the roster (who always joins the scene) a few steps off, looking at him.
  const int u = g.gamChar;
  const int block = g.charHome[u];
  ASSERT_TRUE(block >= 1 && block <= 4) << "an inmate lives in a cell block";
  const int x = (g.charCell[u] - 1) % 6 < 3 ? 1900 : 500;  // across the block from his cell
  RelocateChar(g, u, block, x, 400);
  g.charDir[u] = 1;
  g.charAnim[u] = 0;
  int warden = 0;
  for (int c = 1; c <= kMaxChars && warden == 0; ++c) {
    if (g.charRole[c] == kRoleWarden && g.charDead[c] == 0) warden = c;
  }
  ASSERT_GT(warden, 0);
  RelocateChar(g, warden, block, x + 160, 400);
  g.charDir[warden] = -1;
  g.charAnim[warden] = 0;
  ContinueCareer();
  g.gamDay = 1;  // on the first night the call always comes
  g.gamHours = 21;
  g.gamMins = 59;
  g.gamClock = 0;
  ASSERT_EQ(g.gamLocation, block);
  const int me = g.matchPlayer;
  ASSERT_GT(me, 0);

  // 22:00: the chime, the tannoy sliding in from the left during the blank lead-in.
  ASSERT_TRUE(RunUntil(200, [&] { return g.matchPromo == kLockDown && g.promoTim == -4; })) << g.matchPromo;
  EXPECT_EQ(g.gamHours, 22);
  EXPECT_TRUE(g.display.visible[g.gTanoy]);
  EXPECT_LT(g.display.x[g.gTanoy], 0) << "still on its way in";
  Shot("lockdown0_tannoy_slides_in");
  ASSERT_TRUE(RunUntil(100, [&] { return g.promoTim == 60; }));
  EXPECT_DOUBLE_EQ(g.display.x[g.gTanoy], 0) << "in place beside the bubble";
  EXPECT_NE(g.promoLineA.find("22:00"), std::string::npos) << g.promoLineA;
  EXPECT_NE(g.promoLineB.find("cells"), std::string::npos) << g.promoLineB;
  Shot("lockdown1_announcement");
  ASSERT_TRUE(RunUntil(100, [&] { return g.promoEnded == 1 && g.promoTim == -5; }));
  EXPECT_LT(g.display.x[g.gTanoy], 0) << "on its way out";
  Shot("lockdown2_tannoy_slides_out");
  ASSERT_TRUE(RunUntil(20, [&] { return g.matchPromo == 0; }));
  EXPECT_FALSE(g.display.visible[g.gTanoy]);

  // The warden sees an inmate out of his cell after lock-down and comes over to say so. The
  // user stands where he is; anyone else who has something to say is heard out first.
  // He keeps his post a few steps off, his eyes on the user, as a warden on the landing would;
  // everyone else is held on an idle pad, so that nobody else comes over with something to say.
  const int w = FindCharacter(g, warden);
  ASSERT_GT(w, 0) << "the first warden joins the scene";
  for (int p = 1; p <= g.no_plays; ++p) {
    if (p == me || p == w) continue;
    g.pControl[p] = 1;
    g.pGamepad[p] = 4;
  }
  ASSERT_TRUE(RunUntil(4000, [&] {
    SayNo();
    if (g.matchPromo == 0 && (g.pAnim[w] == 0 || g.pAnim[w] == 10)) {
      g.pTX[w] = g.pX[w] = g.pX[me] + 160;
      g.pTY[w] = g.pY[w] - g.optOffsetY;
      g.pDir[w] = -1;
    }
    return (g.matchPromo == kBackToTheCell || g.matchPromo == kBackToTheBlock) && g.promoTim == 60;
  })) << "conversation " << g.matchPromo << " at " << g.gamHours << ":" << g.gamMins;
  EXPECT_EQ(g.matchPromo, kBackToTheCell) << "in his own block the order is his cell";
  EXPECT_EQ(g.pRole[g.promoActor[2]], kRoleWarden);
  EXPECT_NE(g.promoLineB.find("cell " + Dig(g.charCell[u])), std::string::npos) << g.promoLineB;
  Shot("order0_back_to_your_cell");
  const int speaker = g.promoActor[2];
  ASSERT_TRUE(RunUntil(200, [&] { return g.matchPromo == 0; }));
  EXPECT_EQ(g.pAnger[speaker], 0) << "the warden lets it go";
  Run(3);
  Shot("order1_over");
}

}  // namespace
