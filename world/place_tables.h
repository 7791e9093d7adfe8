// The current scene's place: its scenery sprites, wall blocks, exit zones and cells.
#pragma once

#include <array>
#include <string>

constexpr int kMaxBlocks = 19;    // wall blocks of one place
constexpr int kMaxDoors = 7;      // exit zones of one place
constexpr int kMaxCells = 12;     // cells of a block
constexpr int kMaxCagePieces = 3;  // the yard cage: left side, right side, front fence

struct PlaceTables {
  int gBGClip = 0;
  // Scenery sprites, 0 while the place has none. World positions: both cell rows at x 0, the
  // upper row at y 0, the lower at y 302; the shower water at (148, 190); the net at (624, 60).
  int gUpperCells = 0, gLowerCells = 0, gShower = 0, gBasket = 0;

  // Wall blocks 1..no_blocks: corner c 1 north-east, 2 south-east, 3 south-west, 4 north-west.
  int no_blocks = 0;
  std::array<std::array<int, 5>, kMaxBlocks + 1> blockX{}, blockY{};

  // Exit zones 1..no_doors: edges (inclusive), destination, arrival point, facing (0 kept) and
  // the sound of leaving.
  int no_doors = 0;
  std::array<double, kMaxDoors + 1> doorWest{}, doorEast{}, doorNorth{}, doorSouth{};
  std::array<int, kMaxDoors + 1> doorDestination{}, doorDestinDir{};
  std::array<double, kMaxDoors + 1> doorDestinX{}, doorDestinY{};
  std::array<std::string, kMaxDoors + 1> doorSound{};

  // Cells 1..no_cells: half width and half depth, door sprite (a child part of a cell row),
  // closure 0 open .. 100 shut and its speed, and the door's vertical shake. Slot 0 stays open.
  int cellWidth = 150, cellHeight = 55;
  std::array<int, kMaxCells + 1> cellSprite{}, cellLocked{}, cellLockSpeed{};
  std::array<double, kMaxCells + 1> cellShakeY{}, cellShakeTY{}, cellShakeSpeed{};

  // Cage pieces 1..no_cages: sprite, rest position, shake offsets, their targets and last values.
  std::array<int, kMaxCagePieces + 1> cage{};
  std::array<int, kMaxCagePieces + 1> cageX{0, 303, 1383, 843}, cageY{0, 273, 273, 502};
  std::array<int, kMaxCagePieces + 1> cageShakeX{}, cageShakeY{}, cageShakeOldX{}, cageShakeOldY{};
  std::array<double, kMaxCagePieces + 1> cageShakeTX{}, cageShakeTY{};
};
