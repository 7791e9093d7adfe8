// The pose editor and the edit-select screen of the real game on the real SDL backend, drawn to
// pictures for looking at (pose_editor.png and edit_select.png in the shots folder's pose_editor/
// strip), with the checks a developer's screen must pass: every text inside the stage, the value
// lines clear of one another, the figures standing on their feet, and "SAVE" writing the user's
// Frames.txt, which start-up reads in place of the shipped one and which reads back as the same
// library.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "editor/edit_select.h"
#include "editor/pose_editor.h"
#include "platform/file_io.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/display_objects.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "tools/testing/test_files.h"

namespace {

constexpr int kStageW = 1200, kStageH = 800;

struct PoseEditorScreenTest : RealGameTest {
  PoseEditorScreenTest() : RealGameTest(kStageW, kStageH) {}

  // Every shown text lies inside the stage; returns the shown texts' boxes.
  struct Box { double left, top, right, bottom; std::string text; };
  std::vector<Box> ShownTexts() {
    const Game& g = *game_;
    const DisplayList& d = g.display;
    std::vector<Box> boxes;
    for (int h : d.order) {
      if (d.kind[h] != DisplayKind::Text || !d.visible[h] || d.text[h].empty()) continue;
      const double w = platform_->TextWidth(d.font[h], d.textSize[h], d.bold[h] != 0, d.text[h]);
      const double left = d.centred[h] ? d.x[h] - w / 2 : d.x[h];
      // Texts are placed by their vertical middle; a line's ink lies within its size.
      boxes.push_back({left, d.y[h] - d.textSize[h] / 2, left + w, d.y[h] + d.textSize[h] / 2, d.text[h]});
    }
    return boxes;
  }
  void ExpectTextsInside() {
    for (const Box& b : ShownTexts()) {
      EXPECT_GE(b.left, 0) << b.text;
      EXPECT_LE(b.right, kStageW) << b.text;
      EXPECT_GE(b.top, 0) << b.text;
      EXPECT_LE(b.bottom, kStageH) << b.text;
    }
  }
  // The lowest and highest rows of a figure's pixels in a column band, the backdrop hidden so
  // that only figures stand on the cleared stage.
  void FigureExtent(const std::vector<uint32_t>& px, int x0, int x1, int& top, int& bottom) {
    top = bottom = -1;
    for (int y = 0; y < kStageH; ++y) {
      for (int x = std::max(0, x0); x < std::min(kStageW, x1); ++x) {
        if ((px[static_cast<size_t>(y) * kStageW + x] & 0xFFFFFF) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
      }
    }
  }
};

TEST_F(PoseEditorScreenTest, PoseEditorAndEditSelectDrawWhole) {
  Game& g = *game_;
  StartGame(g, 2027);
  RegisterPoseEditorArt(g.assets);
  RegisterPoseEditorScreens(g);
  ASSERT_TRUE(RunUntil(200, [&] { return g.screen == kScreenTitles; })) << g.loaderMessage;
  Run(12);

  g.keyF = 1;
  ASSERT_TRUE(RunUntil(3, [&] { return g.screen == kScreenFramer; }));
  g.keyF = 0;
  g.optEditMode = 1;  // both kinds of lines show
  Run(30);

  // The figures alone, on a stage with nothing else drawn.
  SetVisible(g, g.gGrid, false);
  for (int h : g.display.order) {
    if (g.display.kind[h] == DisplayKind::Text) SetVisible(g, h, false);
  }
  platform_->Present(g.display, g.assets);
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(platform_->ReadStagePixels(px, w, h));
  ASSERT_EQ(w, kStageW);
  const int feet = kStageH / 2 + 100;
  // Figure 2 stands alone; figures 1 and 3 stand face to face, 50 apart.
  struct Band { int x0, x1; } bands[] = {{kStageW / 2 + 120, kStageW / 2 + 280}, {kStageW / 2 - 60, kStageW / 2 + 110}};
  for (const Band& b : bands) {
    int top = 0, bottom = 0;
    FigureExtent(px, b.x0, b.x1, top, bottom);
    SCOPED_TRACE(testing::Message() << "band " << b.x0);
    EXPECT_NEAR(bottom, feet, 8) << "the feet stand on the floor";
    EXPECT_GT(bottom - top, 150) << "a whole figure's height";
  }

  SetVisible(g, g.gGrid, true);
  Run(1);
  ASSERT_TRUE(platform_->SaveScreenshot(ShotPath("pose_editor", "pose_editor.png")));
  ExpectTextsInside();
  // The value lines down the left edge keep clear of one another.
  std::vector<Box> lines;
  for (const Box& b : ShownTexts()) {
    if (b.left < 100 && b.text.find(':') != std::string::npos) lines.push_back(b);
  }
  std::sort(lines.begin(), lines.end(), [](const Box& a, const Box& b) { return a.top < b.top; });
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].text == lines[i - 1].text) continue;  // a line's outline copy
    EXPECT_LE(lines[i - 1].bottom, lines[i].top + 4) << lines[i - 1].text << " / " << lines[i].text;
  }

  // "SAVE" writes the user's copy, which a new start reads first and as the same library.
  g.frameA[12][kHead] = 17.25;
  g.cClick = 1;
  g.cPointerX = kStageW / 2;
  g.cPointerY = static_cast<int>(kFramerSaveY * g.resY);
  Run(1);
  g.cClick = 0;
  const std::string saved = root_ + "/pref/Frames.txt";
  std::string text;
  ASSERT_TRUE(ReadWholeFile(saved, text));
  EXPECT_EQ(text, FramesText(g));
  platform_->RequestFile("Frames.txt");
  std::vector<PlatformEvent> events;
  platform_->PollEvents(events);
  const auto read = std::find_if(events.begin(), events.end(), [](const PlatformEvent& e) { return e.kind == EventKind::FileRead; });
  ASSERT_NE(read, events.end());
  ASSERT_TRUE(read->ok);
  auto other = std::make_unique<Game>(*platform_);
  Game& back = *other;
  LoadLimbs(back);
  SizeFrames(back, kStartFrames);
  FramesLoaded(back, read->data);
  EXPECT_EQ(back.no_frames, g.no_frames);
  EXPECT_EQ(back.frameA, g.frameA);
  EXPECT_EQ(back.frameZ, g.frameZ);
  EXPECT_EQ(back.frameF, g.frameF);
  EXPECT_EQ(back.frameA[12][kHead], 17.25);

  // Back to the title, and on to the edit-select screen.
  g.cExit = 1;
  ASSERT_TRUE(RunUntil(3, [&] { return g.screen == kScreenTitles; }));
  g.cExit = 0;
  Run(12);
  g.menuClicked[2] = 1;  // the title's "Editor"
  ASSERT_TRUE(RunUntil(3, [&] { return g.screen == kScreenEditSelect; }));
  Run(20);
  ASSERT_TRUE(platform_->SaveScreenshot(ShotPath("pose_editor", "edit_select.png")));
  ExpectTextsInside();
  // The census lines stand clear of the portraits' and the boxes' texts on their right.
  for (const Box& b : ShownTexts()) {
    if (b.text.rfind("North Block: ", 0) == 0) {
      EXPECT_LE(b.right, kStageW - 10) << b.text;
    }
  }
  for (int v = 1; v <= 3; ++v) EXPECT_DOUBLE_EQ(g.pY[v], 145 * g.resY) << "portrait " << v;
}

}  // namespace
