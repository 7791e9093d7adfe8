// The pose library: the neutral pose, copying frames, the bounds-checked frame accessor, and the
// file Frames.txt it is read from and written back to.
#pragma once

#include <string>

struct Game;
struct FigureTables;

// The reach of a pose's positions, turns, depths and sizes: far past any pose, and small enough
// that whatever draws a figure converts them safely.
constexpr double kPoseReach = 1000000;

// One limb's values in a pose.
struct LimbPose {
  double x = 0, y = 0, z = 0, a = 0, s = 100;
  int d = 1, f = 1;
};

// The neutral pose of limb `limb` (1..13): what every frame the file does not hold shows.
LimbPose NeutralLimb(int limb);
// Makes the seven pose tables hold frames 0..lastFrame (and sets no_frames to it), every frame not
// held before in the neutral pose, and after them the neutral row that PoseFrame falls back to.
void SizeFrames(FigureTables& t, int lastFrame);
// Puts row `frame` of the pose tables into the neutral pose.
void NeutralFrame(FigureTables& t, int frame);
// Writes one limb's values into a frame.
void SetLimbPose(FigureTables& t, int frame, int limb, const LimbPose& p);
// The row of the pose tables to read for pose `n` from data: `n` itself inside 0..no_frames, else
// the neutral row no_frames + 1, which holds the neutral pose and is never saved or edited.
int PoseFrame(const Game& g, int n);
// Copies the whole frame (bodyPart 0), its upper body (1) or its lower body (2) onto another;
// a partial copy leaves the target's draw order alone.
void CopyFrame(Game& g, int sourceFrame, int targetFrame, int bodyPart);

// Starts reading Frames.txt; its contents arrive in FramesFileArrived.
void LoadFrames(Game& g);
// Handles the completed read of Frames.txt: fills the library, or reports the missing file.
// `userCopy`: the contents came from the user's own copy, which gives way to the shipped file
// when it holds no frames.
void FramesFileArrived(Game& g, bool ok, const std::string& contents, bool userCopy = false);
// The user's copy of data file `file` failed to read: the shipped one is read in its place, and
// the player is told which file was passed over and where it is.
void PassOverUserFile(Game& g, const std::string& file);
// Parses the file's text into the library and marks the library loaded.
void FramesLoaded(Game& g, const std::string& contents);
// Writes the whole library to the user's copy of Frames.txt.
void SaveFrames(Game& g);

// The text of Frames.txt for the library as it stands: the one writer, shared with the tool that
// builds the shipped file.
std::string FramesText(const FigureTables& t);
// Reads Frames.txt's text into the library, which keeps at least its no_frames frames, repairing
// what is damaged; each repair is one line of `repairs`. Returns the last frame number the text
// holds, or -1 when it holds none.
int ParseFramesText(FigureTables& t, const std::string& contents, std::string& repairs);
