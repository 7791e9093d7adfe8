// The backslide, which rolls the victim over the grappler's back into a pin; the sitting and
// falling neckbreakers, which pull its head down over the shoulder as the grappler drops; and the
// falling clothesline and step-through neckbreaker, which hook the neck with an arm and fall.
// Each of them is also a victim's answer to the others and to the front lifts.
#pragma once

struct Game;

inline constexpr int kNeckbreakerCodes[] = {367, 368, 369, 370, 371};

// One frame of the Backslide 367.
void Backslide(Game& g, int G, int V);
// One frame of the Sitting Neckbreaker 368.
void SittingNeckbreaker(Game& g, int G, int V);
// One frame of the Falling Neckbreaker 369, the landing of several other moves too.
void FallingNeckbreaker(Game& g, int G, int V);
// One frame of the Falling Clothesline 370 or the Step Through Neckbreaker 371.
void FallingClothesline(Game& g, int G, int V);
