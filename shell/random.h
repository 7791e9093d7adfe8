// The game's one random source: reals uniform in [0, 1). Seeded from the system at start-up and
// by tests explicitly; nothing in the game reads the wall clock.
#pragma once

#include <cstdint>
#include <random>

struct Random {
  std::mt19937_64 engine{0x5EEDu};
  void Seed(uint64_t seed) { engine.seed(seed); }
  // A fresh draw in [0, 1): 53 random bits, so 1 is never reached.
  double Next() { return static_cast<double>(engine() >> 11) * 0x1.0p-53; }
  // A plain uniform whole number 0..n-1 (0 when n <= 0).
  int Below(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(Next() * n);
  }
  bool Coin() { return Next() < 0.5; }
};

// A seed from the system's entropy source.
uint64_t SystemSeed();
