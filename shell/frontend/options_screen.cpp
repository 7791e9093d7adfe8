/*
 * Runs two menu screens, each a column of boxes that edit the user's options. A set-up function
 * fills the box tables, loads the boxes and attaches a handler, which then runs once a frame,
 * reads the ways out and steps the option rows straight into the fields of g. A screen is left by
 * changing g.screen: EndFrame notices the difference in the same frame, stores the options and
 * removes the screen's objects. Only then does the handler detach itself and redirect.
 */
#include "shell/frontend/options_screen.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "shell/display_objects.h"
#include "shell/frontend/menu.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/stores.h"
#include "shell/text.h"

namespace {

constexpr double kColumnX = 325;
// The option rows take boxes 2 to 6, between these two buttons, so a change to kOptionRows must
// move the numbers here as well.
constexpr int kControlsBox = 1, kDisplayBox = 7;
constexpr int kOptionsBoxes = 7, kDisplayBoxes = 6;

// A label from a table of names, empty for a value the table does not hold.
template <size_t N>
void Named(const std::array<std::string, N>& names, int value, std::string& out) {
  if (value >= 0 && value < static_cast<int>(N)) out.assign(names[value]);
  else out.clear();
}

// A whole number followed by "%", written without a temporary string.
void Percent(int value, std::string& out) {
  // Sixteen bytes are enough for a 32-bit value: eleven characters with the sign, the percent sign
  // and the terminator make thirteen.
  char text[16];
  std::snprintf(text, sizeof text, "%d%%", value);
  out.assign(text);
}

// Game speed as a share of the slowest rate: 15 frames a second is 100%.
void SpeedLabel(const Game&, int v, std::string& out) { Percent(100 + (v - 15) * 10, out); }
void PercentLabel(const Game&, int v, std::string& out) { Percent(v, out); }
void SpeedUpLabel(const Game& g, int v, std::string& out) { Named(g.textSpeedUp, v, out); }
void SavingLabel(const Game& g, int v, std::string& out) { Named(g.textSaving, v, out); }
void UniformLabel(const Game& g, int v, std::string& out) { Named(g.textUniforms, v, out); }
void ScaleLabel(const Game& g, int v, std::string& out) { Named(g.textResolution, v, out); }
void DisplaysLabel(const Game& g, int v, std::string& out) { Named(g.textDisplays, v, out); }
void OnOffLabel(const Game& g, int v, std::string& out) { Named(g.textOnOff, v, out); }
void FXLabel(const Game& g, int v, std::string& out) { Named(g.textFX, v, out); }
void WindowLabel(const Game&, int v, std::string& out) {
  // Built on the first call and kept, so the later frames copy from ready strings.
  static const std::array<std::string, 3> kModes = {"Windowed", "Low Res", "High Res"};
  Named(kModes, v, out);
}

// Puts a box of the column in the tables before the boxes are built.
void PlaceBox(Game& g, int box, int type, double y, const std::string& title) {
  g.menuType[box] = type;
  g.menuX[box] = kColumnX;
  g.menuY[box] = y;
  g.menuTitle[box] = title;
  // Box numbers are shared between screens, so an old value is wiped here. Option rows write
  // theirs in their first frame, while button boxes stay without one.
  g.menuVariable[box].clear();
}

// The background every menu screen shows, scaled to the stage.
void AddMenuBackground(Game& g) {
  g.gBackground = AddSprite(g, "MenuBG");
  SetScale(g, g.gBackground, g.resX, g.resY);
}

// The focus, text slots and handler common to both screens' set-ups.
void FinishSetup(Game& g, ScreenHandler handler) {
  // The ten slots past the menu's own leave room for a screen's messages, such as the restart
  // notice at menuTextCount + 1. Both set-ups load their boxes before coming here.
  LoadTextFields(g, g.menuTextCount + 10);
  g.foc = g.oldFoc = 1;
  AttachHandler(g, handler);
}

// The back arrow and the proceed command; each leaves for its own screen.
void ReadLeaveCommands(Game& g, int backTo, int proceedTo) {
  // Going back zeroes gotim, which also fails the test for proceeding below, so when both commands
  // arrive in one frame the way back wins.
  if (BackArrowPressed(g)) {
    g.gotim = 0;
    g.screen = backTo;
  }
  if (g.cAccess > 0 && g.gotim > 10 && g.keytim <= 0) {
    ProduceSound(g, g.sProceed, 0, 0, 1);
    g.screen = proceedTo;
  }
}

// The end of either screen's frame: the widget's step, then on leaving the options are stored
// and the screen's objects go.
bool EndFrame(Game& g, int code) {
  if (g.keytim > 0) --g.keytim;
  MenuCycle(g);
  ++g.gotim;
  // The caller passes its own screen code, so whatever changed g.screen earlier in the frame, a
  // command or a click, ends the screen here.
  if (g.screen == code) return false;
  SaveOptions(g);
  RemoveSprite(g, g.gBackground);
  // Handles are zeroed once their sprites are removed, so that no later code reaches a removed
  // sprite through them.
  g.gBackground = 0;
  RemoveSprite(g, g.menuArrow[0]);
  g.menuArrow[0] = 0;
  LoadMenuBoxes(g, 0);
  return true;
}

}  // namespace

// Row i drives box i + 2, so the order here is the order on screen. A frame rate of 20 shows as
// 100 + (20 - 15) * 10 = 150%. A named row's max must stay inside its table of names, or the box
// shows an empty value.
const OptionRow kOptionsRows[kOptionRows] = {
    {"Game Speed", &ShellTables::optFrameRate, 15, 30, 1, false, 2, SpeedLabel},
    {"Sleeping", &ShellTables::optSpeedUp, 0, 2, 1, true, 3, SpeedUpLabel},
    {"Saving", &ShellTables::optSaving, 0, 1, 1, true, 5, SavingLabel},
    {"Population", &ShellTables::optPopulation, 25, 100, 5, false, 2, PercentLabel},
    {"Uniforms", &ShellTables::optUniforms, 0, 8, 1, true, 2, UniformLabel},
};

// The set-up gives box 1 this row's title on every device and the handler picks the row later, so
// both rows must keep the same title.
const OptionRow kWindowModeRow = {"Resolution", &ShellTables::optFullscreen, 0, 2, 1, true, 5,
                                  WindowLabel};
const OptionRow kScaleModeRow = {"Resolution", &ShellTables::optResolution, 0, 3, 1, true, 5,
                                 ScaleLabel};

const OptionRow kDisplayRows2to6[kDisplayRows] = {
    {"Displays", &ShellTables::optDisplays, 0, 2, 1, false, 3, DisplaysLabel},
    {"Lighting", &ShellTables::optLighting, 0, 1, 1, true, 5, OnOffLabel},
    {"Shadows", &ShellTables::optShadows, 0, 1, 1, true, 5, OnOffLabel},
    {"Particle FX", &ShellTables::optFX, 0, 3, 1, true, 3, FXLabel},
    {"Music Volume", &ShellTables::optMusicVol, 0, 100, 10, false, 2, PercentLabel},
};

void RunOptionRow(Game& g, const OptionRow& row, int box) {
  int& field = g.*row.field;
  // The result is rounded, because a bare cast would cut 29.999 to 29. The label is written
  // afterwards and so shows the new value in the same frame.
  field = static_cast<int>(std::lround(BrowseOption(g, field, box, row.step, row.delay, row.min,
                                                    row.max, row.wraps ? 1 : 0)));
  row.label(g, field, g.menuVariable[box]);
}

void OpenOptionsScreen(Game& g) {
  ScreenPrologue(g, kScreenOptions);
  AddMenuBackground(g);
  PlaceBox(g, kControlsBox, kMenuButton, 50, "Controls");
  for (int i = 0; i < kOptionRows; ++i) {
    PlaceBox(g, i + 2, kMenuOption, 105 + 50 * i, kOptionsRows[i].title);
  }
  // With five rows the last one lies at 305, which puts this button at 360.
  PlaceBox(g, kDisplayBox, kMenuButton, 105 + 50 * (kOptionRows - 1) + 55, "Display");
  LoadMenuBoxes(g, kOptionsBoxes);
  LoadBackArrow(g);
  FinishSetup(g, OptionsScreen);
}

void OptionsScreen(Game& g) {
  // Returning before EndFrame keeps gotim and keytim still while the screen is paused.
  if (g.screenPaused != 0) return;
  ResetText(g);
  if (g.optGamepad > 0) NavigateMenu(g);
  ReadLeaveCommands(g, kScreenTitles, kScreenDisplay);
  if (g.menuClicked[kControlsBox] != 0) {
    ProduceSound(g, g.sProceed, 0, 0, 1);
    g.screen = kScreenControls;
  }
  // The rows run even in the frame that leaves, so a last step is still among the options EndFrame
  // stores.
  for (int i = 0; i < kOptionRows; ++i) RunOptionRow(g, kOptionsRows[i], i + 2);
  if (g.menuClicked[kDisplayBox] != 0) {
    ProduceSound(g, g.sProceed, 0, 0, 1);
    g.screen = kScreenDisplay;
  }
  if (!EndFrame(g, kScreenOptions)) return;
  // Detaching comes before Redirect, since Redirect can attach the next screen's handler and a
  // later detach would take that one off.
  DetachHandler(g);
  Redirect(g);
}

void OpenDisplayScreen(Game& g) {
  ScreenPrologue(g, kScreenDisplay);
  // Despite its name, oldResolution keeps the window mode found on opening, to be compared with
  // the choice made on leaving.
  g.oldResolution = g.optFullscreen;
  AddMenuBackground(g);
  LoadBackArrow(g);
  PlaceBox(g, 1, kMenuOption, 50, kWindowModeRow.title);
  for (int i = 0; i < kDisplayRows; ++i) {
    PlaceBox(g, i + 2, kMenuOption, 105 + 55 * i, kDisplayRows2to6[i].title);
  }
  LoadMenuBoxes(g, kDisplayBoxes);
  FinishSetup(g, DisplayScreen);
}

void DisplayScreen(Game& g) {
  if (g.screenPaused != 0) return;
  ResetText(g);
  if (g.optGamepad > 0) NavigateMenu(g);
  ReadLeaveCommands(g, kScreenOptions, kScreenControls);
  if (g.optDevice == 0) {
    RunOptionRow(g, kWindowModeRow, 1);
  } else {
    // Read before the row runs, so that the test below does not depend on what the step does to
    // menuClicked. The scale mode is then applied with the value already stepped.
    const bool clicked = g.menuClicked[1] != 0;
    RunOptionRow(g, kScaleModeRow, 1);
    if (clicked) ChangeResolution(g, g.optResolution);
  }
  for (int i = 0; i < kDisplayRows; ++i) RunOptionRow(g, kDisplayRows2to6[i], i + 2);
  // The volume is applied even when unchanged, so the music always matches what is shown.
  ChangeMusicVol(g, g.optMusicVol / 100.0);
  // The notice appears only between modes 1 and 2: going from 1 to 2 shows it, going from 0 to 2
  // does not.
  if (g.optMac > 0 && g.optFullscreen != g.oldResolution && g.optFullscreen != 0 &&
      g.oldResolution != 0) {
    DisplayText(g, g.menuTextCount + 1, "Please restart the game to change to this resolution",
                static_cast<int>(300 * g.resX), static_cast<int>(380 * g.resY), 1, fontComic, 14,
                1, 0xFF0000, 0x000000, 100);
  }
  const int leftFrom = g.oldResolution;
  if (!EndFrame(g, kScreenDisplay)) return;
  // A Mac cannot switch between the two full-screen sizes while running.
  if (g.optDevice == 0 && g.optFullscreen != leftFrom &&
      (g.optMac == 0 || g.optFullscreen == 0 || leftFrom == 0)) {
    // Applied before Redirect, so the next screen is set up after the mode has changed.
    ApplyFullscreen(g);
  }
  DetachHandler(g);
  Redirect(g);
}

void RegisterOptionsScreens(Game& g) {
  RegisterScreen(g, kScreenOptions, OpenOptionsScreen);
  RegisterScreen(g, kScreenDisplay, OpenDisplayScreen);
}
