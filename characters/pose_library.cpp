/*
 * Keeps figure poses in seven parallel tables indexed by frame and limb, and carries them to and
 * from the bar-separated text of Frames.txt. LoadFrames requests the file, FramesFileArrived takes
 * the answer, and FramesLoaded parses it, traces the repairs and sets loadedFrames, which turns
 * away later arrivals. One row past no_frames stays neutral, so that PoseFrame can send a bad pose
 * number there. The limb tables limbFrames and limbZ must be filled before text is parsed, because
 * the repairs take their ranges and default order from them.
 */
#include "characters/pose_library.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "characters/limb_table.h"
#include "platform/store.h"
#include "shell/game.h"
#include "shell/trace.h"

namespace {

// X, Y, Z, A, S, D and F, in that order; the writer and the parser both depend on it.
constexpr int kFieldsPerLimb = 7;
constexpr int kFieldsPerFrame = kNoLimbs * kFieldsPerLimb;
// The reach of a whole-number field before the reader's own range applies.
constexpr long long kWholeReach = 1000000000;
const char* const kFramesFile = "Frames.txt";

// Row 0 is a filler because limbs count from 1. The third column gives each of 1..13 once, so a
// neutral frame passes IsPermutation; an edit here must keep that.
constexpr std::array<LimbPose, kLimbRows> kNeutral = {{
    {},
    {0, 0, 10, 0, 100, 1, 1},
    {0, 0, 4, 0, 100, 1, 1},
    {0, 0, 5, 0, 100, 1, 2},
    {0, 0, 9, 0, 100, 1, 1},
    {0, 0, 8, 0, 100, 1, 1},
    {0, 0, 7, 0, 95, 1, 1},
    {0, 0, 6, 0, 95, 1, 1},
    {0, 0, 12, 0, 100, 1, 1},
    {0, 0, 11, 0, 100, 1, 1},
    {0, 0, 13, 0, 100, 1, 8},
    {0, 0, 2, 0, 95, -1, 2},
    {0, 0, 1, 0, 95, 1, 1},
    {0, 0, 3, 0, 95, 1, 10},
}};

// A real as plain decimal text, never in exponent form, that reads back to the same value.
void AppendReal(std::string& out, double v) {
  if (v == 0 || !std::isfinite(v)) v = 0;  // no "-0", and nothing a reader would refuse
  // The longest fixed text of a double, a tiny negative one with its leading zeros, takes under
  // 330 characters.
  char buf[400];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  // A field is written even on failure, since a gap would shift every later value by one.
  if (ec != std::errc()) {
    out += '0';
  } else {
    out.append(buf, p);
  }
  out += '|';
}

// A whole number and its separator.
void AppendInt(std::string& out, int v) {
  char buf[16];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, ec == std::errc() ? p : buf);
  out += '|';
}

// Whether a frame's draw order gives each of 1..13 to exactly one limb.
bool IsPermutation(const FigureTables& t, int frame) {
  // Thirteen limbs with whole depths in 1..13 and no repeat must use every depth, so finding no
  // duplicate is enough.
  std::array<bool, kLimbRows> seen{};
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    const double z = t.frameZ[frame][limb];
    // The range test has to come first: it keeps the cast defined and the index inside seen for a
    // depth such as 0.5 or 1000000.
    if (!IsWholeIn(z, 1, kNoLimbs) || seen[static_cast<int>(z)]) return false;
    seen[static_cast<int>(z)] = true;
  }
  return true;
}

// One line of the repair report, when anything of the kind was repaired.
void AddRepair(std::string& repairs, int count, const std::string& what) {
  if (count == 0) return;
  repairs += "Frames.txt: " + std::to_string(count) + " " + what + "\n";
}

}  // namespace

// A limb outside the range takes the nearest one: 0 reads limb 1 and 20 reads limb 13, so the
// filler row is not returned.
LimbPose NeutralLimb(int limb) { return kNeutral[std::clamp(limb, 1, kNoLimbs)]; }

// Does no bounds check: the row must already exist, and the neutral row is writable through here.
void SetLimbPose(FigureTables& t, int frame, int limb, const LimbPose& p) {
  t.frameX[frame][limb] = p.x;
  t.frameY[frame][limb] = p.y;
  t.frameZ[frame][limb] = p.z;
  t.frameA[frame][limb] = p.a;
  t.frameS[frame][limb] = p.s;
  t.frameD[frame][limb] = p.d;
  t.frameF[frame][limb] = p.f;
}

void NeutralFrame(FigureTables& t, int frame) {
  for (int limb = 1; limb <= kNoLimbs; ++limb) SetLimbPose(t, frame, limb, kNeutral[limb]);
}

void SizeFrames(FigureTables& t, int lastFrame) {
  lastFrame = std::max(lastFrame, 0);
  const size_t rows = static_cast<size_t>(lastFrame) + 2;
  // The old neutral row becomes an ordinary frame; it already holds the neutral pose.
  const size_t held = t.frameX.empty() ? 0 : t.frameX.size() - 1;
  t.frameX.resize(rows);
  t.frameY.resize(rows);
  t.frameZ.resize(rows);
  t.frameA.resize(rows);
  t.frameS.resize(rows);
  t.frameD.resize(rows);
  t.frameF.resize(rows);
  // The min matters when the library shrinks: the new last row then held an ordinary frame and
  // must be made neutral to serve PoseFrame.
  for (size_t f = std::min(held, rows - 1); f < rows; ++f) NeutralFrame(t, static_cast<int>(f));
  t.no_frames = lastFrame;
}

int PoseFrame(const Game& g, int n) { return n >= 0 && n <= g.no_frames ? n : g.no_frames + 1; }

void CopyFrame(Game& g, int sourceFrame, int targetFrame, int bodyPart) {
  // The neutral row is refused as source and as target, so no copy can alter it.
  if (sourceFrame < 0 || sourceFrame > g.no_frames || targetFrame < 0 || targetFrame > g.no_frames) return;
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    const bool upper = UpperBodyLimb(limb) == 1;
    // A bodyPart other than 0, 1 or 2 matches no limb and copies nothing.
    if (!(bodyPart == 0 || (bodyPart == 1 && upper) || (bodyPart == 2 && !upper))) continue;
    g.frameX[targetFrame][limb] = g.frameX[sourceFrame][limb];
    g.frameY[targetFrame][limb] = g.frameY[sourceFrame][limb];
    g.frameA[targetFrame][limb] = g.frameA[sourceFrame][limb];
    g.frameS[targetFrame][limb] = g.frameS[sourceFrame][limb];
    g.frameD[targetFrame][limb] = g.frameD[sourceFrame][limb];
    g.frameF[targetFrame][limb] = g.frameF[sourceFrame][limb];
    // Only a whole copy may change the draw order: a half would break the frame's permutation.
    if (bodyPart == 0) g.frameZ[targetFrame][limb] = g.frameZ[sourceFrame][limb];
  }
}

std::string FramesText(const FigureTables& t) {
  std::string out;
  out.reserve(static_cast<size_t>(t.no_frames + 1) * kFieldsPerFrame * 4 + 16);
  // The first field is the last frame's number, not how many there are: 0 is followed by one frame
  // of 91 values.
  AppendInt(out, t.no_frames);
  for (int f = 0; f <= t.no_frames; ++f) {
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      AppendReal(out, t.frameX[f][limb]);
      AppendReal(out, t.frameY[f][limb]);
      AppendReal(out, t.frameZ[f][limb]);
      AppendReal(out, t.frameA[f][limb]);
      AppendReal(out, t.frameS[f][limb]);
      AppendInt(out, t.frameD[f][limb]);
      AppendInt(out, t.frameF[f][limb]);
    }
  }
  return out;
}

// Settles the last frame first, sizes the tables, then lays each frame over the neutral pose so
// that whatever cannot be read keeps a usable value. Damage is repaired and counted rather than
// refused; -1 comes back only when neither a valid count nor any value is present.
int ParseFramesText(FigureTables& t, const std::string& contents, std::string& repairs) {
  const std::vector<std::string_view> fields = SplitFields(contents, '|', LastField::kDroppedWhenBlank);
  // Field 0 is the count and is left out. With 100 values, reached is (100 + 90) / 91 = 2, meaning
  // frames 0 and 1.
  const long long present = fields.empty() ? 0 : static_cast<long long>(fields.size()) - 1;
  // Frames the values present reach into, a last partial frame included.
  const long long reached = (present + kFieldsPerFrame - 1) / kFieldsPerFrame;

  long long n = 0;
  if (fields.empty() || !ParseWhole(fields[0], -kWholeReach, kWholeReach, n) || n < 0 || n > kMaxFrames) {
    const std::string claim = fields.empty() ? std::string("nothing") : std::string(TrimField(fields[0]));
    // Frames count from 0, hence the minus one: 273 values reach 3 frames and give 2. With no
    // values this is -1, which the next check handles.
    n = std::min<long long>(reached - 1, kMaxFrames);
    repairs += "Frames.txt: the frame count reads \"" + claim + "\"; taken as " + std::to_string(n) +
               " from the values present\n";
  }
  if (n < 0) {
    SizeFrames(t, t.no_frames);
    for (int f = 0; f <= t.no_frames; ++f) NeutralFrame(t, f);
    return -1;
  }
  const int last = static_cast<int>(n);
  // A file with fewer frames than the library does not shrink it.
  SizeFrames(t, std::max(last, t.no_frames));

  int unreadable = 0, clampedD = 0, clampedF = 0, badZ = 0, farOut = 0;
  for (int f = 0; f <= last; ++f) {
    NeutralFrame(t, f);
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      // Frame 2, limb 7 starts at field 1 + 2 * 91 + 6 * 7 = 225.
      const size_t at = 1 + static_cast<size_t>(f) * kFieldsPerFrame + static_cast<size_t>(limb - 1) * kFieldsPerLimb;
      // Leaves only the limb loop; the draw order of a half-read frame is still checked below.
      if (at >= fields.size()) break;
      double* reals[5] = {&t.frameX[f][limb], &t.frameY[f][limb], &t.frameZ[f][limb], &t.frameA[f][limb],
                          &t.frameS[f][limb]};
      for (int k = 0; k < 5 && at + k < fields.size(); ++k) {
        // Relies on a failed ParseReal leaving its target alone, so the neutral value stays.
        if (!ParseReal(fields[at + k], *reals[k])) {
          ++unreadable;
        } else if (std::abs(*reals[k]) > kPoseReach) {
          ++farOut;
          *reals[k] = std::clamp(*reals[k], -kPoseReach, kPoseReach);
        }
      }
      long long v = 0;
      if (at + 5 < fields.size()) {
        // A number past the reach, such as 1e300, is brought to its edge rather than refused, so
        // it counts as out of range and not as unreadable.
        if (!ParseWhole(fields[at + 5], -kWholeReach, kWholeReach, v)) {
          ++unreadable;
        } else if (v != 1 && v != -1) {
          ++clampedD;
          // The sign decides: -3 becomes -1, while 0 becomes 1.
          t.frameD[f][limb] = v < 0 ? -1 : 1;
        } else {
          t.frameD[f][limb] = static_cast<int>(v);
        }
      }
      if (at + 6 < fields.size()) {
        if (!ParseWhole(fields[at + 6], -kWholeReach, kWholeReach, v)) {
          ++unreadable;
        } else {
          const long long clamped = std::clamp<long long>(v, 1, t.limbFrames[limb]);
          if (clamped != v) ++clampedF;
          t.frameF[f][limb] = static_cast<int>(clamped);
        }
      }
    }
    // Waits until every limb is read, because one bad depth spoils the order of the whole frame;
    // the other six values of each limb are kept.
    if (!IsPermutation(t, f)) {
      ++badZ;
      for (int limb = 1; limb <= kNoLimbs; ++limb) t.frameZ[f][limb] = t.limbZ[limb];
    }
  }
  // Clears poses an earlier parse may have left in the frames this text does not reach.
  for (int f = last + 1; f <= t.no_frames; ++f) NeutralFrame(t, f);

  const long long expected = static_cast<long long>(last + 1) * kFieldsPerFrame;
  if (present < expected) {
    repairs += "Frames.txt: holds " + std::to_string(present) + " of the " + std::to_string(expected) +
               " values of frames 0.." + std::to_string(last) + "; the missing ones keep the neutral pose\n";
  } else if (present > expected) {
    repairs += "Frames.txt: " + std::to_string(present - expected) + " values past frame " +
               std::to_string(last) + " ignored\n";
  }
  AddRepair(repairs, unreadable, "unreadable values kept the neutral pose");
  AddRepair(repairs, farOut, "values past +/-1000000 brought back to it");
  AddRepair(repairs, clampedD, "mirror values D set to +1 or -1");
  AddRepair(repairs, clampedF, "clip frames F brought into their limb's range");
  AddRepair(repairs, badZ, "frames with a broken draw order took the default order");
  return last;
}

void LoadFrames(Game& g) {
  if (g.loadedFrames != 0) return;
  Trace(g, "Loading animation.");
  g.platform.RequestFile(kFramesFile);
}

// The path is noted once however often the file fails, but the shipped file is requested each
// time.
void PassOverUserFile(Game& g, const std::string& file) {
  const std::string where = g.platform.UserFilePath(file);
  Trace(g, "The user's " + file + " could not be read: reading the shipped one (" + where + " is kept)");
  if (std::find(g.passedOverFiles.begin(), g.passedOverFiles.end(), where) == g.passedOverFiles.end()) {
    g.passedOverFiles.push_back(where);
  }
  g.platform.RequestShippedFile(file);
}

// A user's copy is parsed here first just to learn whether it holds frames. That pass's repairs
// are dropped, since FramesLoaded parses the same text again and traces them. When the copy is
// passed over, loadedFrames stays 0, so the shipped file's arrival is still accepted.
void FramesFileArrived(Game& g, bool ok, const std::string& contents, bool userCopy) {
  if (g.loadedFrames != 0) return;
  std::string repairs;
  if (ok && userCopy && ParseFramesText(g, contents, repairs) < 0) {
    PassOverUserFile(g, kFramesFile);
    return;
  }
  if (!ok) {
    // Without its poses no figure can stand, so the loading screen waits and says why.
    Trace(g, "Frames.txt could not be read");
    g.loaderMessage = "Cannot read Frames.txt: reinstall the game to restore it.";
    return;
  }
  FramesLoaded(g, contents);
}

// Marks the library loaded even when the text held no frames; the figures then stand in the
// neutral pose.
void FramesLoaded(Game& g, const std::string& contents) {
  std::string repairs;
  const int last = ParseFramesText(g, contents, repairs);
  size_t from = 0;
  while (from < repairs.size()) {
    // Each repair ends in a newline, so the search always finds one and from moves past it.
    const size_t end = repairs.find('\n', from);
    Trace(g, repairs.substr(from, end - from));
    from = end + 1;
  }
  Trace(g, last < 0 ? std::string("Loaded no frames of animation.")
                    : "Loaded " + std::to_string(last) + " frames of animation.");
  g.loadedFrames = 1;
  g.loaderMessage.clear();
}

void SaveFrames(Game& g) {
  if (!g.platform.WriteUserFile(kFramesFile, FramesText(g))) Trace(g, "Frames.txt could not be saved");
}
