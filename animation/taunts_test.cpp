/*
 * Runs the gesture command and the object gestures that start by themselves, mostly over tables of
 * cases. Each case gives player 1 a state code, a kind of control and perhaps an object, makes one
 * call and reads the result back. An action such as digging or praying shows as a new state code,
 * while a taunt pose shows as a taunt time of 30 with its frame number.
 */
#include "animation/taunts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "animation/animation_test_fixture.h"
#include "objects/object_tables.h"
#include "shell/location_tables.h"

namespace {

// The numbers differ so that the resulting frame tells which object's entry it came from.
constexpr int kGuitarPose = 701, kShovelPose = 702, kBookPose = 703, kBroomPose = 704;

struct TauntTest : AnimTest {
  void SetUp() override {
    AnimTest::SetUp();
    g.no_weaps = 1;
    g.pHolding[1] = 0;
    g.weapType[1] = 0;
    // Zero means that an object has no pose of its own. Cash keeps zero, so a computer player that
    // does not pocket it falls back on a pool pose.
    g.weapTaunt.fill(0);
    g.weapTaunt[kWeapGuitar] = kGuitarPose;
    g.weapTaunt[kWeapShovel] = kShovelPose;
    g.weapTaunt[kWeapBook] = kBookPose;
    g.weapTaunt[kWeapBroom] = kBroomPose;
    g.weapTaunt[kWeapCash] = 0;
    g.gamLocation = kCafeteria;
  }
  // The command picks one of two pools at random, so a frame from either is accepted.
  bool PoolPose(int frame) const {
    return std::find(g.libReferee.begin(), g.libReferee.end(), frame) != g.libReferee.end() ||
           std::find(g.libDisappoint.begin(), g.libDisappoint.end(), frame) != g.libDisappoint.end();
  }
};

TEST_F(TauntTest, TheGestureCommandDependsOnPlaceAndHand) {
  struct Case {
    const char* what;
    int control, anim, run, kind, worn, location, ground, tauntLeft;
    int anim_after, taunt_after;
    int pose;  // -1 a pool pose, 0 unchanged, else that pose
  };
  // Praying codes count from 106: the chapel row stands at position 2, giving 106 - 1 + 2 = 107.
  // Rows that start an action expect no taunt because the command asks TauntViable after changing
  // the code. Strapping on the guitar happens after that question, so its row gets both code 130
  // and a taunt.
  const Case cases[] = {
      {"empty-handed idle: a pool pose", 1, 0, 0, 0, 0, kCafeteria, 300, 0, 0, 30, -1},
      {"a human with cash pockets it and plays no taunt", 1, 0, 0, kWeapCash, 0, kCafeteria, 300, 0, 133, 0, 0},
      {"empty-handed at the chapel's front prays", 1, 0, 0, 0, 0, kChapel, 250, 0, 107, 0, 0},
      {"a worn guitar in the chapel plays its pose", 1, 0, 0, kWeapGuitar, 1, kChapel, 250, 0, 0, 30, kGuitarPose},
      {"an unworn guitar is strapped on with a pool pose", 1, 0, 0, kWeapGuitar, 0, kCafeteria, 300, 0, 130, 30, -1},
      {"a button player with a shovel digs", 1, 0, 0, kWeapShovel, 0, kCafeteria, 300, 0, 110, 0, 0},
      {"a computer player with a shovel plays its pose", 0, 0, 0, kWeapShovel, 0, kCafeteria, 300, 0, 0, 30, kShovelPose},
      {"running with nothing to excuse it: no taunt", 1, 10, 1, 0, 0, kCafeteria, 300, 0, 10, 0, 0},
      {"walking is no run: a pool pose", 1, 10, 0, 0, 0, kCafeteria, 300, 0, 10, 30, -1},
      {"a taunt under way is not replaced", 1, 0, 0, 0, 0, kCafeteria, 300, 5, 0, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Setting up again for each row clears the hand, which the rows without an object rely on.
    SetUp();
    g.gamLocation = c.location;
    g.pControl[1] = c.control;
    g.pAnim[1] = c.anim;
    g.pRun[1] = c.run;
    g.pY[1] = g.pGround[1] = c.ground;
    g.pTaunt[1] = c.tauntLeft;
    g.pTauntFrame[1] = 0;
    if (c.kind > 0) {
      Hold(1, c.kind);
      g.weapWear[1] = c.worn;
    }
    TriggerTaunt(g, 1);
    EXPECT_EQ(g.pAnim[1], c.anim_after);
    EXPECT_EQ(g.pTaunt[1], c.taunt_after);
    if (c.pose == -1) { EXPECT_TRUE(PoolPose(g.pTauntFrame[1])) << g.pTauntFrame[1]; }
    if (c.pose >= 0) { EXPECT_EQ(g.pTauntFrame[1], c.pose); }
    if (c.kind == kWeapGuitar) { EXPECT_EQ(g.weapWear[1], 1); }
  }
}

// At a vending machine every rule that applies starts its code in turn and the last one stands.
TEST_F(TauntTest, AtAVendingMachineTheLastRuleThatAppliesStands) {
  struct Case {
    const char* what;
    int control, gang, kind, anim_after;
  };
  // The machine's code 139 is started first in every row and may then be replaced. For the gang-1
  // player the prayer rule comes last, and position 3 gives 106 - 1 + 3 = 108. The computer player
  // keeps 139 because digging needs control 1.
  const Case cases[] = {
      {"empty-handed: buys", 1, 0, 0, 139},
      {"a gang-1 player with empty hands prays", 1, 1, 0, 108},
      {"a human holding cash pockets it", 1, 0, kWeapCash, 133},
      {"a button player with a shovel digs", 1, 0, kWeapShovel, 110},
      {"a computer player with a shovel buys", 0, 0, kWeapShovel, 139},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    PlaceItem(1, kItemVendingMachine, 440, 300, 0);
    g.pControl[1] = c.control;
    g.charGang[g.pChar[1]] = c.gang;
    // Starting turned the other way makes the later check prove that the player was turned to the
    // machine, even where another action replaced the buying.
    g.pDir[1] = -1;
    g.pAnim[1] = 0;
    g.pTaunt[1] = 0;
    if (c.kind > 0) Hold(1, c.kind);
    TriggerTaunt(g, 1);
    EXPECT_EQ(g.pAnim[1], c.anim_after);
    EXPECT_EQ(g.pDir[1], 1) << "faces the machine";
    EXPECT_EQ(g.pTaunt[1], 0) << "no taunt pose follows";
  }
}

TEST_F(TauntTest, ComputerPlayersPocketMoneyOnlyNowAndThen) {
  int pocketed = 0;
  for (int k = 0; k < 2000; ++k) {
    // State and taunt time are reset for each try, since pocketing leaves code 133 and a pose
    // leaves a taunt time that would block the next one.
    g.pControl[1] = 0;
    g.pAnim[1] = 0;
    g.pTaunt[1] = 0;
    Hold(1, kWeapCash);
    TriggerTaunt(g, 1);
    pocketed += g.pAnim[1] == 133;
    if (g.pAnim[1] != 133) { EXPECT_TRUE(PoolPose(g.pTauntFrame[1])); }
  }
  // The command needs a 0 from Rnd(0, 10), whose end values come up half as often as the others: 1
  // in 20, or about 100 of 2000 tries. The bounds of 50 and 200 leave wide room around that.
  EXPECT_GT(pocketed, 2000 / 40);
  EXPECT_LT(pocketed, 2000 / 10);
}

TEST_F(TauntTest, TouchPlayersUseWhatTheyHoldByThemselves) {
  struct Case {
    const char* what;
    int control, anim, timer, kind;
    int anim_after, taunt_after, pose;
  };
  // The timer must exceed the limit, so with a limit of 20 a book is read at 21 but not at 20. The
  // guitar row works for control 1 because strapping on is decided before the test for a touch
  // player.
  const Case cases[] = {
      {"a book is read", 2, 0, 21, kWeapBook, 0, 30, kBookPose},
      {"not before the timer passes", 2, 0, 20, kWeapBook, 0, 0, 0},
      {"a broom is swept only standing", 2, 4, 11, kWeapBroom, 4, 0, 0},
      {"a broom standing", 2, 0, 21, kWeapBroom, 0, 30, kBroomPose},
      {"a shovel digs", 2, 0, 21, kWeapShovel, 110, 0, 0},
      {"money is counted", 2, 0, 21, kWeapCash, 133, 0, 0},
      {"a button player waits for its own command", 1, 0, 21, kWeapBook, 0, 0, 0},
      {"an unworn guitar is strapped on by anyone", 1, 0, 21, kWeapGuitar, 130, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    g.pControl[1] = c.control;
    g.pAnim[1] = c.anim;
    g.pAnimTim[1] = c.timer;
    g.pTaunt[1] = 0;
    g.pTauntFrame[1] = 0;
    Hold(1, c.kind);
    // The row with code 4 uses a limit of 10, which its timer of 11 passes, so the broom is
    // refused there for not standing idle and not for the time.
    AutomaticTaunts(g, 1, c.anim == 4 ? 10 : 20);
    EXPECT_EQ(g.pAnim[1], c.anim_after);
    EXPECT_EQ(g.pTaunt[1], c.taunt_after);
    EXPECT_EQ(g.pTauntFrame[1], c.pose);
  }
}

}  // namespace
