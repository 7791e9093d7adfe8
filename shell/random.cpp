/*
 * Joins two draws of std::random_device into one 64-bit seed.
 */
#include "shell/random.h"

uint64_t SystemSeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}
