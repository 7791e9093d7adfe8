// Reads any bytes as the online instruction file, on each kind of device: a cross-promotion it
// picks must be one the title screen can open.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_game.h"
#include "shell/frontend/online_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzGames& f = Games();
  Game& g = f.g;
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (int device = 0; device <= 5; ++device) {
    f.Restore<ShellTables>();
    g.optDevice = device;
    RetrievedOnlineData(g, text);
    FuzzCheck(g.onlineData.size() <= kMaxOnlineFields, "the fields stay within their limit");
    for (const std::string& field : g.onlineData) {
      const int n = OnlineNumber(field);
      FuzzCheck(n >= -kMaxOnlineNumber && n <= kMaxOnlineNumber, "a number stays within its bound");
    }
    FuzzCheck(g.adCrossover >= -kMaxOnlineNumber && g.adCrossover <= kMaxOnlineNumber, "the promotion stays bounded");
    FuzzCheck(!CrossPromoAddress(g, g.adCrossover).empty(), "every promotion opens a page");
  }
  return 0;
}
