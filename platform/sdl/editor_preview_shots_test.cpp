// The character editor's move previews on the real SDL backend: the preview figure plays a ground
// move and a standing move on the green opponent, each pictured as a strip for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "editor/character_editor.h"
#include "editor/character_editor_pages.h"
#include "characters/figure_tables.h"
#include "platform/sdl/real_game_fixture.h"
#include "platform/sdl/strip_sheet.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "tools/testing/test_files.h"

namespace {

struct EditorPreviewShotsTest : RealGameTest {
  EditorPreviewShotsTest() : RealGameTest(900, 600) {}
  void OpenEditor() {
    Game& g = *game_;
    StartGame(g, 2027);
    RegisterCharacterEditorArt(g.assets);
    RegisterCharacterEditorScreen(g);
    ASSERT_TRUE(RunUntil(600, [&] { return g.screen == kScreenTitles; }));
    g.editChar = 3;
    g.screen = kScreenEditor;
    g.screenAgenda = 1;
    Run(1);
    ASSERT_EQ(g.screenHandler, &EditScreen);
    Run(20);
  }
  // The index of `code` in a move list, -1 when it is not there.
  template <typename List>
  static int IndexOf(const List& list, int code) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      if (list[i] == code) return i;
    }
    return -1;
  }
  // The drawn place of one of a preview figure's limbs.
  double LimbY(int v, int limb) const { return game_->display.y[game_->pLimb[v][limb]]; }
  double LimbX(int v, int limb) const { return game_->display.x[game_->pLimb[v][limb]]; }
  // Runs `frames` frames of the preview, cutting each out round the pair.
  std::vector<StripCut> Watch(int frames, double floorY, const std::function<void()>& each) {
    std::vector<StripCut> cuts;
    for (int f = 0; f < frames; ++f) {
      Run(1);
      each();
      const int cx = static_cast<int>((game_->pX[1] + game_->pX[2]) / 2);
      cuts.push_back(CutStage(*platform_, cx, static_cast<int>(floorY), 360, 300, 40));
    }
    return cuts;
  }
};

TEST_F(EditorPreviewShotsTest, AGroundMoveStartsFromTheOpponentLyingAndASlamEndsItOnTheFloor) {
  Game& g = *game_;
  OpenEditor();

  // "Drag Up By Feet" on the legs side's first ring: the opponent lies on the floor, then is hauled up.
  const int drag = IndexOf(g.libGroundMove[2], 411);
  ASSERT_GE(drag, 0);
  g.charGroundMove[0][2][2] = drag;
  ChangePage(g, kEditorGroundMoves, true);
  g.foc = 4;
  const double groundFloor = 260 * g.resY;
  int lyingFrames = 0;
  const auto dragCuts = Watch(60, groundFloor, [&] {
    // Lying, the head is down near the level of the feet.
    if (g.pAnim[1] == 411 && std::abs(LimbY(2, kHead) - LimbY(2, kRightFoot)) < 45) ++lyingFrames;
  });
  EXPECT_GE(lyingFrames, 2) << "the drag-up begins from a body lying on the floor";
  EXPECT_TRUE(SaveStrip({dragCuts}, 8, ShotPath("editor_previews", "drag_up_by_feet.png")));

  // The powerslam on the main moves page and on the special moves page, where the figures stand
  // further left and higher: the opponent ends lying on the floor, inside the stage.
  const int slam = IndexOf(g.libMove, 229);
  ASSERT_GE(slam, 0);
  struct Page { int page, slot, box; double floorY; const char* name; } pages[] = {
      {kEditorMainMoves, 1, 1, 300 * g.resY, "powerslam_main.png"},
      {kEditorSpecialMoves, 9, 1, 280 * g.resY, "powerslam_special.png"},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.name);
    g.charMove[0][p.slot] = slam;
    ChangePage(g, p.page, true);
    g.foc = p.box;
    double lowest = 0, leftmost = 1e9;
    int lying = 0;
    const auto cuts = Watch(45, p.floorY, [&] {
      if (g.pAnim[1] != 229 || g.pAnimTim[1] < 14) return;
      ++lying;
      for (int limb = 1; limb <= kNoLimbs; ++limb) {
        lowest = std::max(lowest, LimbY(2, limb));
        leftmost = std::min(leftmost, LimbX(2, limb));
      }
    });
    EXPECT_TRUE(SaveStrip({cuts}, 8, ShotPath("editor_previews", p.name)));
    ASSERT_GT(lying, 0) << "the slam came down";
    EXPECT_GT(lowest, p.floorY - 20) << "the slammed opponent comes down to the floor";
    EXPECT_GT(leftmost, 0) << "and stays inside the stage";
  }
}

}  // namespace
