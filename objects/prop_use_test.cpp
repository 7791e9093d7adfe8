#include "animation/object_calls.h"

#include <gtest/gtest.h>

#include "characters/roster.h"
#include "objects/effects.h"
#include "objects/object_scene_fixture.h"
#include "objects/scene_weapons.h"

namespace {

// Player 1 is the user's, holding one object mid-gesture at half health and half morale.
struct PropUseTest : ObjectSceneTest {
  void SetUp() override {
    ObjectSceneTest::SetUp();
    Player(1, 400, 330);
    g.gamChar = 1;
    g.matchPlayer = 1;
    g.gamMission = 0;
    for (int s = 1; s <= 4; ++s) g.charStat[1][s] = 70;
    g.no_spurts = 30;
    g.no_pools = 10;
    LoadSpurts(g);
    LoadPools(g);
  }
  // Player 1 holds a new object of `type`, `frame` frames into a taunt with `left` frames to go.
  int Hold(int type, int frame = 10, int left = 20) {
    StockWeapon(type, 400, 330);
    g.stock_weapHolder[g.weapStock] = 1;
    g.charHolding[1] = g.weapStock;
    Load();
    g.pHealth[1] = g.pMind[1] = 5000;
    g.pHP[1] = 300;
    g.pTauntTim[1] = frame;
    g.pTaunt[1] = left;
    g.pDizzy[1] = 0;
    return g.pHolding[1];
  }
};

// One frame of each use against the gains of its row: health, balance and morale.
TEST_F(PropUseTest, EachUseGainsWhatItsRowSays) {
  struct Case {
    const char* use;
    int type, pose;
    double health, balance, mind;
  } const cases[] = {
      {"greeting with a book", kWeapBook, 1040, 0, 0, 5},
      {"a microphone in any pose", kWeapMicrophone, 1, 0, 0, 2},
      {"the guitar", kWeapGuitar, 494, 0, 0, 3},
      {"a sandwich", kWeapSandwich, 1070, 10, 5, 6},
      {"an apple", kWeapApple, 1071, 10, 5, 3},
      {"chocolate", kWeapChocolate, 1070, 5, 2, 10},
      {"water", kWeapWaterBottle, 979, 10, 5, 3},
      {"beer", kWeapBeerBottle, 979, -5, -1, 15},
      {"soda", kWeapSoda, 979, 5, 5, 10},
      {"a cigarette", kWeapCigarette, 1023, -5, 0, 15},
      {"the syringe", kWeapSyringe, 1337, 25, 5, 25},
      {"the medical kit", kWeapMedicalKit, 752, 100, 10, 1},
      {"a book standing idle", kWeapBook, 1055, 0, 0, 3},
      {"the tablet standing idle", kWeapTablet, 1083, 0, 0, 4},
      {"a broom", kWeapBroom, 1059, -1, 0, -1},
      {"the dumbbell", kWeapDumbbell, 1061, -1, 0, 2},
      {"a trophy", kWeapTrophy, 1004, 0, 0, 2},
      {"a book in the wrong pose", kWeapBook, 1070, 0, 0, 0},
      {"a cigarette not at the lips", kWeapCigarette, 1055, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const int w = Hold(c.type);
    PropEffects(g, 1, c.pose, w);
    EXPECT_DOUBLE_EQ(g.pHealth[1], 5000 + c.health) << c.use;
    EXPECT_DOUBLE_EQ(g.pHP[1], 300 + c.balance) << c.use;
    EXPECT_DOUBLE_EQ(g.pMind[1], 5000 + c.mind) << c.use;
  }
}

// Nothing happens in a taunt's first three frames, the syringe and the kit wait for the fifth,
// and a call without an object only greets.
TEST_F(PropUseTest, EffectsStartOnTheirFrameAndAnEmptyHandOnlyGreets) {
  struct Case {
    int type, pose, frame;
    bool acts;
  } const cases[] = {
      {kWeapSandwich, 1070, 3, false}, {kWeapSandwich, 1070, 4, true}, {kWeapSyringe, 1338, 4, false},
      {kWeapSyringe, 1338, 5, true},   {kWeapMedicalKit, 750, 4, false}, {kWeapMedicalKit, 750, 5, true},
  };
  for (const Case& c : cases) {
    const int w = Hold(c.type, c.frame);
    PropEffects(g, 1, c.pose, w);
    EXPECT_EQ(g.pHealth[1] > 5000, c.acts) << "type " << c.type << " frame " << c.frame;
  }
  Hold(kWeapSandwich);
  PropEffects(g, 1, 1070, 0);
  EXPECT_DOUBLE_EQ(g.pHealth[1], 5000) << "no food in hand";
  PropEffects(g, 1, 1040, 0);
  EXPECT_DOUBLE_EQ(g.pMind[1], 5005) << "the greeting needs no object";
}

// Full health on food or drink halves health and morale and starts ten frames of vomiting.
TEST_F(PropUseTest, FillingUpToFullHealthBringsItBackUp) {
  for (const int type : {kWeapPizza, kWeapWaterBottle}) {
    const int w = Hold(type);
    g.pHealth[1] = 9995;
    g.charStat[1][kStatReputation] = 70;
    PropEffects(g, 1, type == kWeapPizza ? 1070 : 979, w);
    EXPECT_DOUBLE_EQ(g.pHealth[1], 5000) << type;
    EXPECT_EQ(g.pPukeTim[1], 10);
    EXPECT_LT(g.pMind[1], 2600);
    EXPECT_EQ(g.charStat[1][kStatReputation], 69);
  }
}

// Food, drink and cures run out and leave the hand: food and drink end the taunt that frame, a
// cure the frame after; a used-up cure heals the injury, and only then.
TEST_F(PropUseTest, ConsumablesRunOutAndCuresHealOnTheirLastUse) {
  struct Case {
    int type, pose, endsAt;
  } const cases[] = {{kWeapBanana, 1070, 0}, {kWeapBeerBottle, 979, 0}, {kWeapCigarette, 1023, 0},
                     {kWeapSyringe, 1339, 1}, {kWeapMedicalKit, 754, 1}};
  for (const Case& c : cases) {
    const int w = Hold(c.type);
    g.pInjured[1] = 2;
    int frames = 0;
    for (; frames < 20000 && g.pHolding[1] != 0; ++frames) {
      g.pTaunt[1] = 20;
      g.pDizzy[1] = 0;
      g.pHealth[1] = 5000;
      const bool cure = c.endsAt == 1;
      if (cure) { EXPECT_EQ(g.pInjured[1], 2) << "healed before it was used up"; }
      PropEffects(g, 1, c.pose, w);
    }
    ASSERT_EQ(g.pHolding[1], 0) << "type " << c.type << " never ran out";
    EXPECT_EQ(g.weapHolder[w], 0);
    EXPECT_EQ(g.pTaunt[1], c.endsAt) << "type " << c.type;
    if (c.endsAt == 1) {
      EXPECT_EQ(g.pInjured[1], 0) << "type " << c.type;
    }
  }
}

// Sweeping pays only the user's player; any player sweeping where it stands wears down the
// puddle ahead of it.
TEST_F(PropUseTest, OnlyTheUserEarnsBySweepingAndAnyoneSweepsPuddles) {
  for (const int sweeper : {1, 2}) {
    const int w = Hold(kWeapBroom);
    Player(2, 400, 330);
    g.pHolding[2] = w;
    CreatePool(g, 3, 1.0, 460, 330);  // a puddle of water 60 ahead
    const int bank = g.gamBank;
    for (int f = 0; f < 2000; ++f) {
      g.pTauntTim[sweeper] = 10;
      PropEffects(g, sweeper, 1059, w);
    }
    if (sweeper == 1) {
      EXPECT_GT(g.gamBank, bank);
    } else {
      EXPECT_EQ(g.gamBank, bank) << "a computer sweeper earns the user nothing";
    }
    int left = 0;
    for (int s = 1; s <= g.no_pools; ++s) left += g.poolState[s] == 1;
    EXPECT_EQ(left, 0) << "sweeper " << sweeper << " left the puddle";
  }
}

// Training that a mission asks for gives no morale, though the stat can still rise.
TEST_F(PropUseTest, AStatMissionTakesTheMoraleOutOfItsTraining) {
  struct Case {
    int type, pose, mission;
    double mind;
  } const cases[] = {{kWeapBook, 1055, 3, 0},
                     {kWeapBook, 1055, 2, 3},
                     {kWeapDumbbell, 1062, 2, 0},
                     {kWeapDumbbell, 1062, 3, 2}};
  for (const Case& c : cases) {
    const int w = Hold(c.type);
    g.gamMission = c.mission;
    PropEffects(g, 1, c.pose, w);
    EXPECT_DOUBLE_EQ(g.pMind[1], 5000 + c.mind) << "type " << c.type << " mission " << c.mission;
  }
  const int w = Hold(kWeapBook);
  g.gamMission = 3;
  for (int f = 0; f < 3000 && g.charStat[1][kStatIntelligence] == 70; ++f) PropEffects(g, 1, 1055, w);
  EXPECT_EQ(g.charStat[1][kStatIntelligence], 71);
}

}  // namespace
