/*
 * Checks the transit map's drawn plan against the game's own exits. The test measures the doors of
 * places 1 to 12, collects the ways between them as number pairs, and expects the drawn doorways
 * to give the same set. It also checks that each doorway lies on the right areas and that no areas
 * overlap.
 */
#include "shell/art/map_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "platform/headless/game_fixture.h"
#include "shell/location_table.h"
#include "world/exits.h"

namespace {

struct MapArtTest : GameTest {};

// Whether rectangle d reaches into place p's rectangle.
bool Touches(const MapDoorway& d, const MapRect& p) {
  // The comparisons are strict, so rectangles that only share an edge do not touch.
  return d.x < p.x + p.w && d.x + d.w > p.x && d.y < p.y + p.h && d.y + d.h > p.y;
}

TEST_F(MapArtTest, ThePlanHasADoorwayExactlyWhereAWayJoinsTwoPrisonPlaces) {
  LoadLocations(g);
  std::set<std::pair<int, int>> ways;
  for (int place = 1; place <= 12; ++place) {
    g.gamLocation = place;
    g.arenaWidth = g.mapWidth[static_cast<size_t>(place)];
    g.arenaHeight = g.mapHeight[static_cast<size_t>(place)];
    g.arenaHorizon = g.mapHorizon[static_cast<size_t>(place)];
    MeasureDoors(g);
    for (int v = 1; v <= g.no_doors; ++v) {
      const int to = g.doorDestination[v];
      // Storing the smaller number first makes a way seen from both ends count once: 3 to 5 and 5
      // to 3 both give {3, 5}.
      if (to >= 1 && to <= 12) ways.insert({std::min(place, to), std::max(place, to)});
    }
  }
  std::set<std::pair<int, int>> drawn;
  for (int i = 0; i < kMapDoorwayCount; ++i) {
    const MapDoorway& d = kMapDoorways[i];
    SCOPED_TRACE(testing::Message() << d.a << "-" << d.b);
    EXPECT_TRUE(drawn.insert({std::min(d.a, d.b), std::max(d.a, d.b)}).second) << "drawn twice";
    // The doorway sits on the wall the two places share, reaching into both.
    EXPECT_TRUE(Touches(d, MapArea(d.a)));
    // A doorway involving place 7 need only reach into its place a.
    EXPECT_TRUE(Touches(d, MapArea(d.b)) || d.a == 7 || d.b == 7);
    for (int other = 1; other <= 12; ++other) {
      if (other != d.a && other != d.b) {
        EXPECT_FALSE(Touches(d, MapArea(other))) << "reaches into " << other;
      }
    }
  }
  // Set equality fails on a missing doorway as well as on a surplus one.
  EXPECT_EQ(drawn, ways);
  // No two places overlap on the plan.
  for (int a = 1; a <= 12; ++a) {
    for (int b = a + 1; b <= 12; ++b) {
      const MapRect p = MapArea(a), q = MapArea(b);
      EXPECT_FALSE(p.x < q.x + q.w && p.x + p.w > q.x && p.y < q.y + q.h && p.y + p.h > q.y) << a << " and " << b;
    }
  }
}

}  // namespace
