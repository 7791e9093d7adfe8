// The fixed gamepad layouts: which layout type a pad's name gives, the control id each layout
// gives a pad function, and whether it reads its sticks' Y axes inverted. Plain data the game's
// pad handling and the real backend both read.
#pragma once

#include <string_view>

constexpr int kPadFunctions = 21;    // slots 1..21 of a control map

// The lower-case first letter of a pad's name, 0 for an empty one.
char LowerFirstLetter(std::string_view name);
// The layout type of a pad from its name, the build's device kind and the Mac flag.
int PadTypeForName(std::string_view name, int deviceKind, int mac);
// The control id that a fixed layout type (0..6) gives a pad function (1..21); "???" for a
// function the layout has no control for and for any other type or function.
const char* FixedPadControlId(int type, int function);
// Whether a fixed layout type reads its stick Y axes inverted (down negative).
bool FixedPadInvertsY(int type);
