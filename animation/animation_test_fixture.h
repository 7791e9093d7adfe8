// A game scene with two players standing on open floor, for the animation step's tests.
#pragma once

#include "animation/animation_step.h"
#include "animation/stance_tables.h"
#include "animation/taunt_tables.h"
#include "characters/pose_library.h"
#include "platform/headless/game_fixture.h"
#include "shell/display_objects.h"
#include "shell/screens.h"
#include "shell/sound.h"

struct AnimTest : GameTest {
  void SetUp() override {
    g.rng.Seed(7);
    LoadSounds(g);
    LoadStances(g);
    LoadTaunts(g);
    SizeFrames(g, 1340);
    g.screen = kScreenGame;
    g.no_plays = 2;
    g.no_items = 0;
    for (int p = 1; p <= 2; ++p) {
      g.pChar[p] = p;
      g.pActive[p] = 1;
      g.pTeam[p] = p;
      g.charStance[p] = 1;
      g.charWalk[p] = 1;
      g.pStat[p][4] = 100;
      g.pHealth[p] = 5000;
      g.pScale[p] = 100;
      g.pDir[p] = 1;
      g.pX[p] = 400.0 * p;
      g.pY[p] = g.pGround[p] = 300;
      StandStill(p);
    }
  }
  // Puts the walk target on the player's own spot.
  void StandStill(int p) {
    g.pTX[p] = g.pX[p];
    g.pTY[p] = g.pY[p] - g.optOffsetY;
  }
  // Holds weapon slot 1 of type `kind` in player p's hand.
  void Hold(int p, int kind) {
    g.pHolding[p] = 1;
    g.weapType[1] = kind;
    g.weapWear[1] = 0;
  }
  // An unbroken item of `kind` in slot v at the floor point (x, y), with its type's seat kind.
  void PlaceItem(int v, int kind, double x, double y, int seatKind, int width = 30, int depth = 20) {
    g.no_items = std::max(g.no_items, v);
    g.iType[v] = kind;
    g.iX[v] = x;
    g.iY[v] = g.iGround[v] = y;
    g.iDir[v] = 1;
    g.iSeat[kind] = seatKind;
    g.iWidth[kind] = width;
    g.iDepth[kind] = depth;
  }
  // Seats player p on item v.
  void Seat(int p, int v) {
    g.pSeat[p] = v;
    g.iRider[v] = p;
    ChangeAnim(g, p, kAnimSeated);
  }
  // Clears the pose layer the way the renderer does after drawing.
  void ClearLayer(int p) {
    g.pUpperFrame[p] = g.pLowerFrame[p] = g.pImitateZ[p] = 0;
    g.pLimbFrame[p].fill(0);
    g.pLimbOffsetA[p].fill(0);
    g.pLimbZ[p].fill(0);
    g.pOffsetY[p] = -85;
  }
  // Shows limb `limb` of player p as drawn at world height y, as the renderer leaves it.
  void PlaceLimb(int p, int limb, double y) {
    if (g.pLimb[p][limb] == 0) g.pLimb[p][limb] = AddTextField(g);
    g.display.y[g.pLimb[p][limb]] = y + g.camY;
  }
  // One animation step for player p, then the renderer's clearing of its layer is left to the test.
  void Step(int p) { ManageAnimations(g, p); }
};
