#include "players/input/touch_input.h"

#include "shell/helpers.h"

namespace {

struct Point {
  int number;
  double dx, dy;
};

// The points in the order they are tried: a later one wins only when strictly nearer.
constexpr Point kPoints[] = {{1, 0, -100}, {3, 100, 0},  {5, 0, 100},  {7, -100, 0},
                             {2, 100, -100}, {4, 100, 100}, {6, -100, 100}, {8, -100, -100}};

}  // namespace

int NearestPoint(double cx, double cy, double x, double y, int n) {
  int best = 0, bestDistance = 0;
  for (const Point& p : kPoints) {
    if (p.number % 2 == 0 && n <= 4) continue;
    const int d = TruncInt(GetDistance(cx + p.dx, cy + p.dy, x, y));
    if (best == 0 || d < bestDistance) {
      best = p.number;
      bestDistance = d;
    }
  }
  return best;
}
