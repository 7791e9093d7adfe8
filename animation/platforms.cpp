#include "animation/platforms.h"

#include <algorithm>
#include <cmath>

#include "animation/animation_step.h"
#include "animation/input_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/cells.h"

namespace {

constexpr int kButtonPlayer = 1;

// The x of a block's edge through corners a and b at floor line y.
double EdgeX(const Game& g, int block, int a, int b, double y) {
  const double xa = g.blockX[block][a], ya = g.blockY[block][a];
  const double xb = g.blockX[block][b], yb = g.blockY[block][b];
  if (xa == xb || ya == yb) return xa;
  return AngleEdgeX(xb, yb, xa, ya, y);
}

// A climber at the foot of its face in its first frames holds on; later it steps off.
void StepOffCage(Game& g, int p, int pose) {
  if (g.pAnim[p] != kAnimCageHang || g.pAnimTim[p] < 3) return;
  ProduceSound(g, g.sThud, g.pX[p], g.pY[p], 0.25);
  g.pPlatform[p] = 0;
  ChangeAnim(g, p, kAnimLanding);
  g.pAnimFrame[p] = pose;
  g.pFrictionY[p] = 0;
}

}  // namespace

void MountPlatform(Game& g, int p, int code, int x, int y, int depth) {
  if (!ScenePlayer(g, p)) return;
  const auto mount = [&](int s) {
    g.pOldPlatform[s] = g.pPlatform[s];
    g.pPlatform[s] = code;
    g.pPlatformX[s] = x;
    g.pPlatformY[s] = y;
    g.pPlatformZ[s] = depth;
    g.pGround[s] = g.pY[s];
    ChangeAnim(g, s, kAnimClimbOnto);
  };
  mount(p);
  const int v = g.pGrappling[p];
  if (!ScenePlayer(g, v) || v == p) return;
  mount(v);
  // The pair keeps its spacing around the mount point.
  const double d = g.pX[v] - g.pX[p];
  g.pPlatformX[p] = x - d / 2;
  g.pPlatformX[v] = x + d / 2;
}

void DismountPlatform(Game& g, int p, int code, int x, int ground, int depth) {
  if (!ScenePlayer(g, p)) return;
  g.pOldPlatform[p] = g.pPlatform[p];
  g.pPlatform[p] = code;
  g.pPlatformX[p] = x;
  g.pGround[p] = ground;
  g.pPlatformZ[p] = depth;
  ChangeAnim(g, p, kAnimClimbOff);
}

void CageFaceStep(Game& g, int p) {
  if (!ScenePlayer(g, p)) return;
  const int code = g.pPlatform[p];
  const int piece = code % 10;
  const bool inside = code < 20;
  if (piece == 1 || piece == 2) {
    if (g.pY[p] < g.pGround[p] - 30) {
      g.pY[p] = g.pGround[p] - 30;
      g.pFrictionY[p] += 2;
      if (g.pAnim[p] == kAnimCageHang && g.pFrictionY[p] > 5) {
        ChangeAnim(g, p, kAnimCageOver);
        g.pPlatformX[p] = g.pX[p] + (inside ? 30 : 15) * g.pDir[p];
        g.pPlatformY[p] = g.pY[p] - 60;
      }
    }
    if (g.pY[p] > g.pGround[p]) {
      g.pY[p] = g.pGround[p];
      g.pFrictionY[p] += 2;
      StepOffCage(g, p, 688);
    }
    if (g.pX[p] != g.pOldX[p]) g.pFrictionX[p] += 2;
    // Inside faces of the left side and outside faces of the right side use the east edge.
    const bool eastEdge = code == 11 || code == 22;
    g.pX[p] = std::trunc(eastEdge ? EdgeX(g, piece, 1, 2, g.pGround[p]) : EdgeX(g, piece, 4, 3, g.pGround[p]));
    g.pPlatformZ[p] = g.pGround[p];
    return;
  }
  const double west = g.blockX[1][2] + 10, east = g.blockX[2][3] - 10;
  if (g.pX[p] < west) {
    g.pX[p] = west;
    g.pFrictionX[p] += 2;
  }
  if (g.pX[p] > east) {
    g.pX[p] = east;
    g.pFrictionX[p] += 2;
  }
  const double bottom = inside ? g.cageY[3] - 5 : g.cageY[3] + 15;
  if (g.pY[p] > bottom) {
    g.pY[p] = bottom;
    g.pFrictionY[p] += 2;
    StepOffCage(g, p, 274);
  }
  if (g.pY[p] < g.cageY[3] - 40) {
    g.pY[p] = g.cageY[3] - 40;
    g.pFrictionY[p] += 2;
    if (g.pAnim[p] == kAnimCageHang && g.pFrictionY[p] > 5) {
      ChangeAnim(g, p, kAnimCageOver);
      g.pPlatformX[p] = g.pX[p];
      g.pPlatformY[p] = g.pY[p] - 70;
    }
  }
  // The inside climber is drawn behind the fence, the outside one in front of it.
  g.pPlatformZ[p] = bottom;
  g.pOverrideZ[p] = bottom;
}

void DismountCage(Game& g, int p, int code) {
  if (!ScenePlayer(g, p)) return;
  g.pPlatform[p] = code;
  ChangeAnim(g, p, kAnimCageDown);
  const bool inside = code >= kFirstCageFace && code < 20;
  const double horizon = g.arenaHorizon, front = YardFloorLine(g);
  // An inside climber comes down within the yard's floor.
  if (inside) g.pGround[p] = std::clamp(g.pGround[p], horizon, std::max(horizon, front));
  const double ground = g.pGround[p];
  const auto onSide = [&](int dir, int block, int a, int b) {
    g.pDir[p] = dir;
    g.pPlatformX[p] = std::trunc(EdgeX(g, block, a, b, ground));
    g.pPlatformY[p] = ground - 30;
  };
  switch (code) {
    case 21: onSide(1, 1, 4, 3); break;
    case 11: onSide(-1, 1, 1, 2); break;
    case 12: onSide(1, 2, 4, 3); break;
    case 22: onSide(-1, 2, 1, 2); break;
    case 13:
    case 23:
      g.pPlatformX[p] = g.pX[p];
      g.pPlatformY[p] = g.cageY[3] - 40;
      if (code == 23) g.pGround[p] = g.cageY[3] + 15;
      break;
    default: break;
  }
  if (inside) g.pPlatformY[p] = std::clamp(g.pPlatformY[p], horizon, std::max(horizon, front));
}

void FindPerchDismounts(Game& g, int p) {
  if (!ScenePlayer(g, p)) return;
  const int code = g.pPlatform[p];
  if (!CageFace(code)) return;
  const int piece = code % 10;
  const bool computer = g.pControl[p] <= 0;
  const double x = g.pX[p], tx = g.pTX[p];
  double ty = g.pTY[p] + g.optOffsetY;
  if (std::fabs(tx - x) > 1) g.pFrictionX[p] += 2;
  // A computer perched on the front fence weighs its target against the outside foot line.
  const double ref = computer && piece == 3 ? g.cageY[3] + 15 : g.pY[p];
  if (std::fabs(ty - ref) > 1) g.pFrictionY[p] += 2;
  const int port = std::clamp(g.pGamepad[p], 0, 4);
  if (g.pControl[p] == kButtonPlayer && g.padDown[port] > 0 && ty < g.pGround[p]) ty = g.pGround[p];
  if (!computer && DirPressed(g, p) == 0) return;
  const bool west = tx < x - 1 && g.pFrictionX[p] > 5;
  const bool east = tx > x + 1 && g.pFrictionX[p] > 5;
  const bool north = ty < ref - 1 && g.pFrictionY[p] > 5;
  const bool south = ty > ref + 1 && g.pFrictionY[p] > 5;
  // Away from the yard goes down the outside, toward it down the inside.
  if (piece == 1) {
    if (west) {
      DismountCage(g, p, 21);
    } else if (east) {
      DismountCage(g, p, 11);
    }
  } else if (piece == 2) {
    if (west) {
      DismountCage(g, p, 12);
    } else if (east) {
      DismountCage(g, p, 22);
    }
  } else if (north) {
    DismountCage(g, p, 13);
  } else if (south) {
    DismountCage(g, p, 23);
  }
}
