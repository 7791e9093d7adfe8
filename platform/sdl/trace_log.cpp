/*
 * Callers append lines to one buffer under the mutex, while a writer thread swaps it for an empty
 * one and writes that out unlocked, so adding a line does not wait on the stream.
 */
#include "platform/sdl/trace_log.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kBufferBytes = 64 * 1024;  // room made once, so a line rarely allocates

}  // namespace

bool TraceAsked() {
  const char* v = std::getenv("CELLBLOCK_TRACE");
  // Unset, empty and exactly "0" mean no; "00" or "no" still means yes.
  return v && *v && std::strcmp(v, "0") != 0;
}

TraceLog::TraceLog(std::FILE* out) : out_(out) {
  if (!out_) return;
  pending_.reserve(kBufferBytes);
  writing_.reserve(kBufferBytes);
  writer_ = std::thread([this] { Write(); });
}

TraceLog::~TraceLog() {
  if (!out_) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  writer_.join();
}

void TraceLog::Add(const std::string& line) {
  if (!out_) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.append("[cellblock] ").append(line).push_back('\n');
  }
  wake_.notify_one();
}

void TraceLog::Flush() {
  if (!out_) return;
  std::unique_lock<std::mutex> lock(mutex_);
  wake_.notify_one();
  // The swap empties pending_ before its lines are written, so busy_ must be clear too.
  written_.wait(lock, [this] { return pending_.empty() && !busy_; });
}

void TraceLog::Write() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || !pending_.empty(); });
    // Lines still pending at quit are written before the thread ends.
    if (pending_.empty() && quit_) return;
    writing_.swap(pending_);
    busy_ = true;
    lock.unlock();
    std::fwrite(writing_.data(), 1, writing_.size(), out_);
    std::fflush(out_);
    writing_.clear();
    lock.lock();
    busy_ = false;
    written_.notify_all();
  }
}
