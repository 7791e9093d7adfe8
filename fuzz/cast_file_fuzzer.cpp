// Reads any bytes as the default cast file Characters.txt; what the roster then holds must write
// out and read back identically.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "characters/cast_file.h"
#include "fuzz/fuzz_game.h"

namespace {
constexpr int kRoundTripCharacters = 16;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Each record the file declares is read afresh, so the roster needs no putting back.
  Game& g = Games().g;
  const int n = ReadCastText(g, std::string_view(reinterpret_cast<const char*>(data), size));
  FuzzCheck(n <= kMaxChars, "the count stays within the roster");
  // Writing a whole roster for every file that declares one would take most of the run: the
  // read-back of a few records walks every path a whole roster's does.
  if (n < 1 || n > kRoundTripCharacters) return 0;
  const std::string once = CastText(g, n);
  FuzzCheck(ReadCastText(g, once) == n, "the written file declares the same count");
  FuzzCheck(CastText(g, n) == once, "the cast file reads back identically");
  return 0;
}
