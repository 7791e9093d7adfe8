/*
 * Plays the inmates' conversations from trigger to finish without a screen and checks what they
 * leave behind in the game: standing, morale, feelings, anger, money, gangs, warrants, cells and
 * clothes. A test sets the fields it cares about, then starts a script by number as player 2
 * speaking to player 1 and steps the conversation manager until no script is running, giving the
 * chosen answer when the choice comes up. Outcomes that depend on a draw are checked over many
 * seeds. The game has to be rebuilt before a test sets its fields or its seed, since the rebuild
 * wipes both.
 */
#include "conversations/inmate_scripts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/costume.h"
#include "characters/gang_looks.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "characters/relationships.h"
#include "conversations/conversation_test_cast.h"
#include "conversations/conversations.h"
#include "players/status_test_fixture.h"

namespace {

// Expected values in the tables are these figures plus the script's changes: 8000 less a loss of
// 250 reads 7750, while a gain of 2500 reads 10000, the top of the scale.
constexpr int kStartStat = 70, kStartMind = 8000;
// Starting at a third player keeps the three outcomes apart: still 3 means the script left the
// anger alone, 0 that it cleared it, 1 that it turned on the user.
constexpr int kElsewhere = 3;  // the speaker's anger before a conversation: at player 3

// Player 1 the user (character 1), player 2 the computer inmate who speaks (character 2),
// player 3 a third party (character 3); characters 4-6 are off stage.
struct InmateTalkTest : StatusTest {
  void SetUp() override {
    StatusTest::SetUp();
    LoadGangNames(g);
    // Joining gangs and swapping clothes redress the figures, which needs the limbs and poses.
    LoadLimbs(g);
    SizeFrames(g, 2000);
    CastSixInmates(g);
    // Level stats make any comparison between two characters a tie until a test changes one of
    // them.
    for (int c = 1; c <= g.no_chars; ++c)
      for (int s = 1; s <= 4; ++s) g.charStat[c][s] = kStartStat;
    g.mapName[1] = "North Block";
    g.mapName[2] = "South Block";
  }

  // A new game in the same place, set up as at the start of the test.
  void Fresh() {
    // The new game is built in the storage the old one occupied, so its address stays the same for
    // whatever refers to it. SetUp has to follow, because the new object has no cast, limbs or
    // block names yet.
    std::destroy_at(game.get());
    std::construct_at(game.get(), platform);
    SetUp();
  }

  // Starts `promo` from player 2 to the user with pending parameter `param` and runs it to its
  // end, answering `verdict` at the choice.
  void Run(int promo, int verdict, int param = 0) {
    // Set before the trigger, so the script has its parameter from the first frame. Where a script
    // speaks of a third party this is that character's number, 3 for the one on stage.
    g.charPromoVariable[2] = param;
    TriggerPromo(g, 2, 1, promo);
    // The frame limit stops a script that hangs from hanging the test; the assertion after the
    // loop then reports it.
    for (int f = 0; f < 3000 && g.matchPromo != 0; ++f) {
      // Stage 1 with no verdict is a choice waiting for the user, and the write stands in for a
      // button press. Scripts without a choice do not come here, so their rows carry a verdict of
      // 0.
      if (g.negStage == 1 && g.negVerdict == 0) {
        g.negVerdict = verdict;
        g.promoTim = 1;
      }
      ManagePromos(g);
    }
    // A fatal assertion in a helper leaves only the helper, so the calling test still goes on to
    // its own checks.
    ASSERT_EQ(g.matchPromo, 0) << promo << " ran to its end";
  }
  // One way only: how `a` regards `b`. The reverse needs a second look with the arguments swapped.
  int Rel(int a, int b) const { return g.charRelationship[a][b]; }
};

TEST_F(InmateTalkTest, EachAnswerMovesStandingMoraleFriendshipAndAnger) {
  struct Row {
    int promo, verdict, param;
    int before;                // speaker and user regard each other so, both ways, at the start
    int userGang, speakerGang;
    int rep, mind;             // the user's Reputation and morale after
    int speakerToUser, userToSpeaker, thirdToUser;
    int anger;                 // whom the speaker is angry at after: 1 the user, 0 nobody, 3 unchanged
  };
  const int A = 1, C = 0, U = kElsewhere;  // anger: at the user, cleared, untouched
  // To read a pair of rows, take 131, the demand for the bed. A yes costs a point of Reputation
  // (69) and 250 morale (7750) and clears the anger; a no gains a point (71), leaves morale at
  // 8000, sours both sides to -1 and turns the anger on the user.
  const Row rows[] = {
      {101, 0, 0, 0, 0, 0, 70, 7750, -1, 0, 0, U},
      {102, 0, 3, 0, 0, 0, 70, 7750, -1, -1, 0, U},
      {103, 1, 0, 0, 0, 0, 69, 8000, 0, 0, 0, C},
      {103, -1, 0, 0, 0, 0, 71, 7750, -1, -1, 0, A},
      {104, 0, 3, 0, 0, 0, 70, 7750, -1, -1, -1, A},
      {105, 0, 3, 0, 0, 0, 70, 7000, -1, -1, 0, A},
      {106, 0, 0, 0, 0, 0, 70, 7750, -1, -1, 0, A},
      {107, 0, 0, -1, 0, 0, 70, 8250, 0, -1, 0, C},
      {111, 0, 0, 0, 0, 2, 70, 7750, -1, 0, 0, U},
      {112, 0, 3, 0, 0, 2, 70, 7750, -1, -1, 0, U},
      {113, 0, 0, 0, 0, 0, 70, 7750, -1, 0, 0, U},
      {114, 0, 3, 0, 0, 0, 70, 7750, -1, 0, 0, U},
      {115, 0, 0, 1, 0, 0, 70, 7750, -1, -1, 0, U},
      {118, 0, 0, 0, 0, 0, 70, 8000, -1, -1, 0, A},
      {119, 0, 3, 0, 0, 0, 70, 8250, 1, 1, -1, U},
      {120, 0, 3, 0, 0, 0, 70, 7750, -1, -1, 0, U},
      {121, 0, 3, 0, 0, 0, 70, 7750, -1, -1, 1, A},
      {123, 0, 0, 0, 0, 0, 70, 8250, 1, 1, 0, U},
      {124, 0, 0, 0, 0, 0, 70, 7750, -1, -1, 0, A},
      {125, 0, 0, 0, 0, 0, 69, 7750, -1, -1, 0, A},
      {126, 0, 0, 0, 0, 0, 69, 7750, -1, -1, 0, A},
      {108, 0, 0, 0, 0, 0, 70, 8000, 0, 0, 0, U},
      {109, 1, 0, 0, 0, 2, 71, 9000, 1, 1, 0, U},  // joining a gang lifts standing and spirits
      {109, -1, 0, 0, 0, 2, 69, 7750, -1, 0, 0, A},
      {110, 1, 0, 0, 1, 2, 71, 9000, 1, 1, 0, U},
      {110, -1, 0, 0, 1, 2, 71, 7750, -1, 0, 0, A},
      {116, 1, 0, 0, 1, 0, 71, 8000, 1, 1, 0, U},
      {116, -1, 0, 0, 1, 0, 69, 7750, -1, -1, 0, A},
      {127, 0, 0, 0, 0, 0, 71, 7750, -1, -1, 0, U},
      {128, 0, 0, 0, 0, 0, 69, 7750, -1, -1, 0, U},
      {129, 0, 0, 0, 0, 1, 70, 7750, -1, -1, 0, U},
      {131, 1, 0, 0, 0, 0, 69, 7750, 0, 0, 0, C},
      {131, -1, 0, 0, 0, 0, 71, 8000, -1, -1, 0, A},
      {132, 1, 0, 0, 0, 0, 69, 8000, 0, 0, 0, C},
      {132, -1, 0, 0, 0, 0, 71, 7750, -1, -1, 0, A},
      {133, 1, 0, 0, 1, 2, 69, 8000, 1, 1, 0, U},
      {133, -1, 0, 0, 1, 2, 71, 8000, -1, -1, 0, A},
      {134, 1, 0, 0, 0, 2, 69, 7750, 1, 1, 0, U},
      {134, -1, 0, 0, 0, 2, 71, 8000, -1, 0, 0, A},
      {135, 1, 0, 0, 0, 0, 69, 7000, 1, 1, 0, U},
      {135, -1, 0, 0, 0, 0, 71, 8000, -1, -1, 0, A},
      {136, 1, 0, 0, 0, 0, 71, 7750, 1, 1, 0, U},
      {136, -1, 0, 0, 0, 0, 69, 8000, -1, -1, 0, A},
      {137, 1, 0, 0, 0, 0, 71, 7750, 1, 1, 0, C},
      {137, -1, 0, 0, 0, 0, 69, 8000, -1, -1, 0, A},
      {138, 1, 0, 0, 0, 0, 71, 4000, 1, 1, 0, C},
      {138, -1, 0, 0, 0, 0, 69, 8000, -1, -1, 0, A},
      {139, 1, 0, 0, 0, 0, 71, 7750, 1, 1, 0, C},
      {139, -1, 0, 0, 0, 0, 69, 8000, -1, -1, 0, A},
      {140, 1, 0, 0, 0, 0, 71, 10000, 1, 1, 0, U},
      {140, -1, 0, 0, 0, 0, 69, 8000, -1, -1, 0, U},
      {141, 1, 0, 0, 0, 0, 69, 10000, 1, 1, 0, U},
      {141, -1, 0, 0, 0, 0, 71, 8000, -1, -1, 0, U},
      {142, 1, 0, 0, 0, 0, 69, 10000, 1, 1, 0, U},
      {142, -1, 0, 0, 0, 0, 69, 8000, -1, -1, 0, U},
      {143, 1, 0, 0, 0, 0, 71, 7750, 1, 1, 0, C},
      {143, -1, 0, 0, 0, 0, 69, 8000, -1, -1, 0, A},
      {144, 1, 0, 0, 0, 0, 69, 7000, 0, 0, 0, C},
      {144, -1, 0, 0, 0, 0, 71, 8000, -1, -1, 0, A},
      {145, 0, 0, 0, 0, 0, 69, 7750, -1, -1, 0, U},
      {146, 0, 0, 0, 0, 0, 70, 8250, 1, 1, 0, U},
      {147, 0, 0, 0, 0, 0, 70, 7750, -1, -1, 0, U},
      {148, 0, 0, -1, 0, 0, 71, 8250, 0, 0, 0, C},
      {149, 1, 0, 0, 0, 0, 80, 10000, 1, 1, 1, U},
      {149, -1, 0, 0, 0, 0, 69, 4000, -1, -1, -1, U},
      {151, 1, 0, 0, 0, 0, 71, 8250, 1, 1, 0, U},
      {151, -1, 0, 0, 0, 0, 69, 7750, -1, -1, 0, U},
      {152, 1, 0, 0, 0, 0, 71, 8250, 1, 1, 0, U},
      {152, -1, 0, 0, 0, 0, 69, 7750, -1, -1, 0, U},
  };
  for (const Row& r : rows) {
    Fresh();
    // Enough money that the scripts which ask for a price have something to take; the amounts
    // themselves are checked in the next test.
    g.gamBank = 1500;
    g.charRelationship[1][2] = g.charRelationship[2][1] = r.before;
    g.charGang[1] = r.userGang;
    g.charGang[2] = r.speakerGang;
    g.pAnger[2] = kElsewhere;
    const std::string what = std::to_string(r.promo) + (r.verdict > 0 ? " yes" : r.verdict < 0 ? " no" : "");
    Run(r.promo, r.verdict, r.param);
    EXPECT_EQ(g.charStat[1][1], r.rep) << what;
    EXPECT_EQ(g.pMind[1], r.mind) << what;
    EXPECT_EQ(Rel(2, 1), r.speakerToUser) << what;
    EXPECT_EQ(Rel(1, 2), r.userToSpeaker) << what;
    EXPECT_EQ(Rel(3, 1), r.thirdToUser) << what;
    EXPECT_EQ(g.pAnger[2], r.anger) << what;
  }
}

// Rows whose low and high are equal pin down a floor or a cut-off, the others bound a draw. From
// $1000 a share of $100 to $500 leaves $500 to $900.
TEST_F(InmateTalkTest, PricesMayLeaveADebtButNothingEverPaysTheUser) {
  struct Row {
    int promo, bank, low, high;  // the user's money after paying yes lies in [low, high]
    int step;                    // the price paid is a multiple of this
  };
  const Row rows[] = {
      {141, 120, 0, 100, 10},      // a price drawn above $120 is cut to $120
      {142, 60, -40, -40, 1},      // the $100 floor holds and leaves a debt
      {142, -30, -130, -130, 1},
      {135, 5, -5, -5, 1},         // the $10 floor likewise
      {136, 5, -5, -5, 1},
      {135, 0, -10, -10, 1},
      {136, 1000, 500, 900, 5},    // a tenth to a half, in fives
      {135, 1000, 500, 900, 5},
      {140, 500, 300, 480, 10},    // $20 to $200 in tens
      {140, 0, 0, 0, 1},           // a price of nothing pays nothing
      {134, -50, -50, -50, 1},     // all of nothing is nothing
      {149, -50, -50, -50, 1},
      {134, 700, 0, 0, 1},
  };
  for (const Row& r : rows) {
    for (int seed = 1; seed <= 12; ++seed) {
      Fresh();
      // Seeded after the rebuild, which replaces the generator along with the rest of the game.
      g.rng.Seed(seed);
      g.gamBank = r.bank;
      Run(r.promo, 1);
      const std::string what = std::to_string(r.promo) + " from $" + std::to_string(r.bank);
      EXPECT_GE(g.gamBank, r.low) << what;
      EXPECT_LE(g.gamBank, r.high) << what;
      // Checks the amount paid, not the balance left. A step of 1 is met by any sum, so those rows
      // rest on their bounds.
      EXPECT_EQ((r.bank - g.gamBank) % r.step, 0) << what;
    }
  }
}

// The sum named in the yes label is the sum paid, a demand made of a user with nothing included.
TEST_F(InmateTalkTest, TheShownPriceIsThePricePaid) {
  // With nothing in the bank, 135 still asks its $10 minimum: the label reads "Pay $10." and the
  // balance ends at -10, a difference of 10.
  struct Case { int promo, bank; const char* before; } cases[] = {
      {136, 1000, "Here's $"}, {135, 0, "Pay $"}, {142, 60, "Fix me for $"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.promo);
    Fresh();
    g.gamBank = c.bank;
    g.charPromoVariable[2] = 0;
    TriggerPromo(g, 2, 1, c.promo);
    std::string label;
    // The loop of Run written out again, because the label must be read while the choice is up,
    // before the answer moves the script on.
    for (int f = 0; f < 3000 && g.matchPromo != 0; ++f) {
      if (g.negStage == 1 && g.negVerdict == 0) {
        label = g.optionA;
        g.negVerdict = 1;
        g.promoTim = 1;
      }
      ManagePromos(g);
    }
    EXPECT_EQ(label, c.before + std::to_string(c.bank - g.gamBank) + ".");
  }
}

TEST_F(InmateTalkTest, GangsAnswerAsOne) {
  // Gang 1: the user and character 5; gang 2: the speaker and character 4.
  auto gangs = [&] {
    Fresh();
    g.charGang[1] = g.charGang[5] = 1;
    g.charGang[2] = g.charGang[4] = 2;
  };
  gangs();
  // Refusing a rival gang sets each member of the speaker's gang against each of the user's, so 4
  // turns on 5 although neither takes part in the talk.
  Run(110, -1);
  EXPECT_EQ(Rel(4, 1), -1);
  EXPECT_EQ(Rel(4, 5), -1) << "the speaker's gang turns on the user's whole gang";
  EXPECT_EQ(Rel(5, 4), 0) << "one way only";
  EXPECT_EQ(g.charGang[1], 1);

  gangs();
  // Two ties that the alliance must not lower: a partnership across the two gangs, and a
  // friendship inside the user's own gang, which the pairing of one gang with the other does not
  // reach.
  g.charRelationship[4][5] = g.charRelationship[5][4] = kPartner;
  g.charRelationship[1][5] = g.charRelationship[5][1] = kFriend;
  Run(133, 1);
  EXPECT_EQ(Rel(1, 4), 1);
  EXPECT_EQ(Rel(4, 1), 1);
  EXPECT_EQ(Rel(4, 5), kPartner) << "an alliance keeps partners partners";
  EXPECT_EQ(Rel(1, 5), kFriend) << "the user's own gang mates are left alone";

  gangs();
  // Unlike the alliance above, paying the gang its cut writes each member's view outright, so a
  // partner comes down to a friend.
  g.charRelationship[4][1] = kPartner;
  g.gamBank = 300;
  Run(134, 1);
  EXPECT_EQ(g.gamBank, 0);
  EXPECT_EQ(Rel(4, 1), kFriend) << "the whole gang counts the user a friend, a partner too";

  gangs();
  // Script 109 recruits a user who has no gang, so the user and character 5 are taken out of
  // theirs first.
  g.charGang[1] = g.charGang[5] = 0;
  Run(109, -1);
  EXPECT_EQ(Rel(4, 1), -1);
  EXPECT_EQ(Rel(1, 4), 0);
}

TEST_F(InmateTalkTest, AnExpulsionPutsTheUserAndTheRecruitOutTogether) {
  // Character 4 stays behind as a member, the one who could be given the deserter script 129 when
  // the user leaves.
  g.charGang[1] = g.charGang[2] = g.charGang[3] = g.charGang[4] = 1;
  Run(130, 0, 3);
  EXPECT_EQ(g.charGang[1], 0);
  EXPECT_EQ(g.charGang[3], 0);
  EXPECT_EQ(Rel(1, 3), 1);
  EXPECT_EQ(Rel(3, 1), 1);
  EXPECT_EQ(g.pMind[1], kStartMind - 2500);
  EXPECT_NE(g.charPromo[4], 129) << "nobody calls the expelled deserters";
}

TEST_F(InmateTalkTest, ARecruitLetInAloneMayBringTheGangsObjection) {
  int objected = 0, accepted = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    Fresh();
    g.rng.Seed(seed);
    g.charGang[1] = g.charGang[4] = g.charGang[5] = 1;
    g.charPromo[5] = 101;
    // At 99 the recruit beats the user's 70 in each stat, so draws 1 to 4 object as well as 5 to
    // 8, and only a 0 lets it in quietly.
    for (int s = 1; s <= 4; ++s) g.charStat[2][s] = 99;
    Run(116, 1);
    ASSERT_EQ(g.charGang[2], 1);
    if (g.charPromo[4] == 130) {
      ++objected;
      EXPECT_EQ(g.charPromoVariable[4], 2) << "about the recruit";
    } else {
      ++accepted;
    }
    EXPECT_EQ(g.charPromo[5], 101) << "a member already waiting to speak keeps its own";
    // Neither the user nor the recruit may be queued to expel itself.
    EXPECT_NE(g.charPromo[1], 130);
    EXPECT_NE(g.charPromo[2], 130);
  }
  EXPECT_GT(objected, 0);
  EXPECT_GT(accepted, 0) << "a draw of 0 never objects";

  // A recruit weaker than the user in every stat is objected to only on draws of 5 to 8.
  int weakObjected = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    Fresh();
    g.rng.Seed(seed);
    g.charGang[1] = g.charGang[4] = 1;
    // At 50 against 70 the recruit fails the comparison on draws 1 to 4, which now end without an
    // objection. That leaves four draws of the nine instead of eight.
    for (int s = 1; s <= 4; ++s) g.charStat[2][s] = 50;
    Run(116, 1);
    if (g.charPromo[4] == 130) ++weakObjected;
  }
  EXPECT_LT(weakObjected, objected);
}

TEST_F(InmateTalkTest, BlocksClaimTheUsersMoney) {
  // Characters 1 and 3 live in block 1, the speaker and 4 in block 2.
  auto blocks = [&] {
    Fresh();
    g.gamBank = 5000;
    g.charHome[2] = g.charHome[4] = 2;
    // A partnership across the blocks shows the difference between the answers: it survives a yes
    // and breaks on a no.
    g.charRelationship[4][1] = g.charRelationship[1][4] = kPartner;
  };
  blocks();
  Run(150, 1);
  EXPECT_EQ(g.gamBank, 0);
  EXPECT_EQ(g.charStat[1][1], 80);
  EXPECT_EQ(Rel(4, 1), kPartner) << "a partner in the speaker's block stays a partner";
  EXPECT_EQ(Rel(2, 1), 1);
  EXPECT_EQ(Rel(3, 1), -1) << "the user's own block turns on it";
  EXPECT_EQ(Rel(1, 1), 0) << "nobody's view of themself is written";

  blocks();
  Run(150, -1);
  EXPECT_EQ(g.gamBank, 5000);
  EXPECT_EQ(Rel(2, 3), -1) << "war between the blocks";
  EXPECT_EQ(Rel(4, 1), -1);
  EXPECT_EQ(g.pMind[1], kStartMind / 2);

  Fresh();
  // Script 149 speaks for the whole roster, so a refusal turns everybody but the user against the
  // user, whatever their block.
  Run(149, -1);
  for (int c = 2; c <= g.no_chars; ++c) EXPECT_EQ(Rel(c, 1), -1) << c;
  EXPECT_EQ(Rel(1, 1), 0);
}

TEST_F(InmateTalkTest, WardensRaiseWarrantsOnTheirOwnDraws) {
  struct Row {
    int promo, verdict, param;
    bool warden;
    int crime, variable;  // the warrant a successful draw raises, 0 none
  };
  const Row rows[] = {
      {105, 0, 3, false, 13, 3},
      {125, 0, 0, true, 19, 1},
      {126, 0, 0, true, 19, -1},
      {125, 0, 0, false, 0, 0},
      {131, -1, 0, true, 1, 0},
      {132, -1, 0, true, 1, 0},
      {131, -1, 0, false, 0, 0},
  };
  // Whether a warrant comes is a draw, so each row runs over twenty seeds: any warrant raised must
  // be the row's crime, and at least one must come unless the row expects none.
  for (const Row& r : rows) {
    int raised = 0;
    for (int seed = 1; seed <= 20; ++seed) {
      Fresh();
      g.rng.Seed(seed);
      // The role is kept for the player on stage and for the roster character, and both are set so
      // that they agree.
      if (r.warden) g.pRole[2] = g.charRole[2] = kRoleWarden;
      Run(r.promo, r.verdict, r.param);
      if (g.gamWarrant == 0) continue;
      ++raised;
      EXPECT_EQ(g.gamWarrant, r.crime) << r.promo;
      EXPECT_EQ(g.gamWarrantVariable, r.variable) << r.promo;
    }
    // The assertion macro expands to a complete statement with its own else, so the else below
    // belongs to the test of the crime.
    if (r.crime != 0) EXPECT_GT(raised, 0) << r.promo;
    else EXPECT_EQ(raised, 0) << r.promo;
  }
  // A murder seen while murder already stands is serial murder.
  int serial = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    Fresh();
    g.rng.Seed(seed);
    // With murder already standing, an unsuccessful draw leaves the warrant as it was, so only
    // changed warrants are counted.
    g.gamWarrant = kCrimeMurder;
    Run(105, 0, 3);
    if (g.gamWarrant != kCrimeMurder) {
      ++serial;
      EXPECT_EQ(g.gamWarrant, kCrimeSerialMurder);
    }
  }
  EXPECT_GT(serial, 0);
}

TEST_F(InmateTalkTest, JoiningAGangRisksConspiracy) {
  int raised = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    Fresh();
    g.rng.Seed(seed);
    // The warrant's variable is the gang joined, hence the 2 expected for it below.
    g.charGang[2] = 2;
    Run(109, 1);
    ASSERT_EQ(g.charGang[1], 2);
    if (g.gamWarrant != 0) {
      ++raised;
      EXPECT_EQ(g.gamWarrant, 2);
      EXPECT_EQ(g.gamWarrantVariable, 2);
    }
  }
  EXPECT_GT(raised, 0);
  // One in twenty over 200 seeds is about 10, so 40 leaves a wide margin.
  EXPECT_LT(raised, 40) << "one time in twenty";
}

TEST_F(InmateTalkTest, AMovedCellMateNamesItsNewCell) {
  std::string said;
  g.charPromoVariable[2] = 0;
  TriggerPromo(g, 2, 1, 117);
  for (int f = 0; f < 500 && g.matchPromo != 0; ++f) {
    ManagePromos(g);
    // Keeps the first second line that appears; the script sets it again on later frames.
    if (said.empty()) said = g.promoLineB;
  }
  ASSERT_GE(g.charHome[2], 1);
  ASSERT_LE(g.charHome[2], 4);
  ASSERT_GE(g.charCell[2], 1);
  ASSERT_LE(g.charCell[2], 12);
  const std::string cell = (g.charCell[2] < 10 ? "0" : "") + std::to_string(g.charCell[2]);
  // Searching backwards from position 0 can only match at the start, which makes this a prefix
  // test. A cell 7 must read "Cell 07, "; the block name after the comma is not checked.
  EXPECT_EQ(said.rfind("Cell " + cell + ", ", 0), 0u) << said;
}

TEST_F(InmateTalkTest, SteroidsBuildTheBodyAtTheHealthsCost) {
  g.gamBank = 1000;
  // Ten more points from 95 would make 105, so this start exercises the limit of 99.
  g.charStat[1][2] = 95;
  g.charScale[1][2] = 100;
  const int before = g.charScale[1][2];
  Run(140, 1);
  EXPECT_EQ(g.charStat[1][2], 99) << "strength stops at its top";
  EXPECT_EQ(g.charStat[1][3], 69);
  EXPECT_GE(g.charStat[1][4], 79);
  EXPECT_EQ(g.pHealth[1], 4000);
  EXPECT_GT(g.charScale[1][2], before);
}

TEST_F(InmateTalkTest, CuresMendHealthInjuryAndMorale) {
  for (int promo : {141, 142}) {
    Fresh();
    g.gamBank = 400;
    g.pHealth[1] = 3000;
    g.pInjured[1] = 2;
    Run(promo, 1);
    EXPECT_EQ(g.pHealth[1], 10000) << promo;
    EXPECT_EQ(g.pInjured[1], 0) << promo;
    EXPECT_LT(g.gamBank, 400) << promo;
  }
}

TEST_F(InmateTalkTest, CopiedClothesKeepTheWearersHead) {
  for (int promo : {151, 152}) {
    Fresh();
    // The wearer is the one whose clothes change: the user in 151, the speaker in 152. Taking it
    // from 3 gives the other of the two.
    const int wearer = promo == 151 ? 1 : 2, model = 3 - wearer;
    // The shoe stands for the outfit, slot 3 for the head and slot 14 for the hair. Wearer and
    // model differ in each, so a copied slot can be told from a kept one.
    g.charLimb[model][1][kSlotShoe] = 7;
    g.charLimb[wearer][1][kSlotShoe] = 3;
    g.charLimb[wearer][1][3] = 11;
    g.charLimb[model][1][3] = 12;
    g.charLimb[wearer][1][14] = 21;
    g.charLimb[model][1][14] = 22;
    Run(promo, 1);
    EXPECT_EQ(g.charLimb[wearer][1][kSlotShoe], 7) << promo << " the outfit comes across";
    EXPECT_EQ(g.charLimb[wearer][1][3], 11) << promo << " the head stays";
    EXPECT_EQ(g.charLimb[wearer][1][14], 21) << promo << " the hair stays";

    Fresh();
    g.charLimb[model][1][kSlotShoe] = 7;
    g.charLimb[wearer][1][kSlotShoe] = 3;
    Run(promo, -1);
    EXPECT_EQ(g.charLimb[wearer][1][kSlotShoe], 3) << promo << " no copies nothing";
  }
}

TEST_F(InmateTalkTest, ASideTakerTurnsOnTheThirdPartyOnlyWhenItIsHere) {
  Run(122, 0, 3);
  EXPECT_EQ(Rel(2, 1), 1);
  EXPECT_EQ(Rel(3, 1), -1);
  EXPECT_EQ(g.pAnger[2], 3);

  Fresh();
  // Character 4 is not on stage, so the speaker has no player to be angry with and the anger ends
  // at 0.
  Run(122, 0, 4);
  EXPECT_EQ(Rel(4, 1), -1) << "an absent third party's feelings still change";
  EXPECT_EQ(g.pAnger[2], 0);
}

TEST_F(InmateTalkTest, NobodyIsTheirOwnFriend) {
  // Called directly, since no script sets out to relate a character to itself.
  ChangeRelationship(g, 2, 2, 1);
  EXPECT_EQ(Rel(2, 2), 0);
}

}  // namespace
