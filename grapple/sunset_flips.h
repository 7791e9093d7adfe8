// The roll-ups: the sunset flip, which vaults the victim over into the sitting powerbomb's pin,
// and its piledriver, which turns into the piledriver before the roll lands; the schoolboy
// roll-up and the small package, which roll the victim over into a pin that lets go at once.
#pragma once

struct Game;

inline constexpr int kSunsetFlipCodes[] = {345, 346, 347, 348};

// One frame of the Sunset Flip 345 or the Sunset Piledriver 346.
void SunsetFlips(Game& g, int G, int V);
// One frame of the Schoolboy Roll-Up 347.
void SchoolboyRollUp(Game& g, int G, int V);
// One frame of the Small Package 348.
void SmallPackage(Game& g, int G, int V);
