#include "platform/store.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

const char kHeader[] = "CELLBLOCK STORE 1";

// Each line carries a checksum of its own text, so a garbled line is recognised and dropped
// instead of being read as a wrong value.
uint32_t LineSum(const std::string& text, size_t begin, size_t end) {
  uint32_t h = 2166136261u;
  for (size_t i = begin; i < end; ++i) {
    h ^= static_cast<unsigned char>(text[i]);
    h *= 16777619u;
  }
  return h;
}

void Escape(std::string& out, const std::string& s) {
  for (char ch : s) {
    switch (ch) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += ch;
    }
  }
}

bool Unescape(const std::string& text, size_t begin, size_t end, std::string& out) {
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
  std::string out = kHeader;
  out += '\n';
  std::string line;
  for (const auto& [key, value] : data) {
    line.clear();
    Escape(line, key);
    line += '\t';
    Escape(line, value);
    char sum[16];
    std::snprintf(sum, sizeof sum, "\t%08x\n", LineSum(line, 0, line.size()));
    out += line;
    out += sum;
  }
  return out;
}

StoreData ParseStore(const std::string& text, int* damaged) {
  StoreData data;
  int bad = 0;
  size_t pos = 0;
  std::string key, value;
  bool first = true;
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
      if (text.compare(begin, nl - begin, kHeader) == 0) continue;
      ++bad;  // a file without its header line is not one this game wrote whole
    }
    ++bad;  // taken back below once the line has passed every check
    const size_t tab1 = text.find('\t', begin);
    if (tab1 == std::string::npos || tab1 >= nl) continue;
    const size_t tab2 = text.find('\t', tab1 + 1);
    if (tab2 == std::string::npos || tab2 >= nl) continue;
    if (text.find('\t', tab2 + 1) < nl) continue;
    if (nl - tab2 - 1 != 8) continue;
    unsigned long sum = 0;
    auto [p, ec] = std::from_chars(text.data() + tab2 + 1, text.data() + nl, sum, 16);
    if (ec != std::errc() || p != text.data() + nl || sum != LineSum(text, begin, tab2)) continue;
    if (!Unescape(text, begin, tab1, key) || !Unescape(text, tab1 + 1, tab2, value)) continue;
    --bad;
    data[key] = value;
  }
  if (first) ++bad;  // not even a header: an empty file
  if (damaged) *damaged = bad;
  return data;
}

bool StoreWhole(const std::string& text) {
  int damaged = 0;
  ParseStore(text, &damaged);
  return damaged == 0;
}

bool ReadStoreOrCopy(const std::string& name, const std::string& text,
                     const std::function<bool(std::string&)>& readCopy, StoreData& out,
                     std::string& note) {
  note.clear();
  int damaged = 0;
  out = ParseStore(text, &damaged);
  if (damaged == 0) return false;
  std::string copy;
  if (readCopy(copy) && StoreWhole(copy)) {
    out = ParseStore(copy);
    note = "Store " + name + " was damaged: read its last good copy";
    return true;
  }
  note = "Store " + name + " was damaged and has no good copy: read what could be read";
  return false;
}

std::string FormatReal(double value) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  return std::string(buf, p);
}

void StorePutInt(StoreData& s, const std::string& key, long long value) { s[key] = std::to_string(value); }

void StorePutReal(StoreData& s, const std::string& key, double value) { s[key] = FormatReal(value); }

void StorePutText(StoreData& s, const std::string& key, const std::string& value) { s[key] = value; }

void StorePutInts(StoreData& s, const std::string& key, const std::vector<int>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(values[i]);
  }
  s[key] = out;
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
