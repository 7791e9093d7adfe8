#include "career/missions.h"

#include <gtest/gtest.h>

#include "characters/new_career.h"
#include "characters/started_cast_fixture.h"

namespace {

using MissionTest = StartedCastTest;

TEST_F(MissionTest, AMissionEndsWithItsBannerOnlyWhileOneRuns) {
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
