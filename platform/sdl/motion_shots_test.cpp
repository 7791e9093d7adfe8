// The real game on the real SDL backend with objects in motion: the user takes a steel chair,
// carries it and throws it at an inmate, who goes down; a blast with its fireball and smoke; a
// puddle swept away. Each picture goes under /work/wt/shots/motion/ for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "animation/animation_step.h"
#include "objects/effects.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

const char* const kShotDir = "/work/wt/shots/motion";

struct MotionShotsTest : RealGameTest {
  MotionShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(kShotDir, name); }
};

TEST_F(MotionShotsTest, TheUserThrowsAChairAtAnInmateThenABlastAndASweptPuddle) {
  Game& g = *game_;
  StartGame(g, 2031);
  ASSERT_TRUE(RunUntil(200, [&] { return g.screen == kScreenTitles; }));
  Run(15);
  StartNewCareer();
  const int me = g.matchPlayer;
  ASSERT_GT(me, 0);
  int inmate = 0;
  for (int v = 1; v <= g.no_plays; ++v) {
    if (v != me && g.pRole[v] == 1 && g.pDead[v] == 0) inmate = v;
  }
  ASSERT_GT(inmate, 0);
  const double x = g.arenaWidth / 2.0 - 100, ground = g.pY[me];
  g.pDir[me] = 1;
  g.pTX[me] = g.pX[me] = x;
  g.pTY[me] = ground - g.optOffsetY;
  // The inmate waits further along, turned to the user, with little balance left.
  g.pTX[inmate] = g.pX[inmate] = x + 190;
  g.pY[inmate] = g.pGround[inmate] = ground;
  g.pTY[inmate] = ground - g.optOffsetY;
  g.pDir[inmate] = -1;
  g.pControl[inmate] = 0;
  g.pAgenda[inmate] = 0;
  CreateWeapon(g, kWeapSteelChair, 0, x + 25, ground - 40, ground, 1);
  const int chair = g.no_weaps;
  Run(40);
  ASSERT_EQ(g.weapY[chair], g.weapGround[chair]) << "the chair has landed";
  Shot("motion1_chair");

  // The pick-up command takes the chair from the floor.
  Key(SDLK_x, true);
  ASSERT_TRUE(RunUntil(6, [&] { return g.pAnim[me] == 44 || g.pAnim[me] == 47; }));
  Key(SDLK_x, false);
  ASSERT_TRUE(RunUntil(6, [&] { return g.pAnimTim[me] >= 5; }));
  Shot("motion2_stoop");
  ASSERT_TRUE(RunUntil(40, [&] { return g.pHolding[me] == chair; }));
  Shot("motion2_taken");
  ASSERT_TRUE(RunUntil(40, [&] { return g.pAnim[me] == 0 || g.pAnim[me] == 10; }));

  // It carries the chair toward the inmate.
  Key(SDLK_RIGHT, true);
  Run(12);
  Shot("motion3_carry");
  ASSERT_TRUE(RunUntil(80, [&] { return g.pX[me] >= x + 100; }));
  Key(SDLK_RIGHT, false);
  Run(6);
  g.pTX[inmate] = g.pX[inmate] = g.pX[me] + 60;
  g.pHP[inmate] = 50;
  Run(2);

  // The throw: wound up, let go, and in flight.
  Key(SDLK_RIGHT, true);
  Key(SDLK_x, true);
  ASSERT_TRUE(RunUntil(10, [&] { return g.pAnim[me] == 46; }));
  Key(SDLK_RIGHT, false);
  Run(3);
  Key(SDLK_x, false);
  ASSERT_TRUE(RunUntil(10, [&] { return g.pAnimTim[me] >= 101; }));
  Shot("motion4_throw");
  ASSERT_TRUE(RunUntil(10, [&] { return g.pHolding[me] == 0; }));
  Run(1);
  Shot("motion5_flight");
  ASSERT_TRUE(RunUntil(20, [&] { return g.pAnim[inmate] == 60 || (g.pAnim[inmate] >= 50 && g.pAnim[inmate] <= 89); }))
      << "the chair hits the inmate";
  Shot("motion6_hit");
  ASSERT_TRUE(RunUntil(60, [&] { return g.pAnim[inmate] >= 50 && g.pAnim[inmate] <= 99 && g.pAnim[inmate] != 60; }))
      << "the inmate goes down";
  Run(10);
  Shot("motion7_down");

  // A fire blast further along: the fireball, then its smoke.
  ASSERT_GT(g.no_explosions, 0);
  const double bx = g.pX[me] + 220;
  CreateExplosion(g, 1, 1, 1, bx, ground - 30, ground);
  Run(3);
  Shot("motion8_blast");
  Run(5);
  Shot("motion9_fireball");
  Run(4);
  Shot("motion10_smoke");

  // A beer puddle before the user, swept away by its broom.
  ASSERT_GT(g.no_pools, 0);
  const double px = g.pX[me] + 60 * g.pDir[me];
  CreatePool(g, 4, 0.8, px, g.pGround[me]);
  const int pool = g.poolRotor;
  g.poolAlpha[pool] = 0.75;
  g.poolSizeX[pool] = g.poolSizeY[pool] = 0.8;
  Run(2);
  Shot("motion11_puddle");
  const int bank = g.gamBank;
  int frames = 0;
  while (g.poolState[pool] == 1 && frames < 200) {
    CleanPuddles(g, me, px, g.pGround[me]);
    Run(1);
    ++frames;
    if (frames == 30) Shot("motion12_sweeping");
  }
  EXPECT_EQ(g.poolState[pool], 0);
  EXPECT_EQ(g.gamBank, bank + 5);
  Shot("motion13_swept");
}

}  // namespace
