// The one splitter and the one number reader of every text the game reads: the data files, the
// stores, the sources the tools build from and the online instruction file. None of them ever
// overflows: a whole number out of reach saturates or is refused, and a real is checked finite
// and brought into range before it becomes a whole number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What happens to the text after the last separator.
enum class LastField {
  kKept,               // always a field, even when empty: "a,b," is three fields
  kDroppedWhenBlank,   // a field only when it holds more than blanks: "a|b|\n" is two
};

// `text` cut at every `separator`, at most `maxFields` fields (the rest of the text is dropped).
// The fields view `text`, which must outlive them.
std::vector<std::string_view> SplitFields(std::string_view text, char separator,
                                          LastField last = LastField::kKept,
                                          size_t maxFields = static_cast<size_t>(-1));
// The words of a line, between spaces and tabs.
std::vector<std::string_view> SplitWords(std::string_view line);

// A field without the blanks and line breaks around it.
std::string_view TrimField(std::string_view text);

// A whole number written as one (blanks around it and a leading "+" allowed); false when `text`
// is not one or lies past the reach of a long long.
bool ParseInt(std::string_view text, long long& out);
// A finite real (blanks around it and a leading "+" allowed); false otherwise.
bool ParseReal(std::string_view text, double& out);
// A whole number from a field that may hold a real, cut toward zero and brought into lo..hi;
// false when the field holds no number.
bool ParseWhole(std::string_view text, long long lo, long long hi, long long& out);
bool ParseWhole(std::string_view text, int lo, int hi, int& out);

// A real cut toward zero and brought into lo..hi, with no undefined conversion on the way: an
// infinity goes to its end of the range and a NaN reads as 0 (brought into the range too).
long long WholeOf(double v, long long lo, long long hi);
// Whether `v` is a whole number inside lo..hi (ends within +/-2^53), so that it converts exactly.
bool IsWholeIn(double v, long long lo, long long hi);

// A text from outside the game made safe to show, trace and store: without control characters
// (C1 included), "|" (the separator of the game's files and stores) or malformed UTF-8, without
// blanks at its ends, and at most `maxCharacters` characters long.
std::string CleanText(std::string_view raw, int maxCharacters);
// The same while it is being typed: blanks at its end stay, for the next word to follow them.
// Cleaning the result with CleanText gives what CleanText of the typed text gives.
std::string CleanTyping(std::string_view raw, int maxCharacters);
