// Two players on open floor with the move catalogue loaded and even stats, for the grapple
// engine's and the grapple rules' tests.
#pragma once

#include "animation/animation_test_fixture.h"
#include "grapple/move_catalogue.h"
#include "grapple/move_execution.h"

struct GrappleTest : AnimTest {
  void SetUp() override {
    AnimTest::SetUp();
    LoadMoves(g);
    for (int p = 1; p <= 2; ++p) {
      for (int s = 1; s <= 4; ++s) g.pStat[p][s] = 75;
      g.charScale[p].fill(100);
      g.pTeam[p] = p;
      g.pRole[p] = 1;
      g.pHP[p] = 1000;
      g.pMind[p] = 5000;
      // Slot k holds move index k (code 210 + k up to 216, then on past 217).
      for (int k = 1; k <= 16; ++k) g.charMove[p][k] = k;
      // The limbs a grab is measured against, as a standing figure draws them.
      PlaceLimb(p, 3, g.pY[p] - 150);
      PlaceLimb(p, 2, g.pY[p] - 110);
      PlaceLimb(p, 9, g.pY[p] - 110);
    }
    g.pX[2] = g.pX[1] + 60;
  }
  // Player 1 grapples player 2 in `code` from `tick`.
  void Pair(int code, int tick) { ExecuteMove(g, 1, 2, code, tick); }
  // One frame of both players' animation steps, in slot order.
  void Frame() {
    for (int p = 1; p <= g.no_plays; ++p) ManageAnimations(g, p);
  }
};
