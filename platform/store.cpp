#include "platform/store.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The header names the format's version. Version 2 ends with a closing line that counts the
// lines before it, so a file cut off at the end of a line, or holding its header alone, is known
// as damaged; version 1 files, written before the closing line, are still read as they stand.
const char kHeader[] = "CELLBLOCK STORE 2";
const char kHeaderV1[] = "CELLBLOCK STORE 1";
const char kClosing[] = "CELLBLOCK END ";

bool LineIs(const std::string& text, size_t begin, size_t end, const char* what) {
  return text.compare(begin, end - begin, what) == 0;
}

// Whether the line [begin, end) is a closing line, and then whether it counts `lines` lines.
bool ClosingLine(const std::string& text, size_t begin, size_t end, int lines, bool& counted) {
  const size_t n = sizeof kClosing - 1;
  if (end - begin < n || text.compare(begin, n, kClosing) != 0) return false;
  int count = -1;
  auto [p, ec] = std::from_chars(text.data() + begin + n, text.data() + end, count);
  counted = ec == std::errc() && p == text.data() + end && count == lines;
  return true;
}

// Each line carries a checksum of its own text, so a garbled line is recognised and dropped
// instead of being read as a wrong value.
constexpr uint32_t kSumStart = 2166136261u, kSumPrime = 16777619u;

uint32_t LineSum(const char* p, size_t n, uint32_t h = kSumStart) {
  for (size_t i = 0; i < n; ++i) {
    h ^= static_cast<unsigned char>(p[i]);
    h *= kSumPrime;
  }
  return h;
}

// A stretch of a store's text whose checksum is wanted.
struct Span {
  size_t begin = 0, end = 0;
};

// The checksums of many lines at once: each is a chain of multiplications that cannot be hurried,
// so four lines of like length are summed side by side, their chains overlapping in the processor.
void LineSums(const std::string& text, const std::vector<Span>& spans, std::vector<uint32_t>& sums) {
  sums.assign(spans.size(), kSumStart);
  std::vector<size_t> order(spans.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto length = [&](size_t i) { return spans[i].end - spans[i].begin; };
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return length(a) < length(b); });
  const char* base = text.data();
  size_t k = 0;
  for (; k + 4 <= order.size(); k += 4) {
    const size_t* at = &order[k];
    const char* p[4];
    uint32_t h[4];
    for (int j = 0; j < 4; ++j) {
      p[j] = base + spans[at[j]].begin;
      h[j] = kSumStart;
    }
    const size_t common = length(at[0]);  // the shortest of the four
    for (size_t i = 0; i < common; ++i) {
      for (int j = 0; j < 4; ++j) h[j] = (h[j] ^ static_cast<unsigned char>(p[j][i])) * kSumPrime;
    }
    for (int j = 0; j < 4; ++j) sums[at[j]] = LineSum(p[j] + common, length(at[j]) - common, h[j]);
  }
  for (; k < order.size(); ++k) sums[order[k]] = LineSum(base + spans[order[k]].begin, length(order[k]));
}

// Appends `s` with its backslashes, tabs and line ends escaped, a stretch at a time.
void Escape(std::string& out, const std::string& s) {
  size_t from = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // Most characters need nothing: one test for all four that do.
    if (static_cast<unsigned char>(s[i]) > '\\' || (s[i] != '\\' && s[i] > '\r')) continue;
    const char* with = nullptr;
    switch (s[i]) {
      case '\\': with = "\\\\"; break;
      case '\t': with = "\\t"; break;
      case '\n': with = "\\n"; break;
      case '\r': with = "\\r"; break;
      default: continue;
    }
    out.append(s, from, i - from).append(with, 2);
    from = i + 1;
  }
  out.append(s, from, std::string::npos);
}

bool Unescape(const std::string& text, size_t begin, size_t end, std::string& out) {
  // Most text has nothing escaped: taken whole.
  const void* slash = std::memchr(text.data() + begin, '\\', end - begin);
  if (!slash) {
    out.assign(text, begin, end - begin);
    return true;
  }
  out.clear();
  for (size_t i = begin; i < end; ++i) {
    char ch = text[i];
    if (ch != '\\') {
      out += ch;
      continue;
    }
    if (++i >= end) return false;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

}  // namespace

std::string SerialiseStore(const StoreData& data) {
  // One buffer for the whole store, made large enough at once; each line's checksum is written
  // into the room left for it once every line is in.
  size_t room = sizeof kHeader + sizeof kClosing + 24;
  for (const auto& [key, value] : data) room += key.size() + value.size() + 16;
  std::string out;
  out.reserve(room + room / 32);
  out += kHeader;
  out += '\n';
  std::vector<Span> lines;
  lines.reserve(data.size());
  for (const auto& [key, value] : data) {
    Span line;
    line.begin = out.size();
    Escape(out, key);
    out += '\t';
    Escape(out, value);
    line.end = out.size();
    lines.push_back(line);
    out.append("\t00000000\n", 10);
  }
  std::vector<uint32_t> sums;
  LineSums(out, lines, sums);
  static constexpr char kHex[] = "0123456789abcdef";
  for (size_t l = 0; l < lines.size(); ++l) {
    char* at = out.data() + lines[l].end + 1;
    for (int i = 0; i < 8; ++i) at[i] = kHex[(sums[l] >> (28 - 4 * i)) & 15];
  }
  out += kClosing;
  AppendStoreWhole(out, static_cast<long long>(data.size()));
  out += '\n';
  return out;
}

namespace {

// Whether every backslash in text[begin, end) starts an escape the writer makes.
bool EscapesValid(const std::string& text, size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i) {
    if (text[i] != '\\') continue;
    if (++i >= end) return false;
    const char ch = text[i];
    if (ch != '\\' && ch != 't' && ch != 'n' && ch != 'r') return false;
  }
  return true;
}

// Goes through a store file's lines, handing each line that passes its checksum to
// `take(begin, tab1, tab2)` (key from begin to tab1, value to tab2), which says whether it reads;
// returns the count of lines that failed (a missing header, and a closing line that is missing,
// miscounts or has lines after it, included).
template <typename Take>
int ScanStore(const std::string& text, Take take) {
  struct Line {
    size_t begin, tab1, tab2;
    uint32_t sum;
  };
  std::vector<Line> lines;
  std::vector<Span> spans;
  int bad = 0;
  size_t pos = 0;
  bool first = true;
  bool closes = false, closed = false;  // whether the version ends with a closing line; whether it did
  int keyLines = 0;
  while (pos < text.size()) {
    const size_t nl = text.find('\n', pos);
    // A last line without its newline was cut short by a crash or a full disk: drop it.
    if (nl == std::string::npos) {
      ++bad;
      break;
    }
    const size_t begin = pos;
    pos = nl + 1;
    if (first) {
      first = false;
      closes = LineIs(text, begin, nl, kHeader);
      if (closes || LineIs(text, begin, nl, kHeaderV1)) continue;
      ++bad;  // a file without its header line is not one this game wrote whole
    }
    bool counted = false;
    if (closed) {
      ++bad;  // nothing follows the closing line
      continue;
    }
    if (closes && ClosingLine(text, begin, nl, keyLines, counted)) {
      closed = true;
      if (!counted) ++bad;
      continue;
    }
    ++keyLines;
    ++bad;  // taken back below once the line has passed every check
    const char* line = text.data() + begin;
    const auto* t1 = static_cast<const char*>(std::memchr(line, '\t', nl - begin));
    if (!t1) continue;
    const size_t tab1 = static_cast<size_t>(t1 - text.data());
    const auto* t2 = static_cast<const char*>(std::memchr(t1 + 1, '\t', nl - tab1 - 1));
    if (!t2) continue;
    const size_t tab2 = static_cast<size_t>(t2 - text.data());
    if (nl - tab2 - 1 != 8) continue;  // a third tab would fall in the checksum's eight places
    unsigned long sum = 0;
    auto [p, ec] = std::from_chars(text.data() + tab2 + 1, text.data() + nl, sum, 16);
    if (ec != std::errc() || p != text.data() + nl) continue;
    lines.push_back({begin, tab1, tab2, static_cast<uint32_t>(sum)});
    spans.push_back({begin, tab2});
  }
  if (first) ++bad;  // not even a header: an empty file
  if (closes && !closed) ++bad;  // cut off before its closing line
  std::vector<uint32_t> sums;
  LineSums(text, spans, sums);
  for (size_t l = 0; l < lines.size(); ++l) {
    if (sums[l] == lines[l].sum && take(lines[l].begin, lines[l].tab1, lines[l].tab2)) --bad;
  }
  return bad;
}

}  // namespace

StoreData ParseStore(const std::string& text, int* damaged) {
  StoreData data;
  std::string key, value;
  const int bad = ScanStore(text, [&](size_t begin, size_t tab1, size_t tab2) {
    if (!Unescape(text, begin, tab1, key) || !Unescape(text, tab1 + 1, tab2, value)) return false;
    // A store is written in the order of its keys, so each line's key goes at the end.
    if (data.empty() || data.rbegin()->first < key) {
      data.emplace_hint(data.end(), std::move(key), std::move(value));
    } else {
      data[key] = std::move(value);
    }
    return true;
  });
  if (damaged) *damaged = bad;
  return data;
}

bool StoreWhole(const std::string& text) {
  return ScanStore(text, [&](size_t begin, size_t tab1, size_t tab2) {
           return EscapesValid(text, begin, tab1) && EscapesValid(text, tab1 + 1, tab2);
         }) == 0;
}

std::string FormatReal(double value) {
  std::string out;
  AppendStoreReal(out, value);
  return out;
}

void AppendStoreReal(std::string& out, double value) {
  // A small whole number reads the same either way, and most stored reals are one.
  if (value == std::trunc(value) && std::fabs(value) < 10000 && !(value == 0 && std::signbit(value))) {
    AppendStoreWhole(out, static_cast<long long>(value));
    return;
  }
  // The others repeat (a roster's colours are a few shades over and over), and finding the
  // shortest text of a real is slow: the texts made last are kept by the value's bits.
  struct Made {
    uint64_t bits = 0;
    uint8_t length = 0;
    char text[31];
  };
  thread_local std::array<Made, 1024> made{};
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Made& m = made[(bits * 0x9E3779B97F4A7C15ull) >> 54];
  if (m.length > 0 && m.bits == bits) {
    out.append(m.text, m.length);
    return;
  }
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) {
    out += '0';
    return;
  }
  out.append(buf, p);
  const size_t length = static_cast<size_t>(p - buf);
  if (length <= sizeof m.text) {
    m.bits = bits;
    m.length = static_cast<uint8_t>(length);
    std::memcpy(m.text, buf, length);
  }
}

void AppendStoreWhole(std::string& out, long long value) {
  if (value >= 0 && value < 10) {
    out += static_cast<char>('0' + value);
    return;
  }
  char buf[24];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, ec == std::errc() ? p : buf);
}

size_t EntryEnd(std::string_view text, size_t n, bool escaped) {
  if (n == 0) return 0;
  size_t seen = 0;
  if (!escaped || text.find('\\') == std::string_view::npos) {
    // Nothing escaped: from comma to comma.
    for (size_t at = text.find(','); at != std::string_view::npos; at = text.find(',', at + 1)) {
      if (++seen == n) return at;
    }
    return !text.empty() && seen + 1 == n ? text.size() : std::string_view::npos;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (escaped && text[i] == '\\') {
      ++i;
    } else if (text[i] == ',' && ++seen == n) {
      return i;
    }
  }
  return !text.empty() && seen + 1 == n ? text.size() : std::string_view::npos;
}

void StorePutInt(StoreData& s, const std::string& key, long long value) {
  std::string& out = s[key];
  out.clear();
  AppendStoreWhole(out, value);
}

void StorePutReal(StoreData& s, const std::string& key, double value) {
  std::string& out = s[key];
  out.clear();
  AppendStoreReal(out, value);
}

void StorePutText(StoreData& s, const std::string& key, const std::string& value) { s[key] = value; }

void StorePutInts(StoreData& s, const std::string& key, const std::vector<int>& values) {
  std::string& out = s[key];
  out.clear();
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ',';
    AppendStoreWhole(out, values[i]);
  }
}

bool StoreGetInt(const StoreData& s, const std::string& key, int& out) {
  auto it = s.find(key);
  if (it == s.end()) return false;
  // A whole-number field cuts a stored real toward zero and saturates at an int's ends.
  return ParseWhole(it->second, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), out);
}

bool StoreGetReal(const StoreData& s, const std::string& key, double& out) {
  auto it = s.find(key);
  if (it == s.end()) return false;
  return ParseReal(it->second, out);
}

bool StoreGetText(const StoreData& s, const std::string& key, std::string& out) {
  auto it = s.find(key);
  if (it == s.end()) return false;
  out = it->second;
  return true;
}

bool StoreGetInts(const StoreData& s, const std::string& key, std::vector<int>& out) {
  auto it = s.find(key);
  if (it == s.end()) return false;
  out.clear();
  if (it->second.empty()) return true;
  for (std::string_view item : SplitFields(it->second, ',')) {
    int v = 0;
    if (!ParseWhole(item, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v)) v = 0;
    out.push_back(v);
  }
  return true;
}
