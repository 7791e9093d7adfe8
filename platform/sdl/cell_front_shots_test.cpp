// The real game on the real SDL backend where the cell blocks meet their walkers: the North
// Block's way out at the front, walked both ways, and figures standing before the lower row of
// cells at every depth they can stand at, checked on the drawn pixels to show whole, in front of
// the row's front or behind it, never cut across by it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "characters/relocation.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "world/exit_walker_fixture.h"

namespace {

const std::string kStrip = "cell_fronts";

struct CellFrontShotsTest : RealGameTest {
  CellFrontShotsTest() : RealGameTest(900, 600) {}
  void CareerAtTitle() { RealGameTest::CareerAtTitle(2041); }
  void Picture(const std::string& name) { Shot(ShotsFolder(kStrip), name); }

  // The stage as last drawn, one 0xRRGGBB value a pixel.
  std::vector<uint32_t> Pixels(int& w, int& h) {
    std::vector<uint32_t> px;
    EXPECT_TRUE(platform_->ReadStagePixels(px, w, h));
    for (uint32_t& p : px) p &= 0xFFFFFF;
    return px;
  }
  // Draws the current frame again as it stands.
  void Redraw() { platform_->Present(game_->display, game_->assets); }
};

TEST_F(CellFrontShotsTest, TheNorthBlocksFrontWayOutWalkedBothWays) {
  Game& g = *game_;
  CareerAtTitle();
  ASSERT_FALSE(HasFatalFailure());
  g.optSaving = 0;
  // From the Main Hall's door to the North Block, pushing north at it.
  Enter(12, 1022, 240, 12);
  Key(SDLK_UP, true);
  ASSERT_TRUE(RunUntil(600, [&] { return g.gamLocation == 1 && g.screen == kScreenGame && g.gotim > 3; }));
  Key(SDLK_UP, false);
  Run(20);
  Picture("north_block_arrived_from_main_hall");
  const int me = g.matchPlayer;
  ASSERT_GT(me, 0);
  EXPECT_TRUE(OnWalkableFloor(g, g.pX[me], g.pY[me]));
  // Straight back down, the key a player presses, and out the way the user came in.
  Key(SDLK_DOWN, true);
  ASSERT_TRUE(RunUntil(300, [&] { return g.pY[me] > 620 || g.gamLocation != 1; }));
  Picture("north_block_walking_out_at_the_front");
  ASSERT_TRUE(RunUntil(600, [&] { return g.gamLocation == 12 && g.screen == kScreenGame && g.gotim > 3; }));
  Key(SDLK_DOWN, false);
  Run(20);
  Picture("main_hall_arrived_from_north_block");
  ExitToTitle();
  // From the corridor a little to one side of the middle, straight down through the gap.
  Enter(1, 1075, 440, 12);
  Key(SDLK_DOWN, true);
  ASSERT_TRUE(RunUntil(200, [&] { return g.matchPlayer > 0 && g.pY[g.matchPlayer] > 560; }));
  Picture("north_block_gap_from_one_side");
  EXPECT_TRUE(RunUntil(400, [&] { return g.gamLocation == 12; })) << "walked out from one side of the gap";
  Key(SDLK_DOWN, false);
  ExitToTitle();
}

// A figure before a lower cell, at every depth it can stand at from the corridor to the cell's
// floor, by day with the doors rolled up and at night with them shut, in every block: what the
// row draws over the figure never hides its upper body while its legs show, the "tall bars over
// an open bottom" that cut a figure in two. Bars that reach down over its legs, thin beams and
// posts, or nothing at all, read whole. Doors are looked at open or shut, not on the move.
TEST_F(CellFrontShotsTest, FiguresBeforeTheLowerCellsShowWhole) {
  Game& g = *game_;
  CareerAtTitle();
  ASSERT_FALSE(HasFatalFailure());
  int looked = 0;
  for (const int hour : {12, 23}) {
    for (int block = 1; block <= 4; ++block) {
      Enter(block, 1200, 420, hour);
      ASSERT_EQ(g.gamLocation, block);
      const int me = g.matchPlayer;
      ASSERT_GT(me, 0);
      // The user alone at (x, y), standing, out of any grapple the scene had him in, and out of a
      // fit the day's fights may have left him in (which walks him off): nobody else stands in
      // the picture, and whatever the day did, the check is of a figure standing where it was put.
      const auto standAlone = [&](double x, double y) {
        for (int v = 1; v <= g.no_plays; ++v) {
          if (v != me) Put(v, -400, 300);
        }
        if (g.pGrappling[me] > 0) g.pGrappler[g.pGrappling[me]] = 0;
        if (g.pGrappler[me] > 0) g.pGrappling[g.pGrappler[me]] = 0;
        g.pGrappling[me] = g.pGrappler[me] = 0;
        g.pMental[me] = 0;
        Put(me, x, y);
        ChangeAnim(g, me, kAnimIdle);
      };
      for (int cell = 7; cell <= 12; ++cell) {
        const double x = g.cellX[cell] - 30;
        standAlone(x, 470);
        Run(60);  // the camera comes round to the cell
        // The corridor before the row, every depth about its door line, and the cell's floor.
        for (const double y : {440.0, 460.0, 480.0, 490.0, 495.0, 500.0, 505.0, 510.0, 515.0, 520.0, 540.0, 570.0, 600.0}) {
          if (!OnWalkableFloor(g, x, y)) continue;
          SCOPED_TRACE(testing::Message() << "block " << block << " cell " << cell << " depth " << y << " hour " << hour);
          standAlone(x, y);
          Run(8);  // a door that opens for someone in its doorway has rolled up by then
          EXPECT_EQ(g.pAnim[me], 0) << "the figure stands";
          EXPECT_NEAR(g.pX[me], x, 1) << "the figure stands where it was put";
          EXPECT_NEAR(g.pY[me], y, 1) << "the figure stands where it was put";
          // The scene with both, with the figure alone, with the row alone, and with neither.
          int w = 0, h = 0;
          const std::vector<uint32_t> both = Pixels(w, h);
          const int row = g.gLowerCells;
          const auto figure = [&](bool shown) {
            for (int limb = 1; limb <= kNoLimbs; ++limb) SetVisible(g, g.pLimb[me][limb], shown);
          };
          SetVisible(g, row, false);
          Redraw();
          const std::vector<uint32_t> alone = Pixels(w, h);
          figure(false);
          Redraw();
          const std::vector<uint32_t> neither = Pixels(w, h);
          SetVisible(g, row, true);
          figure(true);
          Redraw();
          // Row by row down the figure, the share of its pixels that the row covers.
          std::vector<double> covered;
          for (int py = 0; py < h; ++py) {
            int mine = 0, hidden = 0;
            for (int px = 0; px < w; ++px) {
              const size_t k = static_cast<size_t>(py * w + px);
              if (alone[k] == neither[k]) continue;
              ++mine;
              if (both[k] != alone[k]) ++hidden;
            }
            if (mine > 3) covered.push_back(static_cast<double>(hidden) / mine);
          }
          // A conversation may hold the camera elsewhere: a figure out of view is not looked at.
          // Nor is one before a door on its way up or down, or stopped part-way by a holder:
          // the check is of the fronts as they stand open or shut.
          if (covered.size() < 60 || (g.cellLocked[cell] > 0 && g.cellLocked[cell] < 100)) continue;
          ++looked;
          // The legs: the lowest quarter of the figure's rows.
          const size_t legs = covered.size() * 3 / 4;
          double legsCovered = 0;
          for (size_t r = legs; r < covered.size(); ++r) legsCovered = std::max(legsCovered, covered[r]);
          int band = 0, widest = 0;
          for (size_t r = 0; r < legs; ++r) {
            band = covered[r] >= 0.15 ? band + 1 : 0;
            widest = std::max(widest, band);
          }
          const bool cut = widest >= 10 && legsCovered < 0.05;
          if (cut || (cell == 8 && (y == 480 || y == 505 || y == 520) && block == 1)) {
            char name[64];
            std::snprintf(name, sizeof name, "block%d_cell%02d_y%03d_h%02d", block, cell, static_cast<int>(y), hour);
            Picture(name);
          }
          EXPECT_FALSE(cut) << widest << " rows of the upper body hidden over bare legs";
        }
      }
      ExitToTitle();
    }
  }
  EXPECT_GT(looked, 250) << "figures looked at";
}

}  // namespace
