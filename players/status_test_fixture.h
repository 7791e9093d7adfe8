// Three scene players standing in a block's common room by day for the status tests: player 1
// the user's (human, character 1), 2 and 3 computer players, all inmates facing one another.
#pragma once

#include "characters/names.h"
#include "characters/roster.h"
#include "platform/headless/game_fixture.h"
#include "shell/screens.h"

struct StatusTest : GameTest {
  void SetUp() override {
    LoadNames(g);
    g.screen = kScreenGame;
    g.screenWidth = 1200;
    g.screenHeight = 800;
    g.resX = g.resY = 2;
    g.gamLocation = 8;
    g.gamHours = 12;
    g.gamChar = 1;
    g.matchPlayer = 1;
    g.no_plays = 3;
    g.no_items = 0;
    g.no_weaps = 0;
    g.no_cells = 0;
    g.rng.Seed(11);
    g.sClick = "ClickSound";
    g.sBrowse = "BrowseSound";
    g.sCash = "CashSound";
    g.sBleed = "BleedSound";
    g.sBend = "BendSound";
    for (int p = 1; p <= 3; ++p) {
      g.pChar[p] = p;
      g.charAge[p] = 30;
      g.pActive[p] = 1;
      g.pTeam[p] = p;
      g.pRole[p] = g.charRole[p] = kRoleInmate;
      g.pControl[p] = p == 1 ? 1 : 0;
      g.pX[p] = 300.0 * p;
      g.pY[p] = g.pGround[p] = 400;
      g.pDir[p] = p == 1 ? 1 : -1;
      g.pHealth[p] = g.pMind[p] = 8000;
      g.pHP[p] = 100;
      for (int s = 1; s <= 4; ++s) {
        g.charStat[p][s] = 70;
        g.pStat[p][s] = 70;
      }
    }
  }
};
