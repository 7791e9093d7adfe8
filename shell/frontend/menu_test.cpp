/*
 * Checks the menu widget by writing its tables, the pointer, the pad and the frame counters into a
 * headless game, then reading back display objects, sounds and log lines. The fixture builds a
 * column of boxes and steps them in a screen's frame order; several tests instead call one widget
 * function alone to fix its inputs exactly. Two counters run through the cases: gotim must pass 10
 * before a press is taken, and keytim must be 0 before the focus, an option or the back arrow
 * reacts.
 */
#include "shell/frontend/menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "platform/headless/game_fixture.h"
#include "players/input/pad_browse.h"
#include "shell/display_objects.h"
#include "shell/art/menu_art.h"
#include "shell/screens.h"
#include "shell/text.h"

namespace {

struct MenuTest : GameTest {
  void SetUp() override {
    RegisterMenuArt(g.assets);
    // Three different names let a test count clicks, blocks and back steps apart.
    g.sClick = "ClickSound";
    g.sBlock = "BlockSound";
    g.sBack = "BackSound";
  }
  // A column of boxes of the given types at design x 300, y 50, 100, 150...
  void Build(std::initializer_list<int> types) {
    // The index is raised before the first write, so entry 0 of every table stays unused and the
    // first box sits at y 50.
    int i = 0;
    for (int type : types) {
      ++i;
      g.menuType[i] = type;
      g.menuX[i] = 300;
      g.menuY[i] = 50.0 * i;
      g.menuTitle[i] = "Box " + std::to_string(i);
      g.menuVariable[i] = "Value";
    }
    LoadMenuBoxes(g, i);
    // The slot count is known only once the boxes are built, so the text fields must come after
    // them; 10 spare slots follow.
    LoadTextFields(g, g.menuTextCount + 10);
    g.foc = 1;
  }
  void Press(int x, int y) {
    // The press stays held over later frames until a test changes cClick; -1 means released.
    g.cClick = 1;
    g.cPointerX = x;
    g.cPointerY = y;
  }
  // One frame of a menu screen in its order, without the screen's own reactions.
  void Frame() {
    // The focus moves before keytim counts down, so a delay of 3 set by NavigateMenu is already 2
    // when the frame ends. gotim rises last, so the widget sees 0 in the first frame.
    ResetText(g);
    if (g.optGamepad > 0) NavigateMenu(g);
    if (g.keytim > 0) --g.keytim;
    MenuCycle(g);
    ++g.gotim;
  }
  // The glow is a part of the box's sprite, so its position and scale are relative to the box.
  int Glow(int i) { return ChildPart(g, g.menuBox[i], "Highlight"); }
  // A text is reached in two steps, from box to slot and from slot to display object, so the text
  // fields must be loaded first.
  int Title(int i) { return g.textMessage[g.menuTitleID[i]]; }
  int Value(int i) { return g.textMessage[g.menuVariableID[i]]; }
};

TEST_F(MenuTest, BuildingGivesSlotsInBoxOrderAndPlacesBoxesOnTheStage) {
  // Unequal scales show that x and y are converted separately: 300 * 2 = 600 and 50 * 1.5 = 75 for
  // each row.
  g.resX = 2;
  g.resY = 1.5;
  Build({kMenuButton, kMenuOption, kMenuValue, kMenuButton});
  EXPECT_TRUE(platform.HasTrace("Removing 0 existing boxes"));
  EXPECT_TRUE(platform.HasTrace("Generating 4 new boxes"));
  EXPECT_EQ(g.menuTextCount, 5);
  // Slots are dealt in box order: the button takes 1, the option 2 and 3, the value box 4 and the
  // last button 5. Index 0 is padding, and a 0 for a title or value means the box has no such
  // text, so the check is skipped.
  const int titles[] = {0, 1, 2, 0, 5}, values[] = {0, 0, 3, 4, 0}, frames[] = {0, 1, 3, 1, 1};
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    if (titles[i]) {
      EXPECT_EQ(g.menuTitleID[i], titles[i]);
    }
    if (values[i]) {
      EXPECT_EQ(g.menuVariableID[i], values[i]);
    }
    const int box = g.menuBox[i];
    EXPECT_EQ(g.display.frame[box], frames[i]);
    EXPECT_DOUBLE_EQ(g.menuX[i], 600);
    EXPECT_DOUBLE_EQ(g.menuY[i], 75.0 * i);
    EXPECT_DOUBLE_EQ(g.display.x[box], 600);
    EXPECT_DOUBLE_EQ(g.display.scaleX[box], 2);
    EXPECT_DOUBLE_EQ(g.display.scaleY[box], 1.5);
    EXPECT_EQ(g.menuActive[i], 1);
    EXPECT_EQ(g.menuColoured[i], 1);
    EXPECT_DOUBLE_EQ(g.display.alpha[Glow(i)], 0);
    EXPECT_DOUBLE_EQ(g.display.green[Glow(i)], 0.7);
  }
  // A rebuild takes the old boxes off the display.
  const int before = g.display.live;
  // Only the boxes are rebuilt here, not the text fields, so the count of live objects falls by
  // the three lost boxes and their glows, 6 in all.
  g.menuType[1] = kMenuButton;
  g.menuX[1] = g.menuY[1] = 100;
  LoadMenuBoxes(g, 1);
  EXPECT_TRUE(platform.HasTrace("Removing 4 existing boxes"));
  EXPECT_EQ(g.display.live, before - 3 * 2);  // each box has its glow
}

TEST_F(MenuTest, EditorOptionBoxIsNarrowerAndItsTextsFollow) {
  // Each text is centred on its half of the box, a quarter of the width from the middle, cut to a
  // whole pixel. The narrower box brings both texts closer to the centre by the same factor.
  const int narrow = static_cast<int>(kMenuOptionWidth * 0.8 / 4);
  const int wide = static_cast<int>(kMenuOptionWidth / 4);
  struct Case { int screen; double scaleX; int titleX, valueX; } cases[] = {
      {kScreenEditor, 0.8, 300 - narrow, 300 + narrow},
      {kScreenOptions, 1, 300 - wide, 300 + wide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    g.screen = c.screen;
    Build({kMenuOption});
    EXPECT_DOUBLE_EQ(g.display.scaleX[g.menuBox[1]], c.scaleX);
    Frame();
    EXPECT_EQ(g.display.x[Title(1)], c.titleX);
    EXPECT_EQ(g.display.x[Value(1)], c.valueX);
    // The text sits one pixel above the box centre at y 50.
    EXPECT_EQ(g.display.y[Title(1)], 49);
  }
}

TEST_F(MenuTest, TextsAreSqueezedAndDimmedWithTheirBox) {
  Build({kMenuButton, kMenuOption});
  // The title and the active flag change after the build and still take effect, because the frame
  // step reads the tables anew. The 28 characters bring the text size down to 11.
  g.menuTitle[1] = "Twenty-eight characters long";
  g.menuActive[2] = 0;
  Frame();
  EXPECT_DOUBLE_EQ(g.display.textSize[Title(1)], 11);
  EXPECT_EQ(g.display.text[Title(1)], "Twenty-eight characters long");
  EXPECT_EQ(g.display.colour[Title(1)], 16777215u);
  EXPECT_EQ(g.display.centred[Title(1)], 1);
  EXPECT_EQ(g.display.colour[Title(2)], 11184810u);
  EXPECT_EQ(g.display.colour[Value(2)], 11184810u);
  EXPECT_EQ(g.menuColoured[2], -1);
  EXPECT_DOUBLE_EQ(g.display.red[g.menuBox[2]], 0.5);
  // A box the widget ignores shows no text at all.
  g.menuActive[2] = -1;
  Frame();
  EXPECT_FALSE(g.display.visible[Title(2)]);
  EXPECT_FALSE(g.display.visible[Value(2)]);
}

TEST_F(MenuTest, PressCountsInTheSideMarginButNotAboveOrBelow) {
  g.resX = g.resY = 2;
  Build({kMenuButton});  // centre (600, 100), 400 x 68 on the stage, margin 30
  g.gotim = 20;
  // Half the width is 200 and the margin 30, so x counts from 370 to 830, both ends included; half
  // the height is 34, so y counts from 66 to 134. The centre column itself belongs to the right
  // half: 600 gives 1 and 599 gives -1.
  struct Case { int x, y, clicked; } cases[] = {
      {830, 100, 1},  {831, 100, 0},  {370, 100, -1}, {369, 100, 0}, {600, 100, 1},
      {599, 100, -1}, {600, 66, 1},   {600, 65, 0},   {600, 134, 1}, {600, 135, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    // A press tilts the box and a tilted box covers other points, so each case starts upright. The
    // focus is cleared too, to show that a press sets it and a miss leaves it at 0.
    g.display.rotation[g.menuBox[1]] = 0;
    g.foc = 0;
    Press(c.x, c.y);
    MenuCycle(g);
    EXPECT_EQ(g.menuClicked[1], c.clicked);
    EXPECT_EQ(g.foc, c.clicked != 0 ? 1 : 0);
  }
}

TEST_F(MenuTest, NoPressIsTakenInTheFirstTenFramesButTextsShow) {
  Build({kMenuButton});
  Press(300, 50);
  // gotim runs from 0 to 10 here, so the value 10 itself still refuses the press.
  for (int frame = 0; frame <= 10; ++frame) {
    Frame();
    EXPECT_EQ(g.menuClicked[1], 0) << frame;
    EXPECT_TRUE(g.display.visible[Title(1)]);
  }
  Frame();  // gotim is now 11
  EXPECT_EQ(g.menuClicked[1], 1);
}

TEST_F(MenuTest, HeldBoxGlowsOnItsSideAndTiltsUntilReleased) {
  g.resX = g.resY = 1;
  Build({kMenuButton, kMenuOption});
  g.gotim = 20;
  Press(200, 100);  // the option box's left half
  Frame();
  Frame();
  const int box = g.menuBox[2];
  EXPECT_EQ(g.menuClicked[2], -1);
  // For the left half the glow is mirrored and moved left of the centre; a negative tilt goes with
  // the left side.
  EXPECT_DOUBLE_EQ(g.display.scaleX[Glow(2)], -1);
  EXPECT_DOUBLE_EQ(g.display.x[Glow(2)], -100);
  EXPECT_NEAR(g.display.alpha[Glow(2)], 0.35, 1e-9);
  EXPECT_NEAR(g.display.rotation[box], -0.8, 1e-9);

  Press(330, 50);  // the button's right half
  Frame();
  EXPECT_NEAR(g.display.rotation[g.menuBox[1]], 1.6, 1e-9);
  // A button has no halves to light, so its glow stays centred although the right side is pressed.
  EXPECT_DOUBLE_EQ(g.display.x[Glow(1)], 0);
  // The tilted box reaches further down: the held pointer sliding below the upright edge stays on.
  Press(330, 50 + 19);
  // Upright, the button ends at y 50 + 17 = 67, so the pointer at 69 hits only because the tilt
  // from the last frame counts.
  Frame();
  EXPECT_EQ(g.menuClicked[1], 1);

  g.cClick = -1;
  // Ten frames are enough for tilt and glow to return to exactly 0, also on the option box, which
  // was let go earlier.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(g.menuClicked[1], 0);
  EXPECT_DOUBLE_EQ(g.display.rotation[g.menuBox[1]], 0);
  EXPECT_DOUBLE_EQ(g.display.rotation[box], 0);
  EXPECT_DOUBLE_EQ(g.display.alpha[Glow(1)], 0);
}

TEST_F(MenuTest, GamepadTintsTheFocusAndBrowsesWithPadOne) {
  // Gamepad mode is set before the build, so the boxes start with the unfocused tint -1 instead of
  // the 1 they get without a pad.
  g.optGamepad = 1;
  g.padConnected[1] = 1;
  Build({kMenuButton, kMenuButton, kMenuOption, kMenuOption});
  EXPECT_EQ(g.menuColoured[1], -1);
  g.menuActive[2] = 0;
  g.menuActive[4] = 0;
  g.gotim = 20;
  // The sign tells the focus and the size the state: 1 and -1 for an active box with and without
  // focus, 2 and -2 for an inactive one. Boxes 2 and 4 are inactive, so focus on 2 gives -1, 2,
  // -1, -2.
  struct Case { int foc; int tints[5]; } cases[] = {
      {1, {0, 1, -2, -1, -2}}, {2, {0, -1, 2, -1, -2}}, {4, {0, -1, -2, -1, 2}},
  };
  for (const Case& c : cases) {
    g.foc = c.foc;
    MenuCycle(g);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.menuColoured[i], c.tints[i]) << c.foc << " " << i;
  }
  EXPECT_DOUBLE_EQ(g.display.green[g.menuBox[2]], 0.25);
  // A tint already shown is not applied again.
  g.display.red[g.menuBox[1]] = 0.3;
  MenuCycle(g);
  EXPECT_DOUBLE_EQ(g.display.red[g.menuBox[1]], 0.3);

  // The focused value box follows the right stick; a button only the buttons.
  g.foc = 3;
  g.padRightStickX[1] = 0.8;
  MenuCycle(g);
  EXPECT_EQ(g.menuClicked[3], 1);
  g.foc = 1;
  // The stick is still pushed over, so a result of 0 shows that a button ignores it.
  MenuCycle(g);
  EXPECT_EQ(g.menuClicked[1], 0);
  g.padButtonA[1] = 1;
  MenuCycle(g);
  EXPECT_EQ(g.menuClicked[1], -1);
  EXPECT_EQ(g.menuClicked[3], 0);
}

TEST_F(MenuTest, PadDownOnTheLastBoxWrapsOnceThenWaitsThreeFrames) {
  g.optGamepad = 1;
  Build({kMenuButton, kMenuButton, kMenuButton});
  g.gotim = 20;
  g.keytim = 0;
  g.foc = 3;
  g.padDown[1] = 1;
  std::vector<int> focus;
  for (int frame = 0; frame < 5; ++frame) {
    Frame();
    focus.push_back(g.foc);
  }
  // The first frame wraps 3 to 1 and sets keytim to 3. It counts down to 2, 1 and 0 over three
  // frames, so the held pad moves the focus again in the fourth, which makes two clicks in five
  // frames.
  EXPECT_EQ(focus, (std::vector<int>{1, 1, 1, 2, 2}));
  EXPECT_EQ(platform.soundsPlayed("ClickSound"), 2);
}

TEST_F(MenuTest, FocusWrapsToTheLastPosition) {
  Build({kMenuButton, kMenuButton, kMenuButton, kMenuButton});
  g.gotim = 20;
  // There are four boxes, but page 5 of the editor has seven focus positions, while page 21 ends
  // at the last box. With up and down both pressed, down wins: 2 becomes 3. A focus of 0 is out of
  // range and goes to the end with a click even without input, and weak values such as 0.3 move
  // nothing.
  struct Case { int screen, page, foc; double up, down; int expected; bool click; } cases[] = {
      {kScreenOptions, 0, 1, 1, 0, 4, true},  {kScreenEditor, 5, 1, 1, 0, 7, true},
      {kScreenEditor, 21, 1, 1, 0, 4, true},  {kScreenOptions, 0, 2, 1, 1, 3, true},
      {kScreenOptions, 0, 0, 0, 0, 4, true},  {kScreenOptions, 0, 2, 0.3, 0.2, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen << "/" << c.page << " from " << c.foc);
    g.screen = c.screen;
    g.screenPage = c.page;
    g.foc = c.foc;
    g.padUp[1] = c.up;
    g.padDown[1] = c.down;
    g.keytim = 0;
    const int clicks = platform.soundsPlayed("ClickSound");
    NavigateMenu(g);
    EXPECT_EQ(g.foc, c.expected);
    EXPECT_EQ(platform.soundsPlayed("ClickSound") - clicks, c.click ? 1 : 0);
    EXPECT_EQ(g.keytim, c.click ? 3 : 0);
  }
}

TEST_F(MenuTest, ProfileNameBoxIgnoresItsLeftHalf) {
  // The exception depends on this screen and page together and covers box 1 alone; box 2 still
  // reports its left half.
  g.screen = kScreenEditor;
  g.screenPage = 21;
  Build({kMenuButton, kMenuButton});
  g.gotim = 20;
  Press(250, 50);
  MenuCycle(g);
  EXPECT_EQ(g.menuClicked[1], 0);
  Press(350, 50);
  MenuCycle(g);
  EXPECT_EQ(g.menuClicked[1], 1);
  Press(250, 100);
  MenuCycle(g);
  EXPECT_EQ(g.menuClicked[2], -1);
}

TEST_F(MenuTest, BrowseOptionStepsClampsAndWraps) {
  Build({kMenuOption});
  // The step is taken first and the range applied after it: 100 + 10 is cut back to 100, while
  // with cycle set 3 + 1 passes the maximum and becomes 0. A value already outside the range is
  // corrected even without a click, but then makes no sound and sets no delay.
  struct Case {
    double start; int clicked, active, keytim; double inc, min, max; int cycle;
    double value; const char* text; int clicks, blocks, keytimAfter;
  } cases[] = {
      {100, 1, 1, 0, 10, 0, 100, 0, 100, "100", 1, 0, 4},   // at the top: clamped, still clicks
      {50, -1, 1, 0, 10, 0, 100, 0, 40, "40", 1, 0, 4},
      {0, -1, 1, 0, 1, 0, 3, 1, 3, "3", 1, 0, 4},           // wraps from min to max
      {3, 1, 1, 0, 1, 0, 3, 1, 0, "0", 1, 0, 4},
      {150, 0, 1, 0, 5, 25, 100, 0, 100, "100", 0, 0, 0},   // out of range, corrected quietly
      {-2, 0, 1, 0, 1, 0, 3, 1, 3, "3", 0, 0, 0},
      {50, 1, 1, 2, 10, 0, 100, 0, 50, "50", 0, 0, 2},      // still waiting
      {1, 1, 0, 0, 1, 0, 3, 1, 1, "1", 0, 1, 10},           // inactive: blocked
      {0.5, 1, 1, 0, 0.25, 0, 1, 0, 0.75, "0.75", 1, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    // The click, the active flag and the delay go straight into the tables, so no widget frame is
    // needed before the call.
    g.menuClicked[1] = c.clicked;
    g.menuActive[1] = c.active;
    g.keytim = c.keytim;
    const int clicks = platform.soundsPlayed("ClickSound");
    const int blocks = platform.soundsPlayed("BlockSound");
    EXPECT_DOUBLE_EQ(BrowseOption(g, c.start, 1, c.inc, 4, c.min, c.max, c.cycle), c.value);
    // The text is written in every case, also when the step is refused.
    EXPECT_EQ(g.menuVariable[1], c.text);
    EXPECT_EQ(platform.soundsPlayed("ClickSound") - clicks, c.clicks);
    EXPECT_EQ(platform.soundsPlayed("BlockSound") - blocks, c.blocks);
    EXPECT_EQ(g.keytim, c.keytimAfter);
  }
}

TEST_F(MenuTest, HeldInactiveOptionBlocksOncePerTenFrames) {
  Build({kMenuOption});
  g.menuActive[1] = 0;
  g.gotim = 20;
  g.keytim = 0;
  Press(400, 50);
  double value = 2;
  // A screen's order: react to the last frame's click, count keytim down, then the widget.
  for (int frame = 0; frame < 21; ++frame) {
    // The first pass sees no click yet, because MenuCycle sets it at the end. The second blocks
    // and sets keytim to 10, which reaches 0 ten passes later, so the twelfth blocks again; the
    // third block would fall just after the loop.
    ResetText(g);
    value = BrowseOption(g, value, 1, 1, 3, 0, 3, 1);
    if (g.keytim > 0) --g.keytim;
    MenuCycle(g);
    ++g.gotim;
  }
  EXPECT_DOUBLE_EQ(value, 2);
  EXPECT_EQ(platform.soundsPlayed("BlockSound"), 2);
  EXPECT_EQ(platform.soundsPlayed("ClickSound"), 0);
}

TEST_F(MenuTest, BackArrowFadesInAndGoesBackOnAPressOrTheExitCommand) {
  g.resX = 2;
  g.resY = 1.5;
  LoadBackArrow(g);
  const int arrow = g.menuArrow[0];
  // The arrow's design position is (55, 45), scaled by 2 and 1.5.
  EXPECT_DOUBLE_EQ(g.display.x[arrow], 110);
  EXPECT_DOUBLE_EQ(g.display.y[arrow], 67.5);
  EXPECT_DOUBLE_EQ(g.display.red[arrow], 1.25);
  EXPECT_DOUBLE_EQ(g.display.alpha[arrow], 0.05);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(BackArrowPressed(g));
  EXPECT_NEAR(g.display.alpha[arrow], 0.75, 1e-9);

  // The press area reaches 80 pixels to each side of x 110, so 190 and 30 hit and 191 misses. A
  // press needs gotim above 10 and keytim at 0; the exit command works without a press.
  struct Case { int gotim, keytim, click, x, y, exit; bool back; } cases[] = {
      {11, 0, 1, 190, 147, 0, true},  {11, 0, 1, 191, 67, 0, false}, {11, 0, 1, 30, 147, 0, true},
      {10, 0, 1, 110, 67, 0, false},  {11, 1, 1, 110, 67, 0, false}, {11, 0, 0, 0, 0, 1, true},
      {11, 0, -1, 110, 67, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " exit " << c.exit);
    g.gotim = c.gotim;
    g.keytim = c.keytim;
    Press(c.x, c.y);
    g.cClick = c.click;
    g.cExit = c.exit;
    // Going back makes the arrow faint again, so each case starts from the visible value to make
    // that reset show.
    g.display.alpha[arrow] = 0.75;
    const int backs = platform.soundsPlayed("BackSound");
    EXPECT_EQ(BackArrowPressed(g), c.back);
    EXPECT_EQ(platform.soundsPlayed("BackSound") - backs, c.back ? 1 : 0);
    if (c.back) {
      EXPECT_EQ(g.keytim, 10);
      EXPECT_DOUBLE_EQ(g.display.alpha[arrow], 0.05);
    }
  }
}

TEST_F(MenuTest, ButtonBrowseReadsButtonsAndTheRightStick) {
  // A connected pad steps with A, or the other way with Z held as well, and ignores S and X;
  // without a pad S and X take those parts. When the stick is asked for it overrules the buttons
  // on either axis, but only past 0.25: 0.3 beats A, while 0.25 leaves A's -1.
  struct Case { int connected; double a, s, z, x, sx, sy; int stick, browse; } cases[] = {
      {1, 1, 0, 0, 0, 0, 0, 0, -1},      {1, 1, 0, 1, 0, 0, 0, 0, 1},  // the run button wins
      {1, 0, 1, 0, 1, 0, 0, 0, 0},       {0, 0, 1, 0, 0, 0, 0, 0, -1},
      {0, 0, 1, 0, 1, 0, 0, 0, 1},       {1, 1, 0, 0, 0, 0.3, 0, 1, 1},
      {1, 0, 0, 1, 0, 0, -0.3, 1, -1},   {1, 1, 0, 0, 0, 0.25, 0, 1, -1},
      {1, 0, 0, 0, 0, 0.9, 0, 0, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The row number names the failing case, since no single field tells the rows apart.
    SCOPED_TRACE(n++);
    g.padConnected[1] = c.connected;
    g.padButtonA[1] = c.a;
    g.padButtonS[1] = c.s;
    g.padButtonZ[1] = c.z;
    g.padButtonX[1] = c.x;
    g.padRightStickX[1] = c.sx;
    g.padRightStickY[1] = c.sy;
    EXPECT_EQ(ButtonBrowse(g, 1, c.stick), c.browse);
  }
}

}  // namespace
