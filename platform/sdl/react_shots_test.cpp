// Reactions, gossip and calls in a real window: an older friend's warning with the friend's
// mugshot, a matchmaker, gossip about the strongest inmate, and each page pictured into
// the shots folder's react/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "animation/animation_step.h"
#include "conversations/conversations.h"
#include "objects/scene_weapons.h"
#include "objects/weapon_handling.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

std::string ShotDir() { return ShotsFolder("react"); }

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
  // The seller stands on an idle pad, so that it stays to haggle.
  g.pControl[speaker] = 1;
  g.pGamepad[speaker] = 4;
  CreateWeapon(g, kWeapKnife, 0, g.pX[speaker], g.pGround[speaker], g.pGround[speaker], 1);
  const int knife = g.no_weaps;
  for (int verdict : {-1, 1}) {
    // Awake and standing, whatever the hour.
    if (g.pAnim[speaker] != 0) ChangeAnim(g, speaker, kAnimIdle);
    ASSERT_TRUE(RunUntil(300, [&] { return g.pAnim[speaker] == 0 || g.pAnim[speaker] == 10; })) << g.pAnim[speaker];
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
  EXPECT_EQ(g.pHolding[me], knife) << "handed over";
}

}  // namespace

TEST_F(ReactShotsTest, APhoneRingsTheUserAnswersAndACallPlays) {
  Game& g = *game_;
  StartQuietCareer(2043);
  const int me = g.matchPlayer;
  ASSERT_GT(me, 0);
  // Everyone else goes to the far end, so that nobody else takes the phone.
  for (int v = 1; v <= g.no_plays; ++v) {
    if (v == me) continue;
    g.pX[v] = g.pTX[v] = g.pX[me] > g.arenaWidth / 2 ? 40 : g.arenaWidth - 40;
    g.pControl[v] = 1;
    g.pGamepad[v] = 4;
  }
  for (int n = 1; n <= 20; ++n) g.gamTutorial[n] = 1;
  if (g.pHolding[me] > 0) DropWeapon(g, me, 1000);
  Run(10);
  CreateWeapon(g, kWeapMobilePhone, 0, g.pX[me] + 20 * g.pDir[me], g.pGround[me], g.pGround[me], 1);
  const int phone = g.no_weaps;
  Run(30);
  // Rings until a call of the phone's own comes: a lesson, a mission or gossip are hung up.
  int call = 0;
  for (int ring = 0; ring < 30 && call == 0; ++ring) {
    ASSERT_TRUE(RunUntil(200, [&] { return g.pAnim[me] == 0 && g.matchPromo == 0; }));
    if (g.pHolding[me] > 0) DropWeapon(g, me, 1000);
    Run(20);
    g.weapRinging[phone] = 280;
    Run(6);
    if (ring == 0) Shot("phone_ringing");
    Tap(SDLK_x);
    ASSERT_TRUE(RunUntil(120, [&] { return g.pHolding[me] == phone; })) << "the user picks the phone up";
    EXPECT_EQ(g.weapRinging[phone], 0) << "answering stops the ring";
    if (g.matchPromo >= 403 && g.matchPromo <= 424) call = g.matchPromo;
    else g.matchPromo = 0;
  }
  ASSERT_GT(call, 0);
  EXPECT_EQ(g.promoActor[2], 0) << "nobody in the scene speaks";
  Shot("phone_answered");
  EXPECT_TRUE(PictureTalk(ShotDir(), "phone_" + std::to_string(call), 1));
}
