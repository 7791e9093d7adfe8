/*
 * Drives cast data through its two text forms, the "|"-separated Characters.txt and the readable
 * source, and checks what lands in the roster arrays of a Game. Layout and damage tests start from
 * a blank file, set one value by its position, join the values and read them back, so a failure
 * points at one field. Round-trip and truncation tests take their data from the shipped source,
 * and the error tests spoil a single block of it. The fixture's g is reused from case to case,
 * which works because a read or build of at least one character fills that character's slot
 * afresh.
 */
#include "characters/cast_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/costume.h"
#include "characters/limb_table.h"
#include "platform/file_io.h"
#include "platform/headless/game_fixture.h"

namespace {

struct CastFileTest : GameTest {
  // The range of an appearance slot is looked up in the Game itself, so the limb tables have to be
  // in place before a cast is read, built or checked. A second Game made inside a test needs its
  // own LoadLimbs call for the same reason.
  void SetUp() override { LoadLimbs(g); }

  // The shipped cast as its source builds it.
  static int LoadShippedSource(Game& into) {
    std::string source, errors;
    // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
    // cannot stand in a function that returns int. Callers therefore assert on the returned count
    // themselves.
    EXPECT_TRUE(ReadWholeFile(std::string(CELLBLOCK_SOURCE_DIR) + "/data/src/cast.txt", source));
    const int n = BuildCastFromSource(into, source, errors);
    EXPECT_EQ(errors, "");
    return n;
  }

  // A file of `records` empty records: every value present and empty, the count `declared`.
  static std::vector<std::string> BlankValues(int declared, int records) {
    // Index 0 is the character count and the records follow without gaps. Two records give 1 + 2 *
    // 337 = 675 values, and the last index, 674, equals CastValueIndex(2, 337).
    std::vector<std::string> values(1 + static_cast<size_t>(records) * kCastRecordValues);
    values[0] = std::to_string(declared);
    return values;
  }
  static std::string Join(const std::vector<std::string>& values) {
    std::string text;
    // The last value is closed by a separator too: {"1", "Al"} becomes "1|Al|".
    for (const std::string& v : values) text += v + "|";
    return text;
  }
};

// Pins the two index formulas first, then the reader against positions written as plain numbers,
// so that an error in the formulas cannot hide itself by being used on both sides.
TEST_F(CastFileTest, ValueNumbersFollowTheRecordLayout) {
  EXPECT_EQ(CostumeValue(1, 1, 1), 25);
  EXPECT_EQ(CostumeValue(1, 1, 4), 28);
  EXPECT_EQ(CostumeValue(2, 1, 1), 117);
  // The last costume value: 24 + 92 * 2 + 4 * 22 + 4 = 300. The stance follows directly at 301.
  EXPECT_EQ(CostumeValue(3, 23, 4), 300);
  EXPECT_EQ(CastValueIndex(1, 1), 1);
  EXPECT_EQ(CastValueIndex(2, 1), 338);
  // In record 1 the position equals the value number; in record 2 it is 337 more.
  EXPECT_EQ(CastValueIndex(2, 337), 674);

  // Each probe puts one value at its position in the file, numbered by hand, and reads it back
  // from the field it belongs to.
  struct Probe {
    // Index into the whole list of values with the count at 0. For example 86 is 24 + 4 * 15 + 2,
    // the red of kept slot 16 in costume 1. That value belongs in charR[1][1][18], since kept
    // numbers run past the removed slots while the store keeps its own numbering.
    int position;
    const char* text;
    // Returns double so that one table can hold whole numbers, colours and, as 1 or 0, the outcome
    // of a name comparison.
    std::function<double(const Game&)> field;
    double expected;
  } probes[] = {
      {1, "Big Al", [](const Game& t) { return t.charName[1] == "Big Al" ? 1 : 0; }, 1},
      {6, "12", [](const Game& t) { return t.charHome[1]; }, 12},
      {10, "77", [](const Game& t) { return t.charStat[1][4]; }, 77},
      {24, "96", [](const Game& t) { return t.charScale[1][13]; }, 96},
      {25, "9", [](const Game& t) { return t.charLimb[1][1][1]; }, 9},
      {28, "0.37", [](const Game& t) { return t.charB[1][1][1]; }, 0.37},
      {33, "61", [](const Game& t) { return t.charLimb[1][1][3]; }, 61},       // kept slot 3: head
      {77, "40", [](const Game& t) { return t.charLimb[1][1][14]; }, 40},      // kept slot 14: hair
      {81, "1", [](const Game& t) { return t.charLimb[1][1][15]; }, 1},        // kept slot 15: sleeve
      {86, "1.5", [](const Game& t) { return t.charR[1][1][18]; }, 1.5},      // kept slot 16: cuff, red
      {117, "2", [](const Game& t) { return t.charLimb[1][2][1]; }, 2},        // costume 2 begins
      {337 + 297, "7", [](const Game& t) { return t.charLimb[2][3][31]; }, 7},  // record 2, costume 3, beard
      {337 + 301, "4", [](const Game& t) { return t.charStance[2]; }, 4},
      {337 + 309, "11", [](const Game& t) { return t.charMove[2][7]; }, 11},
      {337 + 320, "3", [](const Game& t) { return t.charGroundMove[2][1][2]; }, 3},
      {337 + 326, "5", [](const Game& t) { return t.charGroundMove[2][2][4]; }, 5},
      {337 + 327, "2", [](const Game& t) { return t.charAttack[2][0]; }, 2},
      {337 + 337, "12", [](const Game& t) { return t.charCrush[2][5]; }, 12},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE("position " + std::to_string(p.position));
    // Two records even for probes of the first, so that the same declared count suits the whole
    // table.
    std::vector<std::string> values = BlankValues(2, 2);
    values[p.position] = p.text;
    ASSERT_EQ(ReadCastText(g, Join(values)), 2);
    EXPECT_DOUBLE_EQ(p.field(g), p.expected);
  }
}

TEST_F(CastFileTest, ShippedCastReadsBackExactlyAsWritten) {
  auto other = std::make_unique<Game>(platform);
  LoadLimbs(*other);
  const int n = LoadShippedSource(*other);
  ASSERT_EQ(n, kMaxChars);
  // The reader starts from a roster of stale values, which must all be replaced.
  for (int c = 1; c <= kMaxChars; ++c) {
    // Slot 16 is not carried by the file, so it can only match the other game if the reader resets
    // it rather than just storing what it finds.
    g.charLimb[c][1][16] = 5;
    g.charMove[c].fill(3);
  }
  const std::string text = CastText(*other, n);
  ASSERT_EQ(ReadCastText(g, text), n);
  for (int c = 1; c <= n; ++c) {
    SCOPED_TRACE("character " + std::to_string(c));
    // Where a field is an array, the whole row is compared, so a leftover in a slot the file does
    // not carry fails here as well.
    EXPECT_EQ(g.charName[c], other->charName[c]);
    EXPECT_EQ(g.charGender[c], other->charGender[c]);
    EXPECT_EQ(g.charAge[c], other->charAge[c]);
    EXPECT_EQ(g.charRole[c], other->charRole[c]);
    EXPECT_EQ(g.charGang[c], other->charGang[c]);
    EXPECT_EQ(g.charHome[c], other->charHome[c]);
    EXPECT_EQ(g.charStat[c], other->charStat[c]);
    EXPECT_EQ(g.charScale[c], other->charScale[c]);
    EXPECT_EQ(g.charLimb[c], other->charLimb[c]);
    EXPECT_EQ(g.charR[c], other->charR[c]);
    EXPECT_EQ(g.charG[c], other->charG[c]);
    EXPECT_EQ(g.charB[c], other->charB[c]);
    EXPECT_EQ(g.charStance[c], other->charStance[c]);
    EXPECT_EQ(g.charWalk[c], other->charWalk[c]);
    EXPECT_EQ(g.charMove[c], other->charMove[c]);
    EXPECT_EQ(g.charGroundMove[c], other->charGroundMove[c]);
    EXPECT_EQ(g.charAttack[c], other->charAttack[c]);
    EXPECT_EQ(g.charCrush[c], other->charCrush[c]);
  }
  // Writing what was read must give the same bytes. This also catches a number whose written form
  // changes after one trip, which the field comparisons cannot show.
  EXPECT_EQ(CastText(g, n), text);
}

// Separates values that index a table from those that do not. An age of -2.9 is cut to -2 and
// kept, although a shipped character may not have it, while role 4 falls outside its table and
// becomes 0. A move of 170 becomes -1 instead, because 0 is itself inside the move range 0..169.
TEST_F(CastFileTest, WholeNumbersAreCutAndDamagedValuesReadAsTheirDefaults) {
  struct Case {
    int position;
    const char* text;
    std::function<double(const Game&)> field;
    double expected;
  } cases[] = {
      {3, "2.9", [](const Game& t) { return t.charAge[1]; }, 2},
      {3, "-2.9", [](const Game& t) { return t.charAge[1]; }, -2},
      {3, "3e1", [](const Game& t) { return t.charAge[1]; }, 30},
      {3, " 41 ", [](const Game& t) { return t.charAge[1]; }, 41},
      {3, "forty", [](const Game& t) { return t.charAge[1]; }, 0},
      {3, "99999999999", [](const Game& t) { return t.charAge[1]; }, 0},
      {5, "4.7", [](const Game& t) { return t.charGang[1]; }, 4},
      // Values that index a table read as 0 when they lie outside it.
      {4, "4", [](const Game& t) { return t.charRole[1]; }, 0},
      {5, "10", [](const Game& t) { return t.charGang[1]; }, 0},
      {6, "25", [](const Game& t) { return t.charHome[1]; }, 0},
      {33, "104", [](const Game& t) { return t.charLimb[1][1][kHead]; }, 0},
      {77, "154", [](const Game& t) { return t.charLimb[1][1][kSlotHair]; }, 0},
      {81, "3", [](const Game& t) { return t.charLimb[1][1][kSlotSleeve]; }, 3},  // a show flag indexes nothing
      {301, "9", [](const Game& t) { return t.charStance[1]; }, 0},
      {303, "170", [](const Game& t) { return t.charMove[1][1]; }, kNoMoveSlot},
      {323, "12", [](const Game& t) { return t.charGroundMove[1][2][1]; }, 0},
      {329, "5", [](const Game& t) { return t.charAttack[1][2]; }, 0},
      // A colour that is missing or no number leaves the graphic's own colour.
      {26, "", [](const Game& t) { return t.charR[1][1][1]; }, 1},
      {26, "red", [](const Game& t) { return t.charR[1][1][1]; }, 1},
      {26, "0.5", [](const Game& t) { return t.charR[1][1][1]; }, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " = \"" + c.text + "\"");
    std::vector<std::string> values = BlankValues(1, 1);
    values[c.position] = c.text;
    ASSERT_EQ(ReadCastText(g, Join(values)), 1);
    EXPECT_DOUBLE_EQ(c.field(g), c.expected);
  }
}

TEST_F(CastFileTest, ShortAndLongFiles) {
  auto cast = std::make_unique<Game>(platform);
  LoadLimbs(*cast);
  ASSERT_EQ(LoadShippedSource(*cast), kMaxChars);
  const std::string whole = CastText(*cast, kMaxChars);

  // Cut in the middle of record 2's costumes: the rest of record 2 and all of record 3 are zeros.
  std::vector<std::string> values;
  // A value is taken only when a bar closes it, and empty values are kept, so values[i] stays
  // aligned with CastValueIndex.
  for (size_t from = 0, bar; (bar = whole.find('|', from)) != std::string::npos; from = bar + 1)
    values.push_back(whole.substr(from, bar - from));
  // CastValueIndex(2, 100) is 437, so indexes 0..436 remain and record 2 ends after its value 99.
  // That lies inside costume 1: its head, value 33, survives, while the head of costume 2, value
  // 125, is gone.
  std::vector<std::string> cut(values.begin(), values.begin() + CastValueIndex(2, 100));
  // Declares a third record that has no data at all; the count decides how many slots are filled,
  // not the length of the text.
  cut[0] = "3";
  // Stale values in places the shortened file does not supply, which must not survive the read.
  g.charLimb[2][2][kHead] = 50;
  g.charLimb[1][1][16] = 5;
  ASSERT_EQ(ReadCastText(g, Join(cut)), 3);
  EXPECT_EQ(g.charName[2], cast->charName[2]);
  EXPECT_EQ(g.charLimb[2][1][kHead], cast->charLimb[2][1][kHead]);
  EXPECT_EQ(g.charLimb[2][2][kHead], 0);
  // Missing colours become 1, not 0 like the missing whole numbers around them.
  EXPECT_EQ(g.charR[2][3][kSlotBeard], 1);
  EXPECT_EQ(g.charStance[2], 0);
  EXPECT_EQ(g.charRole[3], 0);
  EXPECT_EQ(g.charName[3], "John Doe");
  EXPECT_EQ(g.charLimb[1][1][16], 0);  // the removed slots are not in the file

  // A count past the roster fills every slot and ignores the records past the 150th.
  std::vector<std::string> longer = values;
  longer[0] = "200";
  // Appends 50 copies of record 1. The copied range comes from values and not from longer, because
  // growing a vector can invalidate iterators into itself.
  for (int extra = 0; extra < 50; ++extra) longer.insert(longer.end(), values.begin() + 1, values.begin() + 1 + kCastRecordValues);
  ASSERT_EQ(ReadCastText(g, Join(longer)), kMaxChars);
  EXPECT_EQ(g.charName[150], cast->charName[150]);
  EXPECT_EQ(g.charLimb[150], cast->charLimb[150]);

  // A last value that lost its separator still counts.
  std::string open = Join(BlankValues(1, 1));
  // Removes the bar that closed the empty value 337, so the appended 5 becomes that value, the
  // last crush choice.
  open.pop_back();
  open += "5";
  ASSERT_EQ(ReadCastText(g, open), 1);
  EXPECT_EQ(g.charCrush[1][5], 5);
}

TEST_F(CastFileTest, FileWithoutCharactersLeavesTheRosterAlone) {
  g.charName[1] = "Kept";
  for (const char* text : {"", "0|", "-3|", "none|", "|||", "0.5|"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    // Less than 1 rather than equal to 0, so a negative count such as -3 may be returned as it is.
    // "0.5" is cut to 0 and so declares nobody.
    EXPECT_LT(ReadCastText(g, text), 1);
    EXPECT_EQ(g.charName[1], "Kept");
  }
}

TEST_F(CastFileTest, NamesAreCleanedAndCapped) {
  const auto Repeat = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  // The order of cleaning shows in "Cut \xe2\x82": the incomplete sequence is dropped first, and
  // the blank this leaves at the end is then trimmed.
  struct Case { std::string raw, clean; } cases[] = {
      {"Frank Smith", "Frank Smith"},
      {"  Big Al  ", "Big Al"},
      {"Tab\tand\nline", "Tabandline"},
      {"A|B\x7f", "AB"},
      {std::string(50, 'a'), std::string(40, 'a')},
      {"Zo\xc3\xab", "Zo\xc3\xab"},
      {Repeat("\xc3\xa9", 41), Repeat("\xc3\xa9", 40)},  // characters are counted, not bytes
      {"Bad\xff Byte", "Bad Byte"},
      {"Cut \xe2\x82", "Cut"},
      {"C1\xc2\x85 control", "C1 control"},
      {"\x01\x02", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanName(c.raw), c.clean) << c.raw;

  // The reader cleans what the file holds; the writer never writes the separator.
  std::vector<std::string> values = BlankValues(1, 1);
  values[1] = "\x1b[31mRed " + std::string(60, 'z');
  values[2] = "1";
  ASSERT_EQ(ReadCastText(g, Join(values)), 1);
  // The escape character goes before the length is capped: "[31mRed " is 8 characters, which
  // leaves room for 32 of the 60 letters.
  EXPECT_EQ(g.charName[1], "[31mRed " + std::string(32, 'z'));
  // Value 2, the gender, is still 1 from above, which selects "Jane Doe" over "John Doe".
  values[1] = "";
  ASSERT_EQ(ReadCastText(g, Join(values)), 1);
  EXPECT_EQ(g.charName[1], "Jane Doe");
  // Set directly in the roster, past the reader's cleaning, so the writer has to drop the
  // separator itself; otherwise every later value would shift by one position.
  g.charName[1] = "Pipe|Dream";
  EXPECT_EQ(CastText(g, 1).substr(0, 12), "1|PipeDream|");
}

// The first block of the shipped source, as a small source of its own.
std::string FirstBlock(Game& g) {
  std::string source, errors;
  EXPECT_TRUE(ReadWholeFile(std::string(CELLBLOCK_SOURCE_DIR) + "/data/src/cast.txt", source));
  EXPECT_GT(BuildCastFromSource(g, source, errors), 0) << errors;
  // Leaves the whole cast in g but returns only character 1 as the source writer prints it, so the
  // line prefixes used by the tests must match the writer's indentation.
  return CastSourceText(g, 1);
}

// `text` with the first line that starts with `prefix` replaced by `line` (removed when empty).
std::string Replaced(std::string text, const std::string& prefix, const std::string& line) {
  // The leading newline ties the prefix to the start of a line, so its indentation counts and the
  // very first line of the text cannot match.
  const size_t at = text.find("\n" + prefix);
  EXPECT_NE(at, std::string::npos) << prefix;
  const size_t end = text.find('\n', at + 1);
  // The replaced length includes the line's own newline: with the newline before it at 10 and its
  // own at 20, ten characters from 11 go. A removed line thus leaves no blank line behind.
  text.replace(at + 1, end - at, line.empty() ? "" : line + "\n");
  return text;
}

TEST_F(CastFileTest, SourceErrorsNameTheirLine) {
  const std::string block = FirstBlock(g);
  std::string errors;
  // The untouched block must build, so that a later failure comes from the edit.
  ASSERT_EQ(BuildCastFromSource(g, block, errors), 1) << errors;
  const std::string head = "character 1\n";
  const size_t body = block.find(head) + head.size();
  const int firstLine = static_cast<int>(std::count(block.begin(), block.begin() + static_cast<long>(body), '\n'));
  const auto at = [&](int offset) { return "cast.txt:" + std::to_string(firstLine + offset) + ": "; };

  struct Case { std::string source, error; } cases[] = {
      {"", "no character block"},
      {"name Bob\n", "cast.txt:1: a line outside a character block"},
      {Replaced(block, "character 1", "character 2"), "character 2 where character 1 comes next"},
      {Replaced(block, "  stance", ""), "character 1 has no \"stance\""},
      {Replaced(block, "  walk", "  walk 1\n  walk 2"), "\"walk\" comes twice in the block"},
      {Replaced(block, "  age", "  agee 30"), at(3) + "unknown word \"agee\""},
      {Replaced(block, "  age", "  age old"), at(3) + "\"old\" is not a whole number"},
      {Replaced(block, "  stats", "  stats 60 60 60"), "\"stats\" takes 4 numbers"},
      {Replaced(block, "  gender", "  gender other"), "expected: gender male|female"},
      {Replaced(block, "    hips", "    hips 3 1.234 1 1"), "a colour is a multiplier 0..4 with at most two decimals"},
      {Replaced(block, "    hips", "    hips 3 5 1 1"), "a colour is a multiplier 0..4 with at most two decimals"},
      {Replaced(block, "    beard", ""), "costume 1 has no beard"},
      {Replaced(block, "  costume 3", "  costume 2"), "costume 2 comes twice"},
      {Replaced(block, "  costume 3", "  costume 4"), "expected: costume <1..3>"},
      {Replaced(block, "  stance", "  stance 2\n    hips 1 1 1 1"), "a slot line outside a costume"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(BuildCastFromSource(g, c.source, errors), 0);
    EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
  }
}

TEST_F(CastFileTest, CharacterChecksCatchWhatGenerationNeverMakes) {
  const std::string block = FirstBlock(g);
  // Each change is made to the built roster, since the source builder would already refuse it. The
  // cases lean on who the first shipped character is: an inmate whose gender is not 1. Replacing
  // that character in the source can make some of them fail.
  struct Case { std::function<void(Game&)> damage; const char* fault; } cases[] = {
      {[](Game& t) { t.charName[1] = std::string(41, 'n'); }, "too long"},
      {[](Game& t) { t.charAge[1] = 12; }, "age 12 lies outside 13..99"},
      {[](Game& t) { t.charHome[1] = 7; }, "home 7 does not suit the role inmate"},
      {[](Game& t) { t.charStat[1][2] = 49; }, "stat 2 49 lies outside 50..99"},
      {[](Game& t) { t.charScale[1][kHead] = 20; }, "size of head 20"},
      {[](Game& t) { t.charLimb[1][1][kLeftBicep] += 1; }, "costume 1 (prison clothes): lbicep does not mirror rbicep"},
      {[](Game& t) { t.charG[1][2][kLeftFoot] += 0.5; }, "lfoot does not mirror rfoot"},
      {[](Game& t) { t.charLimb[1][1][kBody] = 46; }, "costume 1 (prison clothes): body 46 fails the compatibility tests"},
      {[](Game& t) { t.charLimb[1][3][kHead] = 1; }, "costume 3 (warden uniform): head differs from costume 1"},
      {[](Game& t) { t.charLimb[1][2][kSlotHair] = 1; t.charLimb[1][2][kSlotHeadwear] = 22; },
       "costume 2 (civilian clothes): headwear 22 and hair 1 do not go together"},
      {[](Game& t) { t.charLimb[1][1][kSlotHeadwear] = 22; }, "costume 1 (prison clothes): headwear 22 does not belong to it"},
      {[](Game& t) { t.charGender[1] = 1; }, "does not suit the character's gender"},
      {[](Game& t) { t.charLimb[1][1][kSlotHair] = 154; }, "costume 1 hair 154 lies outside 0..153"},
      {[](Game& t) { t.charMove[1][7] = 3; }, "move slot 7 stays 0"},
      {[](Game& t) { t.charGroundMove[1][2][1] = 2; }, "leg-hold 1, the drag-up, stays 0"},
      {[](Game& t) { t.charAttack[1][2] = 5; }, "strike 2 5 lies outside 1..4"},
      {[](Game& t) { t.charCrush[1][1] = 0; }, "crush 1 0 lies outside 1..3"},
      {[](Game& t) { t.charStance[1] = 7; }, "stance 7 lies outside 1..6"},
      {[](Game& t) { t.charGang[1] = 8; }, "gang 8 lies outside 0..7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // Fresh for each case, because the check appends to it and the test below expects the prefix
    // at the very start.
    std::string errors;
    // Rebuilding undoes the damage of the case before, so only one change is in place at a time.
    ASSERT_EQ(BuildCastFromSource(g, block, errors), 1) << errors;
    c.damage(g);
    EXPECT_FALSE(CheckCastCharacter(g, 1, "here: ", errors));
    EXPECT_EQ(errors.rfind("here: ", 0), 0u) << errors;
    // Searches instead of comparing the whole text, since one change may break more than one rule
    // and add several lines.
    EXPECT_NE(errors.find(c.fault), std::string::npos) << errors;
  }
}

}  // namespace
