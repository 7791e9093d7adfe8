// The inverted lifts: the grappler stoops under the victim, hoists it upside down against its
// chest and drives it down head first (the tombstone and the inverted piledriver), drops its
// shoulder onto a knee first (the shoulder breaker), or hands it to the powerslam or the snapmare.
#pragma once

struct Game;

// The inverted lift family's codes.
inline constexpr int kInvertedLiftCodes[] = {244, 324, 329, 330, 331};

// One frame of the inverted lift family: 244, 324, 329, 330 and 331.
void InvertedLifts(Game& g, int G, int V);
