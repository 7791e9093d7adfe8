// Sound through SDL_mixer: catalogue sounds synthesised (or loaded) on first use, channel
// handles that go stale once their mixer channel plays something else.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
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

// A little-endian 16-bit number, for the WAV header.
void PutU16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// A little-endian 32-bit number.
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  PutU16(b, at, v & 0xFFFF);
  PutU16(b, at + 2, v >> 16);
}

// A four-letter chunk tag.
void PutTag(std::vector<uint8_t>& b, size_t at, const char* tag) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(tag[i]);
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

// Synthesises an entry and hands it to the mixer as a 16-bit WAV, so the mixer converts it.
Mix_Chunk* SdlPlatform::SynthesisedChunk(const AssetEntry& entry) {
  SynthesiseAsset(synthBuffer_, entry);
  const std::vector<float>& s = synthBuffer_.samples;
  const uint32_t rate = static_cast<uint32_t>(std::max(1, synthBuffer_.rate));
  const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
  wavBytes_.assign(44 + static_cast<size_t>(dataBytes), 0);
  PutTag(wavBytes_, 0, "RIFF");
  PutU32(wavBytes_, 4, 36 + dataBytes);
  PutTag(wavBytes_, 8, "WAVE");
  PutTag(wavBytes_, 12, "fmt ");
  PutU32(wavBytes_, 16, 16);
  PutU16(wavBytes_, 20, 1);  // PCM
  PutU16(wavBytes_, 22, 1);  // mono
  PutU32(wavBytes_, 24, rate);
  PutU32(wavBytes_, 28, rate * 2);
  PutU16(wavBytes_, 32, 2);
  PutU16(wavBytes_, 34, 16);
  PutTag(wavBytes_, 36, "data");
  PutU32(wavBytes_, 40, dataBytes);
  for (size_t i = 0; i < s.size(); ++i) {
    const float x = std::isfinite(s[i]) ? std::clamp(s[i], -1.0f, 1.0f) : 0.0f;
    PutU16(wavBytes_, 44 + i * 2, static_cast<uint16_t>(static_cast<int16_t>(std::lround(x * 32767))));
  }
  SDL_RWops* rw = SDL_RWFromConstMem(wavBytes_.data(), static_cast<int>(wavBytes_.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) Trace("Sound " + entry.name + " could not be made: " + Mix_GetError());
  if (wavBytes_.size() > kKeptBufferBytes) {
    // The mixer has its own copy: the buffers of a long piece would stay as large as it.
    wavBytes_ = std::vector<uint8_t>{};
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
