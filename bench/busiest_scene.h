// The busiest game scene, reached as a player reaches it: the shipped cast and poses, every
// character gathered in the Main Hall at noon, then Play and Continue on the title, so the title
// takes its pictures away as it leaves and the scene starts from an empty display.
#pragma once

#include "characters/relocation.h"
#include "objects/effects.h"
#include "objects/scene_objects.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/screens.h"

constexpr int kBusiestLocation = kMainHall;  // every role may stand there at noon

// Runs `frame` (one step and one draw of the game) from start-up into the Main Hall at noon and
// lets the scene settle, with the characters `gather(c)` picks there and the rest in block 1;
// false when the scene never opened.
template <typename Frame, typename Gather>
bool EnterMainHall(Game& g, Frame frame, Gather gather) {
  StartGame(g, 1);
  for (int i = 0; i < 300 && g.screen != kScreenTitles; ++i) frame();
  for (int i = 0; i < 20; ++i) frame();
  g.gamChar = 1;
  g.gamActive = 1;
  for (int c = 1; c <= g.no_chars; ++c) RelocateChar(g, c, gather(c) ? kBusiestLocation : kNorthBlock, 0, 0);
  g.gamHours = 12;
  g.gamMins = 0;
  // A sentence still being served: no warden comes over to walk the user out.
  g.gamSentence = 30;
  // Play, then Continue: each a click on the first box of the page, then the hold after it.
  for (int page = 0; page < 2; ++page) {
    g.menuClicked[1] = 1;
    g.keytim = 0;
    for (int i = 0; i < 15 && g.screen == kScreenTitles; ++i) frame();
  }
  for (int i = 0; i < 300 && (g.screen != kScreenGame || g.gotim < 40); ++i) frame();
  return g.screen == kScreenGame && g.gamLocation == kBusiestLocation;
}

// The busiest scene: every character in the Main Hall.
template <typename Frame>
bool EnterBusiestScene(Game& g, Frame frame) {
  return EnterMainHall(g, frame, [](int) { return true; });
}

// Keeps splashes, liquid spurts, flame and smoke puffs and puddles going across a view
// `viewWidth` wide, frame `i` of a run, so that the effect pools are busy while the scene is
// drawn. The splashes burst high over the crowd's heads, out of reach of every player and object,
// so the scene is the same crowd as without them; a fire blast would send the crowd running.
inline void KeepEffectsGoing(Game& g, int i, int viewWidth) {
  static constexpr int kSplashes[] = {2, 3, 4, 9};
  const double left = -g.camX + 100, ground = (g.arenaHorizon + g.arenaHeight) / 2;
  const double x = left + (i * 97) % (viewWidth - 200);
  if (i % 6 == 0) CreateExplosion(g, kSplashes[(i / 6) % 4], 1, 1, x, g.arenaHorizon - 150, g.arenaHeight - 10);
  CreateSpurt(g, 2 + i % 8, 0.6, 0, -45, x, ground - 60, ground + 1);
  CreateSpurt(g, 10 + i % 2, 0.8, 0, 0, left + (i * 53) % (viewWidth - 200), ground - 80, ground + 1);
  if (i % 20 == 0) CreatePool(g, 3 + (i / 20) % 3, 0.8, x, ground + 20);
}
