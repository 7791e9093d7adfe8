// A game scene's objects on the headless platform, for tests: the type tables, the object art's
// catalogue entries (so flames, screens and wheels exist as parts), an empty stock to fill by
// hand, and players placed where a test wants them.
#pragma once

#include <gtest/gtest.h>

#include "characters/depth_sort.h"
#include "objects/art/object_art.h"
#include "objects/item_stock.h"
#include "objects/scene_objects.h"
#include "objects/weapon_stock.h"
#include "platform/headless/game_fixture.h"
#include "shell/game.h"
#include "shell/location_table.h"
#include "shell/screens.h"

struct ObjectSceneTest : GameTest {
  void SetUp() override {
    g.rng.Seed(41);
    LoadLocations(g);
    LoadItemTypes(g);
    LoadWeaponTypes(g);
    RegisterItemArt(g.assets);
    RegisterWeaponArt(g.assets);
    RegisterEffectArt(g.assets);
    g.screen = kScreenGame;
    g.gamLocation = kMainHall;
    g.screenWidth = 900;
    g.screenHeight = 600;
    g.arenaHorizon = 200;
    g.arenaHeight = 400;
    g.gamHours = 10;
    g.iStock = 0;
    g.weapStock = 0;
    g.no_plays = 0;
    ClearDepthList(g);
  }

  // Adds a stock item of `type` at (x, y) in `location`; its stock id.
  int StockItem(int type, double x, double y, int location = kMainHall) {
    const int id = ++g.iStock;
    g.stock_iType[id] = type;
    g.stock_iLocation[id] = location;
    g.stock_iX[id] = x;
    g.stock_iY[id] = y;
    g.stock_iDir[id] = 1;
    g.stock_iColour[id] = g.stock_iBroken[id] = g.stock_iStacked[id] = g.stock_iFire[id] = 0;
    return id;
  }
  // Adds a stock weapon of `type` at (x, y) in `location`; its stock id.
  int StockWeapon(int type, double x, double y, int location = kMainHall) {
    const int id = ++g.weapStock;
    g.stock_weapType[id] = type;
    g.stock_weapLocation[id] = location;
    g.stock_weapX[id] = x;
    g.stock_weapY[id] = y;
    g.stock_weapDir[id] = 1;
    g.stock_weapColour[id] = g.stock_weapStacked[id] = g.stock_weapHolder[id] = 0;
    g.stock_weapWear[id] = g.stock_weapFire[id] = 0;
    return id;
  }
  // Puts player v (character v) idle at (x, ground), facing `dir`.
  void Player(int v, double x, double ground, int dir = 1) {
    g.no_plays = std::max(g.no_plays, v);
    g.pChar[v] = v;
    g.pX[v] = x;
    g.pY[v] = g.pGround[v] = g.pZ[v] = ground;
    g.pDir[v] = dir;
    g.pAnim[v] = 0;
    g.pControl[v] = 0;
    g.pRole[v] = kRoleInmate;
    g.pPlatform[v] = g.pCarrying[v] = g.pSeat[v] = g.pHolding[v] = 0;
    g.charLocation[v] = g.gamLocation;
    g.charX[v] = x;
    g.charY[v] = ground;
  }
  // Builds the scene's objects from the stock, as the scene set-up does.
  void Load() {
    LoadItems(g);
    LoadWeapons(g);
    RestoreItemInteraction(g);
  }
  void Cycle(int frames) {
    for (int n = 0; n < frames; ++n) {
      ItemCycle(g);
      ++g.gotim;
    }
  }
};
