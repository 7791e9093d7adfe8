// The real game on the real SDL backend: the user whips an inmate off across the floor, body
// slams it, puts it in a sleeper hold until it taps out, and shakes hands with a friend. Each
// step is pictured to the shots folder's holds/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "animation/animation_step.h"
#include "grapple/move_execution.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "holds";

struct HoldShotsTest : RealGameTest {
  HoldShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder(kStrip), name); }
  // Runs frames until the user's move reaches `tick`, then pictures the stage.
  void ShotAt(const std::string& name, int code, int tick) {
    Game& g = *game_;
    ASSERT_TRUE(RunUntil(60, [&] { return g.pAnim[me_] != code || g.pAnimTim[me_] > tick; })) << name;
    Shot(name);
  }
  // A new career with the user mid-floor and an inmate just ahead of it, facing it. The inmate
  // is made as dull and clumsy as anyone may be, so it seldom fights back.
  void SetUpPair() {
    std::tie(me_, inmate_) = CareerWithInmate(2031);
    ASSERT_GT(inmate_, 0) << "an inmate shares the user's place";
    Place(80);
    SetStat(inmate_, 3, 50);
    SetStat(inmate_, 4, 50);
    SetStat(me_, 3, 99);  // and held too cleverly to slip out
    Run(40);  // the camera follows the user over
  }
  // The user facing right with the inmate `gap` ahead, facing back, nobody else near.
  void Place(double gap) { FaceOff(me_, inmate_, gap); }
  int me_ = 0, inmate_ = 0;
};

TEST_F(HoldShotsTest, TheUserWhipsSlamsAndChokesAnInmateAndShakesAFriendsHand) {
  Game& g = *game_;
  SetUpPair();

  // The Irish Whip: the wrist pulled in, the swing about, the inmate sent running. A victim
  // may still reverse or break a move now and then: the move is then tried again.
  for (int tries = 0; tries < 5; ++tries) {
    ASSERT_TRUE(RunUntil(600, [&] { return g.pAnim[inmate_] == 0 && g.pAnimTim[inmate_] > 0; }));
    Place(80);
    ExecuteMove(g, me_, inmate_, 210, 0);
    ShotAt("whip1_pull", 210, 1);
    ShotAt("whip2_swing", 210, 4);
    ShotAt("whip3_sent", 210, 6);
    ASSERT_TRUE(RunUntil(10, [&] { return g.pAnim[me_] == 0 || g.pAnim[me_] == -1; }));
    if (g.pAnim[inmate_] == 10) break;
  }
  EXPECT_EQ(g.pAnim[inmate_], 10) << "the inmate runs off";
  Run(12);
  Shot("whip4_running");

  // The Body Slam: scooped, hoisted upside down, turned flat and dropped on its back.
  for (int tries = 0; tries < 5; ++tries) {
    ASSERT_TRUE(RunUntil(600, [&] { return g.pAnim[inmate_] == 0 && g.pAnimTim[inmate_] > 0; }));
    Place(50);
    ExecuteMove(g, me_, inmate_, 211, 0);
    ShotAt("slam1_scoop", 211, 4);
    ShotAt("slam2_hoist", 211, 10);
    ShotAt("slam3_over", 211, 16);
    ShotAt("slam4_down", 211, 20);
    ASSERT_TRUE(RunUntil(20, [&] { return g.pAnim[me_] != 211; }));
    if (g.pAnim[inmate_] >= 50 && g.pAnim[inmate_] <= 55) break;
  }
  EXPECT_GE(g.pAnim[inmate_], 50);
  Shot("slam5_lying");

  // The sleeper hold, held until the inmate taps out. Its standing is made so low that the
  // submission comes within a few seconds.
  ASSERT_TRUE(RunUntil(600, [&] { return g.pAnim[inmate_] == 0 && g.pAnimTim[inmate_] > 0; }));
  Place(40);
  SetStat(inmate_, 1, -49);
  g.pHealth[inmate_] = 1500;
  ExecuteMove(g, me_, inmate_, 224, 0);
  ShotAt("sleeper1_setup", 224, 4);
  ShotAt("sleeper2_hold", 224, 105);
  // Now and then the hold passes down to the ground, which is not played here: hold again.
  for (int tries = 0; tries < 5 && std::abs(g.pStretched[inmate_]) != 2; ++tries) {
    if (g.pAnim[me_] != 224) ExecuteMove(g, me_, inmate_, 224, 3);
    RunUntil(200, [&] { return std::abs(g.pStretched[inmate_]) == 2 || g.pAnim[me_] != 224; });
  }
  ASSERT_EQ(std::abs(g.pStretched[inmate_]), 2);
  ASSERT_EQ(g.pAnim[me_], 224);
  Run(2);
  Shot("sleeper3_submits");
  Run(3);
  Shot("sleeper4_tapping");

  // A handshake with a friend, pumped up and down.
  g.pGrappling[me_] = g.pGrappler[inmate_] = 0;
  ChangeAnim(g, me_, kAnimIdle);
  ChangeAnim(g, inmate_, kAnimIdle);
  g.pStretched[inmate_] = 0;
  g.pHealth[inmate_] = 8000;
  g.pAnger[inmate_] = g.pAnger[me_] = 0;
  Run(10);
  Place(80);
  g.charRelationship[g.pChar[me_]][g.pChar[inmate_]] = g.charRelationship[g.pChar[inmate_]][g.pChar[me_]] = 1;
  ExecuteMove(g, me_, inmate_, 202, 0);
  g.pWalkTim[me_] = 0;
  ShotAt("handshake1_low", 202, 3);
  ShotAt("handshake2_up", 202, 8);
}

}  // namespace
