// The real game on the real SDL backend as a new player meets it: figures at every depth of a
// cell block's two rows and its corridor by day and night, every place with the user before each
// of its ways out, and arrivals through doors into the Chapel, the Main Hall and the Bathroom with
// the transit map between. Pictures go to the shots folder's exits/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "characters/relocation.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "world/art/location_art.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "exits";
// Fewer stage pixels than a figure shows when most of it is in sight (a standing figure shows some
// thousands).
constexpr int kShownPixels = 400;
// A figure the place draws over whole shows next to none of its pixels; one at the back of a cell,
// behind its bars or partly under the status panel, still shows a couple of hundred.
constexpr int kSeenPixels = 200;

struct ExitArtShotsTest : RealGameTest {
  ExitArtShotsTest() : RealGameTest(900, 600) {}
  void CareerAtTitle() { RealGameTest::CareerAtTitle(2028); }
};

TEST_F(ExitArtShotsTest, FiguresAtEveryDepthOfACellBlock) {
  Game& g = *game_;
  CareerAtTitle();
  ASSERT_FALSE(HasFatalFailure());
  struct P { int place, x, y, hour; const char* name; } ps[] = {
      {1, 1062, 170, 12, "nb_chapel_pillar"}, {1, 1100, 300, 12, "nb_mid"}, {1, 520, 430, 12, "nb_lower_gap"},
      {1, 664, 560, 12, "nb_gap_7_8"},        {1, 504, 200, 12, "nb_upper_cell"}, {1, 520, 430, 23, "nb_night"},
  };
  for (const P& p : ps) {
    Enter(p.place, p.x, p.y, p.hour);
    const int me = g.matchPlayer;
    Put(me, p.x, p.y);
    Run(40);
    // The others across the view at every depth: in the upper cells, the corridor, the lower cells.
    static constexpr double kDepths[] = {172, 215, 258, 280, 340, 400, 460, 495, 512, 555, 595};
    int k = 0;
    for (int v = 1; v <= g.no_plays; ++v) {
      if (v == me) continue;
      Put(v, p.x - 270 + 50 * k, kDepths[k % 11]);
      ++k;
    }
    Run(2);
    RealGameTest::Shot(ShotsFolder(kStrip), p.name);
    // Everyone standing well inside the view shows, whatever their depth: nothing of the place
    // is drawn over a figure whole (the figures in front of one another aside).
    for (int v = 1; v <= g.no_plays; ++v) {
      const double x = g.pX[v] + g.camX;
      if (x < 40 || x > g.screenWidth - 40) continue;
      EXPECT_GT(FigurePixels(v, true), kSeenPixels) << p.name << ": player " << v << " at depth " << g.pY[v];
    }
    ExitToTitle();
  }
}

TEST_F(ExitArtShotsTest, ArrivalsThroughDoorsWithTheMapBetween) {
  Game& g = *game_;
  CareerAtTitle();
  ASSERT_FALSE(HasFatalFailure());
  struct A { int from, x, y; SDL_Keycode key; const char* name; } as[] = {
      {1, 1190, 200, SDLK_UP, "arrive_chapel"}, {3, 1190, 200, SDLK_UP, "arrive_mainhall"}, {1, 100, 380, SDLK_LEFT, "arrive_bathroom"}};
  for (const A& a : as) {
    Enter(a.from, a.x, a.y, 12);
    g.optSaving = 1;
    Key(a.key, true);
    ASSERT_TRUE(RunUntil(400, [&] { return g.gamLocation != a.from; }));
    ASSERT_TRUE(RunUntil(100, [&] { return g.screen == kScreenMap && g.gotim > 8; }));
    RealGameTest::Shot(ShotsFolder(kStrip), std::string(a.name) + "_map");
    Key(a.key, false);
    ASSERT_TRUE(RunUntil(400, [&] { return g.screen == kScreenGame && g.gotim > 3; }));
    RealGameTest::Shot(ShotsFolder(kStrip), std::string(a.name) + "_0");
    ASSERT_GT(g.matchPlayer, 0);
    EXPECT_NEAR(g.pX[g.matchPlayer] + g.camX, g.screenWidth / 2.0, g.screenWidth / 2.0) << "arrived in view";
    Run(30);
    RealGameTest::Shot(ShotsFolder(kStrip), std::string(a.name) + "_1");
    EXPECT_GT(FigurePixels(g.matchPlayer), kShownPixels) << a.name << ": the user shows on arrival";
    ExitToTitle();
  }
}

// Every place with the user standing before each of its ways out, where its picture shows it.
TEST_F(ExitArtShotsTest, EveryPlaceShowsEachOfItsWaysOut) {
  Game& g = *game_;
  CareerAtTitle();
  ASSERT_FALSE(HasFatalFailure());
  for (int place = 1; place <= 19; ++place) {
    Enter(place, g.mapWidth[static_cast<size_t>(place)] / 2, g.mapHorizon[static_cast<size_t>(place)] + 60, 12);
    ASSERT_EQ(g.gamLocation, place);
    const double w = g.arenaWidth, h = g.arenaHeight, hz = g.arenaHorizon;
    const place_art::EdgeWays& edges = place_art::kEdgeWays[static_cast<size_t>(place)];
    const int me = g.matchPlayer;
    for (int v = 1; v <= g.no_doors; ++v) {
      double x = 0, y = 0;
      bool side = false, east = false;
      if (g.doorSouth[v] <= hz) {
        x = (g.doorWest[v] + g.doorEast[v]) / 2;
        y = hz + 10;
      } else if (g.doorNorth[v] >= h) {
        x = std::clamp((g.doorWest[v] + g.doorEast[v]) / 2, 60.0, w - 60);
        y = std::min<double>(h, g.mapHeight[static_cast<size_t>(place)]) - 15;
      } else {
        side = true;
        east = g.doorWest[v] > w / 2;
        const place_art::EdgeBand band = east ? edges.east : edges.west;
        x = east ? w - 40 : 40;
        y = (band.back + band.front) / 2;
      }
      Put(me, x, y);
      Run(45);
      // A conversation's bubble would hide the floor's front: the picture waits until it is over.
      if (g.matchPromo != 0) {
        RunUntil(2000, [&] { return g.matchPromo == 0; });
        Put(me, x, y);
        Run(45);
      }
      char name[48];
      std::snprintf(name, sizeof name, "ways_place%02d_zone%d", place, v);
      RealGameTest::Shot(ShotsFolder(kStrip), name);
      // The way out is in the view (a side's: the place's end on that side, beyond which its zone
      // lies), and so is the user before it.
      if (side) {
        const double end = (east ? w : 0) + g.camX;
        EXPECT_GE(end, -1) << name << " in view";
        EXPECT_LE(end, g.screenWidth + 1) << name << " in view";
      } else {
        const double west = g.doorWest[v] + g.camX, eastEnd = g.doorEast[v] + g.camX;
        EXPECT_LT(std::max(west, 0.0), std::min(eastEnd, static_cast<double>(g.screenWidth))) << name << " in view";
      }
      EXPECT_GT(FigurePixels(me), kShownPixels) << name << ": the user shows";
    }
    ExitToTitle();
  }
}

}  // namespace
