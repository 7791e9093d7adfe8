#include "players/input/commands.h"

#include "shell/game.h"

void TranslateInput(Game& g, int p) { (void)g; (void)p; }
int DirPressed(Game& g, int p) {
  (void)g; (void)p;
  return 0;
}
int ActionPressed(Game& g, int p) {
  (void)g; (void)p;
  return 0;
}
void AssignControls(Game& g) { (void)g; }
void LoadVirtualControls(Game& g) { (void)g; }
