// The editor's profile and attribute pages and the name field.
#include <algorithm>
#include <cstdio>
#include <string>

#include "characters/cast_file.h"
#include "characters/roster.h"
#include "editor/character_editor.h"
#include "editor/character_editor_pages.h"
#include "shell/display_objects.h"
#include "shell/frontend/menu.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/text.h"

namespace {

// The values are the box numbers that BuildProfileBoxes lays out from 1, so their order has to
// match its titles. kProfileBoxes shares the value of kGang, 7, and must keep naming the last box.
enum ProfileBox : int { kName = 1, kAge, kGender, kHeight, kRole, kTerritory, kGang, kProfileBoxes = kGang };
// Also the number of boxes on the attributes page, which is why BuildAttributeBoxes returns it.
constexpr int kWalkBox = 6;
constexpr int kLastTerritory = 15;
// Both limits apply to the sum of the four stats. With a floor of 50 each, 200 points are already
// spent, so a new career has 65 to share out. Four stats of 99 make 396, so 999 cannot run out.
constexpr int kCareerBudget = 265, kCastBudget = 999;
constexpr int kYellow = 0xFFEE00, kRed = 0xFF0000;
constexpr double kNameX = 502, kNameY = 65;  // centre of the name box's value half
constexpr int kNameSize = 16;
constexpr double kCursorGap = 2;  // design units between the name's end and the cursor

// Gives a box's value text a name from a table, or the bare number when the table has none.
template <size_t N>
void NameValue(Game& g, int box, const std::array<std::string, N>& names, int value) {
  if (value >= 0 && value < static_cast<int>(N)) {
    if (g.menuVariable[box] != names[value]) g.menuVariable[box] = names[value];
  } else {
    SetValueText(g, box, "%d", value);
  }
}

// One step of a box whose stored value may lie beyond the box's own range (homes of the wider
// world, gangs only loaded rosters hold): such a value is kept and shown until a press steps it.
int StepKeepingForeign(Game& g, int value, int box, int delay, int lo, int widestHi, int hi) {
  // A value between hi and widestHi is not foreign: home 7 on an inmate goes through BrowseOption
  // with the narrower range, while home 18 is returned untouched.
  const bool foreign = value < 0 || value > widestHi;
  // A press on a locked box does not count as a step, so a foreign value survives there too.
  const bool stepped = BoxPressed(g, box) && g.menuActive[box] > 0;
  if (foreign && !stepped) return value;
  return static_cast<int>(BrowseOption(g, value, box, 1, delay, lo, hi, 1));
}

}  // namespace

int BuildProfileBoxes(Game& g) {
  const char* titles[] = {"Name", "Age", "Gender", "Height", "Role", "Territory", "Gang"};
  for (int box = 1; box <= kProfileBoxes; ++box) {
    // Rows are 45 units apart and start at kNameY, which puts the first box level with the
    // separate name field.
    SetBox(g, box, kMenuOption, kEditorBoxX, kNameY + 45 * (box - 1), titles[box - 1]);
  }
  return kProfileBoxes;
}

int BuildAttributeBoxes(Game& g) {
  // The box number equals the stat index, and AttributesPage relies on that when it uses one
  // counter for both.
  for (int s = 1; s <= 4; ++s) SetBox(g, s, kMenuOption, kEditorBoxX, 80 + 45 * (s - 1), g.textStat[s].c_str());
  SetBox(g, 5, kMenuOption, kEditorBoxX, 260, "Stance");
  SetBox(g, kWalkBox, kMenuOption, kEditorBoxX, 305, "Walk");
  return kWalkBox;
}

void ProfilePage(Game& g) {
  // Only the user's own character is locked, and only while a game mode is set. The flags must be
  // written before the boxes are stepped, because StepKeepingForeign reads them.
  const bool locked = g.gamMode > 0 && g.editChar == g.gamChar;
  for (int box : {kRole, kTerritory, kGang}) g.menuActive[box] = locked ? 0 : 1;

  // The page edits slot 0, the working copy. The last argument decides what happens at the ends of
  // the range: 0 stops there, as for age, and 1 wraps round, as for gender.
  g.charAge[0] = static_cast<int>(BrowseOption(g, g.charAge[0], kAge, 1, 1, 16, 99, 0));
  SetValueText(g, kAge, "%d yrs", g.charAge[0]);
  g.charGender[0] = static_cast<int>(BrowseOption(g, g.charGender[0], kGender, 1, 5, 0, 1, 1));
  NameValue(g, kGender, g.textGender, g.charGender[0]);
  g.charScale[0][0] = static_cast<int>(BrowseOption(g, g.charScale[0][0], kHeight, 1, 1, 74, 122, 0));
  const std::string height = DescribeHeight(g.charScale[0][0]);
  if (g.menuVariable[kHeight] != height) g.menuVariable[kHeight] = height;
  g.charRole[0] = static_cast<int>(BrowseOption(g, g.charRole[0], kRole, 1, 5, 1, 3, 1));
  NameValue(g, kRole, g.textRole, g.charRole[0]);

  // The territory's range follows the role just stepped.
  const bool user = g.editChar == g.gamChar;
  // Home 0 means no home and is open to other characters, but the user must have a block. A user's
  // home of 0 therefore falls below the range and wraps to its top.
  const int lo = user ? 1 : 0;
  const int hi = user || g.charRole[0] == kRoleInmate ? kLastBlock : kLastTerritory;
  g.charHome[0] = StepKeepingForeign(g, g.charHome[0], kTerritory, 2, lo, kLastTerritory, hi);
  NameValue(g, kTerritory, g.mapName, g.charHome[0]);
  // The clamp keeps the gang range within 0 to kMaxGang whatever count is loaded. Passing it as
  // both limits makes each gang above the count foreign, so it is kept until stepped.
  const int gangs = std::clamp(g.no_gangs, 0, kMaxGang);
  g.charGang[0] = StepKeepingForeign(g, g.charGang[0], kGang, 2, 0, gangs, gangs);
  NameValue(g, kGang, g.textGang, g.charGang[0]);
}

void AttributesPage(Game& g) {
  const bool career = NewCareerEditing(g);
  const int budget = career ? kCareerBudget : kCastBudget;
  int sum = 0;
  for (int s = 1; s <= 4; ++s) sum += g.charStat[0][s];
  // Stats may already exceed the budget: four of 70 make 280 against 265, which shows as 0 points
  // and not as -15.
  g.editPoints = std::max(0, budget - sum);
  if (career) {
    std::string& line = g.editorText[0];
    char text[40];
    if (g.editPoints > 0) std::snprintf(text, sizeof text, "%d Points Remaining", g.editPoints);
    else std::snprintf(text, sizeof text, "No Points Remaining!");
    if (line != text) line.assign(text);
    DisplayText(g, g.menuTextCount + 1, line, TruncInt(430 * g.resX), TruncInt(32 * g.resY), 1, fontComic, 18, 1,
                g.editPoints > 0 ? kYellow : kRed, 0, 100);
  }
  for (int s = 1; s <= 4; ++s) {
    const int old = g.charStat[0][s];
    int value = static_cast<int>(BrowseOption(g, old, s, 1, 1, 50, 99, 0));
    // With no points left a raise is undone, so 70 stepped to 71 goes back to 70. The test on 50
    // lets BrowseOption lift a stat from below the floor, say 30 to 50, even when nothing remains
    // to spend.
    if (g.editPoints == 0 && value > old && old >= 50) value = old;
    g.charStat[0][s] = value;
    SetValueText(g, s, "%d%%", value);
  }
  g.charStance[0] = static_cast<int>(BrowseOption(g, g.charStance[0], 5, 1, 2, 1, kNoStances, 1));
  SetValueText(g, 5, "%d / 6", g.charStance[0]);
  g.charWalk[0] = static_cast<int>(BrowseOption(g, g.charWalk[0], kWalkBox, 1, 2, 1, kNoWalks, 1));
  SetValueText(g, kWalkBox, "%d / 3", g.charWalk[0]);
}

namespace {

// Sizes both name fields so the whole name fits the value half of the name box, and finds where
// the name ends for the typing cursor.
void FitNameField(Game& g) {
  if (!ValidHandle(g.display, g.NameBox)) return;
  // The measurements come from the text in NameBox, so that text must be set before this is
  // called.
  const std::string& name = g.display.text[g.NameBox];
  const double room = MenuTextRoom(kMenuOption, kEditorOptionNarrow * g.resX);
  const int size = FitSize(g, name, fontComic, kNameSize, 1, room);
  for (int h : {g.NameOutline, g.NameBox, g.NameCursor}) {
    // Outline, name and cursor share one size; otherwise the outline would not sit behind the
    // letters and the cursor would not match their height.
    if (ValidHandle(g.display, h)) g.display.textSize[h] = Round(size * g.resX);
  }
  const double width = name.empty() ? 0 : TextWidthAt(g, name, fontComic, size, 1);
  // The name is centred on kNameX, so it ends half its width to the right. At a resX of 1, a name
  // 80 wide puts the cursor at 502 + 40 + 2 = 544, and an empty name at 504.
  g.nameCursorX = kNameX * g.resX + width / 2 + kCursorGap * g.resX;
}

// While typed text goes into the name field, a cursor blinks where the name ends; each key shows
// it at once.
void NameCursorUpkeep(Game& g, bool typedNow) {
  DisplayList& d = g.display;
  if (!ValidHandle(d, g.NameCursor)) return;
  if (g.nameTyping <= 0 || g.screenPage != kEditorProfile) {
    g.nameCursorTim = 0;
    SetVisible(g, g.NameCursor, false);
    return;
  }
  // Count 0 lies in the visible half of the blink, so restarting there shows the cursor on this
  // very frame.
  if (typedNow) g.nameCursorTim = 0;
  // At 60 frames a second the cursor is on for 30 frames and off for 30, with the count running
  // from 0 to 59. The minimum of 1 avoids dividing by zero at very low rates.
  const int half = std::max(1, g.optFrameRate / 2);
  const bool on = (g.nameCursorTim / half) % 2 == 0;
  g.nameCursorTim = (g.nameCursorTim + 1) % (2 * half);
  d.colour[g.NameCursor] = d.colour[g.NameBox];
  SetPosition(g, g.NameCursor, g.nameCursorX, kNameY * g.resY);
  SetVisible(g, g.NameCursor, on);
  DisplayToFront(d, g.NameCursor);
}

}  // namespace

// Creates the three sprites hidden; NameFieldUpkeep shows them once the profile page is open. The
// text has to be in place before FitNameField measures it.
void SetUpNameField(Game& g) {
  g.NameOutline = AddTextField(g);
  g.NameBox = AddTextField(g);
  g.NameCursor = AddTextField(g);
  g.nameTyping = 0;
  g.nameCursorTim = 0;
  if (ValidHandle(g.display, g.NameCursor)) {
    g.display.font[g.NameCursor] = fontComic;
    g.display.bold[g.NameCursor] = 1;
    g.display.centred[g.NameCursor] = 1;
    DisplaySetText(g.display, g.NameCursor, "|");
    SetVisible(g, g.NameCursor, false);
  }
  for (int h : {g.NameOutline, g.NameBox}) {
    if (!ValidHandle(g.display, h)) continue;
    g.display.font[h] = fontComic;
    g.display.textSize[h] = Round(kNameSize * g.resX);
    g.display.bold[h] = 1;
    g.display.centred[h] = 1;
    g.display.colour[h] = h == g.NameBox ? g.menuActiveColourB : 0;
    // The outline is the same text in colour 0, moved one pixel right and down, so it shows as a
    // shadow behind the name.
    SetPosition(g, h, kNameX * g.resX + (h == g.NameOutline ? 1 : 0), kNameY * g.resY + (h == g.NameOutline ? 1 : 0));
    DisplaySetText(g.display, h, g.charName[g.editChar]);
    SetVisible(g, h, false);
  }
  FitNameField(g);
  // In this mode g.textInput mirrors the name box, starting from the stored name and then
  // following each typing event.
  g.textInputField = g.optTextInput == 2 ? 1 : 0;
  g.textInput = g.textInputField > 0 ? g.charName[g.editChar] : std::string();
}

// Runs once per frame in a fixed order: leave early on other pages, take a press, take typing,
// then draw. The drawing comes last so that text typed in this frame is shown and measured in it.
void NameFieldUpkeep(Game& g) {
  const int box = g.NameBox, outline = g.NameOutline;
  if (!ValidHandle(g.display, box)) return;
  DisplayList& d = g.display;
  if (g.screenPage != kEditorProfile) {
    g.nameTyping = 0;
    NameCursorUpkeep(g, false);
    SetVisible(g, box, false);
    SetVisible(g, outline, false);
    // A field emptied by a press but never typed into gets the stored name back. Text typed
    // without confirming is not empty, so it stays.
    if (d.text[box].empty()) DisplaySetText(d, box, g.charName[g.editChar]);
    return;
  }
  // The name is drawn by its own sprites, so the menu's value text is kept blank to avoid a second
  // copy.
  g.menuVariable[kName].clear();
  if (g.menuClicked[kName] > 0 && g.keytim <= 0) {
    DisplaySetText(d, box, "");
    ProduceSound(g, g.sClick, 0, 0, 1);
    // The delay keeps the same press from emptying the field again on the following frames.
    g.keytim = 10;
    g.nameTyping = 1;
    g.platform.StartTextInput("", kNameLength);
    if (g.textInputField > 0) {
      g.textInput.clear();
      // Uses up the press that opened the field, so that code later in the frame does not act on
      // it as well.
      g.padButtonA[1] = g.padButtonZ[1] = 0;
      g.cClick = 0;
      g.menuClicked[kName] = 0;
    }
  }
  bool typedNow = false;
  if (g.nameTyping > 0) {
    // Each event carries the whole text so far, not one key, so it replaces what the box holds. An
    // event with ok set confirms the name and ends the typing.
    for (const PlatformEvent& e : g.events) {
      if (e.kind != EventKind::TextInput) continue;
      // The box shows what the roster will keep: the store's own cleaning, at the box's cap. A
      // name confirmed that cleans to nothing is refused, and the old name comes back.
      std::string typed = CleanTyping(e.text, kNameLength);
      if (e.ok) {
        typed = CleanName(typed);
        if (typed.empty()) typed = g.charName[0];
      }
      if (g.textInputField > 0) g.textInput = typed;
      DisplaySetText(d, box, typed);
      typedNow = true;
      if (e.ok) g.nameTyping = 0;
    }
  }
  // Without a gamepad the name is lit whatever the focus; with one, only while its box has the
  // focus.
  const bool lit = g.optGamepad <= 0 || g.foc == kName;
  d.colour[box] = static_cast<uint32_t>(lit ? g.menuActiveColourB : g.menuInactiveColourB) & 0xFFFFFFu;
  SetVisible(g, box, true);
  if (ValidHandle(d, outline)) {
    // The outline still holds the text last drawn, so a difference means the name has changed.
    // Only then is the field measured and sized again.
    if (d.text[outline] != d.text[box]) {
      DisplaySetText(d, outline, d.text[box]);
      FitNameField(g);
    }
    SetVisible(g, outline, g.optOutline > 0);
    if (g.optOutline > 0) DisplayToFront(d, outline);
  }
  // The order of these calls sets the layers: outline at the back, then the name, then the cursor.
  DisplayToFront(d, box);
  NameCursorUpkeep(g, typedNow);
}

void RemoveNameField(Game& g) {
  RemoveSprite(g, g.NameBox);
  RemoveSprite(g, g.NameOutline);
  RemoveSprite(g, g.NameCursor);
  // Clearing the handles and the typing state together leaves nothing of the old field for the
  // next SetUpNameField to inherit.
  g.NameBox = g.NameOutline = g.NameCursor = 0;
  g.textInputField = 0;
  g.nameTyping = 0;
}
