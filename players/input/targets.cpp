/*
 * Decides whom a player attends to and whether it can see, reach or sensibly strike that one.
 * Choosing weighs the gap to each active opponent, so being behind, downed, dead or friendly acts
 * as extra distance instead of ruling anyone out. The attack test instead starts from yes and lets
 * each rule veto it, and the proximity test hands over to the sight test when facing matters. The
 * functions keep nothing between calls, though the attack test draws a random number for neutral
 * pairs.
 */
#include "players/input/targets.h"

#include <algorithm>
#include <cmath>

#include "animation/animation_codes.h"
#include "animation/posture.h"

#include "animation/facing.h"
#include "shell/game.h"
#include "animation/facing.h"
#include "shell/helpers.h"
#include "strikes/impacts.h"
#include "world/cells.h"

namespace {

// Whether v stands on the side player p faces away from.
bool Behind(const Game& g, int p, int v) {
  return g.pDir[p] > 0 ? g.pX[v] < g.pX[p] : g.pX[v] > g.pX[p];
}

// Whether p's character likes v's or the two share a team.
bool Friendly(const Game& g, int p, int v) {
  return g.pTeam[v] == g.pTeam[p] || g.charRelationship[CharOf(g, p)][CharOf(g, v)] > 0;
}

}  // namespace

// Animations above 1000 lock a computer player's focus (control 0) at once, while other controls
// may still switch until the animation timer reaches 100.
int FocViable(Game& g, int p) {
  p = SafePlayer(p);
  const int a = g.pAnim[p];
  if ((a >= 200 && a <= 499) || a < 0) return 0;
  if (a > 1000 && (g.pControl[p] == 0 || g.pAnimTim[p] >= 100)) return 0;
  if (g.pControl[p] == 2 && a == 1300) return 0;
  if (g.matchPromo > 0 && g.promoFoc == p) return 0;
  return 1;
}

int NearestOpponent(Game& g, int p, double x, double y, int enemy) {
  p = SafePlayer(p);
  const double px = TruncInt(x), py = TruncInt(y);
  const int plat = g.pPlatform[p];
  const int a = g.pAnim[p];
  int best = 0;
  int bestD = 999999;
  for (int v = 1; v <= g.no_plays && v <= kMaxPlayers; ++v) {
    if (v == p || g.pActive[v] <= 0) continue;
    const bool behind = Behind(g, p, v);
    const double dx = std::fabs(g.pX[v] - px), dy = std::fabs(g.pGround[v] - py);
    double d;
    if (plat > 0) {
      // Adding 500 and halving flattens differences along x: gaps of 100 and 500 count as 300 and
      // 500, so depth and facing weigh relatively more than on the ground.
      d = (dx + 500) / 2 + 3 * dy;
      // On a cage face the penalty for being behind is waived in animation 35 or after hanging
      // there.
      const bool onFace = CageFace(plat) && (a == 35 || g.pOldAnim[p] == kAnimCageHang);
      if (behind && !onFace) d *= 10;
    } else {
      d = dx + 5 * dy;
      if (AttackViable(g, v) >= 3) {
        // A downed opponent behind costs 2 x 4 = 8 times its gap, slightly less than the 10 times
        // of a standing one.
        d *= 2;
        if (behind) d *= 4;
      } else if (behind && !(a >= 93 && a <= 96)) {
        d *= 10;
      }
    }
    if (plat > 100 && g.pPlatform[v] == plat) d /= 10;
    if (enemy > 0 && g.pAnger[p] != v && g.pMental[p] <= 0 && Friendly(g, p, v)) d *= 4;
    if (g.pDead[v] > 0) d *= 4;
    if (g.pControl[p] == 2 && a == 1300) {
      // A leap is aimed by where the finger went, so only the plain distance counts.
      if (behind) continue;
      // This replaces every weight applied above, including those for friends, the dead and a
      // shared platform.
      d = dx + dy;
    }
    if (a == 1300 && plat > 100 && g.pPlatform[v] == plat) continue;
    if (d < bestD) {
      best = v;
      // The stored best loses its fraction, so a later slot must beat the whole number: after
      // 100.6 is kept as 100, a gap of 100.2 does not win.
      bestD = TruncInt(d);
    }
  }
  return best;
}

int AttackSensible(Game& g, int p, int v) {
  p = SafePlayer(p);
  v = SafePlayer(v);
  const int cp = CharOf(g, p), cv = CharOf(g, v);
  int sensible = 1;
  // Anger at v, or a positive pMental, lifts only the vetoes in this block; those below it hold
  // regardless.
  if (g.pAnger[p] != v && g.pMental[p] <= 0) {
    if (g.pTeam[v] == g.pTeam[p]) sensible = 0;
    if (g.pRole[v] == 3) sensible = 0;
    const int rel = g.charRelationship[cp][cv];
    if (rel > 0) sensible = 0;
    // A neutral pair passes only on a draw of exactly 0, so repeated calls can give different
    // answers. A negative relationship skips the draw.
    if (rel == 0 && Rnd(g, 0, 100) != 0) sensible = 0;
    if (g.gamMission > 0 && g.missionClient == cp && g.pChar[v] == g.gamChar) sensible = 0;
  }
  const int holder = SafePlayer(g.pGrappler[v]);
  if (holder > 0 && holder != p && Friendly(g, p, holder)) sensible = 0;
  if (AttackViable(g, v) >= 3 && RisingImmunity(g, v) > 0 && g.pGrappling[v] == 0)
    sensible = 0;
  if (v == p) sensible = 0;
  return sensible;
}

int InProximity(Game& g, int p, int v, int rangeX, int rangeY, int facing) {
  p = SafePlayer(p);
  v = SafePlayer(v);
  if (std::fabs(g.pX[p] - g.pX[v]) >= rangeX) return 0;
  if (std::fabs(g.pGround[p] - g.pGround[v]) >= rangeY) return 0;
  return facing > 0 ? LineOfSight(g, p, v) : 1;
}

// Sight is one-way: only p's eyes and facing are tested, so p may see v while v does not see p.
int LineOfSight(Game& g, int p, int v) {
  p = SafePlayer(p);
  v = SafePlayer(v);
  if (g.pBlinkTim[p] > 0 || g.pDizzy[p] > 0 || g.pBlind[p] > 0 || g.pDead[p] != 0) return 0;
  if (!Facing(g, p, g.pX[v])) return 0;
  if (std::fabs(g.pX[p] - g.pX[v]) >= g.screenWidth) return 0;
  if (g.no_cells > 0) {
    // Cell walls part the two; the doors play no part, open or shut.
    const int span = g.cellWidth + 50;
    const int cv = InsideCell(g, g.pX[v], g.pGround[v]);
    if (cv > 0 && !Reached(g.pX[p], g.cellX[cv], span)) return 0;
    const int cp = InsideCell(g, g.pX[p], g.pGround[p]);
    if (cp > 0 && !Reached(g.pX[v], g.cellX[cp], span)) return 0;
  }
  return 1;
}

// This overload takes a fractional range and finds the limbs through LimbX and LimbHeight; an int
// range selects the one in touch_input.cpp.
int TouchingBody(Game& g, int v, double x, double y, double range) {
  constexpr int kHead = 3, kRightFoot = 5;
  v = SafePlayer(v);
  range = range * g.pScale[v] / 100;
  const double head = LimbHeight(g, v, kHead), feet = g.pY[v];
  if (AttackViable(g, v) >= 3) {
    const double headX = LimbX(g, v, kHead), footX = LimbX(g, v, kRightFoot);
    const double lo = std::min(headX, footX) - range, hi = std::max(headX, footX) + range;
    return x >= lo && x <= hi && y >= head - range && y <= feet + range / 2 ? 3 : 0;
  }
  range *= 2;
  if (std::fabs(x - g.pX[v]) > range) return 0;
  // The lower zone is tested first because the upper test also covers it. At scale 100 with feet
  // at 300, y from 240 to 300 gives 2, and anything higher, up to 20 above the head, gives 1.
  if (y >= feet - 0.6 * g.pScale[v] && y <= feet) return 2;
  if (y >= head - 20 && y <= feet) return 1;
  return 0;
}
