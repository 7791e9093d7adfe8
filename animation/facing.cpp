#include "animation/facing.h"

#include "shell/game.h"
#include "shell/helpers.h"

// Turns the player toward x; a point within a unit of it leaves the facing as it was.
void FaceTarget(Game& g, int slot, double x) {
  if (slot < 0 || slot > kMaxPlayers) return;
  const int target = TruncInt(x);
  if (target < g.pX[slot] - 1) g.pDir[slot] = -1;
  if (target > g.pX[slot] + 1) g.pDir[slot] = 1;
}

// Whether the player faces x; never the point it stands on.
bool Facing(Game& g, int slot, double x) {
  if (slot < 0 || slot > kMaxPlayers) return false;
  const int target = TruncInt(x);
  return (g.pDir[slot] == 1 && target > g.pX[slot]) || (g.pDir[slot] == -1 && target < g.pX[slot]);
}

// The other of the first two slots.
int Counterpart(int slot) { return slot == 1 ? 2 : 1; }
