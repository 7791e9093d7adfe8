// The screens: their codes, the steps every set-up and handler share, and the dispatcher.
#pragma once

struct Game;

// ScreenCode: the value of `screen`, `newScreen` and `oldScreen`.
enum ScreenCode : int {
  kScreenLoading = 0,
  kScreenFramer = -1,
  kScreenTitles = 1,
  kScreenOptions = 2,
  kScreenDisplay = 3,
  kScreenControls = 8,
  kScreenCalibration = 9,
  kScreenGame = 50,
  kScreenEditor = 60,
  kScreenEditSelect = 61,
  kScreenCourt = 71,
  kScreenSave = 90,
  kScreenMap = 91,
};

using ScreenSetup = void (*)(Game& g);

// The row of a screen: its name and what its set-up prologue does.
struct ScreenRow {
  int code;
  const char* name;
  bool setsScreen;   // the set-up writes its own code into `screen`
  bool clearsGo;     // `go` = 0
  bool recordsOld;   // `oldScreen` = `screen`
  bool clearsCamera; // camera offset = 0
};

// The row of `code`, nullptr for a number that names no screen.
const ScreenRow* FindScreen(int code);
// Registers the set-up a screen code opens with.
void RegisterScreen(Game& g, int code, ScreenSetup setup);
// The first steps of every set-up, by the screen's row.
void ScreenPrologue(Game& g, int code);
// Makes `handler` the one per-frame handler.
void AttachHandler(Game& g, void (*handler)(Game& g));
void DetachHandler(Game& g);
// The screen dispatcher: clears the click that left the last screen and opens the set-up of
// `screen`; a number that names no screen (or one whose set-up is not registered) opens nothing.
void Redirect(Game& g);
// The common opening of a handler: false while the application is in the background (the
// handler then does nothing); otherwise counts `keytim` down and `gotim` up.
bool ScreenFrameBegins(Game& g);
