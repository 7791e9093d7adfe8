// A character's build changing in play, and the three fixed outfits: the judge's suit, the
// judge uniform and the robot uniform.
#pragma once

struct Game;

// What ChangeWeight works on.
constexpr int kWeightWhole = 0;
constexpr int kWeightUpper = 1;
constexpr int kWeightArms = 2;

// Widens (step above 0) or narrows the limbs of `chr` by `step` percent: the whole body, the
// upper body or the arms, by `part`.
void ChangeWeight(Game& g, int chr, int step, int part);
// Dresses costume `coz` of `chr` in a suit; of the headwear only 4 and 7 go with it.
void WearSuit(Game& g, int chr, int coz);
// Dresses costume `coz` of `chr` in the judge uniform: gold armour, helmet and green gloves.
void WearJudgeUniform(Game& g, int chr, int coz);
// Dresses costume `coz` of `chr` in the robot uniform; `colour` picks its paint, 0 or below the
// bare metal, 1..8 a colour, above 8 the body's present colour.
void WearRobotUniform(Game& g, int chr, int coz, int colour);
