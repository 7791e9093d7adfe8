/*
 * Takes store data through its text form and back, then checks how much survives when that text is
 * cut, damaged or miscounted. ParseStore keeps the lines that still check out and counts the bad
 * ones, while StoreWhole gives one verdict on the complete text, so the tests ask for both answers
 * separately. Sample() and SixLines() build fresh data on each call, so no test can disturb
 * another. The last test sends the same text through a real file in a scratch folder.
 */
#include "platform/store.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "platform/file_io.h"
#include "tools/testing/test_files.h"

namespace {

StoreData Sample() {
  StoreData s;
  // The garbled-line test searches the serialised text for "-25000", so this value has to stay in
  // step with it.
  StorePutInt(s, "gamBank", -25000);
  StorePutReal(s, "gamVersion", 1.45);
  // The sum is 0.30000000000000004 as a double, not 0.3, so a writer that printed too few digits
  // would fail the round trip.
  StorePutReal(s, "optButtonSize", 0.1 + 0.2);
  // Tab separates the fields of a line and a line break ends it, so both have to be escaped in the
  // file, and so does the backslash that escapes them.
  StorePutText(s, "name", "Tab\there, line\nbreak, back\\slash");
  StorePutInts(s, "gamTutorial", {0, 3, 0, 1});
  return s;
}

TEST(StoreTest, RoundTripKeepsEveryValueExactly) {
  const StoreData s = Sample();
  const StoreData back = ParseStore(SerialiseStore(s));
  EXPECT_EQ(back, s);
  int bank = 0;
  double size = 0;
  std::vector<int> tut;
  std::string name;
  ASSERT_TRUE(StoreGetInt(back, "gamBank", bank));
  ASSERT_TRUE(StoreGetReal(back, "optButtonSize", size));
  ASSERT_TRUE(StoreGetInts(back, "gamTutorial", tut));
  ASSERT_TRUE(StoreGetText(back, "name", name));
  EXPECT_EQ(bank, -25000);
  // Compared exactly, not within a tolerance: the real must come back as the same double.
  EXPECT_EQ(size, 0.1 + 0.2);
  EXPECT_EQ(tut, (std::vector<int>{0, 3, 0, 1}));
  EXPECT_EQ(name, "Tab\there, line\nbreak, back\\slash");
}

// Six lines of unlike lengths, escapes among them, in the file form byte for byte as it is
// written and read, and as a store saved before the closing line (version 1) still reads whole.
StoreData SixLines() {
  // Listed out of key order on purpose of the comparison: the file form below runs by key, so
  // "long" comes before "tab\there" there although it follows it here.
  return {{"a", "1"}, {"tab\there", "x\\y\nz\r"}, {"long", std::string(40, 'q') + ",7"}, {"empty", ""},
          {"gamDay", "12"}, {"colours", "0.25;1;0.5:3,,2"}};
}
// A key line is key, tab, escaped value, tab and an eight-digit check; the closing line holds the
// number of key lines. Changing an entry means changing its check too, and adding one changes the
// count.
const char kSixLinesFile[] =
      "CELLBLOCK STORE 2\n"
      "a\t1\tf3e2350a\n"
      "colours\t0.25;1;0.5:3,,2\tc222c477\n"
      "empty\t\tb71185a5\n"
      "gamDay\t12\tbf20bef6\n"
      "long\tqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq,7\t529f5fcb\n"
      "tab\\there\tx\\\\y\\nz\\r\tb6e26ea4\n"
      "CELLBLOCK END 6\n";

TEST(StoreTest, TheFileFormStaysByteForByte) {
  EXPECT_EQ(SerialiseStore(SixLines()), kSixLinesFile);
  const std::string text = kSixLinesFile;
  // Offsets of the first key line and of the closing line. The text between them is the key lines
  // alone, which the version 1 form reuses under its own header.
  const size_t header = text.find('\n') + 1, closing = text.rfind("CELLBLOCK END");
  for (const std::string& file : {text, "CELLBLOCK STORE 1\n" + text.substr(header, closing - header)}) {
    EXPECT_EQ(ParseStore(file), SixLines()) << file;
    EXPECT_TRUE(StoreWhole(file)) << file;
  }
  // A byte changed in any one key line loses that line alone, whichever line it is.
  for (size_t line = header; line < closing; line = text.find('\n', line) + 1) {
    // A fresh copy for each pass, so damage never adds up and exactly one line is lost each time.
    std::string damaged = text;
    // Flips one bit of the key's first letter, for example 'a' (0x61) to 'e' (0x65). The line
    // keeps its shape, so only its check can give it away.
    damaged[line] ^= 0x04;
    int bad = 0;
    EXPECT_EQ(ParseStore(damaged, &bad).size(), SixLines().size() - 1) << "line at " << line;
    // Five keys are left while the closing line still says 6, yet that mismatch must not be
    // counted as a second bad line.
    EXPECT_EQ(bad, 1);
    EXPECT_FALSE(StoreWhole(damaged));
  }
  // A changed count in the closing line keeps every key but leaves the store not whole.
  std::string miscounted = text;
  // The last character is the line break, so the one before it is the count's digit: 6 becomes 7.
  miscounted[miscounted.size() - 2] = '7';
  int bad = 0;
  EXPECT_EQ(ParseStore(miscounted, &bad), SixLines());
  EXPECT_EQ(bad, 1);
  EXPECT_FALSE(StoreWhole(miscounted));
}

TEST(StoreTest, EntryEndFindsWhereAnArrayEntryEnds) {
  struct Case {
    const char* text;
    // How many entries to pass over: 0 ends at offset 0 whatever the text, and more entries than
    // the text holds gives npos.
    size_t n;
    bool escaped;
    // The offset just past entry n, where its comma or the end of the text is. In "7,8,9" two
    // entries end at 3. With escapes on, "a\\,b,c" holds "a\\,b" as its first entry and ends at 4,
    // but an escaped backslash leaves the comma after it a separator.
    size_t end;
  } cases[] = {
      {"", 1, false, std::string::npos}, {"7", 0, false, 0},       {"7", 1, false, 1},
      {"7,8,9", 2, false, 3},            {"7,8,9", 3, false, 5},   {"7,8,9", 4, false, std::string::npos},
      {"7,,", 3, false, 3},              {"a\\,b,c", 1, true, 4}, {"a\\,b,c", 1, false, 2},
      {"a\\\\,b", 1, true, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(EntryEnd(c.text, c.n, c.escaped), c.end) << c.text << " " << c.n;
}

TEST(StoreTest, FileCutShortKeepsTheCompleteLines) {
  const std::string text = SerialiseStore(Sample());
  for (size_t cut = 0; cut < text.size(); ++cut) {
    const StoreData back = ParseStore(text.substr(0, cut));
    for (const auto& [key, value] : back) {
      // at() throws for an unknown key, so a shortened key fails here as surely as a shortened
      // value.
      ASSERT_EQ(value, Sample().at(key)) << "cut at " << cut;  // never a shortened value
    }
  }
  // Only the closing line is cut: every key is still there, but the store is not whole.
  int damaged = 0;
  // Dropping the final line break alone is enough to make the closing line count as damaged.
  EXPECT_EQ(ParseStore(text.substr(0, text.size() - 1), &damaged).size(), Sample().size());
  EXPECT_GT(damaged, 0);
}

// A file cut off at the end of a line, or holding its header alone, is told apart from a whole
// one by its closing line; a file of the first version, which has none, still reads whole.
TEST(StoreTest, TheClosingLineTellsAWholeStoreFromOneCutAtALineEnd) {
  const std::string text = SerialiseStore(Sample());
  EXPECT_TRUE(StoreWhole(text));
  // An empty store still has its closing line, which sets it apart from the header-only text
  // below.
  EXPECT_TRUE(StoreWhole(SerialiseStore({})));
  const size_t header = text.find('\n') + 1;
  const size_t closing = text.rfind("CELLBLOCK END");
  ASSERT_NE(closing, std::string::npos);
  std::string lineDropped = text;
  // Removes the first key line with its line break, so the lines left are all well formed and only
  // the count shows the loss.
  lineDropped.erase(header, text.find('\n', header) + 1 - header);
  struct Case {
    const char* what;
    std::string text;
    bool whole;
  } cases[] = {
      {"cut before the closing line", text.substr(0, closing), false},
      {"cut after the second line", text.substr(0, text.find('\n', header) + 1), false},
      {"header only", text.substr(0, header), false},
      {"empty", "", false},
      {"a line gone from the middle", lineDropped, false},
      {"a line after the closing line", text + text.substr(header, text.find('\n', header) + 1 - header), false},
      {"a wrong count", text.substr(0, closing) + "CELLBLOCK END 99\n", false},
      {"version 1, every line", "CELLBLOCK STORE 1\n" + text.substr(header, closing - header), true},
      {"version 1, header only", "CELLBLOCK STORE 1\n", true},
  };
  for (const Case& c : cases) EXPECT_EQ(StoreWhole(c.text), c.whole) << c.what;
  EXPECT_EQ(ParseStore("CELLBLOCK STORE 1\n" + text.substr(header, closing - header)), Sample());
}

TEST(StoreTest, GarbledLinesAreDroppedAndTheRestRead) {
  std::string text = SerialiseStore(Sample());
  const size_t at = text.find("-25000");
  ASSERT_NE(at, std::string::npos);
  // Gives -95000, still a good number, so the line can be refused only by its check.
  text[at + 1] = '9';                      // a changed digit fails its line's check
  // Goes in after the edit above, because inserting shifts the offset held in `at`. The first
  // added line has too few fields; the second has three, all empty.
  text.insert(text.find('\n') + 1, "\x01\x02 rubbish\tline\n\t\t\n");
  const StoreData back = ParseStore(text);
  EXPECT_EQ(back.count("gamBank"), 0u);
  EXPECT_EQ(back.size(), Sample().size() - 1);
  EXPECT_TRUE(ParseStore("").empty());
  EXPECT_TRUE(ParseStore(std::string(5000, '\xff')).empty());
}

TEST(StoreTest, TypedGettersRefuseWhatDoesNotParse) {
  StoreData s{{"a", "12.9"}, {"b", "-3.7"}, {"c", "x1"}, {"d", "99999999999"}, {"e", ""},
              {"f", "nan"}, {"g", "1,x,3"}, {"h", " 42 "}};
  int v = -1;
  EXPECT_TRUE(StoreGetInt(s, "a", v));
  EXPECT_EQ(v, 12);
  EXPECT_TRUE(StoreGetInt(s, "b", v));
  EXPECT_EQ(v, -3);
  // A marker value: the three refusals that follow must leave it as it is.
  v = 7;
  EXPECT_FALSE(StoreGetInt(s, "c", v));
  EXPECT_FALSE(StoreGetInt(s, "e", v));
  EXPECT_FALSE(StoreGetInt(s, "missing", v));
  EXPECT_EQ(v, 7);
  EXPECT_TRUE(StoreGetInt(s, "d", v));
  // A number too large for an int is accepted and saturates, unlike text that is no number.
  EXPECT_EQ(v, 2147483647);
  double r = 5;
  EXPECT_FALSE(StoreGetReal(s, "f", r));
  EXPECT_EQ(r, 5);
  std::vector<int> list;
  EXPECT_TRUE(StoreGetInts(s, "g", list));
  // An entry that does not parse reads as 0 and keeps its place, so the entries after it do not
  // shift.
  EXPECT_EQ(list, (std::vector<int>{1, 0, 3}));
  EXPECT_TRUE(StoreGetInt(s, "h", v));
  EXPECT_EQ(v, 42);
}

TEST(StoreTest, AtomicFileWriteReplacesTheWholeFile) {
  const ScratchFolder folder("store");
  ASSERT_FALSE(folder.path.empty());
  const std::string path = folder.File("Options.store");
  ASSERT_TRUE(WriteFileAtomic(path, SerialiseStore(Sample())));
  StoreData next = Sample();
  StorePutInt(next, "gamBank", 1);
  // Written over the existing file; if the first contents survived, gamBank would read -25000
  // instead of 1.
  ASSERT_TRUE(WriteFileAtomic(path, SerialiseStore(next)));
  std::string text;
  ASSERT_TRUE(ReadWholeFile(path, text));
  EXPECT_EQ(ParseStore(text), next);
  // The writer reports failure when the folder is absent, and does not create it.
  EXPECT_FALSE(WriteFileAtomic(folder.File("no/such/folder/x"), "x"));
}

}  // namespace
