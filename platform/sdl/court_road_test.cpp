// The road from a blow to a sentence, on the real SDL backend: a new career's first hearing
// and the escort's word, then the user's inmate punches another inmate in front of a warden,
// the warrant goes up, the warden comes for the user and grabs him, the arrest is read out, the
// transit map takes him to court, the judge hears the case and rules, and the user is back in
// the prison with the day counter showing day and sentence. Pictures go to
// the shots folder's warden/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "conversations/conversations.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

constexpr int kArrest = 310, kBribe = 331, kInduction = 300;

struct CourtRoadTest : RealGameTest {
  CourtRoadTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder("warden"), name); }
  // The text shown in a text slot this frame, "" when hidden.
  std::string SlotText(int slot) {
    Game& g = *game_;
    if (slot < 0 || slot > g.no_textfields || slot > kMaxTextSlots) return "";
    const int h = g.textMessage[slot];
    return h > 0 && g.display.visible[h] ? g.display.text[h] : "";
  }
};

TEST_F(CourtRoadTest, APunchInAWardensSightEndsInCourtAndBackInsideWithASentence) {
  Game& g = *game_;
  OpenTitle(2033);

  // A new career: the first hearing sentences the user and the escort processes him.
  OpenNewCareer();
  Tap(SDLK_ESCAPE);
  ASSERT_TRUE(RunUntil(400, [&] { return g.screen == kScreenCourt && g.negStage == 0 && g.promoPage == 2 && g.promoTim > 60; }));
  EXPECT_EQ(g.negTopic, -1);
  EXPECT_NE(g.promoLineB.find(std::to_string(g.gamSentence) + " days"), std::string::npos) << g.promoLineB;
  Shot("road0_first_sentencing");
  ASSERT_TRUE(RunUntil(800, [&] { return g.screen == kScreenGame && g.matchPromo == kInduction && g.promoTim > 60; }));
  Shot("road1_induction");
  ASSERT_TRUE(RunUntil(800, [&] { return g.matchPromo == 0 && !InductionPending(); }));
  const int firstSentence = g.gamSentence;
  ASSERT_GT(firstSentence, 0);

  const int me = g.matchPlayer;
  const int inmate = ComputerPlayer(me, kRoleInmate);
  const int warden = ComputerPlayer(me, kRoleWarden);
  ASSERT_GT(inmate, 0);
  ASSERT_GT(warden, 0);
  g.charAttack[g.pChar[me]][0] = g.charAttack[g.pChar[me]][1] = 1;
  StageFight(me, inmate, warden);
  g.pControl[inmate] = 1;  // held on an idle pad so that it does not hit back
  g.pGamepad[inmate] = 4;
  // Everyone else waits on an idle pad too, so that nobody walks up to talk and takes a punch.
  for (int v = 1; v <= g.no_plays; ++v) {
    if (v == me || v == inmate || v == warden) continue;
    g.pControl[v] = 1;
    g.pGamepad[v] = 3;
  }
  Run(4);

  // Punches until the warden who watches raises the warrant.
  PunchUntilWanted(me, inmate, warden, 0, 1);
  Run(3);
  Shot("road2_punch");
  PunchUntilWanted(me, inmate, warden, 0, 150);
  ASSERT_GT(g.gamWarrant, 0) << "the warden saw it";
  EXPECT_EQ(g.gamWarrantVariable, g.pChar[inmate]) << "the charge is about the inmate struck";
  const int charge = g.gamWarrant;
  Shot("road3_warrant");
  g.pControl[inmate] = 0;
  // The hunt's draws are held still, whatever the scene drew before.
  g.rng.Seed(2033);

  // A warden comes for the user and grabs him; the user stands still and lets him. Another warden
  // may join the hold, and whichever starts the arrest has his say.
  ASSERT_TRUE(RunUntil(1200, [&] { return g.pGrappling[warden] == me || g.matchPromo != 0; }))
      << "the warden's state " << g.pAnim[warden] << ", anger " << g.pAnger[warden];
  Shot("road4_grabbed");
  // The arrest hold stretches the user out, and the warden has his say.
  ASSERT_TRUE(RunUntil(1200, [&] {
    if (g.pStretched[me] != 0 && g.matchPromo == 0) Shot("road4b_arrest_hold");
    return g.matchPromo == kArrest || g.matchPromo == kBribe;
  })) << g.matchPromo << ", the warden's state " << g.pAnim[warden];
  EXPECT_NE(g.pStretched[me], 0) << "held in the arrest hold";
  const int promo = g.matchPromo;
  const int arrester = g.promoActor[2];
  ASSERT_GT(arrester, 0);
  EXPECT_EQ(g.pRole[arrester], kRoleWarden) << "a warden makes the arrest";
  ASSERT_TRUE(RunUntil(200, [&] { return g.promoTim > 60; }));
  Shot("road5_arrest");
  if (promo == kBribe) {
    // The user will not pay: Exit says no when the choice comes up.
    ASSERT_TRUE(RunUntil(400, [&] { return g.negStage == 1 && g.promoTim > 12; }));
    Shot("road5b_bribe_refused");
    Tap(SDLK_ESCAPE);
  }
  ASSERT_TRUE(RunUntil(600, [&] { return g.screen == kScreenMap; })) << "the arrest ends the scene";
  EXPECT_EQ(g.negTopic, charge);
  EXPECT_EQ(g.negChar, g.pChar[arrester]) << "the arresting warden goes to court with the user";
  Run(3);
  Shot("road6_map_to_court");

  // The hearing: the statements, the ruling and, on a conviction, the sentence.
  ASSERT_TRUE(RunUntil(100, [&] { return g.screen == kScreenCourt; }));
  ASSERT_TRUE(RunUntil(700, [&] { return g.negStage == 1 && g.promoPage == 1 && g.promoTim > 60; }));
  EXPECT_FALSE(g.promoLineA.empty());
  Shot("road7_court_statement");
  ASSERT_TRUE(RunUntil(400, [&] { return g.negStage == 2 && g.promoPage == 2 && g.promoTim > 40; }));
  const int verdict = g.negVerdict;
  Shot("road8_court_verdict");
  if (verdict < 0) {
    ASSERT_TRUE(RunUntil(400, [&] { return g.negStage == 3 && g.promoPage == 2 && g.promoTim > 60; }));
    Shot("road9_court_sentence");
  }
  const int day = g.gamDay;
  ASSERT_TRUE(RunUntil(500, [&] { return g.screen == kScreenMap; }));
  Run(8);
  Shot("road10_map_back");

  // Back inside, the day and the sentence on the counter.
  ASSERT_TRUE(RunUntil(100, [&] { return g.screen == kScreenGame && g.gotim > 20; }));
  EXPECT_EQ(g.gamLocation, 12) << "the Main Hall";
  EXPECT_EQ(g.gamWarrant, 0);
  EXPECT_GE(g.gamDay, day);
  if (verdict < 0) EXPECT_GT(g.gamSentence, firstSentence);
  else EXPECT_EQ(g.gamSentence, firstSentence);
  bool counter = false;
  const std::string expect = "Day " + std::to_string(g.gamDay) + " / " + std::to_string(g.gamSentence);
  for (int slot = 0; slot <= g.no_textfields; ++slot) counter = counter || SlotText(slot) == expect;
  EXPECT_TRUE(counter) << expect;
  Shot("road11_back_inside");
}

// A bribe turned down and a conviction: the warden's price and the user's two answers, then the
// judge's ruling for the prosecution and the sentence with its fine.
TEST_F(CourtRoadTest, ABribeRefusedEndsInAConvictionWithASentenceAndAFine) {
  Game& g = *game_;
  OpenTitle(2033);
  StartNewCareer();
  const int me = g.matchPlayer;
  const int warden = ComputerPlayer(me, kRoleWarden);
  ASSERT_GT(warden, 0);
  g.pX[warden] = g.pX[me] + 90;
  g.pY[warden] = g.pGround[warden] = g.pGround[me];
  g.gamBank = 840;
  g.gamWarrant = 8;  // arson, as a witness would have raised it
  const int sentence = g.gamSentence, day = g.gamDay;
  TriggerPromo(g, warden, me, kBribe);
  ASSERT_TRUE(RunUntil(300, [&] { return g.negStage == 0 && g.promoPage == 2 && g.promoTim > 40; }));
  EXPECT_NE(g.promoLineA.find("$" + std::to_string(g.negPayOff)), std::string::npos) << g.promoLineA;
  Shot("bribe1_offer");
  ASSERT_TRUE(RunUntil(200, [&] { return g.negStage == 1 && g.promoTim > 12; }));
  Shot("bribe2_choice");
  Tap(SDLK_ESCAPE);  // no
  ASSERT_TRUE(RunUntil(100, [&] { return g.negStage == 2 && g.promoTim > 40; }));
  Shot("bribe3_refused");
  ASSERT_TRUE(RunUntil(300, [&] { return g.screen == kScreenCourt; }));
  EXPECT_EQ(g.gamBank, 840) << "nothing paid";
  // The ruling goes against the user this time.
  ASSERT_TRUE(RunUntil(1200, [&] { return g.matchPromo == 8 && g.negStage == 2 && g.promoPage == 2; }));
  g.negVerdict = -1;
  ASSERT_TRUE(RunUntil(100, [&] { return g.promoTim > 40; }));
  Shot("conviction1_ruling");
  ASSERT_TRUE(RunUntil(400, [&] { return g.negStage == 3 && g.promoPage == 1 && g.promoTim > 40; }));
  Shot("conviction2_rebuke");
  ASSERT_TRUE(RunUntil(200, [&] { return g.negStage == 3 && g.promoPage == 2 && g.promoTim > 40; }));
  Shot("conviction3_sentence");
  const int fine = g.negPayOff;
  EXPECT_EQ(g.gamBank, 840 - fine);
  EXPECT_NE(g.promoLineB.find(std::to_string(fine)), std::string::npos) << g.promoLineB;
  ASSERT_TRUE(RunUntil(600, [&] { return g.screen == kScreenGame && g.gotim > 20; }));
  EXPECT_GE(g.gamSentence, sentence + 5);
  EXPECT_GE(g.gamDay, day);
  Shot("conviction4_back_inside");
}

}  // namespace
