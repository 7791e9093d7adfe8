// Makes every sound of the catalogue on a thread of its own, ahead of its first use, so that no
// frame ever waits for one to be synthesised: a sound asked for before it is made is skipped,
// and moved to the front of the queue.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/assets.h"

struct Mix_Chunk;

// The mixer's output format, which every short sound is made in.
struct MixFormat {
  int rate = 44100, channels = 2, frameBytes = 4;
  uint16_t format = 0x8010;  // AUDIO_S16LSB
};

// A long synthesised sound (a theme), kept as its own samples and turned into the mixer's
// format only as it plays: held whole in that format it would take several times the room.
struct LongSound {
  int rate = 22050;
  std::vector<int16_t> samples;
};

// One made sound: a chunk in the mixer's format, or a long sound, or neither when it could not
// be made; `note` is the line to trace about it, if any.
struct MadeSound {
  Mix_Chunk* chunk = nullptr;
  std::unique_ptr<LongSound> longSound;
  std::string note;
};

// Makes `entry`'s sound: the file `sounds/<name>.wav` in the first of `assetDirs` that has it,
// else the entry's recipe, using `scratch` for the samples. Runs on any thread.
MadeSound MakeSound(const AssetEntry& entry, const std::vector<std::string>& assetDirs, const MixFormat& mix,
                    SoundBuffer& scratch);

class SoundMaker {
 public:
  SoundMaker(const MixFormat& mix, std::vector<std::string> assetDirs);
  // Stops after the sound under way and frees every sound made and not taken.
  ~SoundMaker();
  SoundMaker(const SoundMaker&) = delete;
  SoundMaker& operator=(const SoundMaker&) = delete;

  // Queues every sound entry of `cat` not queued yet; the thread starts with the first.
  void Queue(const AssetCatalogue& cat);

  enum class State { Unknown, Waiting, Made };
  // Hands over the named sound when it is made (once: the caller keeps it from then on); when it
  // is still waiting, it is made next.
  State Take(const std::string& name, MadeSound& out);
  // How many of the queued sounds are made, and how many were queued.
  void Progress(int& made, int& queued) const;
  // Blocks until every queued sound is made; for tests and tools, never the game's frames.
  void AwaitAll();

 private:
  struct Job {
    AssetEntry entry;
    bool made = false, taken = false;
    MadeSound sound;
  };
  void Work();

  MixFormat mix_;
  std::vector<std::string> assetDirs_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, madeOne_;
  std::deque<Job> jobs_;                         // in the order queued; never shrinks
  std::unordered_map<std::string, size_t> byName_;
  std::deque<size_t> waiting_;                   // jobs to make, the next first
  int made_ = 0;
  bool quit_ = false;
  std::thread thread_;
};
