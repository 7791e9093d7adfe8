// The cast the conversation tests share: six inmates of the user's place with names, homes in
// block 1 and a cell each, on day 3 at ten in the morning.
#pragma once

#include "shell/game.h"

inline void CastSixInmates(Game& g) {
  g.no_chars = 6;
  const char* names[] = {"", "Ray Finch", "Big Tony Marsh", "Lou Carver", "Sal Pike", "Dee Stroud", "Vic Hale"};
  for (int c = 1; c <= g.no_chars; ++c) {
    g.charName[c] = names[c];
    g.charRole[c] = kRoleInmate;
    g.charLocation[c] = g.gamLocation;
    g.charHome[c] = 1;
    g.charCell[c] = c;
  }
  g.gamDay = 3;
  g.gamHours = 10;
}
