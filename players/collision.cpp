#include "players/collision.h"

#include <algorithm>
#include <string>

#include "animation/animation_step.h"
#include "animation/platforms.h"
#include "animation/posture.h"
#include "objects/item_use.h"
#include "platform/store.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/trace.h"
#include "strikes/impacts.h"
#include "world/cells.h"
#include "world/exits.h"

namespace {

constexpr int kAgendaFollow = 1, kAgendaFetchItem = 3;

// What one pass learns as it goes.
struct Pass {
  int p = 0;
  int startX = 0, startY = 0;  // whole position when the pass began
  int oldX = 0, oldY = 0;      // whole position at the end of the last pass
  bool airborne = false;
  bool wallHit = false;
  int hitItem = 0;        // the item a wall hit names, 0 a plain wall
  int dismountedFrom = 0;  // the scene item stepped off this pass
};

// Whether p names a scene player slot.
// The scene items there are room for.
int Items(const Game& g) { return std::clamp(g.no_items, 0, kMaxItems); }
// Item n's type, a row of the type table.

// The y the world steps test and push: the ground line of a flyer, else the feet.
double& TrackedY(Game& g, const Pass& s) { return s.airborne ? g.pGround[s.p] : g.pY[s.p]; }

// Starts item n's wobble from its beginning, whatever it was doing.
void StartWobble(Game& g, int n) {
  g.iAnim[n] = 1;
  g.iAnimTim[n] = 0;
}

// Starts item n's wobble unless it is already moving.
void Wobble(Game& g, int n) {
  if (g.iAnim[n] == 0) StartWobble(g, n);
}

// A walker pushed hard enough against the yard cage starts hanging on the face `code`.
void StartCageClimb(Game& g, int p, int code, double& friction, int dir) {
  g.pPlatform[p] = code;
  if (dir != 0) g.pDir[p] = dir;
  ChangeAnim(g, p, kAnimCageHang);
  friction = 0;
}

// Keeps the player inside the place: multiplayer humans on the floor, everyone at the back wall
// and at the far margins.
void Bounds(Game& g, Pass& s) {
  const int p = s.p;
  if (g.pControl[p] > 0 && p != g.matchPlayer) {
    g.pX[p] = std::clamp(g.pX[p], 0.0, static_cast<double>(g.arenaWidth));
    if (g.pY[p] > g.arenaHeight + 50) g.pY[p] = g.pGround[p] = g.arenaHeight + 50;
  }
  const double hz = g.arenaHorizon;
  if (s.airborne) {
    if (g.pGround[p] < hz) {
      g.pGround[p] = hz;
      g.pFrictionY[p] += 2;
    }
  } else {
    const double front = g.arenaHeight + 200;
    if (g.pY[p] < hz && s.oldY >= hz) {
      g.pY[p] = hz;
      g.pFrictionY[p] += 2;
    }
    if (g.pY[p] > front && s.oldY <= front) {
      g.pY[p] = front;
      g.pFrictionY[p] += 2;
    }
  }
  const double west = -100, east = g.arenaWidth + 100;
  if (g.pX[p] < west && s.oldX >= west) {
    g.pX[p] = west;
    g.pFrictionX[p] += 2;
    s.wallHit = true;
  }
  if (g.pX[p] > east && s.oldX <= east) {
    g.pX[p] = east;
    g.pFrictionX[p] += 2;
    s.wallHit = true;
  }
}

// The x of a block's edge from corner `base` to corner `top` at floor line y.
double EdgeX(const Game& g, int v, int base, int top, double y) {
  const int bx = g.blockX[v][base], tx = g.blockX[v][top];
  if (bx == tx) return tx;
  return AngleEdgeX(bx, g.blockY[v][base], tx, g.blockY[v][top], y);
}

// The y of a block's edge from corner `base` to corner `top` at x.
double EdgeY(const Game& g, int v, int base, int top, double x) {
  const int by = g.blockY[v][base], ty = g.blockY[v][top];
  if (by == ty) return ty;
  return AngleEdgeY(g.blockX[v][base], by, g.blockX[v][top], ty, x);
}

// A north or south edge stopped the tracked y: friction for a walker and the yard's fence climbs.
void StoppedAtDepthEdge(Game& g, Pass& s, int v, bool north) {
  const int p = s.p;
  if (s.airborne) return;
  g.pFrictionY[p] += 2;
  if (g.gamLocation != kYard || v != 3 || g.pAnim[p] != kAnimWalking || g.pFrictionY[p] <= 10) return;
  const double targetGround = g.pTY[p] + g.optOffsetY;
  if (north) {
    if (targetGround > g.cageY[3]) StartCageClimb(g, p, 13, g.pFrictionY[p], 0);
    return;
  }
  const double west = g.blockX[1][2] + 10, east = g.blockX[2][3] - 10;
  const bool between = g.pX[p] >= west && g.pX[p] <= east && g.pTX[p] >= west && g.pTX[p] <= east;
  if (between && targetGround < g.cageY[3]) StartCageClimb(g, p, 23, g.pFrictionY[p], 0);
}

// An east or west edge stopped x at `edgeX`; in the yard a walker may start up a cage side.
void StoppedAtSideEdge(Game& g, Pass& s, int v, bool east, double edgeX) {
  const int p = s.p;
  g.pX[p] = edgeX;
  g.pFrictionX[p] += 2;
  s.wallHit = true;
  if (g.gamLocation != kYard || g.pGround[p] > YardFloorLine(g)) return;
  if ((v != 1 && v != 2) || g.pAnim[p] != kAnimWalking || g.pFrictionX[p] <= 10) return;
  if (east && g.pTX[p] < edgeX - 25) StartCageClimb(g, p, v == 1 ? 11 : 22, g.pFrictionX[p], -1);
  if (!east && g.pTX[p] > edgeX + 25) {
    if (v == 1) {
      Trace(g, "Mounting cage to get to TX: " + FormatReal(g.pTX[p]) + " TY: " + FormatReal(g.pTY[p]));
    }
    StartCageClimb(g, p, v == 1 ? 21 : 12, g.pFrictionX[p], 1);
  }
}

// Puts the player back onto the edges of the wall blocks it crossed from outside.
void WallBlocks(Game& g, Pass& s) {
  const int p = s.p;
  const bool yard = g.gamLocation == kYard;
  for (int v = 1; v <= std::min(g.no_blocks, kMaxBlocks); ++v) {
    const auto& bx = g.blockX[v];
    const auto& by = g.blockY[v];
    double ty = TrackedY(g, s);
    if (s.startX < std::min(bx[3], bx[4]) || s.startX > std::max(bx[1], bx[2])) continue;
    if (ty < std::min(by[1], by[4]) || ty > std::max(by[2], by[3])) continue;
    double x = g.pX[p];
    if (x > bx[4] && x < bx[1]) {
      const double edge = EdgeY(g, v, 1, 4, x);
      if (ty > edge && s.oldY <= std::max(by[1], by[4])) {
        TrackedY(g, s) = ty = edge;
        StoppedAtDepthEdge(g, s, v, true);
      }
    }
    if (x > bx[3] && x < bx[2]) {
      const double edge = EdgeY(g, v, 2, 3, x);
      if (ty < edge && s.oldY >= std::min(by[2], by[3])) {
        TrackedY(g, s) = ty = edge;
        StoppedAtDepthEdge(g, s, v, false);
      }
    }
    // High flyers pass over the cage sides.
    const bool overCage = yard && (v == 1 || v == 2) && g.pY[p] < g.pGround[p] - 180;
    const bool leans = bx[4] > bx[2] || bx[1] < bx[3];
    if (ty > by[1] && ty < by[2]) {
      // The left side's foot stops at the front fence's line for the rest of this block.
      if (yard && v == 1 && ty > 500) ty = 500;
      const double edge = EdgeX(g, v, 2, 1, ty);
      x = g.pX[p];
      if (x < edge && s.oldX >= std::min(bx[1], bx[2])) {
        // A block leaning past itself: a player already west of this edge walks on.
        const int oldEdge = TruncInt(EdgeX(g, v, 2, 1, s.oldY));
        if (leans && s.oldX < oldEdge) {
          Trace(g, "oldX=" + std::to_string(s.oldX) + " oldEdge=" + std::to_string(oldEdge) + " -E");
        } else if (!overCage) {
          StoppedAtSideEdge(g, s, v, true, edge);
        }
      }
    }
    if (ty > by[4] && ty < by[3]) {
      if (yard && v == 2 && ty > 500) ty = 500;
      const double edge = EdgeX(g, v, 3, 4, ty);
      x = g.pX[p];
      if (x > edge && s.oldX <= std::max(bx[3], bx[4])) {
        const int oldEdge = TruncInt(EdgeX(g, v, 3, 4, s.oldY));
        if (leans && s.oldX > oldEdge) {
          Trace(g, "oldX=" + std::to_string(s.oldX) + " oldEdge=" + std::to_string(oldEdge) + " -W");
        } else if (!overCage) {
          StoppedAtSideEdge(g, s, v, false, edge);
        }
      }
    }
  }
}

// A closed cell front stops players crossing it from either side.
void CellFronts(Game& g, Pass& s) {
  double& y = TrackedY(g, s);
  for (int c = 1; c <= std::min(g.no_cells, kMaxCells); ++c) {
    if (g.cellLocked[c] <= 25) continue;
    if (s.startX <= g.cellX[c] - g.cellWidth || s.startX >= g.cellX[c] + g.cellWidth) continue;
    if (g.cellY[c] < g.arenaHeight / 2.0) {
      const double front = g.cellY[c] + g.cellHeight;
      if (y < front && s.oldY >= front) y = front;
      if (y > front - 10 && s.oldY <= front - 10) y = front - 10;
    } else {
      const double front = g.cellY[c] - g.cellHeight;
      if (y > front && s.oldY <= front) y = front;
      if (y < front + 15 && s.oldY >= front + 15) y = front + 15;
    }
  }
}

// Knocks a player off the item under it: it falls where it stands while the platform stays.
void KnockOffItem(Game& g, int p) {
  ImpactChecks(g, 0, p);
  ChangeAnim(g, p, kAnimIdle);
  g.pHP[p] = 0;
}

// Carries a player standing on an item along with it, and steps it off at the item's edges.
void StandOnItem(Game& g, Pass& s, int n) {
  const int p = s.p;
  int type = ItemTypeOf(g, n);
  const double w = g.iWidth[type], d = g.iDepth[type];
  g.pX[p] += g.iTravelX[n];
  int dismount = 0;
  const int grappler = g.pGrappler[p];
  const bool dragged = ScenePlayer(g, grappler) && g.pAnim[grappler] == kAnimDrag;
  if (!dragged) {
    const double west = g.iX[n] - w + 10, east = g.iX[n] + w - 10;
    if (g.pX[p] < west) {
      g.pX[p] = west;
      g.pFrictionX[p] += 2;
      if (g.pAnim[p] == kAnimWalking && g.pTX[p] < g.iX[n] - w - 20 && g.pFrictionX[p] > 5) dismount = 1;
    }
    if (g.pX[p] > east) {
      g.pX[p] = east;
      g.pFrictionX[p] += 2;
      if (g.pAnim[p] == kAnimWalking && g.pTX[p] > g.iX[n] + w + 20 && g.pFrictionX[p] > 5) dismount = 2;
    }
  }
  const double targetGround = g.pTY[p] + g.optOffsetY;
  if (g.pY[p] != g.pOldY[p] && g.pAnim[p] == kAnimWalking) {
    if (targetGround < g.pY[p] - 25) {
      g.pFrictionY[p] += 2;
      if (g.pFrictionY[p] > 5) dismount = 3;
    } else if (targetGround > g.pY[p] + 25) {
      g.pFrictionY[p] += 2;
      if (g.pFrictionY[p] > 5) dismount = 4;
    }
  }
  // Walking in depth on an item never moves the feet off its top.
  g.pPlatformY[p] = g.iY[n] - g.iHeight[type];
  if (g.pY[p] < g.pPlatformY[p]) g.pY[p] += 10;
  if (g.pY[p] >= g.pPlatformY[p]) g.pY[p] = g.pPlatformY[p];
  if (g.pAnim[p] >= 0) {
    g.pPlatformZ[p] = g.iZ[n] + 2;
    g.pOverrideZ[p] = g.pPlatformZ[p];
  }
  if (dismount > 0) {
    double x = g.pTX[p];
    double y = dismount <= 2 ? g.pGround[p] : targetGround;
    if (x < g.iX[n] - w - 20 || dismount == 1) x = g.iX[n] - w - 20;
    if (x > g.iX[n] + w + 20 || dismount == 2) x = g.iX[n] + w + 20;
    if (y < g.iGround[n] - d - 5 || dismount == 3) y = g.iGround[n] - d - 5;
    if (y > g.iGround[n] + 15 || dismount == 4) y = g.iGround[n] + 15;
    // Stepping back or forward goes straight, never across the item.
    if (dismount >= 3 && (x - g.iX[n]) * (g.pX[p] - g.iX[n]) < 0) x = g.pX[p];
    const double depth = y < g.iGround[n] - d ? g.iGround[n] - 1 : g.iGround[n] + 1;
    DismountPlatform(g, p, 0, TruncInt(x), TruncInt(y), TruncInt(depth));
    ProduceSound(g, g.sItem, g.iX[n], g.iY[n], RandomDecimal(g, 0, 1));
    // The step off always shakes the item, even one still rocking from before.
    StartWobble(g, n);
    s.dismountedFrom = n;
    return;
  }
  if (g.iBroken[n] > 0) {
    const int below = g.iStacked[n];
    if (below >= 1 && below <= Items(g) && g.iBroken[below] == 0) {
      g.pPlatform[p] = kItemPlatform + below;
      Wobble(g, below);
      n = below;
      type = ItemTypeOf(g, n);
    } else {
      if (RandomDecimal(g, 0, 1) < 0.5 && CollapseViable(g, p)) {
        KnockOffItem(g, p);
      } else {
        g.pSink[p] = 1;
        g.pPlatform[p] = 0;
        g.pGround[p] = g.iGround[n];
      }
      if (g.pAnim[p] == kAnimAsleep) ChangeAnim(g, p, kAnimWaking);
    }
  }
  if (g.pPlatform[p] == kItemPlatform + n && g.iCarrier[n] > 0) {
    g.pGround[p] = g.iGround[n];
    const int draw = g.rng.Below(50);
    if (draw <= 1 && CollapseViable(g, p)) KnockOffItem(g, p);
    if (draw == 2 && g.pAnim[p] == kAnimAsleep) ChangeAnim(g, p, kAnimWaking);
  }
  if (g.pRun[p] > 1) g.pHP[p] = 0;
}

// Whether a cell door that is not fully open stands between the player and item n.
bool CellDoorBetween(Game& g, int p, int n) {
  const int c = InsideCell(g, g.pX[p], g.pY[p]);
  const int i = InsideCell(g, g.iX[n], g.iGround[n]);
  const auto closed = [&](int cell) { return cell >= 1 && cell <= kMaxCells && g.cellLocked[cell] > 0; };
  if (closed(c) && i != c) return true;
  if (closed(i) && c != i) return true;
  if (c == i && closed(c)) {
    if (g.pY[p] <= 255 && g.iGround[n] > 255) return true;
    if (g.pY[p] >= 515 && g.iGround[n] < 515) return true;
  }
  return false;
}

// Stops a walker at the items it walks into and picks the item it may climb onto.
void BumpItems(Game& g, Pass& s) {
  const int p = s.p;
  const bool computer = g.pControl[p] <= 0;
  const bool mental = g.pMental[p] > 0;
  int chosen = 0;
  for (int n = 1; n <= Items(g); ++n) {
    if (g.iBroken[n] > 0 || g.iStacked[n] != 0 || g.iCarrier[n] != 0 || g.iRider[n] != 0) continue;
    if (n == g.pSeat[p]) continue;
    const int type = ItemTypeOf(g, n);
    const double w = g.iWidth[type], d = g.iDepth[type];
    const double west = g.iX[n] - w, east = g.iX[n] + w;
    const double north = g.iGround[n] - d, south = g.iGround[n] + 10;
    const bool oldInX = s.oldX >= west && s.oldX <= east;
    const bool oldInY = s.oldY >= north && s.oldY <= south;
    const bool nowIn = s.startX >= west && s.startX <= east && s.startY >= north && s.startY <= south;
    if ((oldInX && oldInY) || !nowIn) continue;
    if (oldInX) {
      g.pY[p] = g.pOldY[p];
      g.pFrictionY[p] += 2;
    }
    if (oldInY) {
      g.pX[p] = g.pOldX[p];
      g.pFrictionX[p] += 2;
      s.wallHit = true;
      s.hitItem = RandomDecimal(g, 0, 1) < 0.5 ? n : 0;
    }
    if (g.pAnim[p] == kAnimWalking || g.pAnim[p] == kAnimTieUp) {
      const double t = computer && g.pGrappling[p] > 0 ? 0 : 10;
      const double tx = g.pTX[p], ty = g.pTY[p];
      const bool wants = (s.startX > west && tx > west && g.pFrictionX[p] > t) ||
                         (s.startX < east && tx < east && g.pFrictionX[p] > t) ||
                         (s.startY > g.iGround[n] && ty < g.iGround[n] && g.pFrictionY[p] > t) ||
                         (s.startY < g.iGround[n] && ty > north && g.pFrictionY[p] > t);
      if (wants) {
        chosen = n;
        if (g.no_cells > 0 && CellDoorBetween(g, p, n)) {
          chosen = 0;
          g.pFrictionX[p] = g.pFrictionY[p] = 0;
        }
      }
    }
    if (g.pControl[p] == 2 && g.pAnim[p] == kAnimWalking && g.pPickUp[p] > 0 && g.pCarrying[p] == 0) {
      g.pPickUp[p] = n;
    }
  }
  if (chosen == 0) return;
  const int m = chosen;
  const int type = ItemTypeOf(g, m);
  bool stays = true;
  if (computer || mental) {
    const int r = Rnd(g, 0, 10);
    const int foc = g.pFoc[p];
    const bool focusOnIt = g.pAgenda[p] == kAgendaFollow && ScenePlayer(g, foc) && g.pPlatform[foc] == kItemPlatform + m;
    const bool grapplingAnger = g.pGrappling[p] > 0 && g.pGrappling[p] == g.pAnger[p];
    const bool reason = focusOnIt || grapplingAnger || g.iSeat[type] != 0;
    stays = r == 0 || (r <= 5 && reason);
    if (r == 6 && g.pCarrying[p] == 0 && g.pAnim[p] == kAnimWalking) {
      g.pPickUp[p] = m;
      g.pAgenda[p] = kAgendaFetchItem;
    }
    if (g.pAgenda[p] == 0 || Rnd(g, 0, 1) == 0) {
      if (r == 7 || r == 8) {
        g.pAgenda[p] = 0;
        g.pOldAgenda[p] = 0;
        g.pTX[p] = g.pX[p];
        g.pTY[p] = g.pY[p] - g.optOffsetY;
      }
      if (r == 9 || r == 10) {
        g.pAgenda[p] = 0;
        g.pOldAgenda[p] = -1;
      }
    }
  }
  g.pFrictionX[p] = g.pFrictionY[p] = 0;
  if (!stays) return;
  if (g.iSeat[type] > 0 && ((computer && g.pAgenda[p] == 0) || (!computer && !mental))) {
    FindSeat(g, p, m);
  }
  if (g.pSeat[p] == 0) {
    MountPlatform(g, p, kItemPlatform + m, TruncInt(g.iX[m]), TruncInt(g.iY[m] - g.iHeight[type]),
                                     TruncInt(g.iGround[m] + 2));
  }
}

// A timed run into a wall or an item hurts and knocks the runner off balance.
void RunIntoWall(Game& g, Pass& s) {
  const int p = s.p;
  ProduceSound(g, g.sHighImpact[Rnd(g, 0, 1) == 0 ? 3 : 4], g.pX[p], g.pY[p], 1);
  ProduceSound(g, g.sThud, g.pX[p], g.pY[p], 1);
  PainSound(g, p, 1);
  g.pHealth[p] -= 100;
  g.pHP[p] = 0;
  if (s.hitItem > 0 && Rnd(g, 0, 1) == 0) {
    g.pStagger[p] = g.pX[p] + 100 * g.pDir[p];
  } else {
    g.pStagger[p] = g.pX[p] - 100 * g.pDir[p];
  }
  if (Rnd(g, 0, 1) == 0) g.pDir[p] = -g.pDir[p];
  if (s.hitItem > 0) Wobble(g, s.hitItem);
}

}  // namespace

int OffGround(Game& g, int p) {
  const int a = g.pAnim[p];
  return (a >= 30 && a <= 32) || (a >= 80 && a <= 83) || (a >= 1300 && a <= 1399) ? 1 : 0;
}

void EnforceBlocks(Game& g, int p) {
  if (!ScenePlayer(g, p)) return;
  Pass s;
  s.p = p;
  s.startX = TruncInt(g.pX[p]);
  s.startY = TruncInt(g.pY[p]);
  s.oldX = TruncInt(g.pOldX[p]);
  s.oldY = TruncInt(g.pOldY[p]);
  s.airborne = OffGround(g, p) == 1;
  const int platform = g.pPlatform[p];
  const bool excusedWorld = g.pExcusedWorld[p] > 0;

  if (!excusedWorld && platform == 0 && g.pSink[p] == 0 && g.pActive[p] > 1) {
    Bounds(g, s);
    const bool moved = g.pX[p] != g.pOldX[p] || TrackedY(g, s) != g.pOldY[p];
    if (g.no_blocks > 0 && moved) WallBlocks(g, s);
    if (g.no_cells > 0 && TrackedY(g, s) != g.pOldY[p]) CellFronts(g, s);
  }
  if (!excusedWorld && CageFace(platform)) {
    CageFaceStep(g, p);
  }
  if (platform > kItemPlatform && g.pAnim[p] != kAnimClimbOnto && g.pAnim[p] != kAnimPerched) {
    const int n = platform - kItemPlatform;
    if (n <= Items(g)) StandOnItem(g, s, n);
  }
  if (Items(g) > 0 && g.pExcusedItems[p] == 0 && platform == 0) BumpItems(g, s);
  if (s.wallHit && g.pAnim[p] == kAnimWalking && g.pRun[p] > 1) RunIntoWall(g, s);
  if (p == g.matchPlayer && g.gotim > 10 && g.pAnim[p] >= 0 && g.pAnim[p] <= 99) FindExits(g, p);

  g.pFrictionX[p] = std::max(0.0, g.pFrictionX[p] - 1);
  g.pFrictionY[p] = std::max(0.0, g.pFrictionY[p] - 1);
  const bool stuck = (g.pAnim[p] == kAnimWalking || g.pAnim[p] == kAnimCrawling) && TruncInt(g.pX[p]) == s.oldX &&
                     TruncInt(g.pY[p]) == s.oldY;
  if (stuck) {
    ++g.pNowhere[p];
  } else if (g.pNowhere[p] > 0) {
    --g.pNowhere[p];
  }
  g.pOldX[p] = g.pX[p];
  g.pOldY[p] = s.airborne ? g.pGround[p] : g.pY[p];
  // A dismount starts from the item, so the first step off it is no crossing into it.
  const int from = s.dismountedFrom;
  if (from > 0 && g.pOldPlatform[p] > kItemPlatform) {
    g.pOldX[p] = g.iX[from];
    g.pOldY[p] = g.iGround[from];
  }
  g.pExcusedWorld[p] = 0;
  g.pExcusedItems[p] = 0;
}
