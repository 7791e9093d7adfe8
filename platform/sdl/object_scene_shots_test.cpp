// The real game on the real SDL backend with the world's furniture and hand-held objects in place:
// every location entered at noon (the wide ones at both ends), and a strip of a table wobbling and
// then breaking beside the user. Each picture goes to the shots folder's objects/ strip for looking
// at, checked for what a player must see: every item of the place loaded from the stock, drawn, and
// sorted among the figures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "characters/relocation.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "objects";

struct ObjectSceneShotsTest : RealGameTest {
  ObjectSceneShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder(kStrip), name); }

  // Enters place `where` at noon with the user standing at x.
  void Enter(int where, double x) {
    Game& g = *game_;
    const auto row = static_cast<size_t>(where);
    RelocateChar(g, g.gamChar, where, x, (g.mapHorizon[row] + g.mapHeight[row]) / 2);
    g.gamHours = 12;
    g.gamMins = 0;
    ContinueCareer();
    Run(25);
  }

  // A new career started and left for the title, from which each place is entered.
  bool NewCareerAtTitle(uint64_t seed) {
    Game& g = *game_;
    StartGame(g, seed);
    if (!RunUntil(200, [&] { return g.screen == kScreenTitles; })) return false;
    Run(15);
    StartNewCareer();
    ExitToTitle();
    return true;
  }

  // Where sprite h stands in the drawing order, -1 when it is not drawn.
  int Rank(int h) const {
    const auto& order = game_->display.order;
    const auto it = std::find(order.begin(), order.end(), h);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
  }
};

TEST_F(ObjectSceneShotsTest, EveryPlaceShowsItsFurnitureAmongItsPeople) {
  Game& g = *game_;
  ASSERT_TRUE(NewCareerAtTitle(2031));
  for (int place = 1; place <= 19; ++place) {
    const double width = g.mapWidth[static_cast<size_t>(place)];
    const bool wide = width > 1300;
    for (int end = 0; end < (wide ? 2 : 1); ++end) {
      SCOPED_TRACE(testing::Message() << "place " << place << " end " << end);
      Enter(place, wide ? width * (end == 0 ? 0.2 : 0.8) : width / 2);
      ASSERT_EQ(g.gamLocation, place);
      int stocked = 0;
      for (int id = 1; id <= g.iStock; ++id) stocked += g.stock_iLocation[id] == place ? 1 : 0;
      EXPECT_EQ(g.no_items, stocked) << "every item of the place is in the scene";
      for (int i = 1; i <= g.no_items; ++i) {
        EXPECT_GT(Rank(g.iSprite[i]), Rank(g.gBGClip)) << "item " << i << " stands over the background";
      }
      // An item in front of a figure is drawn over it, one behind it under it.
      const int me = g.matchPlayer;
      for (int i = 1; i <= g.no_items && me > 0; ++i) {
        if (g.iCarrier[i] > 0 || g.iStacked[i] > 0 || g.iRider[i] > 0) continue;
        const int hips = g.pLimb[me][1];
        if (g.iGround[i] > g.pZ[me] + 2) {
          EXPECT_GT(Rank(g.iSprite[i]), Rank(hips)) << "item " << i;
        }
        if (g.iGround[i] < g.pZ[me] - 2) {
          EXPECT_LT(Rank(g.iSprite[i]), Rank(hips)) << "item " << i;
        }
      }
      Shot("place" + std::string(place < 10 ? "0" : "") + std::to_string(place) + (wide ? (end ? "b" : "a") : ""));
      ExitToTitle();
    }
  }
}

TEST_F(ObjectSceneShotsTest, ATableWobblesAndThenBreaks) {
  Game& g = *game_;
  ASSERT_TRUE(NewCareerAtTitle(2032));
  // The Library's tables, the user a step in front of the first.
  Enter(kLibrary, 500);
  int table = 0;
  for (int i = 1; i <= g.no_items && table == 0; ++i) table = g.iType[i] == kItemTable ? i : 0;
  ASSERT_GT(table, 0);
  ExitToTitle();
  const int id = g.iStockID[table];
  const auto row = static_cast<size_t>(kLibrary);
  RelocateChar(g, g.gamChar, kLibrary, g.stock_iX[id] + 110, std::min(g.stock_iY[id] + 40, g.mapHeight[row] - 10.0));
  ContinueCareer();
  Run(25);
  table = 0;
  for (int i = 1; i <= g.no_items; ++i) table = g.iStockID[i] == id ? i : table;
  ASSERT_GT(table, 0);
  const double base = g.iY[table];
  g.iAnim[table] = 1;
  g.iAnimTim[table] = 0;
  for (int n = 0; n < 6; ++n) {
    Run(2);
    Shot("wobble" + std::to_string(n));
  }
  EXPECT_EQ(g.iAnim[table], 0);
  EXPECT_EQ(g.iY[table], base) << "a wobble sets the table back on its feet";
  g.iAnim[table] = 10;
  g.iAnimTim[table] = 0;
  for (int n = 0; n < 6; ++n) {
    Run(2);
    Shot("smash" + std::to_string(n));
  }
  EXPECT_EQ(g.iBroken[table], 1);
  EXPECT_EQ(g.display.frame[g.iSprite[table]], 3);
}

}  // namespace
