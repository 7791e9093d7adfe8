/*
 * Fills the tables that describe a figure's limbs and answers lookups on them. LoadLimbs copies
 * the constant rows into the parent, draw order, breathing, frame and bind tables, then builds a
 * list of clip names for each limb. LimbClip and BindVariant read those tables afterwards, so
 * loading comes first. UpperBodyLimb needs no tables and relies on the limb numbering alone.
 */
#include "characters/limb_table.h"

#include <algorithm>
#include <initializer_list>

#include "shell/game.h"

namespace {

// One row of the limb table: a single-bind limb gives its angle and distance as variant 1.
struct LimbRow {
  const char* name;
  int parent, z, breathe;
  double angle[kBindVariants];
  double distance[kBindVariants];
  int frames;
};

// A row's position is its limb number, and parents are given by that number: Right Foot is row 5
// and names parent 4, Right Thigh. Each parent stands above its children, and row 0 is the blank
// parent of the hips. The z values use 1 to 13 once each, so no two limbs share a place in the
// draw order.
constexpr LimbRow kLimbTable[kLimbRows] = {
    {"", 0, 0, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {"Hips", 0, 10, 1, {0, 0, 0}, {0, 0, 0}, 3},
    {"Body", 1, 4, -1, {0, 0, 0}, {2, 2, 2}, 3},
    {"Head", 2, 5, -1, {1, 1, 2}, {49, 49, 48}, 2},
    {"Right Thigh", 1, 9, 1, {35, 4, -37}, {-9, -8, -13}, 2},
    {"Right Foot", 4, 8, 0, {0, 0, 0}, {-27, -27, -27}, 2},
    {"Left Thigh", 1, 7, 1, {-30, -8, 22}, {-9, -8, -12}, 2},
    {"Left Foot", 6, 6, 0, {0, 0, 0}, {-27, -27, -27}, 2},
    {"Right Bicep", 2, 12, -1, {-25, -1, 25}, {40, 38, 40}, 2},
    {"Right Forearm", 8, 11, 1, {0, 0, 0}, {-23, -23, -23}, 1},
    {"Right Hand", 9, 13, 1, {0, 0, 0}, {-22, -22, -22}, 12},
    {"Left Bicep", 2, 2, -1, {22, -1, -18}, {38, 37, 37}, 2},
    {"Left Forearm", 11, 1, 1, {0, 0, 0}, {-23, -23, -23}, 1},
    {"Left Hand", 12, 3, 1, {0, 0, 0}, {-22, -22, -22}, 12},
};

// A limb's graphic list: the clips "<prefix><number>" (two digits at least) in graphic order, from
// position 0, or from 1 when position 0 holds no clip.
std::vector<std::string> GraphicList(const char* prefix, bool hasZero, std::initializer_list<int> numbers) {
  std::vector<std::string> list;
  list.reserve(numbers.size() + 1);
  // The blank entry keeps graphic numbers equal to positions. For the hands, {1, 4, 5, ...} puts
  // "Hand04" at position 2.
  if (!hasZero) list.emplace_back();
  for (int n : numbers) {
    std::string digits = std::to_string(n);
    // Pads one digit to two, so 7 gives "07" while 12 stays as it is.
    if (digits.size() < 2) digits.insert(0, "0");
    list.push_back(prefix + digits);
  }
  return list;
}

}  // namespace

void LoadLimbs(FigureTables& t) {
  t.no_limbs = kNoLimbs;
  for (int limb = 0; limb <= kNoLimbs; ++limb) {
    const LimbRow& row = kLimbTable[limb];
    t.limbName[limb] = row.name;
    t.limbParent[limb] = row.parent;
    t.limbZ[limb] = row.z;
    t.limbBreathe[limb] = row.breathe;
    t.limbFrames[limb] = row.frames;
    // Variants count from 1 but the row arrays from 0, so slot 0 is zeroed and variant 3 is read
    // from row position 2.
    t.limbBindAngle[limb][0] = t.limbBindDistance[limb][0] = 0;
    for (int v = 1; v <= kBindVariants; ++v) {
      t.limbBindAngle[limb][v] = row.angle[v - 1];
      t.limbBindDistance[limb][v] = row.distance[v - 1];
    }
  }

  t.limbCostume[kHips] = GraphicList("Hips", true, {0, 20, 21, 1, 2, 18, 17, 16, 14, 15, 3, 9, 7, 19, 22, 23, 29, 30});
  t.limbCostume[kBody] = GraphicList(
      "Body", true,
      {0,  1,  47, 5,  9,  6,  7,  34, 11, 35, 4,  10, 63, 64, 12, 13, 72, 71, 70, 73,
       2,  68, 66, 67, 74, 69, 30, 16, 17, 18, 21, 20, 23, 22, 24, 25, 32, 31, 58, 29,
       33, 49, 50, 77, 76, 75, 56, 57, 60, 3,  19, 36, 38, 37, 40, 39, 78, 79, 80});
  std::vector<std::string>& heads = t.limbCostume[kHead];
  // Assigning drops earlier contents, so loading again does not lengthen the list. With one blank
  // in front, head graphic n is clip n.
  heads.assign(1, std::string());
  for (int n = 1; n <= 103; ++n) heads.push_back((n < 10 ? "Head0" : "Head") + std::to_string(n));
  t.limbCostume[kRightThigh] = GraphicList(
      "Thigh", false, {1, 2, 5, 7, 3, 4, 14, 13, 6, 9, 8, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27});
  t.limbCostume[kRightFoot] = GraphicList(
      "Shin", false, {13, 14, 26, 2,  24, 5,  7,  1,  6,  3,  15, 4,  25, 22, 23, 20, 21,
                      18, 9,  17, 8,  16, 10, 12, 11, 19, 27, 28, 32, 33, 31, 34, 35, 36});
  t.limbCostume[kRightBicep] = GraphicList(
      "Bicep", false, {1, 7, 3, 2, 6, 4, 5, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  t.limbCostume[kRightForearm] = GraphicList(
      "Forearm", false, {0, 9, 1, 4, 2, 3, 6, 5, 7, 10, 11, 12, 13, 14, 15, 16, 17});
  t.limbCostume[kRightHand] = GraphicList("Hand", false, {1, 4, 5, 2, 3, 6});
  // The left limbs take copies, so the right lists must be complete by this point.
  t.limbCostume[kLeftThigh] = t.limbCostume[kRightThigh];
  t.limbCostume[kLeftFoot] = t.limbCostume[kRightFoot];
  t.limbCostume[kLeftBicep] = t.limbCostume[kRightBicep];
  t.limbCostume[kLeftForearm] = t.limbCostume[kRightForearm];
  t.limbCostume[kLeftHand] = t.limbCostume[kRightHand];
}

const std::string& LimbClip(const Game& g, int limb, int graphic) {
  const std::vector<std::string>& list = g.limbCostume[std::clamp(limb, 1, kNoLimbs)];
  // Before the limb table is loaded there is no graphic to fall back on.
  static const std::string kNone;
  if (list.size() < 2) return kNone;
  // The range tests must come before the list is indexed. The fallback is position 1 even where
  // position 0 holds a clip: hips graphic 18 is past the end and gives "Hips20".
  if (graphic < 0 || graphic >= static_cast<int>(list.size()) || list[graphic].empty()) return list[1];
  return list[graphic];
}

int BindVariant(const Game& g, int frame, int limb) {
  const int parent = g.limbParent[limb];
  if (parent != kHips && parent != kBody) return 1;
  // A parent frame of 0 gives variant 1 and one above the last variant gives the last, so the
  // result can index the bind tables.
  return std::clamp(g.frameF[frame][parent], 1, kBindVariants);
}

// The arms hold the highest limb numbers, from the right bicep on, so one comparison covers all
// six of them.
int UpperBodyLimb(int limb) { return limb == kBody || limb == kHead || limb >= kRightBicep ? 1 : 0; }
