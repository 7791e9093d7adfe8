// Every store with a reader is fuzzed: the fuzz build makes a target for each seed folder
// fuzz/corpus/store_<name>, so a store without one would never be fuzzed.
#include "platform/headless/store_readers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

TEST(StoreReaders, EachHasAFuzzTargetsSeeds) {
  for (const StoreReader& r : StoreReaders()) {
    std::string lower = r.name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::filesystem::path seeds = std::filesystem::path(CELLBLOCK_SOURCE_DIR) / "fuzz/corpus" / ("store_" + lower);
    EXPECT_TRUE(std::filesystem::is_directory(seeds) && !std::filesystem::is_empty(seeds)) << seeds;
  }
}
