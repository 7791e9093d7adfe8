// Every way in is a way back out: for every exit of every place the user leaves through it,
// arrives where it leads, and from the arrival point walks back out with the arrow keys a player
// would hold toward the way back, leaving through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/started_cast_fixture.h"
#include "platform/keys.h"
#include "players/input/input_events.h"
#include "world/exit_walker.h"

namespace {

constexpr int kUser = 40;

struct ArrivalWalkTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    PlayAsInmate(kUser);
    g.gamHours = 12;  // by day the cell doors stand open
    g.optSaving = 0;  // straight from scene to scene
  }

  // The place stands empty of people and furniture, so only its walls stand in the way.
  void Empty(int place) {
    for (int i = 1; i <= kMaxStockItems; ++i) {
      if (g.stock_iLocation[i] == place) g.stock_iLocation[i] = 0;
    }
    for (int c = 1; c <= kMaxChars; ++c) {
      if (c != kUser && g.charLocation[c] == place) g.charLocation[c] = 0;
    }
  }

  // Opens `place` with the user standing at (x, y), rested.
  void EnterAt(int place, double x, double y) {
    Empty(place);
    g.charX[kUser] = static_cast<int>(x);
    g.charY[kUser] = static_cast<int>(y);
    g.charPlatform[kUser] = 0;
    g.charAnim[kUser] = 0;
    g.charHealth[kUser] = g.charMind[kUser] = 10000;
    EnterSceneAlone(kUser, place);
    RunFrames(g, 12);
  }

  // Runs frames until the scene of `place` has opened and counted its first frames.
  bool RunUntilIn(int place, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
      if (g.screen == kScreenGame && g.gamLocation == place && g.matchPlayer > 0 && g.gotim > 12) return true;
      RunFrames(g, 1);
    }
    return false;
  }

  // Holds the keys toward zone `door` until the walker leaves through it; the zone it left by,
  // 0 when it never left.
  int WalkInto(int door) {
    const size_t from = platform.traces.size();
    ArrowKeys held;
    int left = 0;
    for (int frame = 0; frame < 600 && left == 0 && g.screen == kScreenGame; ++frame) {
      if (g.matchPlayer > 0) held.Hold(g, StraightKeys(g, g.matchPlayer, door));
      RunFrames(g, 1);
      for (const std::string& line : TracesSince(from)) {
        if (line.rfind("Leaving through door ", 0) == 0) left = std::stoi(line.substr(21));
      }
    }
    if (left == 0 && g.matchPlayer > 0) {
      ADD_FAILURE() << "stopped at (" << g.pX[g.matchPlayer] << ", " << g.pY[g.matchPlayer] << ")";
    }
    held.Hold(g, {});
    return left;
  }
};

TEST_F(ArrivalWalkTest, EveryArrivalLiesOnTheFloorAndWalksBackOut) {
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
      EXPECT_EQ(WalkInto(back), back);
      EXPECT_TRUE(RunUntilIn(place, 600)) << "never came back";
      ++walkedBack;
    }
  }
  EXPECT_GT(walkedBack, 50);
}

}  // namespace
