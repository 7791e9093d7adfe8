// What a character in the scene wants to say to the user, judged from what it sees.
#pragma once

struct Game;

// Offers computer player `cyc` the conversations the scene gives it reason for, each at its
// own odds, toward the user's player `v`; the first one taken is the one it carries.
void FindPromos(Game& g, int cyc, int v);
