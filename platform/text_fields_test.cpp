/*
 * Runs the splitters and number readers over tables of inputs, one row per rule or edge case, and
 * names the failing row through SCOPED_TRACE. The readers return whether they took the text and
 * write their output only then, so the tests load the output with a marker first and check that a
 * refusal leaves it alone.
 */
#include "platform/text_fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Views = std::vector<std::string_view>;

TEST(TextFieldsTest, SplittingKeepsOrDropsTheLastFieldAndStopsAtItsLimit) {
  struct Case {
    const char* text;
    char separator;
    LastField last;
    size_t maxFields;
    // Views into string literals, which live as long as the program, so the rows can hold them
    // safely.
    Views fields;
  } cases[] = {
      {"a|b||c", '|', LastField::kKept, 99, {"a", "b", "", "c"}},
      {"a,b,", ',', LastField::kKept, 99, {"a", "b", ""}},
      {"", ',', LastField::kKept, 99, {""}},
      {"1|2|\n", '|', LastField::kDroppedWhenBlank, 99, {"1", "2"}},
      {"1|2| x", '|', LastField::kDroppedWhenBlank, 99, {"1", "2", " x"}},
      {"", '|', LastField::kDroppedWhenBlank, 99, {}},
      {"a|b|c|d", '|', LastField::kKept, 2, {"a", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // With a limit of 2, "a|b|c|d" stops after "b" and drops "c|d" rather than joining it on. The
    // " x" row keeps its blank: trimming only decides whether the last field counts.
    EXPECT_EQ(SplitFields(c.text, c.separator, c.last, c.maxFields), c.fields);
  }
  EXPECT_EQ(SplitWords(" \tpose  12\tname "), (Views{"pose", "12", "name"}));
  EXPECT_TRUE(SplitWords(" \t ").empty());
}

// Whole numbers never overflow: past their reach they are refused by the strict reader and
// saturate in the reader that cuts reals.
TEST(TextFieldsTest, WholeNumbersSaturateOrAreRefused) {
  struct Case {
    std::string text;
    // Judged against a long long, so 2147483648 passes here although it saturates as an int.
    bool strict;        // ParseInt takes it
    bool whole;         // ParseWhole into an int takes it
    int value;          // what ParseWhole gives
  } cases[] = {
      {" 42 ", true, true, 42},
      {"+7", true, true, 7},
      {"-3.9", false, true, -3},
      {"12.9", false, true, 12},
      {"2147483648", true, true, INT_MAX},
      {"-2147483649", true, true, INT_MIN},
      {"99999999999999999999999", false, true, INT_MAX},
      {"-99999999999999999999999", false, true, INT_MIN},
      {std::string(400, '9'), false, true, INT_MAX},
      {"1e300", false, true, INT_MAX},
      {"-1e300", false, true, INT_MIN},
      {"1e400", false, false, 0},
      {"nan", false, false, 0},
      {"inf", false, false, 0},
      {"", false, false, 0},
      {"4 4", false, false, 0},
      {"--3", false, false, 0},
      {"0x10", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 30));
    long long strict = 0;
    EXPECT_EQ(ParseInt(c.text, strict), c.strict);
    // No row expects -5, so a refused read that still wrote something would show.
    int v = -5;
    // Three routes lead to INT_MAX: 2147483648 is clamped as a whole number, 23 nines are read as
    // a real and cut, and 400 nines, too large even for a double, are settled by sign and digits.
    // "1e400" fails that last step because of its 'e'.
    EXPECT_EQ(ParseWhole(c.text, INT_MIN, INT_MAX, v), c.whole);
    EXPECT_EQ(v, c.whole ? c.value : -5);
  }
  int v = 0;
  // Out of range is not a refusal: 250 is taken and brought down to 30.
  EXPECT_TRUE(ParseWhole("250", 15, 30, v));
  EXPECT_EQ(v, 30);
}

TEST(TextFieldsTest, RealsAreFiniteAndCutToWholeNumbersWithinRange) {
  double r = 5;
  for (const char* bad : {"nan", "-inf", "1e400", "x", "", "1.2.3"}) EXPECT_FALSE(ParseReal(bad, r)) << bad;
  EXPECT_EQ(r, 5);
  EXPECT_TRUE(ParseReal(" -2.5\n", r));
  EXPECT_EQ(r, -2.5);

  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double v;
    long long lo, hi, whole;
  } cases[] = {
      {3.99, 0, 10, 3},        {-3.99, -10, 10, -3},   {1e300, 0, 10, 10},
      {-1e300, -10, 10, -10},  {inf, 1, 13, 13},       {-inf, 1, 13, 1},
      {std::nan(""), 1, 13, 1}, {9.3e18, LLONG_MIN, LLONG_MAX, LLONG_MAX},
      {-9.3e18, LLONG_MIN, LLONG_MAX, LLONG_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    // NaN becomes 0 and is then raised to the low end, 1. The 9.3e18 rows lie past a long long's
    // reach, so they must be caught before the conversion, which would be undefined.
    EXPECT_EQ(WholeOf(c.v, c.lo, c.hi), c.whole);
  }
  EXPECT_TRUE(IsWholeIn(13, 1, 13));
  EXPECT_FALSE(IsWholeIn(13.5, 1, 13));
  EXPECT_FALSE(IsWholeIn(14, 1, 13));
  // 1e300 has no fraction, so only the range check turns it away.
  EXPECT_FALSE(IsWholeIn(1e300, 1, 13));
  EXPECT_FALSE(IsWholeIn(std::nan(""), 1, 13));
}

}  // namespace
