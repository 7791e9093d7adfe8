// Diagnostics for the log: never shown to the player.
#pragma once

#include <string>

#include "shell/game.h"

inline void Trace(Game& g, const std::string& line) { g.platform.Trace(line); }
