// The real game on the real SDL backend: the user reaches down to an inmate lying on the floor,
// kneels at its feet and locks it in a figure four; puts it in a camel clutch until it taps out;
// and mounts it and rains punches down. Each step is pictured to the shots folder's ground/ strip
// for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "animation/animation_step.h"
#include "grapple/move_execution.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "ground";
constexpr int kFigureFour = 3;  // the legs side's list index of the figure four leglock

struct GroundShotsTest : RealGameTest {
  GroundShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder(kStrip), name); }
  // Runs frames until the user's code is `code` past `tick` (or has left it), then pictures it.
  void ShotAt(const std::string& name, int code, int tick) {
    Game& g = *game_;
    ASSERT_TRUE(RunUntil(300, [&] { return g.pAnim[me_] == code && g.pAnimTim[me_] > tick; }))
        << name << ": code " << g.pAnim[me_] << " tick " << g.pAnimTim[me_];
    Shot(name);
  }
  // A new career with the user mid-floor and an inmate on the floor ahead of it. The inmate is
  // made as dull and weak as anyone may be, so it seldom fights back, and the user is left to
  // the computer's hand so that its ground moves are drawn for it.
  void SetUpPair() {
    Game& g = *game_;
    std::tie(me_, inmate_) = CareerWithInmate(2033);
    ASSERT_GT(inmate_, 0) << "an inmate shares the user's place";
    for (int s : {2, 3, 4}) SetStat(inmate_, s, 50);
    SetStat(me_, 2, 99);
    SetStat(me_, 3, 99);
    g.pControl[me_] = 0;
    g.pAnger[me_] = inmate_;
    Run(40);
  }
  // The inmate lying on its back `gap` ahead of the user, its feet toward the user or its head,
  // held there while the camera comes over.
  void LayDown(double gap, bool feetToUser) {
    for (int i = 0; i < 30; ++i) {
      Place(gap, feetToUser);
      Run(1);
    }
    Place(gap, feetToUser);
  }
  void Place(double gap, bool feetToUser) {
    Game& g = *game_;
    g.pGrappling[me_] = g.pGrappler[inmate_] = g.pGrappling[inmate_] = g.pGrappler[me_] = 0;
    ChangeAnim(g, me_, kAnimIdle);
    g.pDir[me_] = 1;
    g.pTX[me_] = g.pX[me_] = g.arenaWidth / 2.0 - 60;
    g.pTY[me_] = g.pY[me_] - g.optOffsetY;
    // Where a staggered body drifts to goes with it, so that it does not slide back there.
    g.pX[inmate_] = g.pStagger[inmate_] = g.pX[me_] + gap;
    g.pY[inmate_] = g.pGround[inmate_] = g.pY[me_];
    g.pTX[inmate_] = g.pX[inmate_];
    g.pTY[inmate_] = g.pY[inmate_] - g.optOffsetY;
    g.pDir[inmate_] = feetToUser ? -1 : 1;
    g.pStretched[inmate_] = 0;
    g.pHealth[inmate_] = 8000;
    g.pDT[inmate_] = 1000;
    ChangeAnim(g, inmate_, kAnimLyingBack);
    g.pAnimTim[inmate_] = 2;
    g.pSell[inmate_] = 54;
    // Everybody else is sent off to the far end of the place, out of the picture.
    int k = 0;
    for (int v = 1; v <= g.no_plays; ++v) {
      if (v == me_ || v == inmate_) continue;
      g.pX[v] = g.pTX[v] = g.arenaWidth - 40.0 - 30 * k++;
      g.pFoc[v] = g.pAnger[v] = 0;
    }
  }
  int me_ = 0, inmate_ = 0;
};

TEST_F(GroundShotsTest, TheUserGrabsALyingInmateIntoALegLockChokesItOutAndMountsIt) {
  Game& g = *game_;
  SetUpPair();
  const int c = g.pChar[me_];
  for (int slot = 1; slot <= 4; ++slot) g.charGroundMove[c][2][slot] = kFigureFour;

  // The grab: reaching down, stepping round to the feet, kneeling, and the figure four. The
  // inmate may now and then break free or turn a move round: it is then tried again.
  bool locked = false;
  for (int tries = 0; tries < 6 && !locked; ++tries) {
    LayDown(45, true);
    g.pFoc[me_] = inmate_;
    g.pTX[me_] = g.pX[inmate_];
    ChangeAnim(g, me_, kAnimGroundGrab);
    ShotAt("grab1_reach", 400, 100);
    ASSERT_TRUE(RunUntil(20, [&] { return g.pAnim[me_] != 400; }));
    if (g.pAnim[me_] != 401) continue;
    Shot("grab2_beside");
    ASSERT_TRUE(RunUntil(25, [&] { return g.pAnim[me_] != 401; }));
    if (g.pAnim[me_] != 403) continue;
    Run(3);
    Shot("grab3_at_the_feet");
    if (!RunUntil(400, [&] { return g.pAnim[me_] != 403; }) || g.pAnim[me_] != 416) continue;
    ShotAt("leglock1_step_over", 416, 2);
    ShotAt("leglock2_turn", 416, 6);
    ShotAt("leglock3_sit", 416, 10);
    if (!RunUntil(60, [&] { return g.pAnim[me_] == 416 && g.pAnimTim[me_] == 104; })) continue;
    Shot("leglock4_hold");
    if (!RunUntil(30, [&] { return g.pAnim[me_] == 416 && g.pAnimTim[me_] == 114; })) continue;
    Shot("leglock5_bridge");
    locked = true;
  }
  EXPECT_TRUE(locked) << "the figure four held";

  // A submission: the camel clutch from the head, held until the inmate taps out. Its standing
  // is made so low that it gives in within a few seconds.
  bool tapped = false;
  for (int tries = 0; tries < 6 && !tapped; ++tries) {
    LayDown(50, false);
    SetStat(inmate_, 1, -49);
    g.pHealth[inmate_] = 1500;
    ExecuteMove(g, me_, inmate_, 418, 0);
    ShotAt("camel1_roll", 418, 2);
    ShotAt("camel2_sit", 418, 8);
    if (!RunUntil(300, [&] { return std::abs(g.pStretched[inmate_]) == 2 || g.pAnim[me_] != 418; })) continue;
    if (g.pAnim[me_] != 418) continue;
    Run(2);
    Shot("camel3_submits");
    Run(3);
    Shot("camel4_tapping");
    tapped = true;
  }
  EXPECT_TRUE(tapped) << "the camel clutch made the inmate submit";

  // The mount: the user sits astride the inmate's chest and punches, the inmate covering up.
  bool punched = false;
  for (int tries = 0; tries < 6 && !punched; ++tries) {
    LayDown(50, false);
    SetStat(inmate_, 1, 75);
    g.pHealth[inmate_] = 8000;
    ExecuteMove(g, me_, inmate_, 424, 0);
    ShotAt("mount1_astride", 424, 4);
    if (!RunUntil(60, [&] { return g.pAnim[me_] == 424 && g.pAnimTim[me_] == 101; })) continue;
    Shot("mount2_wind_up");
    if (!RunUntil(120, [&] { return g.pAnim[me_] == 424 && g.pAnimTim[me_] == 201; })) continue;
    Shot("mount3_swing");
    if (!RunUntil(3, [&] { return g.pAnim[me_] == 424 && g.pAnimTim[me_] == 203; })) continue;
    Shot("mount4_punch");
    if (!RunUntil(300, [&] { return g.pAnim[me_] == 425 && g.pAnimTim[me_] == 105; })) continue;
    Shot("mount5_choke");
    punched = true;
  }
  EXPECT_TRUE(punched) << "the punches landed and the choke followed";
}

}  // namespace
