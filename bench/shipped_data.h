// The shipped cast and poses handed to a headless platform, as a player's copy of the game has them.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless_platform.h"

inline std::string ReadShipped(const std::string& name) {
  std::ifstream in(std::string(CELLBLOCK_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void GiveShippedCast(HeadlessPlatform& platform) {
  platform.files["Characters.txt"] = ReadShipped("Characters.txt");
  platform.files["Frames.txt"] = ReadShipped("Frames.txt");
}
