// A fight on the real SDL backend: the user's character punches a computer inmate in front of a
// warden with the keyboard, the inmate staggers, goes down and gets up again, and the warden who
// saw it raises the warrant. Pictures go to the shots folder's strikes/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "strikes";
constexpr int kCrimeAssault = 9, kCrimeWounding = 11;

struct StrikeShotsTest : RealGameTest {
  StrikeShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder(kStrip), name); }
  // Runs until the user stands or walks again. A sharp inmate may catch a punch and take the
  // user into a move or a hold, and lets go by its grapple button as a player at its pad would;
  // the warden may step in and hold the user until it breaks free. A user left down on the floor
  // holds the grapple key until it stands up, as a player at the keys would.
  bool UntilFree(int me, int inmate, int limit) {
    Game& g = *game_;
    bool rising = false;
    const bool free = RunUntil(limit, [&] {
      g.padButtonS[kInmatePad] = g.pGrappler[me] == inmate ? 1 : 0;
      const bool down = g.pAnim[me] >= 90 && g.pAnim[me] <= 96;
      if (down != rising) Key(SDLK_s, down);
      rising = down;
      return g.pAnim[me] == 0 || g.pAnim[me] == 10;
    });
    g.padButtonS[kInmatePad] = 0;
    if (rising) Key(SDLK_s, false);
    return free;
  }
  static constexpr int kInmatePad = 4;
  static constexpr int kBystanderPad = 3;
};

TEST_F(StrikeShotsTest, AnInmatePunchedBeforeAWardenStaggersFallsRisesAndTheWardenRaisesTheWarrant) {
  Game& g = *game_;
  OpenTitle(2033);
  StartNewCareer();
  const int me = g.matchPlayer;
  ASSERT_GT(me, 0);
  const int inmate = ComputerPlayer(me, kRoleInmate);
  const int warden = ComputerPlayer(me, kRoleWarden);
  ASSERT_GT(inmate, 0) << "an inmate shares the first scene";
  ASSERT_GT(warden, 0) << "the first warden always joins";
  // Both of the user's upper strikes are the plain punch.
  g.charAttack[g.pChar[me]][0] = g.charAttack[g.pChar[me]][1] = 1;
  ASSERT_EQ(g.gamWarrant, 0);

  // The three stand on one line in the open: the inmate just ahead of the user, the warden
  // further on, looking at them both. Everyone else is sent off to the far end.
  StageFight(me, inmate, warden);
  // The bystanders wait on an idle pad, so none takes the inmate's side and wrestles the user off it.
  for (int v = 1; v <= g.no_plays; ++v) {
    if (v == me || v == inmate || v == warden) continue;
    g.pControl[v] = 1;
    g.pGamepad[v] = kBystanderPad;
  }
  const auto place = [&](int v, double at, int dir) { PlaceForFight(v, at, dir); };
  g.pFoc[me] = inmate;
  // Until it is down the inmate is held on an idle pad, so the computer does not make it hit
  // back; the warden stays the computer's, as only computer players witness.
  g.pControl[inmate] = 1;
  g.pGamepad[inmate] = kInmatePad;
  Run(4);
  Shot("strike0_squared_up");

  // The first punch that lands (a sharp inmate may catch one): the wind-up, the fist out, the
  // inmate rocked back.
  bool landed = false;
  for (int tries = 0; tries < 10 && !landed; ++tries) {
    ASSERT_TRUE(UntilFree(me, inmate, 600)) << "the user is in state " << g.pAnim[me];
    place(me, g.pX[inmate] - 60, 1);
    g.pFoc[me] = inmate;
    Punch();
    Shot("strike1_wind_up");
    landed = RunUntil(20, [&] { return g.pAnim[inmate] == 60 || g.pAnim[me] != 1001; }) && g.pAnim[inmate] == 60;
  }
  ASSERT_TRUE(landed) << "the punch lands";
  EXPECT_EQ(g.pAnim[me], 1001);
  Shot("strike2_punch_lands");
  Run(3);
  Shot("strike3_staggers");
  EXPECT_EQ(g.pAttacker[inmate], me);

  // More punches until the inmate goes down. Meanwhile the warden only watches: he is held on an
  // idle pad too, so that he neither breaks the fight up nor reports it before it is over.
  g.pControl[warden] = 1;
  g.pGamepad[warden] = kInmatePad - 1;
  // More punches until the inmate goes down: it lies on the floor, or a stumble leaves it groggy
  // on its knees. A stumble it catches itself from takes another punch.
  const auto lying = [&] { const int a = g.pAnim[inmate]; return a == 90 || a == 91 || a == 96; };
  bool down = false;
  for (int tries = 0; tries < 30 && !down; ++tries) {
    ASSERT_TRUE(UntilFree(me, inmate, 600)) << "the user is in state " << g.pAnim[me] << ", conversation " << g.matchPromo;
    g.pX[inmate] = g.pX[me] + 55;  // it keeps within reach
    g.pDir[me] = 1;
    Punch();
    if (!RunUntil(25, [&] { return g.pAnim[inmate] >= 70 && g.pAnim[inmate] <= 73; })) continue;
    Shot("strike4_knocked_down");
    down = RunUntil(40, lying);
  }
  ASSERT_TRUE(down) << "the inmate is knocked down";
  g.pControl[inmate] = 0;  // the computer gets it up again
  g.pControl[warden] = 0;
  g.pGamepad[warden] = 0;
  Run(4);
  Shot("strike5_down");
  // It gets up: it rises, or it fights its way up from the floor with a ground attack.
  const auto standing = [&] { return g.pAnim[inmate] == 0 || g.pAnim[inmate] == 10; };
  ASSERT_TRUE(RunUntil(600, [&] { return (g.pAnim[inmate] >= 95 && g.pAnim[inmate] <= 97) || standing(); }))
      << "it gets up";
  Run(6);
  Shot("strike6_rising");
  ASSERT_TRUE(RunUntil(300, standing));
  Run(2);
  Shot("strike7_back_up");

  // The warden sees the user punch the computer's inmate, and sooner or later the warrant goes up.
  PunchUntilWanted(me, inmate, warden, warden, 150);
  // Assault, or grievous bodily harm once the inmate bleeds.
  EXPECT_TRUE(g.gamWarrant == kCrimeAssault || g.gamWarrant == kCrimeWounding) << g.gamWarrant;
  Shot("strike8_warrant");
}

}  // namespace
