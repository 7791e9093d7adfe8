/*
 * Tests the name pools, the word tables, name generation and the short forms. The pool tests check
 * sizes, spelling and repeats, and the generation tests draw thousands of names and compare their
 * shares with the expected odds. The short form tests run tables of names and cells against the
 * exact text expected.
 */
#include "characters/names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <span>

#include "platform/headless/game_fixture.h"
#include "shell/location_table.h"

namespace {

// The fixed seed makes the share and ratio tests draw the same names on each run. PrisonName reads
// place names that its test does not set itself, so the locations are loaded here too.
struct NamesTest : GameTest {
  void SetUp() override {
    LoadLocations(g);
    LoadNames(g);
    g.rng.Seed(1234);
  }
};

// Counts spaces and adds one, so a doubled or trailing space would count as an extra word and
// upset the totals.
int WordCount(const std::string& s) {
  return s.empty() ? 0 : static_cast<int>(std::count(s.begin(), s.end(), ' ')) + 1;
}

// The empty check has to come first, as word[0] and begin() + 1 need at least one letter.
// Everything after the capital must be lower case, so spaces, hyphens and inner capitals fail.
bool Capitalised(const std::string& word) {
  return !word.empty() && std::isupper(static_cast<unsigned char>(word[0])) &&
         std::all_of(word.begin() + 1, word.end(), [](unsigned char c) { return std::islower(c); });
}

TEST_F(NamesTest, PoolsHaveTheirSizesFormsAndRepeats) {
  struct Case {
    const char* pool;
    // A span lets pools of different lengths share one case type.
    std::span<const std::string> names;
    size_t size, minLetters, maxLetters;
    int repeated;
  } cases[] = {
      {"first", g.textFirstName, 125, 3, 11, 2},
      {"female", g.textFemaleName, 76, 3, 9, 3},
      {"surname", g.textSurname, 126, 3, 10, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pool);
    EXPECT_EQ(c.names.size(), c.size);
    std::map<std::string, int> seen;
    for (const std::string& name : c.names) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(Capitalised(name));  // also rules out spaces and blanks
      EXPECT_GE(name.size(), c.minLetters);
      EXPECT_LE(name.size(), c.maxLetters);
      ++seen[name];
    }
    const auto twice = std::count_if(seen.begin(), seen.end(), [](const auto& e) { return e.second == 2; });
    const auto more = std::count_if(seen.begin(), seen.end(), [](const auto& e) { return e.second > 2; });
    // Counts the names that occur exactly twice. With none more frequent, 125 first names and 2
    // repeats mean 123 different ones.
    EXPECT_EQ(twice, c.repeated);
    EXPECT_EQ(more, 0);
  }
}

TEST_F(NamesTest, NicknamesAreOneOrTwoCapitalisedWords) {
  int oneWord = 0, twoWords = 0, article = 0;
  std::set<std::string> distinct;
  for (const std::string& nick : g.textNickName) {
    SCOPED_TRACE(nick);
    EXPECT_LE(nick.size(), 17u);
    const int words = WordCount(nick);
    // The comparison adds 1 when true and 0 when false.
    oneWord += words == 1;
    twoWords += words == 2;
    // Searching backwards from position 0 can match only at the start of the nickname.
    if (nick.rfind("The", 0) == 0) ++article;
    const size_t space = nick.find(' ');
    // For a single word `space` is npos, and substr then takes the whole nickname.
    EXPECT_TRUE(Capitalised(nick.substr(0, space)));
    if (space != std::string::npos) {
      // Takes all that follows the first space, so a third word would bring a space with it and
      // fail.
      EXPECT_TRUE(Capitalised(nick.substr(space + 1)));
    }
    distinct.insert(nick);
  }
  EXPECT_EQ(g.textNickName.size(), 77u);
  // 33 and 44 add up to the 77 entries, so no nickname is blank or longer than two words.
  EXPECT_EQ(oneWord, 33);
  EXPECT_EQ(twoWords, 44);
  EXPECT_EQ(article, 1);
  EXPECT_EQ(distinct.size(), g.textNickName.size());
}

TEST_F(NamesTest, WordTablesFollowStatGenderAndRole) {
  EXPECT_EQ(g.textStat[0], "");
  EXPECT_EQ(g.textStat[3], "Intelligence");
  EXPECT_EQ(g.textRole[3], "Warden");
  // Formal, common and childish words sit two apart, starting at the gender.
  const std::string father[] = {"Father", "Dad", "Daddy"}, mother[] = {"Mother", "Mum", "Mummy"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(g.textParent[0 + 2 * k], father[k]);
    EXPECT_EQ(g.textParent[1 + 2 * k], mother[k]);
  }
  // Joining the four words checks four tables at once.
  EXPECT_EQ(g.He[1] + g.His[1] + g.Him[1] + g.textMan[1], "SheHerHerWoman");
  EXPECT_EQ(g.textSpouse[0], "Wife");
  EXPECT_EQ(g.textGender[1], "Female");
}

TEST_F(NamesTest, GeneratedNamesFollowRoleAndGender) {
  const std::set<std::string> nicks(g.textNickName.begin(), g.textNickName.end());
  const std::set<std::string> men(g.textFirstName.begin(), g.textFirstName.end());
  const std::set<std::string> women(g.textFemaleName.begin(), g.textFemaleName.end());
  const std::set<std::string> surnames(g.textSurname.begin(), g.textSurname.end());
  struct Case {
    int role, gender;
    // A nickname needs a 0 from a draw of 0 to 4, where the ends have half weight, so the expected
    // share is 1/8 or 0.125. In 20000 draws that is about 2500, and the bounds allow 2200 to 2800.
    // Wardens must get none.
    double minNickShare, maxNickShare;
  } cases[] = {{1, 0, 0.11, 0.14}, {2, 1, 0.11, 0.14}, {3, 0, 0, 0}, {3, 1, 0, 0}};
  constexpr int kDraws = 20000;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "role " << c.role << " gender " << c.gender);
    g.charRole[7] = c.role;
    g.charGender[7] = c.gender;
    int nicknames = 0;
    for (int i = 0; i < kDraws; ++i) {
      const std::string name = GenerateName(g, 7);
      // Nicknames are taken out first, because a two-word one would fail the first name and
      // surname checks below.
      if (nicks.count(name)) {
        ++nicknames;
        continue;
      }
      const size_t space = name.find(' ');
      ASSERT_NE(space, std::string::npos) << name;
      // The gender chooses the set, so a first name found only in the other pool stops the test.
      ASSERT_TRUE((c.gender == 1 ? women : men).count(name.substr(0, space))) << name;
      ASSERT_TRUE(surnames.count(name.substr(space + 1))) << name;
    }
    const double share = static_cast<double>(nicknames) / kDraws;
    EXPECT_GE(share, c.minNickShare);
    EXPECT_LE(share, c.maxNickShare);
  }
}

// About 7/8 of the 60000 names carry a surname, some 52500. Over 126 entries with half-weight
// ends, an inner entry comes up about 420 times and entry 0 about 210, a ratio near 0.5.
TEST_F(NamesTest, PoolEndsAreDrawnHalfAsOften) {
  g.charRole[4] = 1;
  std::map<std::string, int> surname;
  for (int i = 0; i < 60000; ++i) {
    const std::string name = GenerateName(g, 4);
    ++surname[name.substr(name.rfind(' ') + 1)];
  }
  // Entry 0 against its neighbour; both occur once in the pool.
  const double ratio = static_cast<double>(surname[g.textSurname[0]]) / surname[g.textSurname[1]];
  // The bounds leave room for chance around 0.5 but shut out 1, which an even draw would give.
  EXPECT_GT(ratio, 0.35);
  EXPECT_LT(ratio, 0.7);
}

// ShortName needs no game state, so this runs without the fixture. The cases cover the article in
// three spellings, "Theo" as a near miss, a middle name, a single word and an empty name.
TEST(ShortNameTest, PicksTheWordByDetailAndArticle) {
  struct Case {
    const char* name;
    int detail;
    const char* expected;
  } cases[] = {
      {"Dodgy Keith", 0, "Dodgy"},       {"Dodgy Keith", 1, "Keith"},
      {"Dodgy Keith", 5, "Keith"},       {"Mary Ann Hulme", 0, "Mary"},
      {"Mary Ann Hulme", 1, "Hulme"},    {"the Greengrocer", 0, "Greengrocer"},
      {"The Greengrocer", 0, "Greengrocer"}, {"THE Greengrocer", 1, "Greengrocer"},
      {"Theo Hulme", 0, "Theo"},         {"Gravel", 0, "Gravel"},
      {"Gravel", 1, "Gravel"},           {"", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortName(c.name, c.detail), c.expected) << c.name << " / " << c.detail;
  }
}

TEST_F(NamesTest, OfficerTitleUsesTheLastWord) {
  // A one-word name is its own last word, so the title uses it whole.
  g.charName[3] = "Bollard";
  g.charName[4] = "Gerald Hulme";
  EXPECT_EQ(OfficialName(g, 3), "Officer Bollard");
  EXPECT_EQ(OfficialName(g, 4), "Officer Hulme");
}

TEST_F(NamesTest, PrisonNumberIsHomeInitialAndTwoDigitCell) {
  struct Case {
    int home, cell;
    const char* expected;
  } cases[] = {{3, 12, "S-12"}, {1, 7, "N-07"}, {0, 4, "N-04"}, {2, 1, "E-01"}, {4, 10, "W-10"}};
  // Homes 0 and 1 share the initial N, so the letter alone does not identify the home. Cells 7, 4
  // and 1 check the leading zero, 12 and 10 that two digits stay as they are.
  for (const Case& c : cases) {
    g.charHome[9] = c.home;
    g.charCell[9] = c.cell;
    EXPECT_EQ(PrisonName(g, 9), c.expected) << c.home << " / " << c.cell;
  }
}

}  // namespace
