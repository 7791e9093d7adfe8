/*
 * Checks the crime words and gang names that the two loaders write into the game's tables, both
 * loaded afresh by the fixture before each test.
 */
#include "characters/crime_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "characters/gang_looks.h"
#include "platform/headless/game_fixture.h"

namespace {

struct CareerWordsTest : GameTest {
  void SetUp() override {
    LoadCrimeWords(g);
    LoadGangNames(g);
  }
};

// Codes 18, 20 and 29 lie in the gaps and must stay empty, while 17 and 19 show that the list ends
// at its proper code and the separate word is in place.
TEST_F(CareerWordsTest, PlainCrimesHaveTheirWords) {
  struct Case { int code; const char* word; } cases[] = {
      {0, "None"}, {1, "insubordination"}, {2, "conspiracy"}, {10, "assault with a weapon"}, {13, "murder"},
      {14, "serial murder"}, {16, "trespassing"}, {17, "dealing"}, {18, ""}, {19, "public urination"},
      {20, ""}, {29, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(g.textCrime[c.code], c.word) << c.code;
}

TEST_F(CareerWordsTest, JokeCrimesAreDistinctLowerCasePhrases) {
  std::set<std::string> seen;
  for (int code = kFirstJokeCrime; code <= kMaxCrime; ++code) {
    const std::string& word = g.textCrime[code];
    SCOPED_TRACE(code);
    EXPECT_FALSE(word.empty());
    EXPECT_TRUE(std::none_of(word.begin(), word.end(), [](unsigned char c) { return std::isupper(c); }));
    EXPECT_TRUE(seen.insert(word).second);
  }
  // Codes 30 to 98 make 98 - 30 + 1 = 69 phrases.
  EXPECT_EQ(seen.size(), 69u);
}

TEST_F(CareerWordsTest, GangNames) {
  EXPECT_EQ(g.no_gangs, 7);
  EXPECT_EQ(g.textGang[0], "None");
  EXPECT_EQ(g.textGang[1], "The Ummah");
  EXPECT_EQ(g.textGang[7], "Gang Bang");
  EXPECT_EQ(g.textGang[9], "War Paint");
}

}  // namespace
