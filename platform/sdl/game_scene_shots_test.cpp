// The real game on the real SDL backend, played into its game scene: a new career started from
// the title with the mouse, every place of the world entered in turn by day and one cell block by
// night, and the user's character walked with the arrow keys, also into the yard cage and off it
// again. Each scene is written to a picture in the shots folder's game/ strip for looking at, and
// checked for what a player must see: the place drawn edge to edge, the people standing in it,
// the clock running.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "characters/character_tables.h"
#include "characters/relocation.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "world/cells.h"
#include "world/world_tables.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "game";

struct GameSceneShotsTest : RealGameTest {
  GameSceneShotsTest() : RealGameTest(900, 600) {}

  // The share of the stage's pixels that differ from the colour of its top-left pixel: a scene
  // drawn edge to edge is far from uniform.
  double Variety() {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    if (!platform_->ReadStagePixels(px, w, h) || px.empty()) return 0;
    int differ = 0;
    for (uint32_t p : px) differ += p != px[0] ? 1 : 0;
    return static_cast<double>(differ) / px.size();
  }
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder(kStrip), name); }
};

TEST_F(GameSceneShotsTest, ANewCareerReachesAGameSceneAndEveryPlaceShowsItsPeople) {
  Game& g = *game_;
  OpenTitle(2028);
  Shot("title");

  StartNewCareer(ShotsFolder(kStrip));
  ASSERT_GT(g.matchPlayer, 0);
  EXPECT_EQ(g.pChar[g.matchPlayer], g.gamChar);
  const int clock = g.gamHours * 60 + g.gamMins;
  Run(40);
  EXPECT_NE(g.gamHours * 60 + g.gamMins, clock) << "the clock runs";
  EXPECT_GT(Variety(), 0.5);
  Shot("career_start");

  // The pause menu over the scene.
  Tap(SDLK_p);
  Run(8);
  EXPECT_EQ(g.matchPaused, 1);
  Shot("paused");
  Tap(SDLK_p);
  Run(8);
  EXPECT_EQ(g.matchPaused, 0);
  ExitToTitle();

  // Every place at noon, then a block at night.
  for (int place = 1; place <= 20; ++place) {
    const bool night = place == 20;
    const int where = night ? 1 : place;
    SCOPED_TRACE(where);
    // Mid-floor: a random point may lie in the margins beyond a side exit, which the scene would
    // take at once.
    const auto row = static_cast<size_t>(where);
    RelocateChar(g, g.gamChar, where, g.mapWidth[row] / 2, (g.mapHorizon[row] + g.mapHeight[row]) / 2);
    g.gamHours = night ? 23 : 12;
    g.gamMins = 0;
    ContinueCareer();
    Run(25);
    EXPECT_EQ(g.gamLocation, where);
    EXPECT_GT(g.no_plays, 0);
    EXPECT_GT(Variety(), 0.5);
    Shot(night ? "place01_night" : "place" + std::string(where < 10 ? "0" : "") + std::to_string(where));
    // The user, in the middle of the floor, shows; so do most of the others in the view (one may
    // stand behind a piece of furniture or another figure).
    EXPECT_GT(FigurePixels(g.matchPlayer), 400) << "the user shows";
    int inView = 0, shown = 0;
    for (int v = 1; v <= g.no_plays; ++v) {
      const double x = g.pX[v] + g.camX;
      if (v == g.matchPlayer || x < 40 || x > g.screenWidth - 40) continue;
      ++inView;
      shown += FigurePixels(v) > 400 ? 1 : 0;
    }
    EXPECT_GE(shown * 2, inView) << shown << " of the " << inView << " others in the view show";
    ExitToTitle();
  }
}

TEST_F(GameSceneShotsTest, TheArrowKeysWalkTheUsersCharacter) {
  Game& g = *game_;
  OpenTitle(2029);
  StartNewCareer();
  const int me = g.matchPlayer;
  ASSERT_GT(me, 0);
  const double startX = g.pX[me];
  const SDL_Keycode way = startX < g.arenaWidth / 2 ? SDLK_RIGHT : SDLK_LEFT;
  Key(way, true);
  for (int i = 0; i < 4; ++i) {
    Run(8);
    Shot("walk" + std::to_string(i));
  }
  Key(way, false);
  Run(10);
  EXPECT_GT(std::abs(g.pX[me] - startX), 40) << "the character walked";
}

}  // namespace

// A new career (game `seed`) whose character is then put in `place` at (x, y) at noon and goes
// on there; gives the user's player slot once the scene has run a while.
int StartCareerAt(GameSceneShotsTest& t, int seed, int place, int x, int y) {
  Game& g = *t.game_;
  StartGame(g, seed);
  if (!t.RunUntil(200, [&] { return g.screen == kScreenTitles; })) return 0;
  t.Run(15);
  t.StartNewCareer();
  t.ExitToTitle();
  RelocateChar(g, g.gamChar, place, x, y);
  g.gamHours = 12;
  t.ContinueCareer();
  if (!t.RunUntil(100, [&] { return g.gotim > 40; })) return 0;
  return g.matchPlayer;
}

TEST_F(GameSceneShotsTest, TheUserClimbsTheYardCagePerchesOnTopAndComesDownOutside) {
  // Right, out of the yard over its right side, is the one direction held throughout.
  Game& g = *game_;
  // The right side, where the view has room to show the top of the cage clear of the status panel.
  const int me = StartCareerAt(*this, 2030, kYard, 1290, 400);
  ASSERT_GT(me, 0);
  // A warden, whom the guards never shoot, with a grip that never slips: the strip shows the
  // climb itself.
  g.pRole[me] = kRoleWarden;
  const auto steady = [&] { g.pHP[me] = 1000; };
  Key(SDLK_RIGHT, true);
  ASSERT_TRUE(RunUntil(120, [&] { steady(); return g.pAnim[me] == 35 && g.pAnimTim[me] > 4; })) << "x " << g.pX[me];
  Shot("cage1_hanging");
  ASSERT_TRUE(RunUntil(40, [&] { steady(); return g.pY[me] < g.pGround[me] - 15; }));
  Shot("cage2_climbing");
  ASSERT_TRUE(RunUntil(200, [&] { steady(); return g.pAnim[me] == 36; }));
  Run(3);
  Shot("cage3_over_the_top");
  ASSERT_TRUE(RunUntil(300, [&] { steady(); return g.pAnim[me] == 31; }));
  Key(SDLK_RIGHT, false);
  Run(10);
  Shot("cage4_perched");
  EXPECT_EQ(g.pAnim[me], 31) << "it stays perched while nothing is pressed";
  Key(SDLK_RIGHT, true);
  ASSERT_TRUE(RunUntil(60, [&] { steady(); return g.pAnim[me] == 37 && g.pAnimTim[me] > 3; }));
  Shot("cage5_down_the_outside");
  ASSERT_TRUE(RunUntil(200, [&] { steady(); return g.pAnim[me] == 33; }));
  Shot("cage6_dropping_off");
  Run(2);
  Key(SDLK_RIGHT, false);
  Run(12);
  Shot("cage7_outside");
  EXPECT_EQ(g.pPlatform[me], 0);
  EXPECT_EQ(BeyondWalls(g, g.pX[me], g.pGround[me]), 2) << "outside the yard, east of its cage";
}

TEST_F(GameSceneShotsTest, TheUserClimbsOntoALibraryTableAndStandsOnIt) {
  Game& g = *game_;
  const int me = StartCareerAt(*this, 2031, kLibrary, 600, 278);
  ASSERT_GT(me, 0);
  g.pX[me] = g.pOldX[me] = 600;  // west of the table at (750, 275)
  g.pY[me] = g.pOldY[me] = g.pGround[me] = 278;
  Key(SDLK_RIGHT, true);
  ASSERT_TRUE(RunUntil(150, [&] { return g.pAnim[me] == 30 && g.pAnimTim[me] > 4; })) << "x " << g.pX[me];
  Key(SDLK_RIGHT, false);
  Shot("table1_climbing_on");
  ASSERT_TRUE(RunUntil(40, [&] { return g.pAnim[me] == 0; }));
  Run(10);
  Shot("table2_standing_on_it");
  const int item = g.pPlatform[me] - kItemPlatform;
  ASSERT_GE(item, 1);
  EXPECT_EQ(ItemTypeOf(g, item), kItemTable);
  EXPECT_EQ(g.pY[me], g.iY[item] - g.iHeight[kItemTable]) << "the feet on the table's top";
}
