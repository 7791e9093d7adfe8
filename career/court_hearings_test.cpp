/*
 * Plays whole court hearings frame by frame and checks the verdict, sentence, money, sounds and
 * spoken lines they leave behind. The fixture sets up a small court, and its Hear starts the scene
 * with TriggerPromo, steps ManagePromos until g.go is set, and gathers each page's text for Said
 * to search. Tests set the warrant's object in gamWarrantVariable before a hearing and read the
 * results from g afterwards. Most loop over a table of cases and call SetUp again between them,
 * since a hearing changes the shared game state. SentenceEnd is also tested directly, without a
 * scene.
 */
#include "career/court_hearings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/crime_words.h"
#include "conversations/conversations.h"
#include "conversations/speech.h"
#include "objects/object_tables.h"
#include "players/status_test_fixture.h"
#include "shell/text.h"

namespace {

// Negative, so Hear passes it on as the topic but leaves g.gamWarrant alone.
constexpr int kFirstSentencing = -1;

// The court's three: player 1 the user, 2 the arresting warden, 3 the judge.
struct HearingTest : StatusTest {
  // Tests also call this in the middle of their loops, so whatever a hearing changes and a later
  // case relies on must be put back here.
  void SetUp() override {
    StatusTest::SetUp();
    g.screen = kScreenCourt;
    g.no_chars = 6;
    const char* names[] = {"", "Ray Finch", "Dale Hooper", "Judge Amos Crane", "Sal Pike", "Dee Stroud", "Lou Carver"};
    for (int c = 1; c <= g.no_chars; ++c) {
      g.charName[c] = names[c];
      g.charRole[c] = kRoleInmate;
      g.charHome[c] = 2;
      g.charCell[c] = c;
    }
    g.mapName[2] = "East Block";
    g.mapName[6] = "Library";
    g.pRole[2] = g.charRole[2] = kRoleWarden;
    g.charRole[3] = kRoleCivilian;
    LoadCrimeWords(g);
    g.textGang[3] = "the Vipers";
    // A charge 6 with warrant object 2 follows this chain: stock item 2 is of type 1, type 1 is
    // the knife, and the knife costs $35.
    g.weapStock = 2;
    g.stock_weapType[2] = 1;
    g.weapName[1] = "Knife";
    g.weapCost[1] = 35;
    g.sSignature = "SignatureSound";
    g.sCheer = "CheerSound";
    g.sJeer = "JeerSound";
    g.promoY = static_cast<int>(355 * g.resY);
    g.matchPlayer = 1;
    g.negVisitor = 2;
    g.negChar = 2;
    // Slot, player and character numbers are kept equal, so index 2 means the same warden in
    // promoName, pEyes and charName.
    for (int s = 1; s <= 3; ++s) {
      g.promoActor[s] = s;
      g.promoChar[s] = s;
    }
    g.promoName[1] = "Ray Finch";
    g.promoName[2] = "Officer Hooper";
    // The end days and balances expected by the tests are worked out from these three: one day
    // added gives 21, and paying for the knife leaves 65.
    g.gamDay = 10;
    g.gamSentence = 20;
    g.gamBank = 100;
    // What an earlier case of a table left behind.
    g.negPayOff = g.negVerdict = g.gamWarrantVariable = g.gamNewSentence = 0;
    for (int p = 1; p <= 3; ++p) g.pTaunt[p] = g.pEyes[p] = 0;
    for (int c = 1; c <= g.no_chars; ++c) g.charGender[c] = 0;
  }

  // Holds the hearing of `topic` with the verdict forced to `verdict` (0 leaves it to the draw),
  // keeping every page's lines as they stand half way through.
  void Hear(int topic, int verdict = -1) {
    g.negTopic = topic;
    if (topic > 0) g.gamWarrant = topic;
    said.clear();
    g.go = 0;
    TriggerPromo(g, 0, 0, topic);
    // The frame limit turns a hearing that never ends into a failed check below instead of a hang.
    for (int f = 0; f < 6000 && g.go == 0; ++f) {
      // Written just before ManagePromos handles the frame, while the verdict page's clock has not
      // yet passed 0, so the ruling and sentence that follow are played from the forced value.
      if (verdict != 0 && g.negStage == 2 && g.promoPage == 2 && g.promoTim <= 0) g.negVerdict = verdict;
      ManagePromos(g);
      if (g.promoTim == 50) {
        // The two halves are joined with a space so that Said can find a phrase that runs from the
        // first line into the second. A phrase split over two pages is not found.
        said.push_back(g.promoLineA + " " + g.promoLineB);
        for (const std::string* line : {&g.promoLineA, &g.promoLineB}) {
          // Each half is measured alone because the size limit is per line. The maximum carries
          // over from one hearing to the next until a test clears it.
          longest = std::max(longest, line->size());
        }
      }
    }
    // A failed ASSERT returns from Hear only, so the calling test still runs its own checks.
    ASSERT_EQ(g.go, 1) << "the court rises";
  }
  bool Said(const std::string& part) const {
    for (const std::string& line : said)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  std::string All() const {
    std::string all;
    for (const std::string& line : said) all += line + " | ";
    return all;
  }
  std::vector<std::string> said;
  size_t longest = 0;  // the longest line said
};

TEST_F(HearingTest, EveryConvictionSetsItsSentenceAndTakesItsMoney) {
  enum Money { kKeeps, kSeized, kFined, kPaysWeapon };
  struct Case {
    int charge;
    // Both ends are inclusive. For charges 15 and 16 the range starts at 15, before the old end
    // day 20, which only a count from today can give: 10 + 5.
    int lo, hi;  // the new end day
    Money money;
    int fineMax;
    const char* sound;
  };
  // From day 10 with a sentence ending on day 20 and $100 in the bank.
  const Case cases[] = {
      {1, 21, 21, kKeeps, 0, "SignatureSound"},   {2, 21, 25, kSeized, 0, "CashSound"},
      {3, 21, 25, kKeeps, 0, "SignatureSound"},   {4, 21, 21, kFined, 500, "CashSound"},
      {5, 25, 30, kKeeps, 0, "SignatureSound"},   {6, 21, 25, kPaysWeapon, 0, "CashSound"},
      {7, 25, 30, kKeeps, 0, "SignatureSound"},   {8, 25, 30, kFined, 1000, "CashSound"},
      {9, 21, 25, kKeeps, 0, "SignatureSound"},   {10, 25, 30, kKeeps, 0, "SignatureSound"},
      {11, 25, 30, kKeeps, 0, "SignatureSound"},  {12, 25, 40, kKeeps, 0, "SignatureSound"},
      {13, 30, 70, kKeeps, 0, "SignatureSound"},  {14, 120, 120, kKeeps, 0, "SignatureSound"},
      {15, 15, 30, kKeeps, 0, "SignatureSound"},  {16, 15, 20, kKeeps, 0, "SignatureSound"},
      {17, 21, 21, kSeized, 0, "CashSound"},      {19, 21, 21, kKeeps, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charge);
    SetUp();
    // Object 2 is the stocked knife that charge 6 makes the user pay for; 4 is a valid character
    // number for the charges that name a victim.
    g.gamWarrantVariable = c.charge == 6 ? 2 : 4;
    // Counts are taken before the hearing and subtracted later, so only this case's sounds matter.
    const int signatures = platform.soundsPlayed("SignatureSound"), cash = platform.soundsPlayed("CashSound");
    Hear(c.charge);
    EXPECT_EQ(g.negVerdict, -1);
    EXPECT_GE(g.gamNewSentence, c.lo);
    EXPECT_LE(g.gamNewSentence, c.hi);
    EXPECT_EQ(g.gamSentence, 20) << "the court screen applies the sentence as it leaves";
    switch (c.money) {
      case kKeeps: EXPECT_EQ(g.gamBank, 100); break;
      case kSeized: EXPECT_EQ(g.gamBank, 0); break;
      case kFined:
        // Fines come in steps of 50. A fine of 500 on a charge 4 takes the bank from 100 to -400.
        EXPECT_EQ(g.negPayOff % 50, 0);
        EXPECT_GE(g.negPayOff, 50);
        EXPECT_LE(g.negPayOff, c.fineMax);
        EXPECT_EQ(g.gamBank, 100 - g.negPayOff) << "a fine may leave a debt";
        EXPECT_TRUE(Said(DisplayFigure(g.negPayOff))) << All();
        break;
      case kPaysWeapon: EXPECT_EQ(g.gamBank, 65); EXPECT_TRUE(Said("$35 for a new knife")) << All(); break;
    }
    // Compared as strings, since == on two char pointers would compare addresses. Charge 19 has an
    // empty sound, so both flags are false and neither sound may play.
    const bool signature = std::string(c.sound) == "SignatureSound", cashSound = std::string(c.sound) == "CashSound";
    EXPECT_EQ(platform.soundsPlayed("SignatureSound") - signatures, signature ? 1 : 0);
    EXPECT_EQ(platform.soundsPlayed("CashSound") - cash, cashSound ? 1 : 0);
    // Days added by a draw are spoken as a count, one of them as a single day.
    const int added = g.gamNewSentence - 20;
    // An end day of 21 is one day past 20 and must be spoken as "a single day"; 23 must be spoken
    // as "3 days".
    if (c.charge == 2 || c.charge == 3 || c.charge == 6 || c.charge == 9) {
      EXPECT_TRUE(Said(added == 1 ? std::string("a single day") : std::to_string(added) + " days")) << All();
    }
    // These charges speak the end day itself, not the number of days added.
    if (c.charge == 5 || c.charge == 7 || c.charge == 10 || c.charge == 13 || c.charge == 15) {
      EXPECT_TRUE(Said("until day " + std::to_string(g.gamNewSentence))) << All();
    }
  }
}

TEST_F(HearingTest, ASentenceCountsFromTheDayThatApplies) {
  struct Case {
    const char* what;
    int role, day, end, days;
    bool outright;
    int expect;
  };
  const Case cases[] = {
      {"an inmate's days go on the end of his sentence", 1, 10, 20, 3, false, 23},
      {"a served sentence counts on from today", 1, 30, 20, 3, false, 33},
      {"a civilian starts again at day 1", 2, 40, 0, 3, false, 4},
      {"a warden too, whatever was left from before", 3, 40, 90, 3, false, 4},
      {"an outright sentence runs from today", 1, 30, 90, 5, true, 35},
      {"an outright sentence for a newcomer", 2, 30, 0, 5, true, 6},
  };
  // No SetUp is needed between cases, as each one writes the role, day and end day afresh. The
  // last case shows that the role still counts for an outright sentence: a newcomer gets 1 + 5 =
  // 6, not 30 + 5.
  for (const Case& c : cases) {
    g.charRole[1] = c.role;
    g.gamDay = c.day;
    g.gamSentence = c.end;
    EXPECT_EQ(SentenceEnd(g, c.days, c.outright), c.expect) << c.what;
  }
}

TEST_F(HearingTest, ASeizureLeavesADebtOrAnEmptyAccountAsItIs) {
  for (int charge : {2, 17}) {
    // A seizure empties only a positive balance. Setting the bank to 0 regardless would wipe out
    // the debt of 30.
    for (int bank : {0, -30}) {
      SetUp();
      g.gamBank = bank;
      Hear(charge);
      EXPECT_EQ(g.gamBank, bank) << charge;
    }
  }
}

TEST_F(HearingTest, TheVerdictIsEvenOddsAndTheRulingMatchesIt) {
  int acquittals = 0;
  for (int run = 0; run < 60; ++run) {
    SetUp();
    // Fixed seeds 500 to 559 make the draws repeatable, so the acquittal count is the same on each
    // run.
    g.rng.Seed(500 + run);
    // A marker no sentence from these starting days would reach, so finding it unchanged shows
    // that nothing was computed.
    g.gamNewSentence = 777;
    // Charge 8 carries a fine, so an untouched bank after an acquittal is a real check.
    Hear(8, 0);
    ASSERT_TRUE(g.negVerdict == 1 || g.negVerdict == -1);
    if (g.negVerdict > 0) {
      ++acquittals;
      EXPECT_TRUE(Said("is dismissed")) << All();
      EXPECT_FALSE(Said("prosecution"));
      EXPECT_EQ(g.gamNewSentence, 777) << "an acquittal computes no sentence";
      EXPECT_EQ(g.gamBank, 100);
    } else {
      EXPECT_TRUE(Said("prosecution")) << All();
      EXPECT_FALSE(Said("is dismissed"));
    }
  }
  // Even odds over 60 runs give about 30; the bounds let through 16 to 44.
  EXPECT_GT(acquittals, 15);
  EXPECT_LT(acquittals, 45);
}

TEST_F(HearingTest, TheStatementsSpeakOfTheVictimAsItIs) {
  struct Case {
    const char* what;
    // The meaning of victim depends on the charge: a character for 9, 11, 12 and 13, a place for
    // 16, a gang for 2, and for 19 a choice where 1 is urinating and 0 defecating.
    int charge, victim, victimRole;
    const char* says;
  };
  const Case cases[] = {
      {"an inmate fought", 9, 4, kRoleInmate, "fighting another inmate"},
      {"the public attacked", 9, 4, kRoleCivilian, "attacked a member of the public"},
      {"a warden attacked", 9, 5, kRoleWarden, "aren't safe from"},
      {"the arresting warden scarred", 11, 2, kRoleWarden, "My doctors"},
      {"the arresting warden nearly killed", 12, 2, kRoleWarden, "fighting for my life"},
      {"another victim nearly killed", 12, 4, kRoleInmate, "Sal Pike was left fighting for his life"},
      {"a victim's own pronouns", 13, 5, kRoleInmate, "took her life"},
      {"urinating", 19, 1, kRoleInmate, "urinating on the floor"},
      {"defecating", 19, 0, kRoleInmate, "defecating on the floor"},
      {"the place of a trespass", 16, 6, kRoleInmate, "trespassing in the Library"},
      {"the gang of a conspiracy", 2, 3, kRoleInmate, "the Vipers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Set after SetUp, which clears the genders; the "took her life" case depends on it.
    g.charGender[5] = 1;
    if (c.victim >= 1 && c.victim <= g.no_chars) g.charRole[c.victim] = c.victimRole;
    g.gamWarrantVariable = c.victim;
    Hear(c.charge);
    EXPECT_TRUE(Said(c.says)) << All();
  }
}

TEST_F(HearingTest, AWarrantObjectOutOfRangeNamesNothing) {
  for (int charge : {2, 3, 4, 6, 7, 9, 10, 11, 12, 13, 16, 17}) {
    // One value below the tables, the zero entry, and one far past the end: the hearing must still
    // play to its close for each.
    for (int variable : {-5, 0, 100000}) {
      SetUp();
      g.gamWarrantVariable = variable;
      g.negVerdict = 0;
      Hear(charge);
      EXPECT_FALSE(said.empty());
      if (charge == 6) { EXPECT_EQ(g.gamBank, 100) << "no weapon, nothing to pay for"; }
    }
  }
}

TEST_F(HearingTest, EveryLineFitsTheBubbleWithLongNames) {
  // As long as the name pools make them.
  g.charName[1] = "Maximilian Fairweather";
  g.charName[2] = "Bartholomew Blackwood";
  g.charName[4] = "Cornelius Whitmore";
  g.promoName[1] = "Maximilian Fairweather";
  g.promoName[2] = "Officer Blackwood";
  size_t longest = 0;
  // SetUp is not called in this loop because it would put the short names back. The bank and other
  // results therefore carry over between hearings.
  for (int charge : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, kFirstSentencing}) {
    for (int verdict : {1, -1}) {
      // Each charge gets an object that exists, so its name adds to the line: the Library for 16,
      // the Vipers for 2, and the long-named character 4 for most others.
      g.gamWarrantVariable = charge == 16 ? 6 : charge == 2 ? 3 : charge == 6 || charge == 3 || charge == 17 ? 2 : 4;
      Hear(charge, verdict);
      longest = std::max(longest, this->longest);
      // The member is cleared through this-> because the local of the same name hides it.
      this->longest = 0;
    }
  }
  // The bubble keeps its full size to 50 characters and shrinks a longer line in proportion.
  EXPECT_GE(BubbleLineSize(std::string(longest, 'x'), 50), 18) << longest << " characters";
}

TEST_F(HearingTest, AFirstSentencingReadsTheCareersCrimeAndSentence) {
  g.charCrime[1] = 44;
  g.gamSentence = 73;
  // A marker that differs from the 73 days being read out, to show that a first sentencing leaves
  // gamNewSentence alone.
  g.gamNewSentence = 5;
  const int jeers = platform.soundsPlayed("JeerSound");
  Hear(kFirstSentencing, 0);
  EXPECT_TRUE(Said(g.textCrime[44])) << All();
  EXPECT_TRUE(Said("73 days")) << All();
  EXPECT_TRUE(Said("Officer Hooper")) << All();
  EXPECT_EQ(g.negVerdict, 0);
  EXPECT_EQ(g.gamNewSentence, 5);
  EXPECT_EQ(g.gamSentence, 73);
  EXPECT_EQ(g.promoPage, 5) << "the court rises as page 5 shows";
  EXPECT_EQ(platform.soundsPlayed("JeerSound") - jeers, 1);
  // Pages 1 to 4 are each sampled once; the hearing ends on page 5 before its clock reaches the
  // sampling point.
  EXPECT_EQ(said.size(), 4u);
}

TEST_F(HearingTest, AVerdictSetsTheFacesAndTheReactions) {
  for (int verdict : {1, -1}) {
    SetUp();
    g.negTopic = 1;
    g.gamWarrant = 1;
    TriggerPromo(g, 0, 0, 1);
    // Steps the scene itself instead of using Hear, which would run on to the end; the faces have
    // to be read shortly after the verdict page starts.
    for (int f = 0; f < 3000 && !(g.negStage == 2 && g.promoPage == 2 && g.promoTim == 5); ++f) {
      if (g.negStage == 2 && g.promoPage == 2 && g.promoTim <= 0) g.negVerdict = verdict;
      ManagePromos(g);
    }
    // The winning side gets eyes 3 and the losing side 1, so the user and the warden swap values
    // between the two verdicts.
    EXPECT_EQ(g.pEyes[1], verdict > 0 ? 3 : 1);
    EXPECT_EQ(g.pEyes[2], verdict > 0 ? 1 : 3);
    EXPECT_GT(g.pTaunt[1], 20);
    EXPECT_GT(g.pTaunt[2], 20);
    EXPECT_EQ(platform.soundsPlayed(verdict > 0 ? "CheerSound" : "JeerSound"), 1);
  }
}

}  // namespace
