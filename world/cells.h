// The cells of the blocks and the yard's cage in the current scene.
#pragma once

struct Game;

void ManageCells(Game& g);
void CageCycle(Game& g);
// Non-zero when a point of the Exercise Yard lies beyond its prison walls.
int BeyondWalls(Game& g, double x, double y);
