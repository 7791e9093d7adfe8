/*
 * Stands in for a real platform by recording what the game asks for and feeding it what the test
 * prepares. Injected events and file requests wait in queues until PollEvents hands them over, so
 * an answer arrives at a poll and not inside the request. Stores pass through a StoreKeeper
 * working on a StoreDisk, which is backed by this object's maps until UseStoreFolder swaps in a
 * folder. Sounds, channels and web requests pile up in public lists that a test can inspect
 * afterwards.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>

#include "platform/web/web_fetch.h"
#include "shell/frame.h"
#include "shell/game.h"

namespace {

PlatformEvent InputEvent(EventKind kind, int code, double x, double y) {
  PlatformEvent e;
  e.kind = kind;
  e.code = code;
  e.x = x;
  e.y = y;
  return e;
}

// The stores as the platform's maps, a file each: the store, its copy and what was put aside.
class MapStoreDisk : public StoreDisk {
 public:
  explicit MapStoreDisk(HeadlessPlatform& p) : p_(p) {}
  bool Read(const std::string& name, StoreFile file, std::string& text) override {
    const auto& files = Files(file);
    auto it = files.find(name);
    if (it == files.end()) return false;
    text = it->second;
    return true;
  }
  bool Write(const std::string& name, StoreFile file, const std::string& text) override {
    Files(file)[name] = text;
    return true;
  }
  void PutAside(const std::string& name, const std::string& text) override {
    // The same damaged text is kept once, however often it is put aside.
    auto& kept = p_.storeDamaged[name];
    if (std::find(kept.begin(), kept.end(), text) == kept.end()) kept.push_back(text);
  }

 private:
  std::map<std::string, std::string>& Files(StoreFile file) {
    return file == StoreFile::Copy ? p_.storeCopies : p_.storeFiles;
  }
  HeadlessPlatform& p_;
};

}  // namespace

// The disk is declared before the keeper in the class, so it exists by the time the keeper's
// initialiser dereferences it. Swapping the two declarations would dereference a null pointer.
HeadlessPlatform::HeadlessPlatform()
    : storeDisk_(std::make_unique<MapStoreDisk>(*this)), storeKeeper_(std::make_unique<StoreKeeper>(*storeDisk_)) {}
// Defined here because the header only forward-declares WebFetcher, and unique_ptr needs the
// complete type to delete it.
HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::PressKey(int code) { Inject(InputEvent(EventKind::KeyDown, code, 0, 0)); }

void HeadlessPlatform::ReleaseKey(int code) { Inject(InputEvent(EventKind::KeyUp, code, 0, 0)); }

void HeadlessPlatform::MouseDown(double x, double y) { Inject(InputEvent(EventKind::MouseDown, 0, x, y)); }

void HeadlessPlatform::MouseUp(double x, double y) { Inject(InputEvent(EventKind::MouseUp, 0, x, y)); }

// The list of web requests is not consulted, so a test can also queue an answer to an address that
// was not asked for.
void HeadlessPlatform::AnswerWeb(const std::string& url, bool ok, const std::string& body) {
  PlatformEvent e;
  e.kind = EventKind::WebRead;
  e.text = url;
  e.ok = ok;
  e.data = body;
  Inject(e);
}

// Counts one-shots and channels together, stopped channels included: two PlaySound calls and one
// PlayChannel of the same name give 3.
int HeadlessPlatform::soundsPlayed(const std::string& name) const {
  int n = 0;
  for (const auto& s : sounds) n += s.first == name;
  for (const auto& c : channels) n += c.name == name;
  return n;
}

bool HeadlessPlatform::HasTrace(const std::string& line) const { return TraceIndex(line) >= 0; }

// To find a repeated line again, pass the previous result plus one; a negative start counts as 0.
int HeadlessPlatform::TraceIndex(const std::string& line, int from) const {
  for (int i = std::max(0, from); i < static_cast<int>(traces.size()); ++i) {
    if (traces[i] == line) return i;
  }
  return -1;
}

void HeadlessPlatform::PlaySound(const std::string& name, double volume) { sounds.emplace_back(name, volume); }

// The handle is the list's size after the push, so the first is 1 and 0 stays free. Entries are
// flagged as stopped rather than erased here, because an erase would shift the later handles.
int HeadlessPlatform::PlayChannel(const std::string& name, int startMs, int loops, double volume) {
  channels.push_back(Channel{name, startMs, loops, volume, true});
  return static_cast<int>(channels.size());
}

void HeadlessPlatform::SetChannelVolume(int channel, double volume) {
  if (channel >= 1 && channel <= static_cast<int>(channels.size())) channels[channel - 1].volume = volume;
}

void HeadlessPlatform::StopChannel(int channel) {
  if (channel >= 1 && channel <= static_cast<int>(channels.size())) channels[channel - 1].playing = false;
}

void HeadlessPlatform::StopAllSounds() {
  for (auto& c : channels) c.playing = false;
}

bool HeadlessPlatform::ReadStore(const std::string& name, StoreData& out) {
  return ReadKeptStore(*storeKeeper_, name, out);
}

bool HeadlessPlatform::TakeStoreCopy(const std::string& name, StoreData& out) {
  return storeKeeper_->TakeCopy(name, out);
}

bool HeadlessPlatform::FlushStore(const std::string& name, const StoreData& data) {
  return storeKeeper_->Write(name, data);
}

void HeadlessPlatform::UseStoreFolder(const std::string& folder) {
  storeDisk_ = std::make_unique<StoreFolderDisk>(folder);
  storeKeeper_ = std::make_unique<StoreKeeper>(*storeDisk_);
}

bool HeadlessPlatform::WriteUserFile(const std::string& name, const std::string& contents) {
  userFiles[name] = contents;
  return true;
}

void HeadlessPlatform::RequestWeb(const std::string& url, size_t maxBytes) {
  webRequests.emplace_back(url, maxBytes);
  if (!realWeb) return;
  // The fetcher is built at the first real request, so webTimeoutMs has to be set before then.
  if (!web_) web_ = std::make_unique<WebFetcher>([this](const std::string& line) { Trace(line); }, webTimeoutMs);
  web_->Request(url, maxBytes);
}

// Delivers injected events first, then web results, then file answers. While deliverFiles is false
// the file requests stay queued, and they are answered in order at the first poll after it is set
// again.
void HeadlessPlatform::PollEvents(std::vector<PlatformEvent>& out) {
  for (auto& e : pending_) out.push_back(std::move(e));
  pending_.clear();
  if (web_ && web_->Busy()) web_->Poll(out);
  if (!deliverFiles) return;
  for (const std::string& request : fileRequests_) {
    const bool shippedOnly = !request.empty() && request[0] == kShippedMark;
    const std::string name = shippedOnly ? request.substr(1) : request;
    PlatformEvent e;
    e.kind = EventKind::FileRead;
    e.text = name;
    // The end iterator stands for "no user copy", so a request marked as shipped-only falls
    // through to the shipped files: "*a.txt" looks up "a.txt" there alone. Without the mark a user
    // copy wins over the shipped file.
    auto user = shippedOnly ? userFiles.end() : userFiles.find(name);
    auto shipped = files.find(name);
    if (user != userFiles.end()) {
      e.ok = true;
      e.code = kFromUserCopy;
      e.data = user->second;
    } else if (shipped != files.end()) {
      e.ok = true;
      e.data = shipped->second;
    }
    // A name found in neither map still gets its event, carrying just the kind and the name, so
    // the game is not left waiting for an answer.
    out.push_back(std::move(e));
  }
  fileRequests_.clear();
}

// Changes the pads list itself, so the next Gamepads call returns the new name. An unknown device
// or control changes nothing.
void HeadlessPlatform::NameControl(int deviceId, const std::string& controlId, const std::string& name) {
  for (PadDevice& pad : pads) {
    if (pad.id != deviceId) continue;
    for (PadControl& control : pad.controls) {
      if (control.id == controlId) control.name = name;
    }
  }
}

double HeadlessPlatform::TextWidth(int font, double size, bool bold, const std::string& text) {
  std::string problem;
  const double w = textMetrics_.Width(font, size, bold, text, &problem);
  // A measuring problem lands in the traces, where a test can look for it with HasTrace.
  if (!problem.empty()) Trace(problem);
  return w;
}

void HeadlessPlatform::Present(const DisplayList&, const AssetCatalogue&) { ++presented; }

// Presents after each step, as a real loop would, though here that draws nothing and just raises
// the presented count.
void RunFrames(Game& g, int n) {
  for (int i = 0; i < n; ++i) {
    StepFrame(g);
    g.platform.Present(g.display, g.assets);
  }
}
