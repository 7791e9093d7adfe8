#include "world/tunnels.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "animation/animation_step.h"
#include "characters/started_cast_fixture.h"
#include "platform/keys.h"
#include "players/input/input_events.h"
#include "world/art/tunnel_art.h"
#include "world/place_test_fixture.h"
#include "world/tunnel_stock.h"

namespace {

struct TunnelTest : PlaceTest {
  void SetUp() override {
    PlaceTest::SetUp();
    RegisterTunnelArt(g.assets);
    g.rng.Seed(3);
    Enter(kNorthBlock);
    LoadTunnels(g);
  }
  // The scene slot showing stock end `id`.
  int Slot(int id) const {
    for (int v = 1; v <= g.no_tunnels; ++v) {
      if (g.tunnelStockID[v] == id) return v;
    }
    return 0;
  }
  // A user's player standing at (x, y) in the scene, walking, facing `dir`.
  int Walker(double x, double y, int dir) {
    g.no_plays = 1;
    g.matchPlayer = 1;
    g.pX[1] = x;
    g.pY[1] = g.pGround[1] = y;
    g.pDir[1] = dir;
    g.pFrictionY[1] = 0;
    ChangeAnim(g, 1, kAnimWalking);
    g.gotim = 30;
    g.tunnelGo = 0;
    return 1;
  }
};

TEST_F(TunnelTest, WhereDiggingIsAllowed) {
  // Locations' horizons: the blocks 165, the Library 215, the yard 235, the Chapel 225, the
  // Arena 215, Chinatown 210.
  struct Case { int place, x, y, viable; } cases[] = {
      {1, 1200, 170, 0}, {1, 1100, 170, 1}, {1, 1200, 175, 1}, {1, 1300, 170, 1},
      {5, 610, 205, 0},  {5, 609, 205, 1},
      {6, 600, 220, 0},  {6, 200, 280, 0}, {6, 200, 290, 1}, {6, 800, 300, 1},
      {7, 529, 240, 0},  {7, 600, 240, 1}, {7, 900, 240, 0}, {7, 1200, 240, 0}, {7, 1331, 240, 0}, {7, 1300, 240, 1},
      {8, 676, 215, 0},  {8, 675, 215, 1},
      {9, 314, 230, 0},  {9, 350, 230, 1}, {9, 500, 230, 0}, {9, 801, 300, 1}, {9, 801, 254, 0},
      {10, 500, 300, 0}, {17, 500, 400, 0}, {18, 500, 300, 0}, {19, 300, 300, 0},
      {11, 500, 214, 0}, {11, 500, 215, 1},
      {12, 200, 225, 0}, {12, 300, 225, 1}, {12, 1500, 225, 0},
      {13, 290, 425, 0}, {13, 955, 300, 0}, {13, 956, 300, 1}, {13, 600, 426, 1}, {13, 100, 220, 0},
      {14, 500, 209, 0}, {15, 500, 300, 1},
      {16, 300, 215, 0}, {16, 600, 215, 1}, {16, 900, 215, 1}, {16, 800, 215, 0},
      {0, 100, 300, 0},  {20, 100, 300, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TunnelViable(g, c.place, c.x, c.y), c.viable) << c.place << " at " << c.x << ", " << c.y;
  }
}

TEST_F(TunnelTest, ADigOpensAPairThatFurtherStrokesDeepen) {
  CreateTunnel(g, 500, 400, 1);
  ASSERT_EQ(g.tunnelStock, 2);
  ASSERT_EQ(g.no_tunnels, 1);
  // The near end and its far end, ids 1 and 2, pointing at each other.
  EXPECT_EQ(g.stock_tunnelLocation[1], kNorthBlock);
  EXPECT_EQ(g.stock_tunnelType[1], 0);
  EXPECT_EQ(g.stock_tunnelX[1], 500);
  EXPECT_EQ(g.stock_tunnelY[1], 400);
  EXPECT_EQ(g.stock_tunnelDestination[1], 2);
  EXPECT_EQ(g.stock_tunnelDestination[2], 1);
  EXPECT_EQ(g.tunnelDestination[1], 2);
  const int far = g.stock_tunnelLocation[2];
  EXPECT_NE(far, kNorthBlock);
  EXPECT_EQ(TunnelViable(g, far, g.stock_tunnelX[2], g.stock_tunnelY[2]), 1);
  EXPECT_EQ(g.display.frame[g.tunnelSprite[1]], 1);

  // Within 62 across and 20 deep the stroke deepens both ends; a little farther opens a pair.
  CreateTunnel(g, 562, 420, 2);
  EXPECT_EQ(g.tunnelStock, 2);
  EXPECT_EQ(g.stock_tunnelStage[1], 3);
  EXPECT_EQ(g.stock_tunnelStage[2], 3);
  EXPECT_EQ(g.display.frame[g.tunnelSprite[1]], 3);
  CreateTunnel(g, 563, 400, 1);
  EXPECT_EQ(g.tunnelStock, 4);
  EXPECT_EQ(g.stock_tunnelDestination[3], 4);
  // One stroke between two unfinished holes deepens both, past 7 no further.
  CreateTunnel(g, 531, 400, 9);
  EXPECT_EQ(g.stock_tunnelStage[1], 7);
  EXPECT_EQ(g.stock_tunnelStage[4], 7);
  // A stroke at a finished hole does nothing at all.
  CreateTunnel(g, 500, 400, 1);
  EXPECT_EQ(g.tunnelStock, 4);

  // In the back-wall band the hole goes into the wall, at the wall's foot.
  CreateTunnel(g, 300, g.arenaHorizon + 9, 1);
  EXPECT_EQ(g.stock_tunnelType[5], 1);
  EXPECT_EQ(g.stock_tunnelY[5], g.arenaHorizon);
  // Where digging is refused nothing opens.
  CreateTunnel(g, 1200, g.arenaHorizon, 1);
  EXPECT_EQ(g.tunnelStock, 6);
}

TEST_F(TunnelTest, TenHolesInAPlaceAreAllDiggingOpens) {
  for (int n = 0; n < 12; ++n) CreateTunnel(g, 100 + 150 * n, 450, 1);
  EXPECT_EQ(g.no_tunnels, 10);
  EXPECT_EQ(g.tunnelStock, 20);
  // The holes there still deepen.
  CreateTunnel(g, 100, 450, 1);
  EXPECT_EQ(g.stock_tunnelStage[1], 2);
}

TEST_F(TunnelTest, DiggingThroughInTheMissionsPlaceAccomplishesIt) {
  g.gamMission = 14;
  g.missionTarget = kNorthBlock;
  CreateTunnel(g, 500, 400, 6);
  EXPECT_EQ(g.gamMission, 14) << "a pair opened finished at once does not count";
  CreateTunnel(g, 800, 400, 1);
  CreateTunnel(g, 800, 400, 6);
  EXPECT_EQ(g.gamMission, 0);
}

TEST_F(TunnelTest, TheUserEntersAFinishedHoleFacingItOrPushingIntoTheWall) {
  CreateTunnel(g, 500, 400, 7);
  CreateTunnel(g, 900, g.arenaHorizon, 7);
  CreateTunnel(g, 1500, 400, 3);
  struct Case { double x, y; int dir, friction, anim, go; } cases[] = {
      {480, 405, 1, 0, 112, 102},   // walking toward the floor hole
      {520, 405, 1, 0, 10, 0},      // past it, facing away
      {500, 405, 1, 0, 10, 0},      // right over it is not facing it
      {474, 405, 1, 0, 10, 0},      // too far across
      {480, 411, 1, 0, 10, 0},      // too far in front
      {1480, 400, 1, 0, 10, 0},     // an unfinished hole
      {925, static_cast<double>(g.arenaHorizon), 1, 11, 112, 104},  // pushing against the wall at the wall hole
      {925, static_cast<double>(g.arenaHorizon), 1, 10, 10, 0},     // not pushing hard enough
      {931, static_cast<double>(g.arenaHorizon), -1, 11, 10, 0},    // too far along the wall
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    const int p = Walker(c.x, c.y, c.dir);
    g.pFrictionY[p] = c.friction;
    TunnelEntry(g, p);
    EXPECT_EQ(g.pAnim[p], c.anim);
    EXPECT_EQ(g.tunnelGo, c.go);
  }
  // A far end still being dug keeps the near end shut.
  g.stock_tunnelStage[2] = 6;
  const int p = Walker(480, 405, 1);
  TunnelEntry(g, p);
  EXPECT_EQ(g.pAnim[p], 10);
}

// A whole career's tunnel: dug with a shovel stroke by stroke in a cell until it is through,
// kept in the store, read back by a fresh start and travelled through.
struct TunnelJourneyTest : StartedCastTest {
  static constexpr int kUser = 40;
  int User() const { return g.matchPlayer; }
};

TEST_F(TunnelJourneyTest, ATunnelDugThroughIsSavedReloadedAndTravelled) {
  PlayAsInmate(kUser);
  g.gamHours = 12;
  g.optSaving = 0;
  for (int i = 1; i <= kMaxStockItems; ++i) {
    if (g.stock_iLocation[i] == kNorthBlock) g.stock_iLocation[i] = 0;
  }
  g.charX[kUser] = 1500;
  g.charY[kUser] = 400;
  g.charDir[kUser] = 1;
  g.charAnim[kUser] = 0;
  g.charHealth[kUser] = g.charMind[kUser] = 10000;
  EnterSceneAlone(kUser, kNorthBlock);
  RunFrames(g, 5);
  const int u = User();
  ASSERT_GT(u, 0);
  ASSERT_GT(g.no_weaps, 0);
  // A shovel in the user's hand.
  g.weapType[1] = kWeapShovel;
  g.weapHolder[1] = u;
  g.pHolding[u] = 1;
  int strokes = 0;
  while (g.tunnelStock == 0 || g.stock_tunnelStage[1] < 7) {
    ASSERT_LT(++strokes, 200);
    ChangeAnim(g, u, kAnimDigging);
    RunFrames(g, 12);
    ASSERT_EQ(g.pAnim[u], 0) << "a stroke ends standing";
  }
  ASSERT_EQ(g.tunnelStock, 2);
  EXPECT_EQ(g.stock_tunnelX[1], 1560);
  EXPECT_EQ(g.display.frame[g.tunnelSprite[1]], 7);
  const int far = g.stock_tunnelLocation[2], farX = g.stock_tunnelX[2], farY = g.stock_tunnelY[2];

  // Saved, forgotten and read back as a new start of the program reads it.
  SaveTunnelStock(g);
  g.tunnelStock = 0;
  g.stock_tunnelLocation.fill(0);
  g.stock_tunnelStage.fill(0);
  LoadTunnelStock(g);
  ASSERT_EQ(g.tunnelStock, 2);
  EXPECT_EQ(g.stock_tunnelLocation[2], far);
  EXPECT_EQ(g.stock_tunnelStage[1], 7);
  EXPECT_EQ(g.stock_tunnelStage[2], 7);

  // The next scene of the block shows the hole; the user walks into it and comes out far away.
  g.go = -1;
  RunFrames(g, 3);
  g.charX[kUser] = 1530;
  g.charY[kUser] = 400;
  g.charDir[kUser] = 1;
  g.gamHours = 12;
  EnterSceneAlone(kUser, kNorthBlock);
  RunFrames(g, 25);
  ASSERT_EQ(g.no_tunnels, 1);
  KeyPress(g, kKeyRight);
  for (int frame = 0; frame < 60 && g.gamLocation == kNorthBlock; ++frame) RunFrames(g, 1);
  KeyRelease(g, kKeyRight);
  ASSERT_EQ(g.gamLocation, far);
  RunFrames(g, 2);
  ASSERT_EQ(g.screen, kScreenGame);
  const int v = User();
  EXPECT_EQ(g.pAnim[v], 113) << "climbing out of the far end";
  EXPECT_NEAR(g.pX[v], farX, 1);
  EXPECT_NEAR(g.pGround[v], farY, 1);
  ASSERT_EQ(g.no_tunnels, 1);
  EXPECT_EQ(g.tunnelStockID[1], 2);
  RunFrames(g, 10);
  EXPECT_EQ(g.pAnim[User()], 96) << "then crouching, groggy";
}

}  // namespace
