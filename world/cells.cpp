#include "world/cells.h"

#include <algorithm>
#include <cmath>

#include "characters/depth_sort.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/art/location_art.h"

namespace {


// Whether the clock stands in the hours when the inmates are locked in.
bool Night(const Game& g) { return g.gamHours >= g.optBedTime || g.gamHours < g.optWakeTime; }

// The cell of a row whose centre lies strictly within a half width of x, 0 when none.
int CellInRow(const Game& g, double x, int first) {
  int from;
  if (x < 1000) {
    from = first;
  } else if (x > 1425) {
    from = first + 3;
  } else {
    return 0;
  }
  for (int n = from; n < from + 3; ++n) {
    if (std::fabs(x - g.cellX[n]) < g.cellWidth) return n;
  }
  return 0;
}

// Places a door sprite for its closure and shake: the back row's doors slide up, the front
// row's roll up toward the top of their frame.
void PlaceDoor(Game& g, int n) {
  const int door = g.cellSprite[n];
  if (!ValidHandle(g.display, door)) return;
  const double locked = g.cellLocked[n] / 100.0;
  if (n <= 6) {
    g.display.y[door] = -143 + 192 * locked + g.cellShakeY[n];
  } else {
    g.display.y[door] = 49 * locked + g.cellShakeY[n];
    g.display.scaleY[door] = 0.37 + 0.63 * locked;
    // Rolled right up, the door is drawn as its roll alone: its squashed bars would hang over
    // the walkers in the corridor behind it and cut them across the chest.
    g.display.frame[door] = g.cellLocked[n] <= 0 ? place_art::kLowerDoorRolled : place_art::kLowerDoorBars;
  }
}

// Whether player p keeps cell n's door from shutting at night.
bool HoldsDoor(Game& g, int p, int n) {
  const int c = g.pChar[p];
  const bool owner = g.pRole[p] == 1 && c > 0 && c < kCharRows && g.charHome[c] == g.gamLocation &&
                     g.charCell[c] == n;
  const bool inside = InsideCell(g, g.pX[p], g.pGround[p]) == n;
  if (owner && g.pDead[p] == 0 && !inside) return true;
  if (!owner && inside) return true;
  return InsideCellDoor(g, g.pX[p], g.pGround[p]) == n;
}

// Moves one axis of a cage piece's shake by a step of 1 toward its target, springing back.
void ShakeAxis(int& offset, double& target) {
  if (target > -1 && target < 1) target = 0;
  if (offset < target) {
    ++offset;
    if (offset >= target) target = -target / 2;
  }
  if (offset > target) {
    --offset;
    if (offset <= target) target = -target / 2;
  }
}

// A world coordinate as the whole number the fence tests work in, kept to a safe range.
int Whole(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -1e6, 1e6));
}

}  // namespace

void MeasureCells(Game& g) {
  constexpr int kRowX[6] = {184, 504, 824, 1576, 1896, 2216};
  for (int i = 0; i < 6; ++i) {
    g.cellX[i + 1] = g.cellX[i + 7] = kRowX[i];
    g.cellY[i + 1] = 265 - g.cellHeight;
    g.cellY[i + 7] = 500 + g.cellHeight;
  }
}

int InsideCell(Game& g, double x, double y) {
  if (g.no_cells <= 0) return 0;
  if (y < 265) return CellInRow(g, x, 1);
  if (y > 500) return CellInRow(g, x, 7);
  return 0;
}

int InsideCellDoor(Game& g, double x, double y) {
  if (g.no_cells <= 0) return 0;
  if (y > 255 && y < 265) return CellInRow(g, x, 1);
  if (y > 500 && y < 515) return CellInRow(g, x, 7);
  return 0;
}

void ShakeCellDoor(Game& g, int cell, double level) {
  if (cell < 1 || cell > kMaxCells) return;
  g.cellShakeTY[cell] = level;
  g.cellShakeSpeed[cell] = (level - g.cellShakeY[cell]) / 3;
}

void ManageCells(Game& g) {
  const int cells = std::min(g.no_cells, kMaxCells);
  const bool counting = g.gotim > 0;
  const bool night = Night(g);
  for (int n = 1; n <= cells; ++n) {
    if (counting) {
      if (night) {
        if (g.cellLocked[n] == 0) g.cellLockSpeed[n] = 20;
        for (int p = 1; p <= g.no_plays && p <= kMaxPlayers; ++p) {
          if (g.pActive[p] <= 0 || !HoldsDoor(g, p, n)) continue;
          g.cellLockSpeed[n] = g.cellLocked[n] == 0 || g.pAnim[p] == kAnimClimbOff ? 0 : -20;
        }
      } else if (g.cellLocked[n] != 0 && g.cellLockSpeed[n] > -20) {
        g.cellLockSpeed[n] = -20;
      }
    }
    if (g.cellLockSpeed[n] != 0) {
      g.cellLocked[n] = std::clamp(g.cellLocked[n] + g.cellLockSpeed[n], 0, 100);
      if (g.cellLocked[n] == 0 || g.cellLocked[n] == 100) {
        g.cellLockSpeed[n] = 0;
        if (counting) {
          ProduceSound(g, g.sCellDoor, g.cellX[n], g.cellY[n], 1);
          ShakeCellDoor(g, n, -2);
        }
      }
      PlaceDoor(g, n);
    }
    const double before = g.cellShakeY[n];
    double& offset = g.cellShakeY[n];
    double& target = g.cellShakeTY[n];
    double& speed = g.cellShakeSpeed[n];
    offset += speed;
    if ((target < 0 && offset <= target) || (target > 0 && offset >= target)) {
      target = -target / 2;
      speed = (target - offset) / 3;
    }
    if (target > -0.1 && target < 0.1) {
      target = 0;
      speed = (0 - offset) / 3;
      if (offset > -0.1 && offset < 0.1) {
        offset = 0;
        speed = 0;
      }
    }
    if (offset != before) PlaceDoor(g, n);
  }
}

void BuildCage(Game& g) {
  constexpr int kRestX[4] = {0, 303, 1383, 843}, kRestY[4] = {0, 273, 273, 502};
  g.no_cages = kMaxCagePieces;
  for (int n = 1; n <= kMaxCagePieces; ++n) {
    const int s = AddSprite(g, n == 3 ? "CageFront" : "CageSide");
    g.cage[n] = s;
    g.cageX[n] = kRestX[n];
    g.cageY[n] = kRestY[n];
    if (n == 2) SetScale(g, s, -1, 1);
    SetPosition(g, s, g.camX + g.cageX[n], g.camY + g.cageY[n]);
    LogEntity(g, s, n == 3 ? g.cageY[3] * 1000.0 : 200 * 1000.0);
    g.cageShakeX[n] = g.cageShakeY[n] = 0;
    g.cageShakeTX[n] = g.cageShakeTY[n] = 0;
    g.cageShakeOldX[n] = g.cageShakeOldY[n] = 0;
  }
}

void CageCycle(Game& g) {
  const int pieces = std::min(g.no_cages, kMaxCagePieces);
  for (int n = 1; n <= pieces; ++n) {
    g.cageShakeOldX[n] = g.cageShakeX[n];
    ShakeAxis(g.cageShakeX[n], g.cageShakeTX[n]);
    g.cageShakeOldY[n] = g.cageShakeY[n];
    ShakeAxis(g.cageShakeY[n], g.cageShakeTY[n]);
    const int s = g.cage[n];
    if (!ValidHandle(g.display, s)) continue;
    if (g.camX != g.camOldX || g.cageShakeX[n] != g.cageShakeOldX[n]) {
      g.display.x[s] = g.camX + g.cageX[n] + g.cageShakeX[n];
    }
    if (g.camY != g.camOldY || g.cageShakeY[n] != g.cageShakeOldY[n]) {
      g.display.y[s] = g.camY + g.cageY[n] + g.cageShakeY[n];
    }
  }
}

void ShakeCage(Game& g, int id, int shakeX, int shakeY) {
  if (id > 20) id -= 20;
  if (id > 10) id -= 10;
  if (id < 1 || id > kMaxCagePieces) return;
  const int hx = static_cast<int>(std::floor(shakeX / 2.0 + 0.5));
  const int hy = static_cast<int>(std::floor(shakeY / 2.0 + 0.5));
  // A zero x amount leaves no target but 0 to draw, so that axis stays still.
  int tx = 0;
  if (hx >= 1) {
    while (tx == 0) tx = Rnd(g, -hx, hx);
  }
  g.cageShakeTX[id] = tx;
  g.cageShakeTY[id] = Rnd(g, -hy, hy);
}

int YardFloorLine(const Game& g) {
  // Without the place table (a test's hand-built arena) the arena's own depth serves.
  const int h = g.mapHeight[kYard];
  return h > 0 ? h : g.arenaHeight;
}

int BeyondWalls(Game& g, double x, double y) {
  if (g.gamLocation != kYard) return 0;
  const int checkX = Whole(x), checkY = Whole(y);
  const double h = YardFloorLine(g);
  const int front = g.no_blocks >= 3 ? g.blockY[3][2] : static_cast<int>(h) + 15;
  if (checkY >= front) return 0;
  const double span = std::fabs(234 - h);
  const double along = span > 0 ? 92 * std::fabs(checkY - h) / span : 0;
  const int left = g.cageX[1], right = g.cageX[2];
  if (checkX <= left - 42) return 1;
  if (checkX <= left + 50 && checkX < static_cast<int>((left - 42) + along)) return 1;
  if (checkX >= right + 42) return 2;
  if (checkX >= right - 50 && checkX > static_cast<int>((right + 42) - along)) return 2;
  return 0;
}
