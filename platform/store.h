// Named key-value stores as plain data, and the text form they take on disk.
// Everything read back is untrusted: readers go through the typed getters, which leave the
// caller's value alone when a key is missing or does not parse.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_fields.h"

using StoreData = std::map<std::string, std::string>;

// The file form: a header line naming the format's version, then one "key<TAB>value<TAB>sum"
// line per key, with backslash escapes for tabs, newlines and backslashes, then a closing line
// that counts the key lines. A line that cannot be read is skipped, so a damaged file loses only
// the lines that are damaged.
std::string SerialiseStore(const StoreData& data);
// `damaged`, when given, counts the lines that failed their checks (a missing header, a missing
// or wrong closing line included).
StoreData ParseStore(const std::string& text, int* damaged = nullptr);
// Whether a store file's text reads whole, every line passing its checks: only such a text is
// kept as a store's last good copy.
bool StoreWhole(const std::string& text);

void StorePutInt(StoreData& s, const std::string& key, long long value);
void StorePutReal(StoreData& s, const std::string& key, double value);
void StorePutText(StoreData& s, const std::string& key, const std::string& value);
void StorePutInts(StoreData& s, const std::string& key, const std::vector<int>& values);

// Each getter returns whether the key was present and readable; `out` is changed only then.
bool StoreGetInt(const StoreData& s, const std::string& key, int& out);
bool StoreGetReal(const StoreData& s, const std::string& key, double& out);
bool StoreGetText(const StoreData& s, const std::string& key, std::string& out);
// A list of whole numbers; entries that do not parse read as 0.
bool StoreGetInts(const StoreData& s, const std::string& key, std::vector<int>& out);

// A real as the shortest text that reads back to the same value.
std::string FormatReal(double value);
// The same appended to `out`, and a whole number likewise: writers build a store's values in
// place, without a string for each.
void AppendStoreReal(std::string& out, double value);
void AppendStoreWhole(std::string& out, long long value);
// In a comma-separated array, where entry `n` (from 1) ends: the comma after it or the text's
// end; 0 for n = 0; npos when the array has fewer entries. With `escaped`, a backslash keeps
// the character after it from ending an entry.
size_t EntryEnd(std::string_view text, size_t n, bool escaped);
