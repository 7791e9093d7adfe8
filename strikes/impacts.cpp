#include "strikes/impacts.h"

#include <algorithm>
#include <cmath>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/posture.h"
#include "grapple/standing_moves.h"
#include "objects/held_objects.h"
#include "players/input/commands.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "world/cells.h"

namespace {

constexpr double kImpactDepth = 20;  // ground lines this close count as one depth line

bool Between(int a, int lo, int hi) { return a >= lo && a <= hi; }


}  // namespace

void FindImpacts(Game& g, int attacker, int attackDir, double range, double impactY, double pain, int weapon) {
  (void)impactY;
  (void)weapon;
  if (g.pSting[attacker] <= 0) return;
  const double reach = range * g.pScale[attacker] / 100;
  for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
    if (v == attacker || g.pDead[v] != 0) continue;
    const double ahead = (g.pX[v] - g.pX[attacker]) * g.pDir[attacker] * attackDir;
    if (ahead < 0 || ahead > reach) continue;
    if (std::fabs(g.pGround[v] - g.pGround[attacker]) > kImpactDepth) continue;
    if (g.pAnim[attacker] == 200) {
      // A grab takes hold of a free body, or drags one lying on a raised surface.
      const int posture = AttackViable(g, v);
      const bool low = posture >= 3;
      if (g.pGrappling[v] != 0 || g.pGrappler[v] != 0 || posture == 0) continue;
      if (low && g.pPlatform[v] == g.pPlatform[attacker]) continue;
      g.pSting[attacker] = 0;
      if (g.pGrappler[attacker] == 0) GrabVictim(g, attacker, v, low ? 4 : 1);
      return;
    }
    g.pHealth[v] -= pain;
    g.pSting[attacker] = 0;
    if (g.pAnim[attacker] == kAnimRiding) {
      const int vehicle = SeatItem(g, attacker);
      if (vehicle > 0) WobbleItem(g, vehicle);
      if (Rnd(g, 0, 1) == 0) ChangeAnim(g, attacker, kAnimSeated);
      g.pHP[v] = 0;
    }
    return;
  }
}

void ImpactChecks(Game& g, int attacker, int victim) {
  if (!ScenePlayer(g, victim)) return;
  const int held = g.pGrappling[victim];
  if (ScenePlayer(g, held)) {
    g.pGrappler[held] = 0;
    ChangeAnim(g, held, kAnimIdle);
  }
  const int holder = g.pGrappler[victim];
  if (ScenePlayer(g, holder)) {
    g.pGrappling[holder] = 0;
    ChangeAnim(g, holder, kAnimIdle);
  }
  g.pGrappling[victim] = g.pGrappler[victim] = 0;
  g.pTaunt[victim] = 0;
  const bool climbing = CageFace(g.pPlatform[victim]);
  const int seat = SceneItem(g, g.pSeat[victim]);
  if (seat > 0 && g.iRider[seat] == victim) g.iRider[seat] = 0;
  if (g.pSeat[victim] > 0 || climbing) g.pHP[victim] = 0;
  g.pSeat[victim] = 0;
  if (ScenePlayer(g, attacker)) g.pAttacker[victim] = attacker;
}

bool InLine(Game& g, int a, int b, int rangeY) {
  a = SafePlayer(a);
  b = SafePlayer(b);
  const int pa = g.pPlatform[a], pb = g.pPlatform[b];
  int range = rangeY;
  if ((pb >= 11 && pb <= 13) || (pb >= 21 && pb <= 23)) {
    range = 20;
  } else if (pb > 0 && pb != pa) {
    range = 25;
  }
  bool line = Reached(g.pGround[a], g.pGround[b], range) || (pb > 0 && pa == pb);
  // A climber on the cage is in reach of a player on the floor below it: on the outside of a side
  // from beside it, on the front fence from the fence's foot.
  const double feet = g.pY[b], ground = g.pGround[a];
  const bool withinReach = feet > ground - 2 * g.pScale[a] && feet < ground + 50;
  if ((pb == 21 || pb == 22) && pa == 0 && withinReach) line = true;
  const bool atFence = ground > g.cageY[3] - 10 && ground < g.cageY[3] + 20;
  if ((pb == 13 || pb == 23) && atFence && withinReach) line = true;
  if (!line || (pa > 0 && pb == 0)) return false;
  // A locked cell front stands between a player inside a cell and one outside it.
  const int ca = InsideCell(g, g.pX[a], g.pGround[a]);
  const int cb = InsideCell(g, g.pX[b], g.pGround[b]);
  if (ca != cb && (g.cellLocked[static_cast<size_t>(ca)] > 50 || g.cellLocked[static_cast<size_t>(cb)] > 50)) return false;
  return true;
}

int GetDT(Game& g, int p, double pain) {
  const double h = g.pHealth[SafePlayer(p)] / 100;
  const int base = TruncInt(pain / 100 * (250 - h) / 5);
  return TruncInt(base * RandomDecimal(g, 0.75, 1.25));
}

int AddDT(Game& g, double pain) { return TruncInt(pain * RandomDecimal(g, 0.5, 1.0)); }

int RisingImmunity(Game& g, int p) {
  p = SafePlayer(p);
  if (g.pDT[p] > 0) return 0;
  const int a = g.pAnim[p];
  if (g.pControl[p] == 0) return Between(a, 90, 98) ? 1 : 0;
  if (Between(a, 90, 92) || Between(a, 95, 97)) return DirPressed(g, p) || ActionPressed(g, p) ? 1 : 0;
  if (a == 93 || a == 94 || a == 98) return ActionPressed(g, p) ? 1 : 0;
  return 0;
}
