// The standing submission holds: the sleeper, the headlock, the abdominal stretch, the bear hug
// and the four rear holds (full nelson, cobra clutch, arm bar and hammer lock). Each sets up in
// a few ticks, then loops in the hold until it is let go, escaped, countered or passed on.
#pragma once

struct Game;

// One frame of the sleeper hold 224.
void SleeperHold(Game& g, int G, int V);
// One frame of the headlock 267.
void Headlock(Game& g, int G, int V);
// One frame of the abdominal stretch 269.
void AbdominalStretch(Game& g, int G, int V);
// One frame of the bear hug 270.
void BearHug(Game& g, int G, int V);
// One frame of the full nelson 306 or the cobra clutch 308.
void NeckHolds(Game& g, int G, int V);
// One frame of the arm bar 317.
void ArmBar(Game& g, int G, int V);
// One frame of the hammer lock 318.
void HammerLock(Game& g, int G, int V);
