// The real game on the real SDL backend: the user's character grabs an inmate with the grapple key,
// lunging into a tie-up; the inmate reverses the user's move and ties the user up in turn, and the
// user breaks free. Each step is pictured to the shots folder's grapple/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "animation/animation_step.h"
#include "grapple/move_catalogue.h"
#include "grapple/move_rolls.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "grapple";

struct GrappleShotsTest : RealGameTest {
  GrappleShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder(kStrip), name); }
  // Runs frames until `done` holds, then pictures the stage.
  template <typename Done>
  void ShotWhen(const std::string& name, int limit, Done done) {
    ASSERT_TRUE(RunUntil(limit, done)) << name;
    Shot(name);
  }
};

TEST_F(GrappleShotsTest, TheUserGrabsAnInmateWhoReversesItAndTheUserBreaksFree) {
  Game& g = *game_;
  OpenTitle(2031);
  StartNewCareer();
  const int me = g.matchPlayer;
  ASSERT_GT(me, 0);
  int inmate = 0;
  for (int v = 1; v <= g.no_plays; ++v) {
    if (v != me && g.pRole[v] == 1 && g.pDead[v] == 0) inmate = v;
  }
  ASSERT_GT(inmate, 0) << "an inmate shares the user's place";
  // Everyone else is sent off to the ends and held on a pad nobody presses, so no bystander
  // takes a side and pulls the two apart.
  for (int v = 1; v <= g.no_plays; ++v) {
    if (v == me || v == inmate) continue;
    g.pX[v] = g.pTX[v] = v % 2 ? 40 : g.arenaWidth - 40;
    g.pControl[v] = 1;
    g.pGamepad[v] = 3;
  }
  // The user stands mid-floor with the inmate just ahead of it, facing it.
  const int dir = 1;
  g.pDir[me] = dir;
  g.pTX[me] = g.pX[me] = g.arenaWidth / 2.0 - 40;
  g.pTY[me] = g.pY[me] - g.optOffsetY;
  g.pTX[inmate] = g.pX[inmate] = g.pX[me] + dir * 80;
  g.pY[inmate] = g.pGround[inmate] = g.pY[me];
  g.pTY[inmate] = g.pY[inmate] - g.optOffsetY;
  g.pDir[inmate] = -dir;
  g.pFoc[me] = inmate;
  // The inmate is held on an idle pad, so the computer does not steer it out of the script.
  g.pControl[inmate] = 1;
  g.pGamepad[inmate] = 4;
  Run(40);  // the camera follows the user over

  // The tie-up's victim may strike its way out by a draw each frame; the draws from here on are
  // fixed, so the strip shows the tie-up whatever the career's start drew before it.
  g.rng.Seed(3);
  // The grapple key held winds the grab up; let go, the user lunges and takes hold.
  Key(SDLK_s, true);
  ShotWhen("grab1_windup", 10, [&] { return g.pAnim[me] == 200 && g.pAnimTim[me] >= 3; });
  EXPECT_EQ(g.pAnimFrame[me], 31);
  Key(SDLK_s, false);
  ShotWhen("grab2_lunge", 10, [&] { return g.pAnimTim[me] >= 102; });
  EXPECT_EQ(g.pGrappling[me], inmate);
  ShotWhen("grab3_grip", 10, [&] { return g.pAnimTim[me] >= 105; });
  ShotWhen("grab4_tieup", 20, [&] { return g.pAnim[me] == 201 && g.pAnimTim[me] >= 8; });
  ShotWhen("grab5_tieup", 20, [&] { return g.pAnim[me] == 201 && g.pAnimTim[me] >= 14; });
  ASSERT_EQ(g.pAnim[me], 201);
  EXPECT_EQ(g.pAnim[inmate], -1);

  // The user goes for its move; the inmate's reversal roll (which the move's own frames make)
  // wins, and the move rewinds into the inmate's tie-up.
  ChangeAnim(g, me, SlotMove(g, g.pChar[me], 2));
  for (int i = 0; i < 1000 && g.pReverse[inmate] == 0; ++i) RiskReversal(g, me, inmate, 3);
  ASSERT_EQ(g.pReverse[inmate], 1);
  // The inmate has no move of its own to start from the tie-up, so the tie-up holds.
  for (int k = 1; k <= 16; ++k) g.charMove[g.pChar[inmate]][k] = -1;
  // A reversed grappler draws a whip one time in 24 a frame, and the whip has no block yet to
  // play: the draws from here on are fixed, so the strip does not hang on the fight before it.
  g.rng.Seed(1);
  ShotWhen("grab6_reversed", 10, [&] { return g.pAnim[inmate] == 201 && g.pAnimTim[inmate] >= 4; });
  EXPECT_EQ(g.pGrappling[inmate], me);
  EXPECT_EQ(g.pAnim[me], -1);
  Run(6);
  Shot("grab7_reversed");

  // The user breaks the hold: both stumble apart with their balance gone.
  const int grappler = g.pGrappler[me];
  ASSERT_EQ(grappler, inmate) << "still held";
  for (int i = 0; i < 1000 && g.pGrappling[inmate] == me; ++i) BreakMove(g, inmate, me, 0, 3);
  ASSERT_EQ(g.pGrappling[inmate], 0);
  EXPECT_EQ(g.pGrappler[me], 0);
  Run(2);
  Shot("grab8_break");
  Run(12);
  Shot("grab9_apart");
  EXPECT_GT(std::fabs(g.pX[me] - g.pX[inmate]), 0);
}

}  // namespace
