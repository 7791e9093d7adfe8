/*
 * Runs repeated searches by one computer player toward the user and checks how often a given
 * conversation ends up pending. The fixture lays out a quiet scene, a case changes the fields its
 * row reads, and Share calls FindPromos over and over and returns the fraction of searches that
 * left the wanted number. Because the draws are random, possible offers are held to a band around
 * their odds and impossible ones to exactly zero. A scene in a cell needs MeasureCells after the
 * block is chosen and before the first search.
 */
#include "animation/conversation_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "conversations/conversations.h"
#include "players/status_test_fixture.h"
#include "world/cells.h"

namespace {

constexpr int kUser = 1, kSpeaker = 2;

// Player 1 the user (character 1), player 2 the character deciding what to say (character 2),
// standing apart in the Main Hall at noon on day 3, neither of them holding, carrying or owing
// anything, with no cash. The scene holds `n` players; the rest stand far off.
struct OpeningTest : StatusTest {
  void SetUp() override {
    StatusTest::SetUp();
    g.gamLocation = 12;
    g.gamDay = 3;
    g.gamSentence = 40;
    // An empty bank shuts the rows that ask for money, among them 134 to 136, 140 to 142, 149, 150
    // and 516, so a case has to open them itself.
    g.gamBank = 0;
    g.no_chars = 40;
    for (int c = 1; c <= g.no_chars; ++c) {
      g.charRole[c] = kRoleInmate;
      g.charLocation[c] = g.gamLocation;
      g.charHome[c] = 1 + c % 4;
      g.charCell[c] = 1 + c % 12;
      g.charCrime[c] = 9;
      for (int s = 1; s <= 4; ++s) g.charStat[c][s] = 70;
    }
    g.charHome[1] = g.charHome[2] = 1;
    g.charCell[1] = 1;
    // Same block but different cells: the two are not cellmates, and cell 2, where InCell puts the
    // user, belongs to the speaker when the block is 1.
    g.charCell[2] = 2;
    // Two different bodies, so the outfit rows wait for a case that asks for them.
    g.charLimb[1][1][2] = g.charLimb[2][1][2] = 4;
    // Costume 1 makes Body read the slot just set to 4 for both characters. Rows 151 and 152 need
    // the two bodies to differ, so they stay out.
    g.pCostume[1] = g.pCostume[2] = 1;
    g.pX[kUser] = 600;
    g.pX[kSpeaker] = 900;
    g.pDir[kSpeaker] = -1;
    g.screenWidth = 1200;
  }
  void Fresh() {
    // The game is rebuilt in the storage it already occupies, so its address does not change
    // between cases, and no field set by one case reaches the next.
    std::destroy_at(game.get());
    std::construct_at(game.get(), platform);
    SetUp();
  }
  void Near() {
    // 60 across at equal depth is inside both the near limits of 100 and 25 and the wider 125 and
    // 50 of the seat and bed rows. The speaker ends up on the user's right, so direction 1 faces
    // it.
    g.pX[kSpeaker] = g.pX[kUser] + 60;
    g.pGround[kSpeaker] = g.pY[kSpeaker] = g.pGround[kUser];
  }
  // The user stands in cell 2 of block `block` at depth `ground`, the speaker outside it in sight.
  void InCell(int block, double ground) {
    g.gamLocation = block;
    g.pX[kUser] = 504;
    g.pGround[kUser] = ground;
    g.pX[kSpeaker] = 650;
  }
  void Rel(int value) { g.charRelationship[2][1] = value; }
  void Gangs(int speaker, int user) {
    g.charGang[2] = speaker;
    g.charGang[1] = user;
  }
  // A scene weapon of type `type` (stock id 40 + slot) in player p's hand.
  void Arm(int p, int slot, int type) {
    g.no_weaps = std::max(g.no_weaps, slot);
    g.weapType[slot] = type;
    g.weapStockID[slot] = 40 + slot;
    g.pHolding[p] = slot;
  }

  // How often one search by the speaker leaves `promo` pending, over `tries` fresh searches.
  double Share(int promo, int tries) {
    int taken = 0;
    const int anger = g.pAnger[kSpeaker], agenda = g.pAgenda[kSpeaker];
    for (int t = 0; t < tries; ++t) {
      // A conversation left pending by the previous try would stand in the way of this one's
      // offers.
      g.charPromo[2] = g.charPromoVariable[2] = 0;
      // A search can turn the speaker on the user even when no offer is taken, and several rows
      // ask for calm, so each try starts from the mood the case set up.
      g.pAnger[kSpeaker] = anger;
      g.pAgenda[kSpeaker] = agenda;
      FindPromos(g, kSpeaker, kUser);
      // Only the conversation left at the end counts. A row beaten by an earlier one scores
      // nothing, which is why the odds for 190 are multiplied by the chance that 143 was not
      // taken.
      taken += g.charPromo[2] == promo;
    }
    return static_cast<double>(taken) / tries;
  }
};

TEST_F(OpeningTest, EachOpeningIsOfferedAtItsOddsWhereItsConditionsHold) {
  using Setup = std::function<void(OpeningTest&, Game&)>;
  struct Case {
    const char* what;
    // The player count divides most chances, so 40 players make rare offers common enough to
    // count. Cases with 3 use rows whose chance is a fixed 1.
    int players, promo;
    Setup setup;
    // The figures give the two end values of a draw half the weight of those between. An offer at
    // 1000 / 40 = 25 is therefore expected 1 time in 50, and drawing 0 or 1 from 0 to 250 has odds
    // of 1.5 in 250.
    double odds;  // of one search; 0 for never
  };
  const Case cases[] = {
      {"a warden sees an inmate in a cell not his own: 313, 1 in 2", 3, 313,
       [](OpeningTest& t, Game& g) {
         g.pRole[kSpeaker] = kRoleWarden;
         t.InCell(3, 200);
       },
       0.5},
      {"the same at the bars of the cell provokes nobody", 3, 313,
       [](OpeningTest& t, Game& g) {
         g.pRole[kSpeaker] = kRoleWarden;
         // Depth 260 lies between 255 and 515, the strip in front of the cells, where ForeignCell
         // reports no cell at all.
         t.InCell(3, 260);
       },
       0},
      {"a friend in uniform lets it pass", 3, 313,
       [](OpeningTest& t, Game& g) {
         g.pRole[kSpeaker] = kRoleWarden;
         t.InCell(3, 200);
         t.Rel(1);
       },
       0},
      {"the owner of the cell, outside it: 108, 1 in 2", 3, 108, [](OpeningTest& t, Game&) { t.InCell(1, 200); }, 0.5},
      {"urinating facing a neighbour: 125, 1 in 2", 3, 125,
       [](OpeningTest& t, Game& g) {
         t.Near();
         g.pDir[kUser] = 1;
         g.pToiletTim[kUser] = 5;
       },
       0.5},
      {"urinating with the back turned is not 126", 3, 126,
       [](OpeningTest& t, Game& g) {
         t.Near();
         g.pDir[kUser] = -1;
         g.pToiletTim[kUser] = 5;
       },
       0},
      {"defecating with the back turned: 126", 3, 126,
       [](OpeningTest& t, Game& g) {
         t.Near();
         g.pDir[kUser] = -1;
         g.pToiletTim[kUser] = -5;
       },
       0.5},
      {"that is my seat: 132 at 1000/n", 40, 132,
       [](OpeningTest& t, Game& g) {
         t.Near();
         g.no_items = 1;
         g.pSeat[kUser] = 1;
       },
       1.0 / 50},
      {"a friend minds the seat ten times less", 40, 132,
       [](OpeningTest& t, Game& g) {
         t.Near();
         t.Rel(1);
         g.no_items = 1;
         g.pSeat[kUser] = 1;
       },
       1.0 / 500},
      {"may I have that weapon, near: 143 at 1000 x 5/n", 40, 143,
       [](OpeningTest& t, Game&) {
         t.Near();
         t.Arm(kUser, 1, 21);
       },
       1.0 / 250},
      {"an inmate asks for a knife", 40, 143,
       [](OpeningTest& t, Game&) {
         t.Near();
         t.Arm(kUser, 1, 18);
       },
       1.0 / 250},
      {"a warden never asks for a knife", 40, 143,
       [](OpeningTest& t, Game& g) {
         t.Near();
         t.Arm(kUser, 1, 18);
         g.pRole[kSpeaker] = kRoleWarden;
       },
       0},
      {"a warden never offers to buy one", 40, 190,
       [](OpeningTest& t, Game& g) {
         t.Near();
         t.Arm(kUser, 1, 18);
         g.pRole[kSpeaker] = kRoleWarden;
       },
       0},
      {"offers to buy it, after 143 had its chance", 40, 190,
       [](OpeningTest& t, Game&) {
         t.Near();
         t.Arm(kUser, 1, 21);
       },
       (1 - 1.0 / 250) / 50},
      {"the fund-raising mission halves the buyer's odds", 40, 190,
       [](OpeningTest& t, Game& g) {
         t.Near();
         t.Arm(kUser, 1, 21);
         // The halved figure is 500 / 40, cut to 12, which gives about 1 in 24; the band around 1
         // in 25 absorbs the rounding.
         g.gamMission = 13;
       },
       (1 - 1.0 / 250) / 25},
      {"sells its own weapon to a user who can pay: 191", 40, 191,
       [](OpeningTest& t, Game& g) {
         t.Near();
         t.Arm(kSpeaker, 1, 21);
         g.weapCost[21] = 20;
         // Exactly the price: the row accepts a bank equal to the cost, and the next case, one
         // short, pins the other side of the limit.
         g.gamBank = 20;
       },
       1.0 / 250},
      {"not to a user who cannot", 40, 191,
       [](OpeningTest& t, Game& g) {
         t.Near();
         t.Arm(kSpeaker, 1, 21);
         g.weapCost[21] = 20;
         g.gamBank = 19;
       },
       0},
      {"an enemy demands the weapon: 144", 40, 144,
       [](OpeningTest& t, Game&) {
         t.Near();
         // Hostility also shuts 143 and 190, which need a relationship of at least 0, so neither
         // can take the search before 144.
         t.Rel(-1);
         t.Arm(kUser, 1, 21);
       },
       1.0 / 500},
      {"a sneer at prayer: 138 at 5000/n", 40, 138, [](OpeningTest&, Game& g) { g.pAnim[kUser] = 107; }, 1.0 / 250},
      {"a sneer at the reader: 137 at 10000/n", 40, 137,
       [](OpeningTest& t, Game& g) {
         t.Arm(kUser, 1, 21);
         // The pose may show in either the whole-body frame or the upper-body frame; this case
         // covers the upper one.
         g.pUpperFrame[kUser] = 1055;
       },
       1.0 / 500},
      {"in the Hospital, 142 treats an injury at 11 in 250", 40, 142,
       [](OpeningTest&, Game& g) {
         g.gamLocation = 11;
         // The medicine rows need more than 50, so 51 is the least that opens them. They share one
         // draw, and 142 owns the eleven values from 2 to 12.
         g.gamBank = 51;
         g.pInjured[kUser] = 2;
       },
       11.0 / 250},
      {"elsewhere ten times less", 40, 142,
       [](OpeningTest&, Game& g) {
         g.gamBank = 51;
         g.pInjured[kUser] = 2;
       },
       11.0 / 2500},
      {"the release for a served sentence: 316 on 2-100 of 250", 40, 316,
       [](OpeningTest&, Game& g) {
         g.pRole[kSpeaker] = kRoleWarden;
         // Day 3 is past a sentence of 2, so it counts as served. One draw from 0 to 250 then
         // decides between 319 on 0 or 1 and 316 on 2 to 100.
         g.gamSentence = 2;
       },
       99.0 / 250},
      {"the job offer on the rarest draws: 319", 40, 319,
       [](OpeningTest&, Game& g) {
         g.pRole[kSpeaker] = kRoleWarden;
         g.gamSentence = 2;
       },
       1.5 / 250},
      {"no release before the sentence is served", 40, 316,
       [](OpeningTest&, Game& g) { g.pRole[kSpeaker] = kRoleWarden; }, 0},
      {"a civilian gets only the job offer", 40, 319,
       [](OpeningTest&, Game& g) {
         g.pRole[kSpeaker] = kRoleWarden;
         g.pRole[kUser] = kRoleCivilian;
       },
       1.5 / 250},
      {"the mission reminder, only from the client: 570 at 1000/n", 40, 570,
       [](OpeningTest&, Game& g) {
         g.gamMission = 3;
         g.missionClient = 2;
         g.missionDeadline = 20;
       },
       1.0 / 50},
      {"never in the deadline hour", 40, 570,
       [](OpeningTest&, Game& g) {
         g.gamMission = 3;
         g.missionClient = 2;
         g.missionDeadline = g.gamHours;
       },
       0},
      {"never from another", 40, 570,
       [](OpeningTest&, Game& g) {
         g.gamMission = 3;
         g.missionClient = 5;
         g.missionDeadline = 20;
       },
       0},
      {"never while the fight runs", 40, 570,
       [](OpeningTest&, Game& g) {
         g.gamMission = 16;
         g.missionClient = 2;
         g.missionDeadline = 20;
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    g.no_plays = c.players;
    // The extra players raise the divisor; at 5000 they stand well away from the speaker and the
    // user.
    for (int p = 3; p <= c.players; ++p) {
      g.pChar[p] = p;
      g.pX[p] = 5000;
    }
    c.setup(*this, g);
    // This must follow the setup, since the setup picks the block whose cells are measured.
    if (g.gamLocation <= 4) {
      g.no_cells = 12;
      MeasureCells(g);
    }
    // Aims at about 80 hits, so that chance alone seldom leaves the band: odds of 1 in 50 get 4000
    // searches. The floor of 400 serves the 1 in 2 cases.
    const int tries = c.odds > 0 ? std::clamp(static_cast<int>(80 / c.odds), 400, 60000) : 20000;
    const double share = Share(c.promo, tries);
    if (c.odds == 0) {
      EXPECT_EQ(share, 0);
    } else {
      EXPECT_GT(share, c.odds * 0.6);
      EXPECT_LT(share, c.odds * 1.5);
    }
  }
}

TEST_F(OpeningTest, ATakenOfferEndsTheSearchAndARefusedOneLetsItGoOn) {
  g.no_plays = 3;
  InCell(3, 200);
  g.no_cells = 12;
  MeasureCells(g);
  g.pRole[kSpeaker] = kRoleWarden;
  int taken313 = 0, other = 0;
  for (int t = 0; t < 400; ++t) {
    g.charPromo[2] = 0;
    // Without this reset, anger left from the first search would satisfy the check below on every
    // later one.
    g.pAnger[kSpeaker] = 0;
    FindPromos(g, kSpeaker, kUser);
    EXPECT_EQ(g.pAnger[kSpeaker], kUser) << "the warden turns on the user first";
    if (g.charPromo[2] == 313) {
      ++taken313;
      // The parameter is the cell number on top of 1000, so cell 2 is carried as 1002.
      EXPECT_EQ(g.charPromoVariable[2], 1000 + InsideCell(g, g.pX[kUser], g.pGround[kUser]));
    }
  }
  EXPECT_GT(taken313, 150);
  // Once 313 has started it is refused for twelve hours, and the later rows get their turn.
  g.promoUsed[313] = EncodedTime(g);
  g.pSeat[kUser] = 1;
  g.no_items = 1;
  g.pX[kSpeaker] = g.pX[kUser] + 60;
  g.pGround[kSpeaker] = g.pGround[kUser];
  // With 3 players the seat row's chance is 1000 / 3 = 333, about 1 in 666, or some six hits in
  // 4000 searches. It does not ask for calm, so the warden's lasting anger does not shut it.
  for (int t = 0; t < 4000; ++t) {
    g.charPromo[2] = 0;
    FindPromos(g, kSpeaker, kUser);
    EXPECT_NE(g.charPromo[2], 313);
    other += g.charPromo[2] == 132;
  }
  EXPECT_GT(other, 0);
}

TEST_F(OpeningTest, TheMoneyRowsScaleWithTheCrowd) {
  // Offer(134, 0, 100000 / n) is taken 1 time in 20000 with 10 players and 1 in 40000 with 5; the
  // same rule gives 1 in 5000 with 40 and 1 in 10000 with 20, which a test can count in fewer
  // searches. Measured on the loan (136, same odds), which asks nothing of gangs.
  g.gamBank = 500;
  struct Case { int players; double odds; } cases[] = {{40, 1.0 / 5000}, {20, 1.0 / 10000}};
  for (const Case& c : cases) {
    g.no_plays = c.players;
    for (int p = 3; p <= c.players; ++p) {
      g.pChar[p] = p;
      g.pX[p] = 5000;
    }
    // About 100 hits are expected in each case, from 500000 searches with 40 players and 1000000
    // with 20.
    const double share = Share(136, static_cast<int>(100 / c.odds));
    EXPECT_GT(share, c.odds * 0.65) << c.players;
    EXPECT_LT(share, c.odds * 1.4) << c.players;
  }
}

TEST_F(OpeningTest, StrengthOfNinetyShutsOutTheBoosterWhateverTheAgility) {
  g.no_plays = 3;
  g.gamLocation = 11;
  g.gamBank = 51;
  g.charStat[1][2] = 90;
  g.charStat[1][4] = 50;
  EXPECT_EQ(Share(140, 40000), 0);
  // One point under the limit opens the row, showing that strength alone had shut it. It needs a 0
  // from a draw up to 10000 / 3 = 3333, so about six hits are expected.
  g.charStat[1][2] = 89;
  EXPECT_GT(Share(140, 40000), 0);
}

}  // namespace
