/*
 * Checks reach, fire, seating, television, vending and witness rules against small hand-built
 * scenes. A test fills the stock and places players, Load then turns the stock into scene slots,
 * and FindItem or FindWeapon maps a stock id to its slot. Stock fields such as stock_iBroken
 * therefore have to be set before Load, and scene fields such as iFire or iRider after it. The
 * table-driven tests call SetUp again for each row, which reseeds the random generator and empties
 * the stock, so rows start from the same draws.
 */
#include "objects/item_use.h"

#include <gtest/gtest.h>

#include "animation/animation_codes.h"
#include "objects/object_scene_fixture.h"
#include "objects/scene_weapons.h"

namespace {

struct ItemUseTest : ObjectSceneTest {
  // A fresh Main Hall with a table far off and one item of `type` at x 400 on line 330, player 1
  // at (x, y) and, with `second`, player 2 standing apart; the item's scene slot.
  int OneItemBeside(int type, int broken, double x, double y, bool second) {
    // The framework has already run SetUp once for the test; running it again per row restarts the
    // stock ids, so the table is 1 and the item under test is 2.
    SetUp();
    StockItem(kItemTable, 1000, 330);
    const int id = StockItem(type, 400, 330);
    // StockItem clears this flag, so it is set after that call and before Load reads the stock.
    g.stock_iBroken[id] = broken;
    Player(1, x, y);
    if (second) Player(2, 900, 330);
    Load();
    return FindItem(g, id);
  }
};

TEST_F(ItemUseTest, NearestItemOffersOnlyFreeItemsInReach) {
  struct Case {
    const char* what;
    int type, broken, control;
    double x, y;
    int platform, carrying, carried, stacked;
    bool found;
  } const cases[] = {
      {"at its feet", kItemCrate, 0, 0, 420, 330, 0, 0, 0, 0, true},
      {"past the half width and margin", kItemCrate, 0, 0, 400 + 50 + 30, 330, 0, 0, 0, 0, false},
      {"a broken ladder reaches twice as far", kItemLadder, 1, 0, 400 + 70, 330, 0, 0, 0, 0, true},
      {"a whole ladder does not", kItemLadder, 0, 0, 400 + 70, 330, 0, 0, 0, 0, false},
      {"a touch up the item's body", kItemCrate, 0, 2, 400, 290, 0, 0, 0, 0, true},
      {"a button player up the body", kItemCrate, 0, 1, 400, 290, 0, 0, 0, 0, false},
      {"standing on a platform", kItemCrate, 0, 0, 400, 330, 3, 0, 0, 0, false},
      {"carrying something", kItemCrate, 0, 0, 400, 330, 0, 7, 0, 0, false},
      {"someone carries it", kItemCrate, 0, 0, 400, 330, 0, 0, 2, 0, false},
      {"it rests on another", kItemCrate, 0, 0, 400, 330, 0, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int i = OneItemBeside(c.type, c.broken, c.x, c.y, false);
    // These overrides follow OneItemBeside because Player() resets control, platform and carrying
    // to 0.
    g.pControl[1] = c.control;
    g.pPlatform[1] = c.platform;
    g.pCarrying[1] = c.carrying;
    g.iCarrier[i] = c.carried;
    g.iStacked[i] = c.stacked;
    EXPECT_EQ(NearestItem(g, 1, c.x, c.y, 30), c.found ? i : 0);
  }
}

// Slots from 100 up would name weapons in a pick-up target, so they are never offered.
TEST_F(ItemUseTest, ACrowdedPlaceNeverOffersAnItemPastSlot99) {
  // The first 99 crates stand at x 5000 and only the last is at the player's feet, so the one item
  // within reach is the one in slot 100.
  for (int n = 1; n <= 100; ++n) StockItem(kItemCrate, n < 100 ? 5000 : 400, 330);
  Player(1, 400, 330);
  Load();
  // Without all 100 items loaded, the 0 expected below would prove nothing about the slot limit.
  ASSERT_EQ(g.no_items, 100);
  EXPECT_EQ(NearestItem(g, 1, 400, 330, 30), 0);
}

TEST_F(ItemUseTest, OnlyABurnableWholeUnlitItemWithAFlameCatchesFire) {
  struct Case {
    int type, burning;
    bool catches;
  } const cases[] = {{kItemCrate, 0, true},      {kItemCrate, 50, false}, {kItemGlassPane, 0, false},
                     {kItemFoldChair, 0, false}, {kItemBed, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SetUp();
    g.sIgnite = "IgniteSound";
    const int id = StockItem(c.type, 400, 330);
    Load();
    const int i = FindItem(g, id);
    g.iFire[i] = c.burning;
    // Sounds add up over the rows, so each row compares against its own starting count.
    const int before = platform.soundsPlayed("IgniteSound");
    IgniteItem(g, i);
    EXPECT_EQ(platform.soundsPlayed("IgniteSound") - before, c.catches ? 1 : 0);
    if (c.catches) {
      EXPECT_GE(g.iFire[i], 50);
      EXPECT_LE(g.iFire[i], 500);
      EXPECT_EQ(g.iAnim[i], 1);
    }
  }
  // Slot 0 names no item; the call only has to return.
  ExtinguishItem(g, 0);
}

TEST_F(ItemUseTest, ASeatIsTakenOnlyWhenFreeWholeAndApproached) {
  struct Case {
    const char* what;
    int type, broken, anim, otherRider, ownSeat;
    double x, y;
    bool seated;
  } const cases[] = {
      {"from in front", kItemOfficeChair, 0, 0, 0, 0, 400, 340, true},
      {"walking in", kItemOfficeChair, 0, 10, 0, 0, 400, 340, true},
      {"while running a move", kItemOfficeChair, 0, 1001, 0, 0, 400, 340, false},
      {"a broken seat", kItemOfficeChair, 1, 0, 0, 0, 400, 340, false},
      {"an occupied seat", kItemOfficeChair, 0, 0, 2, 0, 400, 340, false},
      {"with a seat already", kItemOfficeChair, 0, 0, 0, 1, 400, 340, false},
      {"on top of it", kItemOfficeChair, 0, 0, 0, 0, 405, 320, false},
      {"on top of a motorcycle", kItemMotorcycle, 0, 0, 0, 0, 405, 320, true},
      {"no seat at all", kItemCrate, 0, 0, 0, 0, 400, 340, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Player 2 is placed so that the rider in the occupied row is a player who exists in the
    // scene.
    const int i = OneItemBeside(c.type, c.broken, c.x, c.y, true);
    g.pAnim[1] = c.anim;
    g.iRider[i] = c.otherRider;
    g.pSeat[1] = c.ownSeat;
    FindSeat(g, 1, i);
    // Seating is a two-way link: the player's seat and the item's rider must name each other, so a
    // half-made link counts as not seated.
    EXPECT_EQ(g.pSeat[1] == i && g.iRider[i] == 1, c.seated);
    if (c.seated) {
      EXPECT_EQ(g.pAnim[1], kAnimSeated);
    }
  }
}

TEST_F(ItemUseTest, WatchingNeedsAWholeSetInFrontAndNoConversation) {
  struct Case {
    const char* what;
    int anim, broken, promo;
    double x, ground;
    int dir, kind;
  } const cases[] = {
      {"standing", 0, 0, 0, 500, 380, -1, 1},       {"seated", kAnimSeated, 0, 0, 500, 380, -1, 2},
      {"walking", 10, 0, 0, 500, 380, -1, 0},       {"looking away", 0, 0, 0, 500, 380, 1, 0},
      {"behind the set", 0, 0, 0, 500, 320, -1, 0}, {"too far", 0, 0, 0, 700, 380, -1, 0},
      {"a broken set", 0, 1, 0, 500, 380, -1, 0},   {"during a conversation", 0, 0, 5, 500, 380, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int id = StockItem(kItemTelevision, 400, 330);
    g.stock_iBroken[id] = c.broken;
    Player(1, c.x, c.ground, c.dir);
    Load();
    g.pAnim[1] = c.anim;
    g.matchPromo = c.promo;
    EXPECT_EQ(WatchingTV(g, 1, FindItem(g, id)), c.kind);
  }
}

TEST_F(ItemUseTest, OnlyTheUserDisturbingASetBringsTheWatchersComplaint) {
  const int id = StockItem(kItemTelevision, 400, 330);
  Player(1, 500, 380, -1);
  Player(2, 420, 340);
  Load();
  const int tv = FindItem(g, id);
  // The user is the watcher here, so player 2 counts as a computer player. This case runs first
  // because the complaint set by the second call would stay in charPromo.
  g.matchPlayer = 1;
  DisturbTV(g, 2, tv);
  EXPECT_EQ(g.charPromo[1], 0) << "a computer player's doing";
  g.matchPlayer = 2;
  DisturbTV(g, 2, tv);
  EXPECT_EQ(g.charPromo[1], 118);
}

TEST_F(ItemUseTest, TheHighestVendingMachineInReachServes) {
  StockItem(kItemVendingMachine, 400, 330);
  StockItem(kItemVendingMachine, 420, 330);
  const int broken = StockItem(kItemVendingMachine, 410, 330);
  g.stock_iBroken[broken] = 1;
  StockItem(kItemVendingMachine, 900, 330);
  Player(1, 410, 335);
  Load();
  // Machines 1 and 2 are both 10 from the player, so distance cannot decide and the higher slot
  // wins. Machine 3 is nearer but broken, and machine 4 is 490 away.
  EXPECT_EQ(VendingVicinity(g, 1), 2);
  g.pGround[1] = 355;
  EXPECT_EQ(VendingVicinity(g, 1), 0) << "too far in front";
}

// A hostile warden who sees the deed turns on the doer and, for the user's deed, speaks of it.
TEST_F(ItemUseTest, AWardenWitnessReactsToDeedsWithObjectsAndNobodyElseDoes) {
  // A relationship of 0 already counts as hostile, while 1 keeps the warden quiet. Animation 46 is
  // the throw, and the basketball rows differ only in location.
  struct Case {
    const char* what;
    int doerRole, witnessRole, relationship, location, weapon, anim;
    bool promo;
  } const cases[] = {
      {"a smashed item before a hostile warden", kRoleInmate, kRoleWarden, 0, kMainHall, 0, 0, true},
      {"a friendly warden", kRoleInmate, kRoleWarden, 1, kMainHall, 0, 0, false},
      {"a warden's own deed", kRoleWarden, kRoleWarden, -1, kMainHall, 0, 0, false},
      {"an inmate witness", kRoleInmate, kRoleInmate, -1, kMainHall, 0, 0, false},
      {"a bat thrown indoors", kRoleInmate, kRoleWarden, 0, kMainHall, kWeapBaseballBat, 46, true},
      {"a ball thrown in the yard", kRoleInmate, kRoleWarden, 0, kYard, kWeapBasketball, 46, false},
      {"a ball thrown indoors", kRoleInmate, kRoleWarden, 0, kMainHall, kWeapBasketball, 46, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    g.gamLocation = c.location;
    const int id = StockItem(kItemTable, 400, 330, c.location);
    g.stock_iBroken[id] = 1;
    const int wid = c.weapon > 0 ? StockWeapon(c.weapon, 450, 330, c.location) : 0;
    Player(1, 400, 340);
    Player(2, 600, 340, -1);
    Load();
    g.matchPlayer = 1;
    g.pRole[1] = c.doerRole;
    g.pRole[2] = c.witnessRole;
    g.pControl[2] = 1;
    g.pAnim[1] = c.anim;
    g.charRelationship[2][1] = c.relationship;
    // A promo left by an earlier row would end the loop below before its first call.
    g.charPromo[2] = 0;
    // Objects share one number range: items use their slot and weapons 100 plus theirs, so weapon
    // slot 1 is passed as 101.
    const int object = c.weapon > 0 ? 100 + FindWeapon(g, wid) : FindItem(g, id);
    // The witness's attention is a draw: enough tries make it come when it can.
    for (int n = 0; n < 60 && g.charPromo[2] == 0; ++n) AlertToItem(g, 1, 0, object);
    // Rows that expect silence go through all 60 tries, so one unnoticed deed is not enough to
    // pass them.
    EXPECT_EQ(g.charPromo[2] != 0, c.promo);
    if (c.promo) {
      EXPECT_EQ(g.charPromo[2], c.weapon > 0 ? 326 : 308);
    }
  }
}

}  // namespace
