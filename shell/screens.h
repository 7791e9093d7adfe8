// The screens: the steps every set-up and handler share, and the dispatcher; the codes are in
// screen_codes.h.
#pragma once

#include "shell/screen_codes.h"

struct Game;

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
