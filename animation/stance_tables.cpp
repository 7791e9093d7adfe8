/*
 * Fills both pose tables whole; characters index them, so entry order matters.
 */
#include "animation/stance_tables.h"

#include "shell/game.h"

void LoadStances(Game& g) {
  g.libStance = {0, 1, 2, 133, 134, 135, 141};
  g.libWalk = {0, 14, 951, 955};
}
