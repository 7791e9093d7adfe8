// The save screen (screen 90): stores the career and the world on the way out of a game, and
// builds a new cast, generated or read again from the default cast file, before the editors.
#pragma once

struct Game;

// Writes the world to its stores, in their order: "Characters", "Items", "Weapons", "Tunnels",
// then "Progress" (with `progress`, which starts a new generation of the career's saves).
// Nothing is written while the stores are not in use.
void StoreWorld(Game& g, bool progress);

// Builds the save screen and attaches its handler.
void OpenSaveScreen(Game& g);
// The save screen's per-frame handler: shows what it is doing and finishes on its sixth frame.
void SaveScreen(Game& g);
