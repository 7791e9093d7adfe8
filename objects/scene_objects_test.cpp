#include "objects/scene_objects.h"

#include <gtest/gtest.h>

#include "characters/depth_sort.h"
#include "shell/helpers.h"
#include "characters/started_cast_fixture.h"
#include "players/player_load.h"

namespace {

using SceneObjectsTest = StartedCastTest;

// Held objects come into the scene with their holder, and go back into the stock with the roster
// and the stock still agreeing.
TEST_F(SceneObjectsTest, HoldingsSurviveTheSceneAndWhatIsElsewhereIsLetGo) {
  ASSERT_TRUE(HoldingsAgree());
  g.screen = kScreenGame;
  g.gamLocation = 12;
  ClearDepthList(g);
  // Character 1 holds weapon 1 here; character 2 claims to hold weapon 2, which lies elsewhere.
  for (int c : {1, 2}) {
    g.charLocation[c] = 12;
    const int old = g.charHolding[c];
    if (old > 0) g.stock_weapHolder[old] = 0;
  }
  g.stock_weapHolder[1] = 1;
  g.charHolding[1] = 1;
  g.stock_weapY[1] = 300;
  g.stock_weapLocation[2] = 5;
  g.stock_weapHolder[2] = 0;
  g.charHolding[2] = 2;
  g.no_plays = 2;
  for (int v = 1; v <= 2; ++v) {
    g.pChar[v] = v;
    LoadPlayer(g, v);
  }
  LoadItems(g);
  LoadWeapons(g);
  RestoreItemInteraction(g);
  const int w = g.pHolding[1];
  ASSERT_GT(w, 0);
  EXPECT_EQ(g.weapStockID[w], 1);
  EXPECT_EQ(g.weapHolder[w], 1);
  EXPECT_EQ(g.pHolding[2], 0);
  EXPECT_EQ(g.charHolding[2], 0);

  g.pX[1] = 640;
  g.pGround[1] = 330;
  WeaponCycle(g);
  for (int n = 1; n <= g.no_weaps; ++n) PreserveWeapon(g, n);
  for (int v = 1; v <= 2; ++v) PreservePlayer(g, v);
  EXPECT_EQ(g.charHolding[1], 1);
  EXPECT_EQ(g.stock_weapHolder[1], 1);
  // A held object is written back where its holder's hand is.
  EXPECT_EQ(g.stock_weapX[1], Round(g.display.x[g.pLimb[1][kRightHand]] - g.camX));
  EXPECT_EQ(g.stock_weapLocation[1], 12);
  EXPECT_TRUE(HoldingsAgree());
}

}  // namespace
