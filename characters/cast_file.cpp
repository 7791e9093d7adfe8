// The cast file. Sections: text helpers; the record, value by value; the source; then the
// routines the header declares.
#include "characters/cast_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "animation/stance_tables.h"
#include "characters/character_tables.h"
#include "characters/compatibility.h"
#include "characters/costume.h"
#include "characters/crime_words.h"
#include "characters/gang_looks.h"
#include "characters/roster.h"
#include "platform/store.h"
#include "shell/game.h"
#include "shell/text.h"
#include "strikes/attack_tables.h"

namespace {

// Slot names of the kept appearance slots, in the order of kKeptSlots.
constexpr std::array<const char*, kKeptSlotCount> kSlotWords = {
    "hips",  "body",   "head",  "rthigh", "rfoot",   "lthigh",  "lfoot", "rbicep",
    "rforearm", "rhand", "lbicep", "lforearm", "lhand", "hair", "sleeve", "cuff",
    "shoe", "shorts", "pattern", "shirt", "glove", "headwear", "beard"};
// The index is the stored value: charGender 0 is male and 1 is female, and the role words are
// indexed by charRole in the same way.
constexpr std::array<const char*, 2> kGenderWords = {"male", "female"};
constexpr std::array<const char*, 4> kRoleWords = {"none", "inmate", "civilian", "warden"};
// Indexed by costume number from 1, so entry 0 is a blank filler. The words appear only in fault
// messages.
constexpr std::array<const char*, 4> kCostumeWords = {"", "prison clothes", "civilian clothes", "warden uniform"};

// These limits are applied by CheckCastCharacter. ReadCastText stores age and sizes as it finds
// them, so a record from the text file may lie outside them.
constexpr int kMinAge = 13, kMaxAge = 99;
constexpr int kMinSize = 60, kMaxSize = 130;        // overall size, percent
constexpr int kMinWidth = 50, kMaxWidth = 160;      // each limb, percent
constexpr double kMaxColour = 4;                    // a colour multiplier of a shipped costume
// The check on a cast character stops at this gang, while ReadCastText accepts a gang up to
// kMaxGang.
constexpr int kLastGeneratedGang = 7;

// ----- Text helpers -----

// A whole number as the file holds it: a real cut toward zero; 0 when it is none or past an int.
long long ReadWhole(std::string_view s) {
  // The parse range is wider than an int, so a value such as 3000000000 lies inside it and is
  // turned to 0 by the int test below. Callers can therefore cast the result to int without loss.
  constexpr long long kReach = 1LL << 40;
  long long v = 0;
  if (!ParseWhole(s, -kReach, kReach, v) || v > std::numeric_limits<int>::max() ||
      v < std::numeric_limits<int>::min())
    return 0;
  return v;
}

// A whole number in plain decimal.
void AppendWhole(std::string& out, long long v) {
  char buf[24];
  // to_chars writes no terminating zero, so the text ends at the returned pointer. The longest
  // long long takes 20 characters with its sign, which fits the buffer; a failure would append
  // nothing.
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, ec == std::errc() ? p : buf);
}

// A colour multiplier to two decimals, never "-0.00".
void AppendColour(std::string& out, double v) {
  // A NaN or an infinity has no decimal form the readers could use, so it becomes 1, the
  // multiplier that changes nothing.
  if (!std::isfinite(v)) v = 1;
  // Fixed notation spells a double out in full: the largest has 309 digits before the point, so a
  // short buffer would fail for it.
  char buf[400];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  std::string_view text(buf, ec == std::errc() ? static_cast<size_t>(p - buf) : 0);
  if (text.empty()) text = "1.00";
  // A tiny negative such as -0.001 rounds to "-0.00". Dropping the sign gives zero one spelling,
  // and ParseSourceColour accepts no minus.
  if (text == "-0.00") text = "0.00";
  out += text;
}

// ----- The record, value by value -----

// The appearance slot of the k-th kept slot.
int KeptSlot(int kept) { return kKeptSlots[kept - 1]; }

// Whether appearance slot `slot` holds a show flag rather than a graphic.
bool ShowFlag(int slot) {
  // Slots 1..kNoLimbs are limbs and hold a graphic number. Beyond them only hair, headwear and
  // beard do; the remaining slots switch a part on or off.
  return slot > kNoLimbs && slot != kSlotHair && slot != kSlotHeadwear && slot != kSlotBeard;
}

// A whole number that must lie in the range of the table it indexes; 0 otherwise, as a value the
// record lacks.
int IndexValue(long long v, ValueRange r) { return r.Holds(v) || v == 0 ? static_cast<int>(v) : 0; }

// One record's values 1..337, in order, as text fields (the name first).
void AppendRecord(std::string& out, const CharacterTables& t, int c) {
  // The text carries no field names, so the order written here must stay in step with the order
  // ReadCastText reads. Each value ends with its own separator, the last one included, so records
  // can be joined without anything between them.
  const auto whole = [&](long long v) {
    AppendWhole(out, v);
    out += '|';
  };
  out += CleanName(t.charName[c]);
  out += '|';
  whole(t.charGender[c]);
  whole(t.charAge[c]);
  whole(t.charRole[c]);
  whole(t.charGang[c]);
  whole(t.charHome[c]);
  // Stat index 0 is not stored in the file, whereas scale index 0 is written: it is the overall
  // size that stands before the 13 limbs.
  for (int s = 1; s < kStats; ++s) whole(t.charStat[c][s]);
  for (int s = 0; s < kScaleSlots; ++s) whole(t.charScale[c][s]);
  // A costume takes 23 slots of one graphic and three colours, 92 values. After the 24 values
  // above, the three costumes fill values 25..300 of the 337.
  for (int coz = 1; coz < kCostumes; ++coz) {
    for (int k = 1; k <= kKeptSlotCount; ++k) {
      const int slot = KeptSlot(k);
      whole(t.charLimb[c][coz][slot]);
      for (double v : {t.charR[c][coz][slot], t.charG[c][coz][slot], t.charB[c][coz][slot]}) {
        AppendColour(out, v);
        out += '|';
      }
    }
  }
  // The closing 37 values are stance, walk, 16 moves, 2 x 4 ground moves, 6 strikes and 5 crushes.
  // Strikes count from slot 0, the other lists from 1.
  whole(t.charStance[c]);
  whole(t.charWalk[c]);
  for (int k = 1; k < kMoveSlots; ++k) whole(t.charMove[c][k]);
  for (int side = 1; side < kGroundSides; ++side) {
    for (int k = 1; k < kGroundSlots; ++k) whole(t.charGroundMove[c][side][k]);
  }
  for (int k = 0; k < kAttackSlots; ++k) whole(t.charAttack[c][k]);
  for (int k = 1; k < kCrushSlots; ++k) whole(t.charCrush[c][k]);
}

// ----- The source -----

const char kSourceHeader[] =
    "# The default cast, as people write it. tools/build_cast turns this file into\n"
    "# data/Characters.txt:\n"
    "#\n"
    "#   build_cast data/src/cast.txt data/Characters.txt\n"
    "#\n"
    "# and a test checks that the shipped Characters.txt is exactly what this file builds, so edit\n"
    "# here and rebuild; never edit Characters.txt by hand. The build refuses a character that\n"
    "# breaks a rule of the game's own generation (a look that fails a compatibility test, a value\n"
    "# outside its table, a move slot that must stay fixed) and names the line.\n"
    "#\n"
    "# A \"#\" starts a comment that runs to the end of the line, so names hold no \"#\".\n"
    "# One block a character, in roster slot order from 1; every line of a block comes once:\n"
    "#\n"
    "#   character <slot>\n"
    "#   name <text>          first name and surname, or one nickname; at most 40 characters\n"
    "#   gender male|female\n"
    "#   age <13..99>\n"
    "#   role inmate|civilian|warden\n"
    "#   gang <0..7>          0 none; only inmates, and only a gang that admits them\n"
    "#   home <location>      an inmate's cell block 1..4; a warden's beat 1..12; a civilian's\n"
    "#                        Exercise Yard (7) or a place outside (13..19)\n"
    "#   stats <reputation> <strength> <intelligence> <agility>     each 50..99\n"
    "#   sizes <overall> then the 13 limbs in limb order, in percent\n"
    "#   costume <1..3>       1 prison clothes, 2 civilian clothes, 3 warden uniform; then one line\n"
    "#                        for each of its 23 appearance slots:\n"
    "#     <slot> <graphic> <red> <green> <blue>\n"
    "#                        slots: hips body head rthigh rfoot lthigh lfoot rbicep rforearm\n"
    "#                        rhand lbicep lforearm lhand (limb graphics), hair (0..153, 0 bald),\n"
    "#                        sleeve cuff shoe shorts pattern shirt glove (show flags 0 or 1),\n"
    "#                        headwear (0..30), beard (0..35); colours are multipliers 0..4 with\n"
    "#                        at most two decimals (1 keeps the graphic's own colour)\n"
    "#   stance <1..6>\n"
    "#   walk <1..3>\n"
    "#   moves <16 standing moves 0..169>        slot 7 stays 0\n"
    "#   head-holds <4 ground moves 0..13>       slot 1, the drag-up, stays 0\n"
    "#   leg-holds <4 ground moves 0..11>        slot 1 stays 0\n"
    "#   strikes <6 strikes, slots 0..5>         1..14, 1..14, 1..4, 1..19, 1..19, 1..11\n"
    "#   crushes <5 crushes, slots 1..5>         1..3, 1..3, 1..12, 1..12, 1..13\n"
    "#\n"
    "# The left limbs wear what the right limbs wear (a right thigh 13 is worn as 6 on the left,\n"
    "# 14 as 5); the head, its skin, the beard and the hair colour are the same in all three\n"
    "# costumes. Crime, cell, health and the rest of a character's background are drawn afresh\n"
    "# at every start and are not written here.\n";

// The source's field words, each required once in a block.
enum SourceField : int {
  // ReadLine uses a word's position in kFieldWords directly as one of these values, so both lists
  // must keep the same order.
  kFieldName, kFieldGender, kFieldAge, kFieldRole, kFieldGang, kFieldHome, kFieldStats, kFieldSizes,
  kFieldStance, kFieldWalk, kFieldMoves, kFieldHeadHolds, kFieldLegHolds, kFieldStrikes, kFieldCrushes,
  // Being last, this is the number of fields; it sizes kFieldWords and the seen flags of a block.
  kSourceFields,
};
// A field added to the enum needs its word here too: the array would otherwise end in a null
// pointer, which WordIndex would compare against.
constexpr std::array<const char*, kSourceFields> kFieldWords = {
    "name", "gender", "age", "role", "gang", "home", "stats", "sizes", "stance", "walk", "moves",
    "head-holds", "leg-holds", "strikes", "crushes"};

// Index of `word` in a list of words, -1 when it is none of them.
template <size_t N>
int WordIndex(const std::array<const char*, N>& words, std::string_view word) {
  for (size_t i = 0; i < N; ++i) {
    if (word == words[i]) return static_cast<int>(i);
  }
  return -1;
}

// A whole number written as one, nothing else.
bool ParseSourceWhole(std::string_view s, int& out) {
  // Unlike ReadWhole, which turns a bad value into 0, this refuses it so the source line can be
  // reported. On refusal the output keeps its earlier value.
  long long v = 0;
  if (!ParseInt(s, v) || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
  out = static_cast<int>(v);
  return true;
}

// A colour multiplier: a plain decimal with at most two decimals, so the shipped file says
// exactly what the source says.
bool ParseSourceColour(std::string_view s, double& out) {
  // Counts the characters after the point: "1.25" has 4 - 1 - 1 = 2 and passes, "1.250" has 3 and
  // is refused. AppendColour writes two decimals, so a third would be lost.
  const size_t dot = s.find('.');
  if (dot != std::string_view::npos && s.size() - dot - 1 > 2) return false;
  // Letting through digits and points alone rules out signs and exponents such as "-1" or "1e0",
  // which is why no lower bound is tested below.
  for (char ch : s) {
    if (ch != '.' && (ch < '0' || ch > '9')) return false;
  }
  double v = 0;
  if (!ParseReal(s, v) || v > kMaxColour) return false;
  out = v;
  return true;
}

// What one block of the source has given so far.
struct Block {
  // Roster slot of the open block; 0 means that no block is open.
  int slot = 0;
  // Line of the block's "character" word. Missing lines and faults of the character as a whole are
  // reported against it, since they have no line of their own.
  int line = 0;
  std::array<bool, kSourceFields> seen{};
  std::array<bool, kCostumes> costumeSeen{};
  // Indexed by costume and by position among the kept slots, both from 1, and not by appearance
  // slot number.
  std::array<std::array<bool, kKeptSlotCount + 1>, kCostumes> slotSeen{};
  int costume = 0;  // the costume whose slot lines follow, 0 none
};

// Reads the cast source line by line into the roster.
class SourceReader {
 public:
  // Both references are kept, so the game and the report must outlive the reader. The report must
  // start empty, because Read takes anything in it as a failure.
  SourceReader(Game& g, std::string& errors) : g_(g), errors_(errors) {}

  // Reads the whole source; returns the number of characters, or 0 after any error.
  int Read(std::string_view source) {
    int number = 0;
    for (std::string_view line : SplitFields(source, '\n', LastField::kDroppedWhenBlank)) {
      // Blank and comment lines are counted too, so the number in a message matches the line in
      // the file.
      ++number;
      // The comment is cut before trimming, so a line holding nothing but a comment ends up empty
      // and is skipped. ReadLine takes the first word without a test and relies on that.
      const size_t hash = line.find('#');
      if (hash != std::string_view::npos) line = line.substr(0, hash);
      line = TrimField(line);
      if (!line.empty()) ReadLine(number, line);
    }
    // A block is closed by the next "character" line; the last one has none, so it is closed here.
    CloseBlock();
    if (count_ == 0 && errors_.empty()) Error(number, "no character block");
    // After an error the result is 0, but the records read up to then have already been written to
    // the roster.
    return errors_.empty() ? count_ : 0;
  }

 private:
  // Adds one line to the report, naming the source line.
  void Error(int line, const std::string& message) {
    // Reporting does not stop the reading, so one run can list faults from many lines.
    errors_ += "cast.txt:" + std::to_string(line) + ": " + message + "\n";
  }

  // Reads one line that holds something, by its first word.
  void ReadLine(int number, std::string_view line) {
    const std::vector<std::string_view> words = SplitWords(line);
    const std::string_view key = words[0];
    // Tested before the open-block check because this is the one word that may stand outside a
    // block.
    if (key == "character") return OpenBlock(number, words);
    // A "character" line that was refused leaves no block open, so the lines after it are reported
    // here instead of landing in the previous character's record.
    if (block_.slot == 0) return Error(number, "a line outside a character block");
    if (key == "costume") return OpenCostume(number, words);
    const int kept = WordIndex(kSlotWords, key);
    // WordIndex counts from 0 and kept slots from 1, as KeptSlot expects.
    if (kept >= 0) return ReadSlot(number, kept + 1, words);
    const int field = WordIndex(kFieldWords, key);
    if (field < 0) return Error(number, "unknown word \"" + std::string(key) + "\"");
    // A named field ends the costume, so slot lines placed after it need a new "costume" line
    // first.
    block_.costume = 0;
    if (block_.seen[field]) return Error(number, "\"" + std::string(key) + "\" comes twice in the block");
    // Marked before the values are parsed: a malformed line is reported once for its content and
    // is not reported again as missing when the block closes.
    block_.seen[field] = true;
    ReadField(number, field, line, words);
  }

  // Starts the block of the next character, after checking the one before.
  void OpenBlock(int number, const std::vector<std::string_view>& words) {
    // This also clears the block, so if the line below is refused, nothing is left open.
    CloseBlock();
    int slot = 0;
    if (words.size() != 2 || !ParseSourceWhole(words[1], slot)) return Error(number, "expected: character <slot>");
    // A slot out of order is an error, but the block is still read so that its own faults show up
    // in the same run.
    if (slot != count_ + 1) {
      Error(number, "character " + std::to_string(slot) + " where character " + std::to_string(count_ + 1) +
                        " comes next");
    }
    if (slot < 1 || slot > kMaxChars) return Error(number, "the roster holds characters 1..150");
    // Expectation moves on with the highest slot met. If character 5 follows character 3, that is
    // reported once and character 6 is then accepted as next; a repeated slot 2 after 3 leaves 4
    // as the next one expected.
    count_ = std::max(count_, slot);
    block_ = Block{};
    block_.slot = slot;
    block_.line = number;
    // The reader fills only what the source names. Entries it does not carry, such as move index 0
    // or appearance slots that are not kept, would otherwise hold what the roster had before.
    ClearRecord(slot);
  }

  // The fields the file carries, before the block gives them.
  void ClearRecord(int c) {
    g_.charName[c].clear();
    g_.charGender[c] = g_.charAge[c] = g_.charRole[c] = g_.charGang[c] = g_.charHome[c] = 0;
    g_.charStat[c] = {};
    g_.charScale[c] = {};
    g_.charLimb[c] = {};
    g_.charR[c] = g_.charG[c] = g_.charB[c] = {};
    g_.charStance[c] = g_.charWalk[c] = 0;
    g_.charMove[c] = {};
    g_.charGroundMove[c] = {};
    g_.charAttack[c] = {};
    g_.charCrush[c] = {};
  }

  // Makes the slot lines that follow belong to a costume.
  void OpenCostume(int number, const std::vector<std::string_view>& words) {
    int coz = 0;
    // The previous costume is closed before the line is judged, so slot lines after a bad
    // "costume" line cannot overwrite it.
    block_.costume = 0;
    if (words.size() != 2 || !ParseSourceWhole(words[1], coz) || coz < 1 || coz > 3)
      return Error(number, "expected: costume <1..3>");
    if (block_.costumeSeen[coz]) return Error(number, "costume " + std::to_string(coz) + " comes twice");
    block_.costumeSeen[coz] = true;
    block_.costume = coz;
  }

  // Reads one appearance slot of the open costume: graphic and colour.
  void ReadSlot(int number, int kept, const std::vector<std::string_view>& words) {
    const int coz = block_.costume;
    if (coz == 0) return Error(number, "a slot line outside a costume");
    const std::string name(kSlotWords[kept - 1]);
    if (block_.slotSeen[coz][kept]) return Error(number, name + " comes twice in costume " + std::to_string(coz));
    // Set before the values are parsed, so a malformed slot line is not reported a second time as
    // missing.
    block_.slotSeen[coz][kept] = true;
    int graphic = 0;
    double r = 0, gr = 0, b = 0;
    if (words.size() != 5) return Error(number, "expected: " + name + " <graphic> <red> <green> <blue>");
    if (!ParseSourceWhole(words[1], graphic)) return Error(number, "\"" + std::string(words[1]) + "\" is not a whole number");
    if (!ParseSourceColour(words[2], r) || !ParseSourceColour(words[3], gr) || !ParseSourceColour(words[4], b))
      return Error(number, "a colour is a multiplier 0..4 with at most two decimals");
    const int slot = KeptSlot(kept);
    // The graphic is stored without a range test; CheckCastCharacter makes it when the block
    // closes.
    g_.charLimb[block_.slot][coz][slot] = graphic;
    g_.charR[block_.slot][coz][slot] = r;
    g_.charG[block_.slot][coz][slot] = gr;
    g_.charB[block_.slot][coz][slot] = b;
  }

  // Reads `n` whole numbers after the key into `out`.
  bool Numbers(int number, const std::vector<std::string_view>& words, size_t n, std::vector<int>& out) {
    out.assign(n, 0);
    // The key itself is among the words, hence one more than the numbers wanted.
    if (words.size() != n + 1) {
      Error(number, "\"" + std::string(words[0]) + "\" takes " + std::to_string(n) + (n == 1 ? " number" : " numbers"));
      return false;
    }
    for (size_t i = 0; i < n; ++i) {
      if (!ParseSourceWhole(words[i + 1], out[i])) {
        Error(number, "\"" + std::string(words[i + 1]) + "\" is not a whole number");
        return false;
      }
    }
    return true;
  }

  // Reads one named field of the character into the roster.
  void ReadField(int number, int field, std::string_view line, const std::vector<std::string_view>& words) {
    const int c = block_.slot;
    std::vector<int> v;
    switch (field) {
      case kFieldName:
        // The name is cut from the line rather than built from its words, so spacing inside it is
        // kept. The line is already trimmed, so the key starts at its first character. A bare
        // "name" gives an empty name, which CheckCastCharacter reports.
        g_.charName[c] = std::string(TrimField(line.substr(words[0].size())));
        return;
      case kFieldGender:
      case kFieldRole: {
        const int index = words.size() == 2 ? (field == kFieldGender ? WordIndex(kGenderWords, words[1])
                                                                     : WordIndex(kRoleWords, words[1]))
                                            : -1;
        // "none" is role 0 in the word list so that CastSourceText can write it, but a source
        // character must have a real role.
        if (index < 0 || (field == kFieldRole && index == 0)) {
          return Error(number, field == kFieldGender ? "expected: gender male|female"
                                                     : "expected: role inmate|civilian|warden");
        }
        (field == kFieldGender ? g_.charGender[c] : g_.charRole[c]) = index;
        return;
      }
      // Single numbers go into the roster as they are; their ranges are tested when the block
      // closes.
      case kFieldAge: if (Numbers(number, words, 1, v)) g_.charAge[c] = v[0]; return;
      case kFieldGang: if (Numbers(number, words, 1, v)) g_.charGang[c] = v[0]; return;
      case kFieldHome: if (Numbers(number, words, 1, v)) g_.charHome[c] = v[0]; return;
      case kFieldStance: if (Numbers(number, words, 1, v)) g_.charStance[c] = v[0]; return;
      case kFieldWalk: if (Numbers(number, words, 1, v)) g_.charWalk[c] = v[0]; return;
      case kFieldStats:
        // The target starts at index 1 because index 0 is not part of the file. Moves, ground
        // moves and crushes do the same, while sizes and strikes start at 0.
        if (Numbers(number, words, 4, v)) std::copy(v.begin(), v.end(), g_.charStat[c].begin() + 1);
        return;
      case kFieldSizes:
        if (Numbers(number, words, kScaleSlots, v)) std::copy(v.begin(), v.end(), g_.charScale[c].begin());
        return;
      case kFieldMoves:
        if (Numbers(number, words, kMoveSlots - 1, v)) std::copy(v.begin(), v.end(), g_.charMove[c].begin() + 1);
        return;
      case kFieldHeadHolds:
      case kFieldLegHolds: {
        // Ground moves are kept by side, 1 for head-holds and 2 for leg-holds, the order in which
        // AppendRecord writes them.
        const int side = field == kFieldHeadHolds ? 1 : 2;
        if (Numbers(number, words, kGroundSlots - 1, v))
          std::copy(v.begin(), v.end(), g_.charGroundMove[c][side].begin() + 1);
        return;
      }
      case kFieldStrikes:
        if (Numbers(number, words, kAttackSlots, v)) std::copy(v.begin(), v.end(), g_.charAttack[c].begin());
        return;
      case kFieldCrushes:
        if (Numbers(number, words, kCrushSlots - 1, v)) std::copy(v.begin(), v.end(), g_.charCrush[c].begin() + 1);
        return;
      default: return;
    }
  }

  // Checks that the block gave everything, then the character itself.
  void CloseBlock() {
    // Makes the call harmless before the first character and after a refused one.
    if (block_.slot == 0) return;
    // The size is taken here so that errors from earlier blocks do not hold back the check of this
    // one.
    const size_t before = errors_.size();
    for (int f = 0; f < kSourceFields; ++f) {
      if (!block_.seen[f]) Error(block_.line, "character " + std::to_string(block_.slot) + " has no \"" + kFieldWords[f] + "\"");
    }
    for (int coz = 1; coz < kCostumes; ++coz) {
      if (!block_.costumeSeen[coz]) {
        Error(block_.line, "character " + std::to_string(block_.slot) + " has no costume " + std::to_string(coz));
        // One message stands for the whole costume; going on would add 23 more for its slots.
        continue;
      }
      for (int k = 1; k <= kKeptSlotCount; ++k) {
        if (!block_.slotSeen[coz][k])
          Error(block_.line, "character " + std::to_string(block_.slot) + ": costume " + std::to_string(coz) +
                                 " has no " + kSlotWords[k - 1]);
      }
    }
    // With a line missing, the record still holds cleared zeros, and checking it would report
    // those as faults of their own.
    if (errors_.size() == before) {
      CheckCastCharacter(g_, block_.slot, "cast.txt:" + std::to_string(block_.line) + ": character " +
                                              std::to_string(block_.slot) + ": ", errors_);
    }
    block_ = Block{};
  }

  Game& g_;
  std::string& errors_;
  Block block_;
  // Highest slot opened so far. The next block must be one above it, and it is the character count
  // Read returns.
  int count_ = 0;
};

// Whether a whole number lies in a range; otherwise a line of the fault.
bool InRange(long long v, ValueRange r, const std::string& what, const std::string& where, std::string& errors) {
  if (r.Holds(v)) return true;
  errors += where + what + " " + std::to_string(v) + " lies outside " + std::to_string(r.lo) + ".." +
            std::to_string(r.hi) + "\n";
  return false;
}

// The first piece of costume `coz` that fails the tests costume generation puts it to, in the
// order they are put: 0 when every piece passes.
int FailingPiece(Game& g, int c, int coz) {
  // The body is tested for role, gender and age but not with CostumeFits, which is kept for the
  // other pieces. Only right limbs are tested here, since CheckCastCharacter compares the left
  // ones with them separately.
  if (!RoleCompatible(g, c, coz, kBody) || !GenderCompatible(g, c, coz, kBody) || !AgeCompatible(g, c, coz, kBody))
    return kBody;
  for (int slot : {kHips, kRightBicep, kRightForearm, kRightHand}) {
    if (!RoleCompatible(g, c, coz, slot) || !CostumeFits(g, c, coz, slot)) return slot;
  }
  // Legs take the same tests as the pieces above plus the gender test.
  for (int slot : {kRightThigh, kRightFoot}) {
    if (!RoleCompatible(g, c, coz, slot) || !CostumeFits(g, c, coz, slot) || !GenderCompatible(g, c, coz, slot))
      return slot;
  }
  return 0;
}

// The name of an appearance slot in the source's words.
std::string SlotWord(int slot) {
  for (int k = 1; k <= kKeptSlotCount; ++k) {
    if (KeptSlot(k) == slot) return kSlotWords[k - 1];
  }
  return "slot " + std::to_string(slot);
}

// Whether two slots hold the same graphic and colour.
bool SameSlot(const Game& g, int c, int cozA, int slotA, int cozB, int slotB, int graphicB) {
  // The graphic expected is passed in rather than read from the second slot, because a left thigh
  // can rightly wear another number than the right one. Colours are compared exactly: equal
  // numbers in the source parse to equal doubles.
  return g.charLimb[c][cozA][slotA] == graphicB && g.charR[c][cozA][slotA] == g.charR[c][cozB][slotB] &&
         g.charG[c][cozA][slotA] == g.charG[c][cozB][slotB] && g.charB[c][cozA][slotA] == g.charB[c][cozB][slotB];
}

// The home a role lives in, as generation hands them out.
bool HomeSuitsRole(int role, int home) {
  if (role == kRoleInmate) return home >= kNorthBlock && home <= kLastBlock;
  if (role == kRoleWarden) return home >= kNorthBlock && home <= kLastPrisonPlace;
  // Reached with the civilian role, as CheckCastCharacter calls this after the role has passed its
  // range test.
  return home == kYard || (home >= kArena && home <= kLastPlace);
}

}  // namespace

ValueRange SlotRange(const Game& g, int slot) {
  if (slot >= 1 && slot <= kNoLimbs) {
    // The limb lists of the game must be loaded first. A list of 36 entries gives a last index of
    // 35; an empty one gives -1, a range that holds nothing.
    const int last = static_cast<int>(g.limbCostume[slot].size()) - 1;
    // Graphic 0 is a valid choice for hips and body, while the other limbs start at 1.
    return {slot == kHips || slot == kBody ? 0 : 1, last};
  }
  if (slot == kSlotHair) return {0, kNoHairstyles};
  if (slot == kSlotHeadwear) return {0, kNoHeadwear};
  if (slot == kSlotBeard) return {0, kNoBeards};
  // The remaining slots are show flags. ReadCastText does not use this range for them, but
  // CheckCastCharacter does.
  return {0, 1};
}

ValueRange GroundMoveRange(int side) { return {0, kGroundMoveCount[std::clamp(side, 1, 2)] - 1}; }

// Entry 0 is no strike to choose, so the range starts at 1; crushes below follow the same rule.
ValueRange AttackRange(int slot) { return {1, kAttackCount[std::clamp(slot, 0, 5)] - 1}; }

ValueRange CrushRange(int slot) { return {1, kCrushCount[std::clamp(slot, 1, 5)] - 1}; }

// Used for writing, reading and checking alike. CheckCastCharacter refuses a name this would
// change, so a checked cast is written with its names unaltered.
std::string CleanName(std::string_view raw) { return CleanText(raw, kMaxNameLength); }

std::string CastText(const CharacterTables& t, int count) {
  count = std::clamp(count, 0, kMaxChars);
  std::string out;
  // A rough guess of four characters a value, about 200 KB for 150 characters. It saves regrowth
  // and limits nothing.
  out.reserve(static_cast<size_t>(count) * kCastRecordValues * 4 + 8);
  AppendWhole(out, count);
  out += '|';
  for (int c = 1; c <= count; ++c) AppendRecord(out, t, c);
  return out;
}

int ReadCastText(Game& g, std::string_view text) {
  const std::vector<std::string_view> values = SplitFields(text, '|', LastField::kDroppedWhenBlank);
  const long long declared = values.empty() ? 0 : ReadWhole(values[0]);
  // A missing, zero or negative count is returned as it is, with the roster untouched.
  if (declared < 1) return static_cast<int>(declared);
  // A larger count than the roster holds reads the first kMaxChars records and ignores the rest.
  const int n = static_cast<int>(std::min<long long>(declared, kMaxChars));

  for (int c = 1; c <= n; ++c) {
    // The start is worked out afresh for each character; inside a record the position moves on by
    // one with every raw() call. Adding, dropping or reordering a read below shifts all the values
    // after it.
    size_t at = static_cast<size_t>(CastValueIndex(c, 1));
    // Values past the end of the text read as empty.
    const auto raw = [&]() -> std::string_view {
      const size_t i = at++;
      return i < values.size() ? values[i] : std::string_view();
    };
    const auto whole = [&]() { return ReadWhole(raw()); };
    const auto colour = [&]() {
      double v = 1;
      // A colour that is missing or unreadable becomes 1, which leaves the graphic's own colour.
      return ParseReal(raw(), v) ? v : 1.0;
    };

    g.charName[c] = CleanName(raw());
    g.charGender[c] = IndexValue(whole(), {0, 1});
    if (g.charName[c].empty()) g.charName[c] = g.charGender[c] == 1 ? "Jane Doe" : "John Doe";
    g.charAge[c] = static_cast<int>(whole());
    // A role outside 1..3 becomes 0, no role, instead of an index past the role tables.
    g.charRole[c] = IndexValue(whole(), {1, 3});
    g.charGang[c] = IndexValue(whole(), {0, kMaxGang});
    g.charHome[c] = IndexValue(whole(), {0, kMaxLocations});
    g.charStat[c] = {};
    for (int s = 1; s < kStats; ++s) g.charStat[c][s] = static_cast<int>(whole());
    for (int s = 0; s < kScaleSlots; ++s) g.charScale[c][s] = static_cast<int>(whole());

    // Slots that are not kept are absent from the text, so the whole look is cleared before the
    // kept ones are filled.
    g.charLimb[c] = {};
    g.charR[c] = g.charG[c] = g.charB[c] = {};
    for (int coz = 1; coz < kCostumes; ++coz) {
      for (int k = 1; k <= kKeptSlotCount; ++k) {
        const int slot = KeptSlot(k);
        const long long graphic = whole();
        // A show flag is no index: any value above 0 shows its part.
        g.charLimb[c][coz][slot] = ShowFlag(slot) ? static_cast<int>(graphic) : IndexValue(graphic, SlotRange(g, slot));
        g.charR[c][coz][slot] = colour();
        g.charG[c][coz][slot] = colour();
        g.charB[c][coz][slot] = colour();
      }
    }

    g.charStance[c] = IndexValue(whole(), kStanceRange);
    g.charWalk[c] = IndexValue(whole(), kWalkRange);
    g.charMove[c] = {};
    // A move index outside the catalogue is no move, never the first move of the list.
    for (int k = 1; k < kMoveSlots; ++k) {
      const long long v = whole();
      // IndexValue would not do here: it falls back to 0, and 0 is itself a move.
      g.charMove[c][k] = kMoveRange.Holds(v) ? static_cast<int>(v) : kNoMoveSlot;
    }
    g.charGroundMove[c] = {};
    for (int side = 1; side < kGroundSides; ++side) {
      for (int k = 1; k < kGroundSlots; ++k) g.charGroundMove[c][side][k] = IndexValue(whole(), GroundMoveRange(side));
    }
    // A strike or crush outside its table becomes 0, below the range that starts at 1.
    for (int k = 0; k < kAttackSlots; ++k) g.charAttack[c][k] = IndexValue(whole(), AttackRange(k));
    g.charCrush[c] = {};
    for (int k = 1; k < kCrushSlots; ++k) g.charCrush[c][k] = IndexValue(whole(), CrushRange(k));
  }
  // The number of records read, not the number declared: a declared 200 gives 150.
  return n;
}

// Writes the form SourceReader reads, from the same word lists. Out-of-range values are written
// too, and the build then reports them.
std::string CastSourceText(const CharacterTables& t, int count) {
  count = std::clamp(count, 0, kMaxChars);
  std::string out = kSourceHeader;
  // Both bounds are inclusive, so a list stored from index 1 passes its size less one as the end.
  const auto numbers = [&](const char* key, const auto& values, int from, int to) {
    out += "  ";
    out += key;
    for (int i = from; i <= to; ++i) {
      out += ' ';
      AppendWhole(out, values[i]);
    }
    out += '\n';
  };
  const auto one = [&](const char* key, long long v) {
    out += "  ";
    out += key;
    out += ' ';
    AppendWhole(out, v);
    out += '\n';
  };
  for (int c = 1; c <= count; ++c) {
    out += "\ncharacter " + std::to_string(c) + "\n";
    out += "  name " + CleanName(t.charName[c]) + "\n";
    out += std::string("  gender ") + (t.charGender[c] == 1 ? "female" : "male") + "\n";
    one("age", t.charAge[c]);
    // The clamp protects the word lookup. Role 0 is written as "none", which the source reader
    // refuses.
    out += std::string("  role ") + kRoleWords[std::clamp(t.charRole[c], 0, 3)] + "\n";
    one("gang", t.charGang[c]);
    one("home", t.charHome[c]);
    numbers("stats", t.charStat[c], 1, kStats - 1);
    numbers("sizes", t.charScale[c], 0, kScaleSlots - 1);
    for (int coz = 1; coz < kCostumes; ++coz) {
      out += "  costume " + std::to_string(coz) + "\n";
      for (int k = 1; k <= kKeptSlotCount; ++k) {
        const int slot = KeptSlot(k);
        std::string word = kSlotWords[k - 1];
        // The longest slot words have 8 letters, so padding to 9 lines up the graphics in one
        // column.
        word.resize(std::max<size_t>(word.size(), 9), ' ');
        out += "    " + word + ' ';
        AppendWhole(out, t.charLimb[c][coz][slot]);
        for (double v : {t.charR[c][coz][slot], t.charG[c][coz][slot], t.charB[c][coz][slot]}) {
          out += ' ';
          AppendColour(out, v);
        }
        out += '\n';
      }
    }
    // These fields come after the costumes; the first of them ends the last costume when the text
    // is read back.
    one("stance", t.charStance[c]);
    one("walk", t.charWalk[c]);
    numbers("moves", t.charMove[c], 1, kMoveSlots - 1);
    numbers("head-holds", t.charGroundMove[c][1], 1, kGroundSlots - 1);
    numbers("leg-holds", t.charGroundMove[c][2], 1, kGroundSlots - 1);
    numbers("strikes", t.charAttack[c], 0, kAttackSlots - 1);
    numbers("crushes", t.charCrush[c], 1, kCrushSlots - 1);
  }
  return out;
}

int BuildCastFromSource(Game& g, std::string_view source, std::string& errors) {
  // Must come before the reader runs, since leftovers from an earlier build would make this one
  // count as failed.
  errors.clear();
  SourceReader reader(g, errors);
  return reader.Read(source);
}

// The game is not const because CheckHeadwear may change the record; what it changes is put back.
// The limb lists must be loaded, as SlotRange takes its bounds from them.
bool CheckCastCharacter(Game& g, int c, const std::string& where, std::string& errors) {
  // Success is judged by growth of the report, so faults already in it from other characters do
  // not count against this one.
  const size_t before = errors.size();
  const auto fault = [&](const std::string& message) { errors += where + message + "\n"; };

  const std::string& name = g.charName[c];
  if (name.empty()) fault("the name is empty");
  else if (CleanName(name) != name) fault("the name \"" + name + "\" holds a control character or is too long");
  InRange(g.charGender[c], {0, 1}, "gender", where, errors);
  InRange(g.charAge[c], {kMinAge, kMaxAge}, "age", where, errors);
  // The result guards the later uses of the role, which pick a word from kRoleWords and choose the
  // homes allowed.
  const bool roleOk = InRange(g.charRole[c], {1, 3}, "role", where, errors);
  const int role = g.charRole[c];
  if (roleOk && !HomeSuitsRole(role, g.charHome[c]))
    fault("home " + std::to_string(g.charHome[c]) + " does not suit the role " + kRoleWords[role]);
  // The gang rules are consulted for a gang in range and above 0, so having no gang passes without
  // further tests.
  if (InRange(g.charGang[c], {0, kLastGeneratedGang}, "gang", where, errors) && g.charGang[c] > 0) {
    if (role != kRoleInmate) fault("only inmates belong to a gang");
    else if (GangViable(g, c, g.charGang[c]) == 0) fault("gang " + std::to_string(g.charGang[c]) + " does not admit this character");
  }
  for (int s = 1; s < kStats; ++s) InRange(g.charStat[c][s], {kStatMin, kStatMax}, "stat " + std::to_string(s), where, errors);
  InRange(g.charScale[c][0], {kMinSize, kMaxSize}, "overall size", where, errors);
  for (int limb = 1; limb <= kNoLimbs; ++limb)
    InRange(g.charScale[c][limb], {kMinWidth, kMaxWidth}, "size of " + SlotWord(limb), where, errors);

  // Gathered with &=, which still evaluates the range test after a failure, so each bad slot gets
  // its own line.
  bool valuesOk = true;
  for (int coz = 1; coz < kCostumes; ++coz) {
    const std::string costume = std::string("costume ") + std::to_string(coz) + " ";
    for (int k = 1; k <= kKeptSlotCount; ++k) {
      const int slot = KeptSlot(k);
      valuesOk &= InRange(g.charLimb[c][coz][slot], SlotRange(g, slot), costume + SlotWord(slot), where, errors);
      for (double v : {g.charR[c][coz][slot], g.charG[c][coz][slot], g.charB[c][coz][slot]}) {
        // Written as a negated "inside" test so that NaN, which fails both comparisons, counts as
        // a fault.
        if (!(v >= 0 && v <= kMaxColour)) {
          fault(costume + SlotWord(slot) + ": a colour lies outside 0..4");
          valuesOk = false;
        }
      }
    }
  }
  // The tests from here on treat graphics and role as indexes, so they wait until those values are
  // known to be in range. Otherwise one bad number could also raise misleading faults.
  if (valuesOk && roleOk) {
    // A reference to the live record, not a copy, so it shows what CheckHeadwear changes further
    // down.
    const auto& look = g.charLimb[c];
    const bool plainFace = g.charGender[c] == 1 || g.charAge[c] <= 18;
    // Testing costume 1 is enough, because the other two are required below to have the same head.
    if (!GenderCompatible(g, c, 1, kHead) || !RoleCompatible(g, c, 1, kHead) || !AgeCompatible(g, c, 1, kHead))
      fault("head " + std::to_string(look[1][kHead]) + " does not suit the character's gender, role or age");
    for (int coz = 1; coz < kCostumes; ++coz) {
      const std::string costume = std::string("costume ") + std::to_string(coz) + " (" + kCostumeWords[coz] + ")";
      // Stops at the first piece that fails, so another bad piece in the same costume shows up
      // after this one is mended.
      const int piece = FailingPiece(g, c, coz);
      if (piece > 0)
        fault(costume + ": " + SlotWord(piece) + " " + std::to_string(look[coz][piece]) + " fails the compatibility tests");
      // The three arm slots of the left side follow those of the right, so the partner lies three
      // further on.
      for (int right = kRightBicep; right <= kRightHand; ++right) {
        if (!SameSlot(g, c, coz, right + 3, coz, right, look[coz][right]))
          fault(costume + ": " + SlotWord(right + 3) + " does not mirror " + SlotWord(right));
      }
      // Thigh and foot of one leg come before those of the other, so here the partner is two
      // further on.
      for (int right : {static_cast<int>(kRightThigh), static_cast<int>(kRightFoot)}) {
        int worn = look[coz][right];
        // A right thigh 13 expects 6 on the left and 14 expects 5. Feet are compared number for
        // number.
        if (right == kRightThigh && worn == 13) worn = 6;
        if (right == kRightThigh && worn == 14) worn = 5;
        if (!SameSlot(g, c, coz, right + 2, coz, right, worn))
          fault(costume + ": " + SlotWord(right + 2) + " does not mirror " + SlotWord(right));
      }
      if (!GenderCompatible(g, c, coz, kSlotHair) || !AgeCompatible(g, c, coz, kSlotHair))
        fault(costume + ": hair " + std::to_string(look[coz][kSlotHair]) + " does not suit the character");
      if (!RoleCompatible(g, c, coz, kSlotHeadwear))
        fault(costume + ": headwear " + std::to_string(look[coz][kSlotHeadwear]) + " does not belong to it");
      // CheckHeadwear settles a clash by changing the hair or headwear in place. The pair is saved
      // first, and a difference afterwards means that the two clash.
      const int hair = look[coz][kSlotHair], hat = look[coz][kSlotHeadwear];
      CheckHeadwear(g, c, coz);
      if (look[coz][kSlotHair] != hair || look[coz][kSlotHeadwear] != hat) {
        fault(costume + ": headwear " + std::to_string(hat) + " and hair " + std::to_string(hair) + " do not go together");
        // Puts back what the source gave, so that a check leaves the record as it was and the
        // tests after it see the real values.
        g.charLimb[c][coz][kSlotHair] = hair;
        g.charLimb[c][coz][kSlotHeadwear] = hat;
      }
      if (plainFace && look[coz][kSlotBeard] != 0) fault(costume + ": a woman or a minor wears no beard");
      // Costume 1 is the pattern the other two are compared with, so it is not compared with
      // itself.
      if (coz > 1) {
        for (int shared : {static_cast<int>(kHead), kSlotBeard}) {
          if (!SameSlot(g, c, coz, shared, 1, shared, look[1][shared]))
            fault(costume + ": " + SlotWord(shared) + " differs from costume 1");
        }
        // Only the colour must agree; the hairstyle itself may differ from one costume to another.
        if (g.charR[c][coz][kSlotHair] != g.charR[c][1][kSlotHair] ||
            g.charG[c][coz][kSlotHair] != g.charG[c][1][kSlotHair] ||
            g.charB[c][coz][kSlotHair] != g.charB[c][1][kSlotHair])
          fault(costume + ": the hair colour differs from costume 1");
      }
    }
  }

  InRange(g.charStance[c], kStanceRange, "stance", where, errors);
  InRange(g.charWalk[c], kWalkRange, "walk", where, errors);
  for (int k = 1; k < kMoveSlots; ++k) InRange(g.charMove[c][k], kMoveRange, "move " + std::to_string(k), where, errors);
  // The general range would let other moves through, so the fixed slot needs its own test. An
  // out-of-range value here is reported twice, once for each rule.
  if (g.charMove[c][7] != 0) fault("move slot 7 stays 0");
  for (int side = 1; side < kGroundSides; ++side) {
    const std::string what = side == 1 ? "head-hold " : "leg-hold ";
    for (int k = 1; k < kGroundSlots; ++k)
      InRange(g.charGroundMove[c][side][k], GroundMoveRange(side), what + std::to_string(k), where, errors);
    // Slot 1 is tested for both sides, again on top of the range test above.
    if (g.charGroundMove[c][side][1] != 0) fault(what + "1, the drag-up, stays 0");
  }
  for (int k = 0; k < kAttackSlots; ++k) InRange(g.charAttack[c][k], AttackRange(k), "strike " + std::to_string(k), where, errors);
  for (int k = 1; k < kCrushSlots; ++k) InRange(g.charCrush[c][k], CrushRange(k), "crush " + std::to_string(k), where, errors);
  return errors.size() == before;
}
