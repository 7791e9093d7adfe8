/*
 * Plays the mission and lesson conversations on a small fixed world and checks what they say and
 * what they change. A test fills in the mission, role and control fields the script reads, starts
 * a conversation with TriggerPromo and calls ManagePromos frame by frame until matchPromo returns
 * to 0 or a frame limit runs out. Lines are read from the promo fields while pages are up, and
 * outcomes from the shared game state afterwards. That state survives from one table row to the
 * next within a test, so loops must reset what an earlier row changed.
 */
#include "conversations/mission_scripts.h"

#include <gtest/gtest.h>

#include <string>

#include "career/missions.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "characters/relationships.h"
#include "conversations/conversations.h"
#include "players/status_test_fixture.h"

namespace {

// Player 1 the user, player 2 the client or challenger, face to face.
struct MissionTalkTest : StatusTest {
  // Builds on the base fixture, which has to run first because the values below overwrite its own.
  // The bank starts at 0, so a balance read after a conversation is exactly what it paid or took.
  void SetUp() override {
    StatusTest::SetUp();
    g.no_chars = 6;
    // Six inmates share the user's location. Their predictable names let a test look for a person
    // in the spoken text, as with 'Con 4' in the briefings.
    for (int c = 1; c <= g.no_chars; ++c) {
      g.charName[c] = "Con " + std::to_string(c);
      g.charRole[c] = kRoleInmate;
      g.charLocation[c] = g.gamLocation;
    }
    g.pX[2] = 360;
    g.gamBank = 0;
    g.gamDay = 3;
  }
  // Runs the conversation to its end and returns the lines its pages showed.
  std::string Run(int speaker, int promo, int limit = 3000) {
    // Speaker 0 is a voice on the phone rather than a player; tests that use it first put an item
    // of type 40 in the user's hand.
    TriggerPromo(g, speaker, 1, promo);
    std::string lines;
    for (int f = 0; f < limit && g.matchPromo != 0; ++f) {
      ManagePromos(g);
      // A page stays up for many frames, so a line is added only when the text so far doesn't
      // contain it. Only the first line of a page is gathered: words shown on promoLineB can't be
      // found in the result.
      if (!g.promoLineA.empty() && lines.find(g.promoLineA) == std::string::npos) lines += g.promoLineA + "|";
    }
    return lines;
  }
};

TEST_F(MissionTalkTest, TheBetGrowsWithBothFightersStanding) {
  struct Case { int repA, repB, bet; } cases[] = {{50, 50, 10}, {75, 75, 180}, {99, 99, 585}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.repA);
    g.charStat[1][1] = c.repA;
    g.charStat[2][1] = c.repB;
    g.gamMission = 0;
    TriggerPromo(g, 2, 1, kFightChallengePromo);
    // Stops as soon as the offer is open for an answer, when the bet and the text of the first
    // option are both set. With standings of 75 and 75 the option must contain "$180".
    for (int f = 0; f < 1000 && g.negStage != 1; ++f) ManagePromos(g);
    EXPECT_EQ(g.negPayOff, c.bet);
    EXPECT_NE(g.optionA.find("$" + std::to_string(c.bet)), std::string::npos);
    // Abandons the unanswered challenge so that the next row starts a new one.
    g.matchPromo = 0;
  }
}

TEST_F(MissionTalkTest, AcceptingTheChallengeSetsTheFightAndDecliningCostsStanding) {
  for (int answer : {1, -1}) {
    SCOPED_TRACE(answer);
    g.charStat[1][1] = g.charStat[2][1] = 75;
    g.gamMission = 0;
    // The previous answer left the two as enemies; without this reset the second pass would find
    // that result already in place.
    ChangeRelationship(g, 1, 2, 0);
    TriggerPromo(g, 2, 1, kFightChallengePromo);
    for (int f = 0; f < 1000 && g.negStage != 1; ++f) ManagePromos(g);
    // Stands in for the player's menu choice: the stage moves past the question and the verdict is
    // written directly, 1 to accept and -1 to decline.
    NextStage(g, 2);
    g.negVerdict = answer;
    for (int f = 0; f < 1000 && g.matchPromo != 0; ++f) ManagePromos(g);
    EXPECT_EQ(g.gamMission, answer > 0 ? kMissionFight : 0);
    if (answer > 0) {
      // The bet offered at standings of 75 and 75 becomes the mission's reward, and the
      // challenger, character 2, its target.
      EXPECT_EQ(g.missionReward, 180);
      EXPECT_EQ(g.missionTarget, 2);
    }
    EXPECT_EQ(g.charStat[1][1], answer > 0 ? 76 : 74);
    EXPECT_EQ(g.charRelationship[2][1], kEnemy) << "accepted or declined, the challenger is an enemy";
  }
}

TEST_F(MissionTalkTest, ResultsPayOrPunishByContext) {
  // The bank and sentence columns are final values, while repChange is relative to a standing of
  // 70. In the 588 row the user starts with nothing and ends at -180, so a lost bet can put the
  // bank in debt. In the first 593 row a sentence of 75 drops to 37.
  struct Case {
    int promo, speaker, reward, sentence, role;
    int bank, sentenceAfter, repChange, relationship;
  } cases[] = {
      {592, 2, 100, 0, 1, 100, 0, 1, kFriend},
      {590, 0, 100, 0, 1, 100, 0, 1, kNoRelationship},
      {598, 2, 180, 0, 1, 180, 0, 1, kNoRelationship},
      {588, 2, 180, 0, 1, -180, 0, -1, kNoRelationship},
      {593, 2, 1000, 75, 1, 0, 37, -1, kNoRelationship},
      {593, 2, 100, 0, 1, 0, 0, -1, kNoRelationship},  // no sentence to cut: it stays 0
      {593, 2, 100, 10, 2, 0, 10, -1, kNoRelationship}, // a civilian has no sentence to cut
      {583, 2, 100, 10, 1, 0, 11, 0, kEnemy},
      {581, 2, 100, 0, 1, 0, 0, -1, kEnemy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.promo);
    g.gamBank = 0;
    g.gamSentence = c.sentence;
    // The role is held both in the character's record and on the player in the scene, so the two
    // are set together.
    g.charRole[1] = g.pRole[1] = c.role;
    g.charStat[1][1] = 70;
    g.missionReward = c.reward;
    g.missionFinished = 2;
    ChangeRelationship(g, 1, 2, 0);
    if (c.speaker == 0) {
      g.no_weaps = 1;
      g.weapType[1] = 40;
      g.pHolding[1] = 1;
    }
    Run(c.speaker, c.promo);
    EXPECT_EQ(g.gamBank, c.bank);
    EXPECT_EQ(g.gamSentence, c.sentenceAfter);
    EXPECT_EQ(g.charStat[1][1], 70 + c.repChange);
    EXPECT_EQ(g.charRelationship[2][1], c.relationship);
    // Takes the phone away again, so that a later row with a speaker present starts with empty
    // hands.
    g.pHolding.fill(0);
    g.no_weaps = 0;
  }
}

TEST_F(MissionTalkTest, AWardenFailsAWardenUserOutOfTheJob) {
  // The user's player is redressed as a civilian, so its figure needs the limbs and poses.
  LoadLimbs(g);
  SizeFrames(g, 2000);
  g.charRole[1] = g.pRole[1] = kRoleWarden;
  g.charRole[2] = g.pRole[2] = kRoleWarden;
  g.gamSentence = 0;
  // Starts high enough for the loss to show: the dismissal must bring it down to 4000.
  g.pMind[1] = 8000;
  Run(2, 585);
  EXPECT_EQ(g.charRole[1], kRoleCivilian);
  EXPECT_EQ(g.pRole[1], kRoleCivilian);
  EXPECT_EQ(g.gamSentence, 0);
  EXPECT_EQ(g.pMind[1], 4000);
  EXPECT_EQ(g.pAnger[2], 1);
}

TEST_F(MissionTalkTest, AWardenBefriendsTheUserForAFinishedMissionWorthIt) {
  // Same promo and reward both times, so only missionFinished can make the difference. Values
  // between 2 and 6 aren't covered here.
  for (int finished : {2, 6}) {
    ChangeRelationship(g, 1, 2, 0);
    g.charRole[2] = g.pRole[2] = kRoleWarden;
    g.missionFinished = finished;
    g.missionReward = 100;
    Run(2, 593);
    EXPECT_EQ(g.charRelationship[2][1], finished >= 6 ? kFriend : kNoRelationship) << finished;
  }
}

TEST_F(MissionTalkTest, EveryBriefingNamesItsJob) {
  g.charStat[1][1] = 70;
  struct Case { int kind, target, prop; const char* words; } cases[] = {
      {1, 75, 0, "75%"}, {6, 4, 0, "'Con 4'"}, {13, 600, 0, "$600"}, {14, 6, 0, "tunnel"}, {11, -6, 0, "Move this package"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    g.gamMission = c.kind;
    g.missionContext = 4;
    g.charGang[1] = g.charGang[2] = 1;
    g.missionTarget = c.target;
    g.missionProp = c.prop;
    g.missionClient = 2;
    // A briefing's number is 500 plus the mission kind, so kind 13 plays conversation 513. The
    // target's meaning depends on the kind: 75 is read as a percentage, 4 as a character and 600
    // as dollars.
    const std::string lines = Run(2, 500 + c.kind);
    EXPECT_NE(lines.find(c.words), std::string::npos) << lines;
    EXPECT_EQ(g.matchPromo, 0);
  }
  // The reminder names the job still running and its hour.
  g.gamMission = kMissionMoney;
  g.missionTarget = 600;
  g.missionDeadline = 9;
  g.gamBank = 50;
  TriggerPromo(g, 2, 1, kMissionReminderPromo);
  std::string reminder;
  for (int f = 0; f < 400 && g.matchPromo != 0; ++f) {
    ManagePromos(g);
    // Keeps the last text that was not empty, because the line may be blank again by the time the
    // conversation ends.
    if (!g.promoLineB.empty()) reminder = g.promoLineB;
  }
  EXPECT_EQ(reminder, "Savings up to $600 by 9:00.");
}

// The target names the client who sent the user one way for the whole conversation: its lines
// stand still while a page is up.
TEST_F(MissionTalkTest, AHandOverNamesTheClientOnceForTheWholeConversation) {
  g.charName[5] = "Dee Stroud";
  for (int promo : {kFoundPromo, kDeliveredPromo, kDeliveredTypePromo}) {
    for (int seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(std::to_string(promo) + " seed " + std::to_string(seed));
      // Seeding before the trigger makes each run repeatable, and six seeds give the random
      // choices in the script a chance to differ.
      g.rng.Seed(seed);
      g.gamMission = promo == kFoundPromo ? kMissionFind : promo == kDeliveredPromo ? kMissionDeliverWeapon : kMissionDeliverWeaponType;
      g.missionClient = 5;
      g.missionTarget = 2;
      TriggerPromo(g, 2, 1, promo);
      std::string first[3];
      bool named = false;
      for (int f = 0; f < 400 && g.matchPromo != 0; ++f) {
        ManagePromos(g);
        // Blank frames between pages are passed over, and the page limit keeps the index inside
        // the three slots of first.
        if (g.promoLineA.empty() || g.promoPage > 2) continue;
        const std::string lines = g.promoLineA + "|" + g.promoLineB;
        std::string& page = first[g.promoPage];
        // The first frame of a page sets the text that its later frames must match. A name drawn
        // anew each frame would fail here.
        if (page.empty()) page = lines;
        EXPECT_EQ(lines, page);
        // Either part of the name counts, since the speaker may use just one of them.
        named = named || lines.find("Dee") != std::string::npos || lines.find("Stroud") != std::string::npos;
      }
      EXPECT_EQ(g.matchPromo, 0);
      EXPECT_TRUE(named) << first[1];
    }
  }
}

TEST_F(MissionTalkTest, LessonViabilityFollowsGroundworkAndScheme) {
  // The touch flag is only the expected answer and isn't written to the game; the scheme is set by
  // the other three numbers.
  struct Scheme { const char* name; int control, gamepad, device; bool touch; } schemes[] = {
      {"keyboard", 1, -1, 0, false}, {"buttons", 1, -1, 2, false}, {"gamepad", 2, 1, 0, false}, {"touch", 2, -1, 3, true}};
  for (const Scheme& s : schemes) {
    SCOPED_TRACE(s.name);
    g.optControl = s.control;
    g.optGamepad = s.gamepad;
    g.optDevice = s.device;
    g.gamTutorial.fill(0);
    std::string open;
    for (int n = 1; n <= 20; ++n) open += TutorialViable(g, n) ? std::to_string(n) + " " : "";
    // With nothing learnt, lessons 4 to 9, 12 and 20 are closed under every scheme listed.
    EXPECT_EQ(open, "1 2 3 10 11 13 14 15 16 17 18 19 ");
    // Lays the groundwork for the lessons checked next. After it, 9 opens everywhere, 8 only on
    // touch, and 12 and 20 everywhere but touch.
    g.gamTutorial[3] = g.gamTutorial[7] = g.gamTutorial[11] = 1;
    EXPECT_EQ(TutorialViable(g, 8), s.touch ? 1 : 0);
    EXPECT_EQ(TutorialViable(g, 9), 1);
    EXPECT_EQ(TutorialViable(g, 12), s.touch ? 0 : 1);
    EXPECT_EQ(TutorialViable(g, 20), s.touch ? 0 : 1);
    EXPECT_EQ(TutorialViable(g, 3), 0) << "learnt";
  }
}

TEST_F(MissionTalkTest, ALessonCountsAndRewardsAndOnlyANonWardenSpeakerBefriends) {
  // Role 3 is the warden, who teaches without becoming a friend. In the last row player 2 is
  // present but the phone does the talking, so no friendship forms either.
  struct Case { int speaker, role; int relationship; } cases[] = {{2, 1, kFriend}, {2, 3, kNoRelationship}, {0, 1, kNoRelationship}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speaker << "/" << c.role);
    g.gamTutorial.fill(0);
    ChangeRelationship(g, 1, 2, 0);
    g.charRole[2] = g.pRole[2] = c.role;
    g.charStat[1][3] = 70;
    g.pMind[1] = 5000;
    g.gamSentence = 0;
    if (c.speaker == 0) {
      g.no_weaps = 1;
      g.weapType[1] = 40;
      g.pHolding[1] = 1;
    }
    // Lesson n is conversation 600 + n, so 602 marks entry 2 as learnt. The "0 days" looked for
    // comes from the sentence set to 0 above.
    const std::string lines = Run(c.speaker, 602);
    EXPECT_NE(lines.find("0 days"), std::string::npos) << lines;
    EXPECT_EQ(g.gamTutorial[2], 1);
    EXPECT_EQ(g.charStat[1][3], 71);
    EXPECT_EQ(g.pMind[1], 5100);
    EXPECT_EQ(g.charRelationship[2][1], c.relationship);
    g.pHolding.fill(0);
    g.no_weaps = 0;
  }
}

TEST_F(MissionTalkTest, LessonPagesNameTheControlsOfTheScheme) {
  struct Case { int control, gamepad, device; const char* words; } cases[] = {
      {1, -1, 0, "Z key"}, {1, -1, 2, "R button"}, {2, 1, 0, "A button"}, {2, -1, 3, "Swipe"}};
  for (const Case& c : cases) {
    g.optControl = c.control;
    g.optGamepad = c.gamepad;
    g.optDevice = c.device;
    // Each run teaches lesson 2, so it is cleared to begin every scheme from the same state.
    g.gamTutorial.fill(0);
    EXPECT_NE(Run(2, 602).find(c.words), std::string::npos) << c.words;
  }
}

TEST_F(MissionTalkTest, ALessonPageGoesOnWithItsSentenceOnTheSecondLine) {
  struct Case { int lesson; const char* a; const char* b; } cases[] = {
      {602, "Running tires you out sooner,", "but jogging the yard builds agility."},
      {610, "Press the X key again", "to put it down."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lesson);
    g.gamTutorial.fill(0);
    TriggerPromo(g, 2, 1, c.lesson);
    bool shown = false;
    for (int f = 0; f < 3000 && g.matchPromo != 0 && !shown; ++f) {
      ManagePromos(g);
      // Both lines are compared in the same frame, the first one showing the expected opening, and
      // the loop then ends.
      shown = g.promoLineA == c.a;
      if (shown) {
        EXPECT_EQ(g.promoLineB, c.b);
      }
    }
    EXPECT_TRUE(shown) << c.a;
    g.matchPromo = 0;
  }
}

TEST_F(MissionTalkTest, APhoneLessonHungUpTeachesNothing) {
  g.gamTutorial.fill(0);
  g.no_weaps = 1;
  g.weapType[1] = 40;
  g.pHolding[1] = 1;
  TriggerPromo(g, 0, 1, 601);
  // Lets the call get under way before the phone leaves the user's hand, so that it's cut short
  // rather than refused at the start.
  for (int f = 0; f < 200; ++f) ManagePromos(g);
  g.pHolding[1] = 0;
  for (int f = 0; f < 2000 && g.matchPromo != 0; ++f) ManagePromos(g);
  EXPECT_EQ(g.gamTutorial[1], 0);
}

}  // namespace
