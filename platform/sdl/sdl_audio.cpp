// Sound through SDL_mixer: catalogue sounds synthesised (or loaded) on first use, channel
// handles that go stale once their mixer channel plays something else.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "platform/file_io.h"
#include "platform/sdl/sdl_platform.h"

namespace {

constexpr int kMixChannels = 32;
// Handles are generation * kChannelSlots + channel + 1.
constexpr int kChannelSlots = 64;
constexpr int kMaxGeneration = INT_MAX / kChannelSlots - 1;
// A sound longer than this (a theme) is freed once nothing plays it and made again when next
// played, so a long piece heard on one screen does not stay in memory on the others.
constexpr int kKeptSoundSeconds = 10;
constexpr size_t kKeptBufferBytes = 1 << 20;  // synthesis buffers larger than this are let go

// A volume of 0..1 as the mixer's 0..128.
int MixVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

// Opens the mixer; without an audio device the game runs silent.
void SdlPlatform::OpenAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Trace(std::string("No sound: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Trace(std::string("No sound: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  audioOpen_ = true;
  const int channels = Mix_AllocateChannels(kMixChannels);
  mixerChannels_.assign(static_cast<size_t>(std::clamp(channels, 0, kChannelSlots)), MixerChannel{});
  Uint16 format = AUDIO_S16SYS;
  if (Mix_QuerySpec(&mixRate_, &format, &mixChannels_) != 0) {
    mixFormat_ = format;
    mixFrameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * mixChannels_;
  }
}

// Stops every sound, frees every chunk and closes the mixer.
void SdlPlatform::CloseAudio() {
  if (!audioOpen_) return;
  Mix_HaltChannel(-1);
  for (MixerChannel& mc : mixerChannels_) {
    if (mc.part) Mix_FreeChunk(mc.part);
    mc.part = nullptr;
  }
  for (auto& [name, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioOpen_ = false;
}

// The mixer's copy of a named sound: a file under sounds/ when there is one, else synthesised.
Mix_Chunk* SdlPlatform::SoundChunk(const std::string& name) {
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  const bool plainName = !name.empty() && name.find('/') == std::string::npos &&
                         name.find("..") == std::string::npos;
  for (size_t i = 0; plainName && !chunk && i < settings_.assetDirs.size(); ++i) {
    const std::string& dir = settings_.assetDirs[i];
    const std::string path = dir + (dir.empty() || dir.back() == '/' ? "" : "/") + "sounds/" + name + ".wav";
    if (!FileExists(path)) continue;
    chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) Trace("Sound " + path + " could not be loaded: " + Mix_GetError());
  }
  if (!chunk && catalogue_) {
    const int index = FindAsset(*catalogue_, name);
    if (index >= 0 && catalogue_->entries[index].kind == AssetKind::Sound) {
      chunk = SynthesisedChunk(catalogue_->entries[index]);
    }
  }
  // A miss is final only once the catalogue is known; before that the name may still appear.
  if (chunk || catalogue_) chunks_.emplace(name, chunk);
  return chunk;
}

// Synthesises an entry and converts it to the mixer's format a piece at a time, into a buffer
// of the chunk's own size: the mixer's converter would hold several times the sound at once,
// which for a long piece (a theme) is tens of megabytes.
Mix_Chunk* SdlPlatform::SynthesisedChunk(const AssetEntry& entry) {
  SynthesiseAsset(synthBuffer_, entry);
  const std::vector<float>& s = synthBuffer_.samples;
  const int rate = std::max(1, synthBuffer_.rate);
  SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, rate, mixFormat_, static_cast<Uint8>(mixChannels_), mixRate_);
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
    room = (s.size() * static_cast<size_t>(mixRate_) / static_cast<size_t>(rate) + 64) * static_cast<size_t>(mixFrameBytes_);
    out = static_cast<Uint8*>(SDL_malloc(room));
    failed = out == nullptr;
  }
  std::array<int16_t, 4096> piece;
  for (size_t at = 0; !failed && at < s.size(); at += piece.size()) {
    const size_t n = std::min(piece.size(), s.size() - at);
    for (size_t i = 0; i < n; ++i) {
      const float x = std::isfinite(s[at + i]) ? std::clamp(s[at + i], -1.0f, 1.0f) : 0.0f;
      piece[i] = static_cast<int16_t>(std::lround(x * 32767));
    }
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
    Trace("Sound " + entry.name + " could not be made: " + (failed ? SDL_GetError() : "no samples"));
  }
  if (s.size() * sizeof(float) > kKeptBufferBytes) {
    // The samples of a long piece would stay as large as it.
    synthBuffer_.samples = std::vector<float>{};
  }
  return chunk;
}

// Starts a chunk (or a part of one, then owned by the channel) on a free channel; 0 when none is.
int SdlPlatform::StartOnFreeChannel(Mix_Chunk* chunk, Mix_Chunk* part, int loops, double volume) {
  const int ch = Mix_GroupAvailable(-1);
  if (ch < 0 || ch >= static_cast<int>(mixerChannels_.size())) {
    if (part) Mix_FreeChunk(part);
    return 0;
  }
  MixerChannel& mc = mixerChannels_[ch];
  // The channel is free, so the part it last played is no longer in use.
  if (mc.part) Mix_FreeChunk(mc.part);
  mc.part = nullptr;
  // The volume is set first so the sound never starts at the channel's previous level.
  Mix_Volume(ch, MixVolume(volume));
  if (Mix_PlayChannel(ch, part ? part : chunk, loops) < 0) {
    if (part) Mix_FreeChunk(part);
    return 0;
  }
  mc.part = part;
  mc.generation = mc.generation >= kMaxGeneration ? 1 : mc.generation + 1;
  return mc.generation * kChannelSlots + ch + 1;
}

// The mixer channel a handle still owns, -1 for none or a stale handle.
int SdlPlatform::ChannelOf(int handle) const {
  if (handle <= 0) return -1;
  const int ch = (handle - 1) % kChannelSlots;
  const int generation = (handle - 1) / kChannelSlots;
  if (ch >= static_cast<int>(mixerChannels_.size()) || mixerChannels_[ch].generation != generation) {
    return -1;
  }
  return ch;
}

// Plays a sound once on a free channel; nothing when none is free.
void SdlPlatform::PlaySound(const std::string& name, double volume) {
  if (!audioOpen_) return;
  if (Mix_Chunk* chunk = SoundChunk(name)) StartOnFreeChannel(chunk, nullptr, 0, volume);
}

// Plays a sound `loops` times in all from `startMs` into it, returning its handle.
int SdlPlatform::PlayChannel(const std::string& name, int startMs, int loops, double volume) {
  if (!audioOpen_) return 0;
  Mix_Chunk* chunk = SoundChunk(name);
  if (!chunk) return 0;
  Mix_Chunk* part = nullptr;
  if (startMs > 0) {
    // Whole sample frames into the converted buffer, so the channels stay in step.
    const uint64_t offset = static_cast<uint64_t>(startMs) * static_cast<uint64_t>(mixRate_) / 1000 *
                            static_cast<uint64_t>(mixFrameBytes_);
    if (offset >= chunk->alen) return 0;
    part = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - static_cast<Uint32>(offset));
    if (!part) return 0;
  }
  return StartOnFreeChannel(chunk, part, std::max(loops, 1) - 1, volume);
}

// Changes the volume of a sound still owning its channel.
void SdlPlatform::SetChannelVolume(int channel, double volume) {
  const int ch = audioOpen_ ? ChannelOf(channel) : -1;
  if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

// Stops a sound still owning its channel.
void SdlPlatform::StopChannel(int channel) {
  const int ch = audioOpen_ ? ChannelOf(channel) : -1;
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  if (mixerChannels_[ch].part) Mix_FreeChunk(mixerChannels_[ch].part);
  mixerChannels_[ch].part = nullptr;
  ReleaseLongSounds();
}

// Frees the long sounds that no channel plays, neither whole nor from a point inside them.
void SdlPlatform::ReleaseLongSounds() {
  const Uint32 longest = static_cast<Uint32>(kKeptSoundSeconds * mixRate_ * mixFrameBytes_);
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    Mix_Chunk* chunk = it->second;
    bool playing = false;
    for (size_t ch = 0; chunk && chunk->alen > longest && !playing && ch < mixerChannels_.size(); ++ch) {
      const int c = static_cast<int>(ch);
      if (!Mix_Playing(c)) continue;
      const Mix_Chunk* now = Mix_GetChunk(c);
      playing = now == chunk || (now && now->abuf >= chunk->abuf && now->abuf < chunk->abuf + chunk->alen);
    }
    if (chunk && chunk->alen > longest && !playing) {
      Mix_FreeChunk(chunk);
      it = chunks_.erase(it);
    } else {
      ++it;
    }
  }
}

// Stops every sound.
void SdlPlatform::StopAllSounds() {
  if (!audioOpen_) return;
  Mix_HaltChannel(-1);
  for (MixerChannel& mc : mixerChannels_) {
    if (mc.part) Mix_FreeChunk(mc.part);
    mc.part = nullptr;
  }
  ReleaseLongSounds();
}
