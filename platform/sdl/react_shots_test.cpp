// Reactions, gossip and calls in a real window: an older friend's warning with the friend's
// mugshot, a matchmaker, gossip about the strongest inmate, and each page pictured into
// /work/wt/shots/react/ (or /tmp/cellblock_react/) for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "conversations/conversations.h"
#include "objects/scene_weapons.h"
#include "objects/weapon_handling.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

std::string ShotDir() {
  struct stat st {};
  return stat("/work/wt/shots", &st) == 0 ? "/work/wt/shots/react" : "/tmp/cellblock_react";
}

struct ReactShotsTest : RealGameTest {
  ReactShotsTest() : RealGameTest(900, 600) {}
  void Picture(const std::string& name, int verdict) {
    EXPECT_TRUE(PictureTalk(ShotDir(), name, verdict)) << name;
  }
  void Shot(const std::string& name) { RealGameTest::Shot(ShotDir(), name); }
};

TEST_F(ReactShotsTest, ReactionsAndGossipFitTheBubble) {
  Game& g = *game_;
  const auto [me, speaker] = CareerWithInmate(2041);
  ASSERT_GT(speaker, 0);
  ASSERT_TRUE(RunUntil(400, [&] { return g.matchPromo == 0; })) << "the entry announcements finish";
  const int user = g.pChar[me], other = g.pChar[speaker];
  int friendOf = 1;
  while (friendOf == user || friendOf == other) ++friendOf;
  g.pX[speaker] = g.pX[me] + 120;

  g.charRelationship[other][friendOf] = 1;
  g.charPromoVariable[other] = friendOf;
  TriggerPromo(g, speaker, me, 159);
  Picture("159", -1);
  EXPECT_EQ(g.charRelationship[other][user], -1);

  TriggerPromo(g, speaker, me, 158);
  if (g.matchPromo == 158) Picture("158", 1);

  g.charStat[other][2] = 99;
  g.pStat[speaker][2] = 99;
  TriggerPromo(g, speaker, me, 182);
  EXPECT_EQ(g.promoChar[3], other);
  Picture("182", 0);

  // The speaker sells a knife: refused, it comes down in price and then walks off; offered
  // again, it is bought and handed over.
  g.gamBank = 500;
  CreateWeapon(g, kWeapKnife, 0, g.pX[speaker], g.pGround[speaker], g.pGround[speaker], 1);
  const int knife = g.no_weaps;
  for (int verdict : {-1, 1}) {
    ASSERT_TRUE(RunUntil(100, [&] { return g.pAnim[speaker] == 0 || g.pAnim[speaker] == 10; }));
    SnatchWeapon(g, speaker, 0, knife);
    DropWeapon(g, me, 1000);
    g.pX[speaker] = g.pX[me] + 100;
    g.charPromoVariable[other] = 1000 + g.weapStockID[knife];
    TriggerPromo(g, speaker, me, 191);
    const std::string name = verdict < 0 ? "191" : "191deal";
    ASSERT_TRUE(RunUntil(100, [&] { return g.promoTim == 40; }));
    Shot(name + "_stage0_page1");
    ASSERT_TRUE(RunUntil(400, [&] { return g.negStage == 1; }));
    g.negChances = verdict < 0 ? 1 : 0;
    Picture(name, verdict);
  }
  EXPECT_LT(g.gamBank, 500);
  Shot("191deal_after");
}

}  // namespace
