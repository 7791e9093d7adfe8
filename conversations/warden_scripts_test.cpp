/*
 * Plays the wardens' conversations frame by frame through TriggerPromo and ManagePromos, then
 * checks what they leave in the game state: the charge, the money, the feelings, the roles and
 * where the user goes next. Talk runs one to its end and gives the answer when the choice comes
 * up, while FirstLines stops on the first page to read the words. Most tables call SetUp again
 * before each case, because all cases of a test share one game and a paid bribe or a new role
 * would otherwise carry over.
 */
#include "conversations/warden_scripts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/crime_words.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "conversations/conversations.h"
#include "conversations/speech.h"
#include "objects/object_tables.h"
#include "players/status_test_fixture.h"
#include "shell/display_objects.h"

namespace {

// These are the numbers WardenScriptFor switches on.
constexpr int kArrest = 310, kRelease = 316, kFarewell = 317, kJobOffer = 319;
constexpr int kAfterConviction = 329, kAfterAcquittal = 330, kBribe = 331, kWarning = 332, kExtortion = 333;

// Player 1 the user, player 2 the warden who speaks to it, player 3 a warden on the look-out.
struct WardenTalkTest : StatusTest {
  void SetUp() override {
    StatusTest::SetUp();
    g.no_chars = 6;
    g.no_gangs = 7;
    const char* names[] = {"", "Ray Finch", "Dale Hooper", "Vic Hale", "Sal Pike", "Dee Stroud", "Lou Carver"};
    for (int c = 1; c <= g.no_chars; ++c) {
      g.charName[c] = names[c];
      g.charRole[c] = kRoleInmate;
      g.charLocation[c] = g.gamLocation;
      g.charHome[c] = 2;
      // Everyone has a cell alone, so no two characters count as cell mates when GetPromoName
      // picks a name.
      g.charCell[c] = c;
    }
    // One index serves both arrays because player p stands for character p in this scene.
    for (int p : {2, 3}) g.pRole[p] = g.charRole[p] = kRoleWarden;
    LoadCrimeWords(g);
    g.mapName[2] = "East Block";
    g.mapName[6] = "Library";
    g.promoY = static_cast<int>(355 * g.resY);
    g.gamDay = 3;
    g.gamHours = 10;
    // With 500 in hand a price falls between about 120 and 380, clear of the floor of 100.
    g.gamBank = 500;
    // What an earlier case of a table left behind.
    g.go = g.negTopic = g.negPayOff = g.gamWarrant = g.gamWarrantVariable = 0;
    g.chAlarm = 0;
    for (int p = 1; p <= 3; ++p) g.pAnger[p] = g.pMental[p] = 0;
    for (int a = 1; a <= g.no_chars; ++a) {
      g.charPromo[a] = g.charPromoVariable[a] = 0;
      for (int b = 1; b <= g.no_chars; ++b) g.charRelationship[a][b] = 0;
    }
    LoadLimbs(g);
    SizeFrames(g, kStartFrames);
  }

  // Runs the conversation to its end, answering `answer` when the choice comes up.
  void Talk(int promo, int answer = 0) {
    // Player 2, the warden, opens the talk with player 1, the user.
    TriggerPromo(g, 2, 1, promo);
    // The cap turns a conversation that never ends into a failed assertion instead of a hanging
    // test.
    for (int f = 0; f < 3000 && g.matchPromo != 0; ++f) {
      // The answer goes in once, after the choice has been up for more than ten frames. A verdict
      // the game has already set is left alone.
      if (g.negStage == 1 && g.negVerdict == 0 && g.promoTim > 10) g.negVerdict = answer;
      ManagePromos(g);
    }
    // A fatal assertion in a helper leaves only the helper; the calling test goes on to its own
    // checks.
    ASSERT_EQ(g.matchPromo, 0) << "the conversation ends by itself";
  }
  // The lines of the conversation's first page as they show.
  std::string FirstLines(int promo) {
    TriggerPromo(g, 2, 1, promo);
    // Forty frames outlast the lead-in but are too few to leave the first page.
    for (int f = 0; f < 40; ++f) ManagePromos(g);
    const std::string lines = g.promoLineA + " / " + g.promoLineB;
    // The talk is broken off by hand, and one more frame runs with no conversation on before the
    // next is triggered.
    g.matchPromo = 0;
    ManagePromos(g);
    return lines;
  }
  // The warden's side of the relationship. Farewell names the pair in the opposite order, so its
  // case also relies on a change reaching both sides.
  int Feeling() const { return g.charRelationship[2][1]; }
};

TEST_F(WardenTalkTest, EachConversationEndsWithItsOutcome) {
  // The starting values are 500 in the bank and a reputation of 70. A warrant of -1 in a row means
  // some charge is raised but which one is drawn; a bank of -1 means the cash went down by the
  // price. A go of 99 is the way to court or out of the gate.
  struct Case {
    const char* what;
    int promo, answer, warrantBefore;
    int go, warrant, negTopic, bank, feeling, reputation, role;
  };
  // Tracing the refused bribe: the charge 4 stays, TakeToCourt copies it to negTopic and sets go
  // to 99, reputation rises from 70 to 71, and the warden's feeling drops to -1.
  const Case cases[] = {
      {"310 takes the user to court", kArrest, 0, 9, 99, 9, 9, 500, -1, 70, 1},
      {"331 paid clears the charge", kBribe, 1, 4, 0, 0, 0, -1, 1, 69, 1},
      {"331 refused goes to court", kBribe, -1, 4, 99, 4, 4, 500, -1, 71, 1},
      {"332 lets a friend off", kWarning, 0, 1, 0, 0, 0, 500, 1, 70, 1},
      {"333 paid buys a friend", kExtortion, 1, 0, 0, 0, 0, -1, 1, 69, 1},
      {"333 refused raises a charge", kExtortion, -1, 0, 0, -1, 0, 500, -1, 71, 1},
      {"316 accepted walks out", kRelease, 1, 0, 99, 0, 0, 500, 0, 70, 1},
      {"316 declined stays in", kRelease, -1, 0, 0, 0, 0, 500, 0, 70, 1},
      {"316 with a fresh crime goes to court", kRelease, 1, 9, 99, 9, 9, 500, 0, 70, 1},
      {"317 befriends the warden", kFarewell, 0, 0, 0, 0, 0, 500, 1, 70, 1},
      {"319 accepted makes a warden", kJobOffer, 1, 0, 0, 0, 0, 500, 1, 60, 3},
      {"319 declined", kJobOffer, -1, 0, 0, 0, 0, 500, -1, 71, 1},
      {"329 settles it", kAfterConviction, 0, 0, 0, 0, 0, 500, 0, 70, 1},
      {"330 is a grudge", kAfterAcquittal, 0, 0, 0, 0, 0, 500, -1, 70, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Conversation 329 sets the feeling to 0, which would prove nothing from a start of 0, so it
    // begins as enemies.
    g.charRelationship[1][2] = g.charRelationship[2][1] = c.promo == kAfterConviction ? -1 : 0;
    g.gamWarrant = c.warrantBefore;
    g.gamWarrantVariable = 5;
    g.negTopic = 0;
    Talk(c.promo, c.answer);
    EXPECT_EQ(g.go, c.go);
    if (c.warrant >= 0) EXPECT_EQ(g.gamWarrant, c.warrant);
    else EXPECT_GT(g.gamWarrant, 0);
    EXPECT_EQ(g.negTopic, c.negTopic);
    // The warden is looked at only here, since the outcomes that stay in the scene do not hand one
    // on.
    if (c.go == 99) { EXPECT_EQ(g.negChar, 2) << "the warden is handed on"; }
    if (c.bank >= 0) EXPECT_EQ(g.gamBank, c.bank);
    else EXPECT_EQ(g.gamBank, 500 - g.negPayOff);
    EXPECT_EQ(Feeling(), c.feeling);
    EXPECT_EQ(g.charStat[1][1], c.reputation);
    EXPECT_EQ(g.charRole[1], c.role);
    EXPECT_EQ(g.pRole[1], c.role);
  }
}

// Exit and a click together on the reply's first text frame: the bribe is still paid and the
// charge still cleared before the conversation moves on.
TEST_F(WardenTalkTest, AnAcceptedBribeIsPaidHoweverFastItIsSkipped) {
  g.gamWarrant = 9;
  TriggerPromo(g, 2, 1, kBribe);
  for (int f = 0; f < 3000 && g.matchPromo != 0; ++f) {
    if (g.negStage == 1 && g.negVerdict == 0 && g.promoTim > 10) g.negVerdict = 1;
    // This is read before ManagePromos runs: promoTim is still 0 ahead of the reply's first text
    // frame, so exit and click arrive exactly on it.
    const bool firstText = g.negStage == 2 && g.promoTim == 0;
    g.cExit = firstText ? 1 : 0;
    g.cClick = firstText ? -1 : 0;
    g.keytim = 0;
    ManagePromos(g);
  }
  ASSERT_EQ(g.matchPromo, 0);
  EXPECT_EQ(g.gamWarrant, 0);
  // Without a price above 0, the bank check below would also pass if nothing had been paid.
  EXPECT_GT(g.negPayOff, 0);
  EXPECT_EQ(g.gamBank, 500 - g.negPayOff);
}

TEST_F(WardenTalkTest, LettingOffCalmsTheWardensAndKeepsTheWarrantsObject) {
  // The two conversations that end in LetOff. The warning offers no choice, so the answer passed
  // to Talk goes unused there.
  for (int promo : {kBribe, kWarning}) {
    SCOPED_TRACE(promo);
    SetUp();
    g.gamWarrant = 9;
    g.gamWarrantVariable = 4;
    g.chAlarm = platform.PlayChannel("AlarmSound", 0, -1, 1);
    // Player 3 takes no part in the talk; its anger can only clear because LetOff goes through all
    // the wardens.
    g.pAnger[2] = g.pAnger[3] = 1;
    // The gain of 1000 gives 4000, well inside the limits of 0 and 10000, so clamping cannot hide
    // a wrong amount.
    g.pMind[1] = 3000;
    Talk(promo, 1);
    EXPECT_EQ(g.gamWarrant, 0);
    EXPECT_EQ(g.gamWarrantVariable, 4) << "only the charge is cleared";
    EXPECT_EQ(g.chAlarm, 0) << "the alarm goes quiet";
    EXPECT_EQ(g.pAnger[3], 0) << "the other warden calms down too";
    EXPECT_EQ(g.pMind[1], 4000);
  }
}

TEST_F(WardenTalkTest, APriceIsAShareOfTheCashInTensAndNeverUnderAHundred) {
  // A bank of 50 gives a share of 12 to 37, which the floor lifts to 100 and which leaves the user
  // at -50. The larger banks show the plain quarter to three quarters.
  struct Case { int bank; int lo, hi; } cases[] = {{50, 100, 100}, {1000, 250, 750}, {100000, 25000, 75000}};
  for (const Case& c : cases) {
    for (int promo : {kBribe, kExtortion}) {
      SetUp();
      g.gamBank = c.bank;
      Talk(promo, 1);
      EXPECT_GE(g.negPayOff, c.lo) << c.bank;
      EXPECT_LE(g.negPayOff, c.hi) << c.bank;
      EXPECT_EQ(g.negPayOff % 10, 0);
      EXPECT_EQ(g.gamBank, c.bank - g.negPayOff) << "paying may leave a debt";
    }
  }
}

TEST_F(WardenTalkTest, TheArrestNamesTheVictimAsTheWardenWould) {
  struct Case {
    const char* what;
    int charge, victim, victimRole;
    const char* says;
    bool portrait;
  };
  // Charge 9 asks Victim to call any warden "a warden", even the speaker; the other charges let
  // him say "me". No portrait appears when the victim is the speaker or is not in the roster.
  // GetPromoName does not shorten a victim's name in an arrest, so all of "Sal Pike" can be
  // expected.
  const Case cases[] = {
      {"an inmate victim by name", 9, 4, kRoleInmate, "Sal Pike", true},
      {"a civilian is never named", 9, 4, kRoleCivilian, "a member of the public", true},
      {"another warden as a warden", 9, 3, kRoleWarden, "assaulting a warden", true},
      {"the arresting warden as a warden too", 9, 2, kRoleWarden, "assaulting a warden", false},
      {"the arresting warden speaks of himself", 12, 2, kRoleWarden, "killed me", false},
      {"scarred him for life", 11, 2, kRoleWarden, "scarred me for life", false},
      {"rape of the warden himself", 7, 2, kRoleWarden, "raping me", false},
      {"a murdered civilian", 13, 5, kRoleCivilian, "murder of a member of the public", true},
      {"a victim out of the roster", 13, 9999, kRoleInmate, "murder of someone", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // The victim 9999 has no place in the roster, so no role is written for it.
    if (c.victim <= g.no_chars) g.charRole[c.victim] = c.victimRole;
    g.gamWarrant = c.charge;
    g.gamWarrantVariable = c.victim;
    TriggerPromo(g, 2, 1, kArrest);
    // The portrait is set as the lead-in ends, so by this frame both it and the lines are up.
    for (int f = 0; f < 40; ++f) ManagePromos(g);
    const std::string lines = g.promoLineA + " / " + g.promoLineB;
    EXPECT_NE(lines.find(c.says), std::string::npos) << lines;
    EXPECT_EQ(g.gPortrait != 0, c.portrait);
    if (c.victimRole == kRoleCivilian) { EXPECT_EQ(lines.find(g.charName[c.victim]), std::string::npos) << lines; }
    for (int f = 0; f < 500 && g.matchPromo != 0; ++f) ManagePromos(g);
    EXPECT_EQ(g.gPortrait, 0) << "the portrait goes with the conversation";
  }
}

TEST_F(WardenTalkTest, TheArrestLinesNameWhatTheChargeIsAbout) {
  g.weapStock = 2;
  g.stock_weapType[2] = 1;
  g.weapName[1] = "Knife";
  g.textGang[3] = "the Vipers";
  // Stock item 2 is of type 1, the knife, and 77 lies beyond a stock of 2, which gives the
  // fallback word. The plural just takes an s. For public urination the sign of the variable picks
  // the word, and the trespass line uses the user's full name, so a shortened one cannot upset it.
  struct Case { int charge, variable; const char* says; } cases[] = {
      {2, 3, "the Vipers"}, {3, 2, "knife"}, {17, 2, "knifes"}, {3, 77, "thing"},
      {19, 1, "urinating"}, {19, -1, "defecating"}, {16, 0, "Ray Finch"}, {1, 0, "respect"},
  };
  for (const Case& c : cases) {
    g.gamWarrant = c.charge;
    g.gamWarrantVariable = c.variable;
    const std::string lines = FirstLines(kArrest);
    EXPECT_NE(lines.find(c.says), std::string::npos) << c.charge << ": " << lines;
  }
}

TEST_F(WardenTalkTest, ATrespassIsTriedAsATrespassOnThePlaceOfTheArrest) {
  for (int promo : {kArrest, kBribe}) {
    SetUp();
    g.gamLocation = 6;
    g.gamWarrant = kCrimeTrespassing;
    // Starting from 0 shows that the 6 was put there by the conversation.
    g.gamWarrantVariable = 0;
    // The refusal sends the bribe to court; the arrest has no choice and gets there by itself.
    Talk(promo, -1);
    EXPECT_EQ(g.gamWarrantVariable, 6) << promo;
    EXPECT_EQ(g.negTopic, kCrimeTrespassing);
  }
}

TEST_F(WardenTalkTest, ARefusedExtortionAlwaysRaisesAMadeUpChargeWithADrawnObject) {
  std::set<int> charges;
  std::set<int> victims;
  for (int run = 0; run < 120; ++run) {
    SetUp();
    // Each run has its own fixed seed: the draws differ between runs but repeat exactly each time
    // the test is run.
    g.rng.Seed(100 + run);
    g.weapStock = 30;
    g.iStock = 40;
    g.pMind[1] = 6000;
    Talk(kExtortion, -1);
    const int c = g.gamWarrant, v = g.gamWarrantVariable;
    // Of 36 draws, 0 to 2 give charge 1, 3 to 34 give 2 to 17 in pairs (34 gives 2 + 31 / 2 = 17)
    // and 35 gives 19. Charge 18 cannot come up.
    ASSERT_TRUE((c >= 1 && c <= 17) || c == 19) << c;
    charges.insert(c);
    // The refusal halves the user's 6000.
    EXPECT_EQ(g.pMind[1], 3000);
    if (c == 2) { EXPECT_TRUE(v >= 1 && v <= g.no_gangs) << v; }
    if (c == 3 || c == 6 || c == 10 || c == 17) { EXPECT_TRUE(v >= 1 && v <= 30) << v; }
    if (c == 4) { EXPECT_TRUE(v >= 1 && v <= 40) << v; }
    if (c == 7 || c == 9 || (c >= 11 && c <= 13)) {
      EXPECT_TRUE(v >= 1 && v <= g.no_chars) << v;
      victims.insert(v);
    }
    if (c == 19) { EXPECT_TRUE(v == 1 || v == -1) << v; }
    // These charges are about no object, so DrawChargeObject falls to its default of 0.
    if (c == 1 || c == 5 || c == 8 || c == 14 || c == 15 || c == 16) { EXPECT_EQ(v, 0); }
  }
  EXPECT_GE(charges.size(), 14u) << "the draw reaches nearly every charge";
  EXPECT_EQ(charges.count(18), 0u);
}

TEST_F(WardenTalkTest, AUserInAMentalBreakSaysNoAtOnce) {
  struct Case { int promo, warrant, go; } cases[] = {{kBribe, 4, 99}, {kExtortion, 0, 0}, {kRelease, 0, 0}};
  for (const Case& c : cases) {
    SetUp();
    g.gamWarrant = c.warrant;
    g.pMental[1] = 50;
    // The answer 0 adds nothing, so the -1 checked below has to come from the game itself.
    Talk(c.promo, 0);
    EXPECT_EQ(g.negVerdict, -1) << c.promo;
    EXPECT_EQ(g.go, c.go) << c.promo;
    EXPECT_EQ(g.charRole[1], kRoleInmate);
  }
}

TEST_F(WardenTalkTest, EveryLineFitsTheBubbleWithLongNames) {
  size_t longest = 0;
  std::string worst;
  // The options are measured along with the spoken lines because they carry the price as well.
  const auto keep = [&] {
    for (const std::string* line : {&g.promoLineA, &g.promoLineB, &g.optionA, &g.optionB}) {
      if (line->size() > longest) {
        longest = line->size();
        worst = *line;
      }
    }
  };
  for (int promo : {300, kArrest, kRelease, kFarewell, kJobOffer, kAfterConviction, kAfterAcquittal, kBribe, kWarning, kExtortion}) {
    for (int charge : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19}) {
      // Both answers are played so that both replies are measured.
      for (int answer : {1, -1}) {
        SetUp();
        // As long as the name pools make them, and a rich user.
        g.charName[1] = "Maximilian Fairweather";
        g.charName[4] = "Cornelius Whitmore";
        g.charRole[4] = kRoleWarden;
        // The price can then reach 1500000, which makes the lines that quote it long.
        g.gamBank = 2000000;
        g.gamWarrant = charge;
        g.gamWarrantVariable = 4;
        TriggerPromo(g, 2, 1, promo);
        // The names are put in after the trigger, so that a short name chosen at the start cannot
        // hide the longest line.
        g.promoName[1] = g.charName[1];
        g.promoName[3] = g.charName[4];
        for (int f = 0; f < 3000 && g.matchPromo != 0; ++f) {
          if (g.negStage == 1 && g.negVerdict == 0 && g.promoTim > 10) g.negVerdict = answer;
          ManagePromos(g);
          keep();
        }
      }
      if (promo != kArrest) break;  // only the arrest's lines change with the charge
    }
  }
  // A size of 18 allows 57 characters: 20 * 50 / 57 is 17.5 and rounds up, while 58 gives 17.2 and
  // fails.
  EXPECT_GE(BubbleLineSize(std::string(longest, 'x'), 50), 18) << worst;
}

TEST_F(WardenTalkTest, TheInductionTellsTheNewInmateHisNumberCellAndHours) {
  g.optBedTime = 22;
  g.optWakeTime = 7;
  std::string said;
  TriggerPromo(g, 2, 1, 300);
  for (int f = 0; f < 1000 && g.matchPromo != 0; ++f) {
    ManagePromos(g);
    // The count passes 50 once on a page, so each page's lines are collected a single time.
    if (g.promoTim == 50) said += g.promoLineA + " " + g.promoLineB + " | ";
  }
  EXPECT_EQ(g.matchPromo, 0);
  // The cell is padded to two digits, but the hours are not: a wake time of 7 reads 7:00.
  for (const char* part : {"Ray Finch", "E-01", "cell 01", "East Block", "22:00 to 7:00"})
    EXPECT_NE(said.find(part), std::string::npos) << part << " in " << said;
}

}  // namespace
