// The stores "System", "Options" and "Progress": what outlives a run of the program.
#pragma once

#include <string>
#include <vector>

#include "platform/store.h"

struct Game;

// A store's contents for this run: read from disk when first opened, then kept in memory, so
// opening it again gives the same contents, changes not yet flushed included.
StoreData& OpenStore(Game& g, const std::string& name);
// Makes a store's contents durable.
void FlushStore(Game& g, const std::string& name);

// The lines that tell the player of the stores read from their last good copy or found damaged
// this run, and of their own data files passed over; none when everything read whole.
std::vector<std::string> TroubleNotice(Game& g);

void LoadSystem(Game& g);
void LoadOptions(Game& g);
void SaveOptions(Game& g);
void LoadProgress(Game& g);
void SaveProgress(Game& g);
