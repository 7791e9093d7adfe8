// The animated taunts and the pools of gestures that players draw from.
#pragma once

struct Game;

// Fills the taunt table and the five taunt pools.
void LoadTaunts(Game& g);
