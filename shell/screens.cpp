/*
 * Maps screen codes to their rows and set-ups, and runs the steps that screens share. A set-up is
 * registered under a code; Redirect later looks up `screen` and calls it, and the set-up can run
 * ScreenPrologue and attach a per-frame handler. A row's index in kScreens is also its index in
 * `screenSetups`, so both go through RowIndex.
 */
#include "shell/screens.h"

#include <array>
#include <string>

#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/trace.h"

namespace {

//                          code  name            sets   go     old    camera
constexpr ScreenRow kScreens[] = {
    {kScreenLoading,     "Loading",     true,  false, true,  false},
    {kScreenFramer,      "Framer",      true,  false, false, true},
    {kScreenTitles,      "Titles",      true,  false, true,  true},
    {kScreenOptions,     "Options",     false, true,  true,  true},
    {kScreenDisplay,     "Display",     false, true,  true,  true},
    {kScreenControls,    "Controls",    false, true,  false, true},
    {kScreenCalibration, "Calibration", false, true,  false, true},
    {kScreenGame,        "Game",        false, true,  true,  false},
    {kScreenEditor,      "Editor",      false, true,  true,  true},
    {kScreenEditSelect,  "EditSelect",  false, true,  true,  true},
    {kScreenCourt,       "Court",       false, true,  true,  true},
    {kScreenSave,        "Save",        false, true,  false, true},
    {kScreenMap,         "Map",         false, true,  false, true},
};

int RowIndex(int code) {
  for (size_t i = 0; i < std::size(kScreens); ++i) {
    if (kScreens[i].code == code) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

const ScreenRow* FindScreen(int code) {
  const int i = RowIndex(code);
  return i < 0 ? nullptr : &kScreens[i];
}

void RegisterScreen(Game& g, int code, ScreenSetup setup) {
  const int i = RowIndex(code);
  // A code without a row is ignored, as there is no slot to store its set-up in.
  if (i >= 0) g.screenSetups[i] = setup;
}

void ScreenPrologue(Game& g, int code) {
  const ScreenRow* row = FindScreen(code);
  if (!row) return;
  if (row->setsScreen) g.screen = code;
  if (row->clearsGo) g.go = kGoNone;
  g.gotim = 0;
  g.keytim = 10;
  // This must follow the write to `screen` above: Titles then records itself, code 1, and not the
  // screen that was left.
  if (row->recordsOld) g.oldScreen = g.screen;
  if (row->clearsCamera) {
    g.camX = 0;
    g.camY = 0;
  }
}

void AttachHandler(Game& g, void (*handler)(Game& g)) { g.screenHandler = handler; }

void DetachHandler(Game& g) { g.screenHandler = nullptr; }

void Redirect(Game& g) {
  g.cClick = 0;
  const int i = RowIndex(g.screen);
  // Loading has a row but is never opened from here, even with a set-up registered.
  if (i < 0 || g.screen == kScreenLoading || !g.screenSetups[i]) {
    Trace(g, "No screen to open for screen #" + std::to_string(g.screen));
    return;
  }
  g.screenSetups[i](g);
}

bool ScreenFrameBegins(Game& g) {
  // A paused frame returns before the counters, so both timers stand still in the background.
  if (g.screenPaused == 1) return false;
  if (g.keytim > 0) --g.keytim;
  ++g.gotim;
  return true;
}
