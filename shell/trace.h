// Diagnostics for the log: never shown to the player.
#pragma once

#include <string>

#include "shell/game.h"

inline void Trace(Game& g, const std::string& line) { g.platform.Trace(line); }
// Whether trace lines go anywhere: the lines of frames in play are built only then.
inline bool Tracing(const Game& g) { return g.platform.Tracing(); }
