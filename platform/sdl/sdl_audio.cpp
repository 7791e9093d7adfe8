// Sound through SDL_mixer: catalogue sounds synthesised (or loaded) on first use, channel
// handles that go stale once their mixer channel plays something else.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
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
constexpr int kStreamPiece = 1024;   // samples of a long sound converted at a time as it plays
constexpr int kSilenceFrames = 1024;  // the length of the silence a long sound plays over

// A sample as 16-bit PCM; what is not a number is silence.
int16_t Pcm(float x) {
  const float clamped = std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f;
  return static_cast<int16_t>(std::lround(clamped * 32767));
}

// A volume of 0..1 as the mixer's 0..128.
int MixVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

// A channel's playing of a long sound: where it has got to, the passes left and the converter
// from the sound's own format to the mixer's. Only the mixer's thread touches it once it plays.
struct SdlPlatform::SoundStream {
  const LongSound* sound = nullptr;
  size_t from = 0, at = 0;
  int passesLeft = 1;
  SDL_AudioStream* convert = nullptr;
  Uint8 silence = 0;
  bool flushed = false;
  std::atomic<bool> finished{false};  // every pass heard: the channel can be stopped
  ~SoundStream() {
    if (convert) SDL_FreeAudioStream(convert);
  }
};

// The mixer's effect on a channel playing a long sound: the silence it plays is replaced by the
// sound, converted a piece at a time; the channel's volume applies after.
void SdlPlatform::FillStream(int, void* out, int len, void* data) {
  auto* s = static_cast<SoundStream*>(data);
  auto* bytes = static_cast<Uint8*>(out);
  int done = 0;
  while (done < len) {
    const int ready = SDL_AudioStreamAvailable(s->convert);
    if (ready > 0) {
      const int got = SDL_AudioStreamGet(s->convert, bytes + done, std::min(ready, len - done));
      if (got <= 0) break;
      done += got;
      continue;
    }
    if (s->flushed) break;
    const std::vector<int16_t>& samples = s->sound->samples;
    const size_t n = std::min(static_cast<size_t>(kStreamPiece), samples.size() - s->at);
    if (n > 0 && SDL_AudioStreamPut(s->convert, samples.data() + s->at, static_cast<int>(n * sizeof(int16_t))) != 0) {
      s->flushed = true;
      break;
    }
    s->at += n;
    if (s->at >= samples.size()) {
      if (--s->passesLeft > 0) {
        s->at = s->from;
      } else {
        SDL_AudioStreamFlush(s->convert);
        s->flushed = true;
      }
    }
  }
  if (done < len) {
    SDL_memset(bytes + done, s->silence, static_cast<size_t>(len - done));
    if (s->flushed) s->finished = true;
  }
}

// The mixer lets a channel's effects go when the channel stops.
void SdlPlatform::EndStream(int, void* data) { delete static_cast<SoundStream*>(data); }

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
  ForgetStreams(-1);
  for (auto& [name, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  chunks_.clear();
  longSounds_.clear();
  if (silence_) Mix_FreeChunk(silence_);
  silence_ = nullptr;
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
  // A long sound has no chunk either: it is found among the long sounds.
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
  if (s.size() > static_cast<size_t>(kKeptSoundSeconds) * static_cast<size_t>(rate)) {
    // A long piece stays in its own 16-bit form and is converted as it plays.
    auto sound = std::make_unique<LongSound>();
    sound->rate = rate;
    sound->samples.resize(s.size());
    std::transform(s.begin(), s.end(), sound->samples.begin(), Pcm);
    longSounds_[entry.name] = std::move(sound);
    synthBuffer_.samples = std::vector<float>{};
    return nullptr;
  }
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
    Trace("Sound " + entry.name + " could not be made: " + (failed ? SDL_GetError() : "no samples"));
  }
  if (s.size() * sizeof(float) > kKeptBufferBytes) {
    // The samples of a long piece would stay as large as it.
    synthBuffer_.samples = std::vector<float>{};
  }
  return chunk;
}

// Starts a chunk (or a part of one, then owned by the channel) on a free channel; 0 when none is.
int SdlPlatform::StartOnFreeChannel(Mix_Chunk* chunk, Mix_Chunk* part, int loops, double volume,
                                    SoundStream* stream) {
  const int ch = Mix_GroupAvailable(-1);
  if (ch < 0 || ch >= static_cast<int>(mixerChannels_.size())) {
    if (part) Mix_FreeChunk(part);
    delete stream;
    return 0;
  }
  MixerChannel& mc = mixerChannels_[ch];
  // The channel is free, so the part it last played is no longer in use, nor a stream it had.
  if (mc.part) Mix_FreeChunk(mc.part);
  mc.part = nullptr;
  mc.stream = nullptr;
  mc.longSound = nullptr;
  // The volume is set first so the sound never starts at the channel's previous level; a
  // stream's effect is in place before the channel plays, so not a moment of silence is heard.
  Mix_Volume(ch, MixVolume(volume));
  if (stream && Mix_RegisterEffect(ch, FillStream, EndStream, stream) == 0) {
    delete stream;
    return 0;
  }
  if (Mix_PlayChannel(ch, part ? part : chunk, loops) < 0) {
    if (part) Mix_FreeChunk(part);
    if (stream) Mix_UnregisterEffect(ch, FillStream);  // which frees it
    return 0;
  }
  mc.part = part;
  mc.stream = stream;
  mc.longSound = stream ? stream->sound : nullptr;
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
  if (Mix_Chunk* chunk = SoundChunk(name)) {
    StartOnFreeChannel(chunk, nullptr, 0, volume);
  } else {
    StartLongSound(name, 0, 1, volume);
  }
}

// Plays a sound `loops` times in all from `startMs` into it, returning its handle.
int SdlPlatform::PlayChannel(const std::string& name, int startMs, int loops, double volume) {
  if (!audioOpen_) return 0;
  Mix_Chunk* chunk = SoundChunk(name);
  if (!chunk) return StartLongSound(name, startMs, loops, volume);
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

// Plays a long sound `loops` times in all from `startMs` into it, over a looping silence whose
// effect puts the sound in its place; 0 when the name is no long sound or none can play.
int SdlPlatform::StartLongSound(const std::string& name, int startMs, int loops, double volume) {
  auto it = longSounds_.find(name);
  if (it == longSounds_.end()) return 0;
  const LongSound& sound = *it->second;
  const size_t from = static_cast<size_t>(static_cast<uint64_t>(std::max(0, startMs)) * static_cast<uint64_t>(sound.rate) / 1000);
  if (from >= sound.samples.size()) return 0;
  if (!silence_) {
    const Uint32 bytes = static_cast<Uint32>(kSilenceFrames * mixFrameBytes_);
    auto* quiet = static_cast<Uint8*>(SDL_calloc(1, bytes));
    silence_ = quiet ? Mix_QuickLoad_RAW(quiet, bytes) : nullptr;
    if (!silence_) {
      SDL_free(quiet);
      return 0;
    }
    silence_->allocated = 1;  // the mixer frees the samples with the chunk
  }
  auto* stream = new SoundStream;
  stream->sound = &sound;
  stream->from = stream->at = from;
  stream->passesLeft = std::max(loops, 1);
  stream->silence = SDL_AUDIO_ISSIGNED(mixFormat_) ? 0 : 0x80;
  stream->convert = SDL_NewAudioStream(AUDIO_S16SYS, 1, sound.rate, mixFormat_, static_cast<Uint8>(mixChannels_), mixRate_);
  if (!stream->convert) {
    delete stream;
    return 0;
  }
  return StartOnFreeChannel(silence_, nullptr, -1, volume, stream);
}

// Forgets the streams of a stopped channel (-1: of every channel); the mixer has freed them.
void SdlPlatform::ForgetStreams(int channel) {
  for (size_t ch = 0; ch < mixerChannels_.size(); ++ch) {
    if (channel >= 0 && static_cast<int>(ch) != channel) continue;
    mixerChannels_[ch].stream = nullptr;
    mixerChannels_[ch].longSound = nullptr;
  }
}

// Stops the channels whose long sound has played all its passes, which would otherwise play
// their silence for ever.
void SdlPlatform::EndFinishedStreams() {
  if (!audioOpen_) return;
  for (size_t ch = 0; ch < mixerChannels_.size(); ++ch) {
    const int c = static_cast<int>(ch);
    if (mixerChannels_[ch].stream && mixerChannels_[ch].stream->finished && Mix_Playing(c)) {
      Mix_HaltChannel(c);
      ForgetStreams(c);
    }
  }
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
  ForgetStreams(ch);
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
  for (auto it = longSounds_.begin(); it != longSounds_.end();) {
    bool playing = false;
    for (size_t ch = 0; !playing && ch < mixerChannels_.size(); ++ch) {
      playing = mixerChannels_[ch].longSound == it->second.get() && Mix_Playing(static_cast<int>(ch));
    }
    if (playing) {
      ++it;
    } else {
      chunks_.erase(it->first);  // synthesised again when next played
      it = longSounds_.erase(it);
    }
  }
}

// Stops every sound.
void SdlPlatform::StopAllSounds() {
  if (!audioOpen_) return;
  Mix_HaltChannel(-1);
  ForgetStreams(-1);
  for (MixerChannel& mc : mixerChannels_) {
    if (mc.part) Mix_FreeChunk(mc.part);
    mc.part = nullptr;
  }
  ReleaseLongSounds();
}
