/*
 * Animation-range floor test, plus a block pass that changes nothing in the game.
 */
#include "world/collision.h"

#include "shell/game.h"

int OffGround(Game& g, int p) {
  const int a = g.pAnim[p];
  return (a >= 30 && a <= 32) || (a >= 80 && a <= 83) || (a >= 1300 && a <= 1399) ? 1 : 0;
}
void EnforceBlocks(Game& g, int p) { (void)g; (void)p; }
