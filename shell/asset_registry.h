// Fills the asset catalogue with every subsystem's entries.
#pragma once

struct Game;

void RegisterAssets(Game& g);
