#include "platform/sdl/soft_workers.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Rows a stripe holds at least: fewer would set up each triangle again too often.
constexpr int kLeastStripeRows = 8;
// Stripes a thread's share is cut into, so that a thread done early takes another's.
constexpr int kStripesAThread = 4;
// How long the caller, done with its own stripes, looks for the others' before it sleeps: they
// are being laid at that moment, and a sleep and a wake cost more than this.
constexpr int kSpins = 4000;

inline void Pause() {
#if defined(__SSE2__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

}  // namespace

int SoftWorkers::ThreadsFor(unsigned processors) {
  // Past a few threads the fills wait on memory rather than on arithmetic.
  return static_cast<int>(std::clamp(processors, 1u, 6u));
}

SoftWorkers::SoftWorkers(int threads) {
  for (int i = 1; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

SoftWorkers::~SoftWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
    generation_.fetch_add(1);
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void SoftWorkers::Stripes(int rows, Rows lay, void* fill) {
  if (rows <= 0) return;
  const int threads = Threads();
  const int wanted = threads * kStripesAThread;
  const int stripeRows = std::max(kLeastStripeRows, (rows + wanted - 1) / wanted);
  if (threads == 1 || rows <= stripeRows) {
    lay(fill, 0, rows);
    return;
  }
  {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return looking_ == 0; });
    lay_ = lay;
    fill_ = fill;
    rows_ = rows;
    stripeRows_ = stripeRows;
    stripes_ = (rows + stripeRows - 1) / stripeRows;
    nextStripe_.store(0);
    laidStripes_.store(0);
    generation_.fetch_add(1);
  }
  wake_.notify_all();
  TakeStripes();
  // The others finish the stripes they took; one that has not woken yet is not waited for.
  for (int spin = 0; laidStripes_.load() < stripes_ && spin < kSpins; ++spin) Pause();
  if (laidStripes_.load() < stripes_) {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return laidStripes_.load() >= stripes_; });
  }
}

void SoftWorkers::TakeStripes() {
  for (int s = nextStripe_.fetch_add(1); s < stripes_; s = nextStripe_.fetch_add(1)) {
    const int y0 = s * stripeRows_;
    lay_(fill_, y0, std::min(rows_, y0 + stripeRows_));
    if (laidStripes_.fetch_add(1) + 1 == stripes_) {
      std::lock_guard<std::mutex> lock(mutex_);
      done_.notify_all();
    }
  }
}

void SoftWorkers::Work() {
  unsigned seen = 0;
  for (;;) {
    // Sleeps until the next fill comes: between fills and between frames a worker costs nothing.
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return generation_.load() != seen; });
      if (quit_) return;
      seen = generation_.load();
      ++looking_;
    }
    TakeStripes();
    std::lock_guard<std::mutex> lock(mutex_);
    if (--looking_ == 0) done_.notify_all();
  }
}
