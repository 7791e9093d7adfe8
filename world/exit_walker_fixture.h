// A walker for the tests that walk the user out of places as a player would: the arrow keys held
// straight toward an exit, or held along a route over the place's walkable floor, around its
// walls, closed cell fronts and furniture, to the exit's zone.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <vector>

#include "platform/keys.h"
#include "players/input/input_events.h"
#include "shell/game.h"
#include "world/wall_blocks.h"

// Left, right, up, down.
using Arrows = std::array<bool, 4>;

// The arrow keys held down, pressed and let go as the wanted set changes.
struct ArrowKeys {
  void Hold(Game& g, Arrows keys) {
    static constexpr std::array<int, 4> kArrows = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown};
    for (int k = 0; k < 4; ++k) {
      if (keys[k] == held[k]) continue;
      if (keys[k]) KeyPress(g, kArrows[k]);
      else KeyRelease(g, kArrows[k]);
      held[k] = keys[k];
    }
  }
  Arrows held{};
};

// Whether a walker may stand at the floor point: within the margins collision keeps walkers in,
// in front of the back wall, and in no wall block.
inline bool OnWalkableFloor(const Game& g, double x, double y) {
  if (x < -100 || x > g.arenaWidth + 100 || y < g.arenaHorizon || y > g.arenaHeight + 200) return false;
  return !InsideAnyBlock(g, x, y);
}

// How far the floor point lies from exit zone u's rectangle.
inline double ZoneDistance(const Game& g, int u, double x, double y) {
  const double dx = std::max({g.doorWest[u] - x, 0.0, x - g.doorEast[u]});
  const double dy = std::max({g.doorNorth[u] - y, 0.0, y - g.doorSouth[u]});
  return std::hypot(dx, dy);
}

// The part of zone `door` a walker aims for: a back door's stretch of the back-wall line, or the
// part of a side or front zone that lies within the margins a walker can reach.
struct Aim {
  double west, east, north, south;
  bool back;  // entered by pushing north against the back wall
};
inline Aim AimOf(const Game& g, int door) {
  const double hz = g.arenaHorizon;
  if (g.doorSouth[door] <= hz) return {g.doorWest[door] + 15, g.doorEast[door] - 15, hz, hz + 8, true};
  const double west = std::max(g.doorWest[door], -100.0) + 8, east = std::min<double>(g.doorEast[door], g.arenaWidth + 100) - 8;
  const double north = std::max(g.doorNorth[door], hz) + 5, south = std::min<double>(g.doorSouth[door], g.arenaHeight + 200) - 5;
  return {west, east, north, south, false};
}

// The keys toward a point, with a little slack so the walker does not dither about it.
inline Arrows KeysToPoint(double x, double y, double tx, double ty) {
  return {x > tx + 4, x < tx - 4, y > ty + 3, y < ty - 3};
}

// The keys a player holds straight toward zone `door` from where player v stands: across into its
// stretch and on into it, pushing north at a back door.
inline Arrows StraightKeys(const Game& g, int v, int door) {
  const Aim a = AimOf(g, door);
  const double x = g.pX[v], y = g.pY[v];
  Arrows keys{x > a.east, x < a.west, y > a.south, y < a.north};
  if (a.back) keys[2] = true;
  return keys;
}

// A route over the walkable floor of the current scene, on a grid of small squares, planned anew
// every few frames so that doors closing and furniture moving are walked round.
class FloorRoute {
 public:
  // The keys that take player v along a route toward zone `door`; `routeless` is set when no
  // route reaches it from where the player stands.
  Arrows Keys(const Game& g, int v, int door) {
    const double x = g.pX[v], y = g.pY[v];
    const Aim a = AimOf(g, door);
    if (x >= a.west && x <= a.east && y >= a.north && y <= a.south) {
      Arrows keys = KeysToPoint(x, y, (a.west + a.east) / 2, (a.north + a.south) / 2);
      if (a.back) keys = {false, false, true, false};
      return keys;
    }
    if (door != door_ || --replan_ <= 0 || path_.empty()) Plan(g, x, y, door);
    if (path_.empty()) return KeysToPoint(x, y, (a.west + a.east) / 2, (a.north + a.south) / 2);
    // Drop the squares already passed, then aim at the furthest of the next few in plain sight.
    while (path_.size() > 1 && std::hypot(path_.front().x - x, path_.front().y - y) < kStep) path_.pop_front();
    size_t aim = 0;
    for (size_t k = 1; k < std::min<size_t>(path_.size(), 10); ++k) {
      if (!Clear(x, y, path_[k].x, path_[k].y)) break;
      aim = k;
    }
    // Held against a corner, a walker steps the other way round it: it aims a few squares on,
    // keys for both ways at once, until it moves again.
    const bool still = std::hypot(x - lastX_, y - lastY_) < 0.5;
    lastX_ = x;
    lastY_ = y;
    stillFrames_ = still ? stillFrames_ + 1 : 0;
    if (stillFrames_ > 8) {
      const Pt& on = path_[std::min<size_t>(path_.size() - 1, 4)];
      return {x > on.x + 0.5, x < on.x - 0.5, y > on.y + 0.5, y < on.y - 0.5};
    }
    return KeysToPoint(x, y, path_[aim].x, path_[aim].y);
  }
  bool routeless = false;

 private:
  static constexpr double kStep = 10;
  struct Pt {
    double x, y;
  };

  // Whether a walker's body fits on the square at (x, y): clear of walls by its half width,
  // clear of closed cell fronts and of the furniture it would bump into.
  bool Free(const Game& g, double x, double y) const {
    static constexpr double kReach[5][2] = {{0, 0}, {-16, 0}, {16, 0}, {0, -8}, {0, 8}};
    for (const auto& r : kReach) {
      // The back-wall line itself is floor a walker stands on, pushing at a back door.
      if (!OnWalkableFloor(g, x + r[0], std::max<double>(y + r[1], g.arenaHorizon))) return false;
    }
    for (int c = 1; c <= std::min(g.no_cells, kMaxCells); ++c) {
      if (g.cellLocked[c] <= 0 || std::abs(x - g.cellX[c]) >= g.cellWidth + 16) continue;
      const bool upper = g.cellY[c] < g.arenaHeight / 2.0;
      const double front = upper ? g.cellY[c] + g.cellHeight : g.cellY[c] - g.cellHeight;
      const double back = upper ? front - 10 : front + 15;
      if (y >= std::min(front, back) - 8 && y <= std::max(front, back) + 8) return false;
    }
    for (int i = 1; i <= std::min(g.no_items, kMaxItems); ++i) {
      if (g.iBroken[i] > 0 || g.iStacked[i] > 0 || g.iCarrier[i] > 0) continue;
      const int type = std::clamp(g.iType[i], 1, kItemTypes);
      const double w = g.iWidth[type] + 18, d = g.iDepth[type] + 8;
      if (x >= g.iX[i] - w && x <= g.iX[i] + w && y >= g.iGround[i] - d && y <= g.iGround[i] + 18) return false;
    }
    return true;
  }

  int Col(double x) const { return std::clamp(static_cast<int>(std::lround((x - x0_) / kStep)), 0, cols_ - 1); }
  int Row(double y) const { return std::clamp(static_cast<int>(std::lround((y - y0_) / kStep)), 0, rows_ - 1); }
  Pt At(int col, int row) const { return {x0_ + col * kStep, y0_ + row * kStep}; }

  // Whether the straight walk between two points crosses only free squares.
  bool Clear(double ax, double ay, double bx, double by) const {
    const int n = static_cast<int>(std::hypot(bx - ax, by - ay) / 4) + 1;
    for (int k = 1; k <= n; ++k) {
      const double t = static_cast<double>(k) / n;
      if (!free_[static_cast<size_t>(Row(ay + (by - ay) * t) * cols_ + Col(ax + (bx - ax) * t))]) return false;
    }
    return true;
  }

  void Plan(const Game& g, double x, double y, int door) {
    door_ = door;
    replan_ = 20;
    path_.clear();
    x0_ = -100;
    y0_ = g.arenaHorizon;
    cols_ = static_cast<int>((g.arenaWidth + 200) / kStep) + 1;
    rows_ = static_cast<int>((g.arenaHeight + 200 - g.arenaHorizon) / kStep) + 1;
    const size_t n = static_cast<size_t>(cols_ * rows_);
    free_.assign(n, false);
    for (int r = 0; r < rows_; ++r) {
      for (int c = 0; c < cols_; ++c) free_[static_cast<size_t>(r * cols_ + c)] = Free(g, At(c, r).x, At(c, r).y);
    }
    const Aim a = AimOf(g, door);
    std::vector<int> from(n, -1), rough(n, 0);
    std::deque<int> queue;
    const int start = Row(y) * cols_ + Col(x);
    from[static_cast<size_t>(start)] = start;
    queue.push_back(start);
    int goal = -1;
    while (!queue.empty() && goal < 0) {
      const int at = queue.front();
      queue.pop_front();
      const int r = at / cols_, c = at % cols_;
      const Pt p = At(c, r);
      if (p.x >= a.west && p.x <= a.east && p.y >= a.north && p.y <= a.south) goal = at;
      for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
          const int nr = r + dr, nc = c + dc;
          if ((dr == 0 && dc == 0) || nr < 0 || nc < 0 || nr >= rows_ || nc >= cols_) continue;
          const int next = nr * cols_ + nc;
          // A walker standing too near a wall steps away from it over the floor, a few squares at
          // most, and never back: a route that hugged a wall would hold it against the wall.
          const bool tight = !free_[static_cast<size_t>(next)];
          const bool blocked = tight && (free_[static_cast<size_t>(at)] || rough[static_cast<size_t>(at)] >= 3 ||
                                         !OnWalkableFloor(g, At(nc, nr).x, At(nc, nr).y));
          if (from[static_cast<size_t>(next)] >= 0 || blocked) continue;
          rough[static_cast<size_t>(next)] = tight ? rough[static_cast<size_t>(at)] + 1 : 0;
          from[static_cast<size_t>(next)] = at;
          queue.push_back(next);
        }
      }
    }
    routeless = goal < 0;
    for (int at = goal; at >= 0 && at != start; at = from[static_cast<size_t>(at)]) {
      path_.push_front(At(at % cols_, at / cols_));
    }
  }

  int door_ = 0, replan_ = 0, stillFrames_ = 0;
  double lastX_ = 0, lastY_ = 0;
  double x0_ = 0, y0_ = 0;
  int cols_ = 1, rows_ = 1;
  std::vector<bool> free_;
  std::deque<Pt> path_;
};
