// A game scene's place on the headless platform: the location table, the sounds and the
// scenery entries with the child parts the scene build looks up.
#pragma once

#include <cstdio>

#include <string>

#include "platform/headless/game_fixture.h"
#include "shell/location_table.h"
#include "shell/sound.h"
#include "world/locations.h"

struct PlaceTest : GameTest {
  void SetUp() override {
    LoadLocations(g);
    LoadSounds(g);
    g.screenWidth = 600;
    g.screenHeight = 400;
    RegisterAsset(g.assets, Row("UpperCells", 1, "LeftWall", "RightWall"));
    RegisterAsset(g.assets, Row("LowerCells", 7, "", ""));
    for (const char* name : {"ShowerWater", "BasketballNet", "CageSide", "CageFront"}) {
      RegisterAsset(g.assets, PictureAsset(name, AssetKind::Clip, 4, 50, 50, 0, 0, nullptr));
    }
    RegisterAsset(g.assets, PictureAsset("BGClip", AssetKind::Clip, 20, 2400, 600, 0, 0, nullptr));
  }

  // A cell row with its doors at the shut rest position, labels and end walls.
  static AssetEntry Row(const std::string& name, int first, const char* left, const char* right) {
    AssetEntry e = PictureAsset(name, AssetKind::Clip, 1, 2400, 300, 0, 0, nullptr);
    for (int n = first; n < first + 6; ++n) {
      char num[12];
      std::snprintf(num, sizeof num, "%02d", n);
      e.parts.push_back({std::string("Door") + num, "", 100.0 * n, 49});
      e.parts.push_back({std::string("Label") + num, "", 100.0 * n, 20});
    }
    if (*left) e.parts.push_back({left, "", 0, 0});
    if (*right) e.parts.push_back({right, "", 2400, 0});
    return e;
  }

  // Builds the scene of `location` at `hours` o'clock.
  void Enter(int location, int hours = 12) {
    g.gamLocation = location;
    g.gamHours = hours;
    g.gotim = 0;
    LoadWorld(g);
  }
};
