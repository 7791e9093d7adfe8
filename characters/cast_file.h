// The default cast file Characters.txt: its layout value by value, its one writer and its reader;
// the ranges a cast's whole numbers must keep; and the readable source data/src/cast.txt that
// the shipped file is built from.
#pragma once

#include <string>
#include <string_view>

struct Game;
struct CharacterTables;

inline constexpr char kCastFile[] = "Characters.txt";
constexpr int kCastRecordValues = 337;  // values of one character's record
constexpr int kKeptSlotCount = 23;      // appearance slots a costume carries in the file and the store
constexpr int kMaxNameLength = 40;      // characters of a name, as read from a file or a store

// The value number (1..337) within a record of part `part` (1 graphic, 2 red, 3 green, 4 blue) of
// the k-th kept appearance slot (`kept` 1..23) of costume `coz` (1..3).
constexpr int CostumeValue(int coz, int kept, int part) { return 24 + 92 * (coz - 1) + 4 * (kept - 1) + part; }
// The position in the file's list of values of value `value` (1..337) of record `chr` (1..).
constexpr int CastValueIndex(int chr, int value) { return 1 + kCastRecordValues * (chr - 1) + (value - 1); }

// The whole numbers a field may hold, both ends included.
struct ValueRange {
  int lo = 0, hi = 0;
  constexpr bool Holds(long long v) const { return v >= lo && v <= hi; }
};

// What appearance slot `slot` (1..31) may hold: a limb's graphic numbers (the hips and body lists
// also start at 0), a hairstyle, headwear or beard with 0 for none, or a show flag.
ValueRange SlotRange(const Game& g, int slot);
constexpr ValueRange kStanceRange{1, 6};
constexpr ValueRange kWalkRange{1, 3};
constexpr ValueRange kMoveRange{0, 169};
// What a move slot holds when its index names no move of the catalogue.
constexpr int kNoMoveSlot = -1;
// Ground move indexes of side 1 (at the head) or 2 (at the legs); 0 is the side's drag-up.
ValueRange GroundMoveRange(int side);
// Strike choices of attack slot 0..5, and crush choices of crush slot 1..5.
ValueRange AttackRange(int slot);
ValueRange CrushRange(int slot);

// A name as the roster keeps it: without control characters, the file's separator or malformed
// UTF-8, without blanks at its ends, and at most kMaxNameLength characters long.
std::string CleanName(std::string_view raw);

// The text of Characters.txt for roster characters 1..count: the one writer of the format.
std::string CastText(const CharacterTables& t, int count);
// Reads Characters.txt's text into the roster. Returns the number of characters it declares, at
// most the roster's size; only when that is 1 or more are slots 1..N filled, each with every
// field the file carries read afresh (the removed appearance slots hold 0). Whole numbers are
// cut toward zero, and an empty or unreadable one, or one outside the table it indexes, reads
// as 0; a missing colour reads as 1 and a missing name as "John Doe" or "Jane Doe".
int ReadCastText(Game& g, std::string_view text);

// The readable cast source for roster characters 1..count, with the header that explains it.
std::string CastSourceText(const CharacterTables& t, int count);
// Reads the cast source into roster slots 1..n and checks each character against the rules a
// cast keeps. Returns n; on any error 0, with one line per error in `errors` naming its line.
int BuildCastFromSource(Game& g, std::string_view source, std::string& errors);
// Checks roster character `chr` against the rules a shipped character keeps: every value in its
// range, looks that pass every compatibility test, the mirror, head and headwear rules, and the
// move slots that stay fixed. Appends one line per fault, each starting with `where`.
bool CheckCastCharacter(Game& g, int chr, const std::string& where, std::string& errors);
