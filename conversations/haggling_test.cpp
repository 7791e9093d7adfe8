#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conversations/conversation_test_cast.h"
#include "conversations/conversations.h"
#include "players/status_test_fixture.h"

namespace {

constexpr int kMind = 5000;
constexpr int kStock = 7;  // the stock id of the object haggled over
constexpr int kKnife = 3;  // its type

// Player 1 the user, player 2 the computer inmate who haggles, player 3 an onlooker; one
// scene weapon, a knife of stock id 7, held by the user (190) or the speaker (191).
struct HaggleTest : StatusTest {
  void SetUp() override {
    StatusTest::SetUp();
    CastSixInmates(g);
    g.weapName[kKnife] = "Knife";
    g.no_weaps = 1;
    g.weapType[1] = kKnife;
    g.weapStockID[1] = kStock;
    g.stock_weapType[kStock] = kKnife;
    g.pMind[1] = kMind;
    g.gamBank = 1000;
    g.pX[2] = g.pX[1] + 60;
  }
  void Fresh() {
    std::destroy_at(game.get());
    std::construct_at(game.get(), platform);
    SetUp();
  }
  void Give(int p) {
    g.pHolding[p] = 1;
    g.weapHolder[1] = p;
  }
  // Starts `promo` over a knife of list price `cost`; runs until the choice opens.
  void Open(int promo, int cost) {
    g.weapCost[kKnife] = cost;
    Give(promo == 190 ? 1 : 2);
    g.charPromoVariable[2] = 1000 + kStock;
    TriggerPromo(g, 2, 1, promo);
    for (int f = 0; f < 400 && g.negStage != 1 && g.matchPromo != 0; ++f) ManagePromos(g);
  }
  // Answers each choice from `answers` (the last repeats) until the haggle ends; the offers put
  // to the user in order.
  std::vector<int> Haggle(const std::vector<int>& answers) {
    std::vector<int> offers;
    for (int f = 0; f < 5000 && g.matchPromo != 0; ++f) {
      if (g.negStage == 1 && g.negVerdict == 0) {
        offers.push_back(g.negPayOff);
        g.negVerdict = answers[std::min(offers.size(), answers.size()) - 1];
        g.promoTim = 1;
      }
      ManagePromos(g);
    }
    EXPECT_EQ(g.matchPromo, 0) << "the haggle ends";
    return offers;
  }
};

TEST_F(HaggleTest, FirstOffersLieInTheirBandsAroundTheListPrice) {
  struct Row {
    int promo, cost, low, high;
  };
  for (const Row& r : {Row{190, 10, 3, 7}, Row{191, 250, 188, 375}, Row{190, 250, 63, 187}, Row{191, 10, 8, 15}}) {
    int lowest = 1 << 30, highest = 0;
    for (int seed = 1; seed <= 200; ++seed) {
      Fresh();
      g.rng.Seed(seed);
      Open(r.promo, r.cost);
      ASSERT_EQ(g.negStage, 1);
      lowest = std::min(lowest, g.negPayOff);
      highest = std::max(highest, g.negPayOff);
    }
    EXPECT_GE(lowest, r.low) << r.promo << " at " << r.cost;
    EXPECT_LE(highest, r.high) << r.promo << " at " << r.cost;
    EXPECT_LE(lowest, r.low + (r.high - r.low) / 5) << "the band is used";
    EXPECT_GE(highest, r.high - (r.high - r.low) / 5) << "the band is used";
  }
}

TEST_F(HaggleTest, RefusalsBringCounterOffersUntilPatienceRunsOutThenAWalkAway) {
  int noCounter[2] = {0, 0};
  constexpr int kSeeds = 240;
  for (int promo : {190, 191}) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
      Fresh();
      g.rng.Seed(seed);
      Open(promo, 100);
      const int chances = g.negChances;
      const std::vector<int> offers = Haggle({-1});
      const std::string what = std::to_string(promo) + " seed " + std::to_string(seed);
      ASSERT_EQ(static_cast<int>(offers.size()), 1 + std::max(chances, 0)) << what;
      for (size_t k = 1; k < offers.size(); ++k) {
        if (promo == 190) EXPECT_GT(offers[k], offers[k - 1]) << what;
        else EXPECT_LT(offers[k], offers[k - 1]) << what;
      }
      noCounter[promo - 190] += offers.size() == 1;
      EXPECT_EQ(g.charRelationship[2][1], -1) << what << " walks away an enemy";
      EXPECT_EQ(g.pMind[1], kMind - 250) << what;
      EXPECT_EQ(g.gamBank, 1000) << what;
      EXPECT_EQ(g.pHolding[promo == 190 ? 1 : 2], 1) << what << " nothing changes hands";
    }
  }
  EXPECT_NEAR(noCounter[0], kSeeds * 3 / 10.0, kSeeds * 0.1) << "190 gives up at once 3 times in 10";
  EXPECT_NEAR(noCounter[1], kSeeds * 5 / 12.0, kSeeds * 0.1) << "191 gives up at once 5 times in 12";
}

TEST_F(HaggleTest, ADealAtTheLastOfferPaysItAndMakesFriends) {
  for (int promo : {190, 191}) {
    for (int seed = 1; seed <= 30; ++seed) {
      Fresh();
      g.rng.Seed(seed);
      Open(promo, 100);
      if (g.negChances < 1) continue;
      const std::vector<int> offers = Haggle({-1, 1});
      ASSERT_EQ(offers.size(), 2u);
      EXPECT_EQ(g.gamBank, 1000 + (promo == 190 ? offers[1] : -offers[1])) << promo;
      EXPECT_EQ(g.charRelationship[2][1], 1) << promo;
      EXPECT_EQ(g.pMind[1], kMind + 250) << promo;
    }
  }
}

TEST_F(HaggleTest, ACounterFromTheEdgesOfThePriceScale) {
  // A buyer's counter from $3 is always $4.
  for (int seed = 1; seed <= 40; ++seed) {
    Fresh();
    g.rng.Seed(seed);
    Open(190, 10);
    g.negPayOff = 3;
    g.negChances = 1;
    const std::vector<int> offers = Haggle({-1});
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[1], 4);
  }
  // A seller at $2 comes down to $1, and that is its last offer.
  Fresh();
  Open(191, 10);
  g.negPayOff = 2;
  g.negChances = 3;
  EXPECT_EQ(Haggle({-1}), (std::vector<int>{2, 1}));
}

TEST_F(HaggleTest, TheObjectChangesHandsByTheHolderBeingFreeToPassIt) {
  // A seller standing idle hands the knife over; the user does not have it yet.
  Open(191, 100);
  Haggle({1});
  EXPECT_EQ(g.pAnim[2], 45);
  EXPECT_EQ(g.pHolding[1], 0);

  // A seller busy in another animation lets it fall, and the user has it at once.
  Fresh();
  Open(191, 100);
  g.pAnim[2] = 2;
  g.gamBank = 0;
  const std::vector<int> offers = Haggle({1});
  EXPECT_EQ(g.pHolding[1], 1);
  EXPECT_EQ(g.pHolding[2], 0);
  EXPECT_EQ(g.gamBank, -offers[0]) << "a deal may run the user into debt";

  // The user let go of it before saying yes: still paid, and the buyer picks it up at once.
  Fresh();
  Open(190, 100);
  g.pHolding[1] = 0;
  g.weapHolder[1] = 0;
  const std::vector<int> bought = Haggle({1});
  EXPECT_EQ(g.gamBank, 1000 + bought[0]);
  EXPECT_EQ(g.pHolding[2], 1);
}

TEST_F(HaggleTest, AnUnfriendlyWardenWatchingMayCallItDealing) {
  int raised = 0;
  for (int seed = 1; seed <= 30; ++seed) {
    Fresh();
    g.rng.Seed(seed);
    g.pRole[3] = g.charRole[3] = kRoleWarden;
    Open(191, 100);
    Haggle({1});
    if (g.gamWarrant == 0) continue;
    ++raised;
    EXPECT_EQ(g.gamWarrant, 17);
    EXPECT_EQ(g.gamWarrantVariable, kStock);
  }
  EXPECT_GT(raised, 0);
  EXPECT_LT(raised, 30);
  // A graver warrant stands.
  Fresh();
  g.pRole[3] = g.charRole[3] = kRoleWarden;
  g.gamWarrant = 7;
  for (int seed = 1; seed <= 10; ++seed) {
    g.rng.Seed(seed);
    Open(191, 100);
    Haggle({1});
    EXPECT_EQ(g.gamWarrant, 7);
    Give(2);
  }
}

}  // namespace
