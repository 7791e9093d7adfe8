// Small tests of world points that many routines share.
#pragma once

struct Game;

// 1 when the world point lies within the visible screen widened by `offset` on every side.
int OnScreen(Game& g, double x, double y, double offset);
int ShowerViable(Game& g, double x, double y);
void RiskSlip(Game& g, int p);
int OpenSpace(Game& g, double x, double y);
