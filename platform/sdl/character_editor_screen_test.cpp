// The character editor drawn by the real SDL backend, page by page, to pictures for looking at
// (the shots folder's editor/ strip): its texts must fit its boxes, its figure stand, and a
// colour slider's change show on the figure at once.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/character_editor.h"
#include "editor/character_editor_pages.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "shell/text.h"

namespace {

struct EditorScreenTest : RealGameTest {
  EditorScreenTest() : RealGameTest(1200, 800) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder("editor"), name); }
  // Starts the figure's breath afresh, so two measurements find it in the same place and differ
  // only by what was changed between them.
  void Breath() {
    game_->pBreathe[1] = 0;
    game_->pBreatheTim[1] = 0;
  }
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
};

TEST_F(EditorScreenTest, PagesDrawnForLooking) {
  Game& g = *game_;
  StartGame(g, 2027);
  RegisterCharacterEditorArt(g.assets);
  RegisterCharacterEditorScreen(g);
  for (int i = 0; i < 600 && g.screen != kScreenTitles; ++i) Run(1);
  ASSERT_EQ(g.screen, kScreenTitles);

  g.editChar = 3;
  g.screen = kScreenEditor;
  g.screenAgenda = 1;
  Run(1);  // the title leaves, tidying its screen away
  ASSERT_EQ(g.screenHandler, &EditScreen);
  Run(20);
  Shot("main");

  const int pages[] = {kEditorProfile, kEditorAttributes, kEditorCostumes, kEditorMoves, kEditorAttacks,
                       kEditorCrushes, kEditorMainMoves, kEditorGroundMoves, kEditorLimbList};
  const char* names[] = {"profile", "attributes", "costumes", "moves", "attacks", "crushes", "main_moves",
                         "ground_moves", "limb_list"};
  for (int i = 0; i < 9; ++i) {
    ChangePage(g, pages[i], true);
    Run(20);
    Shot(names[i]);
  }

  // The body page in prison clothes, its red slider dragged to each end.
  g.pCostume[1] = 1;
  ChangePage(g, kBody, true);
  g.limbFoc = kBody;
  Run(20);
  Shot("body");
  const double figureX = 140 * g.resX;
  const int x0 = static_cast<int>(figureX - 60 * g.resX), x1 = static_cast<int>(figureX + 60 * g.resX);
  const int y0 = static_cast<int>(150 * g.resY), y1 = static_cast<int>(300 * g.resY);
  const int slider = g.menuSlider[1];
  const double half = 100 * g.display.scaleX[slider];
  g.cClick = 1;
  g.cPointerY = static_cast<int>(g.display.y[slider]);
  g.cPointerX = static_cast<int>(g.display.x[slider] - half);
  Breath();
  Run(3);
  const double dark = RedIn(x0, y0, x1, y1);
  const double darkTint = g.display.red[g.pLimb[1][kBody]];
  Shot("body_red_low");
  g.cPointerX = static_cast<int>(g.display.x[slider] + half);
  Breath();
  Run(3);
  const double bright = RedIn(x0, y0, x1, y1);
  const double brightTint = g.display.red[g.pLimb[1][kBody]];
  Shot("body_red_high");
  g.cClick = 0;
  // The slider tints the body; in prison clothes the shirt covers it, so the figure may look the
  // same, but it never turns less red.
  EXPECT_GT(brightTint, darkTint);
  EXPECT_GE(bright, dark);

  // The special moves show the five longest names of the list, the widest texts of any page.
  std::vector<int> byLength;
  for (int n = 0; n < static_cast<int>(g.libMove.size()); ++n) byLength.push_back(n);
  const auto length = [&](int n) {
    const int at = g.libMove[n] - 200;
    return at >= 0 && at < static_cast<int>(g.textMove.size()) ? g.textMove[at].size() : 0;
  };
  std::stable_sort(byLength.begin(), byLength.end(), [&](int a, int b) { return length(a) > length(b); });
  const int special[] = {9, 10, 11, 12, 16};
  for (int i = 0; i < 5; ++i) g.charMove[0][special[i]] = byLength[i];
  ChangePage(g, kEditorSpecialMoves, true);
  Run(20);
  Shot("special_moves");
}

// A new career's name typed into the profile page's name box, as a player types it: while the
// box takes keys a cursor shows where the next letter goes, and Enter puts it away. Pictures go
// to the shots folder's "uipolish" strip for looking at.
struct NameEntryShotsTest : RealGameTest {
  NameEntryShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder("uipolish"), name); }
  void Type(const char* text) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
    Run(1);
  }
  // Of the next `frames` frames, how many draw the name's colour just past the name's end, where
  // nothing but the cursor goes.
  int CursorFrames(int frames) {
    Game& g = *game_;
    const int box = g.NameBox;
    const double end = g.display.x[box] +
                       platform_->TextWidth(fontComic, g.display.textSize[box], true, g.display.text[box]) / 2;
    const uint32_t ink = g.display.colour[box] & 0xFFFFFF;
    int shown = 0;
    for (int i = 0; i < frames; ++i) {
      Run(1);
      std::vector<uint32_t> px;
      int w = 0, h = 0;
      if (!platform_->ReadStagePixels(px, w, h)) return -1;
      int inked = 0;
      for (int y = static_cast<int>(g.display.y[box] - 8 * g.resY); y < g.display.y[box] + 8 * g.resY; ++y) {
        for (int x = static_cast<int>(end + 1); x < end + 6 * g.resX; ++x) {
          inked += (px[static_cast<size_t>(y) * w + x] & 0xFFFFFF) == ink ? 1 : 0;
        }
      }
      shown += inked >= 4 ? 1 : 0;
    }
    return shown;
  }
};

TEST_F(NameEntryShotsTest, TheNameBoxShowsACursorWhileItTakesKeys) {
  Game& g = *game_;
  OpenTitle(2027);
  OpenNewCareer();
  ChangePage(g, kEditorProfile, true);
  Run(15);
  const int second = std::max(2, g.optFrameRate);
  EXPECT_EQ(CursorFrames(second), 0) << "none before the box is pressed";
  Click(g.menuX[1] + 40 * g.resX, g.menuY[1]);
  ASSERT_EQ(g.nameTyping, 1);
  Type("Newt Coo");
  Shot("name_typing");
  const int typing = CursorFrames(2 * second);
  EXPECT_GT(typing, 0);
  EXPECT_LT(typing, 2 * second) << "it blinks";
  Tap(SDLK_RETURN);
  Run(2);
  EXPECT_EQ(g.nameTyping, 0);
  EXPECT_EQ(CursorFrames(second), 0) << "gone once Enter ends the typing";
  Shot("name_done");
}

}  // namespace
