// Reads any bytes as the pose source data/src/poses.txt; a library that builds must write out
// as a Frames.txt the game reads without a repair.
#include <cstddef>
#include <cstdint>
#include <string>

#include "characters/figure_tables.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "characters/pose_source.h"
#include "fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FigureTables* fresh = [] {
    auto* t = new FigureTables();
    LoadLimbs(*t);
    return t;
  }();
  static FigureTables* t = new FigureTables(*fresh);
  *t = *fresh;
  std::string errors;
  const bool built = BuildPoseLibrary(*t, std::string(reinterpret_cast<const char*>(data), size), errors);
  FuzzCheck(built == errors.empty(), "a failed build says why");
  if (!built) return 0;
  const std::string shipped = FramesText(*t);
  static FigureTables* back = new FigureTables(*fresh);
  *back = *fresh;
  std::string repairs;
  FuzzCheck(ParseFramesText(*back, shipped, repairs) == t->no_frames, "the built library reads back");
  FuzzCheck(repairs.empty(), "a built library needs no repair: " + repairs);
  return 0;
}
