/*
 * Turns the platform's events into game input and runs the current screen once per frame.
 * StepFrame polls, sends each event through HandleEvent in arrival order and then calls the screen
 * handler, so a screen sees this frame's input. Finished file and web reads come by the same
 * route. StartGame has to run first, as it sets up the display list and assets.
 */
#include "shell/frame.h"

#include "characters/pose_library.h"
#include "platform/platform.h"
#include "players/input/gamepads.h"
#include "players/input/input_events.h"
#include "shell/asset_registry.h"
#include "shell/frontend/loading_chain.h"
#include "shell/frontend/online_file.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/frontend/loading_chain.h"
#include "shell/startup.h"
#include "shell/trace.h"

void HandleEvent(Game& g, const PlatformEvent& e) {
  // The mouse routines take whole coordinates; the touch routines below get the untruncated ones.
  const int x = TruncInt(e.x), y = TruncInt(e.y);
  switch (e.kind) {
    // iOS builds take no keys.
    case EventKind::KeyDown:
      if (g.optDevice != 3) KeyPress(g, e.code);
      break;
    case EventKind::KeyUp:
      if (g.optDevice != 3) KeyRelease(g, e.code);
      break;
    case EventKind::MouseDown: MousePress(g, x, y); break;
    case EventKind::MouseUp: MouseRelease(g, x, y); break;
    case EventKind::MouseMove: PointerMove(g, x, y); break;
    case EventKind::Deactivate:
      // Only phones and TV boxes pause in the background; a desktop window keeps running.
      if (g.optDevice >= 2) DeactivateDevice(g);
      break;
    case EventKind::Activate:
      if (g.optDevice >= 2) ReactivateDevice(g);
      break;
    case EventKind::FileRead:
      Trace(g, "File read: " + e.text + (e.ok ? "" : " (missing)"));
      // A failed read is passed on too, with e.ok false, so the receiver can react to a missing
      // file.
      if (e.text == "Frames.txt") FramesFileArrived(g, e.ok, e.data, e.code == kFromUserCopy);
      if (e.text == "Characters.txt") CharactersFileArrived(g, e.ok, e.data, e.code == kFromUserCopy);
      // With no data folder at all, it is the folder the loading screen says is missing.
      if (!e.ok && e.code == kNoDataFolder) {
        // Set after the two receivers have run, so it replaces any message they left.
        g.loaderMessage = "Cannot find the game's data folder: reinstall the game.";
      }
      break;
    case EventKind::WebRead: OnlineFileArrived(g, e.text, e.ok, e.data); break;
    case EventKind::Quit: g.running = false; break;
    // The first finger also works as the mouse, since the menus read taps as clicks.
    case EventKind::TouchBegin:
      TouchBegin(g, e.id, e.x, e.y);
      if (e.id == 0) MousePress(g, x, y);
      break;
    case EventKind::TouchMove:
      TouchMove(g, e.id, e.x, e.y);
      if (e.id == 0) PointerMove(g, x, y);
      break;
    case EventKind::TouchEnd:
      TouchRelease(g, e.id, e.x, e.y);
      if (e.id == 0) MouseRelease(g, x, y);
      break;
    case EventKind::PadAdded: ControllerActivated(g, e.id, e.text); break;
    case EventKind::PadRemoved: ControllerRemoved(g, e.id); break;
    case EventKind::PadControl: GamepadControl(g, e.id, e.text, e.value); break;
    case EventKind::TextInput:
      break;
  }
}

void StepFrame(Game& g) {
  // Last frame's events go before the poll, so none is handled twice.
  g.events.clear();
  g.platform.PollEvents(g.events);
  for (const PlatformEvent& e : g.events) HandleEvent(g, e);
  // Read after the events, so a handler that an event attached or removed counts in this same
  // frame.
  if (g.screenHandler) g.screenHandler(g);
}

void StartGame(Game& g, uint64_t seed) {
  // Seeding comes first so that random draws made during start-up follow the seed.
  g.rng.Seed(seed);
  InitDisplayList(g.display, 1024);
  g.events.reserve(64);
  RegisterAssets(g);
  StartUp(g);
}
