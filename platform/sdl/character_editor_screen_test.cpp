// The character editor drawn by the real SDL backend, page by page, to pictures for looking at
// (/tmp/editor/*.png): its texts must fit its boxes, its figure stand, and a colour slider's
// change show on the figure at once.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/editor/character_editor.h"
#include "characters/editor/character_editor_pages.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

struct EditorScreenTest : ::testing::Test {
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char pattern[] = "/tmp/cellblock_editorXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    SdlSettings s;
    s.stageWidth = 1200;
    s.stageHeight = 800;
    s.prefPath = root_ + "/pref";
    s.assetDirs = {root_ + "/assets"};
    s.dataDirs = {CELLBLOCK_SOURCE_DIR "/data"};
    platform_ = std::make_unique<SdlPlatform>(s);
    ASSERT_TRUE(platform_->Ok());
    game_ = std::make_unique<Game>(*platform_);
    std::filesystem::create_directories("/tmp/editor");
  }
  void TearDown() override {
    game_.reset();
    platform_.reset();
    std::filesystem::remove_all(root_);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      StepFrame(*game_);
      platform_->Present(game_->display, game_->assets);
    }
  }
  void Shot(const std::string& name) { ASSERT_TRUE(platform_->SaveScreenshot("/tmp/editor/" + name + ".png")); }
  // The summed red of the stage pixels inside a rectangle.
  double RedIn(int x0, int y0, int x1, int y1) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    if (!platform_->ReadStagePixels(px, w, h)) return -1;
    double sum = 0;
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(w, x1); ++x) sum += (px[static_cast<size_t>(y) * w + x] >> 16) & 0xFF;
    }
    return sum;
  }

  std::string root_;
  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<Game> game_;
};

TEST_F(EditorScreenTest, PagesDrawnForLooking) {
  Game& g = *game_;
  StartGame(g, 2027);
  RegisterCharacterEditorArt(g.assets);
  RegisterCharacterEditorScreen(g);
  for (int i = 0; i < 600 && g.screen != kScreenTitles; ++i) Frames(1);
  ASSERT_EQ(g.screen, kScreenTitles);

  g.editChar = 3;
  g.screen = kScreenEditor;
  g.screenAgenda = 1;
  Frames(1);  // the title leaves, tidying its screen away
  ASSERT_EQ(g.screenHandler, &EditScreen);
  Frames(20);
  Shot("main");

  const int pages[] = {kEditorProfile, kEditorAttributes, kEditorCostumes, kEditorMoves, kEditorAttacks,
                       kEditorMainMoves, kEditorGroundMoves, kEditorLimbList};
  const char* names[] = {"profile", "attributes", "costumes", "moves", "attacks", "main_moves", "ground_moves",
                         "limb_list"};
  for (int i = 0; i < 8; ++i) {
    ChangePage(g, pages[i], true);
    Frames(20);
    Shot(names[i]);
  }

  // The body page in prison clothes, its red slider dragged to each end.
  g.pCostume[1] = 1;
  ChangePage(g, kBody, true);
  g.limbFoc = kBody;
  Frames(20);
  Shot("body");
  const double figureX = 140 * g.resX;
  const int x0 = static_cast<int>(figureX - 60 * g.resX), x1 = static_cast<int>(figureX + 60 * g.resX);
  const int y0 = static_cast<int>(150 * g.resY), y1 = static_cast<int>(300 * g.resY);
  const int slider = g.menuSlider[1];
  const double half = 100 * g.display.scaleX[slider];
  g.cClick = 1;
  g.cPointerY = static_cast<int>(g.display.y[slider]);
  g.cPointerX = static_cast<int>(g.display.x[slider] - half);
  Frames(3);
  const double dark = RedIn(x0, y0, x1, y1);
  Shot("body_red_low");
  g.cPointerX = static_cast<int>(g.display.x[slider] + half);
  Frames(3);
  const double bright = RedIn(x0, y0, x1, y1);
  Shot("body_red_high");
  g.cClick = 0;
  EXPECT_GT(bright, dark);
}

}  // namespace
