/*
 * Exercises EnforceBlocks and OffGround on a headless game, without rendering. A test puts one
 * player at an old and a new position, runs a pass, and reads back where the player was left along
 * with its friction, platform and animation fields. The pass judges a crossing by comparing the
 * two positions, so a test that wants a fresh crossing must set both again. Tests of slower
 * reactions, such as mounting a table or climbing the cage, repeat the same push over several
 * passes until the platform field changes.
 */
#include "players/collision.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/headless/game_fixture.h"

namespace {

constexpr int p = 1;
constexpr int kTable = 1;

// A place of 1200 x 400 with its horizon at 225, one player, and blocks set by hand.
struct CollisionTest : GameTest {
  // matchPlayer stays 0, so the player starts out as nobody's user; tests that need the user's
  // rules set it to p themselves. The health of 5000 and pHP of 500 are the starting values the
  // wall run test measures against.
  void SetUp() override {
    g.gamLocation = 12;
    g.arenaWidth = 1200;
    g.arenaHeight = 400;
    g.arenaHorizon = 225;
    g.no_plays = 1;
    g.matchPlayer = 0;
    g.pActive[p] = 100;
    g.pDir[p] = 1;
    g.pHealth[p] = 5000;
    g.pHP[p] = 500;
    g.iWidth[kTable] = 75;
    g.iHeight[kTable] = 50;
    g.iDepth[kTable] = 10;
    g.iSeat[kTable] = 0;
  }
  // Block v with corners 1 north-east, 2 south-east, 3 south-west, 4 north-west.
  void SetBlock(int v, std::array<std::array<int, 2>, 4> corners) {
    // Corner numbers run from 1 to 4 in the game's arrays but from 0 in the std::array, hence the
    // c - 1.
    for (int c = 1; c <= 4; ++c) {
      g.blockX[v][c] = corners[c - 1][0];
      g.blockY[v][c] = corners[c - 1][1];
    }
    // Keeps the highest block number set so far, so blocks can be given in any order.
    g.no_blocks = std::max(g.no_blocks, v);
  }
  // Puts the player at (x, y) after a last pass that left it at (oldX, oldY).
  void Place(double oldX, double oldY, double x, double y) {
    g.pOldX[p] = oldX;
    g.pOldY[p] = oldY;
    g.pX[p] = x;
    // Feet and ground line start out equal, which means standing on the floor; a flyer needs pY
    // changed after this call.
    g.pY[p] = g.pGround[p] = y;
  }
  // The table is item 1, so a second call moves it instead of adding another.
  void AddTable(double x, double ground) {
    g.no_items = 1;
    g.iType[1] = kTable;
    g.iX[1] = x;
    g.iY[1] = g.iGround[1] = ground;
    g.iZ[1] = ground;
  }
};

// A wanted friction of 1 marks the axis a push acted on; 0 on both axes means the player was let
// through, landed exactly on an edge, or flew against a block.
struct BlockCase {
  const char* what;
  double oldX, oldY, x, y;
  int anim;          // 80 flies: the ground line is tested
  double wantX, wantY;  // the tested y
  double wantFrictionX, wantFrictionY;
};

TEST_F(CollisionTest, WallBlocksPutCrossersBackOnTheEdge) {
  SetBlock(1, {{{600, 300}, {600, 350}, {500, 350}, {500, 300}}});       // a pillar
  SetBlock(2, {{{250, 230}, {70, 321}, {-1000, 321}, {-1000, 230}}});    // a slanting west wall
  // At y 260 the edge has come 30 of its 91 rows down, so x is 250 - 180 * 30 / 91, about 190.7.
  // The player at 158 is some 33 inside and is pushed out to it, while the one at 55 is too deep
  // and stays.
  const double slant = 250 - 180.0 * (260 - 230) / 91;                  // its east edge at y 260
  const std::vector<BlockCase> cases = {
      {"from the north", 550, 290, 550, 310, 0, 550, 300, 0, 1},
      {"from the south", 550, 360, 550, 340, 0, 550, 350, 0, 1},
      {"from the east", 610, 325, 590, 325, 0, 600, 325, 1, 0},
      {"from the west", 490, 325, 510, 325, 0, 500, 325, 1, 0},
      {"onto the edge line itself", 550, 290, 550, 300, 0, 550, 300, 0, 0},
      {"inside, beyond every band", 550, 325, 560, 330, 0, 560, 330, 0, 0},
      {"not moving inside", 550, 325, 550, 325, 0, 550, 325, 0, 0},
      {"a flyer's ground line", 550, 290, 550, 310, 80, 550, 300, 0, 0},
      {"onto the slanting edge", 200, 260, 150, 260, 0, slant, 260, 1, 0},
      {"inside the slant but in its band", 160, 260, 158, 260, 0, slant, 260, 1, 0},
      {"deep inside the slant", 60, 260, 55, 260, 0, 55, 260, 0, 0},
      {"through the back wall", 700, 230, 700, 220, 0, 700, 225, 0, 1},
      {"already behind the back wall", 700, 220, 700, 215, 0, 700, 215, 0, 0},
      {"a flyer behind the back wall", 700, 240, 700, 220, 80, 700, 225, 0, 1},
      {"past the west margin", -90, 300, -110, 300, 0, -100, 300, 1, 0},
      {"past the east margin", 1290, 300, 1310, 300, 0, 1300, 300, 1, 0},
  };
  for (const BlockCase& c : cases) {
    Place(c.oldX, c.oldY, c.x, c.y);
    g.pAnim[p] = c.anim;
    // Friction would otherwise carry over from one case to the next, since the cases share one
    // player.
    g.pFrictionX[p] = g.pFrictionY[p] = 0;
    if (c.anim == 80) g.pY[p] = 100;  // feet high above the ground line
    EnforceBlocks(g, p);
    const double tested = c.anim == 80 ? g.pGround[p] : g.pY[p];
    EXPECT_DOUBLE_EQ(g.pX[p], c.wantX) << c.what;
    EXPECT_DOUBLE_EQ(tested, c.wantY) << c.what;
    EXPECT_DOUBLE_EQ(g.pFrictionX[p], c.wantFrictionX) << c.what;
    EXPECT_DOUBLE_EQ(g.pFrictionY[p], c.wantFrictionY) << c.what;
    if (c.anim == 80) {
      EXPECT_EQ(g.pY[p], 100) << c.what;  // the feet fly on
    }
    // The pass must end by storing the settled position as the old one, or the next frame would
    // measure its crossing from a stale point.
    EXPECT_DOUBLE_EQ(g.pOldX[p], g.pX[p]) << c.what;
    EXPECT_DOUBLE_EQ(g.pOldY[p], tested) << c.what;
  }
}

TEST_F(CollisionTest, ABlockLeaningPastItselfLetsAPlayerAlreadyWestOfItsEdgeGo) {
  // A sliver whose north-west corner lies east of its south-east corner.
  SetBlock(1, {{{400, 300}, {300, 400}, {250, 400}, {350, 300}}});
  // At y 380 the east edge has moved 80 west of its start at 400, to 320. Both 310 and 305 lie
  // west of that, so the player never crossed it and must not be pulled back east.
  Place(310, 380, 305, 380);  // old x west of the east edge at the old depth (320)
  EnforceBlocks(g, p);
  EXPECT_EQ(g.pX[p], 305);
  EXPECT_TRUE(platform.HasTrace("oldX=310 oldEdge=320 -E"));
}

TEST_F(CollisionTest, ExtraHumansStayOnTheFloorButTheUserMayWalkIntoTheMargins) {
  // A human control with matchPlayer at 0 makes this an extra human: x is held at 0 and y at 450,
  // which is the arena height plus 50.
  g.pControl[p] = 1;
  Place(10, 300, -20, 470);
  EnforceBlocks(g, p);
  EXPECT_EQ(g.pX[p], 0);
  EXPECT_EQ(g.pY[p], 450);
  g.matchPlayer = p;
  Place(10, 300, -20, 470);
  EnforceBlocks(g, p);
  EXPECT_EQ(g.pX[p], -20);
  EXPECT_EQ(g.pY[p], 470);
}

TEST_F(CollisionTest, ExcusesPlatformsAndTheSettlingSkipTheWorldAndAreCleared) {
  SetBlock(1, {{{600, 300}, {600, 350}, {500, 350}, {500, 300}}});
  Place(550, 290, 550, 310);
  g.pExcusedWorld[p] = 1;
  g.pExcusedItems[p] = 1;
  EnforceBlocks(g, p);
  EXPECT_EQ(g.pY[p], 310);
  // An excuse lasts for one pass, so whoever wants the player to ignore blocks for longer has to
  // set it again each frame.
  EXPECT_EQ(g.pExcusedWorld[p], 0);
  EXPECT_EQ(g.pExcusedItems[p], 0);
  Place(550, 290, 550, 310);
  g.pSink[p] = 1;
  EnforceBlocks(g, p);
  EXPECT_EQ(g.pY[p], 310);
}

TEST_F(CollisionTest, ClosedCellFrontsStopCrossingsFromBothSides) {
  g.arenaHeight = 600;  // a cell block's floor
  g.no_cells = 12;
  g.cellLocked[1] = 100;
  struct Case {
    const char* what;
    double oldY, y, wantY;
  };
  // The upper front stops a player at 265 from the outside and at 255 from the inside. A move from
  // 258 to 260 stays between those two lines and crosses neither.
  const Case cases[] = {
      {"into the cell", 270, 250, 265},
      {"out of the cell", 250, 262, 255},
      {"moving inside the door strip", 258, 260, 260},
  };
  for (const Case& c : cases) {
    Place(184, c.oldY, 184, c.y);
    EnforceBlocks(g, p);
    EXPECT_EQ(g.pY[p], c.wantY) << c.what;
  }
  g.cellLocked[1] = 25;  // mostly open
  Place(184, 270, 184, 250);
  EnforceBlocks(g, p);
  EXPECT_EQ(g.pY[p], 250);
  // The lower row's front line is 500, stopping at 515 from the outside.
  g.cellLocked[7] = 100;
  Place(184, 520, 184, 505);
  EnforceBlocks(g, p);
  EXPECT_EQ(g.pY[p], 515);
}

TEST_F(CollisionTest, WalkingIntoATableStopsThenMountsIt) {
  AddTable(700, 300);  // footprint x 625..775, y 290..310
  g.pAnim[p] = 10;
  g.pControl[p] = 1;
  g.matchPlayer = p;
  g.pTX[p] = 900;
  g.pTY[p] = 300;
  // The old point is outside the footprint on both axes, 620 against 625 and 285 against 290, so
  // neither side counts as the one that was crossed.
  Place(620, 285, 630, 295);  // across the corner: no push
  EnforceBlocks(g, p);
  EXPECT_EQ(g.pX[p], 630);
  Place(610, 300, 630, 300);
  EnforceBlocks(g, p);
  // A blocked walker goes back to its old x of 610, not to the table's edge at 625.
  EXPECT_EQ(g.pX[p], 610);
  EXPECT_EQ(g.pFrictionX[p], 1);
  EXPECT_EQ(g.pPlatform[p], 0);
  // Each pass puts the player back, so x is set to 630 again to keep the push going until the
  // mount begins.
  for (int f = 0; f < 10 && g.pPlatform[p] == 0; ++f) {
    g.pX[p] = 630;
    EnforceBlocks(g, p);
  }
  // Item platforms are numbered 100 plus the item, so item 1 is 101. The mount aims at the table
  // top: y is ground 300 less height 50, and z is ground 300 plus 2.
  EXPECT_EQ(g.pPlatform[p], 101);
  EXPECT_EQ(g.pAnim[p], 30);
  EXPECT_EQ(g.pPlatformX[p], 700);
  EXPECT_EQ(g.pPlatformY[p], 250);
  EXPECT_EQ(g.pPlatformZ[p], 302);
  EXPECT_EQ(g.pFrictionX[p], 0);
}

TEST_F(CollisionTest, OnlyATimedRunIntoAWallHurts) {
  AddTable(700, 300);
  g.pAnim[p] = 10;
  g.pControl[p] = 1;
  g.pRun[p] = 1;  // the run control held
  Place(610, 300, 630, 300);
  EnforceBlocks(g, p);
  EXPECT_EQ(g.pHealth[p], 5000);
  // A run value of 1 is only the held control and costs nothing; 30 is a timed run, which takes
  // 100 health, empties pHP and sets a stagger target 100 away from the old x.
  g.pRun[p] = 30;
  Place(610, 300, 630, 300);
  EnforceBlocks(g, p);
  EXPECT_EQ(g.pHealth[p], 4900);
  EXPECT_EQ(g.pHP[p], 0);
  EXPECT_EQ(std::abs(g.pStagger[p] - 610), 100);
}

TEST_F(CollisionTest, AnItemCarriesItsRiderAndStepsItOffAtItsEdge) {
  AddTable(700, 300);
  g.pPlatform[p] = 101;
  g.pAnim[p] = 0;
  g.iTravelX[1] = 5;
  Place(700, 255, 700, 262);
  EnforceBlocks(g, p);
  // The rider shares the item's travel of 5, from 700 to 705, and its y is pulled from 262 back to
  // the top at 300 - 50.
  EXPECT_EQ(g.pX[p], 705);
  EXPECT_EQ(g.pY[p], 250);  // held on the table top
  EXPECT_EQ(g.pOverrideZ[p], 302);
  g.iTravelX[1] = 0;
  g.pAnim[p] = 10;
  g.pTX[p] = 400;
  g.pFrictionX[p] = 4;
  g.iAnim[1] = 3;  // still moving: the step off starts its wobble over
  g.iAnimTim[1] = 7;
  // x 620 is past the table's west edge at 625 while the walk target lies further west, so this
  // pass turns into a step off, aimed 20 beyond that edge at 605.
  Place(640, 250, 620, 250);
  EnforceBlocks(g, p);
  EXPECT_EQ(g.pPlatform[p], 0);
  EXPECT_EQ(g.pAnim[p], 32);
  EXPECT_EQ(g.pPlatformX[p], 700 - 75 - 20);
  EXPECT_EQ(g.pOldX[p], 700);  // the step off starts from the item
  EXPECT_EQ(g.pOldY[p], 300);
  EXPECT_EQ(g.iAnim[1], 1);
  EXPECT_EQ(g.iAnimTim[1], 0);
}

TEST_F(CollisionTest, ASleeperOnABreakingItemSinksAndWakes) {
  AddTable(700, 300);
  g.iBroken[1] = 1;
  g.pPlatform[p] = 101;
  g.pAnim[p] = 104;
  Place(700, 250, 700, 250);
  g.pGround[p] = 250;
  EnforceBlocks(g, p);
  EXPECT_EQ(g.pSink[p], 1);
  EXPECT_EQ(g.pPlatform[p], 0);
  // The ground line drops from the table top at 250 to the item's own ground at 300, and the
  // sleeper moves on from animation 104 to 105.
  EXPECT_EQ(g.pGround[p], 300);
  EXPECT_EQ(g.pAnim[p], 105);
}

TEST_F(CollisionTest, YardWalkersPushingTheCageSideStartClimbing) {
  g.gamLocation = 7;
  g.arenaWidth = 1688;
  g.arenaHeight = 500;
  g.arenaHorizon = 235;
  SetBlock(1, {{{378, 234}, {286, 515}, {228, 515}, {328, 234}}});
  SetBlock(2, {{{1358, 234}, {1450, 515}, {1408, 515}, {1308, 234}}});
  SetBlock(3, {{{1425, 500}, {1425, 515}, {261, 515}, {261, 500}}});
  g.pAnim[p] = 10;
  g.pTX[p] = 100;
  g.pTY[p] = 300;
  for (int f = 0; f < 20 && g.pPlatform[p] == 0; ++f) {
    // At y 350 the east edge of block 1 is at about x 340, so going from 360 to 330 crosses it on
    // every pass and the push keeps building up.
    Place(360, 350, 330, 350);
    EnforceBlocks(g, p);
  }
  EXPECT_EQ(g.pPlatform[p], 11);
  EXPECT_EQ(g.pAnim[p], 35);
  EXPECT_EQ(g.pDir[p], -1);
  EXPECT_EQ(g.pFrictionX[p], 0);
}

TEST_F(CollisionTest, TheStuckCounterGrowsWhileAWalkerGoesNowhere) {
  g.pAnim[p] = 10;
  for (int f = 0; f < 3; ++f) {
    // A step of 0.4 counts as going nowhere. A real step takes one off the counter instead of
    // clearing it, so a walker that jerks back and forth can still build it up.
    Place(300, 300, 300.4, 300);
    EnforceBlocks(g, p);
  }
  EXPECT_EQ(g.pNowhere[p], 3);
  Place(300, 300, 310, 300);
  EnforceBlocks(g, p);
  EXPECT_EQ(g.pNowhere[p], 2);
}

TEST(OffGroundTest, FlyingAndPlatformCodes) {
  HeadlessPlatform platform;
  auto game = std::make_unique<Game>(platform);
  // The pairs test both sides of the bands 30 to 32 and 80 to 83, plus 1300 and 1399, the ends of
  // a run of high codes, with 1001 as a high code that stays on the floor.
  for (auto [anim, want] : std::vector<std::pair<int, int>>{
           {29, 0}, {30, 1}, {32, 1}, {33, 0}, {80, 1}, {83, 1}, {84, 0}, {1300, 1}, {1399, 1}, {1001, 0}}) {
    game->pAnim[1] = anim;
    EXPECT_EQ(OffGround(*game, 1), want) << anim;
  }
}

}  // namespace
