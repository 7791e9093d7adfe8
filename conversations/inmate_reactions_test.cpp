/*
 * Plays the reaction and gossip conversations from trigger to end and checks what they leave
 * behind: standing, morale, friendships, anger, portrait and the words shown. The fixture casts a
 * user, a speaker and an absent third party with equal stats, and Run steps the conversation frame
 * by frame while answering any choice. Tests that loop over several cases rebuild the game before
 * each one, since a conversation changes the state the next would start from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/relationships.h"
#include "conversations/conversation_test_cast.h"
#include "conversations/conversations.h"
#include "players/status_test_fixture.h"

namespace {

// The expected values in the tables count from these: promo 153 adds 1 to standing and takes 1000
// from morale, giving 71 and 7000. SetUp does not assign the morale, so kStartMind has to match
// what the cast starts with.
constexpr int kStartStat = 70, kStartMind = 8000;
constexpr int kElsewhere = 3;  // the speaker's anger before a conversation: at player 3
constexpr int kThird = 4;
// From 8000, a gain of 2500 would be cut off at 10000; from 5000 it shows in full as 7500.
constexpr int kLowMind = 5000;  // room for morale to rise      // the character talked about, off stage

// Player 1 the user (character 1), player 2 the computer inmate who speaks (character 2);
// character 4 is the third party, away from the scene.
struct ReactionTest : StatusTest {
  void SetUp() override {
    StatusTest::SetUp();
    CastSixInmates(g);
    // With equal stats nobody stands out until a test raises one character's value.
    for (int c = 1; c <= g.no_chars; ++c)
      for (int s = 1; s <= 4; ++s) g.charStat[c][s] = kStartStat;
    g.charGender[kThird] = 1;
    g.mapName[1] = "North Block";
    g.pAnger[2] = kElsewhere;
  }
  // Rebuilds the game at the same address, so references to it stay usable, then repeats the
  // set-up. The old object must be destroyed first.
  void Fresh() {
    std::destroy_at(game.get());
    std::construct_at(game.get(), platform);
    SetUp();
  }
  // Runs `promo` from `speaker` to the user about `param`, answering `verdict`; collects every
  // line shown.
  std::string Run(int promo, int verdict, int param = kThird, int speaker = 2) {
    // The topic has to be stored before the trigger. A speaker of 0, the phone, uses row 0.
    g.charPromoVariable[speaker > 0 ? g.pChar[speaker] : 0] = param;
    TriggerPromo(g, speaker, 1, promo);
    std::string said;
    // The frame limit keeps a conversation that never ends from hanging the test; the check after
    // the loop then reports it.
    for (int f = 0; f < 3000 && g.matchPromo != 0; ++f) {
      // The answer is given only while the verdict is still 0, so a choice is answered once.
      if (g.negStage == 1 && g.negVerdict == 0) {
        g.negVerdict = verdict;
        g.promoTim = 1;
      }
      ManagePromos(g);
      if (g.promoTim == 50) said += g.promoLineA + " / " + g.promoLineB + " | ";
    }
    EXPECT_EQ(g.matchPromo, 0) << promo << " ran to its end";
    return said;
  }
  int Rel(int a, int b) const { return g.charRelationship[a][b]; }
};

TEST_F(ReactionTest, EachReactionMovesStandingMoraleFriendshipsAndAnger) {
  // A verdict of 0 marks a conversation that offers no choice.
  struct Row {
    int promo, verdict;
    int rep, mind;
    int speakerToUser, userToThird, thirdToUser, speakerToThird;
    int anger;  // 1 the user, 3 untouched
  };
  // A means the speaker's anger has turned on player 1; U means it still points at player 3.
  const int A = 1, U = kElsewhere;
  // For example, accepting in 157 costs 10 standing (70 to 60) and lifts morale from 8000 to 9000.
  // In 158 the speaker and the third party end as friends after either answer, because that is set
  // when the conversation ends. The user's and the third party's views match in each row, as
  // Relate works both ways.
  const Row rows[] = {
      {153, 0, 71, 7000, -1, 0, 0, 0, A},
      {154, 0, 71, 8250, 1, 0, 0, 0, U},
      {155, 0, 69, 7750, -1, 0, 0, 0, A},
      {156, 0, 71, 8250, 1, 0, 0, 0, U},
      {157, 1, 60, 9000, kPartner, 0, 0, 0, U},
      {157, -1, 70, 7750, -1, 0, 0, 0, A},
      {158, 1, 69, 8250, 1, kPartner, kPartner, 1, U},
      {158, -1, 70, 7750, -1, -1, -1, 1, A},
      {159, 1, 69, 7000, -1, -1, -1, 0, U},
      {159, -1, 71, 8000, -1, 0, 0, 0, A},
      {160, 0, 71, 8250, 1, 0, 0, 0, U},
      {161, 0, 70, 8250, 1, 0, 0, 0, U},
      {162, 1, 69, 7750, 1, -1, -1, 0, U},
      {162, -1, 70, 7750, -1, 0, 0, 0, U},
      {163, 1, 69, 7750, 0, -1, -1, 0, U},
      {163, -1, 70, 7750, -1, 0, 0, 0, U},
      {164, 0, 70, 7750, -1, 0, 0, 0, A},
  };
  for (const Row& r : rows) {
    Fresh();
    // The matchmaker can find nobody but the third party.
    for (int c : {3, 5, 6}) g.charLocation[c] = 0;
    const std::string what = std::to_string(r.promo) + (r.verdict > 0 ? " yes" : r.verdict < 0 ? " no" : "");
    const std::string said = Run(r.promo, r.verdict);
    EXPECT_EQ(g.charStat[1][1], r.rep) << what;
    EXPECT_EQ(g.pMind[1], r.mind) << what;
    EXPECT_EQ(Rel(2, 1), r.speakerToUser) << what;
    EXPECT_EQ(Rel(1, kThird), r.userToThird) << what;
    EXPECT_EQ(Rel(kThird, 1), r.thirdToUser) << what;
    EXPECT_EQ(Rel(2, kThird), r.speakerToThird) << what;
    EXPECT_EQ(g.pAnger[2], r.anger) << what;
    // These three scripts have no line that uses the third party's name.
    if (r.promo != 155 && r.promo != 156 && r.promo != 157) {
      EXPECT_NE(said.find(g.promoName[3]), std::string::npos) << what << " names the third party: " << said;
    }
    EXPECT_EQ(g.gPortrait, 0) << what << " the portrait goes with the conversation";
  }
}

TEST_F(ReactionTest, PronounsFollowTheThirdPartysGenderAndTheVerdictNamesTheCrime) {
  g.charGender[kThird] = 1;
  EXPECT_NE(Run(164, 0).find("finger on her again"), std::string::npos);
  Fresh();
  g.charGender[kThird] = 0;
  EXPECT_NE(Run(153, 0).find("He won't rest"), std::string::npos) << "as stored at a line's start";
  Fresh();
  g.charCrime[1] = 48;
  // An invented text can only reach the line through the lookup of the user's crime number.
  g.textCrime[48] = "disturbing the peas";
  EXPECT_NE(Run(156, 0).find("disturbing the peas"), std::string::npos);
}

// With all but the user and the speaker off the map, the script finds no third character and
// clears matchPromo before its lead-in. A single frame is therefore enough to end it, with no line
// written and no friendship or morale touched.
TEST_F(ReactionTest, AMatchmakerWithNobodyToMatchSaysNothingAndChangesNothing) {
  for (int c = 3; c <= g.no_chars; ++c) g.charLocation[c] = 0;
  TriggerPromo(g, 2, 1, 158);
  ManagePromos(g);
  EXPECT_EQ(g.matchPromo, 0);
  EXPECT_TRUE(g.promoLineA.empty());
  EXPECT_EQ(Rel(2, 1), 0);
  EXPECT_EQ(g.pMind[1], kStartMind);
}

// Promo 160 makes the speaker and the user friends, and that change may hand an onlooker a
// conversation of its own. The draw depends on the random numbers, so twenty seeds are tried and
// at least one offer is required.
TEST_F(ReactionTest, AReactionsOwnFriendshipMayGiveOthersSomethingToSay) {
  // Everyone but the speaker likes the user: any onlooker drawn takes the jealous friend's line.
  int offered = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    Fresh();
    // Seeding comes after Fresh, which replaces the generator along with the rest of the game.
    g.rng.Seed(seed);
    for (int c = 3; c <= g.no_chars; ++c) g.charRelationship[c][1] = 1;
    Run(160, 0);
    EXPECT_EQ(g.charPromo[1], 0) << "the user is never an onlooker";
    EXPECT_EQ(g.charPromo[2], 0) << "nor the speaker of the running conversation";
    // Counts onlookers given the jealous line about character 2, the user's new friend.
    for (int c = 3; c <= g.no_chars; ++c) offered += g.charPromo[c] == 163 && g.charPromoVariable[c] == 2;
  }
  EXPECT_GT(offered, 0);
}

TEST_F(ReactionTest, GossipNamesTheBestItsStatAndItsPlace) {
  struct Row {
    int promo, speaker;  // speaker 0: on the phone
    int best;            // the character given the top stat
    const char *subject, *title, *place;
    bool portrait;
    int mind;
  };
  const Row rows[] = {
      {172, 2, 5, "Dee Stroud is", "the strongest person", "in the North Block? 95%!", true, kLowMind},
      {171, 2, 1, "you're", "the most feared", "in the North Block? 95%!", false, kLowMind + 2500},
      {174, 2, 2, "I'm", "the fastest person", "in the North Block? 95%!", false, kLowMind},
      {183, 0, 6, "Vic Hale is", "the most intelligent", "in the prison? 95%!", true, kLowMind},
      {184, 0, 1, "you're", "the fastest person", "in the prison? 95%!", false, kLowMind + 2500},
  };
  for (const Row& r : rows) {
    Fresh();
    g.charName[5] = "Dee Stroud";
    g.pMind[1] = kLowMind;
    // The last digit is the stat: 172 gives 2, and 184 gives 4, as in the script's own subtraction
    // of 170 or 180.
    const int stat = r.promo % 10;
    g.charStat[r.best][stat] = 95;
    bool portrait = false, spoken = false;
    std::string a, b;
    // No topic is passed in, so the trigger itself has to find the character whose 95 beats the
    // shared 70.
    g.charPromoVariable[r.speaker] = 0;
    TriggerPromo(g, r.speaker, 1, r.promo);
    // Whoever names the best one, the full name is what the line is checked for.
    g.promoName[3] = g.charName[g.promoChar[3]];
    for (int f = 0; f < 500 && g.matchPromo != 0; ++f) {
      ManagePromos(g);
      // Portrait and speech are gathered over the whole run, since either may be gone by the last
      // frame.
      portrait = portrait || g.gPortrait != 0;
      spoken = spoken || g.pSpeaking[2] != 0;
      if (g.promoTim == 50) {
        a = g.promoLineA;
        b = g.promoLineB;
      }
    }
    const std::string what = std::to_string(r.promo);
    EXPECT_EQ(g.promoChar[3], r.best) << what;
    EXPECT_NE(a.find(r.subject), std::string::npos) << what << ": " << a;
    EXPECT_EQ(b, std::string(r.title) + " " + r.place) << what;
    EXPECT_EQ(portrait, r.portrait) << what;
    EXPECT_EQ(spoken, r.speaker > 0) << what << ": on the phone nobody in the scene speaks";
    EXPECT_EQ(g.pMind[1], r.mind) << what;
  }
}

// With everybody off the map there is no best character, so the line says so and the user, not
// being the best, gains no morale.
TEST_F(ReactionTest, GossipWithNobodyToNameStillEnds) {
  for (int c = 1; c <= g.no_chars; ++c) g.charLocation[c] = 0;
  const std::string said = Run(182, 0, 0);
  EXPECT_NE(said.find("nobody"), std::string::npos) << said;
  EXPECT_EQ(g.pMind[1], kStartMind);
}

}  // namespace
