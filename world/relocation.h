// Moving roster characters between places, and where newcomers appear.
#pragma once

struct Game;

void RelocateChar(Game& g, int chr, int destination, int spawnX, int spawnY);
