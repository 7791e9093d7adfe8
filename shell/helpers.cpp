/*
 * Arithmetic shared by the game's rules, kept free of results that would spread trouble:
 * out-of-range numbers are saturated and divisions by a zero span, whole or step are caught. The
 * random routines take each draw from `g.rng`, so their order of calls decides the sequence a seed
 * gives.
 */
#include "shell/helpers.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "shell/game.h"

double Round(double x) { return std::floor(x + 0.5); }

// The checks must come before the cast, because casting NaN or a number outside int's range is
// undefined.
int TruncInt(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return std::numeric_limits<int>::max();
  if (x <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}

int Rnd(Game& g, double min, double max) {
  // The span is held in 64 bits, since the gap between two ints can exceed an int.
  const long long lo = TruncInt(min);
  const long long span = static_cast<long long>(TruncInt(max)) - lo;
  const double r = g.rng.Next();
  return static_cast<int>(lo + static_cast<long long>(Round(r * static_cast<double>(span))));
}

double RandomDecimal(Game& g, double min, double max) { return min + g.rng.Next() * (max - min); }

double RndDec(Game& g, double min, double max) { return RandomDecimal(g, min, max); }

double RndOr(Game& g, double optionA, double optionB) {
  return g.rng.Next() < 0.5 ? optionA : optionB;
}

double FindHighest(double numA, double numB) { return numB > numA ? numB : numA; }

double FindLowest(double numA, double numB) { return numB < numA ? numB : numA; }

double GetDifference(double numA, double numB) { return numB >= numA ? numB - numA : numA - numB; }

double GetDistance(double sourceX, double sourceY, double destX, double destY) {
  return FindHighest(std::fabs(destX - sourceX), std::fabs(destY - sourceY));
}

bool Reached(double current, double target, double range) {
  const int r = TruncInt(range);
  return target - r <= current && current <= target + r;
}

bool ReachedCord(double sX, double sY, double tX, double tY, double range) {
  return Reached(sX, tX, range) && Reached(sY, tY, range);
}

double CleanAngle(double angle) {
  // Done with a remainder rather than a loop, so a huge angle costs nothing and NaN ends.
  if (!std::isfinite(angle)) return 0;
  if (angle > 360) {
    // fmod keeps the sign of the angle: 725 gives 5, and -30 stays -30 until 360 is added. A whole
    // number of turns gives 360 from above and 0 from below.
    const double m = std::fmod(angle, 360.0);
    return m == 0 ? 360 : m;
  }
  if (angle < 0) {
    const double m = std::fmod(angle, 360.0);
    return m == 0 ? 0 : m + 360;
  }
  return angle;
}

// Cosine measures from the right, so 90 is taken off to measure from straight up. Heading 0 gives
// y = -distance, up on a screen whose y grows downward.
double AdvanceX(double angle, double distance) { return std::cos((angle - 90) * std::numbers::pi / 180) * distance; }

double AdvanceY(double angle, double distance) { return std::sin((angle - 90) * std::numbers::pi / 180) * distance; }

double AngleEdgeX(double baseX, double baseY, double topX, double topY, double currentY) {
  const double span = std::fabs(baseY - topY);
  if (span == 0) return topX;  // a flat edge has no slope to follow
  // From top (50, 0) to base (0, 100), height 50 gives 50 - 50 * 50 / 100 = 25.
  return topX - (topX - baseX) * std::fabs(currentY - topY) / span;
}

double AngleEdgeY(double baseX, double baseY, double topX, double topY, double currentX) {
  const double span = std::fabs(baseX - topX);
  if (span == 0) return topY;
  return topY - (topY - baseY) * std::fabs(currentX - topX) / span;
}

double PercentOf(double num, double percent) { return num / 100 * percent; }

double GetPercent(double numA, double numB) {
  if (numB == 0) return 0;
  return numA / numB * 100;
}

double RoundOff(double num, double degree) {
  // The step is cut to a whole number, so a degree below 1 returns the number unrounded.
  const int step = TruncInt(degree);
  if (step == 0) return num;
  return Round(num / step) * step;
}
