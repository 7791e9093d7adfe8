// A mission on the real SDL backend: a fellow gang member offers the user, who is in debt, the
// job of getting out of it; the user earns the money, the banner rises, and the client comes back
// to pay the cut. Pictures go to the shots folder's missions/ strip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "career/missions.h"
#include "conversations/conversations.h"
#include "platform/sdl/real_game_fixture.h"
#include "players/status.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

struct MissionShotsTest : RealGameTest {
  MissionShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder("missions"), name); }
};

TEST_F(MissionShotsTest, AMissionIsOfferedDoneAndPaidWithItsBanner) {
  Game& g = *game_;
  StartQuietCareer(2033);
  const int me = g.matchPlayer;
  int client = 0;
  for (int p = 1; p <= g.no_plays && client == 0; ++p) {
    if (p != me && g.pControl[p] == 0 && g.pRole[p] == kRoleInmate && g.pDead[p] == 0) client = p;
  }
  ASSERT_GT(client, 0);
  // A gang brother, and a user in debt: the offer can only be to get out of it.
  g.charGang[g.pChar[me]] = g.charGang[g.pChar[client]] = 2;
  g.gamBank = -30;
  g.pX[client] = g.pX[me] + 120;
  TriggerPromo(g, client, me, kMissionOfferPromo);
  EXPECT_EQ(g.gamMission, kMissionMoney);
  EXPECT_EQ(g.missionTarget, 70);
  EXPECT_EQ(g.matchPromo, 513);
  ASSERT_TRUE(RunUntil(60, [&] { return g.promoTim > 30; }));
  Shot("mission1_offer");
  ASSERT_TRUE(RunUntil(600, [&] { return g.promoPage == 3 && g.promoTim > 30; }));
  Shot("mission2_deadline");
  ASSERT_TRUE(RunUntil(300, [&] { return g.matchPromo == 0; }));

  // The user comes by a hundred dollars; the next frame's test sees the debt cleared.
  EarnMoney(g, 100);
  ASSERT_TRUE(RunUntil(5, [&] { return g.gamMission == 0; }));
  EXPECT_EQ(g.messText, "Accomplished!");
  Run(10);
  Shot("mission3_accomplished");
  EXPECT_EQ(g.charPromo[g.pChar[client]], 594);

  // The client brings the result round; it pays once its line has stood a while.
  const int before = g.gamBank;
  if (!RunUntil(600, [&] { return g.matchPromo == 594; })) TriggerPromo(g, client, me, 594);
  ASSERT_TRUE(RunUntil(120, [&] { return g.matchPromo == 594 && g.promoTim > 60; }));
  Shot("mission4_paid");
  EXPECT_EQ(g.gamBank, before + 100);
  ASSERT_TRUE(RunUntil(300, [&] { return g.matchPromo == 0; }));

  // A lesson from the same inmate, with the controls named for the keyboard.
  TriggerPromo(g, client, me, 603);
  ASSERT_TRUE(RunUntil(400, [&] { return g.promoPage == 2 && g.promoTim > 30; }));
  EXPECT_NE(g.promoLineB.find("A key"), std::string::npos) << g.promoLineB;
  Shot("mission5_lesson");
  ASSERT_TRUE(RunUntil(1200, [&] { return g.matchPromo == 0; }));
  EXPECT_EQ(g.gamTutorial[3], 1);
}

}  // namespace

// The user tells a found target who sent it; the client's name stands for the whole page.
TEST_F(MissionShotsTest, AFoundTargetHearsWhoSentTheUser) {
  Game& g = *game_;
  StartQuietCareer(2033);
  const int me = g.matchPlayer;
  int target = 0;
  for (int p = 1; p <= g.no_plays && target == 0; ++p) {
    if (p != me && g.pControl[p] == 0 && g.pRole[p] == kRoleInmate && g.pDead[p] == 0) target = p;
  }
  ASSERT_GT(target, 0);
  int client = 0;
  for (int c = 1; c <= g.no_chars && client == 0; ++c) {
    if (c != g.pChar[me] && c != g.pChar[target] && g.charRole[c] == kRoleInmate) client = c;
  }
  ASSERT_GT(client, 0);
  g.gamMission = kMissionFind;
  g.missionClient = client;
  g.missionTarget = g.pChar[target];
  g.pX[target] = g.pX[me] + 120;
  TriggerPromo(g, target, me, kFoundPromo);
  ASSERT_TRUE(RunUntil(60, [&] { return g.promoTim > 1; }));
  const std::string first = g.promoLineA;
  ASSERT_TRUE(RunUntil(60, [&] { return g.promoTim > 40; }));
  EXPECT_EQ(g.promoLineA, first);
  Shot("mission6_found");
}
