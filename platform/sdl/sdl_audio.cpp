// Sound through SDL_mixer: catalogue sounds made (or loaded) ahead of their use by the sound
// maker's thread, channel handles that go stale once their mixer channel plays something else.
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
constexpr int kStreamPiece = 1024;   // samples of a long sound converted at a time as it plays
constexpr int kSilenceFrames = 1024;  // the length of the silence a long sound plays over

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
  // Every sound is made at 22050 samples a second in one channel and none is placed left or right,
  // so the mixer works in that form: each sound made ahead of its use takes a quarter of the room
  // it would at CD quality. 512 samples keep the delay where 1024 at twice the rate had it.
  if (Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 512) != 0) {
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
  MixFormat mix;
  mix.rate = mixRate_;
  mix.channels = mixChannels_;
  mix.frameBytes = mixFrameBytes_;
  mix.format = mixFormat_;
  soundMaker_ = std::make_unique<SoundMaker>(mix, settings_.assetDirs);
  queuedEntries_ = 0;
  if (catalogue_) UseCatalogue(*catalogue_);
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
  soundMaker_.reset();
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

// The mixer's copy of a named sound, once the sound maker has made it; nullptr for a long sound,
// a sound not made yet (skipped: no frame waits for one) or a name the catalogue does not hold.
Mix_Chunk* SdlPlatform::SoundChunk(const std::string& name) {
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second;
  if (!soundMaker_) return nullptr;
  MadeSound made;
  const SoundMaker::State state = soundMaker_->Take(name, made);
  if (state == SoundMaker::State::Waiting) return nullptr;
  // A miss is final only once the catalogue is known; before that the name may still appear.
  if (state == SoundMaker::State::Unknown && !catalogue_) return nullptr;
  if (!made.note.empty()) Trace(made.note);
  if (made.longSound) longSounds_[name] = std::move(made.longSound);
  chunks_.emplace(name, made.chunk);
  return made.chunk;
}

// Hands the catalogue's sounds to the sound maker, which makes them on its own thread.
void SdlPlatform::UseCatalogue(const AssetCatalogue& assets) {
  catalogue_ = &assets;
  if (soundMaker_) soundMaker_->Queue(assets);
  queuedEntries_ = assets.entries.size();
}

bool SdlPlatform::SoundsMade(int& made, int& queued) const {
  made = queued = 0;
  if (soundMaker_) soundMaker_->Progress(made, queued);
  return made >= queued;
}

double SdlPlatform::LoadedPercent() const {
  int made = 0, queued = 0;
  SoundsMade(made, queued);
  return queued > 0 ? 100.0 * made / queued : 100.0;
}

void SdlPlatform::AwaitSounds() {
  if (soundMaker_) soundMaker_->AwaitAll();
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
}
