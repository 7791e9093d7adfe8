// A scene of standing players for the strike tests: the animation fixture with the strike lists
// loaded, every player a foe of the others, and the limbs a blow is measured against shown at a
// grown man's heights.
#pragma once

#include "animation/animation_test_fixture.h"
#include "strikes/attack_tables.h"

struct StrikeTest : AnimTest {
  static constexpr double kFloor = 300;
  void SetUp() override {
    AnimTest::SetUp();
    LoadAttacks(g);
    g.optPain = 1.5;
    g.no_plays = 6;
    for (int p = 1; p <= 6; ++p) Stand(p, p <= 2 ? 360 + 40.0 * p : 1000 + 200.0 * p, 1);  // 3-6 far off
  }
  // Player p standing at x facing dir, idle, unhurt, with middling stats and its limbs drawn:
  // head 150 and body 110 above the feet, hands and feet where a blow lands on a body.
  void Stand(int p, double x, int dir) {
    g.pChar[p] = p;
    g.pActive[p] = 1;
    g.pTeam[p] = p;
    g.pX[p] = g.pStagger[p] = x;
    g.pY[p] = g.pGround[p] = kFloor;
    g.pDir[p] = dir;
    g.pScale[p] = 100;
    g.pHealth[p] = g.pMind[p] = 10000;
    g.pHP[p] = 1000;
    g.pControl[p] = 0;
    g.pGrappling[p] = g.pGrappler[p] = g.pHolding[p] = 0;
    g.pDizzy[p] = g.pBlind[p] = 0;
    g.pRun[p] = g.pRunUp[p] = 0;
    for (int s = 1; s <= 4; ++s) g.pStat[p][s] = 70;
    g.pTX[p] = x;
    ChangeAnim(g, p, kAnimIdle);
    g.pOldAnim[p] = 0;
    PlaceLimb(p, 3, kFloor - 150);
    PlaceLimb(p, 2, kFloor - 110);
    for (int limb : {4, 8}) PlaceLimb(p, limb, kFloor - 100);
    for (int limb : {5, 7, 10, 13}) PlaceLimb(p, limb, kFloor - 120);
  }
};
