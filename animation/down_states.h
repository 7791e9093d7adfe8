// A player on the ground: lying on the back or face down, rolling onto the knees, kneeling and
// crawling, rising to a crouch, groggy, straightening up, and the kip-up.
#pragma once

struct Game;

// One frame of codes 90-99, each block seeing the code the ones before left.
void DownStates(Game& g, int p);
