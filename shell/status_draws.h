// The chance draws of the status rules.
#pragma once

#include <cmath>

#include "shell/helpers.h"

// A whole number 0..n-1, each as likely; 0 when n is 0 or less (a count taken from stats).
inline int DrawBelow(Game& g, double n) {
  const int whole = static_cast<int>(std::floor(n));
  if (whole <= 0) return 0;
  return std::min(whole - 1, static_cast<int>(std::floor(RandomDecimal(g, 0, 1) * whole)));
}

// The rounded value of a random fraction times n: 0 and n half as likely as the values between.
inline int RoundedDraw(Game& g, double n) { return static_cast<int>(Round(RandomDecimal(g, 0, 1) * n)); }
