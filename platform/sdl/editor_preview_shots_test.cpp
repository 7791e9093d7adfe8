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
  // Plays the move of box `box` on `page` from its start with the figure facing `dir`, for
  // `frames` frames, each cut out round the place the page starts a move from (so a pair that
  // leaves the page's room shows leaving it); `each` runs after every frame.
  std::vector<StripCut> Preview(int page, int box, int dir, int frames, const std::function<void()>& each = [] {}) {
    Game& g = *game_;
    if (g.screenPage != page) {
      ChangePage(g, page, true);
      Run(2);
    }
    g.foc = box;
    g.pDir[1] = dir;
    ChangeAnim(g, 1, 0);  // idle: the focused move starts afresh in the next frame
    const PreviewAnchor at = MovePreviewAnchor(g);
    std::vector<StripCut> cuts;
    for (int f = 0; f < frames; ++f) {
      Run(1);
      each();
      cuts.push_back(CutStage(*platform_, static_cast<int>(at.x), static_cast<int>(at.y), 480, 400, 40));
    }
    return cuts;
  }
  // A run laid out in `parts` rows, one after another, so that each frame is shown large.
  static void AddRows(std::vector<std::vector<StripCut>>& rows, const std::vector<StripCut>& run, int parts) {
    for (int k = 0; k < parts; ++k) {
      rows.emplace_back(run.begin() + run.size() * k / parts, run.begin() + run.size() * (k + 1) / parts);
    }
  }
};

TEST_F(EditorPreviewShotsTest, AGroundMoveStartsFromTheOpponentLyingAndASlamEndsItOnTheFloor) {
  Game& g = *game_;
  OpenEditor();

  // "Drag Up By Feet" on the legs side's first ring: the opponent lies on the floor, then is
  // hauled up; in each facing.
  const int drag = IndexOf(g.libGroundMove[2], 411);
  ASSERT_GE(drag, 0);
  g.charGroundMove[0][2][2] = drag;
  std::vector<std::vector<StripCut>> dragRows;
  for (int dir : {1, -1}) {
    int lyingFrames = 0;
    AddRows(dragRows, Preview(kEditorGroundMoves, 4, dir, 24, [&] {
      // Lying, the head is down near the level of the feet.
      if (g.pAnim[1] == 411 && std::abs(LimbY(2, kHead) - LimbY(2, kRightFoot)) < 45) ++lyingFrames;
    }), 2);
    EXPECT_GE(lyingFrames, 2) << "the drag-up begins from a body lying on the floor, facing " << dir;
  }
  EXPECT_TRUE(SaveStrip(dragRows, 3, ShotPath("editor_previews", "drag_up_by_feet.png")));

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
    std::vector<std::vector<StripCut>> rows;
    for (int dir : {1, -1}) {
      double lowest = 0, leftmost = 1e9;
      int lying = 0;
      AddRows(rows, Preview(p.page, p.box, dir, 45, [&] {
        if (g.pAnim[1] != 229 || g.pAnimTim[1] < 14) return;
        ++lying;
        for (int limb = 1; limb <= kNoLimbs; ++limb) {
          lowest = std::max(lowest, LimbY(2, limb));
          leftmost = std::min(leftmost, LimbX(2, limb));
        }
      }), 3);
      ASSERT_GT(lying, 0) << "the slam came down";
      EXPECT_GT(lowest, p.floorY - 20) << "the slammed opponent comes down to the floor";
      EXPECT_GT(leftmost, 0) << "and stays inside the stage";
    }
    EXPECT_TRUE(SaveStrip(rows, 3, ShotPath("editor_previews", p.name)));
  }
}

TEST_F(EditorPreviewShotsTest, MoreMovesInBothFacingsForLookingAt) {
  Game& g = *game_;
  OpenEditor();
  struct Shot { int page, box, code; const char* name; } shots[] = {
      {kEditorMainMoves, 2, 211, "body_slam.png"},      {kEditorMainMoves, 3, 267, "standing_hold.png"},
      {kEditorMainMoves, 4, 218, "suplex.png"},     {kEditorSpecialMoves, 5, 226, "powerbomb_special.png"},
      {kEditorGroundMoves, 1, 424, "mounted_punches.png"}, {kEditorGroundMoves, 5, 412, "sharpshooter.png"},
  };
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.name);
    if (s.page == kEditorGroundMoves) {
      const int side = s.box <= 3 ? 1 : 2;
      const int at = IndexOf(g.libGroundMove[side], s.code);
      ASSERT_GE(at, 0);
      g.charGroundMove[0][side][side == 1 ? s.box + 1 : s.box - 2] = at;
    } else {
      const int at = IndexOf(g.libMove, s.code);
      ASSERT_GE(at, 0);
      g.charMove[0][s.page == kEditorSpecialMoves ? 16 : s.box] = at;
    }
    std::vector<std::vector<StripCut>> rows;
    for (int dir : {1, -1}) AddRows(rows, Preview(s.page, s.box, dir, 60), 3);
    EXPECT_TRUE(SaveStrip(rows, 3, ShotPath("editor_previews", s.name)));
  }
}

}  // namespace
