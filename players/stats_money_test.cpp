/*
 * Checks the rules for stats, toilet urges and vomiting by calling them frame by frame on the
 * shared fixture and comparing the state they leave. The random trade is repeated until its rate
 * shows, while the urges run from a table until their timer reaches zero.
 */
#include <gtest/gtest.h>

#include "players/status.h"
#include "players/status_test_fixture.h"

namespace {

TEST_F(StatusTest, StrengthAndAgilityTradeWithinTheirRange) {
  int costs = 0;
  for (int i = 0; i < 200; ++i) {
    g.charStat[1] = {0, 70, 70, 70, 50};
    ChangeStat(g, 1, 2, 1);
    EXPECT_EQ(g.charStat[1][4], 50) << "the cost never takes a stat below 50";
    g.charStat[1] = {0, 70, 99, 70, 99};
    ChangeStat(g, 1, 2, 1);
    EXPECT_EQ(g.charStat[1][2], 99);
    costs += g.charStat[1][4] == 98;
  }
  // With 200 even flips the count strays by about 7, so a margin of 30 leaves room for chance.
  EXPECT_NEAR(costs, 100, 30) << "a gain costs the other stat on a coin flip";
  g.charStat[1] = {0, 70, 70, 70, 70};
  for (int i = 0; i < 50; ++i) ChangeStat(g, 1, 1, 1);
  EXPECT_EQ(g.charStat[1][2], 70) << "a Reputation gain costs nothing";
  EXPECT_EQ(g.charStat[1][4], 70);
}

TEST_F(StatusTest, AnUrgeRunsItsCourseAtAToiletOrInAnAccident) {
  g.no_items = 1;
  g.iType[1] = 17;
  g.sRelief = "ReliefSound";
  struct Case { const char* name; int urge, seat, location; double mindAfter; int repAfter; int frames; } cases[] = {
      {"on the toilet", 300, 1, 8, 500, 70, 50},
      {"mess on the toilet", -300, 1, 8, 500, 70, 50},
      {"accident in the yard", 20, 0, 7, -1000, 69, 20},
      {"accident in the Bathroom", 20, 0, 5, 0, 70, 20},
      {"mess in a block", -20, 0, 2, -1000, 69, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.pMind[1] = 5000;
    g.charStat[1][1] = 70;
    g.pToiletTim[1] = c.urge;
    g.pSeat[1] = c.seat;
    g.pTaunt[1] = 0;
    g.gamLocation = c.location;
    platform.sounds.clear();
    int frames = 0;
    bool publicly = false;
    // The cap ends the loop if an urge never finishes. At a toilet 300 goes by 6 a frame, hence 50
    // frames; elsewhere 20 goes by 1, hence 20.
    while (g.pToiletTim[1] != 0 && frames < 1000) {
      publicly |= PublicUrination(g, 1) == 1;
      BodilyFunctions(g, 1);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(publicly, c.seat == 0);
    EXPECT_EQ(g.charStat[1][1], c.repAfter);
    EXPECT_EQ(g.pMind[1], 5000 + c.mindAfter);
    EXPECT_EQ(platform.soundsPlayed("ReliefSound"), c.seat);
    // An accident outside the Bathroom swaps in pose 95; inside it the urge's own pose stays.
    EXPECT_EQ(g.pTauntFrame[1], c.repAfter < 70 ? 95 : (c.urge > 0 ? 1074 : 1075));
  }
}

TEST_F(StatusTest, VomitingShowsItsGesture) {
  g.pPukeTim[2] = 3;
  for (int i = 0; i < 3; ++i) BodilyFunctions(g, 2);
  EXPECT_EQ(g.pPukeTim[2], 0);
  EXPECT_EQ(g.pTauntFrame[2], 1076);
  EXPECT_EQ(g.pTaunt[2], 30);
}

}  // namespace
