/*
 * Keeps two views of the same holes: stock records indexed by id, covering every place, and scene
 * slots that mirror the ends lying in the current one. LoadTunnels rebuilds the slots from the
 * stock, so it has to run once the place is set and before the per-frame and digging calls rely on
 * them. A dig either deepens nearby ends or appends a linked pair to the stock and shows the near
 * one. Stage changes are written to both ends' records as well as the slot, which lets TunnelEntry
 * check a far end whose place is not loaded.
 */
#include "world/tunnels.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "career/mission_tables.h"
#include "characters/depth_sort.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/helpers.h"
#include "shell/trace.h"
#include "world/scene_calls.h"

namespace {

constexpr int kFloorHole = 0, kWallHole = 1;
constexpr int kBandDepth = 10;     // the strip in front of the back wall where a dig goes into it
constexpr int kReachX = 62, kReachY = 20;  // how near a stroke must land to deepen a hole
constexpr int kFarEndTries = 100000;  // far more than any place's refusals can take

// The type of a hole at floor y of a place whose back wall stands at `horizon`, and its y.
void PlaceHole(int horizon, int y, int& type, int& holeY) {
  // With the horizon at 165, y 174 gives a wall hole stored at 165, while y 175 gives a floor hole
  // that keeps its 175.
  type = y < horizon + kBandDepth ? kWallHole : kFloorHole;
  holeY = type == kWallHole ? horizon : y;
}

// Writes stock end `id` at floor point (x, y) of `place`, whose back wall stands at `horizon`:
// a point in front of the wall is a hole in the wall at its foot.
void WriteEnd(Game& g, int id, int place, int horizon, int x, int y, int stage, int far) {
  int type = 0, holeY = 0;
  PlaceHole(horizon, y, type, holeY);
  g.stock_tunnelLocation[id] = place;
  g.stock_tunnelType[id] = type;
  g.stock_tunnelX[id] = x;
  g.stock_tunnelY[id] = holeY;
  g.stock_tunnelStage[id] = stage;
  g.stock_tunnelDestination[id] = far;
}

// The scene slot that shows stock end `id`, 0 when it is not in this scene.
int SceneEndOf(const Game& g, int id) {
  for (int v = 1; v <= std::min(g.no_tunnels, kMaxSceneTunnels); ++v) {
    if (g.tunnelStockID[v] == id) return v;
  }
  return 0;
}

// Ids start at 1, so a destination of 0 fails here; callers test an id with this before indexing
// the stock arrays.
bool StockEnd(const Game& g, int id) { return id >= 1 && id <= std::min(g.tunnelStock, kMaxTunnelEnds); }

}  // namespace

void LoadTunnels(Game& g) {
  Trace(g, "Loading tunnels");
  g.no_tunnels = 0;
  const int stock = std::min(g.tunnelStock, kMaxTunnelEnds);
  // Slots fill in rising id order, and ends beyond the slot limit stay in the stock without being
  // shown.
  for (int id = 1; id <= stock && g.no_tunnels < kMaxSceneTunnels; ++id) {
    if (g.stock_tunnelLocation[id] != g.gamLocation) continue;
    g.tunnelStockID[++g.no_tunnels] = id;
  }
  for (int v = 1; v <= g.no_tunnels; ++v) LoadTunnel(g, v);
}

void LoadTunnel(Game& g, int cyc) {
  if (cyc < 1 || cyc > kMaxSceneTunnels) return;
  const int id = g.tunnelStockID[cyc];
  if (!StockEnd(g, id)) return;
  // The handle is overwritten just below, so the slot's earlier sprite has to go first.
  RemoveSprite(g, g.tunnelSprite[cyc]);
  const int s = AddSprite(g, g.stock_tunnelType[id] == kWallHole ? "RearTunnel" : "GroundTunnel");
  g.tunnelSprite[cyc] = s;
  g.tunnelX[cyc] = g.stock_tunnelX[id];
  g.tunnelY[cyc] = g.stock_tunnelY[id];
  SetPosition(g, s, g.camX + g.tunnelX[cyc], g.camY + g.tunnelY[cyc]);
  // Just in front of the background, behind every figure and object.
  LogEntity(g, s, 10 + g.tunnelY[cyc] / 10);
  Trace(g, "Loading tunnel ID " + std::to_string(id) + " at slot " + std::to_string(cyc) +
               " with tunnel stage of " + std::to_string(g.stock_tunnelStage[id]));
  // Only the scene copy is clamped, since it also picks the sprite frame; a stock stage of 0 shows
  // as 1 and stays 0 in the record.
  g.tunnelStage[cyc] = std::clamp(g.stock_tunnelStage[id], 1, kLastTunnelStage);
  SetFrame(g, s, g.tunnelStage[cyc]);
  g.tunnelDestination[cyc] = g.stock_tunnelDestination[id];
}

void CreateTunnel(Game& g, int createX, int createY, int chunk) {
  bool hit = false;
  for (int v = 1; v <= std::min(g.no_tunnels, kMaxSceneTunnels); ++v) {
    // Both limits are inclusive: a hole at (500, 400) is hit from (562, 420) but missed from (563,
    // 400).
    if (std::abs(createX - g.tunnelX[v]) > kReachX || std::abs(createY - g.tunnelY[v]) > kReachY) continue;
    if (g.tunnelStage[v] < kLastTunnelStage) DevelopTunnel(g, v, chunk);
    // A finished hole counts as hit too, so a stroke there neither deepens it nor opens a new pair
    // beside it.
    hit = true;
  }
  const int here = g.gamLocation;
  // Everything that can refuse the pair is tested before the stock changes, including room for two
  // records, so no end is left without its partner.
  if (hit || g.no_tunnels >= kMaxDugTunnels || g.no_tunnels >= kMaxSceneTunnels ||
      g.tunnelStock + 2 > kMaxTunnelEnds || TunnelViable(g, here, createX, createY) == 0) {
    return;
  }
  // The far end: a random allowed point of another place.
  int farPlace = 0, farX = 0, farY = 0;
  bool placed = false;
  // Draws until a point passes; landing on the current place also uses up a try.
  for (int tries = 0; tries < kFarEndTries && !placed; ++tries) {
    farPlace = Rnd(g, 1, 19);
    if (farPlace == here) continue;
    farX = Rnd(g, 0, g.mapWidth[farPlace]);
    farY = Rnd(g, 0, g.mapHeight[farPlace]);
    placed = TunnelViable(g, farPlace, farX, farY) == 1;
  }
  if (!placed) return;
  const int stage = std::clamp(chunk, 1, kLastTunnelStage);
  // The near end takes the lower id: a stock of 2 yields 3 and 4.
  const int nearId = ++g.tunnelStock, farId = ++g.tunnelStock;
  WriteEnd(g, nearId, here, g.arenaHorizon, createX, createY, stage, farId);
  const int slot = ++g.no_tunnels;
  g.tunnelStockID[slot] = nearId;
  // Needs the near record written and tunnelStock already raised, because LoadTunnel checks the id
  // against the count and copies from the record.
  LoadTunnel(g, slot);
  WriteEnd(g, farId, farPlace, g.mapHorizon[farPlace], farX, farY, stage, nearId);
  Trace(g, "Created destination at ID=" + std::to_string(farId) + " in Location=" + std::to_string(farPlace));
}

void DevelopTunnel(Game& g, int cyc, int newProgress) {
  if (cyc < 1 || cyc > std::min(g.no_tunnels, kMaxSceneTunnels)) return;
  // Stage 3 plus a stroke of 9 stops at the last stage.
  const int stage = std::clamp(g.tunnelStage[cyc] + newProgress, 1, kLastTunnelStage);
  g.tunnelStage[cyc] = stage;
  const int id = g.tunnelStockID[cyc], far = g.tunnelDestination[cyc];
  if (StockEnd(g, id)) g.stock_tunnelStage[id] = stage;
  if (StockEnd(g, far)) g.stock_tunnelStage[far] = stage;
  SetFrame(g, g.tunnelSprite[cyc], stage);
  // A far end that lies in this same place shows its new stage too.
  const int farSlot = SceneEndOf(g, far);
  if (farSlot > 0) {
    g.tunnelStage[farSlot] = stage;
    SetFrame(g, g.tunnelSprite[farSlot], stage);
  }
  // Either end may lie in the target place. CreateTunnel calls this only for unfinished holes, so
  // its finishing stroke is what ends the mission.
  if (g.gamMission == kMissionTunnel && stage == kLastTunnelStage &&
      (g.gamLocation == g.missionTarget || (StockEnd(g, far) && g.stock_tunnelLocation[far] == g.missionTarget))) {
    EndMission(g, 1);
  }
}

void TunnelCycle(Game& g) {
  const bool first = g.gotim == 0;
  // Compares whole units, so a camera shift within one unit moves no sprite; the first frame
  // places both axes regardless.
  const bool movedX = first || TruncInt(g.camX) != g.camOldX;
  const bool movedY = first || TruncInt(g.camY) != g.camOldY;
  if (!movedX && !movedY) return;
  for (int v = 1; v <= std::min(g.no_tunnels, kMaxSceneTunnels); ++v) {
    const int s = g.tunnelSprite[v];
    if (!ValidHandle(g.display, s)) continue;
    if (movedX) g.display.x[s] = g.camX + g.tunnelX[v];
    if (movedY) g.display.y[s] = g.camY + g.tunnelY[v];
  }
}

int TunnelViable(Game& g, int area, int createX, int createY) {
  if (area < 1 || area > 19) return 0;
  const int x = createX, y = createY;
  // The same limit as in PlaceHole, so the band refusals below concern wall holes, while tests
  // without it also bar floor holes.
  const bool band = y < g.mapHorizon[area] + kBandDepth;
  bool refused = false;
  switch (area) {
    case 1: case 2: case 3: case 4: refused = band && BetweenInclusive(x, 1101, 1299); break;
    case 5: refused = band && x >= 610; break;
    case 6: refused = (band && BetweenInclusive(x, 501, 709)) || (y < 290 && (x < 240 || x > 780)); break;
    case 7:
      // Leaves wall openings at x 530 to 810, 980 to 1140 and 1240 to 1330.
      refused = band && (x < 530 || BetweenInclusive(x, 811, 979) || BetweenInclusive(x, 1141, 1239) ||
                         x > 1330);
      break;
    case 8: refused = band && x > 675; break;
    case 9:
      refused = (band && (x < 315 || BetweenInclusive(x, 411, 569) || x > 800)) || (x > 800 && y < 255);
      break;
    case 11: case 14: case 15: refused = band; break;
    case 12:
      refused = band && (BetweenInclusive(x, 81, 279) || BetweenInclusive(x, 476, 579) ||
                         BetweenInclusive(x, 921, 1124) || BetweenInclusive(x, 1476, 1689));
      break;
    case 13: refused = band || (x >= 290 && x <= 955 && y <= 425); break;
    case 16: refused = band && !((x >= 490 && x <= 750) || x >= 900); break;
    default: refused = true; break;  // the Workshop, the Suburbs, the High Street, the Bedroom
  }
  return refused ? 0 : 1;
}

void TunnelEntry(Game& g, int p) {
  if (!ScenePlayer(g, p)) return;
  const int a = g.pAnim[p];
  if (g.gotim <= 20 || g.no_tunnels <= 0 || g.matchPromo != 0) return;
  if (a != kAnimWalking && a != kAnimCarrying && a != kAnimCrawling) return;
  for (int v = 1; v <= std::min(g.no_tunnels, kMaxSceneTunnels); ++v) {
    const int far = g.tunnelDestination[v];
    // Both ends must be finished; the far stage comes from the stock.
    if (g.tunnelStage[v] != kLastTunnelStage || !StockEnd(g, far) ||
        g.stock_tunnelStage[far] != kLastTunnelStage) {
      continue;
    }
    const int id = g.tunnelStockID[v];
    const bool wall = StockEnd(g, id) && g.stock_tunnelType[id] == kWallHole;
    const double dx = g.pX[p] - g.tunnelX[v];
    bool enters;
    if (wall) {
      // Facing is ignored at a wall; the push must exceed 10, so exactly 10 does not enter.
      enters = std::abs(dx) <= 30 && g.pGround[p] <= g.arenaHorizon && g.pFrictionY[p] > 10;
    } else {
      // Strict comparisons mean a player exactly over the hole faces it neither way. For a hole at
      // x 500, one at 480 facing right may enter, one at 520 may not.
      const bool facing = (g.pDir[p] > 0 && g.tunnelX[v] > g.pX[p]) || (g.pDir[p] < 0 && g.tunnelX[v] < g.pX[p]);
      enters = std::abs(dx) <= 25 && std::abs(g.pGround[p] - g.tunnelY[v]) <= 10 && facing;
    }
    if (!enters) continue;
    ChangeAnim(g, p, kAnimIntoTunnel);
    // Carries the far end's stock id as an offset. The loop runs on, so with two holes in reach
    // the later slot's value remains.
    g.tunnelGo = kGoTunnel + far;
  }
}
