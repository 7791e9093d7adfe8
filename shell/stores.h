// The stores "System", "Options" and "Progress": what outlives a run of the program.
#pragma once

#include <string>
#include <vector>

#include "platform/store.h"
#include "shell/store_access.h"

struct Game;

// The lines that tell the player of the stores read from their last good copy or found damaged
// this run, and of their own data files passed over; none when everything read whole.
std::vector<std::string> TroubleNotice(Game& g);

void LoadSystem(Game& g);
void LoadOptions(Game& g);
void SaveOptions(Game& g);
void LoadProgress(Game& g);
void SaveProgress(Game& g);
