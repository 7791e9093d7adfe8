#include "objects/weapon_handling.h"

#include <gtest/gtest.h>

#include "animation/animation_test_fixture.h"
#include "objects/scene_objects.h"

namespace {

using WeaponHandling = AnimTest;

// A dropped weapon is written back to the stock as lying on the floor, so that the holder's
// record and the stock's agree that nobody holds it.
TEST_F(WeaponHandling, ADroppedWeaponIsHeldByNobodyOnEitherSide) {
  g.no_weaps = 1;
  g.weapStock = 1;
  g.weapStockID[1] = 1;
  Hold(1, kWeapCrutch);
  g.weapHolder[1] = 1;
  g.stock_weapHolder[1] = g.pChar[1];
  DropWeapon(g, 1, 1000);
  EXPECT_EQ(g.pHolding[1], 0);
  EXPECT_EQ(g.weapHolder[1], 0);
  PreserveWeapon(g, 1);
  EXPECT_EQ(g.stock_weapHolder[1], 0);
}

}  // namespace
