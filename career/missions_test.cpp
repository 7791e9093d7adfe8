#include "career/missions.h"

#include <gtest/gtest.h>

#include "characters/new_career.h"
#include "characters/started_cast_fixture.h"

namespace {

using CourtTest = StartedCastTest;

// A fresh install can be played: a new career's first hearing hands the user to the map and the
// map to the game scene.
TEST_F(CourtTest, ANewCareerReachesTheGameSceneByTheMap) {
  GenerateCareer(g);
  g.editChar = g.gamChar;
  g.negTopic = -1;
  GoTo(kScreenCourt, 0, 0);
  RunFrames(g, 1);
  EXPECT_EQ(g.screen, kScreenMap);
  EXPECT_EQ(g.newScreen, kScreenGame);
  EXPECT_EQ(g.gamOldLocation, 0);
  EXPECT_EQ(g.charLocation[g.gamChar], 12);
  EXPECT_EQ(g.gamLocation, 12);
  RunFrames(g, 11);
  EXPECT_EQ(g.screen, kScreenGame);
  EXPECT_GT(g.matchPlayer, 0);
  EXPECT_EQ(g.pChar[g.matchPlayer], g.gamChar);
}

TEST_F(CourtTest, AHearingClearsTheChargeAndSendsACivilianToTheYard) {
  struct Case { int role, place; } cases[] = {{1, 12}, {2, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role);
    g.gamChar = 5;
    g.charRole[5] = c.role;
    g.charLocation[5] = 3;
    g.gamWarrant = 9;
    g.gamWarrantVariable = 4;
    g.gamOldLocation = 3;
    GoTo(kScreenCourt, 0, 0);
    RunFrames(g, 1);
    EXPECT_EQ(g.charLocation[5], c.place);
    EXPECT_EQ(g.gamWarrant, 0);
    EXPECT_EQ(g.gamOldLocation, 0);
    EXPECT_EQ(g.screen, kScreenMap);
    EXPECT_EQ(g.newScreen, kScreenGame);
  }
}

TEST_F(CourtTest, AMissionEndsWithItsBannerOnlyWhileOneRuns) {
  struct Case { int mission, success; const char* banner; int colour; } cases[] = {
      {3, 1, "Accomplished!", 65280}, {3, -1, "Failed!", 16711680}, {0, 1, "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.success);
    g.messText.clear();
    g.messColour = 0;
    g.gamMission = c.mission;
    EndMission(g, c.success);
    EXPECT_EQ(g.gamMission, 0);
    EXPECT_EQ(g.messText, c.banner);
    EXPECT_EQ(g.messColour, c.colour);
  }
}

}  // namespace
