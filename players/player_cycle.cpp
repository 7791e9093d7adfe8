#include "players/player_cycle.h"

#include "shell/game.h"

void PlayerCycle(Game& g, int initiate) { (void)g; (void)initiate; }
void DisplayLabels(Game& g, int slot) { (void)g; (void)slot; }
void FaceTarget(Game& g, int slot, double x) { (void)g; (void)slot; (void)x; }
bool Facing(Game& g, int slot, double x) {
  (void)g; (void)slot; (void)x;
  return false;
}
int Counterpart(int slot) { return slot == 1 ? 2 : 1; }
