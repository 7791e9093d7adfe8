// Objects in motion: handling and legality, throws, bounces and catches, bodies against objects,
// and the effect pools.
#include <gtest/gtest.h>

#include <memory>

#include "animation/animation_step.h"
#include "animation/object_calls.h"
#include "animation/object_states.h"
#include "animation/object_calls.h"
#include "objects/effects.h"
#include "objects/object_scene_fixture.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "objects/weapon_cycle.h"
#include "objects/weapon_handling.h"
#include "shell/display_objects.h"

namespace {

struct ObjectMotionTest : ObjectSceneTest {
  // Player v as the scene's players come: stats in the middle, already injured so that no further
  // injury halves its health in the middle of a count, its head and body drawn at their heights.
  void Player(int v, double x, double ground, int dir = 1) {
    ObjectSceneTest::Player(v, x, ground, dir);
    for (int s = 1; s <= 4; ++s) g.pStat[v][s] = 70;
    g.pInjured[v] = 1;
    g.pActive[v] = 1;
    for (int limb : {kHead, kBody}) {
      if (g.pLimb[v][limb] == 0) g.pLimb[v][limb] = AddSprite(g, "PuddleFX");
    }
    g.display.x[g.pLimb[v][kHead]] = g.display.x[g.pLimb[v][kBody]] = g.camX + x;
    g.display.y[g.pLimb[v][kHead]] = g.camY + ground - 130;
    g.display.y[g.pLimb[v][kBody]] = g.camY + ground - 50;
  }
  // One loose object of `type` at (x, floor line y), and the players 1..n given by Player().
  int Loose(int type, double x, double y) {
    return StockWeapon(type, x, y, g.gamLocation);
  }
  void Scene() {
    Load();
    g.gotim = 30;
  }
  // Player v holds scene object w.
  void Give(int v, int w) {
    g.pHolding[v] = w;
    g.weapHolder[w] = v;
  }
  void Pools(int explosions, int spurts, int pools) {
    g.no_explosions = explosions;
    g.no_spurts = spurts;
    g.no_pools = pools;
    if (explosions > 0) LoadExplosions(g);
    if (spurts > 0) LoadSpurts(g);
    if (pools > 0) LoadPools(g);
  }
};

TEST_F(ObjectMotionTest, DropsComeByRiskAndAChairDoublesIt) {
  struct Case { int type, risk; double lo, hi; } cases[] = {
      {kWeapBaseballBat, 0, 0, 0.004},     {kWeapBaseballBat, 25, 0.018, 0.034},
      {kWeapSteelChair, 25, 0.040, 0.062}, {kWeapBaseballBat, 999, 1, 1},
  };
  Player(1, 400, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.risk);
    g.weapStock = 0;
    Loose(c.type, 400, 300);
    Scene();
    int drops = 0;
    constexpr int kTries = 5000;
    for (int n = 0; n < kTries; ++n) {
      Give(1, 1);
      DropWeapon(g, 1, c.risk);
      if (g.pHolding[1] == 0) ++drops;
    }
    EXPECT_GE(drops, c.lo * kTries);
    EXPECT_LE(drops, c.hi * kTries);
    EXPECT_EQ(g.weapHolder[1], g.pHolding[1] > 0 ? 1 : 0);
  }
}

TEST_F(ObjectMotionTest, ATheftHurtsAStandingVictimSendsItAfterTheObjectAndGroundsALyingOne) {
  Loose(kWeapBaseballBat, 400, 300);
  Player(1, 400, 300);
  Player(2, 420, 300, -1);
  Scene();
  Give(2, 1);
  g.pMind[2] = 5000;
  SnatchWeapon(g, 1, 2, 1);
  EXPECT_EQ(g.pHolding[1], 1);
  EXPECT_EQ(g.weapHolder[1], 1);
  EXPECT_EQ(g.pHolding[2], 0);
  EXPECT_EQ(g.pMind[2], 4500);
  EXPECT_EQ(g.pAnim[2], 60);
  EXPECT_EQ(g.pSell[2], 101);
  EXPECT_EQ(g.pStagger[2], 450) << "shoved the taker's way";
  EXPECT_EQ(g.pAgenda[2], 4);
  EXPECT_EQ(g.pPickUp[2], 101);

  // Taken back from a lying player: a reaction on the ground instead.
  ChangeAnim(g, 1, kAnimLyingBack);
  SnatchWeapon(g, 2, 1, 1);
  EXPECT_EQ(g.pHolding[2], 1);
  EXPECT_TRUE(g.pAnim[1] == 68 || g.pAnim[1] == 69) << g.pAnim[1];

  // A warden who takes an object is not chased for it.
  g.pRole[1] = kRoleWarden;
  ChangeAnim(g, 1, kAnimIdle);
  g.pAgenda[2] = 0;
  SnatchWeapon(g, 1, 2, 1);
  EXPECT_EQ(g.pAgenda[2], 0);
}

TEST_F(ObjectMotionTest, LegalityByTypeAndPlace) {
  struct Case { int type, location, legal; } cases[] = {
      {kWeapKnife, kMainHall, -1},   {kWeapGun, kYard, -1},         {kWeapExplosive, kMainHall, -1},
      {kWeapBeerBottle, kYard, 0},   {kWeapSyringe, kMainHall, 0},  {kWeapCigarette, kMainHall, 0},
      {kWeapCigarette, kYard, 1},    {kWeapBrassKnuckles, kMainHall, 1}, {kWeapSteelChair, kMainHall, 1},
      {kWeapNone, kMainHall, 1},
  };
  for (const Case& c : cases) {
    g.gamLocation = c.location;
    EXPECT_EQ(WeaponLegal(g, c.type), c.legal) << c.type << " in " << c.location;
  }
}

TEST_F(ObjectMotionTest, AWeaponBlowIsDividedByItsLevelAndNothingAtLevelZero) {
  Loose(kWeapDumbbell, 400, 300);  // damage 150
  Player(1, 400, 300);
  Player(2, 420, 300, -1);
  Scene();
  Give(1, 1);
  g.pHealth[2] = 10000;
  WeaponImpact(g, 1, 2, 1, 0);
  WeaponImpact(g, 1, 2, 1, -2);
  EXPECT_EQ(g.pHealth[2], 10000);
  WeaponImpact(g, 1, 2, 1, 3);
  EXPECT_DOUBLE_EQ(g.pHealth[2], 10000 - 50 * g.optPain);
  // Worn, it strikes only in a crush or dive.
  g.weapWear[1] = 1;
  WeaponImpact(g, 1, 2, 1, 1);
  EXPECT_DOUBLE_EQ(g.pHealth[2], 10000 - 50 * g.optPain);
  g.pAnim[1] = 1301;
  WeaponImpact(g, 1, 2, 1, 1);
  EXPECT_DOUBLE_EQ(g.pHealth[2], 10000 - 200 * g.optPain);
}

TEST_F(ObjectMotionTest, TheHoopIsInReachWithin300FacingIt) {
  g.gamLocation = kYard;
  g.arenaHorizon = 200;
  struct Case { double x; int dir; int ground; int viable; } cases[] = {
      {324, 1, 250, 1}, {323, 1, 250, 0}, {924, -1, 250, 1}, {500, -1, 250, 0}, {624, -1, 250, 1}, {500, 1, 315, 0},
  };
  for (const Case& c : cases) {
    Player(1, c.x, c.ground, c.dir);
    EXPECT_EQ(BasketViable(g, 1), c.viable) << c.x << " facing " << c.dir;
  }
}

TEST_F(ObjectMotionTest, AnObjectOnATableIsReachedFromTheFloorOrFromThatTableOnly) {
  StockItem(kItemTable, 400, 300);
  StockItem(kItemTable, 700, 300);
  const int id = Loose(kWeapBook, 400, 300);
  g.stock_weapStacked[id] = 1;
  Player(1, 480, 300);
  Scene();
  ASSERT_EQ(g.weapStacked[1], 1);
  EXPECT_EQ(WeaponRange(g, 1, 1, 480, 300, 10), 1) << "100 units sideways from the floor";
  EXPECT_EQ(WeaponRange(g, 1, 1, 520, 300, 10), 0);
  g.pPlatform[1] = 101;
  EXPECT_EQ(WeaponRange(g, 1, 1, 0, 0, 0), 1) << "anywhere on the same table";
  g.pPlatform[1] = 102;
  EXPECT_EQ(WeaponRange(g, 1, 1, 400, 300, 10), 0);
}

// The throw's release: a human let go at timer 2 throws with charge 2; a shot at the hoop lobs.
TEST_F(ObjectMotionTest, TheThrowChargeSetsTheSpeedsAndTheHoopShotLobs) {
  struct Case { int location; double x; int releaseAt; int charge; bool shot; } cases[] = {
      {kMainHall, 400, 2, 2, false}, {kMainHall, 400, 20, 10, false}, {kYard, 500, 5, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.releaseAt);
    g.gamLocation = c.location;
    g.weapStock = 0;
    Loose(kWeapBaseballBat, c.x, 300);
    Player(1, c.x, 300);
    Player(2, c.x + 200, 300);
    Scene();
    Give(1, 1);
    g.pControl[1] = 1;
    g.pTX[1] = c.x + 100;
    ChangeAnim(g, 1, kAnimThrow);
    g.pPickUp[1] = -2;
    for (int f = 0; f < 130 && g.pAnim[1] == 46; ++f) {
      if (g.pAnimTim[1] == c.releaseAt) g.pPickUp[1] = 0;
      ObjectHandling(g, 1);
      ++g.pAnimTim[1];
      if (g.pHolding[1] == 0) break;
    }
    ASSERT_EQ(g.pHolding[1], 0);
    EXPECT_EQ(g.pCharge[1], c.charge);
    EXPECT_EQ(g.weapHolder[1], 0);
    if (c.shot) {
      EXPECT_LE(g.weapGravity[1], -20);
      EXPECT_GE(g.weapGravity[1], -(25 + c.charge));
      EXPECT_GE(g.weapFlight[1], 5);
      EXPECT_LE(g.weapFlight[1], 5 + c.charge);
    } else {
      EXPECT_LE(g.weapGravity[1], -10);
      EXPECT_GE(g.weapGravity[1], -(10 + c.charge));
      EXPECT_EQ(g.weapFlight[1], 15 + c.charge);
    }
    EXPECT_EQ(g.pWeapSting[1][1], 0) << "the thrower is never hit";
    EXPECT_EQ(g.pWeapSting[2][1], 1);
  }
}

TEST_F(ObjectMotionTest, ADroppedObjectFallsBouncesLowerAndComesToRest) {
  Loose(kWeapBasketball, 400, 300);  // weight 3
  Scene();
  g.weapY[1] = 200;
  g.weapGravity[1] = 0;
  WeaponCycle(g);
  EXPECT_EQ(g.weapGravity[1], 3);
  double peak = 0;
  int bounces = 0;
  for (int f = 0; f < 200; ++f) {
    const double before = g.weapGravity[1];
    WeaponCycle(g);
    if (before > 0 && g.weapGravity[1] < 0) {
      ++bounces;
      EXPECT_TRUE(peak == 0 || -g.weapGravity[1] < peak) << "each bounce lower";
      peak = -g.weapGravity[1];
    }
  }
  EXPECT_GT(bounces, 1);
  EXPECT_EQ(g.weapGravity[1], 0);
  EXPECT_EQ(g.weapY[1], g.weapGround[1]);
}

// Every kind of object, dropped from the hand or thrown, lands and falls silent: within a few
// seconds it lies on its floor line and makes no more landing sounds or landing traces.
TEST_F(ObjectMotionTest, EveryDroppedOrThrownObjectComesToRestAndFallsSilent) {
  struct Start { double height, gravity, flight; } starts[] = {
      {60, 0, 0}, {61, 0, 0}, {35, 1, 0}, {120, -8, 6}, {90, -3, -11}, {2, 0, 0}};
  for (int type = 1; type <= kWeaponTypes; ++type) {
    for (const Start& st : starts) {
      for (int seed = 1; seed <= 3; ++seed) {
        std::destroy_at(game.get());
        std::construct_at(game.get(), platform);
        SetUp();
        SCOPED_TRACE(testing::Message() << g.weapName[type] << " from " << st.height << " seed " << seed);
        g.rng.Seed(seed);
        Loose(type, 800, 300);
        Scene();
        g.no_explosions = 0;
        g.weapY[1] = 300 - st.height;
        g.weapGravity[1] = st.gravity;
        g.weapFlight[1] = st.flight;
        for (int f = 0; f < 400; ++f) WeaponCycle(g);
        const size_t traces = platform.traces.size(), sounds = platform.sounds.size();
        for (int f = 0; f < 100; ++f) WeaponCycle(g);
        EXPECT_EQ(platform.traces.size(), traces) << (platform.traces.empty() ? "" : platform.traces.back());
        EXPECT_EQ(platform.sounds.size(), sounds);
        EXPECT_EQ(g.weapGravity[1], 0);
        // At rest on its floor line, or within half its weight above it, where gravity leaves it.
        EXPECT_GE(g.weapY[1], g.weapGround[1] - g.weapWeight[type] / 2.0);
        EXPECT_LE(g.weapY[1], g.weapGround[1]);
      }
    }
  }
}

TEST_F(ObjectMotionTest, AFlyingObjectIsCaughtByASharpPlayerAndHitsADullOne) {
  Loose(kWeapBook, 360, 300);
  Player(1, 200, 300);
  Player(2, 400, 300, -1);
  Scene();
  g.pStat[2][3] = 40;
  g.pStat[2][2] = 99;
  g.pHealth[2] = 10000;
  // Thrown by player 1, the object reaches player 2 at chest height.
  auto launch = [&] {
    g.weapX[1] = g.weapOldX[1] = 380;
    g.weapY[1] = 300 - 60;
    g.weapGround[1] = 300;
    g.weapGravity[1] = -1;
    g.weapFlight[1] = 12;
    g.weapOldHolder[1] = 1;
    g.pWeapSting[2][1] = 1;
  };
  launch();
  WeaponCycle(g);
  EXPECT_EQ(g.pHolding[2], 0) << "an Intelligence of 50 or less never catches";
  EXPECT_LT(g.pHealth[2], 10000);
  EXPECT_LT(g.weapFlight[1], 0) << "bounced off the body";
  int caught = 0;
  g.pStat[2][3] = 99;
  for (int n = 0; n < 40; ++n) {
    ChangeAnim(g, 2, kAnimIdle);
    g.pHolding[2] = 0;
    g.weapHolder[1] = 0;
    launch();
    WeaponCycle(g);
    if (g.pHolding[2] == 1) {
      ++caught;
      EXPECT_EQ(g.weapHolder[1], 2);
      EXPECT_TRUE(g.pAnim[2] == 132 || g.pAnim[2] == 71) << "shown, or knocked down by the catch";
    }
  }
  EXPECT_GT(caught, 5);
  EXPECT_LT(caught, 35);
}

// An object burst by its bounce off one body flies no further: the next player in its path is
// neither hit nor catches it.
TEST_F(ObjectMotionTest, AnObjectBurstOnABodyHitsNobodyAfter) {
  Pools(6, 0, 0);
  Loose(kWeapExplosive, 380, 300);
  Player(1, 400, 300, -1);
  Player(2, 405, 300, -1);
  Scene();
  g.pStat[1][3] = g.pStat[2][3] = 40;
  int bursts = 0;
  for (int n = 0; n < 200 && bursts == 0; ++n) {
    g.weapX[1] = g.weapOldX[1] = 380;
    g.weapY[1] = 240;
    g.weapGround[1] = 300;
    g.weapGravity[1] = -1;
    g.weapFlight[1] = 12;
    g.pWeapSting[1][1] = g.pWeapSting[2][1] = 1;
    g.pHealth[2] = 10000;
    WeaponCycle(g);
    if (g.weapY[1] <= -1000) {
      ++bursts;
      EXPECT_EQ(g.pHealth[2], 10000);
      EXPECT_EQ(g.pHolding[2], 0);
    }
  }
  EXPECT_EQ(bursts, 1);
}

TEST_F(ObjectMotionTest, APlatformShakesWithoutRiskAndBreaksOnlyWithIt) {
  StockItem(kItemTable, 400, 300);
  Player(1, 400, 300);
  Scene();
  g.pPlatform[1] = 101;
  const int damage = g.iDamage[kItemTable];
  for (int n = 0; n < 50; ++n) {
    g.pHealth[1] = 10000;
    ShakePlatform(g, 1, 0);
    EXPECT_EQ(g.iBroken[1], 0);
    EXPECT_DOUBLE_EQ(g.pHealth[1], 10000 - damage * g.optPain);
  }
  for (int n = 0; n < 50 && g.iBroken[1] == 0; ++n) {
    g.pHealth[1] = 10000;
    ShakePlatform(g, 1, 1);
  }
  ASSERT_EQ(g.iBroken[1], 1);
  EXPECT_DOUBLE_EQ(g.pHealth[1], 10000 - 2 * damage * g.optPain);
}

TEST_F(ObjectMotionTest, ASlamTouchesOnlyBrokenItemsAndLooseObjectsAtHalfPain) {
  StockItem(kItemTable, 400, 300);
  StockItem(kItemCrate, 405, 300);
  Loose(kWeapDumbbell, 400, 300);
  Player(1, 400, 300);
  Player(2, 420, 300);
  Scene();
  g.iBroken[2] = 1;
  for (int v = 1; v <= 2; ++v) g.pItemSting[1][v] = 0;
  g.pWeapSting[1][1] = 0;
  g.pMultiSting[1][2] = 1;
  g.pAnim[1] = 250;  // in a grapple move, so it could knock a player
  g.pHealth[1] = g.pHealth[2] = 10000;
  FindSmashes(g, 1, 0, -2);
  EXPECT_EQ(g.iBroken[1], 0) << "a whole table is not touched";
  EXPECT_EQ(g.iAnim[2], 11) << "the broken crate crunches";
  EXPECT_EQ(g.pPlatform[1], 0);
  EXPECT_EQ(g.pHealth[2], 10000) << "nobody is knocked";
  const double pain = g.iDamage[kItemCrate] / 2 + g.weapDamage[kWeapDumbbell] / 2;
  EXPECT_DOUBLE_EQ(g.pHealth[1], 10000 - pain * g.optPain);
}

TEST_F(ObjectMotionTest, ABackFallOntoATableLaysTheBodyOnItsTopUnlessTheBodyGrapples) {
  StockItem(kItemTable, 400, 300);
  Player(1, 400, 300);
  Player(2, 440, 300);
  Scene();
  const double top = 300 - g.iHeight[kItemTable];
  // Coming down 50 above the table's floor line, in the middle of it: between a half and one and
  // a half box heights up, so a coin flip lays it there, and a grappling body never.
  const auto fall = [&](int grappling) {
    for (int n = 0; n < 40 && g.pPlatform[1] == 0; ++n) {
      // A bump or a break of the tries before is undone: whole, and back where it stood.
      g.iBroken[1] = 0;
      g.iY[1] = g.iGround[1] = 300;
      g.pItemSting[1][1] = 1;
      g.pY[1] = 250;
      g.pGrappling[1] = grappling;
      FindSmashes(g, 1, 0, 1);
    }
  };
  fall(2);
  EXPECT_EQ(g.pPlatform[1], 0) << "a body holding somebody never lands on an item";
  g.pGrappler[1] = 2;
  g.pGrappling[2] = 1;
  fall(0);
  ASSERT_EQ(g.pPlatform[1], 101);
  EXPECT_EQ(g.pY[1], top);
  EXPECT_EQ(g.pPlatformY[1], top);
  EXPECT_EQ(g.pAnimFrame[1], 54) << "lying on the back";
  EXPECT_EQ(g.pGrappler[1], 0) << "whoever held the body lets go";
  EXPECT_EQ(g.pGrappling[2], 0);
  EXPECT_EQ(g.iBroken[1], 0);
}

// A body knocked into a watched television breaks it in its thrower's name, but the user's own
// body answers for itself: only a break done in the user's name brings the watchers' complaint.
TEST_F(ObjectMotionTest, ATelevisionBrokenByABodyAngersItsWatchersWhenTheUserIsToBlame) {
  struct Case {
    const char* what;
    int user, attacker;  // the user's slot and the body's attacker (the body is 2)
    bool complaint;
  };
  const Case cases[] = {{"a player the user threw", 1, 1, true},
                        {"the user thrown by a computer player", 2, 1, true},
                        {"a computer player thrown by another", 0, 1, false},
                        {"a computer player falling by itself", 1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int id = StockItem(kItemTelevision, 400, 330);
    Player(1, 300, 330);
    Player(2, 400, 330);
    Player(3, 500, 380, -1);  // watching the set
    Scene();
    const int tv = FindItem(g, id);
    g.charPromo[3] = 0;
    g.matchPlayer = c.user;
    g.pAttacker[2] = c.attacker;
    for (int n = 0; n < 40 && g.iBroken[tv] == 0; ++n) {
      g.pItemSting[2][tv] = 1;
      FindSmashes(g, 2, 0, 0);
    }
    ASSERT_EQ(g.iBroken[tv], 1);
    EXPECT_EQ(g.charPromo[3], c.complaint ? 118 : 0);
  }
}

TEST_F(ObjectMotionTest, BlastsTakeSlotsOfTheirKindAndAPoolWithoutOneMakesNothing) {
  Pools(6, 0, 0);
  CreateExplosion(g, 1, 1, 1, 400, 300, 300);
  EXPECT_EQ(g.exRotor, 4);
  CreateExplosion(g, 3, 1, 1, 400, 300, 300);
  EXPECT_EQ(g.exRotor, 1);
  CreateExplosion(g, 1, 1, 1, 400, 300, 300);
  EXPECT_EQ(g.exRotor, 4);
  CreateExplosion(g, 1, 1, 1, 400, 300, 300);
  CreateExplosion(g, 1, 1, 1, 400, 300, 300);
  CreateExplosion(g, 1, 1, 1, 400, 300, 300);
  EXPECT_EQ(g.exRotor, 4) << "round robin within the fireballs, cutting a running one off";
  // A pool of one slot holds a fireball only: a splash finds no slot and makes nothing.
  Pools(1, 0, 0);
  CreateExplosion(g, 3, 1, 1, 400, 300, 300);
  EXPECT_EQ(g.exState[1], 0);
  g.no_explosions = 0;
  CreateExplosion(g, 1, 1, 1, 400, 300, 300);
  EXPECT_EQ(g.exState[1], 0);
}

TEST_F(ObjectMotionTest, AFireBlastHurtsThreeTimesASplashWithinItsReach) {
  Pools(6, 30, 10);
  struct Case { int style; double lo, hi; } cases[] = {{1, 500, 1500}, {3, 166, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    Player(1, 470, 300);   // 70 to the side: within every size's reach
    Player(2, 560, 300);   // 160 to the side: beyond it
    g.pActive[1] = g.pActive[2] = 1;
    g.pHealth[1] = g.pHealth[2] = 10000;
    CreateExplosion(g, c.style, 1, 1, 400, 300, 300);
    ExplosionCycle(g);
    EXPECT_EQ(g.pHealth[1], 10000) << "the blast acts on its second tick";
    ExplosionCycle(g);
    EXPECT_GE(10000 - g.pHealth[1], c.lo);
    EXPECT_LE(10000 - g.pHealth[1], c.hi);
    EXPECT_EQ(g.pHealth[2], 10000);
    for (int f = 0; f < 12; ++f) ExplosionCycle(g);
  }
}

TEST_F(ObjectMotionTest, SpurtsNeedASizeAboveATenthAndBloodNeedsGore) {
  Pools(0, 30, 0);
  CreateSpurt(g, 3, 0.1, 0, 0, 400, 300, 300);
  EXPECT_EQ(g.spurtRotor, 0);
  CreateSpurt(g, 3, 0.11, 0, 0, 400, 300, 300);
  EXPECT_EQ(g.spurtRotor, 1);
  CreateSpurt(g, 11, 1, 0, 0, 400, 300, 300);
  EXPECT_EQ(g.spurtRotor, 11) << "a puff right after a liquid takes the first puff slot";
  EXPECT_EQ(g.display.blend[g.spurtSprite[11]], BlendMode::Difference) << "smoke";
  EXPECT_EQ(g.display.blend[g.spurtSprite[1]], BlendMode::Normal) << "a liquid";
  CreateSpurt(g, 10, 1, 0, 0, 400, 300, 300);
  EXPECT_EQ(g.display.blend[g.spurtSprite[12]], BlendMode::Screen) << "a flame";
  g.spurtRotor = 10;  // the next puff takes the smoke's slot again: a flame now
  CreateSpurt(g, 10, 1, 0, 0, 400, 300, 300);
  EXPECT_EQ(g.display.blend[g.spurtSprite[11]], BlendMode::Screen);
  g.spurtRotor = 11;
  CreateSpurt(g, 3, 1, 0, 0, 400, 300, 300);
  EXPECT_EQ(g.spurtRotor, 1);
  g.optGore = 0;
  CreateSpurt(g, 5, 1, 0, 0, 400, 300, 300);
  EXPECT_EQ(g.spurtRotor, 1);
}

TEST_F(ObjectMotionTest, PuddlesFadeOnTheirOwnAndASweepClearsThemForPay) {
  Pools(0, 0, 10);
  Player(1, 400, 300);
  g.matchPlayer = 1;
  g.gamBank = 100;
  auto fresh = [&](double scale) {
    CreatePool(g, 4, 1, 400, 300);
    const int s = g.poolRotor;
    g.poolAlpha[s] = 0.75;
    g.poolSizeX[s] = g.poolSizeY[s] = scale;
    return s;
  };
  int s = fresh(1);
  int frames = 0;
  while (g.poolState[s] == 1 && frames < 2000) {
    PoolCycle(g);
    ++frames;
  }
  EXPECT_EQ(frames, 934);
  // The sweep pays whether it or the drying of the same frame finishes the puddle off.
  struct Case { double scale; int frames; bool sweepFirst; } cases[] = {{0.5, 41, false}, {1, 85, false}, {1, 85, true}};
  for (const Case& c : cases) {
    s = fresh(c.scale);
    frames = 0;
    const int bank = g.gamBank;
    while (g.poolState[s] == 1 && frames < 2000) {
      if (c.sweepFirst) CleanPuddles(g, 1, 410, 305);
      PoolCycle(g);
      if (!c.sweepFirst) CleanPuddles(g, 1, 410, 305);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << c.scale;
    EXPECT_EQ(g.gamBank, bank + 5);
  }
  CreatePool(g, 4, 1, 400, 100);
  EXPECT_EQ(g.poolY[g.poolRotor], g.arenaHorizon) << "never above the horizon";
}

}  // namespace
