/*
 * Checks the option rows and the two screens built from them by writing input straight into g and
 * running frames by hand. The first test calls RunOptionRow directly, while the others open a
 * screen through Open and call its handler once for each frame. Results are read from g and from
 * the headless platform, which records the stored files, the full-screen state, the scale mode and
 * the channel volumes.
 */
#include "shell/frontend/options_screen.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"
#include "shell/frontend/menu.h"
#include "shell/art/menu_art.h"
#include "shell/art/title_art.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

struct OptionsScreenTest : GameTest {
  void SetUp() override {
    RegisterMenuArt(g.assets);
    RegisterTitleArt(g.assets);
    // The expected labels, such as "Real Time", come from name tables in g, so these are loaded
    // before any row runs.
    LoadMenuLabels(g);
    g.sProceed = "ProceedSound";
    g.sBack = "BackSound";
    g.sClick = "ClickSound";
  }
  // Opens a screen as the dispatcher does and lets its input hold run out.
  void Open(void (*setup)(Game&)) {
    // EndFrame takes any other value of g.screen as a wish to leave, so it must hold the opened
    // screen's own code before the frames run.
    g.screen = setup == OpenOptionsScreen ? kScreenOptions : kScreenDisplay;
    setup(g);
    // Twelve frames carry gotim past the 10 that the proceed command waits for.
    for (int i = 0; i < 12; ++i) g.screenHandler(g);
  }
};

TEST_F(OptionsScreenTest, RowsStepWithinTheirRangesAndWrapOrStop) {
  // A side of -1 steps down, +1 steps up and 0 means no click. Frame rate 19 with +1 gives 20,
  // shown as 100 + 5 * 10 = 150%, while 30 with +1 stays at 30 because that row does not wrap.
  struct Case {
    const OptionRow* row;
    int start, side, after;
    const char* shown;
  } cases[] = {
      {&kOptionsRows[0], 15, -1, 15, "100%"},          {&kOptionsRows[0], 19, +1, 20, "150%"},
      {&kOptionsRows[0], 30, +1, 30, "250%"},          {&kOptionsRows[1], 2, +1, 0, "Real Time"},
      {&kOptionsRows[2], 0, -1, 1, "Between Scenes"},  {&kOptionsRows[3], 25, -1, 25, "25%"},
      {&kOptionsRows[3], 25, +1, 30, "30%"},           {&kOptionsRows[3], 100, +1, 100, "100%"},
      {&kOptionsRows[4], 8, +1, 0, "Mixed"},           {&kOptionsRows[4], 0, -1, 8, "Robots"},
      {&kWindowModeRow, 2, +1, 0, "Windowed"},         {&kWindowModeRow, 0, +1, 1, "Low Res"},
      {&kScaleModeRow, 0, -1, 3, "Contained"},         {&kDisplayRows2to6[0], 2, +1, 2, "Clock + Meters"},
      {&kDisplayRows2to6[1], 1, +1, 0, "Off"},         {&kDisplayRows2to6[2], 0, -1, 1, "On"},
      {&kDisplayRows2to6[3], 3, +1, 0, "None"},        {&kDisplayRows2to6[4], 100, +1, 100, "100%"},
      {&kDisplayRows2to6[4], 0, -1, 0, "0%"},          {&kDisplayRows2to6[4], 40, +1, 50, "50%"},
      // Stored values out of range come back without a click.
      {&kDisplayRows2to6[3], 9, 0, 0, "None"},         {&kOptionsRows[3], 400, 0, 100, "100%"},
      {&kOptionsRows[0], -3, 0, 15, "100%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row->title) + " from " + std::to_string(c.start));
    g.*(c.row->field) = c.start;
    g.menuActive[2] = 1;
    g.menuClicked[2] = c.side;
    // The case before leaves its delay in keytim, so each case starts with the hold cleared.
    g.keytim = 0;
    // Every row is run on box 2, whichever box it has on its screen, since the box is only an
    // argument.
    RunOptionRow(g, *c.row, 2);
    EXPECT_EQ(g.*(c.row->field), c.after);
    EXPECT_EQ(g.menuVariable[2], c.shown);
    if (c.side != 0) {
      EXPECT_EQ(g.keytim, c.row->delay);
    }
  }
}

TEST_F(OptionsScreenTest, EveryWayOutStoresTheOptions) {
  struct Case {
    const char* name;
    void (*setup)(Game&);
    void (*act)(Game&);
    int next;
  } cases[] = {
      {"options back", OpenOptionsScreen, [](Game& g) { g.cExit = 1; }, kScreenTitles},
      {"options proceed", OpenOptionsScreen, [](Game& g) { g.cAccess = 1; }, kScreenDisplay},
      {"Controls", OpenOptionsScreen, [](Game& g) { g.menuClicked[1] = 1; }, kScreenControls},
      {"Display", OpenOptionsScreen, [](Game& g) { g.menuClicked[7] = 1; }, kScreenDisplay},
      {"display back", OpenDisplayScreen, [](Game& g) { g.cExit = 1; }, kScreenOptions},
      {"display proceed", OpenDisplayScreen, [](Game& g) { g.cAccess = 1; }, kScreenControls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both the written files and the stores held in g are emptied, so the counts below belong to
    // this case alone.
    platform.storeFiles.clear();
    g.stores.clear();
    g.cExit = g.cAccess = 0;
    Open(c.setup);
    // Opening a screen and idling on it must write nothing; the store appears only on leaving.
    EXPECT_EQ(platform.storeFiles.count("Options"), 0u);
    // The handle is kept now because leaving zeroes g.menuArrow[0], and the check below needs the
    // old number.
    const int arrow = g.menuArrow[0];
    c.act(g);
    g.screenHandler(g);
    g.cExit = g.cAccess = 0;
    EXPECT_EQ(g.screen, c.next);
    EXPECT_EQ(platform.storeFiles.count("Options"), 1u);
    EXPECT_EQ(g.screenHandler, nullptr);
    EXPECT_FALSE(ValidHandle(g.display, arrow));
    EXPECT_EQ(g.no_boxes, 0);
  }
}

TEST_F(OptionsScreenTest, OptionsColumnHoldsItsSevenBoxes) {
  Open(OpenOptionsScreen);
  // Boxes count from 1, so entry 0 of both arrays is padding.
  const char* titles[] = {"", "Controls", "Game Speed", "Sleeping", "Saving",
                          "Population", "Uniforms", "Display"};
  const double ys[] = {0, 50, 105, 155, 205, 255, 305, 360};
  ASSERT_EQ(g.no_boxes, 7);
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(g.menuTitle[i], titles[i]);
    EXPECT_DOUBLE_EQ(g.menuY[i], ys[i]);
  }
  // 150% stands for a frame rate of 20, the value the options hold when this test opens the
  // screen.
  EXPECT_EQ(g.menuVariable[2], "150%");
}

TEST_F(OptionsScreenTest, WindowModeIsAppliedOnLeavingOnlyWhenChanged) {
  g.optDevice = 0;
  g.optFullscreen = 0;
  Open(OpenDisplayScreen);
  g.cExit = 1;
  g.screenHandler(g);
  EXPECT_FALSE(platform.fullscreen);
  // Left set, the command would close the second screen during the frames Open runs.
  g.cExit = 0;

  Open(OpenDisplayScreen);
  // Changed after opening, so the screen has already noted mode 0 and sees a difference on
  // leaving. A change from windowed mode is applied on a Mac too.
  g.optFullscreen = 2;
  g.cExit = 1;
  g.screenHandler(g);
  EXPECT_TRUE(platform.fullscreen);
}

TEST_F(OptionsScreenTest, DisplayScreenAppliesScaleModeOnClickAndMusicEveryFrame) {
  // Any kind but 0 puts the scale mode on box 1 in place of the window mode.
  g.optDevice = 2;
  g.optResolution = 0;
  g.optMusicVol = 30;
  // A theme must be playing for the volume to reach a channel; 30 becomes 30 / 100 = 0.3 with no
  // click at all.
  g.chTheme = platform.PlayChannel("Theme", 0, -1, 1);
  Open(OpenDisplayScreen);
  EXPECT_DOUBLE_EQ(g.chThemeVol, 0.3);
  EXPECT_DOUBLE_EQ(platform.channels[0].volume, 0.3);
  EXPECT_EQ(g.menuTitle[1], "Resolution");
  EXPECT_EQ(g.menuVariable[1], "Stretched");
  g.menuClicked[1] = 1;
  g.keytim = 0;
  g.screenHandler(g);
  EXPECT_EQ(g.optResolution, 1);
  EXPECT_EQ(platform.scaleMode, 1);
}

}  // namespace
