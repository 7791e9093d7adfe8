// Reads any bytes as the file of one store (the build names it in CELLBLOCK_FUZZ_STORE, in small
// letters): what the game takes from it must keep the store's rules, and what it then saves must
// read back and save again identically. An input starting with "!" holds "key<TAB>value" lines
// that are written as a store with their checksums, so that mutated values reach the store's
// reader instead of failing their line's check.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_game.h"
#include "platform/headless/store_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzGames& f = Games();
  static const StoreReader* reader = [&f] {
    // One character and six objects of each stock take every path of the readers, and keep
    // quick an input that leaves the count as it stood.
    for (Game* g : {&f.g, &f.pristine}) {
      g->no_chars = 1;
      g->iStock = std::min(g->iStock, 6);
      g->weapStock = std::min(g->weapStock, 6);
      for (int c = 1; c <= kMaxChars; ++c) {
        if (g->charHolding[c] > g->weapStock) g->charHolding[c] = 0;
      }
    }
    // The build names the store as its seed folder does, in small letters.
    for (const StoreReader& r : StoreReaders()) {
      std::string name = r.name;
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      if (name == CELLBLOCK_FUZZ_STORE) return &r;
    }
    return static_cast<const StoreReader*>(nullptr);
  }();
  FuzzCheck(reader != nullptr, "a reader for the store " CELLBLOCK_FUZZ_STORE);
  std::string fault;
  std::string input(reinterpret_cast<const char*>(data), size);
  if (!input.empty() && input[0] == '!') {
    StoreData pairs;
    for (std::string_view line : SplitFields(std::string_view(input).substr(1), '\n')) {
      const size_t tab = line.find('\t');
      if (tab != std::string_view::npos) pairs[std::string(line.substr(0, tab))] = std::string(line.substr(tab + 1));
    }
    input = SerialiseStore(pairs);
  }
  const std::string once = ReadAndWriteStore(f.g, f.platform, f.pristine, *reader, input, fault);
  FuzzCheck(fault.empty(), fault);
  if (!reader->save) return 0;
  const std::string twice = ReadAndWriteStore(f.g, f.platform, f.pristine, *reader, once, fault);
  FuzzCheck(fault.empty(), fault);
  FuzzCheck(twice == once, std::string("the store ") + reader->name + " reads back identically");
  return 0;
}
