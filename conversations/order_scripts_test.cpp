/*
 * Plays the wardens' orders from trigger to finish on a small cast and checks what each one leaves
 * behind in the game state. A test writes the order's subject into the warden's charPromoVariable,
 * calls TriggerPromo, then steps ManagePromos frame by frame until matchPromo returns to 0 or the
 * moment of interest arrives. Orders with a choice wait at negStage 1 until the test writes
 * negVerdict, 1 for yes and -1 for no. All cases work on the one game g, so loops over several
 * cases rebuild it first.
 */
#include "conversations/order_scripts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "characters/crime_words.h"
#include "characters/gang_looks.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "conversations/conversation_test_cast.h"
#include "conversations/conversations.h"
#include "conversations/speech.h"
#include "players/status_test_fixture.h"

namespace {

constexpr int kUser = 1, kWarden = 2;
constexpr int kKnifeStock = 7, kChairStock = 9, kKnife = 18, kChair = 3;
constexpr int kStartMind = 8000;

// Player 1 the user holding a knife and carrying a chair, player 2 the warden who gives the order,
// player 3 an inmate on the look-out; six inmates on the roster in the East Block.
struct OrderTest : StatusTest {
  // The base fixture has to run first, since everything after it fills in the game it prepares.
  // With every inmate at home in block 2, the user's own block is the one named East Block.
  void SetUp() override {
    StatusTest::SetUp();
    LoadCrimeWords(g);
    LoadGangNames(g);
    LoadLimbs(g);
    SizeFrames(g, kStartFrames);
    CastSixInmates(g);
    for (int c = 1; c <= g.no_chars; ++c) g.charHome[c] = 2;
    g.pRole[kWarden] = g.charRole[kWarden] = kRoleWarden;
    g.mapName[2] = "East Block";
    g.promoY = static_cast<int>(355 * g.resY);
    g.gamMins = 5;
    g.weapStock = 10;
    g.stock_weapType[kKnifeStock] = kKnife;
    g.weapName[kKnife] = "Knife";
    g.iStock = 10;
    g.stock_iType[kChairStock] = kChair;
    g.iName[kChair] = "Chair";
    g.no_weaps = 1;
    g.weapType[1] = kKnife;
    g.weapStockID[1] = kKnifeStock;
    // Only the player's side of the knife is set here. The test that checks the weapon being let
    // go sets weapHolder itself.
    g.pHolding[kUser] = 1;
    g.no_items = 1;
    g.iStockID[1] = kChairStock;
    g.iCarrier[1] = kUser;
    g.pCarrying[kUser] = 1;
  }
  // A new game, set up as at the start of the test.
  void Fresh() {
    // Rebuilding the game in the same storage keeps its address, so references to it stay usable.
    // The new game is bare until SetUp has cast it again, and settings a test made earlier are
    // gone.
    std::destroy_at(game.get());
    std::construct_at(game.get(), platform);
    SetUp();
  }

  // The warden gives order `promo` about `param`, run to its end, answering `answer`.
  void Order(int promo, int answer, int param = 0) {
    g.charPromoVariable[kWarden] = param;
    TriggerPromo(g, kWarden, kUser, promo);
    // The cap of 3000 frames turns a script that never finishes into a failed assertion instead of
    // an endless loop.
    for (int f = 0; f < 3000 && g.matchPromo != 0; ++f) {
      // The answer goes in only while the choice is open and unanswered, and more than 10 ticks
      // into the step. An answer of 0 leaves the verdict as it was, which suits the orders that
      // ask nothing.
      if (g.negStage == 1 && g.negVerdict == 0 && g.promoTim > 10) g.negVerdict = answer;
      ManagePromos(g);
    }
    // A fatal assertion leaves only this helper. The calling test carries on with its own checks.
    ASSERT_EQ(g.matchPromo, 0) << promo << " ends by itself";
  }
  std::string FirstLines(int promo, int param = 0) {
    g.charPromoVariable[kWarden] = param;
    TriggerPromo(g, kWarden, kUser, promo);
    // Forty frames are enough for the opening lines to be up. The script is then cut off by
    // clearing matchPromo, and one more frame lets ManagePromos see that, so the next call can
    // start an order without a fresh game.
    for (int f = 0; f < 40; ++f) ManagePromos(g);
    const std::string lines = g.promoLineA + " / " + g.promoLineB;
    g.matchPromo = 0;
    ManagePromos(g);
    return lines;
  }
};

TEST_F(OrderTest, EachOrderEndsWithItsOutcome) {
  // An order about a thing carries its stock number plus 1000, not its index in the world: the
  // knife is 1007 and the chair 1009, although both are number 1 of their kind.
  constexpr int knife = 1000 + kKnifeStock, chair = 1000 + kChairStock;
  struct Case {
    const char* what;
    int promo, answer, param;
    // Anger holds a player number, so 1 means still after the user and 0 means calmed. Agenda 4
    // goes with a weapon and pickUp 100 plus its index, hence 101; agenda 3 goes with an item and
    // the plain index, hence 1. From a start of 70, 0 and 8000, a plain refusal such as 303 ends
    // at reputation 71, feeling -1 and mind 7750.
    int anger, reputation, feeling, mind, agenda, pickUp;
  };
  // The warden starts angry at the user so that calming down shows; agenda 0 is no errand.
  const Case cases[] = {
      {"301 stop fighting changes nothing", 301, 0, 0, 1, 70, 0, kStartMind, 0, 0},
      {"302 off the cage, and he comes for you", 302, 0, 0, 1, 70, 0, kStartMind, 0, 0},
      {"303 dropped: the warden picks it up", 303, 1, knife, 0, 69, 0, kStartMind, 4, 101},
      {"303 refused: a beating coming", 303, -1, knife, 1, 71, -1, kStartMind - 250, 4, 101},
      {"304 the weapon gone: fetched anyway", 304, 0, knife, 1, 70, 0, kStartMind, 4, 101},
      {"305 given back", 305, 1, knife, 0, 69, 0, kStartMind, 4, 101},
      {"305 kept", 305, -1, knife, 1, 71, -1, kStartMind - 250, 4, 101},
      {"306 put out: the chair taken away", 306, 1, chair, 0, 69, 0, kStartMind, 3, 1},
      {"306 left burning", 306, -1, chair, 1, 71, -1, kStartMind - 250, 3, 1},
      {"307 put out", 307, 1, knife, 0, 69, 0, kStartMind, 4, 101},
      {"308 broken: the chair taken away", 308, 0, chair, 1, 70, 0, kStartMind, 3, 1},
      {"309 back to the block calms him", 309, 0, 0, 0, 70, 0, kStartMind, 0, 0},
      {"311 back to the cell calms him", 311, 0, 0, 0, 70, 0, kStartMind, 0, 0},
      {"312 out of the cell calms him", 312, 0, 0, 0, 70, 0, kStartMind, 0, 0},
      {"313 the wrong cell calms him", 313, 0, 1004, 0, 70, 0, kStartMind, 0, 0},
      {"314 up", 314, 1, 0, 0, 69, 0, kStartMind - 250, 0, 0},
      {"314 five more minutes: no change of mind", 314, -1, 0, 1, 71, -1, kStartMind, 0, 0},
      {"315 proud of the gang", 315, 1, 0, 1, 71, -1, kStartMind, 0, 0},
      {"315 denied", 315, -1, 0, 1, 65, 0, kStartMind / 2, 0, 0},
      {"318 the civilian thrown out", 318, 0, 0, 1, 70, 0, kStartMind, 0, 0},
      {"320 the digging tool taken", 320, 0, knife, 1, 70, 0, kStartMind, 4, 101},
      {"320 digging with bare hands", 320, 0, 0, 1, 70, 0, kStartMind, 0, 0},
      {"322 put down", 322, 1, chair, 0, 69, 0, kStartMind, 3, 1},
      {"322 kept", 322, -1, chair, 1, 71, -1, kStartMind - 250, 3, 1},
      {"324 hands off costs face", 324, 0, 3, 1, 69, 0, kStartMind - 250, 0, 0},
      {"325 off the bike", 325, 1, chair, 0, 69, 0, kStartMind, 3, 1},
      {"326 the thrown weapon taken", 326, 0, knife, 1, 70, 0, kStartMind, 4, 101},
      {"327 the chair put back by the warden", 327, 0, chair, 1, 70, 0, kStartMind, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    // Order 315 is about the user's gang, so the user needs one. The other orders run with the
    // same setting.
    g.charGang[1] = 3;
    g.pAnger[kWarden] = kUser;
    Order(c.promo, c.answer, c.param);
    EXPECT_EQ(g.pAnger[kWarden], c.anger);
    EXPECT_EQ(g.charStat[1][1], c.reputation);
    EXPECT_EQ(g.charRelationship[kWarden][1], c.feeling);
    EXPECT_EQ(g.pMind[kUser], c.mind);
    EXPECT_EQ(g.pAgenda[kWarden], c.agenda);
    // Without an errand the pickUp column is only a filler, so it is not compared.
    if (c.agenda > 0) {
      EXPECT_EQ(g.pPickUp[kWarden], c.pickUp);
    }
  }
}

TEST_F(OrderTest, YesInTheChoiceActsAtOnceOnTheUsersPlayer) {
  struct Case {
    const char* what;
    int promo, param, animBefore, animAfter;
    // Checks what the animation number cannot show. The seated case needs it most, as animation 4
    // stays 4 and only the emptied hand tells that the knife was dropped.
    std::function<bool(const Game&)> done;
  };
  const Case cases[] = {
      {"303 standing: handed over", 303, 1000 + kKnifeStock, 0, 45, [](const Game&) { return true; }},
      {"303 seated: dropped on the spot", 303, 1000 + kKnifeStock, 4, 4,
       [](const Game& g) { return g.weapHolder[1] == 0 && g.pHolding[kUser] == 0; }},
      {"314 asleep: woken", 314, 0, 104, 105, [](const Game&) { return true; }},
      {"322 carrying: set down", 322, 1000 + kChairStock, 0, 33,
       [](const Game& g) { return g.pCarrying[kUser] == 0 && g.iCarrier[1] == 0; }},
      {"325 riding: off the bike", 325, 1000 + kChairStock, 6, 5, [](const Game&) { return true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    // Ties the knife to the user from the weapon's side too, so that the drop has a holder to
    // clear.
    g.weapHolder[1] = kUser;
    g.pAnim[kUser] = c.animBefore;
    g.charPromoVariable[kWarden] = c.param;
    TriggerPromo(g, kWarden, kUser, c.promo);
    // Stops at the frame in which the choice opens, with no verdict given yet.
    for (int f = 0; f < 400 && g.negStage != 1; ++f) ManagePromos(g);
    ASSERT_EQ(g.negStage, 1);
    g.negVerdict = 1;
    // Exactly one frame runs after the yes, so an effect that came later in the script would fail
    // the checks below.
    ManagePromos(g);
    EXPECT_EQ(g.pAnim[kUser], c.animAfter);
    EXPECT_TRUE(c.done(g));
  }
}

TEST_F(OrderTest, DefianceRisksItsChargesFromAWardenOnlyUnlessTheOrderSaysWhoever) {
  struct Case {
    int promo, param;
    // A refusal may raise any one of these. The test asks for at least one charge over all seeds
    // and none outside the set, not for each listed charge to turn up.
    std::set<int> charges;  // what the refusal may raise
    bool inmateToo;
  };
  const Case cases[] = {
      {303, 1000 + kKnifeStock, {3, 1}, false}, {305, 1000 + kKnifeStock, {6, 1}, false},
      {306, 1000 + kChairStock, {8, 4, 1}, false}, {307, 1000 + kKnifeStock, {8, 1}, false},
      {314, 0, {1}, false}, {315, 0, {2}, true},
      {322, 1000 + kChairStock, {1}, true}, {325, 1000 + kChairStock, {1}, true},
  };
  for (const Case& c : cases) {
    for (bool warden : {true, false}) {
      std::set<int> raised;
      // Whether a charge is raised, and which, depends on the draw, so one run proves little.
      // Sixty fixed seeds give a repeatable sample.
      for (int seed = 0; seed < 60; ++seed) {
        Fresh();
        // Seeding has to follow Fresh, because the generator is part of the game that Fresh
        // rebuilds.
        g.rng.Seed(500 + seed);
        g.charGang[1] = 3;
        if (!warden) g.pRole[kWarden] = g.charRole[kWarden] = kRoleInmate;
        // For 315 the defiant answer is yes, being proud of the gang. For the others it is no.
        Order(c.promo, c.promo == 315 ? 1 : -1, c.param);
        if (g.gamWarrant > 0) raised.insert(g.gamWarrant);
      }
      SCOPED_TRACE(std::to_string(c.promo) + (warden ? " from a warden" : " from an inmate"));
      if (warden || c.inmateToo) {
        EXPECT_FALSE(raised.empty());
        for (int r : raised) EXPECT_EQ(c.charges.count(r), 1u) << r;
      } else {
        EXPECT_TRUE(raised.empty());
      }
    }
  }
}

TEST_F(OrderTest, PuttingAFireOutClearsOnlyAnArsonCharge) {
  struct Case { int promo, param, warrant, after; } cases[] = {
      {306, 1000 + kChairStock, 8, 0}, {307, 1000 + kKnifeStock, 8, 0}, {306, 1000 + kChairStock, 9, 9}};
  for (const Case& c : cases) {
    Fresh();
    // Both things burn in every case, but only the one the order is about is checked afterwards.
    g.iFire[1] = g.weapFire[1] = 300;
    g.gamWarrant = c.warrant;
    g.chAlarm = platform.PlayChannel("AlarmSound", 0, -1, 1);
    Order(c.promo, 1, c.param);
    EXPECT_EQ(g.gamWarrant, c.after) << c.promo;
    // With warrant 9 the fire still goes out, yet charge and alarm both have to stay.
    EXPECT_EQ(g.chAlarm == 0, c.after == 0) << "the alarm goes with the charge";
    EXPECT_EQ(c.promo == 306 ? g.iFire[1] : g.weapFire[1], 0) << "the fire is out";
  }
}

TEST_F(OrderTest, TheCellMoveRehousesTheUserAndGivesNeutralNewCellmatesTheirWord) {
  std::set<int> homes;
  for (int seed = 0; seed < 40; ++seed) {
    Fresh();
    g.rng.Seed(900 + seed);
    // Every other inmate lives in every cell of every block, so whoever is drawn has cellmates:
    // 4 neutral and free, 5 with something pending, 6 a friend.
    for (int c = 4; c <= 6; ++c) g.charHome[c] = 0;
    g.charPromo[5] = 120;
    g.charRelationship[6][1] = 1;
    TriggerPromo(g, kWarden, kUser, 321);
    // Eleven frames are enough for the new home and cell to be set and the line naming them to be
    // up.
    for (int f = 0; f < 11; ++f) ManagePromos(g);
    const int home = g.charHome[1], cell = g.charCell[1];
    ASSERT_TRUE(home >= 1 && home <= 4 && cell >= 1 && cell <= 12) << home << "/" << cell;
    homes.insert(home);
    // Cell numbers are spoken with two digits: 4 reads "cell 04" and 12 reads "cell 12".
    EXPECT_NE(g.promoLineB.find("cell " + std::string(cell < 10 ? "0" : "") + std::to_string(cell)), std::string::npos)
        << g.promoLineB;
    // New cellmates are looked at only after the order has ended, when their pending word has been
    // handed out.
    for (int f = 0; f < 300 && g.matchPromo != 0; ++f) ManagePromos(g);
    // Character 3 shares a cell only when the draw lands on block 2, cell 3.
    const bool mate3 = home == 2 && cell == 3;
    EXPECT_EQ(g.charPromo[3] == 146 || g.charPromo[3] == 147, mate3);
  }
  // Three of the four blocks over 40 fixed seeds shows that the draw is not stuck on one.
  EXPECT_GE(homes.size(), 3u) << "any block may be drawn";
}

TEST_F(OrderTest, ANewCellmateIsOnlyANeutralOneWithNothingPending) {
  // The same seed draws the same cell twice: the second time three inmates already live there.
  const auto move = [&] {
    g.rng.Seed(77);
    TriggerPromo(g, kWarden, kUser, 321);
    for (int f = 0; f < 11; ++f) ManagePromos(g);
  };
  move();
  const int home = g.charHome[1], cell = g.charCell[1];
  Fresh();
  for (int c = 4; c <= 6; ++c) {
    g.charHome[c] = home;
    g.charCell[c] = cell;
  }
  g.charPromo[5] = 120;
  g.charRelationship[6][1] = 1;
  move();
  // Guards the checks below: had the second draw landed elsewhere, the three inmates would not be
  // cellmates and their pending numbers would prove nothing.
  ASSERT_EQ(g.charHome[1], home);
  ASSERT_EQ(g.charCell[1], cell);
  EXPECT_TRUE(g.charPromo[4] == 146 || g.charPromo[4] == 147) << g.charPromo[4];
  EXPECT_EQ(g.charPromo[5], 120) << "what it had pending stays";
  EXPECT_EQ(g.charPromo[6], 0) << "a friend is no stranger";
}

TEST_F(OrderTest, TheWakeUpCallTellsTheTimeItWasWhenTheWardenSpoke) {
  g.gamHours = 9;
  g.gamMins = 5;
  g.charPromoVariable[kWarden] = 0;
  TriggerPromo(g, kWarden, kUser, 314);
  for (int f = 0; f < 20; ++f) ManagePromos(g);
  // The clock jumps from 9:05 to 10:30 in the middle of the order. The line must keep the earlier
  // time, with its minutes padded to two digits.
  g.gamHours = 10;
  g.gamMins = 30;
  for (int f = 0; f < 20; ++f) ManagePromos(g);
  EXPECT_NE(g.promoLineA.find("It's 9:05."), std::string::npos) << g.promoLineA;
  EXPECT_NE(g.promoLineB.find("22:00 to 7:00"), std::string::npos) << g.promoLineB;
}

TEST_F(OrderTest, TheWrongCellOrderSaysWhichCellInTheUsersOwnBlockAndTheBlockElsewhere) {
  // Location 2 is the user's home block, where cells are named: 1004 stands for cell 4. From
  // location 3 the same order names the block instead.
  g.gamLocation = 2;
  EXPECT_NE(FirstLines(313, 1004).find("cell 04"), std::string::npos);
  EXPECT_NE(FirstLines(313, 1004).find("cell 01"), std::string::npos) << "and the user's own";
  g.gamLocation = 3;
  EXPECT_NE(FirstLines(313, 1004).find("East Block"), std::string::npos);
}

TEST_F(OrderTest, HandsOffNamesTheOneHeldWithTheRightWord) {
  for (int gender : {0, 1}) {
    Fresh();
    g.charGender[3] = gender;
    // Here the parameter is the bare number 3 of the one held, without the added 1000.
    const std::string lines = FirstLines(324, 3);
    EXPECT_NE(lines.find("Hands off " + g.promoName[3]), std::string::npos) << lines;
    EXPECT_NE(lines.find(gender == 1 ? "tell she hates" : "tell he hates"), std::string::npos) << lines;
  }
}

TEST_F(OrderTest, EveryOrderFitsTheBubbleWithLongNames) {
  size_t longest = 0;
  std::string worst;
  for (int promo = 301; promo <= 327; ++promo) {
    if (OrderScriptFor(promo) == nullptr) continue;
    // Each answer leads to lines of its own, so both branches are played.
    for (int answer : {1, -1}) {
      Fresh();
      g.charName[1] = "Maximilian Fairweather";
      g.charName[3] = "Cornelius Whitmore";
      g.charGang[1] = 2;
      g.mapName[2] = "Exercise Yard";
      g.weapName[kKnife] = "Vending Machine";
      g.iName[kChair] = "Snooker Table";
      g.charPromoVariable[kWarden] = promo == 324 ? 3 : 1000 + kKnifeStock;
      TriggerPromo(g, kWarden, kUser, promo);
      // Put in after the trigger and before the first frame, so the lines are built with the long
      // name.
      g.promoName[1] = g.charName[1];
      for (int f = 0; f < 3000 && g.matchPromo != 0; ++f) {
        if (g.negStage == 1 && g.negVerdict == 0 && g.promoTim > 10) g.negVerdict = answer;
        ManagePromos(g);
        // Lines and options change as the script goes on, so all four are measured in every frame.
        for (const std::string* line : {&g.promoLineA, &g.promoLineB, &g.optionA, &g.optionB}) {
          if (line->size() > longest) {
            longest = line->size();
            worst = *line;
          }
        }
      }
    }
  }
  // A row of x as long as the longest line stands in for it, so the result rests on length and not
  // on which letters the line has.
  EXPECT_GE(BubbleLineSize(std::string(longest, 'x'), 50), 18) << worst;
}

}  // namespace
