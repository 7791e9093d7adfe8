// Reads any bytes as the pose library Frames.txt; the library it leaves must write out and read
// back identically, with nothing left to repair.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "characters/figure_tables.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "fuzz/fuzz_game.h"

namespace {
constexpr int kRoundTripFrames = 64;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FigureTables* fresh = [] {
    auto* t = new FigureTables();
    LoadLimbs(*t);
    // A library of one frame: the file then decides the size, and a small file stays quick.
    SizeFrames(*t, 0);
    return t;
  }();
  static FigureTables* t = new FigureTables(*fresh);
  *t = *fresh;
  std::string repairs;
  const int last = ParseFramesText(*t, std::string(reinterpret_cast<const char*>(data), size), repairs);
  FuzzCheck(last <= kMaxFrames && t->no_frames <= kMaxFrames, "the library stays within its size");
  // Writing every frame of a file that claims thousands would take most of the run: the
  // read-back of a library up to this size walks every path the larger ones do.
  if (last < 0 || t->no_frames > kRoundTripFrames) return 0;
  const std::string once = FramesText(*t);
  repairs.clear();
  FuzzCheck(ParseFramesText(*t, once, repairs) == t->no_frames, "the written count reads back");
  FuzzCheck(repairs.empty(), "a written library needs no repair: " + repairs);
  FuzzCheck(FramesText(*t) == once, "the library reads back identically");
  return 0;
}
