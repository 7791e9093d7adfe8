// The game's trace lines, gathered in a buffer and written to the error stream by a thread of
// their own, so that no frame waits on the stream. Quiet unless asked for.
#pragma once

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

// Whether the environment asks for the trace: CELLBLOCK_TRACE set to anything but "" or "0".
bool TraceAsked();

class TraceLog {
 public:
  // `out` receives the lines; nullptr keeps the log quiet.
  explicit TraceLog(std::FILE* out);
  // Writes what is left and stops the writer.
  ~TraceLog();
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;

  bool On() const { return out_ != nullptr; }
  // Adds "[cellblock] <line>" as a line of its own.
  void Add(const std::string& line);
  // Returns once every line added so far is written.
  void Flush();

 private:
  void Write();

  std::FILE* out_;
  std::mutex mutex_;
  std::condition_variable wake_, written_;
  std::string pending_, writing_;  // swapped: lines come into one while the other is written
  bool busy_ = false, quit_ = false;
  std::thread writer_;
};
