// Walking and running toward the walk target: speeds, gaits, footsteps, and the costs and rewards
// of running for the user's player.
#pragma once

struct Game;

// Walking (10): one frame of walking or running toward the walk target.
void WalkingState(Game& g, int p);
