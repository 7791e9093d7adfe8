// A game started on the headless platform as a player finds it, for tests, fuzzers and the soak:
// a small default cast file whose first characters the loading chain completes to a full roster,
// the pose library, the stores empty, and the title open.
#pragma once

#include <string>

#include "platform/headless/headless_platform.h"

struct Game;

constexpr int kFileCast = 12;  // characters the test cast file holds

// The cast file of characters generated in a scratch game, and its neutral pose library.
void WriteStartedGameFiles(HeadlessPlatform& p);
// Starts `g` (on `p`) with those files and runs it to the title screen; false when it never got
// there.
bool StartToTitles(Game& g, HeadlessPlatform& p, unsigned long seed = 4242);
// Presses menu box `title` once the screen takes presses, as a player's click would; false when
// no box has that title.
bool PressMenuBox(Game& g, const std::string& title);
// A key pressed for a few frames and let go.
void TapKey(Game& g, HeadlessPlatform& p, int key);
