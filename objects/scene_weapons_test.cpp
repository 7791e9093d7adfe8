/*
 * Checks which stock objects get a scene slot, where they lie once loaded, and how slots are
 * reused as objects are made and removed. Each test that gives a player an object writes the link
 * on both sides, in the stock's holder and in the character's hand, before it loads. Several tests
 * fill the scene or the stock to its limit, because the rules for crowding and refusal show only
 * there.
 */
#include "objects/scene_weapons.h"

#include <gtest/gtest.h>

#include <memory>

#include "animation/object_states.h"
#include "objects/object_scene_fixture.h"
#include "shell/display_objects.h"

namespace {

using SceneWeaponsTest = ObjectSceneTest;

// A crowded place loads 100 objects: those in its players' hands first, the rest in stock order,
// and the scene slots keep stock order.
TEST_F(SceneWeaponsTest, AtMostAHundredObjectsAndHeldOnesAlwaysAmongThem) {
  for (int n = 1; n <= 120; ++n) StockWeapon(kWeapBook, 300 + n, 330);
  for (int v = 1; v <= 3; ++v) {
    Player(v, 200 * v, 340);
    // Objects 111 to 113 lie beyond the first hundred, so stock order alone would leave them out.
    const int held = 110 + v;
    g.stock_weapHolder[held] = v;
    g.charHolding[v] = held;
  }
  Load();
  ASSERT_EQ(g.no_weaps, 100);
  for (int w = 2; w <= 100; ++w) EXPECT_LT(g.weapStockID[w - 1], g.weapStockID[w]);
  // Three of the hundred slots go to held objects, so the loose ones end at 97.
  EXPECT_EQ(g.weapStockID[97], 97);
  for (int v = 1; v <= 3; ++v) {
    const int w = g.pHolding[v];
    ASSERT_GT(w, 0) << "player " << v << " keeps its object";
    EXPECT_EQ(g.weapStockID[w], 110 + v);
    EXPECT_EQ(g.weapX[w], 200 * v) << "a held object is where its holder is";
  }
  EXPECT_EQ(FindWeapon(g, 100), 0) << "crowded out";
  EXPECT_EQ(FindWeapon(g, 0), 0);
}

TEST_F(SceneWeaponsTest, ObjectsRestOnTheirItemsAndACueThereLiesTilted) {
  const int table = StockItem(kItemSnookerTable, 500, 330);
  const int cue = StockWeapon(kWeapSnookerCue, 900, 280);
  // A second cue on the bare floor shows that the tilt comes from resting on an item and not from
  // the type.
  const int onFloor = StockWeapon(kWeapSnookerCue, 300, 330);
  const int lost = StockWeapon(kWeapBook, 300, 280);
  g.stock_weapStacked[cue] = table;
  // No item 399 was stocked, so the rest has to vanish from both the stock and the scene.
  g.stock_weapStacked[lost] = 399;
  Load();
  const int w = FindWeapon(g, cue), f = FindWeapon(g, onFloor);
  EXPECT_EQ(g.weapStacked[w], FindItem(g, table));
  EXPECT_NEAR(g.weapX[w], 500, g.iWidth[kItemSnookerTable]) << "moved onto the table";
  EXPECT_EQ(g.weapY[w], 330 - g.iHeight[kItemSnookerTable] - 10);
  EXPECT_LE(std::abs(g.weapAngle[w]), 25);
  EXPECT_EQ(g.weapAngle[f], 0);
  EXPECT_EQ(g.stock_weapStacked[lost], 0);
  EXPECT_EQ(g.weapStacked[FindWeapon(g, lost)], 0);
}

// Food and drink left in the Cafeteria between meals are cleared on entry, three times in four,
// and the cleared objects leave play so that their stock slots are free for the next meal.
TEST_F(SceneWeaponsTest, TheCafeteriaIsClearedBetweenMealsAndTheSlotsFreed) {
  struct Case {
    int hour;
    // Lunch is at 13, so the hour 12 lets the clearing happen and 13 must leave everything in
    // place.
    bool clears;
  } const cases[] = {{12, true}, {13, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    SetUp();
    g.gamLocation = kCafeteria;
    g.gamHours = c.hour;
    g.optLunchTime = 13;
    for (int n = 0; n < 40; ++n) StockWeapon(n % 2 ? kWeapSandwich : kWeapSoda, 300 + n, 330, kCafeteria);
    // The fork is not of a type that gets cleared and the apple is in a hand, so both have to stay
    // in either case.
    const int fork = StockWeapon(kWeapFork, 300, 330, kCafeteria);
    const int held = StockWeapon(kWeapApple, 300, 330, kCafeteria);
    Player(1, 500, 340);
    g.stock_weapHolder[held] = 1;
    g.charHolding[1] = held;
    g.gotim = 0;
    Load();
    // Writing back must keep the cleared objects parked, which shows as a negative y in the stock,
    // and not return them to the floor.
    for (int w = 1; w <= g.no_weaps; ++w) PreserveWeapon(g, w);
    int freed = 0;
    for (int id = 1; id <= 40; ++id) freed += g.stock_weapY[id] < 0 ? 1 : 0;
    if (c.clears) {
      // Forty draws at three in four clear about 30. The bounds are wide enough for chance, yet
      // still show that some food goes and some stays.
      EXPECT_GT(freed, 20);
      EXPECT_LT(freed, 40);
      EXPECT_NE(NewWeaponSlot(g), 0);
      EXPECT_LT(g.stock_weapY[NewWeaponSlot(g)], 0) << "a freed slot is handed out again";
    } else {
      EXPECT_EQ(freed, 0);
    }
    EXPECT_GT(g.stock_weapY[fork], 0);
    EXPECT_EQ(g.stock_weapHolder[held], 1);
  }
}

TEST_F(SceneWeaponsTest, ANewObjectIsTossedUpOntoAFloorLineNoHigherThanTheHorizon) {
  Load();
  CreateWeapon(g, kWeapSoda, 0, 400, 250, 150, -1);
  ASSERT_EQ(g.no_weaps, 1);
  EXPECT_EQ(g.weapType[1], kWeapSoda);
  // The floor line asked for was 150, above the horizon at 200, so it is moved to 200. The
  // starting height of 250 is kept.
  EXPECT_EQ(g.weapGround[1], 200);
  EXPECT_EQ(g.weapY[1], 250);
  EXPECT_LT(g.weapGravity[1], 0) << "it rises first";
  EXPECT_EQ(g.weapDir[1], -1);
  EXPECT_EQ(g.stock_weapLocation[g.weapStockID[1]], kMainHall);
}

// A full scene never writes past its hundred slots: a new object takes the slot of one out of
// play, which is written back first.
TEST_F(SceneWeaponsTest, AFullSceneTakesTheSlotOfAnObjectOutOfPlay) {
  for (int n = 1; n <= 100; ++n) StockWeapon(kWeapBook, 300 + n, 330);
  Player(1, 300, 340);
  g.stock_weapHolder[5] = 1;
  g.charHolding[1] = 5;
  Load();
  // All hundred objects are in play, so this first attempt has to fail and leave the count alone.
  CreateWeapon(g, kWeapSoda, 0, 400, 250, 330, 1);
  EXPECT_EQ(g.no_weaps, 100) << "no room, nothing out of play";
  const int w = FindWeapon(g, 5);
  // Object 5 becomes the only one out of play, so its scene slot is the one the next creation must
  // take.
  RemoveWeapon(g, w);
  EXPECT_EQ(g.pHolding[1], 0);
  EXPECT_EQ(g.weapHolder[w], 0);
  CreateWeapon(g, kWeapSoda, 0, 400, 250, 330, 1);
  EXPECT_EQ(g.no_weaps, 100);
  EXPECT_EQ(g.weapType[w], kWeapSoda);
  EXPECT_EQ(g.weapStockID[w], 5) << "the object out of play was written back and its free slot reused";
  EXPECT_EQ(g.stock_weapHolder[5], 0);
}

// With every stock slot taken nothing is made, the trace says so and the caller is told.
TEST_F(SceneWeaponsTest, AFullStockMakesNoObjectAndSaysSo) {
  // The books are all in the library, which leaves the scene empty, so only the stock can be the
  // reason for the refusal.
  for (int n = 1; n <= kMaxStockWeapons; ++n) StockWeapon(kWeapBook, 300, 330, kLibrary);
  Load();
  ASSERT_EQ(g.no_weaps, 0);
  // Only messages traced from here on count, so one written while loading cannot satisfy the
  // search.
  const size_t traces = platform.traces.size();
  EXPECT_EQ(CreateWeapon(g, kWeapSoda, 0, 400, 250, 330, 1), 0);
  EXPECT_EQ(g.no_weaps, 0);
  EXPECT_EQ(g.weapStock, kMaxStockWeapons);
  bool said = false;
  for (size_t i = traces; i < platform.traces.size(); ++i) said = said || platform.traces[i].find("stock is full") != std::string::npos;
  EXPECT_TRUE(said);
  // A count of 0 empties the stock, and the same call then succeeds in scene slot 1.
  g.weapStock = 0;
  EXPECT_EQ(CreateWeapon(g, kWeapSoda, 0, 400, 250, 330, 1), 1) << "with room it names the slot made";
}

// A vending machine that can make nothing takes no money for it.
TEST_F(SceneWeaponsTest, AVendingMachineChargesOnlyForWhatItGivesOut) {
  // A full stock leaves the bank at 20 with no object; otherwise 5 is paid, leaving 15, and one
  // object appears.
  struct Case { bool full; int bank, objects; } cases[] = {{true, 20, 0}, {false, 15, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    // The game is rebuilt in the same storage, so the full stock of the first case does not carry
    // over to the second.
    std::destroy_at(game.get());
    std::construct_at(game.get(), platform);
    SetUp();
    StockItem(kItemVendingMachine, 400, 330);
    if (c.full) {
      for (int n = 1; n <= kMaxStockWeapons; ++n) StockWeapon(kWeapBook, 300, 330, kLibrary);
    }
    Player(1, 410, 335);
    Load();
    g.matchPlayer = 1;
    g.gamBank = 20;
    g.pAnim[1] = 139;
    g.pAnimTim[1] = 9;
    // The animation state is set by hand and the gesture is run once, so one purchase at most can
    // take place.
    ObjectGestures(g, 1);
    EXPECT_EQ(g.gamBank, c.bank);
    EXPECT_EQ(g.no_weaps, c.objects);
  }
}

TEST_F(SceneWeaponsTest, APortraitPropStaysHiddenBesideItsFigure) {
  g.screen = kScreenEditor;
  LoadPortraitProp(g, 1);
  ASSERT_GT(g.weapSprite[1], 0);
  EXPECT_FALSE(g.display.visible[g.weapSprite[1]]);
  EXPECT_EQ(g.pHolding[1], 0);
  EXPECT_EQ(g.weapType[1], 0);
  // The prop's depth entry is the last one logged, so its index equals the entity count.
  EXPECT_EQ(g.weapLogID[1], g.no_entities);
}

}  // namespace
