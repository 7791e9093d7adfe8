// Walking out of every place the way its picture shows: each exit zone is walked into from the
// floor in front of the doorway, gate, threshold or open edge painted for it, across the whole
// stretch the picture paints, and must take the walker out through that zone; and every arrival
// is walked back out the way it came.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "characters/started_cast_fixture.h"
#include "platform/keys.h"
#include "players/input/input_events.h"
#include "shell/art/game_scene_art.h"
#include "world/art/location_art.h"
#include "world/exit_walker_fixture.h"

namespace {

constexpr int kUser = 40;

struct ExitWalkTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    PlayAsInmate(kUser);
    g.gamHours = 12;  // by day the cell doors stand open
  }

  // The place stands empty of other people and of furniture, which would stop the walker short
  // of the way out: only its walls stand in the way.
  void Empty(int place) {
    for (int i = 1; i <= kMaxStockItems; ++i) {
      if (g.stock_iLocation[i] == place) g.stock_iLocation[i] = 0;
    }
    for (int c = 1; c <= kMaxChars; ++c) {
      if (c != kUser && g.charLocation[c] == place) g.charLocation[c] = 0;
    }
  }

  // Opens a scene of `place` with the user's character alone, standing at (x, y).
  void EnterAt(int place, double x, double y) {
    Empty(place);
    g.charX[kUser] = static_cast<int>(x);
    g.charY[kUser] = static_cast<int>(y);
    g.charPlatform[kUser] = 0;
    g.charAnim[kUser] = 0;
    // Hundreds of walks wear health and mind down; a broken mind would take the walker's controls.
    g.charHealth[kUser] = g.charMind[kUser] = 10000;
    EnterSceneAlone(kUser, place);
    RunFrames(g, 12);
  }

  // Holds the keys `keys` gives frame by frame for up to `frames` frames; the zone the walker
  // left by, 0 when it never left.
  template <typename Keys>
  int LeaveHolding(int frames, Keys keys) {
    const size_t from = platform.traces.size();
    ArrowKeys held;
    int left = 0;
    for (int frame = 0; frame < frames && left == 0 && g.screen == kScreenGame; ++frame) {
      if (g.matchPlayer > 0) held.Hold(g, keys());
      RunFrames(g, 1);
      for (const std::string& line : TracesSince(from)) {
        if (line.rfind("Leaving through door ", 0) == 0) left = std::stoi(line.substr(21));
      }
    }
    if (left == 0 && g.matchPlayer > 0) {
      ADD_FAILURE() << "stopped at (" << g.pX[g.matchPlayer] << ", " << g.pY[g.matchPlayer] << ") in " << g.gamLocation;
    }
    held.Hold(g, {});
    return left;
  }

  // Holds the arrow toward `key` from (x, y) and gives the zone that the walker left by.
  int WalkOut(int place, double x, double y, int key) {
    EnterAt(place, x, y);
    Arrows keys{key == kKeyLeft, key == kKeyRight, key == kKeyUp, key == kKeyDown};
    return LeaveHolding(400, [&] { return keys; });
  }

  // Runs frames until the scene of `place` has opened and counted its first frames.
  bool RunUntilIn(int place, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
      if (g.screen == kScreenGame && g.gamLocation == place && g.matchPlayer > 0 && g.gotim > 12) return true;
      RunFrames(g, 1);
    }
    return false;
  }
};

TEST_F(ExitWalkTest, EveryExitTakesTheWalkerWhereItsPictureShowsTheWayOut) {
  for (int place = 1; place <= 19; ++place) {
    // The zones and measures the scene builds for the place.
    EnterAt(place, g.mapWidth[static_cast<size_t>(place)] / 2, g.mapHeight[static_cast<size_t>(place)] - 40);
    ASSERT_EQ(g.gamLocation, place);
    const int zones = g.no_doors;
    std::vector<std::array<double, 4>> rects;
    for (int v = 1; v <= zones; ++v) rects.push_back({g.doorWest[v], g.doorEast[v], g.doorNorth[v], g.doorSouth[v]});
    const double w = g.arenaWidth, h = g.arenaHeight, hz = g.arenaHorizon;
    const place_art::EdgeWays& edges = place_art::kEdgeWays[static_cast<size_t>(place)];
    for (int v = 1; v <= zones; ++v) {
      const auto& r = rects[static_cast<size_t>(v - 1)];
      SCOPED_TRACE(testing::Message() << g.mapName[static_cast<size_t>(place)] << " zone " << v);
      struct Start { double x, y; int key; };
      std::vector<Start> starts;
      if (r[3] <= hz) {
        // A back door: up against the wall anywhere across the painted door.
        for (double x : {r[0] + 12, (r[0] + r[1]) / 2, r[1] - 12}) starts.push_back({x, hz + 40, kKeyUp});
      } else if (r[2] >= h) {
        // A threshold at the front edge, across the part of it inside the place.
        double x0 = std::max(r[0], 0.0) + 20, x1 = std::min(r[1], w) - 20;
        if (place == kYard) {
          // Inside the cage the front fence stands before the way out: it is taken from beyond
          // the fence's ends.
          const double fenceWest = g.blockX[3][3], fenceEast = g.blockX[3][2];
          if (x0 < fenceWest) x1 = std::min(x1, fenceWest - 20);
          if (x1 > fenceEast) x0 = std::max(x0, fenceEast + 20);
        }
        for (double x : {x0, (x0 + x1) / 2, x1}) starts.push_back({x, h - 40, kKeyDown});
      } else {
        const bool east = r[0] > w / 2;
        const place_art::EdgeBand band = east ? edges.east : edges.west;
        ASSERT_GT(band.back, 0) << "no way out painted on that side";
        for (double y : {band.back + 5, (band.back + band.front) / 2, band.front - 5}) {
          starts.push_back({east ? w - 90 : 90, y, east ? kKeyRight : kKeyLeft});
        }
      }
      for (const Start& s : starts) {
        SCOPED_TRACE(testing::Message() << "from (" << s.x << ", " << s.y << ")");
        EXPECT_EQ(WalkOut(place, s.x, s.y, s.key), v);
      }
    }
  }
}

// Every way in is a way back out: the user leaves by every exit of every place, arrives on the
// floor where it leads, and from there walks back out with the keys a player holds straight
// toward the exit that leads back.
TEST_F(ExitWalkTest, EveryArrivalLiesOnTheFloorAndWalksBackOut) {
  g.optSaving = 0;  // straight from scene to scene
  int walkedBack = 0;
  for (int place = 1; place <= 19; ++place) {
    EnterAt(place, g.mapWidth[static_cast<size_t>(place)] / 2, g.mapHeight[static_cast<size_t>(place)] - 40);
    ASSERT_EQ(g.gamLocation, place);
    const int zones = g.no_doors;
    for (int v = 1; v <= zones; ++v) {
      EnterAt(place, g.mapWidth[static_cast<size_t>(place)] / 2, g.mapHeight[static_cast<size_t>(place)] - 40);
      const int to = g.doorDestination[v];
      SCOPED_TRACE(testing::Message() << "from " << g.mapName[static_cast<size_t>(place)] << " zone " << v << " to "
                                      << g.mapName[static_cast<size_t>(to)]);
      Empty(to);
      g.go = v;  // through the zone, as walking into it does
      ASSERT_TRUE(RunUntilIn(to, 600)) << "never arrived";
      const int me = g.matchPlayer;
      const double x = g.pX[me], y = g.pY[me];
      SCOPED_TRACE(testing::Message() << "arrived at (" << x << ", " << y << ")");
      EXPECT_TRUE(OnWalkableFloor(g, x, y)) << "the arrival is not on the floor a walker can stand on";
      // The way back: the zone of the arrival's place that leads where the user came from.
      int back = 0;
      for (int u = 1; u <= g.no_doors; ++u) {
        if (g.doorDestination[u] == place && (back == 0 || ZoneDistance(g, u, x, y) < ZoneDistance(g, back, x, y))) {
          back = u;
        }
      }
      if (back == 0) continue;  // a one-way door
      EXPECT_EQ(LeaveHolding(600, [&] { return StraightKeys(g, g.matchPlayer, back); }), back);
      EXPECT_TRUE(RunUntilIn(place, 600)) << "never came back";
      ++walkedBack;
    }
  }
  EXPECT_GT(walkedBack, 50);
}

}  // namespace
