#include <algorithm>

#include "characters/depth_sort.h"
#include "objects/art/object_art.h"
#include "objects/scene_objects.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/trace.h"
#include "world/cells.h"
#include "world/wall_blocks.h"

namespace {

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The colour multipliers of a folding chair's tint codes 1..4.
constexpr double kChairTints[5][3] = {{1, 1, 1}, {0.5, 0.5, 0.5}, {0.7, 0.85, 1}, {0.9, 1, 0.8}, {1, 0.85, 0.7}};

// The stock slots that exist, within the stock's room.
int StockItems(const Game& g) { return std::clamp(g.iStock, 0, kMaxStockItems); }

// Builds scene item `i` from stock slot `id`: its sprite, tint, place and state.
void LoadItem(Game& g, int i, int id) {
  const int type = std::clamp(g.stock_iType[id], 1, kItemTypes);
  g.iType[i] = type;
  g.iSprite[i] = AddSprite(g, g.iFile[type]);
  SetScale(g, g.iSprite[i], kItemArtScale, kItemArtScale);
  g.iColour[i] = std::clamp(g.stock_iColour[id], 0, 4);
  if (type == kItemFoldChair && g.iColour[i] > 0) {
    const double* t = kChairTints[g.iColour[i]];
    ChangeColour(g, g.iSprite[i], t[0], t[1], t[2]);
  }
  if (type == kItemGlassPane) SetAlpha(g, g.iSprite[i], 0.4);
  g.iX[i] = g.iOldX[i] = g.stock_iX[id];
  g.iY[i] = g.iOldY[i] = g.iGround[i] = g.iZ[i] = g.stock_iY[id];
  g.iDir[i] = g.stock_iDir[id] < 0 ? -1 : 1;
  g.iOldDir[i] = -g.iDir[i];
  g.iTravelX[i] = g.iTravelY[i] = 0;
  LogEntity(g, g.iSprite[i], g.iZ[i] * 1000);
  g.iLogID[i] = g.no_entities;
  g.iAnim[i] = g.iAnimTim[i] = 0;
  g.iOldFrame[i] = 0;
  g.iBroken[i] = g.stock_iBroken[id] > 0 ? 1 : 0;
  g.iFrame[i] = g.iBroken[i] > 0 ? 3 : 1;
  g.iCarrier[i] = g.iRider[i] = 0;
  g.iAngle[i] = g.iOldAngle[i] = g.iTargetAngle[i] = 0;
  g.iPushX[i] = g.iPushY[i] = 0;
  g.iPushTim[i] = 0;
  g.iWheelSpin[i] = g.iWheelAngle[i] = 0;
  g.iWatchTim[i] = 0;
  // Only a picture with a flame can burn: a type drawn without one never burns this run.
  const int flame = ChildPart(g, g.iSprite[i], "Flame");
  if (flame > 0) {
    g.iFire[i] = std::max(0, g.stock_iFire[id]);
    SetVisible(g, flame, g.iFire[i] > 0);
  } else {
    g.iFire[i] = 0;
    g.iFlammable[type] = 0;
  }
}

// Whether scene item i's footprint, with the slack a mount leaves at its edges, holds the floor
// point (x, ground): a player climbs on from just outside it and keeps that ground line.
bool ItemUnder(const Game& g, int i, double x, double ground) {
  constexpr double kSlack = 25;
  const int type = std::clamp(g.iType[i], 1, kItemTypes);
  const double w = g.iWidth[type], d = g.iDepth[type];
  // An item resting on others stands on the floor line of the bottom one.
  int bottom = i;
  for (int k = 0; k < kMaxItems && Within(g.iStacked[bottom], 1, std::min(g.no_items, kMaxItems)); ++k) {
    bottom = g.iStacked[bottom];
  }
  const double floor = g.iGround[bottom];
  return x >= g.iX[i] - w - kSlack && x <= g.iX[i] + w + kSlack && ground >= floor - d - kSlack &&
         ground <= floor + 10 + kSlack;
}

// How far a body lying on the floor reaches either side of its x.
constexpr double kLyingReach = 60;

// A player who begins the scene lying on the floor lies wholly on it: where his body would reach
// into a wall, a partition or past the place's margins he is moved along the floor, the least
// way that clears it.
void LieClearOfWalls(Game& g, int v) {
  const int a = g.pAnim[v];
  if (!(Within(a, 90, 98) || a == 103 || a == 104)) return;
  const double x = g.pX[v], y = g.pGround[v];
  const auto clear = [&](double at) {
    for (double dx = -kLyingReach; dx <= kLyingReach; dx += kLyingReach / 4) {
      const double px = at + dx;
      if (px < -100 || px > g.arenaWidth + 100 || InsideAnyBlock(g, px, y)) return false;
    }
    return true;
  };
  if (clear(x)) return;
  // Never through a partition into the next cell.
  const int cell = InsideCell(g, x, y);
  for (double shift = 5; shift <= 3 * kLyingReach; shift += 5) {
    for (const double at : {x - shift, x + shift}) {
      if (!clear(at) || InsideCell(g, at, y) != cell) continue;
      g.pX[v] = g.pOldX[v] = g.pTX[v] = g.pStagger[v] = at;
      return;
    }
  }
}

}  // namespace

void LoadItems(Game& g) {
  Trace(g, "Loading items");
  g.no_items = 0;
  const int stock = StockItems(g);
  for (int id = 1; id <= stock; ++id) {
    // An item resting on another is wherever its base is now.
    const int base = g.stock_iStacked[id];
    if (Within(base, 1, stock)) g.stock_iLocation[id] = g.stock_iLocation[base];
    if (g.stock_iLocation[id] != g.gamLocation || g.no_items >= kMaxItems) continue;
    ++g.no_items;
    g.iStockID[g.no_items] = id;
  }
  g.iCarrier[0] = g.iRider[0] = 0;
  for (int i = 1; i <= g.no_items; ++i) LoadItem(g, i, g.iStockID[i]);
  // Resting links name stock slots; in the scene they name slots, and a base elsewhere is none.
  for (int i = 1; i <= g.no_items; ++i) {
    int& base = g.stock_iStacked[g.iStockID[i]];
    g.iStacked[i] = FindItem(g, base);
    if (g.iStacked[i] == 0) base = 0;
  }
}

int FindItem(Game& g, int stockID) {
  if (stockID <= 0) return 0;
  for (int i = 1; i <= std::min(g.no_items, kMaxItems); ++i) {
    if (g.iStockID[i] == stockID) return i;
  }
  return 0;
}

void RestoreItemInteraction(Game& g) {
  Trace(g, "Restoring item interaction");
  const int items = std::min(g.no_items, kMaxItems);
  for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
    const int c = g.pChar[v];
    if (!Within(c, 0, kMaxChars)) continue;
    bool standsOnItem = false;
    for (int i = 1; i <= items; ++i) {
      const int s = g.iStockID[i];
      if (g.charCarrying[c] == s) {
        g.pCarrying[v] = i;
        g.iCarrier[i] = v;
      }
      // The saved item may have been carried elsewhere since: the character stands or lies on
      // it again only where it is under him, else he stays on the floor where he was left.
      if (g.charPlatform[c] == kItemPlatform + s && ItemUnder(g, i, g.pX[v], g.pGround[v])) {
        g.pPlatform[v] = g.pOldPlatform[v] = kItemPlatform + i;
        standsOnItem = true;
      }
      if (g.charSeat[c] == s) {
        g.pSeat[v] = i;
        g.iRider[i] = v;
      }
    }
    const int held = g.charHolding[c];
    if (held > 0) {
      for (int w = 1; w <= std::min(g.no_weaps, kMaxWeapons); ++w) {
        if (g.weapStockID[w] != held) continue;
        g.pHolding[v] = w;
        g.weapHolder[w] = v;
        g.weapWear[w] = Within(held, 1, kMaxStockWeapons) ? std::clamp(g.stock_weapWear[held], 0, 2) : 0;
      }
    }
    // A link to something that is not here lets go of it, on both sides.
    if (g.pHolding[v] == 0 && held != 0) {
      if (Within(held, 1, kMaxStockWeapons) && g.stock_weapHolder[held] == c) g.stock_weapHolder[held] = 0;
      g.charHolding[c] = 0;
    }
    if (g.pCarrying[v] == 0) g.charCarrying[c] = 0;
    if (g.pSeat[v] == 0) g.charSeat[c] = 0;
    if (g.charPlatform[c] > kItemPlatform && !standsOnItem) {
      g.pPlatform[v] = g.pOldPlatform[v] = 0;
      g.charPlatform[c] = 0;
    }
    if (g.pPlatform[v] == 0) LieClearOfWalls(g, v);
  }
}

void PreserveItem(Game& g, int slot) {
  if (!SceneItem(g, slot)) return;
  const int id = g.iStockID[slot];
  if (!Within(id, 1, StockItems(g))) return;
  g.stock_iType[id] = g.iType[slot];
  g.stock_iX[id] = g.iX[slot];
  const int base = SceneItem(g, g.iStacked[slot]);
  g.stock_iStacked[id] = base > 0 ? g.iStockID[base] : 0;
  // A carried or falling item is kept at its floor line.
  g.stock_iY[id] = base > 0 ? g.iY[slot] : g.iGround[slot];
  g.stock_iDir[id] = g.iDir[slot];
  g.stock_iBroken[id] = g.iBroken[slot];
  g.stock_iFire[id] = g.iFire[slot];
}
