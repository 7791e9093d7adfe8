// The states between a blow or a lost balance and lying on the ground: falls onto the back and
// the front, the hurt stagger, brief lying, short falls, collapses and flights through the air.
#pragma once

struct Game;

// One frame of codes 50-55, 60, 68-73, 77 and 79-83, each block seeing the code the ones before left.
void SellsAndFalls(Game& g, int p);
// Picks the landing point of an airborne fall: a line near the ground within the location's
// depth, and in the yard one that keeps a fall from the cage on its own side of the fence.
void ChooseLanding(Game& g, int p, int stoodOn);
