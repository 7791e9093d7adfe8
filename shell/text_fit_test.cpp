// Every text the screens show fits its box, measured in the real font as the SDL backend draws
// it: menu texts their box (an option box's title and value each their half), the colour
// sliders' labels their bar, and every other text the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "characters/cast_file.h"
#include "characters/started_cast_fixture.h"
#include "editor/character_editor.h"
#include "editor/character_editor_pages.h"
#include "players/input/gamepads.h"
#include "shell/art/menu_art.h"
#include "shell/display_objects.h"
#include "shell/frontend/menu.h"
#include "shell/frontend/title_screen.h"
#include "shell/screens.h"
#include "shell/text.h"

namespace {

// Box units of a box's rounded end that a text must stay clear of.
constexpr double kCorner = 8;

struct Span {
  double left = 0, right = 0;
  std::string what;
};

struct TextFitTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    RegisterCharacterEditorArt(g.assets);
  }

  // The box each visible text of a slot must keep within.
  std::vector<std::pair<int, Span>> Boxes() const {
    std::vector<std::pair<int, Span>> boxes;
    // While G is held the title's diagnostics take slots 1 to 4 from its boxes.
    const int taken = g.screen == kScreenTitles && g.keyG > 0 ? 4 : 0;
    const auto add = [&](int slot, const Span& s) {
      if (slot > taken && slot <= g.no_textfields) {
        boxes.emplace_back(g.textMessage[slot], s);
        boxes.emplace_back(g.textOutline[slot], s);
      }
    };
    for (int i = 1; i <= g.no_boxes; ++i) {
      const int box = g.menuBox[i];
      if (g.menuActive[i] < 0 || !ValidHandle(g.display, box)) continue;
      const double sx = std::abs(g.display.scaleX[box]), x = g.menuX[i];
      const std::string name = "box " + std::to_string(i);
      if (g.menuType[i] == kMenuOption) {
        const double w = kMenuOptionWidth * sx;
        add(g.menuTitleID[i], {x - w / 2 + kCorner * sx, x, name + " title"});
        add(g.menuVariableID[i], {x, x + w / 2 - kCorner * sx, name + " value"});
      } else {
        const double w = kMenuButtonWidth * sx;
        const Span whole{x - w / 2 + kCorner * sx, x + w / 2 - kCorner * sx, name};
        add(g.menuTitleID[i], whole);
        add(g.menuVariableID[i], whole);
      }
    }
    if (g.screen == kScreenEditor && g.screenPage == kEditorProfile && g.no_boxes >= 1) {
      // The typed name stands in the name box's value half.
      const double half = kMenuOptionWidth * std::abs(g.display.scaleX[g.menuBox[1]]) / 2;
      const Span name{g.menuX[1], g.menuX[1] + half - kCorner * std::abs(g.display.scaleX[g.menuBox[1]]), "the name box"};
      boxes.emplace_back(g.NameBox, name);
      boxes.emplace_back(g.NameOutline, name);
    }
    if (g.screen == kScreenEditor && g.screenPage >= 1 && g.screenPage <= 13) {
      for (int i = 1; i <= 3; ++i) {
        const int h = g.menuSlider[i];
        const double half = 100 * std::abs(g.display.scaleX[h]);
        add(g.menuTextCount + i, {g.display.x[h] - half, g.display.x[h] + half, "slider " + std::to_string(i)});
      }
    }
    return boxes;
  }

  // Every text shown now that runs out of its box, as lines for the failure message.
  std::string Overflows() {
    const DisplayList& d = g.display;
    const std::vector<std::pair<int, Span>> boxes = Boxes();
    std::ostringstream out;
    for (int h = 1; h < static_cast<int>(d.kind.size()); ++h) {
      if (!ValidHandle(d, h) || d.kind[h] != DisplayKind::Text || d.text[h].empty()) continue;
      // A text that is part of a picture (a cell door's number plate) moves with the scene.
      if (d.parent[h] != 0) continue;
      const DrawTransform t = DisplayWorldTransform(d, h);
      if (!t.visible || t.alpha <= 0) continue;
      Span box{0, static_cast<double>(g.screenWidth), "the stage"};
      for (const auto& [handle, span] : boxes) {
        if (handle == h) box = span;
      }
      const double w = platform.TextWidth(d.font[h], d.textSize[h], d.bold[h] != 0, d.text[h]);
      const double left = d.centred[h] ? t.tx - w / 2 : t.tx;
      if (left < box.left - 0.5 || left + w > box.right + 0.5) {
        out << "\"" << d.text[h] << "\" at " << d.textSize[h] << " px spans " << left << ".." << left + w
            << ", out of " << box.what << " " << box.left << ".." << box.right << "\n";
      }
    }
    return out.str();
  }
  void ExpectFit(const std::string& where) {
    const std::string overflows = Overflows();
    EXPECT_TRUE(overflows.empty()) << where << ":\n" << overflows;
  }

  void Frames(int n) {
    for (int i = 0; i < n && g.screenHandler; ++i) RunFrames(g, 1);
  }
  // Leaves the current screen for `screen` as a screen's leaving does (its boxes taken away),
  // and runs `frames` frames of the new one.
  void Open(int screen, int agenda = 0, int frames = 12) {
    LoadMenuBoxes(g, 0);
    GoTo(screen, kScreenTitles, agenda);
    Frames(frames);
  }
  // Holds the pointer on the right half of every option box in turn, long enough to step its
  // value through its range, checking every frame.
  void StepEveryOption(const std::string& where, int frames) {
    const int screen = g.screen, page = g.screenPage;
    for (int i = 1; i <= g.no_boxes && g.screen == screen && g.screenPage == page; ++i) {
      if (g.menuType[i] != kMenuOption || g.menuActive[i] <= 0) continue;
      if (g.screen == kScreenEditor && page == kEditorProfile && i == 1) continue;  // the name box types
      for (int f = 0; f < frames && g.screen == screen && g.screenPage == page; ++f) {
        g.cClick = 1;
        g.cPointerX = static_cast<int>(g.menuX[i] + 40 * g.resX);
        g.cPointerY = static_cast<int>(g.menuY[i]);
        Frames(1);
        ExpectFit(where + ", box " + std::to_string(i) + " held");
      }
      g.cClick = 0;
      Frames(12);
    }
  }
};

TEST_F(TextFitTest, TitlePagesAndTheirDiagnostics) {
  g.gamBootCount = 2;  // a later start: the new-career page waits for a choice
  for (int page : {kTitleMain, kTitlePlay, kTitleConfirm, kTitleNewCareer}) {
    g.screenPage = page;
    ChangeMenu(g);
    Frames(2);
    ASSERT_EQ(g.screen, kScreenTitles);
    ExpectFit("title page " + std::to_string(page));
  }
  // The diagnostics with the longest device name a pad may bring.
  g.testDevice = "w = " + std::string(kMaxDeviceName, 'W');
  g.keyG = 1;
  Frames(1);
  ASSERT_EQ(g.display.text[g.textMessage[1]], g.testDevice);
  ExpectFit("title diagnostics");
}

TEST_F(TextFitTest, OptionsDisplayAndControlsThroughEveryValue) {
  Open(kScreenOptions);
  ExpectFit("options");
  StepEveryOption("options", 45);
  Open(kScreenDisplay);
  StepEveryOption("display", 45);
  g.optGamepad = 1;
  g.padConnected[1] = 1;
  Open(kScreenControls);
  StepEveryOption("controls", 20);
}

TEST_F(TextFitTest, CalibrationNamesTheLongestPadAndNoPad) {
  Open(kScreenCalibration, 0, 2);
  ExpectFit("calibration without a pad");
  g.padConnected[1] = 1;
  g.padDeviceName[1] = std::string(kMaxDeviceName, 'W');
  Open(kScreenCalibration, 0, 2);
  ExpectFit("calibration of a long-named pad");
}

TEST_F(TextFitTest, SaveMapAndPause) {
  for (int agenda : {-1, -2, 0}) {
    Open(kScreenSave, agenda, 1);
    ExpectFit("save screen, reason " + std::to_string(agenda));
  }
  Open(kScreenMap);
  ExpectFit("transit map");

  g.gamActive = 1;
  Open(kScreenGame);
  ExpectFit("game scene");
  g.keyP = 1;
  Frames(1);
  g.keyP = 0;
  Frames(2);
  ExpectFit("pause menu");
}

TEST_F(TextFitTest, EditorPagesThroughEveryMoveNameAndSliderEnd) {
  g.editChar = 3;
  g.charName[3] = std::string(kMaxNameLength, 'W');
  Open(kScreenEditor, 1);
  ASSERT_EQ(g.screenHandler, &EditScreen);
  const int pages[] = {kEditorMain, kEditorProfile, kEditorAttributes, kEditorCostumes, kEditorLimbList, kEditorMoves};
  for (int page : pages) {
    ChangePage(g, page, true);
    Frames(12);
    ExpectFit("editor page " + std::to_string(page));
  }
  ChangePage(g, kEditorAttributes, true);
  Frames(12);
  StepEveryOption("attributes", 12);

  // Each slot of a move page shows every name of its list: index n on every box at once.
  struct MovePage {
    int page, last;
  } movePages[] = {{kEditorAttacks, 18}, {kEditorCrushes, 12}, {kEditorMainMoves, kMoveRange.hi},
                   {kEditorSpecialMoves, kMoveRange.hi}, {kEditorGroundMoves, 13}};
  for (const MovePage& m : movePages) {
    ChangePage(g, m.page, true);
    Frames(2);
    for (int n = 0; n <= m.last; ++n) {
      for (int k = 0; k <= 5; ++k) {
        g.charAttack[0][k] = std::clamp(n, AttackRange(k).lo, AttackRange(k).hi);
      }
      for (int k = 2; k <= 5; ++k) g.charCrush[0][k] = std::clamp(n, CrushRange(k).lo, CrushRange(k).hi);
      for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16}) g.charMove[0][k] = n;
      for (int side = 1; side <= 2; ++side) {
        for (int k = 2; k <= 4; ++k) g.charGroundMove[0][side][k] = std::min(n, GroundMoveRange(side).hi);
      }
      Frames(1);
      ExpectFit("move page " + std::to_string(m.page) + ", index " + std::to_string(n));
    }
  }

  // Every limb page with its sliders at both ends.
  for (int limb = 1; limb <= 13; ++limb) {
    ChangePage(g, limb, true);
    Frames(12);
    for (double level : {2.0, 0.05}) {
      const int c = EditedCostume(g);
      for (int slot = 0; slot < kCostumeSlots; ++slot) g.charR[0][c][slot] = g.charG[0][c][slot] = g.charB[0][c][slot] = level;
      Frames(1);
      ExpectFit("limb page " + std::to_string(limb) + " with sliders at " + std::to_string(level));
    }
    StepEveryOption("limb page " + std::to_string(limb), 8);
  }
}

TEST_F(TextFitTest, EditSelectScreen) {
  Open(kScreenEditSelect, 0);
  ExpectFit("edit select");
  StepEveryOption("edit select", 20);
}

}  // namespace
