#include "characters/relocation.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "characters/roster.h"
#include "platform/store.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/trace.h"

namespace {

constexpr int kCellReach = 85;  // how far from a cell's centre a point may lie

// The half width of the type of stock item or weapon `cyc`, 0 for a character.
int HalfWidth(const Game& g, int cyc, int entity) {
  if (entity == kSpawnItem) return g.iWidth[std::clamp(g.stock_iType[cyc], 0, kItemTypes)];
  if (entity == kSpawnWeapon) return g.weapWidth[std::clamp(g.stock_weapType[cyc], 0, kWeaponTypes)];
  return 0;
}

// Whether `cyc` names a record of its kind.
bool ValidRecord(int cyc, int entity) {
  if (entity == kSpawnItem) return cyc >= 0 && cyc <= kMaxStockItems;
  if (entity == kSpawnWeapon) return cyc >= 0 && cyc <= kMaxStockWeapons;
  return cyc >= 0 && cyc <= kMaxChars;
}

}  // namespace

void RelocateChar(Game& g, int chr, int destination, int spawnX, int spawnY) {
  if (chr < 0 || chr > kMaxChars) return;
  Trace(g, "Relocating char" + std::to_string(chr) + " to " + std::to_string(destination));
  g.charLocation[chr] = destination;
  if (spawnY > 0) {
    g.charX[chr] = spawnX;
    g.charY[chr] = spawnY;
  } else {
    GetSpawnCords(g, chr, kSpawnCharacter, destination);
  }
  // What the character holds, carries and sits on goes with it; the links stay.
  const int w = g.charHolding[chr];
  if (w > 0 && w <= std::min(g.weapStock, kMaxStockWeapons)) {
    g.stock_weapLocation[w] = destination;
    g.stock_weapX[w] = g.charX[chr];
    g.stock_weapY[w] = g.charY[chr];
  }
  for (const int item : {g.charCarrying[chr], g.charSeat[chr]}) {
    if (item <= 0 || item > std::min(g.iStock, kMaxStockItems)) continue;
    g.stock_iLocation[item] = destination;
    g.stock_iX[item] = g.charX[chr];
    g.stock_iY[item] = g.charY[chr];
  }
  g.charPlatform[chr] = 0;
  if (chr != g.gamChar) {
    g.charAnim[chr] = 0;
    g.charAnimFrame[chr] = 1;
    return;
  }
  // The user's own move also decides where the next scene opens and where its camera starts.
  if (g.screen > 0) {
    g.gamLocation = destination;
    g.gamCamX = TruncInt(g.screenWidth / 2.0 - g.charX[chr]);
    g.gamCamY = TruncInt(g.screenHeight / 2.0 - (g.charY[chr] - 85));
    Trace(g, "Setting gamCamX=" + std::to_string(g.gamCamX) + " gamCamY=" + std::to_string(g.gamCamY) +
                 " because char" + std::to_string(chr) + " moved");
  }
}

namespace {

// How near two people may be drawn to stand: closer than this across and in depth at once, their
// bodies would stand inside each other.
constexpr int kApartX = 45, kApartY = 25;
// Draws a person makes before taking a crowded point after all.
constexpr int kSpawnTries = 8;

// Whether a character other than `cyc` stands in `area` too near (x, y) to share the floor.
bool Crowded(const Game& g, int cyc, int area, int x, int y) {
  const int count = std::clamp(g.no_chars, 0, kMaxChars);
  for (int c = 1; c <= count; ++c) {
    if (c == cyc || g.charLocation[c] != area) continue;
    if (std::abs(g.charX[c] - x) < kApartX && std::abs(g.charY[c] - y) < kApartY) return true;
  }
  return false;
}

// One draw of a point in `area` for an entity of the given kind.
void DrawSpawnPoint(Game& g, int cyc, int entity, int area, int& x, int& y) {
  const int row = area >= 0 && area <= kMaxLocations ? area : 0;
  const int W = g.mapWidth[row], H = g.mapHeight[row], Hz = g.mapHorizon[row];
  const bool person = entity == kSpawnCharacter;
  if (person) {
    x = Rnd(g, -100, W + 100);
    y = Rnd(g, Hz, H + 200);
  } else {
    x = Rnd(g, 0, W);
    y = Rnd(g, Hz, H);
  }
  if (area >= 1 && area <= kLastBlock) {
    const int draw = Rnd(g, 1, 6);
    if (draw == 1) {
      // The floor between the two rows; the end walls of the side blocks are kept clear.
      y = Rnd(g, 265, 500);
      if (person && area == kEastBlock) x = Rnd(g, -100, W - 65);
      if (person && area == kWestBlock) x = Rnd(g, 65, W + 100);
    } else if (draw == 2) {
      x = W / 2 + Rnd(g, -150, 150);
      y = Rnd(g, Hz, H + 200);
    } else {
      const int cell = Rnd(g, 1, 12);
      const int reach = kCellReach - HalfWidth(g, cyc, entity);
      x = g.cellX[cell] + Rnd(g, -reach, reach);
      y = g.cellY[cell] + Rnd(g, -35, 35);
    }
  }
  if (area == kYard && person) {
    const bool wardenHunting = g.charRole[cyc] == kRoleWarden && g.gamWarrant > 0 &&
                               g.gamChar >= 0 && g.gamChar <= kMaxChars &&
                               g.charLocation[g.gamChar] > kLastPrisonPlace;
    if (g.charRole[cyc] == kRoleCivilian || wardenHunting) {
      const int side = Rnd(g, 1, 3);
      if (side == 1) {
        x = Rnd(g, -100, 250);
        y = Rnd(g, Hz, H + 200);
      } else if (side == 2) {
        x = W - Rnd(g, -100, 250);
        y = Rnd(g, Hz, H + 200);
      } else {
        x = Rnd(g, -100, W + 100);
        y = H + Rnd(g, 15, 200);
      }
    } else {
      x = Rnd(g, 380, 1300);
      y = Rnd(g, Hz, 485);
    }
  }
  if (area == kYard && !person) {
    const int draw = entity == kSpawnItem ? Rnd(g, -2, 3) : Rnd(g, -2, 15);
    if (draw <= 0) {
      x = Rnd(g, 380, 1300);
      y = Rnd(g, Hz, 485);
    } else if (draw == 1) {
      x = Rnd(g, 0, 250);
      y = Rnd(g, Hz, H);
    } else if (draw == 2) {
      x = W - Rnd(g, 0, 250);
      y = Rnd(g, Hz, H);
    } else if (draw == 3) {
      x = Rnd(g, 0, W);
      y = H + 15;
    }
  }
  if (area == kLibrary && y < 305) x = Rnd(g, 250, W - 250);
  if (area == kChapel && y < 315) x = Rnd(g, 100, 795);
  if (area == kArena) {
    // Around the central block, never behind it.
    const int margin = person ? 100 : 0;
    const int side = Rnd(g, 1, 3);
    if (side == 1) {
      x = Rnd(g, -margin, 295);
      y = Rnd(g, Hz, H);
    } else if (side == 2) {
      x = Rnd(g, -margin, W + margin);
      y = Rnd(g, 425, H);
    } else {
      x = Rnd(g, 955, W + margin);
      y = Rnd(g, Hz, H);
    }
  }
  if (area == kBedroom) {
    // The room narrows toward its back wall.
    Trace(g, "Spawn cords before adjustment is " + std::to_string(x) + "x" + std::to_string(y));
    const double factor = std::clamp(1 - (y - Hz) / 100.0, 0.0, 1.0);
    const double reach = entity == kSpawnItem ? 250 : 150;
    x = TruncInt(x < W / 2.0 ? x + reach * factor : x - reach * factor);
    Trace(g, std::to_string(x) + "x" + std::to_string(y) + " after applying factor of " + FormatReal(factor));
  }
}

}  // namespace

void GetSpawnCords(Game& g, int cyc, int entity, int area) {
  if (!ValidRecord(cyc, entity)) return;
  int x = 0, y = 0;
  DrawSpawnPoint(g, cyc, entity, area, x, y);
  // A person is drawn again where someone already stands, so that nobody starts inside anybody.
  if (entity == kSpawnCharacter && area > 0) {
    for (int tries = 1; tries < kSpawnTries && Crowded(g, cyc, area, x, y); ++tries) {
      DrawSpawnPoint(g, cyc, entity, area, x, y);
    }
  }
  if (entity == kSpawnItem) {
    g.stock_iX[cyc] = x;
    g.stock_iY[cyc] = y;
  } else if (entity == kSpawnWeapon) {
    g.stock_weapX[cyc] = x;
    g.stock_weapY[cyc] = y;
  } else {
    g.charX[cyc] = x;
    g.charY[cyc] = y;
  }
}

int CountPopulation(Game& g, int role, int area) {
  int n = 0;
  const int count = std::clamp(g.no_chars, 0, kMaxChars);
  for (int c = 1; c <= count; ++c) {
    if (role != 0 && g.charRole[c] != role) continue;
    const bool there = area == -1 ? g.charLocation[c] > 0 : g.charLocation[c] == area;
    if (there) ++n;
  }
  return n;
}
