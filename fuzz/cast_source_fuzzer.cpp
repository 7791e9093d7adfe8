// Reads any bytes as the cast source data/src/cast.txt; a source that builds must write out as a
// source that builds the same cast.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "characters/cast_file.h"
#include "fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzGames& f = Games();
  f.Restore<CharacterTables>();
  Game& g = f.g;
  std::string errors;
  const int n = BuildCastFromSource(g, std::string_view(reinterpret_cast<const char*>(data), size), errors);
  FuzzCheck((n == 0) == !errors.empty(), "a build fails exactly when it says why");
  if (n == 0) return 0;
  const std::string shipped = CastText(g, n);
  const std::string source = CastSourceText(g, n);
  FuzzCheck(BuildCastFromSource(g, source, errors) == n, "the written source builds: " + errors);
  FuzzCheck(CastText(g, n) == shipped, "the written source builds the same cast");
  return 0;
}
