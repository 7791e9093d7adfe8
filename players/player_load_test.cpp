#include "players/player_load.h"

#include <gtest/gtest.h>

#include "characters/figure_test_fixture.h"

namespace {

using PlayerLoadTest = FigureTest;

TEST_F(PlayerLoadTest, LoadingMakesTheDressedFigureInItsPoseAndDepth) {
  DressPlainly(2);
  g.charName[2] = "Second";
  g.charRole[2] = 3;
  g.charX[2] = 120;
  g.charY[2] = 340;
  g.charDir[2] = -1;
  g.charAnimFrame[2] = 650;
  g.frameA[650][kRightBicep] = 30;
  g.frameY[650][kHips] = 4;
  g.charLimb[2][3][kBody] = 7;
  g.no_plays = 2;
  g.pChar[2] = 2;
  const size_t entries = g.unsortedEntities.size();
  LoadPlayer(g, 2);

  EXPECT_EQ(platform.traces.back(), "Loading Second as 2 of 2 (Role #3)");
  EXPECT_EQ(g.pCostume[2], 3);
  EXPECT_EQ(g.pDir[2], -1);
  EXPECT_EQ(g.pZ[2], 340);
  EXPECT_EQ(g.pActive[2], 100);
  EXPECT_EQ(g.pBreatheSpeed[2], 20);
  EXPECT_EQ(g.pOffsetY[2], -85);
  EXPECT_EQ(g.pOldEyes[2], -1);
  EXPECT_DOUBLE_EQ(g.pLimbA[2][kRightBicep], 30);
  EXPECT_DOUBLE_EQ(g.pLimbY[2][kHips], -81);
  EXPECT_EQ(g.unsortedEntities.size(), entries + 13);
  EXPECT_EQ(ClipOf(g.pLimb[2][kBody]), "Body34");
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    const DepthEntry& e = g.unsortedEntities[g.pLimbID[2][limb]];
    EXPECT_EQ(e.sprite, g.pLimb[2][limb]);
    EXPECT_EQ(e.displayZ, 340000 + g.limbZ[limb]);
    EXPECT_EQ(g.pLimbOldFrame[2][limb], -1);
    EXPECT_EQ(g.pLimbAlpha[2][limb], 1);
  }
  EXPECT_EQ(g.pLimbAlpha[2][31], 1);
}

}  // namespace
