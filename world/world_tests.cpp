#include "world/world_tests.h"

#include "shell/game.h"

int OnScreen(Game& g, double x, double y, double offset) {
  (void)g; (void)x; (void)y; (void)offset;
  return 1;
}
int ShowerViable(Game& g, double x, double y) {
  (void)g; (void)x; (void)y;
  return 0;
}
void RiskSlip(Game& g, int p) { (void)g; (void)p; }
int OpenSpace(Game& g, double x, double y) {
  (void)g; (void)x; (void)y;
  return 1;
}
