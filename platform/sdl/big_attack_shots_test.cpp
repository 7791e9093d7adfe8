// Big blows on the real SDL backend, played with the keyboard: a running flying kick, a swing of
// a baseball bat, a pistol shot across the floor with its flash, and a stomp on an inmate lying
// on the floor. Each picture goes to the shots folder's bigatk/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "animation/animation_step.h"
#include "objects/object_tables.h"
#include "objects/scene_weapons.h"
#include "objects/weapon_handling.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "bigatk";

struct BigAttackShotsTest : RealGameTest {
  BigAttackShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder(kStrip), name); }

  // Into the first scene with the user and one computer inmate squared up in the open, the
  // inmate `gap` ahead and everybody else sent off to the far ends.
  void SetUpScene(double gap) {
    Game& g = *game_;
    OpenTitle(2033);
    StartNewCareer();
    me_ = g.matchPlayer;
    ASSERT_GT(me_, 0);
    for (int v = 1; v <= g.no_plays; ++v) {
      if (v != me_ && g.pRole[v] == kRoleInmate && g.pControl[v] == 0 && g.pActive[v] > 0) inmate_ = v;
    }
    ASSERT_GT(inmate_, 0);
    fightX_ = g.arenaWidth / 2;
    fightY_ = (g.arenaHorizon + g.arenaHeight) / 2;
    SendOthersAway(me_, inmate_, 0);
    PlaceForFight(me_, fightX_ - gap / 2, 1);
    PlaceForFight(inmate_, fightX_ + gap / 2, -1);
    // The inmate is held on an idle pad, so the computer does not make it fight back.
    g.pControl[inmate_] = 1;
    g.pGamepad[inmate_] = 4;
    g.pFoc[me_] = inmate_;
  }
  // A new object of `type` put straight into the user's hand.
  void Arm(int type) {
    Game& g = *game_;
    CreateWeapon(g, type, 0, g.pX[me_], g.pY[me_] - 40, g.pGround[me_], 1);
    SnatchWeapon(g, me_, 0, g.no_weaps);
    Run(2);
    ASSERT_EQ(g.pHolding[me_], g.no_weaps);
  }
  // The attack key held with the right arrow until the user winds up `code`, kept held `frames`
  // more frames and pictured as `name`, then let go.
  void WindUp(int code, int frames, const std::string& name) {
    Game& g = *game_;
    Key(SDLK_RIGHT, true);
    Key(SDLK_a, true);
    ASSERT_TRUE(RunUntil(10, [&] { return g.pAnim[me_] == code; })) << "the user is in state " << g.pAnim[me_];
    Run(frames);
    Shot(name);
    Key(SDLK_a, false);
    Key(SDLK_RIGHT, false);
  }
  // Runs until the user's code is `code` at tick `tick` or later.
  bool ReachTick(int code, int tick) {
    Game& g = *game_;
    return RunUntil(200, [&] { return g.pAnim[me_] == code && g.pAnimTim[me_] >= tick; });
  }

  int me_ = 0, inmate_ = 0;
};

TEST_F(BigAttackShotsTest, ARunningFlyingKick) {
  SetUpScene(360);
  Game& g = *game_;
  g.charAttack[g.pChar[me_]][4] = 10;  // the running attack is the flying kick
  Run(4);
  Shot("run0_squared_up");
  Key(SDLK_z, true);
  Key(SDLK_RIGHT, true);
  ASSERT_TRUE(RunUntil(60, [&] { return g.pX[me_] > g.pX[inmate_] - 130; }));
  Shot("run1_running");
  const double health = g.pHealth[inmate_];
  Key(SDLK_a, true);
  Run(1);
  Key(SDLK_a, false);
  Key(SDLK_z, false);
  Key(SDLK_RIGHT, false);
  ASSERT_TRUE(ReachTick(1110, 103)) << "the user is in state " << g.pAnim[me_];
  Shot("run2_leap");
  ASSERT_TRUE(RunUntil(20, [&] { return g.pAnim[inmate_] == 60 || g.pAnimTim[me_] >= 109; }));
  Run(1);
  Shot("run3_kick");
  EXPECT_LT(g.pHealth[inmate_], health) << "the kick lands";
  Run(3);
  Shot("run4_landing");
  ASSERT_TRUE(RunUntil(60, [&] { return g.pAnim[me_] != 1110; }));
  Run(3);
  Shot("run5_after");
}

TEST_F(BigAttackShotsTest, ASwingOfABaseballBat) {
  SetUpScene(70);
  Game& g = *game_;
  Arm(kWeapBaseballBat);
  Shot("bat0_armed");
  WindUp(1193, 3, "bat1_wind_up");
  ASSERT_TRUE(ReachTick(1193, 102));
  Shot("bat2_swing");
  const double health = g.pHealth[inmate_];
  ASSERT_TRUE(RunUntil(8, [&] { return g.pAnim[inmate_] == 60 || g.pAnimTim[me_] >= 106; }));
  Shot("bat3_contact");
  EXPECT_LT(g.pHealth[inmate_], health) << "the bat lands";
  Run(3);
  Shot("bat4_follow_through");
}

TEST_F(BigAttackShotsTest, APistolShotAcrossTheFloor) {
  SetUpScene(300);
  Game& g = *game_;
  Arm(kWeapGun);
  Shot("gun0_armed");
  WindUp(1181, 2, "gun1_aim");
  ASSERT_TRUE(ReachTick(1181, 102));  // the frame of the bang has run
  Shot("gun2_bang");
  EXPECT_GT(g.weapShoot[g.pHolding[me_]], 0) << "the muzzle flashes";
  ASSERT_TRUE(RunUntil(4, [&] { return g.pAnim[inmate_] == 60; })) << "the bullet finds the inmate";
  Shot("gun3_hit");
  Run(3);
  Shot("gun4_recoil");
  Run(8);
  Shot("gun5_after");
}

TEST_F(BigAttackShotsTest, AStompOnALyingInmate) {
  SetUpScene(50);
  Game& g = *game_;
  g.charCrush[g.pChar[me_]][2] = 1;  // the plain stomp
  ChangeAnim(g, inmate_, kAnimLyingBack);
  g.pAnimFrame[inmate_] = 54;
  g.pDT[inmate_] = 400;
  Run(6);
  Shot("stomp0_lying");
  // The attack key held: the knee stays up until it is let go.
  const double health = g.pHealth[inmate_];
  WindUp(1201, 4, "stomp1_knee_up");
  ASSERT_TRUE(ReachTick(1201, 103));
  Shot("stomp2_stamp");
  EXPECT_LT(g.pHealth[inmate_], health) << "the stomp lands";
  Run(4);
  Shot("stomp3_after");
}

}  // namespace
