/*
 * RelocateChar accepts its five arguments and leaves the game state unchanged.
 */
#include "world/relocation.h"

#include "shell/game.h"

void RelocateChar(Game& g, int chr, int destination, int spawnX, int spawnY) {
  (void)g; (void)chr; (void)destination; (void)spawnX; (void)spawnY;
}
