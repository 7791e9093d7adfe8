// A new career on the current cast: the user's inmate, the career's clock and money, and the
// warden who takes the new inmate to its first hearing.
#pragma once

struct Game;

// Picks the user's character, makes it a fresh inmate with no gang, and starts the career state:
// clock, day, sentence, money, rights, mission, warrant and news fields, the cast's ties to the
// user, the tutorial lessons, the starting place and camera, and an empty tunnel stock.
void GenerateCareer(Game& g);
// A living warden in the world to escort the new career's inmate to its first hearing; 0 when
// the cast holds none.
int DrawEscort(Game& g);
