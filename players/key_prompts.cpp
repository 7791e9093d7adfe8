// The key prompts: pictures of the controls around the edges of the game screen that light up
// while their control is used, with a caption naming the action, and a button that closes them.
#include <algorithm>
#include <cmath>

#include "players/status.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "shell/trace.h"

namespace {

// The two sizes must stay different, because PadSet tells the loaded set by its count alone.
constexpr int kKeySet = 11, kPadSet = 10;
constexpr int kCaptionSlot = 9;
constexpr int kCaptionColour = 0x00FF99;
constexpr double kResting = 0.5, kLit = 1;

// Design positions of the prompts 1..11 of each set.
constexpr int kKeyX[kKeySet + 1] = {0, 515, 565, 515, 465, 35, 90, 45, 100, 300, 565, 565};
// Entry 0 is filler, so the index is the prompt number, which is also its sprite frame and its
// case in KeyPrompt or PadPrompt. The last entry of each table is the close button; a reordering
// has to be made in all of these places.
constexpr int kKeyY[kKeySet + 1] = {0, 320, 345, 370, 345, 320, 320, 370, 370, 320, 200, 30};
constexpr int kPadX[kPadSet + 1] = {0, 70, 170, 555, 430, 485, 485, 540, 65, 300, 555};
constexpr int kPadY[kPadSet + 1] = {0, 330, 355, 250, 330, 295, 365, 330, 200, 320, 30};

bool PadSet(const Game& g) { return g.no_keys == kPadSet; }

// Lights prompt k for this frame and, with a caption, names what its control does.
void Light(Game& g, int k, const char* caption) {
  SetAlpha(g, g.gKey[k], kLit);
  if (caption == nullptr) return;
  g.keyMessage = caption;
  // Refilled on each frame the control is held, so the caption starts to run out only after
  // release.
  g.keyMessageTim = 100;
}

// Movement names itself once, and never over another caption.
void OfferMove(Game& g) {
  // The text stays in keyMessage after its timer ends, and that is how a finished "Move" is
  // remembered. Any other caption replaces it, after which movement may name itself again.
  if (g.keyMessageTim > 0 || g.keyMessage == "Move") return;
  g.keyMessage = "Move";
  g.keyMessageTim = 100;
}

// Adds the two axes instead of measuring length: 0.2 on both gives 0.4 and counts, while 0.3 on
// one axis alone does not.
bool Tilted(double x, double y) { return std::fabs(x) + std::fabs(y) > 0.3; }

void PadPrompt(Game& g, int k, int port) {
  const bool attack = g.padButtonA[port] != 0, run = g.padButtonZ[port] != 0;
  switch (k) {
    case 1:
      // A tilted stick leaves movement to prompt 2, even when the direction buttons read as
      // pressed.
      if (Tilted(g.padLeftStickX[port], g.padLeftStickY[port])) break;
      if (g.padUp[port] != 0 || g.padDown[port] != 0 || g.padLeft[port] != 0 || g.padRight[port] != 0) {
        Light(g, 1, nullptr);
        OfferMove(g);
      }
      break;
    case 2:
      if (Tilted(g.padLeftStickX[port], g.padLeftStickY[port])) {
        Light(g, 2, nullptr);
        OfferMove(g);
      }
      break;
    case 3:
      if (Tilted(g.padRightStickX[port], g.padRightStickY[port])) Light(g, 3, "Gesture / Use");
      break;
    case 4:
      if (attack) Light(g, 4, "Attack");
      break;
    case 5:
      if (g.padButtonS[port] != 0) Light(g, 5, "Grapple / Throw");
      break;
    case 6:
      if (run) Light(g, 6, "Run");
      break;
    case 7:
      if (g.padButtonX[port] != 0) Light(g, 7, "Pick Up / Drop");
      break;
    case 8:
      if (g.padLeftTrigger[port] != 0 || g.padRightTrigger[port] != 0) Light(g, 8, "Sleep");
      break;
    case 9:
      if (g.padStart[port] != 0 || g.padSelect[port] != 0) Light(g, 9, "Pause");
      break;
    default:
      break;
  }
  // Comes after the switch so that it replaces the "Attack" or "Run" just set. It runs for
  // whichever prompt is passed in, so with both buttons held it also wins over captions such as
  // "Pause".
  if (attack && run) {
    g.keyMessage = "Big Attack";
    g.keyMessageTim = 100;
  }
}

void KeyPrompt(Game& g, int k) {
  // Ordered to match prompts 1 to 4, with a filler at 0.
  const double dirs[5] = {0, g.cUp, g.cRight, g.cDown, g.cLeft};
  const bool moving = g.cUp != 0 || g.cRight != 0 || g.cDown != 0 || g.cLeft != 0;
  switch (k) {
    case 1: case 2: case 3: case 4:
      if (dirs[k] != 0) Light(g, k, nullptr);
      // Offered once, after the last arrow, and before the action keys, whose captions then
      // overwrite it in the same frame: left with A ends as "Attack (High)".
      if (k == 4 && moving) OfferMove(g);
      break;
    case 5:
      if (g.keyA > 0) Light(g, 5, moving ? "Attack (High)" : "Attack (Low)");
      break;
    case 6:
      if (g.keyS > 0) Light(g, 6, "Grapple / Throw");
      break;
    case 7:
      if (g.keyZ > 0) Light(g, 7, g.keyA > 0 ? "Big Attack" : "Run");
      break;
    case 8:
      if (g.keyX > 0) Light(g, 8, "Pick Up / Drop");
      break;
    case 9:
      if (g.keySpace > 0) Light(g, 9, "Gesture / Use");
      break;
    case 10:
      if (g.keyP > 0) Light(g, 10, "Pause");
      break;
    default:
      break;
  }
}

// The close button: a press on it switches the prompts off for good.
bool Closed(Game& g, int k) {
  if (g.cClick <= 0) return false;
  const int x = PadSet(g) ? kPadX[k] : kKeyX[k], y = PadSet(g) ? kPadY[k] : kKeyY[k];
  // The button reaches 25 design units each way, edge excluded. At a resolution factor of 2 that
  // is less than 50 screen units from its centre.
  if (std::fabs(g.cMouseX - x * g.resX) >= 25 * g.resX || std::fabs(g.cMouseY - y * g.resY) >= 25 * g.resY) return false;
  Light(g, k, nullptr);
  ProduceSound(g, g.sClick, 0, 0, 1);
  g.optKeyPrompts = 0;
  g.keyMessageTim = 0;
  for (int i = 1; i <= g.no_keys; ++i) SetAlpha(g, g.gKey[i], 0);
  return true;
}

}  // namespace

void LoadKeyPrompts(Game& g) {
  Trace(g, "Loading key prompts");
  // The set is chosen at load time only; a change of controls shows after the next load.
  const bool pad = ScenePlayer(g, g.matchPlayer) && g.pGamepad[g.matchPlayer] > 0;
  g.no_keys = pad ? kPadSet : kKeySet;
  for (int k = 1; k <= g.no_keys; ++k) {
    const int h = AddSprite(g, pad ? "ButtonPrompts" : "KeyPrompts");
    g.gKey[k] = h;
    SetFrame(g, h, k);
    // Prompt 1 and the close button of the pad set keep full size.
    const double shrink = pad && k >= 2 && k <= 9 ? 0.9 : 1;
    SetScale(g, h, g.resX * shrink, g.resY * shrink);
    SetPosition(g, h, (pad ? kPadX[k] : kKeyX[k]) * g.resX, (pad ? kPadY[k] : kKeyY[k]) * g.resY);
    SetAlpha(g, h, kResting);
  }
}

void DisplayKeyPrompts(Game& g) {
  const int keys = std::clamp(g.no_keys, 0, kKeySet);
  // A zero first handle means no prompts have been loaded.
  if (keys <= 0 || g.gKey[1] == 0) return;
  // Falls back to port 0 when the match player is not in the scene or has no gamepad.
  const int port = ScenePlayer(g, g.matchPlayer) ? std::clamp(g.pGamepad[g.matchPlayer], 0, 4) : 0;
  for (int k = 1; k <= keys; ++k) {
    // Back to resting first, so a prompt stays lit only while its control is used.
    SetAlpha(g, g.gKey[k], kResting);
    if (k == keys) {
      // The close button is tested last, so no later prompt can undo its hiding, and the return
      // skips the caption.
      if (Closed(g, k)) return;
    } else if (PadSet(g)) {
      PadPrompt(g, k, port);
    } else {
      KeyPrompt(g, k);
    }
  }
  if (g.keyMessageTim > 0) {
    DisplayText(g, kCaptionSlot, g.keyMessage, TruncInt(360 * g.resX), TruncInt(30 * g.resY), 1, fontComic, 20, 1,
                kCaptionColour, 0x000000, g.keyMessageTim);
    // From 100 in steps of 5, a caption is drawn for 20 frames, the last at 5.
    g.keyMessageTim -= 5;
  }
}
