/*
 * Drives the edit-select screen by calling its handler frame by frame on a started cast, then
 * reads back the game state, text slots and sprites. The fixture opens the screen on character 7
 * with everyone alive and in the world. Presses are planted straight into the menu state, while
 * the waits are tested by running real frames. The screens it leads to are registered without an
 * opener, so a test can see which one was chosen.
 */
#include "editor/edit_select.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "characters/limb_table.h"
#include "characters/started_cast_fixture.h"
#include "editor/portraits.h"
#include "editor/pose_editor.h"
#include "shell/art/menu_art.h"
#include "shell/game.h"

namespace {

struct EditSelectTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    RegisterMenuArt(g.assets);
    RegisterPoseEditorScreens(g);
    // Where the screen leads is looked at, not opened.
    RegisterScreen(g, kScreenEditor, nullptr);
    // Registered after RegisterPoseEditorScreens and before GoTo, so the screen under test can
    // open while its exits lead to nothing.
    RegisterScreen(g, kScreenSave, nullptr);
    for (int c = 1; c <= kMaxChars; ++c) {
      // A positive location and no death leave role and home alone to decide each character's
      // census group.
      g.charLocation[c] = 5;
      g.charDead[c] = 0;
    }
    g.editChar = 7;
    GoTo(kScreenEditSelect, 0, 0);
    ASSERT_EQ(g.screen, kScreenEditSelect);
  }
  void Frames(int n) {
    // Stops as soon as the screen changes, because leaving detaches the handler.
    for (int i = 0; i < n && g.screen == kScreenEditSelect; ++i) g.screenHandler(g);
  }
  // A press on box i as the widget reports it, in a frame that takes presses.
  void Press(int box, int side = 1) {
    g.menuClicked[box] = side;
    // Clearing keytim lets the press count at once; without it the opening wait of 10 would
    // swallow it.
    g.keytim = 0;
    g.gotim = 20;
    g.screenHandler(g);
  }
  std::string Text(int line) const { return g.display.text[g.textMessage[g.menuTextCount + line]]; }
  double TextY(int line) const { return g.display.y[g.textMessage[g.menuTextCount + line]]; }
  int CensusValue(int line) const {
    const std::string t = Text(line);
    return std::stoi(t.substr(t.find(": ") + 2));
  }
  std::string ClipOf(int sprite) const { return g.assets.entries[g.display.asset[sprite]].name; }
};

TEST_F(EditSelectTest, ShowsTheChosenCharacterInEachCostume) {
  Frames(1);
  EXPECT_EQ(g.menuTitle[1], "Character");
  EXPECT_EQ(g.menuVariable[1], "7. " + g.charName[7]);
  // The role changes after the portraits were dressed, and slot v must still wear costume v.
  g.charRole[7] = kRoleWarden;
  for (int v = 1; v <= no_portraits; ++v) {
    EXPECT_EQ(g.pChar[v], 7);
    EXPECT_EQ(g.pCostume[v], v) << "portrait " << v << " wears costume " << v << " whatever the role";
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      EXPECT_EQ(ClipOf(g.pLimb[v][limb]), LimbClip(g, limb, g.charLimb[7][v][limb])) << v << " limb " << limb;
    }
    EXPECT_DOUBLE_EQ(g.pY[v], 145 * g.resY);
    EXPECT_DOUBLE_EQ(g.pScale[v], g.charScale[7][0] * g.resY * 0.75);
  }
  EXPECT_LT(g.pX[1], g.pX[2]);
  EXPECT_EQ(DisplayStackIndex(g.display, g.gBackground), 0) << "the background stays at the bottom";
}

TEST_F(EditSelectTest, BrowsingWrapsRoundTheRosterAndRedressesThePortraits) {
  g.editChar = 1;
  // Taken before browsing, to show that dressing the portraits again replaces limbs without adding
  // depth entries.
  const int entries = g.no_entities;
  Press(1, -1);
  EXPECT_EQ(g.editChar, kMaxChars);
  EXPECT_EQ(g.menuVariable[1], "150. " + g.charName[150]);
  for (int v = 1; v <= no_portraits; ++v) {
    EXPECT_EQ(g.pChar[v], kMaxChars);
    EXPECT_EQ(ClipOf(g.pLimb[v][kHead]), LimbClip(g, kHead, g.charLimb[150][v][kHead]));
  }
  EXPECT_EQ(g.no_entities, entries) << "the depth list keeps its entries";
  Press(1, 1);
  EXPECT_EQ(g.editChar, 1);
  // The step leaves a wait of 2 and the handler takes one off before the frame ends.
  EXPECT_EQ(g.keytim, 1) << "two frames between steps";
}

TEST_F(EditSelectTest, CensusCountsTheWorldByGroup) {
  for (int c = 1; c <= kMaxChars; ++c) {
    g.charRole[c] = c <= 100 ? kRoleInmate : c <= 130 ? kRoleWarden : kRoleCivilian;
    // The remainder spreads homes evenly over 1 to 4, so the 100 inmates give 25 to each block.
    g.charHome[c] = 1 + c % 4;
  }
  Frames(1);
  int total = 0;
  for (int line = 1; line <= kCensusGroups; ++line) total += CensusValue(line);
  EXPECT_EQ(total, kMaxChars);
  EXPECT_EQ(Text(7), "Deceased: 0");
  EXPECT_EQ(Text(5), "Wardens: 30");
  EXPECT_EQ(Text(6), "Civilians: 20");
  EXPECT_EQ(Text(1), "North Block: 25");

  g.charDead[3] = 1;
  g.charLocation[4] = 0;  // out of the world, though alive
  g.charHome[5] = 9;      // a home that is no block
  Frames(1);
  // Characters 3, 4 and 5 each fail a different test, and all three move to the last group while
  // the total stays at 150.
  EXPECT_EQ(Text(7), "Deceased: 3");
  total = 0;
  for (int line = 1; line <= kCensusGroups; ++line) total += CensusValue(line);
  EXPECT_EQ(total, kMaxChars);

  // The marker stands at the chosen character's line.
  struct Case { int chr; int line; };
  // One character for each kind of outcome: 8 has home 1 + 8 % 4 = 1, 110 is a warden, 140 a
  // civilian, and 4 was put out of the world above.
  for (const Case& c : {Case{8, 1}, Case{110, 5}, Case{140, 6}, Case{4, 7}}) {
    g.editChar = c.chr;
    Frames(1);
    EXPECT_EQ(Text(8), ">");
    EXPECT_DOUBLE_EQ(TextY(8), TextY(c.line)) << "character " << c.chr;
  }
}

TEST_F(EditSelectTest, BackArrowWaitsForTheOpeningFrames) {
  const int arrow = g.menuArrow[0];
  g.cClick = 1;
  g.cPointerX = static_cast<int>(g.display.x[arrow]);
  g.cPointerY = static_cast<int>(g.display.y[arrow]);
  // gotim goes up at the end of each frame, so the eleventh frame starts with 10 and still ignores
  // the held press; the twelfth starts with 11 and takes it.
  Frames(11);
  EXPECT_EQ(g.screen, kScreenEditSelect) << "ten frames must have passed before a press counts";
  Frames(1);
  EXPECT_EQ(g.screen, kScreenTitles);
  EXPECT_EQ(platform.soundsPlayed(g.sBack), 1);
  EXPECT_FALSE(ValidHandle(g.display, arrow));
}

TEST_F(EditSelectTest, BoxesLeadToTheEditorAndToANewCast) {
  struct Case { int box; int screen; int next; int agenda; };
  for (const Case& c : {Case{2, kScreenEditor, 0, 1}, Case{3, kScreenSave, kScreenEditSelect, -1},
                        Case{4, kScreenSave, kScreenEditSelect, -2}}) {
    // Each press leaves the screen, so it is opened afresh for every box.
    GoTo(kScreenEditSelect, 0, 0);
    Frames(12);
    // The handle is kept beforehand because leaving sets the pLimb entry to 0.
    const int portrait = g.pLimb[1][kHips];
    Press(c.box);
    EXPECT_EQ(g.screen, c.screen) << "box " << c.box;
    EXPECT_EQ(g.newScreen, c.next);
    EXPECT_EQ(g.screenAgenda, c.agenda);
    EXPECT_FALSE(ValidHandle(g.display, portrait)) << "the portraits go with the screen";
  }
  // The count runs across the whole loop, one sound for each of the three boxes.
  EXPECT_EQ(platform.soundsPlayed(g.sProceed), 3);
}

TEST_F(EditSelectTest, HeldDeveloperKeysRepeatEveryFiveFrames) {
  // Ten frames run the opening wait down to exactly 0, the value DeveloperKeys asks for.
  Frames(10);
  ASSERT_EQ(g.keytim, 0);
  const int proceeds = platform.soundsPlayed(g.sProceed);
  const uint32_t head = g.display.version[g.pLimb[2][kHead]];
  g.keyNum[6] = 1;
  Frames(30);
  g.keyNum[6] = 0;
  // The key acts in frames 1, 6, 11, 16, 21 and 26 of the 30.
  EXPECT_EQ(platform.soundsPlayed(g.sProceed) - proceeds, 6);
  EXPECT_NE(g.display.version[g.pLimb[2][kHead]], head) << "the portraits were redressed";
  EXPECT_EQ(g.menuVariable[1], "7. " + g.charName[7]) << "the name box follows a new name";

  Frames(5);
  // Character 7's moves are emptied first, so the 42 can only have come from character 122.
  g.charMove[7].fill(0);
  g.charMove[122][3] = 42;
  g.keyNum[2] = 1;
  Frames(1);
  g.keyNum[2] = 0;
  EXPECT_EQ(g.charMove[7][3], 42);
  EXPECT_EQ(platform.soundsPlayed(g.sHardFall), 1);
}

}  // namespace
