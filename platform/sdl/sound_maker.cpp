#include "platform/sdl/sound_maker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/file_io.h"

namespace {

// A sound longer than this (a theme) is kept in its own 16-bit form and converted as it plays.
constexpr int kLongSoundSeconds = 10;
constexpr size_t kKeptBufferBytes = 1 << 20;  // synthesis buffers larger than this are let go

// A sample as 16-bit PCM; what is not a number is silence.
int16_t Pcm(float x) {
  const float clamped = std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f;
  return static_cast<int16_t>(std::lround(clamped * 32767));
}

// The named sound's file under `sounds/` of the first folder that has one, loaded in the mixer's
// format; nullptr when there is none or it cannot be read.
Mix_Chunk* SoundFile(const std::string& name, const std::vector<std::string>& assetDirs, std::string& note) {
  const bool plainName = !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
  for (size_t i = 0; plainName && i < assetDirs.size(); ++i) {
    const std::string& dir = assetDirs[i];
    const std::string path = dir + (dir.empty() || dir.back() == '/' ? "" : "/") + "sounds/" + name + ".wav";
    if (!FileExists(path)) continue;
    if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) return chunk;
    note = "Sound " + path + " could not be loaded: " + Mix_GetError();
  }
  return nullptr;
}

// Converts synthesised samples to the mixer's format a piece at a time, into a buffer of the
// chunk's own size: the mixer's converter would hold several times the sound at once.
Mix_Chunk* ConvertedChunk(const std::vector<float>& s, int rate, const MixFormat& mix, std::string& note) {
  SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, rate, mix.format, static_cast<Uint8>(mix.channels), mix.rate);
  Uint8* out = nullptr;
  size_t used = 0, room = 0;
  bool failed = stream == nullptr;
  // Takes what the stream has converted so far, growing the buffer when it must.
  const auto drain = [&] {
    for (int ready = stream ? SDL_AudioStreamAvailable(stream) : 0; !failed && ready > 0;
         ready = SDL_AudioStreamAvailable(stream)) {
      if (used + static_cast<size_t>(ready) > room) {
        const size_t grown = std::max(used + static_cast<size_t>(ready), room + room / 4);
        auto* bigger = static_cast<Uint8*>(SDL_realloc(out, grown));
        if (!bigger) {
          failed = true;
          break;
        }
        out = bigger;
        room = grown;
      }
      const int got = SDL_AudioStreamGet(stream, out + used, ready);
      if (got <= 0) break;
      used += static_cast<size_t>(got);
    }
  };
  if (!failed) {
    // The converted length, near enough, so the buffer is made once.
    room = (s.size() * static_cast<size_t>(mix.rate) / static_cast<size_t>(rate) + 64) * static_cast<size_t>(mix.frameBytes);
    out = static_cast<Uint8*>(SDL_malloc(room));
    failed = out == nullptr;
  }
  std::array<int16_t, 4096> piece;
  for (size_t at = 0; !failed && at < s.size(); at += piece.size()) {
    const size_t n = std::min(piece.size(), s.size() - at);
    for (size_t i = 0; i < n; ++i) piece[i] = Pcm(s[at + i]);
    failed = SDL_AudioStreamPut(stream, piece.data(), static_cast<int>(n * sizeof(int16_t))) != 0;
    drain();
  }
  if (!failed) {
    failed = SDL_AudioStreamFlush(stream) != 0;
    drain();
  }
  if (stream) SDL_FreeAudioStream(stream);
  Mix_Chunk* chunk = nullptr;
  if (!failed && used > 0) {
    if (used < room) {
      if (auto* fitted = static_cast<Uint8*>(SDL_realloc(out, used))) out = fitted;
    }
    chunk = Mix_QuickLoad_RAW(out, static_cast<Uint32>(used));
  }
  if (chunk) {
    chunk->allocated = 1;  // the mixer frees the samples with the chunk
  } else {
    SDL_free(out);
    note = std::string(failed ? SDL_GetError() : "no samples");
  }
  return chunk;
}

}  // namespace

MadeSound MakeSound(const AssetEntry& entry, const std::vector<std::string>& assetDirs, const MixFormat& mix,
                    SoundBuffer& scratch) {
  MadeSound made;
  made.chunk = SoundFile(entry.name, assetDirs, made.note);
  if (made.chunk) return made;
  SynthesiseAsset(scratch, entry);
  const std::vector<float>& s = scratch.samples;
  const int rate = std::max(1, scratch.rate);
  if (s.size() > static_cast<size_t>(kLongSoundSeconds) * static_cast<size_t>(rate)) {
    made.longSound = std::make_unique<LongSound>();
    made.longSound->rate = rate;
    made.longSound->samples.resize(s.size());
    std::transform(s.begin(), s.end(), made.longSound->samples.begin(), Pcm);
  } else {
    std::string why;
    made.chunk = ConvertedChunk(s, rate, mix, why);
    if (!made.chunk) made.note = "Sound " + entry.name + " could not be made: " + why;
  }
  // The samples of a long piece would otherwise stay as large as it.
  if (s.size() * sizeof(float) > kKeptBufferBytes) scratch.samples = std::vector<float>{};
  return made;
}

SoundMaker::SoundMaker(const MixFormat& mix, std::vector<std::string> assetDirs)
    : mix_(mix), assetDirs_(std::move(assetDirs)) {}

SoundMaker::~SoundMaker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  for (Job& job : jobs_) {
    if (!job.taken && job.sound.chunk) Mix_FreeChunk(job.sound.chunk);
  }
}

void SoundMaker::Queue(const AssetCatalogue& cat) {
  bool added = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const AssetEntry& e : cat.entries) {
      if (e.kind != AssetKind::Sound || byName_.count(e.name) > 0) continue;
      byName_.emplace(e.name, jobs_.size());
      waiting_.push_back(jobs_.size());
      jobs_.emplace_back();
      jobs_.back().entry = e;
      added = true;
    }
  }
  if (!added) return;
  if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
  wake_.notify_all();
}

SoundMaker::State SoundMaker::Take(const std::string& name, MadeSound& out) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = byName_.find(name);
  if (it == byName_.end()) return State::Unknown;
  Job& job = jobs_[it->second];
  if (job.taken) return State::Unknown;
  if (!job.made) {
    // Wanted now: made next.
    const auto at = std::find(waiting_.begin(), waiting_.end(), it->second);
    if (at != waiting_.begin() && at != waiting_.end()) {
      waiting_.erase(at);
      waiting_.push_front(it->second);
    }
    return State::Waiting;
  }
  out = std::move(job.sound);
  job.sound = MadeSound{};
  job.taken = true;
  return State::Made;
}

void SoundMaker::Progress(int& made, int& queued) const {
  std::lock_guard<std::mutex> lock(mutex_);
  made = made_;
  queued = static_cast<int>(jobs_.size());
}

void SoundMaker::AwaitAll() {
  std::unique_lock<std::mutex> lock(mutex_);
  madeOne_.wait(lock, [this] { return made_ >= static_cast<int>(jobs_.size()); });
}

void SoundMaker::Work() {
  SoundBuffer scratch;
  for (;;) {
    size_t index = 0;
    AssetEntry entry;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || !waiting_.empty(); });
      if (quit_) return;
      index = waiting_.front();
      waiting_.pop_front();
      entry = jobs_[index].entry;  // a copy: the queue may grow while it is made
    }
    MadeSound sound = MakeSound(entry, assetDirs_, mix_, scratch);
    bool last = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_[index].sound = std::move(sound);
      jobs_[index].made = true;
      ++made_;
      last = waiting_.empty();
    }
    madeOne_.notify_all();
    // With every sound made, the samples of the last are let go while the thread waits.
    if (last) scratch = SoundBuffer{};
  }
}
