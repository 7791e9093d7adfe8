// The readable source of the pose library (data/src/poses.txt), from which the shipped
// Frames.txt is built.
#pragma once

#include <string>

struct FigureTables;

// Builds the pose library of `t` (whose limb table is loaded) from the pose source. On an error
// it returns false with one line per error in `errors`, naming the source line.
bool BuildPoseLibrary(FigureTables& t, const std::string& source, std::string& errors);
