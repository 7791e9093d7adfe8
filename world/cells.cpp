#include "world/cells.h"

#include "shell/game.h"

void ManageCells(Game& g) { (void)g; }
void CageCycle(Game& g) { (void)g; }
int BeyondWalls(Game& g, double x, double y) {
  (void)g; (void)x; (void)y;
  return 0;
}
