#include "platform/text_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

std::vector<std::string_view> SplitFields(std::string_view text, char separator, LastField last, size_t maxFields) {
  std::vector<std::string_view> fields;
  while (fields.size() < maxFields) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) {
      if (last == LastField::kKept || !TrimField(text).empty()) fields.push_back(text);
      break;
    }
    fields.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  return fields;
}

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::string_view TrimField(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

bool ParseInt(std::string_view text, long long& out) {
  const std::string_view t = TrimField(text);
  if (t.empty()) return false;
  const char* b = t.data();
  const char* e = b + t.size();
  if (*b == '+') ++b;
  long long v = 0;
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e) return false;
  out = v;
  return true;
}

bool ParseReal(std::string_view text, double& out) {
  const std::string_view t = TrimField(text);
  if (t.empty()) return false;
  const char* b = t.data();
  const char* e = b + t.size();
  if (*b == '+') ++b;
  double v = 0;
  auto [p, ec] = std::from_chars(b, e, v);
  // A real too large for a double reads as one out of range, not as a number.
  if (ec != std::errc() || p != e || !std::isfinite(v)) return false;
  out = v;
  return true;
}

long long WholeOf(double v, long long lo, long long hi) {
  if (std::isnan(v)) v = 0;
  v = std::trunc(v);
  // Compared as reals before any conversion: a double at or past an end may not fit a long long.
  if (v <= static_cast<double>(lo)) return lo;
  if (v >= static_cast<double>(hi)) return hi;
  return static_cast<long long>(v);
}

bool IsWholeIn(double v, long long lo, long long hi) {
  return std::isfinite(v) && v == std::trunc(v) && v >= static_cast<double>(lo) && v <= static_cast<double>(hi);
}

bool ParseWhole(std::string_view text, long long lo, long long hi, long long& out) {
  long long whole = 0;
  if (ParseInt(text, whole)) {
    out = std::clamp(whole, lo, hi);
    return true;
  }
  // A real, or a whole number past a long long's reach, which the real reader saturates.
  double v = 0;
  if (ParseReal(text, v)) {
    out = WholeOf(v, lo, hi);
    return true;
  }
  const std::string_view t = TrimField(text);
  // Digits too many even for a double still name a number: its sign picks the end.
  const std::string_view digits = !t.empty() && (t.front() == '-' || t.front() == '+') ? t.substr(1) : t;
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  out = t.front() == '-' ? lo : hi;
  return true;
}

bool ParseWhole(std::string_view text, int lo, int hi, int& out) {
  long long v = 0;
  if (!ParseWhole(text, static_cast<long long>(lo), static_cast<long long>(hi), v)) return false;
  out = static_cast<int>(v);
  return true;
}

namespace {

std::string Cleaned(std::string_view raw, int maxCharacters, bool trimEnd) {
  std::string out;
  out.reserve(std::min(raw.size(), static_cast<size_t>(std::max(0, maxCharacters)) * 4));
  int characters = 0;
  size_t i = 0;
  while (i < raw.size() && characters < maxCharacters) {
    const unsigned char lead = static_cast<unsigned char>(raw[i]);
    size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else if (lead >= 0x80) length = 0;  // a stray continuation byte or an invalid lead
    bool whole = length > 0 && i + length <= raw.size();
    for (size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(raw[i + k]) & 0xC0) == 0x80;
    if (whole && length > 2) {
      // Overlong forms, surrogates and code points past U+10FFFF are malformed too.
      const unsigned char second = static_cast<unsigned char>(raw[i + 1]);
      if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
          (lead == 0xF4 && second > 0x8F))
        whole = false;
    }
    if (!whole) {
      ++i;
      continue;
    }
    // Control characters, the separator and C1 controls never reach the screen or a file.
    const bool control = lead < 0x20 || lead == 0x7F || lead == '|' ||
                         (lead == 0xC2 && static_cast<unsigned char>(raw[i + 1]) < 0xA0);
    if (!control && !(out.empty() && lead == ' ')) {
      out.append(raw.substr(i, length));
      ++characters;
    }
    i += length;
  }
  while (trimEnd && !out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string CleanText(std::string_view raw, int maxCharacters) { return Cleaned(raw, maxCharacters, true); }

std::string CleanTyping(std::string_view raw, int maxCharacters) { return Cleaned(raw, maxCharacters, false); }


