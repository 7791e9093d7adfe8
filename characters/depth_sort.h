// The depth list: every sprite that stands in the scene, drawn in the order of its depth key.
#pragma once

struct Game;

// Starts the current screen's list empty; each screen set-up that shows figures calls it.
void ClearDepthList(Game& g);
// Enters `sprite` with its key cut to a whole number; the new entry's identifier is left in
// no_entities for the caller to keep.
void LogEntity(Game& g, int sprite, double displayZ);
// Re-orders the display: the listed sprites take the rearmost places in ascending key order and
// every other display object lies above them, in the order it had.
void DepthSorting(Game& g);
