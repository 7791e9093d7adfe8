// The busiest game scene, reached as a player reaches it: the shipped cast and poses, every
// character gathered in the Main Hall at noon, then Play and Continue on the title, so the title
// takes its pictures away as it leaves and the scene starts from an empty display.
#pragma once

#include "shell/frame.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "world/relocation.h"

constexpr int kBusiestLocation = 12;  // the Main Hall: every role may stand there at noon

// Runs `frame` (one step and one draw of the game) from start-up into the busiest scene and
// lets it settle; false when the scene never opened.
template <typename Frame>
bool EnterBusiestScene(Game& g, Frame frame) {
  StartGame(g, 1);
  for (int i = 0; i < 300 && g.screen != kScreenTitles; ++i) frame();
  for (int i = 0; i < 20; ++i) frame();
  g.gamChar = 1;
  g.gamActive = 1;
  for (int c = 1; c <= g.no_chars; ++c) RelocateChar(g, c, kBusiestLocation, 0, 0);
  g.gamHours = 12;
  g.gamMins = 0;
  // Play, then Continue: each a click on the first box of the page, then the hold after it.
  for (int page = 0; page < 2; ++page) {
    g.menuClicked[1] = 1;
    g.keytim = 0;
    for (int i = 0; i < 15 && g.screen == kScreenTitles; ++i) frame();
  }
  for (int i = 0; i < 300 && (g.screen != kScreenGame || g.gotim < 40); ++i) frame();
  return g.screen == kScreenGame && g.gamLocation == kBusiestLocation;
}
