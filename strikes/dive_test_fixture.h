// Divers for the leap and flight tests: the strike scene with a crate to leap from and helpers
// that put a player in the air, on the crate or lying on the floor.
#pragma once

#include "animation/object_calls.h"
#include "objects/object_tables.h"
#include "strikes/strike_test_fixture.h"

struct DiveTest : StrikeTest {
  static constexpr double kCrateTop = kFloor - 60;
  void SetUp() override {
    StrikeTest::SetUp();
    g.arenaHorizon = 225;
    g.arenaHeight = 400;
  }
  // Player 1 diving `code` at its tick `tick`, its feet `up` above the floor at x, flying at
  // `flight` a frame with vertical speed `gravity`, armed to hit anybody.
  void Airborne(int code, double x, double up, double flight, double gravity, int tick = 0) {
    Stand(1, x, flight >= 0 ? 1 : -1);
    g.pY[1] = kFloor - up;
    g.pLandY[1] = kFloor;
    g.pFlight[1] = flight;
    g.pGravity[1] = gravity;
    ChangeAnim(g, 1, code);
    g.pAnimTim[1] = tick;
    ResetStings(g, 1);
  }
  // Player p lying on its back at x.
  void LieDown(int p, double x) {
    Stand(p, x, -1);
    ChangeAnim(g, p, kAnimLyingBack);
    g.pDT[p] = 1000;
    PlaceLimb(p, 3, kFloor - 20);
  }
  // Player 1 crouched to leap on a crate at x, its target player 2.
  void OnCrate(double x) {
    PlaceItem(1, kItemCrate, x, kFloor, 0);
    Stand(1, x, 1);
    g.pPlatform[1] = 101;
    g.pY[1] = kCrateTop;
    g.pFoc[1] = 2;
    ChangeAnim(g, 1, kAnimLeapAim);
  }
};
