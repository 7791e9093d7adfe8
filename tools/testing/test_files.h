// Where tests put what they write: pictures to look at go to one shots folder, scratch files to a
// folder of their own under the system's temporary folder, so a test runs alike on any machine, for
// any user, and beside another run of itself.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#ifndef CELLBLOCK_BUILD_DIR
#error "test binaries are built with CELLBLOCK_BUILD_DIR naming their build tree"
#endif

// The folder a strip's pictures go to, made if missing: under $CELLBLOCK_SHOTS when that is set,
// else under the build tree's shots/ folder.
inline std::string ShotsFolder(const std::string& strip) {
  const char* chosen = std::getenv("CELLBLOCK_SHOTS");
  std::filesystem::path base = chosen != nullptr && *chosen != '\0'
                                   ? std::filesystem::path(chosen)
                                   : std::filesystem::path(CELLBLOCK_BUILD_DIR) / "shots";
  std::filesystem::path folder = base / strip;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder.string();
}

// The path of one picture of a strip.
inline std::string ShotPath(const std::string& strip, const std::string& file) {
  return (std::filesystem::path(ShotsFolder(strip)) / file).string();
}

// A new, empty folder of this run's own under the temporary folder ($TMPDIR or the system's),
// named after `what`; empty when none could be made.
inline std::string MakeScratchFolder(const std::string& what) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = ".";
  std::string pattern = (base / ("cellblock_" + what + "_XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) return std::string();
  return pattern;
}

// A scratch folder that is removed with everything in it when it goes out of scope.
struct ScratchFolder {
  explicit ScratchFolder(const std::string& what) : path(MakeScratchFolder(what)) {}
  ~ScratchFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string File(const std::string& name) const { return (std::filesystem::path(path) / name).string(); }
  std::string path;
};
