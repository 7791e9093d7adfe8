// The folders' floors, read from the sources: every quoted include of every game source file is an
// edge from the includer's folder to the included header's folder, and an edge may only go down a
// floor. ARCHITECTURE.md gives the order and its reasons; this file is where it is checked.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The floors from the bottom up. A folder's art/ subfolder (drawing recipes over the paint
// routines) stands on its own floor, "art", just above the platform.
const std::vector<std::string> kFloors = {
    "platform", "platform/web", "platform/sdl", "art",
    "characters", "world",
    "animation", "strikes", "grapple", "grapple/ground", "objects",
    "players/input", "players",
    "conversations", "career",
    "shell/frontend", "editor", "shell",
    "platform/headless",
};

// The ground every floor stands on: the one game object, the tables it is made of, the codes
// every floor shares, the small routines the rules everywhere are written in, the screen
// dispatcher and the stores.
bool IsGround(const std::string& header) {
  static const std::set<std::string> kCommon = {
      "shell/game.h",         "shell/helpers.h", "shell/random.h",       "shell/trace.h",
      "shell/sound.h",        "shell/text.h",    "shell/display_objects.h", "shell/go_codes.h",
      "shell/screen_codes.h", "shell/screens.h", "shell/store_access.h", "shell/stores.h",
      "shell/status_draws.h",
  };
  const std::string tablesEnd = "_tables.h";
  return kCommon.count(header) > 0 ||
         (header.size() > tablesEnd.size() &&
          header.compare(header.size() - tablesEnd.size(), tablesEnd.size(), tablesEnd) == 0);
}

const std::vector<std::string> kGameFolders = {
    "platform", "shell", "characters", "world", "players", "animation",
    "grapple", "strikes", "objects", "conversations", "career", "editor",
};

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The floor of a folder; -1 for a folder the order does not know.
int FloorOf(const std::string& folder) {
  const std::string name = EndsWith(folder, "/art") ? "art" : folder;
  const auto at = std::find(kFloors.begin(), kFloors.end(), name);
  return at == kFloors.end() ? -1 : static_cast<int>(at - kFloors.begin());
}

struct Include {
  std::string file, header;
};

// Every quoted include of the game's sources. Tests and their fixtures reach wherever they look
// and are not counted, nor is the program's main, which stands above every floor.
std::vector<Include> GameIncludes() {
  const fs::path root(CELLBLOCK_SOURCE_DIR);
  const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
  std::vector<Include> includes;
  for (const std::string& top : kGameFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file()) continue;
      const std::string file = fs::relative(entry.path(), root).generic_string();
      if (!EndsWith(file, ".cpp") && !EndsWith(file, ".h")) continue;
      if (EndsWith(file, "_test.cpp") || EndsWith(file, "_fixture.h") || file == "shell/main.cpp") continue;
      std::ifstream in(entry.path());
      std::string line;
      std::smatch m;
      while (std::getline(in, line)) {
        if (std::regex_search(line, m, include)) includes.push_back({file, m[1]});
      }
    }
  }
  return includes;
}

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().generic_string(); }

// Every folder edge of the game's sources, with the includes that make it.
std::map<std::pair<std::string, std::string>, std::vector<Include>> FolderEdges() {
  std::map<std::pair<std::string, std::string>, std::vector<Include>> edges;
  for (const Include& inc : GameIncludes()) {
    const std::string from = FolderOf(inc.file), to = FolderOf(inc.header);
    if (to.empty() || to == from || IsGround(inc.header)) continue;
    edges[{from, to}].push_back(inc);
  }
  return edges;
}

// The circles of the folder graph: its strongly connected parts of more than one folder.
std::vector<std::vector<std::string>> Circles(const std::map<std::pair<std::string, std::string>,
                                                             std::vector<Include>>& edges) {
  std::map<std::string, std::vector<std::string>> next;
  for (const auto& [edge, includes] : edges) {
    next[edge.first].push_back(edge.second);
    next[edge.second];
  }
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::vector<std::string>> circles;
  int counter = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = counter++;
    stack.push_back(v);
    onStack.insert(v);
    for (const std::string& w : next[v]) {
      if (!index.count(w)) {
        visit(w);
        low[v] = std::min(low[v], low[w]);
      } else if (onStack.count(w)) {
        low[v] = std::min(low[v], index[w]);
      }
    }
    if (low[v] != index[v]) return;
    std::vector<std::string> part;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      part.push_back(w);
    } while (w != v);
    if (part.size() > 1) {
      std::sort(part.begin(), part.end());
      circles.push_back(part);
    }
  };
  for (const auto& [v, ignored] : next) {
    if (!index.count(v)) visit(v);
  }
  return circles;
}

TEST(FolderFloors, EveryFolderHasAFloor) {
  for (const auto& [edge, includes] : FolderEdges()) {
    EXPECT_GE(FloorOf(edge.first), 0) << edge.first << " is on no floor (" << includes.front().file << ")";
    EXPECT_GE(FloorOf(edge.second), 0) << edge.second << " is on no floor (" << includes.front().file << ")";
  }
}

TEST(FolderFloors, IncludesGoDownAFloorAndTheFoldersFormNoCircle) {
  const auto edges = FolderEdges();
  for (const auto& [edge, includes] : edges) {
    if (FloorOf(edge.second) < FloorOf(edge.first)) continue;
    std::ostringstream where;
    for (const Include& inc : includes) where << "\n  " << inc.file << " includes " << inc.header;
    ADD_FAILURE() << edge.first << " may not include " << edge.second << ", a floor above it:" << where.str();
  }
  // Edges that all go down cannot close a circle; this says which folders one would join, should
  // the floors' order ever be bent to let an edge up.
  for (const auto& circle : Circles(edges)) {
    std::ostringstream report;
    for (const std::string& folder : circle) report << ' ' << folder;
    ADD_FAILURE() << "the folders" << report.str() << " include each other in a circle";
  }
}

// The ground is not counted in the folder edges, so a ground header that included a floor would
// hand that floor to every includer unseen: it may include only the ground and the platform.
TEST(FolderFloors, TheGroundStandsOnlyOnTheGroundAndThePlatform) {
  for (const Include& inc : GameIncludes()) {
    if (!IsGround(inc.file) || IsGround(inc.header) || FolderOf(inc.header) == "platform") continue;
    ADD_FAILURE() << inc.file << ", on the ground, includes " << inc.header;
  }
}

}  // namespace
