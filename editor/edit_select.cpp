/*
 * Pages through the roster one character at a time, with portraits, a name box and a head count
 * redrawn as the world stands. OpenEditSelectScreen builds the boxes, text slots and portraits,
 * then attaches EditSelectScreen, which handles input first, then draws the portraits, then the
 * census. A press only writes the next screen into g.screen; LeaveEditSelect takes the sprites
 * down at the end of that frame, once nothing more is drawn. g.editChar holds the choice,
 * g.editSelectShown the character the portraits are dressed as, and g.keytim the wait before
 * another press counts.
 */
#include "editor/edit_select.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "animation/animation_step.h"
#include "characters/character_generation.h"
#include "characters/costume_generation.h"
#include "characters/depth_sort.h"
#include "characters/figure_renderer.h"
#include "characters/roster.h"
#include "editor/portraits.h"
#include "players/status.h"
#include "shell/display_objects.h"
#include "shell/frontend/menu.h"
#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/helpers.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/text.h"

namespace {

constexpr int kNameBox = 1, kEditBox = 2, kGenerateBox = 3, kRestoreBox = 4, kBoxes = 4;
constexpr int kMoveDonor = 122;  // whose moves developer key 2 hands on
// Entry 0 is filler because portraits count from 1; the others are multiplied by resX when a
// portrait is loaded.
constexpr double kPortraitX[no_portraits + 1] = {0, 200, 300, 400};
constexpr double kPortraitY = 145;
constexpr double kCensusX = 470;
constexpr int kCensusSize = 10;
constexpr int kMarkerColour = 16772608;
constexpr double kMarkerGap = 15;  // stage pixels between the marker and its line

struct CensusLine {
  const char* words;
  double y;
  int colour;
};
// The census lines by group; the four block colours are the blocks' uniforms.
constexpr CensusLine kCensus[kCensusGroups + 1] = {
    {"", 0, 0},
    {"North Block: ", 25, 16755200},
    {"East Block: ", 40, 6750054},
    {"South Block: ", 55, 10066431},
    {"West Block: ", 70, 11184810},
    {"Wardens: ", 90, 16772778},
    {"Civilians: ", 110, 16755455},
    {"Deceased: ", 130, 10040115},
};

void PlaceBox(Game& g, int box, int type, double y, const char* title) {
  g.menuType[box] = type;
  g.menuX[box] = 300;
  g.menuY[box] = y;
  g.menuTitle[box] = title;
  g.menuVariable[box].clear();
}

// The keytim test makes the wait of 10 set on opening hold back a press carried over from the
// screen before.
bool Clicked(const Game& g, int box) { return g.menuClicked[box] != 0 && g.keytim <= 0; }

void Proceed(Game& g) { ProduceSound(g, g.sProceed, 0, 0, 1); }

// The chosen character as the name box shows it: "12. Name", rebuilt in the box's own string.
void WriteNameValue(Game& g) {
  std::string& value = g.menuVariable[kNameBox];
  // The longest int takes 11 characters, so with the point, the space and the terminator 14 of the
  // 16 bytes are used at most.
  char number[16];
  std::snprintf(number, sizeof number, "%d. ", g.editChar);
  value.assign(number);
  value += g.charName[g.editChar];
}

// Shows one of the screen's own lines, rebuilding its kept string only when the text changed.
void ShowLine(Game& g, int line, const char* text, double x, double y, int colour) {
  std::string& kept = g.editSelectText[line];
  if (kept != text) kept.assign(text);
  // Line n uses text slot menuTextCount + n: the groups take 1 to 7 and the marker 8, within the
  // 10 extra slots asked for on opening.
  DisplayText(g, g.menuTextCount + line, kept, TruncInt(x), TruncInt(y), 0, fontComic, kCensusSize, 1,
              colour, 0x000000, 100);
}

// The census of the world and the marker at the chosen character's line.
void DrawCensus(Game& g) {
  std::array<int, kCensusGroups + 1> count{};
  // The clamp keeps the loop inside the roster whatever no_chars holds. CensusGroupOf returns 1 to
  // 7, so count[0] stays zero and the seven counts add up to last.
  const int last = std::clamp(g.no_chars, 0, kMaxChars);
  for (int c = 1; c <= last; ++c) ++count[CensusGroupOf(g, c)];
  for (int group = 1; group <= kCensusGroups; ++group) {
    char text[48];
    std::snprintf(text, sizeof text, "%s%d", kCensus[group].words, count[group]);
    ShowLine(g, group, text, kCensusX * g.resX, kCensus[group].y * g.resY, kCensus[group].colour);
  }
  // The group is never 0, so this always finds a real line: a living warden gives 5 and puts the
  // marker at 90 * resY.
  const int mine = CensusGroupOf(g, g.editChar);
  ShowLine(g, kCensusGroups + 1, ">", kCensusX * g.resX - kMarkerGap, kCensus[mine].y * g.resY, kMarkerColour);
}

// Developer keys on the chosen character; true when its look changed.
bool DeveloperKeys(Game& g) {
  // One key acts per call, 2 before 5 before 6. Acting sets keytim to 5 and the handler takes one
  // off in the same frame, so a held key acts again five frames later.
  if (g.keytim != 0) return false;
  const int c = g.editChar;
  if (g.keyNum[2] > 0) {
    // Copied moves do not alter the look, so this branch falls through to false and the portraits
    // are not dressed again.
    CopyMoves(g, kMoveDonor, c);
    ProduceSound(g, g.sHardFall, 0, 0, 1);
    g.keytim = 5;
  } else if (g.keyNum[5] > 0) {
    for (int coz = 1; coz <= 3; ++coz) GenerateCostume(g, c, coz);
    Proceed(g);
    g.keytim = 5;
    return true;
  } else if (g.keyNum[6] > 0) {
    GenerateCharacter(g, c, g.charRole[c]);
    Proceed(g);
    g.keytim = 5;
    return true;
  }
  return false;
}

// The portraits stand idle in their costumes, stepped, drawn and given their faces.
void DrawPortraits(Game& g) {
  for (int v = 1; v <= no_portraits; ++v) {
    // Only a slot that is not yet idle is switched, so a standing portrait is simply stepped on.
    if (g.pAnim[v] != kAnimIdle) ChangeAnim(g, v, kAnimIdle);
    ManageAnimations(g, v);
    RenderFrame(g, v);
    FacialExpressions(g, v);
  }
}

// Each handle is zeroed as its sprite goes, so no stale number is left behind. Redirect comes
// last, when this screen's sprites and handler are already gone.
void LeaveEditSelect(Game& g) {
  RemoveSprite(g, g.gBackground);
  g.gBackground = 0;
  RemoveSprite(g, g.menuArrow[0]);
  g.menuArrow[0] = 0;
  LoadMenuBoxes(g, 0);
  for (int v = 1; v <= no_portraits; ++v) {
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      RemoveSprite(g, g.pLimb[v][limb]);
      g.pLimb[v][limb] = 0;
    }
  }
  DetachHandler(g);
  Redirect(g);
}

}  // namespace

int CensusGroupOf(const Game& g, int chr) {
  // RosterChar is tested first because chr indexes the arrays after it. A living character at
  // location 0 or below also lands in the deceased group.
  if (!RosterChar(chr) || g.charLocation[chr] <= 0 || g.charDead[chr] != 0) return kCensusDeceased;
  switch (g.charRole[chr]) {
    case kRoleInmate: {
      // Home numbers 1 to 4 double as group numbers, so an inmate with home 3 is counted in the
      // South Block without a lookup.
      const int home = g.charHome[chr];
      // An inmate whose home is no block cannot be counted in one; it falls with the rest.
      return home >= kCensusNorth && home <= kCensusWest ? home : kCensusDeceased;
    }
    case kRoleWarden: return kCensusWardens;
    case kRoleCivilian: return kCensusCivilians;
    default: return kCensusDeceased;
  }
}

void OpenEditSelectScreen(Game& g) {
  ScreenPrologue(g, kScreenEditSelect);
  g.go = kGoNone;
  g.gotim = 0;
  g.keytim = 10;
  g.oldScreen = kScreenEditSelect;
  g.camX = g.camY = 0;
  g.gBackground = AddSprite(g, "MenuBG");
  SetScale(g, g.gBackground, g.resX, g.resY);
  PlaceBox(g, kNameBox, kMenuOption, 175, "Character");
  PlaceBox(g, kEditBox, kMenuButton, 225, "Edit");
  PlaceBox(g, kGenerateBox, kMenuButton, 300, "Generate New Cast");
  PlaceBox(g, kRestoreBox, kMenuButton, 350, "Restore Default");
  LoadMenuBoxes(g, kBoxes);
  LoadTextFields(g, g.menuTextCount + 10);
  for (std::string& text : g.editSelectText) text.clear();
  g.foc = g.oldFoc = kNameBox;
  LoadBackArrow(g);

  ClearDepthList(g);
  // no_chars is raised to at least 1 before it serves as the upper bound for editChar, since
  // std::clamp needs its bounds in order. With no_chars 0 and editChar 7, both become 1.
  g.no_chars = std::clamp(g.no_chars, 1, kMaxChars);
  g.editChar = std::clamp(g.editChar, 1, g.no_chars);
  g.no_plays = no_portraits;
  for (int v = 1; v <= no_portraits; ++v) {
    LoadProfilePortrait(g, v, g.editChar, kPortraitX[v] * g.resX, kPortraitY * g.resY);
  }
  // The portraits have just been dressed as this character, so the first frame need not do it
  // again.
  g.editSelectShown = g.editChar;
  WriteNameValue(g);
  DepthSorting(g);
  DisplaySetStackIndex(g.display, g.gBackground, 0);
  AttachHandler(g, EditSelectScreen);
}

void EditSelectScreen(Game& g) {
  // A paused frame also leaves keytim and gotim as they are, so the waits do not run down
  // meanwhile.
  if (g.screenPaused != 0) return;
  ResetText(g);
  if (g.optGamepad > 0) NavigateMenu(g);
  if (BackArrowPressed(g)) {
    g.screen = kScreenTitles;
    g.gotim = 0;
  }
  // Browsing comes before the boxes and the developer keys, so they work on the character just
  // chosen.
  g.editChar = static_cast<int>(BrowseOption(g, g.editChar, kNameBox, 1, 2, 1, g.no_chars, 1));
  if (Clicked(g, kEditBox)) {
    Proceed(g);
    g.screen = kScreenEditor;
    g.screenAgenda = 1;
  } else if (Clicked(g, kGenerateBox) || Clicked(g, kRestoreBox)) {
    Proceed(g);
    g.screenAgenda = Clicked(g, kGenerateBox) ? -1 : -2;
    g.screen = kScreenSave;
    g.newScreen = kScreenEditSelect;
  }
  const bool restyled = DeveloperKeys(g);
  // Written after the developer keys, because key 6 may have given the character a new name.
  WriteNameValue(g);
  if (g.keytim > 0) --g.keytim;
  MenuCycle(g);
  // Limbs are replaced only when the choice moved or a key restyled the same character; the number
  // alone would not reveal the second case.
  if (g.editChar != g.editSelectShown || restyled) {
    for (int v = 1; v <= no_portraits; ++v) UpdateProfilePortrait(g, v, g.editChar);
    g.editSelectShown = g.editChar;
  }
  DrawPortraits(g);
  DepthSorting(g);
  // Repeated after each depth sort so that the background stays beneath the portraits.
  DisplaySetStackIndex(g.display, g.gBackground, 0);
  DrawCensus(g);
  ++g.gotim;
  if (g.cClick < 0) g.cClick = 0;
  // Has to stay the last step: the drawing above still uses the portrait limbs that this removes.
  if (g.screen != kScreenEditSelect) LeaveEditSelect(g);
}
