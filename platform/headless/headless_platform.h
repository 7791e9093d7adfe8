// The in-memory platform for tests and benchmarks: a fixed stage, stores and files in maps,
// sounds, links and traces recorded, input injected by the test, and texts measured with the
// font files the SDL backend draws them in.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/text_metrics.h"

struct Game;
class WebFetcher;

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();
  ~HeadlessPlatform() override;
  struct Channel {
    std::string name;
    int startMs = 0;
    int loops = 0;
    double volume = 0;
    bool playing = false;
  };

  StageInfo stage;
  int frameRate = 15;
  int scaleMode = 0;
  bool fullscreen = false;
  bool fullscreenSourceStage = true;
  int renderQuality = 1;
  bool contextMenuHidden = false;
  bool quitRequested = false;
  bool gamepadsSupported = true;
  bool deliverFiles = true;  // false holds every file read back until it is set again
  // Web requests are only recorded, for the test to answer with AnswerWeb; true sends them over
  // the network instead, as the real game does (tests against a server of their own).
  bool realWeb = false;
  int webTimeoutMs = 30000;  // for the real requests
  int presented = 0;
  std::string textInputStarted;
  int textInputCap = 0;

  std::vector<std::string> traces;
  std::vector<std::string> links;
  std::vector<std::pair<std::string, double>> sounds;  // one-shots with their volumes
  std::vector<Channel> channels;                        // handle = index + 1
  std::map<std::string, std::string> storeFiles;        // store name -> file text
  std::map<std::string, std::string> storeCopies;       // store name -> its last good copy
  std::map<std::string, std::vector<std::string>> storeDamaged;  // store name -> damaged texts put aside
  std::map<std::string, std::string> files;             // shipped data files
  std::map<std::string, std::string> userFiles;         // files the game wrote
  std::string userFolder = "user/";                     // where userFiles are said to be
  std::vector<PadDevice> pads;
  std::vector<std::pair<std::string, size_t>> webRequests;  // addresses asked for, with their caps

  // Queues an input or system event for the next frame.
  void Inject(const PlatformEvent& e) { pending_.push_back(e); }
  void PressKey(int code);
  void ReleaseKey(int code);
  void MouseDown(double x, double y);
  void MouseUp(double x, double y);
  // Queues the answer to a web request for the next frame.
  void AnswerWeb(const std::string& url, bool ok, const std::string& body);

  int soundsPlayed(const std::string& name) const;
  bool HasTrace(const std::string& line) const;
  // Index of the first trace equal to `line` at or after `from`, -1 when there is none.
  int TraceIndex(const std::string& line, int from = 0) const;

  StageInfo Stage() const override { return stage; }
  void SetFrameRate(int fps) override { frameRate = fps; }
  int FrameRate() const override { return frameRate; }
  void SetScaleMode(int mode) override { scaleMode = mode; }
  void SetFullscreen(bool on) override { fullscreen = on; }
  bool Fullscreen() const override { return fullscreen; }
  void SetFullscreenSourceStage(bool stageSize) override { fullscreenSourceStage = stageSize; }
  void SetRenderQuality(int quality) override { renderQuality = quality; }
  void HideContextMenu() override { contextMenuHidden = true; }
  void OpenLink(const std::string& url) override { links.push_back(url); }
  void StartTextInput(const std::string& current, int maxCharacters) override {
    textInputStarted = current;
    textInputCap = maxCharacters;
  }
  void Quit() override { quitRequested = true; }
  void Trace(const std::string& line) override { traces.push_back(line); }

  void PlaySound(const std::string& name, double volume) override;
  int PlayChannel(const std::string& name, int startMs, int loops, double volume) override;
  void SetChannelVolume(int channel, double volume) override;
  void StopChannel(int channel) override;
  void StopAllSounds() override;

  bool ReadStore(const std::string& name, StoreData& out) override;
  bool TakeStoreCopy(const std::string& name, StoreData& out) override;
  // Keeps the stores as files in `folder` (ending with '/') from now on, in place of the maps.
  void UseStoreFolder(const std::string& folder);
  bool FlushStore(const std::string& name, const StoreData& data) override;

  void RequestFile(const std::string& name) override { fileRequests_.push_back(name); }
  void RequestShippedFile(const std::string& name) override { fileRequests_.push_back(kShippedMark + name); }
  std::string UserFilePath(const std::string& name) const override { return userFolder + name; }
  bool WriteUserFile(const std::string& name, const std::string& contents) override;
  void RequestWeb(const std::string& url, size_t maxBytes) override;

  void PollEvents(std::vector<PlatformEvent>& out) override;
  bool GamepadsSupported() const override { return gamepadsSupported; }
  std::vector<PadDevice> Gamepads() const override { return pads; }
  void NameControl(int deviceId, const std::string& controlId, const std::string& name) override;

  double TextWidth(int font, double size, bool bold, const std::string& text) override;
  void Present(const DisplayList& display, const AssetCatalogue& assets) override;

 private:
  std::vector<PlatformEvent> pending_;
  std::unique_ptr<WebFetcher> web_;
  std::unique_ptr<StoreDisk> storeDisk_;  // the maps above, or a folder
  std::unique_ptr<StoreKeeper> storeKeeper_;
  static constexpr char kShippedMark = '*';  // marks a request for the shipped file alone
  std::vector<std::string> fileRequests_;
  TextMetrics textMetrics_{FontFaces{}};
};

// Runs n frames of the game: each polls the events, runs the screen handler and presents.
void RunFrames(Game& g, int n);
