// The figure rig: the limb table, the limb graphic lists, the pose library and the depth list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kNoLimbs = 13;            // limbs 1..13; index 0 is unused
constexpr int kLimbRows = kNoLimbs + 1;
constexpr int kBindVariants = 3;        // bind variants 1..3 of the hips' and body's children
constexpr int kStartFrames = 1300;      // the last frame number before Frames.txt is read
// The largest last-frame number a pose file may claim; beyond it the count is taken as damage.
constexpr int kMaxFrames = 20000;

// Limb numbers, as the limb table orders them.
enum LimbNumber : int {
  kHips = 1, kBody = 2, kHead = 3, kRightThigh = 4, kRightFoot = 5, kLeftThigh = 6, kLeftFoot = 7,
  kRightBicep = 8, kRightForearm = 9, kRightHand = 10, kLeftBicep = 11, kLeftForearm = 12,
  kLeftHand = 13,
};

// One sprite of the current screen's depth list with its key; higher keys are drawn in front.
struct DepthEntry {
  int sprite = 0;
  double displayZ = 0;
};

using LimbReals = std::array<double, kLimbRows>;  // one pose's values of one field, by limb
using LimbInts = std::array<int, kLimbRows>;

struct FigureTables {
  // The limb table, constant once LoadLimbs has run.
  int no_limbs = kNoLimbs;
  std::array<std::string, kLimbRows> limbName{};
  std::array<int, kLimbRows> limbParent{};   // 0 for the root
  std::array<int, kLimbRows> limbZ{};        // default draw order, a permutation of 1..13
  std::array<int, kLimbRows> limbBreathe{};  // -1, 0 or 1
  // Bind point from the parent, by [limb][variant 1..3]. A limb with a single bind holds the same
  // angle and distance in all three variants, so the parent's clip frame can always index it.
  std::array<std::array<double, kBindVariants + 1>, kLimbRows> limbBindAngle{};     // degrees
  std::array<std::array<double, kBindVariants + 1>, kLimbRows> limbBindDistance{};  // percent
  std::array<int, kLimbRows> limbFrames{};  // the highest clip frame F a pose may hold, by limb
  // Library clip of each limb graphic number, [limb][graphic]; "" where a list holds no clip
  // (position 0 of every list but the hips' and body's). The left limbs hold copies of the
  // right limbs' lists.
  std::array<std::vector<std::string>, kLimbRows> limbCostume{};

  // The pose library: frames 0..no_frames, each [frame][limb 1..13], then one more row holding the
  // neutral pose for PoseFrame to fall back to. Only SizeFrames changes the number of rows.
  int no_frames = kStartFrames;
  std::vector<LimbReals> frameX, frameY, frameZ, frameA, frameS;
  std::vector<LimbInts> frameD, frameF;
  int frameClipboard = 0;  // the frame the pose editor last copied
  // The pose editor: the selected figure 1..3, the mode (0 edits the frame, 1 places the figure),
  // its backdrop sprite, and its texts by slot, rebuilt only when they change.
  int cycFoc = 1;
  int optEditMode = 0;
  int gGrid = 0;
  std::array<std::string, 11> framerText{};

  // The depth list of the current screen. Entry 0 is "none"; identifiers run 1..no_entities.
  std::vector<DepthEntry> unsortedEntities;
  std::vector<DepthEntry> sortedEntities;  // rebuilt by every sort
  std::vector<int> depthRank;  // entry identifiers in the order of the last sort
  int no_entities = 0;
  // Scratch of the sort, kept here so that a frame's sort allocates nothing.
  std::vector<uint8_t> depthMark;  // by display handle
  std::vector<int> depthOrder;
};
