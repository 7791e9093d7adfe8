// The world's tables that the shell reads, and the tunnel stock.
#pragma once

#include <array>

// Room for tunnel ends: a new pair needs a location holding fewer than 10 ends, so the 15
// locations where digging is allowed can never hold more than 150 pairs.
constexpr int kMaxTunnelEnds = 400;
// PlatformCode: what a player stands on. 0 the floor; the yard cage's faces 11..13 inside and
// 21..23 outside (any test of a face takes 11..24); 100 + n scene item n.
constexpr int kFirstCageFace = 11, kLastCageFace = 24;
constexpr int kItemPlatform = 100;
// Whether platform code `code` is one of the yard cage's faces.
constexpr bool CageFace(int code) { return code >= kFirstCageFace && code <= kLastCageFace; }
// A scene shows every end of its place, however many far ends have been dug into it.
constexpr int kMaxSceneTunnels = kMaxTunnelEnds;
// A new pair is dug only while the place shows fewer ends than this.
constexpr int kMaxDugTunnels = 10;
constexpr int kLastTunnelStage = 7;  // dug through: the pair can be travelled

struct WorldTables {
  // The camera offset: world positions are drawn at the offset plus the position.
  double camX = 0, camY = 0;
  // The player slot the camera follows, a temporary focus and the frames left of it.
  int camFoc = 1, camTempFoc = 0, camTempTim = 0;
  // This frame's target offsets, and the offsets before this frame's move.
  int camTX = 0, camTY = 0, camOldX = 0, camOldY = 0;
  // The day-night overlay: opacity now and for the present hour, tint, fade step and sprite.
  double lightAlpha = 0, lightTarget = 0;
  double lightR = 0.2, lightG = 0.25, lightB = 0.3, lightSpeed = 0.0025;
  int gLighting = 0;
  // The cells (12 in the blocks), cage pieces (3 in the yard) and tunnels of the scene.
  int no_cells = 0, no_cages = 0, no_tunnels = 0;
  int tunnelGo = 0;  // a tunnel journey pending: 100 + the far end's stock id, 0 none
  // The scene's tunnel ends 1..no_tunnels: the stock entry each shows and its sprite, copies of
  // its position and stage, and the stock id of its far end.
  std::array<int, kMaxSceneTunnels + 1> tunnelStockID{}, tunnelSprite{};
  std::array<int, kMaxSceneTunnels + 1> tunnelX{}, tunnelY{}, tunnelStage{}, tunnelDestination{};
  // The centre of each cell 1..12 of a block, the same in all four blocks: two rows of six,
  // the back row's centre at y 210 and the front row's at y 555.
  std::array<int, 13> cellX{0, 184, 504, 824, 1576, 1896, 2216, 184, 504, 824, 1576, 1896, 2216};
  std::array<int, 13> cellY{0, 210, 210, 210, 210, 210, 210, 555, 555, 555, 555, 555, 555};
};

// The tunnel stock: one record per tunnel end, by stock id 1..tunnelStock. Ends come in pairs
// that point at each other and share one dig stage.
struct TunnelTables {
  int tunnelStock = 0;
  std::array<int, kMaxTunnelEnds + 1> stock_tunnelLocation{};     // LocationCode 1..19
  std::array<int, kMaxTunnelEnds + 1> stock_tunnelType{};         // 0 floor hole, 1 back-wall hole
  std::array<int, kMaxTunnelEnds + 1> stock_tunnelX{}, stock_tunnelY{};
  std::array<int, kMaxTunnelEnds + 1> stock_tunnelStage{};        // 1..7, 7 dug through
  std::array<int, kMaxTunnelEnds + 1> stock_tunnelDestination{};  // stock id of the other end
};
