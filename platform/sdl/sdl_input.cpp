// Input and system events: SDL's events turned into the game's, positions mapped to the stage.
#include <SDL.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "platform/pad_layouts.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/text_fields.h"
#include "platform/web/web_fetch.h"

namespace {

// Codes other keys must not take, or they would read as one of the game's named keys.
bool TakenCode(int code) {
  return code == kKeyShift || code == kKeyControl || (code >= kKeyLeft && code <= kKeyDown) ||
         code == kKeyDelete || (code >= 186 && code <= 192) || (code >= 219 && code <= 222);
}

// The game's key code of an SDL key, -1 for keys the game does not see.
int GameKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<int>(k - SDLK_a) + kKeyA;
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<int>(k - SDLK_0) + kKey0;
  switch (k) {
    case SDLK_LEFT: return kKeyLeft;
    case SDLK_UP: return kKeyUp;
    case SDLK_RIGHT: return kKeyRight;
    case SDLK_DOWN: return kKeyDown;
    case SDLK_SPACE: return kKeySpace;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return kKeyEnter;
    case SDLK_ESCAPE: return kKeyEscape;
    case SDLK_BACKSPACE: return kKeyBackspace;
    case SDLK_DELETE: return kKeyDelete;
    case SDLK_TAB: return kKeyTab;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return kKeyShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return kKeyControl;
    case SDLK_MINUS: return kKeyMinus;
    case SDLK_EQUALS: return kKeyEquals;
    case SDLK_AC_BACK: return kKeyBack;
    case SDLK_MENU:
    case SDLK_APPLICATION: return kKeyMenu;
    case SDLK_AC_SEARCH: return kKeySearch;
    // Punctuation keeps to the same code family as minus and equals: as ASCII, '.' and '\''
    // would read as Delete and Right.
    case SDLK_SEMICOLON: return 186;
    case SDLK_COMMA: return 188;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    default: break;
  }
  if (k > 0 && k < 256 && !TakenCode(static_cast<int>(k))) return static_cast<int>(k);
  return -1;
}

// The control id of a game controller button, null for buttons the game does not use.
const char* ControllerButtonId(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "BUTTON_96";
    case SDL_CONTROLLER_BUTTON_B: return "BUTTON_97";
    case SDL_CONTROLLER_BUTTON_X: return "BUTTON_99";
    case SDL_CONTROLLER_BUTTON_Y: return "BUTTON_100";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "BUTTON_102";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "BUTTON_103";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "BUTTON_106";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "BUTTON_107";
    case SDL_CONTROLLER_BUTTON_START: return "BUTTON_108";
    case SDL_CONTROLLER_BUTTON_BACK: return "BUTTON_109";
    case SDL_CONTROLLER_BUTTON_GUIDE: return "BUTTON_110";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "BUTTON_19";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "BUTTON_20";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "BUTTON_21";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "BUTTON_22";
    default: return nullptr;
  }
}

// The control id of a game controller axis.
const char* ControllerAxisId(int axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return "AXIS_0";
    case SDL_CONTROLLER_AXIS_LEFTY: return "AXIS_1";
    case SDL_CONTROLLER_AXIS_RIGHTX: return "AXIS_11";
    case SDL_CONTROLLER_AXIS_RIGHTY: return "AXIS_14";
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return "AXIS_17";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return "AXIS_18";
    default: return nullptr;
  }
}

// The pad function a game controller button stands for, 0 for none.
int ControllerButtonFunction(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return 5;
    case SDL_CONTROLLER_BUTTON_B: return 6;
    case SDL_CONTROLLER_BUTTON_X: return 7;
    case SDL_CONTROLLER_BUTTON_Y: return 8;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 9;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 10;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 15;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 18;
    case SDL_CONTROLLER_BUTTON_BACK: return 19;
    case SDL_CONTROLLER_BUTTON_START: return 20;
    case SDL_CONTROLLER_BUTTON_GUIDE: return 21;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return 1;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 2;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 3;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 4;
    default: return 0;
  }
}

// The pad function a game controller axis stands for, 0 for none.
int ControllerAxisFunction(int axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return 13;
    case SDL_CONTROLLER_AXIS_LEFTY: return 14;
    case SDL_CONTROLLER_AXIS_RIGHTX: return 16;
    case SDL_CONTROLLER_AXIS_RIGHTY: return 17;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return 11;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return 12;
    default: return 0;
  }
}

// The layout a recognised controller is named in, from its name on this build.
int ControllerLayout(const std::string& name) { return PadTypeForName(name, kBuildDeviceKind, 0); }

// A controller's control in the id scheme of its layout, with the value that layout would
// read. Null when the layout has no control for the function.
const char* LayoutControl(int layout, int function, bool pressed, double& value) {
  const char* id = FixedPadControlId(layout, function);
  if (std::string_view(id) == "???") return nullptr;
  // A layout whose up and down (or left and right) share an id reads that pair as a hat axis.
  if (function >= 1 && function <= 4) {
    const int pairFirst = function <= 2 ? 1 : 3;
    if (std::string_view(FixedPadControlId(layout, pairFirst)) ==
        FixedPadControlId(layout, pairFirst + 1)) {
      value = pressed ? (function == pairFirst ? -1 : 1) : 0;
    }
  }
  // Layouts that read their Y axes inverted get them that way, so their maps undo it.
  if ((function == 14 || function == 17) && FixedPadInvertsY(layout)) value = -value;
  return id;
}

// An axis position as -1..1.
double AxisValue(Sint16 v) { return std::clamp(v / 32767.0, -1.0, 1.0); }

// Adds a pad control event; a non-negative index is appended to the id.
void PushControl(std::vector<PlatformEvent>& out, int pad, const char* id, int index, double value) {
  PlatformEvent e;
  e.kind = EventKind::PadControl;
  e.id = pad;
  e.text = id;
  if (index >= 0) e.text += std::to_string(index);
  e.value = value;
  out.push_back(std::move(e));
}

// Drops the last character of UTF-8 text.
void PopCharacter(std::string& s) {
  while (!s.empty()) {
    const unsigned char ch = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((ch & 0xC0) != 0x80) break;
  }
}

}  // namespace

// Delivers the file reads asked for and the web answers that have come, then every SDL event
// since the last poll.
void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out) {
  EndFinishedStreams();
  DeliverFiles(out);
  if (web_ && web_->Busy()) web_->Poll(out);
  if (!sdlStarted_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e, out);
}

// Opens text entry starting from the current text.
void SdlPlatform::StartTextInput(const std::string& current, int maxCharacters) {
  textInput_ = true;
  textOriginal_ = current;
  textCap_ = maxCharacters;
  textBuffer_ = CleanTyping(current, textCap_);
  SDL_StartTextInput();
}

// Turns one SDL event into the game's events.
void SdlPlatform::HandleEvent(const SDL_Event& e, std::vector<PlatformEvent>& out) {
  PlatformEvent pe;
  switch (e.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      pe.kind = EventKind::Quit;
      out.push_back(std::move(pe));
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(e, out);
      return;
    case SDL_TEXTINPUT:
      if (!textInput_) return;
      textBuffer_ = CleanTyping(textBuffer_ + e.text.text, textCap_);
      pe.kind = EventKind::TextInput;
      pe.text = textBuffer_;
      out.push_back(std::move(pe));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches come as finger events; SDL's mouse copies of them would count twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      pe.kind = e.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp;
      WindowToStage(e.button.x, e.button.y, pe.x, pe.y);
      out.push_back(std::move(pe));
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      pe.kind = EventKind::MouseMove;
      WindowToStage(e.motion.x, e.motion.y, pe.x, pe.y);
      out.push_back(std::move(pe));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (slot < 0) return;
      pe.kind = e.type == SDL_FINGERDOWN   ? EventKind::TouchBegin
                : e.type == SDL_FINGERUP ? EventKind::TouchEnd
                                         : EventKind::TouchMove;
      pe.id = slot;
      NormalToStage(e.tfinger.x, e.tfinger.y, pe.x, pe.y);
      if (e.type == SDL_FINGERUP) fingers_[slot].down = false;
      out.push_back(std::move(pe));
      return;
    }
    case SDL_WINDOWEVENT:
      HandleWindowEvent(e, out);
      return;
    case SDL_RENDER_DEVICE_RESET:
      // Every texture died with the device: they are made again on next use.
      FreeAssetTextures();
      FreeTextTextures();
      if (outputTarget_) SDL_DestroyTexture(outputTarget_);
      outputTarget_ = nullptr;
      lastTarget_ = nullptr;
      if (stageTarget_) SDL_DestroyTexture(stageTarget_);
      stageTarget_ = nullptr;
      return;
    default:
      HandlePadEvent(e, out);
      return;
  }
}

// A key press or release, or an editing key while text entry is open.
void SdlPlatform::HandleKey(const SDL_Event& e, std::vector<PlatformEvent>& out) {
  const SDL_Keycode sym = e.key.keysym.sym;
  if (textInput_ && e.type == SDL_KEYDOWN) {
    // The text box has the keyboard: only its editing keys mean anything while it is open.
    PlatformEvent pe;
    pe.kind = EventKind::TextInput;
    if (sym == SDLK_RETURN || sym == SDLK_RETURN2 || sym == SDLK_KP_ENTER || sym == SDLK_ESCAPE) {
      // Escape leaves the text as it was before typing.
      pe.text = sym == SDLK_ESCAPE ? textOriginal_ : textBuffer_;
      pe.ok = true;
      textInput_ = false;
      SDL_StopTextInput();
    } else if (sym == SDLK_BACKSPACE) {
      PopCharacter(textBuffer_);
      pe.text = textBuffer_;
    } else {
      return;
    }
    out.push_back(std::move(pe));
    return;
  }
  const int code = GameKey(sym);
  if (code < 0) return;
  PlatformEvent pe;
  pe.kind = e.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp;
  pe.code = code;
  out.push_back(std::move(pe));
}

// Focus, minimising and restoring as the game's deactivate and activate.
void SdlPlatform::HandleWindowEvent(const SDL_Event& e, std::vector<PlatformEvent>& out) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      SetActive(false, out);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      SetActive(true, out);
      break;
    default:
      break;
  }
}

// Reports a change of focus once, however many window events announce it.
void SdlPlatform::SetActive(bool active, std::vector<PlatformEvent>& out) {
  if (active == active_) return;
  active_ = active;
  PlatformEvent pe;
  pe.kind = active ? EventKind::Activate : EventKind::Deactivate;
  out.push_back(std::move(pe));
}

// The small touch id of an SDL finger; a new finger claims the lowest free one.
int SdlPlatform::FingerSlot(int64_t sdlId, bool claim) {
  for (size_t i = 0; i < fingers_.size(); ++i) {
    if (fingers_[i].down && fingers_[i].sdlId == sdlId) return static_cast<int>(i);
  }
  if (!claim) return -1;
  for (size_t i = 0; i < fingers_.size(); ++i) {
    if (!fingers_[i].down) {
      fingers_[i].down = true;
      fingers_[i].sdlId = sdlId;
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Pads connected and removed, and their buttons, axes and hats.
void SdlPlatform::HandlePadEvent(const SDL_Event& e, std::vector<PlatformEvent>& out) {
  switch (e.type) {
    case SDL_JOYDEVICEADDED:
      AddPad(e.jdevice.which, out);
      return;
    case SDL_JOYDEVICEREMOVED:
      RemovePad(e.jdevice.which, out);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const Pad* pad = FindPad(e.cbutton.which);
      if (!pad || !pad->controller) return;
      const bool pressed = e.type == SDL_CONTROLLERBUTTONDOWN;
      double value = pressed ? 1 : 0;
      const int layout = ControllerLayout(pad->name);
      const char* id = layout == 0 ? ControllerButtonId(e.cbutton.button)
                                   : LayoutControl(layout, ControllerButtonFunction(e.cbutton.button),
                                                   pressed, value);
      if (id) PushControl(out, pad->id, id, -1, value);
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const Pad* pad = FindPad(e.caxis.which);
      if (!pad || !pad->controller) return;
      const bool trigger = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ||
                           e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
      const double v = AxisValue(e.caxis.value);
      double value = trigger ? std::max(0.0, v) : v;
      const int layout = ControllerLayout(pad->name);
      const char* id = layout == 0 ? ControllerAxisId(e.caxis.axis)
                                   : LayoutControl(layout, ControllerAxisFunction(e.caxis.axis),
                                                   value != 0, value);
      if (id) PushControl(out, pad->id, id, -1, value);
      return;
    }
    default:
      break;
  }
  // Plain joysticks; a game controller's own joystick events are already reported above.
  switch (e.type) {
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
      const Pad* pad = FindPad(e.jbutton.which);
      if (pad && !pad->controller) {
        PushControl(out, pad->id, "BUTTON_", e.jbutton.button, e.type == SDL_JOYBUTTONDOWN ? 1 : 0);
      }
      return;
    }
    case SDL_JOYAXISMOTION: {
      const Pad* pad = FindPad(e.jaxis.which);
      if (pad && !pad->controller) PushControl(out, pad->id, "AXIS_", e.jaxis.axis, AxisValue(e.jaxis.value));
      return;
    }
    case SDL_JOYHATMOTION: {
      const Pad* pad = FindPad(e.jhat.which);
      if (!pad || pad->controller) return;
      const Uint8 hat = e.jhat.value;
      const double x = (hat & SDL_HAT_LEFT) ? -1 : (hat & SDL_HAT_RIGHT) ? 1 : 0;
      const double y = (hat & SDL_HAT_UP) ? -1 : (hat & SDL_HAT_DOWN) ? 1 : 0;
      PushControl(out, pad->id, "AXIS_15", -1, x);
      PushControl(out, pad->id, "AXIS_16", -1, y);
      return;
    }
    default:
      return;
  }
}

// Opens a newly connected joystick, as a game controller when SDL knows its layout.
void SdlPlatform::AddPad(int deviceIndex, std::vector<PlatformEvent>& out) {
  if (!gamepadsSupported_ || FindPad(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  Pad pad;
  const char* name = nullptr;
  if (SDL_IsGameController(deviceIndex)) {
    pad.controller = SDL_GameControllerOpen(deviceIndex);
    if (pad.controller) {
      pad.joystick = SDL_GameControllerGetJoystick(pad.controller);
      name = SDL_GameControllerName(pad.controller);
    }
  } else {
    pad.joystick = SDL_JoystickOpen(deviceIndex);
    if (pad.joystick) name = SDL_JoystickName(pad.joystick);
  }
  if (!pad.joystick) {
    Trace(std::string("Gamepad could not be opened: ") + SDL_GetError());
    return;
  }
  pad.id = SDL_JoystickInstanceID(pad.joystick);
  pad.name = name ? name : "Gamepad";
  ListControls(pad);
  PlatformEvent pe;
  pe.kind = EventKind::PadAdded;
  pe.id = pad.id;
  pe.text = pad.name;
  pads_.push_back(std::move(pad));
  out.push_back(std::move(pe));
}

// Lists the control ids a pad's changes arrive under, each once, named by its id at first.
void SdlPlatform::ListControls(Pad& pad) {
  const auto add = [&pad](const std::string& id) {
    for (const PadControl& c : pad.controls) {
      if (c.id == id) return;
    }
    pad.controls.push_back(PadControl{id, id});
  };
  if (pad.controller) {
    const int layout = ControllerLayout(pad.name);
    // The ids a press of each button and a move of each axis the controller has would report.
    double value = 1;
    constexpr int kButtons = SDL_CONTROLLER_BUTTON_MAX, kAxes = SDL_CONTROLLER_AXIS_MAX;
    for (int k = 0; k < kButtons + kAxes; ++k) {
      const bool button = k < kButtons;
      const int n = button ? k : k - kButtons;
      const bool has = button ? SDL_GameControllerHasButton(pad.controller, static_cast<SDL_GameControllerButton>(n))
                              : SDL_GameControllerHasAxis(pad.controller, static_cast<SDL_GameControllerAxis>(n));
      if (!has) continue;
      const char* id = layout != 0 ? LayoutControl(layout, button ? ControllerButtonFunction(n) : ControllerAxisFunction(n), true, value)
                       : button    ? ControllerButtonId(n)
                                   : ControllerAxisId(n);
      if (id) add(id);
    }
    return;
  }
  for (int b = 0; b < SDL_JoystickNumButtons(pad.joystick); ++b) add("BUTTON_" + std::to_string(b));
  for (int a = 0; a < SDL_JoystickNumAxes(pad.joystick); ++a) add("AXIS_" + std::to_string(a));
  if (SDL_JoystickNumHats(pad.joystick) > 0) {
    add("AXIS_15");
    add("AXIS_16");
  }
}

// Writes a control's display name onto its pad's record.
void SdlPlatform::NameControl(int deviceId, const std::string& controlId, const std::string& name) {
  Pad* pad = FindPad(deviceId);
  if (!pad) return;
  for (PadControl& c : pad->controls) {
    if (c.id == controlId) c.name = name;
  }
}

// Closes a disconnected pad.
void SdlPlatform::RemovePad(int instanceId, std::vector<PlatformEvent>& out) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == instanceId; });
  if (it == pads_.end()) return;
  if (it->controller) {
    SDL_GameControllerClose(it->controller);
  } else {
    SDL_JoystickClose(it->joystick);
  }
  pads_.erase(it);
  PlatformEvent pe;
  pe.kind = EventKind::PadRemoved;
  pe.id = instanceId;
  out.push_back(std::move(pe));
}

// The open pad of an SDL instance id, null for none.
SdlPlatform::Pad* SdlPlatform::FindPad(int instanceId) {
  for (Pad& p : pads_) {
    if (p.id == instanceId) return &p;
  }
  return nullptr;
}

// The connected pads, in the order they were opened.
std::vector<PadDevice> SdlPlatform::Gamepads() const {
  std::vector<PadDevice> list;
  list.reserve(pads_.size());
  for (const Pad& p : pads_) list.push_back(PadDevice{p.id, p.name, p.controls});
  return list;
}

// Closes every pad.
void SdlPlatform::ClosePads() {
  for (Pad& p : pads_) {
    if (p.controller) {
      SDL_GameControllerClose(p.controller);
    } else if (p.joystick) {
      SDL_JoystickClose(p.joystick);
    }
  }
  pads_.clear();
}
