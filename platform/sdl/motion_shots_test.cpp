// The real game on the real SDL backend with objects in motion: the user takes a steel chair,
// carries it and throws it at an inmate, who goes down; a blast with its fireball and smoke; a
// puddle swept away. Each picture goes to the shots folder's motion/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "animation/animation_step.h"
#include "objects/effects.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "objects/weapon_handling.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "motion";

struct MotionShotsTest : RealGameTest {
  MotionShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder(kStrip), name); }
};

TEST_F(MotionShotsTest, TheUserThrowsAChairAtAnInmateThenABlastAndASweptPuddle) {
  Game& g = *game_;
  OpenTitle(2031);
  StartNewCareer();
  const int me = g.matchPlayer;
  ASSERT_GT(me, 0);
  int inmate = 0;
  for (int v = 1; v <= g.no_plays; ++v) {
    if (v != me && g.pRole[v] == 1 && g.pDead[v] == 0 && g.pActive[v] > 0) inmate = v;
  }
  ASSERT_GT(inmate, 0);
  // The open stretch of floor with the fewest things on it: no furniture in the way of the walk
  // and the throw, and no other object within the user's reach to pick up instead.
  const double ground = (g.arenaHorizon + g.arenaHeight) / 2;
  double x = 0;
  int best = 1 << 30;
  for (double at = 150; at + 350 < g.arenaWidth; at += 10) {
    int crowd = 0;
    for (int v = 1; v <= g.no_items; ++v) {
      crowd += g.iX[v] > at - 120 && g.iX[v] < at + 380 && std::fabs(g.iGround[v] - ground) < 100;
    }
    for (int w = 1; w <= g.no_weaps; ++w) {
      crowd += g.weapHolder[w] == 0 && g.weapX[w] > at - 200 && g.weapX[w] < at + 380 &&
               std::fabs(g.weapGround[w] - ground) < 150;
    }
    if (crowd < best || (crowd == best && std::fabs(at + 100 - g.arenaWidth / 2) < std::fabs(x + 100 - g.arenaWidth / 2))) {
      best = crowd;
      x = at;
    }
  }
  ASSERT_EQ(best, 0) << "a clear stretch of floor";
  // Everyone else is sent off to the far ends and held on idle pads, so nobody walks into the
  // picture, picks a fight or sees a crime.
  for (int v = 1; v <= g.no_plays; ++v) {
    if (v == me || v == inmate) continue;
    g.pX[v] = g.pTX[v] = x > g.arenaWidth / 2 ? 40 : g.arenaWidth - 40;
    g.pControl[v] = 1;
    g.pGamepad[v] = 4;
  }
  const auto place = [&](int v, double at, int dir) {
    g.pX[v] = g.pStagger[v] = g.pTX[v] = at;
    g.pY[v] = g.pGround[v] = ground;
    g.pTY[v] = ground - g.optOffsetY;
    g.pDir[v] = dir;
    g.pPlatform[v] = 0;
  };
  place(me, x, 1);
  // The inmate waits further along, turned to the user, held on an idle pad so the computer
  // neither walks it off nor makes it come at the user before the throw.
  place(inmate, x + 190, -1);
  g.pControl[inmate] = 1;
  g.pGamepad[inmate] = 4;
  // The chair is tossed up beside the user as a new object is, and lands within its reach.
  const int chair = CreateWeapon(g, kWeapSteelChair, 0, x + 25, ground - 40, ground, 1);
  ASSERT_GT(chair, 0);
  g.weapFlight[chair] = 0;
  // Landed: at rest, on the floor or within half its weight above it, where gravity leaves it.
  const auto landed = [&] {
    const double above = g.weapGround[chair] - g.weapY[chair];
    return g.weapGravity[chair] == 0 && above >= 0 && above <= g.weapWeight[g.weapType[chair]] / 2.0;
  };
  ASSERT_TRUE(RunUntil(200, landed)) << "the chair has landed";
  Run(10);
  ASSERT_TRUE(landed()) << "the chair stays where it landed";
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
  place(inmate, g.pX[me] + 90, -1);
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

  // A beer puddle before the user, swept away by the broom it takes up: a broom's sweep clears
  // the floor 60 in front of the sweeper, on its floor line.
  ASSERT_GT(g.no_pools, 0);
  ASSERT_TRUE(RunUntil(60, [&] { return g.pAnim[me] == 0; }));
  const int broom = CreateWeapon(g, kWeapBroom, 0, g.pX[me], g.pGround[me], g.pGround[me], 1);
  ASSERT_GT(broom, 0);
  SnatchWeapon(g, me, 0, broom);
  const double px = g.pX[me] + 60 * g.pDir[me];
  CreatePool(g, 4, 0.8, px, g.pGround[me]);
  const int pool = g.poolRotor;
  g.poolAlpha[pool] = 0.75;
  g.poolSizeX[pool] = g.poolSizeY[pool] = 0.8;
  Run(2);
  Shot("motion11_puddle");
  const int bank = g.gamBank;
  // Every puddle swept pays, the fight's own blood among them.
  const auto puddles = [&] {
    int n = 0;
    for (int q = 1; q <= kMaxEffects; ++q) n += g.poolState[q] == 1 ? 1 : 0;
    return n;
  };
  const int before = puddles();
  int frames = 0;
  while (g.poolState[pool] == 1 && frames < 200) {
    CleanPuddles(g, me, px, g.pGround[me]);
    Run(1);
    ++frames;
    if (frames == 30) Shot("motion12_sweeping");
  }
  EXPECT_EQ(g.poolState[pool], 0);
  EXPECT_EQ(g.gamBank, bank + 5 * (before - puddles()));
  Shot("motion13_swept");
}

}  // namespace
