/*
 * Plays the character editor the way a user would, one handler frame at a time, and checks the
 * figures, texts, sounds and saves that result. A test opens the editor on a roster character,
 * which fills scratch slot 0, then presses boxes or writes slot 0 directly and runs frames so the
 * page can react. Roster entries are read after the editor is left, because leaving is what copies
 * slot 0 back. Input is held off for some frames after a press or page change, so the fixture's
 * helpers run the frames that let it settle before the next step.
 */
#include "editor/character_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "characters/cast_file.h"
#include "characters/compatibility.h"
#include "characters/costume.h"
#include "characters/started_cast_fixture.h"
#include "editor/character_editor_pages.h"
#include "grapple/grapple_tables.h"
#include "shell/display_objects.h"
#include "shell/frontend/menu.h"
#include "shell/screens.h"

namespace {

// The slider art and the screen's set-up are registered on top of the started cast, before a test
// calls Open, since GoTo needs the set-up to attach EditScreen.
struct EditorTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    RegisterCharacterEditorArt(g.assets);
    RegisterCharacterEditorScreen(g);
  }

  // Opens the editor on `chr`, in cast editing (agenda 1) or new-career editing (agenda 3).
  void Open(int chr, int agenda) {
    g.editChar = chr;
    // A new career forces mode 1; cast editing keeps whatever mode the test has set.
    g.gamMode = agenda == 3 ? 1 : g.gamMode;
    GoTo(kScreenEditor, 0, agenda);
    ASSERT_EQ(g.screenHandler, &EditScreen);
    Frames(12);
  }

  // Does nothing once the editor has been left, so a press that closes it can still run its
  // remaining frames without calling the handler on another screen.
  void Frame() {
    if (g.screenHandler == &EditScreen) EditScreen(g);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // The attached handler, not the screen number, decides whether the editor is still running.
  bool InEditor() const { return g.screenHandler == &EditScreen; }

  // A press on box `box`, on its left (-1) or right (+1) half, seen in one frame and acted on in
  // the next; then input is let settle.
  void Press(int box, int side = 1) {
    // The click lasts a single frame. Page handlers run before the frame's hit test, so a box
    // press found in this frame is only acted on in the second one, after the click is released.
    g.cClick = 1;
    g.cPointerX = g.menuX[box] + side * 40 * g.resX;
    g.cPointerY = g.menuY[box];
    Frame();
    g.cClick = 0;
    Frame();
    Settle();
  }
  // Runs until the input hold has counted down, for 12 frames at most, then one more so that texts
  // and boxes show the settled state. Without it a second press straight after the first would be
  // ignored.
  void Settle() {
    for (int i = 0; i < 12 && InEditor() && g.keytim > 0; ++i) Frame();
    Frames(InEditor() ? 1 : 0);
  }
  // Opens a page as a press on the main page's buttons would, past its first ten frames.
  void OpenPage(int page) {
    // Passing true gives the same input hold and restarted frame count as a real press; the 12
    // frames outlast the 10 of the hold.
    ChangePage(g, page, true);
    Frames(12);
  }

  // The text shown in screen text slot `id`.
  std::string Shown(int id) const {
    // An unused slot, a dead handle and a hidden text all give "", so comparing with "" checks
    // that nothing is on show.
    const int h = g.textMessage[id];
    return ValidHandle(g.display, h) && g.display.visible[h] ? g.display.text[h] : "";
  }

  // The count runs on through the whole test, so callers note it first and compare the difference.
  int SoundsOf(const Sound& s) const { return platform.soundsPlayed(s); }
};

TEST_F(EditorTest, PickingFollowsTheTableAndTheLastHitWins) {
  Open(3, 1);
  // Every limb sprite on one point makes the boxes' order decide.
  for (int limb = 1; limb <= kNoLimbs; ++limb) SetPosition(g, g.pLimb[1][limb], 100, 100);
  // At scale 100 an offset of one unit is a hundredth of the figure's scale.
  g.pScale[1] = 100;
  struct Case {
    double x, y;
    int limb;
  };
  // Shifting the point 5 to the left at y 110 changes the answer from left hand to left bicep, and
  // the two 0 rows lie just outside the limbs' areas.
  const Case cases[] = {
      {100, 60, kBody}, {100, 80, kHead}, {100, 98, kHips}, {100, 110, kLeftHand},
      {95, 110, kLeftBicep}, {95, 130, kLeftFoot}, {120, 110, 0}, {100, 141, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PickLimb(g, c.x, c.y), c.limb) << c.x << "," << c.y;
}

TEST_F(EditorTest, PickingALimbOpensItsPageButNotOnTheRightHalfOrMovePages) {
  Open(3, 1);
  const int head = g.pLimb[1][kHead];
  // The figure is not a box, so the click is placed by hand, a tenth of the figure's scale above
  // the head's position. The pick opens the page in the same frame.
  g.cClick = 1;
  g.cPointerX = g.display.x[head];
  g.cPointerY = g.display.y[head] - 0.1 * g.pScale[1];
  Frame();
  g.cClick = 0;
  EXPECT_EQ(g.screenPage, kHead);
  EXPECT_EQ(g.limbFoc, kHead);

  OpenPage(kEditorAttacks);
  // Clearing the hold makes sure that the page itself refuses the pick, not input that is still
  // held off.
  g.keytim = 0;
  g.cClick = 1;
  Frame();
  g.cClick = 0;
  EXPECT_EQ(g.screenPage, kEditorAttacks);
}

TEST_F(EditorTest, ControlNeedsTwoPressesAndAFreshAskAfterLeavingThePage) {
  g.gamActive = 1;
  g.gamChar = 1;
  // The character starts dead and at location 0, so that taking control has to revive and place
  // it.
  g.charLocation[4] = 0;
  g.charDead[4] = 1;
  Open(4, 1);
  // Control is box 5, just before the box that leaves the editor.
  ASSERT_EQ(g.no_boxes, 6);
  EXPECT_EQ(g.menuTitle[5], "Control");

  Press(5);
  EXPECT_EQ(g.confirmer, 1);
  EXPECT_EQ(g.menuTitle[5], "Are You Sure?");
  EXPECT_EQ(g.gamChar, 1);

  // Leaving the main page cancels the question.
  Press(1);
  ASSERT_EQ(g.screenPage, kEditorProfile);
  EXPECT_EQ(g.confirmer, 0);
  // The back arrow on a sub-page returns to the main page instead of leaving the editor.
  g.cExit = 1;
  Frame();
  g.cExit = 0;
  Settle();
  ASSERT_EQ(g.screenPage, kEditorMain);
  EXPECT_EQ(g.menuTitle[5], "Control");

  // The question was cancelled, so the first press asks again and only the second hands over
  // control. If the earlier answer were remembered, a single press would be enough.
  Press(5);
  Press(5);
  EXPECT_EQ(g.gamChar, 4);
  EXPECT_EQ(g.charLocation[4], 7);  // out of the world: the yard
  EXPECT_EQ(g.gamLocation, 7);
  EXPECT_EQ(g.charDead[4], 0);
  EXPECT_EQ(g.menuTitle[5], "Controlling");
  // Pressing the box for a character already controlled changes nothing and plays the block sound.
  const int blocks = SoundsOf(g.sBlock);
  Press(5);
  EXPECT_EQ(SoundsOf(g.sBlock), blocks + 1);
}

TEST_F(EditorTest, SaveAndExitCopiesBackAndSavesTheOneCharacter) {
  Open(5, 1);
  g.charAge[0] = 44;
  g.charMove[0][3] = 17;
  // Marks the end of the trace before leaving, so that only the stores saved by the exit are
  // compared; the one-entry list also rules out a second save.
  const size_t from = platform.traces.size();
  Press(g.no_boxes);
  EXPECT_FALSE(InEditor());
  EXPECT_EQ(g.screen, kScreenEditSelect);
  EXPECT_EQ(g.charAge[5], 44);
  EXPECT_EQ(g.charMove[5][3], 17);
  EXPECT_EQ(StoresSaved(from), std::vector<std::string>{"Saving characters to device"});
}

TEST_F(EditorTest, BackArrowOnTheMainPageSavesAndLeavesLikeTheLastBox) {
  g.gamMode = 1;
  g.gamChar = 5;
  Open(5, 3);
  EXPECT_EQ(g.menuTitle[g.no_boxes], ">>> Start >>>");
  g.charStat[0][2] = 77;
  g.cExit = 1;
  Frame();
  g.cExit = 0;
  EXPECT_FALSE(InEditor());
  EXPECT_EQ(g.charStat[5][2], 77);
  EXPECT_EQ(g.screenAgenda, 0);
  // Leaving a new career sets up the meeting that follows: the topic is -1 and the partner is a
  // character whose role is warden.
  EXPECT_EQ(g.negTopic, -1);
  ASSERT_GE(g.negChar, 1);
  EXPECT_EQ(g.charRole[g.negChar], kRoleWarden);
}

TEST_F(EditorTest, WithNoWardenToEscortTheSearchEnds) {
  // With all wardens dead nobody qualifies, so a search that ran until it found one would hang
  // here. 0 means that nobody was found.
  for (int c = 1; c <= kMaxChars; ++c) {
    if (g.charRole[c] == kRoleWarden) g.charDead[c] = 1;
  }
  g.gamMode = 1;
  g.gamChar = 5;
  Open(5, 3);
  Press(g.no_boxes);
  EXPECT_FALSE(InEditor());
  EXPECT_EQ(g.negChar, 0);
}

TEST_F(EditorTest, ANewHomePlacesTheCharacterThereAndNoneTakesItOut) {
  // Character 6 must not be the user's here, because the user's character may not end up without a
  // home.
  g.gamChar = 1;
  const int c = 6;
  g.charRole[c] = kRoleCivilian;
  g.charHome[c] = 12;
  g.charLocation[c] = 12;
  g.charX[c] = -5000;  // a place the yard has not got
  Open(c, 1);
  g.charHome[0] = 7;
  // Set on the roster entry after the scratch copy was taken; moving to the new home must clear
  // it.
  g.charDead[c] = 1;
  Press(g.no_boxes);
  EXPECT_EQ(g.charLocation[c], 7);
  EXPECT_EQ(g.charDead[c], 0);
  // The old position belongs to another place, so it must be replaced along with the location.
  EXPECT_NE(g.charX[c], -5000);

  Open(c, 1);
  g.charHome[0] = 0;
  Press(g.no_boxes);
  EXPECT_EQ(g.charLocation[c], 0);

  // The user's character never leaves homeless.
  g.gamChar = c;
  Open(c, 1);
  g.charHome[0] = 0;
  Press(g.no_boxes);
  // The block chosen is left open: any of 1 to 4 passes.
  EXPECT_GE(g.charHome[c], 1);
  EXPECT_LE(g.charHome[c], 4);
}

TEST_F(EditorTest, StatBudgetTextsAndLimits) {
  g.gamMode = 1;
  g.gamChar = 5;
  // The four stats add up to 265, which uses up the whole budget. Lowering the last to 54 frees
  // one point, and raising the second to 71 spends it again.
  g.charStat[5] = {0, 70, 70, 70, 55};
  Open(5, 3);
  OpenPage(kEditorAttributes);
  EXPECT_EQ(Shown(g.menuTextCount + 1), "No Points Remaining!");
  Press(1, 1);
  EXPECT_EQ(g.charStat[0][1], 70);
  Press(4, -1);
  EXPECT_EQ(g.charStat[0][4], 54);
  EXPECT_EQ(Shown(g.menuTextCount + 1), "1 Points Remaining");
  Press(2, 1);
  EXPECT_EQ(g.charStat[0][2], 71);
  Frame();
  EXPECT_EQ(Shown(g.menuTextCount + 1), "No Points Remaining!");
}

TEST_F(EditorTest, CastEditingHasNoBudget) {
  // These add up to 395, far beyond a new career's 265, yet the last stat may still rise to 99.
  g.charStat[5] = {0, 99, 99, 99, 98};
  Open(5, 1);
  OpenPage(kEditorAttributes);
  EXPECT_EQ(Shown(g.menuTextCount + 1), "");
  Press(4, 1);
  EXPECT_EQ(g.charStat[0][4], 99);
}

TEST_F(EditorTest, ProfileBringsValuesIntoRangeButKeepsForeignHomesAndGangs) {
  g.gamChar = 1;
  g.charAge[7] = 13;
  g.charRole[7] = kRoleCivilian;
  g.charHome[7] = 18;
  g.charGang[7] = 9;
  Open(7, 1);
  OpenPage(kEditorProfile);
  EXPECT_EQ(g.menuVariable[2], "16 yrs");
  EXPECT_EQ(g.charHome[0], 18);
  EXPECT_EQ(g.menuVariable[6], g.mapName[18]);
  EXPECT_EQ(g.charGang[0], 9);
  EXPECT_EQ(g.menuVariable[7], g.textGang[9]);
  // A foreign home is kept only until the box is pressed: one step up from 18 wraps round to 0.
  Press(6, 1);
  EXPECT_EQ(g.charHome[0], 0);

  // An inmate's territory stops at the West Block.
  g.charHome[0] = 7;
  g.charRole[0] = kRoleCivilian;
  Press(5, 1);
  Press(5, 1);
  ASSERT_EQ(g.charRole[0], kRoleInmate);
  // Home 7 was allowed to the civilian but lies beyond an inmate's last choice, 4, so the role
  // change drops it to 0.
  EXPECT_EQ(g.charHome[0], 0);
}

TEST_F(EditorTest, TheUsersTerritoryIsAlwaysABlock) {
  g.gamChar = 7;
  g.charRole[7] = kRoleWarden;
  g.charHome[7] = 0;
  Open(7, 1);
  OpenPage(kEditorProfile);
  EXPECT_EQ(g.charHome[0], 4);
  EXPECT_EQ(g.menuVariable[6], "West Block");
  // The user's range is 1 to 4, so stepping up from 4 goes to 1 and skips the 0 that other
  // characters can reach.
  Press(6, 1);
  EXPECT_EQ(g.charHome[0], 1);
}

TEST_F(EditorTest, HeadFeaturesAreSharedAcrossCostumes) {
  g.charGender[9] = 1;
  Open(9, 1);
  OpenPage(kEditorCostumes);
  Press(1);  // prison clothes, head page
  ASSERT_EQ(g.screenPage, kHead);
  // Written straight into the slot: a character of gender 1 may not keep a beard, so the next
  // frame puts it back to 0.
  g.charLimb[0][1][kSlotBeard] = 5;
  Frame();
  EXPECT_EQ(g.charLimb[0][1][kSlotBeard], 0);
  EXPECT_EQ(g.menuVariable[4], "None");
  // Only costume 1 is changed; the page's frame copies the colour to costumes 2 and 3.
  g.charR[0][1][kSlotHair] = 0.4;
  Frame();
  EXPECT_EQ(g.charR[0][2][kSlotHair], 0.4);
  EXPECT_EQ(g.charR[0][3][kSlotHair], 0.4);
  // The graphic can only be stepped when box 3 is active for this head, so this check depends on
  // the cast, unlike the colour check above.
  if (g.menuActive[3] > 0) {
    g.limbFoc = kSlotHair;
    Press(3, 1);
    EXPECT_EQ(g.charLimb[0][2][kSlotHair], g.charLimb[0][1][kSlotHair]);
    EXPECT_EQ(g.charLimb[0][3][kSlotHair], g.charLimb[0][1][kSlotHair]);
  }
}

TEST_F(EditorTest, NewCareerLocksRoleTerritoryAndGang) {
  g.gamMode = 1;
  g.gamChar = 5;
  Open(5, 3);
  OpenPage(kEditorProfile);
  const int role = g.charRole[0], gang = g.charGang[0];
  // Each refused press plays the block sound once, hence the two more expected below.
  const int blocks = SoundsOf(g.sBlock);
  Press(5, 1);
  Press(7, 1);
  EXPECT_EQ(g.charRole[0], role);
  EXPECT_EQ(g.charGang[0], gang);
  EXPECT_EQ(SoundsOf(g.sBlock), blocks + 2);
}

TEST_F(EditorTest, NameBoxTakesCleanTypingFromTheNativeInput) {
  g.optTextInput = 2;
  Open(8, 1);
  OpenPage(kEditorProfile);
  const std::string stored = g.charName[8];
  Press(1, -1);
  EXPECT_EQ(g.display.text[g.NameBox], stored);  // the left half does nothing
  // A marker, so that a native input started with empty text can be told from one that was never
  // started.
  platform.textInputStarted = "unset";
  Press(1, 1);
  EXPECT_EQ(g.display.text[g.NameBox], "");
  EXPECT_EQ(platform.textInputStarted, "");

  PlatformEvent typed;
  typed.kind = EventKind::TextInput;
  // The bar and the control character are dropped first, then the name is cut to 24 characters,
  // which ends it at "Unbeli".
  typed.text = "Mad|Dog\x01 Malone the Unbelievable";
  g.events.push_back(typed);
  Frame();
  // The queue is emptied by hand, or the next frame would take the same typing again.
  g.events.clear();
  EXPECT_EQ(g.display.text[g.NameBox], "MadDog Malone the Unbeli");
  EXPECT_EQ(g.textInput, "MadDog Malone the Unbeli");

  g.cExit = 1;
  Frame();
  g.cExit = 0;
  Settle();
  Press(g.no_boxes);
  EXPECT_EQ(g.charName[8], "MadDog Malone the Unbeli");
}

// What the name box shows once a name is confirmed is what the roster keeps and reads back.
TEST_F(EditorTest, TheNameBoxShowsExactlyTheNameTheRosterKeeps) {
  // The C1 row is split into two literals because a hex escape takes in as many hex digits as
  // follow, and the C of "Control" is one.
  struct Case {
    std::string typed, kept;  // kept empty: refused, the old name stays
  } cases[] = {
      {"Joe Bloggs", "Joe Bloggs"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwx"},
      {"Bad|Name", "BadName"},
      {"Tab\tNew\nLine\x7F", "TabNewLine"},
      {"C1\xC2\x85" "Control\xC2\x9B", "C1Control"},
      {"Broken\xE9 \xC3UTF\x80", "Broken UTF"},
      {"  Padded  ", "Padded"},
      {"\xC3\xA9" + std::string(30, 'e'), "\xC3\xA9" + std::string(23, 'e')},  // 24 characters, not bytes
      {"    ", ""},
      {"||||\x01", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Open(8, 1);
    OpenPage(kEditorProfile);
    // Rows build on each other: a refused name must leave the one saved by the row before.
    const std::string before = g.charName[8];
    Press(1, 1);
    EXPECT_EQ(platform.textInputCap, 24);
    PlatformEvent typed;
    typed.kind = EventKind::TextInput;
    typed.text = c.typed;
    // Confirms the name as Enter does, which is when padding is trimmed and an empty result
    // refused.
    typed.ok = true;
    g.events.push_back(typed);
    Frame();
    g.events.clear();
    const std::string kept = c.kept.empty() ? before : c.kept;
    EXPECT_EQ(g.display.text[g.NameBox], kept);
    g.cExit = 1;
    Frame();
    g.cExit = 0;
    Settle();
    Press(g.no_boxes);
    EXPECT_EQ(g.charName[8], kept);
    EXPECT_EQ(CleanName(g.charName[8]), kept);  // the store reads it back unchanged
  }
}

TEST_F(EditorTest, AnEmptiedNameComesBackWhenThePageIsLeft) {
  Open(8, 1);
  OpenPage(kEditorProfile);
  Press(1, 1);
  // The press empties only the shown text; the roster still holds the name that returns when the
  // page is left.
  ASSERT_EQ(g.display.text[g.NameBox], "");
  g.cExit = 1;
  Frame();
  g.cExit = 0;
  EXPECT_EQ(g.display.text[g.NameBox], g.charName[8]);
}

TEST_F(EditorTest, ACursorBlinksAtTheNameEndWhileTheFieldTakesKeys) {
  Open(8, 1);
  OpenPage(kEditorProfile);
  const DisplayList& d = g.display;
  const int cursor = g.NameCursor;
  ASSERT_TRUE(ValidHandle(d, cursor));
  // Visible frames among the next two seconds.
  const auto shownFrames = [&] {
    // Counts visible frames, so 0 means hidden throughout, and a value strictly between 0 and the
    // total means blinking.
    int shown = 0;
    for (int i = 0; i < 2 * g.optFrameRate; ++i) {
      Frame();
      shown += d.visible[cursor] ? 1 : 0;
    }
    return shown;
  };
  EXPECT_EQ(shownFrames(), 0) << "no cursor before the field is pressed";
  Press(1, 1);
  const int blinks = shownFrames();
  EXPECT_GT(blinks, 0);
  EXPECT_LT(blinks, 2 * g.optFrameRate) << "it blinks";
  const double emptyX = d.x[cursor];

  // Each key moves it to the new end of the name and shows it at once.
  for (const char* name : {"Jo", "Joseph Bartholomew"}) {
    // Each event carries the field's whole text, not one key, so the second name replaces "Jo".
    PlatformEvent key;
    key.kind = EventKind::TextInput;
    key.text = name;
    g.events.push_back(key);
    Frame();
    g.events.clear();
    EXPECT_TRUE(d.visible[cursor]) << name;
    // The name is centred on its box, so it ends half its width to the right; the cursor must
    // stand past that end by less than 6 design units.
    const double end = d.x[g.NameBox] + platform.TextWidth(fontComic, d.textSize[g.NameBox], true, name) / 2;
    EXPECT_GT(d.x[cursor], end) << name;
    EXPECT_LT(d.x[cursor], end + 6 * g.resX) << name;
    EXPECT_EQ(d.textSize[cursor], d.textSize[g.NameBox]) << "as large as the name it follows";
    EXPECT_GT(d.x[cursor], emptyX);
  }

  // Enter ends the typing, and the cursor with it; so does leaving the page while typing.
  PlatformEvent enter;
  enter.kind = EventKind::TextInput;
  enter.text = "Joseph";
  enter.ok = true;
  g.events.push_back(enter);
  Frame();
  g.events.clear();
  EXPECT_EQ(shownFrames(), 0) << "after Enter";
  Press(1, 1);
  ASSERT_GT(shownFrames(), 0);
  ChangePage(g, kEditorAttributes, true);
  EXPECT_EQ(shownFrames(), 0) << "on another page";
}

TEST_F(EditorTest, GraphicBrowsingLandsOnlyOnAllowedGraphicsAndDressesTheTwin) {
  Open(9, 1);
  OpenPage(kEditorCostumes);
  Press(1);  // prison clothes, then the head page
  ASSERT_EQ(g.screenPage, kHead);
  ChangePage(g, kRightBicep, false);
  g.limbFoc = kRightBicep;
  Frames(12);
  const int coz = EditedCostume(g);
  ASSERT_EQ(coz, 1);
  for (int press = 0; press < 6; ++press) {
    const int before = g.charLimb[0][coz][kRightBicep];
    Press(1, 1);
    const int now = g.charLimb[0][coz][kRightBicep];
    EXPECT_EQ(g.charLimb[0][coz][kLeftBicep], now);
    // Every graphic stepped over was refused.
    auto& slot = g.charLimb[0][coz][kRightBicep];
    // Walks the same cycle of 1 to 17 that the press steps through: from 16 to 2 it would test 17
    // and 1. Each value is put in the slot for the checks to read, and at least one check must
    // refuse it.
    for (int v = before % 17 + 1; v != now; v = v % 17 + 1) {
      slot = v;
      const bool allowed = RoleCompatible(g, 0, coz, kRightBicep) && GenderCompatible(g, 0, coz, kRightBicep) &&
                           AgeCompatible(g, 0, coz, kRightBicep) && CostumeCompatible(g, 0, coz, kRightBicep);
      EXPECT_FALSE(allowed) << "skipped " << v;
    }
    // Restores the chosen graphic, so the next press starts from it and not from the last value
    // tried.
    slot = now;
  }
}

TEST_F(EditorTest, WidthsSpreadToTheLimbsThatShareThem) {
  Open(9, 1);
  ChangePage(g, kRightForearm, false);
  g.limbFoc = kRightForearm;
  Frames(12);
  g.charScale[0][kRightForearm] = 100;
  Press(2, 1);
  // The step from 100 to 101 on one forearm must reach both forearms and both hands.
  for (int limb : {kRightForearm, kLeftForearm, kRightHand, kLeftHand}) EXPECT_EQ(g.charScale[0][limb], 101) << limb;

  ChangePage(g, kHead, false);
  g.limbFoc = kHead;
  Frames(12);
  g.charScale[0][kHead] = 110;
  Press(2, 1);
  // 110 is the head's upper limit, so the press leaves it there.
  EXPECT_EQ(g.charScale[0][kHead], 110);
}

TEST_F(EditorTest, SliderMapsThePointerToAMultiplierInStepsOfFive) {
  Open(9, 1);
  OpenPage(kEditorCostumes);
  Press(2);  // civilian clothes: no colour rule fixes the hips
  ChangePage(g, kHips, false);
  g.limbFoc = g.limbOldFoc = kHips;
  Frames(12);
  ASSERT_EQ(EditedCostume(g), 2);
  const int red = g.menuSlider[1];
  const double width = 200 * g.display.scaleX[red];
  // The slider's position is the centre of its 200-wide track.
  const double left = g.display.x[red] - width / 2, right = left + width;
  struct Case {
    double x, multiplier;
  };
  // The track spans 0 to 2, rounded to steps of 0.05: 26% along gives 0.52, which becomes 0.5, and
  // 74% gives 1.48, which becomes 1.5. The left end is raised to 0.05, and points 14 beyond either
  // end count as that end.
  const Case cases[] = {
      {left, 0.05},     {left - 14, 0.05}, {right, 2},        {right + 14, 2},
      {(left + right) / 2, 1}, {left + width * 0.26, 0.5}, {left + width * 0.74, 1.5},
  };
  for (const Case& c : cases) {
    g.cClick = 1;
    g.cPointerX = c.x;
    g.cPointerY = g.display.y[red];
    Frame();
    EXPECT_NEAR(g.charR[0][2][kHips], c.multiplier, 1e-9) << c.x - left;
  }
  g.cPointerX = right + 40;  // beyond the slider's reach
  Frame();
  g.cClick = 0;
  // Out of reach, the pointer leaves the last row's 1.5 unchanged.
  EXPECT_NEAR(g.charR[0][2][kHips], 1.5, 1e-9);
  EXPECT_EQ(Shown(g.menuTextCount + 1), "150%");
}

TEST_F(EditorTest, MovePageRangesWrapAndTheLockedRingRefuses) {
  Open(10, 1);
  OpenPage(kEditorCrushes);
  g.charCrush[0][2] = 3;
  Press(1, 1);
  // Crushes in this slot run from 1 to 3, so 3 steps on to 1 and not to 0.
  EXPECT_EQ(g.charCrush[0][2], 1);

  OpenPage(kEditorMainMoves);
  g.charMove[0][1] = 500;  // damaged: brought into range when shown
  Frame();
  EXPECT_GE(g.charMove[0][1], 0);
  EXPECT_LE(g.charMove[0][1], 169);
  const int locked = g.charMove[0][7];
  const int blocks = SoundsOf(g.sBlock);
  Press(7, 1);
  EXPECT_EQ(g.charMove[0][7], locked);
  EXPECT_EQ(SoundsOf(g.sBlock), blocks + 1);
  g.charMove[0][2] = 169;
  Press(2, 1);
  EXPECT_EQ(g.charMove[0][2], 0);

  OpenPage(kEditorGroundMoves);
  // The two sides have lists of different lengths: the legs side ends at 11 and the head side at
  // 13, and both wrap through 0.
  g.charGroundMove[0][2][2] = 11;
  Press(4, 1);
  EXPECT_EQ(g.charGroundMove[0][2][2], 0);
  g.charGroundMove[0][1][2] = 0;
  Press(1, -1);
  EXPECT_EQ(g.charGroundMove[0][1][2], 13);
}

TEST_F(EditorTest, TheGroundMovesPagePreviewsTheFocusedMoveWithoutRolls) {
  // The legs side's slot 2 (box 4) on the sharpshooter, the head side's slot 2 (box 1) on the
  // mounted punches: each plays on and on, never countered, chained or choked.
  Open(10, 1);
  OpenPage(kEditorGroundMoves);
  g.charGroundMove[0][2][2] = 1;
  g.charGroundMove[0][1][2] = 5;
  // Each tuple holds the box, the code its move must play and the release code that may follow
  // before the move starts again.
  for (const auto& [box, code, release] : {std::tuple{4, 412, 405}, std::tuple{1, 424, 405}}) {
    SCOPED_TRACE(code);
    g.foc = box;
    bool held = false;
    for (int i = 0; i < 400; ++i) {
      Frame();
      const int a = g.pAnim[1];
      ASSERT_TRUE(a == code || a == release) << "frame " << i << " code " << a;
      ASSERT_EQ(g.pGrappling[2], 0) << "the victim never turns the move round";
      // The figure's animation time passes 100 only if the move is held rather than cut short.
      if (a == code && g.pAnimTim[1] > 100) held = true;
    }
    EXPECT_TRUE(held) << "the move reached its loop";
  }
}

TEST_F(EditorTest, OpponentShowsOnlyOnTheGrapplePages) {
  Open(10, 1);
  // The cast gives the list a single type, int, which the loop needs to deduce it. A negative x
  // means the opponent is kept off the stage.
  for (int page : {static_cast<int>(kEditorMain), 3, 21, 24, 25, 30, 31}) {
    OpenPage(page);
    EXPECT_LT(g.pX[2], 0) << page;
  }
  OpenPage(kEditorMainMoves);
  EXPECT_GT(g.pX[2], 0);
}

TEST_F(EditorTest, AMovePreviewStartsWithTheOpponentFreeAndAtReach) {
  Open(10, 1);
  OpenPage(kEditorMainMoves);
  // Move slots hold an index into the library, not a code, so the code is looked up first; the
  // click then restarts the preview in the same frame.
  const auto start = [&](int code) {
    for (int index = 0; index < kNoMoves; ++index) {
      if (g.libMove[index] == code) g.charMove[0][1] = index;
    }
    g.foc = 1;
    g.cClick = 1;
    Frame();
    g.cClick = 0;
  };
  // A hold leaves its stretch on the opponent; the slam chosen next starts with it free.
  start(267);
  Frames(30);
  // Makes sure the hold really stretched the opponent, or the check after the next move would
  // prove nothing.
  ASSERT_NE(g.pStretched[2], 0);
  start(211);
  EXPECT_EQ(g.pStretched[2], 0);
  // A move started afresh plays its first step from where a fight starts it, the tie-up with the
  // opponent half their mean size in front of the figure, not on its spot: as far apart for
  // their drawn size as in a fight.
  start(229);
  // With both figures at scale 100 this is 50, so the hips must be more than 40 and at most 51
  // apart.
  const double reach = 0.5 * (g.pScale[1] + g.pScale[2]) / 2;
  const auto hipsX = [&](int v) { return g.display.x[g.pLimb[v][kHips]]; };
  // Multiplying by the facing makes the distance positive when the opponent is in front, whichever
  // way the figure faces.
  const double apart = (hipsX(2) - hipsX(1)) * g.pDir[1];
  EXPECT_GT(apart, 0.8 * reach);
  EXPECT_LE(apart, reach + 1);
}

TEST_F(EditorTest, EveryCatalogueMoveCanBeChosenAndPreviewsAsAMovingPair) {
  Open(10, 1);
  OpenPage(kEditorMainMoves);
  for (int index = 0; index < kNoMoves; ++index) {
    const int code = g.libMove[index];
    SCOPED_TRACE(testing::Message() << "index " << index << " code " << code);
    g.foc = 1;
    g.charMove[0][1] = index;
    g.cClick = 1;  // a press restarts the preview on the move chosen
    Frame();
    g.cClick = 0;
    int frames = 0;
    std::set<int> grapplerPoses, victimPoses;
    for (int f = 0; f < 60; ++f) {
      // Frames with any other code, such as a release, do not count, so the poses gathered belong
      // to the chosen move alone.
      if (g.pAnim[1] == code) {
        ++frames;
        grapplerPoses.insert(g.pAnimFrame[1]);
        victimPoses.insert(g.pAnimFrame[2]);
      }
      Frame();
    }
    EXPECT_GE(frames, 8) << "the move plays in the preview";
    EXPECT_GE(grapplerPoses.size(), 2u) << "the grappler moves";
    EXPECT_GE(victimPoses.size(), 2u) << "the partner moves with it";
  }
}

}  // namespace
