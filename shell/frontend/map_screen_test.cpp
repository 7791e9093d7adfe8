#include "shell/frontend/map_screen.h"

#include <gtest/gtest.h>

#include "characters/started_cast_fixture.h"
#include "shell/sound.h"

namespace {

struct MapScreenTest : StartedCastTest {
  // Whether the map's area of `place` wears the highlight tint.
  bool Lit(int place) const {
    const int h = g.mapSegment[place];
    return g.display.red[h] == kAreaLitRed && g.display.green[h] == kAreaLitGreen &&
           g.display.blue[h] == kAreaLitBlue;
  }
  // The places whose areas are lit now.
  std::vector<int> LitPlaces() const {
    std::vector<int> lit;
    for (int place = 1; place <= 12; ++place) {
      if (Lit(place)) lit.push_back(place);
    }
    return lit;
  }
};

TEST_F(MapScreenTest, LightsThePlacesLeftAndEnteredThenStoresAndGoesOn) {
  struct Case {
    int from, left, entered, next;
    std::vector<int> first, seventh;
  } cases[] = {
      {kScreenGame, 12, 7, kScreenGame, {12}, {7, 12}},   // Main Hall to the yard between scenes
      {kScreenGame, 5, 5, kScreenCourt, {5}, {}},         // an arrest: the court comes next
      {kScreenCourt, 0, 12, kScreenGame, {}, {12}},       // back from the court to the Main Hall
      {kScreenGame, 7, 16, kScreenGame, {7}, {}},         // out of the prison to Chinatown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left * 100 + c.entered);
    g.oldScreen = c.from;
    g.gamOldLocation = c.left;
    g.gamLocation = c.entered;
    const size_t from = platform.traces.size();
    GoTo(kScreenMap, c.next, 0);
    ASSERT_NE(g.gMap, 0);
    for (int place = 1; place <= 12; ++place) ASSERT_NE(g.mapSegment[place], 0) << place;
    EXPECT_EQ(g.oldScreen, c.from);
    for (int frame = 1; frame <= 10; ++frame) {
      RunFrames(g, 1);
      ASSERT_EQ(g.screenHandler, &MapScreen) << "frame " << frame;
      EXPECT_EQ(LitPlaces(), frame <= 6 ? c.first : c.seventh) << "frame " << frame;
    }
    EXPECT_TRUE(StoresSaved(from).empty());
    RunFrames(g, 1);
    EXPECT_EQ(g.screen, c.next);
    EXPECT_EQ(g.gMap, 0);
    EXPECT_EQ(g.mapSegment[1], 0);
    EXPECT_EQ(StoresSaved(from), (std::vector<std::string>{"Saving characters to device", "Saving item stock",
                                                            "Saving weapon stock", "Saving tunnel stock",
                                                            "Saving progress"}));
    // The population moves before the world is stored.
    const std::vector<std::string> lines = TracesSince(from);
    const auto draws = std::count_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.rfind("Updating char", 0) == 0; });
    EXPECT_EQ(draws, 25);
    const auto lastDraw = std::find_if(lines.rbegin(), lines.rend(),
                                       [](const std::string& l) { return l.rfind("Updating char", 0) == 0; });
    EXPECT_LT(lines.rend() - lastDraw - 1,
              std::find(lines.begin(), lines.end(), "Saving characters to device") - lines.begin());
  }
}

TEST_F(MapScreenTest, StopsTheLoopsOfTheSceneItFollows) {
  struct Case { int from; bool ambienceStops, fireStops; } cases[] = {
      {kScreenGame, true, true},
      {kScreenCourt, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    g.screen = kScreenGame;
    LoadAtmos(g, 4);
    const int atmos = g.chAtmos, fire = g.chFire;
    ASSERT_NE(atmos, 0);
    ASSERT_NE(fire, 0);
    g.oldScreen = c.from;
    // The map goes on to the title here: a game scene would start loops of its own.
    GoTo(kScreenMap, kScreenTitles, 0);
    RunFrames(g, 10);
    EXPECT_TRUE(platform.channels[atmos - 1].playing);  // the scene's ambience plays on under the map
    RunFrames(g, 1);
    EXPECT_EQ(platform.channels[atmos - 1].playing, !c.ambienceStops);
    EXPECT_EQ(platform.channels[fire - 1].playing, !c.fireStops);
    EXPECT_EQ(g.chAtmos == 0, c.ambienceStops);
    platform.StopChannel(g.chFire);
    g.chFire = 0;
  }
}

}  // namespace
