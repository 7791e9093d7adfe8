// Builds the shipped pose library data/Frames.txt from its readable source data/src/poses.txt:
//   build_frames data/src/poses.txt data/Frames.txt
#include <cstdio>
#include <memory>
#include <string>

#include "characters/figure_tables.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "characters/pose_source.h"
#include "platform/file_io.h"

int main(int argc, char** argv) {
  // Wrong usage exits with 2, while a failed read, build or write exits with 1, so a calling
  // script can tell them apart.
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <poses.txt> <Frames.txt>\n", argv[0]);
    return 2;
  }
  std::string source;
  if (!ReadWholeFile(argv[1], source)) {
    std::fprintf(stderr, "build_frames: cannot read %s\n", argv[1]);
    return 1;
  }
  auto tables = std::make_unique<FigureTables>();
  LoadLimbs(*tables);
  std::string errors;
  if (!BuildPoseLibrary(*tables, source, errors)) {
    // The messages quote words of the source, so they go through "%s" and a percent sign in them
    // is not taken as a format.
    std::fprintf(stderr, "%s", errors.c_str());
    return 1;
  }
  // Reached only after a complete build, so a source error leaves the existing output file
  // untouched.
  if (!WriteFileAtomic(argv[2], FramesText(*tables))) {
    std::fprintf(stderr, "build_frames: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("build_frames: frames 0..%d written to %s\n", tables->no_frames, argv[2]);
  return 0;
}
