// The services the game asks of the machine it runs on. Game code never talks to SDL: it calls
// these, held by the game object. Two backends serve them: SDL2 (the real game) and headless
// (tests and benchmarks, everything in memory).
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets.h"
#include "platform/display_list.h"
#include "platform/store.h"
#include "platform/store_files.h"

#ifndef CELLBLOCK_DEVICE_KIND
#define CELLBLOCK_DEVICE_KIND 0
#endif
// The kind of device this build targets: 0 desktop, 1 second desktop variant, 2 Android,
// 3 iOS, 4 second Android store, 5 TV box with a gamepad. Chosen when the build is configured.
constexpr int kBuildDeviceKind = CELLBLOCK_DEVICE_KIND;

struct StageInfo {
  int stageWidth = 1200, stageHeight = 800;      // the stage in pixels
  int screenWidth = 1920, screenHeight = 1080;   // the monitor's resolution
  double dpi = 96;
  std::string os = "Linux";
};

enum class EventKind {
  KeyDown, KeyUp,            // code: the game's key code
  MouseDown, MouseUp, MouseMove,  // x, y: stage pixels
  TouchBegin, TouchMove, TouchEnd,  // id: touch point, x, y
  PadAdded, PadRemoved,      // id: device id, text: device name
  PadControl,                // id: device id, text: control id ("BUTTON_96", "AXIS_0"), value
  Deactivate, Activate,      // the application lost or regained the focus
  FileRead,                  // text: file name, data: contents, ok: whether it was read,
                             // code: kFromUserCopy when read from the user's copy,
                             // kNoDataFolder when no folder of shipped data was found
  WebRead,                   // text: the address asked for, data: the body, ok: whether it came whole
  TextInput,                 // text: the native text input's result, ok: confirmed
  Quit,                      // the window was closed
};

// A failed FileRead's code when the platform found no folder of shipped data at all, so that no
// file could be read, rather than one file missing from it.
constexpr int kNoDataFolder = 1;
// A FileRead's code when its contents came from the user's copy of the file.
constexpr int kFromUserCopy = 2;

struct PlatformEvent {
  EventKind kind = EventKind::Quit;
  int code = 0;
  int id = 0;
  double x = 0, y = 0, value = 0;
  bool ok = false;
  std::string text;
  std::string data;
};

// One control of a gamepad: the id its changes arrive under and its display name (the id until
// the game names it).
struct PadControl {
  std::string id;
  std::string name;
};

// One connected gamepad, in the platform's device order, with the controls it presents.
struct PadDevice {
  int id = 0;
  std::string name;
  std::vector<PadControl> controls{};
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Device.
  virtual StageInfo Stage() const = 0;
  virtual void SetFrameRate(int fps) = 0;
  virtual int FrameRate() const = 0;
  // How the stage fits the window: 0 stretched, 1 proportionate, 2 cropped, 3 contained.
  virtual void SetScaleMode(int mode) = 0;
  // Full screen (interactive) or the normal windowed state.
  virtual void SetFullscreen(bool on) = 0;
  virtual bool Fullscreen() const = 0;
  // Full screen shows the stage at its own size scaled up (true) or at the monitor's resolution.
  virtual void SetFullscreenSourceStage(bool stageSize) = 0;
  virtual void SetRenderQuality(int quality) = 0;
  virtual void HideContextMenu() = 0;
  virtual void OpenLink(const std::string& url) = 0;
  // Opens text entry from `current`; the typed text is cleaned as it grows and stops at
  // `maxCharacters`, so each Backspace removes a character the box shows.
  virtual void StartTextInput(const std::string& current, int maxCharacters) = 0;
  virtual void Quit() = 0;
  // The share of the application package loaded, in percent.
  virtual double LoadedPercent() const { return 100; }

  // Traces go to the log, never to the screen.
  virtual void Trace(const std::string& line) = 0;
  // Whether trace lines go anywhere: a line built for the frame's own trace is built only then.
  virtual bool Tracing() const { return true; }

  // Sound. Sounds are catalogue entries by name. Channels are handles, 0 = none.
  virtual void PlaySound(const std::string& name, double volume) = 0;
  virtual int PlayChannel(const std::string& name, int startMs, int loops, double volume) = 0;
  virtual void SetChannelVolume(int channel, double volume) = 0;
  virtual void StopChannel(int channel) = 0;
  virtual void StopAllSounds() = 0;

  // Named key-value stores, one file each. Reading a missing store gives false and no keys. A
  // store that fails to read whole is read from its last good copy when that is whole; either
  // way the trace says so and the store joins the troubles TakeStoreTroubles hands over.
  virtual bool ReadStore(const std::string& name, StoreData& out) = 0;
  // Reads a store's last good copy in place of the store, which is rewritten from it: for a store
  // saved by a save that never finished. False, and nothing changed, when the copy is not whole.
  virtual bool TakeStoreCopy(const std::string& name, StoreData& out) = 0;
  // Writes the store atomically: afterwards it holds either the old or the new contents.
  virtual bool FlushStore(const std::string& name, const StoreData& data) = 0;

  // Data files: the read completes between frames as a FileRead event. The user's copy of a file
  // (written by WriteUserFile) is read in place of the shipped one when it exists.
  virtual void RequestFile(const std::string& name) = 0;
  // Reads the shipped data file even when the user has a copy of it: for a copy that failed to
  // read. The event's `code` is kFromUserCopy when its contents came from the user's copy.
  virtual void RequestShippedFile(const std::string& name) = 0;
  // Where the user's copy of a data file is kept, for the player to be told.
  virtual std::string UserFilePath(const std::string& name) const = 0;
  virtual bool WriteUserFile(const std::string& name, const std::string& contents) = 0;

  // An HTTP or HTTPS GET: the answer arrives between frames as a WebRead event, a failure when
  // the body would pass `maxBytes`, the server does not answer in time or the address is not a
  // web address. Downloaded data is untrusted: the caller checks it before use.
  virtual void RequestWeb(const std::string& url, size_t maxBytes) = 0;

  // Input and system events gathered since the last call, in their order.
  virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
  virtual bool GamepadsSupported() const = 0;
  virtual std::vector<PadDevice> Gamepads() const = 0;
  // Writes the display name of control `controlId` of pad `deviceId` onto the pad's record.
  virtual void NameControl(int deviceId, const std::string& controlId, const std::string& name) = 0;

  // Text measurement, for fitting texts in boxes: width in stage pixels.
  virtual double TextWidth(int font, double size, bool bold, const std::string& text) = 0;

  // Draws the display list (the SDL backend shows it; headless counts frames).
  virtual void Present(const DisplayList& display, const AssetCatalogue& assets) = 0;

  // A store whose own file did not read whole this run.
  struct StoreTrouble {
    std::string name;
    bool restored = false;  // its last good copy was read; else what the damaged file held
  };
  // The troubles met since the last call, handed over once.
  std::vector<StoreTrouble> TakeStoreTroubles() { return std::exchange(storeTroubles_, {}); }

 protected:
  // Reads a store through `keeper`, tracing and keeping any trouble met.
  bool ReadKeptStore(StoreKeeper& keeper, const std::string& name, StoreData& out) {
    const StoreRead r = keeper.Read(name, out);
    if (!r.note.empty()) Trace(r.note);
    if (r.restored || r.damaged) storeTroubles_.push_back({name, r.restored});
    return r.found;
  }

 private:
  std::vector<StoreTrouble> storeTroubles_;
};
