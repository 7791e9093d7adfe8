/*
 * Turns key, mouse, touch and focus events into fields of Game that the frame code reads later.
 * Keys are levels, 1 while held and 0 after release; the click is 1 while held and -1 once
 * released. Fingers live in slots 1..3, which hold the touch id plus 1 so that 0 can mean free. A
 * touch keeps its slot from TouchBegin until TouchRelease, unless a later touch takes the slot
 * over.
 */
#include "players/input/input_events.h"

#include "platform/keys.h"
#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"

namespace {

constexpr int kTouchSlots = 3;

// A pad of the phone layout whose back and menu keys the pad itself reports.
bool PadOwnsDeviceKeys(const Game& g) {
  // Port 1 alone decides. A first letter n of either case is enough, whatever the type.
  const std::string& name = g.padDeviceName[1];
  return g.padType[1] == 4 || (!name.empty() && (name[0] == 'n' || name[0] == 'N'));
}

// Whether the character editor's name box has the keyboard.
bool NameBoxHasFocus(const Game& g) { return g.screen == kScreenEditor && g.screenPage == 21 && g.foc == 1; }

}  // namespace

void KeyPress(Game& g, int code) { SetKeyStatus(g, code, 1); }

void KeyRelease(Game& g, int code) { SetKeyStatus(g, code, 0); }

// The key table works on device kinds 0 and 1, and not while the name box takes typing. Escape,
// back and menu are handled after it, so they work in both of those cases.
void SetKeyStatus(Game& g, int code, int state) {
  if (g.optDevice <= 1 && !NameBoxHasFocus(g)) {
    switch (code) {
      case kKeyLeft: g.cLeft = state; break;
      case kKeyUp: g.cUp = state; break;
      case kKeyRight: g.cRight = state; break;
      case kKeyDown: g.cDown = state; break;
      case kKeySpace: g.keySpace = state; break;
      case kKeyA: g.keyA = state; break;
      case kKeyS: g.keyS = state; break;
      case kKeyZ: g.keyZ = state; break;
      case kKeyX: g.keyX = state; break;
      case kKeyP: g.keyP = state; break;
      case kKeyD: g.keyD = state; break;
      case kKeyF: g.keyF = state; break;
      case kKeyG: g.keyG = state; break;
      case kKeyW:
        g.keyW = state;
        // Every press, repeats included, switches the display at once.
        if (state == 1 && g.optDevice == 0 && g.screen != kScreenEditor) {
          g.platform.SetFullscreen(!g.platform.Fullscreen());
        }
        break;
      case kKeyMinus: g.keyMinus = state; break;
      case kKeyEquals: g.keyPlus = state; break;
      case kKeyBackspace:
      case kKeyDelete: g.keyDelete = state; break;
      default:
        // The range check keeps the index within 0..9; kKey0 + 7 sets keyNum[7], and other codes
        // are ignored.
        if (code >= kKey0 && code <= kKey0 + 9) g.keyNum[code - kKey0] = state;
        break;
    }
  }
  if (code == kKeyEscape) {
    if (g.screen == kScreenCalibration) {
      g.go = kGoBack;
    } else {
      g.cExit = state;
    }
  }
  // With a pad in use, back counts only if that pad owns the device keys. Menu is the reverse: it
  // pauses only without such a pad, and its release does not clear cPause.
  if (code == kKeyBack && (g.optGamepad <= 0 || PadOwnsDeviceKeys(g))) g.cExit = state;
  if (code == kKeyMenu && state == 1 && g.screen == kScreenGame && !PadOwnsDeviceKeys(g)) g.cPause = 1;
}

void MousePress(Game& g, int x, int y) {
  // The start point moves only when a new hold begins; a second press during a hold changes the
  // current point alone.
  if (g.cClick == 0 || g.cClick == -1) {
    g.cMouseSX = x;
    g.cMouseSY = y;
  }
  g.cMouseX = x;
  g.cMouseY = y;
  g.cPointerX = x;
  g.cPointerY = y;
  g.cClick = 1;
}

void MouseRelease(Game& g, int x, int y) {
  g.cPointerX = x;
  g.cPointerY = y;
  g.cClick = -1;
}

void PointerMove(Game& g, int x, int y) {
  g.cPointerX = x;
  g.cPointerY = y;
}

void TouchBegin(Game& g, int id, double x, double y) {
  // Taps on the speech bubble belong to the conversation, not to the game.
  if (g.screen == kScreenGame && g.matchPromo > 0 && g.promoTim > 0 && y > 335 * g.resY) return;
  int slot = 1;
  // Under scheme 1 the half of the screen picks the slot: on a width of 1200, x = 600 is already
  // right and takes slot 2, or slot 3 if 2 is held. Otherwise slot 2 is taken only when the latest
  // touch took slot 1 and still holds it.
  if (g.optControl == 1) {
    if (x >= g.screenWidth / 2.0) slot = g.cTouch[2] > 0 ? 3 : 2;
  } else if (g.cTouchCount == 1 && g.cTouch[1] > 0) {
    slot = 2;
  }
  // A slot already held is taken over; the finger that held it is forgotten.
  g.cTouch[slot] = id + 1;
  g.cTouchTim[slot] = 0;
  // Start and current point begin equal, so a swipe is measured from zero.
  g.cTouchX[slot] = g.cTouchSX[slot] = x;
  g.cTouchY[slot] = g.cTouchSY[slot] = y;
  // The slot claimed last, not a number of fingers.
  g.cTouchCount = slot;
  g.cPinch = 0;
  g.cZigZag = 0;
}

// An id that holds no slot changes nothing, as after its slot was taken over.
void TouchMove(Game& g, int id, double x, double y) {
  for (int slot = 1; slot <= kTouchSlots; ++slot) {
    if (g.cTouch[slot] == id + 1) {
      g.cTouchX[slot] = x;
      g.cTouchY[slot] = y;
      return;
    }
  }
}

void TouchRelease(Game& g, int id, double x, double y) {
  (void)x;
  (void)y;
  for (int slot = 1; slot <= kTouchSlots; ++slot) {
    if (g.cTouch[slot] == id + 1) {
      // The last position stays: consumers of a finished swipe still read it.
      g.cTouch[slot] = 0;
      return;
    }
  }
}

void DeactivateDevice(Game& g) {
  // A repeated loss of focus must not stop the sounds again.
  if (g.screenPaused != 0) return;
  if (g.optDevice != 3) StopSounds(g);
  g.screenPaused = 1;
}

void ReactivateDevice(Game& g) {
  if (g.screenPaused != 1) return;
  // Must match the test in DeactivateDevice, so that kind 3 neither stops nor restores sounds.
  if (g.optDevice != 3) RestoreSounds(g);
  g.screenPaused = 0;
}
