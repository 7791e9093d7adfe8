#include "conversations/phone_calls.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "animation/taunts.h"
#include "career/missions.h"
#include "conversations/conversation_test_cast.h"
#include "conversations/speech.h"
#include "objects/weapon_handling.h"
#include "players/status_test_fixture.h"
#include "shell/frontend/online_file.h"
#include "shell/text.h"

namespace {

constexpr int kMind = 5000, kRep = 70;
constexpr int kCaller = 4, kCallerPlace = 3;

// The user (player and character 1) holds a mobile phone in the Cafeteria; character 4, a
// friend, is in block 3; the rest of the cast is out of the world.
struct PhoneTest : StatusTest {
  void SetUp() override {
    StatusTest::SetUp();
    CastSixInmates(g);
    for (int c = 2; c <= g.no_chars; ++c) g.charLocation[c] = 0;
    g.charLocation[kCaller] = kCallerPlace;
    g.charRelationship[kCaller][1] = 1;
    for (int loc = 1; loc <= 12; ++loc) g.mapName[loc] = "Place " + std::to_string(loc);
    g.no_weaps = 1;
    g.weapType[1] = kWeapMobilePhone;
    g.pHolding[1] = 1;
    g.pMind[1] = kMind;
    g.charStat[1][1] = kRep;
    g.gamBank = 0;
    g.gamDay = 10;
    g.gamSentence = 30;
    g.charCrime[1] = 5;
  }
  void Fresh() {
    std::destroy_at(game.get());
    std::construct_at(game.get(), platform);
    platform.links.clear();
    SetUp();
  }
  // Runs call `promo` answering `verdict`, for at most `frames` frames; the lines shown, and
  // the longest line seen in `longest`.
  std::string Call(int promo, int verdict, int frames = 3000) {
    TriggerPromo(g, 0, 1, promo);
    std::string said;
    for (int f = 0; f < frames && g.matchPromo != 0; ++f) {
      if (g.negStage == 1 && g.negVerdict == 0 && g.promoTim > 10) g.negVerdict = verdict;
      ManagePromos(g);
      if (g.promoTim == 50) said += g.promoLineA + " / " + g.promoLineB + " | ";
      for (const std::string* line : {&g.promoLineA, &g.promoLineB})
        if (line->size() > longest.size()) longest = *line;
    }
    return said;
  }
  std::string longest;
};

TEST_F(PhoneTest, EveryCallRunsToItsEndWithItsEffects) {
  struct Row {
    int promo, verdict;
    int bank, rights1, rights2;  // before
    int mind, rep, bankAfter, sentence, rights1After, rights2After, highlight;
    const char* link;  // the page opened, nullptr none
  };
  const char* page = kTitleLinks.socialPage;
  const char* account = kTitleLinks.socialAccount;
  const Row rows[] = {
      {403, 0, 0, 0, 0, 5100, 70, 0, 30, 0, 0, 0, nullptr},
      {404, 0, 0, 0, 0, 5100, 70, 0, 30, 0, 0, 0, nullptr},
      {405, 0, 0, 0, 0, 5100, 70, 0, 30, 0, 0, 0, nullptr},
      {406, 1, 0, 0, 0, 5100, 70, 0, 30, 0, 0, 0, page},
      {406, -1, 0, 0, 0, 4900, 70, 0, 30, 0, 0, 0, nullptr},
      {407, 1, 0, 0, 0, 5100, 70, 0, 30, 0, 0, 0, account},
      {407, -1, 0, 0, 0, 4900, 70, 0, 30, 0, 0, 0, nullptr},
      {408, 0, 0, 0, 0, 5100, 70, 0, 30, 0, 0, 0, nullptr},
      {410, 0, 0, 0, 0, 5250, 70, 0, 30, 0, 0, 0, nullptr},
      {412, 0, 0, 0, 0, 5100, 70, 0, 30, 0, 0, 0, nullptr},
      {413, 0, 0, 0, 0, 5100, 70, 0, 30, 0, 0, 0, nullptr},
      {414, 1, 500, 0, 0, 5250, 70, 400, 29, 0, 0, 25, nullptr},
      {414, -1, 500, 0, 0, 4750, 70, 500, 30, 0, 0, 0, nullptr},
      {415, 1, 5000, 0, 0, 6000, 70, 4000, 15, 0, 0, 25, nullptr},
      {415, -1, 5000, 0, 0, 4000, 70, 5000, 30, 0, 0, 0, nullptr},
      // Standing 70: the story fetches (25 x 25) / 2 in tens, the film 25 x 25 in hundreds.
      {416, 1, 0, 0, 0, 5500, 71, 310, 30, 310, 0, 0, nullptr},
      {416, 1, 0, 50, 0, 4900, 70, 0, 30, 50, 0, 0, nullptr},
      {416, -1, 0, 0, 0, 4750, 69, 0, 30, 0, 0, 0, nullptr},
      {417, 1, 0, 0, 0, 6000, 75, 600, 30, 0, 600, 0, nullptr},
      {417, 1, 0, 0, 900, 4900, 70, 0, 30, 0, 900, 0, nullptr},
      {417, -1, 0, 0, 0, 4750, 69, 0, 30, 0, 0, 0, nullptr},
      {418, 0, 0, 0, 0, 4750, 70, 0, 30, 0, 0, 0, nullptr},
      {419, 0, 0, 0, 0, 6000, 70, 0, 30, 0, 0, 0, nullptr},
      {420, 0, 0, 0, 0, 6000, 70, 0, 30, 0, 0, 0, nullptr},
      {421, 0, 0, 0, 0, 2500, 69, 0, 30, 0, 0, 0, nullptr},
      {422, 0, 0, 0, 0, 2500, 70, 0, 30, 0, 0, 0, nullptr},
      {423, 0, 0, 0, 0, 2500, 70, 0, 30, 0, 0, 0, nullptr},
      {424, 0, 0, 0, 0, 2500, 70, 0, 30, 0, 0, 0, nullptr},
  };
  for (const Row& r : rows) {
    Fresh();
    g.weapStock = 1;
    g.stock_weapType[1] = kWeapMobilePhone;
    g.stock_weapLocation[1] = 5;
    g.iStock = 1;
    g.stock_iLocation[1] = 6;
    g.gamBank = r.bank;
    g.gamRights[1] = r.rights1;
    g.gamRights[2] = r.rights2;
    const std::string what = std::to_string(r.promo) + (r.verdict > 0 ? " yes" : r.verdict < 0 ? " no" : "");
    const std::string said = Call(r.promo, r.verdict);
    EXPECT_EQ(g.matchPromo, 0) << what << " ends";
    EXPECT_EQ(g.pMind[1], r.mind) << what;
    EXPECT_EQ(g.charStat[1][1], r.rep) << what;
    EXPECT_EQ(g.gamBank, r.bankAfter) << what;
    EXPECT_EQ(g.gamSentence, r.sentence) << what;
    EXPECT_EQ(g.gamRights[1], r.rights1After) << what;
    EXPECT_EQ(g.gamRights[2], r.rights2After) << what;
    EXPECT_EQ(g.gamDayHighlight, r.highlight) << what;
    ASSERT_EQ(platform.links.size(), r.link ? 1u : 0u) << what;
    if (r.link) {
      EXPECT_EQ(platform.links[0], r.link) << what;
    }
    EXPECT_EQ(said.find(" /  |"), std::string::npos) << what << " has a line on every page: " << said;
    if (r.promo >= 410 && r.promo <= 413 && r.promo != 411) {
      const char* place = r.promo == 410 ? "Place 3" : r.promo == 412 ? "Place 5" : "Place 6";
      EXPECT_NE(said.find(place), std::string::npos) << what << ": " << said;
    }
  }
}

TEST_F(PhoneTest, EveryLineFitsTheBubbleWithLongNames) {
  for (int promo = 403; promo <= 424; ++promo) {
    for (int answer : {1, -1}) {
      Fresh();
      g.charName[1] = "Maximilian Fairweather";
      g.charName[kCaller] = "Cornelius Whitmore";
      g.charCrime[1] = 60;
      g.textCrime[60] = "running an unlicensed ice cream van";
      g.gamBank = 2000000;
      g.gamRights[1] = 1000000;
      TriggerPromo(g, 0, 1, promo);
      g.promoName[1] = g.charName[1];
      g.promoName[3] = g.charName[kCaller];
      g.matchPromo = 0;
      Call(promo, answer);
    }
  }
  EXPECT_GE(BubbleLineSize(longest, 50), 18) << longest;
}

TEST_F(PhoneTest, StoryAndFilmPricesAtTheFootOfTheStandingScale) {
  struct Row {
    int rep, story, film;
  };
  for (const Row& r : {Row{50, 10, 0}, Row{52, 20, 0}, Row{53, 30, 100}, Row{99, 1460, 2900}}) {
    for (int promo : {416, 417}) {
      Fresh();
      g.charStat[1][1] = r.rep;
      TriggerPromo(g, 0, 1, promo);
      for (int f = 0; f < 400 && g.negStage != 1; ++f) ManagePromos(g);
      EXPECT_EQ(g.negPayOff, promo == 416 ? r.story : r.film) << promo << " at " << r.rep;
      EXPECT_NE(g.optionA.find("$" + DisplayFigure(g.negPayOff)), std::string::npos) << g.optionA;
    }
  }
  // Nothing offered is still accepted: standing and spirits rise, and the rights stay unsold.
  Fresh();
  g.charStat[1][1] = 52;
  Call(417, 1);
  EXPECT_EQ(g.charStat[1][1], 57);
  EXPECT_EQ(g.pMind[1], kMind + 1000);
  EXPECT_EQ(g.gamRights[2], 0);
}

TEST_F(PhoneTest, LettingGoOfThePhoneHangsUpWithoutTheEnd) {
  // A sold story is paid and recorded at once: hanging up after it keeps both.
  Call(416, 1, 10000);
  Fresh();
  TriggerPromo(g, 0, 1, 416);
  for (int f = 0; f < 2000 && !(g.negStage == 2 && g.promoTim > 5); ++f) {
    if (g.negStage == 1 && g.negVerdict == 0 && g.promoTim > 10) g.negVerdict = 1;
    ManagePromos(g);
  }
  g.pHolding[1] = 0;
  ManagePromos(g);
  EXPECT_EQ(g.matchPromo, 0);
  EXPECT_EQ(g.gamBank, 310);
  EXPECT_EQ(g.gamRights[1], 310) << "the rights are recorded with their payment";

  // The friend's invitation loses its end morale; the summons loses its meeting.
  for (int promo : {410, 411}) {
    Fresh();
    g.charGang[kCaller] = 2;
    g.charGang[5] = 2;
    g.charLocation[5] = 6;
    TriggerPromo(g, 0, 1, promo);
    for (int f = 0; f < 50; ++f) ManagePromos(g);
    g.pHolding[1] = 0;
    for (int f = 0; f < 300; ++f) ManagePromos(g);
    EXPECT_EQ(g.matchPromo, 0) << promo;
    EXPECT_EQ(g.pMind[1], kMind) << promo;
    EXPECT_EQ(g.charLocation[5], 6) << promo;
  }

  // Gossip that came by phone is no call: it runs on with the phone put down.
  Fresh();
  TriggerPromo(g, 0, 1, 182);
  g.pHolding[1] = 0;
  ManagePromos(g);
  EXPECT_EQ(g.matchPromo, 182);
}

TEST_F(PhoneTest, TheSummonsGathersTheCallersGangButNeverTheUser) {
  g.charGang[kCaller] = 2;
  g.charGang[1] = 2;
  g.charGang[5] = 2;
  g.charGang[6] = 3;
  g.charLocation[5] = 6;
  g.charLocation[6] = 6;
  g.charLocation[1] = 8;
  Call(411, 0);
  EXPECT_EQ(g.matchPromo, 0);
  EXPECT_EQ(g.charLocation[5], kCallerPlace);
  EXPECT_EQ(g.charLocation[6], 6) << "another gang stays";
  EXPECT_EQ(g.charLocation[1], 8) << "the user is never moved";
}

TEST_F(PhoneTest, AGangSummonsFromNoGangBecomesAFriendsInvitation) {
  // Nobody in the prison belongs to a gang: after the roster's worth of draws the call is 410.
  TriggerPromo(g, 0, 1, 411);
  EXPECT_EQ(g.matchPromo, 410);
  EXPECT_EQ(g.promoVariable, kCaller);
  // The user in gang 1: a caller of gang 2 never summons it, though once the gang rule lapses
  // anyone may invite the user.
  int summons = 0;
  for (int seed = 1; seed <= 30; ++seed) {
    Fresh();
    g.rng.Seed(seed);
    g.charGang[1] = 1;
    g.charGang[kCaller] = 2;
    g.charLocation[5] = 2;
    g.charGang[5] = 1;
    g.charRelationship[5][1] = 1;
    TriggerPromo(g, 0, 1, 411);
    if (g.matchPromo != 411) continue;
    ++summons;
    EXPECT_EQ(g.promoVariable, 5);
  }
  EXPECT_GT(summons, 0);
}

// Draws `n` calls and counts them.
std::map<int, int> Draws(Game& g, int n) {
  std::map<int, int> seen;
  for (int i = 0; i < n; ++i) ++seen[DrawPhoneCall(g)];
  return seen;
}

TEST_F(PhoneTest, TheCallDrawFollowsTheUsersMoneySentenceCrimeAndMission) {
  for (int n = 1; n <= 20; ++n) g.gamTutorial[n] = 1;  // every lesson done
  constexpr int kDraws = 20000;
  // Poor, with no mission: never a lawyer; a quarter of calls offer a mission (Rnd(0, 2) is 0
  // one time in four).
  g.gamBank = 50;
  auto seen = Draws(g, kDraws);
  EXPECT_EQ(seen.count(414) + seen.count(415), 0u);
  EXPECT_EQ(seen.count(424), 0u) << "a real conviction: nobody owns up";
  EXPECT_EQ(seen.count(kMissionReminderPromo), 0u);
  EXPECT_NEAR(seen[kMissionOfferPromo], kDraws / 4.0, kDraws * 0.03);
  EXPECT_GT(seen[0], 0) << "a lawyer who cannot be paid loses the ring";
  int adverts = 0, gossip = 0;
  for (int promo = 403; promo <= 408; ++promo) adverts += seen[promo];
  for (int promo : {171, 172, 173, 174, 181, 182, 183, 184}) gossip += seen[promo];
  // One in sixteen rings is an advert, unless gossip or a mission offer takes its place.
  EXPECT_NEAR(adverts, kDraws / 16.0 * (1 - 1 / 40.0 - 1 / 20.0) * 0.75, kDraws * 0.01);
  EXPECT_NEAR(gossip, kDraws * (1 / 40.0 + 1 / 20.0) * 0.75, kDraws * 0.015);
  EXPECT_NEAR(seen[408], seen[403] * 13.0 / 23.0, 40) << "408 weighs about half of the others";
  // Rich, on a joke charge, day 40 of 81: both lawyers call and the real culprit too.
  g.gamBank = 5000;
  g.gamDay = 40;
  g.gamSentence = 81;
  g.charCrime[1] = 40;
  seen = Draws(g, kDraws);
  EXPECT_GT(seen[414], 0);
  EXPECT_GT(seen[415], 0) << "40 is below 40.5";
  EXPECT_GT(seen[424], 0);
  g.gamDay = 41;
  EXPECT_EQ(Draws(g, kDraws).count(415), 0u);
  // A mission given by phone brings reminders, never a new offer.
  g.gamMission = kMissionMoney;
  g.missionClient = 0;
  seen = Draws(g, kDraws);
  EXPECT_EQ(seen.count(kMissionOfferPromo), 0u);
  EXPECT_NEAR(seen[kMissionReminderPromo], kDraws / 2.0, kDraws * 0.03);
  // A client standing in the scene reminds in person, except for the fight.
  g.missionClient = 2;
  EXPECT_EQ(Draws(g, 2000).count(kMissionReminderPromo), 0u);
  g.gamMission = kMissionFight;
  EXPECT_GT(Draws(g, 2000).count(kMissionReminderPromo), 0u);
}

TEST_F(PhoneTest, APendingResultPlaysAtTheNextCallOverAnythingElse) {
  g.gamMission = kMissionMoney;
  for (int seed = 1; seed <= 30; ++seed) {
    g.rng.Seed(seed);
    g.gamPhonePromo = 589;
    EXPECT_EQ(DrawPhoneCall(g), 589);
    EXPECT_EQ(g.gamPhonePromo, 0);
  }
}

TEST_F(PhoneTest, LessonsComeByPhoneWhileTheyCanBeTaught) {
  auto seen = Draws(g, 20000);
  int lessons = 0;
  for (auto [promo, n] : seen)
    if (promo > 600 && promo <= 620) lessons += n;
  EXPECT_GT(lessons, 0);
  for (int n = 1; n <= 20; ++n) g.gamTutorial[n] = 1;
  seen = Draws(g, 5000);
  for (auto [promo, n] : seen) EXPECT_FALSE(promo > 600 && promo <= 620) << promo;
}

TEST_F(PhoneTest, AnsweringStopsTheRingAndOnlyTheUsersAnswerBringsACall) {
  g.no_weaps = 2;
  g.weapType[2] = kWeapMobilePhone;
  g.weapRinging[1] = 120;
  g.pEyes[1] = 3;
  AnswerPhone(g, 1, 1);
  EXPECT_EQ(g.weapRinging[1], 0);
  EXPECT_EQ(g.pEyes[1], 2);
  if (g.matchPromo != 0) {
    EXPECT_EQ(g.promoActor[1], 1);
    EXPECT_EQ(g.promoActor[2], 0) << "nobody in the scene speaks";
  }

  // A computer player stands still with the phone at its ear; no call starts.
  g.matchPromo = 0;
  g.weapRinging[2] = 80;
  g.gamPhonePromo = 579;
  AnswerPhone(g, 2, 2);
  EXPECT_EQ(g.weapRinging[2], 0);
  EXPECT_EQ(g.matchPromo, 0);
  EXPECT_EQ(g.pTauntFrame[2], 1001);
  EXPECT_GE(g.pTaunt[2], 30);
  EXPECT_EQ(g.pAnimTim[2], -g.pTaunt[2]);
  EXPECT_EQ(g.gamPhonePromo, 579) << "the result waits for the user";

  // The user answering mid-conversation only stops the ring.
  TriggerPromo(g, 2, 1, 160);
  g.weapRinging[1] = 50;
  AnswerPhone(g, 1, 1);
  EXPECT_EQ(g.matchPromo, 160);
  EXPECT_EQ(g.gamPhonePromo, 579);

  // With a result waiting, the user's answer plays it.
  g.matchPromo = 0;
  g.gamMission = 0;
  AnswerPhone(g, 1, 1);
  EXPECT_EQ(g.matchPromo, 579);
  EXPECT_EQ(g.gamPhonePromo, 0);
}

}  // namespace

namespace {

TEST_F(PhoneTest, AMotherTalksToHerChildrenAfterHerHusband) {
  g.charGender[1] = 1;
  const std::string said = Call(420, 0);
  EXPECT_NE(said.find("your husband"), std::string::npos) << said;
  EXPECT_NE(said.find("It's Mummy"), std::string::npos) << said;
  EXPECT_EQ(g.pSpeaking[1], 1) << "the user's player speaks the pages to the children";
}

}  // namespace

namespace {

TEST_F(PhoneTest, TakingOrGesturingWithARingingPhoneAnswersIt) {
  for (int how : {0, 1}) {
    Fresh();
    g.gamPhonePromo = 589;
    g.weapRinging[1] = 100;
    g.pHolding[1] = how == 0 ? 0 : 1;
    g.weapHolder[1] = how == 0 ? 0 : 1;
    if (how == 0) SnatchWeapon(g, 1, 0, 1);
    else TriggerTaunt(g, 1);
    EXPECT_EQ(g.weapRinging[1], 0) << how;
    EXPECT_EQ(g.matchPromo, 589) << how << " the waiting result plays";
  }
}

}  // namespace
