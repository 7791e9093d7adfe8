// Opening and flushing the stores of a run: each store read from disk when first opened, then
// kept in memory on the game object, and the stores of one career save kept together.
#pragma once

#include <string>

#include "platform/store.h"

struct Game;

// A store's contents for this run: read from disk when first opened, then kept in memory, so
// opening it again gives the same contents, changes not yet flushed included.
StoreData& OpenStore(Game& g, const std::string& name);
// Makes a store's contents durable.
void FlushStore(Game& g, const std::string& name);
