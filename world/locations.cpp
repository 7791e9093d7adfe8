#include "world/locations.h"

#include <string>

#include "characters/depth_sort.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/trace.h"
#include "world/cells.h"
#include "world/exits.h"
#include "world/art/location_art.h"
#include "world/wall_blocks.h"

namespace {

constexpr int kLowerRowY = 302;
constexpr double kShowerX = 148, kShowerY = 190, kNetX = 624, kNetY = 60;

bool CellBlock(int location) { return location >= kNorthBlock && location <= kLastBlock; }

// The two-digit number of a cell as its door label shows it.
std::string CellNumber(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// Writes a cell's number plate: the row's label part becomes a text field showing `text`.
void SetLabel(Game& g, int row, int n, const std::string& text) {
  const int label = ChildPart(g, row, "Label" + CellNumber(n));
  StyleCellLabel(g.display, label);
  DisplaySetText(g.display, label, text);
}

// The cell rows with their labels, end walls and doors, and the doors' starting closure.
void BuildCells(Game& g, int location) {
  g.gUpperCells = AddSprite(g, "UpperCells");
  LogEntity(g, g.gUpperCells, 260 * 1000.0);
  SetPosition(g, g.gUpperCells, g.camX, g.camY);
  g.gLowerCells = AddSprite(g, "LowerCells");
  LogEntity(g, g.gLowerCells, 510 * 1000.0);
  SetPosition(g, g.gLowerCells, g.camX, g.camY + kLowerRowY);

  SetVisible(g, ChildPart(g, g.gUpperCells, "LeftWall"), location == kWestBlock);
  SetVisible(g, ChildPart(g, g.gUpperCells, "RightWall"), location == kEastBlock);

  static const char* const kBlockWord[5] = {"", "North", "East", "South", "West"};
  for (int n = 1; n <= kMaxCells; ++n) {
    SetLabel(g, n <= 6 ? g.gUpperCells : g.gLowerCells, n,
             std::string(kBlockWord[location]) + " " + CellNumber(n));
  }

  g.no_cells = kMaxCells;
  MeasureCells(g);
  const bool day = g.optWakeTime <= g.gamHours && g.gamHours < g.optBedTime;
  for (int n = 1; n <= kMaxCells; ++n) {
    g.cellLocked[n] = 100;
    g.cellLockSpeed[n] = day ? -100 : 0;
    g.cellShakeY[n] = g.cellShakeTY[n] = g.cellShakeSpeed[n] = 0;
    g.cellSprite[n] = ChildPart(g, n <= 6 ? g.gUpperCells : g.gLowerCells, "Door" + CellNumber(n));
  }
  g.cellLocked[0] = 0;
  ManageCells(g);
}

}  // namespace

void LoadWorld(Game& g) {
  // A stored location outside the table would index past it: such a scene opens in the hall.
  if (g.gamLocation < 1 || g.gamLocation > kMaxLocations) g.gamLocation = kMainHall;
  const int location = g.gamLocation;
  Trace(g, "Loading scene " + std::to_string(location));

  g.gBGClip = AddSprite(g, "BGClip");
  LogEntity(g, g.gBGClip, 1);
  SetFrame(g, g.gBGClip, location);

  g.arenaWidth = g.mapWidth[location];
  g.arenaHeight = g.mapHeight[location];
  g.arenaHorizon = g.mapHorizon[location];
  if (g.arenaHeight < g.screenHeight) g.arenaHeight = g.screenHeight;

  // The upper clamps come first, so a place narrower than the screen ends flush with its east edge.
  double camX = g.gamCamX, camY = g.gamCamY;
  if (camX > 0) camX = 0;
  if (camY > 0) camY = 0;
  if (camX < g.screenWidth - g.arenaWidth) camX = g.screenWidth - g.arenaWidth;
  if (camY < g.screenHeight - g.arenaHeight) camY = g.screenHeight - g.arenaHeight;
  g.camX = camX;
  g.camY = camY;
  g.camTX = g.camOldX = static_cast<int>(camX);
  g.camTY = g.camOldY = static_cast<int>(camY);
  SetPosition(g, g.gBGClip, g.camX, g.camY);

  g.no_cells = 0;
  if (CellBlock(location)) BuildCells(g, location);

  if (location == kBathroom) {
    g.gShower = AddSprite(g, "ShowerWater");
    LogEntity(g, g.gShower, 215 * 1000.0);
    SetPosition(g, g.gShower, g.camX + kShowerX, g.camY + kShowerY);
  }

  g.no_cages = 0;
  if (location == kYard) {
    g.gBasket = AddSprite(g, "BasketballNet");
    LogEntity(g, g.gBasket, 240 * 1000.0);
    SetPosition(g, g.gBasket, g.camX + kNetX, g.camY + kNetY);
    SetFrame(g, g.gBasket, 1);
    BuildCage(g);
  }

  MeasureBlocks(g);
  MeasureDoors(g);
}

void RemoveWorld(Game& g) {
  const int location = g.gamLocation;
  Trace(g, "Removing background " + std::to_string(location));
  RemoveSprite(g, g.gBGClip);
  g.gBGClip = 0;
  if (CellBlock(location)) {
    RemoveSprite(g, g.gUpperCells);
    RemoveSprite(g, g.gLowerCells);
    g.gUpperCells = g.gLowerCells = 0;
    // The door sprites went with their rows; a stale handle could name a later sprite.
    g.cellSprite.fill(0);
  }
  if (g.no_cages > 0) {
    for (int n = 1; n <= kMaxCagePieces; ++n) {
      RemoveSprite(g, g.cage[n]);
      g.cage[n] = 0;
    }
  }
  if (location == kBathroom) {
    RemoveSprite(g, g.gShower);
    g.gShower = 0;
  }
  if (location == kYard) {
    RemoveSprite(g, g.gBasket);
    g.gBasket = 0;
  }
}
