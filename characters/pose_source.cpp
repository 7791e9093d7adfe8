#include "characters/pose_source.h"

#include <array>
#include <map>
#include <cmath>
#include <string_view>
#include <vector>

#include "characters/figure_tables.h"
#include "characters/pose_library.h"
#include "platform/store.h"

namespace {

constexpr std::array<const char*, kLimbRows> kLimbKeys = {
    "",       "hips",   "body",     "head",  "rthigh", "rfoot",    "lthigh",
    "lfoot",  "rbicep", "rforearm", "rhand", "lbicep", "lforearm", "lhand",
};

// The limb a source word names, 0 for none.
int LimbByKey(const std::string& key) {
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    if (key == kLimbKeys[limb]) return limb;
  }
  return 0;
}

// One source line cut into words, comments dropped.
std::vector<std::string> Words(std::string_view line) {
  const std::vector<std::string_view> views = SplitWords(TrimField(line.substr(0, line.find('#'))));
  return {views.begin(), views.end()};
}

// A whole number of a sensible size from a source word.
bool WholeNumber(const std::string& text, int& out) {
  long long v = 0;
  if (!ParseInt(text, v) || v < -1000000 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

struct Builder {
  Builder(FigureTables& tables, std::string& errorLines) : t(tables), errors(errorLines) {}

  FigureTables& t;
  std::string& errors;
  int lineNo = 0;
  int pose = -1;               // the frame of the open block, -1 before the first
  bool limbsSeen = false;      // a limb line came in the open block, so "from" is too late
  bool startSeen = false;      // the open block already named the frame it starts from
  int poseLine = 0;
  std::map<int, int> blockLine;  // every block's frame, by the line it starts on

  // Reports an error on the current line.
  void Fail(const std::string& what) { errors += "poses.txt:" + std::to_string(lineNo) + ": " + what + "\n"; }

  // Checks the frame a block leaves behind: the depths must be an order and every value in range.
  void CloseBlock() {
    if (pose < 0) return;
    std::array<bool, kLimbRows> seen{};
    bool order = true;
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      const double z = t.frameZ[pose][limb];
      if (!IsWholeIn(z, 1, kNoLimbs) || seen[static_cast<int>(z)]) order = false;
      if (order) seen[static_cast<int>(z)] = true;
    }
    if (!order) {
      errors += "poses.txt:" + std::to_string(poseLine) + ": pose " + std::to_string(pose) +
                ": the depths z do not give each of 1..13 once\n";
    }
    pose = -1;
  }

  // "pose <n> <name>": opens the block of frame n.
  void PoseLine(const std::vector<std::string>& w) {
    CloseBlock();
    int n = 0;
    if (w.size() < 3 || !WholeNumber(w[1], n)) return Fail("expected: pose <number> <name>");
    if (n < 0 || n > t.no_frames) return Fail("pose " + w[1] + " lies outside frames 0.." + std::to_string(t.no_frames));
    if (blockLine.count(n)) return Fail("pose " + w[1] + " is built twice");
    blockLine[n] = lineNo;
    pose = n;
    poseLine = lineNo;
    limbsSeen = false;
    startSeen = false;
  }

  // "from <m>" starts the open block as a copy of frame m; "mirror <m>" as a copy of m with
  // the right and left limbs trading their turns and offsets.
  void FromLine(const std::vector<std::string>& w, const std::map<int, int>& allBlocks) {
    const std::string& word = w[0];
    int m = 0;
    if (pose < 0) return Fail("\"" + word + "\" outside a pose block");
    if (limbsSeen) return Fail("\"" + word + "\" must come before the block's limbs");
    if (startSeen) return Fail("a block starts from one frame only");
    if (word == "between") return BetweenLine(w, allBlocks);
    if (w.size() != 2 || !WholeNumber(w[1], m) || m < 0 || m > t.no_frames) return Fail("expected: " + word + " <frame>");
    startSeen = true;
    if (BuiltLater(m, allBlocks)) return;
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      t.frameX[pose][limb] = t.frameX[m][limb];
      t.frameY[pose][limb] = t.frameY[m][limb];
      t.frameZ[pose][limb] = t.frameZ[m][limb];
      t.frameA[pose][limb] = t.frameA[m][limb];
      t.frameS[pose][limb] = t.frameS[m][limb];
      t.frameD[pose][limb] = t.frameD[m][limb];
      t.frameF[pose][limb] = t.frameF[m][limb];
    }
    if (word == "mirror") MirrorSides(m);
  }

  // Refuses a starting frame whose block comes at or after the open one.
  bool BuiltLater(int m, const std::map<int, int>& allBlocks) {
    auto later = allBlocks.find(m);
    if (later == allBlocks.end() || later->second < poseLine) return false;
    Fail("pose " + std::to_string(pose) + " starts from pose " + std::to_string(m) + ", which is built later");
    return true;
  }

  // "between <a> <b> [<percent>]": starts the open block part way from frame a to frame b
  // (halfway without a percent), for the in-between frames of a cycle. Positions, turns and
  // sizes are blended; depth, mirror and view come from a.
  void BetweenLine(const std::vector<std::string>& w, const std::map<int, int>& allBlocks) {
    int a = 0, b = 0;
    double percent = 50;
    if (w.size() < 3 || w.size() > 4 || !WholeNumber(w[1], a) || !WholeNumber(w[2], b) || a < 0 || b < 0 ||
        a > t.no_frames || b > t.no_frames || (w.size() == 4 && (!ParseReal(w[3], percent) || percent < 0 || percent > 100))) {
      return Fail("expected: between <frame> <frame> [<percent>] (percent 0..100)");
    }
    startSeen = true;
    if (BuiltLater(a, allBlocks) || BuiltLater(b, allBlocks)) return;
    const double k = percent / 100;
    const auto mix = [k](double from, double to) { return from + (to - from) * k; };
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      t.frameX[pose][limb] = mix(t.frameX[a][limb], t.frameX[b][limb]);
      t.frameY[pose][limb] = mix(t.frameY[a][limb], t.frameY[b][limb]);
      t.frameA[pose][limb] = mix(t.frameA[a][limb], t.frameA[b][limb]);
      t.frameS[pose][limb] = mix(t.frameS[a][limb], t.frameS[b][limb]);
      t.frameZ[pose][limb] = t.frameZ[a][limb];
      t.frameD[pose][limb] = t.frameD[a][limb];
      t.frameF[pose][limb] = t.frameF[a][limb];
    }
  }

  // Each right limb takes its left partner's turn and offsets in frame m and the other way
  // round. A limb keeps its own size, view, depth and mirror, so the near arm stays in front;
  // the turn is carried as drawn (angle times mirror), since the left bicep is drawn flipped.
  void MirrorSides(int m) {
    constexpr std::array<std::array<int, 2>, 5> kPairs = {{{kRightThigh, kLeftThigh},
                                                          {kRightFoot, kLeftFoot},
                                                          {kRightBicep, kLeftBicep},
                                                          {kRightForearm, kLeftForearm},
                                                          {kRightHand, kLeftHand}}};
    for (const auto& pair : kPairs) {
      for (int side = 0; side < 2; ++side) {
        const int to = pair[side], from = pair[1 - side];
        t.frameA[pose][to] = t.frameA[m][from] * t.frameD[m][from] * t.frameD[pose][to];
        t.frameX[pose][to] = t.frameX[m][from];
        t.frameY[pose][to] = t.frameY[m][from];
      }
    }
  }

  // "<limb> <field> <value> ...": the limb's values that differ in the open block.
  void LimbLine(int limb, const std::vector<std::string>& w) {
    if (pose < 0) return Fail("a limb line outside a pose block");
    limbsSeen = true;
    if (w.size() < 3 || w.size() % 2 == 0) return Fail("expected: <limb> <field> <value> ...");
    for (size_t i = 1; i + 1 < w.size(); i += 2) {
      const std::string& field = w[i];
      double v = 0;
      if (!ParseReal(w[i + 1], v)) return Fail("\"" + w[i + 1] + "\" is not a number");
      if (std::abs(v) > kPoseReach) return Fail("\"" + w[i + 1] + "\" lies past +/-1000000");
      if (field == "x") {
        t.frameX[pose][limb] = v;
      } else if (field == "y") {
        t.frameY[pose][limb] = v;
      } else if (field == "a") {
        t.frameA[pose][limb] = v;
      } else if (field == "s") {
        t.frameS[pose][limb] = v;
      } else if (field == "z") {
        t.frameZ[pose][limb] = v;
      } else if (field == "d") {
        if (v != 1 && v != -1) return Fail("a mirror d is 1 or -1");
        t.frameD[pose][limb] = static_cast<int>(v);
      } else if (field == "f") {
        if (!IsWholeIn(v, 1, t.limbFrames[limb])) {
          return Fail("the view f of " + w[0] + " lies in 1.." + std::to_string(t.limbFrames[limb]));
        }
        t.frameF[pose][limb] = static_cast<int>(v);
      } else {
        return Fail("unknown field \"" + field + "\" (x y z a s d f)");
      }
    }
  }
};

}  // namespace

bool BuildPoseLibrary(FigureTables& t, const std::string& source, std::string& errors) {
  errors.clear();
  std::vector<std::string_view> lines = SplitFields(source, '\n', LastField::kDroppedWhenBlank);

  // The "last" line sizes the library before any block, and every block's line is known up
  // front so that a "from" naming a later block can be refused.
  int last = -1;
  std::map<int, int> allBlocks;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> w = Words(lines[i]);
    int n = 0;
    if (w.size() >= 2 && w[0] == "last" && last < 0 && WholeNumber(w[1], n) && n >= 0 && n <= kMaxFrames) last = n;
    if (w.size() >= 2 && w[0] == "pose" && WholeNumber(w[1], n) && !allBlocks.count(n)) {
      allBlocks[n] = static_cast<int>(i) + 1;
    }
  }
  if (last < 0) {
    errors = "poses.txt: no line \"last <frame>\" (0.." + std::to_string(kMaxFrames) + ") gives the last frame\n";
    return false;
  }
  t.frameX.clear();
  SizeFrames(t, last);

  Builder b(t, errors);
  bool lastSeen = false;
  for (std::string_view line : lines) {
    ++b.lineNo;
    const std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    if (w[0] == "last") {
      if (lastSeen || b.pose >= 0 || !b.blockLine.empty()) b.Fail("\"last\" comes once, before the first pose");
      lastSeen = true;
    } else if (w[0] == "pose") {
      b.PoseLine(w);
    } else if (w[0] == "from" || w[0] == "mirror" || w[0] == "between") {
      b.FromLine(w, allBlocks);
    } else if (const int limb = LimbByKey(w[0]); limb > 0) {
      b.LimbLine(limb, w);
    } else {
      b.Fail("unknown word \"" + w[0] + "\"");
    }
  }
  b.CloseBlock();
  return errors.empty();
}
