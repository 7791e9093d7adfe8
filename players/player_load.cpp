#include "players/player_load.h"

#include <algorithm>
#include <string>

#include "characters/depth_sort.h"
#include "characters/dressing.h"
#include "characters/figure_renderer.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/trace.h"

void LoadPlayer(Game& g, int slot) {
  if (slot == 0) g.pChar[0] = g.editChar;
  const int chr = g.pChar[slot];
  g.pRole[slot] = g.charRole[chr];
  // The costume number indexes the costume tables: a damaged role still wears one of the three.
  const int coz = std::clamp(g.pRole[slot], 1, kCostumes - 1);
  g.pCostume[slot] = coz;
  g.pX[slot] = g.charX[chr];
  g.pY[slot] = g.charY[chr];
  g.pDir[slot] = g.charDir[chr] < 0 ? -1 : 1;
  g.pAnimFrame[slot] = g.charAnimFrame[chr];
  g.pDead[slot] = g.charDead[chr];

  g.pZ[slot] = g.pY[slot];
  g.pOffsetY[slot] = -85;
  g.pTransition[slot] = 1;
  g.pBreathe[slot] = 0;
  g.pBreatheTim[slot] = 0;
  g.pBreatheSpeed[slot] = 20;
  g.pA[slot] = 0;
  g.pUpperFrame[slot] = g.pLowerFrame[slot] = g.pImitateZ[slot] = 0;
  g.pOldEyes[slot] = g.pOldMouth[slot] = g.pOldBlood[slot] = -1;
  g.pLimbAlpha[slot].fill(1);

  const int pose = PoseFrame(g, g.pAnimFrame[slot]);
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    g.pLimbFrame[slot][limb] = 0;
    g.pLimbOffsetA[slot][limb] = 0;
    g.pLimbZ[slot][limb] = 0;
    SharpTransition(g, slot, limb, pose);
    g.pLimbOldFrame[slot][limb] = -1;
    if (slot == 0) continue;
    g.pLimb[slot][limb] = AddSprite(g, LimbClip(g, limb, g.charLimb[chr][coz][limb]));
    ApplyCostume(g, slot, limb, chr, coz);
    LogEntity(g, g.pLimb[slot][limb], g.pZ[slot] * 1000 + g.frameZ[pose][limb]);
    g.pLimbID[slot][limb] = g.no_entities;
  }
  g.pActive[slot] = 100;
  Trace(g, "Loading " + g.charName[chr] + " as " + std::to_string(slot) + " of " + std::to_string(g.no_plays) +
               " (Role #" + std::to_string(g.pRole[slot]) + ")");
}
