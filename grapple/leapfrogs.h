// Moves off a spring onto the victim's back from behind: the reverse hurricanranna, which throws
// it down behind onto its front; the victory roll, which rolls it down into a pin; the leapfrog
// bulldog, which hands over to the bulldog's drop. And from the front: the spinebuster, which
// drives the victim down onto its back, and the inverted atomic drop, which drops it onto a knee
// and leaves it to stagger back and fall.
#pragma once

struct Game;

inline constexpr int kLeapfrogCodes[] = {356, 357, 358, 359, 360};

// One frame of the Reverse Hurricanranna 356, the Victory Roll 357 or the Leapfrog Bulldog 358.
void Leapfrogs(Game& g, int G, int V);
// One frame of the Spinebuster 359 or the Inverted Atomic Drop 360.
void Spinebusters(Game& g, int G, int V);
