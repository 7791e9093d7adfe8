// A figure on the headless platform for the renderer's and the dressing's tests: the limb table,
// a neutral pose library, plain test limb clips with every sub-part, and player 1 loaded from a
// plainly dressed character 1.
#pragma once

#include <string>

#include "characters/depth_sort.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "platform/headless/game_fixture.h"
#include "players/player_load.h"
#include "shell/screens.h"

// Every limb graphic as a clip of 12 frames holding its limb's sub-parts; the head also a face.
inline void RegisterPlainLimbClips(Game& g) {
  const char* parts[kLimbRows][6] = {
      {}, {"Pattern"}, {"Shirt"}, {"Hair", "Hat", "Beard", "Eyebrows", "Mouth", "Blood"}, {"Shorts"}, {"Shoe"}, {"Shorts"}, {"Shoe"},
      {"Sleeve"}, {"Sleeve"}, {"Glove"}, {"Sleeve"}, {"Sleeve"}, {"Glove"},
  };
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    for (const std::string& name : g.limbCostume[limb]) {
      if (name.empty()) continue;
      AssetEntry e;
      e.name = name;
      e.kind = AssetKind::Clip;
      e.frames = 12;
      for (const char* part : parts[limb]) {
        if (part) e.parts.push_back(AssetPart{part, "", 0, 0});
      }
      RegisterAsset(g.assets, e);
    }
  }
}

// Character chr in graphic 1 in every limb slot of every costume, sizes 100 percent, colours as
// drawn, every show flag set and no hair, headwear or beard.
inline void DressPlainly(Game& g, int chr) {
  g.charName[chr] = "Test Figure";
  g.charRole[chr] = 1;
  g.charDir[chr] = 1;
  g.charScale[chr].fill(100);
  for (int coz = 1; coz <= 3; ++coz) {
    for (int slot = 1; slot < kCostumeSlots; ++slot) {
      g.charLimb[chr][coz][slot] = slot == 14 || slot == 30 || slot == 31 ? 0 : 1;
      g.charR[chr][coz][slot] = g.charG[chr][coz][slot] = g.charB[chr][coz][slot] = 1;
    }
  }
}

struct FigureTest : GameTest {
  void SetUp() override {
    LoadLimbs(g);
    SizeFrames(g, kStartFrames);
    ClearDepthList(g);
    RegisterClips();
    g.screen = kScreenGame;
    DressPlainly(1);
    g.no_plays = 1;
    g.pChar[1] = 1;
    LoadPlayer(g, 1);
  }

  void RegisterClips() { RegisterPlainLimbClips(g); }
  void DressPlainly(int chr) { ::DressPlainly(g, chr); }

  int Limb(int limb) const { return g.pLimb[1][limb]; }
  std::string ClipOf(int sprite) const { return g.assets.entries[g.display.asset[sprite]].name; }
  double Key(int limb) const { return g.unsortedEntities[g.pLimbID[1][limb]].displayZ; }
};
