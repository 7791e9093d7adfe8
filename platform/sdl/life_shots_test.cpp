// The real game on the real SDL backend: the user's character digs at the floor of its cell with
// a shovel until a tunnel opens, and when the cells lock for the night lies down through the
// pause menu and sleeps to morning, the clock sped through the night. Each step is written to a
// picture in the shots folder's tunnels/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "animation/animation_step.h"
#include "characters/relocation.h"
#include "objects/object_tables.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "tunnels";

struct LifeShotsTest : RealGameTest {
  LifeShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder(kStrip), name); }
};

TEST_F(LifeShotsTest, TheUserDigsInItsCellThenSleepsThroughTheNight) {
  Game& g = *game_;
  OpenTitle(2031);
  StartNewCareer();
  ExitToTitle();

  // The user in a cell of the back row in the evening, a shovel in its hand.
  const int u = g.gamChar;
  const int block = g.charHome[u] >= 1 && g.charHome[u] <= 4 ? g.charHome[u] : 1;
  const int cell = 3;
  RelocateChar(g, u, block, g.cellX[cell] - 60, g.cellY[cell] + 20);
  // Its cellmates are out on the landing, so the cell shows the digger alone.
  for (int c = 1; c <= kMaxChars; ++c) {
    if (c != u && g.charLocation[c] == block && g.charY[c] < 300) RelocateChar(g, c, block, 1200 + c, 420);
  }
  g.charDir[u] = 1;
  g.charAnim[u] = 0;
  g.charHealth[u] = 6000;
  const int w = ++g.weapStock;
  g.stock_weapType[w] = kWeapShovel;
  g.stock_weapLocation[w] = block;
  g.stock_weapY[w] = g.charY[u];
  g.stock_weapHolder[w] = u;
  g.charHolding[u] = w;
  g.gamHours = 21;
  g.gamMins = 0;
  ContinueCareer();
  const int me = g.matchPlayer;
  ASSERT_GT(me, 0);
  ASSERT_GT(g.pHolding[me], 0) << "the shovel is in hand";
  Shot("dig0_cell");

  // Each stroke starts with a press of a shoulder, as a pad's player digs; the hole shows its
  // stage as it deepens.
  const int port = g.pGamepad[me] >= 0 && g.pGamepad[me] <= 4 ? g.pGamepad[me] : 0;
  // A warden would come for the shovel in the open cell, or ask what the user is doing in it, so
  // everyone else waits on an idle pad.
  for (int v = 1; v <= g.no_plays; ++v) {
    if (v == me) continue;
    g.pControl[v] = 1;
    g.pGamepad[v] = port == 3 ? 4 : 3;
  }
  int strokes = 0, shot = 1;
  while ((g.no_tunnels == 0 || g.stock_tunnelStage[g.tunnelStockID[1]] < 7) && strokes < 120) {
    g.padLeftShoulder[port] = 1;
    Run(1);
    g.padLeftShoulder[port] = 0;
    ASSERT_EQ(g.pAnim[me], 110) << "the shoulder starts a stroke";
    ++strokes;
    Run(5);
    if (strokes % 4 == 1) Shot("dig" + std::to_string(shot++) + "_stroke");
    Run(7);
  }
  ASSERT_GT(g.no_tunnels, 0);
  EXPECT_EQ(g.stock_tunnelStage[g.tunnelStockID[1]], 7);
  Shot("dig9_through");

  // A turn away from the hole, then lock-up, then to sleep through the pause menu.
  Key(SDLK_LEFT, true);
  Run(2);
  Key(SDLK_LEFT, false);
  g.gamHours = 21;
  g.gamMins = 58;
  ASSERT_TRUE(RunUntil(400, [&] { return g.gamHours == 22 && g.gamMins >= 2; }));
  Shot("night0_lockup");
  // The lock-down call has its say before anyone can go to sleep.
  ASSERT_TRUE(RunUntil(400, [&] { return g.matchPromo == 0; })) << "conversation " << g.matchPromo;
  Tap(SDLK_p);
  Run(8);
  ASSERT_EQ(g.matchPaused, 1);
  const int shovel = g.pHolding[me];
  const double standX = g.pX[me];
  ClickBox(2);
  ASSERT_TRUE(RunUntil(20, [&] { return g.pAnim[me] == 103; })) << "the pause menu's Sleep lies the user down";
  Run(6);
  Shot("night1_lying_down");
  ASSERT_TRUE(RunUntil(40, [&] { return g.gamSpeedUp > 0; }));
  Shot("night2_asleep");
  const int bed = g.pPlatform[me] > kItemPlatform ? g.pPlatform[me] - kItemPlatform : 0;
  EXPECT_GT(bed, 0) << "asleep on the cell's bed, not on the floor in front of it";
  ASSERT_TRUE(RunUntil(1200, [&] { return g.gamHours == 3; }));
  Shot("night3_small_hours");
  ASSERT_TRUE(RunUntil(1200, [&] { return g.gamHours == 7 && g.gamMins >= 4; }));
  ASSERT_TRUE(RunUntil(400, [&] { return g.matchPromo == 0; })) << "the morning call is over";
  EXPECT_EQ(g.pAnim[me], 104) << "asleep until the user stirs";
  Shot("night4_morning");
  Key(SDLK_RIGHT, true);
  Run(3);
  Key(SDLK_RIGHT, false);
  EXPECT_EQ(g.pAnim[me], 105);
  Run(5);
  Shot("night5_waking");
  ASSERT_TRUE(RunUntil(30, [&] { return g.pAnim[me] == 0; }));
  Run(10);
  Shot("night6_up");
  // The shovel was set down to sleep: the user walks over to it and a press picks it up again.
  EXPECT_EQ(g.pHolding[me], 0) << "nobody sleeps with a shovel in hand";
  const auto walkTo = [&](double x, double y) {
    for (int f = 0; f < 240; ++f) {
      const double dx = x - g.pX[me], dy = y - g.pY[me];
      Key(SDLK_LEFT, dx < -6);
      Key(SDLK_RIGHT, dx > 6);
      Key(SDLK_UP, dy < -4);
      Key(SDLK_DOWN, dy > 4);
      Run(1);
      if (std::abs(dx) <= 6 && std::abs(dy) <= 4) break;
    }
    for (SDL_Keycode k : {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN}) Key(k, false);
    Run(2);
  };
  // Down off the bed first, then over to the shovel.
  Key(SDLK_DOWN, true);
  ASSERT_TRUE(RunUntil(90, [&] { return g.pPlatform[me] == 0 && g.pAnim[me] == 0; })) << "stepped off the bed";
  Key(SDLK_DOWN, false);
  Run(4);
  walkTo(g.weapX[shovel], g.weapY[shovel]);
  Tap(SDLK_x);
  const bool picked = RunUntil(60, [&] { return g.pHolding[me] > 0; });
  ASSERT_TRUE(picked) << "the shovel is picked up again";
  // Back where the night began, but against the back wall behind the bed: walking up into the bed
  // would climb onto it and lie down again.
  g.pX[me] = g.pTX[me] = standX;
  g.pY[me] = g.pGround[me] = g.arenaHorizon + 4;
  g.pTY[me] = g.pY[me] - g.optOffsetY;
  Run(4);
  // Turned away from the hole in the floor, so that the wall is dug clear of it.
  Key(SDLK_LEFT, true);
  Run(2);
  Key(SDLK_LEFT, false);
  Run(2);
  Run(10);

  // Up against the cell's back wall, the shovel goes into the wall.
  Key(SDLK_UP, true);
  ASSERT_TRUE(RunUntil(120, [&] { return g.pGround[me] < g.arenaHorizon + 10; })) << "y " << g.pY[me];
  Key(SDLK_UP, false);
  Run(2);
  const int holes = g.no_tunnels;
  for (int stroke = 0; stroke < 60 && (g.no_tunnels == holes || g.tunnelStage[g.no_tunnels] < 5); ++stroke) {
    g.padLeftShoulder[port] = 1;
    Run(1);
    g.padLeftShoulder[port] = 0;
    Run(5);
    if (stroke == 2) Shot("wall0_stroke");
    Run(7);
  }
  ASSERT_GT(g.no_tunnels, holes) << "holding " << g.pHolding[me] << " (the shovel " << shovel << "), anim " << g.pAnim[me]
                                 << ", at " << g.pX[me] << ", " << g.pGround[me] << " facing " << g.pDir[me]
                                 << ", platform " << g.pPlatform[me] << ", health " << g.pHealth[me];
  EXPECT_EQ(g.stock_tunnelType[g.tunnelStockID[g.no_tunnels]], 1) << "a hole in the wall";
  Shot("wall1_hole");
}

}  // namespace
