/*
 * Sets up a player slot as a still portrait and changes its clothes later; loading ends by calling
 * the same dressing code that browsing uses.
 */
#include "editor/portraits.h"

#include "characters/dressing.h"
#include "characters/figure_renderer.h"
#include "characters/figure_tables.h"
#include "players/player_load.h"
#include "players/status.h"
#include "shell/game.h"

void LoadProfilePortrait(Game& g, int slot, int chr, double x, double y) {
  if (slot < 1 || slot > no_portraits || !RosterChar(chr)) return;
  g.pChar[slot] = chr;
  LoadPlayer(g, slot);
  g.pX[slot] = x;
  g.pY[slot] = y;
  g.pDir[slot] = 1;
  // Depth follows the feet, so y must be set first.
  g.pZ[slot] = g.pY[slot];
  g.pFilterZ[slot] = g.pZ[slot];
  UpdateProfilePortrait(g, slot, chr);
  RenderFrame(g, slot);
  FacialExpressions(g, slot);
}

void UpdateProfilePortrait(Game& g, int slot, int chr) {
  if (slot < 1 || slot > no_portraits || !RosterChar(chr)) return;
  g.pChar[slot] = chr;
  g.pCostume[slot] = slot;
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    // The slot doubles as the costume index, while position and direction stay as loaded.
    ReplaceLimb(g, slot, limb, g.charLimb[chr][slot][limb]);
    ApplyCostume(g, slot, limb, chr, slot);
  }
}
