/*
 * Checks both directions of the copy by setting roster rows or slot fields by hand, calling
 * LoadPlayer or PreservePlayer, and reading the other side. Load dresses a character and fills a
 * slot; PreserveTest starts with character 2 already loaded in slot 2, so its tests change the
 * slot and read the roster. Tests built on case tables reuse one Game for all their rows, so a row
 * starts from what the row before it left behind.
 */
#include "players/player_load.h"

#include <gtest/gtest.h>

#include "characters/cast_file.h"
#include "characters/figure_test_fixture.h"
#include "players/art/player_art.h"
#include "shell/display_objects.h"

namespace {

struct PlayerLoadTest : FigureTest {
  void SetUp() override {
    FigureTest::SetUp();
    RegisterPlayerArt(g.assets);
  }
  // Character `chr` dressed plainly, standing at (x, y) in the scene, loaded into `slot`.
  void Load(int slot, int chr) {
    // The place comes from charX and charY, which the test sets beforehand; no position is passed
    // in here.
    DressPlainly(chr);
    g.pChar[slot] = chr;
    g.no_plays = std::max(g.no_plays, slot);
    LoadPlayer(g, slot);
  }
};

TEST_F(PlayerLoadTest, LoadingMakesTheDressedFigureInItsPoseAndDepth) {
  DressPlainly(2);
  g.charName[2] = "Second";
  g.charRole[2] = 3;
  g.charX[2] = 120;
  g.charY[2] = 340;
  g.charDir[2] = -1;
  g.charAnimFrame[2] = 650;
  // The bicep has to take its 30 from this row, while the hips' 4 has to lose to the resting
  // height of -85.
  g.frameA[650][kRightBicep] = 30;
  g.frameY[650][kHips] = 4;
  // Only the row of costume 3 changes, so the body clip checked below also shows that role 3
  // picked its own costume.
  g.charLimb[2][3][kBody] = 7;
  g.no_plays = 2;
  g.pChar[2] = 2;
  const size_t entries = g.unsortedEntities.size();
  LoadPlayer(g, 2);

  EXPECT_EQ(platform.traces.back(), "Loading Second as 2 of 2 (Role #3)");
  EXPECT_EQ(g.pCostume[2], 3);
  EXPECT_EQ(g.pDir[2], -1);
  EXPECT_EQ(g.pZ[2], 340);
  EXPECT_EQ(g.pGround[2], 340);
  // 340 less an optOffsetY of 40: the target is the player's own place, so there is nowhere to
  // walk yet.
  EXPECT_EQ(g.pTY[2], 300);
  EXPECT_EQ(g.pActive[2], 100);
  EXPECT_EQ(g.pBreatheSpeed[2], 20);
  EXPECT_EQ(g.pOffsetY[2], -85);
  EXPECT_EQ(g.pOldEyes[2], -1);
  EXPECT_EQ(g.pOldAgenda[2], -1);
  EXPECT_DOUBLE_EQ(g.pLimbA[2][kRightBicep], 30);
  EXPECT_DOUBLE_EQ(g.pLimbY[2][kHips], -85) << "the hips start at the resting height";
  // 13 limbs and the shadow; no label without multiplayer.
  EXPECT_EQ(g.unsortedEntities.size(), entries + 14);
  EXPECT_EQ(ClipOf(g.pLimb[2][kBody]), "Body34");
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    const DepthEntry& e = g.unsortedEntities[g.pLimbID[2][limb]];
    EXPECT_EQ(e.sprite, g.pLimb[2][limb]);
    // The figure's depth of 340 times 1000, plus the limb's place in the draw order.
    EXPECT_EQ(e.displayZ, 340000 + g.limbZ[limb]);
    EXPECT_EQ(g.pLimbOldFrame[2][limb], -1);
    EXPECT_EQ(g.pLimbAlpha[2][limb], 1);
  }
  // The loop stops at limb 13; slot 31, the last, shows that the whole row was filled.
  EXPECT_EQ(g.pLimbAlpha[2][31], 1);
}

TEST_F(PlayerLoadTest, TeamsAreTheSlotTheGangOrTheWardens) {
  // The row with role 3 and gang 4 fixes the order of the tests in TeamOf: a warden's 100 wins
  // over the gang's 104.
  struct Case { int role, gang, team; } cases[] = {{1, 0, 2}, {2, 0, 2}, {1, 4, 104}, {3, 4, 100}, {3, 0, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role * 10 + c.gang);
    DressPlainly(2);
    g.charRole[2] = c.role;
    g.charGang[2] = c.gang;
    g.pChar[2] = 2;
    g.no_plays = 2;
    LoadPlayer(g, 2);
    EXPECT_EQ(g.pTeam[2], c.team);
  }
}

TEST_F(PlayerLoadTest, SlotZeroIsDataOnlyAndNeverTheUsersPlayer) {
  DressPlainly(5);
  g.editChar = 5;
  g.gamChar = 5;
  g.charX[5] = 77;
  g.charBlood[5] = 2;
  const size_t entries = g.unsortedEntities.size();
  const int live = g.display.live;
  // A wrong number planted to be overwritten: slot 0 takes editChar and ignores what it held.
  g.pChar[0] = 99;
  LoadPlayer(g, 0);
  EXPECT_EQ(g.pChar[0], 5);
  EXPECT_EQ(g.pX[0], 77);
  EXPECT_EQ(g.pBlood[0], 2);
  EXPECT_EQ(g.unsortedEntities.size(), entries);
  EXPECT_EQ(g.display.live, live);
  for (int limb = 1; limb <= kNoLimbs; ++limb) EXPECT_EQ(g.pLimb[0][limb], 0);
  EXPECT_EQ(g.pShadow[0], 0);
  EXPECT_EQ(g.pLabelSprite[0], 0);
  Load(2, 5);
  EXPECT_EQ(g.matchPlayer, 2);
}

TEST_F(PlayerLoadTest, ShadowsAndLabelsFollowTheirOptions) {
  // The last row uses 2 because any value above 0 turns labels on.
  struct Case { int shadows, multiplayer; } cases[] = {{1, 0}, {0, 0}, {1, 1}, {0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shadows * 10 + c.multiplayer);
    g.optShadows = c.shadows;
    g.optMultiplayer = c.multiplayer;
    g.charY[3] = 300;
    Load(3, 3);
    const int shadow = g.pShadow[3], label = g.pLabelSprite[3];
    ASSERT_EQ(shadow != 0, c.shadows > 0);
    ASSERT_EQ(label != 0, c.multiplayer > 0);
    if (shadow) {
      EXPECT_EQ(ClipOf(shadow), "ShadowClip");
      EXPECT_EQ(g.unsortedEntities[g.pShadowID[3]].sprite, shadow);
      EXPECT_EQ(g.unsortedEntities[g.pShadowID[3]].displayZ, 103);
      EXPECT_DOUBLE_EQ(g.display.alpha[shadow], 0.2);
      EXPECT_EQ(g.display.blend[shadow], BlendMode::Multiply);
      EXPECT_DOUBLE_EQ(g.display.scaleX[shadow], g.pScale[3] / 100);
    }
    if (label) {
      EXPECT_EQ(ClipOf(label), "LabelClip");
      EXPECT_EQ(g.unsortedEntities[g.pLabelID[3]].displayZ, 299000);
      EXPECT_FALSE(g.display.visible[label]);
      EXPECT_DOUBLE_EQ(g.display.scaleX[label], 0.5);
      EXPECT_EQ(g.pLabel[3], 0);
    }
    // The next row's load zeroes these handles without removing the sprites, so they are taken off
    // here.
    RemoveSprite(g, shadow);
    RemoveSprite(g, label);
  }
  // Off the game screen there are neither.
  g.optMultiplayer = 1;
  // optMultiplayer stays on, so only the screen can explain the missing label.
  g.screen = kScreenCourt;
  Load(3, 3);
  EXPECT_EQ(g.pShadow[3], 0);
  EXPECT_EQ(g.pLabelSprite[3], 0);
}

TEST_F(PlayerLoadTest, ScreensTakeTheirOwnStartValues) {
  DressPlainly(4);
  g.charDead[4] = 1;
  g.charInjured[4] = 3;
  g.charBlind[4] = 40;
  g.charDizzy[4] = 30;
  g.charRole[4] = 1;
  g.gamChar = 4;
  // The court lifts death and blindness but not the injury; the editor lifts injury and blindness
  // but not death. In the court the user keeps role 1 because negTopic is not negative yet.
  struct Case { int screen, slot, role, dead, injured, blind; } cases[] = {
      {kScreenGame, 2, 1, 1, 3, 40},
      {kScreenCourt, 2, 1, 0, 3, 0},
      {kScreenEditor, 1, 1, 1, 0, 0},
      {kScreenEditor, 2, 2, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen * 10 + c.slot);
    g.screen = c.screen;
    g.pChar[c.slot] = 4;
    g.no_plays = 2;
    LoadPlayer(g, c.slot);
    EXPECT_EQ(g.pRole[c.slot], c.role);
    EXPECT_EQ(g.pCostume[c.slot], c.role);
    EXPECT_EQ(g.pDead[c.slot], c.dead);
    EXPECT_EQ(g.pInjured[c.slot], c.injured);
    EXPECT_EQ(g.pBlind[c.slot], c.blind);
    EXPECT_EQ(g.pDizzy[c.slot], c.blind ? 30 : 0);
  }
  // A new career's first sentencing tries the user as a civilian.
  g.screen = kScreenCourt;
  g.negTopic = -1;
  // Slot 2 still holds character 4, the user's, so negTopic alone turns role 1 into 2.
  LoadPlayer(g, 2);
  EXPECT_EQ(g.pRole[2], 2);

  // The pose editor lines its three figures up in the middle of the stage.
  g.screen = kScreenFramer;
  // Half of 600 is 300, so the figures stand at 300, 300 + 200 and 300 + 250; their y is 400 / 2 +
  // 100.
  g.screenWidth = 600;
  g.screenHeight = 400;
  g.no_plays = 3;
  for (int v = 1; v <= 3; ++v) Load(v, v);
  EXPECT_EQ(g.pX[1], 300);
  EXPECT_EQ(g.pX[2], 500);
  EXPECT_EQ(g.pX[3], 550);
  for (int v = 1; v <= 3; ++v) EXPECT_EQ(g.pY[v], 300);
  EXPECT_EQ(g.pDir[2], 1);
  EXPECT_EQ(g.pDir[3], -1);
}

TEST_F(PlayerLoadTest, LoadingForgetsTheAttackerOfTheLivingOnly) {
  DressPlainly(6);
  DressPlainly(7);
  g.charAttacker[6] = g.charAttacker[7] = 9;
  g.charDead[7] = 1;
  Load(2, 6);
  Load(3, 7);
  EXPECT_EQ(g.charAttacker[6], 0);
  EXPECT_EQ(g.charAttacker[7], 9);
}

TEST_F(PlayerLoadTest, DamagedRosterIndexesFallBackWhereTheyEnter) {
  DressPlainly(8);
  g.charStance[8] = 40;
  g.charWalk[8] = -2;
  g.charAttack[8][2] = 99;
  g.charCrush[8][5] = 14;
  g.charMove[8][3] = 500;
  g.charGroundMove[8][2][1] = 12;
  g.charCell[8] = 13;
  g.charBlood[8] = 9;
  g.charInjured[8] = 7;
  g.charAnim[8] = 250;
  g.charAnimFrame[8] = 999999;
  g.charHolding[8] = 100000;
  g.charCarrying[8] = -4;
  g.charSeat[8] = 5000;
  g.charPlatform[8] = 100 + 5000;
  g.charLimb[8][1][kHead] = 9999;
  Load(2, 8);
  // Read from the roster row, because the repair is written there and not only to the slot.
  EXPECT_EQ(g.charStance[8], 1);
  EXPECT_EQ(g.charWalk[8], 1);
  EXPECT_EQ(g.charAttack[8][2], 1);
  EXPECT_EQ(g.charCrush[8][5], 1);
  EXPECT_EQ(g.charMove[8][3], kNoMoveSlot);  // no move, never the first one
  EXPECT_EQ(g.charGroundMove[8][2][1], 0);
  EXPECT_EQ(g.charCell[8], 1);
  EXPECT_EQ(g.pBlood[2], 4);
  EXPECT_EQ(g.pInjured[2], 0);
  EXPECT_EQ(g.pAnim[2], 0);
  EXPECT_EQ(g.pAnimFrame[2], 1);
  EXPECT_EQ(g.charHolding[8], 0);
  EXPECT_EQ(g.charCarrying[8], 0);
  EXPECT_EQ(g.charSeat[8], 0);
  EXPECT_EQ(g.pPlatform[2], 0);
  EXPECT_NE(g.pLimb[2][kHead], 0);
  // A cage face and a real item are kept.
  g.charPlatform[8] = 22;
  Load(2, 8);
  EXPECT_EQ(g.pPlatform[2], 22);
  // Makes 50 the last valid stock item, so 150 sits on the edge of what is kept.
  g.iStock = 50;
  g.charPlatform[8] = 100 + 50;
  Load(2, 8);
  EXPECT_EQ(g.pPlatform[2], 150);
  // A character number out of the roster loads the editor's scratch character instead.
  g.pChar[2] = kMaxChars + 7;
  LoadPlayer(g, 2);
  EXPECT_EQ(g.pChar[2], 0);
}

struct PreserveTest : PlayerLoadTest {
  void SetUp() override {
    PlayerLoadTest::SetUp();
    g.gamLocation = 6;
    g.gamChar = 2;
    g.no_items = 3;
    // The index is the scene slot and the value its stock number. The two ranges don't overlap, so
    // storing the wrong one would show.
    g.iStockID = {0, 40, 41, 42};
    g.no_weaps = 2;
    g.weapStockID = {0, 70, 71};
    DressPlainly(2);
    g.charX[2] = 300;
    g.charY[2] = 330;
    Load(2, 2);
  }
};

TEST_F(PreserveTest, KeepsOnlyTheLastingAnimations) {
  // 99 and 103 sit next to the kept 98 and 104 and must still drop to 0.
  struct Case { int anim, kept; } cases[] = {
      {4, 4}, {6, 6}, {31, 31}, {41, 41}, {90, 90}, {94, 94}, {98, 98}, {104, 104},
      {35, 35}, {36, 35}, {37, 35}, {0, 0}, {10, 0}, {60, 0}, {99, 0}, {103, 0}, {210, 0}, {1005, 0}, {-1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anim);
    g.pAnim[2] = c.anim;
    g.pAnimFrame[2] = 321;
    PreservePlayer(g, 2);
    EXPECT_EQ(g.charAnim[2], c.kept);
    EXPECT_EQ(g.charAnimFrame[2], 321);
  }
}

TEST_F(PreserveTest, WritesThePlaceFromTheGroundAndHoldingsAsStockIds) {
  g.pX[2] = 410.5;
  g.pY[2] = 250;  // lifted on an item
  g.pGround[2] = 345;
  g.pDir[2] = -1;
  g.pHolding[2] = 2;
  g.pCarrying[2] = 1;
  g.pSeat[2] = 3;
  g.pPlatform[2] = 102;
  // The fractions are dropped on the way back, so 4321.75, 99.5 and 12.5 become 4321, 99 and 12.
  g.pHealth[2] = 4321.75;
  g.pMind[2] = 99.5;
  g.pDT[2] = 12.5;
  g.pBlind[2] = 7;
  g.pDizzy[2] = 8;
  g.pBlood[2] = 3;
  g.pInjured[2] = 2;
  g.pMental[2] = 40;
  g.pToiletTim[2] = -120;
  PreservePlayer(g, 2);
  EXPECT_EQ(g.charLocation[2], 6);
  EXPECT_EQ(g.charX[2], 410.5);
  EXPECT_EQ(g.charY[2], 345) << "the ground line, not the feet";
  EXPECT_EQ(g.charDir[2], -1);
  EXPECT_EQ(g.charHolding[2], 71);
  EXPECT_EQ(g.charCarrying[2], 40);
  EXPECT_EQ(g.charSeat[2], 42);
  EXPECT_EQ(g.charPlatform[2], 141);
  EXPECT_EQ(g.charHealth[2], 4321);
  EXPECT_EQ(g.charMind[2], 99);
  EXPECT_EQ(g.charDT[2], 12);
  EXPECT_EQ(g.charBlind[2], 7);
  EXPECT_EQ(g.charDizzy[2], 8);
  EXPECT_EQ(g.charBlood[2], 3);
  EXPECT_EQ(g.charInjured[2], 2);
  EXPECT_EQ(g.charMental[2], 40);
  EXPECT_EQ(g.charToiletTim[2], -120);

  // Loaded again, the character stands on the ground where it was.
  g.iStock = 100;
  // Item 41 has to be within iStock, or the load would drop platform 141 to 0.
  LoadPlayer(g, 2);
  EXPECT_EQ(g.pX[2], 410.5);
  EXPECT_EQ(g.pY[2], 345);
  EXPECT_EQ(g.pDir[2], -1);
  EXPECT_EQ(g.pPlatform[2], 141) << "the roster form, until the objects are restored";
  EXPECT_EQ(g.pHealth[2], 4321);
  EXPECT_EQ(g.pToiletTim[2], -120);

  // Nothing held, the floor and a cage face go back as they are.
  g.pHolding[2] = g.pCarrying[2] = g.pSeat[2] = 0;
  // Neither number is above kItemPlatform, so both are stored as they are, with no stock lookup.
  for (int platform : {0, 13}) {
    g.pPlatform[2] = platform;
    PreservePlayer(g, 2);
    EXPECT_EQ(g.charPlatform[2], platform);
    EXPECT_EQ(g.charHolding[2], 0);
    EXPECT_EQ(g.charCarrying[2], 0);
    EXPECT_EQ(g.charSeat[2], 0);
  }
}

TEST_F(PreserveTest, OnlyTheUserKeepsAToiletUrgeAndTheHospitalDropsItsVisits) {
  Load(3, 3);
  // Character 3 is not gamChar, which is 2 here, so its timer is cleared; the user's own would be
  // kept.
  g.pToiletTim[3] = 200;
  g.charPromo[3] = 141;
  PreservePlayer(g, 3);
  EXPECT_EQ(g.charToiletTim[3], 0);
  EXPECT_EQ(g.charPromo[3], 141);
  g.gamLocation = 11;
  PreservePlayer(g, 3);
  EXPECT_EQ(g.charPromo[3], 0);
  // One past the range of cleared promos, so it has to survive even in the hospital.
  g.charPromo[3] = 143;
  PreservePlayer(g, 3);
  EXPECT_EQ(g.charPromo[3], 143);
}

}  // namespace
