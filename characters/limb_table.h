// The limb table and the limb graphic lists: how a figure's 13 limbs hang together and which
// library clip each limb graphic number names.
#pragma once

#include <string>

struct Game;
struct FigureTables;

// Fills the limb table and the limb graphic lists; run once by the start-up step.
void LoadLimbs(FigureTables& t);
// The library clip of graphic `graphic` of limb `limb`. A number outside the limb's list (a
// damaged cast record) falls back to the list's first graphic.
const std::string& LimbClip(const Game& g, int limb, int graphic);
// The bind variant 1..3 that limb `limb` uses in frame `frame`: its parent's clip frame for the
// children of the hips and the body, else 1.
int BindVariant(const Game& g, int frame, int limb);
// 1 for the limbs of the upper body (body, head, arms), 0 for the lower body.
int UpperBodyLimb(int limb);
