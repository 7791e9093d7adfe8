// A few threads that share the rows of the software renderer's frame picture: a fill that covers
// much of the frame is laid on a stripe of rows at a time, each stripe by whichever thread takes
// it. Every pixel comes out as one thread would make it, since no two threads touch one row.
// The threads sleep on a condition variable while no fill waits.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class SoftWorkers {
 public:
  // Lays rows y0 <= y < y1 of a fill.
  using Rows = void (*)(void* fill, int y0, int y1);

  // `threads` in all, the caller's included; made once, kept until the renderer goes.
  explicit SoftWorkers(int threads);
  ~SoftWorkers();
  SoftWorkers(const SoftWorkers&) = delete;
  SoftWorkers& operator=(const SoftWorkers&) = delete;

  // How many threads a machine of this many processors is given.
  static int ThreadsFor(unsigned processors);

  int Threads() const { return static_cast<int>(threads_.size()) + 1; }

  // Lays rows 0 <= y < rows, stripe by stripe over every thread, and returns once all are laid.
  void Stripes(int rows, Rows lay, void* fill);

 private:
  void Work();
  void TakeStripes();

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  bool quit_ = false;
  // The fill under way: a new generation wakes the threads for it. A thread that wakes late
  // finds every stripe taken; the next fill is not set up while one is still looking.
  std::atomic<unsigned> generation_{0};
  std::atomic<int> nextStripe_{0};
  std::atomic<int> laidStripes_{0};
  int looking_ = 0;  // threads taking stripes of the fill, under the mutex
  int stripes_ = 0, stripeRows_ = 0, rows_ = 0;
  Rows lay_ = nullptr;
  void* fill_ = nullptr;
};
